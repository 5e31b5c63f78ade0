// A player's think: the bookkeeping every decision shares and the choice of the routine
// that decides for his situation; the small movement and timing steps the decisions and
// the actions share.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

// Marks on a man more than this far behind a marker are not counted while the ball is live.
constexpr int32_t mark_behind_limit = 40;
// How close a man must be for violent conduct, and how far short of his man an angry
// run stops, looking ahead this many ticks.
constexpr int32_t assault_reach = 30;
constexpr int32_t angry_stop_short = 20;
constexpr int32_t angry_look_ahead = 8;
constexpr int32_t assault_detail = 10000;
constexpr int32_t waiting_detail = 200;
constexpr int32_t waiting_cost = 50;
// How near a man must be to where he is wanted before he is let go of it.
constexpr int32_t let_go_in_possession = 150;
constexpr int32_t let_go_near = 100;
constexpr int32_t let_go_close = 50;
constexpr int32_t ball_far_from_goal = 400;
constexpr uint16_t back_bits = 0x6;
constexpr uint16_t midfield_bits = 0x38;
constexpr uint16_t forward_bit = 0x40;
constexpr uint16_t central_bits = 0x100 | 0x200 | 0x400;
// Taking the ball over as its receiver: the least reach, the arc he must have the ball's
// target in after a lapse, how far off the pitch a kick may land, and the first men to the
// ball who go for a loose one near goal.
constexpr int32_t least_reach = 100;
constexpr int32_t facing_arc = 75;
constexpr int32_t pitch_margin = 30;
constexpr int8_t near_goal_order = 5;

} // namespace

MATCH_PLAYER *MATCH_PLAYER::get_opponent_at(int32_t index) const
{
    if (!opposition || index < 0 || index >= squad_places)
        return nullptr;
    // A man hurt and lying on the pitch is still there to be fouled or marked.
    MATCH_PLAYER *other = opposition->squad[index];
    const bool there = other && (other->is_on_pitch() || other->pitch_status == pitch_statuses::injured_on_pitch);
    return there ? other : nullptr;
}

void MATCH_PLAYER::release_counted_mark()
{
    // The count goes with the man it was counted on, whether or not the marking decision
    // was carried out: a mark held is released once.
    MATCH_PLAYER *held = marked_player;
    marked_player = nullptr;
    if (!held)
        return;
    --held->marker_count;
    if (held->first_marker == this)
        held->first_marker = nullptr;
    held->marker_count = std::max(held->marker_count, 0);
}

void MATCH_PLAYER::think()
{
    if (!match)
        return;
    MATCH &m = *match;
    last_look_tick = m.now;

    release_counted_mark();
    update_own_side_in_possession();
    decision.opponent_index = -1;
    hindrance = 0;
    if (action_imposed)
        return;

    if (has_ball) {
        if (current.action == ME_STEP_UP_TO_TAKE_SET_PIECE)
            return;
        if (!may_decide_early && next_decision_tick > m.now) {
            decision.action = ME_WAITING_TO_MAKE_ON_BALL_DECISION;
            decision.detail = possession_score + waiting_detail;
            possession_score -= waiting_cost;
            return;
        }
        decide_on_ball(0);
        return;
    }

    check_covering_link();
    const bool restart = m.is_ball_dead(true);
    if (!restart) {
        check_out_of_position();
        // A man recorded out of position who is back near his place needs no cover.
        if (team && team->out_of_position_player == this &&
            is_near_enough_to_let_go(get_distance_from_tactical_position()))
            team->out_of_position_player = nullptr;
        if (m.ball_put_out_for_injury) {
            // Play waits for the injured man; once he is seen to, the side that put the
            // ball out waits while the other restarts.
            if (m.waiting_player || (m.last_passer && m.last_passer->team == team)) {
                decision.action = ME_NO_ACTION;
                return;
            }
        }
    }

    const bool period_running = (m.state_flags & match_states::timed_play) != 0;
    if (period_running && !(m.state_flags & match_states::ball_in_play) && decide_violent_conduct())
        return;

    if (restart) {
        decide_set_piece_position();
    } else if (is_intended_receiver) {
        decide_as_receiver();
        return;
    } else {
        if (period_running && take_over_ball_in_play())
            return;
        if (is_goalkeeper()) {
            decide_goalkeeper();
            return;
        }
        if (period_running)
            decide_off_ball();
    }

    // The new mark is counted on the man it names, unless he is left well behind in play.
    if (!is_marking_code(decision))
        return;
    MATCH_PLAYER *mark = get_opponent_at(decision.mark_index);
    if (!mark)
        return;
    if (m.state_flags & match_states::ball_in_play) {
        const bool behind = attacks_up ? mark->y < y - mark_behind_limit : mark->y > y + mark_behind_limit;
        if (behind)
            return;
    }
    if (++mark->marker_count == 1)
        mark->first_marker = this;
    marked_player = mark;
}

bool MATCH_PLAYER::is_near_enough_to_let_go(int32_t distance) const
{
    if (!match)
        return false;
    const MATCH &m = *match;
    if (own_side_in_possession && distance < let_go_in_possession)
        return true;
    if (distance < let_go_near && get_point_distance_to_own_goal(m.ball_x, m.ball_y) > ball_far_from_goal)
        return true;
    const MATCH_BALL *ball = m.balls[0];
    return distance < let_go_close && !(ball && team && ball->is_in_own_penalty_area(*team));
}

void MATCH_PLAYER::check_covering_link()
{
    MATCH_PLAYER *mate = covered_teammate;
    if (!mate || !match || mate == choose_ball_player())
        return;
    int32_t a = roll_decisions();
    a += roll_teamwork();
    bool release = false;
    if (is_point_in_own_half(mate->x, mate->y) || match->is_throw_in() || a == 0) {
        release = is_near_enough_to_let_go(get_distance_to(mate->x, mate->y, false));
    } else if (own_side_in_possession || mate->covered_teammate == this) {
        release = false;
    } else if ((saved_position_flags & back_bits) && !(mate->position_flags & back_bits)) {
        // A back is not kept covering a man who is no back.
        release = true;
    } else {
        // Nor is a midfielder kept covering a central forward.
        release = (saved_position_flags & midfield_bits) && (mate->position_flags & forward_bit) &&
                  (mate->position_flags & central_bits);
    }
    if (release)
        release_cover();
}

void MATCH_PLAYER::release_cover()
{
    MATCH_PLAYER *mate = covered_teammate;
    if (!mate)
        return;
    if (team && team->out_of_position_player == mate)
        team->out_of_position_player = nullptr;
    mate->covered_by = nullptr;
    position_flags = saved_position_flags;
    assigned_marker_target = saved_marker_target;
    covered_teammate = nullptr;
}

bool MATCH_PLAYER::take_over_ball_in_play()
{
    MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    if (!ball || !team)
        return false;
    const auto take_over = [this]() {
        next_decision_tick = match->now;
        decide_as_receiver();
        return true;
    };
    const auto ours = [this](const MATCH_PLAYER *p) { return p && p->team == team; };
    const auto chosen = [this, &m]() { return m.get_chosen_receiver(*team) == this; };
    const auto within_reach = [this, &m](int32_t at_x, int32_t at_y) {
        return get_distance_to(at_x, at_y, true) < std::max(least_reach, m.last_kick.distance / 3);
    };
    const auto landing_point = [ball](int32_t &at_x, int32_t &at_y) {
        int32_t height = 0, pace = 0;
        ball->get_position_at(at_x, at_y, height, pace, ball->get_next_bounce_tick());
    };
    const bool flying = ball->plot_end_tick > ball->received_tick;
    const MATCH_PLAYER *receiver = m.expected_receiver;

    // A throw to his side: the side's chosen man takes it.
    if (flying && (ball->kick_tag == ME_THROW || ball->kick_tag == ME_THROW_DOWN_LINE) &&
        (!receiver || receiver->team != team) && ball->plot_start_tick <= m.previous_tick &&
        ours(m.last_ball_player) && chosen())
        return take_over();

    const int32_t r1 = roll_anticipation();
    const int32_t r2 = roll_work_rate();
    // A central forward chases a clearance upfield.
    if (r2 > 10 && flying && (position_flags & forward_bit) && (position_flags & central_bits) &&
        ours(m.last_passer) && !receiver && m.is_upfield_clearance() && chosen())
        return take_over();
    // A lapse: he goes on only while he has the ball's flight in sight.
    if (r1 == 0 && r2 == 0 && !is_facing(ball->target_x, ball->target_y, facing_arc, nullptr))
        return false;

    const MATCH_PLAYER *kicker = m.last_passer;
    // The kick is over once somebody has the ball: a ball in an opponent's hands or at
    // his feet is not a team-mate's kick into space to run on to.
    if (ours(kicker) && kicker != this && !receiver && !is_goalkeeper() && !m.ball_player &&
        MATCH::is_kick_into_space_code(m.last_kick_code)) {
        int32_t at_x = m.last_kick.target_x, at_y = m.last_kick.target_y;
        if (m.last_kick_code != ME_CROSS_INTO_AREA)
            landing_point(at_x, at_y);
        const bool on_pitch = at_x >= -pitch_margin && at_x <= pitch_max_x + pitch_margin &&
                              at_y >= -pitch_margin && at_y <= pitch_max_y + pitch_margin;
        if (on_pitch && (within_reach(at_x, at_y) || chosen()))
            return take_over();
        return false;
    }

    // A loose ball near the goal he attacks, with nobody on it: off a keeper's punch, or on
    // a flight that has already crossed a line.
    const MATCH_PLAYER *keeper = get_opposing_keeper();
    const bool punched = keeper && m.last_toucher == keeper && !m.last_passer;
    const bool off_the_line = ball->out_of_play_tick > ball->plot_start_tick && ball->out_of_play_tick < m.now &&
                              m.last_ball_player != this;
    if (is_in_attacking_third() && static_cast<int8_t>(ball_order) < near_goal_order && !m.ball_player &&
        (punched || off_the_line)) {
        int32_t at_x = m.ball_x, at_y = m.ball_y;
        landing_point(at_x, at_y);
        if (within_reach(at_x, at_y))
            return take_over();
    }
    return false;
}

bool MATCH_PLAYER::decide_violent_conduct()
{
    if (!match)
        return false;
    const MATCH &m = *match;

    if (MATCH_PLAYER *rival = grudge_target) {
        // A grudge against a man no longer on the pitch has nobody to go for.
        if (!rival->is_on_pitch() || get_distance_to(rival->x, rival->y, false) < assault_reach ||
            !check_discipline_reaction(4, rival))
            return false;
        int32_t at_x = rival->x, at_y = rival->y, at_speed = 0, exertion = 0;
        uint8_t code = 0;
        int16_t facing = rival->direction;
        rival->get_plot_state(at_x, at_y, code, facing, at_speed, exertion, m.now + angry_look_ahead);
        const int16_t towards = get_direction_to(at_x, at_y);
        decision.x = at_x - direction_offset_x(towards, angry_stop_short);
        decision.y = at_y - direction_offset_y(towards, angry_stop_short);
        decision.action = ME_MOVE_ANGRILY_TOWARDS_PLAYER;
        decision.speed = get_running_speed();
        decision.mark_index = static_cast<int8_t>(rival->team_list_index);
        return true;
    }

    if (!pressure_valid)
        assess_pressure();
    MATCH_PLAYER *victim = nearest_opponent;
    if (!victim || get_distance_to(victim->x, victim->y, true) >= assault_reach)
        return false;
    int32_t code = 0;
    if (check_discipline_reaction(6, victim))
        code = check_discipline_reaction(3, nullptr) ? ME_HEAD_BUTT
                                                     : (random(2) != 0 ? ME_PUNCH_OPPONENT : ME_KICK_OPPONENT);
    else if (check_discipline_reaction(5, victim))
        code = ME_KICK_OPPONENT;
    else if (check_discipline_reaction(4, victim))
        code = ME_SHOVE_OPPONENT;
    else
        return false;

    decision.action = code;
    decision.mark_index = static_cast<int8_t>(victim->team_list_index);
    decision.detail = assault_detail;
    // The victim goes down whatever he was about to do: he moves to the end of the list
    // of imposed actions.
    victim->decision.action = ME_GET_ASSAULTED;
    victim->unlist_for_action();
    victim->list_for_action();
    victim->action_imposed = 1;
    return true;
}

void MATCH_PLAYER::move_to(int32_t to_x, int32_t to_y, int32_t run_speed, int32_t flags)
{
    plot_path(to_x, to_y, run_speed, flags, -1, 0);
}

void MATCH_PLAYER::postpone_decision(int32_t ticks, int32_t flags)
{
    if (flags & 1)
        place_at(x, y, direction);
    if (flags & 2)
        set_plot_action(0);
    set_next_decision((match ? match->now : 0) + ticks, true);
    // A back held where he stands may be left out of position.
    check_out_of_position();
}

void MATCH_PLAYER::announce_contact_ticks(int32_t first, int32_t second)
{
    if (match) {
        for (const int32_t old : {contact_tick_1, contact_tick_2})
            if (old != 0)
                match->lower_tick_mark(old);
        for (const int32_t announced : {first, second})
            if (announced != 0)
                match->raise_tick_mark(announced);
    }
    contact_tick_1 = first;
    contact_tick_2 = second;
}

void MATCH_PLAYER::clear_contact_ticks()
{
    announce_contact_ticks(0, 0);
}

bool MATCH_PLAYER::check_sprint_strain(int32_t run_speed, int32_t top_speed, bool with_ball)
{
    if (!match)
        return false;
    // A man slowed to nothing by those around him is still measured against a speed of 1.
    const int64_t share = int64_t(run_speed) * 100 / std::max(top_speed, 1);
    const auto p = static_cast<int32_t>(std::min<int64_t>(share, 100));
    if (p <= 90)
        return false;
    const int32_t s = random(match_injury_proneness + 2) + match->weather_strain_risk;
    const int32_t severity = random(10);
    if (s <= random((125 - p) * 4000))
        return false;
    // The run strained him, whatever losing the ball makes of his decision.
    const int32_t cause = decision.action;
    if (with_ball)
        miscontrol_while_running(decision.detail - 50);
    suffer_injury(severity, nullptr, -1, cause);
    current = decision;
    possession_score = 0;
    return true;
}
