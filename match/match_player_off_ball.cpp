// The decision of a player off the ball: the values it draws, the order in which the
// situations are tried, letting the ball run out or leaving it for the keeper, making no
// effort, and the distance every decision keeps from a restart.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Distances here run at ten units to the yard, as this pair of constants shows.
constexpr int32_t ten_yards = 100;
constexpr int32_t five_yards = 50;
// Measured from the goal line up the pitch, not from the restart spot.
constexpr int32_t area_clearance = 200;
// A restart's own free kick is kept clear of by this much too.
constexpr int32_t free_kick_clearance = 100;

bool is_interception_code(int32_t code)
{
    return code == ME_MOVE_TO_INTERCEPT_BALL || code == ME_CONTINUE_MOVE_TO_INTERCEPT_BALL || code == 452;
}

// True while nobody is on the ball and its plotted path still runs; the end tick itself counts as
// in flight.
bool ball_in_flight(const MATCH &m)
{
    const MATCH_BALL *ball = m.balls[0];
    return !m.ball_player && ball && m.now <= ball->get_plot_end_tick();
}

} // namespace

// ---- Small members the off-ball moves share

int32_t MATCH_PLAYER::roll_aggression() const
{
    // The first draw beating the second widens the last one: with match_aggression 10 its bound is
    // 30 instead of 12.
    const int32_t a = random(work_rate_bias);
    const int32_t b = random(200);
    return random(match_aggression + (b < a ? 20 : 2));
}

bool MATCH_PLAYER::should_close_down() const
{
    // The widest instruction is tested first: 0x400 closes down anywhere, 0x200 only up to the
    // halfway line, and 0x80 leaves it to the team's instructions. A player exactly on the halfway
    // line passes the test whichever way he attacks.
    if (instructions & 0x400)
        return true;
    const bool own_half_or_line = attacks_up ? y <= centre_y : y >= centre_y;
    if (instructions & 0x200)
        return own_half_or_line;
    if (instructions & 0x80)
        return (team_instructions & 0x4000) || ((team_instructions & 0x2000) && own_half_or_line);
    return false;
}

// Coordinates of -1 mean no move is asked for; keep_restart_distance tests decision.y for that
// value.
void MATCH_PLAYER::set_off_ball_decision(int32_t to_x, int32_t to_y, int32_t run_speed, int32_t flags, int32_t code)
{
    decision.x = to_x;
    decision.y = to_y;
    decision.speed = run_speed;
    decision.move_flags = flags;
    decision.action = code;
}

int32_t MATCH_PLAYER::get_teamwork_roll(OFF_BALL_VALUES &values) const
{
    // A negative value marks a roll not drawn yet. Keeping the first draw lets the steps of one
    // decision work from the same roll.
    if (values.teamwork_roll < 0)
        values.teamwork_roll = roll_teamwork();
    return values.teamwork_roll;
}

bool MATCH_PLAYER::judges_on_target(const MATCH_TEAM *attacking) const
{
    if (!match || !attacking)
        return false;
    const MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    if (!ball || ball->margin == MATCH_BALL::no_margin)
        return false;
    const bool shoot_out = !(m.state_flags & match_states::timed_play);
    const bool high_end = attacking == m.attacking_high_team && (!shoot_out || m.shoot_out_at_high_end);
    // The ball must come to rest beyond the centre line towards the goal attacked; a rest exactly
    // on that line fails for either end.
    if (high_end ? ball->rest_y <= centre_y : ball->rest_y >= centre_y)
        return false;
    // Better decisions shrink the error in his judgement. With match_decisions 15, k is 15 and an
    // error of -7 to 7 is added to the margin. The error comes from the draw stored with the kick,
    // not a new one, so asking again about the same kick gives the same answer. The lower bound of
    // 1 keeps the modulus valid once k reaches zero, and adding the modulus again handles a
    // negative draw.
    const int32_t k = 20 - match_decisions / 3;
    const int32_t modulus = std::max(1, k);
    return ((ball->kick_draw % modulus) + modulus) % modulus + ball->margin - k / 2 >= -1;
}

// Fills ball_player once and returns the kept answer while ball_player_valid is set. A man
// actually on the ball comes first, then the expected receiver if he is near enough, and with no
// receiver the set-piece taker or the deflected-shot case.
MATCH_PLAYER *MATCH_PLAYER::choose_ball_player()
{
    if (ball_player_valid || !match)
        return ball_player;
    const MATCH &m = *match;
    ball_player_valid = 1;
    if (m.ball_player) {
        ball_player = m.ball_player;
        return ball_player;
    }
    MATCH_PLAYER *receiver = m.expected_receiver;
    if (!receiver) {
        ball_player = m.set_piece_taker;
        // After a deflected shot the man treated as on the ball is the opponent first to
        // it, when he is close enough to have it.
        if (m.shot_deflected) {
            MATCH_PLAYER *first =
                opposition && opposition->ball_order_count > 0 ? opposition->ball_order_list[0] : nullptr;
            ball_player = first && first->ball_distance <= 80 ? first : nullptr;
        }
        return ball_player;
    }
    ball_player = nullptr;
    if (!receiver->is_on_pitch())
        return nullptr;
    const int32_t code = receiver->current.action;
    const bool running_with_ball = code == 200 || code == 201 || code == 205 || code == 210 || code == 211 ||
                                   code == 213 || code == 214;
    // These receivers count as on the ball at once, without the tests of reach and position below.
    if ((receiver == m.last_ball_player && running_with_ball) || code == 207 || receiver->ball_distance <= 30) {
        ball_player = receiver;
        return ball_player;
    }
    // The full reach of 200 stays for a receiver in his attacking third, one this player marks, or
    // one through on goal. Others within 450 of the goal they attack get less the further they are
    // from their own line: 600 away gives 300 - 200 = 100.
    int32_t reach = 200;
    if (!receiver->is_in_attacking_third() && receiver != marking_target && !receiver->through_on_goal) {
        if (receiver->get_distance_to_attacked_goal() <= 450)
            reach = 300 - std::abs(receiver->y - receiver->get_defended_goal_line()) / 3;
        else
            reach = 100;
    }
    const bool near_enough = receiver->ball_distance <= reach;
    // The half is asked of this player, not of the receiver, so for an opponent it is the half
    // this player defends.
    const bool placed = is_point_in_own_half(receiver->x, receiver->y) ||
                        (receiver->team && receiver->team->most_advanced_player == receiver);
    if (near_enough && placed && m.expected_reception_tick >= 0)
        ball_player = receiver;
    return ball_player;
}

// ---- The frame

void MATCH_PLAYER::decide_off_ball()
{
    // Draws the rolls, settles who is on the ball, then tries the situations in order of priority.
    // The restart distance comes last because it corrects whatever target has been chosen, or a
    // player left standing.
    if (!match || !team || !opposition)
        return;
    MATCH &m = *match;
    OFF_BALL_VALUES values;
    values.decisions_roll = roll_decisions();
    values.positioning_roll = roll_positioning();
    values.anticipation_roll = roll_anticipation();
    values.effort_roll = roll_work_rate();
    MATCH_PLAYER *keeper = m.goalkeepers[side & 1];
    // The keeper is kept only if he is this side's and on the pitch, so later steps need test only
    // for null.
    values.keeper = keeper && keeper->team == team && keeper->is_on_pitch() ? keeper : nullptr;
    values.counter_attack = team->counter_attacking;
    // Called for its effect on ball_player, which decide_no_effort and keep_restart_distance read
    // directly.
    choose_ball_player();

    // Letting the ball go is final: no restart distance applies to a ball still in play.
    if (let_ball_run_out(values) || leave_ball_for_keeper(values))
        return;
    decide_off_ball_late(values);
    if (m.get_restart_flags() != 0)
        keep_restart_distance();
}

// The first step to return true ends the decision, so the order of the calls is their priority;
// moving one changes which situation wins.
void MATCH_PLAYER::decide_off_ball_late(OFF_BALL_VALUES &values)
{
    MATCH &m = *match;
    if (decide_push_up(values) || decide_rebound(values))
        return;
    if (m.restart_side && decide_off_ball_restart(values))
        return;
    if (decide_ball_in_flight(values))
        return;
    // Going to the ball is passed over while a keeper holds it; taking a pass over is not.
    if (m.keeper_has_ball() ? decide_take_over_receiver(values) : decide_ball_run(values))
        return;
    // Taking over a team-mate's job decides nothing by itself: he goes on at once.
    decide_teammate_cover(values);
    if (m.keeper_has_ball()) {
        decide_keeper_holding_position();
        return;
    }
    if (decide_open_play_onside_run(values) || decide_no_effort(values) || decide_closing_down(values))
        return;
    // Runs are tried only on the to_runs outcome. If no run is found, or the outcome is neither of
    // the two tested, he falls through to the set-piece step.
    const NEAR_BALL_OUTCOME near = check_near_ball(values);
    if (near == NEAR_BALL_OUTCOME::decided)
        return;
    if (near == NEAR_BALL_OUTCOME::to_runs && decide_runs(values))
        return;
    decide_set_piece_step(values);
}

bool MATCH_PLAYER::decide_off_ball_restart(OFF_BALL_VALUES &values)
{
    if (decide_restart_guard(values))
        return true;
    // Marking and shape at a goal kick are for the side without the ball; the onside run is the
    // fallback for every restart.
    if (match->restart_kind == restart_kinds::goal_kick && !own_side_in_possession &&
        (decide_goal_kick_marking(values) || decide_goal_kick_shape()))
        return true;
    return decide_restart_onside_run();
}

bool MATCH_PLAYER::let_ball_run_out(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    // A negative out_of_play_tick means the ball is not going out. A ball he judges to be on
    // target is never left, since it could end in his goal.
    if (!ball || ball->out_of_play_tick < 0 || !ball_in_flight(m) || judges_on_target(opposition))
        return false;
    if (!m.last_ball_player || m.last_ball_player->team == team)
        return false;
    // He must be strictly nearer the ball than the first opponent; at equal distance he does not
    // let it go.
    const MATCH_PLAYER *their_first = opposition->ball_order_count > 0 ? opposition->ball_order_list[0] : nullptr;
    if (!their_first || ball_distance >= their_first->ball_distance)
        return false;
    const int32_t leaves = ball->out_of_play_tick;
    const MATCH_PLAYER *receiver = m.expected_receiver;
    if (m.expected_reception_tick >= 0 ||
        (values.decisions_roll != 0 && is_interception_code(current.action) && leaves > m.now + 8 && receiver)) {
        // Somebody is meant to reach it first: he lets it go only when that man will be
        // too late and he reads it so.
        if (!receiver || receiver->plot_end_tick < leaves + 2 || values.decisions_roll == 0)
            return false;
    }
    const int32_t n = random(10);
    // Only an unpressed player within 50 of the ball is decided by the draw, and a higher
    // mentality level makes him likelier to play it.
    if (ball_distance >= 50 || get_pressure() != 0 || get_mentality_level() <= n) {
        decision.action = ME_LET_BALL_RUN_OUT;
        return true;
    }
    return false;
}

bool MATCH_PLAYER::leave_ball_for_keeper(const OFF_BALL_VALUES &values)
{
    const MATCH_PLAYER *keeper = values.keeper;
    // The keeper must be on his way to intercept, within two ticks of his plot's end and under 50
    // from the ball, and this player under 100 from it.
    if (!keeper || !is_interception_code(keeper->current.action) ||
        keeper->current.tick < keeper->plot_end_tick - 2 || keeper->ball_distance >= 50 || ball_distance >= 100)
        return false;
    decision.action = ME_LEAVE_BALL_FOR_KEEPER;
    return true;
}

bool MATCH_PLAYER::decide_no_effort(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const bool ball_in_attacking_third = is_point_in_attacking_third(m.ball_x, m.ball_y);
    // Only a player already standing still can stay idle, and only with the ball over 300 away and
    // neither side on a counter-attack.
    if (!(own_side_in_possession || ball_in_attacking_third) || ball_distance <= 300 || team->counter_attacking ||
        opposition->counter_attacking || speed != 0)
        return false;
    // A team-mate wide in the opposition half needs support, so only players in defensive
    // positions may stand idle then.
    const MATCH_PLAYER *b = ball_player;
    if (b && b != this && b->team == team && b->is_x_wide_of_area(b->x) && is_point_in_opposition_half(b->x, b->y) &&
        !is_defensive_position())
        return false;
    if (marking_target && (marking_target == b || marking_target == m.expected_receiver) && is_in_own_half())
        return false;
    if (values.effort_roll == 0) {
        set_off_ball_decision(-1, -1, decision.speed, decision.move_flags, ME_CANT_BE_ARSED);
        return true;
    }
    // Tiredness needs a higher draw the better his effort roll: a roll of 2 asks for more than
    // 1400, from 800 + 600.
    if (random(recent_exertion) - 800 > 300 * values.effort_roll) {
        set_off_ball_decision(-1, -1, decision.speed, decision.move_flags, ME_TOO_TIRED);
        return true;
    }
    return false;
}

// ---- The distance a restart asks

void MATCH_PLAYER::keep_restart_distance()
{
    if (!match)
        return;
    const MATCH &m = *match;
    const int32_t flags = m.get_restart_flags();
    const int32_t spot_x = m.restart_x;
    const int32_t spot_y = m.restart_y;
    // Puts the point at the given length from the restart spot itself, whereas the other shifts
    // below start from the player or his target.
    const auto moved = [&](int16_t towards, int32_t length, int32_t &at_x, int32_t &at_y) {
        at_x = std::clamp(spot_x + direction_offset_x(towards, length), 0, pitch_max_x);
        at_y = std::clamp(spot_y + direction_offset_y(towards, length), 0, pitch_max_y);
    };
    const auto from_spot = [&](int32_t at_x, int32_t at_y) { return get_direction(spot_x, spot_y, at_x, at_y); };
    const auto spot_distance = [&](int32_t at_x, int32_t at_y) { return get_distance(spot_x, spot_y, at_x, at_y); };
    // Needed when he had no move: a new target alone would leave the speed, flags and action of
    // standing still.
    const auto start_moving = [&](int32_t code) {
        decision.speed = get_walking_speed();
        decision.move_flags = 16;
        decision.action = code;
    };
    const MATCH_BALL *ball = m.balls[0];
    const bool plot_spent = !ball || m.now >= ball->get_plot_end_tick();
    const MATCH_PLAYER *b = ball_player;

    if (b && b->team != team && plot_spent) {
        // Flag 1 wins over flag 4 when both are set, and zero leaves the player's target alone.
        const int32_t d = (flags & 1) ? ten_yards : (flags & 4) ? five_yards : 0;
        if (d > 0 && decision.y == -1) {
            // The shift starts where he stands, so a man 40 from the spot is sent 140 from it.
            if (spot_distance(x, y) < d) {
                const int16_t away = from_spot(x, y);
                decision.x = std::clamp(x + direction_offset_x(away, d), 0, pitch_max_x);
                decision.y = std::clamp(y + direction_offset_y(away, d), 0, pitch_max_y);
                start_moving(ME_MOVE_TO_TACTIC_POS);
            }
        } else if (d > 0 && spot_distance(decision.x, decision.y) < d) {
            // The bearing runs from the spot to where he stands now, not to his target, so the
            // target is pushed towards his present side of the ball.
            const int16_t away = from_spot(x, y);
            if (!(flags & 1)) {
                decision.x = std::clamp(decision.x + direction_offset_x(away, five_yards), 0, pitch_max_x);
                decision.y = std::clamp(decision.y + direction_offset_y(away, five_yards), 0, pitch_max_y);
            } else if (attacks_up ? decision.y < spot_y : decision.y > spot_y) {
                // For a target on his own goal's side of the spot, the point is set on the
                // ten-yard circle, on his own bearing if the taker has the ball, else on the
                // target's.
                moved(b->has_ball ? away : from_spot(decision.x, decision.y), ten_yards, decision.x, decision.y);
            } else {
                decision.x = std::clamp(decision.x + direction_offset_x(away, ten_yards), 0, pitch_max_x);
                decision.y = std::clamp(decision.y + direction_offset_y(away, ten_yards), 0, pitch_max_y);
            }
        }
    } else if (m.is_free_kick_being_taken() && m.restart_kind >= 7 && m.restart_kind <= 9 &&
               own_side_in_possession && current.action != ME_ATT_DFK_STAND_WITH_TAKER &&
               current.action != ME_ATT_DFK_RUN_OVER_BALL) {
        const bool none = decision.y == -1;
        const int32_t at_x = none ? x : decision.x;
        const int32_t at_y = none ? y : decision.y;
        const int32_t goal_y = get_attacked_goal_line();
        // Applies only to places no nearer the goal than the spot; a team-mate already ahead of
        // the ball is left there.
        if (spot_distance(at_x, at_y) < free_kick_clearance &&
            get_distance(at_x, at_y, centre_x, goal_y) >= get_distance(spot_x, spot_y, centre_x, goal_y)) {
            // Turns him to within 90 degrees of the line to goal. The double remainder keeps the
            // bearing in 0 to 359: 30 - 90 = -60 becomes 300.
            const int32_t turned = get_direction(spot_x, spot_y, centre_x, goal_y) + random_between(-90, 90);
            moved(static_cast<int16_t>((turned % 360 + 360) % 360), free_kick_clearance, decision.x, decision.y);
            if (none)
                start_moving(current.action);
        }
    }

    // Runs after the distance from the spot, so it tests the target as already corrected.
    if (flags & 2) {
        const bool none = decision.y == -1;
        const int32_t at_x = none ? x : decision.x;
        const int32_t at_y = none ? y : decision.y;
        int32_t to_y = -1;
        if (is_point_in_attacking_area(at_x, at_y))
            to_y = attacks_up ? pitch_max_y - area_clearance : area_clearance;
        else if (is_point_in_own_area(at_x, at_y))
            to_y = attacks_up ? area_clearance : pitch_max_y - area_clearance;
        if (to_y >= 0) {
            // Only the depth changes, taking him straight up or down the pitch out of the area; a
            // target outside both areas left to_y at -1 and is not touched.
            decision.x = at_x;
            decision.y = std::clamp(to_y, 0, pitch_max_y);
            if (none)
                start_moving(ME_MOVE_TO_TACTIC_POS);
        }
    }
}
