#include "managers/team_container_record_manager.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/persons/contract.h"
#include "managers/awards/history_file_desc.h"
#include "managers/team_container_history.h"
#include "managers/transfers/transfer_offer.h"
#include "platform/dynlib.h"

#include "record_world.h"

#include <string>

namespace {

using namespace record_world;

// The season rules of the test association: its season turns on 20 August, without a
// close season, so its season start date is 20 August too.
class NO_WINDOW_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t) override {}
};

RULE_GROUP_SETTINGS *srs_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(20, 7);
    return settings;
}

TRANSFER_RULES *srs_setup_transfer_rules()
{
    return new NO_WINDOW_RULES;
}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

const DYNLIB::ENTRY_POINT srs_entry_points[] = {
    {"srs_get_settings", entry(srs_get_settings)},
    {"srs_setup_transfer_rules", entry(srs_setup_transfer_rules)},
};

class SeasonRecords : public RECORD_WORLD
{
protected:
    void TearDown() override
    {
        group.reset();
        RECORD_WORLD::TearDown();
        DYNLIB::release_registrations();
    }

    // The first nation's association, bound and running, its season year 2002.
    void make_group()
    {
        NATION *home = nation_at(0);
        home->three_letter_code = RAW_STRING("SRS");
        DYNLIB::register_table({"SRS", srs_entry_points, 2});
        group = std::make_unique<RULE_GROUP>(rule_group_kinds::nation, home, home->get_continent());
        ASSERT_TRUE(group->bind_entry_points());
        group->set_active(true);
        group->set_season_year(2002);
        group->get_settings()->first_season_year = 2002;
    }

    // A player in club 0's first-team list with his season's club figures.
    ACTUAL_PLAYER *squad_player(int32_t appearances, int32_t rating_sum)
    {
        ACTUAL_PLAYER *player = add_player(QV_SHORT_DATE(100, 1980));
        STORED_REFERENCE<PLAYER> reference;
        reference.set(player);
        first_team(0)->get_players().add(reference);
        player->set_club_team(first_team(0));
        set_stat(player, player_stat_ids::appearances, stat_categories::overall, appearances);
        set_stat(player, player_stat_ids::total_rating, stat_categories::overall, rating_sum);
        return player;
    }

    TCR_RECORDS &season(int32_t club) const { return *club_at(club)->season_records; }
    TCR_RECORDS &all_time(int32_t club) const { return *club_at(club)->all_time_records; }
    TCR_RECORD_STATE &state(int32_t club) const { return *club_at(club)->record_state; }

    std::unique_ptr<RULE_GROUP> group;
};

} // namespace

// The appearances asked for come down pass by pass (a share of 0.6, 0.5 ... 0.2 of the
// season's games, at least 26); the best score among those who have them wins.
TEST_F(SeasonRecords, TheFansPlayerNeedsFewerAppearancesAtEachPassAndNoneBelowTheLast)
{
    const struct
    {
        const char *name;
        uint8_t counted;
        int16_t reputation;
        // Appearances and average rating of each player.
        std::vector<std::pair<int32_t, int32_t>> squad;
        // The player chosen, by his place in the squad; -1 none.
        int32_t chosen;
    } cases[] = {
        {"30 games: 18 in the first pass", 30, 1000, {{17, 9}, {18, 6}}, 1},
        {"30 games: 15 in the second", 30, 1000, {{17, 6}, {15, 9}, {14, 9}}, 1},
        {"fewer than 26 games count 26: 5 in the last pass", 10, 1000, {{5, 6}, {4, 9}}, 0},
        {"every player below 5", 10, 1000, {{4, 6}, {4, 9}}, -1},
        {"no games at a reputation of 3000", 0, 3000, {{14, 6}, {15, 7}}, 1},
        {"no games below 3000", 0, 2999, {{20, 6}}, -1},
    };
    for (const auto &c : cases) {
        manager.clear();
        manager.setup_records();
        first_team(0)->get_players().clear(false, false);
        state(0).matches_counted = c.counted;
        first_team(0)->set_reputation(c.reputation);
        std::vector<ACTUAL_PLAYER *> squad;
        for (const auto &[appearances, rating] : c.squad) {
            ACTUAL_PLAYER *player = squad_player(appearances, appearances * rating);
            set_stat(player, player_stat_ids::appearances, stat_categories::overall, appearances);
            squad.push_back(player);
        }
        const int32_t expected = c.chosen < 0 ? -1 : squad[c.chosen]->get_index();
        EXPECT_EQ(manager.choose_fans_player_of_the_year(club_at(0)), c.chosen >= 0) << c.name;
        EXPECT_EQ(season(0).fans_player_of_the_year, expected) << c.name;
        EXPECT_EQ(all_time(0).fans_player_of_the_year, expected) << c.name;
    }
}

// The season change closes club 0's season: its records into the all-time ones and the
// records history, then all none; the nations' records stay as they were.
TEST_F(SeasonRecords, TheSeasonChangeClosesTheSeasonIntoTheAllTimeRecordsAndTheHistory)
{
    make_group();
    ACTUAL_PLAYER *regular = squad_player(12, 12 * 8);
    ACTUAL_PLAYER *rare = squad_player(9, 9 * 9);
    news.human_teams.insert(first_team(0));
    state(0).matches_counted = 20;
    state(0).home_games = 10;
    state(0).home_games_total = 61;
    state(0).attendance_total = 180000;
    state(0).won_run = {4, QV_SHORT_DATE(100, 2002), QV_SHORT_DATE(130, 2002)};
    season(0).average_attendance = 18000;
    season(0).biggest_win.set_comp(league);
    season(0).biggest_win.goals_for = 4;
    season(0).top_goalscorer = rare->get_index();
    season(0).top_goalscorer_goals = 11;
    all_time(0).average_attendance = 15000;
    const std::vector<uint8_t> nations_before = [&] {
        BYTE_STREAM stream;
        for (int32_t i = 0; i < 2; ++i)
            nation_at(i)->season_records->pack(stream, TCR_RECORDS::all_kinds);
        return stream.bytes;
    }();

    // Before the season start date nothing moves.
    set_today(19, 8, 2002);
    EXPECT_TRUE(manager.process_season_change(group.get()));
    EXPECT_EQ(state(0).seasons_counted, 0);
    EXPECT_EQ(season(0).average_attendance, 18000);

    set_today(20, 8, 2002);
    EXPECT_TRUE(manager.process_season_change(group.get()));
    EXPECT_EQ(all_time(0).average_attendance, 18000);
    EXPECT_EQ(all_time(0).average_attendance_year, 2002);
    // Half the counted games: the player with 9 appearances does not count.
    EXPECT_FLOAT_EQ(all_time(0).highest_average_rating, 8.0f);
    EXPECT_EQ(all_time(0).highest_average_rating_player, regular->get_index());
    EXPECT_EQ(all_time(0).highest_average_rating_appearances, 12);
    EXPECT_EQ(all_time(0).highest_average_rating_year, 2002);
    // The fans' player goes to the human's team at once, past the queue.
    EXPECT_EQ(all_time(0).fans_player_of_the_year, regular->get_index());
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0], std::make_pair(int32_t(32), static_cast<TEAM_BASE *>(first_team(0))));
    // Fewer than five seasons: no news of the average crowd or rating.
    EXPECT_TRUE(queued().empty());

    std::unique_ptr<HISTORY_ENTRY_LIST<TCR_RECORDS_HISTORY>> history(
        manager.get_records_history_desc()->read_records_history(state(0).records_history_slot));
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->get_count(), 1);
    const TCR_RECORDS_HISTORY &closed = *history->get(0);
    EXPECT_EQ(closed.season_year, 2002);
    EXPECT_EQ(closed.records.average_attendance, 18000);
    EXPECT_EQ(closed.records.biggest_win.goals_for, 4);
    EXPECT_EQ(closed.records.top_goalscorer, rare->get_index());
    EXPECT_FLOAT_EQ(closed.records.highest_average_rating, 8.0f);

    // The season's records are none again; the tallies start afresh but for the home
    // games of every season.
    for (int32_t kind = TCR_RECORDS::first_kind; kind <= TCR_RECORDS::last_kind; ++kind) {
        RAW_STRING text;
        season(0).get_record_text(kind, text, false);
        EXPECT_STREQ(text.get_text(), "-") << kind;
    }
    EXPECT_EQ(season(0).fans_player_of_the_year, -1);
    EXPECT_EQ(state(0).seasons_counted, 1);
    EXPECT_EQ(state(0).matches_counted, 0);
    EXPECT_EQ(state(0).home_games, 0);
    EXPECT_EQ(state(0).attendance_total, 0);
    EXPECT_EQ(state(0).won_run.count, 0);
    EXPECT_EQ(state(0).won_run.end_date.get_value(), QV_SHORT_DATE(130, 2002).get_value());
    EXPECT_EQ(state(0).home_games_total, 61);
    // The club of no league is the association's too; the nations are not touched.
    EXPECT_EQ(state(3).seasons_counted, 1);
    EXPECT_EQ(nation_at(0)->record_state->seasons_counted, 0);
    BYTE_STREAM nations_after;
    for (int32_t i = 0; i < 2; ++i)
        nation_at(i)->season_records->pack(nations_after, TCR_RECORDS::all_kinds);
    EXPECT_EQ(nations_after.bytes, nations_before);

    // A season before the settings' first year keeps no history entry.
    group->get_settings()->first_season_year = 2003;
    set_today(20, 8, 2003);
    EXPECT_TRUE(manager.process_season_change(group.get()));
    history.reset(manager.get_records_history_desc()->read_records_history(state(0).records_history_slot));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->get_count(), 1);
    EXPECT_EQ(state(0).seasons_counted, 2);
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

TEST_F(SeasonRecords, InitialisingMissingRecordsIsAnError)
{
    delete club_at(1)->season_records;
    club_at(1)->season_records = nullptr;
    EXPECT_FALSE(manager.initialise_records(club_at(1), 0));
    EXPECT_EQ(count_captured_reports("initialise_records() : the records pointer is null"), 1);
    EXPECT_TRUE(manager.initialise_records(club_at(1), 1));
    EXPECT_FALSE(manager.compute_highest_average_rating(club_at(1)));
}

// Club 1 buys club 0's player: the buyer's highest fee paid and the seller's highest fee
// received, news when the fee reaches the club's reputation in thousands plus 300,000.
TEST_F(SeasonRecords, ACompletedTransferSetsTheHighestFeesAndIsNewsWhenBigEnough)
{
    ACTUAL_PLAYER *player = add_player(QV_SHORT_DATE(100, 1980));
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(club_at(0));
    player->add_contract(contract);
    first_team(1)->set_reputation(2000);
    first_team(0)->set_reputation(2300);
    TRANSFER_OFFER offer;
    offer.set_person(player);
    offer.set_buying_team(first_team(1));
    ASSERT_EQ(offer.get_holding_club(), first_team(0));

    const struct
    {
        const char *name;
        int32_t month;
        uint16_t year;
        int32_t fee;
        int32_t paid_before;
        int32_t expected_paid;
        std::vector<std::pair<int32_t, int32_t>> news;
    } cases[] = {
        {"an equal fee", 3, 2004, 2500000, 2500000, 2500000, {}},
        {"2,500,000 after 400 days", 3, 2004, 2500000, 1000000, 2500000, {{1, 28}}},
        {"2,500,000 in the first 400 days", 1, 2003, 2500000, 1000000, 2500000, {}},
        {"2,600,000: the seller's news too", 3, 2004, 2600000, -1, 2600000, {{1, 28}, {0, 29}}},
        {"no fee", 3, 2004, 0, -1, -1, {}},
    };
    for (const auto &c : cases) {
        manager.clear();
        manager.setup_records();
        set_today(10, c.month, c.year);
        season(1).highest_fee_paid = c.paid_before;
        all_time(1).highest_fee_paid = c.paid_before;
        offer.set_fee(c.fee);
        EXPECT_TRUE(manager.process_transfer(&offer)) << c.name;
        for (const TCR_RECORDS *records : {&season(1), &all_time(1)})
            EXPECT_EQ(records->highest_fee_paid, c.expected_paid) << c.name;
        if (c.fee > 0 && c.paid_before < c.fee) {
            EXPECT_EQ(all_time(1).highest_fee_paid_club, club_at(0)->get_index()) << c.name;
            EXPECT_EQ(all_time(1).highest_fee_paid_player, player->get_index()) << c.name;
            EXPECT_EQ(all_time(1).highest_fee_paid_part_exchange, 0) << c.name;
            EXPECT_EQ(all_time(0).highest_fee_received, c.fee) << c.name;
            EXPECT_EQ(all_time(0).highest_fee_received_club, club_at(1)->get_index()) << c.name;
        }
        EXPECT_EQ(queued(), c.news) << c.name;
    }
    // Without a seller only the buyer's records are made.
    delete club_at(1)->season_records;
    club_at(1)->season_records = nullptr;
    player->remove_contract(contract);
    offer.set_fee(9000000);
    EXPECT_TRUE(manager.process_transfer(&offer));
    ASSERT_NE(club_at(1)->season_records, nullptr);
    EXPECT_EQ(club_at(1)->season_records->highest_fee_paid, -1);
    EXPECT_TRUE(manager.process_transfer(nullptr));
}
