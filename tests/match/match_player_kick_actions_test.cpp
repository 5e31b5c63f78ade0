#include "match/match_player.h"

#include "match_world.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_choice.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "tools/world_builder/world_match_events.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class EVENT_LIST : public MATCH_EVENT_HANDLER
{
public:
    struct RAISED
    {
        int32_t id = 0;
        uint8_t person = 0;
        uint8_t side = 0;
        uint8_t other_person = 0;
        uint8_t other_side = 0;
        int32_t number = 0;
    };
    bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                     int32_t number, uint8_t) override
    {
        raised.push_back({event_id, person, side, other_person, other_side, number});
        return true;
    }
    std::vector<RAISED> raised;
};

// Open play in a league match: the home side's kicker on the ball at the centre spot
// facing the goal he attacks, his team-mates deep in his own half, the opposing keeper on
// his line and the other opponents across the pitch 400 short of it.
class MatchPlayerKickActions : public testing::Test
{
protected:
    void SetUp() override
    {
        world = std::make_unique<MATCH_WORLD>();
        match = world->start_league_match();
        ASSERT_TRUE(match);
        reset();
    }

    // Back to the open play the tests start from, on the same match.
    void reset()
    {
        MATCH &m = *match;
        m.events_on = 0;
        m.set_intended_receiver(nullptr, -1);
        m.shooter = nullptr;
        m.waiting_player = nullptr;
        m.shot_deflected = 0;
        m.pass_counts = 0;
        m.ball_put_out_for_injury = 0;
        m.data_version = MATCH::data_version_now;
        m.possession_side = nullptr;
        m.state_flags = 0x220250;
        m.restart_kind = restart_kinds::open_play;
        m.restart_side = nullptr;
        m.set_piece_taker = nullptr;
        kicker = m.teams[0]->squad[6];
        MATCH_PLAYER &k = *kicker;
        for (int32_t i = 0; i < 11; ++i) {
            MATCH_PLAYER &mate = *m.teams[0]->squad[i];
            if (&mate != kicker)
                mate.place_at(40 + 60 * i, own(k, i == 0 ? 0 : 100), 0);
            MATCH_PLAYER &o = *m.teams[1]->squad[i];
            o.place_at(40 + 60 * i, i == 0 ? k.get_attacked_goal_line() : line(k, 400), 0);
            o.match_stats->clear();
        }
        k.on_ball_flags = 1;
        k.heading_contact = 0;
        k.pressure_valid = 0;
        k.place_at(k.centre_x, k.centre_y, k.attacks_up ? 0 : 180);
        m.ball_player = kicker;
        k.has_ball = 1;
        m.ball_x = k.x;
        m.ball_y = k.y;
        m.ball_z = 0;
        k.match_stats->clear();
        *k.team_stats = MATCH_TEAM_STATS();
        for (MATCH_TEAM *side : m.teams) {
            side->update_order();
            side->counter_attacking = 0;
        }
        if (m.referee)
            m.referee->clear_incident();
        for (MATCH_TEAM *side : m.teams) {
            side->passes_in_move = 0;
            if (side->manager)
                side->manager->clear_incident();
        }
    }

    // The y the distance short of the goal line the kicker attacks, and out from his own.
    static int32_t line(const MATCH_PLAYER &p, int32_t short_by)
    {
        return p.attacks_up ? p.get_attacked_goal_line() - short_by : p.get_attacked_goal_line() + short_by;
    }
    static int32_t own(const MATCH_PLAYER &p, int32_t out)
    {
        return p.attacks_up ? out : p.pitch_max_y - out;
    }

    // The kicker's decision and the match's chosen kick.
    void choose(int32_t code, MATCH_PLAYER *receiver, int32_t to_x, int32_t to_y, int32_t speed = 400)
    {
        KICK_DECISION &kick = match->kick;
        kick = KICK_DECISION();
        kick.action = code;
        kick.target_x = to_x;
        kick.target_y = to_y;
        kick.distance = std::abs(to_y - kicker->y) + std::abs(to_x - kicker->x);
        kick.speed = speed;
        kick.receiver = receiver;
        kicker->decision = DECISION();
        kicker->decision.action = code;
    }

    EVENT_LIST &watch()
    {
        auto list = std::make_unique<EVENT_LIST>();
        EVENT_LIST &events = *list;
        match->replace_event_handler(std::move(list));
        match->events_on = 1;
        return events;
    }

    // The shot record aimed at the point.
    void aim_shot(int32_t code, int32_t to_x, int32_t to_y, int32_t distance, int32_t speed = 900)
    {
        SHOT_RECORD &shot = match->shot;
        shot = SHOT_RECORD();
        shot.kind = code;
        shot.aim_x = to_x;
        shot.aim_y = to_y;
        shot.distance = distance;
        shot.speed = speed;
        kicker->decision = DECISION();
        kicker->decision.action = code;
    }

    void press(int32_t value)
    {
        kicker->pressure = value;
        kicker->pressure_valid = 1;
    }

    std::unique_ptr<MATCH_WORLD> world;
    std::unique_ptr<MATCH> match;
    MATCH_PLAYER *kicker = nullptr;
};

// ---- The release ----

TEST_F(MatchPlayerKickActions, AReleasedPassBecomesTheBallsFlightToItsReceiver)
{
    MATCH &m = *match;
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &mate = *m.teams[0]->squad[8];
    mate.place_at(k.x + 100, k.y, 0);
    m.teams[1]->passes_in_move = 4;
    m.restart_distance_flags = 3;
    m.restart_ready_tick = m.now - 10;
    choose(ME_NORMAL_PASS, &mate, mate.x, mate.y);
    const int32_t passes = k.passes_to[mate.team_list_index];
    k.release_ball();

    EXPECT_EQ(m.last_kick.action, ME_NORMAL_PASS);
    EXPECT_EQ(m.last_kick_code, ME_NORMAL_PASS);
    EXPECT_EQ(m.last_kick.receiver, &mate);
    EXPECT_EQ(m.last_kick.origin_x, k.x);
    EXPECT_EQ(m.last_passer, &k);
    EXPECT_EQ(m.ball_player, nullptr);
    EXPECT_EQ(k.has_ball, 0);
    EXPECT_EQ(m.expected_receiver, &mate);
    EXPECT_EQ(mate.is_intended_receiver, 1);
    EXPECT_EQ(m.expected_reception_tick, -1);
    EXPECT_EQ(k.passes_to[mate.team_list_index], passes + 1);
    EXPECT_EQ(m.teams[0]->passes_in_move, 1);
    EXPECT_EQ(m.teams[1]->passes_in_move, 0);
    EXPECT_EQ(m.restart_distance_flags, 0);
    EXPECT_EQ(m.restart_ready_tick, -1);
    EXPECT_EQ(m.balls[0]->target_x, mate.x);
    EXPECT_EQ(m.balls[0]->plot_start_tick, m.now);
    EXPECT_GT(m.balls[0]->plot_end_tick, m.now);
    EXPECT_EQ(m.next_bounce_tick, m.balls[0]->get_next_bounce_tick());
}

// The side's counter-attack ends with a pass to the keeper even forwards, or a ball more
// than 200 back towards his own goal; a pass on to a team-mate keeps it going.
TEST_F(MatchPlayerKickActions, TheCounterAttackEndsWithABallBackOrToTheKeeper)
{
    MATCH &m = *match;
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &keeper = *m.teams[0]->squad[0];
    MATCH_PLAYER &mate = *m.teams[0]->squad[8];
    const struct
    {
        const char *name;
        int32_t kicker_out;
        MATCH_PLAYER *receiver;
        int32_t target_out;
        uint8_t counter_after;
    } cases[] = {
        {"forward to the keeper", 20, &keeper, 60, 0},
        {"forward to a team-mate", 500, &mate, 600, 1},
        {"back 250 to nobody", 500, nullptr, 250, 0},
        {"back 150 to nobody", 500, nullptr, 350, 1},
    };
    for (const auto &c : cases) {
        reset();
        k.place_at(k.centre_x, own(k, c.kicker_out), k.attacks_up ? 0 : 180);
        m.ball_x = k.x;
        m.ball_y = k.y;
        keeper.place_at(k.centre_x + 30, own(k, 60), 0);
        mate.place_at(k.centre_x + 30, own(k, 600), 0);
        m.teams[0]->counter_attacking = 1;
        choose(ME_NORMAL_PASS, c.receiver, k.centre_x + 30, own(k, c.target_out));
        k.release_ball();
        EXPECT_EQ(m.teams[0]->counter_attacking, c.counter_after) << c.name;
    }
}

// A corner, a long throw and a free kick by the corner flag keep their kind for the second
// ball; the others taken end theirs, the later free kicks only from data version 101.
TEST_F(MatchPlayerKickActions, ARestartTakenKeepsOrEndsItsKind)
{
    MATCH &m = *match;
    const struct
    {
        int32_t kind;
        uint16_t version;
        bool kept;
    } cases[] = {
        {restart_kinds::corner, 105, true},
        {restart_kinds::throw_in_into_area, 105, true},
        {10, 105, true},
        {restart_kinds::penalty, 105, false},
        {restart_kinds::goal_kick, 105, false},
        {restart_kinds::throw_in, 105, false},
        {8, 105, false},
        {8, 100, true},
    };
    for (const auto &c : cases) {
        reset();
        m.state_flags = 0x220050;
        m.restart_kind = c.kind;
        m.restart_side = m.teams[0];
        m.data_version = c.version;
        m.set_piece_taker = kicker;
        choose(ME_FREE_KICK, nullptr, kicker->x, line(*kicker, 200));
        kicker->release_ball();
        EXPECT_EQ(m.restart_kind, c.kept ? c.kind : 0) << c.kind << " v" << c.version;
        EXPECT_EQ(m.restart_side, c.kept ? m.teams[0] : nullptr) << c.kind;
        EXPECT_EQ(m.set_piece_shot_tick, m.now) << c.kind;
        EXPECT_EQ(m.set_piece_taker, nullptr) << c.kind;
    }
}

// A forward kick towards a man the linesman sees offside is always noted by the referee;
// a ball played back, a throw and a kick out for an injury never raise offside. The
// release's own draw is the one-in-three roll of the managers' look, only on that path.
TEST_F(MatchPlayerKickActions, TheOfficialsLookForOffsideAtAForwardKick)
{
    MATCH &m = *match;
    ASSERT_TRUE(m.referee);
    const struct
    {
        const char *name;
        int32_t code;
        bool forward;
        bool noted;
    } cases[] = {
        {"forward pass", ME_NORMAL_PASS, true, true},
        {"pass back", ME_NORMAL_PASS, false, false},
        {"throw", ME_THROW, true, false},
        {"injury kick", ME_PUT_BALL_OUT_FOR_INJURY, true, false},
    };
    for (const auto &c : cases) {
        reset();
        MATCH_PLAYER &k = *kicker;
        MATCH_PLAYER &runner = *m.teams[0]->squad[9];
        runner.place_at(k.centre_x + 60, line(k, 100), k.attacks_up ? 0 : 180);
        choose(c.code, &runner, runner.x, c.forward ? runner.y : own(k, 300));
        k.release_ball();
        EXPECT_EQ(m.referee->incident.kind, c.noted ? MATCH_PERSON::stray_offside : 0) << c.name;
        EXPECT_EQ(m.referee->incident.figure, c.noted ? &runner : nullptr) << c.name;
    }

    // Without a look the release draws only the ball's own draw of its kick.
    reset();
    MATCH &n = *match;
    choose(ME_THROW, nullptr, kicker->x + 100, kicker->y);
    const RANDOM_SEED seed(5, 6);
    n.random.set_seed(seed);
    kicker->release_ball();
    const int32_t next = n.random.get_number(1 << 30);
    RANDOM reference(seed);
    reference.get_number(1 << 30);
    EXPECT_EQ(reference.get_number(1 << 30), next);
}

// A ball played back across his own area to nobody counts as a shot turned aside; one
// wide of the area, or to a team-mate, does not.
TEST_F(MatchPlayerKickActions, ABallBackAcrossTheOwnAreaToNobodyIsMarkedDeflected)
{
    MATCH &m = *match;
    const struct
    {
        int32_t target_x_offset;
        bool to_mate;
        uint8_t deflected;
    } cases[] = {{-100, false, 1}, {0, false, 1}, {300, false, 0}, {0, true, 0}};
    for (const auto &c : cases) {
        reset();
        MATCH_PLAYER &k = *kicker;
        k.place_at(k.centre_x, own(k, 350), k.attacks_up ? 180 : 0);
        m.ball_x = k.x;
        m.ball_y = k.y;
        MATCH_PLAYER *mate = c.to_mate ? m.teams[0]->squad[0] : nullptr;
        choose(ME_CLEARANCE, mate, k.centre_x + c.target_x_offset, own(k, 100));
        k.release_ball();
        EXPECT_EQ(m.shot_deflected, c.deflected) << c.target_x_offset << " " << c.to_mate;
    }
}

// ---- The kick handlers ----

// Which kicks count, as what, and how they are described; a throw never counts and is
// always described.
TEST_F(MatchPlayerKickActions, KicksCountAsPassesOrCrossesByTheirGroup)
{
    MATCH &m = *match;
    const struct
    {
        int32_t code;
        int32_t passes;
        int32_t crosses;
        uint8_t described_as;
    } cases[] = {
        {ME_NORMAL_PASS, 1, 0, 0}, {ME_HEADER_PASS, 1, 0, 0},
        {ME_CORNER, 0, 1, 19},     {ME_CROSS_INTO_AREA, 0, 1, 26},
        {ME_CLEARANCE, 1, 0, 0},   {ME_KICK_OFF_PASS, 0, 0, 255},
        {ME_GOAL_KICK, 0, 0, 255}, {ME_PUT_BALL_OUT_FOR_INJURY, 0, 0, 255},
        {ME_THROW, 0, 0, 17},
    };
    for (const auto &c : cases) {
        reset();
        MATCH_PLAYER &k = *kicker;
        k.last_action.clear();
        choose(c.code, nullptr, k.x + 50, line(k, 300));
        const int32_t tally = k.rating_tally;
        k.carry_out_kick(c.code);
        const bool counted = c.passes + c.crosses > 0;
        EXPECT_EQ(k.match_stats->pass_attempts, c.passes) << c.code;
        EXPECT_EQ(k.team_stats->passes_attempted, c.passes) << c.code;
        EXPECT_EQ(k.match_stats->crosses_attempted, c.crosses) << c.code;
        EXPECT_EQ(k.team_stats->crosses_attempted, c.crosses) << c.code;
        EXPECT_EQ(k.rating_tally - tally, counted ? -65 : 0) << c.code;
        EXPECT_EQ(k.last_action.code, c.described_as) << c.code;
        EXPECT_EQ(k.current.action, c.code) << c.code;
        EXPECT_EQ(k.possession_score, 0) << c.code;
        if (c.code != ME_THROW) {
            EXPECT_EQ(m.pass_counts, counted ? 1 : 0) << c.code;
        }
    }
}

// Played on while the referee holds an incident, a kick changes neither the rating nor
// the counters and leaves what he last did; a throw is still described.
TEST_F(MatchPlayerKickActions, AKickUnderAPendingIncidentDoesNotCount)
{
    MATCH &m = *match;
    ASSERT_TRUE(m.referee);
    for (const int32_t code : {ME_NORMAL_PASS, ME_CROSS_INTO_AREA, ME_CORNER, ME_THROW}) {
        reset();
        MATCH_PLAYER &k = *kicker;
        MATCH_PLAYER &victim = *m.teams[1]->squad[4];
        ASSERT_TRUE(m.referee->set_incident(&victim, victim.x, victim.y, ME_TRIP_OPPONENT, ME_TRIP_OPPONENT,
                                            nullptr, 2, 0, 0));
        k.last_action.set(10, 1, 2, 0, 3, 4, 5, 6);
        m.pass_counts = 1;
        choose(code, nullptr, k.x + 50, line(k, 300));
        const int32_t tally = k.rating_tally;
        k.carry_out_kick(code);
        EXPECT_EQ(k.rating_tally, tally) << code;
        EXPECT_EQ(k.match_stats->pass_attempts + k.match_stats->crosses_attempted, 0) << code;
        EXPECT_EQ(k.last_action.code, code == ME_THROW ? 17 : 10) << code;
        EXPECT_EQ(m.pass_counts, code == ME_THROW ? 1 : 0) << code;
    }
}

// A one-two never pauses; other passes pause on a low roll unless he is the deepest man
// and his decisions roll was not 0; crosses, headers, corners and throws always pause 2.
TEST_F(MatchPlayerKickActions, ThePauseAfterAKick)
{
    MATCH &m = *match;
    const struct
    {
        int32_t code;
        bool deepest;
        int32_t decision_roll;
        int32_t technique;
        bool pauses;
    } cases[] = {
        {ME_PASS_ONE_TWO, false, 0, 0, false},    {ME_NORMAL_PASS, false, 0, 0, true},
        {ME_NORMAL_PASS, true, 1, 0, false},      {ME_NORMAL_PASS, true, 0, 0, true},
        {ME_CROSS_INTO_AREA, true, 1, 100, true}, {ME_HEADER_PASS, false, 0, 100, true},
        {ME_THROW, false, 0, 100, true},
    };
    for (const auto &c : cases) {
        reset();
        MATCH_PLAYER &k = *kicker;
        k.match_technique = c.technique;
        k.match_anticipation = c.technique;
        m.teams[0]->deepest_player = c.deepest ? kicker : nullptr;
        k.decision_roll = c.decision_roll;
        k.next_decision_tick = m.now - 5;
        choose(c.code, nullptr, k.x + 50, line(k, 300));
        k.carry_out_kick(c.code);
        EXPECT_EQ(k.next_decision_tick, c.pauses ? m.now + 2 : m.now - 5) << c.code << " " << c.deepest;
    }
    // However often the rolls come low, a one-two is never followed by a pause.
    for (int32_t n = 0; n < 30; ++n) {
        kicker->next_decision_tick = m.now - 5;
        kicker->match_technique = n % 3;
        choose(ME_PASS_ONE_TWO, nullptr, kicker->x + 50, kicker->y);
        kicker->carry_out_kick(ME_PASS_ONE_TWO);
        EXPECT_EQ(kicker->next_decision_tick, m.now - 5);
    }
}

// The ball put out for an injury is marked only when its flight leaves the field.
TEST_F(MatchPlayerKickActions, AnInjuryKickMarksTheBallPutOutOnlyWhenItGoesOut)
{
    MATCH &m = *match;
    for (const bool out : {true, false}) {
        reset();
        MATCH_PLAYER &k = *kicker;
        choose(ME_PUT_BALL_OUT_FOR_INJURY, nullptr, out ? k.pitch_max_x + 40 : k.x + 100, k.y, 500);
        k.carry_out_kick(ME_PUT_BALL_OUT_FOR_INJURY);
        EXPECT_EQ(m.ball_put_out_for_injury, out ? 1 : 0) << out;
        EXPECT_EQ(m.pass_counts, 0);
    }
}

// ---- Shots ----

// A shot whose trial flight dies in play is a ball into the area: the kick's counters,
// not the shot's.
TEST_F(MatchPlayerKickActions, AShotThatDiesInPlayIsABallIntoTheArea)
{
    MATCH &m = *match;
    for (const int32_t code : {ME_SHOT_TYPE_DEFAULT, ME_SHOT_TYPE_HEADER_DEFAULT}) {
        reset();
        MATCH_PLAYER &k = *kicker;
        aim_shot(code, k.centre_x, line(k, 250), 250, 200);
        k.carry_out_shot(code);
        const int32_t expected = code == ME_SHOT_TYPE_DEFAULT ? ME_PASS_INTO_AREA : ME_HEADER_INTO_AREA;
        EXPECT_EQ(k.current.action, expected) << code;
        EXPECT_EQ(m.kick.action, expected) << code;
        EXPECT_EQ(m.last_kick_code, expected) << code;
        EXPECT_EQ(k.match_stats->shots, 0) << code;
        EXPECT_EQ(k.team_stats->shots, 0) << code;
        EXPECT_EQ(k.match_stats->pass_attempts, 1) << code;
        EXPECT_EQ(m.shooter, nullptr) << code;
    }
}

// On target a shot earns the larger of half its distance up to 100 and pressure plus half
// its distance plus 100 up to 300; a miss costs pressure plus distance less 400, at least
// 50. Both count a shot; only the goal one on target.
TEST_F(MatchPlayerKickActions, AShotStruckIsCountedAndRated)
{
    MATCH &m = *match;
    const struct
    {
        bool on_target;
        int32_t distance;
        int32_t pressure;
        int32_t points;
    } cases[] = {
        {true, 0, 0, 100},   {true, 500, 0, 300},  {true, 100, 20, 170},
        {false, 0, 0, -400}, {false, 500, 0, -50}, {false, 300, 60, -50},
    };
    for (const auto &c : cases) {
        reset();
        MATCH_PLAYER &k = *kicker;
        k.place_at(k.centre_x, line(k, 150), k.attacks_up ? 0 : 180);
        m.ball_x = k.x;
        m.ball_y = k.y;
        press(c.pressure);
        const int32_t beyond = k.attacks_up ? k.pitch_max_y + 20 : -20;
        aim_shot(ME_SHOT_TYPE_DEFAULT, c.on_target ? k.centre_x : k.centre_x + 150, beyond, c.distance);
        const int32_t tally = k.rating_tally;
        k.carry_out_shot(ME_SHOT_TYPE_DEFAULT);
        ASSERT_EQ(m.balls[0]->scoring_side != nullptr, c.on_target) << c.distance;
        EXPECT_EQ(k.rating_tally - tally, c.points) << c.distance << " " << c.pressure;
        EXPECT_EQ(k.match_stats->shots, 1);
        EXPECT_EQ(k.team_stats->shots, 1);
        EXPECT_EQ(k.match_stats->shots_on_target, c.on_target ? 1 : 0);
        EXPECT_EQ(k.last_action.code, c.on_target ? 3 : 4);
        EXPECT_EQ(m.shooter, &k);
        EXPECT_EQ(m.last_shot_tick, m.now);
        EXPECT_EQ(k.current.action, ME_SHOT_TYPE_DEFAULT);
        EXPECT_GE(k.next_decision_tick, m.now + 4);
    }
    // Watched, the shot is announced against the opposing keeper with its yards to fives.
    reset();
    EVENT_LIST &events = watch();
    aim_shot(ME_SHOT_TYPE_DEFAULT, kicker->centre_x, kicker->attacks_up ? kicker->pitch_max_y + 20 : -20, 540);
    kicker->carry_out_shot(ME_SHOT_TYPE_DEFAULT);
    ASSERT_EQ(events.raised.size(), 1u);
    EXPECT_EQ(events.raised[0].id, 8098);
    EXPECT_EQ(events.raised[0].other_person, kicker->get_opposing_keeper()->team_list_index);
    EXPECT_EQ(events.raised[0].number, 55);
}

// A shot comes off the counts when its own flight is blocked, and a keeper holding a shot
// that was going wide counts it on target. Once the ball has come off a defender, or the
// shooter has had it again, what is blocked or held next is no shot of his, though he is
// still the one who last shot.
TEST_F(MatchPlayerKickActions, OnlyTheShotsOwnFlightIsTakenOffOrCreditedOnTarget)
{
    MATCH &m = *match;
    enum BEFORE
    {
        nothing,
        regained,
        deflected,
    };
    const struct
    {
        bool on_target;
        BEFORE before;
        int32_t ended_by;
        int32_t shots;
        int32_t on_target_after;
    } cases[] = {
        {true, nothing, ME_INTERCEPT_BALL, 0, 0},   {true, regained, ME_INTERCEPT_BALL, 1, 1},
        {true, deflected, ME_INTERCEPT_BALL, 1, 1}, {false, nothing, ME_SAVE_HELD, 1, 1},
        {false, regained, ME_SAVE_HELD, 1, 0},      {false, deflected, ME_SAVE_HELD, 1, 0},
        {true, deflected, ME_SAVE_HELD, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ended_by << " on target " << c.on_target << " before " << c.before);
        reset();
        MATCH_PLAYER &k = *kicker;
        k.place_at(k.centre_x, line(k, 250), k.attacks_up ? 0 : 180);
        m.ball_x = k.x;
        m.ball_y = k.y;
        m.possession_side = k.team;
        m.last_ball_player = &k;
        const int32_t beyond = k.attacks_up ? k.pitch_max_y + 20 : -20;
        aim_shot(ME_SHOT_TYPE_DEFAULT, c.on_target ? k.centre_x : k.centre_x + 150, beyond, 270);
        k.carry_out_shot(ME_SHOT_TYPE_DEFAULT);
        ASSERT_EQ(k.match_stats->shots, 1);
        ASSERT_EQ(k.match_stats->shots_on_target, c.on_target ? 1 : 0);
        if (c.before == regained) {
            k.take_possession(0, 0x8000);
            choose(ME_NORMAL_PASS, nullptr, k.x + 200, k.y);
            k.carry_out_kick(ME_NORMAL_PASS);
            ASSERT_EQ(m.last_kick_code, ME_NORMAL_PASS);
        } else if (c.before == deflected) {
            // Off a defender near the goal: too near its target to have been blocked, so
            // it stays a shot.
            MATCH_PLAYER &near = *m.teams[1]->squad[5];
            near.place_at(k.centre_x + 60, line(k, 40), k.attacks_up ? 180 : 0);
            m.ball_x = near.x;
            m.ball_y = near.y;
            m.deflect_ball(&near, false, true);
            EXPECT_EQ(k.match_stats->shots, 1);
            // Turned wide of the goal.
            m.balls[0]->scoring_side = nullptr;
        }
        ASSERT_EQ(m.shooter, &k);
        ASSERT_EQ(m.last_ball_player, &k);

        // A few ticks on, a defender or the keeper meets the ball.
        m.now += 3;
        MATCH_PLAYER &last = c.ended_by == ME_SAVE_HELD ? *k.get_opposing_keeper() : *m.teams[1]->squad[4];
        if (c.ended_by == ME_SAVE_HELD)
            last.place_at(k.centre_x + 60, line(k, 10), k.attacks_up ? 180 : 0);
        else
            last.place_at(k.x, k.y + (k.attacks_up ? 10 : -10), k.attacks_up ? 180 : 0);
        m.ball_x = last.x;
        m.ball_y = last.y;
        last.ball_distance = 0;
        last.decision = last.current = DECISION();
        last.decision.action = c.ended_by;
        last.decision.detail = 1000;
        last.action();
        EXPECT_EQ(m.last_ball_player, &last);
        EXPECT_EQ(k.match_stats->shots, c.shots);
        EXPECT_EQ(k.team_stats->shots, c.shots);
        EXPECT_EQ(k.match_stats->shots_on_target, c.on_target_after);
        EXPECT_EQ(k.team_stats->shots_on_target, c.on_target_after);
    }
}

// Every shot may be taken back by a loose ball once, from where it was struck: the second
// shot of a match as well as the first, but not a pass the shooter plays once he has had
// the ball again.
TEST_F(MatchPlayerKickActions, EachShotIsTakenBackByALooseBallOnlyUntilTheShooterHasTheBallAgain)
{
    MATCH &m = *match;
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &defender = *m.teams[1]->squad[4];
    // The on-ball decision fills in the aim of every shot; the rest of the record is
    // as the last shot left it.
    aim_shot(ME_SHOT_TYPE_DEFAULT, k.centre_x + 150, k.attacks_up ? k.pitch_max_y + 20 : -20, 270);
    for (const bool regained : {false, false, true}) {
        SCOPED_TRACE(regained);
        const int32_t shots = k.match_stats->shots;
        k.place_at(k.centre_x, line(k, 250), k.attacks_up ? 0 : 180);
        m.ball_x = k.x;
        m.ball_y = k.y;
        m.ball_player = &k;
        k.has_ball = 1;
        m.possession_side = k.team;
        m.last_ball_player = &k;
        k.decision = DECISION();
        k.decision.action = ME_SHOT_TYPE_DEFAULT;
        k.carry_out_shot(ME_SHOT_TYPE_DEFAULT);
        ASSERT_EQ(k.match_stats->shots, shots + 1);
        if (regained) {
            k.take_possession(0, 0x8000);
            choose(ME_NORMAL_PASS, nullptr, k.x + 200, k.y);
            k.carry_out_kick(ME_NORMAL_PASS);
        }
        ASSERT_EQ(m.shooter, &k);
        ASSERT_EQ(m.last_toucher, &k);
        // 200 back from where it was struck, a defender goal-side of the ball turns it away.
        const int32_t back = k.attacks_up ? -1 : 1;
        m.ball_y = k.y + 200 * back;
        defender.place_at(m.ball_x, m.ball_y - 10 * back, 0);
        m.deflect_ball(&defender, false, true);
        EXPECT_EQ(m.last_toucher, &defender);
        EXPECT_EQ(k.match_stats->shots, regained ? shots + 1 : shots);
    }
}

// A shot or a penalty leaves nobody waiting for the ball as its receiver: not the shooter,
// who took it as the receiver of the pass he shot from, and not a team-mate named earlier.
TEST_F(MatchPlayerKickActions, AShotStruckIsNobodysPass)
{
    MATCH &m = *match;
    for (const bool penalty : {false, true}) {
        for (const bool himself : {true, false}) {
            reset();
            MATCH_PLAYER &k = *kicker;
            MATCH_PLAYER *mate = nullptr;
            for (int32_t i = 0; i < m.teams[0]->squad_size && !mate; ++i)
                if (m.teams[0]->squad[i] && m.teams[0]->squad[i] != &k)
                    mate = m.teams[0]->squad[i];
            ASSERT_TRUE(mate);
            MATCH_PLAYER &meant = himself ? k : *mate;
            k.place_at(k.centre_x, line(k, 150), k.attacks_up ? 0 : 180);
            m.ball_x = k.x;
            m.ball_y = k.y;
            m.set_intended_receiver(&meant, m.now + 5);
            ASSERT_EQ(meant.is_intended_receiver, 1);
            const int32_t beyond = k.attacks_up ? k.pitch_max_y + 20 : -20;
            if (penalty) {
                m.restart_kind = restart_kinds::penalty;
                m.restart_side = m.teams[0];
                m.set_piece_taker = kicker;
                aim_shot(ME_SHOT_TYPE_PENALTY_PLACED, k.centre_x + 20, beyond, 150);
                k.carry_out_penalty(ME_SHOT_TYPE_PENALTY_PLACED);
            } else {
                aim_shot(ME_SHOT_TYPE_DEFAULT, k.centre_x, beyond, 150);
                k.carry_out_shot(ME_SHOT_TYPE_DEFAULT);
            }
            EXPECT_EQ(m.shooter, &k) << penalty << himself;
            EXPECT_EQ(m.expected_receiver, nullptr) << penalty << himself;
            EXPECT_EQ(m.expected_reception_tick, -1) << penalty << himself;
            EXPECT_EQ(meant.is_intended_receiver, 0) << penalty << himself;
        }
    }
}

// The man who kicks the ball is the last to have touched it, whoever touched it before:
// a shot that then flies wide off nobody is a goal kick, not a corner.
TEST_F(MatchPlayerKickActions, WhoeverKicksTheBallTouchedItLast)
{
    MATCH &m = *match;
    enum class KICK { pass, shot, penalty };
    for (const KICK kind : {KICK::pass, KICK::shot, KICK::penalty}) {
        reset();
        MATCH_PLAYER &k = *kicker;
        MATCH_PLAYER &defender = *m.teams[1]->squad[3];
        m.last_toucher = &defender;
        k.place_at(k.centre_x, line(k, 150), k.attacks_up ? 0 : 180);
        m.ball_x = k.x;
        m.ball_y = k.y;
        const int32_t wide = k.attacks_up ? k.pitch_max_y + 20 : -20;
        if (kind == KICK::pass) {
            MATCH_PLAYER &mate = *m.teams[0]->squad[8];
            mate.place_at(k.x + 100, k.y, 0);
            choose(ME_NORMAL_PASS, &mate, mate.x, mate.y);
            k.release_ball();
        } else if (kind == KICK::shot) {
            aim_shot(ME_SHOT_TYPE_DEFAULT, k.centre_x + 200, wide, 150);
            k.carry_out_shot(ME_SHOT_TYPE_DEFAULT);
        } else {
            m.restart_kind = restart_kinds::penalty;
            m.restart_side = m.teams[0];
            m.set_piece_taker = kicker;
            aim_shot(ME_SHOT_TYPE_PENALTY_PLACED, k.centre_x + 20, wide, 150);
            k.carry_out_penalty(ME_SHOT_TYPE_PENALTY_PLACED);
        }
        EXPECT_EQ(m.last_toucher, &k) << static_cast<int>(kind);
    }
}

// With a team-mate seen offside by the linesman the ball is struck but no shot counts and
// no rating changes; the referee notes the offside.
TEST_F(MatchPlayerKickActions, AShotWithATeamMateOffsideIsStruckButNotCounted)
{
    MATCH &m = *match;
    ASSERT_TRUE(m.referee);
    MATCH_PLAYER &k = *kicker;
    k.place_at(k.centre_x, line(k, 250), k.attacks_up ? 0 : 180);
    m.ball_x = k.x;
    m.ball_y = k.y;
    MATCH_PLAYER &runner = *m.teams[0]->squad[9];
    runner.place_at(k.centre_x + 20, line(k, 60), k.attacks_up ? 0 : 180);
    press(0);
    aim_shot(ME_SHOT_TYPE_DEFAULT, k.centre_x, k.attacks_up ? k.pitch_max_y + 20 : -20, 250);
    const int32_t tally = k.rating_tally;
    k.carry_out_shot(ME_SHOT_TYPE_DEFAULT);
    EXPECT_EQ(m.balls[0]->plot_start_tick, m.now);
    EXPECT_EQ(m.balls[0]->target_x, k.centre_x);
    EXPECT_EQ(m.shooter, &k);
    EXPECT_EQ(k.match_stats->shots, 0);
    EXPECT_EQ(k.team_stats->shots, 0);
    EXPECT_EQ(k.rating_tally, tally);
    EXPECT_EQ(m.referee->incident.kind, MATCH_PERSON::stray_offside);
    EXPECT_EQ(m.referee->incident.figure, &runner);
}

// A penalty is struck on the ball itself without a word: a shot and a penalty taken, and
// on target 500 rating points; the restart is over.
TEST_F(MatchPlayerKickActions, APenaltyIsStruckWithoutAnEvent)
{
    MATCH &m = *match;
    EVENT_LIST &events = watch();
    MATCH_PLAYER &k = *kicker;
    k.place_at(k.centre_x, line(k, 120), k.attacks_up ? 0 : 180);
    m.ball_x = k.x;
    m.ball_y = k.y;
    m.restart_kind = restart_kinds::penalty;
    m.restart_side = m.teams[0];
    m.set_piece_taker = kicker;
    aim_shot(ME_SHOT_TYPE_PENALTY_PLACED, k.centre_x + 20, k.attacks_up ? k.pitch_max_y + 20 : -20, 120);
    const int32_t tally = k.rating_tally;
    k.carry_out_penalty(ME_SHOT_TYPE_PENALTY_PLACED);
    ASSERT_TRUE(m.balls[0]->scoring_side);
    EXPECT_TRUE(events.raised.empty());
    EXPECT_EQ(k.rating_tally - tally, 500);
    EXPECT_EQ(k.match_stats->shots, 1);
    EXPECT_EQ(k.match_stats->penalties_taken, 1);
    EXPECT_EQ(k.team_stats->penalties_taken, 1);
    EXPECT_EQ(k.match_stats->shots_on_target, 1);
    EXPECT_EQ(k.last_action.code, 24);
    EXPECT_EQ(m.restart_kind, 0);
    EXPECT_EQ(m.restart_side, nullptr);
    EXPECT_EQ(m.set_piece_taker, nullptr);
    EXPECT_EQ(m.shooter, &k);
    EXPECT_EQ(m.set_piece_shot_tick, m.now);
    EXPECT_TRUE(k.next_decision_tick == m.now + 4 || k.next_decision_tick == m.now + 8);
}

// The action executor hands the kick and shot codes to their handlers.
TEST_F(MatchPlayerKickActions, TheExecutorCarriesOutKicksAndShots)
{
    MATCH &m = *match;
    MATCH_PLAYER &mate = *m.teams[0]->squad[8];
    mate.place_at(kicker->x + 120, kicker->y, 0);
    choose(ME_NORMAL_PASS, &mate, mate.x, mate.y);
    kicker->action();
    EXPECT_EQ(kicker->current.action, ME_NORMAL_PASS);
    EXPECT_EQ(m.expected_receiver, &mate);

    reset();
    aim_shot(ME_SHOT_TYPE_POWER, kicker->centre_x, kicker->attacks_up ? kicker->pitch_max_y + 20 : -20, 550);
    kicker->action();
    EXPECT_EQ(kicker->current.action, ME_SHOT_TYPE_POWER);
    EXPECT_EQ(m.shooter, kicker);
}

// ---- Commentary ----

// With events off nothing is raised and nothing drawn for the commentary, and the
// counters still move.
TEST_F(MatchPlayerKickActions, WithEventsOffNoEventIsChosenAndTheCountersMove)
{
    MATCH &m = *match;
    ASSERT_EQ(m.events_on, 0);
    MATCH_PLAYER &k = *kicker;
    choose(ME_KICK_OFF_PASS, nullptr, k.x, k.y);
    EXPECT_EQ(k.choose_kick_event(), MATCH_PLAYER::no_event);
    aim_shot(ME_SHOT_TYPE_LOB, k.centre_x, line(k, 0), 300);
    uint8_t flag = 1;
    const RANDOM before = m.random;
    EXPECT_EQ(k.choose_shot_event(), MATCH_PLAYER::no_event);
    EXPECT_EQ(k.choose_foul_event(ME_TRIP_OPPONENT, ME_SLIDE_TACKLE, flag), MATCH_PLAYER::no_event);
    EXPECT_EQ(flag, 1);
    RANDOM copy = before;
    EXPECT_EQ(m.random.get_number(1 << 30), copy.get_number(1 << 30));

    choose(ME_CROSS_INTO_AREA, nullptr, k.x + 50, line(k, 100));
    k.carry_out_kick(ME_CROSS_INTO_AREA);
    EXPECT_EQ(k.match_stats->crosses_attempted, 1);
}

// A watched kick is announced with its other party and its length in yards to fives: the
// kick-off and the injury kick have their own events, the injury kick naming the man hurt.
TEST_F(MatchPlayerKickActions, AWatchedKickIsAnnounced)
{
    MATCH &m = *match;
    EVENT_LIST &events = watch();
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &hurt = *m.teams[1]->squad[3];
    m.waiting_player = &hurt;
    choose(ME_PUT_BALL_OUT_FOR_INJURY, nullptr, k.pitch_max_x + 40, k.y, 500);
    m.kick.distance = 180;
    k.release_ball();
    ASSERT_EQ(events.raised.size(), 1u);
    EXPECT_EQ(events.raised[0].id, 8423);
    EXPECT_EQ(events.raised[0].person, k.team_list_index);
    EXPECT_EQ(events.raised[0].other_person, hurt.team_list_index);
    EXPECT_EQ(events.raised[0].other_side, hurt.side);
    EXPECT_EQ(events.raised[0].number, 20);

    reset();
    EVENT_LIST &again = watch();
    choose(ME_KICK_OFF_PASS, nullptr, kicker->x - 30, kicker->y);
    m.kick.distance = 30;
    kicker->release_ball();
    ASSERT_EQ(again.raised.size(), 1u);
    EXPECT_EQ(again.raised[0].id, 8052);
    EXPECT_EQ(again.raised[0].other_person, 255);
    EXPECT_EQ(again.raised[0].other_side, 1 - kicker->side);
    EXPECT_EQ(again.raised[0].number, 5);

    // Every other kick is described from the kick ranges.
    for (const int32_t code :
         {ME_NORMAL_PASS, ME_CROSS_INTO_AREA, ME_HEADER_PASS, ME_CLEARANCE, ME_PASS_ONE_TWO}) {
        reset();
        watch();
        choose(code, m.teams[0]->squad[8], kicker->x + 100, kicker->y + 80);
        const int32_t id = kicker->choose_kick_event();
        EXPECT_TRUE((id >= 8045 && id <= 8294) || (id >= 8360 && id <= 8530)) << code << " " << id;
    }
}

// The shot events by kind, distance and angle.
TEST_F(MatchPlayerKickActions, ShotEventsByKindDistanceAndAngle)
{
    MATCH &m = *match;
    watch();
    MATCH_PLAYER &k = *kicker;
    const struct
    {
        int32_t code;
        int32_t distance;
        int32_t previous_action;
        int32_t ball_height;
        int32_t event_id;
    } cases[] = {
        {ME_SHOT_TYPE_BICYCLE_KICK, 300, 0, 0, 8105},
        {ME_SHOT_TYPE_BICYCLE_KICK, 100, 0, 0, 8081},
        {ME_SHOT_TYPE_HEADER_DEFAULT, 300, ME_DIVE_TO_HEAD_BALL, 0, 8110},
        {ME_SHOT_TYPE_HEADER_POWER, 100, 0, 0, 8082},
        {ME_SHOT_TYPE_FREE_KICK, 350, 0, 0, 8111},
        {ME_SHOT_TYPE_FREE_KICK, 200, 0, 0, 8126},
        {ME_SHOT_TYPE_MAKE_SURE, 100, 0, 0, 8093},
        {ME_SHOT_TYPE_DEFAULT, 300, 0, 0, 8098},
        {ME_SHOT_TYPE_DEFAULT, 300, 0, 6, 8107},
        {ME_SHOT_TYPE_POWER, 300, 0, 3, 8108},
    };
    k.place_at(k.centre_x, line(k, 200), k.attacks_up ? 0 : 180);
    for (const auto &c : cases) {
        aim_shot(c.code, k.centre_x, line(k, 0), c.distance);
        k.current.action = c.previous_action;
        m.ball_z = c.ball_height;
        EXPECT_EQ(k.choose_shot_event(), c.event_id) << c.code << " " << c.distance;
    }
}

// A contact's own event clears the flag; otherwise the foul names the event.
TEST_F(MatchPlayerKickActions, FoulEventsByContactOrFoul)
{
    watch();
    uint8_t flag = 1;
    EXPECT_EQ(kicker->choose_foul_event(ME_TRIP_OPPONENT, ME_SLIDE_TACKLE, flag), 8449);
    EXPECT_EQ(flag, 0);
    flag = 1;
    EXPECT_EQ(kicker->choose_foul_event(ME_TRIP_OPPONENT, 0, flag), 8170);
    EXPECT_EQ(flag, 1);
}

// A remark applies once a side a match: one his side has had never applies again.
TEST_F(MatchPlayerKickActions, ARemarkAppliesOnceASide)
{
    MATCH &m = *match;
    watch();
    MATCH_PLAYER &k = *kicker;
    k.rating_points = 9500;
    EXPECT_TRUE(k.event_applies(8607));
    m.raised_events[k.side][607] = 1;
    EXPECT_FALSE(k.event_applies(8607));
    EXPECT_TRUE(k.event_applies(8608));
    EXPECT_FALSE(k.event_applies(8531));
    m.events_on = 0;
    EXPECT_FALSE(k.event_applies(8608));
}

// Every id the kicks, shots, fouls and remarks can raise has a text in the authored match
// events file.
TEST(MatchEventChoice, EveryIdTheChoiceCanGiveHasAText)
{
    int32_t length = 0;
    const char *text = get_match_events_text(length);
    ASSERT_TRUE(text);
    std::istringstream lines(std::string(text, static_cast<size_t>(length)));
    std::set<int32_t> with_text;
    int32_t current = -1;
    std::string line;
    for (int32_t n = 0; n < 100000 && std::getline(lines, line); ++n) {
        if (line.rfind('=', 0) == 0)
            current = 8000 + std::stoi(line.substr(1));
        else if (line.rfind("G ", 0) == 0 && current >= 0 && line.find(':') + 2 < line.size())
            with_text.insert(current);
    }
    int32_t count = 0;
    const int32_t *ids = get_player_event_ids(count);
    ASSERT_GT(count, 100);
    for (int32_t i = 0; i < count; ++i)
        EXPECT_TRUE(with_text.count(ids[i])) << ids[i];
    int32_t rules = 0;
    const KICK_EVENT_RULE *table = get_kick_event_rules(rules);
    ASSERT_GT(rules, 0);
    EXPECT_EQ(table[rules - 1].mask, 0u);
    for (int32_t i = 0; i < rules; ++i) {
        const int32_t id = table[i].event_id;
        EXPECT_TRUE((id >= 8045 && id <= 8294) || (id >= 8360 && id <= 8530)) << id;
    }
}

} // namespace
