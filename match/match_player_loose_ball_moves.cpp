// The off-ball moves that go for the ball itself: following a rebound, a guard at a set
// piece going for a ball in the air, and blocking or deflecting a ball in flight.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t step_length = 15;
// Below this height a target at the ball stops a step short of it.
constexpr int32_t low_ball = 15;

bool ball_in_flight(const MATCH &m)
{
    const MATCH_BALL *ball = m.balls[0];
    return !m.ball_player && ball && m.now <= ball->get_plot_end_tick();
}

// How near the ball came to the point over the last tick: the distance from the point to
// the ball's path from where it was a tick ago to where it is now.
int32_t nearest_over_last_tick(const MATCH &m, const MATCH_BALL &ball, int32_t x, int32_t y)
{
    int32_t was_x = 0, was_y = 0, was_height = 0, was_pace = 0;
    ball.get_position_at(was_x, was_y, was_height, was_pace, m.now - 1);
    const int64_t dx = m.ball_x - was_x;
    const int64_t dy = m.ball_y - was_y;
    const int64_t length_squared = dx * dx + dy * dy;
    if (length_squared == 0)
        return get_distance(x, y, m.ball_x, m.ball_y);
    const int64_t along = std::clamp<int64_t>(int64_t{x - was_x} * dx + int64_t{y - was_y} * dy, 0, length_squared);
    const auto near_x = static_cast<int32_t>(was_x + dx * along / length_squared);
    const auto near_y = static_cast<int32_t>(was_y + dy * along / length_squared);
    return get_distance(x, y, near_x, near_y);
}

} // namespace

bool MATCH_PLAYER::can_play_ball() const
{
    const bool above_reach = match && match->ball_z > get_reach_height();
    return (ball_distance > 15 || above_reach) && (ball_distance != 0 || above_reach);
}

void MATCH_PLAYER::offset_to_ball(int32_t ball_at_x, int32_t ball_at_y, int32_t &to_x, int32_t &to_y) const
{
    const int16_t first = get_direction(x, y, ball_at_x, ball_at_y);
    to_x = ball_at_x - direction_offset_x(first, step_length);
    to_y = ball_at_y - direction_offset_y(first, step_length);
    const int16_t second = get_direction(x, y, to_x, to_y);
    if (get_angle_difference(first, second) > 20) {
        to_x = ball_at_x - direction_offset_x(second, step_length);
        to_y = ball_at_y - direction_offset_y(second, step_length);
    }
    to_x = std::clamp(to_x, 0, pitch_max_x);
    to_y = std::clamp(to_y, 0, pitch_max_y);
}

// ---- Rebounds

bool MATCH_PLAYER::is_rebound_chaser() const
{
    const MATCH &m = *match;
    const int32_t code = current.action;
    const bool fouling_or_tackling = (code >= 500 && code <= 599) || (code >= 900 && code <= 903);
    if (fouling_or_tackling && ball_in_flight(m))
        return true;
    if (m.shot_deflected)
        return true;
    return m.last_ball_player == this && !ball_player && ball_distance <= 100 && !is_last_kicker() &&
           !(m.shooter == this && ball_in_flight(m));
}

bool MATCH_PLAYER::decide_rebound(const OFF_BALL_VALUES &values)
{
    if (!is_rebound_chaser())
        return false;
    MATCH &m = *match;
    MATCH_BALL *ball = m.balls[0];
    if (!ball)
        return false;
    const int32_t code = current.action;
    const int32_t sprint = get_sprinting_speed();
    // A chase whose meeting tick has passed is still his: he re-aims once he gets there.
    if ((code == ME_MOVE_TO_REBOUND || code == ME_CONTINUE_MOVE_TO_REBOUND) && can_play_ball() &&
        ball->plot_start_tick < current.decided_at_tick) {
        // 1. Carrying on after the ball he is already chasing, unless a receiver gets it first.
        const MATCH_PLAYER *receiver = m.expected_receiver;
        if (m.expected_reception_tick >= 0 && receiver &&
            std::max(m.expected_reception_tick, receiver->plot_end_tick) < current.tick)
            return false;
        const int32_t turn = get_angle_difference(run_direction, ball->kick_direction);
        const bool arriving =
            m.now >= plot_end_tick || (m.now == plot_end_tick - 1 && ball_distance > turn / 6 + 50);
        const bool due = current.tick < m.now || (current.tick == m.now && ball_distance > 20);
        if (arriving && due) {
            int32_t at_x = 0, at_y = 0, height = 0, pace = 0;
            ball->get_position_at(at_x, at_y, height, pace, m.now + 1);
            int32_t to_x = std::clamp(at_x, 0, pitch_max_x), to_y = std::clamp(at_y, 0, pitch_max_y);
            if (height < low_ball)
                offset_to_ball(at_x, at_y, to_x, to_y);
            set_off_ball_decision(to_x, to_y, sprint, 16, ME_MOVE_TO_REBOUND);
            decision.tick = m.now + 1;
        } else {
            decision.action = ME_CONTINUE_MOVE_TO_REBOUND;
        }
        return true;
    }
    // 2. Going for it afresh when among the first to the ball and reading it.
    if ((ball_order != 1 && ball_order != 2) || !can_play_ball() || values.anticipation_roll == 0)
        return false;
    int32_t at_x = 0, at_y = 0, height = 0;
    int32_t tick = find_interception_point(at_x, at_y, height, 26);
    int32_t to_x = std::clamp(at_x, 0, pitch_max_x), to_y = std::clamp(at_y, 0, pitch_max_y);
    if (tick < 0) {
        tick = m.now + 1;
        int32_t pace = 0;
        ball->get_position_at(at_x, at_y, height, pace, tick);
        if (height >= low_ball)
            return false;
        offset_to_ball(at_x, at_y, to_x, to_y);
    } else if (height < low_ball) {
        offset_to_ball(at_x, at_y, to_x, to_y);
    }
    // After a deflected shot the chase is a rebound's, which he re-aims when he arrives.
    set_off_ball_decision(to_x, to_y, sprint, 16, m.shot_deflected ? ME_MOVE_TO_REBOUND : ME_MOVE_TO_BALL);
    decision.tick = tick;
    return true;
}

// ---- Guards at set pieces

bool MATCH_PLAYER::decide_restart_guard(const OFF_BALL_VALUES &values)
{
    const int32_t code = current.action;
    if (code != ME_DEF_CORNER_MARK_NEAR_POST && code != ME_DEF_DFK_STAND_ON_LEFT_POST &&
        code != ME_DEF_DFK_STAND_ON_RIGHT_POST)
        return false;
    MATCH &m = *match;
    if (ball_in_flight(m) && ball_distance > 40 && values.anticipation_roll != 0 && roll_jumping() != 0) {
        int32_t at_x = 0, at_y = 0, height = 0;
        const int32_t tick = find_interception_point(at_x, at_y, height, 4106);
        if (tick >= 0) {
            const int32_t sprint = get_sprinting_speed();
            at_x = std::clamp(at_x, 0, pitch_max_x);
            at_y = std::clamp(at_y, 0, pitch_max_y);
            int32_t arrival = estimate_arrival(at_x, at_y, sprint, 4);
            if (judges_on_target(opposition))
                arrival -= 2;
            if (arrival <= tick && (m.expected_reception_tick < 0 || m.expected_reception_tick >= arrival)) {
                int32_t to_x = at_x, to_y = at_y;
                int32_t move = ME_MOVE_TO_INTERCEPT_HIGH_BALL;
                if (height <= 14) {
                    const int16_t towards = get_direction(x, y, at_x, at_y);
                    to_x = std::clamp(at_x - direction_offset_x(towards, step_length), 0, pitch_max_x);
                    to_y = std::clamp(at_y - direction_offset_y(towards, step_length), 0, pitch_max_y);
                    move = ME_MOVE_TO_INTERCEPT_BALL;
                }
                set_off_ball_decision(to_x, to_y, sprint, 4, move);
                decision.tick = tick;
                return true;
            }
        }
    }
    // He keeps his post.
    decision = current;
    return true;
}

// ---- Contact and deflection in flight

bool MATCH_PLAYER::take_ball_contact(bool deflection_is_none)
{
    const int32_t flags = decision.move_flags;
    decision.move_flags = 16;
    int32_t detail = 0;
    const int32_t result = resolve_ball_contact(detail);
    if (result == 0 || result == ME_FAIL_CONTROL || (deflection_is_none && result == ME_DEFLECT_BALL)) {
        decision.move_flags = flags;
        return false;
    }
    decision.x = decision.y = decision.speed = -1;
    decision.action = result;
    decision.detail = detail;
    return true;
}

bool MATCH_PLAYER::decide_ball_in_flight(const OFF_BALL_VALUES &values)
{
    MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    if (!ball || !ball_in_flight(m))
        return false;
    const int32_t code = current.action;
    const bool moving_to_ball = code == ME_MOVE_TO_BALL || code == ME_CONTINUE_MOVE_TO_BALL ||
                                code == ME_MOVE_TO_INTERCEPT_BALL || code == ME_CONTINUE_MOVE_TO_INTERCEPT_BALL ||
                                code == ME_MOVE_TO_INTERCEPT_HIGH_BALL;
    const bool shot_at_own_goal = judges_on_target(opposition);
    const int32_t kick = m.last_kick_code;
    const bool cross_or_corner = kick == 105 || kick == 106 || kick == 114;
    // The shot is in flight while nobody has touched it since it was struck: the shooter
    // passes nothing, so the last passer tells nothing of it.
    const bool shot_by_opponent = m.shooter && m.shooter->team != team && m.last_toucher == m.shooter;
    const auto deflect = [this]() {
        decision.action = ME_DEFLECT_BALL;
        decision.detail = 0;
        return true;
    };
    if (shot_by_opponent || shot_at_own_goal || (cross_or_corner && is_wide_of_area())) {
        // Blocking: the contact first, then a fast ball right at him. A shot covers some 45
        // of these units a tick, so "at him" is where its path over the last tick passed
        // him: taken at the tick alone, a shot went through a man standing on its line
        // one time in two, and a match saw about one block where football sees six or seven.
        if (ball_distance < 20 && take_ball_contact())
            return true;
        if (m.ball_z < 20 && (!moving_to_ball || shot_at_own_goal) && m.ball_pace > 300 &&
            nearest_over_last_tick(m, *ball, x, y) <= 10)
            return deflect();
    }
    if (m.ball_z >= 30 || m.ball_pace <= 10 * ball_distance || ball_distance < 10 || ball_distance > 40 ||
        moving_to_ball || m.last_ball_player == this)
        return false;
    // Where he and the ball were a tick ago.
    int32_t was_x = 0, was_y = 0, ball_was_x = 0, ball_was_y = 0, ball_was_height = 0, ball_was_pace = 0;
    uint8_t action = 0;
    int16_t facing = 0;
    int32_t at_speed = 0, exertion = 0;
    was_x = x;
    was_y = y;
    get_plot_state(was_x, was_y, action, facing, at_speed, exertion, m.now - 1);
    ball->get_position_at(ball_was_x, ball_was_y, ball_was_height, ball_was_pace, m.now - 1);
    if (ball_was_height >= get_reach_height() - 5)
        return false;
    int32_t threshold = 0;
    if (own_side_in_possession)
        threshold = random(4);
    else
        threshold = roll_bravery() != 0 || values.anticipation_roll != 0 ? 10 : 6;
    if (get_distance(was_x, was_y, ball_was_x, ball_was_y) < threshold ||
        get_distance((was_x + x) / 2, (was_y + y) / 2, (ball_was_x + m.ball_x) / 2, (ball_was_y + m.ball_y) / 2) <
            threshold)
        return deflect();
    return false;
}

// ---- Taking a pass over from the team-mate it was meant for

void MATCH_PLAYER::take_over_as_receiver()
{
    match->set_intended_receiver(this, -1);
    next_decision_tick = match->now;
    decide_as_receiver();
}

bool MATCH_PLAYER::decide_take_over_receiver(const OFF_BALL_VALUES &values)
{
    MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    const MATCH_PLAYER *r = m.expected_receiver;
    if (!ball || values.anticipation_roll == 0 || !r || r == this || r->team != team)
        return false;
    if (!(r->ball_distance > 100 || (r->ball_distance > 30 && r != m.kick.receiver)))
        return false;
    const bool in_flight = ball_in_flight(m);
    const int32_t reception = m.expected_reception_tick;
    if ((ball->scoring_side && reception >= 0) || (ball_distance == 0 && m.ball_z > get_reach_height()) ||
        (is_last_kicker() && ball_distance <= 30 && in_flight))
        return false;
    // 1. Where they both will be when the ball gets there.
    if (reception >= 0) {
        const int32_t theirs = r->get_distance_to_ball_at(reception);
        const int32_t mine = get_distance_to_ball_at(reception);
        if (theirs > 30 && (mine < 30 || theirs - mine > 100)) {
            take_over_as_receiver();
            return true;
        }
    }
    // 2. Nearer the ball now, and not by a mile.
    if (ball_distance >= r->ball_distance || r->ball_distance - ball_distance >= 200) {
        // 3. Well ahead of the team-mate on the way to where the ball is aimed, he shapes
        // to receive it without claiming it.
        const int32_t aim_x = ball->target_x, aim_y = ball->target_y;
        if (m.now >= ball->first_landing_tick ||
            2 * get_distance(r->x, r->y, aim_x, aim_y) <= 3 * get_distance(x, y, aim_x, aim_y) ||
            (reception >= 0 && reception >= r->plot_end_tick - 1))
            return false;
        const int32_t n = random(30);
        if (get_angle_difference(run_direction, get_direction(x, y, aim_x, aim_y)) >= n + 30)
            return false;
        next_decision_tick = m.now;
        decide_as_receiver();
        return true;
    }
    bool takes = false;
    if ((is_in_own_area() || is_in_attacking_area()) && (!r->is_goalkeeper() || values.decisions_roll == 0)) {
        if (ball_distance < 30 && r->ball_distance > (r->is_goalkeeper() ? 150 : 75))
            takes = true;
        else if (ball_distance < 20)
            takes = true;
    }
    if (!takes && !in_flight) {
        takes = true;
    } else if (!takes) {
        const int32_t since = m.now - ball->plot_start_tick;
        if (ball_distance < 50 && r->ball_distance > 2 * ball_distance && m.ball_pace < 25 * (since + 4) &&
            !is_last_kicker() && reception < 0) {
            takes = true;
        } else {
            const int32_t n = random(90);
            takes = get_angle_difference(ball->kick_direction, get_direction(r->x, r->y, x, y)) < n;
        }
    }
    if (takes)
        take_over_as_receiver();
    return takes;
}

// ---- Carrying on with an interception

bool MATCH_PLAYER::decide_continue_interception(const OFF_BALL_VALUES &values)
{
    MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    const int32_t code = current.action;
    if (!ball || (code != ME_MOVE_TO_INTERCEPT_BALL && code != ME_CONTINUE_MOVE_TO_INTERCEPT_BALL &&
                  code != ME_MOVE_TO_INTERCEPT_HIGH_BALL))
        return false;
    if (!(ball_distance > 9 || m.ball_z > 20) || !can_play_ball() || current.tick <= m.now ||
        ball->plot_start_tick >= current.decided_at_tick)
        return false;
    const MATCH_PLAYER *mate = m.interceptor;
    const MATCH_PLAYER *r = m.expected_receiver;
    if (mate && mate != this && mate->team == team) {
        const bool passed_over = mate->marking_target && mate->marking_target != r &&
                                 (current.tick < mate->current.tick || mate->current.tick < mate->plot_end_tick ||
                                  values.decisions_roll < 3);
        if (!passed_over && m.interceptor_tick >= 0 &&
            (m.interceptor_tick >= mate->plot_end_tick || mate->get_distance_to_ball_at(m.interceptor_tick) <= 11))
            return false;
    }
    const int32_t reception = m.expected_reception_tick;
    if (reception >= 0 && r && std::max(reception, r->plot_end_tick) < current.tick &&
        r->plot_end_tick < reception + 4)
        return false;
    decision = current;
    decision.action = ME_CONTINUE_MOVE_TO_INTERCEPT_BALL;
    return true;
}
