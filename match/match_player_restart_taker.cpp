// The restart's taker once everybody is in place: he is put on the ball facing the way
// he plays it, waits over it for a time his mentality and his nerve decide, and steps
// back to the start of his run-up; the kick-off pass goes at once.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The commentary's word as a penalty is about to be taken in play.
constexpr int32_t penalty_taken_event = 8063;
// A hurried taker waits no more than this many rounds.
constexpr int32_t hurried_wait = 5;
// The kick-off pass: its length along his facing, its speed and its lift.
constexpr int32_t kick_off_pass_length = 20;
constexpr int32_t kick_off_pass_speed = 10;

} // namespace

int32_t MATCH_PLAYER::draw_restart_wait(bool throw_in, bool hurry)
{
    const MATCH &m = *match;
    int32_t rounds = 18 - get_mentality_level() * 3 / 4;
    if (throw_in)
        rounds = random(rounds);
    if (hurry) {
        const int32_t h = roll_led_person_byte_17();
        if (rounds > 20 - h)
            rounds = std::min(rounds, hurried_wait);
        else if (rounds > hurried_wait && is_booked() && roll_decisions() != 0)
            rounds = hurried_wait;
    }
    const int32_t t = random(rounds);
    next_decision_tick = m.now + 8 * t + 16;
    return random((10 - (next_decision_tick - m.now) / 8) * 20);
}

void MATCH_PLAYER::step_back_for_run_up(int32_t length, bool bend_plus)
{
    const MATCH &m = *match;
    const int32_t towards = get_direction(m.restart_x, m.restart_y, centre_x, attacks_up ? pitch_max_y : 0);
    int32_t bent = towards;
    if (bend_plus) {
        bent = towards + 2 * (match_right_foot - match_left_foot);
    } else {
        const int32_t f = match_left_foot - match_right_foot;
        bent = towards - std::clamp(f * std::abs(f), -60, 60);
    }
    if (bent >= 360)
        bent -= 360;
    else if (bent < 0)
        bent += 360;
    const auto facing = static_cast<int16_t>(bent);
    const int32_t to_x = m.restart_x - direction_offset_x(facing, length);
    const int32_t to_y = m.restart_y - direction_offset_y(facing, length);
    const int32_t arrival = plot_path(to_x, to_y, get_running_speed(), 0x8000, -1, 0);
    current.action = player_actions::step_back_to_take_set_piece;
    // He never decides before he is back at the start of his run.
    next_decision_tick = std::max(next_decision_tick, arrival);
}

void MATCH_PLAYER::play_kick_off_pass()
{
    MATCH &m = *match;
    take_possession(1000, 2064);
    KICK_DECISION &kick = m.kick;
    kick.curl = 0;
    kick.arrival_height = 0;
    kick.target_x = x + direction_offset_x(direction, kick_off_pass_length);
    kick.target_y = y + direction_offset_y(direction, kick_off_pass_length);
    kick.distance = get_distance_to(kick.target_x, kick.target_y, true);
    kick.lift = 1;
    kick.counts_as_pass = 0;
    kick.kicker = this;
    kick.plot_flag = 0;
    kick.score = 100;
    kick.speed = kick_off_pass_speed;
    MATCH_PLAYER *const *order = team->ball_order_list;
    kick.receiver = order[1] == this ? order[0] : order[1];
    kick.into_space = 0;
    kick.action = ME_KICK_OFF_PASS;
    decide_on_ball(1);
    action();
}

void MATCH_PLAYER::prepare_set_piece(uint8_t decides)
{
    if (!match || !team)
        return;
    MATCH &m = *match;
    decide_set_piece_position();

    const bool kick_off = (m.state_flags & match_phases::kick_off) != 0;
    if (m.is_throw_in()) {
        face_across_pitch(true);
    } else if (kick_off) {
        place(x, y, 270);
    } else {
        face_attacked_goal_from(x, y, true, true);
    }

    if (m.is_free_kick_being_taken()) {
        const int32_t r = draw_restart_wait(false, true);
        take_possession(std::clamp(r + 333, 0, 1000), 134);
        step_back_for_run_up((random(4) + 4) * 10, true);
    } else if (m.is_penalty()) {
        const int32_t b15 = led_person_byte_15;
        int32_t score = 0;
        if (m.state_flags & match_states::timed_play) {
            if (m.events_on && m.get_event_handler())
                m.get_event_handler()->raise_event(penalty_taken_event, team_list_index, side, 255, 1 - side, 0, 0);
            score = (random(b15) - 10) * 100;
        } else if (decides) {
            const int32_t first = random(b15);
            const int32_t second = random(b15);
            score = (first * second - 200) * 5;
        } else {
            score = (random(b15) - 10) * 100;
        }
        take_possession(score, 516);
        next_decision_tick = m.now + 8 * random(5) + 24;
        step_back_for_run_up((random(4) + 3) * 10, true);
    } else if (kick_off) {
        play_kick_off_pass();
    } else if (m.is_free_kick_after_infringement()) {
        draw_restart_wait(false, true);
        take_possession(1000, 130);
        step_back_for_run_up((random(4) + 4) * 10, false);
    } else if (m.is_corner()) {
        draw_restart_wait(false, true);
        take_possession(1000, 88);
        step_back_for_run_up((random(4) + 4) * 10, false);
    } else if (m.is_throw_in()) {
        // The thrower keeps his place and his action.
        draw_restart_wait(true, true);
        take_possession(1000, 272);
    } else if (m.is_goal_kick()) {
        draw_restart_wait(false, true);
        take_possession(1000, 1026);
        step_back_for_run_up((random(4) + 5) * 10, true);
    } else {
        draw_restart_wait(false, false);
        take_possession(1000, 2);
        step_back_for_run_up((random(4) + 4) * 10, true);
    }
}
