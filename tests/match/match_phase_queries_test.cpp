/*
 * Drives one match by hand-set state and checks what its phase, kick, loose-ball and injury calls
 * then answer or change. The world of cities, grounds and clubs is built once and shared, while
 * each fixture test gets its own match, put into the same quiet open-play state before the test
 * adds the few facts it needs. Positions go through a frame that follows the side attacking up, so
 * the numbers hold whichever team that is. Chance is pinned in two ways: the match starts from a
 * fixed seed, and some tests copy its generator to learn a draw before the match makes it. The
 * tests of plain rules and of the injury log need no world and use a bare match or none.
 */
#include "match/match.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_physio.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_stretcher_bearer.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Open play in the second half, events off; every player parked by a touchline, far from
// the ball, and nobody on it.
class MatchPhaseQueries : public testing::Test
{
protected:
    // Runs once before the first fixture test. Whatever a test changes in the world, rather than
    // in the match, is still there for the next test.
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 261);
        grounds[1] = world->add_ground(world->cities[1], 262);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    // Frees the world when the suite ends instead of leaving it to static destruction after main.
    static void TearDownTestSuite() { world.reset(); }

    // The order counts: the kick-off preparation runs first and the assignments after it have the
    // last word, so a value set here too early could be overwritten by the preparation.
    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        // The fixed seed makes the draws repeat from run to run. The tests that expect exact
        // extremes from a few hundred draws depend on it.
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(3, 8), false, true);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a match
        // that could not be set up.
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->started = 1;
        match->now = match->clock = 3200;
        // Asks the first man of team 0 which way he plays. Tests then use up for the side
        // attacking up and 1 - up for its opponents.
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side) {
            MATCH_TEAM &team = *match->teams[side];
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &q = player(side, i);
                q.place_at(side == 0 ? 10 + 20 * i : 739 - 20 * i, 300 + 50 * i, 0);
                // Written by hand and not worked out from the position. A test that wants a man
                // near the ball must therefore set this as well as place him.
                q.ball_distance = 1000;
                team.ball_order_list[i] = &q;
            }
            team.players_on_pitch = 11;
            // The two values mirror each other on a pitch whose goal lines are at 0 and 1099: 1099
            // - 100 = 999.
            team.defensive_line_y = player(side, 0).attacks_up ? 100 : 999;
        }
        match->ball_player = nullptr;
        match->shooter = nullptr;
        match->expected_receiver = nullptr;
        match->interceptor = nullptr;
        match->balls[0]->place(375, 550, 0);
        // Drops whatever the set-up reported, so a test that expects no reports judges only its
        // own calls.
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    // A spot in the frame of the side attacking up (its goal line at y 0).
    int32_t at_y(int32_t own_y) const { return player(up, 0).attacks_up ? own_y : 1099 - own_y; }
    // The companion of at_y for angles: half a turn is added when the frame is mirrored. With the
    // side playing down, 270 becomes 450 % 360 = 90.
    int16_t facing(int32_t own_facing) const
    {
        return static_cast<int16_t>(player(up, 0).attacks_up ? own_facing : (own_facing + 180) % 360);
    }
    // The const overload is what lets at_y and facing be const. It still hands out a changeable
    // player, because constness does not pass through the pointers.
    MATCH_PLAYER &player(int32_t side, int32_t entry) const { return *match->teams[side]->squad[entry]; }

    // The up side's number 9 about to kick from (375, own_y) facing the goal he attacks.
    MATCH_PLAYER &kicker(int32_t own_y)
    {
        // Only the match's own ball coordinates follow the kicker. The ball object stays where
        // SetUp placed it, and ball_player stays null.
        MATCH_PLAYER &k = player(up, 9);
        k.place_at(375, at_y(own_y), facing(0));
        k.on_ball_flags = 1;
        match->ball_x = k.x;
        match->ball_y = k.y;
        match->ball_z = 0;
        return k;
    }

    // The target lies at x 375, the kicker's own x, so each kick built here runs straight along
    // the pitch. The distance is not derived: the caller must pass one that fits, such as 300 for
    // a kick from 500 to 800.
    KICK_DECISION option(int32_t kind, int32_t own_target_y, int32_t height, int32_t speed, int32_t distance)
    {
        KICK_DECISION o;
        o.action = kind;
        o.target_x = 375;
        o.target_y = at_y(own_target_y);
        o.arrival_height = height;
        o.speed = speed;
        o.distance = distance;
        return o;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    // Index of the side attacking up, 0 or 1, settled afresh by each SetUp.
    int32_t up = 0;
};

// Static members that are not inline need a definition outside the class, or the program does not
// link.
std::unique_ptr<MATCH_WORLD> MatchPhaseQueries::world;
STADIUM *MatchPhaseQueries::grounds[2] = {};
TEAM *MatchPhaseQueries::sides[2] = {};

TEST_F(MatchPhaseQueries, TheBallIsDeadOnlyOutOfPlayOrWhileASetPieceIsTaken)
{
    // The argument widens the question: with false only the state of play counts, with true a set
    // piece being taken counts as well.
    EXPECT_FALSE(match->is_ball_dead(false));
    EXPECT_FALSE(match->is_ball_dead(true));

    // A throw-in whose thrower is named is a set piece under way, not a dead ball as such.
    match->restart_kind = restart_kinds::throw_in;
    match->set_piece_taker = &player(up, 3);
    EXPECT_FALSE(match->is_ball_dead(false));
    EXPECT_TRUE(match->is_ball_dead(true));
    EXPECT_TRUE(match->is_throw_in());
    EXPECT_FALSE(match->is_goal_kick());
    // The restart kind still says throw-in, but with no taker named and nobody on the ball it does
    // not make the ball dead by itself.
    match->set_piece_taker = nullptr;
    EXPECT_FALSE(match->is_ball_dead(true));

    // A free kick's taker on the ball: the short one is no infringement free kick.
    MATCH_PLAYER &taker = player(up, 4);
    // The restart kind is still throw-in here, so the free-kick answers below come from the flags
    // of the man on the ball.
    match->ball_player = &taker;
    taker.on_ball_flags = 0x80;
    EXPECT_TRUE(match->is_free_kick_after_infringement());
    EXPECT_TRUE(match->is_free_kick_after_foul());
    // Adding bit 4 to 0x80 takes away the infringement answer only; the ball still counts as dead
    // when set pieces are included.
    taker.on_ball_flags = 0x84;
    EXPECT_FALSE(match->is_free_kick_after_infringement());
    EXPECT_TRUE(match->is_ball_dead(true));

    // Once the taker has the ball nobody is named for the restart any more: the flags he
    // took it with say what he is taking.
    const struct
    {
        // The last row is the counter-case: the kind says throw-in, but flag 1 is no set-piece
        // flag, so neither question is answered yes and the ball is live.
        int32_t kind;
        int32_t flags;
        bool throw_in, corner;
    } held[] = {{restart_kinds::throw_in, 272, true, false},
                {restart_kinds::corner, 88, false, true},
                {restart_kinds::throw_in, 1, false, false}};
    for (const auto &c : held) {
        match->restart_kind = c.kind;
        taker.on_ball_flags = c.flags;
        EXPECT_EQ(match->is_throw_in(), c.throw_in) << c.flags;
        EXPECT_EQ(match->is_corner_or_wide_free_kick(), c.corner) << c.flags;
        EXPECT_EQ(match->is_ball_dead(true), c.throw_in || c.corner) << c.flags;
    }
    match->restart_kind = restart_kinds::open_play;
    match->ball_player = nullptr;

    // With open play restored and nobody on the ball, the cleared in-play bit is the one reason
    // left, and it is enough even for the narrow question.
    match->state_flags = 0x220291 & ~match_states::ball_in_play;
    EXPECT_TRUE(match->is_ball_dead(false));
    EXPECT_TRUE(match->is_ball_dead(true));
}

TEST_F(MatchPhaseQueries, ResumingPlayAfterACornerKeepsTheBreakAndPeriodBits)
{
    // Starts from the expected word without bit 0x200, adds the corner and takes the ball out of
    // play. Comparing the whole word afterwards catches a corner bit left behind as well as any
    // other bit lost.
    match->state_flags = (0x220091 | match_phases::corner) & ~match_states::ball_in_play;
    match->resume_play();
    EXPECT_EQ(match->state_flags, 0x220291u);
}

TEST_F(MatchPhaseQueries, TheBallNeedsAttentionNextTickOnlyWhenSomethingIsAboutToHappen)
{
    // The answer is the earliest event, but no later than three ticks ahead: a flight ending at
    // now + 10 gives now + 3, one ending at now + 2 gives now + 2. A man on the ball or a
    // reception due next tick pulls it in to now + 1.
    MATCH_BALL &ball = *match->balls[0];
    const int32_t now = match->now;
    struct CASE
    {
        const char *what;
        int32_t plot_end;
        bool holder;
        bool receiver_due;
        int32_t expected;
    };
    const CASE cases[] = {
        {"nothing happening", now + 10, false, false, now + 3},
        {"the flight ends in two ticks", now + 2, false, false, now + 2},
        {"the flight ends next tick", now + 1, false, false, now + 1},
        {"a man on the ball", now + 10, true, false, now + 1},
        {"the receiver meets it next tick", now + 10, false, true, now + 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // Every input is written in each round, with null and -1 for what is absent, so no row
        // inherits an event from the one before.
        ball.plot_start_tick = now - 5;
        ball.plot_end_tick = c.plot_end;
        match->ball_player = c.holder ? &player(up, 9) : nullptr;
        match->expected_receiver = c.receiver_due ? &player(up, 8) : nullptr;
        match->expected_reception_tick = c.receiver_due ? now + 1 : -1;
        EXPECT_EQ(match->get_ball_attention_tick(), c.expected);
    }
}

TEST(MatchOffences, TheMoreSeriousOffenceWinsAndATieGoesToTheSecond)
{
    // Seriousness does not simply follow the code number: 511 beats 500, but 509 beats 510. The
    // pair 123 and 700 shows that the choice also has an answer for codes outside the five
    // hundreds.
    struct CASE
    {
        int32_t first;
        int32_t second;
        int32_t expected;
    };
    const CASE cases[] = {{500, 511, 511}, {508, 507, 508}, {503, 505, 505}, {123, 700, 700}, {509, 510, 509}};
    for (const CASE &c : cases)
        EXPECT_EQ(get_more_serious_offence(c.first, c.second), c.expected) << c.first << ", " << c.second;
    // Checks both edges of the violent range: 507 and 511 are in, their outer neighbours 506 and
    // 512 are out.
    EXPECT_FALSE(is_violent_conduct(506));
    EXPECT_TRUE(is_violent_conduct(507));
    EXPECT_TRUE(is_violent_conduct(511));
    EXPECT_FALSE(is_violent_conduct(512));
}

TEST(MatchPlayClasses, TheShortClassLiesInsideTheWideOne)
{
    MATCH match;
    // Sweeps the codes from 100 to 124, so one wrongly added to either class fails too. The wide
    // class differs from the short one by 109 alone.
    for (int32_t code = 100; code <= 124; ++code) {
        match.last_kick_code = code;
        const bool short_play = code == 107 || code == 110 || code == 116 || code == 124;
        EXPECT_EQ(match.is_clearance_kick(), short_play) << code;
        EXPECT_EQ(match.is_upfield_clearance(), short_play || code == 109) << code;
    }
    EXPECT_TRUE(is_play_code_in_main_class(102));
    EXPECT_FALSE(is_play_code_in_main_class(105));
    EXPECT_TRUE(is_play_code_in_main_class(124));
    EXPECT_FALSE(is_play_code_in_main_class(123));
}

// With every opponent far off the line nothing threatens a pass; one standing on its line a
// few yards ahead, his back to the kicker, is run into: that counts as room to spare
// whatever his reach and wherever the others stand.
TEST_F(MatchPhaseQueries, AnOpponentOnTheFlightRatesAKickTwenty)
{
    MATCH_PLAYER &k = kicker(500);
    KICK_DECISION pass = option(ME_NORMAL_PASS, 800, 0, 200, 300);
    // The baseline: the opponents still have the ball distance of 1000 from SetUp, so the 20
    // further down comes from the changes made in between.
    EXPECT_EQ(match->rate_kick_danger(pass, k, 0), 0);

    MATCH_TEAM &them = *match->teams[1 - up];
    MATCH_PLAYER &in_the_way = player(1 - up, 6);
    // He stands 80 ahead of the kicker on the same x, well short of the target 300 away, and faces
    // the same way as the kicker.
    in_the_way.place_at(375, at_y(580), facing(0));
    in_the_way.ball_distance = 40;
    // The first slot goes to a man by the touchline with a ball distance of 45, while the one in
    // the way sits in slot 6 with 40. He must be found although he is not at the head of the list.
    them.ball_order_list[0] = &player(1 - up, 2);
    them.ball_order_list[6] = &in_the_way;
    player(1 - up, 2).ball_distance = 45;
    EXPECT_EQ(match->rate_kick_danger(pass, k, 0), 20);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A corner is plotted before the opponents are looked at, so its test flight is not
// weighed as a shot at goal; without the early plot it is, once an opponent is near.
TEST_F(MatchPhaseQueries, ACornerIsPlottedFirstAndItsOnTargetByteStaysClear)
{
    // The kick starts 59 short of the goal line at 1099 and aims at 1110, just beyond it. The
    // opponent stands 45 to the side, level with the kicker.
    MATCH_PLAYER &k = kicker(1040);
    MATCH_PLAYER &near = player(1 - up, 6);
    near.place_at(420, at_y(1040), facing(270));
    near.ball_distance = 40;
    match->teams[1 - up]->ball_order_list[0] = &near;

    KICK_DECISION corner = option(ME_CORNER, 1110, 5, 300, 70);
    // Set to 1 beforehand so that the 0 expected after the call proves it was cleared, and not
    // merely left alone.
    corner.plot_flag = 1;
    EXPECT_EQ(match->rate_kick_danger(corner, k, 0), 40);
    EXPECT_EQ(corner.plot_flag, 0);

    KICK_DECISION unplotted = option(ME_CORNER, 1110, 5, 300, 70);
    match->rate_kick_danger(unplotted, k, kick_danger_flags::no_early_plot);
    EXPECT_EQ(unplotted.plot_flag, 1);
}

// ---- Loose balls ----

// The ball loose at (375, 550) at the pace, last kicked in the direction.
void set_loose_ball(MATCH &m, int32_t pace, int16_t kick_direction)
{
    // The match keeps the ball's position beside the ball object's own, so both are set to the
    // same spot. Nobody is on the ball afterwards: a test that wants a holder must name him after
    // this call.
    m.ball_player = nullptr;
    m.ball_x = 375;
    m.ball_y = 550;
    m.ball_z = 0;
    m.ball_pace = pace;
    m.balls[0]->place(375, 550, 0);
    m.balls[0]->kick_direction = kick_direction;
}

int32_t flight_length(const MATCH &m)
{
    // Measures from the fixed spot used by set_loose_ball, so it is right only for a ball that set
    // off from there.
    return get_distance(375, 550, m.balls[0]->target_x, m.balls[0]->target_y);
}

TEST_F(MatchPhaseQueries, ADeflectionFliesFartherAndFasterOffAQuickerBall)
{
    struct CASE
    {
        int32_t pace;
        int32_t length;
        int32_t speed;
    };
    // 150 less any turn is below the floor of 200; 800 less a turn of at most 180 is above
    // the ceiling of 500.
    const CASE cases[] = {{0, 50, 200}, {140, 100, 200}, {150, 100, 200}, {800, 200, 500}};
    // The speed is the pace less the turn, held between 200 and 500: 800 - 180 = 620 still gives
    // 500. The length goes in steps, 50 for a dead ball, 100 around 150 and 200 for the quickest.
    // The allowance grows with it: 2 for a length of 50, 6 for 200.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.pace);
        set_loose_ball(*match, c.pace, 0);
        match->deflect_ball(nullptr, false, true);
        // Beyond the exact table's 99 the step is scaled up from a shorter one's rounding.
        EXPECT_NEAR(flight_length(*match), c.length, 1 + c.length / 40);
        EXPECT_EQ(match->balls[0]->get_entry(1).pace, c.speed);
        EXPECT_EQ(match->balls[0]->kick_tag, MATCH::loose_ball_tag);
        EXPECT_EQ(match->ball_player, nullptr);
    }
}

// Off a man standing 300 behind the ball, the ball goes on in the direction from him to it
// turned by the match's next draw of 90 less 45: the man is put where that lands it in
// the direction wanted.
TEST_F(MatchPhaseQueries, ATurnedDeflectionLosesTheReceiverOrTheSideThatHadTheBall)
{
    // Direction 0 runs towards larger y and 180 towards smaller. A ball turned by 95 towards one
    // end costs the side defending that end its possession, one sent across at 90 costs neither,
    // and a turn of 80 changes nothing. The receiver survives a turn of 95 but not one of 130.
    struct CASE
    {
        int16_t direction;
        int16_t turn;
        bool low_end_keeps;
        bool high_end_keeps;
        bool receiver_kept;
    };
    const CASE cases[] = {
        {90, 95, true, true, true},
        {180, 95, false, true, true},
        {0, 95, true, false, true},
        {180, 80, true, true, true},
        {180, 130, false, true, false},
    };
    MATCH_PLAYER &deflector = player(1 - up, 4);
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " turned " << c.turn);
        // The old direction is set back by the turn, so the new one differs from it by just that
        // much: 180 turned 130 means the ball had been going at 310.
        set_loose_ball(*match, 300, static_cast<int16_t>((c.direction + c.turn) % 360));
        // Drawing from a copy reveals the number without using it up. This holds only while the
        // deflection makes this draw before any other.
        RANDOM next = match->random;
        const int32_t r = next.get_number(90);
        // Solves the deflection backwards. For direction 180 and a draw of 30, the line from man
        // to ball must be 195, so he stands at 195 + 180 = 15 from the ball, and 195 + 30 - 45
        // gives 180 again. The added 360 is needed because % keeps the sign: direction 0 with a
        // draw of 60 starts at -15.
        const auto from = static_cast<int16_t>(((c.direction - r + 45) % 360 + 360 + 180) % 360);
        deflector.place_at(375 + direction_offset_x(from, 300), 550 + direction_offset_y(from, 300), 0);
        deflector.ball_distance = 0;
        // Both sides are marked before each row, so a side that loses the ball shows, and a loss
        // from the row before does not carry over.
        for (MATCH_TEAM *side : match->teams)
            side->in_possession = 1;
        MATCH_PLAYER &receiver = player(up, 8);
        receiver.is_intended_receiver = 1;
        match->expected_receiver = &receiver;
        match->restart_side = nullptr;
        match->deflect_ball(&deflector, false, true);
        EXPECT_EQ(match->get_side_defending_low_end()->in_possession, c.low_end_keeps ? 1 : 0);
        EXPECT_EQ(match->get_side_defending_low_end()->other_side->in_possession, c.high_end_keeps ? 1 : 0);
        EXPECT_EQ(match->expected_receiver == &receiver, c.receiver_kept);
        EXPECT_EQ(receiver.is_intended_receiver, c.receiver_kept ? 1 : 0);
        EXPECT_EQ(match->last_toucher, &deflector);
        EXPECT_EQ(match->possession_side, nullptr);
    }
}

TEST_F(MatchPhaseQueries, ASlowSpillRunsAFewYardsAndStaysAtItsHeight)
{
    MATCH_PLAYER &holder = player(up, 9);
    int32_t low = 0;
    int32_t high = 0;
    for (int32_t i = 0; i < 200; ++i) {
        set_loose_ball(*match, 0, 0);
        // Must follow set_loose_ball, which puts the height back to 0. The ball object stays at
        // height 0, so the 12 expected below has to come from the match's own value.
        match->ball_z = 12;
        match->ball_player = &holder;
        holder.has_ball = 1;
        match->spill_ball(&holder, false);
        const MATCH_BALL &ball = *match->balls[0];
        // Both axes feed the same pair of extremes, giving 400 offsets in 200 spills. The bounds
        // of -16 and 15 fit a draw of 32 less 16 on each axis.
        low = std::min({low, ball.target_x - 375, ball.target_y - 550});
        high = std::max({high, ball.target_x - 375, ball.target_y - 550});
        ASSERT_EQ(ball.target_height, 12);
        ASSERT_EQ(holder.has_ball, 0);
        ASSERT_EQ(match->ball_player, nullptr);
    }
    EXPECT_EQ(low, -16);
    EXPECT_EQ(high, 15);
}

TEST_F(MatchPhaseQueries, APunchGoesFartherTowardsTheLowEndThanTowardsTheHighOne)
{
    for (int32_t side = 0; side < 2; ++side) {
        MATCH_PLAYER &keeper = *match->goalkeepers[side];
        SCOPED_TRACE(keeper.attacks_up ? "plays up" : "plays down");
        int32_t nearest = 1000;
        int32_t farthest = 0;
        for (int32_t i = 0; i < 300; ++i) {
            set_loose_ball(*match, 300, 0);
            // Named again before each punch, so the null expected after the loop shows that
            // punching forgets the passer.
            match->last_passer = &keeper;
            match->punch_ball_clear(keeper, false);
            // Distance gained away from the keeper's own goal, positive for either keeper. The
            // expected ranges both span 80 values, 40 to 119 and 80 to 159, so only the starting
            // distance depends on the end.
            const int32_t ahead = keeper.attacks_up ? match->balls[0]->target_y - 550 : 550 - match->balls[0]->target_y;
            nearest = std::min(nearest, ahead);
            farthest = std::max(farthest, ahead);
            ASSERT_EQ(match->balls[0]->kick_tag, ME_PUNCH_BALL);
        }
        EXPECT_EQ(nearest, keeper.attacks_up ? 40 : 80);
        EXPECT_EQ(farthest, keeper.attacks_up ? 119 : 159);
        EXPECT_EQ(match->last_toucher, &keeper);
        EXPECT_EQ(match->last_passer, nullptr);
    }
}

TEST_F(MatchPhaseQueries, AScatteredBallRunsAlongTheGroundOverTheKeepersOwnLine)
{
    MATCH_PLAYER &keeper = *match->goalkeepers[up];
    // Away from the ball's x of 375 on purpose of the check below: the targets 390 and 210 lie 90
    // to either side of the keeper's 300, not of the ball.
    keeper.place_at(300, 60, 0);
    struct CASE
    {
        int16_t travelling;
        int32_t side;
    };
    // Directions up to 180 send the ball towards larger x and those beyond it towards smaller x;
    // 180 and 200 lie on either side of the change.
    for (const CASE c : {CASE{90, 1}, CASE{180, 1}, CASE{200, -1}, CASE{300, -1}}) {
        SCOPED_TRACE(c.travelling);
        set_loose_ball(*match, 0, c.travelling);
        match->scatter_ball_wide(keeper, 20, false);
        const MATCH_BALL &ball = *match->balls[0];
        // g = (0 + 20 / 5 + 5) x 10.
        EXPECT_EQ(ball.target_x, 300 + c.side * 90);
        EXPECT_EQ(ball.target_y, keeper.attacks_up ? 0 : 1099);
        for (int32_t i = 0; i < ball.plot_end_tick - ball.plot_start_tick; ++i)
            ASSERT_EQ(ball.get_entry(i).height, 0) << i;
    }
}

// A shot met while still more than half its length short of its target was blocked and
// stops counting as a shot (and as one on target, when it was); one turned near the goal
// still counts. Once, whatever touches it after.
TEST_F(MatchPhaseQueries, ALooseBallTakesABlockedShotBackFromTheCountsOnce)
{
    MATCH_PLAYER &shooter = player(up, 9);
    MATCH_TEAM_STATS *side = shooter.team->team_stats;
    // The counts are written through both pointers below, so a null one has to end the test here.
    ASSERT_NE(shooter.match_stats, nullptr);
    ASSERT_NE(side, nullptr);
    const int32_t toward_goal = shooter.attacks_up ? 1 : -1;
    struct CASE
    {
        const char *what;
        // Half of the 300 long shot is 150. Met 60 short it is past that and still counts; met 290
        // short it is not, and one shot comes off each count.
        int32_t short_of_aim; // the ball's distance from the aimed point when met
        bool taken_back;
    };
    // The ball is met at (375, 550); every shot is 300 long.
    for (const CASE c : {CASE{"turned near goal", 60, false}, CASE{"blocked at the boot", 290, true}}) {
        SCOPED_TRACE(c.what);
        shooter.match_stats->shots = 3;
        shooter.match_stats->shots_on_target = 2;
        side->shots = 5;
        side->shots_on_target = 4;
        match->shooter = &shooter;
        set_loose_ball(*match, 300, 0);
        // Opening the record comes first; the aim and length that the test needs are then written
        // over whatever it filled in.
        match->open_shot_record();
        match->shot.aim_x = 375;
        match->shot.aim_y = 550 + toward_goal * c.short_of_aim;
        match->shot.distance = 300;
        match->last_toucher = &shooter;
        match->balls[0]->scoring_side = shooter.team;
        match->deflect_ball(&player(1 - up, 4), false, true);
        // Set in both rows, also when the counts stay as they were. It marks the shot as dealt
        // with, not as deducted.
        EXPECT_EQ(match->shot.taken_back, 1);
        const int32_t less = c.taken_back ? 1 : 0;
        EXPECT_EQ(shooter.match_stats->shots, 3 - less);
        EXPECT_EQ(shooter.match_stats->shots_on_target, 2 - less);
        EXPECT_EQ(side->shots, 5 - less);
        EXPECT_EQ(side->shots_on_target, 4 - less);
    }

    // A blocked shot taken back once stays taken back, whatever touches the ball next.
    match->last_toucher = &shooter;
    // Follows on from the blocked row, which left 2 shots for the player and 4 for his side. The
    // shooter is named as last toucher again, so only the mark on the shot stops a second
    // deduction.
    match->punch_ball_clear(*match->goalkeepers[1 - up], false);
    match->spill_ball(&player(up, 8), false);
    EXPECT_EQ(shooter.match_stats->shots, 2);
    EXPECT_EQ(side->shots, 4);
}

TEST_F(MatchPhaseQueries, ABallComingLooseInAPenaltyAreaIsMarkedUntilTheNextPhase)
{
    set_loose_ball(*match, 0, 0);
    EXPECT_EQ(match->spill_ball(nullptr, false), 0);
    EXPECT_EQ(match->penalty_area_mark, 0);

    set_loose_ball(*match, 0, 0);
    // Moves both copies of the position into the area, since set_loose_ball has just put them at
    // midfield.
    match->ball_y = 60;
    match->balls[0]->place(375, 60, 0);
    EXPECT_EQ(match->spill_ball(nullptr, false), 1);
    EXPECT_EQ(match->penalty_area_mark, 1);
    match->begin_phase(match_phases::corner);
    EXPECT_EQ(match->penalty_area_mark, 0);
}

// A kick-off, and no other restart, starts with the players keeping ten yards from the
// ball and out of the penalty areas.
TEST_F(MatchPhaseQueries, AKickOffKeepsThePlayersTenYardsAwayAndOutOfTheAreas)
{
    // Cleared first, so the 0 after the corner and the 3 after the kick-off show what beginning
    // each phase does.
    match->restart_distance_flags = 0;
    match->begin_phase(match_phases::corner);
    EXPECT_EQ(match->get_restart_flags(), 0);
    match->begin_phase(match_phases::kick_off);
    EXPECT_EQ(match->get_restart_flags(), 3);
}

// ---- Injuries ----

TEST(MatchInjuryLog, AnInjuryBeyondTheHundredSlotsIsDroppedWithOneWarning)
{
    // This test does not use the fixture, so nothing else clears the reports of earlier tests, and
    // the count of one warning would include theirs.
    clear_captured_reports();
    MATCH match;
    for (int32_t i = 0; i < 103; ++i)
        match.record_injury(i, 7, 2);
    EXPECT_EQ(match.injury_count, MATCH::injury_slots);
    // Slot 99 still holds the hundredth injury: the three that came after it were dropped and did
    // not overwrite the last slot.
    EXPECT_EQ(match.injuries[99].player, 99);
    EXPECT_EQ(count_captured_reports("injury log is full"), 1);
}

TEST_F(MatchPhaseQueries, CarriedAndHelpedOffPlayersStayDownWhileTheOthersPlayOn)
{
    for (uint8_t kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(static_cast<int>(kind));
        MATCH_PLAYER &p = player(up, 5);
        p.place_at(300, 500, 0);
        p.pitch_status = pitch_statuses::injured_on_pitch;
        p.exit_kind = kind;
        p.exit_done = 0;
        p.free_for_ball = 1;
        match->waiting_player = &p;
        match->injurer = &player(1 - up, 3);
        match->treatment_hold_tick = 0;
        match->complete_treatment_exits();
        // Kinds 1 and 2 leave the man down and still waited for; 0, 3 and 4 put him back on the
        // pitch at once. The exit is marked done either way.
        const bool carried = kind == 1 || kind == 2;
        EXPECT_EQ(p.exit_done, 1);
        EXPECT_EQ(p.pitch_status, carried ? pitch_statuses::injured_on_pitch : pitch_statuses::on_pitch);
        EXPECT_EQ(match->waiting_player == &p, carried);
        EXPECT_EQ(match->injurer, nullptr);
        if (kind != 0) {
            EXPECT_GT(match->treatment_hold_tick, match->now);
            EXPECT_EQ(p.free_for_ball, 0);
        }
        p.pitch_status = pitch_statuses::on_pitch;
    }
    // The bearers walk back to where they wait.
    for (MATCH_STRETCHER_BEARER *bearer : match->stretcher_bearers) {
        int32_t end_x = 0;
        int32_t end_y = 0;
        bearer->get_plot_end(end_x, end_y);
        EXPECT_EQ(end_x, bearer->home_x);
        EXPECT_EQ(end_y, bearer->home_y);
    }
}

TEST_F(MatchPhaseQueries, TwoInjuredPlayersAreTreatedInSquadOrder)
{
    MATCH_PLAYER &first = player(up, 2);
    MATCH_PLAYER &second = player(up, 6);
    for (MATCH_PLAYER *p : {&first, &second}) {
        p->pitch_status = pitch_statuses::injured_on_pitch;
        p->exit_kind = 4;
    }
    first.place_at(200, 400, 0);
    second.place_at(500, 700, 0);
    // The physio runs on to each from where he waits and stays for his own draw of 25.
    MATCH_PHYSIO &physio = *match->teams[up]->physio;
    // Both estimates are taken before the exits run, while the physio is still at his waiting
    // place. The points lie 20 to the left of each player.
    const int32_t first_there = physio.estimate_arrival(180, 400, 80, 16);
    const int32_t second_there = physio.estimate_arrival(480, 700, 80, 16);
    RANDOM next = match->random;
    // With draws from 0 to 24 the stay lasts 40 to 232 ticks. The draws are taken in squad order,
    // 2 before 6, so treating the men the other way round would swap their waits and fail.
    const int32_t first_wait = 8 * next.get_number(25) + 40;
    const int32_t second_wait = 8 * next.get_number(25) + 40;
    match->complete_treatment_exits();
    for (MATCH_PLAYER *p : {&first, &second})
        EXPECT_EQ(p->pitch_status, pitch_statuses::on_pitch);
    EXPECT_EQ(first.busy_until_tick, first_there + first_wait);
    EXPECT_EQ(second.busy_until_tick, second_there + second_wait);
    // Play is held until the physio's own last plotted move ends, not merely until the second man
    // is treated.
    EXPECT_EQ(match->treatment_hold_tick, physio.plot_end_tick);
}

TEST_F(MatchPhaseQueries, AStretcherCaseStillDownIsNotCarriedOffAgain)
{
    MATCH_PLAYER &p = player(up, 5);
    p.place_at(300, 500, 0);
    p.pitch_status = pitch_statuses::injured_on_pitch;
    p.exit_kind = 1;
    match->clock = 320 * 30;
    match->complete_treatment_exits();
    const uint8_t minute = p.match_stats->minute_injured;
    const int32_t hold = match->treatment_hold_tick;
    const int32_t carried_until = p.plot_end_tick;
    EXPECT_EQ(p.pitch_status, pitch_statuses::injured_on_pitch);

    // Another injury later on brings the exits round again.
    match->now += 40;
    match->clock = 320 * 40;
    RANDOM next = match->random;
    match->complete_treatment_exits();
    EXPECT_EQ(p.match_stats->minute_injured, minute);
    EXPECT_EQ(match->treatment_hold_tick, hold);
    EXPECT_EQ(p.plot_end_tick, carried_until);
    // Equal next draws show that the second call took nothing from the generator. An extra draw
    // would shift every later chance event in the match.
    EXPECT_EQ(match->random.get_number(1000), next.get_number(1000));
}

} // namespace
