// The market checks of a headless run: a few weeks of an English game with transfers on
// pass them, and each check fails once the world is broken the way it guards against
// (a payment booked on one side only, a player in two squads, a move outside a window, a
// negative payment, a fee paid twice, a club listing an offer that is not about it, an
// offer forgotten long past its deadline) and not for what only looks like it (a balance
// held at its bound, a fee's note seen at two looks, a deal's move on the date the rules
// gave when it was agreed or on the day its player's contract let it, an offer a human has
// yet to answer); two runs from one world and one tick start agree.
#include "tools/headless/market_checks.h"

#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/actual_persons.h"
#include "database/persons/player.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/shortlists/club_shortlist.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_records.h"
#include "platform/dynlib.h"
#include "tiny_world.h"
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

// The failures the last look added, and whether one of them begins with the prefix.
bool added_failure(const MARKET_WATCH &watch, size_t before, const std::string &prefix)
{
    const std::vector<std::string> &failures = watch.get_failures();
    for (size_t i = before; i < failures.size(); ++i)
        if (failures[i].rfind(prefix, 0) == 0)
            return true;
    return false;
}

// Whether the team's rules keep a window open on the day: the next transfer date asked
// from it is the day itself.
bool is_window_open(const TRANSFER_RULES &rules, const TEAM_BASE *team, const QV_SHORT_DATE &day)
{
    QV_DATE asked;
    asked.set_date(day.get_day_of_month(), day.get_month(), day.get_year(), 0);
    return QV_SHORT_DATE(rules.get_next_transfer_date(team, nullptr, &asked, nullptr)).get_value() ==
           day.get_value();
}

// Named as the season suites are: making the game and playing its days under the
// sanitizers takes longer than a unit test's limit on a busy machine.
class MarketChecksSeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS world_options()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 3;
        options.size = 0;
        return options;
    }

    // Two English clubs with full finances and a first team of players.
    static bool find_clubs(CLUB *&first, CLUB *&second)
    {
        first = second = nullptr;
        const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
        for (int32_t i = 0; i < clubs->get_count() && !second; ++i) {
            auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
            auto *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
            if (!team || team->get_players().get_count() == 0 || !club->get_finance() ||
                !club->get_finance()->is_full_finance() || !club->get_nation() || !club->get_nation()->is_playable())
                continue;
            (first ? second : first) = club;
        }
        return second != nullptr;
    }

    GENERATED_WORLD world{world_options()};
};

TEST_F(MarketChecksSeason, AWindowOfTheMarketPassesAndEachBrokenInvariantFails)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    MARKET_WATCH watch;
    driver.set_market_watch(&watch);
    HEADLESS_GAME::AUTO_SETUP setup;
    setup.foreground = "ENG";
    setup.transfers = true;
    ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();
    ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
    watch.finish();
    EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
    EXPECT_GE(watch.get_days_checked(), 10);
    EXPECT_GT(watch.get_checks(), 0);
    // The world begins with a player on loan: his own club and the one that has him both
    // list him, as a loan leaves him.
    int32_t lent = 0;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (const auto *person = dynamic_cast<const PERSON *>(persons->get_record(i)))
            lent += person->get_latest_loan_or_trial_contract() != nullptr;
    EXPECT_GT(lent, 0);

    TRANSFER_MANAGER *market = get_transfer_manager();
    ASSERT_NE(market, nullptr);
    CLUB *buyer = nullptr;
    CLUB *seller = nullptr;
    ASSERT_TRUE(find_clubs(buyer, seller));
    auto *buying_team = dynamic_cast<TEAM *>(buyer->get_first_team());
    auto *selling_team = dynamic_cast<TEAM *>(seller->get_first_team());
    PLAYER *player = selling_team->get_players().get(0).get();
    ASSERT_NE(player, nullptr);

    // Money through the market moves on both sides; a fee booked by the buyer alone does not.
    {
        const size_t before = watch.get_failures().size();
        market->pay_transfer_money(250000, buyer, seller, player, transfer_payments::percentage, nullptr, true, false);
        watch.finish();
        EXPECT_EQ(watch.get_failures().size(), before) << joined(watch.get_failures());
        buyer->get_finance()->pay_players_bought(125000);
        watch.finish();
        EXPECT_TRUE(added_failure(watch, before, "market: money: ")) << joined(watch.get_failures());
    }

    // A player listed by a second club's squad.
    {
        const size_t before = watch.get_failures().size();
        STORED_REFERENCE<PLAYER> copy;
        copy.set(player);
        const int32_t count = buying_team->get_players().get_count();
        buying_team->get_players().add(copy);
        ASSERT_EQ(buying_team->get_players().get_count(), count + 1);
        watch.finish();
        buying_team->get_players().remove(buying_team->get_players().get_count() - 1, false, true);
        EXPECT_TRUE(added_failure(watch, before, "market: two clubs: ")) << joined(watch.get_failures());
    }

    // A player of a squad whose contract is with another club.
    {
        CONTRACT *contract = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t t = 0; t < teams->get_count() && !contract; ++t)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(t)); team && team->get_club())
                for (int32_t p = 0; p < team->get_players().get_count() && !contract; ++p)
                    contract = team->get_players().get(p).get()->get_contract_with(team);
        ASSERT_NE(contract, nullptr);
        TEAM_CONTAINER *employer = contract->get_employer();
        const size_t before = watch.get_failures().size();
        contract->set_employer(employer == buyer ? seller : buyer);
        watch.finish();
        contract->set_employer(employer);
        EXPECT_TRUE(added_failure(watch, before, "market: two clubs: ")) << joined(watch.get_failures());
        EXPECT_NE(watch.get_failures().back().find("without a contract with it"), std::string::npos)
            << joined(watch.get_failures());
    }

    // A completed transfer dated on a day no window of the buyer's rules is open.
    {
        const TRANSFER_RULES *rules = market->get_rules_for_team(buying_team);
        ASSERT_NE(rules, nullptr);
        QV_SHORT_DATE shut;
        bool found = false;
        const QV_SHORT_DATE today(get_database()->get_current_date());
        for (int32_t d = 0; d < 366 && !found; ++d) {
            const QV_SHORT_DATE day = today.add_days(static_cast<int16_t>(d));
            QV_DATE asked;
            asked.set_date(day.get_day_of_month(), day.get_month(), day.get_year(), 0);
            if (QV_SHORT_DATE(rules->get_next_transfer_date(buying_team, nullptr, &asked, nullptr)).get_value() !=
                day.get_value()) {
                shut = day;
                found = true;
            }
        }
        ASSERT_TRUE(found) << "the English rules keep no closed days";
        // A loan needs the window a transfer does; a member of staff joins on the day he
        // agrees, window or none.
        const struct {
            uint8_t kind;
            bool fails;
        } moves[] = {{past_transfer_kinds::transfer, true},
                     {past_transfer_kinds::loan, true},
                     {past_transfer_kinds::staff_move, false}};
        for (const auto &m : moves) {
            const size_t before = watch.get_failures().size();
            auto *move = new PAST_TRANSFER;
            move->person_index = player->get_index();
            move->from_team = selling_team;
            move->to_team = buying_team;
            move->fee = 1000000;
            move->transfer_type = m.kind;
            move->date = shut;
            move->job = 1;
            auto &past = market->get_past_transfers();
            past.add(move);
            watch.finish();
            past.remove(past.get_count() - 1, true, true);
            EXPECT_EQ(added_failure(watch, before, "market: window: "), m.fails)
                << int(m.kind) << ": " << joined(watch.get_failures());
        }
    }

    // A deal waiting for its date is judged by the rules it was dated under: rules set up
    // afresh for a season may no longer open a window on the date the deal was given, and
    // the move on that date is no move outside a window. The same move with no deal behind
    // it is. Here the rules the deal is dated under open one day more, a shut one.
    {
        auto *rules = const_cast<TRANSFER_RULES *>(market->get_rules_for_team(buying_team));
        ASSERT_NE(rules, nullptr);
        const uint16_t year = rules->get_year();
        const QV_SHORT_DATE today(get_database()->get_current_date());
        const auto is_open = [&](const QV_SHORT_DATE &day) {
            return is_window_open(*rules, buying_team, day);
        };
        QV_SHORT_DATE dated;
        bool found = false;
        for (int32_t d = 1; d < 366 && !found; ++d) {
            dated = today.add_days(static_cast<int16_t>(d));
            found = !is_open(dated);
        }
        ASSERT_TRUE(found) << "the English rules keep no closed days";
        // Given in the template year, the day's window opens on that date every year.
        rules->add_window(0, dated.get_day_of_month(), dated.get_month(), TRANSFER_RULES::get_transfer_template_year(),
                          0, dated.get_day_of_month(), dated.get_month(),
                          TRANSFER_RULES::get_transfer_template_year(), window_kinds::general, 255, 255);
        ASSERT_TRUE(is_open(dated));
        PLAYER *other = selling_team->get_players().get(1).get();
        ASSERT_NE(other, nullptr);

        TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::full_transfer);
        ASSERT_NE(offer, nullptr);
        offer->set_person(player);
        offer->set_buying_team(buying_team);
        offer->set_transfer_date_type(transfer_date_types::next_available);
        const int32_t number = market->add_transfer_offer(offer, true);
        ASSERT_GE(number, 0);
        offer->set_state(offer_states::agreed_for_date);
        auto *entry = new FUTURE_TRANSFER;
        entry->date = dated;
        entry->offer_id = number;
        market->get_future_transfers().add(entry);
        const size_t before = watch.get_failures().size();
        watch.finish();
        market->remove_offer(offer);

        rules->setup_for_year(year);
        ASSERT_FALSE(is_open(dated));
        auto &past = market->get_past_transfers();
        for (PLAYER *mover : {player, other}) {
            auto *move = new PAST_TRANSFER;
            move->person_index = mover->get_index();
            move->from_team = selling_team;
            move->to_team = buying_team;
            move->fee = 1000000;
            move->transfer_type = past_transfer_kinds::transfer;
            move->date = dated;
            move->job = 1;
            past.add(move);
        }
        watch.finish();
        past.remove(past.get_count() - 1, true, true);
        past.remove(past.get_count() - 1, true, true);
        int32_t window_failures = 0;
        for (size_t i = before; i < watch.get_failures().size(); ++i)
            if (watch.get_failures()[i].rfind("market: window: ", 0) == 0) {
                ++window_failures;
                EXPECT_NE(watch.get_failures()[i].find(std::to_string(other->get_index())), std::string::npos)
                    << watch.get_failures()[i];
            }
        EXPECT_EQ(window_failures, 1) << joined(watch.get_failures());
    }

    // A deal dated by the end of the player's contract, or by his club's close season,
    // moves on its day whatever the buyer's windows; one dated by the windows on a day
    // they keep shut does not. The day is the first after a window's last, as the day
    // after an Irish club's window closes at the end of June.
    {
        const TRANSFER_RULES *rules = market->get_rules_for_team(buying_team);
        ASSERT_NE(rules, nullptr);
        const QV_SHORT_DATE today(get_database()->get_current_date());
        const auto is_open = [&](const QV_SHORT_DATE &day) {
            return is_window_open(*rules, buying_team, day);
        };
        QV_SHORT_DATE shut;
        bool found = false;
        for (int32_t d = 2; d < 400 && !found; ++d) {
            shut = today.add_days(static_cast<int16_t>(d));
            found = is_open(today.add_days(static_cast<int16_t>(d - 1))) && !is_open(shut);
        }
        ASSERT_TRUE(found) << "the English rules close no window";
        const struct
        {
            uint8_t date_type;
            bool fails;
        } deals[] = {{transfer_date_types::next_available, true},
                     {transfer_date_types::buyer_season_end, true},
                     {transfer_date_types::contract_end, false},
                     {transfer_date_types::holder_season_end, false}};
        int32_t next_player = 2;
        for (const auto &deal : deals) {
            PLAYER *mover = selling_team->get_players().get(next_player++).get();
            ASSERT_NE(mover, nullptr);
            TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::full_transfer);
            ASSERT_NE(offer, nullptr);
            offer->set_person(mover);
            offer->set_buying_team(buying_team);
            offer->set_transfer_date_type(deal.date_type);
            const int32_t number = market->add_transfer_offer(offer, true);
            ASSERT_GE(number, 0);
            offer->set_state(offer_states::agreed_for_date);
            auto *entry = new FUTURE_TRANSFER;
            entry->date = shut;
            entry->offer_id = number;
            auto &waiting = market->get_future_transfers();
            waiting.add(entry);
            const size_t before = watch.get_failures().size();
            watch.finish();
            market->remove_offer(offer);
            waiting.remove(waiting.get_count() - 1, true, true);

            // A compensation for a young player makes a move at his contract's end a
            // transfer in the history, not a free one.
            auto *move = new PAST_TRANSFER;
            move->person_index = mover->get_index();
            move->from_team = selling_team;
            move->to_team = buying_team;
            move->fee = 165912;
            move->transfer_type = past_transfer_kinds::transfer;
            move->date = shut;
            move->job = 1;
            auto &past = market->get_past_transfers();
            past.add(move);
            watch.finish();
            past.remove(past.get_count() - 1, true, true);
            EXPECT_EQ(added_failure(watch, before, "market: window: "), deal.fails)
                << int(deal.date_type) << ": " << joined(watch.get_failures());
        }
    }

    // A negative payment asked of the market, and a fee paid twice for one offer.
    {
        const size_t before = watch.get_failures().size();
        market->pay_transfer_money(-500, buyer, seller, player, transfer_payments::fee, nullptr, true, false);
        watch.finish();
        EXPECT_TRUE(added_failure(watch, before, "market: negative money: ")) << joined(watch.get_failures());
        const size_t again = watch.get_failures().size();
        std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(offer_kinds::full_transfer));
        ASSERT_NE(offer, nullptr);
        offer->set_serial(987654);
        market->pay_transfer_money(40000, buyer, seller, player, transfer_payments::fee, offer.get(), true, false);
        watch.finish();
        EXPECT_EQ(watch.get_failures().size(), again) << joined(watch.get_failures());
        // The market keeps the note for a day more: a second look at it is no second fee.
        watch.finish();
        EXPECT_EQ(watch.get_failures().size(), again) << joined(watch.get_failures());
        market->pay_transfer_money(40000, buyer, seller, player, transfer_payments::fee, offer.get(), true, false);
        watch.finish();
        EXPECT_TRUE(added_failure(watch, again, "market: negative money: ")) << joined(watch.get_failures());
        EXPECT_NE(watch.get_failures().back().find("made twice"), std::string::npos) << joined(watch.get_failures());
    }

    // A club that lists an offer number naming no offer.
    {
        const size_t before = watch.get_failures().size();
        buyer->get_offer_ids().add(market->get_offers().get_count() + 40);
        watch.finish();
        buyer->get_offer_ids().remove(buyer->get_offer_ids().get_count() - 1, false, true);
        EXPECT_TRUE(added_failure(watch, before, "market: bookkeeping: ")) << joined(watch.get_failures());
    }

    // A shortlisted person who does not count the club among his shortlisting clubs, and one
    // who counts a club whose shortlist does not name him: at a club a human runs, whose
    // shortlist the game keeps apart from the persons it marks, both pass; at a computer's
    // club both fail.
    {
        // A club of the played leagues with a shortlist, for the human.
        CLUB *his = nullptr;
        const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
        for (int32_t i = 0; i < clubs->get_count() && !his; ++i) {
            auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
            const CLUB_SHORTLIST *list = club ? get_shortlist_man()->get_club_shortlist(club->get_index()) : nullptr;
            if (club && club != buyer && club != seller && list && list->count > 0 &&
                list->size_class != shortlist_sizes::none && club->get_first_team() &&
                ADD_MANAGER_EDIT_SESSION::can_take_team(club->get_first_team()))
                his = club;
        }
        ASSERT_NE(his, nullptr);
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_first_team()->get_unique_id())) << driver.get_failure();
        // A player of the world neither club shortlists.
        ACTUAL_PLAYER *stranger = nullptr;
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count() && !stranger; ++i) {
            ACTUAL_PLAYER *each = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            if (each && !each->is_retired() && each->get_club() != his && each->get_club() != buyer &&
                !each->has_approaching_club(his) && !each->has_approaching_club(buyer))
                stranger = each;
        }
        ASSERT_NE(stranger, nullptr);
        const auto unmarked = [&](CLUB *club, ACTUAL_PLAYER *person, const std::function<void()> &look) {
            CLUB_SHORTLIST *list = get_shortlist_man()->get_club_shortlist(club->get_index());
            ASSERT_NE(list, nullptr);
            ASSERT_GT(list->count, 0);
            ASSERT_NE(list->size_class, shortlist_sizes::none);
            SHORTLIST_ENTRY &entry = list->entries.front();
            const SHORTLIST_ENTRY kept = entry;
            entry.target = person->get_index();
            look();
            entry = kept;
        };
        const size_t before = watch.get_failures().size();
        unmarked(his, stranger, [&] { watch.finish(); });
        // Nor need his club's shortlist name a player his contract offer marked.
        ASSERT_TRUE(stranger->add_approaching_club(his));
        watch.finish();
        ASSERT_TRUE(stranger->remove_approaching_club(his));
        EXPECT_EQ(watch.get_failures().size(), before) << joined(watch.get_failures());
        unmarked(buyer, stranger, [&] { watch.finish(); });
        EXPECT_TRUE(added_failure(watch, before, "market: bookkeeping: ")) << joined(watch.get_failures());
        const size_t computer = watch.get_failures().size();
        ASSERT_TRUE(stranger->add_approaching_club(buyer));
        watch.finish();
        ASSERT_TRUE(stranger->remove_approaching_club(buyer));
        EXPECT_TRUE(added_failure(watch, computer, "market: bookkeeping: ")) << joined(watch.get_failures());
    }

    // An open offer long past its registration deadline has been forgotten, unless a human
    // is to answer it: the market waits for him until a window that stops the offer shuts,
    // and an approach for when the contract ends no window stops.
    {
        TEAM *human_side = nullptr;
        const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
        for (int32_t i = 0; i < clubs->get_count() && !human_side; ++i)
            if (auto *club = dynamic_cast<CLUB *>(clubs->get_record(i)))
                if (auto *side = dynamic_cast<TEAM *>(club->get_first_team());
                    side && side != buying_team && side->is_human_managed(false) && side->get_players().get_count() > 0)
                    human_side = side;
        ASSERT_NE(human_side, nullptr);
        const QV_SHORT_DATE today(get_database()->get_current_date());
        const struct {
            const char *what;
            bool human;
            uint8_t date_type;
            int16_t days_past;
            bool fails;
        } cases[] = {
            {"a computer's player, 61 days past", false, transfer_date_types::immediate, 61, true},
            {"a computer's player, 60 days past", false, transfer_date_types::immediate, 60, false},
            {"a human's player, 61 days past", true, transfer_date_types::immediate, 61, false},
            {"a human's player at his contract's end, 61 days past", true, transfer_date_types::contract_end, 61, true},
        };
        for (const auto &c : cases) {
            PLAYER *wanted = c.human ? human_side->get_players().get(0).get() : player;
            ASSERT_NE(wanted, nullptr);
            TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::enquiry);
            ASSERT_NE(offer, nullptr);
            offer->set_person(wanted);
            offer->set_buying_team(buying_team);
            offer->set_transfer_date_type(c.date_type);
            ASSERT_GE(market->add_transfer_offer(offer, true), 0) << c.what;
            offer->set_transfer_date(today.subtract_days(c.days_past));
            const size_t before = watch.get_failures().size();
            watch.finish();
            market->remove_offer(offer);
            bool forgotten = false;
            for (size_t i = before; i < watch.get_failures().size(); ++i)
                forgotten = forgotten || watch.get_failures()[i].find("still open") != std::string::npos;
            EXPECT_EQ(forgotten, c.fails) << c.what << "\n" << joined(watch.get_failures());
        }
    }

    // A balance stops at its 32-bit bounds, so money booked while it stood at one, or as it
    // reached one, never moved it: such a look is not compared with the books (income is
    // received and an expense paid by sign, 0 is a look), and the next one clear of the
    // bounds is again.
    {
        CLUB_FINANCE_BASE *money = buyer->get_finance();
        const struct { const char *what; int32_t bound; std::vector<int32_t> steps; } cases[] = {
            {"held at the ceiling at the last look", INT32_MAX, {1000000, -3000000}},
            {"reaching the ceiling between two looks", INT32_MAX, {-10000000, 0, 15000000, -8000000}},
            {"held at the floor at the last look", INT32_MIN, {-1000000, 3000000}},
        };
        const size_t before = watch.get_failures().size();
        for (const auto &c : cases) {
            money->set_money(c.bound);
            watch.finish();
            for (const int32_t step : c.steps) {
                if (step > 0)
                    money->receive_other(step);
                else if (step < 0)
                    money->pay_other(-step);
                else
                    watch.finish();
            }
            watch.finish();
            EXPECT_EQ(watch.get_failures().size(), before) << c.what << "\n" << joined(watch.get_failures());
        }
        money->pay_other(1000);
        watch.finish();
        EXPECT_EQ(watch.get_failures().size(), before) << joined(watch.get_failures());
        money->set_money(money->get_balance() + 1);
        watch.finish();
        EXPECT_TRUE(added_failure(watch, before, "market: money: ")) << joined(watch.get_failures());
    }

    // Each line ends with the day of the check.
    for (const std::string &line : watch.get_failures())
        EXPECT_NE(line.find(" on "), std::string::npos) << line;
}

// Two runs from one world and one tick start save the same bytes and tell the same
// market summary.
TEST_F(MarketChecksSeason, TwoRunsFromOneWorldAndOneTickStartAgree)
{
    ASSERT_TRUE(world.written);
    std::vector<std::string> summaries[2];
    for (int32_t run = 0; run < 2; ++run) {
        HEADLESS_GAME driver(world.program.string());
        MARKET_WATCH watch;
        driver.set_market_watch(&watch);
        HEADLESS_GAME::AUTO_SETUP setup;
        setup.foreground = "ENG";
        setup.transfers = true;
        ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
        watch.finish();
        EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
        summaries[run] = watch.describe_summary();
        ASSERT_TRUE(driver.save("run" + std::to_string(run))) << driver.get_failure();
    }
    EXPECT_FALSE(summaries[0].empty());
    EXPECT_EQ(joined(summaries[0]), joined(summaries[1]));
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file((world.program / "data" / "run0.bw4").string(),
                                       (world.program / "data" / "run1.bw4").string(), difference))
        << difference;
}

} // namespace

// A season's count of moves is held to its floor less two standard errors of a count of
// that size, nothing where that is below one; its median fee may lie outside the band by its sampling error,
// the ratios (n - 2 sqrt(n)) / 2 ranks from either end.
TEST(MarketActivity, FloorsAndTheMedianFeeAllowForTheirSamplingError)
{
    const struct
    {
        double rate;
        int32_t clubs;
        int32_t least;
    } counts[] = {{0.5, 64, 21}, {0.5, 42, 12}, {0.5, 20, 4}, {1.0, 117, 96}, {0.5, 10, 1}, {0.02, 137, 0}, {0.03, 20, 0}};
    for (const auto &c : counts)
        EXPECT_EQ(MARKET_WATCH::least_count(c.rate, c.clubs), c.least) << c.rate << " x " << c.clubs;

    std::vector<double> twenty;
    for (int32_t i = 1; i <= 20; ++i)
        twenty.push_back(0.1 * i);
    const auto [low, high] = MARKET_WATCH::median_bounds(twenty);
    EXPECT_DOUBLE_EQ(low, 0.6);
    EXPECT_DOUBLE_EQ(high, 1.5);
    EXPECT_EQ(MARKET_WATCH::median_bounds({0.4}), std::make_pair(0.4, 0.4));
    EXPECT_EQ(MARKET_WATCH::median_bounds({0.4, 0.9}), std::make_pair(0.4, 0.9));
    EXPECT_EQ(MARKET_WATCH::median_bounds({}), std::make_pair(0.0, 0.0));
}

// A top division's season meets its floors at them and its band at its ends; each count
// short of its floor and a median fee outside the band is one fault, and a season without
// a paid fee has no median to judge. A division under 20 clubs has floors by its clubs.
TEST(MarketActivity, TopDivisionSigningsAreHeldToTheirFloorsAndTheFeeBand)
{
    const auto signings = [](int32_t paid, int32_t loans, int32_t free, double median, size_t ratios,
                             int32_t clubs = 20) {
        MARKET_WATCH::SIGNINGS s;
        s.clubs = clubs;
        s.figures[0] = paid;
        s.figures[1] = loans;
        s.figures[2] = free;
        s.median_ratio = median;
        s.ratios = ratios;
        return s;
    };
    const struct
    {
        MARKET_WATCH::SIGNINGS season;
        size_t faults;
        const char *first;
    } cases[] = {
        {signings(30, 5, 10, 0.8, 30), 0, ""},
        {signings(120, 40, 60, 1.5, 120), 0, ""},
        {signings(29, 5, 10, 1.0, 29), 1, "saw 29 paid signings, below its floor of 30"},
        {signings(30, 4, 10, 1.0, 30), 1, "saw 4 loans, below its floor of 5"},
        {signings(30, 5, 9, 1.0, 30), 1, "saw 9 free transfers, below its floor of 10"},
        {signings(40, 5, 10, 0.79, 40), 1, "paid a median fee of 0.79 times"},
        {signings(40, 5, 10, 1.51, 40), 1, "paid a median fee of 1.51 times"},
        {signings(0, 0, 0, 0.0, 0), 3, "saw 0 paid signings"},
        // A division of more clubs keeps the floors; a smaller one has as many a club,
        // rounded up: twelve clubs sign 18 for a fee, 3 on loan and 6 free.
        {signings(29, 5, 10, 1.0, 29, 23), 1, "saw 29 paid signings, below its floor of 30"},
        {signings(18, 3, 6, 1.0, 18, 12), 0, ""},
        {signings(17, 3, 6, 1.0, 17, 12), 1, "saw 17 paid signings, below its floor of 18"},
        {signings(20, 2, 7, 1.0, 20, 13), 1, "saw 2 loans, below its floor of 4"},
    };
    for (const auto &c : cases) {
        const std::vector<std::string> faults = MARKET_WATCH::judge_signings(c.season);
        ASSERT_EQ(faults.size(), c.faults) << c.first;
        if (!faults.empty()) {
            EXPECT_EQ(faults.front().rfind(c.first, 0), 0u) << faults.front();
        }
    }
}
