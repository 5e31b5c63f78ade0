// The moment the ball leaves a kicker for the match's chosen kick: the kick becomes the
// match's last kick and is announced, the restart, an advantage and the side's possession
// are settled, the officials and managers look for offside, and the kick's plotted flight
// becomes the ball's. Also where a player is put at the ball before he plays it.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_team.h"

#include <cstdlib>

namespace {

constexpr int32_t advantage_reach = 450;
constexpr int32_t lost_at_back_reach = 450;
constexpr int32_t lost_at_back_width = 200;
constexpr int32_t back_pass_length = 200;
constexpr int32_t attacking_reach = 300;
constexpr int32_t area_depth = 180;
constexpr int32_t area_half_width = 220;
constexpr int32_t goal_mouth_reach = 120;
constexpr int32_t low_arrival = 10;
constexpr int32_t offside_look_margin = 300;
constexpr int32_t deflected_reach = 300;
constexpr int32_t corner_event = 8461;
constexpr int32_t throw_in_event = 8462;
constexpr int32_t corner_event_played_on = 8473;
constexpr int32_t throw_in_event_played_on = 8474;

// Restart kinds whose shapes stay for the second ball: a corner, a long throw into the
// area and a free kick by the corner flag.
bool keeps_set_piece_shape(int32_t kind)
{
    return kind == restart_kinds::corner || kind == restart_kinds::throw_in_into_area || kind == 9;
}

bool raises_no_offside(int32_t code)
{
    return code == ME_THROW || code == ME_THROW_DOWN_LINE || code == ME_THROW_TO_NEAR_POST ||
           code == ME_PUT_BALL_OUT_FOR_INJURY;
}

// The plotted flight goes over a goal line, or through the goal's end near the posts.
bool crosses_goal_line(const MATCH_BALL &ball)
{
    if (ball.crossing_y != MATCH_BALL::no_crossing)
        return true;
    if (ball.out_of_play_tick < 0)
        return false;
    const BALL_POS &out = ball.get_entry(ball.out_of_play_tick - ball.plot_start_tick);
    return out.y < 0 || out.y > ball.pitch_max_y;
}

void clear_restart(MATCH &m)
{
    m.restart_kind = restart_kinds::open_play;
    m.restart_side = nullptr;
}

} // namespace

void MATCH_PLAYER::place_at_ball(int32_t kind)
{
    if (!match)
        return;
    const MATCH &m = *match;
    int32_t at_x = m.ball_x;
    int32_t at_y = m.ball_y;
    switch (kind) {
    case 1: {
        const STEP_OFFSET &step = get_short_step(direction, 0);
        at_x -= step.x;
        at_y -= step.y;
        break;
    }
    case 2:
        at_x = x + (m.ball_x - x) / 2;
        at_y = y + (m.ball_y - y) / 2;
        break;
    case 3:
        at_x = x + (m.ball_x - x) / 3;
        at_y = y + (m.ball_y - y) / 3;
        break;
    default:
        break;
    }
    const int32_t kept_speed = speed;
    place_at(at_x, at_y, direction);
    speed = kept_speed;
}

void MATCH_PLAYER::release_ball()
{
    if (!match || !team || !opposition || !match->balls[0] || !match->balls[1])
        return;
    MATCH &m = *match;
    MATCH_BALL &trial = *m.balls[1];
    MATCH_BALL &ball = *m.balls[0];

    // 1. The record of the last kick.
    m.last_kick = m.kick;
    m.last_kick.kicker = this;
    m.last_kick_code = m.kick.action;
    const KICK_DECISION &k = m.last_kick;
    MATCH_PLAYER *receiver = k.receiver;

    // 2. Its commentary.
    const int32_t event = choose_kick_event();
    const MATCH_PLAYER *other = decision.action == ME_PUT_BALL_OUT_FOR_INJURY ? m.waiting_player : receiver;
    if (m.events_on && event != no_event)
        raise_event_on(event, other, (k.distance + 25) / 50 * 5, 0);

    // 3.-4.
    m.set_piece_taker = nullptr;
    // Whatever he held, the ball is away: no time to hold it runs any more.
    m.restart_ready_tick = -1;
    if (is_goalkeeper())
        dropped_ball = 0;
    team->last_possession_tick = m.now;
    ++team->passes_in_move;
    team->comment_on_passing_move(1);
    opposition->passes_in_move = 0;

    const int32_t attacked = get_attacked_goal_line();
    const int32_t defended = get_defended_goal_line();
    const auto near_attacked = [&](int32_t at_y, int32_t reach) {
        return attacks_up ? at_y > pitch_max_y - reach : at_y < reach;
    };
    const auto near_defended = [&](int32_t at_y, int32_t reach) {
        return attacks_up ? at_y < reach : at_y > pitch_max_y - reach;
    };

    // 5. Advantage: a pending offside against the opponents is waved away for a pass
    // played on towards their goal.
    if (MATCH_REFEREE *referee = m.referee;
        referee && receiver && near_attacked(k.target_y, advantage_reach)) {
        const MATCH_PERSON *offender = referee->incident.figure;
        if (referee->incident.kind == MATCH_PERSON::stray_offside && offender &&
            offender->figure_kind == figure_kinds::player && offender->team == opposition)
            referee->clear_incident();
    }

    // 6. A ball to nobody near his own goal gives the possession up.
    if (!receiver && near_defended(k.target_y, lost_at_back_reach) &&
        std::abs(k.target_y - y) < lost_at_back_width) {
        if (m.possession_side)
            m.possession_change_tick = m.now;
        m.raise_tick_mark(m.now + 1);
        m.possession_side = nullptr;
    }

    // 7. The counter-attack ends with a ball back towards his own goal or to the keeper.
    const bool played_back =
        attacks_up ? y - k.target_y > back_pass_length : k.target_y - y > back_pass_length;
    if (played_back || (receiver && receiver->is_goalkeeper()))
        team->counter_attacking = 0;

    // 8. The restart being taken, or the one the ball was played from.
    if (m.is_ball_dead(true)) {
        m.set_piece_shot_tick = m.now;
        switch (m.restart_kind) {
        case 2:
        case 3:
        case 5:
        case 6:
        case 13:
        case 14:
        case 15:
        case restart_kinds::kick_off:
            clear_restart(m);
            break;
        case 7:
        case 8:
        case 9:
        case 11:
        case 12:
            if (m.data_version > 100)
                clear_restart(m);
            break;
        default:
            break;
        }
    } else if (m.restart_side == team) {
    } else if (!m.restart_side) {
        if (!keeps_set_piece_shape(m.restart_kind))
            clear_restart(m);
    } else if (!near_attacked(k.target_y, attacking_reach)) {
        clear_restart(m);
    } else {
        const bool in_area =
            near_attacked(k.target_y, area_depth) && std::abs(k.target_x - centre_x) < area_half_width;
        if ((in_area && get_distance(k.target_x, k.target_y, centre_x, attacked) > goal_mouth_reach &&
             k.into_space && k.arrival_height < low_arrival) ||
            !keeps_set_piece_shape(m.restart_kind))
            clear_restart(m);
    }

    // 9.-10. The ball at his feet (or head), and the kick plotted from there.
    if (heading_contact) {
        place_at_ball(0);
        trial.set_coords_to_ball_player(m.ball_z, this);
    } else {
        place_at_ball(2);
        if (m.ball_player)
            trial.set_coords_to_ball_player(m.ball_z, nullptr);
        else
            trial.place(m.ball_x, m.ball_y, m.ball_z);
    }
    m.last_kick.origin_x = x;
    m.last_kick.origin_y = y;
    BALL_KICK plot;
    plot.target_x = k.target_x;
    plot.target_y = k.target_y;
    plot.target_height = k.arrival_height;
    plot.speed = k.speed;
    plot.lift = k.lift;
    plot.curl = k.curl;
    plot.tag = k.action;
    trial.plot_kick(plot);

    // 11. A corner or throw-in won that the flight does not give after all.
    if (trial.scoring_side || trial.out_of_play_tick == -1 || crosses_goal_line(trial)) {
        if (event == corner_event)
            m.replace_recent_event(corner_event, corner_event_played_on);
        else if (event == throw_in_event)
            m.replace_recent_event(throw_in_event, throw_in_event_played_on);
    }

    // 12.-13. The receiver, the kicker, and nobody on the ball.
    if (receiver) {
        sort_pass_partners(receiver);
        m.set_intended_receiver(receiver, -1);
    }
    m.last_passer = this;
    m.last_toucher = this;
    if (m.ball_player) {
        m.ball_player->has_ball = 0;
        m.ball_player = nullptr;
    }
    m.restart_distance_flags = 0;

    // 14. The offside looks.
    if (!raises_no_offside(decision.action)) {
        MATCH_LINESMAN *linesman = team->get_linesman();
        MATCH_PLAYER *named =
            linesman ? linesman->find_offside_player(team, this, receiver, false, &trial, false) : nullptr;
        const bool forward = attacks_up ? k.target_y > y : k.target_y < y;
        const bool beyond = named && (attacks_up ? k.target_y > named->y - offside_look_margin
                                                 : k.target_y < named->y + offside_look_margin);
        if (named && forward && beyond) {
            const MATCH_PLAYER *seen = named->find_offside_player(team, this, receiver, false, &trial, true);
            const int32_t t = random(3);
            if (!seen || t == 0) {
                if (m.referee)
                    m.referee->find_offside_player(team, this, receiver, false, &trial, false);
                for (MATCH_PERSON *manager : {static_cast<MATCH_PERSON *>(team->manager),
                                              static_cast<MATCH_PERSON *>(opposition->manager)}) {
                    if (!manager)
                        continue;
                    if (MATCH_PLAYER *p =
                            manager->find_offside_player(team, this, receiver, false, &trial, true))
                        manager->set_incident(p, p->x, p->y, MATCH_PERSON::stray_offside,
                                              MATCH_PERSON::stray_offside, nullptr, 0, 0, 0);
                }
            }
            if (m.referee)
                m.referee->set_incident(named, named->x, named->y, MATCH_PERSON::stray_offside,
                                        MATCH_PERSON::stray_offside, nullptr, 0, 0, 0);
        }
    }

    // 15.-16. The flight becomes the ball's.
    MATCH *owner = ball.match;
    ball = trial;
    ball.match = owner;
    if (ball.crossing_y != MATCH_BALL::no_crossing) {
        m.shot_meet_tick = ball.out_of_play_tick;
        m.last_shot_tick = m.now;
    } else if (ball.scoring_side) {
        m.last_shot_tick = m.now;
    }
    m.next_bounce_tick = ball.get_next_bounce_tick();

    // 17. Played back across his own area to nobody.
    if (!receiver && near_defended(k.target_y, deflected_reach) && is_point_in_own_area(k.target_x, defended))
        m.shot_deflected = 1;
}
