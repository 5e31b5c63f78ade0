/*
 * Checks how a league table turns points and matches left into reachable positions, settled fates,
 * second-team flags, record status and follow-up actions. The tests build a world of teams and a
 * stage over it, write points straight into the rows, and then call update_table or one of the
 * stage's decision methods. Rows are looked up by team, not by place, so the checks hold after a
 * sort. The fixture tests also attach fate actions to the stage's settings and read the effect on
 * other competitions.
 */
#include "comp_fixture.h"
#include "league_world.h"
#include "report_capture.h"

#include "competitions/comp_stats.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_comp_stats.h"
#include "competitions/team_division_change.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Teams of invented clubs in any number, named T00, T01, ... so that they sort as made.
struct BIG_WORLD
{
    // Each team is registered in the teams table as well as in the list that make_stage hands to
    // the stage. Unique ids run from 2000 upwards in the order of creation.
    explicit BIG_WORLD(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            clubs.push_back(std::make_unique<CLUB>());
            // Adding 100 and dropping the first digit pads the number to two places: 7 becomes
            // "107" and then T07. From 100 teams on the names would repeat, since 200 gives T00
            // again.
            const std::string name = "T" + std::to_string(100 + i).substr(1);
            clubs.back()->short_name = name.c_str();
            TEAM *team = new TEAM(TEAM_BASE::first_team, clubs.back().get(), 1);
            team->set_unique_id(2000 + i);
            database.get_table(table_ids::teams)->add_record(team);
            teams.push_back(team);
            list.add(team);
        }
    }
    // The destructor body runs before any member is destroyed, so the tables are emptied while the
    // clubs the teams were built with still exist. The clubs vector is declared first and
    // therefore goes last.
    ~BIG_WORLD() { database.clear_tables(); }

    // The stage keeps a plain pointer to the competition, so a competition passed in must stay
    // alive while the stage is used. The team count is narrowed to int8_t, which limits a world to
    // 127 teams.
    std::unique_ptr<LEAGUE_STAGE> make_stage(ACTUAL_COMP *comp = nullptr)
    {
        auto stage = std::make_unique<LEAGUE_STAGE>(0, list, nullptr);
        stage->set_comp(comp);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = static_cast<int8_t>(teams.size());
        settings->fixtures_at_setup = 0;
        stage->set_table_settings(settings);
        return stage;
    }

    std::vector<std::unique_ptr<CLUB>> clubs;
    DATABASE database;
    std::vector<TEAM *> teams;
    ARRAY<TEAM *, int16_t> list;
};

// Points and matches played for each row, in the order of the world's teams.
void set_table(LEAGUE_STAGE &stage, const std::vector<TEAM *> &teams, const std::vector<int16_t> &points,
               int8_t played)
{
    // The loop runs over the points, so a shorter list leaves the remaining rows as they were,
    // while a longer one would read past the teams. Wins, draws and losses are not filled in, so
    // the points need not agree with them.
    for (size_t i = 0; i < points.size(); ++i) {
        LEAGUE_TEAM *row = stage.find_table_row(teams[i]);
        row->overall.points = points[i];
        row->overall.played = played;
        row->overall.results = played;
    }
}

LEAGUE_SETTINGS &settings_of(LEAGUE_STAGE &stage)
{
    return *stage.get_league_settings();
}

} // namespace

// With 36 of 38 matches played a chaser can still gain 6 points. Seven behind, it ends on 43 + 6 =
// 49, short of 50, and the row's worst position stays 16. Six behind, it reaches 44 + 6 = 50, and
// being level is enough to push the worst position to 17. Positions count from zero.
TEST(LeagueStandings, WorstPositionCountsEqualPointsAsCaught)
{
    const struct
    {
        int16_t clear;
        int8_t worst;
    } cases[] = {{7, 16}, {6, 17}};
    for (const auto &c : cases) {
        BIG_WORLD world(20);
        auto stage = world.make_stage();
        LEAGUE_SETTINGS &settings = settings_of(*stage);
        settings.relegation_places = 2;
        // The point gaps below rest on exactly two matches being left, so the test stops here if
        // twenty teams meeting twice do not give 2 * 19 = 38.
        ASSERT_EQ(settings.matches_per_team, 38);
        std::vector<int16_t> points;
        for (int32_t i = 0; i < 16; ++i)
            points.push_back(static_cast<int16_t>(300 - 10 * i));
        // The sixteen teams above hold 300 down to 150 points, far out of reach of row 16. At the
        // bottom, 10 + 6 = 16 stays below the 43 or 44 points of row 17, so both relegation places
        // are settled.
        points.insert(points.end(), {50, static_cast<int16_t>(50 - c.clear), 10, 0});
        set_table(*stage, world.teams, points, 36);
        stage->update_table();
        const LEAGUE_TEAM *row = stage->find_table_row(world.teams[16]);
        EXPECT_EQ(row->worst_position, c.worst) << c.clear;
        EXPECT_EQ(row->fate, row_fates::none);
        // The bottom two cannot reach 17th any more.
        EXPECT_EQ(stage->find_table_row(world.teams[18])->fate, row_fates::relegated);
        EXPECT_EQ(stage->find_table_row(world.teams[19])->fate, row_fates::relegated);
    }
}

// The leader has 18 points from all six matches but may not go up, because its club's senior team
// is already at the top level. The single promotion place passes to the runner-up, and the
// leader's fate stays none.
TEST(LeagueStandings, SecondTeamBelowATopLevelSeniorFinishesFirstWithoutPromotion)
{
    LEAGUE_WORLD world(4);
    TEST_COMP top(1, comp_types::top_league, 0);
    TEST_COMP own(2, comp_types::lower_league, 1);
    // The first club's first team plays one level up, at the top; the league's leader
    // is its second team.
    auto *senior = new TEAM(TEAM_BASE::first_team, world.clubs[0].get(), 1);
    world.database.get_table(table_ids::teams)->add_record(senior);
    world.clubs[0]->get_teams().add(senior);
    world.clubs[0]->get_teams().add(world.teams[0]);
    senior->set_division(&top);
    auto stage = world.make_stage();
    stage->set_comp(&own);
    settings_of(*stage).promotion_places = 1;
    // The flags are worked out from the senior team's division and the stage's own competition, so
    // both have to be set first. They must also be in place before update_table hands out the
    // promotion place.
    stage->mark_second_teams();
    EXPECT_EQ(stage->find_table_row(world.teams[0])->flags, row_flags::senior_above | row_flags::not_eligible_top);
    set_table(*stage, world.teams, {18, 12, 6, 0}, 6);
    stage->update_table();
    EXPECT_EQ(stage->find_table_row(world.teams[0])->fate, row_fates::none);
    EXPECT_EQ(stage->find_table_row(world.teams[1])->fate, row_fates::promoted);
    // The competitions are declared after the world and so are destroyed before it. Clearing the
    // division keeps the senior team from pointing at a competition that is gone while the world
    // is torn down.
    senior->set_division(nullptr);
}

// Both competitions are of the same type, so only the levels, the activity and the settings flag
// make the difference. Level 0 is the top. senior_above needs an active senior division exactly
// one level up: 1 over 2 sets it, 0 over 2 does not, and neither does a switched-off 0 over 1. The
// last case shows that the settings flag alone bars the team from the top, even with its senior
// team below it.
TEST(LeagueStandings, SecondTeamFlagsFollowTheSeniorTeamsLevel)
{
    const struct
    {
        int8_t senior_level;
        int8_t own_level;
        bool senior_active;
        uint16_t settings_flags;
        uint16_t expected;
    } cases[] = {
        {0, 1, true, 0, row_flags::senior_above | row_flags::not_eligible_top},
        {1, 2, true, 0, row_flags::senior_above | row_flags::second_team},
        {0, 2, true, 0, row_flags::second_team},
        {0, 1, false, 0, row_flags::second_team},
        {2, 1, true, league_flags::no_second_teams_on_top, row_flags::not_eligible_top | row_flags::second_team},
    };
    for (const auto &c : cases) {
        LEAGUE_WORLD world(2);
        TEST_COMP senior_comp(1, comp_types::lower_league, c.senior_level);
        TEST_COMP own(2, comp_types::lower_league, c.own_level);
        if (!c.senior_active)
            senior_comp.set_start_day(ACTUAL_COMP::switched_off);
        auto *senior = new TEAM(TEAM_BASE::first_team, world.clubs[1].get(), 1);
        world.database.get_table(table_ids::teams)->add_record(senior);
        world.clubs[1]->get_teams().add(senior);
        world.clubs[1]->get_teams().add(world.teams[1]);
        senior->set_division(&senior_comp);
        auto stage = world.make_stage();
        stage->set_comp(&own);
        settings_of(*stage).flags |= c.settings_flags;
        stage->mark_second_teams();
        EXPECT_EQ(stage->find_table_row(world.teams[1])->flags, c.expected) << int(c.senior_level);
        // A team without a senior team is left alone.
        EXPECT_EQ(stage->find_table_row(world.teams[0])->flags, 0);
        senior->set_division(nullptr);
    }
}

// Code 255 does not end up as a fate of its own: it sets the champion flag and leaves the row
// safe. For other codes the first settled fate stands, so a later attempt to turn relegated into
// safe is refused and changes nothing. A null team is refused too.
TEST(LeagueStandings, FatesFromOutsideAndTheTitleClinch)
{
    LEAGUE_WORLD world(3);
    auto stage = world.make_stage();
    EXPECT_TRUE(stage->set_team_fate(world.teams[0], 255));
    const LEAGUE_TEAM *first = stage->find_table_row(world.teams[0]);
    EXPECT_EQ(first->flags & row_flags::champion, row_flags::champion);
    EXPECT_EQ(first->fate, row_fates::safe);

    EXPECT_TRUE(stage->set_team_fate(world.teams[1], row_fates::relegated));
    EXPECT_FALSE(stage->set_team_fate(world.teams[1], row_fates::safe));
    EXPECT_EQ(stage->find_table_row(world.teams[1])->fate, row_fates::relegated);
    EXPECT_FALSE(stage->set_team_fate(nullptr, row_fates::safe));
}

// The result is counted on top of the leader's 10 points, and the second team can still add 3. A
// win against 6 gives 13 to 9 and clinches; against 10 it gives 13 to 13, and level is not enough.
// A draw gives 11 to 11 against 8, but 11 to 10 against 7. A defeat clinches nothing, even though
// the second team could only reach 3.
TEST(LeagueStandings, TitleIsClinchedOnlyWhenNoRowReachesThePointsWithTheResult)
{
    // The leader has played all 4 matches with 10 points; the second has one match left.
    const struct
    {
        int16_t second_points;
        int8_t home_goals;
        int8_t away_goals;
        bool clinched;
    } cases[] = {{6, 1, 0, true}, {10, 1, 0, false}, {8, 0, 0, false}, {7, 0, 0, true}, {0, 0, 1, false}};
    for (const auto &c : cases) {
        LEAGUE_WORLD world(3);
        auto stage = world.make_stage();
        set_table(*stage, world.teams, {10, c.second_points, 0}, 4);
        stage->find_table_row(world.teams[1])->overall.played = 3;
        // No update_table runs in this test, so the leader's best position is written by hand.
        stage->find_table_row(world.teams[0])->best_position = 0;
        RESULT result = make_result(world.teams[0], world.teams[2], c.home_goals, c.away_goals);
        EXPECT_EQ(stage->result_clinches_title(world.teams[0], result), c.clinched) << c.second_points;
        // A team that is champion already clinches nothing more.
        stage->find_table_row(world.teams[0])->flags |= row_flags::champion;
        EXPECT_FALSE(stage->result_clinches_title(world.teams[0], result));
    }
    LEAGUE_WORLD world(2);
    auto stage = world.make_stage();
    stage->get_league_settings()->flags = 0;
    RESULT result = make_result(world.teams[0], world.teams[1], 1, 0);
    EXPECT_FALSE(stage->result_clinches_title(world.teams[0], result));
}

// With 12 matches per team the answer is 0 after five matches and 1 after six. Only an asking call
// that gets the answer 1 uses up the flag: the call with true after five matches leaves it set,
// and the call with false merely looks. Once the flag is cleared, the same table answers 0.
TEST(LeagueStandings, FirstPhaseAnswersOneAndClearsTheFlagWhenAsked)
{
    LEAGUE_WORLD world(4);
    auto stage = world.make_stage();
    LEAGUE_SETTINGS &settings = settings_of(*stage);
    settings.matches_per_team = 12;
    settings.first_phase = 1;
    set_table(*stage, world.teams, {12, 9, 6, 3}, 5);
    EXPECT_EQ(stage->get_state(true), 0);
    set_table(*stage, world.teams, {12, 9, 6, 3}, 6);
    EXPECT_EQ(stage->get_state(false), 1);
    EXPECT_EQ(settings.first_phase, 1);
    EXPECT_EQ(stage->get_state(true), 1);
    EXPECT_EQ(settings.first_phase, 0);
    EXPECT_EQ(stage->get_state(false), 0);
}

// Mode 0 depends on the competition and its calendar: a top league with a nation counts from 10
// match dates on, and 9 are too few. Mode 1 accepts a cup without a nation or any dates, and mode
// 2 refuses even the league that passes under mode 0.
TEST(LeagueStandings, ClubRecordsByModeKindAndDates)
{
    NATION nation;
    const struct
    {
        uint8_t mode;
        uint8_t type;
        bool with_nation;
        int32_t dates;
        bool wanted;
    } cases[] = {
        {0, comp_types::top_league, true, 10, true},   {0, comp_types::top_league, true, 9, false},
        {0, comp_types::national_cup, true, 10, false}, {0, comp_types::lower_league, false, 10, false},
        {1, comp_types::national_cup, false, 0, true},  {1, comp_types::top_league, true, 9, true},  {2, comp_types::top_league, true, 10, false},
    };
    for (const auto &c : cases) {
        LEAGUE_WORLD world(2);
        TEST_COMP comp(1, c.type, 0);
        if (c.with_nation)
            comp.set_nation(&nation);
        auto stage = world.make_stage();
        stage->set_comp(&comp);
        LEAGUE_SETTINGS &settings = settings_of(*stage);
        settings.table_record_mode = c.mode;
        for (int32_t i = 0; i < c.dates; ++i)
            settings.add_match_date(new LEAGUE_DATE(make_slot_date(QV_SHORT_DATE(static_cast<int16_t>(100 + 7 * i), 2001), 37),
                                                    nullptr, 1, -1));
        EXPECT_EQ(stage->is_record_table(), c.wanted) << int(c.mode) << " " << c.dates;
        comp.set_nation(nullptr);
    }
}

// Gives the action tests a six-team league with two further competitions as targets. No matches
// are played, so each test writes the fates or points it needs into the rows itself. The stage is
// declared last and refers to the world and to its competition.
class LeagueFateActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Captured reports are shared between tests, so they are emptied here for the counts to
        // start from zero.
        clear_captured_reports();
        own.set_nation(&nation);
        own.set_short_name(RAW_STRING("Home League"));
        cup.set_short_name(RAW_STRING("Brisk Cup"));
        other.set_short_name(RAW_STRING("Far League"));
        stage = world.make_stage();
        stage->set_comp(&own);
    }
    void TearDown() override
    {
        stage.reset();
        own.set_nation(nullptr);
    }

    // The index picks a team of the world, not a place in the table. The row is looked up on every
    // call, so it is still that team's row after a sort.
    LEAGUE_TEAM &row(int32_t i) { return *stage->find_table_row(world.teams[i]); }
    LEAGUE_TEAM &row_of(const TEAM *team) { return *stage->find_table_row(team); }
    void add(LEAGUE_FATE_ACTION *action) { settings_of(*stage).add_fate_action(action); }

    NATION nation;
    LEAGUE_WORLD world{6};
    TEST_COMP own{1, comp_types::top_league, 0};
    TEST_COMP cup{2, comp_types::national_cup, 0};
    TEST_COMP other{3, comp_types::top_league, 0};
    std::unique_ptr<LEAGUE_STAGE> stage;
};

// The action answers only to its own fate code, so a row that is already promoted adds nothing.
// The upper play-off row matches, but the target is switched off, so the team waits in the extra
// list of the stage's own competition.
TEST_F(LeagueFateActions, SetFateIntoAnIdleCompetitionGoesToTheOwnExtraList)
{
    other.set_start_day(ACTUAL_COMP::switched_off);
    auto *action = new LEAGUE_FATE_ACTION_SET_LEAGUE_FATE;
    action->fate_code = row_fates::upper_playoff;
    action->target = &other;
    action->new_fate = row_fates::promoted;
    add(action);
    row(0).fate = row_fates::promoted;
    stage->apply_decided_fate(row(0), -1, false, false);
    EXPECT_EQ(own.get_extra_team_list().get_count(), 0);
    row(1).fate = row_fates::upper_playoff;
    stage->apply_decided_fate(row(1), -1, false, false);
    ASSERT_EQ(own.get_extra_team_list().get_count(), 1);
    EXPECT_EQ(own.get_extra_team_list().get(0), world.teams[1]);
}

// Applying the same fate again must be harmless: the second call finds the team already entered in
// the target and adds no duplicate.
TEST_F(LeagueFateActions, QualificationTwiceAddsOneEntry)
{
    auto *action = new LEAGUE_FATE_ACTION_COMP_QUALIFICATION;
    action->fate_code = row_fates::qualified;
    action->target = &other;
    add(action);
    row(0).fate = row_fates::qualified;
    stage->apply_decided_fate(row(0), -1, false, false);
    stage->apply_decided_fate(row(0), -1, false, false);
    ASSERT_EQ(other.get_qualified_teams().get_count(), 1);
    EXPECT_EQ(other.get_qualified_teams().get(0)->team, world.teams[0]);
    EXPECT_EQ(other.get_qualified_teams().get(0)->kind, 2);
    EXPECT_EQ(other.get_qualified_teams().get(0)->age, 1);
}

// Three actions share one fate code, so whatever differs comes from the route the fate took.
// Through set_team_fate only the cup entry happens. The extra list and the qualified teams stay
// empty until the fate is applied from the table.
TEST_F(LeagueFateActions, AFateFromOutsideSkipsAllButTheMovesAndCupEntries)
{
    // The competition owns the stage from here on.
    ASSERT_TRUE(cup.add_stage(new TEST_STAGE(stage_types::cup), false));
    auto *set = new LEAGUE_FATE_ACTION_SET_LEAGUE_FATE;
    set->fate_code = row_fates::upper_playoff;
    set->target = &other;
    set->new_fate = row_fates::promoted;
    other.set_start_day(ACTUAL_COMP::switched_off);
    add(set);
    auto *qualification = new LEAGUE_FATE_ACTION_COMP_QUALIFICATION;
    qualification->fate_code = row_fates::upper_playoff;
    qualification->target = &other;
    add(qualification);
    auto *cup_team = new LEAGUE_FATE_ACTION_ADD_CUP_TEAM;
    cup_team->position = -1;
    cup_team->fate_code = row_fates::upper_playoff;
    cup_team->target = &cup;
    add(cup_team);

    EXPECT_TRUE(stage->set_team_fate(world.teams[2], row_fates::upper_playoff));
    EXPECT_EQ(own.get_extra_team_list().get_count(), 0);
    EXPECT_EQ(other.get_qualified_teams().get_count(), 0);
    ASSERT_NE(cup.get_comp_stats(), nullptr);
    EXPECT_NE(cup.get_comp_stats()->get_team_stats(world.teams[2], false), nullptr);

    // Settled in the table, the same fate runs every action.
    row(3).fate = row_fates::upper_playoff;
    // This second half shows that the empty lists above were not due to a wrong set-up: the same
    // actions, untouched, now add one entry each.
    stage->apply_decided_fate(row(3), -1, false, false);
    EXPECT_EQ(own.get_extra_team_list().get_count(), 1);
    EXPECT_EQ(other.get_qualified_teams().get_count(), 1);
    cup.get_comp_stats()->clear();
}

// Each team starts with a cup set and the action names none, so a place that has been handled
// shows as null. Third has 20 points, and fourth can reach only 10 + 6 = 16, so the top three are
// fixed. Fifth can reach 9 + 6 = 15 and pass fourth, so position 3 stays open although the action
// covers it.
TEST_F(LeagueFateActions, ContinentalPlacesGoOnlyToCertainPositions)
{
    auto *action = new LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP;
    action->first_position = 0;
    action->last_position = 3;
    add(action);
    for (TEAM *team : world.teams)
        team->set_continental_cup(&other);
    // The first three are out of reach; fourth and fifth are level on what they can get.
    set_table(*stage, world.teams, {30, 25, 20, 10, 9, 0}, 9);
    stage->find_table_row(world.teams[3])->overall.played = 8;
    stage->find_table_row(world.teams[4])->overall.played = 8;
    stage->update_table();
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(world.teams[i]->get_continental_cup(), i < 3 ? nullptr : &other) << i;
    // The target competition is destroyed before the world, so the teams must let go of it first.
    for (TEAM *team : world.teams)
        team->set_continental_cup(nullptr);
}

// The cup has no stage, so the report itself shows when the action tries to insert a team.
// Position -1 stands for a place not yet certain and triggers nothing, position 1 is not the one
// asked for, and position 0 produces the single report.
TEST_F(LeagueFateActions, CupPlacesNeedACertainPositionAndACupStage)
{
    auto *insert = new LEAGUE_FATE_ACTION_INSERT_INTO_CUP;
    insert->position = 0;
    insert->target = &cup;
    add(insert);
    row(0).fate = row_fates::promoted;
    stage->apply_decided_fate(row(0), -1, false, false);
    EXPECT_EQ(count_captured_reports("No cup stage"), 0);
    stage->apply_decided_fate(row(1), 1, false, false);
    EXPECT_EQ(count_captured_reports("No cup stage"), 0);
    stage->apply_decided_fate(row(0), 0, false, false);
    EXPECT_EQ(count_captured_reports("No cup stage to take the team in: Brisk Cup"), 1);
}

// Two actions feed the same next stage, yet each qualified team is listed once. The position
// action covers 3 to 5 with both ends included, which gives three teams. The last argument selects
// from the result: 255 takes all of them, and 1 takes only the second, team 4.
TEST_F(LeagueFateActions, NextStageTeamsCountAcrossActions)
{
    settings_of(*stage).flags |= league_flags::no_automatic_table;
    const NEXT_STAGE_INFO next(300);
    const NEXT_STAGE_INFO elsewhere(301);
    auto *every = new LEAGUE_FATE_ACTION_QUALIFICATION;
    every->set(row_fates::qualified, next);
    add(every);
    auto *offset = new LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET;
    offset->set(row_fates::qualified, 0, next);
    add(offset);
    auto *positions = new LEAGUE_FATE_ACTION_POSITION_QUALIFICATION;
    positions->set(3, 5, elsewhere);
    add(positions);
    row(1).fate = row_fates::qualified;
    row(2).fate = row_fates::qualified;

    ARRAY<TEAM *, int16_t> list;
    EXPECT_EQ(stage->get_teams_for_next_stage(next, list, 255), 2);
    ASSERT_EQ(list.get_count(), 2);
    EXPECT_EQ(list.get(0), world.teams[1]);
    EXPECT_EQ(list.get(1), world.teams[2]);

    list.clear(false, true);
    EXPECT_EQ(stage->get_teams_for_next_stage(elsewhere, list, 255), 3);
    ASSERT_EQ(list.get_count(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(list.get(i), world.teams[3 + i]);
    list.clear(false, true);
    EXPECT_EQ(stage->get_teams_for_next_stage(elsewhere, list, 1), 1);
    EXPECT_EQ(list.get(0), world.teams[4]);
}

// One promotion is settled and no relegation is. The list still has an entry for each action, and
// the open relegation carries its two competitions with a null team, so code that reads the list
// has to allow for that.
TEST_F(LeagueFateActions, MovesListAnUnmatchedRelegationWithoutATeam)
{
    auto *up = new LEAGUE_FATE_ACTION_PROMOTION;
    up->destination = &other;
    add(up);
    auto *down = new LEAGUE_FATE_ACTION_RELEGATION;
    down->destination = &cup;
    add(down);
    row(0).fate = row_fates::promoted;
    ARRAY<TEAM_DIVISION_CHANGE *, int16_t> moves;
    EXPECT_EQ(stage->list_moves(moves), 2);
    ASSERT_EQ(moves.get_count(), 2);
    EXPECT_EQ(moves.get(0)->team, world.teams[0]);
    EXPECT_EQ(moves.get(0)->to, &other);
    EXPECT_TRUE(moves.get(0)->promoted);
    EXPECT_EQ(moves.get(1)->team, nullptr);
    EXPECT_EQ(moves.get(1)->from, &own);
    EXPECT_EQ(moves.get(1)->to, &cup);
    EXPECT_FALSE(moves.get(1)->promoted);
    // The entries belong to the caller once they are listed.
    for (int32_t i = 0; i < moves.get_count(); ++i)
        delete moves.get(i);
}

// The two sets differ by ten, so each stored value tells both the set and the position used. Team
// 0 has its statistics in the stage's own competition and gets the first set: best 0 gives 10 and
// worst 2 gives 12. Team 1 is found in the linked competition and gets the second: 1 gives 21 and
// 4 gives 24.
TEST_F(LeagueFateActions, StandingCodesComeFromTheSetOfTheStatisticsHolder)
{
    const uint8_t first[6] = {10, 11, 12, 13, 14, 15};
    const uint8_t second[6] = {20, 21, 22, 23, 24, 25};
    settings_of(*stage).set_fixture_orders(first, first, first);
    settings_of(*stage).set_second_fixture_orders(second, second, second);
    own.setup_comp_stats()->add_team_stats(world.teams[0]);
    other.setup_comp_stats()->add_team_stats(world.teams[1]);
    stage->get_linked_comps().add(&other);
    row(0).best_position = 0;
    row(0).worst_position = 2;
    row(1).best_position = 1;
    row(1).worst_position = 4;
    stage->update_comp_stats(row(0));
    stage->update_comp_stats(row(1));
    const TEAM_COMP_STATS *home = own.get_comp_stats()->get_team_stats(world.teams[0], false);
    const TEAM_COMP_STATS *away = other.get_comp_stats()->get_team_stats(world.teams[1], false);
    EXPECT_EQ(home->positions[position_kinds::current], first[row(0).index]);
    EXPECT_EQ(home->positions[position_kinds::best_possible], 10);
    EXPECT_EQ(home->positions[position_kinds::worst_possible], 12);
    EXPECT_EQ(away->positions[position_kinds::current], second[row(1).index]);
    EXPECT_EQ(away->positions[position_kinds::best_possible], 21);
    EXPECT_EQ(away->positions[position_kinds::worst_possible], 24);
    own.get_comp_stats()->clear();
    other.get_comp_stats()->clear();
}

// Before a match is played every team can still finish anywhere: the season-start
// pricing counts a team as a title contender only when its best possible place is first.
TEST_F(LeagueFateActions, StartPublishesTheOpeningStandingsOfEveryTeam)
{
    COMP_STATS *stats = own.setup_comp_stats();
    for (TEAM *team : world.teams)
        stats->add_team_stats(team);
    // The statistics entries have to exist before the start, as the standings are written into
    // them. No fixture orders are set here, so the published values are the plain positions, 0 to
    // 5 for six teams.
    stage->start();
    for (TEAM *team : world.teams) {
        const TEAM_COMP_STATS *entry = stats->get_team_stats(team, false);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->positions[position_kinds::best_possible], 0);
        EXPECT_EQ(entry->positions[position_kinds::worst_possible], 5);
        EXPECT_EQ(entry->positions[position_kinds::current], row_of(team).index);
    }
    stats->clear();
}

// Two stages link to each other, so following every link would never end. The first two calls pass
// if they return at all.
TEST(LeagueStandings, EndOfDayRunsTheLinkedStageFirstButNeverRoundAgain)
{
    LEAGUE_WORLD world(2);
    TEST_COMP comp(1);
    // The competition owns its stages.
    auto *first = new LEAGUE_STAGE(0, world.list, nullptr);
    auto *second = new LEAGUE_STAGE(1, world.list, nullptr);
    auto *counter = new TEST_STAGE(stage_types::league, 2);
    ASSERT_TRUE(comp.add_stage(first, false));
    ASSERT_TRUE(comp.add_stage(second, false));
    ASSERT_TRUE(comp.add_stage(counter, false));
    const struct
    {
        LEAGUE_STAGE *stage;
        uint8_t link;
    } links[] = {{first, 1}, {second, 0}};
    for (const auto &entry : links) {
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = 2;
        settings->fixtures_at_setup = 0;
        settings->linked_stage_mode = 2;
        settings->linked_stage_index = entry.link;
        entry.stage->set_table_settings(settings);
    }
    // A link back to where the step came from is not followed.
    first->end_of_day_step();
    second->end_of_day_step();
    // A link to itself neither.
    second->get_league_settings()->linked_stage_index = 1;
    second->end_of_day_step();
    second->get_league_settings()->linked_stage_index = 2;
    // The step now goes from the first stage to the second and on to the counter at index 2. A
    // count of exactly one shows that a chain is followed beyond one link and that none of the
    // earlier calls got there.
    first->end_of_day_step();
    EXPECT_EQ(counter->end_of_day_steps, 1);
}
