// The decision of the man on the ball: the values every call draws and works out first,
// the outcomes that come before any weighing (a restart taker's wait, a keeper's release,
// a clearance under pressure), the scores of running, shooting, passing, holding the ball
// up and turning, the dive, the try at going round the keeper, and the choice among them.
// The shot, the kicks struck, the clearance and the fall-backs are worked out elsewhere.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The flags a restart taker carries, those of any restart, and the ones that make the
// kick a penalty or an overhead one.
constexpr int32_t open_play_flag = 0x1;
constexpr int32_t waiting_taker_flags = 0x80 | 0x100 | 0x200 | 0x400;
constexpr int32_t restart_flags = 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800;
constexpr int32_t penalty_flag = 0x200;
constexpr int32_t goal_kick_flag = 0x400;
// Set here too when he faces off the pitch at a line.
constexpr int32_t move_on_flag = 0x1000;
constexpr int32_t overhead_flag = 0x2000;
constexpr int32_t created_space_flag = 0x4000;
constexpr int32_t clear_at_once_flag = 0x8000;
constexpr int32_t keeper_hold_ticks = 48;
// A goalkeeper, sweeper, defender or defensive midfielder.
constexpr int32_t defensive_position_flags = 0x1 | 0x2 | 0x4 | 0x8;
constexpr int32_t release_detail = 200;
constexpr int32_t release_move_flags = 2;
constexpr int32_t slow_product = -49999;
constexpr int32_t dive_detail = -1000;
constexpr int32_t round_keeper_score = 20000;

bool is_running_code(int32_t code)
{
    switch (code) {
    case ME_RUN_WITH_BALL:
    case ME_CONTINUE_RUN_WITH_BALL:
    case ME_PLAY_BALL_AHEAD_AND_RUN_ONTO:
    case ME_RECEIVE_BALL_PLAYED_AHEAD_AND_RUN_ONTO:
    case ME_WAIT_FOR_BALL_PLAYED_AHEAD_AND_RUN_ONTO:
    case ME_ATTEMPT_TO_ROUND_KEEPER:
    case ME_CREATE_SPACE_ON_RECEIVING_BALL:
        return true;
    default:
        return false;
    }
}

bool is_central_attacker(const MATCH_PLAYER &p)
{
    return (p.position_flags & 0x40) && (p.position_flags & 0x700);
}

} // namespace

void MATCH_PLAYER::decide_on_ball(uint8_t play_chosen_kick)
{
    if (!match)
        return;
    ON_BALL_VALUES values;
    if (!prepare_on_ball_decision(values))
        return;
    if (play_chosen_kick) {
        this->play_chosen_kick(values, 0);
        return;
    }
    if (take_early_on_ball_outcome(values) || weigh_on_ball_options(values))
        return;
    choose_on_ball_option(values);
}

bool MATCH_PLAYER::prepare_on_ball_decision(ON_BALL_VALUES &v)
{
    MATCH &m = *match;
    const int32_t goal_line = get_attacked_goal_line();
    const int16_t up_field = attacks_up ? 0 : 180;

    // 1-2. The rolls, in this order (the heading roll is drawn and not used), and how far
    // off his line the keeper is.
    v.pace_roll = roll_pace();
    v.decisions_roll = roll_decisions();
    v.technique_roll = roll_technique();
    roll_heading();
    v.dribble_roll = roll_dribbling();
    v.anticipation_roll = roll_anticipation();
    v.creativity_roll = roll_creativity();
    v.overhead = (on_ball_flags & overhead_flag) != 0;
    const MATCH_PLAYER *keeper = get_opposing_keeper();
    const int32_t off_line = random_between(40 - match_flair, 60);
    v.keeper_off_line = keeper && std::abs(keeper->y - goal_line) > off_line;

    // 3-5. A restart taker whose time has not come waits.
    v.must_clear = must_clear_ball();
    decision.mark_index = -1;
    previous_possession_tick = m.now;
    if ((on_ball_flags & waiting_taker_flags) && next_decision_tick > m.now) {
        decision.action = ME_WAIT_TO_FIND_SET_PIECE_ACTION;
        return false;
    }

    // 6-9. The goal as the ball sees it, and whether the keeper is beaten already.
    update_through_on_goal();
    v.penalty = (on_ball_flags & penalty_flag) != 0;
    const int32_t d = get_distance(m.ball_x, m.ball_y, centre_x, goal_line);
    const int16_t to_goal = get_direction(m.ball_x, m.ball_y, centre_x, goal_line);
    v.goal_angle = get_angle_difference(to_goal, up_field);
    v.keeper_beaten = 0;
    v.keeper_angle = 0;
    if (keeper) {
        v.keeper_angle = get_angle_difference(to_goal, get_direction_to(keeper->x, keeper->y));
        const bool level = attacks_up ? keeper->y <= y + v.keeper_angle / 2 : keeper->y >= y - v.keeper_angle / 2;
        v.keeper_beaten = d < 300 && level;
    }
    const int32_t allowed = d > 119 ? 40 : 160 - d;
    v.goal_distance = d;
    if (v.goal_angle > allowed) {
        v.goal_distance = d + 4 * (v.goal_angle - allowed);
        if ((v.keeper_beaten || through_on_goal_raw) && v.goal_angle < 88) {
            const int32_t near_post = m.ball_x < centre_x ? centre_x - 40 : centre_x + 40;
            v.goal_distance = std::min(v.goal_distance, get_distance(m.ball_x, m.ball_y, near_post, goal_line) + 60);
        }
    }

    // 10-11. The pressure, and his control of the ball in open play.
    v.pressure_value = v.penalty ? 0 : get_pressure();
    v.start_possession_score = possession_score;
    if (!(on_ball_flags & restart_flags)) {
        const int32_t t1 = random(match_technique + 2);
        const int32_t t2 = random(match_technique + 2);
        int32_t control = t1 * t2 + possession_score / 2 - v.pressure_value;
        if (control > 1000)
            control = control / 10 + 1000;
        possession_score = control;
    }

    // 12. The ball at a line with him facing off the pitch.
    v.facing_out = 0;
    if (!ball_in_hands && !heading_contact && random(match_technique + 2) != 0) {
        const int32_t bx = m.ball_x;
        const int32_t by = m.ball_y;
        const int32_t f = direction;
        bool set = false;
        if (bx <= 9 && f >= 210 && f <= 330) {
            v.facing_out = 1;
            set = bx < 5;
        } else if (bx >= pitch_max_x - 9 && f >= 30 && f <= 150) {
            v.facing_out = 1;
            set = bx > pitch_max_x - 5;
        } else if (by <= 9 && f >= 120 && f <= 240) {
            v.facing_out = 1;
            set = by < 5;
        } else if (by >= pitch_max_y - 9 && (f <= 60 || f >= 300)) {
            v.facing_out = 1;
            set = by > pitch_max_y - 5;
        }
        if (set)
            on_ball_flags |= move_on_flag;
    }

    // 13. Beyond their line, or still on his run, he takes men on more readily.
    const int32_t boosted = std::max(v.dribble_roll, std::max(match_dribbling / 2, 5));
    const bool beyond_line =
        opposition && (attacks_up ? y > opposition->defensive_line_y : y < opposition->defensive_line_y);
    if (through_on_goal || beyond_line) {
        v.dribble_roll = boosted;
        if (random(match_technique + 2) != 0)
            v.pressure_value /= 2;
    } else if (m.last_ball_player == this && is_running_code(current.action)) {
        v.dribble_roll = boosted;
    }
    return true;
}

bool MATCH_PLAYER::put_ball_out_for(const MATCH_PLAYER &hurt)
{
    MATCH &m = *match;
    const bool team_mate = hurt.team == team;
    // His sportsmanship, worth far more when a keeper is down or the ball is in his hands.
    const int32_t w = led_person_byte_17;
    int32_t base = hurt.is_goalkeeper() || ball_in_hands ? w * 10000 : w;
    if (through_on_goal)
        base -= 3000;
    else if (through_on_goal_raw)
        base -= 2000;
    else if (team_mate)
        base += 2000;
    const int32_t to_goal = get_distance_to_attacked_goal();
    const int32_t s = hurt.injury_severity;
    if (s == 1)
        base += team_mate && to_goal >= 201 ? 800 : w * 20 + 500;
    else if (s < 2 || s > 4)
        base -= 150;
    else if (!team_mate && (hurt.position_flags & defensive_position_flags))
        base += w * 50;
    else if (team_mate && to_goal > 200)
        base += 200;
    // The longer the man will lie there, the likelier the ball goes out.
    const int32_t wait = random((hurt.next_decision_tick - m.now + 200) * 5);
    if (wait >= random(base))
        return false;
    KICK_DECISION &kick = m.kick;
    kick.curl = random_between(-2, 2);
    kick.arrival_height = random(20);
    kick.target_x = centre_x < x ? pitch_max_x : 0;
    kick.target_y = y;
    kick.distance = get_distance_to(kick.target_x, kick.target_y, true);
    kick.lift = 5;
    kick.speed = 300;
    kick.score = 1000;
    kick.receiver = nullptr;
    kick.into_space = 0;
    kick.counts_as_pass = 0;
    kick.kicker = this;
    kick.action = ME_PUT_BALL_OUT_FOR_INJURY;
    decision.detail = 1000;
    decision.action = ME_PUT_BALL_OUT_FOR_INJURY;
    return true;
}

bool MATCH_PLAYER::take_early_on_ball_outcome(ON_BALL_VALUES &v)
{
    MATCH &m = *match;
    const int32_t pv = v.pressure_value;
    const auto clear = [this]() {
        decide_clearance(true);
        return true;
    };

    // M1. He is still making the space he took the ball to make.
    if ((on_ball_flags & created_space_flag) && possession_tick > m.now - 2)
        return true;

    // M2. The shot record made ready.
    m.shot.kind = heading_contact ? ME_SHOT_TYPE_HEADER_DEFAULT
                                  : (random(2) != 0 ? ME_SHOT_TYPE_POWER : ME_SHOT_TYPE_DEFAULT);
    m.shot.on_impulse = 0;
    m.shot.pressure = get_pressure();
    m.shot.player = this;
    m.kick.plot_flag = 0;

    // M3. A man lying hurt: the ball may be put out of play for him.
    if (MATCH_PLAYER *hurt = m.waiting_player; hurt && hurt != this && (on_ball_flags & open_play_flag)) {
        const int32_t arc = 150 + random(210);
        if (is_facing(hurt->x, hurt->y, arc, nullptr) && put_ball_out_for(*hurt))
            return true;
    }

    // M4. A goalkeeper with the ball in his hands.
    if ((on_ball_flags & open_play_flag) && is_goalkeeper() && team && m.ball_player && m.ball_player->ball_in_hands) {
        if (m.now >= m.restart_ready_tick + keeper_hold_ticks) {
            v.keeper_waiting = 1;
        } else {
            v.keeper_holding = 1;
            if (!(team && team->counter_attacking)) {
                const int32_t own_line = get_defended_goal_line();
                const auto release = [&](int32_t depth) {
                    decision.action = ME_GK_USE_SIX_SECONDS;
                    decision.x = centre_x;
                    decision.y = attacks_up ? own_line + depth : own_line - depth;
                    decision.speed = get_walking_speed();
                    decision.move_flags = release_move_flags;
                    decision.tick = m.restart_ready_tick + keeper_hold_ticks;
                    decision.detail = release_detail;
                    return true;
                };
                const auto release_depth = [&]() {
                    const MATCH_PLAYER *second = team->ball_order_count > 1 ? team->ball_order_list[1] : nullptr;
                    const bool close = second && get_distance(second->x, second->y, m.ball_x, m.ball_y) < 50;
                    return pv != 0 || close ? 60 : 150;
                };
                if (random(20) < pv)
                    return release(60);
                const int32_t r = random(5);
                int32_t near = 0;
                for (int32_t i = 0; i < squad_places; ++i) {
                    const MATCH_PLAYER *q = team->squad[i];
                    if (!q || q == this || !q->is_on_pitch() || q->is_goalkeeper() ||
                        q->current.action == player_actions::get_treatment_off_field)
                        continue;
                    if (get_distance_to(q->x, q->y, true) < 120)
                        near += 2;
                }
                if (r < near)
                    return release(release_depth());
                const MATCH_PLAYER *closest = nearest_opponent;
                if (closest && get_distance(closest->x, closest->y, x, y) < 100 && v.decisions_roll != 0)
                    return release(release_depth());
                if (random(3) != 0)
                    return release(release_depth());
            }
        }
    }

    // M5. Under pressure close to his own goal he clears.
    if (!is_goalkeeper() && !(on_ball_flags & goal_kick_flag) && is_in_own_area() && !heading_contact &&
        v.decisions_roll != 0 && pressure > 9 && get_distance_to_own_goal() < 100)
        return clear();

    // M6. The ball must be moved on: a kick he finds, else in his own half he clears.
    if ((on_ball_flags & move_on_flag) && get_distance_to_attacked_goal() > 300) {
        if (on_ball_flags & clear_at_once_flag)
            return clear();
        if (choose_kick_target(false)) {
            play_chosen_kick(v, m.kick.score);
            return true;
        }
        if (is_in_own_half())
            return clear();
    }
    return false;
}

bool MATCH_PLAYER::weigh_on_ball_options(ON_BALL_VALUES &v)
{
    MATCH &m = *match;
    const int32_t goal_line = get_attacked_goal_line();
    const bool shoot_out = !(m.state_flags & match_states::timed_play);

    // The run, which may keep the run he is on.
    weigh_run_with_ball(v);
    if (v.run_kept)
        return true;
    // E1. With the keeper beaten the run counts for less.
    if (v.keeper_beaten)
        v.run_score = std::min(v.run_score / 2, 1000);

    // The shot, which may turn him to face the goal first.
    if (weigh_shot(v))
        return true;

    // P1-P3. The pass: a shoot-out kick is always shot, penalty flag or not (every
    // shoot-out kick carries it), none for a penalty or an overhead kick, else the kick
    // he finds.
    const int32_t pv = v.pressure_value;
    v.pass_score = 0;
    v.receiver = nullptr;
    if (shoot_out) {
        v.shot_score = 100000;
        v.run_score = 0;
    } else if (on_ball_flags & (penalty_flag | overhead_flag)) {
        // Nothing to pass.
    } else {
        weigh_pass(v);
    }
    const bool receiver = v.receiver != nullptr;
    int32_t &hold = v.hold_up_score;
    int32_t &turn = v.turn_score;
    int32_t &run = v.run_score;
    const bool slow = int64_t(speed) * possession_score < slow_product;
    bool mixed_limit = false;

    // H1. Holding the ball up.
    bool to_h4 = false;
    bool weigh_turn = true;
    if (ball_in_hands && v.pass_score < 1000 && !receiver && pv == 0 && !v.keeper_holding) {
        hold = 1000;
    } else {
        if (!heading_contact && !through_on_goal_raw && !shoot_out && !(is_goalkeeper() && pv != 0) &&
            !v.keeper_waiting && (!slow || pv < 10) && (on_ball_flags & open_play_flag)) {
            if (is_central_attacker(*this) && is_in_opposition_half() && !is_facing(centre_x, goal_line, 250, nullptr)) {
                const int32_t s1 = roll_strength();
                const int32_t s2 = roll_strength();
                hold = s1 * s2 + possession_score - 200;
                if (random(match_teamwork + 2) != 0 && has_instruction2_800())
                    hold = std::max(hold + 500, 500);
            }
            if (!(is_in_defensive_third() && std::max(pv, pressure) != 0)) {
                if (pv == 0)
                    hold += possession_score + random(500) - 100;
                const MATCH_MANAGER *manager = team ? team->manager : nullptr;
                if (!(manager && manager->chasing_game)) {
                    const int32_t r = random(20);
                    if (get_mentality_level() < r) {
                        const int32_t t = random(std::max(possession_score, 20) / 3);
                        if (pv < t && hold < 1000)
                            hold = 1000;
                    }
                }
            }
        }
        // H1b. With a receiver and a pass, run or goal worth it, the turn is not weighed.
        if (receiver && (v.pass_score > 1999 || run > 1999 || v.goal_distance <= 200))
            weigh_turn = false;
    }

    // H2. Turning.
    if (weigh_turn && !(slow && pv > 9) && !v.keeper_waiting && !v.facing_out && !through_on_goal_raw && !shoot_out &&
        (on_ball_flags & open_play_flag)) {
        const MATCH_PLAYER *closest = nearest_opponent;
        const int32_t gap = closest ? closest->ball_distance : 1000;
        if (pv < 50 && gap > 50 && (get_distance_to_own_goal() > 299 || !receiver || gap > 149) && !heading_contact &&
            (!is_goalkeeper() || ball_in_hands || pv == 0 || !is_facing(centre_x, goal_line, 220, nullptr)) &&
            !is_facing(centre_x, goal_line, 90, nullptr))
            turn = 100;
        if (!(is_goalkeeper() && pv != 0) && !heading_contact && !ball_in_hands && !v.must_clear &&
            (std::max(pv, pressure) == 0 || !is_in_own_area())) {
            if (roll_creativity() != 0 && !receiver && v.shot_score <= 0 && opponents_closing * 500 >= run) {
                const int32_t m_factor = std::max(run / 500, v.dribble_roll);
                const int32_t c = 2 * (1500 - 5 * pv) - m_factor * run / (opponents_closing * 10 + 5) - v.pass_score;
                if (c >= turn)
                    turn = c;
                to_h4 = true;
            } else {
                turn = std::max(turn, 100);
            }
        }
    }

    // H3-H5. With a receiver holding and turning count for little; with none: the safe
    // choices when he must clear or stands deep, else a little more for holding and
    // turning by how he passes.
    bool safe = !receiver && !to_h4 && v.must_clear;
    if (receiver) {
        hold = std::min(hold, 25);
        turn = std::min(turn, 50);
        if (is_in_defensive_zone() && !runs_with_ball_often())
            run = std::min(run, v.dribble_roll + 40);
    } else if (!safe && is_in_defensive_third() && (pv != 0 || is_goalkeeper())) {
        safe = true;
    } else if (!safe && passes_short() && pv == 0) {
        if (hold > 0)
            hold += 100;
        if (turn > 0)
            turn += 100;
    } else if (!safe && passes_mixed()) {
        if (pv != 0) {
            mixed_limit = true;
        } else {
            if (hold > 0)
                hold += 50;
            if (turn > 0)
                turn += 50;
        }
    }
    if (safe) {
        if (hold > 0)
            hold = 1;
        if (turn > 1)
            turn = 2;
        if (run >= 3)
            run = std::max(run / 100, 3);
    }

    // H6. Caps under pressure.
    if (pv != 0) {
        const int32_t c = 500 - pv * pv;
        const bool tight = receiver || v.must_clear;
        const int32_t hold_limit = mixed_limit ? 1000 : (tight ? c : 1000);
        if (hold >= hold_limit)
            hold = tight ? c : 1000;
        const int32_t turn_limit = tight ? c : 1000;
        if (turn >= turn_limit)
            turn = tight ? c : 1000;
    }

    // H7. With no receiver: a shot weighed may be worth more by his flair; with none,
    // nothing else to do in the other half gives at least a turn.
    if (!receiver && v.shot_considered) {
        const int32_t gd = v.goal_distance;
        const int32_t r = random(gd * gd / 400);
        const int32_t s = random(v.shot_accuracy * confidence * match_flair);
        if (r < s)
            v.shot_score = std::max(v.shot_score, 100 * roll_flair());
    } else if (!receiver && run <= 0 && v.pass_score >= hold && !is_in_defensive_third() && !is_at_tight_angle() &&
               !v.must_clear && (on_ball_flags & open_play_flag)) {
        turn = std::max(turn, 200);
    }

    // The dive.
    if ((on_ball_flags & open_play_flag) && !m.keeper_has_ball() && possession_tick < m.now &&
        v.shot_score < random(5000) && run < random(5000) && v.pass_score < random(5000)) {
        const int32_t a = random(200);
        const int32_t b = random(speed + 50);
        const MATCH_PLAYER *closest = nearest_opponent;
        if (a < b && roll_led_person_byte_17() == 0 && closest && closest->ball_distance < 20) {
            bool dive = false;
            if (random(100) < pv) {
                dive = true;
            } else {
                const int32_t e = random_between(-200, 100);
                if (possession_score < e || (is_in_attacking_area() && possession_score - 2 * pv < 100))
                    dive = true;
                else
                    dive = is_in_attacking_third() && possession_score - pv < 0;
            }
            if (dive) {
                decision.action = ME_TAKE_A_DIVE;
                decision.x = x;
                decision.y = y;
                decision.speed = -1;
                decision.detail = dive_detail;
                decision.decided_at_tick = m.now;
                return true;
            }
        }
    }

    weigh_rounding_the_keeper(v);
    return false;
}

void MATCH_PLAYER::weigh_rounding_the_keeper(ON_BALL_VALUES &v)
{
    const MATCH &m = *match;
    const MATCH_PLAYER *keeper = get_opposing_keeper();
    if (!through_on_goal_raw || v.keeper_beaten || v.pressure_value > 59 || !keeper)
        return;
    const int32_t a = random(300);
    const int32_t b = random(confidence * match_technique * pace);
    if (a >= b || v.keeper_angle > 19)
        return;
    const int32_t g = v.keeper_distance;
    const int32_t far = through_on_goal ? 80 : 50;
    if (g > far) {
        if (v.run_score > 0)
            v.run_score = std::max(v.run_score, std::min(v.shot_score + 1, 3001));
        return;
    }
    if (g < 31)
        return;
    v.run_score = round_keeper_score;
    const int16_t to_keeper = get_direction_to(keeper->x, keeper->y);
    const int16_t to_goal = get_direction(m.ball_x, m.ball_y, centre_x, get_attacked_goal_line());
    const int32_t k = get_signed_angle_difference(to_keeper, to_goal) + (attacks_up ? keeper->x - x : x - keeper->x);
    const int16_t way = fold_direction(match_right_foot - match_left_foot < k ? to_keeper - 50 : to_keeper + 50);
    const int32_t reach = std::max(50, g);
    const int32_t tx = x + direction_offset_x(way, reach);
    const int32_t ty = y + direction_offset_y(way, reach);
    // A way round that ends on a goal line is no way round.
    if (ty < 20 || ty > pitch_max_y - 20) {
        v.run_score = 0;
        return;
    }
    v.round_keeper = 1;
    v.run_x = tx;
    v.run_y = ty;
}

void MATCH_PLAYER::choose_on_ball_option(ON_BALL_VALUES &v)
{
    const int32_t run = v.run_score;
    const int32_t shot = v.shot_score;
    const int32_t pass = v.pass_score;
    const int32_t hold = v.hold_up_score;
    const int32_t turn = v.turn_score;

    if (turn >= 1 && run < turn && hold < turn && shot < turn && turn >= pass) {
        decision.action = ME_TURN_ON_BALL;
        decision.x = x;
        decision.y = y;
        decision.speed = -1;
        const int32_t strength = roll_strength();
        const int32_t technique = roll_technique();
        const int32_t balance_roll = roll_balance();
        decision.detail = possession_score + 10 * strength + 10 * technique + 10 * balance_roll;
        const int32_t own_line = get_defended_goal_line();
        const bool away_from_own_goal = get_angle_difference(direction, get_direction_to(centre_x, own_line)) > 40;
        if (is_goalkeeper()) {
            decision.move_flags = run_flags::curve_to_attack;
        } else if (is_in_defensive_third()) {
            decision.move_flags = run_flags::face_along;
        } else if (has_instruction2_800() && away_from_own_goal) {
            decision.move_flags = run_flags::curve_to_own_goal;
        } else if (is_central_attacker(*this) && !is_in_own_half() && away_from_own_goal) {
            decision.move_flags = run_flags::curve_to_own_goal;
        } else {
            const int32_t f = roll_flair();
            const int32_t r = random(20);
            const MATCH_MANAGER *manager = team ? team->manager : nullptr;
            const int16_t up_field = attacks_up ? 0 : 180;
            const bool away_from_centre = get_angle_difference(direction, get_direction_to(centre_x, centre_y)) > 40;
            if (away_from_centre && (is_in_defensive_zone() || get_angle_difference(direction, up_field) <= 21 ||
                                     (manager && manager->under_pressure && r >= f)))
                decision.move_flags = run_flags::face_centre_spot;
            else
                decision.move_flags = run_flags::curve_to_attack;
        }
        return;
    }
    if (hold > 0 && run < hold && shot < hold && hold >= pass) {
        decision.action = ME_HOLD_UP_BALL;
        if (is_goalkeeper() && ball_in_hands && !v.keeper_holding) {
            decision.action = ME_GK_DROP_BALL_FOR_DISTRIBUTION;
            ball_in_hands = 0;
        }
        decision.x = x;
        decision.y = y;
        decision.speed = -1;
        decision.move_flags = 16;
        decision.detail = possession_score / 2 + 10 * (roll_strength() + 10);
        return;
    }
    if (run > 0 && pass < run && shot < run) {
        decide_run_with_ball(v);
        return;
    }
    if (v.shot_at_pass_target || (shot > 0 && pass < shot)) {
        decide_shot(v);
        return;
    }
    const MATCH &m = *match;
    if (pass > 0 && (v.receiver || MATCH::is_kick_into_space_code(m.kick.action) || m.ball_put_out_for_injury) &&
        !(is_goalkeeper() && !m.is_goal_kick() && v.decisions_roll != 0 && pass <= 499 && pressure == 0)) {
        play_chosen_kick(v, pass);
        return;
    }
    take_on_ball_fall_back(v);
}

void MATCH_PLAYER::weigh_pass(ON_BALL_VALUES &v)
{
    MATCH &m = *match;
    const int32_t pv = v.pressure_value;
    if (choose_kick_target(false)) {
        v.receiver = m.kick.receiver;
        int32_t &run = v.run_score;
        if (v.receiver && pv != 0 && run >= 0 && run <= 1000 && roll_teamwork() != 0 && !runs_with_ball_often()) {
            if (team && team->counter_attacking && m.kick.into_space)
                run -= std::min(run / 2, 2000);
            if (!through_on_goal) {
                const int32_t q = through_on_goal_raw ? pv * pv / 2 : pv * pv;
                run -= std::min(q, 2000);
            }
        }
        v.pass_score = m.kick.score;
    }
    int32_t &pass = v.pass_score;
    if (pass > 0 && (v.keeper_beaten || (v.shot_score > 3000 && (!v.receiver || v.receiver->pressure > 30))))
        pass = v.receiver && m.kick.distance < 121 ? pass / 2 : pass / 4;
    // He may shoot where the pass was to go instead.
    if (v.shot_considered && v.shot_score < pass && m.kick.plot_flag) {
        const int32_t r = random(5);
        if (r < roll_flair() && r < roll_creativity()) {
            v.shot_at_pass_target = 1;
            v.shot_accuracy = 30;
        }
    }
    if (through_on_goal && pass > 1999)
        pass = 2000;
}


void MATCH_PLAYER::hold_up_ball_at_last()
{
    decision.action = ME_HOLD_UP_BALL;
    if (is_goalkeeper() && ball_in_hands) {
        decision.action = ME_GK_DROP_BALL_FOR_DISTRIBUTION;
        ball_in_hands = 0;
    }
    decision.x = x;
    decision.y = y;
    decision.speed = -1;
    decision.move_flags = 16;
    decision.detail = possession_score / 2 + 10 * (roll_strength() - 10);
}
