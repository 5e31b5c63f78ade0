// Going for the ball off it: looking for a point to meet a ball in flight, carrying on
// to the ball, the race for a loose ball, and the checks near the ball that block or turn
// it aside before the runs.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t step_length = 15;
// Below this height a target at the ball stops a step short of it.
constexpr int32_t low_ball = 15;
// From this version a side's last man stays back while the ball is somebody's.
constexpr uint16_t last_man_holds_version = 104;

bool ball_in_flight(const MATCH &m)
{
    const MATCH_BALL *ball = m.balls[0];
    return !m.ball_player && ball && m.now <= ball->get_plot_end_tick();
}

bool is_interception_code(int32_t code)
{
    return code == ME_MOVE_TO_INTERCEPT_BALL || code == ME_CONTINUE_MOVE_TO_INTERCEPT_BALL ||
           code == ME_MOVE_TO_INTERCEPT_HIGH_BALL;
}

bool is_cross_or_corner(int32_t code)
{
    return code == 105 || code == 106 || code == 114;
}

} // namespace

bool MATCH_PLAYER::is_moving_to_ball() const
{
    const int32_t code = current.action;
    return code == ME_MOVE_TO_BALL || code == ME_CONTINUE_MOVE_TO_BALL || is_interception_code(code);
}

// ---- The order of going for the ball

bool MATCH_PLAYER::decide_ball_run(OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    // With a man on the ball, or the ball right at him, it is his to take over or race for.
    const bool ball_at_him = ball_distance <= 10 && m.ball_z <= get_reach_height();
    if (!(m.ball_player && m.ball_player->is_on_pitch()) && !ball_at_him &&
        (decide_continue_interception(values) || decide_interception_search(values) ||
         decide_continue_move_to_ball(values)))
        return true;
    return decide_take_over_receiver(values) || decide_race(values);
}

// ---- The interception search

bool MATCH_PLAYER::should_try_interception(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    if (is_interception_code(current.action) && ball_distance <= 10 && current.tick == m.now)
        return false;
    const MATCH_PLAYER *kicker = m.last_passer;
    const MATCH_PLAYER *r = m.expected_receiver;
    if (!kicker || ball_distance > 600 || !ball_in_flight(m))
        return false;
    // A team-mate's pass is left to the man it is for, but a cross is attacked in the box.
    const bool cross = is_cross_or_corner(m.last_kick_code);
    const bool mates_pass = (r && r->team == team) || (kicker->team == team && m.kick.receiver);
    if (mates_pass && !(cross && is_in_attacking_third()))
        return false;
    const int16_t flight = ball.kick_direction;
    if (is_team_first_at_landing() || (get_distance(x, y, ball.rest_x, ball.rest_y) <= 180 &&
                                       get_angle_difference(direction, flight) > 120))
        return true;
    // 1. A ball into his own box.
    const MATCH_PLAYER *i = m.interceptor;
    if (is_in_own_area() &&
        (cross || get_distance(ball.target_x, ball.target_y, centre_x, get_defended_goal_line()) <= 180) &&
        (m.now != ball.plot_start_tick + 1 || is_team_first_at_landing() || is_central_defender() ||
         match_jumping > 20 || values.anticipation_roll != 0) &&
        (!i || i->match_jumping - 3 < match_jumping))
        return true;
    // 2. The ball is meant for his man.
    const int32_t to_aim = get_distance(x, y, ball.target_x, ball.target_y);
    if (marking_target && marking_target == r && to_aim <= 119)
        return true;
    // 3. Otherwise he leaves it unless it is his to go for.
    const int32_t reception = m.expected_reception_tick;
    const bool mate_intercepts = i && i->team == team;
    const bool last_man = is_deepest_player(false);
    const bool not_his =
        (m.kick.receiver || kicker->team != team || (r && reception >= 0 && reception >= r->plot_end_tick) ||
         is_in_defensive_third()) &&
        (m.kick.distance < 401 || !is_central_defender() || to_aim >= 200 || mate_intercepts) &&
        (!last_man || mate_intercepts ||
         get_angle_difference(flight, static_cast<int16_t>(attacks_up ? 180 : 0)) > 149);
    if (not_his)
        return false;
    return !(last_man && m.data_version >= last_man_holds_version && ball_player);
}

int32_t MATCH_PLAYER::get_interception_flags(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    const MATCH_PLAYER *r = m.expected_receiver;
    const bool attacking_third = is_in_attacking_third();
    int32_t flags = 26;
    bool free_to_run = false;
    if ((is_x_wide_of_area(ball.target_x) || attacking_third) && !r) {
        const int32_t pressed = get_pressure();
        free_to_run = pressed < random(50);
    }
    if (free_to_run)
        flags = 138;
    else if (get_pressure() == 0 || attacking_third)
        flags = 4106;
    const int32_t reception = m.expected_reception_tick;
    const bool his_man = r && r == marking_target;
    // A man upfield settles for a good point early when nobody is due there first.
    if ((his_man || reception < 0 || (r && reception < r->plot_end_tick)) && ball_distance > 80 &&
        !is_in_own_area() && !is_in_defensive_third() && !(is_central_defender() && his_man))
        flags = (flags | 0x1000) & ~0x10;
    if (r && reception >= 0 && reception >= r->plot_end_tick && values.anticipation_roll != 0)
        flags |= 0x2000;
    return flags;
}

bool MATCH_PLAYER::decide_interception_search(OFF_BALL_VALUES &values)
{
    if (!match->balls[0] || !should_try_interception(values))
        return false;
    values.interception_tried = 1;
    const int32_t flags = get_interception_flags(values);
    int32_t at_x = 0, at_y = 0, height = 0;
    const int32_t tick = find_interception_point(at_x, at_y, height, flags);
    if (tick < 0)
        return false;
    return use_interception_point(values, tick, std::clamp(at_x, 0, pitch_max_x),
                                  std::clamp(at_y, 0, pitch_max_y), height);
}

bool MATCH_PLAYER::use_interception_point(const OFF_BALL_VALUES &values, int32_t tick, int32_t at_x,
                                          int32_t at_y, int32_t height)
{
    MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    const MATCH_PLAYER *r = m.expected_receiver;
    const MATCH_PLAYER *i = m.interceptor;
    decision.tick = tick;
    const int32_t reading = roll_anticipation();
    const int32_t product = reading * roll_decisions();
    // 1. A central defender keeps to his place unless the ball is for his man close by.
    bool his_man_close = false;
    if (is_central_defender()) {
        if (marking_target && marking_target == r && get_distance(x, y, at_x, at_y) <= 100) {
            his_man_close = true;
        } else if (!is_deepest_player(false) &&
                   get_point_distance_to_own_goal(at_x, at_y) > get_distance_to_own_goal()) {
            int32_t tactical_x = 0, tactical_y = 0;
            get_tactical_position(tactical_x, tactical_y, 0);
            if (get_distance(at_x, at_y, tactical_x, tactical_y) > (product == 0 ? 300 : 150))
                return false;
        }
    }
    // 2. A team-mate has it in hand.
    if (!his_man_close && product != 0 && i && i != this && i->team == team &&
        ((!own_side_in_possession && m.interceptor_tick >= 0 && i->plot_end_tick <= m.interceptor_tick) ||
         (i->marking_target && i->marking_target == r)))
        return false;
    // 3. He misreads it altogether.
    if (values.anticipation_roll == 0 && values.decisions_roll == 0) {
        lapse_tick = m.now;
        return false;
    }
    // 4. Too late, allowing for the turn a ball coming back at him asks.
    const int32_t sprint = get_sprinting_speed();
    const int32_t arrival = estimate_arrival(at_x, at_y, sprint, 16);
    const int16_t towards = get_direction(x, y, at_x, at_y);
    const int32_t turn = get_angle_difference(ball.kick_direction, towards);
    int32_t allowance = turn > 90 ? 1 : 0;
    if (turn > 130 && height < low_ball)
        ++allowance;
    if (turn >= 171 && height >= low_ball)
        ++allowance;
    if (arrival - allowance > tick + (tick - m.now) / 8)
        return false;
    // 5. On the way to goal he attacks the ball straight.
    int32_t to_x = at_x, to_y = at_y, flags = 16;
    const int16_t to_goal = get_direction(x, y, centre_x, get_attacked_goal_line());
    bool straight = false;
    if (can_reach_in_time(at_x, at_y, tick, false) && get_angle_difference(towards, to_goal) <= 45)
        straight = (values.decisions_roll == 0 && ball_distance > 100) ||
                   (values.positioning_roll == 0 && ball_distance > 100) ||
                   estimate_arrival(at_x, at_y, sprint, 2) <= tick;
    if (straight) {
        flags = 2;
        if (height < low_ball) {
            to_x = std::clamp(at_x - direction_offset_x(to_goal, step_length), 0, pitch_max_x);
            to_y = std::clamp(at_y - direction_offset_y(to_goal, step_length), 0, pitch_max_y);
        }
    } else if (height < low_ball) {
        offset_to_ball(at_x, at_y, to_x, to_y);
    }
    // 6. A ball of his own side's is received, an opponent's intercepted.
    const MATCH_PLAYER *kicker = m.last_passer;
    const int32_t reception = m.expected_reception_tick;
    if ((own_side_in_possession || (kicker && kicker->team == team)) && !(r && r->team != team)) {
        if (reception >= 0 && (arrival >= reception || tick >= reception)) {
            set_off_ball_decision(to_x, to_y, sprint, flags, ME_MOVE_TO_BALL);
        } else {
            set_off_ball_decision(to_x, to_y, sprint, flags, ME_MOVE_TO_RECEIVE_BALL);
            m.set_intended_receiver(this, -1);
            next_decision_tick = m.now;
        }
    } else {
        set_off_ball_decision(to_x, to_y, sprint, flags,
                              height > 14 ? ME_MOVE_TO_INTERCEPT_HIGH_BALL : ME_MOVE_TO_INTERCEPT_BALL);
    }
    return true;
}

// ---- Carrying on to the ball

bool MATCH_PLAYER::decide_continue_move_to_ball(const OFF_BALL_VALUES &)
{
    MATCH &m = *match;
    MATCH_BALL *ball = m.balls[0];
    const int32_t code = current.action;
    if (!ball || (code != ME_MOVE_TO_BALL && code != ME_CONTINUE_MOVE_TO_BALL) || !can_play_ball())
        return false;
    const MATCH_PLAYER *b = ball_player;
    const MATCH_PLAYER *r = m.expected_receiver;
    const int32_t reception = m.expected_reception_tick;
    // The move is spent: its meeting has passed, the ball was played again since he set
    // off, a man on it is bearing down on goal, or a receiver is there in time.
    bool ends = current.tick < m.now || ball->plot_start_tick >= current.decided_at_tick;
    if (!ends && b && (b->through_on_goal || b->get_distance_to_attacked_goal() <= 180) &&
        (b == m.ball_player || b->ball_distance + 20 < ball_distance))
        ends = true;
    if (!ends && reception >= 0 && r && r->plot_end_tick <= reception + 2 &&
        (std::max(reception, r->plot_end_tick - 2) < current.tick || r->team == team))
        ends = true;
    if (ends) {
        if (m.interceptor == this)
            m.clear_interceptor();
        return false;
    }
    const int32_t turn = get_angle_difference(run_direction, ball->kick_direction);
    const bool arriving =
        m.now >= plot_end_tick || (m.now == plot_end_tick - 1 && ball_distance > turn / 6 + 50);
    const bool due = current.tick < m.now || (current.tick == m.now && ball_distance > 20) ||
                     (m.now >= plot_end_tick && ball_distance > 15);
    if (arriving && due) {
        if (ball_in_flight(m)) {
            int32_t at_x = 0, at_y = 0, height = 0;
            decision.tick = find_interception_point(at_x, at_y, height, 82);
            int32_t to_x = std::clamp(at_x, 0, pitch_max_x), to_y = std::clamp(at_y, 0, pitch_max_y);
            if (height < low_ball) {
                const int16_t towards = get_direction(x, y, at_x, at_y);
                to_x = std::clamp(at_x - direction_offset_x(towards, step_length), 0, pitch_max_x);
                to_y = std::clamp(at_y - direction_offset_y(towards, step_length), 0, pitch_max_y);
            }
            set_off_ball_decision(to_x, to_y, get_sprinting_speed(), 4, ME_MOVE_TO_BALL);
        } else {
            decision.tick = m.now;
            const int16_t towards = get_direction(x, y, m.ball_x, m.ball_y);
            set_off_ball_decision(
                std::clamp(m.ball_x - direction_offset_x(towards, step_length), 0, pitch_max_x),
                std::clamp(m.ball_y - direction_offset_y(towards, step_length), 0, pitch_max_y),
                current.speed, 4, ME_MOVE_TO_BALL);
        }
        return true;
    }
    if (m.now >= plot_end_tick)
        return false;
    decision = current;
    decision.action = ME_CONTINUE_MOVE_TO_BALL;
    return true;
}

// ---- The race to the ball

int32_t MATCH_PLAYER::get_race_value(int32_t to_x, int32_t to_y, int32_t distance) const
{
    return get_angle_difference(direction, get_direction_to(to_x, to_y)) / 2 + distance - 2 * pace;
}

bool MATCH_PLAYER::decide_race(const OFF_BALL_VALUES &values)
{
    MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    if (!ball)
        return false;
    const MATCH_PLAYER *b = ball_player && ball_player != this ? ball_player : nullptr;
    const MATCH_PLAYER *r = m.expected_receiver;
    const int32_t end_x = ball->rest_x, end_y = ball->rest_y;
    const bool in_flight = ball_in_flight(m);
    const bool moving = is_moving_to_ball();
    const int32_t reception = m.expected_reception_tick;
    bool won = false;
    // A ball at his feet that an opponent contests, or that lies still with nobody on it, is
    // met, not run to: going to it, he would stand on it tick after tick while its man plays
    // it on, or for good.
    if (((b && b->team != team) || (!m.ball_player && !in_flight)) && !can_play_ball() && take_ball_contact())
        return true;
    // 1. The first man against the man on the ball, both going the same way.
    if (ball_order == 1 && b &&
        get_angle_difference(b->get_direction_to(end_x, end_y), get_direction_to(end_x, end_y)) <= 90)
        won = get_race_value(end_x, end_y, ball_distance) < b->get_race_value(end_x, end_y, b->ball_distance);
    // 2. A loose ball while play waits on a man lying hurt: the first man goes to it.
    if (ball_order == 1 && m.waiting_player && !in_flight && !b) {
        if (ball_distance < 20 && take_ball_contact())
            return true;
        int32_t to_x = std::clamp(m.ball_x, 0, pitch_max_x), to_y = std::clamp(m.ball_y, 0, pitch_max_y);
        if (m.ball_z < low_ball)
            offset_to_ball(m.ball_x, m.ball_y, to_x, to_y);
        decision.tick = m.now;
        set_off_ball_decision(to_x, to_y, decision.speed, 16, ME_MOVE_TO_BALL);
        return true;
    }
    // 3. Against a man on the ball only the near and the already running stay in.
    if (b && !won) {
        const bool stays = (moving && b->ball_distance > 60) ||
                           (ball_distance > 10 && ball_distance < b->ball_distance + 20) ||
                           (is_marking_code(current) && current.mark_index == b->team_list_index &&
                            ball_distance >= 16 && ball_distance <= 30);
        if (!stays)
            return false;
    }
    if (!b && values.interception_tried && ball_order != 1 && !is_team_first_at_landing())
        return false;
    // 4. The man he marks is the receiver: he races him to where the ball comes down.
    if (marking_target && marking_target == r && !won && plot_end_tick > m.now + 4) {
        if (get_angle_difference(get_direction_to(end_x, end_y), r->get_direction_to(end_x, end_y)) > 29)
            return false;
        const int32_t mine =
            get_race_value(end_x, end_y, get_distance_to(ball->target_x, ball->target_y, true));
        const int32_t his =
            r->get_race_value(end_x, end_y, r->get_distance_to(ball->target_x, ball->target_y, true));
        if (mine >= his)
            return false;
        won = true;
    }
    // 5. A ball flying on towards goal, wide of him, is beyond him.
    const int16_t flight = ball->kick_direction;
    if (ball_distance > 9 && in_flight && !moving &&
        get_angle_difference(flight, static_cast<int16_t>(attacks_up ? 0 : 180)) <= 90 &&
        (ball_distance > 59 || get_distance_to_ball_at(m.now + 2) > 59) &&
        get_angle_difference(flight, get_direction(m.ball_x, m.ball_y, x, y)) > 44)
        return false;
    // 6. Far from where it ends up.
    const int32_t to_end = get_distance(x, y, end_x, end_y);
    if (to_end >= (ball_order == 1 ? 200 : 150) && (to_end > 349 || !(moving || is_team_first_at_landing())))
        return false;
    // 7. A slow ball nobody is meant for that he gets to in time is his.
    const int32_t sprint = get_sprinting_speed();
    if (!r && in_flight && m.ball_pace < 300 &&
        ball->plot_end_tick - (m.ball_pace / 100) * 8 + 32 >= estimate_arrival(end_x, end_y, sprint, 16)) {
        take_over_as_receiver();
        return true;
    }
    // 8. Going to the ball.
    bool goes = !r ||
                (r->team != team && ((reception < 0 && ball_distance < r->ball_distance) ||
                                     (reception >= 0 && reception < r->plot_end_tick - 2))) ||
                ball_distance + 60 < r->ball_distance || won;
    const MATCH_PLAYER *i = m.interceptor;
    if (i && i != this && m.interceptor_tick >= 0 && m.interceptor_tick >= i->plot_end_tick - 2 &&
        m.interceptor_tick <= current.tick)
        goes = goes && moving && ball_distance <= 60;
    if (!goes || !(moving || is_team_first_at_landing()))
        return false;
    const int32_t landing = ball->get_next_bounce_tick();
    const int32_t leaves = ball->out_of_play_tick;
    int32_t tick = 0, at_x = 0, at_y = 0, height = 0, pace_there = 0;
    int32_t to_x = 0, to_y = 0;
    if (leaves < 0 || leaves > landing) {
        tick = std::max(m.now + 1, landing);
        ball->get_position_at(at_x, at_y, height, pace_there, tick);
        offset_to_ball(at_x, at_y, to_x, to_y);
    } else {
        tick = std::max(m.now + 1, leaves - 1);
        ball->get_position_at(at_x, at_y, height, pace_there, tick);
        to_x = std::clamp(at_x, 0, pitch_max_x);
        to_y = std::clamp(at_y, 0, pitch_max_y);
        if (height < low_ball)
            offset_to_ball(at_x, at_y, to_x, to_y);
    }
    // Reading it well, he runs on to where it ends up rather than chase it there.
    if (values.decisions_roll != 0 && values.positioning_roll != 0 && values.anticipation_roll != 0 &&
        leaves < 0 && r && reception >= 0 && estimate_arrival(to_x, to_y, sprint, 16) > tick + 1) {
        offset_to_ball(end_x, end_y, to_x, to_y);
        tick = ball->plot_end_tick;
    }
    decision.tick = tick;
    set_off_ball_decision(to_x, to_y, sprint, 16, ME_MOVE_TO_BALL);
    return true;
}

// ---- The checks near the ball

MATCH_PLAYER::NEAR_BALL_OUTCOME MATCH_PLAYER::check_near_ball(const OFF_BALL_VALUES &values)
{
    MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    if (!ball)
        return NEAR_BALL_OUTCOME::to_runs;
    const bool in_flight = ball_in_flight(m);
    const bool first = ball_order == 1;
    const MATCH_PLAYER *r = m.expected_receiver;
    const int32_t contact = ball->get_flight_end_tick();
    // Far from the ball and not needed there.
    if (ball_distance >= 200 && !first) {
        const bool nothing_to_meet = !in_flight ||
                                     (is_defender() && !is_point_in_own_area(m.ball_x, m.ball_y) &&
                                      !is_point_in_own_area(ball->target_x, ball->target_y)) ||
                                     contact - ball->plot_start_tick < 9 ||
                                     get_distance(x, y, ball->rest_x, ball->rest_y) > 199;
        const bool receiver_not_his =
            marking_target ? marking_target != r : (!r || r != get_nearest_opponent());
        if (nothing_to_meet && receiver_not_his && !is_team_first_at_landing())
            return NEAR_BALL_OUTCOME::to_runs;
    }
    const MATCH_PLAYER *deepest = team->deepest_player;
    const MATCH_MANAGER *manager = team->manager;
    const bool concerned = !is_defender() || is_in_own_end() ||
                           (deepest && std::abs(y - deepest->y) <= 200) || ball_distance <= 50 ||
                           values.decisions_roll == 0 || (manager && manager->chasing_game);
    const MATCH_PLAYER *b = ball_player;
    const bool not_ours = !b || b->team != team || (!m.ball_player && ball_distance == 0);
    if (!concerned || !not_ours || m.get_restart_flags() != 0)
        return NEAR_BALL_OUTCOME::to_runs;
    const bool moving = is_moving_to_ball();
    // 1. Turned towards his own goal in his own box.
    if (is_in_own_area() &&
        get_angle_difference(direction, static_cast<int16_t>(attacks_up ? 0 : 180)) > 90 && !moving &&
        ball_distance != 0) {
        if (!first || (own_side_in_possession && get_point_distance_to_own_goal(ball->rest_x, ball->rest_y) >
                                                     get_point_distance_to_own_goal(m.ball_x, m.ball_y)))
            return NEAR_BALL_OUTCOME::to_runs;
    }
    // 2. His side has it and he is not the one to go for it.
    if (own_side_in_possession && (ball_distance > 15 || !is_in_attacking_area()) &&
        !(r && r->team != team) && (r || ball_order > 2) && !is_in_own_area() && !is_deepest_player(false) &&
        (!moving || ball_distance > 30))
        return NEAR_BALL_OUTCOME::to_runs;
    // 3. The man who played it on to someone moves on; the rest may block it.
    const MATCH_PLAYER *kicker = m.last_passer;
    const bool mates_shot_on =
        m.shooter && m.shooter == kicker && m.shooter->team == team && judges_on_target(team);
    if (!mates_shot_on && is_last_kicker() && m.kick.receiver && !moving)
        return NEAR_BALL_OUTCOME::to_runs;
    if (kicker && kicker->team == team &&
        !((ball_distance == 0 || contact - m.now <= 16 || is_in_own_area()) &&
          (!is_in_own_area() || is_point_in_own_area(ball->kick_x, ball->kick_y) || m.ball_z <= 15)))
        return NEAR_BALL_OUTCOME::to_runs;
    const bool keeper_played_it = kicker && kicker->is_goalkeeper() && kicker->ball_distance <= 29;
    if (get_distance(x, y, m.ball_x, m.ball_y) <= 15 && m.ball_z < 30 && !keeper_played_it) {
        // A ball coming over his shoulder, or while he faces his own goal, is not his to
        // control.
        bool behind_him = false;
        if (m.ball_z > 10 && !moving)
            behind_him =
                get_angle_difference(ball->kick_direction, direction) <= 40 ||
                (is_in_own_half() &&
                 get_angle_difference(direction, get_direction_to(centre_x, get_defended_goal_line())) <= 37);
        if (!behind_him) {
            if (take_ball_contact(true))
                return NEAR_BALL_OUTCOME::decided;
            if (is_interception_code(current.action) && ball_distance >= 16 && current.tick > m.now &&
                ball->plot_start_tick < current.decided_at_tick) {
                decision = current;
                decision.action = ME_CONTINUE_MOVE_TO_INTERCEPT_BALL;
                return NEAR_BALL_OUTCOME::decided;
            }
        }
    }
    // The deflection of a fast low ball right at him.
    if (in_flight && m.ball_z <= 19 && m.ball_pace > 300 && m.ball_x == x && m.ball_y == y) {
        decision.action = ME_DEFLECT_BALL;
        decision.detail = 0;
        return NEAR_BALL_OUTCOME::decided;
    }
    return NEAR_BALL_OUTCOME::past_runs;
}
