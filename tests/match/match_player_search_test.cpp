#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two sides in open play with nobody on the ball; everybody stands in a row across the
// pitch 300 from one goal line, out of the way of the searches.
class MatchPlayerSearch : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 241);
        grounds[1] = world->add_ground(world->cities[1], 242);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(7, 5), false, true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->started = 1;
        match->now = match->clock = 3200;
        match->ball_player = nullptr;
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                park(p, i);
                p.ball_player = nullptr;
                p.has_ball = 0;
            }
        for (MATCH_TEAM *side : match->teams)
            side->deepest_player = nullptr;
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    static void park(MATCH_PLAYER &p, int32_t i) { p.place_at(30 + 60 * i, 300, 0); }
    MATCH_BALL &ball() { return *match->balls[0]; }

    // A flight laid straight into the ball's table: from the point, a step a tick, at one
    // height and pace, from the next tick on.
    void lay_flight(int32_t from_x, int32_t from_y, int32_t step_x, int32_t step_y, int32_t height, int32_t ticks)
    {
        MATCH_BALL &b = ball();
        b.reset();
        b.plot_start_tick = match->now;
        b.plot_end_tick = match->now + ticks;
        for (int32_t n = 0; n <= ticks; ++n)
            b.entries[n] = BALL_POS{from_x + step_x * n, from_y + step_y * n, height, 200};
        b.first_landing_tick = b.plot_end_tick;
    }

    // The centre of a cell of the grid and the cell of a point.
    const MATCH_ZONE &cell(int32_t column, int32_t row) const { return *match->get_zone(column, row); }
    int32_t column_of(int32_t at_x) const { return at_x / match->zone_size_x; }
    int32_t row_of(int32_t at_y) const { return at_y / match->zone_size_y; }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerSearch::world;
STADIUM *MatchPlayerSearch::grounds[2] = {};
TEAM *MatchPlayerSearch::sides[2] = {};

// ---- Meeting the ball ----

// A ball sailing over at 60, above anything he can reach, across the middle: under 0x8
// nothing qualifies and the outputs stay as they were; without it he is given the ball's
// present point, and the fall-back (0x40) gives the plot's end held to the pitch.
TEST_F(MatchPlayerSearch, AFlightOutOfReachLeavesThePlayableSearchEmpty)
{
    MATCH_PLAYER &p = player(up, 6);
    p.place_at(375, 550, 0);
    lay_flight(100, 500, 30, 2, 60, 30);

    int32_t at_x = 12345;
    int32_t at_y = 23456;
    int32_t at_z = 34567;
    EXPECT_EQ(p.find_interception_point(at_x, at_y, at_z, 0x8), -1);
    EXPECT_EQ(at_x, 12345);
    EXPECT_EQ(at_y, 23456);
    EXPECT_EQ(at_z, 34567);

    EXPECT_EQ(p.find_interception_point(at_x, at_y, at_z, 0x80 | 0x8), -1) << "0x80 lifted, still too high";

    // Without a limit the nearest point is chosen, its cost raised by the height.
    const int32_t met = p.find_interception_point(at_x, at_y, at_z, 0);
    EXPECT_GT(met, match->now);
    EXPECT_EQ(at_z, 60);
    EXPECT_EQ(at_x, 100 + 30 * (met - match->now));

    // Falling back past the plot's end: its last point, held to the pitch.
    EXPECT_EQ(p.find_interception_point(at_x, at_y, at_z, 0x8 | 0x40), ball().plot_end_tick);
    EXPECT_EQ(at_x, 749);
    EXPECT_EQ(at_y, 560);
}

// The same high ball bound for his own goal: the tick before it crosses is his last
// chance, and under 0x8 it is taken whatever its height and cost.
TEST_F(MatchPlayerSearch, ABallBoundForHisOwnGoalIsMetTheTickBeforeItCrosses)
{
    MATCH_PLAYER &p = player(up, 4);
    const int32_t own_line = p.get_defended_goal_line();
    const int32_t step = own_line == 0 ? -20 : 20;
    p.place_at(375, own_line - 5 * step, 0);
    // Twenty ticks from 25 past him to the line, over his head.
    lay_flight(375, own_line - 20 * step, 0, step, 40, 20);
    MATCH_BALL &b = ball();
    b.out_of_play_tick = b.plot_end_tick;
    b.scoring_side = p.opposition;

    int32_t at_x = -7;
    int32_t at_y = -7;
    int32_t at_z = -7;
    EXPECT_EQ(p.find_interception_point(at_x, at_y, at_z, 0x8), b.out_of_play_tick - 1);
    EXPECT_EQ(at_y, own_line - step);
    EXPECT_EQ(at_z, 40);

    // Going in at the other end it is no last chance of his.
    b.scoring_side = p.team;
    at_x = -7;
    EXPECT_EQ(p.find_interception_point(at_x, at_y, at_z, 0x8), -1);
    EXPECT_EQ(at_x, -7);
}

// A ball going over his head, high enough that every point costs thousands: read quickly,
// a point he can get to is not weighed by time at all and the one nearest him is taken;
// read slowly, a point he reaches in time is cheaper the later it comes. He reads the
// flight quickly only when his anticipation and his judgement both draw something.
TEST_F(MatchPlayerSearch, AFlightIsReadQuicklyOnlyWhenAnticipationAndJudgementBothDrawSomething)
{
    MATCH_PLAYER &p = player(up, 6);
    const int32_t ahead = p.get_attacked_goal_line() > p.centre_y ? 1 : -1;
    p.place_at(375, 550, 0);
    p.direction = ahead > 0 ? 0 : 180;
    // Eighteen ticks along his way, over him on the tenth, at 80.
    lay_flight(375, 550 - 10 * 4 * ahead, 0, 4 * ahead, 80, 18);

    struct CASE
    {
        int32_t anticipation;
        int32_t decisions;
        bool quick;
    };
    // A roll below 0 is always 0; one below 10,000 hardly ever.
    const CASE cases[] = {{-2, 9995, false}, {9998, -5, false}, {9998, 9995, true}};
    for (const CASE &c : cases) {
        p.match_anticipation = c.anticipation;
        p.match_decisions = c.decisions;
        for (int32_t attempt = 0; attempt < 8; ++attempt) {
            int32_t at_x = 0;
            int32_t at_y = 0;
            int32_t at_z = 0;
            const int32_t met = p.find_interception_point(at_x, at_y, at_z, 0x2);
            if (c.quick) {
                EXPECT_EQ(met, match->now + 10) << c.anticipation << " " << c.decisions;
                EXPECT_EQ(at_y, 550);
            } else {
                EXPECT_GT(met, match->now + 10) << c.anticipation << " " << c.decisions;
                EXPECT_EQ(at_y, 550 + (met - match->now - 10) * 4 * ahead);
            }
            EXPECT_EQ(at_z, 80);
        }
    }
}

// A ball crossing the keeper's area at 18 high until just past him, then along the
// ground: weighing the hands (0x200), a point he may take in his hands costs its distance
// alone, so he meets the high ball nearest him; after a team-mate's pass with the foot he
// may not handle it, the height counts squared, and he waits for it on the ground. Out of
// his area the height counts whatever the last kick.
TEST_F(MatchPlayerSearch, AKeeperWeighsTheHandsByWhetherHeMayHandleTheBallThere)
{
    MATCH_PLAYER &k = player(up, 0);
    ASSERT_TRUE(k.is_goalkeeper());
    const int32_t own_line = k.get_defended_goal_line();
    const int32_t in = own_line == 0 ? 1 : -1;
    const int32_t row = own_line + 100 * in;
    MATCH_PLAYER &mate = player(up, 4);
    const struct
    {
        int32_t keeper_y;
        MATCH_PLAYER *passer;
        int32_t kick_code;
        int32_t met_x;
    } cases[] = {{own_line + 60 * in, nullptr, 0, 300},   // no kick of his side's: his hands
                 {own_line + 60 * in, &mate, 100, 400},   // a team-mate's pass with the foot
                 {own_line + 60 * in, &mate, 110, 300},   // a team-mate's header
                 {own_line + 320 * in, nullptr, 0, 400}}; // out of his area
    for (const auto &c : cases) {
        k.place_at(300, c.keeper_y, 0);
        lay_flight(240, c.keeper_y == own_line + 60 * in ? row : own_line + 360 * in, 20, 0, 0, 18);
        for (int32_t n = 0; n < 8; ++n)
            ball().entries[n].height = 18;
        match->last_passer = c.passer;
        match->last_kick_code = c.kick_code;
        int32_t at_x = 0;
        int32_t at_y = 0;
        int32_t at_z = 0;
        const int32_t met = k.find_interception_point(at_x, at_y, at_z, 0x200);
        EXPECT_EQ(at_x, c.met_x) << c.kick_code << " at " << c.keeper_y;
        EXPECT_EQ(met, match->now + (c.met_x - 240) / 20);
        EXPECT_EQ(at_z, c.met_x < 400 ? 18 : 0);
    }
}

// ---- Finding space ----

// In the corner by his own goal line he has three cells round him; with two opponents in
// each every cell scores below 3 and nothing is found, the score given back 0. Empty,
// they are open space.
TEST_F(MatchPlayerSearch, NoCellScoringAboveTwoMeansNoSpace)
{
    MATCH_PLAYER &p = player(up, 7);
    const int32_t own_line = p.get_defended_goal_line();
    const int32_t corner_row = own_line == 0 ? 0 : MATCH::zone_rows - 1;
    const int32_t next_row = own_line == 0 ? 1 : MATCH::zone_rows - 2;
    p.place_at(cell(0, corner_row).centre_x, cell(0, corner_row).centre_y, p.get_direction_to(375, 550));

    int32_t at_x = -1;
    int32_t at_y = -1;
    int32_t score = -1;
    ASSERT_TRUE(p.find_space(at_x, at_y, &score, 0, -1, -1));
    EXPECT_GT(score, 2);

    const int32_t crowded[3][2] = {{1, corner_row}, {0, next_row}, {1, next_row}};
    int32_t n = 0;
    for (const auto &c : crowded)
        for (int32_t k = 0; k < 2; ++k)
            player(1 - up, n++).place_at(cell(c[0], c[1]).centre_x - 10 + 20 * k, cell(c[0], c[1]).centre_y, 0);
    at_x = at_y = 99;
    EXPECT_FALSE(p.find_space(at_x, at_y, &score, 0, -1, -1));
    EXPECT_EQ(score, 0);
    EXPECT_EQ(at_x, 99);
}

// Facing the touchline, the open cells left are two columns out and behind him: a
// team-mate stands in each of the others out to the right. Without 0x100 the wider
// search never picks those two, and takes a poorer cell instead.
TEST_F(MatchPlayerSearch, CellsTwoColumnsOutAndBehindAreNeverChosenWithoutTheSidewaysFlag)
{
    MATCH_PLAYER &p = player(up, 8);
    const int32_t column = 5;
    const int32_t row = 8;
    p.place_at(cell(column, row).centre_x, cell(column, row).centre_y, 0);
    p.place_at(p.x, p.y, p.get_direction_to(p.x + 300, p.y));
    const int32_t ahead = p.attacks_up ? 1 : -1;
    const int32_t filled[][2] = {{1, -1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}};
    int32_t n = 0;
    for (const auto &f : filled) {
        const MATCH_ZONE &c = cell(column + f[0], row + f[1] * ahead);
        player(up, n++).place_at(c.centre_x, c.centre_y, 0);
    }
    int32_t at_x = -1;
    int32_t at_y = -1;
    int32_t score = 0;
    ASSERT_TRUE(p.find_space(at_x, at_y, &score, 0x4, -1, -1));
    const int32_t chosen_column = column_of(at_x);
    const int32_t rows_ahead = (row_of(at_y) - row) * ahead;
    EXPECT_FALSE(std::abs(chosen_column - column) == 2 && rows_ahead < 0)
        << "chose (" << at_x << ", " << at_y << ") with score " << score;
}

// ---- Running with the ball ----

// The man on the ball stands at a point given in his own frame (his goal line at 0),
// facing the direction, with every other player parked near his own goal line.
class MatchPlayerRun : public MatchPlayerSearch
{
protected:
    MATCH_PLAYER &on_ball(int32_t own_x, int32_t own_y, int32_t facing)
    {
        MATCH_PLAYER &p = player(up, 9);
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &q = player(side, i);
                q.place_at(at_x(q, 30 + 60 * i), at_y(q, 20), 0);
            }
        p.place_at(at_x(p, own_x), at_y(p, own_y), static_cast<int16_t>(p.attacks_up ? facing : (facing + 180) % 360));
        p.has_ball = 1;
        p.on_ball_flags = 1;
        p.possession_score = 0;
        p.pressure = 0;
        p.pressure_valid = 1;
        p.opponents_closing = 0;
        p.opponents_near = 0;
        p.nearest_opponent = nullptr;
        p.covered_teammate = nullptr;
        p.decision = DECISION();
        p.current = DECISION();
        match->ball_player = p.ball_player = &p;
        match->ball_x = p.x;
        match->ball_y = p.y;
        values = ON_BALL_VALUES();
        values.dribble_roll = 10;
        values.decisions_roll = 5;
        values.goal_distance = p.get_distance_to_attacked_goal();
        return p;
    }
    static int32_t at_x(const MATCH_PLAYER &p, int32_t own_x) { return p.attacks_up ? own_x : 749 - own_x; }
    static int32_t at_y(const MATCH_PLAYER &p, int32_t own_y) { return p.attacks_up ? own_y : 1099 - own_y; }
    int32_t own_y(const MATCH_PLAYER &p, int32_t pitch_y) const { return p.attacks_up ? pitch_y : 1099 - pitch_y; }

    ON_BALL_VALUES values;
};

// A run already under way is kept, to the same target at the same speed, only between his
// two thirds, within 4 ticks of its planning and before its end.
TEST_F(MatchPlayerRun, ARunIsKeptOnlyInMidfieldSoonAfterItWasPlanned)
{
    const struct
    {
        int32_t own_y;
        int32_t planned_ago;
        int32_t ends_in;
        bool kept;
    } cases[] = {
        {550, 3, 10, true}, {550, 4, 10, false}, {550, 0, 0, false}, {850, 1, 10, false}, {250, 1, 10, false},
    };
    for (const auto &c : cases) {
        MATCH_PLAYER &p = on_ball(375, c.own_y, 0);
        p.current.action = ME_RUN_WITH_BALL;
        p.possession_score = 10;
        p.speed = 123;
        p.plot_start_tick = match->now - c.planned_ago;
        p.plot_end_tick = match->now + c.ends_in;
        p.end_x = 300;
        p.end_y = 640;
        p.weigh_run_with_ball(values);
        EXPECT_EQ(p.decision.action == ME_CONTINUE_RUN_WITH_BALL, c.kept) << c.own_y << " " << c.planned_ago;
        if (c.kept) {
            EXPECT_EQ(p.decision.x, 300);
            EXPECT_EQ(p.decision.y, 640);
            EXPECT_EQ(p.decision.speed, 123);
            EXPECT_EQ(p.decision.move_flags, 16);
            EXPECT_EQ(p.decision.detail, 15 * 10 + 10 - 300);
        }
    }
}

// Hemmed into the corner by the goal line he attacks, with no space to find: 30 from the
// line the run is worth nothing, 60 from it a push towards the line is worth 3000 or
// more.
TEST_F(MatchPlayerRun, WithNoSpaceTheRunDiesWithinFiftyOfTheGoalLine)
{
    for (const int32_t gap : {30, 60}) {
        MATCH_PLAYER &p = on_ball(31, 1099 - gap, 0);
        const int32_t last_row = p.attacks_up ? MATCH::zone_rows - 1 : 0;
        const int32_t next_row = p.attacks_up ? MATCH::zone_rows - 2 : 1;
        const int32_t column = p.attacks_up ? 0 : MATCH::zone_columns - 1;
        const int32_t next_column = p.attacks_up ? 1 : MATCH::zone_columns - 2;
        const int32_t crowded[3][2] = {{next_column, last_row}, {column, next_row}, {next_column, next_row}};
        int32_t n = 0;
        for (const auto &c : crowded)
            for (int32_t k = 0; k < 2; ++k)
                player(1 - up, n++).place_at(cell(c[0], c[1]).centre_x - 10 + 20 * k, cell(c[0], c[1]).centre_y, 0);
        values.dribble_roll = 40;
        p.weigh_run_with_ball(values);
        if (gap == 30) {
            EXPECT_EQ(values.run_score, 0);
        } else {
            EXPECT_GE(values.run_score, 3000);
            EXPECT_EQ(own_y(p, values.run_y), 1099 - gap + 60);
        }
    }
}

// The one closing man is taken on: he is the decision's mark, by his place in his side's
// list, and the run is worth at least 500 whatever the space gave, even when the search
// found no space at all and the run alone was worth nothing.
TEST_F(MatchPlayerRun, ATakeOnMarksTheOpponentAndIsWorthAtLeastFiveHundred)
{
    for (const bool space_found : {true, false}) {
        MATCH_PLAYER &p = on_ball(375, 600, 0);
        p.confidence = 20;
        p.match_weaker_foot = 0;
        MATCH_PLAYER &o = player(1 - up, 4);
        o.place_at(at_x(o, 375), at_y(o, 640), static_cast<int16_t>(o.attacks_up ? 0 : 180));
        p.opponents_closing = 1;
        p.closing_opponents[0] = &o;
        const int32_t zone_width = match->zone_size_x;
        if (!space_found)
            match->zone_size_x = 0; // a grid with no cells to search
        p.weigh_run_with_ball(values);
        match->zone_size_x = zone_width;
        if (!space_found)
            EXPECT_EQ(values.saved_run_score, 0) << "outside his attacking zone no space is no run";
        else
            EXPECT_GT(values.saved_run_score, 0);
        EXPECT_EQ(values.beating, 1) << space_found;
        EXPECT_EQ(p.decision.mark_index, static_cast<int8_t>(o.team_list_index));
        EXPECT_GE(values.run_score, 500);
        EXPECT_NEAR(get_distance(p.x, p.y, values.run_x, values.run_y), 75, 3);
    }
}

// Deep in his own half facing his own goal, the open cells are behind him: with no
// pressure a run back there loses 2000 and is worth less than nothing.
TEST_F(MatchPlayerRun, ARunBackInHisDefensiveZoneWithoutPressureLosesTwoThousand)
{
    MATCH_PLAYER &p = on_ball(375, 300, 180);
    const int32_t column = column_of(p.x);
    const int32_t row = row_of(p.y);
    const int32_t ahead = p.attacks_up ? 1 : -1;
    int32_t n = 0;
    for (int32_t i = -1; i <= 1; ++i)
        for (int32_t k = 0; k < 2; ++k)
            player(1 - up, n++).place_at(cell(column + i, row + ahead).centre_x - 10 + 20 * k, cell(column + i, row + ahead).centre_y, 0);
    values.dribble_roll = 0;
    p.weigh_run_with_ball(values);
    ASSERT_NE(values.saved_run_score, 0);
    EXPECT_LT(own_y(p, values.run_y), own_y(p, p.y)) << "the space found is behind him";
    EXPECT_EQ(values.run_score, values.saved_run_score - 2000);
}

// The run decision: rounding the keeper sprints at the target with flags 0x410; with a
// free way up-field and nothing else in it he plays the ball 60 ahead and runs onto it.
TEST_F(MatchPlayerRun, TheRunDecisionRoundsTheKeeperOrKnocksTheBallOn)
{
    MATCH_PLAYER &p = on_ball(375, 650, 0);
    values.round_keeper = 1;
    values.run_x = p.x + 30;
    values.run_y = at_y(p, 700);
    p.decide_run_with_ball(values);
    EXPECT_EQ(p.decision.action, ME_ATTEMPT_TO_ROUND_KEEPER);
    EXPECT_EQ(p.decision.x, values.run_x);
    EXPECT_EQ(p.decision.speed, p.get_sprinting_speed());
    EXPECT_EQ(p.decision.move_flags, 0x410);
    EXPECT_EQ(p.decision.detail, 15 * 10 - 300);

    values.round_keeper = 0;
    values.run_x = p.x;
    values.run_y = at_y(p, 800);
    p.decide_run_with_ball(values);
    EXPECT_EQ(p.decision.action, ME_PLAY_BALL_AHEAD_AND_RUN_ONTO);
    EXPECT_EQ(p.decision.move_flags, 16);
    EXPECT_NEAR(own_y(p, p.decision.y), 710, 2);
    EXPECT_NEAR(p.decision.x, p.x, 2);
}

// Running with the ball means being the last man to have gained it, on one of the running
// codes; the last man merely to touch a loose ball is not running with it.
TEST_F(MatchPlayerRun, RunningWithTheBallIsTheLastManInPossessionOnARunningCode)
{
    MATCH_PLAYER &p = on_ball(375, 550, 0);
    MATCH_PLAYER &other = player(up, 3);
    const struct
    {
        MATCH_PLAYER *last_in_possession;
        MATCH_PLAYER *last_touch;
        uint32_t code;
        bool running;
    } cases[] = {
        {&p, nullptr, ME_RUN_WITH_BALL, true},
        {&p, nullptr, ME_ATTEMPT_TO_ROUND_KEEPER, true},
        {&p, nullptr, ME_CREATE_SPACE_ON_RECEIVING_BALL, true},
        {&p, nullptr, ME_NO_ACTION, false},
        {&other, &p, ME_CONTINUE_RUN_WITH_BALL, false},
        {nullptr, &p, ME_PLAY_BALL_AHEAD_AND_RUN_ONTO, false},
    };
    for (const auto &c : cases) {
        match->last_ball_player = c.last_in_possession;
        match->last_toucher = c.last_touch;
        p.current.action = c.code;
        EXPECT_EQ(p.is_dribbling_ball_player(), c.running) << c.code;
    }
}

} // namespace
