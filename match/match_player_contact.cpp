// The moment a player and the ball meet: whether he gets a touch at all and, if he does,
// which action follows and how good the contact is. It decides only; the executor
// carries the action out with the detail as its quality.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>

namespace {

// A time term beyond this changes nothing: every test it enters is long settled.
constexpr int64_t time_term_cap = 1000000000;
// The draw a tackler's foul tendency must beat to bring down a man outside his own area:
// drawn below 40, a match saw 19 fouls and three yellow cards where a league sees 22 to 26
// fouls and about four cards.
constexpr int32_t open_play_foul_draw = 30;

// Running to receive a pass is not on this list. resolve_ball_contact() adds that code by hand for
// the reaction time but leaves it out when it works out how fast a ball he can take.
bool is_chasing_code(int32_t code)
{
    return code == ME_MOVE_TO_BALL || code == ME_CONTINUE_MOVE_TO_BALL || code == ME_MOVE_TO_INTERCEPT_BALL ||
           code == ME_CONTINUE_MOVE_TO_INTERCEPT_BALL || code == ME_MOVE_TO_INTERCEPT_HIGH_BALL;
}

} // namespace

// Gives the upper size of the weather's deduction from a keeper's handling. A kind outside 1 to 6
// gives 0, which the caller takes as no deduction at all.
int32_t MATCH_PLAYER::get_touch_weather_weight(int32_t kind)
{
    static constexpr int32_t weights[] = {0, 200, 100, 300, 400, 800, 300};
    return kind >= 1 && kind <= 6 ? weights[kind] : 0;
}

// Builds one number, the difficulty, from pace, height, angle and distance, and compares it with
// his reach. Within reach, a keeper allowed to use his hands goes to the keeper rules and anyone
// else to the outfield rules. It returns the action and leaves the quality in detail; the returns
// before detail is zeroed leave the caller's value as it was.
int32_t MATCH_PLAYER::resolve_ball_contact(int32_t &detail)
{
    if (!match || !match->balls[0])
        return ME_NO_ACTION;
    MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    const int32_t now = m.now;

    // 1. No contact while the ball crosses a goal line or a team-mate holds it.
    if (now == ball.get_goal_line_tick())
        return ME_NO_ACTION;
    if (m.ball_player && m.ball_player->team == team)
        return ME_NO_ACTION;
    const bool running = is_dribbling_ball_player();
    detail = 0;
    // Cleared on each contact and set again below for a high ball. choose_foul() reads it too, so
    // a value left over from an earlier ball would turn a ground foul into an elbow or a push.
    heading_contact = 0;
    if (!running)
        decision.mark_index = -1;

    const int32_t code = current.action;
    // The tick his present run was planned: a decision that carries a run on plans no new
    // one, so the run's age is not the age of his latest decision.
    const int32_t move_start = plot_start_tick;
    const int32_t ball_speed = m.ball_pace;
    const int32_t z = m.ball_z;
    // The man contesting the ball, when it is somebody else.
    MATCH_PLAYER *contender = choose_ball_player();
    if (contender == this)
        contender = nullptr;
    const bool ball_in_own_area = is_point_in_own_area(m.ball_x, m.ball_y);

    // 2. Reaction time.
    const int32_t s = (is_chasing_code(code) || code == ME_MOVE_TO_RECEIVE_BALL)
                          ? now - ball.plot_start_tick
                          : now - std::max(ball.plot_start_tick, move_start);
    // Ten ticks give 400, and the angle penalties below lose t2 / 50 = 8 of their size. The
    // product is formed in 64 bits because a long idle spell squared could overflow before the cap
    // applies.
    const int32_t t2 = static_cast<int32_t>(std::min<int64_t>(int64_t(4) * s * s, time_term_cap));

    // 3. A freshly struck ball comes faster than its pace says.
    int32_t v = ball_speed;
    // The surcharge lasts for the first seven ticks after the strike and fades with the square of
    // k. It is skipped when the ball is held, dribbled by the contender or himself, or when he is
    // the expected receiver and set off after the strike.
    const int32_t k = 8 - (now - ball.plot_start_tick);
    if (!m.ball_player && !(contender && contender->is_dribbling_ball_player()) &&
        !(m.expected_receiver == this && ball.plot_start_tick < move_start) && !running && k >= 1) {
        v += k * k * (v / 3 + 50) / 10;
        // Two ticks after a strike at pace 300, k is 6 and v becomes 300 + 36 * 150 / 10 = 840.
        // The limit is the larger of 750 and twice the pace, so 750 is used.
        v = std::min(v, std::max(750, 2 * ball_speed));
    }

    // 4. Reach and the height term.
    const bool keeper_mode = may_handle_ball(m.ball_x, m.ball_y);
    int32_t reach = 15;
    int32_t h = 0;
    bool overhead = false;
    if (keeper_mode) {
        // The keeper's reach is drawn anew for each contact: with an agility of 16 it lies between
        // 0 and 22, against a fixed 15 for everyone else. He can therefore miss an easy ball or
        // get to a hard one.
        reach = random(agility / 2 + 15);
        int32_t lifted = z / 3;
        if (z >= 16) {
            heading_contact = 1;
            lifted = z - 15;
        }
        const int32_t reflexes = random(match_reflexes + 2);
        const int32_t jumping = random(match_jumping + 2);
        // At height 30 the ball counts as 15, less one draw on reflexes and one on jumping. From
        // height 16 on it is a high ball, and the keeper rules then choose between catching and
        // punching.
        h = std::max(0, lifted - reflexes - jumping);
    } else if (z > get_reach_height()) {
        // More than the fixed reach of 15 by itself, so a ball above his head ends in
        // ME_FAIL_CONTROL whatever the other terms are.
        h = 100;
    } else {
        if (z < 15) {
            h = z / 3;
        } else {
            heading_contact = 1;
            // Jumping pays for height: at 20 a jumping of 15 leaves 40 - 10 - 28 = 2, while a
            // jumping of 0 leaves 12.
            h = std::max(0, 2 * z - 2 * (match_jumping / 3) - 28);
            // A ball dropping at head height behind a man facing away from the goal he
            // attacks may be met with an overhead kick; one lower down never is.
            const int32_t goal_y = get_attacked_goal_line();
            // Only heights 15 to 17 get this far, as lower balls took the branch above. The
            // overhead attempt drops the height term to zero, and resolve_outfield_contact()
            // decides later whether he really tries it.
            if (z < 18 && ball_distance != 0 && ball_speed < t2 + 400 &&
                !is_facing(centre_x, goal_y, 235, nullptr) &&
                get_angle_difference(ball.kick_direction, attacks_up ? 0 : 180) > 45) {
                overhead = true;
                h = 0;
            }
        }
    }
    const bool header = heading_contact != 0;

    // 5. A ball faster than he can take.
    const int32_t controllable = is_chasing_code(code) ? std::min(500, 50 * (now - move_start + 6)) : 300;
    int32_t p = 0;
    // A man who has just set off copes with 300, and one chasing for four ticks or more with 500.
    // Against a limit of 300, v = 750 gives 6, squared 36, which is flattened to 36 / 3 + 10 = 22.
    if (v > controllable && !running) {
        int32_t excess = (v - controllable) / 75;
        excess *= excess;
        if (excess > 10)
            excess = excess / 3 + 10;
        p = header ? excess : excess - random(match_technique + 2);
        // Technique can soften a fast ground ball, but a fifth of the excess remains: 22 can fall
        // no lower than 4. A header gets no help from technique.
        p = std::max(p, excess / 5);
    }

    // 6. The angle the ball comes from.
    int32_t a = 0;
    // A difference of 180 degrees means the ball comes straight at him and costs nothing. Keepers,
    // a man on the ball, and anyone contesting a ground ball skip this term.
    if (!keeper_mode && !(contender && !header) && !running) {
        const int32_t d = get_angle_difference(ball.kick_direction, direction);
        if (header) {
            a = std::max(0, std::max(0, 90 - d) / 4 - t2 / 50);
            // A ball from behind at head height cannot be played.
            if (a > 15)
                return ME_NO_ACTION;
            if (a > 0) {
                const int32_t first = random(match_jumping + 2);
                const int32_t second = random(match_jumping + 2);
                if (first * second > random(100 * ball_distance + 1000))
                    a /= random(match_jumping + 2) + 1;
            }
        } else {
            // A ball from right behind starts at 22 and shrinks with the time he has had. A good
            // technique draw removes it, a ball played ahead for him is divided by a dribbling
            // draw, and otherwise it is halved. The last cap keeps slow balls easy: at pace 100
            // the angle costs at most 5.
            a = std::max(0, (180 - d) / 8 - t2 / 50);
            const int32_t first = random(10 * ball_distance + 100);
            if (random(match_technique + 2) > first)
                a = 0;
            else if (is_intended_receiver && code == ME_PLAY_BALL_AHEAD_AND_RUN_ONTO)
                a /= random(match_dribbling + 2) + 1;
            else
                a /= 2;
            a = std::min(a, ball_speed / 20);
        }
    }

    // 7. The difficulty against his reach.
    const int32_t difficulty = std::max(0, p + h + a + ball_distance);
    if (difficulty > reach)
        return ME_FAIL_CONTROL;

    // 8. A fast ball in his own area he lets run on to meet a tick or two later.
    if (v > 300 && is_in_own_area()) {
        const int32_t twenty = random(20);
        // He waits only when nobody presses him and his decisions roll is not zero. An awkward
        // ball makes waiting likelier, since the difficulty is what he draws from.
        if (random(difficulty) > twenty && roll_decisions() != 0 && get_pressure() == 0) {
            const auto on_pitch_later = [&](int32_t ahead) {
                int32_t bx = 0, by = 0, bz = 0, pace = 0;
                ball.get_position_at(bx, by, bz, pace, now + ahead);
                return by >= 0 && by <= pitch_max_y;
            };
            // A wait is worth it if the ball will then be in play, below the given height and
            // closer than the present difficulty. Only then is the later tick marked, so a refused
            // wait leaves no trace in the match.
            const auto meets_later = [&](int32_t ahead, int32_t height_below) {
                int32_t bx = 0, by = 0, bz = 0, pace = 0;
                ball.get_position_at(bx, by, bz, pace, now + ahead);
                if (by < 0 || by > pitch_max_y || bz >= height_below ||
                    get_distance_to(bx, by, true) >= difficulty)
                    return false;
                m.raise_tick_mark(now + ahead);
                return true;
            };
            // A ball off the pitch a tick on is not waited for at all.
            if (on_pitch_later(1)) {
                if (meets_later(1, 25))
                    return ME_FAIL_CONTROL;
                if (roll_decisions() != 0 && meets_later(2, 25))
                    return ME_FAIL_CONTROL;
            }
        }
    }

    if (keeper_mode && !is_intended_receiver)
        return resolve_keeper_contact(detail, difficulty, v, header);
    if (keeper_mode) {
        // 10. A keeper taking a ball meant for him.
        const int32_t t1 = random(match_technique + 2);
        const int32_t t2roll = random(match_technique + 2);
        detail = t1 * t2roll - 6 * difficulty;
        if (t1 + 20 >= random_percent(v / 10))
            return ME_CONTROL_BALL;
        // The further he is from his goal, the likelier he is to parry. The draw runs from 30 to
        // 229, so within 30 of the line he takes control.
        return random(200) + 30 < get_distance_to_own_goal() ? ME_DEFLECT_BALL : ME_CONTROL_BALL;
    }
    return resolve_outfield_contact(detail, difficulty, reach, v, a, header, overhead, ball_in_own_area);
}

// Decides what a keeper does with a ball that was not meant for him. The steps run in order, and
// the first that applies wins: foul the man on the ball, punch or scatter under pressure, hold,
// leave it, or parry.
int32_t MATCH_PLAYER::resolve_keeper_contact(int32_t &detail, int32_t difficulty, int32_t v, bool header)
{
    MATCH &m = *match;
    const int32_t u = 6 * difficulty;
    MATCH_PLAYER *holder = m.ball_player;

    // 9.1 He brings down the man on the ball.
    if (holder && roll_decisions() == 0) {
        const int32_t w = roll_decisions();
        const bool through = holder->through_on_goal || holder->is_through_on_goal(0, this, false, false);
        const int32_t tendency = get_foul_tendency(*holder);
        // A keeper with sense holds back when the man is clean through: with w = 6 his tendency
        // must beat a draw below 100 instead of one below 40. Both are reached only after a first
        // decisions roll of zero.
        if (tendency > random((through ? 10 * w : 0) + 40)) {
            detail = get_foul_detail() - u + 500;
            return choose_foul(*holder);
        }
    }
    // 9.2-9.3 How cleanly he takes it, the weather taking its share.
    const int32_t r1 = random(match_handling + 2);
    const int32_t d2 = std::max(difficulty, 2);
    const int32_t r2 = random(agility);
    const int32_t pressure_now = get_pressure();
    // With r1 = 10, agility 15, difficulty 3, r2 = 4 and pressure 20 this is 80 + 30 + 100 - 15 -
    // 20 + 500 = 675. The floor of 2 in d2 avoids a division by zero and limits the closeness
    // bonus to 150.
    detail = 8 * r1 + 2 * agility + 300 / d2 - 25 * difficulty / (r2 + 1) - pressure_now + 500;
    if (const int32_t weight = get_touch_weather_weight(m.weather[1]))
        detail -= random(weight / (random(match_handling + 2) + 1));

    // 9.4 Crowded out: he punches it or scatters it.
    const int32_t rd = roll_decisions();
    const MATCH_PLAYER *first_opponent =
        opposition && opposition->ball_order_count > 0 ? opposition->ball_order_list[0] : nullptr;
    // Each opponent nearby asks for another 100 of quality before he dares to hold it: with three
    // around him, anything below 300 is punched or scattered. It also takes a first man in the
    // order list within 20 of the ball and a decisions roll that is not zero.
    if (detail < std::max(2 * pressure_now, 100 * int32_t(opponents_near)) && first_opponent &&
        first_opponent->ball_distance <= 20 && rd != 0) {
        detail += 200;
        return header ? ME_PUNCH_BALL : ME_GOALIE_SCATTER_BALL;
    }
    // 9.5-9.6 An easy ball, or a clean enough take, is held.
    if (v <= 149 || (pressure_now <= 19 && v <= 599)) {
        // One draw in match_handling + 2 fails even on an easy ball. That is no drop yet: the
        // quality test below can still let him hold it.
        if (random(match_handling + 2) != 0)
            return header ? ME_CATCH_BALL : ME_SAVE_HELD_LOW_DOWN;
    }
    if (detail > 60)
        return header ? ME_CATCH_BALL : ME_SAVE_HELD_LOW_DOWN;
    // 9.7 He leaves it to a man who has it better under control.
    if (roll_decisions() != 0 && m.ball_player && detail < m.ball_player->possession_score)
        return ME_NO_ACTION;
    return header ? ME_PUNCH_BALL : ME_SAVE_NOT_HELD;
}

// Strength times a fresh foul tendency, so 5 and 30 give 150. No victim is passed, which leaves
// any grudge out, and like each tendency call it may raise match_dirtiness.
int32_t MATCH_PLAYER::get_foul_detail()
{
    const int32_t strength = roll_strength();
    return strength * get_foul_tendency(nullptr);
}

// Returns how keen he is to go in, for the two hold-off tests to weigh against his judgement. A
// hot temper often adds a wide range: at 100 the larger bonus of 20 comes up about one time in
// four.
int32_t MATCH_PLAYER::get_tackling_aggression()
{
    const int32_t wanting = random(200);
    const int32_t k = wanting < random(work_rate_bias) ? 20 : 2;
    int32_t a = random(match_aggression + k);
    // Bit 0x800 in his own instructions makes the team's bits count for him; without it only his
    // own 0x1000 and 0x4000 do. If both easy and hard apply, easy wins.
    const bool easy = (instructions & 0x1000) || ((instructions & 0x800) && (team_instructions & 0x400));
    const bool hard = (instructions & 0x4000) || ((instructions & 0x800) && (team_instructions & 0x800));
    if (easy)
        a /= 2;
    else if (hard)
        a += 10;
    return a;
}

// Tests whether he should simply hit the ball away. It changes detail only when it returns true,
// so callers can carry on with the quality they had. It is closed to an outfield man with a
// perfect contact and to anyone more than 9 from the ball.
bool MATCH_PLAYER::try_first_time_clearance(int32_t &detail, int32_t difficulty, int32_t reach, int32_t v)
{
    if ((difficulty == 0 && !is_goalkeeper()) || ball_distance > 9)
        return false;
    const int32_t e = roll_decisions();
    const int32_t t = roll_technique();
    const int32_t r = random_percent(v / 10);
    // Distance from the goal line he defends, measured so that both directions of play share the
    // same limits of 300 and 450.
    const int32_t own = attacks_up ? y : pitch_max_y - y;
    const bool within_300 = own < 300;
    const bool within_450 = own < 450;
    const int32_t pressure_now = get_pressure();
    bool clear =
        (detail < -150 && v > 350 && within_300 && t + 20 < r) || (within_300 && 60 - e < pressure_now);
    if (!clear && detail < 300 && within_450 && e != 0 && must_clear_ball())
        clear = nearest_opponent && nearest_opponent->ball_distance <= 20;
    if (!clear)
        clear = within_300 && detail < 5 * reach - 100 && 10 * t + 350 < v;
    if (!clear)
        return false;
    // A ball right at him gains 200, one at the limit of 9 gains 119.
    detail += 200 - ball_distance * ball_distance;
    return true;
}

int32_t MATCH_PLAYER::resolve_outfield_contact(int32_t &detail, int32_t difficulty, int32_t reach, int32_t v,
                                               int32_t a, bool header, bool overhead, bool ball_in_own_area)
{
    // Sorts out a reachable ball for anyone not using his hands. Very fast balls, lunges at goal
    // and the overhead kick come first; then headers and passes meant for him go to their own
    // methods; what remains is a loose ball or a challenge on an opponent.
    MATCH &m = *match;
    const int32_t d = difficulty;
    // A ball exactly within his grasp, difficulty zero, is tackled standing; any other needs a
    // slide.
    const int32_t tackle = d != 0 ? ME_SLIDE_TACKLE : ME_BLOCK_TACKLE;
    const bool running = is_dribbling_ball_player();
    MATCH_PLAYER *holder = m.ball_player;

    // 11.1 A fast ground ball is turned aside or missed.
    if (!header && !holder && v > 600 + random(100) - 10 * a) {
        const int32_t bravery = roll_bravery();
        const int32_t anticipation = roll_anticipation();
        return d < anticipation + reach / 2 + bravery ? ME_DEFLECT_BALL : ME_NO_ACTION;
    }
    // 11.2 At the goal he lunges or dives to head it.
    if (!holder && !running) {
        const int32_t g = get_distance_to_attacked_goal();
        if (g < 120 && is_facing(centre_x, get_attacked_goal_line(), 60, nullptr)) {
            const int32_t first = random(100);
            // The closer to goal, the likelier he throws himself at it: from 20 the draw below 20
            // usually loses to the one below 100, from 119 it wins more often than not.
            if (random(g) < first) {
                const int32_t z = m.ball_z;
                if (z < 5) {
                    detail = match_technique * agility - 12 * d;
                    return ME_LUNGE_FOR_BALL;
                }
                // Bravery lowers the ball he will dive for: at 14 he heads from height 9 up, at 0
                // only heights 16 and 17 qualify.
                if (15 - match_bravery / 2 < z && z < 18) {
                    detail = match_heading * agility - 12 * d;
                    return ME_DIVE_TO_HEAD_BALL;
                }
            }
        }
    }
    // 11.3 A desperate first-time clearance of a very fast ball.
    if (!header && v > 700) {
        const int32_t q = random(get_pressure());
        if (600 - d - q < v / 10) {
            const int32_t first = roll_technique();
            detail = first * roll_technique() - d * d;
            if (holder) {
                add_rating(-80);
                return tackle;
            }
            if (!ball_in_own_area || ball_distance >= 10)
                return ME_DEFLECT_BALL;
            if (roll_decisions() == 0)
                return ME_DEFLECT_BALL;
            if (roll_technique() != 0) {
                // This replaces the quality worked out above, so such a hurried clearance counts
                // as a very poor strike.
                detail = -1000;
                return ME_FIRST_TIME_CLEARANCE;
            }
            return ME_DEFLECT_BALL;
        }
    }
    // 12. The overhead kick, unless something better is on.
    if (overhead) {
        const int32_t g = random(std::max(0, confidence + match_flair - 8));
        bool dropped = false;
        // The draw g doubles as a range: g = 8 allows the attempt within 80 of the attacked goal.
        // Beyond that it survives only if the ball must be cleared or he stands in his own
        // six-yard box.
        if (get_distance_to_attacked_goal() >= 10 * g) {
            // Far out it is only a way of getting the ball clear.
            dropped = !(must_clear_ball() || is_in_own_six_yard_box());
        } else if (roll_jumping() >= g) {
            dropped = true;
        } else {
            const int32_t r = random(100);
            if (r < roll_creativity()) {
                // The possession fields are set before he looks for a target. If
                // choose_kick_target() finds one, the overhead kick is given up and the normal
                // sorting below goes on.
                on_ball_flags = 1;
                possession_tick = m.now;
                dropped = choose_kick_target(false);
            }
        }
        if (!dropped) {
            const int32_t first = random(agility);
            const int32_t second = roll_technique();
            detail = first * second * roll_balance() - 400;
            return ME_SET_FOR_OVERHEAD_KICK;
        }
    }
    if (header)
        return resolve_header_contest(detail, d, ball_in_own_area);
    if (is_intended_receiver)
        return resolve_receiver_touch(detail, d, ball_in_own_area);

    // 14. On the ground and not his ball.
    MATCH_PLAYER *challenger = contender_for_ball();
    // With neither a holder nor a close opponent he plays the ball freely. Passing this block
    // guarantees that one of the two exists, which the victim reference further down relies on.
    if (!holder && !challenger) {
        // Nobody contests it.
        if (roll_led_person_byte_17() == 0 && m.ball_z > 5 && (!ball_in_own_area || roll_decisions() == 0)) {
            const int32_t pressed = get_pressure();
            if (pressed > random(5000)) {
                detail = 400 - 18 * d / (random(agility) + 1);
                return ME_HANDBALL;
            }
        }
        detail = random(match_technique * match_technique) - d * d;
        if (try_first_time_clearance(detail, d, reach, v))
            return ME_FIRST_TIME_CLEARANCE;
        MATCH_PLAYER *other = choose_ball_player();
        // Someone else is dribbling or expecting the ball, and his own touch would be bad. With
        // the other man 5 away the square is 25, so a detail of -30 makes him leave it while one
        // of -20 does not.
        if (other && (other->is_dribbling_ball_player() || other->is_intended_receiver) &&
            int64_t(other->ball_distance) * other->ball_distance + detail < 0 &&
            random(match_tackling + 2) != 0)
            return ME_NO_ACTION;
        const MATCH_BALL &ball = *m.balls[0];
        // Once the ball's plotted movement has ended there is no shot or pass left to cut out, so
        // it counts as loose whoever played it last.
        if (m.now >= ball.plot_end_tick)
            return ME_PICK_UP_LOOSE_BALL;
        const bool opposing_shot = m.shooter && m.shooter == m.last_ball_player && m.shooter->team != team;
        const bool opposing_pass = m.last_passer && m.last_passer->team != team && m.pass_counts;
        return opposing_shot || opposing_pass ? ME_INTERCEPT_BALL : ME_PICK_UP_LOOSE_BALL;
    }
    MATCH_PLAYER &victim = holder ? *holder : *challenger;
    const int32_t tackling = random(match_tackling + 2);
    // A tackling of 14 with a draw of 8 gives 24 * 26 = 624; a difficulty of 10 with an agility
    // draw of 4 takes off 100 / 5 = 20.
    detail = (match_tackling + 10) * (2 * tackling + 10) - d * d / (random(agility) + 1);
    if (!holder && try_first_time_clearance(detail, d, reach, v))
        return ME_FIRST_TIME_CLEARANCE;
    int32_t result = tackle;
    // The foul, then the shoulder charge; a charge replaces a foul.
    {
        // In his own area he needs a decisions roll of zero, and his tendency must then beat a
        // draw below 200. Elsewhere the draw is below 30, widened by up to ten times a decisions
        // roll when the victim is through on goal. A holder with a low possession score often
        // closes the gate altogether.
        bool gate = false;
        int32_t w = 200;
        if (ball_in_own_area) {
            gate = roll_decisions() == 0;
        } else {
            gate = !holder || random_between(-200, 500) < holder->possession_score;
            const bool through =
                gate && (victim.through_on_goal || victim.is_through_on_goal(0, this, false, false));
            w = open_play_foul_draw + (through ? 10 * roll_decisions() : 0);
        }
        const int32_t foul_roll = gate ? random(w) : 0;
        if (gate && foul_roll < get_foul_tendency(victim)) {
            detail = get_foul_detail() - 6 * d + 500;
            result = choose_foul(victim);
        }
        const int32_t charge = random(200);
        // A charge needs both men facing within 20 degrees of each other and standing exactly 10
        // apart. Strength rolls of 15 and 16 give a quality of 40.
        if (charge < roll_strength() && get_angle_difference(direction, victim.direction) < 20 &&
            get_distance(x, y, victim.x, victim.y) == 10) {
            const int32_t first = roll_strength();
            detail = first * roll_strength() - 200;
            result = ME_SHOULDER_CHARGE;
        }
    }
    // Asked last because it judges the detail of whatever was chosen. It can call off a foul or a
    // charge as well as a tackle, and then he pays no rating and no victim is noted.
    if (holder ? hold_off_ball_player(detail, d, ball_in_own_area, *holder)
               : hold_off_contender(detail, d, ball_in_own_area, victim))
        return ME_NO_ACTION;
    add_rating(-80);
    decision.mark_index = static_cast<int8_t>(victim.team_list_index);
    return result;
}

// The chosen ball player counts as a contender only if he is an opponent on the pitch, within 20
// of the ball and less than 10 further from it than this man. Otherwise the result is null and the
// ball is treated as free.
MATCH_PLAYER *MATCH_PLAYER::contender_for_ball()
{
    MATCH_PLAYER *other = choose_ball_player();
    if (!other || other == this || other->team == team || !other->is_on_pitch())
        return nullptr;
    if (other->ball_distance >= 20 || other->ball_distance - ball_distance >= 10)
        return nullptr;
    return other;
}

// Returns true when he should stay on his feet instead of challenging the man in possession.
// Nearness to his own goal and sheer aggression are tested first and force the challenge; the rest
// compares the expected quality with the holder's possession score.
bool MATCH_PLAYER::hold_off_ball_player(int32_t detail, int32_t d, bool ball_in_own_area,
                                        MATCH_PLAYER &holder)
{
    // A detail of 240 makes him challenge whenever he is within 30 + 120 = 150 of his own goal.
    // The better the tackle looks, the further out this applies.
    if (detail / 8 + 120 >= get_distance_to_own_goal())
        return false;
    const int32_t dr = roll_decisions();
    int32_t a = get_tackling_aggression();
    if (is_defender() && dr != 0)
        a /= 3;
    else if (is_midfielder() && a > 5)
        a *= 2;
    // With dr = 5, d = 10 and detail = 30 the left side is 20 + 5 - 10 = 15, so an aggression of
    // 16 sends him in. A promising tackle lowers the bar, good judgement raises it.
    if (4 * dr + d / 2 - detail / 3 < a)
        return false;
    const auto deep_test = [&]() {
        return detail < 50 &&
               detail < holder.possession_score + 20 * holder.get_distance_to_attacked_goal() - 450;
    };
    const auto last_test = [&]() { return roll_decisions() != 0 && detail < holder.possession_score + 150; };
    if (is_defender() || detail < 300) {
        if (!ball_in_own_area) {
            // Outside the area, a defender or a man with a middling tackle who would have to slide
            // also holds back if at least three opponents surround the holder or his pressure
            // exceeds 100: others are already dealing with him.
            if (d != 0) {
                const int32_t holder_pressure = holder.get_pressure();
                if (detail < holder.possession_score + 200 || holder.opponents_near > 2 ||
                    holder_pressure > 100)
                    return true;
            }
            return last_test();
        }
        return deep_test() || last_test();
    }
    if (!ball_in_own_area)
        return last_test();
    return deep_test() || last_test();
}

// The counterpart for a ball nobody holds yet. A keeper, or a man already chasing the ball, does
// not hold off at all. There is no possession score to compare, so the contender's surroundings
// and his distance from goal decide.
bool MATCH_PLAYER::hold_off_contender(int32_t detail, int32_t d, bool ball_in_own_area,
                                      MATCH_PLAYER &contender)
{
    if (detail / 8 + 120 >= get_distance_to_own_goal() || is_goalkeeper() || is_chasing_code(current.action))
        return false;
    const int32_t first = roll_decisions();
    // The product is zero if either roll is, and an aggression above 15 is then enough to go in.
    // Rolls of 3 and 4 raise that bar to 51.
    const int32_t g = first * roll_decisions();
    if (3 * g + 15 < get_tackling_aggression())
        return false;
    if (!ball_in_own_area) {
        if (is_defender() || detail < 300) {
            if (d != 0) {
                const int32_t contender_pressure = contender.get_pressure();
                if (contender.opponents_near > 2 || contender_pressure > 100)
                    return true;
            }
        }
        return roll_decisions() != 0;
    }
    // In his own area he waits while the contender is far from goal: at 50 away a detail below 600
    // holds him back, at 20 away only a negative one does.
    if (detail < 20 * contender.get_distance_to_attacked_goal() - 400)
        return true;
    return roll_decisions() != 0;
}

// Settles a ball at head height. Against each close opponent he would not beat he may foul; if
// that does not happen, a handball is possible, and otherwise he jumps.
int32_t MATCH_PLAYER::resolve_header_contest(int32_t &detail, int32_t d, bool ball_in_own_area)
{
    // 13. Each opponent near the ball in turn, nearest first.
    const int32_t count =
        opposition ? std::clamp(opposition->ball_order_count, 0, MATCH_TEAM::pitch_places) : 0;
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER *other = opposition->ball_order_list[i];
        if (!other || other->ball_distance >= 20)
            break;
        if (!other->is_on_pitch())
            continue;
        const int32_t r1 = random_between(-10, 10);
        const int32_t r2 = random_between(-10, 10);
        const int32_t his = other->ball_distance - other->match_jumping / 3 - other->match_jumping - r2 - 19;
        const int32_t mine = d - match_jumping / 3 - match_jumping - r1 - 19;
        // The lower score wins the duel. Leaving out the random parts, he scores 8 - 5 - 15 - 19 =
        // -31 with d = 8 and a jumping of 15, against 6 - 4 - 12 - 19 = -29 for a man 6 away with
        // 12, so he has no reason to foul.
        if (mine < his)
            continue;
        if (ball_in_own_area && roll_decisions() != 0)
            continue;
        const int32_t tendency = get_foul_tendency(*other);
        if (tendency > random(200)) {
            detail = get_foul_detail() - 6 * d + 500;
            decision.mark_index = static_cast<int8_t>(other->team_list_index);
            return choose_foul(*other);
        }
    }
    const int32_t cards = match_stats ? match_stats->yellow_cards : 0;
    if (roll_led_person_byte_17() == 0 && (!ball_in_own_area || roll_decisions() == 0)) {
        const int32_t pressed = get_pressure();
        // One yellow card doubles the range of the draw, so a booked man handles the ball half as
        // often under the same pressure.
        if (pressed > random(5000 * (cards + 1))) {
            detail = 400 - 12 * d;
            return ME_HANDBALL;
        }
    }
    const int32_t j = roll_jumping() + match_jumping / 2 + 5;
    // Squaring loses the sign, so it is put back for a ball beyond his jump: j = 12 and d = 4 give
    // 64, j = 5 and d = 8 give -9.
    detail = (j - d) * (j - d);
    if (j < d)
        detail = -detail;
    return ME_JUMP_FOR_BALL;
}

// A man receiving his own pass controls it unless he handles it. In his own area a handball needs
// two rolls of zero, elsewhere one, and the ball must be above height 5; pressure then has to beat
// a draw below 5000, so a pressure of 50 means about 1 in 100.
int32_t MATCH_PLAYER::resolve_receiver_touch(int32_t &detail, int32_t d, bool ball_in_own_area)
{
    // 15. The ball meant for him, on the ground.
    const auto touch = [&]() {
        detail = random(match_technique * match_technique) - d * d;
        return ME_CONTROL_BALL;
    };
    if (match->ball_z > 5) {
        const int32_t c = roll_led_person_byte_17();
        bool test = false;
        if (ball_in_own_area) {
            if (c != 0)
                return touch();
            test = roll_decisions() == 0;
        } else {
            test = c == 0;
        }
        if (test) {
            const int32_t pressed = get_pressure();
            if (pressed > random(5000)) {
                detail = 400 - 12 * d;
                return ME_HANDBALL;
            }
        }
    }
    return touch();
}
