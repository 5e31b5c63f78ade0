#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char no_decision[] = "MATCH_PLAYER::action() - No decision found";

class EVENT_LIST : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t, uint8_t, uint8_t, uint8_t, int32_t, uint8_t) override
    {
        ids.push_back(event_id);
        return true;
    }
    bool has(int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    std::vector<int32_t> ids;
};

// Two sides in the second half with the ball in play, every player on the pitch standing
// in a known place: the home side attacks towards y = 0's far end.
class MatchPlayerThink : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 231);
        grounds[1] = world->add_ground(world->cities[1], 232);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override { set_up(RANDOM_SEED(9, 2)); }

    void set_up(RANDOM_SEED seed)
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]), seed, false,
                                  true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        auto list = std::make_unique<EVENT_LIST>();
        events = list.get();
        match->replace_event_handler(std::move(list));
        match->events_on = 1;
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->started = 1;
        match->now = match->clock = 3200;
        match->next_decision_tick = match->now + 100;
        match->ball_player = nullptr;
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                p.place_at(100 + 50 * i, side == 0 ? 400 : 700, 0);
                p.ball_distance = 1000;
                p.decision = DECISION();
                p.current = DECISION();
                p.next_decision_tick = match->now;
            }
        clear_captured_reports();
    }

    // A fresh match whose draws have moved on by the round: the judgements that may turn
    // a code into another come out differently each round.
    void set_up_round(int32_t round)
    {
        set_up(RANDOM_SEED(9, 2));
        for (int32_t i = 0; i < 3 * round; ++i)
            match->random.get_number(1000);
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    // The pitch y this far from the player's own goal line.
    static int32_t own_y(const MATCH_PLAYER &p, int32_t from_own_line)
    {
        return p.attacks_up ? from_own_line : p.pitch_max_y - from_own_line;
    }
    // The ball kicked from a spot towards a target, lifted so that it comes down.
    void kick_ball(int32_t from_x, int32_t from_y, int32_t to_x, int32_t to_y, int32_t tag)
    {
        put_ball_at(from_x, from_y);
        BALL_KICK kick;
        kick.target_x = to_x;
        kick.target_y = to_y;
        kick.speed = 300;
        kick.lift = 4;
        kick.tag = tag;
        match->balls[0]->plot_kick(kick);
    }
    // Where the ball next comes down.
    void get_landing(int32_t &at_x, int32_t &at_y)
    {
        const MATCH_BALL &ball = *match->balls[0];
        int32_t height = 0, pace = 0;
        ball.get_position_at(at_x, at_y, height, pace, ball.get_next_bounce_tick());
    }
    void put_ball_at(int32_t at_x, int32_t at_y)
    {
        match->balls[0]->place(at_x, at_y, 0);
        match->ball_x = at_x;
        match->ball_y = at_y;
        match->ball_z = 0;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    EVENT_LIST *events = nullptr;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerThink::world;
STADIUM *MatchPlayerThink::grounds[2] = {};
TEAM *MatchPlayerThink::sides[2] = {};

// ---- Think ----

// A man on the ball waits until his decision is due, the waiting costing him control
// each processed tick; then he decides and the waiting stops.
TEST_F(MatchPlayerThink, AManOnTheBallWaitsUntilHisDecisionIsDue)
{
    MATCH_PLAYER &p = player(0, 6);
    p.has_ball = 1;
    match->ball_player = &p;
    p.set_next_decision(match->now + 10, true);
    p.possession_score = 400;
    const int32_t due = p.next_decision_tick;
    int32_t waits = 0;
    for (; match->now < due; match->now += 3, ++waits) {
        const int32_t before = p.possession_score;
        p.decision.action = ME_RUN_WITH_BALL;
        p.think();
        EXPECT_EQ(p.decision.action, ME_WAITING_TO_MAKE_ON_BALL_DECISION) << match->now;
        EXPECT_EQ(p.decision.detail, before + 200) << match->now;
        EXPECT_EQ(p.possession_score, before - 50) << match->now;
    }
    EXPECT_EQ(waits, 4);
    p.decision.action = ME_WAITING_TO_MAKE_ON_BALL_DECISION;
    p.think();
    EXPECT_NE(p.decision.action, ME_WAITING_TO_MAKE_ON_BALL_DECISION);

    // One who may decide early does not wait; a taker stepping up keeps his decision.
    p.set_next_decision(match->now + 10, false);
    p.decision.action = ME_WAITING_TO_MAKE_ON_BALL_DECISION;
    p.think();
    EXPECT_NE(p.decision.action, ME_WAITING_TO_MAKE_ON_BALL_DECISION);
    p.set_next_decision(match->now + 10, true);
    p.current.action = ME_STEP_UP_TO_TAKE_SET_PIECE;
    p.decision.action = ME_RUN_WITH_BALL;
    const int32_t kept = p.possession_score;
    p.think();
    EXPECT_EQ(p.decision.action, ME_RUN_WITH_BALL);
    EXPECT_EQ(p.possession_score, kept);
}

// While the ball is out for an injury every man off the ball stands while the injured
// man is down; once he is seen to only the side that put the ball out waits.
TEST_F(MatchPlayerThink, AtAnInjuryStoppageThePlayersStand)
{
    match->ball_put_out_for_injury = 1;
    match->waiting_player = &player(1, 8);
    match->last_passer = &player(0, 3);
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t i = 0; i < 11; ++i) {
            MATCH_PLAYER &p = player(side, i);
            p.decision.action = ME_MOVE_TO_TACTIC_POS;
            p.think();
            EXPECT_EQ(p.decision.action, ME_NO_ACTION) << side << " " << i;
        }
    match->waiting_player = nullptr;
    for (int32_t side = 0; side < 2; ++side) {
        MATCH_PLAYER &p = player(side, 7);
        p.decision.action = ME_MOVE_TO_TACTIC_POS;
        p.think();
        EXPECT_EQ(p.decision.action, side == 0 ? ME_NO_ACTION : ME_MOVE_TO_TACTIC_POS) << side;
    }
}

// Violent conduct breaks out only while play is stopped in a running period: a hot-headed
// man with a grudge makes for his man, 20 short of where he will be, and never while
// the ball is live.
TEST_F(MatchPlayerThink, ViolentConductNeverBreaksOutWhileTheBallIsLive)
{
    MATCH_PLAYER &p = player(0, 6);
    MATCH_PLAYER &rival = player(1, 4);
    p.place_at(300, 500, 0);
    rival.place_at(300, 600, 180);
    p.grudge_target = &rival;
    p.work_rate_bias = 100;
    for (int32_t i = 0; i < 5000; ++i) {
        p.decision = DECISION();
        p.think();
        ASSERT_NE(p.decision.action, ME_MOVE_ANGRILY_TOWARDS_PLAYER) << i;
        ASSERT_NE(p.decision.detail, 10000) << i;
    }
    match->state_flags &= ~match_states::ball_in_play;
    int32_t tries = 0;
    for (; tries < 5000 && p.decision.action != ME_MOVE_ANGRILY_TOWARDS_PLAYER; ++tries)
        p.think();
    ASSERT_EQ(p.decision.action, ME_MOVE_ANGRILY_TOWARDS_PLAYER) << tries;
    EXPECT_EQ(p.decision.mark_index, rival.team_list_index);
    EXPECT_EQ(p.decision.speed, p.get_running_speed());
    EXPECT_EQ(p.decision.x, 300);
    EXPECT_EQ(p.decision.y, 580);

    // A grudge against a man gone from the pitch finds nobody.
    rival.pitch_status = pitch_statuses::substituted;
    p.decision = DECISION();
    for (int32_t i = 0; i < 2000; ++i)
        ASSERT_FALSE(p.decide_violent_conduct());
}

// Without a grudge the nearest opponent within 30 is assaulted: he goes down whatever he
// was about to do, at the end of the list of imposed actions.
TEST_F(MatchPlayerThink, AnAssaultImposesGoingDownOnTheVictim)
{
    MATCH_PLAYER &p = player(0, 6);
    MATCH_PLAYER &victim = player(1, 4);
    p.place_at(300, 500, 0);
    victim.place_at(300, 510, 180);
    p.work_rate_bias = 100;
    match->state_flags &= ~match_states::ball_in_play;
    victim.decision.action = ME_MOVE_TO_TACTIC_POS;
    match->teams[1]->ball_order_list[0] = &victim;
    match->teams[1]->ball_order_count = 1;
    p.pressure_valid = 0;
    int32_t tries = 0;
    while (tries < 100000 && !p.decide_violent_conduct())
        ++tries;
    ASSERT_LT(tries, 100000);
    EXPECT_TRUE(p.decision.action >= ME_PUNCH_OPPONENT && p.decision.action <= ME_SHOVE_OPPONENT)
        << p.decision.action;
    EXPECT_EQ(p.decision.mark_index, victim.team_list_index);
    EXPECT_EQ(p.decision.detail, 10000);
    EXPECT_EQ(victim.decision.action, ME_GET_ASSAULTED);
    EXPECT_EQ(victim.action_imposed, 1);
    EXPECT_EQ(victim.imposed_tick, match->now);
    ASSERT_GT(match->imposed_count, 0);
    EXPECT_EQ(match->imposed_players[match->imposed_count - 1], &victim);
    // The imposed action stands through his own think.
    victim.think();
    EXPECT_EQ(victim.decision.action, ME_GET_ASSAULTED);
    // Carried out, it is over: once up again he decides for himself, and is not left on
    // the ground for the rest of the match.
    victim.action();
    EXPECT_EQ(victim.current.action, ME_GET_ASSAULTED);
    EXPECT_EQ(victim.action_imposed, 0);
    match->now = std::max(match->now, victim.next_decision_tick);
    victim.think();
    EXPECT_NE(victim.decision.action, ME_GET_ASSAULTED);
}

// A mark is counted once on the man it names by his place in his side's list, unless he
// is left 40 behind in play or is no longer on the pitch; the next think takes it back.
TEST_F(MatchPlayerThink, MarksAreCountedOnceOnTheManTheyName)
{
    MATCH_PLAYER &first = player(0, 6);
    MATCH_PLAYER &second = player(0, 7);
    MATCH_PLAYER &mark = player(1, 9);
    // Behind is towards the goal line he defends.
    const int32_t back = first.attacks_up ? -1 : 1;
    const auto mark_him = [&](MATCH_PLAYER &marker, int32_t index) {
        marker.decision.action = ME_MOVE_TO_MARK_PLAYER;
        marker.decision.mark_index = static_cast<int8_t>(index);
        marker.think();
    };
    first.place_at(300, 500, 0);
    second.place_at(320, 500, 0);
    // With the clock stopped nobody decides off the ball: the marks set here stand.
    match->state_flags &= ~match_states::timed_play;

    mark.place_at(300, 500 + 50 * back, 0);
    mark_him(first, mark.team_list_index);
    EXPECT_EQ(mark.marker_count, 0) << "50 behind in play";
    EXPECT_EQ(first.marked_player, nullptr);

    mark.place_at(300, 500 + 30 * back, 0);
    mark_him(first, mark.team_list_index);
    mark_him(second, mark.team_list_index);
    EXPECT_EQ(mark.marker_count, 2);
    EXPECT_EQ(mark.first_marker, &first);
    EXPECT_EQ(second.marked_player, &mark);

    // The first marker's next think takes his count back, once, whatever he decides.
    first.decision = DECISION();
    first.think();
    first.think();
    EXPECT_EQ(mark.marker_count, 1);
    EXPECT_EQ(mark.first_marker, nullptr);
    mark.marker_count = 0;
    second.decision = DECISION();
    second.think();
    EXPECT_EQ(mark.marker_count, 0) << "never below 0";

    // Places out of range, and a man substituted, are nobody.
    for (const int32_t index : {-1, 23, 100})
        mark_him(first, index);
    mark.pitch_status = pitch_statuses::substituted;
    mark_him(first, mark.team_list_index);
    EXPECT_EQ(first.marked_player, nullptr);
    EXPECT_EQ(mark.marker_count, 0);

    // A substitute who came on is marked by his own place.
    MATCH_PLAYER &substitute = player(1, 12);
    substitute.pitch_status = pitch_statuses::on_pitch;
    substitute.place_at(300, 520, 0);
    mark_him(first, substitute.team_list_index);
    EXPECT_EQ(substitute.marker_count, 1);
    EXPECT_EQ(first.marked_player, &substitute);
}

// ---- The executor ----

// Codes with nothing to carry them out are warned of, neither move nor commit, and bring
// the match's next decision forward to his; a wait for the ball's contact is no error.
TEST_F(MatchPlayerThink, ACodeWithNothingToCarryItOutIsWarnedOf)
{
    MATCH_PLAYER &p = player(0, 6);
    const struct
    {
        int32_t code;
        int32_t warnings;
    } cases[] = {{4242, 1}, {ME_STEP_BACK_TO_TAKE_SET_PIECE, 1}, {ME_STEP_UP_TO_TAKE_SET_PIECE, 1},
                 {ME_STRAY_OFFSIDE, 1}, {3, 0}};
    for (const auto &c : cases) {
        clear_captured_reports();
        match->next_decision_tick = match->now + 100;
        p.set_next_decision(match->now + 7, false);
        p.current.action = ME_MOVE_TO_TACTIC_POS;
        p.decision.action = c.code;
        p.decision.x = 600;
        p.decision.y = 900;
        const int32_t plot_end = p.plot_end_tick;
        p.action();
        EXPECT_EQ(count_captured_reports(no_decision), c.warnings) << c.code;
        EXPECT_EQ(get_captured_reports().size(), size_t(c.warnings)) << c.code;
        EXPECT_EQ(p.current.action, ME_MOVE_TO_TACTIC_POS) << c.code;
        EXPECT_EQ(p.plot_end_tick, plot_end) << c.code;
        EXPECT_EQ(match->next_decision_tick, match->now + 7) << c.code;
    }
    ASSERT_EQ(get_captured_reports().size(), 0u);
    p.decision.action = 4242;
    p.action();
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].body, std::string("Warning 0x0001: ") + no_decision);
}

// A man who cannot be bothered stands for 4 ticks at a small cost when his effort roll
// is made, 16 at a larger one when not; one too tired stands 16. Both commit.
TEST_F(MatchPlayerThink, AManWhoWillNotRunStandsAndLosesRating)
{
    MATCH_PLAYER &p = player(0, 6);
    p.place_at(300, 500, 0);
    p.move_to(600, 900, p.get_running_speed(), 0);
    ASSERT_GT(p.plot_end_tick, match->now);
    for (const int32_t code : {ME_CANT_BE_ARSED, ME_TOO_TIRED}) {
        for (int32_t round = 0; round < 6; ++round) {
            p.move_to(600, 900, p.get_running_speed(), 0);
            p.decision.action = code;
            RANDOM copy = match->random;
            copy.get_number(p.match_decisions + 5);
            const int32_t a = copy.get_number(p.work_rate_bias);
            const int32_t b = copy.get_number(200);
            const bool effort = code == ME_CANT_BE_ARSED && copy.get_number(p.match_work_rate + (a > b ? 20 : 2)) != 0;
            const int32_t rating = p.rating_points;
            p.action();
            const int32_t pause = code == ME_TOO_TIRED ? 16 : (effort ? 4 : 16);
            const int32_t cost = code == ME_TOO_TIRED ? -3 : (effort ? -3 : -10);
            EXPECT_EQ(p.next_decision_tick, match->now + pause) << code;
            EXPECT_EQ(p.may_decide_early, 0) << code;
            EXPECT_EQ(p.rating_points - rating, cost) << code;
            EXPECT_EQ(p.plot_end_tick, match->now) << code << ": he stops where he is";
            EXPECT_EQ(p.current.action, code);
        }
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// The foul judgement runs within 50 of the ball or for a foul code only: at 50 with no
// foul code the only draw is the executor's own.
TEST_F(MatchPlayerThink, TheFoulJudgementIsSkippedAwayFromTheBall)
{
    MATCH_PLAYER &p = player(0, 6);
    MATCH_PLAYER &victim = player(1, 4);
    for (const int32_t distance : {50, 49}) {
        p.ball_distance = distance;
        p.decision.action = ME_CONTINUE_MOVE_TO_BALL;
        p.decision.opponent_index = static_cast<int8_t>(victim.team_list_index);
        RANDOM copy = match->random;
        copy.get_number(p.match_decisions + 5);
        p.action();
        const bool untouched = match->random.get_number(1 << 30) == copy.get_number(1 << 30);
        EXPECT_EQ(untouched, distance == 50) << distance;
    }
}

// Without a man named, only a handball is noted by those who see one.
TEST_F(MatchPlayerThink, WithNoOpponentOnlyAHandballIsNoted)
{
    MATCH_PLAYER &p = player(0, 6);
    put_ball_at(p.x, p.y);
    p.ball_distance = 0;
    MATCH_PERSON *watchers[] = {&p, match->teams[0]->manager, match->teams[1]->manager};
    bool handball_seen = false;
    for (int32_t round = 0; round < 20; ++round) {
        for (MATCH_PERSON *watcher : watchers)
            watcher->clear_incident();
        match->referee->clear_incident();
        p.decision = DECISION();
        p.decision.action = round % 2 ? ME_HANDBALL : ME_TRIP_OPPONENT;
        p.action();
        for (MATCH_PERSON *watcher : watchers) {
            if (!watcher->has_incident())
                continue;
            EXPECT_EQ(watcher->incident.kind, ME_HANDBALL) << round;
            EXPECT_EQ(watcher->incident.second_figure, nullptr);
            EXPECT_EQ(watcher->incident.figure, &p);
            handball_seen = true;
        }
    }
    EXPECT_TRUE(handball_seen);
}

// A dive that the referee takes for a foul is not noted as a dive, but the diver's
// standing drops all the same: by half of a poor standing, else by 10. A dive with no
// foul found in the attacking third is noted.
TEST_F(MatchPlayerThink, ADiveCostsTheDiverHisStanding)
{
    const struct
    {
        int32_t code, standing, after;
        bool dive_noted;
    } cases[] = {{ME_TRIP_OPPONENT, -60, -90, false},
                 {ME_TRIP_OPPONENT, 40, 30, false},
                 {ME_CONTINUE_MOVE_TO_BALL, 0, -10, true},
                 // A man who has dived again and again: his standing stops at its floor,
                 // the lowest from which a draw below 240 - standing can still be made.
                 {ME_CONTINUE_MOVE_TO_BALL, -2032255081, 240 - INT32_MAX, true},
                 {ME_CONTINUE_MOVE_TO_BALL, 240 - INT32_MAX, 240 - INT32_MAX, true}};
    for (const auto &c : cases) {
        for (int32_t round = 0; round < 10; ++round) {
            set_up_round(round);
            MATCH_PLAYER &p = player(0, 6);
            MATCH_PLAYER &diver = player(1, 4);
            const int32_t at_y = diver.get_attacked_goal_line() == 0 ? 200 : diver.get_attacked_goal_line() - 200;
            diver.place_at(300, at_y, 0);
            p.place_at(300, at_y + 10, 180);
            ASSERT_TRUE(diver.is_in_attacking_third());
            put_ball_at(300, at_y + 5);
            p.ball_distance = 5;
            diver.current.action = ME_TAKE_A_DIVE;
            diver.standing = c.standing;
            p.decision.action = c.code;
            p.decision.opponent_index = static_cast<int8_t>(diver.team_list_index);
            p.action();
            if (p.current.action != c.code && c.code == ME_TRIP_OPPONENT)
                continue; // the referee saw something else: another round
            EXPECT_EQ(diver.standing, c.after) << c.code << " " << c.standing;
            const FIGURE_INCIDENT &noted = match->referee->incident;
            EXPECT_EQ(noted.kind == ME_TAKE_A_DIVE, c.dive_noted) << c.code;
            if (c.dive_noted) {
                EXPECT_EQ(noted.figure, &diver);
                EXPECT_EQ(noted.value, 2);
                EXPECT_EQ(noted.flag_1, 5);
            }
            break;
        }
    }
}

// A taker stepping back whose run has ended steps up to the ball: the event, the step up
// and its contact announced, and nothing carried out or committed; waiting to find his
// set piece, he does not.
TEST_F(MatchPlayerThink, ATakerWhoseRunHasEndedStepsUp)
{
    for (const int32_t code : {ME_FREE_KICK, ME_WAIT_TO_FIND_SET_PIECE_ACTION}) {
        SetUp();
        MATCH_PLAYER &p = player(0, 6);
        put_ball_at(300, 500);
        p.place_at(300, 470, 0);
        p.has_ball = 1;
        match->ball_player = &p;
        p.on_ball_flags = 0x80;
        p.current.action = ME_STEP_BACK_TO_TAKE_SET_PIECE;
        p.decision.action = code;
        ASSERT_LE(p.plot_end_tick, match->now);
        p.action();
        const bool stepped = code == ME_FREE_KICK;
        EXPECT_EQ(events->has(8141), stepped) << code;
        EXPECT_EQ(p.current.action, stepped ? ME_STEP_UP_TO_TAKE_SET_PIECE : ME_STEP_BACK_TO_TAKE_SET_PIECE) << code;
        EXPECT_EQ(p.decision.action, code);
        if (stepped) {
            EXPECT_GT(p.plot_end_tick, match->now);
            EXPECT_EQ(p.contact_tick_1, p.plot_end_tick);
            EXPECT_EQ(p.next_decision_tick, p.plot_end_tick);
            EXPECT_EQ(p.may_decide_early, 0);
            EXPECT_LT(std::abs(p.current.y - 500), 20);
        }
        EXPECT_TRUE(get_captured_reports().empty()) << code;
    }
}

// ---- Fouls, going down and the stoppage actions ----

// Each foul is reported to the referee against its victim, stands the offender just
// behind the ball on his line, springs the ball loose and holds him for its time; the
// violent ones are only described; the stoppage actions are neither carried out nor
// committed.
TEST_F(MatchPlayerThink, FoulsAreReportedAndHoldTheOffender)
{
    const struct
    {
        int32_t code;
        int32_t pause; // -1: the next decision untouched
    } fouls[] = {{ME_SHIRT_TUG, -1},        {ME_ELBOW_OPPONENT, -1}, {ME_PUSH_OPPONENT, 4}, {ME_OBSTRUCT, 8},
                 {ME_TRIP_OPPONENT, 8},     {513, 8},                {ME_TWO_FOOTED_TACKLE, 16}};
    for (const auto &f : fouls) {
        bool carried = false;
        for (int32_t round = 0; round < 10 && !carried; ++round) {
            set_up_round(round);
            MATCH_PLAYER &p = player(0, 6);
            MATCH_PLAYER &victim = player(1, 4);
            victim.place_at(300, 505, 180);
            p.place_at(300, 480, 0);
            put_ball_at(300, 503);
            p.ball_distance = 3;
            p.set_next_decision(match->now + 30, false);
            p.decision.action = f.code;
            p.decision.mark_index = static_cast<int8_t>(victim.team_list_index);
            p.action();
            if (p.current.action != f.code)
                continue; // judged as something else: another round
            carried = true;
            EXPECT_EQ(p.next_decision_tick, f.pause < 0 ? match->now + 30 : match->now + f.pause) << f.code;
            const FIGURE_INCIDENT &noted = match->referee->incident;
            EXPECT_EQ(noted.figure, &p) << f.code;
            EXPECT_EQ(noted.kind, f.code);
            EXPECT_EQ(noted.second_kind, f.code);
            EXPECT_EQ(noted.second_figure, &victim) << f.code;
            EXPECT_GT(match->balls[0]->get_plot_end_tick(), match->now) << f.code << ": the ball runs loose";
            const STEP_OFFSET &behind = get_short_step(p.direction, 0);
            EXPECT_EQ(p.x, 300 - behind.x) << f.code;
            EXPECT_EQ(p.y, 503 - behind.y) << f.code;
            EXPECT_TRUE(get_captured_reports().empty());
        }
        EXPECT_TRUE(carried) << f.code;
    }
    // A handball stands him on the ball's spot, and the ball springs off him.
    bool handled = false;
    for (int32_t round = 0; round < 10 && !handled; ++round) {
        set_up_round(round);
        MATCH_PLAYER &p = player(0, 6);
        p.place_at(300, 480, 0);
        put_ball_at(300, 503);
        p.ball_distance = 3;
        p.decision.action = ME_HANDBALL;
        p.action();
        if (p.current.action != ME_HANDBALL)
            continue;
        handled = true;
        EXPECT_EQ(p.x, 300);
        EXPECT_EQ(p.y, 503);
        EXPECT_EQ(match->referee->incident.kind, ME_HANDBALL);
        EXPECT_EQ(match->referee->incident.second_figure, nullptr);
    }
    EXPECT_TRUE(handled);

    for (int32_t code = ME_PUNCH_OPPONENT; code <= ME_EYEBALL_OPPONENT; ++code) {
        SetUp();
        MATCH_PLAYER &p = player(0, 6);
        p.decision.action = code;
        p.decision.mark_index = 4;
        p.action();
        if (p.current.action != code)
            continue;
        EXPECT_TRUE(events->has(MATCH_PLAYER::get_foul_event(code))) << code;
    }

    MATCH_PLAYER &p = player(0, 7);
    for (const int32_t code : {475, 476, 477, 478, 479, 480, 1900, 1901, 1902, 1903, 1904, 1905}) {
        p.current.action = ME_MOVE_TO_TACTIC_POS;
        p.decision.action = code;
        p.set_next_decision(match->now + 30, false);
        p.action();
        EXPECT_EQ(p.current.action, ME_MOVE_TO_TACTIC_POS) << code;
        EXPECT_EQ(p.next_decision_tick, match->now + 30) << code;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// A foul the referee makes of a tackle springs the ball off the tackler; a foul meant as
// one springs it off the man fouled.
TEST_F(MatchPlayerThink, ATripMadeFromATackleSpringsTheBallOffTheTackler)
{
    bool tackle_seen = false;
    bool trip_seen = false;
    for (int32_t round = 0; round < 300 && !(tackle_seen && trip_seen); ++round) {
        set_up_round(round);
        MATCH_PLAYER &p = player(0, 6);
        MATCH_PLAYER &victim = player(1, 4);
        victim.place_at(300, 505, 180);
        p.place_at(300, 500, 0);
        put_ball_at(300, 503);
        p.ball_distance = 3;
        const int32_t entry = round % 2 ? ME_SLIDE_TACKLE : ME_TRIP_OPPONENT;
        p.decision.action = entry;
        p.decision.mark_index = static_cast<int8_t>(victim.team_list_index);
        p.action();
        if (p.current.action != ME_TRIP_OPPONENT)
            continue;
        (entry == ME_SLIDE_TACKLE ? tackle_seen : trip_seen) = true;
        EXPECT_EQ(match->last_toucher, entry == ME_SLIDE_TACKLE ? &p : &victim) << round;
    }
    EXPECT_TRUE(tackle_seen);
    EXPECT_TRUE(trip_seen);
}

// A man fouled on the ball loses it forward along the ground to where he was going and
// stays down 40 ticks; assaulted away from the ball he is down 0-7, or 40 while another
// has the ball.
TEST_F(MatchPlayerThink, AManGoingDownLosesTheBallForward)
{
    MATCH_PLAYER &p = player(1, 4);
    p.place_at(300, 500, 180);
    put_ball_at(300, 500);
    p.has_ball = 1;
    match->ball_player = &p;
    p.speed = 30;
    p.decision.action = ME_GET_FOULED;
    p.decision.x = 300;
    p.decision.y = 400;
    p.action();
    EXPECT_EQ(p.has_ball, 0);
    EXPECT_EQ(match->ball_player, nullptr);
    EXPECT_EQ(p.current.action, ME_GET_FOULED);
    EXPECT_EQ(p.next_decision_tick, match->now + 40);
    const MATCH_BALL &ball = *match->balls[0];
    int32_t last_y = 500;
    for (int32_t tick = match->now + 1; tick <= match->now + 10; ++tick) {
        int32_t at_x = 0, at_y = 0, at_height = 0, at_pace = 0;
        ball.get_position_at(at_x, at_y, at_height, at_pace, tick);
        EXPECT_EQ(at_height, 0) << tick;
        EXPECT_NEAR(at_x, 300, 5) << tick;
        EXPECT_LE(at_y, last_y) << tick;
        last_y = at_y;
    }
    EXPECT_LT(last_y, 500);

    for (const bool other_on_ball : {false, true}) {
        MATCH_PLAYER &victim = player(1, 5);
        match->ball_player = other_on_ball ? &player(0, 2) : nullptr;
        victim.decision.action = ME_GET_ASSAULTED;
        victim.action();
        if (other_on_ball)
            EXPECT_EQ(victim.next_decision_tick, match->now + 40);
        else
            EXPECT_LT(victim.next_decision_tick, match->now + 8);
        EXPECT_EQ(victim.current.action, ME_GET_ASSAULTED);
    }
}

// A foul finds its victim by his place in his side's list: a substitute who came on is
// found, a man substituted is nobody.
TEST_F(MatchPlayerThink, AFoulFindsItsVictimByHisPlaceInTheSquad)
{
    for (const bool substituted : {false, true}) {
        bool carried = false;
        for (int32_t round = 0; round < 10 && !carried; ++round) {
            set_up_round(round);
            MATCH_PLAYER &p = player(0, 6);
            MATCH_PLAYER &gone = player(1, 4);
            MATCH_PLAYER &substitute = player(1, 13);
            gone.pitch_status = pitch_statuses::substituted;
            substitute.pitch_status = pitch_statuses::on_pitch;
            substitute.place_at(300, 505, 180);
            p.place_at(300, 500, 0);
            put_ball_at(300, 503);
            p.ball_distance = 3;
            p.decision.action = ME_OBSTRUCT;
            p.decision.mark_index = static_cast<int8_t>(substituted ? gone.team_list_index : substitute.team_list_index);
            p.action();
            if (p.current.action != ME_OBSTRUCT)
                continue;
            carried = true;
            EXPECT_EQ(match->referee->incident.second_figure, substituted ? nullptr : &substitute);
        }
        EXPECT_TRUE(carried) << substituted;
    }
}

// A sprint is measured against a top speed of at least 1: a man slowed to nothing is
// checked for a strain (three draws) instead of dividing by nothing; well within his
// speed he draws nothing.
TEST_F(MatchPlayerThink, ASprintStrainIsMeasuredAgainstAtLeastASpeedOfOne)
{
    MATCH_PLAYER &p = player(0, 6);
    for (const int32_t top : {0, -40, 10000}) {
        RANDOM copy = match->random;
        p.check_sprint_strain(150, top);
        const bool drew = match->random.get_number(1 << 30) != copy.get_number(1 << 30);
        EXPECT_EQ(drew, top <= 0) << top;
    }
}

// ---- Covering for a team-mate ----

// A man covering a team-mate in his own half is let go of him once near enough: within 150
// while his side has the ball, 100 with the ball far from his goal, 50 unless the ball is
// in his own area. Letting go gives him his own flags and man back and frees the mate.
TEST_F(MatchPlayerThink, ACoverNearTheManHeCoversIsLetGo)
{
    const struct
    {
        int32_t gap;
        uint8_t in_possession;
        int32_t ball_from_goal; // the ball on the centre line, this far from his goal line
        bool released;
    } cases[] = {{120, 1, 500, true}, {120, 0, 500, false}, {80, 0, 500, true},  {80, 0, 300, false},
                 {40, 0, 300, true},  {40, 0, 100, false},  {40, 1, 100, true},  {160, 1, 900, false}};
    for (const auto &c : cases) {
        SetUp();
        MATCH_PLAYER &p = player(0, 5);
        MATCH_PLAYER &mate = player(0, 2);
        MATCH_PLAYER &own_man = player(1, 8);
        MATCH_PLAYER &his_man = player(1, 9);
        match->set_piece_taker = nullptr;
        p.position_flags = 0x210;
        mate.position_flags = 0x204;
        p.assigned_marker_target = &own_man;
        mate.assigned_marker_target = &his_man;
        p.replace_teammate(&mate);
        match->teams[0]->out_of_position_player = &mate;
        mate.place_at(300, own_y(mate, 350), 0);
        p.place_at(300 + c.gap, own_y(p, 350), 0);
        put_ball_at(p.centre_x, own_y(p, c.ball_from_goal));
        p.own_side_in_possession = c.in_possession;
        p.check_covering_link();
        EXPECT_EQ(p.covered_teammate == nullptr, c.released) << c.gap << " " << c.ball_from_goal;
        if (c.released) {
            EXPECT_EQ(p.position_flags, 0x210);
            EXPECT_EQ(p.assigned_marker_target, &own_man);
            EXPECT_EQ(mate.covered_by, nullptr);
            EXPECT_EQ(match->teams[0]->out_of_position_player, nullptr);
        } else {
            EXPECT_EQ(p.position_flags, 0x204);
            EXPECT_EQ(p.assigned_marker_target, &his_man);
            EXPECT_EQ(mate.covered_by, &p);
        }
    }
}

// Up the pitch the cover is kept by the roles: a back is not left covering a man who is no
// back, nor a midfielder a central forward; both stand while his side has the ball, while
// the mate covers him in turn, or while the mate is the ball player.
TEST_F(MatchPlayerThink, UpThePitchACoverIsKeptByTheRoles)
{
    const struct
    {
        uint16_t own, mates;
        uint8_t in_possession;
        bool covered_back, on_ball, released;
    } cases[] = {{0x204, 0x210, 0, false, false, true},  {0x204, 0x084, 0, false, false, false},
                 {0x210, 0x240, 0, false, false, true},  {0x210, 0x840, 0, false, false, false},
                 {0x204, 0x210, 1, false, false, false}, {0x204, 0x210, 0, true, false, false},
                 {0x204, 0x210, 0, false, true, false}};
    int32_t checked = 0;
    for (const auto &c : cases) {
        for (int32_t round = 0; round < 5; ++round) {
            set_up_round(round);
            MATCH_PLAYER &p = player(0, 5);
            MATCH_PLAYER &mate = player(0, 2);
            p.match_decisions = p.match_teamwork = 20;
            match->set_piece_taker = nullptr;
            p.position_flags = c.own;
            mate.position_flags = c.mates;
            p.replace_teammate(&mate);
            if (c.covered_back)
                mate.covered_teammate = &p;
            if (c.on_ball) {
                mate.has_ball = 1;
                match->ball_player = &mate;
            }
            mate.place_at(300, own_y(mate, 800), 0);
            p.place_at(600, own_y(p, 300), 0);
            p.own_side_in_possession = c.in_possession;
            // A lapse of both rolls would send him to the distance test instead.
            RANDOM copy = match->random;
            const int32_t a = copy.get_number(p.match_decisions + 5) + copy.get_number(p.match_teamwork + 2);
            if (!c.on_ball && a == 0)
                continue;
            p.check_covering_link();
            EXPECT_EQ(p.covered_teammate == nullptr, c.released) << std::hex << c.own << " " << c.mates;
            ++checked;
            break;
        }
    }
    EXPECT_EQ(checked, 7);
}

// A man recorded out of position who is back near his place is no longer recorded, but
// not while a restart is being played.
TEST_F(MatchPlayerThink, AManBackInPositionIsNoLongerRecordedOutOfIt)
{
    const struct
    {
        int32_t gap;
        bool restart, recorded;
    } cases[] = {{100, false, false}, {200, false, true}, {100, true, true}};
    for (const auto &c : cases) {
        SetUp();
        MATCH_PLAYER &p = player(0, 3);
        match->possession_side = match->teams[0];
        match->teams[1]->ball_order_count = 0;
        if (c.restart)
            match->state_flags &= ~match_states::ball_in_play;
        p.position_flags = 0x204;
        p.place_at(300 + c.gap, own_y(p, 500), 0);
        p.tactical_position_valid = 1;
        p.tactical_position_x = 300;
        p.tactical_position_y = p.y;
        match->teams[0]->out_of_position_player = &p;
        p.think();
        EXPECT_EQ(p.own_side_in_possession, 1);
        EXPECT_EQ(match->teams[0]->out_of_position_player == &p, c.recorded) << c.gap << " " << c.restart;
    }
}

// A back held where he stands far from his line is recorded out of position at once.
TEST_F(MatchPlayerThink, ABackHeldFarFromHisLineIsRecordedOutOfPosition)
{
    MATCH_PLAYER &p = player(0, 3);
    p.position_flags = p.alt_position_flags = 0x204;
    p.own_side_in_possession = 0;
    p.place_at(650, own_y(p, 500), 0);
    p.tactical_position_valid = 1;
    p.tactical_position_x = 300;
    p.tactical_position_y = p.y;
    match->teams[0]->defensive_line_y = p.y;
    match->teams[0]->out_of_position_player = nullptr;
    p.postpone_decision(8, 1);
    EXPECT_EQ(match->teams[0]->out_of_position_player, &p);
    EXPECT_EQ(p.next_decision_tick, match->now + 8);
}

// ---- Taking the ball over as its receiver ----

// The side's chosen receiver is the man whose plot has him nearest where the ball comes
// down, not counting the man on the ball or one off for treatment; the choice holds for
// the ball's flight and a new flight chooses again.
TEST_F(MatchPlayerThink, TheChosenReceiverIsTheManNearestTheBallsLanding)
{
    kick_ball(300, 500, 300, 800, ME_NORMAL_PASS);
    int32_t land_x = 0, land_y = 0;
    get_landing(land_x, land_y);
    const int32_t landing = match->balls[0]->get_next_bounce_tick();
    ASSERT_GT(landing, match->now);
    MATCH_PLAYER &runner = player(0, 4);
    MATCH_PLAYER &near = player(0, 5);
    MATCH_PLAYER &treated = player(0, 6);
    // He stands 100 off now but runs to the spot by then.
    runner.place_at(land_x + 100, land_y, 270);
    runner.move_to(land_x, land_y, runner.get_sprinting_speed(), 0);
    ASSERT_LE(runner.plot_end_tick, landing);
    near.place_at(land_x + 50, land_y, 0);
    treated.place_at(land_x, land_y, 0);
    treated.current.action = ME_GET_TREATMENT_OFF_FIELD;
    MATCH_TEAM &side = *match->teams[0];
    EXPECT_EQ(side.nearest_player_to_point_at(land_x, land_y, landing), &runner);
    EXPECT_EQ(side.nearest_player_to_point_at(land_x, land_y, match->now), &near);
    match->ball_player = &runner;
    EXPECT_EQ(side.nearest_player_to_point_at(land_x, land_y, landing), &near);
    match->ball_player = nullptr;

    EXPECT_EQ(match->get_chosen_receiver(side), &runner);
    runner.place_at(10, 10, 0);
    EXPECT_EQ(match->get_chosen_receiver(side), &runner) << "kept for the flight";
    match->now += 1;
    kick_ball(300, 500, 300, 800, ME_NORMAL_PASS);
    EXPECT_EQ(match->get_chosen_receiver(side), &near) << "a new flight";
    runner.place_at(land_x, land_y, 0);
    match->begin_phase(match_phases::throw_in);
    EXPECT_EQ(match->get_chosen_receiver(side), &runner) << "a new phase";
}

// In a running period a man off the ball takes it over as its receiver: the side's chosen
// man for a throw made before the last processed tick, or for an upfield clearance when he
// is a central forward; the man within reach of a team-mate's kick into space, or the
// chosen one; and a man near the goal he attacks for a loose ball off the keeper. Once the
// opposing keeper holds the ball, a kick into space is over and nobody runs on to it.
TEST_F(MatchPlayerThink, AManTakesOverTheBallAsItsReceiver)
{
    enum { throw_in, clearance, into_space, cross, punched, held };
    const struct
    {
        int kind;
        int32_t offset;      // his distance from where the ball comes down
        bool chosen_other;   // a team-mate stands nearer the landing
        uint16_t flags;
        int32_t thrown_ago;  // ticks the ball has flown by the last processed tick
        uint8_t order;
        bool takes;
    } cases[] = {
        {throw_in, 20, false, 0x210, 0, 3, true},
        {throw_in, 20, false, 0x210, -3, 3, false},  // thrown after the last processed tick
        {throw_in, 20, true, 0x210, 0, 3, false},
        {clearance, 20, false, 0x240, 0, 3, true},
        {clearance, 20, false, 0x210, 0, 3, false},  // no central forward
        {clearance, 20, true, 0x240, 0, 3, false},
        {into_space, 60, true, 0x210, 0, 3, true},   // within reach
        {into_space, 160, false, 0x210, 0, 3, true}, // the chosen man
        {into_space, 160, true, 0x210, 0, 3, false},
        {into_space, 60, true, 0x201, 0, 3, false},  // a goalkeeper
        {held, 60, true, 0x210, 0, 3, false},        // the keeper has it
        {cross, 60, true, 0x210, 0, 3, true},        // the cross goes by its target
        {punched, 60, true, 0x240, 0, 3, true},
        {punched, 60, true, 0x240, 0, 255, true},    // an unset order counts as first
        {punched, 60, true, 0x240, 0, 6, false},
        {punched, 160, true, 0x240, 0, 3, false},
    };
    for (const auto &c : cases) {
        SetUp();
        MATCH_PLAYER &p = player(0, 9);
        MATCH_PLAYER &mate = player(0, 4);
        // The rest of his side stand back by their own goal.
        for (int32_t i = 0; i < 11; ++i)
            if (i != 9 && i != 4)
                player(0, i).place_at(20 + 30 * i, own_y(p, 20), 0);
        p.position_flags = c.flags;
        p.match_work_rate = 5000;
        p.work_rate_bias = 200;
        p.ball_order = c.order;
        const int32_t attacked = p.get_attacked_goal_line();
        const int32_t deep = p.attacks_up ? attacked - 200 : attacked + 200;
        const int32_t from_y = c.kind == punched ? deep : own_y(p, 500);
        const int32_t to_y = c.kind == punched ? deep : own_y(p, 750);
        const int32_t tag = c.kind == throw_in ? ME_THROW : c.kind == punched ? MATCH::loose_ball_tag : ME_CLEARANCE;
        kick_ball(100, from_y, 300, to_y, tag);
        if (c.kind == punched)
            put_ball_at(300, deep);
        match->previous_tick = match->now + c.thrown_ago;
        int32_t land_x = 0, land_y = 0;
        get_landing(land_x, land_y);
        match->last_passer = c.kind == clearance ? &p : (c.kind == punched ? nullptr : &mate);
        match->last_ball_player = &mate;
        match->last_toucher = c.kind == punched ? &player(1, 0) : &mate;
        match->goalkeepers[1] = &player(1, 0);
        player(1, 0).position_flags = 0x201;
        const bool spaced = c.kind == into_space || c.kind == held;
        match->last_kick_code = c.kind == throw_in    ? ME_THROW
                                : c.kind == clearance ? ME_CLEARANCE
                                : spaced              ? ME_PASS_INTO_AREA
                                : c.kind == cross     ? ME_CROSS_INTO_AREA
                                                      : 0;
        match->last_kick.distance = 240;
        match->last_kick.target_x = land_x;
        match->last_kick.target_y = land_y;
        if (c.kind == cross) {
            // The ball comes down elsewhere; he waits at the cross's target.
            match->last_kick.target_x = 600;
            land_x = 600;
        }
        mate.place_at(land_x + (c.chosen_other ? 10 : -250), land_y, 0);
        p.place_at(land_x + c.offset, land_y, 270);
        if (c.kind == held) {
            // The keeper has gathered it where it came down.
            player(1, 0).place_at(land_x, land_y, 0);
            put_ball_at(land_x, land_y);
            match->ball_player = &player(1, 0);
            player(1, 0).has_ball = 1;
        }
        p.next_decision_tick = match->now + 40;
        p.decision.action = 4242;
        EXPECT_EQ(p.take_over_ball_in_play(), c.takes) << c.kind << " " << c.offset << " " << int(c.order);
        EXPECT_EQ(p.next_decision_tick, c.takes ? match->now : match->now + 40) << c.kind;
        // Taking the ball over, he decides as its receiver at once.
        if (c.takes)
            EXPECT_NE(p.decision.action, 4242) << c.kind;
        else
            EXPECT_EQ(p.decision.action, 4242) << c.kind;
    }
}

// Only in a running period is the ball taken over: outside one an outfield man decides
// nothing off the ball and keeps his decision.
TEST_F(MatchPlayerThink, OnlyInARunningPeriodIsTheBallTakenOver)
{
    MATCH_PLAYER &p = player(0, 9);
    MATCH_PLAYER &mate = player(0, 4);
    kick_ball(300, own_y(p, 500), 300, own_y(p, 750), ME_PASS_INTO_AREA);
    int32_t land_x = 0, land_y = 0;
    get_landing(land_x, land_y);
    match->last_passer = &mate;
    match->last_kick_code = ME_PASS_INTO_AREA;
    p.place_at(land_x, land_y, 0);
    match->state_flags &= ~match_states::timed_play;
    p.next_decision_tick = match->now + 40;
    p.decision.action = 4242;
    p.think();
    EXPECT_EQ(p.next_decision_tick, match->now + 40);
    EXPECT_EQ(p.decision.action, 4242);
    match->state_flags |= match_states::timed_play;
    p.match_work_rate = 5000;
    p.work_rate_bias = 200;
    p.think();
    EXPECT_EQ(p.next_decision_tick, match->now) << "taken over in play";
}

// ---- The executor's shared steps ----

// A man who is no longer going to meet the ball gives up his claim on it.
TEST_F(MatchPlayerThink, AnInterceptorWhoDecidesOtherwiseGivesUpHisClaim)
{
    MATCH_PLAYER &p = player(0, 6);
    const struct
    {
        int32_t code;
        bool kept;
    } cases[] = {{ME_MOVE_TO_INTERCEPT_BALL, true},      {ME_MOVE_TO_INTERCEPT_HIGH_BALL, true},
                 {ME_CONTINUE_MOVE_TO_INTERCEPT_BALL, true}, {ME_NO_ACTION, false},
                 {ME_CONTINUE_MOVE_TO_BALL, false},      {ME_TOO_TIRED, false}};
    for (const auto &c : cases) {
        match->interceptor = &p;
        match->interceptor_tick = match->now + 9;
        p.decision = DECISION();
        p.decision.action = c.code;
        // A claim he renews names the same meeting tick.
        p.decision.tick = match->now + 9;
        p.action();
        EXPECT_EQ(match->interceptor == &p, c.kept) << c.code;
        EXPECT_EQ(match->interceptor_tick, c.kept ? match->now + 9 : -1) << c.code;
    }
    // Another man's claim is not his to give up.
    MATCH_PLAYER &other = player(1, 6);
    match->interceptor = &other;
    p.decision.action = ME_NO_ACTION;
    p.action();
    EXPECT_EQ(match->interceptor, &other);
    clear_captured_reports();
}

// A high, fast ball is misjudged when the extra roll is 0: the target moves by less than
// the reach either way and stays on the pitch; a low or slow ball is never misjudged.
TEST_F(MatchPlayerThink, AHighFastBallIsMisjudged)
{
    MATCH_PLAYER &p = player(0, 6);
    const struct
    {
        int32_t height, pace, extra;
        bool may_move;
    } cases[] = {{30, 1100, 1, true}, {10, 1100, 1, false}, {30, 100, 1, false}, {30, 1100, 0, true}};
    for (const auto &c : cases) {
        match->ball_z = c.height;
        match->ball_pace = c.pace;
        int32_t moved = 0;
        for (int32_t round = 0; round < 200; ++round) {
            p.decision.x = round % 2 ? 0 : 300;
            p.decision.y = round % 2 ? p.pitch_max_y : 500;
            const int32_t from_x = p.decision.x, from_y = p.decision.y;
            p.misjudge_target(20, c.extra);
            ASSERT_LT(std::abs(p.decision.x - from_x), 20 + 1);
            ASSERT_LT(std::abs(p.decision.y - from_y), 20 + 1);
            ASSERT_GE(p.decision.x, 0);
            ASSERT_LE(p.decision.y, p.pitch_max_y);
            moved += p.decision.x != from_x || p.decision.y != from_y;
        }
        EXPECT_EQ(moved > 0, c.may_move) << c.height << " " << c.pace;
    }
}

// The distances to his tactical position are taken from the one position of the tick.
TEST_F(MatchPlayerThink, TacticalDistancesUseThePositionOfTheTick)
{
    MATCH_PLAYER &p = player(0, 6);
    MATCH_PLAYER &other = player(1, 2);
    p.place_at(300, 400, 0);
    other.place_at(330, 440, 0);
    p.tactical_position_valid = 0;
    const int32_t own = p.get_distance_from_tactical_position();
    ASSERT_EQ(p.tactical_position_valid, 1);
    const RANDOM before = match->random;
    const int32_t tx = p.tactical_position_x, ty = p.tactical_position_y;
    EXPECT_EQ(own, get_distance(300, 400, tx, ty));
    EXPECT_EQ(p.get_player_distance_from_tactical_position(other), get_distance(330, 440, tx, ty));
    EXPECT_EQ(p.get_point_distance_from_tactical_position(tx, ty), 0);
    RANDOM copy = before;
    EXPECT_EQ(match->random.get_number(1 << 30), copy.get_number(1 << 30)) << "no second working out";
}

} // namespace
