// What a player thinks while the ball is coming to him: he plays it when it is at his
// feet, goes to meet it where it arrives (or earlier, to beat an opponent who would get
// there first), or waits.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// How far short of the ball he stops so that it lies in front of him, and the height from which he
// goes to the point itself.
constexpr int32_t step_length = 15;
constexpr int32_t low_ball = 15;

// beat_opposing_keeper uses this on the keeper's current action to tell whether he is on his way
// to the ball.
bool is_coming_for_ball(int32_t code)
{
    return code == ME_MOVE_TO_BALL || code == ME_CONTINUE_MOVE_TO_BALL || code == ME_MOVE_TO_INTERCEPT_BALL ||
           code == ME_CONTINUE_MOVE_TO_INTERCEPT_BALL || code == ME_MOVE_TO_INTERCEPT_HIGH_BALL;
}

} // namespace

// The change tick is written when a different side held the mark before, so the first side to
// raise it records no change. The comparison has to come before receiver_mark_side is overwritten.
void MATCH::raise_receiver_tick_mark(const MATCH_TEAM *side)
{
    raise_tick_mark(now + 1);
    if (receiver_mark_side && receiver_mark_side != side)
        receiver_mark_change_tick = now;
    receiver_mark_side = side;
}

// The tick selects the returned mark alone; side and change_tick are the latest values whatever
// tick is asked for.
int32_t MATCH::get_tick_counter(int32_t tick, const MATCH_TEAM *&side, int32_t &change_tick) const
{
    side = receiver_mark_side;
    change_tick = receiver_mark_change_tick;
    return get_tick_mark(tick);
}

// Moves the point back one step against way, the direction he is to face, so that the ball ends up
// in front of him. A high ball, or one he may handle there, is met at the point itself.
void MATCH_PLAYER::adjust_meeting_point(int32_t &at_x, int32_t &at_y, int32_t height, int16_t way) const
{
    if (height >= low_ball || may_handle_ball(at_x, at_y))
        return;
    at_x -= direction_offset_x(way, step_length);
    at_y -= direction_offset_y(way, step_length);
}

void MATCH_PLAYER::adjust_meeting_point_on_way(int32_t &at_x, int32_t &at_y, int32_t height) const
{
    if (height >= low_ball || may_handle_ball(at_x, at_y))
        return;
    // The ball's place is copied first because offset_to_ball is handed at_x and at_y for its
    // results.
    const int32_t ball_at_x = at_x;
    const int32_t ball_at_y = at_y;
    offset_to_ball(ball_at_x, ball_at_y, at_x, at_y);
}

// Changes bits 0x10, 0x80 and 0x100 of a search word according to pressure and where he faces.
// Facing the attacked goal, or standing centrally away from his own line, leaves the word as it
// came.
int32_t MATCH_PLAYER::apply_receiver_facing_rule(int32_t word, bool kind_e)
{
    const int32_t pressure_now = get_pressure();
    if (kind_e && pressure_now == 0) {
        const bool keeper_pressed = is_goalkeeper() && nearest_opponent &&
                                    get_distance(x, y, nearest_opponent->x, nearest_opponent->y) <= 350;
        if (!keeper_pressed)
            return word & ~0x10;
    }
    const int32_t line = get_attacked_goal_line();
    if (is_facing(centre_x, line, 75, nullptr))
        return word;
    const int32_t own = std::abs(y - get_defended_goal_line());
    if ((is_goalkeeper() || own > 300) && std::abs(x - centre_x) < 220)
        return word;
    // 17754 is 0x455A; setting 0x80 and clearing 0x100 makes it 0x44DA, or 17626. If the next test
    // also clears 0x10 it becomes 17610.
    int32_t turned = (word | 0x80) & ~0x100;
    const int32_t kick = match->last_kick_code;
    // A defender needs more than distance from his own goal here: he must be under no pressure and
    // have no opponent near.
    const bool far = kind_e ? get_distance_to_own_goal() > 250 : own > 300;
    if (!is_goalkeeper() && !(kick >= 117 && kick <= 119) && far &&
        (!is_defender() || (pressure_now == 0 && opponents_near == 0)))
        turned &= ~0x10;
    return turned;
}

// Picks the word handed to find_interception_point. The cases run in order and the first that fits
// returns, so moving one changes which word wins where they overlap.
int32_t MATCH_PLAYER::choose_receiver_search_word(int32_t teamwork, int32_t margin, bool running)
{
    const MATCH &m = *match;
    const KICK_DECISION &kick = m.last_kick;
    const int32_t pressure_now = get_pressure();
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    if (!is_goalkeeper() && manager && manager->chasing_game && !is_in_own_area())
        return kick.arrival_height > 9 ? 17734 : 17606;
    const int32_t to_line = std::abs(get_attacked_goal_line() - y);
    // For an outfield player when the ball was not played into space and he is pressed beyond his
    // creativity, far from goal or holding the instruction. A man through on goal is exempt from
    // the pressure test alone.
    const bool kind_e =
        !is_goalkeeper() && !kick.into_space &&
        ((!through_on_goal && pressure_now >= match_creativity) || to_line > 450 || has_instruction2_800());
    if (kind_e) {
        const int32_t target_from_own = std::abs(kick.target_y - get_defended_goal_line());
        const bool outside_area = std::abs(get_attacked_goal_line() - kick.target_y) > 180 ||
                                  std::abs(kick.target_x - centre_x) >= 220;
        if (target_from_own > 449 && outside_area && has_instruction2_800() && !running &&
            ball_distance > 100 && teamwork != 0)
            return 17734;
        const MATCH_BALL *ball = m.balls[0];
        if (ball && ball->is_point_in_attacking_third(*team, kick.target_y) && pressure_now < 50)
            return 17734;
        if (pressure_now < 12 && ball) {
            // Checks whether the kick runs across him, 46 to 134 degrees to either side, towards a
            // foot stronger than the other by more than margin. With margin 5 the two foot values
            // must differ by at least 6.
            const int32_t off = get_signed_angle_difference(ball->kick_direction, direction);
            const bool right_side = match_right_foot - match_left_foot > margin && off >= 46 && off <= 134;
            const bool left_side = match_left_foot - match_right_foot > margin && off >= -134 && off <= -46;
            if (right_side || left_side)
                return 17734;
        }
        const bool high_ball_for_him = !running && kick.arrival_height > 14 && kick.receiver == this;
        return apply_receiver_facing_rule(high_ball_for_him ? 17498 : 17754, true);
    }
    if (pressure_now > 0 || (m.last_passer && kick.into_space))
        return apply_receiver_facing_rule(17754, false);
    const MATCH_BALL *ball = m.balls[0];
    // A ball arriving above 9 that has not yet had its first landing gets its own word.
    if (kick.arrival_height > 9 && ball && m.now < ball->first_landing_tick)
        return 21830;
    return 21702;
}

// True means the decision is complete and decide_as_receiver stops; false lets it go on to the
// later steps.
bool MATCH_PLAYER::receive_at_feet(int32_t wait_code)
{
    MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    if (is_intended_receiver) {
        get_pressure();
        const bool keeper_goes = is_goalkeeper() && (opponents_near > 0 || ball_distance < 20);
        // The ball is not yet due, its path began before his last decision and it is not quite at
        // his feet, so there is nothing new to act on. A keeper with an opponent near or the ball
        // within 20 does not wait.
        if (!keeper_goes && m.now < m.expected_reception_tick &&
            ball.plot_start_tick < current.decided_at_tick && (ball_distance > 10 || m.ball_z > 10)) {
            const int32_t pressure_now = get_pressure();
            // Pressure under 50 lets him wait, 50 to 99 sends him on to meet the ball, and 100 or
            // more makes him play it now.
            if (pressure_now < 50) {
                set_receiver_wait(wait_code);
                return true;
            }
            if (pressure_now < 100)
                return false;
        }
    }
    // -1 in x, y and speed stands for no place to run to, since he plays the ball where he is.
    decision.x = decision.y = decision.speed = -1;
    decision.move_flags = 16;
    int32_t detail = 0;
    const int32_t result = is_goalkeeper() ? resolve_save_attempt(detail) : resolve_ball_contact(detail);
    decision.action = result;
    decision.detail = detail;
    // Anything but failed control settles the decision. After a failure the action stays in
    // decision until a later step writes over it.
    if (result != ME_FAIL_CONTROL) {
        if (!m.expected_receiver)
            m.set_intended_receiver(this, m.now);
        return true;
    }
    if (m.expected_reception_tick < m.now && m.now < plot_end_tick) {
        // He gets there later: the contact is due when he arrives.
        decision.action = ME_NO_ACTION;
        clear_contact_ticks();
        announce_contact_ticks(plot_end_tick, 0);
        return true;
    }
    return false;
}

// Sets no place to run to and leaves decision.tick and decision.detail as they were.
void MATCH_PLAYER::set_receiver_wait(int32_t wait_code)
{
    decision.move_flags = 16;
    decision.x = decision.y = decision.speed = -1;
    decision.action = wait_code;
}

// Tries to reach the ball just before the expected interceptor. The tests roll one after another
// and the first failure ends the attempt, so the number of draws depends on how far he gets.
bool MATCH_PLAYER::beat_interceptor(int32_t reach, int32_t move_code)
{
    MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    MATCH_PLAYER *rival = m.interceptor;
    // The rival must be due, by both his interception tick and the end of his run, no later than
    // the expected reception; otherwise there is nobody to beat.
    if (!rival || rival == this || m.interceptor_tick < 0 ||
        m.expected_reception_tick < std::max(m.interceptor_tick, rival->plot_end_tick))
        return false;
    if (roll_work_rate() == 0)
        return false;
    if (!is_facing(rival->x, rival->y, roll_anticipation() * 3 + 250, nullptr))
        return false;
    // A keeper rolls on 5 and the others on 20, so the same anticipation sends a keeper out far
    // more often.
    const int32_t odds = random(is_goalkeeper() ? 5 : 20);
    if (odds >= roll_anticipation())
        return false;
    // Looks at the last three ticks up to the interception and skips those where the ball is above
    // his reach. The first playable tick decides: if he cannot make it, he gives up without trying
    // a later one.
    for (int32_t tick = m.interceptor_tick - 2; tick <= m.interceptor_tick; ++tick) {
        decision.tick = tick;
        int32_t bx = 0, by = 0, bz = 0, pace = 0;
        ball.get_position_at(bx, by, bz, pace, tick);
        if (bz > reach)
            continue;
        adjust_meeting_point_on_way(bx, by, bz);
        // He is allowed one tick: for tick 100 an estimate of 101 is good enough and 102 is not.
        // When both rolls below come out at zero he misjudges it by up to 3 either way.
        int32_t n = estimate_arrival(bx, by, get_sprinting_speed(), 0) - 1;
        if (roll_decisions() == 0 && roll_anticipation() == 0)
            n += random_between(-3, 3);
        if (tick < n)
            return false;
        decision.x = bx;
        decision.y = by;
        decision.speed = get_sprinting_speed();
        decision.move_flags = 16;
        decision.action = move_code;
        return true;
    }
    return false;
}

bool MATCH_PLAYER::beat_opposing_keeper(int32_t reach, int32_t move_code)
{
    MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    const MATCH_PLAYER *keeper = get_opposing_keeper();
    if (!keeper || !is_coming_for_ball(keeper->current.action))
        return false;
    const int32_t keeper_tick = keeper->current.tick;
    const int32_t p = std::max(keeper->plot_end_tick, keeper_tick);
    // The keeper's run is over and the ball has taken a new path since he decided, so his run says
    // nothing about this ball.
    if (m.now >= p && ball.plot_start_tick >= keeper->current.decided_at_tick)
        return false;
    if (p >= m.expected_reception_tick)
        return false;
    // With the keeper due at 200 the ball is looked at for ticks 198 and 199, and the first within
    // reach gives the place. The decision's tick is 198 in both cases, and no arrival estimate is
    // made.
    for (int32_t tick = keeper_tick - 2; tick <= keeper_tick - 1; ++tick) {
        int32_t bx = 0, by = 0, bz = 0, pace = 0;
        ball.get_position_at(bx, by, bz, pace, tick);
        if (bz > reach)
            continue;
        adjust_meeting_point_on_way(bx, by, bz);
        decision.x = bx;
        decision.y = by;
        decision.speed = get_sprinting_speed();
        decision.move_flags = 16;
        decision.tick = keeper_tick - 2;
        decision.action = move_code;
        return true;
    }
    return false;
}

// decision.tick must already hold the meeting tick, because each stance is tested against it. The
// first stance he can reach in time wins, and move_flags records which it was.
void MATCH_PLAYER::approach_meeting_point(int32_t at_x, int32_t at_y, int32_t height, int32_t move_code)
{
    const MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    const int32_t run_speed = get_sprinting_speed();
    decision.speed = run_speed;
    decision.action = move_code;
    const auto take = [&](int32_t to_x, int32_t to_y, int32_t flags) {
        decision.x = to_x;
        decision.y = to_y;
        decision.move_flags = flags;
    };
    // Facing the goal he attacks, then facing the ball, then as he stands.
    int32_t ax = at_x, ay = at_y;
    adjust_meeting_point(ax, ay, height, get_direction_to(centre_x, get_attacked_goal_line()));
    if (decision.tick >= estimate_arrival(ax, ay, run_speed, 2)) {
        take(ax, ay, 2);
        return;
    }
    int32_t bx = at_x, by = at_y;
    adjust_meeting_point(bx, by, height, get_direction_to(m.ball_x, m.ball_y));
    // A ball coming towards him shortens the wait, so he may be late by k ticks. At 175 degrees a
    // low ball allows 3, so an estimate of 103 still meets tick 100; a high one allows 1.
    const int32_t l = get_angle_difference(get_direction_to(bx, by), ball.kick_direction);
    const bool low = height < low_ball;
    int32_t k = (l > 90 ? 1 : 0) + (low && l > 130 ? 1 : 0) + (l >= 171 && low ? 1 : 0);
    if (decision.tick >= estimate_arrival(bx, by, run_speed, 4) - k) {
        take(bx, by, 4);
        return;
    }
    int32_t cx = at_x, cy = at_y;
    adjust_meeting_point(cx, cy, height, direction);
    const int32_t a = get_angle_difference(direction, ball.kick_direction);
    k = (a > 90 ? 1 : 0) + (a > 130 && low ? 1 : 0) + (a > 170 && low ? 1 : 0);
    // Too late even as he stands while the ball is still moving, he runs with no set facing and
    // lines up on the way. Once the ball's path is over he takes the present stance even if late.
    if (m.now < ball.plot_end_tick && decision.tick < estimate_arrival(cx, cy, run_speed, 512) - k) {
        int32_t fx = at_x, fy = at_y;
        adjust_meeting_point_on_way(fx, fy, height);
        take(fx, fy, 16);
        return;
    }
    take(cx, cy, 512);
}

// The urgent steps come before the next_decision_tick test, so he can play the ball or beat a
// rival between two regular decisions. The guard covers the ball and the sides that the helpers
// dereference.
void MATCH_PLAYER::decide_as_receiver()
{
    if (!match || !match->balls[0] || !team || !opposition)
        return;
    MATCH &m = *match;
    // 1.
    const int32_t margin = random(5) + 3;
    const bool running = is_dribbling_ball_player();
    // The greatest ball height he can play on the run: jumping of 20 gives 24.
    const int32_t reach = match_jumping / 5 + 20;
    const int32_t move_code = running ? ME_RECEIVE_BALL_PLAYED_AHEAD_AND_RUN_ONTO : ME_MOVE_TO_RECEIVE_BALL;
    const int32_t wait_code = running ? ME_WAIT_FOR_BALL_PLAYED_AHEAD_AND_RUN_ONTO : ME_NO_ACTION;
    update_through_on_goal();

    // 2. The ball at his feet.
    if (m.ball_z <= 30 && ball_distance < 25 && (ball_distance < 20 || m.expected_reception_tick != -1) &&
        receive_at_feet(wait_code))
        return;
    // 3-4. Getting there before the man who would.
    if (is_intended_receiver && beat_interceptor(reach, move_code))
        return;
    if (is_intended_receiver && m.expected_reception_tick >= 0 && roll_anticipation() != 0 &&
        beat_opposing_keeper(reach, move_code))
        return;
    // 5. Too early to decide again.
    if (m.now < next_decision_tick) {
        set_receiver_wait(wait_code);
        return;
    }

    // 6. Where he looks for the ball.
    const int32_t teamwork = roll_teamwork();
    m.raise_receiver_tick_mark(team);
    // The search starts from his own place, so coordinates it leaves unchanged keep him where he
    // stands.
    int32_t at_x = x, at_y = y, height = 0;
    // Stays true when nobody is expected to receive the ball, or when an outfield player judges
    // the shot to be on target; otherwise the present receiver keeps his claim.
    bool claim = true;
    if (m.shot_deflected) {
        // After a deflected shot the ball is anybody's.
        decision.tick = find_interception_point(at_x, at_y, height, 16730);
        claim = !m.expected_receiver;
    } else if (m.expected_receiver) {
        if (is_goalkeeper() || !judges_on_target(opposition)) {
            decision.tick = find_interception_point(at_x, at_y, height,
                                                    choose_receiver_search_word(teamwork, margin, running));
            claim = false;
        } else {
            const bool pressed = get_pressure() > 0;
            // Pressure adds 16 to either word. If this first search finds no point, or one he
            // cannot reach by its tick, the second word is tried and its answer taken as it comes.
            const int32_t tick = find_interception_point(at_x, at_y, height, pressed ? 144 : 128);
            if (tick >= 0 && estimate_arrival(at_x, at_y, get_sprinting_speed(), 0) <= tick) {
                decision.tick = tick;
            } else {
                decision.tick = find_interception_point(at_x, at_y, height, pressed ? 80 : 64);
            }
        }
    } else {
        // Within 300 of the attacked line pressure makes no difference; farther out, pressure
        // above 9 switches to the word without bit 0x100.
        const int32_t word =
            std::abs(get_attacked_goal_line() - y) < 300 ? 20810 : (get_pressure() > 9 ? 20554 : 20810);
        decision.tick = find_interception_point(at_x, at_y, height, word);
    }
    // 7. He claims the ball.
    if (claim)
        m.set_intended_receiver(this, -1);
    // 8. He goes to meet it.
    approach_meeting_point(at_x, at_y, height, move_code);
}
