// The goalkeeper's think off the ball: letting it run out, dealing with a ball reaching
// him, saving, taking a back-pass, coming off his line, collecting a dying ball, going
// to the ball, narrowing the angle and taking up his position, tried in that order.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The step the ball lies ahead of a man's feet.
constexpr int32_t ball_offset = 15;
// Below this height a ball is met on the ground.
constexpr int32_t low_ball = 15;
// From this version a keeper coming out lets the ball run out only from near it.
constexpr uint16_t run_out_near_version = 103;

// The continuation code counts as an interception too, so a keeper stays under the interception
// rules across all the decisions that merely carry the move on.
bool is_interception_code(int32_t code)
{
    return code == ME_MOVE_TO_INTERCEPT_BALL || code == ME_CONTINUE_MOVE_TO_INTERCEPT_BALL ||
           code == ME_MOVE_TO_INTERCEPT_HIGH_BALL;
}

bool is_running_with_ball_code(int32_t code)
{
    return code == 200 || code == 201 || code == 205 || code == 210 || code == 211 || code == 213 || code == 214;
}

// Used as the bound of a random draw that must come out 0 before he leaves his place, so refusal
// grows steeply with the crowd: crowd values of 1, 2 and 4 give bounds of 1, 8 and 64.
int32_t cube(int32_t n)
{
    return n * n * n;
}

} // namespace

// One decision of a goalkeeper: his four rolls, drawn on entry, and the marks the rules
// leave for the later ones.
class GOALKEEPER_DECISION
{
public:
    // Dereferences keeper.match and balls[0] without a test, so decide_goalkeeper() checks both
    // first. The members bound here are references into the keeper and his match, and writing to d
    // changes the keeper's own decision directly.
    explicit GOALKEEPER_DECISION(MATCH_PLAYER &keeper)
        : p(keeper), m(*keeper.match), ball(*keeper.match->balls[0]), d(keeper.decision)
    {
        // Each roll is drawn once so that all the rules judge the same moment of alertness; a
        // value of 0 is read as a lapse in that quality. Rules that want a second opinion draw
        // afresh with p.roll_decisions() or p.roll_anticipation().
        pos_roll = p.roll_positioning();
        antic_roll = p.roll_anticipation();
        dec_roll = p.roll_decisions();
        refl_roll = p.random(p.match_reflexes + 2);
        dist = p.ball_distance;
        // The receiver, his reception tick and the interceptor are snapshots taken before any rule
        // runs. When release_claim() later clears the match's claim, these copies are not read
        // again.
        r = m.expected_receiver;
        rt = m.expected_reception_tick;
        i = m.interceptor && m.interceptor != &p ? m.interceptor : nullptr;
        on_target = p.judges_on_target(p.opposition);
        opp_first = p.opposition && p.opposition->ball_order_count > 0 ? p.opposition->ball_order_list[0] : nullptr;
        sprint = p.get_sprinting_speed();
        run = p.get_running_speed();
        cruise = (sprint + run) / 2;
        goal_y = p.get_defended_goal_line();
        // A point 25 beyond the goal line, off the pitch: with the line at 0 and the keeper
        // attacking up it is -25. Lines drawn from here spread less sharply near the goal than
        // lines drawn from the goal line itself.
        behind_y = p.attacks_up ? goal_y - 25 : goal_y + 25;
        shoot_out = (m.state_flags & match_states::shoot_out_running) != 0;
    }

    void decide()
    {
        // Each rule returns true when it has settled the decision, and the short circuit then
        // stops the rest, so the order is the priority. These rules run before q is chosen and
        // must not read it.
        if (keep_punch() || let_run_out() || ball_reaching() || near_ball() || back_pass() ||
            already_intercepting())
            return;
        // Has to stand between the two groups: the rules above may still carry on an interception
        // under the present claim, while those below need q, which is null until this call.
        release_claim();
        if (opposing_receiver() || ball_in_flight_rule() || collect_dying_ball() || go_to_ball())
            return;
        if (narrow_the_angle() || come_for_loose_ball())
            return;
        take_position();
    }

private:
    MATCH_PLAYER &p;
    MATCH &m;
    const MATCH_BALL &ball;
    DECISION &d;
    int32_t pos_roll = 0, antic_roll = 0, dec_roll = 0, refl_roll = 0;
    int32_t dist = 0;
    MATCH_PLAYER *r = nullptr;
    int32_t rt = -1;
    // Another man who has claimed the ball; the keeper's own claim is not in his way.
    MATCH_PLAYER *i = nullptr;
    bool on_target = false;
    MATCH_PLAYER *opp_first = nullptr;
    int32_t sprint = 0, run = 0, cruise = 0;
    int32_t goal_y = 0, behind_y = 0;
    bool shoot_out = false;
    // He has thought of coming off his line this decision.
    bool coming_out = false;
    MATCH_PLAYER *q = nullptr;

    // ---- Terms the rules share

    bool in_flight() const { return !m.ball_player && m.now <= ball.plot_end_tick; }
    bool leaves_field() const { return ball.out_of_play_tick >= 0; }
    bool intercepting() const { return is_interception_code(p.current.action); }
    bool moving_to_ball() const
    {
        return p.current.action == ME_MOVE_TO_BALL || p.current.action == ME_CONTINUE_MOVE_TO_BALL;
    }
    bool restruck() const { return ball.plot_start_tick >= p.plot_start_tick; }
    bool is_opponent(const MATCH_PLAYER *man) const { return man && man->team != p.team; }
    bool is_mate(const MATCH_PLAYER *man) const { return man && man->team == p.team; }
    // With no opponent listed the distance is 10000, so tests of the kind "nearer than the first
    // opponent" pass without a null check at the caller.
    int32_t opp_first_distance() const { return opp_first ? opp_first->ball_distance : 10000; }
    bool may_handle_at(int32_t at_x, int32_t at_y) const { return p.may_handle_ball(at_x, at_y); }
    // Measured to the middle of the goal line, so it grows with width as well as depth;
    // from_goal_line() gives the depth alone.
    int32_t to_goal(int32_t at_x, int32_t at_y) const { return get_distance(at_x, at_y, p.centre_x, goal_y); }
    int32_t from_goal_line(int32_t at_y) const { return std::abs(at_y - goal_y); }
    void ball_at(int32_t tick, int32_t &at_x, int32_t &at_y, int32_t &height) const
    {
        int32_t pace = 0;
        ball.get_position_at(at_x, at_y, height, pace, tick);
    }
    // An interceptor who meets the ball before the tick.
    bool earlier_interceptor(int32_t tick) const { return i && m.interceptor_tick >= 0 && m.interceptor_tick < tick; }

    // Twice the outfield team-mates, not being treated off the field, within 120 of the point.
    int32_t crowd(int32_t at_x, int32_t at_y) const
    {
        int32_t count = 0;
        for (int32_t place = 0; place < MATCH_PLAYER::squad_places; ++place) {
            const MATCH_PLAYER *mate = p.team->squad[place];
            // Keepers, men off the pitch and the keeper himself are left out before any distance
            // is taken; empty squad places are null and skipped as well.
            if (!mate || mate == &p || mate->is_goalkeeper() || !mate->is_on_pitch() || mate->is_doing_action_479())
                continue;
            if (get_distance(mate->x, mate->y, at_x, at_y) <= 120)
                ++count;
        }
        // Doubled, so one man nearby already counts 2. Callers then take 1 or 2 off near the goal
        // without the count always falling to nothing: two men give 4, and 4 less 1 is still 3.
        return 2 * count;
    }

    // When he gets to the point at a sprint, a tick earlier for each turn the ball's line
    // spares him, and now and then misjudged by up to three either way.
    int32_t reach_ticks(int32_t at_x, int32_t at_y)
    {
        // The estimate is a match tick, not a duration: callers compare the result with d.tick and
        // with m.now plus a margin.
        int32_t ticks = p.estimate_arrival(at_x, at_y, sprint, 0);
        const int32_t turn = get_angle_difference(ball.kick_direction, p.get_direction_to(at_x, at_y));
        // Each comparison that holds is worth one tick. A turn of 110 passes the first two and
        // takes off 2; a turn of 45 or less takes off nothing.
        ticks -= (turn > 45) + (turn > 105) + (turn > 165);
        if (dec_roll == 0 && p.roll_anticipation() == 0)
            ticks += p.random_between(-3, 3);
        return ticks;
    }

    // The point less the ball's step ahead of his feet, so that the ball lands on it.
    void behind_point(int32_t at_x, int32_t at_y, int32_t &to_x, int32_t &to_y) const
    {
        // The step is taken back along his own line of approach, so he arrives behind the ball as
        // he runs at it. Clamping keeps the spot on the pitch, which near an edge makes the step
        // shorter than 15.
        const int16_t way = get_direction(p.x, p.y, at_x, at_y);
        to_x = std::clamp(at_x - direction_offset_x(way, ball_offset), 0, p.pitch_max_x);
        to_y = std::clamp(at_y - direction_offset_y(way, ball_offset), 0, p.pitch_max_y);
    }

    // Leaves d.tick alone. A caller that plans a meeting sets the tick itself beforehand, and the
    // others keep the tick already there.
    void set_move(int32_t to_x, int32_t to_y, int32_t speed, int32_t flags, int32_t code)
    {
        d.x = to_x;
        d.y = to_y;
        d.speed = speed;
        d.move_flags = flags;
        d.action = code;
    }

    // The man the ball was just played to has not looked since it was struck, and looks this
    // tick: when and where he means to meet it is not known yet, and no reception planned
    // is no sign that he will not go for it. The keeper holds his coming out for a tick.
    bool reception_unknown() const
    {
        // A reception tick of 0 or more, or a decision made after the ball was struck, means the
        // receiver's intention is already known and there is nothing to wait for.
        if (!is_opponent(r) || rt >= 0 || r->decision.decided_at_tick > ball.plot_start_tick)
            return false;
        // The count is capped at the size of the list, so a larger player count cannot lead the
        // loop past its end.
        const int32_t count = std::min(m.phase_player_count, MATCH::phase_list_size);
        for (int32_t k = 0; k < count; ++k)
            if (m.phase_players[k] == r)
                return true;
        return false;
    }

    // No new decision: he carries on as he was and looks again next tick.
    bool wait_on_receiver()
    {
        d.action = ME_NO_ACTION;
        p.set_next_decision(m.now + 1, false);
        return true;
    }

    void intercept_move(int32_t height)
    {
        // Expects find_point() to have filled d.x and d.y. He is set back from the point only for
        // a low ball he may not handle there; a high ball, or one he can take in his hands, is met
        // at the point itself.
        int32_t to_x = d.x, to_y = d.y;
        if (height < low_ball && !may_handle_at(d.x, d.y))
            behind_point(d.x, d.y, to_x, to_y);
        set_move(to_x, to_y, sprint, 16,
                 height < low_ball ? ME_MOVE_TO_INTERCEPT_BALL : ME_MOVE_TO_INTERCEPT_HIGH_BALL);
    }

    int32_t find_point(int32_t flags, int32_t &height)
    {
        height = 0;
        // The point and tick are written into the decision even when the search fails with a
        // negative tick, so after this call d.tick no longer holds the meeting tick of the
        // previous decision.
        const int32_t tick = p.find_interception_point(d.x, d.y, height, flags);
        d.tick = tick;
        return tick;
    }

    void hand_over(bool save)
    {
        // Overwrites any destination and speed an earlier step may have planned, since a contact
        // replaces the move. The detail is filled in by whichever resolver is called.
        d.x = -1;
        d.y = -1;
        d.speed = -1;
        d.move_flags = 16;
        d.action = save ? p.resolve_save_attempt(d.detail) : p.resolve_ball_contact(d.detail);
    }

    // ---- 1. A punch meant for a ball heading wide stands a few ticks.
    bool keep_punch() const
    {
        return p.current.action == ME_PUNCH_BALL && !on_target && m.now + 8 < p.current.decided_at_tick;
    }

    // ---- 2. An opponent's ball going out is left to go.
    bool let_run_out()
    {
        // Within 10 of him the ball is left only when its margin is negative, and at distance 0 it
        // must also be at least 20 up. An on-target ball is not left at any distance.
        if (!leaves_field() || on_target || !(dist > 0 || m.ball_z >= 20) || !(dist > 10 || ball.margin < 0))
            return false;
        const int32_t leave = ball.out_of_play_tick;
        // A keeper already on an interception goes on with it: with older match data from any
        // distance, with newer data only from within 60.
        if (intercepting() && (m.data_version < run_out_near_version || dist < 60))
            return false;
        // With more than 4 ticks still to run, an opponent within 100 might yet keep the ball in,
        // so it is not left to go.
        if (m.now + 4 < leave && opp_first && opp_first->ball_distance <= 100)
            return false;
        if (!is_opponent(m.last_ball_player) || dist >= opp_first_distance())
            return false;
        // Three grounds to leave it: nobody has a reception or a claim, the planned reception
        // comes after the ball is out, or the receiver's run ends too late. A ball leaving at tick
        // 100 with a reception at 104 is left.
        if ((rt == -1 && m.claim_tick == -1) || (rt >= 0 && leave < rt) || (r && r->plot_end_tick > leave)) {
            d.action = ME_LET_BALL_RUN_OUT;
            return true;
        }
        return false;
    }

    // ---- 3. On his way to the ball, it reaches him.
    bool ball_reaching()
    {
        if (!moving_to_ball() && !intercepting())
            return false;
        // Either the planned tick has come with the loose ball exactly at him, or the ball is
        // within 20 and will be farther off next tick. At 12 now and 18 next tick he acts now, as
        // this is the nearest it comes.
        if ((d.tick == m.now && dist == 0 && !m.ball_player) ||
            (dist < 20 && dist < p.get_distance_to_ball_at(m.now + 1))) {
            hand_over(true);
            return true;
        }
        return false;
    }

    // ---- 4. Near the ball: the save, the dive or the challenge.
    bool near_ball()
    {
        // Nothing beyond 600 is handled here. Between 400 and 600 it takes a ball whose next
        // bounce is not before its leaving tick; a ball staying in has a negative leaving tick,
        // which a bounce tick of 0 or more meets.
        if (!((dist <= 400 || ball.get_next_bounce_tick() >= ball.out_of_play_tick) && dist <= 600))
            return false;
        // A planned interception is left to run until its tick. It is cut short when the ball is
        // at distance 0, or within 20 of him with an opponent within 30 of it.
        if (intercepting() && m.now < d.tick && dist > 0 && (dist > 20 || opp_first_distance() > 30))
            return false;
        const int32_t line_tick = ball.out_of_play_tick;
        // For a ball leaving at tick 100 the rule works up to tick 100, rests from 101 to 104, and
        // from 105 takes only a ball within 20 of him.
        if (!(line_tick < 0 || m.now < line_tick + 1 || (m.now > line_tick + 4 && dist < 21))) {
            // In that resting gap a low ball still in flight right at him is deflected rather than
            // passed on to the later rules.
            if (dist == 0 && in_flight() && m.ball_z < 20) {
                d.detail = 0;
                d.action = ME_DEFLECT_BALL;
                return true;
            }
            return false;
        }
        if (!near_ball_worth_it())
            return false;
        // b. He is claiming it: the save when it is right at him, else on his way.
        if (dec_roll != 0 && m.now < m.claim_tick) {
            // The attempt is resolved into locals first because its result may be refused; d is
            // touched only once the result stands.
            if (dist <= 20) {
                int32_t detail = 0;
                const int32_t result = p.resolve_save_attempt(detail);
                // The results in this list are accepted outright, except that 802 also needs a
                // shooter and a punch needs pressure above 50. Any other result is dropped and he
                // stays on his way.
                const bool stands = result == 701 || result == 703 || result == 704 || result == 707 ||
                                    result == 800 || result == 801 || result == 804 || result == 900 ||
                                    result == 901 || (result == 802 && m.shooter) ||
                                    (result == ME_PUNCH_BALL && p.get_pressure() > 50);
                if (stands) {
                    hand_over_result(result, detail);
                    return true;
                }
            }
            // If random(10) gives 0 to 9, a continued interception is certain from distance 20
            // upwards and impossible at 10 or less. Otherwise the action is 0, and returning true
            // still keeps the later rules from running.
            d.action = intercepting() && p.random(10) + 10 < dist ? ME_CONTINUE_MOVE_TO_INTERCEPT_BALL : 0;
            return true;
        }
        // c. A ball in his own area, right at him or coming fast or between him and goal.
        if (p.is_point_in_own_area(m.ball_x, m.ball_y)) {
            // True when the ball has got past him towards his own goal; a keeper attacking up
            // defends the low end, so there a smaller y is behind him.
            const bool goal_side = p.attacks_up ? m.ball_y < p.y : m.ball_y > p.y;
            // Three reaches: within 20 whatever the pace, within 30 if the pace beats 500 plus a
            // random part, and within 50 if the ball is already behind him.
            if (dist < 20 || (dist <= 30 && p.random_percent(500) + 500 < m.ball_pace) || (dist <= 50 && goal_side)) {
                hand_over(true);
                return true;
            }
        }
        // d. The move to make a save, or the dive at a penalty.
        bool moved = false;
        // Starts a save only when no move to the ball is under way and his next decision is due;
        // near_ball_worth_it() may have brought that tick forward. The moved mark keeps the chase
        // below from planning a second move over this one.
        if (m.claim_start_tick < m.now && !moving_to_ball() && !intercepting() && m.now >= p.next_decision_tick) {
            moved = true;
            d.speed = sprint;
            d.move_flags = 4;
            const MATCH_PLAYER *shooter = m.shooter;
            int32_t height = 0;
            if (shooter && m.shot.kind == ME_SHOT_TYPE_PENALTY_WRONG_WAY &&
                refl_roll < p.random(shooter->match_penalty_taking)) {
                // Sent the wrong way, he dives anywhere near the middle of the goal.
                find_point(8293, height);
                // The search just before still supplies the tick and y; only x is replaced, by a
                // random spot up to 40 either side of the middle.
                d.x = p.centre_x + p.random_between(-40, 40);
            } else if (in_flight()) {
                // Whether he may use his hands in front of his own goal picks the search. If he
                // may not, a second search is tried when the first fails, and its point is set
                // back for his feet when the ball is low.
                if (may_handle_at(p.centre_x, goal_y)) {
                    find_point(8295, height);
                } else if (find_point(8362, height) < 0) {
                    find_point(8293, height);
                    // Passing d.x and d.y both in and out works because behind_point() takes the
                    // point by value and writes the results through references.
                    if (height < low_ball)
                        behind_point(d.x, d.y, d.x, d.y);
                }
            } else {
                // A ball not in flight is met where it lies, and now. The tick is therefore not
                // ahead, and the code goes on to the steps for a ball at his feet.
                d.x = m.ball_x;
                d.y = m.ball_y;
                d.tick = m.now;
            }
            if (get_distance(p.x, p.y, d.x, d.y) > 60 && dec_roll != 0)
                d.move_flags = 1040;
            d.action = save_code();
            // Only a meeting still to come ends the decision here. A tick of now, or a negative
            // one from a failed search, falls through, and if the ball is within 30 he makes
            // contact instead.
            if (m.now < d.tick)
                return true;
        }
        // e. A ball getting away from him is chased.
        if (!moved && dist >= 31) {
            int32_t at_x = p.x, at_y = p.y, speed = 0, exertion = 0;
            uint8_t code = 0;
            int16_t facing = p.direction;
            // Asks where his present run puts him next tick. The locals start from his current
            // state, and only the position is used, for the comparison below.
            p.get_plot_state(at_x, at_y, code, facing, speed, exertion, m.now + 1);
            int32_t ball_x = 0, ball_y = 0, height = 0;
            ball_at(m.now + 1, ball_x, ball_y, height);
            // The gap is growing: 40 now and 46 next tick means his present run is losing the
            // ball, so a new one is planned.
            if (dist < get_distance(at_x, at_y, ball_x, ball_y)) {
                d.speed = sprint;
                d.move_flags = 4;
                if (in_flight()) {
                    find_point(may_handle_at(p.centre_x, goal_y) ? 8229 : 8362, height);
                } else {
                    d.x = ball_x;
                    d.y = ball_y;
                    d.tick = m.now + 1;
                }
                d.action = save_code();
                if (m.now < d.tick)
                    return true;
            }
        }
        // f. Not yet near enough for more.
        if (dist > 30)
            return true;
        // g. Out of his area he plays it like anyone, mostly.
        if (!p.is_point_in_own_area(m.ball_x, m.ball_y) && (p.roll_led_person_byte_17() != 0 || p.roll_decisions() != 0)) {
            hand_over(false);
            return true;
        }
        hand_over(true);
        return true;
    }

    // a. Whether the ball near him is his business at all (false: the rule gives up).
    bool near_ball_worth_it()
    {
        const MATCH_PLAYER *kicker = m.last_passer;
        const bool mates_clearance = is_mate(kicker) && m.last_kick_code == ME_CLEARANCE;
        if (dist <= 30 && !m.ball_player && !(p.is_last_kicker() || (mates_clearance && !on_target && dist > 30)))
            return true;
        // A claim still running, on a ball struck before the claim's tick and within 99 of him,
        // settles it in his favour.
        if (!(m.now >= m.claim_tick || ball.plot_start_tick >= m.claim_tick || dist > 99))
            return true;
        // Beyond 30, a man with a planned reception is left to it when the ball is off target. An
        // anticipation lapse with an off-target ball skips this and goes to the shooter tests
        // below.
        if (r && rt >= 0 && dist > 30 && (antic_roll != 0 || on_target)) {
            if (!on_target)
                return false;
            const int32_t bounce = ball.get_next_bounce_tick();
            // The place of the meeting matters if the receiver will be there in time, or if the
            // ball bounces more than 16 ticks before it leaves.
            if ((rt >= m.now && rt >= r->plot_end_tick) ||
                (bounce < ball.out_of_play_tick - 16 && m.now < bounce)) {
                int32_t at_x = 0, at_y = 0, height = 0;
                // Looks at the ball at the later of the receiver's arrival and the reception.
                // Unless it is then within 60 of the goal line and 100 of the middle, the receiver
                // is trusted with it.
                ball_at(std::max(r->plot_end_tick, rt), at_x, at_y, height);
                if (!(from_goal_line(at_y) <= 60 && std::abs(at_x - p.centre_x) <= 100))
                    return false;
            }
            // Makes his decision due now, which the save step in near_ball() requires; without
            // this he could judge the ball his and still not start for it.
            p.next_decision_tick = std::min(m.now, p.next_decision_tick);
            return true;
        }
        // After an opponent's shot, an off-target ball more than 10 away is left, unless he is
        // already moving to save it and the margin is -49 or better.
        if (is_opponent(m.shooter))
            return !(!on_target && dist > 10 && (p.current.action != ME_MOVE_TO_MAKE_SAVE || ball.margin < -49));
        return !(!on_target || (r && m.claim_start_tick == -1));
    }

    int32_t save_code() const
    {
        // The range test relies on the penalty kinds lying together between these two values; a
        // kind placed between them would also get the penalty code.
        const int32_t kind = m.shot.kind;
        return kind >= ME_SHOT_TYPE_PENALTY_POWER && kind <= ME_SHOT_TYPE_PENALTY_DEFAULT ? ME_MOVE_TO_SAVE_PENALTY
                                                                                        : ME_MOVE_TO_MAKE_SAVE;
    }

    void hand_over_result(int32_t result, int32_t detail)
    {
        // Takes a result that has already been resolved. Calling hand_over() instead would resolve
        // the attempt a second time, and the outcome tested in near_ball() need not be the one
        // used.
        d.x = -1;
        d.y = -1;
        d.speed = -1;
        d.move_flags = 16;
        d.detail = detail;
        d.action = result;
    }

    // ---- 5. A team-mate's ball back to him becomes his to receive.
    bool back_pass()
    {
        // May be null, which counts as no opponent near. The ball must be aimed within 150 of his
        // goal, and a nearest opponent within 150 of him rules it out.
        MATCH_PLAYER *near = p.get_nearest_opponent();
        if (!is_mate(r) || to_goal(ball.target_x, ball.target_y) > 150 ||
            (near && get_distance(p.x, p.y, near->x, near->y) <= 150))
            return false;
        // Any one reason will do: the scoring side is the opposition, the receiver's run ends
        // after his reception tick, or an opponent would intercept no later than that tick.
        if (ball.scoring_side == p.opposition || (rt >= 0 && rt < r->plot_end_tick) ||
            (m.interceptor_tick >= 0 && rt >= m.interceptor_tick && is_opponent(m.interceptor) && dec_roll != 0)) {
            // Made due now before the receiver's rules take over; they decide for him, and
            // returning true keeps the remaining goalkeeper rules out.
            p.next_decision_tick = m.now;
            p.decide_as_receiver();
            return true;
        }
        return false;
    }

    // ---- 6. Already on his way to meet it.
    bool already_intercepting()
    {
        // The interception stays alive until the later of his run's end and the planned tick. A
        // ball struck at or after the start of his run makes the plan stale.
        if (!intercepting() || m.ball_player || m.now >= std::max(p.plot_end_tick, d.tick) || restruck())
            return false;
        if (r && rt >= 0 && rt <= d.tick && dist > p.get_distance_to_own_goal()) {
            // The receiver gets there enough ahead of him: the claim is given up.
            int32_t margin = 8;
            const int32_t target_to_goal = to_goal(p.end_x, p.end_y);
            if (target_to_goal <= 199) {
                // The nearer his goal he means to meet it, the smaller the margin and the less
                // readily he gives way. Ending 150 out gives a = -15, so 5 for a man through and 7
                // for another; ending 60 out gives a = -42, so -2 and 3.
                const int32_t a = (target_to_goal / 10) * 3 - 60;
                margin = r->through_on_goal ? a / 4 + 8 : a / 8 + 8;
            }
            const int32_t spread =
                get_angle_difference(get_direction(r->end_x, r->end_y, p.centre_x, goal_y),
                                     get_direction(p.end_x, p.end_y, p.centre_x, goal_y));
            // A receiver coming from another angle to the goal can raise the margin again, by a
            // tick for each 6 degrees up to 8: a spread of 30 makes it at least 5.
            margin = std::max(margin, std::min(spread / 6, 8));
            // He gives way when the receiver is less than the margin late, or when the ball will
            // be within 19 of the receiver at the reception tick.
            if (r->plot_end_tick < margin + rt || r->get_distance_to_ball_at(rt) <= 19)
                return false;
        }
        if (i && std::max(i->plot_end_tick, m.interceptor_tick) < d.tick)
            return false;
        // He goes on if there is no reception to fear, if the receiver is more than 2 ticks late,
        // if he is later than a fifth of the degrees he runs off his line of attack, or if his
        // arrival is not before the keeper's. In the last test a sharp turn to the ball costs him
        // up to 2 ticks.
        const bool goes_on = !r || rt < 0 || r->plot_end_tick > rt + 2 ||
                             rt < r->plot_end_tick - get_angle_difference(r->run_direction, attacked_way(*r)) / 5 ||
                             get_angle_difference(r->run_direction, ball.kick_direction) / 75 +
                                     std::max(r->plot_end_tick, rt) >=
                                 d.tick;
        if (!goes_on)
            return false;
        // Only the action changes. The point, speed and tick come from the previous decision,
        // because decide_goalkeeper() clears nothing else.
        d.action = ME_CONTINUE_MOVE_TO_INTERCEPT_BALL;
        return true;
    }

    // Direction 0 points up the pitch and 180 down it, so the opposite pair, 180 for a keeper
    // attacking up, points at his own goal line elsewhere in the rules.
    static int16_t attacked_way(const MATCH_PLAYER &man) { return man.attacks_up ? 0 : 180; }

    // ---- 7. The claim is let go and the man on the ball is chosen.
    void release_claim()
    {
        // Only his own claim is dropped, and before the man on the ball is chosen, so that choice
        // is made with the claim already gone.
        if (m.claiming_keeper == &p) {
            m.clear_claim();
            m.claim_start_tick = -1;
        }
        q = p.choose_ball_player();
    }

    // ---- 8. An opponent is meant to get the ball.
    bool continue_interception()
    {
        if (!intercepting() || m.now >= d.tick || restruck() || earlier_interceptor(d.tick))
            return false;
        // The receiver's arrival is read 2 ticks early in his favour: a run ending at 52 with a
        // reception at 49 counts as 50 and beats a planned tick of 51.
        if (r && rt >= 0 && std::max(r->plot_end_tick - 2, rt) < d.tick)
            return false;
        d.action = ME_CONTINUE_MOVE_TO_INTERCEPT_BALL;
        return true;
    }

    // The receiver's checks: he gets there first on time or right at the ball.
    bool receiver_first(int32_t ticks, int32_t delay) const
    {
        // Needs r to be set, which opposing_receiver() checks first. The delay is the time by
        // which the keeper reckons the receiver late; a missing reception tick of -1 loses to the
        // end of his run in the max.
        const int32_t later = std::max(r->plot_end_tick, rt) + delay;
        const bool on_time = rt >= 0 && r->plot_end_tick <= rt;
        return (on_time || r->get_distance_to_ball_at(std::max(r->plot_end_tick, rt)) <= 19) &&
               (later < ticks || later < d.tick);
    }

    bool opposing_receiver()
    {
        if (dist > 600 || !is_opponent(r))
            return false;
        if (continue_interception())
            return true;
        // Only a receiver whose run ends within 300 of the goal line, or one through on goal, is
        // worth coming out for.
        if (!(from_goal_line(r->end_y) <= 300 || r->through_on_goal))
            return false;
        const int16_t at_line = p.attacks_up ? 180 : 0;
        const int32_t target_x = ball.target_x, target_y = ball.target_y;
        bool aimed_near = m.now < ball.first_landing_tick && antic_roll != 0 &&
                          get_distance(p.x, p.y, target_x, target_y) <= 200 &&
                          get_angle_difference(ball.kick_direction, at_line) <= 40;
        if (aimed_near) {
            // Set before the closer comparison, so it stands even if he then stays:
            // take_position() reads it and picks a different way of moving.
            coming_out = true;
            aimed_near = get_distance(p.x, p.y, target_x, target_y) < r->get_distance_to(target_x, target_y, false);
        }
        if (aimed_near) {
            // (a) He can get to where it is aimed before the man it is for.
            int32_t height = 0;
            // Once the ball is judged aimed near him, a failure here or below ends the whole rule;
            // case (b) is not tried as a fallback.
            if (find_point(4618, height) < 0)
                return false;
            int32_t n = crowd(d.x, d.y);
            const int32_t u = get_distance(p.x, p.y, target_x, target_y);
            // Close to the target the crowd counts for less: with a crowd of 4, a distance of 80
            // gives 3, 45 gives 1 and 20 gives 0.
            if (n != 0 && u < 100)
                n = u < 30 ? 0 : (u < 60 ? 1 : n - 1);
            if (p.random(cube(n)) != 0 || sprint < run)
                return false;
            const int32_t ticks = reach_ticks(d.x, d.y);
            // He stays if the receiver or another interceptor is ahead of him, or if he cannot
            // reach the point by the tick the ball is there.
            if (receiver_first(ticks, 0) || earlier_interceptor(d.tick) || d.tick < ticks)
                return false;
            // Asked last, so he waits a tick only when every other test says he would go.
            if (reception_unknown())
                return wait_on_receiver();
            intercept_move(height);
            return true;
        }
        // (b) Coming for the man as he meets it.
        int32_t y_dist = 0;
        // If the receiver has planned since the ball was struck, he is judged where his run will
        // end; otherwise, or on a decision lapse, where he stands now.
        if (dec_roll != 0 && ball.plot_start_tick < r->plot_start_tick) {
            int32_t at_x = r->x, at_y = r->y, speed = 0, exertion = 0;
            uint8_t code = 0;
            int16_t facing = r->direction;
            r->get_plot_state(at_x, at_y, code, facing, speed, exertion, r->plot_end_tick);
            y_dist = to_goal(at_x, at_y);
            // Capped at 180 so that a man meeting it in the area, or close to the line and not
            // wide, passes the distance test below however the distance works out.
            if ((from_goal_line(at_y) <= 60 && !p.is_x_wide_of_area(at_x)) || p.is_point_in_own_area(at_x, at_y))
                y_dist = std::min(y_dist, 180);
        } else {
            y_dist = to_goal(r->x, r->y);
        }
        const bool through = r->through_on_goal != 0;
        if (y_dist > 180 && !through)
            return false;
        coming_out = true;
        // An anticipation lapse skips both cautions, so an unalert keeper comes out more readily
        // here.
        if (antic_roll != 0) {
            if (r->get_pressure() > 100 && y_dist > 60 && dec_roll != 0 && !through)
                return false;
            if (!p.is_facing(m.ball_x, m.ball_y, 150, nullptr) && dist > 99 && m.now - ball.plot_start_tick < 8)
                return false;
        }
        int32_t height = 0;
        if (find_point(rt >= 0 && rt < r->plot_end_tick ? 522 : 4618, height) < 0)
            return false;
        int32_t n = 0;
        if (through) {
            n = std::max(crowd(d.x, d.y) - 2, 0);
        } else {
            n = std::max(crowd(r->x, r->y), 1);
            // Near the goal he minds the crowd less: with n at 4, a distance of 80 gives 3, 45
            // gives 1 and 20 gives 0.
            if (y_dist < 100)
                n = y_dist < 30 ? 0 : (y_dist > 59 ? n - 1 : n / 3);
        }
        if (p.random(cube(n)) != 0)
            return false;
        // With men about, the receiver is reckoned a tick slower for each 10 beyond 60 from goal:
        // at 150 that is 9 ticks.
        const int32_t delay = n != 0 && y_dist > 60 ? (y_dist - 60) / 10 : 0;
        if (sprint < run)
            return false;
        const int32_t ticks = reach_ticks(d.x, d.y);
        if (receiver_first(ticks, delay) || earlier_interceptor(d.tick) || d.tick < ticks)
            return false;
        // Away from goal he wants at least 2 ticks in hand. With n at 2 this applies beyond 100
        // from goal; a man through is exempt.
        if (dec_roll != 0 && 120 - 10 * n < y_dist && d.tick - 2 < ticks && !through)
            return false;
        // The pace the receiver needs to meet the ball: 90 away with 6 ticks left is 15 a tick,
        // easy enough that the keeper stays. The max keeps the division from meeting a zero.
        if (n != 0 && r->ball_distance / std::max(d.tick - m.now, 1) < 20)
            return false;
        if (reception_unknown())
            return wait_on_receiver();
        intercept_move(height);
        return true;
    }

    // ---- 9. A ball in flight nobody of his is meant to get.
    bool continue_moves()
    {
        if (intercepting() && continue_interception())
            return true;
        if (!moving_to_ball() || m.now >= d.tick || !(p.plot_end_tick - 2 >= d.tick || dist < 60) || restruck())
            return false;
        // While his run lasts he keeps to it. Once it has ended short of the planned tick he gets
        // a new point, the ball's place 8 ticks on, at his present speed.
        if (m.now < p.plot_end_tick) {
            d.action = ME_CONTINUE_MOVE_TO_BALL;
            return true;
        }
        int32_t at_x = m.ball_x, at_y = m.ball_y, height = m.ball_z;
        if (in_flight())
            ball_at(m.now + 8, at_x, at_y, height);
        int32_t to_x = at_x, to_y = at_y;
        if (!may_handle_at(at_x, at_y) && !(in_flight() && height > 14))
            behind_point(at_x, at_y, to_x, to_y);
        set_move(to_x, to_y, p.speed, 4, ME_MOVE_TO_BALL);
        return true;
    }

    bool ball_in_flight_rule()
    {
        if (!in_flight())
            return false;
        const bool into_space_for_mate =
            p.is_point_in_own_area(ball.rest_x, ball.rest_y) && is_mate(r) &&
            (!(r->ball_distance < opp_first_distance()) || r->ball_distance >= 21) && m.last_passer &&
            m.kick.into_space;
        // A ball meant for a team-mate is left to him, apart from one played into space that comes
        // to rest in the keeper's own area while that man is neither close to it nor nearer than
        // the first opponent.
        if (r && !is_opponent(r) && !into_space_for_mate)
            return false;
        coming_out = q == nullptr;
        // For the first 3 ticks after the ball is struck, only an anticipation roll above 5 lets
        // him react.
        if (!(m.now - ball.plot_start_tick >= 4 || antic_roll > 5))
            return false;
        if (continue_moves())
            return true;
        int32_t at_x = 0, at_y = 0, height = 0;
        ball_at(std::max(m.now + 8, ball.get_next_bounce_tick()), at_x, at_y, height);
        const int32_t u = to_goal(at_x, at_y);
        // The reach narrows with width: a ball in line with the goal counts within 400, one 100 to
        // the side within 350.
        if (u < 400 - std::abs(at_x - p.centre_x) / 2 || (r && r->through_on_goal)) {
            const bool across = get_angle_difference(ball.kick_direction, 90) <= 30 ||
                                get_angle_difference(ball.kick_direction, 270) <= 30;
            const bool receiver_there = r && m.ball_z <= 29 && r->ball_distance <= 69;
            // When this holds, the answer of come_off_line() is final, false included. A ball
            // crossing the face of goal from 101 out or more, or one already near its receiver,
            // goes on to the stricter tests below.
            if (!((u >= 101 && across) || receiver_there))
                return come_off_line(at_x, at_y, u);
        }
        // Nearer goal he comes for it only when well placed, alert and facing it.
        if (is_opponent(r) || p.is_point_in_opposition_half(m.ball_x, m.ball_y))
            return false;
        const MATCH_PLAYER *near = p.get_nearest_opponent();
        // He must be clearly closer than that opponent: with the ball 80 from him, the opponent
        // has to be more than 100 from it.
        if (near && dist * 5 / 4 >= near->ball_distance)
            return false;
        if (p.random(5) >= antic_roll && !intercepting())
            return false;
        int32_t contact_x = 0, contact_y = 0, contact_height = 0;
        ball_at(ball.get_flight_end_tick(), contact_x, contact_y, contact_height);
        if (get_distance(p.x, p.y, contact_x, contact_y) > 180)
            return false;
        if (continue_moves())
            return true;
        if (!p.is_facing(m.ball_x, m.ball_y, 90, nullptr) || find_point(539, height) < 0)
            return false;
        const int32_t n = crowd(d.x, d.y);
        if (p.random(cube(n)) != 0 || sprint < run)
            return false;
        if (d.tick < reach_ticks(d.x, d.y) || earlier_interceptor(d.tick))
            return false;
        intercept_move(height);
        return true;
    }

    // The meeting point off his line, weighed by the crowd of team-mates about it.
    bool come_off_line(int32_t at_x, int32_t at_y, int32_t u)
    {
        int32_t flags = 4106;
        if ((!r || !r->through_on_goal || u <= 200) &&
            (p.is_point_in_own_area(at_x, at_y) || p.get_distance_to_own_goal() <= 100))
            flags = 4619;
        // Clears one search bit when there is no receiver or he arrives late: 4106 becomes 10 and
        // 4619 becomes 523.
        if (!r || (rt >= 0 && rt < r->plot_end_tick))
            flags &= ~0x1000;
        int32_t height = 0;
        if (find_point(flags, height) < 0)
            return false;
        int32_t n = crowd(d.x, d.y);
        if (u < 100)
            n = u < 30 ? 0 : (u > 59 ? std::max(n - 1, 0) : 1);
        // Away from the goal mouth the count is squared before being cubed. A crowd of 2 with the
        // ball 150 out gives 4, then 5, and a bound of 125; inside the mouth it would be 3 and 27.
        if (from_goal_line(d.y) > 60 || std::abs(d.x - p.centre_x) > 100)
            n = n * n;
        if (u > 120)
            ++n;
        if (p.random(cube(n)) != 0)
            return false;
        const int32_t ticks = reach_ticks(d.x, d.y);
        // Despite its name, the middle test passes a point at least 120 in from both sides. What
        // fails is a point near the goal line and near a side, unless his decision roll is 0.
        const bool far_or_wide =
            from_goal_line(d.y) > 149 || (d.x > 119 && p.pitch_max_x - d.x > 119) || dec_roll == 0;
        if (!far_or_wide)
            return false;
        if (d.tick < ticks)
            return false;
        // He yields when the receiver will be on time, give or take 4 ticks, and the keeper would
        // not be there before him. The same test follows for another interceptor.
        if (r && rt >= r->plot_end_tick - 4 && d.tick >= rt && d.tick >= r->plot_end_tick)
            return false;
        if (i && m.interceptor_tick >= i->plot_end_tick - 4 && d.tick >= m.interceptor_tick &&
            d.tick >= i->plot_end_tick)
            return false;
        const MATCH_PLAYER *near = p.get_nearest_opponent();
        // With no receiver but an opponent near the ball's spot, he holds if the meeting is more
        // than 16 ticks off, wide, or leaves him over 7 ticks to spare. Two decision rolls must
        // both be non-zero.
        if (!r && near && get_distance(near->x, near->y, at_x, at_y) <= 200 &&
            (ticks > m.now + 16 || std::abs(d.x - p.centre_x) > 100 || d.tick - ticks > 7) && dec_roll != 0 &&
            p.roll_decisions() != 0) {
            d.action = ME_GK_WAIT_ON_INTERCEPTION;
            return true;
        }
        if (reception_unknown())
            return wait_on_receiver();
        // Here the step back is measured from the line to the far goal, not from his approach, so
        // he needs proof that he can still arrive in time.
        if (!may_handle_at(d.x, d.y) && p.can_reach_in_time(d.x, d.y, d.tick, false)) {
            // Met facing the goal he attacks, the ball to be played on at once.
            const int16_t way = get_direction(d.x, d.y, p.centre_x, p.get_attacked_goal_line());
            const int32_t to_x = std::clamp(d.x - direction_offset_x(way, ball_offset), 0, p.pitch_max_x);
            const int32_t to_y = std::clamp(d.y - direction_offset_y(way, ball_offset), 0, p.pitch_max_y);
            set_move(to_x, to_y, sprint, 2,
                     height < low_ball ? ME_MOVE_TO_INTERCEPT_BALL : ME_MOVE_TO_INTERCEPT_HIGH_BALL);
            return true;
        }
        intercept_move(height);
        return true;
    }

    // ---- 10. A ball dying in his third with no opponent about.
    bool collect_dying_ball()
    {
        // Any receiver or interceptor, the keeper included, rules this out, as does a first
        // opponent within 250 of the ball.
        if (leaves_field() || r || m.interceptor || !in_flight() || from_goal_line(ball.rest_y) > 300 ||
            opp_first_distance() <= 250)
            return false;
        d.tick = ball.plot_end_tick;
        int32_t to_x = 0, to_y = 0;
        behind_point(ball.rest_x, ball.rest_y, to_x, to_y);
        // He sprints if that opponent's distance is less than one and a half times his own: at 200
        // for him, an opponent at 280 makes him sprint and one at 300 does not.
        const bool pressed = opp_first && opp_first->ball_distance * 2 < dist * 3;
        set_move(to_x, to_y, pressed ? sprint : run, 16, ME_MOVE_TO_INTERCEPT_BALL);
        return true;
    }

    // ---- 11. Going to the ball.
    enum class TAKEN { no, yes };

    // Too late to get there at the speed: the rule gives up.
    bool too_late(int32_t speed, int32_t flags) const
    {
        const int32_t turn = get_angle_difference(ball.kick_direction, p.get_direction_to(d.x, d.y));
        // A turn off the ball's line earns him a tick for each 30 degrees, so at 90 he may be 3
        // ticks late and still go.
        return d.tick < p.estimate_arrival(d.x, d.y, speed, flags) - turn / 30;
    }

    void claim()
    {
        // With a man on the ball, or an opponent as receiver, he still makes the move but does not
        // register himself for it.
        if (!m.ball_player && !is_opponent(r))
            m.set_intended_receiver(&p, d.tick);
    }

    // The move to the ball at the tick's point, timed unless untimed, then claimed.
    bool move_and_claim(int32_t at_x, int32_t at_y, bool timed)
    {
        set_move(at_x, at_y, sprint, 4, ME_MOVE_TO_BALL);
        // On a decision lapse within 60 of his goal he goes without asking whether he will be in
        // time.
        const bool near_goal_lapse = dec_roll == 0 && p.get_distance_to_own_goal() <= 60;
        if (timed && !near_goal_lapse && too_late(sprint, 4)) {
            // Puts the action back to 0 so a refused move does not survive; the other fields stay
            // until a later rule writes them.
            d.action = 0;
            return false;
        }
        claim();
        return true;
    }

    bool go_to_ball()
    {
        const bool narrowing = p.current.action == ME_GK_NARROW_THE_ANGLE;
        if (dist <= 30 || p.is_last_kicker() || shoot_out || on_target || (pos_roll == 0 && !moving_to_ball()) ||
            is_mate(q) || (q && narrowing) ||
            (p.get_own_side_in_possession() && !p.is_point_in_own_area(m.ball_x, m.ball_y)))
            return false;
        const bool fast = m.ball_pace > 199;
        if (dist <= 120 && m.ball_z < 30) {
            // Aims at the receiver's own tick if it falls within the next 3, otherwise 4 ticks
            // ahead.
            d.tick = rt >= m.now && rt <= m.now + 3 ? rt : m.now + 4;
            int32_t at_x = 0, at_y = 0, height = 0;
            ball_at(d.tick, at_x, at_y, height);
            const int32_t there = to_goal(at_x, at_y);
            if (there < 81 || (there <= 150 && m.ball_pace < 200))
                return move_and_claim(at_x, at_y, fast);
            if (there < 121 || (there <= 200 && m.ball_pace < 200)) {
                int32_t c = crowd(at_x, at_y);
                if (r && rt >= 0 && rt < m.now + 4)
                    c = std::max(c, 1);
                // One team-mate near makes the bound 6, two make it 12; a receiver due before 4
                // ticks are up counts as at least 1, for a bound of 3.
                if (p.random(3 * c) != 0)
                    return false;
                return move_and_claim(at_x, at_y, fast);
            }
            if (dist <= 200 && dist < opp_first_distance())
                return move_and_claim(at_x, at_y, in_flight());
            return false;
        }
        if (dist <= 200 && dist < opp_first_distance() && (!intercepting() || (m.now >= d.tick && restruck()))) {
            d.tick = std::min(m.now + 4, ball.get_flight_end_tick());
            int32_t at_x = 0, at_y = 0, height = 0;
            ball_at(d.tick, at_x, at_y, height);
            return move_and_claim(at_x, at_y, fast);
        }
        return false;
    }

    // ---- 12. Narrowing the angle on an opponent on the ball.
    bool narrow_the_angle()
    {
        if (!is_opponent(q))
            return false;
        const bool narrowing = p.current.action == ME_GK_NARROW_THE_ANGLE;
        const bool raw = q->through_on_goal_raw != 0;
        const int32_t q_goal = to_goal(q->x, q->y);
        const int16_t q_way = get_direction(q->x, q->y, p.centre_x, goal_y);
        const bool q_wide = p.is_x_wide_of_area(q->x);
        bool challenge = false;
        // The reach shrinks by 10 for each man in goal_side_count: with 3 of them the runner must
        // be within 220 of the goal.
        if (q == m.last_ball_player && is_running_with_ball_code(q->current.action) &&
            q_goal <= 250 - 10 * p.team->goal_side_count && q->is_facing(p.centre_x, goal_y, 90, nullptr)) {
            challenge = true;
        } else if (dist >= q->ball_distance && !shoot_out && q->is_facing(p.centre_x, goal_y, 180, nullptr) &&
                   (q->has_ball || q->ball_distance <= 30 || raw ||
                    (q->ball_order == 1 && q->get_distance_to_ball_at(q->plot_end_tick) <= 20)) &&
                   (q_goal <= 180 ||
                    get_angle_difference(get_direction(m.ball_x, m.ball_y, p.centre_x, goal_y),
                                         p.attacks_up ? 180 : 0) <= 45 ||
                    raw)) {
            const bool applies = (from_goal_line(q->y) <= 300 && (!q_wide || q_goal <= 210)) ||
                                 p.is_point_in_own_area(q->x, q->y) || raw ||
                                 (from_goal_line(q->y) <= 450 && !q_wide && q->get_pressure() < 30);
            if (applies) {
                // Starting out, he must be within 20 degrees of the man's line to goal; once
                // narrowing he may drift to 40, so a small shift does not make him break off.
                const int32_t tolerance = narrowing || raw ? 40 : 20;
                if (get_angle_difference(p.get_direction_to(p.centre_x, goal_y), q_way) > tolerance)
                    return false;
                challenge = true;
            }
        }
        // Only a man he has come out against is narrowed on; any other leaves him to the
        // loose ball or his place.
        if (!challenge)
            return false;
        // Ends the decision with the action still 0, so neither the loose-ball rule nor his
        // positioning follows.
        if (q->on_ball_flags & 0x200)
            return true;
        if (dist <= (dec_roll != 0 ? 20 : 30) && m.ball_z < 30 && !shoot_out) {
            hand_over(false);
            return true;
        }
        // The point he comes out against, and his distance to it: to the ball, as his
        // decisions read it.
        int32_t t_x = 0, t_y = 0;
        bool at_ball = false;
        if (q == m.last_ball_player && q->is_dribbling_ball_player()) {
            if (pos_roll != 0) {
                const int16_t facing = q->direction;
                // Half the turn from the dribbler's facing to the goal, so the point lies 30
                // beyond the ball between the two. Facing 350 with the goal at 10 turns 20, half
                // is 10, and the way comes out as 0.
                const int32_t half = signed_turn(facing, q_way) / 2;
                const int16_t way = static_cast<int16_t>(((facing + half) % 360 + 360) % 360);
                t_x = m.ball_x + direction_offset_x(way, 30);
                t_y = m.ball_y + direction_offset_y(way, 30);
            } else {
                t_x = ball.target_x;
                t_y = ball.target_y;
            }
        } else if (m.ball_player || (q->ball_distance <= 30 && pos_roll != 0)) {
            t_x = m.ball_x;
            t_y = m.ball_y;
            at_ball = true;
        } else {
            t_x = q->end_x;
            t_y = q->end_y;
        }
        const int32_t t_dist = at_ball ? dist : get_distance(p.x, p.y, t_x, t_y);
        // The urge to come out.
        bool wide = false;
        int32_t e = 7;
        if (pos_roll != 0 && ((q_way >= 61 && q_way <= 120) || (q_way >= 240 && q_way <= 300))) {
            wide = true;
        } else if (q->through_on_goal || get_angle_difference(q->direction, q_way) <= 60 ||
                   to_goal(t_x, t_y) <= 180) {
            if (!q_wide) {
                e = 10;
                if (from_goal_line(q->y) <= 300) {
                    e = 15;
                    // Less pressure on the man means more urge to come: a pressure of 20 gives 30
                    // / 5 + 15 = 21, and none gives 25.
                    if (q->get_pressure() <= 49)
                        e = (50 - q->get_pressure()) / 5 + 15;
                }
            } else {
                e = q->through_on_goal ? 10 : 7;
            }
        }
        if (q->through_on_goal)
            e += 11;
        else if (raw)
            e += 5;
        // A keeper who reads the run holds back from a man still far out, now and then.
        if ((!raw || MATCH_PLAYER::get_reading_turn(m.now, p.person_id, q->person_id) < p.match_positioning) && q_goal > 180)
            e -= (q_goal - 180) / 10;
        const int32_t rushing = p.get_match_rushing_out();
        const int32_t g = q_goal / std::max(rushing, 1);
        // With q_goal 280 and rushing 14, g is 20; an urge of 26 is cut to 15, and the 2 for
        // rushing makes 17. The result does not drop below 5.
        const int32_t k = std::max(std::min(35 - g, e) + (rushing - 10) / 2, 5);
        const int32_t far = t_dist + p.get_distance_to_own_goal() + 75;
        // Keeps the flags he is already moving with, so a repeated decision does not change his
        // way of moving halfway out.
        const int32_t flags = narrowing ? p.current.move_flags : (pos_roll != 0 ? 5120 : 4);
        // The share of the whole distance he comes out, in percent and at most 90: k at 17 gives
        // 51, so a far of 300 puts him 153 from the point behind the goal.
        int32_t h = far * std::min(3 * k, 90) / 100;
        // A man through, with nobody of the keeper's side between him and the goal, or one
        // right at it, is met now and closely.
        const MATCH_PLAYER *deepest = p.team->deepest_player;
        const MATCH_PLAYER *his_near = q->nearest_opponent;
        const MATCH_PLAYER *his_marker = q->assigned_marker_target;
        // A missing man counts as no cover, and a defender exactly as far from goal as the
        // attacker still leaves him not through.
        const bool through = (!deepest || q_goal < to_goal(deepest->x, deepest->y)) &&
                             (!his_near || q_goal < to_goal(his_near->x, his_near->y)) &&
                             (!his_marker || q_goal < to_goal(his_marker->x, his_marker->y));
        if (through || q_goal <= 59 || (pos_roll == 0 && antic_roll == 0)) {
            d.tick = m.now;
            if (!narrowing && pos_roll == 0 && q_goal <= 150) {
                set_move(t_x, t_y, cruise, flags, ME_MOVE_TO_BALL);
                return true;
            }
            // Beyond 19 from goal he comes out at least 90, or 50 against a man at the side; any
            // nearer there is no angle left to narrow and he goes straight at the point.
            if (q_goal > 19) {
                h = std::max(h, wide ? 50 : 90);
                aim_from_behind_goal(t_x, t_y, h, true);
                d.speed = cruise;
                d.move_flags = flags;
                d.action = ME_GK_NARROW_THE_ANGLE;
            } else {
                set_move(t_x, t_y, cruise, flags, ME_MOVE_TO_BALL);
            }
            return true;
        }
        // Cover still stands between them: he narrows only on a man near enough.
        const bool close = (p.is_point_in_own_area(q->x, q->y) && p.ball_order == 1) ||
                           q_goal <= 200 - (q->get_pressure() / 20) * 10 || q == p.opposition->most_advanced_player;
        if (!close) {
            if (antic_roll == 0)
                return false;
            // Against a man not near enough he takes twice k instead of three times, so k at 17
            // gives 34 percent, not 51. On an anticipation lapse he leaves the rule instead.
            const int32_t twice = 2 * k >= 89 ? 90 : 2 * k;
            h = far * std::min(twice, 90) / 100;
        }
        aim_from_behind_goal(t_x, t_y, h, pos_roll != 0);
        d.speed = sprint;
        d.move_flags = flags;
        d.action = ME_GK_NARROW_THE_ANGLE;
        return true;
    }

    // The turn from one direction to another, -180 to 180.
    static int32_t signed_turn(int16_t from, int16_t to)
    {
        // The remainder keeps its sign, so both corrections are needed: from 350 to 10 gives -340,
        // which becomes 20.
        int32_t turn = (to - from) % 360;
        if (turn > 180)
            turn -= 360;
        if (turn < -180)
            turn += 360;
        return turn;
    }

    // The point at h from behind the goal towards T, h cut when his own line from behind
    // the goal is off the line to T.
    void aim_from_behind_goal(int32_t t_x, int32_t t_y, int32_t h, bool cut)
    {
        const int16_t b = get_direction(p.centre_x, behind_y, t_x, t_y);
        const int32_t off = get_angle_difference(b, get_direction(p.centre_x, behind_y, p.x, p.y));
        // The farther he is off the line, the less he may come out: 20 degrees off caps h at 100.
        // The cap does not fall below his present distance from goal, so it does not itself pull
        // him back.
        if (cut && off != 0)
            h = std::min(h, std::max(200 - 5 * off, p.get_distance_to_own_goal()));
        d.x = std::clamp(p.centre_x + direction_offset_x(b, h), 0, p.pitch_max_x);
        d.y = std::clamp(behind_y + direction_offset_y(b, h), 0, p.pitch_max_y);
    }

    // ---- 13. A loose ball he is first to.
    bool come_for_loose_ball()
    {
        if (shoot_out)
            return false;
        // A man more than 10 nearer the ball stops him, unless he is already going for it and that
        // man is over 60 away.
        if (q && q->ball_distance < dist - 10 && !((moving_to_ball() || intercepting()) && q->ball_distance > 60))
            return false;
        if (dist > 300 || dist < 20)
            return false;
        const bool flight = in_flight();
        // A ball in flight must be heading towards his own goal line, within 90 degrees.
        if (flight && get_angle_difference(ball.kick_direction, p.attacks_up ? 180 : 0) > 90)
            return false;
        if (get_distance(p.x, p.y, ball.rest_x, ball.rest_y) > 299 || (r && rt != -1))
            return false;
        if ((i && m.interceptor_tick != -1 && m.interceptor_tick >= i->plot_end_tick - 2) ||
            !p.is_team_first_at_landing())
            return false;
        const int32_t bounce = ball.get_next_bounce_tick();
        const int32_t leave = ball.out_of_play_tick;
        int32_t at_x = 0, at_y = 0, height = 0, to_x = 0, to_y = 0;
        // A ball that bounces before leaving is met at the bounce; one going straight out is met
        // the tick before it leaves, so at 99 for a leaving tick of 100. Neither is planned
        // earlier than the next tick.
        if (!(leave >= 0 && leave < bounce)) {
            d.tick = std::max(bounce, m.now + 1);
            ball_at(d.tick, at_x, at_y, height);
            p.offset_to_ball(at_x, at_y, to_x, to_y);
        } else {
            d.tick = std::max(leave - 1, m.now + 1);
            ball_at(d.tick, at_x, at_y, height);
            to_x = at_x;
            to_y = at_y;
            if (height < low_ball && !may_handle_at(at_x, at_y))
                p.offset_to_ball(at_x, at_y, to_x, to_y);
        }
        if (dec_roll != 0 && pos_roll != 0 && antic_roll != 0 && leave < 0 && r && rt >= 0 &&
            p.estimate_arrival(to_x, to_y, sprint, 16) > d.tick + 1) {
            p.offset_to_ball(ball.rest_x, ball.rest_y, to_x, to_y);
            d.tick = ball.plot_end_tick;
        }
        set_move(to_x, to_y, sprint, 16, ME_MOVE_TO_BALL);
        return true;
    }

    // ---- 14. His place.
    void take_position()
    {
        // The last resort: it has no refusing path, so a decision that reaches it ends with a move
        // to his place.
        int32_t to_x = 0, to_y = 0;
        const uint8_t in_possession = p.get_own_side_in_possession() ? 1 : 0;
        const bool counter = p.opposition && p.opposition->counter_attacking;
        if (in_flight()) {
            if (is_opponent(r) && p.is_point_in_own_area(r->x, r->y) && to_goal(r->end_x, r->end_y) <= 120) {
                // The direction is taken from where he stands but laid off from behind the goal,
                // 25 along, which keeps him close to his line for a man about to meet it near
                // goal.
                const int16_t way = p.get_direction_to(r->x, r->y);
                to_x = std::clamp(p.centre_x + direction_offset_x(way, 25), 0, p.pitch_max_x);
                to_y = std::clamp(behind_y + direction_offset_y(way, 25), 0, p.pitch_max_y);
            } else {
                int32_t ref_x = 0, ref_y = 0, height = 0;
                ball_at(r && rt >= 0 ? rt : std::max(m.now + 8, ball.first_landing_tick), ref_x, ref_y, height);
                // On a counter-attack by the opposition the ball's depth is halved towards his
                // goal, so his place is worked out as if play were already nearer.
                if (counter)
                    ref_y = (ref_y + goal_y) / 2;
                p.tactical_position_for(ref_x, ref_y, to_x, to_y, in_possession, 0, 0);
            }
        } else {
            p.tactical_position_for(m.ball_x, m.ball_y, to_x, to_y, in_possession, 0, 0);
        }
        const int32_t s = get_distance(p.x, p.y, to_x, to_y);
        // He saves the sprint only for short adjustments of 60 or less while his own side has the
        // ball.
        const int32_t speed = in_possession && s <= 60 ? run : sprint;
        int32_t flags = 64;
        // Over a distance of 200 or less, a positioning or decision lapse with the other roll at 5
        // or less keeps the plain flags, as does a team-mate on the ball when the place is within
        // 100.
        if (s <= 200 && (((dec_roll == 0 || pos_roll == 0) && dec_roll + pos_roll <= 5) || (is_mate(q) && s <= 100))) {
            flags = 64;
        } else if (coming_out && dec_roll != 0) {
            const int32_t settle = counter && pos_roll != 0 ? 80 : 120;
            // Having thought of coming out with no counter on, he gets 64 below 120, 5120 from
            // there to 249, and 1040 beyond.
            flags = s < settle ? 64 : (s > 249 ? 1040 : 5120);
        } else {
            const int32_t limit = counter && pos_roll != 0 ? 100 : 200;
            flags = std::abs(ball.rest_y - to_y) <= 299 && s > limit ? 1040 : 64;
        }
        set_move(to_x, to_y, speed, flags, ME_MOVE_TO_TACTIC_POS);
    }
};

int32_t MATCH_PLAYER::get_reading_turn(int32_t now, int32_t first_id, int32_t second_id)
{
    // The sum is made in 64 bits so two large ids cannot overflow. It holds for 20 ticks at a
    // time: tick 245 with ids 7 and 12 gives 31, so 11, until tick 260. narrow_the_angle()
    // compares it with positioning, so the reading does not flicker between ticks.
    const int64_t sum = static_cast<int64_t>(now / 20) + static_cast<int64_t>(first_id) + static_cast<int64_t>(second_id);
    return static_cast<int32_t>(sum % 20);
}

void MATCH_PLAYER::decide_goalkeeper()
{
    // Only the action is reset. The tick, point and speed of the last decision must survive,
    // because the rules that carry on a move test them and reuse them.
    decision.action = 0;
    // Covers the pointers the constructor and rules use without asking; if one is missing the
    // keeper is left with action 0.
    if (!match || !match->balls[0] || !team || !opposition)
        return;
    GOALKEEPER_DECISION(*this).decide();
}
