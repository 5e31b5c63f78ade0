// Carrying out the moves of a man without the ball: to the ball, to his place, into space,
// to receive, to mark and cover, to intercept and to a rebound; a goalkeeper's moves to
// save; and the places taken up at corners, free kicks and throw-ins.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Effort is passed to change_condition as a negative number, so closing down the man on the ball
// is charged three times as much as any other run here.
constexpr int32_t move_effort = -100;
constexpr int32_t close_down_effort = -300;
// The run he is on is kept while its target moves less than this, or a little more on
// the same line while he is still well short of it.
constexpr int32_t kept_run_margin = 20;
// Up to this shift of the target a run with time left is kept whatever its bearing; beyond it,
// only when the bearing differs by less than 3.
constexpr int32_t kept_run_reach = 100;
// Counted in ticks from the decision behind the current run. A run decided at tick 100 may be kept
// up to 132 and is planned afresh from 133.
constexpr int32_t kept_run_age = 32;
// A restart place this near the one he is making for is not worth a new move.
constexpr int32_t set_piece_margin = 20;
// Tells the movement the run replaces one to his place.
constexpr int32_t tactical_run_flag = 0x100000;
// A goalkeeper's run to a ball he will take in his hands.
constexpr int32_t handling_run_flag = 0x400;

bool in_range(int32_t code, int32_t low, int32_t high)
{
    return code >= low && code <= high;
}

} // namespace

// Both ends of each range belong to it and no code is in both this set and the defending one.
// Codes in the gaps, such as 1112 or 1600, answer false to both.
bool MATCH_PLAYER::is_attacking_set_piece_role(int32_t code)
{
    return in_range(code, 1100, 1111) || in_range(code, 1300, 1307) || in_range(code, 1500, 1503) ||
           in_range(code, 1700, 1706) || in_range(code, 1800, 1806);
}

// The default branch of carry_out_movement asks only this, so a code outside these ranges is
// carried out by the attacking rules.
bool MATCH_PLAYER::is_defending_set_piece_role(int32_t code)
{
    return in_range(code, 1200, 1208) || in_range(code, 1400, 1406) || in_range(code, 1601, 1606);
}

// The target moves only when the roll comes up 0, so a larger bound makes the error rarer. It
// rewrites the decision itself and must therefore run before move_to and before the decision is
// copied to current.
void MATCH_PLAYER::jitter_target(int32_t reach, int32_t bound)
{
    if (random(bound) != 0)
        return;
    // The clamp keeps the shifted place on the pitch: x 5 moved by -20 becomes 0.
    decision.x = std::clamp(decision.x + random_between(-reach, reach), 0, pitch_max_x);
    decision.y = std::clamp(decision.y + random_between(-reach, reach), 0, pitch_max_y);
}

// The decision must be filled in beforehand. Most runs keep one order: strain check, effort, error
// in the target, move_to, next decision, then the copy to current. The next decision comes after
// move_to because it is bounded by the end of the run he is then on.
void MATCH_PLAYER::carry_out_movement(int32_t code)
{
    MATCH &m = *match;
    const auto commit = [this]() { current = decision; };
    const auto move = [this]() { move_to(decision.x, decision.y, decision.speed, decision.move_flags); };
    // With now at 100, a run ending at 140 is looked at again at 116, and one ending at 109 at
    // 109.
    const auto soon_a = [this, &m]() { set_next_decision(std::min(m.now + 16, plot_end_tick), false); };
    // When this answers true the case returns at once, so the effort, the run and current are left
    // as they were.
    const auto strained = [this]() { return check_sprint_strain(decision.speed, get_sprinting_speed()); };
    switch (code) {
    case ME_MOVE_TO_BALL:
        if (strained())
            return;
        if (is_goalkeeper())
            m.set_claiming_keeper(this);
        misjudge_target(20, match_anticipation + 2);
        move();
        // The decision's own tick is a third bound here, so he thinks again no later than the
        // moment he meant to meet the ball.
        set_next_decision(std::min({m.now + 16, decision.tick, plot_end_tick}), false);
        commit();
        announce_contact_ticks(plot_end_tick, decision.tick);
        return;
    case ME_MOVE_TO_TACTIC_POS:
        carry_out_tactical_move();
        return;
    case ME_MOVE_ONSIDE:
        move();
        soon_a();
        commit();
        return;
    case ME_MOVE_INTO_SPACE:
    case ME_MOVE_INTO_CHANNEL:
    case ME_OVERLAP:
    case ME_MOVE_TO_COVER_KEEPER:
        if (strained())
            return;
        change_condition(move_effort);
        move();
        soon_a();
        commit();
        return;
    case ME_MOVE_TO_RECEIVE_BALL:
    case ME_RECEIVE_BALL_PLAYED_AHEAD_AND_RUN_ONTO:
        carry_out_receive_move(code);
        return;
    case ME_MOVE_TO_MARK_PLAYER:
    case ME_MOVE_TO_STAND_OFF_BALL_PLAYER:
    case ME_MOVE_TO_STAND_OFF_PLAYER:
    case ME_MOVE_TO_STAND_OFF_RECEIVING_PLAYER:
    case ME_MOVE_TO_MARK_RECEIVING_PLAYER:
    case ME_MOVE_TO_MARK_BALL_PLAYER:
    case ME_MARK_OPPOSITE_AT_GOAL_KICK:
    case ME_MOVE_TO_COVER_OPPOSITE_AND_RECEIVING_PLAYERS:
    case ME_MOVE_TO_COVER_OPPOSITE_AND_BALL_PLAYERS:
    case ME_MOVE_BEHIND_BALL:
    case ME_PUSH_UP:
        if (strained())
            return;
        change_condition(move_effort);
        // The error is rolled only on taking up a new action; otherwise a marker repeating his
        // decision would wander. The test must come before commit, which overwrites current.
        if (code != current.action)
            jitter_target(20, match_positioning + 10);
        move();
        soon_a();
        commit();
        return;
    case ME_MOVE_TO_RECEIVE_THROW:
        carry_out_receive_throw();
        return;
    // The run already plotted goes on untouched; only the throw's tick and the current decision
    // are renewed.
    case ME_CONTINUE_MOVE_TO_RECEIVE_THROW:
        m.throw_receive_tick = m.now;
        commit();
        return;
    case ME_MOVE_TO_BLOCK_THROW:
        move();
        commit();
        m.throw_receive_tick = m.now;
        return;
    case ME_GK_NARROW_THE_ANGLE: {
        jitter_target(10, match_positioning + 10);
        // Measured after the error is applied. At 20 or less the flags become 4 in place of the
        // decision's own, but current still stores the decision's flags.
        const bool close = get_distance(x, y, decision.x, decision.y) < 21;
        move_to(decision.x, decision.y, decision.speed, close ? 4 : decision.move_flags);
        soon_a();
        commit();
        return;
    }
    case ME_MOVE_TO_INTERCEPT_BALL:
    case ME_MOVE_TO_INTERCEPT_HIGH_BALL:
        carry_out_intercept_move(code);
        return;
    case ME_CONTINUE_MOVE_TO_INTERCEPT_BALL:
        claim_interception();
        commit();
        return;
    case ME_LET_BALL_RUN_OUT:
    case ME_LEAVE_BALL_FOR_KEEPER:
        // He stops where he is; a man making no effort stands a while.
        postpone_decision(roll_work_rate() != 0 ? 1 : 16, 1);
        commit();
        if (code == ME_LET_BALL_RUN_OUT)
            m.ball_left_to_run_out = 1;
        return;
    case ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER:
        if (strained())
            return;
        change_condition(close_down_effort);
        move();
        soon_a();
        commit();
        announce_contact_ticks(plot_end_tick, 0);
        return;
    case ME_MOVE_TO_REBOUND:
        if (strained())
            return;
        change_condition(move_effort);
        // Whether he may use his hands is judged at the decided point, before misjudge_target is
        // called.
        if (is_goalkeeper() && may_handle_ball(decision.x, decision.y)) {
            m.set_claiming_keeper(this);
            m.claim_tick = decision.tick;
        }
        misjudge_target(20, match_anticipation + 2);
        move();
        soon_a();
        commit();
        announce_contact_ticks(plot_end_tick, decision.tick);
        return;
    case ME_GK_USE_SIX_SECONDS:
        move();
        set_next_decision(decision.tick, false);
        possession_score = decision.detail;
        commit();
        return;
    case ME_MOVE_TO_MAKE_SAVE:
    case ME_MOVE_TO_SAVE_PENALTY:
        carry_out_save_move();
        return;
    // Whatever has no case above is treated as a restart place, so a new kind of move needs its
    // own case.
    default:
        carry_out_set_piece_role(is_defending_set_piece_role(code));
        return;
    }
}

// Keeps the present run when the new target differs little, and otherwise plots a new one. A kept
// run leaves current alone, so its age goes on counting from the decision that started it and the
// age limit is reached in the end.
void MATCH_PLAYER::carry_out_tactical_move()
{
    MATCH &m = *match;
    if (check_sprint_strain(decision.speed, get_sprinting_speed()))
        return;
    if (!is_goalkeeper()) {
        // For equal skill the error comes more often in possession: a rating of 10 gives a bound
        // of 12 there and 20 without the ball.
        const int32_t bound = own_side_in_possession ? match_off_the_ball + 2 : match_positioning + 10;
        jitter_target(50, bound);
    }
    // This matters only for a goalkeeper whose side is without the ball: he keeps his run only if
    // the whole decision is unchanged.
    const bool same_as_current = decision.action == current.action && decision.x == current.x &&
                                 decision.y == current.y && decision.move_flags == current.move_flags &&
                                 decision.speed == current.speed;
    if ((!is_goalkeeper() || own_side_in_possession || same_as_current) && current.action == decision.action &&
        decision.speed <= current.speed + 10 && current.decided_at_tick + kept_run_age >= m.now) {
        // Much the same place: the run he is on takes him there.
        const int32_t moved = get_distance(decision.x, decision.y, end_x, end_y);
        if (moved < kept_run_margin) {
            set_next_decision(std::min(m.now + 16, plot_end_tick), false);
            return;
        }
        // A shift of 60 with 10 ticks left keeps the run and has him decide 4 ticks before its
        // end. Requiring more than 4 ticks puts that moment after now.
        if (!m.is_ball_dead(true) && plot_end_tick - m.now > 4 &&
            (moved <= kept_run_reach ||
             get_angle_difference(run_direction, get_direction(x, y, decision.x, decision.y)) < 3)) {
            set_next_decision(plot_end_tick - 4, false);
            return;
        }
    }
    // The extra flag goes to move_to alone. Stored in current, it would make the comparison of
    // flags above fail for an unchanged decision.
    move_to(decision.x, decision.y, decision.speed, decision.move_flags | tactical_run_flag);
    set_next_decision(std::min(m.now + 16, plot_end_tick), false);
    current = decision;
}

void MATCH_PLAYER::carry_out_receive_move(int32_t code)
{
    MATCH &m = *match;
    if (check_sprint_strain(decision.speed, get_sprinting_speed()))
        return;
    change_condition(move_effort);
    if (!is_goalkeeper())
        misjudge_target(10, match_off_the_ball + 2);
    move_to(decision.x, decision.y, decision.speed, decision.move_flags);
    // Another man making this move must not alter the tick kept for the expected receiver.
    if (m.expected_receiver == this)
        m.expected_reception_tick = decision.tick;
    set_next_decision(decision.tick, false);
    current = decision;
    if (code == ME_MOVE_TO_RECEIVE_BALL) {
        m.raise_tick_mark(m.now + 1);
        m.raise_tick_mark(m.now + 2);
    }
    announce_contact_ticks(plot_end_tick, decision.tick);
}

void MATCH_PLAYER::carry_out_receive_throw()
{
    MATCH &m = *match;
    if ((position_flags & 0xF) && !covered_by && m.restart_kind == restart_kinds::throw_in_into_area)
        team->out_of_position_player = this;
    // Set before the distance test, so a man who stays where he is also gets his next decision.
    set_next_decision(m.now + (set_piece_mark ? 8 : m.set_piece_interval), false);
    // The two offsets are added: 12 and 9 make 21, enough for a new move though the straight
    // distance is 15.
    const int32_t apart = std::abs(decision.x - end_x) + std::abs(decision.y - end_y);
    if (!(( !is_goalkeeper() || own_side_in_possession) && apart < set_piece_margin)) {
        move_to(decision.x, decision.y, decision.speed, decision.move_flags);
        current = decision;
    }
    m.throw_receive_tick = m.now;
}

void MATCH_PLAYER::carry_out_intercept_move(int32_t code)
{
    MATCH &m = *match;
    if (check_sprint_strain(decision.speed, get_sprinting_speed()))
        return;
    change_condition(move_effort);
    const bool handles = is_goalkeeper() && may_handle_ball(decision.x, decision.y);
    if (handles) {
        m.set_claiming_keeper(this);
        m.claim_tick = decision.tick;
    }
    misjudge_target(10, match_anticipation + 2);
    // A local copy, so the handling flag reaches move_to without being stored in current.
    int32_t flags = decision.move_flags;
    if (code == ME_MOVE_TO_INTERCEPT_HIGH_BALL || handles)
        flags |= handling_run_flag;
    move_to(decision.x, decision.y, decision.speed, flags);
    // Must follow move_to, since the claim compares the decision's tick with the end of the run.
    claim_interception();
    set_next_decision(std::min(m.now + 16, plot_end_tick), false);
    current = decision;
    announce_contact_ticks(plot_end_tick, decision.tick);
    // The man the ball is meant for may see him coming.
    MATCH_PLAYER *r = m.expected_receiver;
    if (r && !r->is_dribbling_ball_player()) {
        const int32_t g = random(10);
        if (g < r->random(r->match_anticipation + 2))
            r->set_next_decision(m.now + 1, false);
    }
}

// One man holds the interception. With a holder due at tick 240, a man due at 236 takes it; one
// due at 250 takes it only if he marks the expected receiver and the holder does not.
void MATCH_PLAYER::claim_interception()
{
    MATCH &m = *match;
    const MATCH_PLAYER *holder = m.interceptor;
    bool takes = !holder || decision.tick < m.interceptor_tick;
    if (!takes) {
        const MATCH_PLAYER *r = m.expected_receiver;
        if (marking_target && marking_target == r && holder->marking_target != r)
            takes = true;
        else
            takes = get_distance_to(decision.x, decision.y, true) < holder->get_distance_to(decision.x, decision.y, true) &&
                    m.interceptor_tick >= decision.tick && decision.tick >= plot_end_tick;
    }
    if (takes) {
        m.interceptor = this;
        m.interceptor_tick = decision.tick;
    }
}

void MATCH_PLAYER::carry_out_save_move()
{
    MATCH &m = *match;
    m.set_claiming_keeper(this);
    m.claim_tick = decision.tick;
    // A high fast ball may be misread.
    if (random(20) < m.ball_z && random(1000) + 100 < m.ball_pace && random(match_positioning + 10) == 0) {
        decision.x = std::clamp(decision.x + random_between(-10, 10), 0, pitch_max_x);
        decision.y = std::clamp(decision.y + random_between(-10, 10), 0, pitch_max_y);
    }
    move_to(decision.x, decision.y, decision.speed, decision.move_flags);
    // He decides again as the ball leaves play, at once when it stays in play.
    const int32_t leave = m.balls[0] ? m.balls[0]->out_of_play_tick : -1;
    set_next_decision(std::min({m.now + 16, plot_end_tick, leave - 1}), false);
    current = decision;
    announce_contact_ticks(plot_end_tick, decision.tick);
}

void MATCH_PLAYER::carry_out_set_piece_role(bool defending)
{
    MATCH &m = *match;
    const int32_t apart = std::abs(decision.x - end_x) + std::abs(decision.y - end_y);
    if (defending) {
        // Defenders are spread out in time: an interval of 40 gives 8 ticks plus a roll of 20,
        // while attackers wait the full interval.
        set_next_decision(m.now + 8 + random(m.set_piece_interval / 2), false);
        // A defender also moves anew for changed flags or a speed more than 20 higher; an attacker
        // near his place needs a changed action.
        if (apart < set_piece_margin && decision.action == current.action &&
            decision.move_flags == current.move_flags && decision.speed <= current.speed + 20)
            return;
    } else {
        set_next_decision(m.now + m.set_piece_interval, false);
        if (apart < set_piece_margin && decision.action == current.action)
            return;
    }
    move_to(decision.x, decision.y, decision.speed, decision.move_flags);
    current = decision;
}
