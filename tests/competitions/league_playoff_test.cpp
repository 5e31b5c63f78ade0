#include "league_world.h"
#include "schedule_world.h"

#include "competitions/comp_records.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/reference_records.h"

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

// A play-off whose loser no longer stands next to the winner moves nobody, but counts as
// played, so the table still finishes; the top row's winner against the row below keeps
// his place.
TEST_F(LeaguePlayoffs, ALoserThatIsNoNeighbourOfTheWinnerMovesNobodyButThePlayoffIsPlayed)
{
    // The table's own play-off of the first two, and two more of the last two.
    EXPECT_EQ(stage->get_state(false), 0);
    ARRAY<TEAM *, int16_t> pairs;
    for (int32_t i = 0; i < 2; ++i) {
        pairs.add(world->teams[2]);
        pairs.add(world->teams[3]);
    }
    stage->create_playoff_fixtures(pairs);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 3);
    // The winner stands in the top row; the loser is neither above nor below it.
    stage->process_playoff_result(world->teams[0], world->teams[3]);
    EXPECT_EQ(count_captured_reports("The loser is not next to the winner."), 1);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 2);
    EXPECT_EQ(stage->get_row(0)->team, world->teams[0]);
    EXPECT_EQ(stage->get_row(3)->team, world->teams[3]);
    // The same in the bottom row, where no row lies below the winner.
    stage->process_playoff_result(world->teams[3], world->teams[0]);
    EXPECT_EQ(count_captured_reports("The loser is not next to the winner."), 2);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 1);
    EXPECT_EQ(stage->get_row(0)->team, world->teams[0]);
    EXPECT_EQ(stage->get_row(3)->team, world->teams[3]);
    EXPECT_EQ(stage->get_state(false), 0);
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

namespace {

// A competition whose season is over when the test says so.
class SEASON_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;
    bool is_complete(bool all_stages, bool follow_link, int8_t positions, bool accept_mark) override
    {
        return complete_now;
    }
    bool complete_now = false;
};

class CUPS_SEEDING : public CONTINENTAL_CUP_SEEDING
{
public:
    CUPS_SEEDING() : CONTINENTAL_CUP_SEEDING(-1) {}
    int32_t get_comp_count() const override { return 2; }
    ACTUAL_COMP *get_comp(int32_t index) const override
    {
        return index >= 0 && index < 2 ? cups[index] : nullptr;
    }
    ACTUAL_COMP *cups[2] = {};
};

// The league of the scheduling world whose continent's group holds a seeding of two cups:
// one place in each, the first two level on points for the first cup's place.
class ContinentalPlayoffs : public SCHEDULE_FIXTURE
{
protected:
    void SetUp() override
    {
        SCHEDULE_FIXTURE::SetUp();
        world->database.get_table(table_ids::stage_names)
            ->add_record(new STAGE_NAME(RAW_STRING("Play-off"), 21));
        continent = new CONTINENT;
        world->database.get_table(table_ids::continents)->add_record(continent);
        world->comps[0]->set_continent(continent);
        world->comps[0]->set_season_year_value(2001);
        seeding = new CUPS_SEEDING;
        for (int32_t i = 0; i < 2; ++i) {
            cups[i] = new SEASON_COMP(900 + i);
            cups[i]->set_reputation_level(static_cast<int16_t>(18 - 4 * i));
            cups[i]->set_season_year_value(2001);
            world->database.get_table(table_ids::competitions)->add_record(cups[i]);
            seeding->cups[i] = cups[i];
        }
        group->get_settings()->set_continental_seeding(seeding);
        continent->rule_group = group;
    }
    void TearDown() override
    {
        stage.reset();
        SCHEDULE_FIXTURE::TearDown();
    }

    void finish_league(uint8_t first_cup_places = 1)
    {
        ARRAY<TEAM *, int16_t> list;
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
        config->bytes[3] = 1;
        config->bytes[7] = 1;
        // One place in each of the first two cups, unless the test says otherwise.
        config->bytes[8] = first_cup_places;
        config->bytes[9] = 1;
        settings->set_playoff_config(config);
        stage->set_table_settings(settings);
        const int16_t points[] = {10, 10, 5, 0};
        for (int32_t i = 0; i < 4; ++i) {
            LEAGUE_TEAM *row = stage->find_table_row(world->teams[i]);
            row->overall.points = points[i];
            row->overall.played = 6;
            row->overall.results = 6;
        }
    }

    int32_t playoffs_arranged() const
    {
        const QV_SHORT_DATE date(103, 2001);
        std::unique_ptr<FIXTURE_LIST> list(
            manager->collect_fixtures(make_slot_date(date, 0), make_slot_date(date, 72), false,
                                      world->comps[0], nullptr, false, -1, -1));
        return list ? list->get_count() : 0;
    }

    CONTINENT *continent = nullptr;
    CUPS_SEEDING *seeding = nullptr;
    SEASON_COMP *cups[2] = {};
    std::unique_ptr<LEAGUE_STAGE> stage;
};

} // namespace

TEST_F(ContinentalPlayoffs, TheContinentalPlaceIsPlayedOffOnceTheContinentsCupsAreOver)
{
    // The second cup plays another season and is not waited for.
    cups[1]->set_season_year_value(2002);
    finish_league();
    EXPECT_EQ(stage->get_state(false), 0);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 0);
    EXPECT_EQ(playoffs_arranged(), 0);

    cups[0]->complete_now = true;
    EXPECT_EQ(stage->get_state(false), 0);
    EXPECT_EQ(stage->get_pending_playoff_matches(), 1);
    ASSERT_EQ(playoffs_arranged(), 1);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(ContinentalPlayoffs, NoPlayOffForATeamBoundForACupAsGreat)
{
    cups[0]->complete_now = true;
    cups[1]->complete_now = true;
    world->teams[1]->set_continental_cup_place(cups[0], 0);
    finish_league();
    EXPECT_EQ(stage->get_state(false), 2);
    EXPECT_EQ(playoffs_arranged(), 0);
}

TEST_F(ContinentalPlayoffs, ANationWithoutAPlaceInTheFirstCupPlaysOffOnlyForTheSecond)
{
    cups[0]->complete_now = true;
    cups[1]->complete_now = true;
    finish_league(0);
    EXPECT_EQ(stage->get_state(false), 0);
    EXPECT_EQ(playoffs_arranged(), 1);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(ContinentalPlayoffs, WithoutASeedingNothingWaits)
{
    group->get_settings()->set_continental_seeding(nullptr);
    finish_league();
    EXPECT_EQ(stage->get_state(false), 2);
    EXPECT_EQ(playoffs_arranged(), 0);
}
