// The world ranking: the strength bands, a match's points and weight, a nation's rating
// from its points and its monthly values, the monthly renumbering and its day, and the
// new game's first ranking.
#include "competitions/comp_fixture.h"
#include "report_capture.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/national_teams.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "game/game.h"
#include "rules/fifa_rankings.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

// Sets the state only whole games set.
class GAME_TEST_ACCESS
{
public:
    // GAME holds the flag as a number, so the bool goes in as 1 or 0. The last test clears it and
    // finds that daily_check then leaves the positions alone.
    static void set_in_progress(GAME &game, bool on) { game.in_progress = on ? 1 : 0; }
};

namespace {

// gtest builds a new object for each test, so rankings and next_id start afresh. The helpers put
// their records into the tables and return plain pointers, through which the tests go on to change
// weights, positions and ratings; no test deletes a record.
class FifaRankings : public testing::Test
{
protected:
    // The database has to exist before add_continent and set_today, which go straight through the
    // optional, and the game before its flag is set. Months count from 0, so today is 15 March
    // 2003, and the age of points is measured from there.
    void SetUp() override
    {
        database.emplace();
        game.emplace();
        GAME_TEST_ACCESS::set_in_progress(*game, true);
        // Tests of bare points set Europe's weight back to 1.0 first: at 0.75 a plain win's 20
        // points would come out as 15.
        europe = add_continent(3, 0.75f);
        asia = add_continent(2, 0.5f);
        set_today(QV_SHORT_DATE(15, 2, 2003, 0));
        clear_captured_reports();
    }

    void TearDown() override
    {
        game.reset();
        database.reset();
    }

    CONTINENT *add_continent(int32_t id, float weight)
    {
        auto *continent = new CONTINENT;
        continent->set_unique_id(id);
        continent->weight = weight;
        database->get_table(table_ids::continents)->add_record(continent);
        return continent;
    }

    // A nation comes with its senior national side, because a RESULT names teams and not nations.
    // A position left at 0 falls into the strongest band, so a test about strength has to give
    // one.
    NATION *add_nation(const char *name, CONTINENT *continent, int16_t position = 0, int16_t rating = 0)
    {
        auto *nation = new NATION;
        nation->set_unique_id(next_id++);
        nation->short_name = RAW_STRING(name);
        nation->set_continent(continent);
        nation->ranking_position = position;
        nation->ranking_points = rating;
        database->get_table(table_ids::nations)->add_record(nation);
        auto *side = new TEAM;
        side->set_national(true);
        side->set_owner(nation);
        side->set_kind(NATIONAL_TEAMS::senior_kind);
        side->set_unique_id(next_id++);
        // The side is linked both ways: its owner leads from a match's team to the nation that
        // gets the points, and its place at index 0 is what side_of reads.
        nation->get_teams().add(side);
        database->get_table(table_ids::teams)->add_record(side);
        return nation;
    }

    STADIUM *ground_in(NATION *nation)
    {
        auto *city = new CITY;
        city->set_unique_id(next_id++);
        // A stadium has no nation of its own here; it is reached through the city, which is how a
        // venue can be told to lie in the home nation.
        city->set_nation(nation);
        database->get_table(table_ids::cities)->add_record(city);
        auto *stadium = new STADIUM;
        stadium->set_unique_id(next_id++);
        stadium->set_city(city);
        database->get_table(table_ids::stadiums)->add_record(stadium);
        return stadium;
    }

    void set_today(const QV_SHORT_DATE &day)
    {
        QV_DATE now;
        now.assign_short_date(day);
        database->set_current_date(now);
    }

    // Held by the competition table, in id order, where the links look them up.
    TEST_COMP *add_comp(int32_t id, uint8_t type)
    {
        auto *comp = new TEST_COMP(id, type);
        comp->set_unique_id(id);
        database->get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }

    // Null passes through as a missing team, so a test can leave a side out and put in one of its
    // own afterwards.
    static TEAM_BASE *side_of(NATION *nation) { return nation ? nation->get_team(0) : nullptr; }

    RESULT result(NATION *home, NATION *away, int8_t home_goals, int8_t away_goals, STADIUM *venue = nullptr,
                  ACTUAL_COMP *comp = nullptr)
    {
        RESULT match;
        match.home_team = side_of(home);
        match.away_team = side_of(away);
        match.home.goals = home_goals;
        match.away.goals = away_goals;
        match.venue = venue;
        match.competition = comp;
        match.date.assign_short_date(QV_SHORT_DATE(10, 2, 2003, 0));
        return match;
    }

    static std::vector<int32_t> points_of(NATION *nation)
    {
        // Entries come in the order the matches were processed, which lets the extra-time test
        // tell its two matches apart.
        std::vector<int32_t> points;
        auto &results = nation->get_ranking_results();
        for (int32_t i = 0; i < results.get_count(); ++i)
            points.push_back(results.get(i)->points);
        return points;
    }

    static std::vector<int16_t> history_of(NATION *nation)
    {
        std::vector<int16_t> values;
        auto &history = nation->get_ranking_history();
        for (int32_t i = 0; i < history.get_count(); ++i)
            values.push_back(history.get(i));
        return values;
    }

    static void add_result(NATION *nation, uint8_t points, int32_t month, int32_t year)
    {
        // The month counts from 0: add_result(nation, 9, 2, 2002) makes an entry for March 2002.
        nation->add_ranking_result(points, QV_SHORT_DATE(10, month, static_cast<uint16_t>(year), 0));
    }

    std::optional<DATABASE> database;
    std::optional<GAME> game;
    CONTINENT *europe = nullptr;
    CONTINENT *asia = nullptr;
    FIFA_RANKINGS rankings;
    int32_t next_id = 100;
};

// The first three bands end at 20, 60 and 100, and each limit is tried from both sides. Position 0
// counts as the strongest band, while no nation at all counts as the weakest.
TEST_F(FifaRankings, TheBandsFollowThePositionAndAMissingNationIsTheWeakest)
{
    NATION *nation = add_nation("A", europe);
    const struct
    {
        int16_t position;
        int32_t band;
    } cases[] = {{0, 0}, {20, 0}, {21, 1}, {60, 1}, {61, 2}, {100, 2}, {101, 3}};
    for (const auto &c : cases) {
        nation->ranking_position = c.position;
        EXPECT_EQ(FIFA_RANKINGS::get_strength_band(nation), c.band) << c.position;
    }
    EXPECT_EQ(FIFA_RANKINGS::get_strength_band(nullptr), 3);
}

// A goal is worth 1.2, for at most five a side, on top of a base set by the result and the gap
// between the bands. The sum is cut to a whole number and not let below 0. A 1-1 draw of equals is
// 10 + 1.2, kept as 11; in the home nation the away side has 14.2, kept as 14.
TEST_F(FifaRankings, AMatchsPointsComeFromTheBandsTheResultTheGoalsAndTheVenue)
{
    // Both of one continent weighed 1.0, so the points are as before the weight.
    europe->weight = 1.0f;
    const struct
    {
        int16_t home_position;
        int16_t away_position;
        int8_t home_goals;
        int8_t away_goals;
        bool at_home;
        int32_t home_points;
        int32_t away_points;
    } cases[] = {
        // Six goals count as five: 20 + 6.
        {5, 5, 6, 0, false, 26, 0},
        // Beyond five the goals still decide the result: 20 + 6 and 0 + 6.
        {5, 5, 7, 6, false, 26, 6},
        // The much weaker side's draw; 0-0 leaves the base points.
        {80, 10, 0, 0, false, 20, 0},
        {80, 10, 1, 1, false, 21, 1},
        // The much weaker side's away win: 30 and one goal; the loser's -10 is kept as 0.
        {10, 150, 0, 1, false, 0, 31},
        // In the home nation the away side gets 3 more.
        {10, 150, 0, 1, true, 0, 34},
        // A home win by the side one band stronger: 19 + 1.2 a goal.
        {10, 30, 2, 0, false, 21, 1},
        {10, 30, 5, 0, false, 25, 1},
        // The side one band stronger wins away: 1 and 19 + 3 x 1.2.
        {30, 10, 0, 3, false, 1, 22},
        {5, 5, 1, 1, true, 11, 14},
        {5, 5, 1, 1, false, 11, 11},
    };
    // Lends its ground to the cases not played at home, so that the venue belongs to neither side
    // and brings no 3 points.
    NATION *third = add_nation("Third", asia);
    for (const auto &c : cases) {
        // New nations for each case leave each side with a single entry to compare.
        NATION *home = add_nation("Home", europe, c.home_position);
        NATION *away = add_nation("Away", europe, c.away_position);
        rankings.process_match(
            result(home, away, c.home_goals, c.away_goals, ground_in(c.at_home ? home : third)));
        const std::string label = std::to_string(c.home_position) + " v " + std::to_string(c.away_position) +
                                  " " + std::to_string(c.home_goals) + "-" + std::to_string(c.away_goals);
        EXPECT_EQ(points_of(home), std::vector<int32_t>{c.home_points}) << label;
        EXPECT_EQ(points_of(away), std::vector<int32_t>{c.away_points}) << label;
        ASSERT_EQ(away->get_ranking_results().get_count(), 1);
        EXPECT_EQ(away->get_ranking_results().get(0)->month, 2);
        EXPECT_EQ(away->get_ranking_results().get(0)->year, 2003);
    }
}

TEST_F(FifaRankings, ExtraTimeGoalsCountButAShootOutDoesNot)
{
    europe->weight = 1.0f;
    NATION *home = add_nation("Home", europe, 5);
    NATION *away = add_nation("Away", europe, 5);
    RESULT after_extra_time = result(home, away, 1, 1);
    // The extra-time figures take the place of the 1-1 and are not added to it: 2-1 gives 20 +
    // 2.4, cut to 22, and 1.2, cut to 1. Added up, the score would be 3-2 and the points 23 and 2.
    after_extra_time.home.extra_time_goals = 2;
    after_extra_time.away.extra_time_goals = 1;
    rankings.process_match(after_extra_time);
    RESULT on_penalties = result(home, away, 0, 0);
    on_penalties.home.extra_time_goals = 0;
    on_penalties.away.extra_time_goals = 0;
    // The goals are level at 0-0, so both sides get the draw's 10 although one won the shoot-out
    // 5-4.
    on_penalties.home.shootout_goals = 5;
    on_penalties.away.shootout_goals = 4;
    rankings.process_match(on_penalties);
    EXPECT_EQ(points_of(home), (std::vector<int32_t>{22, 10}));
    EXPECT_EQ(points_of(away), (std::vector<int32_t>{1, 10}));
}

TEST_F(FifaRankings, ASideWithoutANationIsTheWeakestAndGetsNoEntry)
{
    europe->weight = 1.0f;
    NATION *away = add_nation("Away", europe, 5);
    auto *stray = new TEAM;
    stray->set_national(true);
    stray->set_kind(NATIONAL_TEAMS::senior_kind);
    stray->set_unique_id(next_id++);
    database->get_table(table_ids::teams)->add_record(stray);
    RESULT match = result(nullptr, away, 0, 2);
    // side_of can't reach a team without a nation, so the stray is put in by hand. It has no owner
    // and thus nowhere to keep an entry, yet its opponent's points still need a band for it.
    match.home_team = stray;
    rankings.process_match(match);
    // Away much stronger winning away: 10 and two goals.
    EXPECT_EQ(points_of(away), std::vector<int32_t>{12});
}

// At weight 4.0 the sum is 36 x 2 x 4 = 288, more than a byte's 255, and an infinite weight ends
// at the same cap. A NaN compares false with every number, so a plain limit check could let it
// through; it has to give 0, as a negative weight does.
TEST_F(FifaRankings, AWeightedTotalBeyondAByteIsKeptAsItsMostAndADamagedWeightGivesNone)
{
    TEST_COMP *finals = add_comp(FIFA_RANKINGS::world_cup_finals_id, comp_types::world_finals);
    // The much weaker home side's 5-0 win: 30 + 6, at twice the continent's weight.
    const struct
    {
        float weight;
        int32_t home_points;
    } cases[] = {
        {4.0f, FIFA_RANKINGS::most_match_points},
        {std::numeric_limits<float>::infinity(), FIFA_RANKINGS::most_match_points},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-1.0f, 0},
    };
    for (const auto &c : cases) {
        europe->weight = c.weight;
        NATION *home = add_nation("Home", europe, 150);
        NATION *away = add_nation("Away", europe, 5);
        rankings.process_match(result(home, away, 5, 0, nullptr, finals));
        EXPECT_EQ(points_of(home), std::vector<int32_t>{c.home_points}) << c.weight;
        EXPECT_EQ(points_of(away), std::vector<int32_t>{0}) << c.weight;
    }
}

// A weight is the competition's factor times the continent's. Two nations of one continent take
// its weight; nations of different continents, or with none, count as 1.0, so Asia's 0.5 doesn't
// enter. In the finals that makes 2 x 0.75 = 1.5 for the first pair and 2 x 1.0 for the second.
// The 2 hangs on the competition's id: other finals of the same type get 1.5.
TEST_F(FifaRankings, TheWeightFollowsTheCompetitionAndTheContinents)
{
    NATION *first = add_nation("First", europe);
    NATION *second = add_nation("Second", europe);
    NATION *elsewhere = add_nation("Elsewhere", asia);
    NATION *nowhere = add_nation("Nowhere", nullptr);
    TEST_COMP *continental = add_comp(901, comp_types::continental_finals);
    TEST_COMP *continental_qualifying = add_comp(902, comp_types::continental_qualifying);
    TEST_COMP *other_finals = add_comp(903, comp_types::world_finals);
    TEST_COMP *friendly = add_comp(904, comp_types::under_21_and_friendly);
    TEST_COMP *qualifying = add_comp(905, comp_types::world_qualifying);
    TEST_COMP *finals = add_comp(FIFA_RANKINGS::world_cup_finals_id, comp_types::world_finals);
    qualifying->set_linked_comp(FIFA_RANKINGS::world_cup_finals_id);
    // Makes sure the id leads to the record added above, so that a wrong weight below can't come
    // from a broken link.
    ASSERT_EQ(qualifying->get_linked_comp(), finals);
    const struct
    {
        NATION *home;
        NATION *away;
        ACTUAL_COMP *comp;
        float weight;
    } cases[] = {
        {first, second, finals, 1.5f},
        {first, elsewhere, finals, 2.0f},
        {first, second, qualifying, 0.75f * 1.5f},
        {first, elsewhere, qualifying, 1.5f},
        {first, second, continental, 0.75f * 1.75f},
        {first, elsewhere, continental, 1.75f},
        {first, elsewhere, continental_qualifying, 1.5f},
        {first, elsewhere, other_finals, 1.5f},
        {first, elsewhere, friendly, 1.0f},
        {first, elsewhere, nullptr, 1.0f},
        {first, second, nullptr, 0.75f},
        {nowhere, nowhere, nullptr, 1.0f},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(rankings.get_match_weight(result(c.home, c.away, 0, 0, nullptr, c.comp)), c.weight)
            << c.home->short_name.get_text() << " v " << c.away->short_name.get_text() << " "
            << (c.comp ? c.comp->get_unique_id() : -1);
}

// compute_rating changes the nation as well as rating it: it drops entries too old to count, adds
// the recent total as a new monthly value and keeps eight of these. They weigh from 1/8 for the
// oldest to 8/8 for the newest.
TEST_F(FifaRankings, TheRatingWeighsTheLastEightMonthsAndDropsOldPoints)
{
    NATION *nation = add_nation("A", europe, 3, 500);
    for (int16_t value : {10, 20, 30, 40, 50, 60, 70})
        nation->get_ranking_history().add(value);
    // Today is March 2003: March 2002 still counts, February 2002 does not.
    add_result(nation, 40, 1, 2002);
    add_result(nation, 9, 2, 2002);
    add_result(nation, 11, 0, 2003);
    // Terms of 10 x 1/8, 20 x 2/8 ... 70 x 7/8 are 1, 5, 11, 20, 31, 45 and 61, each cut.
    EXPECT_EQ(rankings.compute_rating(*nation, 2, 2003), 174 + 20);
    EXPECT_EQ(history_of(nation), (std::vector<int16_t>{10, 20, 30, 40, 50, 60, 70, 20}));
    EXPECT_EQ(nation->get_ranking_results().get_count(), 2);
    // A ninth month pushes the oldest out.
    EXPECT_EQ(rankings.compute_rating(*nation, 2, 2003), 2 + 7 + 15 + 25 + 37 + 52 + 17 + 20);
    EXPECT_EQ(history_of(nation), (std::vector<int16_t>{20, 30, 40, 50, 60, 70, 20, 20}));

    // Nothing of the last twelve months: no rating, the monthly values as they were.
    add_result(nation, 30, 0, 2002);
    nation->get_ranking_results().clear(true, true);
    // -1 means that there is no rating. The update leaves such a nation the points it had, as
    // Zulu's 900 shows in a later test.
    EXPECT_EQ(rankings.compute_rating(*nation, 2, 2003), -1);
    EXPECT_EQ(history_of(nation).size(), 8u);
}

TEST_F(FifaRankings, TheRecentTotalIsTheSumUpToSevenAndHalfOfBestSevenAndAllBeyond)
{
    NATION *nation = add_nation("A", europe);
    // Only the newest month weighs in full; the rest are zero.
    const auto rating_with = [&](std::initializer_list<uint8_t> points) {
        // The call before leaves its entries and one more monthly value behind, so both lists are
        // emptied first.
        nation->get_ranking_history().clear(false, true);
        nation->get_ranking_results().clear(true, true);
        // Seven zeros put the new month in eighth place, where it weighs 8/8, so the rating equals
        // the recent total.
        for (int32_t i = 0; i < 7; ++i)
            nation->get_ranking_history().add(0);
        for (const uint8_t p : points)
            add_result(nation, p, 1, 2003);
        return rankings.compute_rating(*nation, 2, 2003);
    };
    EXPECT_EQ(rating_with({5}), 5);
    EXPECT_EQ(rating_with({1, 2, 3, 4, 5, 6, 7}), 28);
    // Best seven 8 + 7 ... + 2 = 35, all eight 36: (35 + 36) / 2, cut.
    EXPECT_EQ(rating_with({1, 2, 3, 4, 5, 6, 7, 8}), 35);
    // The points come unsorted, so the best seven must be found by size: 10 + 8 + 7 + 6 + 5 + 4 +
    // 3 = 43 out of 46, and 89 / 2 is cut to 44.
    EXPECT_EQ(rating_with({8, 1, 7, 2, 6, 3, 5, 4, 10}), (43 + 46) / 2);
}

TEST_F(FifaRankings, ALargeHistoryGivesTheHighestRatingRatherThanWrapping)
{
    NATION *nation = add_nation("A", europe);
    for (int32_t i = 0; i < 8; ++i)
        nation->get_ranking_history().add(30000);
    add_result(nation, 127, 1, 2003);
    // The oldest 30000 is pushed out; the other seven at 1/8 to 7/8 make 105000, and 127 comes on
    // top, far more than sixteen bits hold.
    EXPECT_EQ(rankings.compute_rating(*nation, 2, 2003), FIFA_RANKINGS::most_rating);
    nation->get_ranking_history().clear(false, true);
    for (int32_t i = 0; i < 8; ++i)
        nation->get_ranking_history().add(-30000);
    // The 127 points are still there, so this call has a month to rate and doesn't answer -1. The
    // sum of about -105000 is held at 0.
    EXPECT_EQ(rankings.compute_rating(*nation, 2, 2003), 0);
}

// Equal ratings go by name: Alpha comes before Bravo although it was added later. The twins share
// their name too and stay in the order they were added.
TEST_F(FifaRankings, TheUpdateRanksByRatingThenNameAndLeavesNationsWithoutAContinent)
{
    NATION *bravo = add_nation("Bravo", europe, 0, 300);
    NATION *alpha = add_nation("Alpha", asia, 0, 300);
    NATION *top = add_nation("Zulu", europe, 0, 900);
    NATION *twin_first = add_nation("Twin", europe, 0, 100);
    NATION *twin_second = add_nation("Twin", asia, 0, 100);
    // Its 5000 would lead the ranking, but without a continent the nation is passed over: it keeps
    // its 7, and the others are numbered 1 to 6 without it.
    NATION *outside = add_nation("Outside", nullptr, 7, 5000);
    // Points of the last months lift a nation: 7 x 1/8 ... 7 x 7/8, each cut, and 40 x 8/8.
    NATION *riser = add_nation("Riser", asia, 0, 10);
    for (int32_t i = 0; i < 7; ++i)
        riser->get_ranking_history().add(7);
    add_result(riser, 40, 1, 2003);
    rankings.update_rankings();
    EXPECT_EQ(top->ranking_position, 1);
    EXPECT_EQ(alpha->ranking_position, 2);
    EXPECT_EQ(bravo->ranking_position, 3);
    EXPECT_EQ(twin_first->ranking_position, 4);
    EXPECT_EQ(twin_second->ranking_position, 5);
    // The old rating of 10 is replaced and not added to: 21 from the months and 40 make 61, still
    // below the twins' 100.
    EXPECT_EQ(riser->ranking_points, 0 + 1 + 2 + 3 + 4 + 5 + 6 + 40);
    EXPECT_EQ(riser->ranking_position, 6);
    EXPECT_EQ(outside->ranking_position, 7);
    EXPECT_EQ(outside->ranking_points, 5000);
    EXPECT_EQ(top->ranking_points, 900);
}

TEST_F(FifaRankings, ANewGameFillsEightMonthsWithAQuarterOfTheRatingAndRanks)
{
    NATION *strong = add_nation("Strong", europe, 0, 1003);
    NATION *weak = add_nation("Weak", asia, 0, 41);
    // This value has to go: the new game's eight months replace the history and don't join it.
    strong->get_ranking_history().add(999);
    rankings.setup_rankings();
    // 1003 / 4 is 250.75 and 41 / 4 is 10.25, both cut.
    EXPECT_EQ(history_of(strong), std::vector<int16_t>(8, 250));
    EXPECT_EQ(history_of(weak), std::vector<int16_t>(8, 10));
    EXPECT_EQ(strong->ranking_position, 1);
    EXPECT_EQ(weak->ranking_position, 2);
    EXPECT_EQ(strong->ranking_points, 1003);
}

TEST_F(FifaRankings, TheMonthlyUpdateRunsOnTheWednesdayNearestTheFifteenthButNotInJune)
{
    NATION *nation = add_nation("A", europe, 0, 100);
    const auto updated_on = [&](const QV_SHORT_DATE &day) {
        set_today(day);
        // An earlier update leaves a 1 here, so the position goes back to 0 before each check. The
        // lone nation has a continent and so gets a place whenever the ranking is renumbered.
        nation->ranking_position = 0;
        rankings.daily_check();
        return nation->ranking_position != 0;
    };
    // 15 August 2002 is a Thursday, 15 January 2003 a Wednesday, 15 June 2002 a Saturday.
    EXPECT_FALSE(updated_on(QV_SHORT_DATE(13, 7, 2002, 0)));
    EXPECT_TRUE(updated_on(QV_SHORT_DATE(14, 7, 2002, 0)));
    EXPECT_FALSE(updated_on(QV_SHORT_DATE(15, 7, 2002, 0)));
    EXPECT_TRUE(updated_on(QV_SHORT_DATE(15, 0, 2003, 0)));
    // 12 June 2002 is the Wednesday nearest the 15th, so it is the month alone that stops this
    // update.
    EXPECT_FALSE(updated_on(QV_SHORT_DATE(12, 5, 2002, 0)));
    int32_t months = 0;
    // The Wednesday nearest the 15th lies between the 12th and the 18th, so 28 days a month are
    // enough. Twelve months less June leave 11.
    for (int32_t month = 0; month < 12; ++month)
        for (int32_t day = 1; day <= 28; ++day)
            months += updated_on(QV_SHORT_DATE(day, month, 2004, 0)) ? 1 : 0;
    EXPECT_EQ(months, 11);
    // The same 14 August renumbered the ranking above; without a game in progress it doesn't.
    GAME_TEST_ACCESS::set_in_progress(*game, false);
    EXPECT_FALSE(updated_on(QV_SHORT_DATE(14, 7, 2002, 0)));
}

} // namespace
