#include "../foundation/byte_stream.h"
#include "comp_fixture.h"
#include "report_capture.h"

#include "competitions/average_points.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

// A stage whose state the test sets.
class STATE_STAGE : public TEST_STAGE
{
public:
    explicit STATE_STAGE(int8_t index) : TEST_STAGE(stage_types::league, index) {}
    uint8_t get_state(bool flag) override { return state; }
    uint8_t state = 0;
};

// The competition that owns the table: it records every fate it is asked to give and
// refuses the teams it is told to.
class FATE_COMP : public TEST_COMP
{
public:
    FATE_COMP() : TEST_COMP(500, comp_types::top_league, 0) {}

    uint8_t set_team_fate(TEAM *team, uint8_t value, int8_t stage_index, uint8_t fate) override
    {
        given.push_back({team, value, stage_index, fate});
        return refusing.count(team) ? 0 : 1;
    }

    struct GIVEN
    {
        TEAM *team;
        uint8_t value;
        int8_t stage_index;
        uint8_t fate;
    };
    std::vector<GIVEN> given;
    std::set<TEAM *> refusing;
};

class AveragePoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        for (int32_t i = 0; i < 20; ++i) {
            clubs.push_back(std::make_unique<CLUB>());
            auto *team = new TEAM(TEAM_BASE::first_team, clubs.back().get(), 1);
            team->set_unique_id(2000 + i);
            team->set_division(&comp);
            database.get_table(table_ids::teams)->add_record(team);
            teams.push_back(team);
        }
        for (const int32_t id : {500, 600}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            database.get_table(table_ids::competitions)->add_record(record);
        }
        affiliation = find_comp_by_id(database, 600);
    }
    void TearDown() override { database.clear_tables(); }

    RESULT result(TEAM *home, TEAM *away, uint8_t stage_index)
    {
        RESULT r;
        r.home_team = home;
        r.away_team = away;
        r.stage_index = stage_index;
        return r;
    }

    // Team i averages 20 - i points a match this season: the ranking is the team order.
    void rank_teams(AVERAGE_POINTS &table, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            table.set_team_history(teams[i]->get_unique_id(), {(20 - i) * 10, 10});
    }

    DATABASE database;
    std::vector<std::unique_ptr<CLUB>> clubs;
    std::vector<TEAM *> teams;
    COMP *affiliation = nullptr;
    FATE_COMP comp;
};

TEST_F(AveragePoints, AveragesOverTheSeasonsKeptAndANewSeasonMovesThemOn)
{
    AVERAGE_POINTS table(3, 0, 0);
    // Oldest first: 40 from 34, 50 from 38, 45 from 38.
    table.set_team_history(2000, {40, 34, 50, 38, 45, 38});
    const AP_TEAM *veteran = table.find_team(teams[0]);
    ASSERT_NE(veteran, nullptr);
    EXPECT_NEAR(veteran->average, 135.0 / 110.0, 1e-5);
    EXPECT_EQ(veteran->years[2].points, 40);
    EXPECT_EQ(veteran->years[2].matches, 34);
    EXPECT_EQ(veteran->years[0].points, 45);
    // -1 ends the history, and the years it does not reach stay empty.
    table.set_team_history(2001, {30, 20, -1, 99, 99});
    const AP_TEAM *short_history = table.find_team(teams[1]);
    ASSERT_NE(short_history, nullptr);
    EXPECT_EQ(short_history->years[2].points, 30);
    EXPECT_EQ(short_history->years[1].matches, 0);
    EXPECT_NEAR(short_history->average, 1.5, 1e-6);
    // No team of that id, or none at all, adds nothing.
    table.set_team_history(-1, {10, 10});
    table.set_team_history(99999, {10, 10});
    EXPECT_EQ(table.get_teams().get_count(), 2);

    // A team new this season averages its one season; the empty years do not lower it.
    table.process_result(result(teams[2], teams[0], 0), 3, 0);
    const AP_TEAM *newcomer = table.find_team(teams[2]);
    ASSERT_NE(newcomer, nullptr);
    EXPECT_FLOAT_EQ(newcomer->average, 3.0f);
    EXPECT_NEAR(veteran->average, 135.0 / 111.0, 1e-5);
    // A stage outside the range books nothing.
    table.process_result(result(teams[3], teams[2], 1), 3, 0);
    EXPECT_EQ(table.find_team(teams[3]), nullptr);
    EXPECT_EQ(newcomer->years[0].matches, 1);

    // The new season: the relegated team goes, the others move their years on and keep
    // their average until their next result.
    teams[0]->set_division(nullptr);
    comp.create_average_points(3, 0, 0);
    AVERAGE_POINTS &own = *comp.get_average_points();
    own.set_team_history(2000, {40, 34});
    own.set_team_history(2001, {10, 10, 20, 10, 30, 10});
    const float before = own.find_team(teams[1])->average;
    comp.reset_season();
    EXPECT_EQ(own.find_team(teams[0]), nullptr);
    const AP_TEAM *stayed = own.find_team(teams[1]);
    ASSERT_NE(stayed, nullptr);
    EXPECT_EQ(stayed->years[0].points, 0);
    EXPECT_EQ(stayed->years[0].matches, 0);
    EXPECT_EQ(stayed->years[1].points, 30);
    EXPECT_EQ(stayed->years[2].points, 20);
    EXPECT_EQ(stayed->seasons_counted, 1);
    EXPECT_FLOAT_EQ(stayed->average, before);
    // The next result counts the two seasons kept and the new one: 20 + 30 + 1 over 21.
    RESULT next = result(teams[1], teams[2], 0);
    own.process_result(next, 1, 1);
    EXPECT_NEAR(stayed->average, 51.0 / 21.0, 1e-5);
}

TEST_F(AveragePoints, TheFatesComeOnceWhenTheLastCountedStageIsOver)
{
    AVERAGE_POINTS *table = comp.create_average_points(1, 0, 1);
    rank_teams(*table, 4);
    ASSERT_TRUE(table->add_position_set_league_fate(3, 3, 500, 0, 1, 4));
    auto *first = new STATE_STAGE(0);
    auto *second = new STATE_STAGE(1);
    auto *outside = new STATE_STAGE(2);
    ASSERT_TRUE(comp.add_stage(first, false));
    ASSERT_TRUE(comp.add_stage(second, false));
    ASSERT_TRUE(comp.add_stage(outside, false));

    // The first stage over while the second runs gives nothing.
    first->state = 2;
    first->set_table_changed(1);
    comp.process_stages(false);
    EXPECT_TRUE(comp.given.empty());
    // A stage outside the range gives nothing either.
    second->state = 2;
    outside->state = 2;
    outside->set_table_changed(1);
    comp.process_stages(false);
    EXPECT_TRUE(comp.given.empty());

    // Both tables marked changed (one stage's results count in the other's table): the
    // lowest team refuses, so the next one up takes the fate, and only once.
    comp.refusing.insert(teams[3]);
    first->set_table_changed(1);
    second->set_table_changed(1);
    comp.process_stages(false);
    ASSERT_EQ(comp.given.size(), 2u);
    EXPECT_EQ(comp.given[1].team, teams[2]);
    EXPECT_EQ(comp.given[1].stage_index, 1);
    EXPECT_EQ(comp.given[1].fate, 4);
    table->apply_fates(comp, *second);
    EXPECT_EQ(comp.given.size(), 2u);

    // A new season clears the mark.
    teams[0]->set_division(&comp);
    table->start_new_season(comp);
    table->apply_fates(comp, *second);
    EXPECT_GT(comp.given.size(), 2u);
}

TEST_F(AveragePoints, PositionFatesPassARefusalUpAndLowestTeamFatesCountTheAffiliation)
{
    AVERAGE_POINTS table(1, 0, 0);
    rank_teams(table, 20);
    auto *stage = new STATE_STAGE(0);
    stage->state = 2;
    ASSERT_TRUE(comp.add_stage(stage, false));

    // Position 19 (the 20th-highest average) is relegated already: the 19th takes it.
    // A position beyond the ranking finds nobody.
    ASSERT_TRUE(table.add_position_set_league_fate(19, 19, 500, 0, 0, 4));
    ASSERT_TRUE(table.add_position_set_league_fate(25, 30, 500, 0, 0, 4));
    comp.refusing.insert(teams[19]);
    table.apply_fates(comp, *stage);
    ASSERT_EQ(comp.given.size(), 2u);
    EXPECT_EQ(comp.given[0].team, teams[19]);
    EXPECT_EQ(comp.given[1].team, teams[18]);

    // Only the teams of the affiliation count, from the lowest average up; one each.
    for (const int32_t i : {4, 9, 15})
        teams[i]->set_extra_comp(affiliation);
    AVERAGE_POINTS lowest(1, 0, 0);
    rank_teams(lowest, 20);
    ASSERT_TRUE(lowest.add_lowest_teams_set_league_fate(0, 0, 600, 500, 1, 0, 2));
    ASSERT_TRUE(lowest.add_lowest_teams_set_league_fate(1, 1, 600, 500, 1, 0, 3));
    comp.given.clear();
    comp.refusing.clear();
    lowest.apply_fates(comp, *stage);
    ASSERT_EQ(comp.given.size(), 2u);
    EXPECT_EQ(comp.given[0].team, teams[15]);
    EXPECT_EQ(comp.given[0].fate, 2);
    EXPECT_EQ(comp.given[0].value, 1);
    EXPECT_EQ(comp.given[1].team, teams[9]);
    EXPECT_EQ(comp.given[1].fate, 3);
}

TEST_F(AveragePoints, TheStreamFormRoundTripsAndItsFaultsFail)
{
    AVERAGE_POINTS table(2, 1, 2);
    table.set_team_history(2000, {30, 20, 12, 8});
    table.set_team_history(2001, {5, 4});
    ASSERT_TRUE(table.add_position_set_league_fate(17, 19, 500, 0, 2, 4));
    ASSERT_TRUE(table.add_lowest_teams_set_league_fate(0, 1, 600, 500, 1, 2, 3));
    BYTE_STREAM stream;
    ASSERT_TRUE(table.save(stream));
    // Seasons, first and last stage, two entries; the first: team reference (mode 0,
    // index 0), the average 42 / 28 as a float, no season counted, the current year first.
    const float average = 42.0f / 28.0f;
    std::vector<uint8_t> head = {2, 1, 2, 2, 0, 0, 0, 0, 0};
    BYTE_STREAM float_bytes;
    float_bytes.write_float(average);
    head.insert(head.end(), float_bytes.bytes.begin(), float_bytes.bytes.end());
    head.insert(head.end(), {0, 0, 12, 0, 8, 30, 0, 20});
    ASSERT_GE(stream.bytes.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(stream.bytes.begin(), stream.bytes.begin() + head.size()), head);

    AVERAGE_POINTS loaded(1, 0, 0);
    BYTE_STREAM in(1, stream.bytes);
    ASSERT_TRUE(loaded.load(in));
    EXPECT_EQ(loaded.get_seasons(), 2);
    EXPECT_EQ(loaded.get_first_stage(), 1);
    EXPECT_EQ(loaded.get_last_stage(), 2);
    ASSERT_EQ(loaded.get_teams().get_count(), 2);
    EXPECT_EQ(loaded.get_teams().get(1)->team, teams[1]);
    EXPECT_EQ(loaded.get_teams().get(1)->years[1].points, 5);
    ASSERT_EQ(loaded.get_fate_actions().get_count(), 2);
    EXPECT_EQ(loaded.get_fate_actions().get(0)->get_type(), fate_action_types::position_set_league_fate);
    EXPECT_EQ(loaded.get_fate_actions().get(1)->get_type(), fate_action_types::lowest_teams_set_league_fate);
    BYTE_STREAM again;
    ASSERT_TRUE(loaded.save(again));
    EXPECT_EQ(again.bytes, stream.bytes);

    // The fate actions' count sits after the entries.
    const size_t actions_at = 4 + 2 * (5 + 4 + 2 + 2 * 3);
    ASSERT_EQ(stream.bytes[actions_at], 2);
    const auto with = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = stream.bytes;
        bytes[at] = value;
        return bytes;
    };
    const struct { const char *what; std::vector<uint8_t> bytes; } faults[] = {
        {"no seasons", with(0, 0)},
        {"an entry cut short", std::vector<uint8_t>(stream.bytes.begin(), stream.bytes.begin() + 20)},
        {"an unknown fate kind", with(actions_at + 1, 99)},
        {"a cup fate kind", with(actions_at + 1, fate_action_types::cup_set_league_fate)},
        {"an action cut short", std::vector<uint8_t>(stream.bytes.begin(), stream.bytes.end() - 1)},
    };
    for (const auto &fault : faults) {
        AVERAGE_POINTS damaged(1, 0, 0);
        BYTE_STREAM bad(1, fault.bytes);
        EXPECT_FALSE(damaged.load(bad)) << fault.what;
        // What was read is freed.
        EXPECT_EQ(damaged.get_teams().get_count(), 0) << fault.what;
        EXPECT_EQ(damaged.get_fate_actions().get_count(), 0) << fault.what;
    }
}

TEST_F(AveragePoints, AnEntryBeyondTheByteCountIsRefused)
{
    AVERAGE_POINTS table(1, 0, 0);
    std::vector<TEAM *> extra;
    for (int32_t i = 0; i < AVERAGE_POINTS::max_entries; ++i) {
        extra.push_back(new TEAM(TEAM_BASE::first_team, clubs[0].get(), 1));
        ASSERT_NE(table.find_or_add_team(extra.back()), nullptr);
    }
    EXPECT_EQ(table.find_or_add_team(teams[0]), nullptr);
    EXPECT_EQ(count_captured_reports("AVERAGE_POINTS::find_or_add_team() - Too many teams."), 1);
    EXPECT_EQ(table.get_teams().get_count(), AVERAGE_POINTS::max_entries);
    for (TEAM *team : extra)
        delete team;
}

} // namespace
