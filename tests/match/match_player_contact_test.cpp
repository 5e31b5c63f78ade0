#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "database/persons/playing_data.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_team.h"
#include "match/tactics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Keeps the ids raised.
class KEPT_EVENTS : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                     int32_t number, uint8_t report_form) override
    {
        ids.push_back(event_id);
        return MATCH_EVENT_HANDLER::raise_event(event_id, person, side, other_person, other_side, number,
                                                report_form);
    }
    bool has(int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    std::vector<int32_t> ids;
};

// Two sides in the second half with the ball in play and nobody on it, everybody standing
// level with halfway out of the way, and the ball laid on the pitch.
class MatchPlayerContact : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 251);
        grounds[1] = world->add_ground(world->cities[1], 252);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(4, 6), false, true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->restart_side = nullptr;
        match->restart_distance_flags = 0;
        match->started = 1;
        match->now = match->clock = 3200;
        match->ball_player = nullptr;
        match->expected_receiver = nullptr;
        match->expected_reception_tick = -1;
        match->interceptor = nullptr;
        match->interceptor_tick = -1;
        match->weather[1] = 0;
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side) {
            match->teams[side]->ball_order_count = 0;
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                p.place_at(40 + 60 * i, 550, 0);
                p.ball_distance = 1000;
                p.speed = 0;
                p.ball_player = nullptr;
                p.ball_player_valid = 0;
                p.pressure = 0;
                p.pressure_valid = 1;
                p.opponents_near = 0;
                p.nearest_opponent = nullptr;
                p.decision = p.current = DECISION();
                p.is_intended_receiver = 0;
                p.work_rate_bias = 0;
            }
        }
        lay_ball(375, 550, 0, 0, 0, 0, now() - 50, 1);
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    // The match raises its events into a list the test reads.
    KEPT_EVENTS &keep_events()
    {
        auto list = std::make_unique<KEPT_EVENTS>();
        KEPT_EVENTS &kept = *list;
        list->setup(match.get());
        match->replace_event_handler(std::move(list));
        match->events_on = 1;
        return kept;
    }
    MATCH_BALL &ball() { return *match->balls[0]; }
    int32_t now() const { return match->now; }
    // A y given in the player's own frame (his goal line at 0).
    static int32_t pitch_y(const MATCH_PLAYER &p, int32_t own) { return p.attacks_up ? own : 1099 - own; }
    // The direction towards the goal he attacks, and towards his own.
    static int16_t attacking(const MATCH_PLAYER &p) { return p.attacks_up ? 0 : 180; }
    static int16_t defending(const MATCH_PLAYER &p) { return p.attacks_up ? 180 : 0; }

    // The ball at (x, y, z) now, struck at the tick towards the direction at the pace,
    // moving by the step a tick for the ticks of its plot.
    void lay_ball(int32_t at_x, int32_t at_y, int32_t at_z, int32_t step_x, int32_t step_y, int32_t pace,
                  int32_t struck, int32_t ticks, int16_t heading = 0)
    {
        MATCH_BALL &b = ball();
        b.plot_start_tick = struck;
        b.plot_end_tick = b.first_landing_tick = now() + ticks;
        b.out_of_play_tick = -1;
        b.scoring_side = nullptr;
        b.kick_direction = heading;
        for (int32_t t = struck; t <= now() + ticks; ++t) {
            const int32_t n = t - now();
            b.entries[t - struck] = BALL_POS{at_x + step_x * n, at_y + step_y * n, at_z, pace};
        }
        match->ball_x = at_x;
        match->ball_y = at_y;
        match->ball_z = at_z;
        match->ball_pace = pace;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerContact::world;
STADIUM *MatchPlayerContact::grounds[2] = {};
TEAM *MatchPlayerContact::sides[2] = {};

// ---- The contact

// No touch while the ball goes over the goal line this tick or a team-mate holds it: the
// detail is not even cleared. An opponent holding it is a tackle all the same.
TEST_F(MatchPlayerContact, NoContactOnTheGoalLineOrWithATeamMateOnTheBall)
{
    MATCH_PLAYER &p = player(up, 6);
    p.place_at(375, pitch_y(p, 600), defending(p));
    p.ball_distance = 5;
    lay_ball(375, pitch_y(p, 605), 0, 0, 0, 0, now() - 20, 4, attacking(p));

    ball().scoring_side = p.opposition;
    ball().out_of_play_tick = now();
    int32_t detail = 1234;
    EXPECT_EQ(p.resolve_ball_contact(detail), ME_NO_ACTION);
    EXPECT_EQ(detail, 1234);

    ball().scoring_side = nullptr;
    ball().out_of_play_tick = -1;
    for (MATCH_PLAYER *holder : {&player(up, 7), &p}) {
        match->ball_player = holder;
        p.ball_player_valid = 0;
        detail = 1234;
        EXPECT_EQ(p.resolve_ball_contact(detail), ME_NO_ACTION);
        EXPECT_EQ(detail, 1234);
    }
    MATCH_PLAYER &opponent = player(1 - up, 6);
    opponent.place_at(375, pitch_y(p, 612), defending(p));
    opponent.possession_score = -10000;
    match->ball_player = &opponent;
    p.ball_player_valid = 0;
    detail = 1234;
    const int32_t result = p.resolve_ball_contact(detail);
    EXPECT_NE(result, ME_NO_ACTION);
    EXPECT_NE(result, ME_FAIL_CONTROL);
}

// An outfield player reaches a ball up to Jumping / 3 + 19 high; one unit higher it is
// out of his reach and the touch fails. A ball at head height from behind him cannot be
// played at all: no contact rather than a failed one.
TEST_F(MatchPlayerContact, HeightReachAndTheHeaderFromBehind)
{
    MATCH_PLAYER &p = player(up, 6);
    p.match_jumping = 15;
    const int32_t reach_height = 15 / 3 + 19;
    const struct
    {
        int32_t height;
        int16_t ball_heading; // the way the ball travels
        bool fails;
        bool none;
    } cases[] = {
        {reach_height, attacking(p), false, false}, // from in front of him
        {reach_height + 1, attacking(p), true, false},
        {20, defending(p), false, true}, // from behind, struck this tick
    };
    for (const auto &c : cases) {
        p.place_at(375, pitch_y(p, 600), defending(p));
        p.current.decided_at_tick = now() - 30;
        p.ball_distance = 0;
        p.heading_contact = 0;
        lay_ball(375, pitch_y(p, 600), c.height, 0, 0, 0, c.none ? now() : now() - 20, 4, c.ball_heading);
        int32_t detail = 77;
        const int32_t result = p.resolve_ball_contact(detail);
        if (c.fails) {
            EXPECT_EQ(result, ME_FAIL_CONTROL) << c.height;
        } else if (c.none) {
            EXPECT_EQ(result, ME_NO_ACTION) << c.height;
            EXPECT_EQ(detail, 0);
        } else {
            EXPECT_NE(result, ME_FAIL_CONTROL) << c.height;
            EXPECT_NE(result, ME_NO_ACTION) << c.height;
            EXPECT_EQ(p.heading_contact, 1);
        }
    }
}

// A ball struck at 300 counts as 750 in its first ticks, far beyond the 300 a standing
// man controls: the touch fails. Eight ticks after the strike it is a ball of 300 again
// and he takes it.
TEST_F(MatchPlayerContact, AFreshStrikeComesFasterThanItsPace)
{
    MATCH_PLAYER &p = player(up, 6);
    p.match_technique = 1;
    for (const int32_t since : {0, 3, 8}) {
        p.place_at(375, pitch_y(p, 600), defending(p));
        p.ball_distance = 0;
        lay_ball(375, pitch_y(p, 600), 0, 0, 0, 300, now() - since, 4, attacking(p));
        int32_t detail = 0;
        const int32_t result = p.resolve_ball_contact(detail);
        if (since < 8)
            EXPECT_EQ(result, ME_FAIL_CONTROL) << since;
        else
            EXPECT_NE(result, ME_FAIL_CONTROL) << since;
    }
}

// A man cutting off a ball takes a fast one better the longer his run has lasted. The run
// is his present plot: carrying it on decides again without planning a new one, and a run
// planned 10 ticks ago is not one tick old because he last carried it on a tick ago.
TEST_F(MatchPlayerContact, TheRunsAgeIsThatOfItsPlotNotOfTheLastDecision)
{
    MATCH_PLAYER &p = player(up, 9);
    p.match_technique = 1;
    for (const int32_t planned_ago : {10, 1}) {
        p.place_at(375, pitch_y(p, 500), attacking(p));
        p.plot_start_tick = now() - planned_ago;
        p.current = DECISION();
        p.current.action = ME_CONTINUE_MOVE_TO_INTERCEPT_BALL;
        p.current.decided_at_tick = now() - 1;
        p.ball_distance = 12;
        // Struck long ago at 600 along his own line: only its pace against his run's age tells.
        lay_ball(375, pitch_y(p, 512), 0, 0, 0, 600, now() - 20, 4, defending(p));
        int32_t detail = 0;
        const int32_t result = p.resolve_ball_contact(detail);
        if (planned_ago == 10)
            EXPECT_NE(result, ME_FAIL_CONTROL);
        else
            EXPECT_EQ(result, ME_FAIL_CONTROL);
    }
}

// A fast ball in his own area may be let run on to meet a tick or two later, the later
// tick marked. One that is off the pitch a tick on is not waited for, even where its plot
// would bring it back to him after.
TEST_F(MatchPlayerContact, AFastBallOffThePitchATickOnIsNotWaitedFor)
{
    MATCH_PLAYER &p = player(up, 3);
    p.match_decisions = 200;
    const struct
    {
        const char *name;
        int32_t next_x;
        int32_t next_own_y;
        bool waits;
    } cases[] = {
        {"on the pitch a tick on, far from him", 575, 115, true},
        {"over his goal line a tick on", 375, -5, false},
    };
    for (const auto &c : cases) {
        int32_t waited = 0;
        const int32_t marks = match->get_tick_mark(now() + 2);
        for (int32_t attempt = 0; attempt < 60; ++attempt) {
            p.place_at(375, pitch_y(p, 100), attacking(p));
            p.ball_distance = 10;
            // Coming at him along his own line at 400, struck long ago; two ticks on it is
            // right in front of him.
            lay_ball(375, pitch_y(p, 112), 0, 0, 0, 400, now() - 20, 4, defending(p));
            ball().entries[20 + 1] = BALL_POS{c.next_x, pitch_y(p, c.next_own_y), 0, 400};
            ball().entries[20 + 2] = BALL_POS{375, pitch_y(p, 115), 0, 400};
            int32_t detail = 0;
            if (p.resolve_ball_contact(detail) == ME_FAIL_CONTROL)
                ++waited;
        }
        EXPECT_EQ(match->get_tick_mark(now() + 2) - marks, waited) << c.name;
        if (c.waits)
            EXPECT_GT(waited, 0) << c.name;
        else
            EXPECT_EQ(waited, 0) << c.name;
    }
}

// The shoulder charge on the man with the ball wants the two running the same way and
// exactly 10 apart; at 9 or 11 it is a tackle, with the victim marked either way.
TEST_F(MatchPlayerContact, TheShoulderChargeNeedsADistanceOfExactlyTen)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &holder = player(1 - up, 6);
    for (const int32_t apart : {9, 10, 11}) {
        // Going in costs him rating points, and his match values are worked out again.
        p.match_strength = 5000;
        p.match_tackling = 1000;
        p.place_at(375, pitch_y(p, 400), defending(p));
        holder.place_at(375 + apart, pitch_y(p, 400), defending(p));
        holder.possession_score = -100000;
        match->ball_player = &holder;
        p.ball_player_valid = 0;
        p.ball_distance = 5;
        lay_ball(375 + apart, pitch_y(p, 390), 0, 0, 0, 0, now() - 20, 4, attacking(p));
        int32_t detail = 0;
        const int32_t result = p.resolve_ball_contact(detail);
        if (apart == 10)
            EXPECT_EQ(result, ME_SHOULDER_CHARGE);
        else
            EXPECT_EQ(result, ME_SLIDE_TACKLE) << apart;
        EXPECT_EQ(p.decision.mark_index, holder.team_list_index) << apart;
    }
}

// A ball dropping at head height behind a man facing his own goal sets him for an overhead
// kick; one lower down is played some other way, never over his head. With confidence and
// flair at most 8 the flair draw is 0, so the overhead kick is only kept as a way of getting
// the ball clear: in his own six-yard box, not in midfield.
TEST_F(MatchPlayerContact, AnOverheadKickIsAtHeadHeightAndWithoutFlairOnlyAClearance)
{
    MATCH_PLAYER &p = player(up, 6);
    p.confidence = 4;
    p.match_flair = 4;
    const struct
    {
        int32_t own_y, z;
        bool overhead;
    } cases[] = {
        {30, 16, true}, {30, 17, true}, {30, 14, false}, {30, 5, false}, {30, 0, false}, {500, 16, false},
    };
    for (const auto &c : cases) {
        p.place_at(375, pitch_y(p, c.own_y), defending(p));
        // He has been watching it come a while: a ball from behind is not too quick for him.
        p.plot_start_tick = p.current.decided_at_tick = now() - 30;
        p.ball_distance = 5;
        lay_ball(375, pitch_y(p, c.own_y - 5), c.z, 0, 0, 0, now() - 20, 4, defending(p));
        int32_t detail = 0;
        const int32_t result = p.resolve_ball_contact(detail);
        EXPECT_EQ(result == ME_SET_FOR_OVERHEAD_KICK, c.overhead)
            << c.own_y << " " << c.z << " gave " << result;
        // Whatever he does, he touches it: the ball is within his reach.
        EXPECT_NE(result, ME_FAIL_CONTROL) << c.own_y << " " << c.z;
    }
}

// ---- The hands rule and the save

TEST_F(MatchPlayerContact, WhenAKeeperMayHandleTheBall)
{
    MATCH_PLAYER &keeper = player(up, 0);
    MATCH_PLAYER &mate = player(up, 4);
    MATCH_PLAYER &opponent = player(1 - up, 9);
    ASSERT_TRUE(keeper.is_goalkeeper());
    const int32_t in_area = pitch_y(keeper, 60);
    const struct
    {
        const char *name;
        int32_t at_y;
        MATCH_PLAYER *kicker;
        int32_t kick;
        bool shot;
        bool dropped;
        bool handles;
    } cases[] = {
        {"no kicker", in_area, nullptr, 0, false, false, true},
        {"outside his area", pitch_y(keeper, 300), nullptr, 0, false, false, false},
        {"opponent's pass", in_area, &opponent, ME_NORMAL_PASS, false, false, true},
        {"team-mate's pass", in_area, &mate, ME_NORMAL_PASS, false, false, false},
        {"team-mate's header", in_area, &mate, 111, false, false, true},
        {"team-mate's throw", in_area, &mate, 118, false, false, true},
        {"team-mate's pass after a shot", in_area, &mate, ME_NORMAL_PASS, true, false, true},
        {"dropped to kick", in_area, nullptr, 0, false, true, false},
    };
    for (const auto &c : cases) {
        match->last_passer = c.kicker;
        match->last_kick_code = c.kick;
        match->shooter = c.shot ? &opponent : nullptr;
        keeper.dropped_ball = c.dropped ? 1 : 0;
        match->last_ball_player = c.dropped ? &keeper : nullptr;
        EXPECT_EQ(keeper.may_handle_ball(375, c.at_y), c.handles) << c.name;
    }
    // Once somebody else has had the ball the drop no longer binds him.
    match->last_ball_player = &mate;
    EXPECT_TRUE(keeper.may_handle_ball(375, in_area));
    EXPECT_FALSE(mate.may_handle_ball(375, in_area));
}

// A keeper who may not use his hands here (outside his area, or facing a team-mate's
// pass with the foot) gets what the contact gives, after the one strength draw.
TEST_F(MatchPlayerContact, AKeeperWhoMayNotHandleTakesTheContact)
{
    MATCH_PLAYER &keeper = player(up, 0);
    MATCH_PLAYER &mate = player(up, 4);
    for (const int32_t own_y : {300, 60}) {
        keeper.place_at(375, pitch_y(keeper, own_y), attacking(keeper));
        keeper.ball_distance = 4;
        lay_ball(375, pitch_y(keeper, own_y + 4), 0, 0, 0, 200, now() - 20, 4, defending(keeper));
        match->last_passer = own_y == 60 ? &mate : nullptr;
        match->last_kick_code = ME_NORMAL_PASS;
        const RANDOM before = match->random;
        int32_t save_detail = 0;
        const int32_t saved = keeper.resolve_save_attempt(save_detail);
        match->random = before;
        match->random.get_number(keeper.match_strength_plain + 2);
        int32_t contact_detail = 0;
        keeper.ball_player_valid = 0;
        EXPECT_EQ(keeper.resolve_ball_contact(contact_detail), saved) << own_y;
        EXPECT_EQ(contact_detail, save_detail) << own_y;
        EXPECT_FALSE(saved >= ME_SAVE_HELD && saved <= ME_GOALIE_SCATTER_BALL) << own_y;
    }
}

// A shot over his reach (Jumping / 3 + 27) is no contact, not a goal conceded; a shot he
// cannot reach now but meets a tick later is no contact this tick with the next tick
// marked; every save he makes sets the quality to 1,000.
TEST_F(MatchPlayerContact, TheSaveOutOfReachLaterAndMade)
{
    MATCH_PLAYER &keeper = player(up, 0);
    MATCH_PLAYER &shooter = player(1 - up, 9);
    keeper.match_jumping = 15;
    const auto shoot = [&](int32_t dx, int32_t height, int32_t step_x, int32_t pace) {
        keeper.place_at(375, pitch_y(keeper, 20), attacking(keeper));
        keeper.current = DECISION();
        keeper.ball_distance = std::max(std::abs(dx), 6);
        match->shooter = &shooter;
        match->last_passer = &shooter;
        lay_ball(375 + dx, pitch_y(keeper, 26), height, step_x, keeper.attacks_up ? -10 : 10, pace, now() - 5,
                 10, defending(keeper));
        ball().kick_tag = 300;
    };
    int32_t detail = 5;
    shoot(0, 15 / 3 + 28, 0, 400);
    EXPECT_EQ(keeper.resolve_save_attempt(detail), ME_NO_ACTION);
    EXPECT_EQ(detail, 5);

    // Far wide now, coming across to him by the next tick.
    shoot(150, 5, -150, 400);
    keeper.ball_distance = 40;
    const int32_t marks = match->get_tick_mark(now() + 1) + match->get_tick_mark(now() + 2);
    const int32_t later = keeper.resolve_save_attempt(detail);
    EXPECT_EQ(later, ME_NO_ACTION);
    EXPECT_EQ(match->get_tick_mark(now() + 1) + match->get_tick_mark(now() + 2), marks + 1);

    int32_t saves = 0;
    for (const int32_t dx : {0, 3, 8, 12, 16, 20}) {
        for (const int32_t pace : {250, 900, 1600}) {
            shoot(dx, 8, 0, pace);
            detail = -7;
            const int32_t result = keeper.resolve_save_attempt(detail);
            if (result >= ME_SAVE_HELD && result <= ME_PUNCH_BALL) {
                ++saves;
                EXPECT_EQ(detail, 1000) << dx << " " << pace << " " << result;
            }
        }
    }
    EXPECT_GT(saves, 0);
}

// A keeper reaches seven tenths of his goalkeeping rating and his agility and reflexes
// rolls: with both rolls held at 0, a keeper rated 20 takes a low shot 14 to his side and
// not one 15 away, which with no look ahead is his to meet next tick; rated 16, 11 and 12.
TEST_F(MatchPlayerContact, AKeepersReachIsSevenTenthsOfHisRatingAndRolls)
{
    MATCH_PLAYER &keeper = player(up, 0);
    MATCH_PLAYER &shooter = player(1 - up, 9);
    keeper.agility = 0;
    keeper.match_reflexes = -1;
    keeper.match_decisions = -5;
    const struct
    {
        int8_t rating;
        int32_t dx;
        bool saved;
    } cases[] = {{20, 14, true},   {20, -14, true}, {20, 15, false},
                 {20, -15, false}, {16, 11, true},  {16, 12, false}};
    for (const auto &c : cases) {
        keeper.playing_data.set_item(playing_items::goalkeeper, c.rating);
        keeper.place_at(375, pitch_y(keeper, 20), attacking(keeper));
        keeper.current = DECISION();
        keeper.ball_distance = std::abs(c.dx);
        match->shooter = &shooter;
        match->last_passer = &shooter;
        // At 300 the pace neither helps nor hinders him; at 8 high there is no jump to make.
        lay_ball(375 + c.dx, pitch_y(keeper, 26), 8, 0, keeper.attacks_up ? -10 : 10, 300, now() - 5, 10,
                 defending(keeper));
        ball().kick_tag = ME_SHOT_TYPE_DEFAULT;
        int32_t detail = 0;
        const int32_t result = keeper.resolve_save_attempt(detail);
        EXPECT_EQ(result >= ME_SAVE_HELD && result <= ME_PUNCH_BALL, c.saved) << int(c.rating) << " " << c.dx;
        if (!c.saved) {
            EXPECT_EQ(result, 3) << int(c.rating) << " " << c.dx;
        }
    }
}

// A ball out of his reach is looked for a tick or two on, whether it is still to come or
// has already gone by him towards his goal: met then, it is no contact now with that tick
// marked. Found at neither tick, one still to come is met next tick and one gone by is not
// saved.
TEST_F(MatchPlayerContact, AnOutOfReachBallIsLookedForLaterEvenWhenItHasGoneByHim)
{
    MATCH_PLAYER &keeper = player(up, 0);
    MATCH_PLAYER &shooter = player(1 - up, 9);
    keeper.match_decisions = 200;
    const struct
    {
        const char *name;
        int32_t own_y;
        int32_t step_x;
        int32_t result;
        int32_t marks;
    } cases[] = {
        {"gone by, coming back across to him", 40, -20, ME_NO_ACTION, 1},
        {"gone by, running away from him", 40, 20, ME_NOT_SAVED, 0},
        {"still to come, running away from him", 80, 20, 3, 1},
    };
    for (const auto &c : cases) {
        keeper.place_at(375, pitch_y(keeper, 60), attacking(keeper));
        keeper.current = DECISION();
        keeper.ball_distance = 102;
        match->shooter = &shooter;
        match->last_passer = &shooter;
        lay_ball(475, pitch_y(keeper, c.own_y), 5, c.step_x, 0, 400, now() - 5, 10, defending(keeper));
        ball().kick_tag = ME_NORMAL_PASS;
        const int32_t marks = match->get_tick_mark(now() + 1) + match->get_tick_mark(now() + 2);
        int32_t detail = 5;
        EXPECT_EQ(keeper.resolve_save_attempt(detail), c.result) << c.name;
        EXPECT_EQ(match->get_tick_mark(now() + 1) + match->get_tick_mark(now() + 2), marks + c.marks) << c.name;
        EXPECT_EQ(detail, 5) << c.name;
    }
}

// A ball lying still out of his reach has not beaten him, whether it lies behind him or
// in front, and is not met a tick on either: he has not got to it. As the man it is meant
// for he then goes to it, where he used to stand beaten by it for good while everybody
// else left the ball to him. The same ball still rolling away behind him has beaten him.
TEST_F(MatchPlayerContact, AKeeperOutOfReachOfABallLyingStillGoesToIt)
{
    MATCH_PLAYER &keeper = player(up, 0);
    // No reach at all: goalkeeping 0 and both rolls 0.
    keeper.playing_data.set_item(playing_items::goalkeeper, 0);
    keeper.agility = 0;
    keeper.match_reflexes = -1;
    const struct
    {
        const char *name;
        int32_t own_y;
        int32_t step_y;
        int32_t ticks;
        int32_t result;
    } cases[] = {
        {"lying still behind him", 51, 0, -5, ME_FAIL_CONTROL},
        {"lying still in front of him", 97, 0, -5, ME_FAIL_CONTROL},
        {"still rolling away behind him", 51, -1, 10, ME_NOT_SAVED},
    };
    for (const auto &c : cases) {
        keeper.place_at(375, pitch_y(keeper, 74), attacking(keeper));
        keeper.current = DECISION();
        keeper.ball_distance = 20;
        keeper.match_decisions = -5;
        match->shooter = nullptr;
        match->last_passer = nullptr;
        lay_ball(375, pitch_y(keeper, c.own_y), 0, 0, keeper.attacks_up ? c.step_y : -c.step_y,
                 c.step_y ? 50 : 0, now() - 20, c.ticks, defending(keeper));
        ball().kick_tag = ME_SAVE_NOT_HELD;
        int32_t detail = 0;
        EXPECT_EQ(keeper.resolve_save_attempt(detail), c.result) << c.name;
    }

    // Meant for him since he parried it, with his reception tick gone by.
    keeper.match_decisions = 20;
    keeper.place_at(375, pitch_y(keeper, 74), attacking(keeper));
    keeper.current = DECISION();
    keeper.current.action = ME_NOT_SAVED;
    keeper.next_decision_tick = now();
    keeper.ball_distance = 20;
    match->set_intended_receiver(&keeper, now() - 20);
    lay_ball(375, pitch_y(keeper, 51), 0, 0, 0, 0, now() - 30, -10, defending(keeper));
    keeper.decide_as_receiver();
    EXPECT_EQ(keeper.decision.action, ME_MOVE_TO_RECEIVE_BALL);
    EXPECT_LT(std::abs(keeper.decision.y - match->ball_y), std::abs(keeper.y - match->ball_y));
    match->set_intended_receiver(nullptr, -1);
}

// ---- Taking possession

// A pass counts as completed only when the last kick counts as a pass (a goal kick does
// not) and it reached the man it was meant for; it shows in the passer's record and his
// side's. A cross met in the area counts for the receiver, or for a man there while the
// crosser was the last to have the ball.
TEST_F(MatchPlayerContact, TakingTheBallCreditsTheCompletedPassOrCross)
{
    MATCH_PLAYER &kicker = player(up, 7);
    MATCH_PLAYER &p = player(up, 9);
    MATCH_PLAYER &other = player(up, 8);
    const struct
    {
        const char *name;
        uint8_t kind;
        bool counts;
        bool receiver;
        int32_t own_y;
        MATCH_PLAYER *last_on_ball;
        int32_t passes;
        int32_t crosses;
    } cases[] = {
        {"short goal kick", 0, false, true, 500, nullptr, 0, 0},
        {"pass to him", 0, true, true, 500, nullptr, 1, 0},
        {"pass he took over", 0, true, false, 500, nullptr, 0, 0},
        {"cross to him in the area", 26, true, true, 1000, nullptr, 0, 1},
        {"cross in the area from the man on the ball", 26, true, false, 1000, &kicker, 0, 1},
        {"cross in the area, somebody else on the ball", 26, true, false, 1000, &other, 0, 0},
        {"cross outside the area from the man on the ball", 26, true, false, 700, &kicker, 0, 0},
    };
    for (const auto &c : cases) {
        kicker.match_stats->passes_completed = kicker.match_stats->crosses_completed = 0;
        kicker.team_stats->passes_completed = kicker.team_stats->crosses_completed = 0;
        kicker.last_action.set(c.kind, kicker.team_list_index, 255, 0, 37, 50, 37, 90);
        p.place_at(375, pitch_y(p, c.own_y), attacking(p));
        p.is_intended_receiver = c.receiver ? 1 : 0;
        match->possession_side = p.team;
        match->last_passer = &kicker;
        match->last_ball_player = c.last_on_ball;
        match->pass_counts = c.counts ? 1 : 0;
        lay_ball(p.x, p.y, 0, 0, 0, 200, now() - 10, 6);
        p.take_possession(100, 0x8000);
        EXPECT_EQ(kicker.match_stats->passes_completed, c.passes) << c.name;
        EXPECT_EQ(kicker.team_stats->passes_completed, c.passes) << c.name;
        EXPECT_EQ(kicker.match_stats->crosses_completed, c.crosses) << c.name;
        EXPECT_EQ(kicker.team_stats->crosses_completed, c.crosses) << c.name;
        EXPECT_EQ(p.passer, &kicker) << c.name;
        EXPECT_EQ(p.team->last_passer, &kicker) << c.name;
        EXPECT_EQ(p.team->last_possession_tick, now()) << c.name;
        EXPECT_EQ(match->ball_player, &p) << c.name;
        EXPECT_EQ(match->last_ball_player, &p) << c.name;
        EXPECT_EQ(p.possession_score, 100) << c.name;
        EXPECT_EQ(ball().get_plot_end_tick(), now()) << c.name;
        match->ball_player = nullptr;
        p.has_ball = 0;
    }
}

// A pass is completed once: the receiver who takes the ball again before anyone kicks it
// (his own ball played ahead and run onto) books no second pass or cross for the passer
// and earns him no more points.
TEST_F(MatchPlayerContact, APassReachingAManIsCompletedOnceHoweverOftenHeTakesTheBall)
{
    MATCH_PLAYER &kicker = player(up, 7);
    MATCH_PLAYER &p = player(up, 9);
    const struct
    {
        const char *name;
        uint8_t kind;
        int32_t own_y;
        int32_t passes;
        int32_t crosses;
    } cases[] = {
        {"pass", 0, 500, 1, 0},
        {"pass with the flag", 14, 500, 1, 0},
        {"throw", 17, 500, 0, 0},
        {"corner", 19, 1000, 0, 1},
        {"cross", 26, 1000, 0, 1},
    };
    for (const auto &c : cases) {
        kicker.match_stats->passes_completed = kicker.match_stats->crosses_completed = 0;
        kicker.team_stats->passes_completed = kicker.team_stats->crosses_completed = 0;
        kicker.last_action.set(c.kind, kicker.team_list_index, 255, 0, 37, 50, 37, 90);
        p.place_at(375, pitch_y(p, c.own_y), attacking(p));
        match->possession_side = p.team;
        match->last_passer = &kicker;
        match->pass_counts = 1;
        int32_t points = 0;
        for (int32_t take = 0; take < 3; ++take) {
            p.is_intended_receiver = 1;
            match->last_ball_player = nullptr;
            lay_ball(p.x, p.y, 0, 0, 0, 200, now() - 10, 6);
            p.take_possession(100, 0x8000);
            if (take == 0)
                points = kicker.rating_points;
            match->ball_player = nullptr;
            p.has_ball = 0;
        }
        EXPECT_EQ(kicker.match_stats->passes_completed, c.passes) << c.name;
        EXPECT_EQ(kicker.team_stats->passes_completed, c.passes) << c.name;
        EXPECT_EQ(kicker.match_stats->crosses_completed, c.crosses) << c.name;
        EXPECT_EQ(kicker.team_stats->crosses_completed, c.crosses) << c.name;
        EXPECT_EQ(kicker.rating_points, points) << c.name;
        EXPECT_EQ(p.passer, &kicker) << c.name;
    }
}

// An opponent's kick that reaches him is no pass of his side's: the side's last passer
// stays its own man.
TEST_F(MatchPlayerContact, AnOpponentsKickIsNotTheSidesLastPass)
{
    MATCH_PLAYER &mate = player(up, 7);
    MATCH_PLAYER &opponent = player(1 - up, 7);
    MATCH_PLAYER &p = player(up, 9);
    p.team->last_passer = &mate;
    p.place_at(375, pitch_y(p, 500), attacking(p));
    match->last_passer = &opponent;
    match->pass_counts = 0;
    p.take_possession(0, 0x8000);
    EXPECT_EQ(p.passer, &opponent);
    EXPECT_EQ(p.team->last_passer, &mate);
    EXPECT_EQ(match->possession_side, p.team);
}

// The ball is meant for nobody once another man has it: the receiver left over from the
// last pass (here the shooter, who took that pass and shot) is forgotten when the keeper
// takes the ball, so he no longer plays it as his own pass out of the keeper's hands. The
// receiver who takes the ball himself stays the receiver.
TEST_F(MatchPlayerContact, TheBallTakenByAnotherIsNoLongerAnybodysPass)
{
    MATCH_PLAYER &shooter = player(up, 9);
    MATCH_PLAYER &keeper = player(1 - up, 0);
    const struct
    {
        const char *name;
        MATCH_PLAYER *taker;
        bool forgotten;
    } cases[] = {{"the keeper takes it", &keeper, true}, {"he takes it himself", &shooter, false}};
    for (const auto &c : cases) {
        match->set_intended_receiver(&shooter, now() - 4);
        c.taker->place_at(375, pitch_y(shooter, 1050), attacking(*c.taker));
        match->last_passer = nullptr;
        lay_ball(c.taker->x, c.taker->y, 0, 0, 0, 0, now() - 10, 2);
        c.taker->take_possession(1000, 1);
        ASSERT_EQ(match->ball_player, c.taker) << c.name;
        EXPECT_EQ(match->expected_receiver, c.forgotten ? nullptr : &shooter) << c.name;
        EXPECT_EQ(shooter.is_intended_receiver, c.forgotten ? 0 : 1) << c.name;
        EXPECT_EQ(match->expected_reception_tick, c.forgotten ? -1 : now() - 4) << c.name;
        match->ball_player = nullptr;
        c.taker->has_ball = 0;
    }
}

// A deflected shot or a ball played back across the area to nobody leaves everyone chasing
// the rebound, but only until a man has the ball: whoever takes it ends the chase.
TEST_F(MatchPlayerContact, WhoeverTakesALooseBallEndsTheChaseForItsRebound)
{
    MATCH_PLAYER *takers[] = {&player(up, 9), &player(1 - up, 0), &player(1 - up, 4)};
    for (MATCH_PLAYER *taker : takers) {
        match->shot_deflected = 1;
        taker->place_at(375, pitch_y(player(up, 9), 1000), attacking(*taker));
        match->last_passer = nullptr;
        lay_ball(taker->x, taker->y, 0, 0, 0, 0, now() - 10, 2);
        match->last_toucher = &player(up, 4);
        taker->take_possession(1000, 1);
        ASSERT_EQ(match->ball_player, taker) << taker->team_list_index;
        EXPECT_EQ(match->shot_deflected, 0) << taker->team_list_index;
        // Whoever gains the ball has touched it last, over the man it came off before.
        EXPECT_EQ(match->last_toucher, taker) << taker->team_list_index;
        match->ball_player = nullptr;
        taker->has_ball = 0;
    }
}

// A contact decided while the ball was loose comes to nothing when another man, acting
// before him in the same tick, has taken the ball: the keeper who held it keeps it, and
// the forward decides again next tick. A ball taken in an earlier tick is played as before.
TEST_F(MatchPlayerContact, AContactWithABallAnotherTookThisTickMeetsNothing)
{
    MATCH_PLAYER &keeper = player(1 - up, 0);
    MATCH_PLAYER &forward = player(up, 9);
    for (const int32_t taken_ago : {0, 1}) {
        keeper.place_at(375, pitch_y(forward, 1040), defending(forward));
        forward.place_at(378, pitch_y(forward, 1036), attacking(forward));
        match->last_passer = nullptr;
        match->set_intended_receiver(nullptr, -1);
        lay_ball(keeper.x, keeper.y, 0, 0, 0, 0, now() - 10, 2);
        match->now -= taken_ago;
        keeper.take_possession(1000, 1);
        match->now += taken_ago;
        ASSERT_EQ(match->ball_player, &keeper);
        forward.ball_distance = 3;
        forward.current = DECISION();
        forward.current.action = ME_MOVE_TO_BALL;
        forward.decision = DECISION();
        forward.decision.action = ME_CONTROL_BALL;
        forward.decision.detail = 400;
        forward.next_decision_tick = now() + 50;
        forward.action();
        if (taken_ago == 0) {
            EXPECT_EQ(match->ball_player, &keeper);
            EXPECT_EQ(keeper.has_ball, 1);
            EXPECT_EQ(forward.decision.action, ME_NO_ACTION);
            EXPECT_EQ(forward.current.action, ME_MOVE_TO_BALL);
            EXPECT_EQ(forward.next_decision_tick, now() + 1);
        } else {
            // The contact was carried out.
            EXPECT_EQ(forward.decision.decided_at_tick, now());
            EXPECT_NE(forward.decision.action, ME_NO_ACTION);
        }
        match->ball_player = nullptr;
        keeper.has_ball = forward.has_ball = 0;
    }
}

// The man a pass comes to and the defender who meets it with him both decide in the tick
// it arrives. A defender acting first who tackles the ball away has played it: the
// receiver's touch comes to nothing and he looks again next tick, the ball on the flight
// the tackle gave it or with the man who won it. A tackle in an earlier tick leaves his
// touch to be carried out.
TEST_F(MatchPlayerContact, ABallTackledAwayThisTickIsGoneForTheManItCameTo)
{
    MATCH_PLAYER &receiver = player(up, 9);
    MATCH_PLAYER &defender = player(1 - up, 4);
    for (const int32_t code : {ME_SLIDE_TACKLE, ME_BLOCK_TACKLE, ME_SHOULDER_CHARGE, ME_FORCE_OPPONENT_TO_LOSE_BALL}) {
        for (const int32_t tackled_ago : {0, 1}) {
            const auto label = testing::Message() << code << " " << tackled_ago << " ticks ago";
            receiver.place_at(375, pitch_y(receiver, 700), attacking(receiver));
            defender.place_at(375, pitch_y(receiver, 710), defending(receiver));
            receiver.has_ball = defender.has_ball = 0;
            match->ball_player = nullptr;
            match->ball_taken_tick = -1;
            match->ball_taken_by = nullptr;
            match->shooter = nullptr;
            match->last_passer = nullptr;
            lay_ball(receiver.x, receiver.y, 0, 0, 0, 150, now() - 12, 3);
            match->set_intended_receiver(&receiver, now());
            receiver.ball_distance = defender.ball_distance = 5;

            defender.current = DECISION();
            defender.decision = DECISION();
            defender.decision.action = code;
            defender.decision.detail = 300;
            defender.decision.mark_index = static_cast<int8_t>(receiver.team_list_index);
            match->now -= tackled_ago;
            defender.action();
            match->now += tackled_ago;
            // The tackle played the ball: knocked it on a new flight or took it.
            ASSERT_TRUE(ball().plot_start_tick == now() - tackled_ago || match->ball_player == &defender) << label;

            receiver.current = DECISION();
            receiver.current.action = ME_MOVE_TO_RECEIVE_BALL;
            receiver.decision = DECISION();
            receiver.decision.action = ME_CONTROL_BALL;
            receiver.decision.detail = 400;
            receiver.next_decision_tick = now() + 50;
            receiver.action();
            if (tackled_ago == 0) {
                EXPECT_EQ(receiver.decision.action, ME_NO_ACTION) << label;
                EXPECT_EQ(receiver.current.action, ME_MOVE_TO_RECEIVE_BALL) << label;
                EXPECT_EQ(receiver.next_decision_tick, now() + 1) << label;
                EXPECT_EQ(receiver.has_ball, 0) << label;
                EXPECT_NE(match->ball_player, &receiver) << label;
            } else {
                // The touch was carried out.
                EXPECT_EQ(receiver.decision.decided_at_tick, now()) << label;
                EXPECT_NE(receiver.decision.action, ME_NO_ACTION) << label;
            }
            if (match->ball_player)
                match->ball_player->has_ball = 0;
            match->ball_player = nullptr;
            match->set_intended_receiver(nullptr, -1);
            if (match->referee)
                match->referee->clear_incident();
        }
    }
}

// A man through on goal in line with it is commented on: the plain line, the line that
// wonders about an offside the referee has noted, and each of them for an opposing side
// already under pressure.
TEST_F(MatchPlayerContact, ThroughOnGoalTheCommentaryFollowsTheFlags)
{
    KEPT_EVENTS &kept = keep_events();
    MATCH_PLAYER &p = player(up, 9);
    MATCH_PLAYER &opponent = player(1 - up, 5);
    const struct
    {
        bool offside_noted;
        bool under_pressure;
        int32_t event_id;
    } cases[] = {{false, false, 8005}, {true, false, 8006}, {false, true, 8414}, {true, true, 8415}};
    for (const auto &c : cases) {
        kept.ids.clear();
        match->referee->clear_incident();
        if (c.offside_noted) {
            ASSERT_TRUE(match->referee->set_incident(&opponent, 375, 550, ME_STRAY_OFFSIDE, 0, nullptr, 0, 0, 0));
        }
        p.opposition->manager->under_pressure = c.under_pressure ? 1 : 0;
        p.opposition->deepest_player = nullptr;
        p.place_at(375, pitch_y(p, 800), attacking(p));
        p.on_ball_flags = 1;
        match->through_comment_tick = now() - 57;
        match->last_passer = nullptr;
        match->last_ball_player = nullptr;
        lay_ball(p.x, p.y, 0, 0, 0, 0, now() - 10, 2);
        p.take_possession(0, 0x8000);
        ASSERT_EQ(p.through_on_goal, 1) << c.event_id;
        EXPECT_TRUE(kept.has(c.event_id)) << c.event_id;
        EXPECT_EQ(match->through_comment_tick, now()) << c.event_id;
        match->ball_player = nullptr;
        p.has_ball = 0;
    }
    // Within 56 ticks of the last such line nothing more is said.
    kept.ids.clear();
    match->referee->clear_incident();
    p.opposition->manager->under_pressure = 0;
    match->through_comment_tick = now() - 56;
    match->last_ball_player = nullptr;
    p.take_possession(0, 0x8000);
    EXPECT_FALSE(kept.has(8005));
}

// Gaining the ball again within 8 ticks of his last decision on it cuts his running
// tally of rating points to a tenth; later it only halves it.
TEST_F(MatchPlayerContact, RegainingTheBallSoonCutsTheRatingTally)
{
    MATCH_PLAYER &p = player(up, 9);
    for (const int32_t since : {8, 9}) {
        p.place_at(375, pitch_y(p, 500), attacking(p));
        p.rating_tally = 1000;
        p.previous_possession_tick = now() - since;
        match->last_passer = nullptr;
        p.take_possession(0, 0x8000);
        EXPECT_EQ(p.rating_tally, since <= 8 ? 100 : 500) << since;
        EXPECT_EQ(p.possession_tick, now());
        match->ball_player = nullptr;
        p.has_ball = 0;
    }
}

// A man gaining the ball in midfield with room around him is sent on into space at once;
// with nobody in the way his on-ball flags become 0x4000.
TEST_F(MatchPlayerContact, TheFirstTouchMoveIntoSpaceFlagsAFreeWay)
{
    MATCH_PLAYER &p = player(up, 9);
    p.place_at(375, pitch_y(p, 450), attacking(p));
    match->ball_x = p.x;
    match->ball_y = p.y;
    match->last_passer = nullptr;
    match->last_kick_code = ME_NORMAL_PASS;
    match->refresh_zone_grid();
    int32_t moves = 0;
    for (int32_t i = 0; i < 8 && moves == 0; ++i) {
        p.decision = DECISION();
        p.take_possession(0, 1);
        if (p.decision.action == ME_CREATE_SPACE_ON_RECEIVING_BALL) {
            ++moves;
            EXPECT_EQ(p.on_ball_flags, 0x4000);
            EXPECT_LE(get_distance(p.x, p.y, p.decision.x, p.decision.y), 61);
        } else {
            EXPECT_EQ(p.on_ball_flags, 1);
        }
        match->ball_player = nullptr;
        match->last_ball_player = nullptr;
        p.has_ball = 0;
    }
    EXPECT_EQ(moves, 1);
}

// ---- The first touch

// A man already running with the ball when it came back to him keeps it and decides
// at once, his time on the ball running on.
TEST_F(MatchPlayerContact, AManRunningWithTheBallKeepsItAndDecides)
{
    MATCH_PLAYER &p = player(up, 9);
    p.place_at(375, pitch_y(p, 500), attacking(p));
    p.ball_distance = 5;
    p.speed = 80;
    p.current.action = ME_CONTINUE_RUN_WITH_BALL;
    match->last_ball_player = &p;
    match->last_passer = nullptr;
    lay_ball(375, pitch_y(p, 505), 0, 0, 0, 100, now() - 20, 4, attacking(p));
    p.decision.action = ME_CONTROL_BALL;
    p.decision.detail = 345;
    p.possession_tick = now() - 40;
    p.action();
    // His time on the ball runs on from when he first had it, and the on-ball decision
    // was carried out this tick.
    EXPECT_EQ(p.possession_tick, now() - 40);
    EXPECT_EQ(match->last_ball_player, &p);
    EXPECT_NE(p.current.action, ME_CONTROL_BALL);
    EXPECT_EQ(p.current.decided_at_tick, now());
}

// A keeper's touch of quality 1,000 or more is always clean control, with its
// commentary; a pending incident takes every rating point of the touch away.
TEST_F(MatchPlayerContact, CleanControlAndThePendingIncident)
{
    KEPT_EVENTS &events = keep_events();
    MATCH_PLAYER &p = player(up, 0);
    for (const bool incident : {false, true}) {
        for (int32_t round = 0; round < 4; ++round) {
            events.ids.clear();
            match->referee->clear_incident();
            if (incident)
                match->referee->set_incident(&player(1 - up, 3), 100, 100, ME_TRIP_OPPONENT, ME_TRIP_OPPONENT,
                                             nullptr, 0, 0, 0);
            ASSERT_EQ(match->referee->has_incident(), incident);
            p.place_at(375, pitch_y(p, 40), attacking(p));
            p.ball_distance = 3;
            p.current = DECISION();
            match->ball_player = nullptr;
            match->last_ball_player = nullptr;
            match->last_passer = nullptr;
            lay_ball(375, pitch_y(p, 43), 0, 0, 0, 0, now() - 20, 4, attacking(p));
            p.decision.action = ME_CONTROL_BALL;
            p.decision.detail = 1000 + 100 * round;
            const int32_t points = p.rating_points;
            p.action();
            EXPECT_TRUE(events.has(8004)) << incident << " " << round;
            EXPECT_EQ(match->last_ball_player, &p);
            // He plays the ball on at once; under an incident nothing he does is rated.
            if (incident)
                EXPECT_EQ(p.rating_points, points) << round;
            else
                EXPECT_NE(p.rating_points, points) << round;
        }
    }
}

// An interception is counted for the man and for his side, wherever he makes it.
TEST_F(MatchPlayerContact, AnInterceptionIsCountedForHimAndHisSide)
{
    MATCH_PLAYER &p = player(up, 3);
    for (const int32_t own_y : {80, 600}) {
        match->referee->clear_incident();
        p.place_at(375, pitch_y(p, own_y), attacking(p));
        p.ball_distance = 3;
        p.current = DECISION();
        match->ball_player = nullptr;
        match->last_ball_player = nullptr;
        match->last_passer = &player(1 - up, 8);
        lay_ball(375, pitch_y(p, own_y + 3), 0, 0, 0, 0, now() - 20, 4, defending(p));
        p.match_stats->interceptions = 0;
        p.team_stats->interceptions = 0;
        p.decision.action = ME_INTERCEPT_BALL;
        p.decision.detail = 1000;
        p.action();
        EXPECT_EQ(p.match_stats->interceptions, 1) << own_y;
        EXPECT_EQ(p.team_stats->interceptions, 1) << own_y;
        EXPECT_EQ(match->last_ball_player, &p) << own_y;
    }
}

// A standing man in the worst band of the touch, with nobody pressing him, has it at the
// contact's quality plus 200, better than the best band; pressed he has it 600 worse.
TEST_F(MatchPlayerContact, TheStandingTouchInTheWorstBand)
{
    MATCH_PLAYER &p = player(up, 9);
    for (const int32_t pressure : {0, 50}) {
        p.place_at(375, pitch_y(p, 1000), attacking(p));
        p.ball_distance = 3;
        p.speed = 0;
        p.current = DECISION();
        p.pressure = pressure;
        p.pressure_valid = 1;
        match->ball_player = nullptr;
        match->last_ball_player = nullptr;
        match->last_passer = nullptr;
        lay_ball(375, pitch_y(p, 1003), 0, 0, 0, 0, now() - 20, 4, attacking(p));
        p.decision.action = ME_PICK_UP_LOOSE_BALL;
        p.decision.detail = -200;
        // The pressed draw below his pressure of 50 is 0 once in fifty: the seed makes it not.
        p.action();
        EXPECT_EQ(match->ball_player, &p);
        EXPECT_EQ(p.possession_score, pressure == 0 ? 0 : -800) << pressure;
    }
}

// ---- The receiver

// A ball rolling to the receiver 15 away, before his reception tick and on a plot that
// started before he set off: lightly pressed (40) he waits for it, at 60 he goes on to
// meet it, at 120 he takes it at once. A keeper with an opponent near never waits.
TEST_F(MatchPlayerContact, TheReceiverWaitsMeetsOrTakesTheBallByPressure)
{
    const struct
    {
        bool keeper;
        int32_t pressure;
        int32_t code; // -1: the contact was resolved
    } cases[] = {
        {false, 40, ME_NO_ACTION},
        {false, 60, ME_MOVE_TO_RECEIVE_BALL},
        {false, 120, -1},
        {true, 40, -1},
    };
    for (const auto &c : cases) {
        MATCH_PLAYER &p = player(up, c.keeper ? 0 : 9);
        const int32_t own_y = c.keeper ? 40 : 500;
        p.place_at(375, pitch_y(p, own_y), defending(p));
        p.current = DECISION();
        p.current.decided_at_tick = now() - 5;
        p.next_decision_tick = now();
        p.ball_distance = 15;
        p.pressure = c.pressure;
        p.pressure_valid = 1;
        p.opponents_near = c.keeper ? 1 : 0;
        match->set_intended_receiver(&p, now() + 5);
        match->last_passer = nullptr;
        lay_ball(375, pitch_y(p, own_y - 15), 0, 0, p.attacks_up ? 2 : -2, 100, now() - 10, 8, attacking(p));
        p.decision = DECISION();
        p.decision.detail = 4242;
        p.decide_as_receiver();
        if (c.code == -1) {
            EXPECT_NE(p.decision.detail, 4242) << c.keeper << " " << c.pressure;
        } else {
            EXPECT_EQ(p.decision.action, c.code) << c.pressure;
            EXPECT_EQ(p.decision.detail, 4242) << c.pressure;
        }
        match->set_intended_receiver(nullptr, -1);
    }
}

// A failed touch after his reception tick but before he arrives is no action this tick:
// the contact is announced again for his arrival.
TEST_F(MatchPlayerContact, AFailedTouchBeforeHisArrivalIsPutOffUntilThen)
{
    MATCH_PLAYER &p = player(up, 9);
    p.place_at(375, pitch_y(p, 500), defending(p));
    p.match_technique = 1;
    p.ball_distance = 5;
    p.plot_end_tick = now() + 6;
    p.contact_tick_1 = p.contact_tick_2 = 0;
    match->set_intended_receiver(&p, now() - 2);
    lay_ball(375, pitch_y(p, 495), 0, 0, 0, 300, now(), 8, attacking(p));
    const int32_t marks = match->get_tick_mark(now() + 6);
    p.decide_as_receiver();
    EXPECT_EQ(p.decision.action, ME_NO_ACTION);
    EXPECT_EQ(p.contact_tick_1, now() + 6);
    EXPECT_EQ(p.contact_tick_2, 0);
    EXPECT_EQ(match->get_tick_mark(now() + 6), marks + 1);
}

// Each man looking for the ball raises the next tick's mark; the match notes when the
// side doing so changes, and only then.
TEST_F(MatchPlayerContact, TheReceiversSearchesNoteTheChangeOfSide)
{
    MATCH_PLAYER &ours = player(up, 9);
    MATCH_PLAYER &theirs = player(1 - up, 9);
    lay_ball(375, 300, 0, 0, 4, 200, now() - 2, 40);
    const MATCH_TEAM *side = nullptr;
    int32_t change = 0;
    const struct
    {
        MATCH_PLAYER *searcher;
        int32_t at;
        int32_t change_tick;
    } turns[] = {{&ours, 3200, -1}, {&ours, 3203, -1}, {&theirs, 3206, 3206}, {&theirs, 3209, 3206}, {&ours, 3212, 3212}};
    for (const auto &turn : turns) {
        match->now = turn.at;
        turn.searcher->next_decision_tick = turn.at;
        const int32_t marks = match->get_tick_mark(turn.at + 1);
        turn.searcher->decide_as_receiver();
        EXPECT_EQ(match->get_tick_counter(turn.at + 1, side, change), marks + 1) << turn.at;
        EXPECT_EQ(side, turn.searcher->team) << turn.at;
        EXPECT_EQ(change, turn.change_tick) << turn.at;
    }
}

// Before his decision tick the receiver waits where he is: the wait code (211 for a man
// running onto a ball he played ahead) with no target and no speed.
TEST_F(MatchPlayerContact, TooEarlyTheReceiverWaits)
{
    MATCH_PLAYER &p = player(up, 9);
    for (const bool running : {false, true}) {
        p.place_at(375, pitch_y(p, 500), attacking(p));
        p.current = DECISION();
        p.current.action = running ? ME_PLAY_BALL_AHEAD_AND_RUN_ONTO : ME_NO_ACTION;
        match->last_ball_player = running ? &p : nullptr;
        p.ball_distance = 200;
        p.next_decision_tick = now() + 3;
        match->set_intended_receiver(&p, -1);
        lay_ball(375, pitch_y(p, 700), 0, 0, p.attacks_up ? -5 : 5, 200, now() - 2, 30, defending(p));
        p.decision = DECISION();
        p.decision.x = p.decision.y = p.decision.speed = 7;
        p.decide_as_receiver();
        EXPECT_EQ(p.decision.action, running ? ME_WAIT_FOR_BALL_PLAYED_AHEAD_AND_RUN_ONTO : ME_NO_ACTION);
        EXPECT_EQ(p.decision.x, -1);
        EXPECT_EQ(p.decision.y, -1);
        EXPECT_EQ(p.decision.speed, -1);
        EXPECT_EQ(p.decision.move_flags, 16);
    }
}

} // namespace
