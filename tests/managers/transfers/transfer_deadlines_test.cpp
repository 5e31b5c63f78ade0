// Deadlines and work permits: the window news before, on and after a deadline with the
// offers it cancels, the applications and decisions under the rules' three tests, and the
// permit a player keeps as he moves.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"
#include "recording_market.h"

#include "database/persons/contract_offer.h"
#include "database/persons/job.h"
#include "game/game.h"
#include "managers/contracts/contract_manager.h"
#include "managers/transfers/full_transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_hold_up_news.h"
#include "news/kinds/transfer_question_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
};

using market_world::MARKET_WORLD;
using market_world::RECORDING_MARKET;

namespace {

// The window news as the nation's humans would get it.
class DEADLINE_NEWS : public NEWS
{
public:
    struct SENT
    {
        int32_t day;
        int32_t days_ahead;
        int32_t passed;
        int32_t deadline;
        bool operator==(const SENT &) const = default;
    };
    bool send_news_to_nation_humans(NEWS_ITEM &item, const NATION *nation, int32_t lowest,
                                    int32_t highest) override
    {
        const auto *window = dynamic_cast<const TRANSFER_DEADLINE_NEWS *>(&item);
        if (window)
            sent.push_back({day, window->days_ahead, window->passed, window->deadline});
        return true;
    }
    std::vector<SENT> sent;
    int32_t day = 0;
};

// Tests 0 and 3 and the appeal (1) all measure the player's value.
void add_permit_tests(const TRANSFER_RULES *rules)
{
    auto *own = const_cast<TRANSFER_RULES *>(rules);
    own->add_work_permit_rule(0, 2, 2, 5000000, 0);
    own->add_work_permit_rule(3, 0, 2, 3000000, 0);
    own->add_work_permit_rule(1, 1, 2, 2000000, 0);
}

class Deadlines : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new MARKET_WORLD;
        add_permit_tests(world->trw_rules());
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    Deadlines()
    {
        world->set_date(1, 7);
        market.run_setup();
        GAME_TEST_ACCESS::set_in_progress(game);
    }

    // A foreign player at the first club, under contract, who would need a permit at the
    // third (a club of the association with rules).
    ACTUAL_PLAYER *foreign_player()
    {
        ACTUAL_PLAYER *player = world->add_player(0);
        player->set_nationality(world->nations[0]);
        player->set_club_job(job_codes::player);
        return player;
    }
    TRANSFER_OFFER *register_offer(TRANSFER_OFFER *offer, PERSON *person, int32_t team)
    {
        offer->set_person(person);
        offer->set_buying_team(world->teams[team]);
        offer->set_job(job_codes::player);
        EXPECT_GE(market.add_transfer_offer(offer, true), 0);
        return offer;
    }
    // The buying club's contract for the offer, put to the person.
    CONTRACT_OFFER *contract_for(ACTUAL_PLAYER *player, TRANSFER_OFFER *offer, int32_t club)
    {
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(world->clubs[club]);
        auto *contract_offer = new CONTRACT_OFFER;
        contract_offer->init(contract);
        contract_offer->set_transfer_offer_number(offer->get_offer_id());
        EXPECT_TRUE(player->add_contract_offer(contract_offer));
        return contract_offer;
    }
    // The day the association's window of the index shuts.
    void add_closing_day(const QV_SHORT_DATE &date, uint8_t index)
    {
        auto *day = new TRANSFER_DEADLINE_DAY;
        day->date = date;
        day->kind = deadline_day_kinds::window_closes;
        day->rules_owner = world->group.get();
        day->index = index;
        market.get_deadline_days().add(day);
    }
    // Every pending decision is taken, in turn, until none is left; how many there were.
    int32_t decide_all()
    {
        int32_t taken = 0;
        for (; taken < 10 && market.get_work_permit_decisions().get_count() > 0; ++taken) {
            WORK_PERMIT_DECISION_DATE decision = *market.get_work_permit_decisions().get(0);
            market.get_work_permit_decisions().remove(0, true, true);
            market.decide_work_permit(&decision);
        }
        return taken;
    }

    static MARKET_WORLD *world;
    RECORDING_MARKET market;
    DEADLINE_NEWS news;
    GAME game;
};

MARKET_WORLD *Deadlines::world = nullptr;

TEST_F(Deadlines, ADeadlineIsToldAWeekAheadOnTheDayAndTheDayAfterWhenItsOffersGo)
{
    add_closing_day(QV_SHORT_DATE(31, 7, 2002, 0), 1);
    TRANSFER_OFFER *waiting = register_offer(new FULL_TRANSFER_OFFER, foreign_player(), 2);
    // An offer agreed for a later date is not cancelled.
    TRANSFER_OFFER *agreed = register_offer(new FULL_TRANSFER_OFFER, foreign_player(), 2);
    agreed->set_state(offer_states::agreed_for_date);
    // A computer club's loan names no job, and goes as the transfer does; an approach for a
    // player to join the staff stays.
    TRANSFER_OFFER *loan = register_offer(create_transfer_offer(offer_kinds::loan), foreign_player(), 2);
    loan->set_job(0);
    TRANSFER_OFFER *staff = register_offer(create_transfer_offer(offer_kinds::approach), foreign_player(), 2);
    staff->set_job(job_codes::coach);

    for (int32_t date = 23; date <= 31; ++date) {
        world->set_date(date, 7);
        news.day = date;
        market.process_deadlines(nullptr);
    }
    EXPECT_EQ(waiting->get_state(), offer_states::registered);
    // With a date the calendar is only walked.
    world->set_date(1, 8);
    news.day = 32;
    const QV_SHORT_DATE first_september(1, 8, 2002, 0);
    market.process_deadlines(&first_september);
    EXPECT_EQ(news.sent.size(), 2u);
    EXPECT_EQ(waiting->get_state(), offer_states::registered);
    market.process_deadlines(nullptr);

    EXPECT_EQ(news.sent, (std::vector<DEADLINE_NEWS::SENT>{{24, 7, 0, 1}, {31, 0, 0, 1}, {32, 0, 1, 1}}));
    EXPECT_EQ(waiting->get_state(), offer_states::cancelled);
    EXPECT_EQ(loan->get_state(), offer_states::cancelled);
    EXPECT_EQ(agreed->get_state(), offer_states::agreed_for_date);
    EXPECT_EQ(staff->get_state(), offer_states::registered);
    EXPECT_EQ(market.kinds(), std::vector<uint16_t>(2, TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::kind));
}

TEST_F(Deadlines, ADealAgreedTheMorningAfterItsDeadlineGoesAsTheDeadlineCancelsItsOffers)
{
    // The association's January window shuts on the 15th; the deadline's offers are
    // cancelled at 06:00 on the 16th, but a player may agree to a loan before that.
    add_closing_day(QV_SHORT_DATE(15, 0, 2002, 0), 0);
    const struct
    {
        const char *what;
        uint8_t kind;
        uint8_t job;
        int32_t buyer;
        int32_t date;
        bool completes;
    } cases[] = {
        {"a loan the day after", offer_kinds::loan, 0, 2, 16, false},
        {"a transfer the day after", offer_kinds::full_transfer, job_codes::player, 2, 16, false},
        {"a loan on the deadline day", offer_kinds::loan, 0, 2, 15, true},
        {"a player taken on as a coach", offer_kinds::approach, job_codes::coach, 2, 16, true},
        {"a club of another association", offer_kinds::loan, 0, 1, 16, true},
    };
    for (const auto &c : cases) {
        market.forget();
        QV_DATE morning;
        morning.set_date_and_time(600, c.date, 0, 2002, 0);
        world->database.set_current_date(morning);
        TRANSFER_OFFER *offer = register_offer(create_transfer_offer(c.kind), world->add_player(0), c.buyer);
        offer->set_job(c.job);
        offer->set_state(offer_states::awaiting_confirmation);
        market.confirm_offer(offer, world->teams[c.buyer]);
        market.confirm_offer(offer, world->teams[0]);
        EXPECT_EQ(market.completed.size(), c.completes ? 1u : 0u) << c.what;
        EXPECT_EQ(offer->get_state(), c.completes ? offer_states::confirmed : offer_states::cancelled)
            << c.what;
        const std::vector<uint16_t> blocked{TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::kind};
        EXPECT_EQ(market.kinds() == blocked, !c.completes) << c.what;
    }
}

// The manager's own rules govern the association that has none: their days come onto the
// calendar whenever a rule set's do, and their deadline stops the offers of the clubs they
// govern, not those of an association with rules of its own.
TEST_F(Deadlines, TheDefaultRulesDeadlineStopsTheOffersOfTheClubsTheyGovern)
{
    const auto default_closing_days = [this] {
        std::vector<QV_SHORT_DATE> dates;
        for (int32_t i = 0; i < market.get_deadline_days().get_count(); ++i)
            if (const TRANSFER_DEADLINE_DAY *day = market.get_deadline_days().get(i);
                day && !day->rules_owner && day->kind == deadline_day_kinds::window_closes)
                dates.push_back(day->date);
        return dates;
    };
    market.update_deadline_days(world->trw_rules());
    const std::vector<QV_SHORT_DATE> closing = default_closing_days();
    ASSERT_FALSE(closing.empty());
    // Laid out again with the next rule set, they are kept once.
    market.update_deadline_days(world->trw_rules());
    EXPECT_EQ(default_closing_days().size(), closing.size());

    // The first of them after the association's summer deadline of 20 August.
    const QV_SHORT_DATE deadline = closing.front();
    ASSERT_TRUE(deadline.is_after(QV_SHORT_DATE(20, 7, 2002, 0)));
    TRANSFER_OFFER *governed = register_offer(new FULL_TRANSFER_OFFER, world->add_player(2), 0);
    TRANSFER_OFFER *other = register_offer(new FULL_TRANSFER_OFFER, world->add_player(0), 2);
    // On the morning after it, before the day's work, a deal of the governed club already
    // goes as the deadline's offers do.
    const QV_SHORT_DATE after = deadline.add_days(1);
    QV_DATE morning;
    morning.set_date_and_time(600, after.get_day_of_month(), after.get_month(), after.get_year(), 0);
    world->database.set_current_date(morning);
    EXPECT_TRUE(market.is_past_deadline(*governed));
    EXPECT_FALSE(market.is_past_deadline(*other));
    market.process_deadlines(nullptr);
    EXPECT_EQ(governed->get_state(), offer_states::cancelled);
    EXPECT_EQ(other->get_state(), offer_states::registered);
}

TEST_F(Deadlines, ALoanNeedingAPermitIsDecidedTomorrowAndNotAppealed)
{
    ACTUAL_PLAYER *player = foreign_player();
    TRANSFER_OFFER *loan = register_offer(create_transfer_offer(offer_kinds::loan), player, 2);
    CONTRACT_OFFER *contract_offer = contract_for(player, loan, 2);

    EXPECT_TRUE(market.apply_for_work_permit(player, world->teams[2], loan, 3));
    EXPECT_EQ(loan->get_state(), offer_states::awaiting_work_permit);
    EXPECT_EQ(contract_offer->get_flags() & (64 | 32), 64);
    ASSERT_EQ(market.get_work_permit_decisions().get_count(), 1);
    const WORK_PERMIT_DECISION_DATE *decision = market.get_work_permit_decisions().get(0);
    EXPECT_EQ(QV_SHORT_DATE(decision->day, decision->year).get_days_since(world->database.get_current_date()), 1);
    EXPECT_EQ(decision->team, world->clubs[2]);

    // Refused under the first test and then the second, the move goes no further.
    EXPECT_EQ(decide_all(), 2);
    EXPECT_EQ(contract_offer->get_flags() & (4 | 32 | 64), 0);
    EXPECT_EQ(std::count(market.calls.begin(), market.calls.end(), "agreed"), 1);
    const std::vector<uint16_t> kinds = market.kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), WORK_PERMIT_DECISION_NEWS::kind), 1);
    EXPECT_EQ(loan->get_state(), offer_states::withdrawn);
}

TEST_F(Deadlines, ARefusalOnTheFirstTestIsExaminedAtOnceUnderTheSecond)
{
    ACTUAL_PLAYER *player = foreign_player();
    TRANSFER_OFFER *bid = register_offer(new FULL_TRANSFER_OFFER, player, 2);
    CONTRACT_OFFER *contract_offer = contract_for(player, bid, 2);
    // Nothing is applied for under the first test alone when a second one follows it...
    EXPECT_TRUE(market.apply_for_work_permit(player, world->teams[2], bid, 0));
    EXPECT_EQ(contract_offer->get_flags(), 2 | 8 | 16 | 32 | 64);
    ASSERT_EQ(market.get_work_permit_decisions().get_count(), 1);

    WORK_PERMIT_DECISION_DATE first = *market.get_work_permit_decisions().get(0);
    market.get_work_permit_decisions().remove(0, true, true);
    market.decide_work_permit(&first);
    // ...and the refusal brings the second test's application at once, decided in two
    // weeks, which the parties are told of.
    ASSERT_EQ(market.get_work_permit_decisions().get_count(), 1);
    const WORK_PERMIT_DECISION_DATE *second = market.get_work_permit_decisions().get(0);
    EXPECT_EQ(QV_SHORT_DATE(second->day, second->year).get_days_since(world->database.get_current_date()), 14);
    EXPECT_EQ(contract_offer->get_flags(), 2 | 16 | 32 | 64);
    EXPECT_EQ(market.kinds(), std::vector<uint16_t>{AWAITING_WORK_PERMIT_NEWS::kind});

    // Refused again, a computer club appeals at once.
    market.forget();
    WORK_PERMIT_DECISION_DATE again = *second;
    market.get_work_permit_decisions().remove(0, true, true);
    market.decide_work_permit(&again);
    EXPECT_EQ(market.get_work_permit_decisions().get_count(), 1);
    EXPECT_EQ(contract_offer->get_flags(), 2 | 32 | 64);
    EXPECT_EQ(market.kinds(), (std::vector<uint16_t>{WORK_PERMIT_DECISION_NEWS::kind, AWAITING_WORK_PERMIT_NEWS::kind}));

    // A player worth the appeal's threshold is granted the permit, and the deal goes on.
    player->set_value(2500000);
    market.forget();
    EXPECT_EQ(decide_all(), 1);
    EXPECT_EQ(contract_offer->get_flags() & 4, 4);
    EXPECT_EQ(market.calls, std::vector<std::string>{"agreed"});
}

TEST_F(Deadlines, NoPermitIsAskedOfALocalPlayerNorWithoutAContractOffer)
{
    ACTUAL_PLAYER *local = world->add_player(2);
    local->set_nationality(world->nations[1]);
    TRANSFER_OFFER *bid = register_offer(new FULL_TRANSFER_OFFER, local, 2);
    CONTRACT_OFFER *contract_offer = contract_for(local, bid, 2);
    EXPECT_FALSE(market.apply_for_work_permit(local, world->teams[2], bid, 3));
    EXPECT_EQ(contract_offer->get_flags(), 1);
    ACTUAL_PLAYER *foreign = foreign_player();
    EXPECT_FALSE(market.apply_for_work_permit(foreign, world->teams[2], nullptr, 3));
    EXPECT_EQ(market.get_work_permit_decisions().get_count(), 0);
}

TEST_F(Deadlines, TermsWithoutAMoveNeedThePermitTheRulesWouldGrant)
{
    // A foreign player at the third club, renewing with it; worth less than every test asks.
    ACTUAL_PLAYER *player = world->add_player(2);
    player->set_nationality(world->nations[0]);
    const CONTRACT *own = player->get_main_contract();
    const auto renewal = [&] {
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(world->clubs[2]);
        auto *offer = new CONTRACT_OFFER;
        offer->init(contract);
        EXPECT_TRUE(player->add_contract_offer(offer));
        return offer;
    };
    market.person_accepts_contract(player, renewal(), CONTRACT_MANAGER::OFFER_LIST());
    EXPECT_EQ(player->get_contract_offer_count(), 0);
    EXPECT_EQ(player->get_main_contract(), own);
    EXPECT_EQ(market.find_work_permit(player), -1);

    // Worth the appeal's threshold, he signs and his permit is recorded for the club's nation.
    player->set_value(2500000);
    CONTRACT_OFFER *granted = renewal();
    const CONTRACT *terms = granted->get_contract();
    market.person_accepts_contract(player, granted, CONTRACT_MANAGER::OFFER_LIST());
    EXPECT_EQ(player->get_contract_offer_count(), 0);
    EXPECT_EQ(player->get_main_contract(), terms);
    const int32_t permit = market.find_work_permit(player);
    ASSERT_GE(permit, 0);
    EXPECT_EQ(market.get_work_permits().get(permit)->nation, world->nations[1]);
    market.remove_work_permit(player);
}

// ---- the permit as the player moves

const DYNLIB::ENTRY_POINT trx_entry_points[] = {
    {"trx_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(market_world::trw_get_settings)},
    {"trx_setup_transfer_rules", reinterpret_cast<DYNLIB::FUNCTION>(market_world::trw_setup_transfer_rules)},
};

TEST(PermitMoves, AMoveBetweenTheGroupedNationsKeepsThePermitsYear)
{
    MARKET_WORLD world;
    // The association "TRW" is of nation 785; a third nation, 801, has rules of its own.
    world.nations[1]->set_unique_id(785);
    auto *third = new NATION;
    world_fixture::put(world.database, table_ids::nations, third, 801);
    third->set_continent(world.nations[0]->get_continent());
    third->three_letter_code = RAW_STRING("TRX");
    DYNLIB::register_table({"TRX", trx_entry_points, 2});
    RULE_GROUP group(rule_group_kinds::nation, third, nullptr);
    ASSERT_TRUE(group.bind_entry_points());
    world.clubs[3]->set_nation(third);
    add_permit_tests(world.trw_rules());
    add_permit_tests(group.get_settings()->get_transfer_rules());
    TRANSFER_MANAGER market;
    market.run_setup();
    ACTUAL_PLAYER *player = world.add_player(0);
    player->set_nationality(world.nations[0]);

    world.set_date(1, 7);
    market.update_work_permit(player, world.teams[2]);
    ASSERT_EQ(market.find_work_permit(player), 0);
    WORK_PERMIT *permit = market.get_work_permits().get(0);
    EXPECT_EQ(permit->year, 2002);
    EXPECT_EQ(permit->nation, world.nations[1]);
    permit->matches_played = 5;
    permit->matches_missed = 1;

    QV_DATE later;
    later.set_date_and_time(1200, 1, 7, 2004, 0);
    world.database.set_current_date(later);
    market.update_work_permit(player, world.teams[3]);
    ASSERT_EQ(market.find_work_permit(player), 0);
    EXPECT_EQ(permit->year, 2002);
    EXPECT_EQ(permit->nation, world.nations[1]);
    EXPECT_EQ(permit->matches_played + permit->matches_missed, 0);

    // Back to a nation whose rules ask for no permit, he holds none.
    market.update_work_permit(player, world.teams[0]);
    EXPECT_EQ(market.find_work_permit(player), -1);
    EXPECT_EQ(market.get_work_permits().get_count(), 0);
    EXPECT_EQ(player->get_flags() & person_flags::holds_work_permit, 0);
}

} // namespace
