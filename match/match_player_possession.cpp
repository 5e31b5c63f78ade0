// The bookkeeping of a player gaining the ball: possession moves to his side, a restart
// no longer pending ends, the team-mate whose pass reached him is credited, and he may at
// once get a first-touch move into space.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>

namespace {

// The kinds of a player's last action a completed pass turns into.
namespace action_kinds {
constexpr uint8_t pass = 0;
constexpr uint8_t completed_pass = 1;
constexpr uint8_t flagged_pass = 14;
constexpr uint8_t completed_flagged_pass = 15;
constexpr uint8_t throw_in = 17;
constexpr uint8_t completed_throw_in = 18;
constexpr uint8_t corner = 19;
constexpr uint8_t completed_corner = 20;
constexpr uint8_t cross = 26;
constexpr uint8_t completed_cross = 27;
} // namespace action_kinds

constexpr int32_t event_clear_in_area = 8003;
constexpr int32_t event_through_on_goal = 8005;
constexpr int32_t event_through_flag_up = 8006;
// The through-on-goal lines for an opposing side already under pressure.
constexpr int32_t event_under_pressure_offset = 409;
constexpr int32_t event_poor_standing = 8436;
constexpr int32_t first_touch_reach = 60;

// The counters are bytes: a long match holds them at their top rather than wrapping.
void add_one(uint8_t &count)
{
    if (count < 255)
        ++count;
}

// The referee's flag for a man through on goal: he has an offside in the move noted.
bool is_offside_flag_up(const MATCH &m)
{
    return m.referee && m.referee->has_incident() && m.referee->incident.kind == ME_STRAY_OFFSIDE;
}

} // namespace

bool MATCH_PLAYER::is_key_pass_position()
{
    const int32_t pressure_now = get_pressure();
    if (is_in_attacking_third() && pressure_now == 0)
        return true;
    const MATCH_PLAYER *last = opposition ? opposition->deepest_player : nullptr;
    const int32_t line = get_attacked_goal_line();
    if (last && std::abs(line - y) < 450 && (attacks_up ? y > last->y - 20 : y < last->y + 20))
        return true;
    const int32_t to_goal = get_distance_to_attacked_goal();
    if (last && is_in_opposition_half() && is_facing(centre_x, line, 60, nullptr) &&
        to_goal < get_distance(last->x, last->y, centre_x, line))
        return true;
    if (is_in_attacking_area() && pressure_now <= 99)
        return true;
    return to_goal <= 149 || through_on_goal_raw != 0;
}

void MATCH_PLAYER::credit_pass(MATCH_PLAYER &kicker)
{
    MATCH &m = *match;
    const bool key = is_key_pass_position();
    if (!m.pass_counts)
        return;
    const bool completed = is_intended_receiver ||
                           (is_in_attacking_area() && kicker.team == team && m.last_ball_player == &kicker);
    if (!completed)
        return;
    MATCH_PLAYER_ACTION &action = kicker.last_action;
    MATCH_PLAYER_STATS *stats = kicker.match_stats;
    MATCH_TEAM_STATS *side = kicker.team_stats;
    const auto book_cross = [&]() {
        if (stats)
            add_one(stats->crosses_completed);
        if (side)
            ++side->crosses_completed;
        kicker.add_rating(150);
    };
    const auto book_pass = [&]() {
        if (key) {
            if (stats)
                add_one(stats->key_passes);
            kicker.add_rating(100);
        }
        if (stats)
            add_one(stats->passes_completed);
        if (side)
            ++side->passes_completed;
        kicker.add_rating(100);
    };
    switch (action.code) {
    case action_kinds::flagged_pass:
        action.code = action_kinds::completed_flagged_pass;
        // Played from wide of the area to a man close in, it was a cross.
        if (kicker.is_x_wide_of_area(action.values[0] * 10) && get_distance_to_attacked_goal() <= 100) {
            if (side) {
                --side->passes_attempted;
                ++side->crosses_attempted;
            }
            book_cross();
            return;
        }
        action.flag = key ? 1 : 0;
        book_pass();
        return;
    case action_kinds::throw_in:
        action.code = action_kinds::completed_throw_in;
        return;
    case action_kinds::corner:
        action.code = action_kinds::completed_corner;
        book_cross();
        return;
    case action_kinds::cross:
        action.code = action_kinds::completed_cross;
        book_cross();
        return;
    case action_kinds::completed_pass:
    case action_kinds::completed_flagged_pass:
    case action_kinds::completed_throw_in:
    case action_kinds::completed_corner:
    case action_kinds::completed_cross:
        // Booked when it first reached a team-mate: the ball taken again before anyone
        // kicks it (his own ball played ahead, a ball won back) completes no second pass.
        return;
    default:
        action.code = action_kinds::completed_pass;
        action.flag = key ? 1 : 0;
        if (key && m.last_kick.receiver == this)
            kicker.add_rating(m.last_kick.distance / (m.last_kick.into_space ? 2 : 4));
        book_pass();
        return;
    }
}

bool MATCH_PLAYER::decide_first_touch_move()
{
    const int32_t h = get_distance_to_attacked_goal();
    const int32_t pressure_now = get_pressure();
    if (h < 180 - (pressure_now / 2) * 10)
        return false;
    const int32_t line = get_attacked_goal_line();
    if (h <= 120 && is_facing(centre_x, line, 180, nullptr))
        return false;
    const int32_t m = random(std::max(0, int32_t(confidence) + match_flair - 8));
    if (h >= 200 && h <= 350 && !is_wide_of_area() && is_facing(centre_x, line, 75, nullptr) &&
        (has_instruction_40() || m > 5))
        return false;
    const int32_t creativity = roll_creativity();
    if (creativity + roll_technique() == 0)
        return false;
    int32_t flags = std::abs(line - y) < 180 && is_wide_of_area() ? 1024 : 0;
    const int32_t keen = random(confidence);
    if (keen < random(20))
        flags += 1;
    int32_t to_x = x, to_y = y;
    if (!find_space(to_x, to_y, nullptr, flags, -1, -1))
        return false;
    const int16_t way = get_direction_to(to_x, to_y);
    if (get_distance(x, y, to_x, to_y) > first_touch_reach) {
        to_x = x + direction_offset_x(way, first_touch_reach);
        to_y = y + direction_offset_y(way, first_touch_reach);
    }
    decision.x = to_x;
    decision.y = to_y;
    decision.action = ME_CREATE_SPACE_ON_RECEIVING_BALL;
    decision.speed = get_sprinting_speed();
    decision.detail = roll_dribbling() * 15 + possession_score - 300;
    return check_run_path(way, nullptr, false, 60) == 0;
}

void MATCH_PLAYER::take_possession(int32_t score, int32_t flags)
{
    if (!match || !team || !opposition)
        return;
    MATCH &m = *match;
    const int32_t now = m.now;

    // 1. His hands, and the head.
    ball_in_hands = may_handle_ball(m.ball_x, m.ball_y) ? 1 : 0;
    heading_contact = (flags & 0x20) && !ball_in_hands ? 1 : 0;
    // A keeper who gathers the ball in open play holds it from now: his time to hold it
    // before he must let it go runs from this tick.
    if (ball_in_hands && (flags & 0x1) && is_goalkeeper())
        m.restart_ready_tick = now;
    opposition->in_possession = 0;
    team->in_possession = 1;
    team->last_possession_tick = now;
    // The ball is his: whatever goes out of play next went off him or a later touch.
    m.last_toucher = this;

    // 2. A change of possession, and whether his side breaks on the counter.
    const MATCH_TEAM *before = m.possession_side;
    if (m.possession_side != team) {
        m.possession_change_tick = now;
        m.raise_tick_mark(now + 1);
        m.possession_side = team;
    }
    opposition->counter_attacking = 0;
    if (m.set_piece_taker == this) {
        team->counter_attacking = 0;
    } else if (is_facing(centre_x, get_attacked_goal_line(), 120, nullptr) &&
               (!team->counter_attacking || is_goalkeeper())) {
        const int32_t threshold = team->manager ? team->manager->get_counter_attack_threshold() : 6;
        team->counter_attacking = threshold < opposition->goal_side_count ? 1 : 0;
    }

    // 3. A restart still pending ends.
    if (m.restart_side) {
        const bool taker = m.set_piece_taker == this;
        bool cancel = (flags & 0x800) != 0;
        if (m.data_version < 103)
            cancel = cancel || (!taker && (m.restart_side != team || !is_in_attacking_third() ||
                                           m.restart_kind == restart_kinds::quick_throw_in ||
                                           m.restart_kind == restart_kinds::throw_in));
        else
            cancel = cancel || !taker;
        if (cancel) {
            m.restart_side = nullptr;
            m.restart_kind = restart_kinds::open_play;
        }
    }

    // 4. The pass that reached him.
    if (MATCH_PLAYER *kicker = m.last_passer; kicker && kicker != this) {
        passer = kicker;
        if (kicker->team == team)
            team->last_passer = kicker;
        credit_pass(*kicker);
    }

    // 5. He has the ball.
    if (m.ball_player && m.ball_player != this)
        m.ball_player->has_ball = 0;
    m.ball_player = this;
    has_ball = 1;
    m.ball_taken_tick = now;
    m.ball_taken_by = this;
    // Whoever the ball was meant for, it is his now: a receiver left waiting would go on
    // playing it as his own pass, even out of a keeper's hands.
    if (m.expected_receiver && m.expected_receiver != this)
        m.set_intended_receiver(nullptr, -1);
    // The flight is over: the ball stays where he met it.
    if (m.balls[0])
        m.balls[0]->place(m.ball_x, m.ball_y, m.ball_z);
    if (!before)
        m.shooter = nullptr;
    // Whatever shot went before, it is over once a man has the ball: a later kick of his
    // that is blocked or saved is not that shot.
    m.close_shot_record();
    // A loose ball is loose no longer: nobody chases its rebound once a man has it.
    m.shot_deflected = 0;
    m.clear_interceptor();

    // 6-8. The first-touch move into space.
    bool no_move = false;
    if (m.data_version > 101 && is_goalkeeper()) {
        const int32_t rd = roll_decisions();
        no_move = rd != 0 && get_pressure() > 0;
    }
    const bool running = is_dribbling_ball_player();
    if (!running) {
        if (!no_move && !heading_contact && m.set_piece_taker != this && !ball_in_hands && (flags & 0x1001) &&
            !(flags & 0x8000) && m.last_kick_code != ME_KICK_OFF_PASS && decide_first_touch_move())
            flags = 0x4000;

        // 9. The ball's quality, and his tally of rating points starts again.
        possession_score = score;
        possession_tick = now;
        actions_since_possession = 0;
        rating_tally = now - previous_possession_tick > 8 ? rating_tally / 2 : rating_tally / 10;
        if (standing < -150 && !m.restart_side && !heading_contact)
            raise_event(event_poor_standing, 0, 0);

        // 10. Through on goal.
        update_through_on_goal();
        if (through_on_goal && !m.is_penalty() && !is_wide_of_area()) {
            if (m.last_ball_player != this && get_distance_to_attacked_goal() <= 180) {
                raise_event(event_clear_in_area, 0, 0);
            } else if (now - m.through_comment_tick > 56 &&
                       is_through_on_goal(2 * pace - 30, nullptr, false, false)) {
                m.through_comment_tick = now;
                int32_t event_id = is_offside_flag_up(m) ? event_through_flag_up : event_through_on_goal;
                if (opposition->manager && opposition->manager->under_pressure)
                    event_id += event_under_pressure_offset;
                raise_event(event_id, 0, 0);
            }
        }
    } else {
        possession_score = score;
    }
    on_ball_flags = flags;

    // 11.
    m.last_ball_player = this;
    m.set_piece_taker = nullptr;
    m.attempt_player = nullptr;
    m.attempt_tick = -1;
}
