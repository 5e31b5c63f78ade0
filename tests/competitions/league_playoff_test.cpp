#include "league_world.h"
#include "schedule_world.h"

#include "competitions/comp_records.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The clock stands at Tuesday 10 April 2001; the first Wednesday or Saturday three days
// on is Saturday 14 April.
constexpr int16_t playoff_day = 103;
constexpr uint8_t three_pm = 37;

class LeaguePlayoffs : public SCHEDULE_FIXTURE
{
protected:
    void SetUp() override
    {
        SCHEDULE_FIXTURE::SetUp();
        playoff_name = new STAGE_NAME(RAW_STRING("Play-off"), 21);
        world->database.get_table(table_ids::stage_names)->add_record(playoff_name);
        ARRAY<TEAM *, int16_t> list;
        // The rows find their teams by unique id.
        for (int32_t i = 0; i < 4; ++i) {
            world->teams[i]->set_unique_id(7000 + i);
            list.add(world->teams[i]);
        }
        stage = std::make_unique<LEAGUE_STAGE>(0, list, nullptr);
        stage->set_comp(world->comps[0]);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = 4;
        settings->fixtures_at_setup = 0;
        settings->add_tie_rule(tie_rules::goal_difference);
        auto *config = new PLAYOFF_CONFIG;
        config->bytes[0] = 1;
        config->bytes[7] = 1;
        settings->set_playoff_config(config);
        stage->set_table_settings(settings);
        // The first two end level on points and goal difference; the first has scored more,
        // which the play-off ignores past the first rule.
        const struct
        {
            int16_t points;
            int16_t goals_for;
            int16_t goals_against;
        } rows[] = {{10, 9, 5}, {10, 6, 2}, {5, 3, 6}, {0, 1, 6}};
        for (int32_t i = 0; i < 4; ++i) {
            LEAGUE_TEAM *row = stage->find_table_row(world->teams[i]);
            row->overall.points = rows[i].points;
            row->overall.goals_for = rows[i].goals_for;
            row->overall.goals_against = rows[i].goals_against;
            row->overall.played = 6;
            row->overall.results = 6;
        }
    }
    void TearDown() override
    {
        stage.reset();
        SCHEDULE_FIXTURE::TearDown();
    }

    std::unique_ptr<FIXTURE_LIST> fixtures_on(int16_t day) const
    {
        const QV_SHORT_DATE date(day, 2001);
        return std::unique_ptr<FIXTURE_LIST>(manager->collect_fixtures(
            make_slot_date(date, 0), make_slot_date(date, 72), false, world->comps[0], nullptr, false, -1, -1));
    }

    STAGE_NAME *playoff_name = nullptr;
    std::unique_ptr<LEAGUE_STAGE> stage;
};

} // namespace

TEST_F(LeaguePlayoffs, LevelTeamsPlayOffAndTheWinnerTakesThePlace)
{
    EXPECT_EQ(stage->get_state(false), 0);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 1);
    for (int16_t day = playoff_day - 4; day < playoff_day; ++day) {
        std::unique_ptr<FIXTURE_LIST> none = fixtures_on(day);
        EXPECT_TRUE(!none || none->get_count() == 0) << day;
    }
    std::unique_ptr<FIXTURE_LIST> list = fixtures_on(playoff_day);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->get_count(), 1);
    const FIXTURE &fixture = *list->get(0);
    EXPECT_EQ(fixture.home_team, world->teams[0]);
    EXPECT_EQ(fixture.away_team, world->teams[1]);
    EXPECT_EQ(fixture.fixture_kind, 4);
    EXPECT_EQ(fixture.match_rules, 3);
    EXPECT_EQ(fixture.second_stage_name, playoff_name);
    EXPECT_EQ(fixture.date.get_slot(), three_pm);
    EXPECT_TRUE(stage->is_playoff_match(fixture));
    EXPECT_EQ(stage->get_state(false), 0);

    // The away side wins and moves up.
    RESULT result = make_result(world->teams[0], world->teams[1], 0, 1);
    result.second_stage_name = playoff_name;
    uint8_t home_points = 0;
    uint8_t away_points = 0;
    stage->process_match(result, home_points, away_points);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 0);
    EXPECT_EQ(stage->get_row(0)->team, world->teams[1]);
    EXPECT_EQ(stage->get_row(1)->team, world->teams[0]);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(stage->get_row(i)->best_position, i);
        EXPECT_EQ(stage->get_row(i)->worst_position, i);
    }
    // The play-off books nothing into the table.
    EXPECT_EQ(stage->get_row(0)->overall.played, 6);
    EXPECT_EQ(stage->get_state(false), 2);
    EXPECT_EQ(stage->get_row(0)->team, world->teams[1]);
}

TEST_F(LeaguePlayoffs, ALoserThatIsNoNeighbourOfTheWinnerChangesNothing)
{
    EXPECT_EQ(stage->get_state(false), 0);
    // The winner stands in the top row; the loser is neither above nor below it.
    stage->process_playoff_result(world->teams[0], world->teams[3]);
    EXPECT_EQ(count_captured_reports("The loser is not next to the winner."), 1);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 1);
    EXPECT_EQ(stage->get_row(0)->team, world->teams[0]);
    // The same in the bottom row.
    stage->process_playoff_result(world->teams[3], world->teams[0]);
    EXPECT_EQ(count_captured_reports("The loser is not next to the winner."), 2);
    EXPECT_EQ(stage->get_row(3)->team, world->teams[3]);
    // The top row's winner against the row below it keeps its place.
    stage->process_playoff_result(world->teams[0], world->teams[1]);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 0);
    EXPECT_EQ(stage->get_row(0)->team, world->teams[0]);
    EXPECT_EQ(stage->get_state(false), 2);
}

TEST_F(LeaguePlayoffs, BadPlayoffPositionsWarn)
{
    ARRAY<TEAM *, int16_t> list;
    for (int32_t position : {-1, 3})
        EXPECT_FALSE(stage->check_for_position_playoff(position, list, nullptr));
    EXPECT_EQ(count_captured_reports("LEAGUE_STAGE::check_for_position_playoff() - invalid position"), 2);
    EXPECT_EQ(list.get_count(), 0);
}
