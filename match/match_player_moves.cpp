// Carrying out the moves of a man who keeps the ball: running with it, turning, holding it
// up, knocking it ahead to run onto, going round the goalkeeper and the keeper dropping it
// to kick. Each decides whether the move costs him the ball, credits a man beaten past,
// says what the commentary says of it and when he decides again.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t move_effort = -100;
// Given to move_to in place of the decision's own flags for runs that start here; only the turn
// uses the decision's.
constexpr int32_t move_flags = 16;
constexpr int32_t beaten_event = 8010;
constexpr int32_t keeper_beaten_in_area_event = 8021;
constexpr int32_t keeper_beaten_event = 8536;
constexpr int32_t turn_past_event = 8009;
constexpr int32_t turn_event = 8008;
constexpr int32_t beating_points = 100;
constexpr int32_t turn_past_points = 50;
constexpr int32_t lost_control_points = -200;
constexpr int32_t knock_on_points = 5;
constexpr uint8_t dribble_kind = 10;
// A turn whose ball comes within this of a line is planned again the long way round.
constexpr int32_t line_band = 5;
constexpr int32_t twist_bound = 1000000;
constexpr int32_t injury_bound = 10;
// The hold-up commentary comes at most once in this many ticks for each line; the
// running lines that repeat, once in a sixteen.
constexpr int32_t hold_up_quiet_ticks = 160;
constexpr int32_t running_quiet_ticks = 16;
constexpr int32_t fastest_knock_on = 400;

// Brings a coordinate into one byte for the last-action record: 1234 becomes 123, a negative value
// 0, and 2560 or more 255.
uint8_t tenth(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value / 10, 0, 255));
}

bool referee_holds_incident(const MATCH &m)
{
    return m.referee && m.referee->has_incident();
}

// The match is asked by the number above 8000, so event 8015 is looked up as 15.
bool raised_lately(const MATCH &m, int32_t event_id, int32_t ticks)
{
    return m.event_raised_recently(event_id - 8000, ticks);
}

// He becomes the man the ball in flight is for, with no tick fixed, and nobody has it.
void run_onto_ball(MATCH_PLAYER &p, MATCH &m)
{
    // The earlier receiver loses his mark first, so that two men are not both left marked as the
    // one the ball is for.
    if (m.expected_receiver && m.expected_receiver != &p)
        m.expected_receiver->is_intended_receiver = 0;
    m.expected_receiver = &p;
    m.expected_reception_tick = -1;
    p.is_intended_receiver = 1;
    p.has_ball = 0;
    // Cleared only when it names him, so another man on the ball is not wiped out.
    if (m.ball_player == &p)
        m.ball_player = nullptr;
}

// The real ball set at his feet, at its present height.
void ball_to_feet(MATCH_PLAYER &p, MATCH &m)
{
    // Null is passed when he is already the ball player. Callers do this before play_ball_to, so
    // the kick starts from his feet, and before ball_player is cleared, since the choice depends
    // on it.
    m.balls[0]->set_coords_to_ball_player(m.ball_z, m.ball_player == &p ? nullptr : &p);
}

// The ball played along the ground (or as it lies) to the point at the pace, tagged with
// the move's code.
void play_ball_to(MATCH &m, int32_t to_x, int32_t to_y, int32_t pace, int32_t code, int32_t fixed_height)
{
    // Callers pass a fixed height of 0 to hold the ball to the ground and -1 otherwise.
    BALL_KICK kick;
    kick.target_x = to_x;
    kick.target_y = to_y;
    kick.target_height = 0;
    kick.speed = pace;
    kick.lift = -1;
    kick.curl = 0;
    kick.tag = code;
    kick.fixed_height = fixed_height;
    m.balls[0]->plot_kick(kick);
}

} // namespace

// The ball runs loose a short way ahead and he becomes the man it is for, but nobody's ball.
// Without a match nothing changes. The decision's action is rewritten, so a caller that commits
// afterwards records the miscontrol and not the move he tried.
void MATCH_PLAYER::miscontrol_while_running(int32_t)
{
    if (!match)
        return;
    MATCH &m = *match;
    ball_to_feet(*this, m);
    has_ball = 0;
    if (m.ball_player == this)
        m.ball_player = nullptr;
    m.last_ball_player = this;
    m.last_toucher = this;
    const int16_t towards = get_direction_to(decision.x, decision.y);
    // Midway between the way he faces and the way he meant to go, give or take 10.
    const int16_t b = fold_direction(bisect_direction(direction, towards, 0) + random_between(-10, 10));
    // The two distances are rolled apart, so the ball need not follow the bearing exactly. At
    // speed 180 each is between 280 / 29 = 9 and 280 / 20 = 14.
    const int32_t across = (speed + 100) / (random(10) + 20);
    const int32_t along = (speed + 100) / (random(10) + 20);
    play_ball_to(m, x + direction_offset_x(b, across), y + direction_offset_y(b, along), speed + 100,
                 ME_MISCONTROL_BALL_WHILE_RUNNING, -1);
    run_onto_ball(*this, m);
    decision.action = ME_MISCONTROL_BALL_WHILE_RUNNING;
}

namespace {

// The man at the decision's opponent index is beaten: the commentary, his dribble and the
// rating. Only a run with the ball calls the keeper beaten wherever he stands.
void credit_beaten_man(MATCH_PLAYER &p, MATCH_PLAYER &beaten, bool keeper_always_in_area)
{
    MATCH &m = *p.match;
    int32_t event = beaten_event;
    if (&beaten == p.get_opposing_keeper()) {
        // A keeper off his own area gets the other event, unless the caller asks for the area one
        // regardless, as a fresh run with the ball does.
        event = keeper_always_in_area || beaten.is_in_own_area() ? keeper_beaten_in_area_event : keeper_beaten_event;
        m.keeper_beaten_tick = m.now;
    }
    p.raise_event_with(event, beaten, 0, 0);
    // The count stops at 255, while the rating is still paid for further men.
    if (p.match_stats && p.match_stats->runs_past_opponent < 255)
        ++p.match_stats->runs_past_opponent;
    p.add_rating(beating_points);
}

// The first line of the hold-up commentary that holds for where he stands and what he
// plays; 0 when none (the caller has the last word).
int32_t choose_hold_up_event(const MATCH_PLAYER &p, int32_t &value)
{
    const MATCH &m = *p.match;
    const uint16_t flags = p.position_flags;
    // The forward rows also accept his alternative position; the defender and midfielder rows look
    // at the main one only.
    const uint16_t either = p.position_flags | p.alt_position_flags;
    const auto own_line = p.team ? p.team->defensive_line_y : 0;
    const auto other_line = p.opposition ? p.opposition->defensive_line_y : 0;
    const bool near_line = std::abs(p.y - own_line) <= 100;
    // Being between the lines means more than 150 from both, while a defender's rows need him
    // within 100 of his own side's line. A missing team or opposition counts as a line at 0.
    const bool between_lines = std::abs(p.y - own_line) > 150 && std::abs(p.y - other_line) > 150;
    // The pitch third at y 0 is the first, whichever way he plays.
    const bool past_first_third = 3 * p.y >= p.pitch_max_y;
    const bool defender = (flags & 0x6) != 0;
    const bool midfielder = (flags & 0x38) != 0;
    const bool central = (flags & 0x700) != 0;
    const bool forward = (either & 0x60) != 0;
    const bool deep = p.is_in_defensive_zone() && near_line;
    const bool middle = past_first_third && between_lines;
    const struct
    {
        int32_t event;
        bool holds;
    } rows[] = {
        {8538, defender && p.is_wide_on_left() && deep},
        {8539, defender && central && !p.is_wide_of_area() && deep},
        {8540, defender && p.is_wide_on_right() && deep},
        {8541, midfielder && p.is_wide_on_left() && middle},
        {8542, midfielder && central && !p.is_wide_of_area() && middle},
        {8543, midfielder && p.is_wide_on_right() && middle},
        {8544, forward && p.is_wide_on_left() && p.is_in_attacking_third()},
        {8545, forward && !p.is_wide_of_area() && p.is_in_attacking_third() && !p.is_in_attacking_area()},
        {8546, forward && p.is_wide_on_right() && p.is_in_attacking_third()},
    };
    // Order decides when several rows hold. One spoken within the quiet time is passed over, so a
    // later row may be used in its place.
    for (const auto &row : rows) {
        if (!row.holds || raised_lately(m, row.event, hold_up_quiet_ticks))
            continue;
        // Distance is rounded to the nearest 50 and given as a tenth: 180 gives 205 / 50 = 4, then
        // 20; 170 gives 15.
        value = row.event == 8545 ? (p.get_distance_to_attacked_goal() + 25) / 50 * 5 : 0;
        return row.event;
    }
    value = 0;
    return 0;
}

// What the commentary says of a run with the ball to the decision's target.
void comment_on_run(MATCH_PLAYER &p, int32_t code)
{
    const MATCH &m = *p.match;
    if (!m.events_on)
        return;
    const int32_t tx = p.decision.x;
    const int32_t ty = p.decision.y;
    // Backwards depends on which way he attacks, and a target up to 30 behind him does not count.
    const bool behind = p.attacks_up ? ty < p.y - 30 : ty > p.y + 30;
    int32_t event = 0;
    int32_t value = 0;
    // The first test that holds chooses the line, so the order ranks them. A line held back
    // because it was raised lately does not silence him; the later tests are still tried.
    if (p.is_in_attacking_zone() && p.is_wide_of_area() && !p.is_x_wide_of_area(tx))
        event = 8014;
    else if (p.is_x_wide_of_area(tx) && !p.is_point_in_attacking_six_yard_box(p.centre_x, p.y) &&
             p.is_point_in_attacking_six_yard_box(p.centre_x, ty) && !raised_lately(m, 8015, running_quiet_ticks))
        event = 8015;
    else if (p.is_in_defensive_third() && (p.position_flags & 0xF) && !p.is_point_in_defensive_third(tx, ty) &&
             !raised_lately(m, 8403, running_quiet_ticks))
        event = 8403;
    else if (!p.is_in_attacking_area() && p.is_point_in_attacking_area(tx, ty))
        event = 8016;
    else if (p.is_in_own_half() && p.is_point_in_opposition_half(tx, ty))
        event = 8017;
    else if (!p.is_wide_on_left() && p.is_wide_on_left_of(tx))
        event = 8018;
    else if (!p.is_wide_on_right() && p.is_wide_on_right_of(tx))
        event = 8019;
    else if (behind)
        event = 8020;
    else if (code == ME_CONTINUE_RUN_WITH_BALL)
        event = 8012;
    else if (p.through_on_goal_raw && p.is_in_attacking_third())
        event = 8401;
    else if (code == ME_RUN_WITH_BALL)
        event = choose_hold_up_event(p, value);
    // Reached when no test holds, or when each hold-up line that fits was spoken too recently.
    if (event == 0)
        event = 8011;
    p.raise_event(event, value, 0);
}

} // namespace

// Needs a match with a first ball, as both are used unchecked. A decision must already be made; a
// strained man leaves his case before effort or ball is touched. Codes without a case change
// nothing, not even the next decision.
void MATCH_PLAYER::carry_out_on_ball_move(int32_t code)
{
    MATCH &m = *match;
    MATCH_BALL &ball = *m.balls[0];
    const auto commit = [this]() { current = decision; };
    switch (code) {
    case ME_RUN_WITH_BALL:
    case ME_CONTINUE_RUN_WITH_BALL: {
        const bool fresh_run = code == ME_RUN_WITH_BALL;
        if (check_sprint_strain(decision.speed, get_dribble_speed(), true))
            return;
        change_condition(move_effort);
        // A score of -400 or better never loses the ball here. At -700 a fresh run fails about
        // half the time and a continued one less than one time in five, because its range reaches
        // down to -2000. He and the ball must both be moving faster than 100.
        const int32_t r = random_between(fresh_run ? -1000 : -2000, -400);
        if (decision.detail < r && speed > 100 && m.ball_pace > 100) {
            miscontrol_while_running(decision.detail - 50);
            add_rating(lost_control_points);
            // A fresh run has no plot of its own yet, so he is still sent towards the target; a
            // continued run keeps the one he has.
            if (fresh_run)
                move_to(decision.x, decision.y, decision.speed, move_flags);
            set_next_decision(m.now + 3, true);
            return;
        }
        // While the referee has an incident in hand, neither the credit nor the commentary is
        // given. Otherwise a beaten man takes the place of the ordinary running line.
        if (!referee_holds_incident(m)) {
            if (MATCH_PLAYER *beaten = get_opponent_at(decision.opponent_index))
                credit_beaten_man(*this, *beaten, fresh_run);
            else
                comment_on_run(*this, code);
        }
        wrong_foot_opponents();
        if (fresh_run)
            move_to(decision.x, decision.y, decision.speed, move_flags);
        possession_score = decision.detail;
        commit();
        set_next_decision(m.now + 1, false);
        return;
    }
    case ME_TURN_ON_BALL: {
        // A rare twist: with proneness 20 and no weather risk the sum is at most 21, set against a
        // roll of a million.
        const int32_t s = random(match_injury_proneness + 2) + m.weather_strain_risk;
        if (s > random(twist_bound)) {
            miscontrol_while_running(decision.detail - 50);
            suffer_injury(injury_bound, nullptr, -1, ME_TURN_ON_BALL);
            // Committed after the miscontrol, so current holds the miscontrol as its action.
            commit();
            possession_score = 0;
            return;
        }
        change_condition(move_effort);
        if (!referee_holds_incident(m) && !ball_in_hands) {
            if (MATCH_PLAYER *beaten = get_opponent_at(decision.opponent_index)) {
                raise_event_with(turn_past_event, *beaten, 0, 0);
                add_rating(turn_past_points);
            } else {
                raise_event(turn_event, 0, 0);
            }
        }
        // The turn is plotted before the ball is followed, because the loop below reads the path
        // the ball takes with him.
        move_to(decision.x, decision.y, decision.speed, decision.move_flags);
        // The ball's path as he turns: the first tick it comes near a line, the turn is
        // planned the long way round instead. The plot holds no more than the ball's table.
        const int32_t last = std::min(plot_end_tick, m.now + MATCH_BALL::entry_count);
        for (int32_t tick = m.now + 1; tick <= last; ++tick) {
            int32_t bx = 0, by = 0, bz = 0, bp = 0;
            ball.get_position_at(bx, by, bz, bp, tick);
            // With a band of 5, a ball at 4 is near the line and one at 5 is not. The turn is
            // planned again at most once, and the new path is not followed in turn.
            if (bx < line_band || bx > pitch_max_x - line_band || by < line_band || by > pitch_max_y - line_band) {
                move_to(decision.x, decision.y, decision.speed, decision.move_flags | run_flags::long_way_round);
                break;
            }
        }
        possession_score = decision.detail;
        commit();
        // Under pressure near his own goal he may think again on the next tick; otherwise he gets
        // 3 ticks from the start of the turn, or until it ends if that is sooner.
        if (is_in_defensive_third() && decision_roll != 0 && get_pressure() != 0)
            set_next_decision(m.now + 1, false);
        else
            set_next_decision(std::min(plot_start_tick + 3, plot_end_tick), true);
        return;
    }
    case ME_HOLD_UP_BALL: {
        if (!is_goalkeeper() && m.events_on) {
            int32_t value = 0;
            const int32_t event = choose_hold_up_event(*this, value);
            // Event 8000 is the fallback when no hold-up line fits or those that do were used
            // lately.
            raise_event(event != 0 ? event : 8000, value, 0);
        }
        possession_score = decision.detail;
        commit();
        set_next_decision(m.now + 1, false);
        return;
    }
    case ME_PLAY_BALL_AHEAD_AND_RUN_ONTO:
    case ME_CREATE_SPACE_ON_RECEIVING_BALL: {
        const int32_t top = get_sprinting_speed();
        if (check_sprint_strain(decision.speed, top, true))
            return;
        change_condition(move_effort);
        ball_to_feet(*this, m);
        // A ball off the ground adds pace by the cube of its height, less so on a good technique
        // roll: height 10 adds 1000 at worst, and a ball on the ground nothing. The sum is kept in
        // 64 bits because the cube can outgrow 32.
        const int64_t lift = int64_t(m.ball_z) * m.ball_z * m.ball_z / (random(match_technique + 2) + 1);
        // With top speed 200, own speed 180 and a slow ball on the ground this gives 280, which
        // stands. At speed 100 it gives 200 and is raised to 250, so the ball outpaces his sprint.
        // The floor is tested before the cap of 400.
        int64_t v = std::min(top + 100, std::max(m.ball_pace / 4, speed) + 100) + lift;
        if (v < top + 50)
            v = top + 50;
        else if (v > fastest_knock_on)
            v = fastest_knock_on;
        auto kick_pace = static_cast<int32_t>(v);

        int16_t d = get_direction_to(decision.x, decision.y);
        int32_t length = get_distance_to(decision.x, decision.y, false);
        int32_t t = random(20);
        int32_t foot = 0;
        // The wrong foot makes the roll harder to beat: a weaker foot of 5 adds 15.
        if (!check_striking_foot(decision.x, decision.y, &foot))
            t += 20 - match_weaker_foot;
        // A poor touch turns the ball by up to 5. If the technique roll also fails, the length
        // changes by up to a fifth, 60 becoming anything from 48 to 72. The decision is rewritten,
        // so he runs to where the ball really goes.
        if (random(match_dribbling + 2) < t) {
            d = fold_direction(d + random_between(-5, 5));
            const int32_t touch = random(match_technique + 2);
            if (touch < random(20))
                length += random_between(-length / 5, length / 5);
            decision.x = x + direction_offset_x(d, length);
            decision.y = y + direction_offset_y(d, length);
        }
        // A burst into open ground replaces the planned length, and only when the ball goes within
        // 45 of the way he faces, the goal is at least 181 away and the path check finds nothing.
        if (code == ME_PLAY_BALL_AHEAD_AND_RUN_ONTO && get_angle_difference(direction, d) < 45) {
            const int32_t b = (30 - acceleration / 2 - confidence - pace / 2) * 100;
            if (pace > random(random(b)) && get_distance_to_attacked_goal() >= 181) {
                const int32_t burst = random_between(100, 150);
                if (check_run_path(d, nullptr, false, burst) == 0) {
                    decision.x = x + direction_offset_x(d, burst);
                    decision.y = y + direction_offset_y(d, burst);
                    // A pace of 280 with a burst of 120 becomes 280 + 90 = 370; the cap holds it
                    // to 400.
                    kick_pace = std::min(fastest_knock_on, std::max(kick_pace, kick_pace + 3 * burst / 4));
                }
            }
        }
        // A ball on the ground stays on it.
        play_ball_to(m, decision.x, decision.y, kick_pace, code, m.ball_z == 0 ? 0 : -1);
        move_to(decision.x, decision.y, decision.speed, move_flags);
        run_onto_ball(*this, m);
        // He decides again after 3 ticks, or sooner if the ball lands or is about to go out. A
        // negative tick means it stays in play and is left out of the reckoning.
        int32_t next = std::min(m.now + 3, ball.first_landing_tick);
        if (ball.out_of_play_tick >= 0)
            next = std::min(next, ball.out_of_play_tick - 1);
        set_next_decision(next, true);
        if (!referee_holds_incident(m)) {
            if (MATCH_PLAYER *beaten = get_opponent_at(decision.opponent_index)) {
                credit_beaten_man(*this, *beaten, false);
                // Positions go in as tenths: where the ball was, then where he knocked it. Only a
                // knock past an opponent is recorded.
                last_action.set(dribble_kind, team_list_index, beaten->team_list_index, 0, tenth(m.ball_x),
                                tenth(m.ball_y), tenth(decision.x), tenth(decision.y));
            } else {
                comment_on_run(*this, code);
                add_rating(knock_on_points);
            }
        }
        wrong_foot_opponents();
        commit();
        possession_score = 0;
        return;
    }
    case ME_ATTEMPT_TO_ROUND_KEEPER: {
        const int32_t top = get_sprinting_speed();
        if (check_sprint_strain(decision.speed, top, true))
            return;
        change_condition(move_effort);
        ball_to_feet(*this, m);
        // possession_score is still the one from his earlier move and must be read before it is
        // zeroed below. At top speed 260, speed 240 and score 50 this gives 340 - 10 = 330; it
        // never falls under 200.
        const int32_t kick_pace = std::max(std::min(top + 100, speed + 100) - possession_score / 5, 200);
        play_ball_to(m, decision.x, decision.y, kick_pace, code, -1);
        move_to(decision.x, decision.y, decision.speed, move_flags);
        run_onto_ball(*this, m);
        set_next_decision(m.now + 3, true);
        MATCH_PLAYER *keeper = get_opposing_keeper();
        if (keeper)
            raise_event_with(keeper->is_in_own_area() ? keeper_beaten_in_area_event : keeper_beaten_event, *keeper,
                             0, 0);
        m.keeper_beaten_tick = m.now;
        if (!referee_holds_incident(m)) {
            if (decision.opponent_index >= 0) {
                if (match_stats && match_stats->runs_past_opponent < 255)
                    ++match_stats->runs_past_opponent;
                add_rating(beating_points);
                // 255 in the opponent's place stands for no keeper.
                last_action.set(dribble_kind, team_list_index, keeper ? keeper->team_list_index : 255, 0,
                                tenth(m.ball_x), tenth(m.ball_y), tenth(decision.x), tenth(decision.y));
            }
            // Paid on top of the points for beating a man, so rounding an opponent brings 105 and
            // the knock alone 5.
            add_rating(knock_on_points);
        }
        wrong_foot_opponents();
        commit();
        possession_score = 0;
        return;
    }
    case ME_GK_DROP_BALL_FOR_DISTRIBUTION:
        // Only the flag is set here; the ball is not moved, and he decides again on the next tick.
        dropped_ball = 1;
        possession_score = decision.detail;
        commit();
        set_next_decision(m.now + 1, false);
        return;
    default:
        return;
    }
}
