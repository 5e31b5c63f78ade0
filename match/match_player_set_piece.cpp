// Where a player stands while play waits for a restart: the count his side keeps back,
// the keeper's place, the kinds of restart that hand out no roles, and the steps every
// role ends in (onside, on the pitch, at a sensible speed, clear of the restart).
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A penalty's watchers stand at least this far out from either goal line.
constexpr int32_t penalty_watch_depth = 220;
// A keeper this near his place settles into it; further away he hurries.
constexpr int32_t keeper_settle_distance = 300;
// For this long after the whistle a man well beyond the line is only partly called back.
constexpr int32_t early_onside_ticks = 24;

} // namespace

void MATCH_PLAYER::current_tactical_position_for(int32_t ref_x, int32_t ref_y, int32_t &out_x, int32_t &out_y,
                                                 uint8_t flag)
{
    tactical_position_for(ref_x, ref_y, out_x, out_y, own_side_in_possession, 0, flag);
}

void MATCH_PLAYER::update_stay_back_count()
{
    const MATCH &m = *match;
    const MATCH_MANAGER *own = team->manager;
    const int32_t forwards = own ? own->get_forwards_left_up() : 0;
    int32_t count = 0;
    if (own && own->chasing_game) {
        count = forwards;
        if (m.get_minutes_remaining() > 10)
            count = std::max(count, 1);
    } else if (own && own->under_pressure) {
        count = forwards + 2;
    } else {
        count = std::max(forwards + 1, 2);
    }
    // The taker does not use up a place among those kept back.
    if (own_side_in_possession && ball_player) {
        const int32_t rank = ball_player->get_stay_back_rank();
        if (rank > 0 && rank <= count)
            ++count;
    }
    team->stay_back_count = count;
}

void MATCH_PLAYER::decide_keeper_set_piece_position()
{
    const MATCH &m = *match;
    int32_t to_x = 0, to_y = 0;
    current_tactical_position_for(m.restart_x, m.restart_y, to_x, to_y, 0);
    decision.x = to_x;
    decision.y = to_y;
    decision.speed = random_between_percent(get_jogging_speed(), get_sprinting_speed());
    decision.move_flags = get_distance_to(to_x, to_y, false) <= keeper_settle_distance ? 2 : 0x40010;
}

void MATCH_PLAYER::decide_set_piece_position()
{
    if (!match || !team)
        return;
    MATCH &m = *match;
    decision.action = ME_MOVE_TO_TACTIC_POS;
    decision.move_flags = 0x8000;
    choose_ball_player();
    update_stay_back_count();

    marking_target = set_piece_mark;
    if (marking_target && (marking_target == m.ball_player || marking_target == m.set_piece_taker ||
                           marking_target->is_doing_action_479()))
        marking_target = nullptr;

    if (is_goalkeeper()) {
        decide_keeper_set_piece_position();
        return;
    }

    int32_t to_x = 0, to_y = 0;
    switch (m.restart_kind) {
    case restart_kinds::corner:
    case 9:
    case 10:
        decide_corner_roles(to_x, to_y);
        break;
    case restart_kinds::quick_throw_in:
    case restart_kinds::throw_in:
    case restart_kinds::throw_in_into_area: {
        bool finish = true;
        decide_throw_in_roles(to_x, to_y, finish);
        if (!finish)
            return;
        break;
    }
    case 7:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
        decide_free_kick_roles(to_x, to_y);
        break;
    default:
        current_tactical_position_for(m.restart_x, m.restart_y, to_x, to_y, 0);
        if (m.restart_kind == restart_kinds::penalty)
            to_y = std::clamp(to_y, penalty_watch_depth, pitch_max_y - penalty_watch_depth);
        break;
    }
    finish_set_piece_position(to_x, to_y);
}

void MATCH_PLAYER::finish_set_piece_position(int32_t to_x, int32_t to_y)
{
    const MATCH &m = *match;

    // Onside, a little short of the line; soon after the whistle a man far beyond it is
    // only partly called back.
    int32_t margin = get_offside_margin(team, to_y);
    if (m.now - m.restart_ordered_tick < early_onside_ticks) {
        if (margin > 160)
            margin -= 100;
        else if (margin >= 60)
            margin = 60;
    }
    if (margin >= -39)
        to_y += attacks_up ? -(margin + 40) : margin + 40;

    to_x = std::clamp(to_x, 0, pitch_max_x);
    to_y = std::clamp(to_y, 0, pitch_max_y);
    decision.x = to_x;
    decision.y = to_y;
    const int32_t d = get_distance_to(to_x, to_y, true);
    const int32_t jog = get_jogging_speed();
    const int32_t sprint = get_sprinting_speed();
    const auto blend = [sprint, jog](int32_t a) {
        a = std::clamp(a, 0, 100);
        return (sprint * (100 - a) + jog * a) / 100;
    };

    // A defending side hurries back to a place near or in its own half.
    if (!own_side_in_possession) {
        const bool own_half = is_point_in_own_half(to_x, to_y);
        if (ball_player && d > 60 && std::abs(to_y - get_defended_goal_line()) <= 300) {
            decision.move_flags = 0x10010;
            decision.speed = get_running_speed();
            keep_restart_distance();
            return;
        }
        if (d > 100 && own_half) {
            const int32_t effort = roll_work_rate();
            const int32_t blended = roll_blended_value();
            if (effort || blended) {
                decision.move_flags = 0x10010;
                decision.speed = blend(300 - d);
                keep_restart_distance();
                return;
            }
        }
        if (d > 400) {
            const int32_t effort = roll_work_rate();
            const int32_t blended = roll_blended_value();
            if (effort || blended) {
                if (is_defender() && own_half)
                    decision.move_flags = 0x10010;
                decision.speed = blend(200 - d / 4);
                keep_restart_distance();
                return;
            }
        }
    }

    // Otherwise a stroll while the restart is held up or the place is near, else a jog.
    const int32_t r = random_between(10, 150);
    const bool delayed = m.now < m.card_tick || m.now < m.card_queue_hold_ticks[0] ||
                         m.now < m.card_queue_hold_ticks[1] || m.now < m.substitution_hold_tick;
    if (delayed || d < r || (!ball_player && d < 150))
        decision.speed = random_between_percent(10, jog);
    else
        decision.speed = random_between_percent(jog, get_fast_running_speed());
    keep_restart_distance();
}

// ---- The points the roles share

int32_t MATCH_PLAYER::in_front_of_attacked_line(int32_t n) const
{
    return attacks_up ? pitch_max_y - n : n;
}

int32_t MATCH_PLAYER::in_front_of_own_line(int32_t n) const
{
    return attacks_up ? n : pitch_max_y - n;
}

void MATCH_PLAYER::get_marking_point(const MATCH_PLAYER &man, int32_t n, int32_t &out_x, int32_t &out_y) const
{
    const int32_t mid_x = (man.x + man.end_x) / 2;
    const int32_t mid_y = (man.y + man.end_y) / 2;
    const int16_t towards = get_direction(mid_x, mid_y, centre_x, get_defended_goal_line());
    out_x = mid_x + direction_offset_x(towards, n);
    out_y = mid_y + direction_offset_y(towards, n);
}

void MATCH_PLAYER::draw_centre_point(int32_t line, int32_t a, int32_t b, int32_t &out_x, int32_t &out_y) const
{
    // Redrawn while too wide for its depth; the weights used keep every draw well short of
    // the line, so the bound is never reached in play.
    constexpr int32_t draw_limit = 64;
    for (int32_t i = 0; i < draw_limit; ++i) {
        out_x = centre_x + random_between(-100, 100);
        const int32_t r = random(300);
        out_y = ((r + a) * line + (b - r) * centre_y) / 1000;
        if (std::abs(out_x - centre_x) / (std::abs(out_y - line) + 1) <= 5)
            return;
    }
}

void MATCH_PLAYER::get_spot_towards_own_goal(int32_t n, int32_t &out_x, int32_t &out_y) const
{
    const MATCH &m = *match;
    const int16_t towards = get_direction(m.restart_x, m.restart_y, centre_x, get_defended_goal_line());
    out_x = m.restart_x + direction_offset_x(towards, n);
    out_y = m.restart_y + direction_offset_y(towards, n);
}

bool MATCH_PLAYER::has_replanned(const MATCH_PLAYER &man) const
{
    return man.plot_start_tick >= match->restart_ordered_tick;
}

void MATCH_PLAYER::mark_for_set_piece(MATCH_PLAYER &man, int32_t n, int32_t code, int32_t &to_x, int32_t &to_y)
{
    get_marking_point(man, n, to_x, to_y);
    marking_target = &man;
    decision.action = code;
    decision.mark_index = static_cast<int8_t>(man.team_list_index);
}
