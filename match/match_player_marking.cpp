// Marking and closing down off the ball: whom a player marks this tick, taking over a
// team-mate's job, marking at a goal kick and closing down the ball player or the
// opposing keeper.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint16_t central_column = 0x700;
// Closing down keeps this far from the man unless the player goes in tight.
constexpr int32_t loose_offset = 15;
constexpr int32_t tight_offset_cap = 30;
constexpr int32_t fixed_offset = 50;
constexpr int32_t close_down_code = ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER;

bool is_set_piece_marking_role(int32_t code)
{
    return code == 1111 || code == 1307 || code == 1503 || code == 1706 || code == 1806;
}

bool is_dribble_code(int32_t code)
{
    return code == 200 || code == 201 || code == 205 || code == 210 || code == 211 || code == 213 || code == 214;
}

bool is_move_to_ball_code(int32_t code)
{
    return code == 400 || code == 401 || code == 406 || code == 414 || code == 415 || code == 452;
}

// Where his plot has him at the tick.
void point_at(const MATCH_PLAYER &p, int32_t tick, int32_t &at_x, int32_t &at_y)
{
    uint8_t action = 0;
    int16_t facing = 0;
    int32_t at_speed = 0, exertion = 0;
    at_x = p.x;
    at_y = p.y;
    p.get_plot_state(at_x, at_y, action, facing, at_speed, exertion, tick);
}

int32_t distance_between(const MATCH_PLAYER &a, const MATCH_PLAYER &b)
{
    return get_distance(a.x, a.y, b.x, b.y);
}

} // namespace

// A man who has left the play (sent off, substituted, carried off) is nobody's target.
MATCH_PLAYER *MATCH_PLAYER::get_live_target(MATCH_PLAYER *man)
{
    if (!man)
        return nullptr;
    const uint8_t s = man->pitch_status;
    return s == pitch_statuses::on_pitch || s == pitch_statuses::injured_on_pitch || s == pitch_statuses::on_pitch_held
               ? man
               : nullptr;
}

MATCH_PLAYER *MATCH_PLAYER::choose_marking_opponent(int32_t kind)
{
    if (!match || !team || !opposition)
        return nullptr;
    const MATCH &m = *match;
    const int32_t roll = roll_positioning();
    MATCH_PLAYER *assigned = get_live_target(assigned_marker_target);
    const bool zonal = (instructions & 0x10000) || (has_man_mark_instruction() && !assigned) ||
                       opposition->counter_attacking || covered_teammate ||
                       (assigned && (assigned->is_last_kicker() || assigned == m.expected_receiver));
    if (zonal && !own_side_in_possession && (get_live_target(marking_target) || roll != 0))
        return find_man_to_mark(kind);
    if (m.restart_side && is_set_piece_marking_role(current.action))
        return find_man_to_mark(kind);
    if (has_man_mark_instruction() && assigned && get_distance_to(assigned->x, assigned->y, true) <= 200)
        return assigned;
    if (own_side_in_possession)
        return assigned;
    const int32_t own_line = get_defended_goal_line();
    if (std::abs(m.ball_y - own_line) <= 300 && std::abs(y - own_line) <= 450)
        return find_man_to_mark(kind);
    return assigned;
}

int32_t MATCH_PLAYER::get_close_down_offset(const OFF_BALL_VALUES &values) const
{
    const int32_t n = random(200);
    if (values.decisions_roll != 0) {
        const int32_t cautions = match_stats ? match_stats->yellow_cards : 0;
        const int32_t edge = match_tackling * match_aggression * match_work_rate - 20 * cautions;
        if (random(edge) < n)
            return std::min(ball_distance, tight_offset_cap);
    }
    return loose_offset;
}

void MATCH_PLAYER::close_down(const MATCH_PLAYER &man, const OFF_BALL_VALUES &values, int32_t offset, bool keeper)
{
    const MATCH &m = *match;
    int32_t at_x = 0, at_y = 0;
    point_at(man, m.now + 8, at_x, at_y);
    if (!keeper && man.plot_end_tick <= m.now + 4) {
        const int32_t left = std::max(1, man.plot_end_tick - m.now);
        at_x = man.x + (at_x - man.x) * 4 / left;
        at_y = man.y + (at_y - man.y) * 4 / left;
    }
    int32_t to_x = at_x, to_y = at_y;
    if (keeper) {
        // Back along his own line to the keeper.
        const int16_t back = get_direction(at_x, at_y, x, y);
        to_x += direction_offset_x(back, offset);
        to_y += direction_offset_y(back, offset);
    } else {
        if (values.positioning_roll != 0) {
            const int32_t ahead = attacks_up ? y - man.y : man.y - y;
            const int32_t gap = std::clamp(ahead + 80, 0, 60);
            if (attacks_up)
                at_y = std::min(at_y, man.y - gap);
            else
                at_y = std::max(at_y, man.y + gap);
        }
        const int16_t home = get_direction(at_x, at_y, centre_x, get_defended_goal_line());
        to_x = at_x + direction_offset_x(home, offset);
        to_y = at_y + direction_offset_y(home, offset);
    }
    const int32_t run_speed = random(20) < values.effort_roll ? get_sprinting_speed() : get_running_speed();
    set_off_ball_decision(std::clamp(to_x, 0, pitch_max_x), std::clamp(to_y, 0, pitch_max_y), run_speed, 4,
                          close_down_code);
    decision.tick = m.now + 1;
    decision.mark_index = static_cast<int8_t>(man.team_list_index);
}

// ---- Marking at a goal kick

bool MATCH_PLAYER::decide_goal_kick_marking(const OFF_BALL_VALUES &)
{
    MATCH_PLAYER *man = get_live_target(assigned_marker_target);
    if (!(position_flags & central_column) || is_attacking_position() || !man)
        return false;
    int32_t tactical_x = 0, tactical_y = 0;
    get_tactical_position(tactical_x, tactical_y, 0);
    int32_t to_x = man->x, to_y = man->y;
    man->get_plot_end(to_x, to_y);
    to_y += attacks_up ? -30 : 30;
    to_y = std::clamp((to_y + tactical_y) / 2, 0, pitch_max_y);
    to_x = std::clamp(to_x, 0, pitch_max_x);
    const int32_t d = get_distance(x, y, to_x, to_y);
    const int32_t run_speed = d < 201 ? get_jogging_speed() : d < 401 ? get_running_speed() : get_sprinting_speed();
    set_off_ball_decision(to_x, to_y, run_speed, 2, ME_MARK_OPPOSITE_AT_GOAL_KICK);
    decision.mark_index = static_cast<int8_t>(man->team_list_index);
    return true;
}

// ---- Taking over a team-mate's job

void MATCH_PLAYER::take_over_job(MATCH_PLAYER *mate)
{
    replace_teammate(mate);
    tactical_position_valid = 0;
    marking_target = choose_marking_opponent(0);
}

bool MATCH_PLAYER::decide_teammate_cover(OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    MATCH_PLAYER *away = team->out_of_position_player;
    if (away && away != this && !away->covered_by && !covered_teammate) {
        const MATCH_PLAYER *job = get_live_target(away->assigned_marker_target);
        const bool fits = !is_central_defender() || (job && (job == ball_player || job == m.expected_receiver));
        if (fits && (!own_side_in_possession || away->is_central_defender()) &&
            get_teamwork_roll(values) + values.effort_roll + values.positioning_roll > 10) {
            int32_t to_x = away->tactical_position_x, to_y = away->tactical_position_y;
            if (!away->tactical_position_valid)
                away->tactical_position_for(m.ball_x, m.ball_y, to_x, to_y, away->own_side_in_possession, 0, 0);
            const int32_t limit = is_defensive_position() && away->is_central_defender() ? 200 : 100;
            const auto far = [&] { return get_distance(x, y, to_x, to_y) - std::abs(x - to_x) / 2 >= limit; };
            bool too_far = false;
            if (far() && (is_central_defender() || !is_team_first_to_point(to_x, to_y))) {
                const int32_t line = team->defensive_line_y;
                to_y = attacks_up ? std::max(to_y, line) : std::min(to_y, line);
                too_far = far();
            }
            if (!too_far)
                take_over_job(away);
        }
        return false;
    }
    MATCH_PLAYER *b = ball_player;
    if (b && b != this && b->team == team && !b->is_goalkeeper() && !covered_teammate && !is_central_defender() &&
        b->is_wide_of_area() && roll_off_the_ball() != 0) {
        int32_t tactical_x = 0, tactical_y = 0;
        get_tactical_position(tactical_x, tactical_y, 0);
        const int32_t d = get_distance(b->x, b->y, tactical_x, (b->y + tactical_y) / 2);
        if (d <= 120) {
            int32_t home_x = b->tactical_position_x, home_y = b->tactical_position_y;
            if (!b->tactical_position_valid)
                b->tactical_position_for(m.ball_x, m.ball_y, home_x, home_y, b->own_side_in_possession, 0, 0);
            if (d < get_distance(b->x, b->y, home_x, home_y) && !b->covered_by)
                take_over_job(b);
        }
    }
    return false;
}

// ---- Closing down

bool MATCH_PLAYER::decide_closing_down(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    MATCH_PLAYER *keeper = get_opposing_keeper();
    if (keeper && keeper == m.expected_receiver && keeper->team != team) {
        const bool already = current.action == close_down_code &&
                             current.mark_index == static_cast<int8_t>(keeper->team_list_index);
        if (already || (values.effort_roll > 3 && ball_order < 3 &&
                        distance_between(*this, *keeper) < keeper->ball_distance + 100 && is_in_attacking_third())) {
            close_down(*keeper, values, get_close_down_offset(values), true);
            return true;
        }
    }
    MATCH_PLAYER *b = ball_player;
    if (!b || b->team == team || own_side_in_possession)
        return false;
    const int32_t since = m.now - current.decided_at_tick;
    const bool closing = current.action == close_down_code;
    const int32_t reach =
        ball_order == 1 || ball_player_order == 1 || marking_target == b || (closing && since < 4) ? 250 : 120;
    if (ball_distance <= 14 || ball_distance > reach || b->marker_count >= 2)
        return false;
    const bool runs_with_ball = is_dribble_code(b->current.action);
    if (!b->has_ball && !runs_with_ball && b->ball_distance >= 100)
        return false;
    if (get_condition_margin() <= 333333)
        return false;
    if (runs_with_ball && b->speed > 75) {
        const int32_t turn = get_angle_difference(b->run_direction, get_direction(b->x, b->y, m.ball_x, m.ball_y));
        if (turn <= 120 && !is_move_to_ball_code(current.action) && !(closing && since >= 8))
            return false;
    }
    const MATCH_BALL *ball = m.balls[0];
    const bool asked = should_close_down();
    const bool standing_off = current.action == 408 || current.action == 418;
    if (b->ball_distance >= ball_distance || (standing_off && !(asked && goal_side)) || !ball || m.ball_z >= 15)
        return false;
    // The contact check with the ball is decided by the touch rules; with no contact
    // the player goes on.
    int32_t chance = random(10);
    if (current.action != close_down_code && std::abs(b->y - b->get_defended_goal_line()) <= 300)
        chance /= 2;
    const int32_t code = current.action;
    if (ball_player_order == 1 && chance < values.effort_roll && b->speed < 100 &&
        (!is_central_defender() || !marking_target) && code != 408 && code != 410 && code != 416 && code != 418) {
        close_down(*b, values, get_close_down_offset(values), false);
        return true;
    }
    int32_t press = random(recent_exertion * 200 + 600000) + 600000;
    press -= 5000 * roll_aggression();
    if (asked)
        press -= 50000;
    press += 40 * (-125 * roll_work_rate() - (asked ? 1250 : 0));
    const bool near_first = ball_order <= 2 || ball_player_order <= 2;
    if (!((press < get_condition_margin() || (closing && since < 16)) && !covered_teammate &&
          (near_first || (!is_defender() && ball_distance <= 100) || (closing && since < 4))))
        return false;
    if (closing && since < 4) {
        close_down(*b, values, get_close_down_offset(values), false);
        return true;
    }
    const int32_t held = b->get_pressure();
    if (b->has_ball && m.now - b->possession_tick > held * held / 20 + 24 && (!is_defender() || ball_order <= 2) &&
        (b->possession_tick - m.now) / 8 + 10 < values.effort_roll) {
        close_down(*b, values, get_close_down_offset(values), false);
        return true;
    }
    if (ball_order != 1 && is_in_own_area() && marking_target && marking_target != b)
        return false;
    const int32_t own_line = get_defended_goal_line();
    if (asked && ball_distance <= 200) {
        const int32_t edge = random(ball_distance / 10);
        if (edge < values.effort_roll + roll_teamwork() &&
            get_distance(m.ball_x, m.ball_y, centre_x, own_line) <= values.effort_roll * 20 + 500) {
            close_down(*b, values, get_close_down_offset(values), false);
            return true;
        }
    }
    const int32_t n = random(200);
    if (n >= values.effort_roll || values.effort_roll * 10 < ball_distance ||
        (is_defender() && values.positioning_roll != 0)) {
        const bool his_man = b == get_live_target(assigned_marker_target) && ball_player_order <= 2 &&
                             ball_distance <= 200;
        const MATCH_PLAYER *mark = marking_target;
        const bool mark_fits = (mark && mark != b && goal_side) || !mark || !mark->is_wide_of_area() ||
                               !mark->is_in_attacking_third();
        if (values.effort_roll != 0 && code != 408 && code != 410 && (his_man || ball_player_order == 1) &&
            (ball_distance <= 60 || std::abs(y - b->y) > ball_distance / 2) && !is_central_defender() &&
            b->plot_end_tick != m.now && mark_fits &&
            get_distance(x, y, centre_x, own_line) < b->get_distance_to_attacked_goal()) {
            close_down(*b, values, fixed_offset, false);
            return true;
        }
        return false;
    }
    close_down(*b, values, get_close_down_offset(values), false);
    return true;
}
