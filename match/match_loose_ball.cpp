// The loose-ball kicks: a deflection, a spill, a goalkeeper's punch and his scatter of the
// ball wide. Each takes the ball from the man on it, plots the first ball's new flight from
// offsets drawn from the match's generator in a fixed order, and keeps the receiver, the
// shot counts, the rebound record and possession in line with it.
#include "match/match.h"

#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t near_target = 50;
// The longest first flight of a deflection, the ball's pace giving it: at 99, the end
// of the exact step table, a shot blocked at the edge of the area came to rest short of
// the goal line and a full match saw about six and a half corners where football sees
// eight to twelve.
constexpr int32_t deflection_reach = 200;

// What every loose ball begins with; answers whether the flight it replaces was scoring.
bool open_loose_ball(MATCH &m, MATCH_PLAYER *toucher, bool clear_passer)
{
    const bool was_on_target = m.balls[0]->scoring_side != nullptr;
    m.attempt_player = nullptr;
    m.attempt_tick = -1;
    if (toucher)
        m.last_toucher = toucher;
    if (clear_passer)
        m.last_passer = nullptr;
    if (MATCH_PLAYER *holder = m.ball_player) {
        m.balls[0]->place(m.ball_x, m.ball_y, m.ball_z);
        holder->has_ball = 0;
        m.ball_player = nullptr;
    }
    return was_on_target;
}

void plot_loose(MATCH &m, int32_t at_x, int32_t at_y, int32_t height, int32_t speed, int32_t lift, int32_t curl,
                int32_t tag, int32_t fixed_height)
{
    BALL_KICK kick;
    kick.target_x = at_x;
    kick.target_y = at_y;
    kick.target_height = height;
    kick.speed = speed;
    kick.lift = lift;
    kick.curl = curl;
    kick.tag = tag;
    kick.one_segment = 0;
    kick.hold_until = -1;
    kick.no_checks = 0;
    kick.fixed_height = fixed_height;
    m.balls[0]->plot_kick(kick);
}

void clear_expected_receiver(MATCH &m)
{
    if (m.expected_receiver)
        m.expected_receiver->is_intended_receiver = 0;
    m.expected_receiver = nullptr;
    m.expected_reception_tick = -1;
}

// A figure the new flight ends near is the one expected to receive it.
void test_receiver(MATCH &m, MATCH_PLAYER &figure, int32_t at_x, int32_t at_y)
{
    if (figure.get_distance_to(at_x, at_y, true) >= near_target)
        return;
    clear_expected_receiver(m);
    figure.is_intended_receiver = 1;
    m.expected_receiver = &figure;
    m.expected_reception_tick = -1;
}

void record_rebound(MATCH &m)
{
    const MATCH_BALL &ball = *m.balls[0];
    if (ball.bar_side || ball.post_side) {
        m.rebound_kick_tick = m.now;
        m.rebound_frame_tick = ball.frame_hit_tick;
    } else if (ball.scoring_side && !m.shooter) {
        m.rebound_kick_tick = m.now;
    }
}

void lose_one(uint8_t &count)
{
    if (count > 0)
        --count;
}

// A shot met while still more than half its length short of the point it was aimed at
// was blocked, not struck at goal, and no longer counts as one; nor does one the
// shooter's own side touched. A shot turned off its line near the goal still counts.
void take_back_shot(MATCH &m, bool was_on_target, bool own_side_touched)
{
    MATCH_PLAYER *shooter = m.shooter;
    if (!shooter || m.balls[0]->scoring_side || m.shot.taken_back)
        return;
    const int32_t g = get_length(m.shot.aim_x - m.ball_x, m.shot.aim_y - m.ball_y);
    if (g > m.shot.distance / 2 || own_side_touched) {
        MATCH_PLAYER_STATS *own = shooter->match_stats;
        MATCH_TEAM_STATS *side = shooter->team ? shooter->team->team_stats : nullptr;
        if (own)
            lose_one(own->shots);
        if (side)
            lose_one(side->shots);
        if (was_on_target) {
            if (own)
                lose_one(own->shots_on_target);
            if (side)
                lose_one(side->shots_on_target);
        }
    }
    m.shot.taken_back = 1;
}

uint8_t mark_penalty_area(MATCH &m)
{
    const MATCH_BALL &ball = *m.balls[0];
    if (ball.is_in_attacking_penalty_area(*m.teams[0]) || ball.is_in_attacking_penalty_area(*m.teams[1])) {
        m.penalty_area_mark = 1;
        return 1;
    }
    return 0;
}

bool referee_waits(const MATCH &m)
{
    return m.referee && m.referee->has_incident();
}

} // namespace

uint8_t MATCH::deflect_ball(MATCH_PLAYER *player, bool receiver_test, bool low_lift)
{
    MATCH_BALL &ball = *balls[0];
    MATCH_PLAYER *toucher_before = last_toucher;
    const bool was_on_target = open_loose_ball(*this, player, false);

    int32_t d = 0;
    if (player) {
        const int32_t turn = random.get_number(90) - 45;
        d = ((get_direction(player->x, player->y, ball_x, ball_y) + turn) % 360 + 360) % 360;
        if (player->ball_distance != 0)
            d = bisect_direction(static_cast<int16_t>(d), ball.kick_direction, 0);
    } else {
        d = random.get_number(359);
    }
    const auto direction = static_cast<int16_t>(d);
    const int32_t turn = get_angle_difference(ball.kick_direction, direction);
    const int32_t length = std::clamp(10 * (ball_pace / 20) + 30, 50, deflection_reach);
    const int32_t target_x = ball_x + direction_offset_x(direction, length);
    const int32_t target_y = ball_y + direction_offset_y(direction, length);
    const int32_t height = ball_z + random.get_number(2 * length / 30);
    const int32_t lift = low_lift ? 2 : random.get_number(15) + 2;
    const int32_t speed = std::clamp(ball_pace - turn, 200, 500);
    const int32_t curl = random.get_number(4) - 2;
    plot_loose(*this, target_x, target_y, height, speed, lift, curl, loose_ball_tag, -1);
    record_rebound(*this);

    // A man the deflection plays onside no more is called offside.
    if (player && player->team && !referee_waits(*this))
        if (MATCH_LINESMAN *linesman = player->team->get_linesman())
            if (MATCH_PLAYER *offside =
                    linesman->find_offside_player(player->team, player, nullptr, false, &ball, false)) {
                const bool forward = player->attacks_up ? player->y < target_y && target_y > offside->y - 300
                                                        : player->y > target_y && target_y < offside->y + 300;
                if (forward && referee)
                    referee->set_incident(offside, offside->x, offside->y, ME_STRAY_OFFSIDE, ME_STRAY_OFFSIDE,
                                          nullptr, 0, 0, 0);
            }

    if (receiver_test && player && player->get_distance_to(target_x, target_y, true) < near_target) {
        test_receiver(*this, *player, target_x, target_y);
    } else {
        if (possession_side)
            possession_change_tick = now;
        raise_tick_mark(now + 1);
        possession_side = nullptr;
        if (turn > 120)
            clear_expected_receiver(*this);
        if (turn > 90) {
            MATCH_TEAM *low_end = get_side_defending_low_end();
            if (d >= 100 && d <= 280) {
                if (low_end)
                    low_end->in_possession = 0;
            } else if (d < 81 || d > 261) {
                if (low_end && low_end->other_side)
                    low_end->other_side->in_possession = 0;
            }
        }
    }
    if (restart_side && !ball.is_point_in_attacking_penalty_area(*restart_side, target_x, target_y)) {
        restart_side = nullptr;
        restart_kind = restart_kinds::open_play;
    }
    if (shooter && shooter == toucher_before && player && !referee_waits(*this) && !shot.taken_back)
        take_back_shot(*this, was_on_target, player->team == shooter->team);
    // The shot's own flight is over: what the loose ball meets next is no shot of his.
    close_shot_record();
    return mark_penalty_area(*this);
}

uint8_t MATCH::spill_ball(MATCH_PLAYER *player, bool receiver_test)
{
    MATCH_PLAYER *toucher_before = last_toucher;
    const int32_t s = (ball_pace / 100) * 10 + 50;
    const bool was_on_target = open_loose_ball(*this, player, false);
    const int32_t k = s / 3;
    const int32_t target_x = ball_x - k + random.get_number(2 * k);
    const int32_t target_y = ball_y - k + random.get_number(2 * k);
    const int32_t height = ball_z + random.get_number(2 * s / 90);
    const int32_t lift = random.get_number(6);
    const int32_t speed = std::max(ball_pace / 2, 30);
    const int32_t curl = random.get_number(4) - 2;
    plot_loose(*this, target_x, target_y, height, speed, lift, curl, loose_ball_tag, -1);
    record_rebound(*this);
    if (receiver_test && player)
        test_receiver(*this, *player, target_x, target_y);
    if (shooter && shooter == toucher_before && player && !referee_waits(*this))
        take_back_shot(*this, was_on_target, player->team == shooter->team);
    close_shot_record();
    return mark_penalty_area(*this);
}

void MATCH::punch_ball_clear(MATCH_PLAYER &keeper, bool receiver_test)
{
    const int32_t s = (ball_pace / 100) * 10 + 50;
    const bool was_on_target = open_loose_ball(*this, &keeper, true);
    const int32_t curl = random.get_number(4) - 2;
    const int32_t speed = std::clamp(ball_pace + (random.get_number(20000) - 10000) / 100, 200, 400);
    const int32_t k = s / 3;
    const int32_t target_x = ball_x - k + random.get_number(2 * k);
    const int32_t target_y = keeper.attacks_up ? ball_y + s / 2 + random.get_number(s) : ball_y - random.get_number(s) - s;
    const int32_t height = ball_z + random.get_number(2 * s / 30);
    plot_loose(*this, target_x, target_y, height, speed, 6, curl, ME_PUNCH_BALL, -1);
    record_rebound(*this);
    if (receiver_test)
        test_receiver(*this, keeper, target_x, target_y);
    take_back_shot(*this, was_on_target, false);
    const MATCH_BALL &ball = *balls[0];
    if (ball.is_point_in_attacking_penalty_area(*teams[0], target_x, target_y) ||
        ball.is_point_in_attacking_penalty_area(*teams[1], target_x, target_y))
        penalty_area_mark = 1;
}

void MATCH::scatter_ball_wide(MATCH_PLAYER &keeper, int32_t power, bool receiver_test)
{
    const int32_t c = ball_pace;
    const bool was_on_target = open_loose_ball(*this, &keeper, false);
    const int32_t curl = random.get_number(4) - 2;
    const int32_t g = (c / 100 + power / 5 + 5) * 10;
    const int16_t travel = balls[0]->kick_direction;
    int32_t target_x = 0;
    int32_t target_y = 0;
    if (keeper.attacks_up) {
        target_y = 0;
        target_x = travel <= 180 ? keeper.x + g : keeper.x - g;
    } else {
        target_y = keeper.pitch_max_y;
        target_x = travel <= 270 ? keeper.x + g : keeper.x - g;
    }
    const int32_t height = ball_z + random.get_number(g / 5);
    const int32_t speed = std::max(c / 2, 120);
    plot_loose(*this, target_x, target_y, height, speed, 6, curl, loose_ball_tag, 0);
    if (receiver_test)
        test_receiver(*this, keeper, target_x, target_y);
    take_back_shot(*this, was_on_target, false);
    close_shot_record();
}
