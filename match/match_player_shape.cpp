// The off-ball moves that keep a side's shape and support its attack: pushing up, the
// shape at a goal kick, getting onside, the runs into channels, overlaps and space, the
// hand-over to set-piece positioning, moving behind the ball, covering the keeper and the
// tactical position, with the once-a-tick tactical position they rest on.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Nobody pushes up or takes his place closer than this to his own goal line.
constexpr int32_t least_depth = 180;
// Distance from the touchline at which channel runs and overlaps in decide_runs aim; left and
// right there are as the attacking side sees them.
constexpr int32_t channel_x = 120;
// Measured from restart_ordered_tick and compared strictly: 79 ticks after the order still counts
// as recent, 80 does not.
constexpr int32_t restart_recent_ticks = 80;

// The plot's last tick still counts as flight. A true result proves that balls[0] exists, but a
// false one does not, so callers must test the pointer themselves before using the ball.
bool ball_in_flight(const MATCH &m)
{
    const MATCH_BALL *ball = m.balls[0];
    return !m.ball_player && ball && m.now <= ball->get_plot_end_tick();
}

// Matched against last_kick_code, not against a player's current action. decide_tactical_position
// uses it to hold a defender back while such a kick is still in the air.
bool is_clearance_code(int32_t code)
{
    return code == 107 || code == 110 || code == 116 || code == 124;
}

// A player already on one of these codes goes straight to the shape or marking branch of
// decide_set_piece_step, whatever his anticipation draw was. The codes between the listed ones
// (411 to 415, 420, 421) do not count.
bool is_shape_marking_code(int32_t code)
{
    return code == 408 || code == 410 || (code >= 416 && code <= 419) || code == 422;
}

// While a restart side is set, a player on one of these roles tries to mark first in
// decide_shape_or_marking, without being asked whether his man is a threat.
bool is_set_piece_marking_role(int32_t code)
{
    return code == 1111 || code == 1307 || code == 1503 || code == 1706 || code == 1806;
}

// A marker normally stays with the expected receiver instead of dropping behind the ball;
// decide_move_behind_ball lifts that when the receiver is on one of these codes.
bool is_dribble_code(int32_t code)
{
    return code == 200 || code == 201 || code == 205 || code == 210 || code == 211 || code == 213 || code == 214;
}

} // namespace

// ---- The tactical position of the tick

void MATCH_PLAYER::get_tactical_position(int32_t &out_x, int32_t &out_y, uint8_t kind)
{
    // The place is worked out once and reused while the valid flag stays set, so kind matters only
    // to the call that fills it; a later call with another kind gets the stored place. Filling it
    // also has side effects: choose_ball_player runs, and own_side_in_possession may be rewritten
    // below.
    if (!tactical_position_valid && match) {
        const MATCH &m = *match;
        const MATCH_BALL *ball = m.balls[0];
        choose_ball_player();
        const int32_t now = m.now;
        int32_t tick = -1;
        const MATCH_PLAYER *receiver = m.expected_receiver;
        const MATCH_PLAYER *cutter = m.interceptor;
        const int32_t reception = m.expected_reception_tick;
        const int32_t cut = m.interceptor_tick;
        // A reception due within 7 ticks decides the moment to plan for, provided no cut comes
        // first and the receiver's own plot ends by then. With now 100, reception 105, a cut at
        // 110 and a plot ending at 104, the ball is looked up at tick 104.
        if (receiver && reception >= now && reception <= now + 7 && (!cutter || cut < 0 || reception < cut) &&
            reception >= receiver->plot_end_tick) {
            tick = std::min(receiver->plot_end_tick, now + 16);
            // The side counts as in possession only if the receiver is a teammate and is also the
            // chosen ball player; a cut, below, asks only which team the cutter is on.
            own_side_in_possession = ball_player == receiver && receiver->team == team;
        } else if (cutter && cut >= now && cut <= now + 7 &&
                   (reception < 0 || (cut < reception && cut >= cutter->plot_end_tick))) {
            tick = std::min(cut, now + 16);
            own_side_in_possession = cutter->team == team;
        } else {
            // With no contact close at hand, plan for the first landing but at least 8 ticks
            // ahead: at tick 100 a landing at 103 gives 108 and one at 130 gives 130. Possession
            // is left as it was.
            tick = std::max(ball ? ball->first_landing_tick : now, now + 8);
        }
        // The current ball position is the fallback, used unchanged when there is no ball object
        // to ask for a future one.
        int32_t at_x = m.ball_x, at_y = m.ball_y, height = 0, pace = 0;
        if (ball)
            ball->get_position_at(at_x, at_y, height, pace, tick);
        tactical_position_for(at_x, at_y, tactical_position_x, tactical_position_y, own_side_in_possession, kind, 0);
        tactical_position_valid = 1;
    }
    out_x = tactical_position_x;
    out_y = tactical_position_y;
}

// ---- Pushing up

bool MATCH_PLAYER::decide_push_up(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    // A loose ball must have been travelling for a while before he reacts, and better anticipation
    // shortens the wait. A roll of 10 gives now + 5 - 8, so a plot that began 3 ticks ago is still
    // too fresh and one that began 4 ticks ago is not.
    if (!ball || (!ball_player && ball->plot_start_tick >= m.now + values.anticipation_roll / 2 - 8))
        return false;
    // Depth from his own goal line, so that larger always means further upfield for either
    // direction of play. The pitch lambda is the same mirror and undoes it.
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    const auto pitch = [this](int32_t own_y) { return attacks_up ? own_y : pitch_max_y - own_y; };
    const bool in_flight = ball_in_flight(m);
    const int32_t aim_x = in_flight ? ball->target_x : m.ball_x;
    const int32_t aim_y = in_flight ? ball->target_y : m.ball_y;
    const int32_t line = team->defensive_line_y;
    const bool push_up_told = (team_instructions & 0x10000) != 0;
    const bool near_line = std::abs(y - line) <= 200;
    // Direction 180 points down the pitch and 0 up it, so this is straight back towards the goal
    // he defends.
    const int16_t to_own_goal = attacks_up ? 180 : 0;
    // A point 50 nearer his own goal than the aim. It is tested below with centre_x, so only its
    // depth decides whether the ball counts as dropping at his own area.
    const int32_t short_of_aim = std::clamp(pitch(own(aim_y) - 50), 0, pitch_max_y);

    int32_t to_x = 0, to_y = 0;
    // The flight of the ball is ignored when there is none, when both rolls fail, when it comes
    // down at the depth of his own area or when it was kicked broadly back at his goal. Then he
    // may step up only against an opponent who has the ball under control.
    if (!in_flight || (values.positioning_roll == 0 && values.decisions_roll == 0) ||
        is_point_in_own_area(centre_x, short_of_aim) ||
        get_angle_difference(ball->kick_direction, to_own_goal) <= 100) {
        const MATCH_PLAYER *b = ball_player;
        const bool pushes = is_in_own_half() && push_up_told && values.anticipation_roll != 0 && goal_side &&
                            !m.keeper_has_ball() && b && b->team != team &&
                            (b->has_ball || b->is_dribbling_ball_player()) && (is_defender() || near_line) &&
                            std::abs(line - aim_y) > 300;
        if (!pushes)
            return false;
        // Possession is passed as 0 outright because the test above has established that an
        // opponent is on the ball.
        tactical_position_for(m.ball_x, m.ball_y, to_x, to_y, 0, 0, 0);
        // Never deeper than he stands, never nearer than 100 short of the ball; the order
        // the two limits go in differs by the direction of play.
        const int32_t short_of_ball = m.ball_y + (attacks_up ? -100 : 100);
        // Attacking up from y 300 with the ball at 500, the limit is 400: a place at 250 becomes
        // 300 and one at 450 becomes 400. When he already stands past the limit the first test
        // decides which bound wins, so swapping the tests changes where he goes.
        if (attacks_up) {
            if (to_y < y)
                to_y = y;
            else
                to_y = std::min(to_y, short_of_ball);
        } else {
            if (to_y < short_of_ball)
                to_y = short_of_ball;
            else
                to_y = std::min(to_y, y);
        }
    } else if (is_point_in_defensive_third(m.ball_x, m.ball_y) && own(y) < least_depth) {
        // Caught too near his own line with the ball in the defensive third, he steps out and also
        // narrows, giving up a third of his width: with the centre at 500, an x of 800 becomes
        // 700.
        tactical_position_for(aim_x, aim_y, to_x, to_y, own_side_in_possession, 0, 0);
        to_x = (centre_x + 2 * to_x) / 3;
    } else if (is_in_own_end() && (is_defender() || near_line) &&
               std::abs(line - aim_y) > (push_up_told ? 200 : 400)) {
        // Being told to push up halves the gap needed between the defensive line and the ball's
        // aim, from more than 400 to more than 200.
        tactical_position_for(aim_x, aim_y, to_x, to_y, own_side_in_possession, 0, 0);
    } else {
        return false;
    }
    // This floor is applied after every branch, so it also overrides the limits against the ball
    // set above.
    to_y = pitch(std::max(own(to_y), least_depth));
    set_off_ball_decision(to_x, to_y, get_sprinting_speed(), 16, ME_PUSH_UP);
    return true;
}

// ---- Restarts

bool MATCH_PLAYER::decide_goal_kick_shape()
{
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    const auto pitch = [this](int32_t own_y) { return attacks_up ? own_y : pitch_max_y - own_y; };
    const MATCH_PLAYER *foremost = opposition->most_advanced_player;
    const bool back = is_defender();
    // Other players get false with the decision untouched, leaving the caller to place them.
    if (!(back || is_central_striker()))
        return false;
    int32_t to_x = 0, to_y = 0;
    get_tactical_position(to_x, to_y, 0);
    if (foremost) {
        // Nobody placed here drops behind the opposition's foremost man, except that a defender
        // may be 30 deeper. With that man at depth 400, a defender's place of 350 becomes 370 and
        // a striker's becomes 400.
        const int32_t floor = own(foremost->y) - (back ? 30 : 0);
        to_y = pitch(std::max(own(to_y), floor));
    }
    const int32_t distance = get_distance_to(to_x, to_y, false);
    const int32_t run_speed = distance < 201   ? get_walking_speed()
                              : distance < 401 ? get_running_speed()
                                               : get_sprinting_speed();
    set_off_ball_decision(to_x, to_y, run_speed, 2, ME_MOVE_TO_TACTIC_POS);
    return true;
}

// Takes the first of three steps that applies: get back onside, carry on a move to receive a
// throw, or hand over to set-piece positioning. It returns false without touching the decision if
// none does.
bool MATCH_PLAYER::decide_restart_onside_run()
{
    const int32_t margin = get_offside_margin(team, y);
    // The same threshold as in finish_set_piece_position, so both leave a man 40 short of the
    // line. A margin of 5 means going back 45, at a walk because it is below 11.
    if (is_in_opposition_half() && margin >= -39) {
        const int32_t back = margin + 40;
        const int32_t to_y = std::clamp(attacks_up ? y - back : y + back, 0, pitch_max_y);
        set_off_ball_decision(x, to_y, margin < 11 ? get_walking_speed() : get_running_speed(), 16, ME_MOVE_ONSIDE);
        return true;
    }
    if (current.action == ME_MOVE_TO_RECEIVE_THROW || current.action == ME_CONTINUE_MOVE_TO_RECEIVE_THROW) {
        // Only the action changes here; the remaining fields of the decision keep whatever they
        // held before the call.
        decision.action = ME_CONTINUE_MOVE_TO_RECEIVE_THROW;
        return true;
    }
    if (ball_player && (ball_player->position_flags & 0x5c0)) {
        decide_set_piece_position();
        return true;
    }
    return false;
}

// ---- While a keeper holds the ball, and getting onside

void MATCH_PLAYER::decide_keeper_holding_position()
{
    const MATCH &m = *match;
    const bool ours = own_side_in_possession != 0;
    int32_t to_x = 0, to_y = 0;
    tactical_position_for(m.ball_x, m.ball_y, to_x, to_y, own_side_in_possession, 0, 0);
    const int32_t distance = get_distance_to(to_x, to_y, false);
    int32_t run_speed = get_running_speed();
    int32_t flags = 4;
    // He walks within 200 and runs beyond that. Past 400 the speed stays at a run and only the
    // movement flags change.
    if (distance < 201) {
        run_speed = get_walking_speed();
        flags = ours && !is_central_striker() ? 64 : 4;
    } else if (distance > 400) {
        flags = ours ? 16400 : 1040;
    }
    // Checked on the place, not on where he stands now. A place closer than 60 to being offside is
    // moved to 60 short of the line or the ball, whichever is further upfield: attacking up with
    // the line at 700 and the ball at 650 gives 640.
    if (get_offside_margin(team, to_y) >= -59) {
        const int32_t line = opposition->defensive_line_y;
        to_y = attacks_up ? std::max(line, m.ball_y) - 60 : std::min(line, m.ball_y) + 60;
    }
    set_off_ball_decision(to_x, std::clamp(to_y, 0, pitch_max_y), run_speed, flags, ME_MOVE_TO_TACTIC_POS);
}

// Returns true only when it has ordered a move back onside. A player behind the ball, in his own
// half, not in an attacking position or failing his off-the-ball roll is left to the steps that
// follow.
bool MATCH_PLAYER::decide_open_play_onside_run(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const bool level_or_ahead = attacks_up ? y >= m.ball_y : y <= m.ball_y;
    if (!level_or_ahead || !is_in_opposition_half() || !is_attacking_position() || roll_off_the_ball() == 0)
        return false;
    const bool ours = own_side_in_possession != 0;
    // How far short of the line he must be. When a teammate has the ball wide in the opposition
    // half and he is not wide himself, the allowance shrinks to 20, or to 0 in the attacking
    // third, so he can hold a higher place for the delivery.
    int32_t allowed = ours ? 40 : 60;
    const MATCH_PLAYER *b = ball_player;
    if (b && b->team == team && b != this && is_point_in_opposition_half(b->x, b->y) && b->is_x_wide_of_area(b->x) &&
        !is_wide_of_area())
        allowed = b->is_in_attacking_third() ? 0 : 20;
    // Standing exactly at the allowance is enough: with 40, a margin of -40 leaves him alone and
    // -39 sends him back.
    const int32_t margin = get_offside_margin(team, y);
    if (margin <= -allowed)
        return false;
    const int32_t line = opposition->defensive_line_y;
    const int32_t to_y = attacks_up ? std::max(line, m.ball_y) - allowed : std::min(line, m.ball_y) + allowed;
    // A walk is the floor. He moves faster if his side has the ball or he is more than 50 beyond;
    // between 11 and 50 he runs only if his effort roll succeeds.
    int32_t run_speed = get_walking_speed();
    if (ours || margin > 50)
        run_speed = values.effort_roll != 0 ? get_fast_running_speed() : get_running_speed();
    else if (margin > 10 && values.effort_roll != 0)
        run_speed = get_running_speed();
    set_off_ball_decision(x, std::clamp(to_y, 0, pitch_max_y), run_speed, ours ? 2 : 16, ME_MOVE_ONSIDE);
    return true;
}

// ---- Runs

void MATCH_PLAYER::stamp_zone_cell(int32_t at_x, int32_t at_y) const
{
    // The size test prevents a division by zero, and the clamps put a point on the far edge, whose
    // quotient is one past the end, into the last cell.
    if (!match || match->zone_size_x <= 0 || match->zone_size_y <= 0)
        return;
    const int32_t column = std::clamp(at_x / match->zone_size_x, 0, MATCH::zone_columns - 1);
    const int32_t row = std::clamp(at_y / match->zone_size_y, 0, MATCH::zone_rows - 1);
    if (MATCH_ZONE *cell = match->get_zone_cell(column, row))
        cell->last_used_tick = match->now;
}

// Tries a channel run, an overlap, a run into space and finally the mentality test. The first to
// succeed fills the decision and returns true; a failed attempt falls through to the next, so
// their order sets the priority.
bool MATCH_PLAYER::decide_runs(OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    const auto pitch = [this](int32_t own_y) { return attacks_up ? own_y : pitch_max_y - own_y; };
    const int32_t teamwork = get_teamwork_roll(values);
    MATCH_PLAYER *b = ball_player;
    const bool covering = covered_teammate && covered_teammate != this;
    if (!b || (covering && teamwork + values.decisions_roll != 0) || is_goalkeeper())
        return false;
    const MATCH_PLAYER *mark = marking_target;
    // He gives up all runs to stay with a distant, highly rated opponent whose reputation exceeds
    // his own team's, unless his teamwork roll fails or his mentality is 15 or more.
    if (mark && get_distance_to(mark->x, mark->y, false) > 150 && mark->national_reputation > team->reputation &&
        mark->rating_points > 6000 && teamwork != 0 && get_mentality_level() < 15)
        return false;

    const bool ours = own_side_in_possession != 0;
    const bool teammate_on_ball = b->team == team && b != this;
    const int32_t other_line = opposition->defensive_line_y;
    const bool line_beyond_ball = own(other_line) - own(m.ball_y) > 150;
    const bool ball_in_attacking_third = is_point_in_attacking_third(m.ball_x, m.ball_y);
    const int32_t left_x = attacks_up ? channel_x : pitch_max_x - channel_x;
    const int32_t right_x = attacks_up ? pitch_max_x - channel_x : channel_x;

    // 1. A run into a channel.
    const auto beats_pace = [this](int32_t number) { return number < roll_pace(); };
    if (is_central_striker() && ours && !ball_in_attacking_third && line_beyond_ball &&
        beats_pace(random(20) - values.effort_roll)) {
        int32_t draw = -1, product = 0;
        // One draw and one product serve both flanks, so failing on the left gives no second
        // chance on the right. Rolls of 3 and 4 make 12: a draw of 11 passes and 12 fails. The
        // rolls sit in separate statements because C++ does not fix the order of operands in a
        // product.
        const auto chosen = [&]() {
            if (draw < 0) {
                draw = random(20);
                product = roll_off_the_ball();
                product *= roll_teamwork();
            }
            return draw < product;
        };
        int32_t to_x = -1;
        if ((attacking_position_flags & 0x300) && !is_in_right_channel() &&
            count_teammates_near_left_corner(false) == 0 && chosen())
            to_x = left_x;
        else if ((attacking_position_flags & 0x600) && !is_in_left_channel() &&
                 count_teammates_near_right_corner(false) == 0 && chosen())
            to_x = right_x;
        // The corner must also be more than 200 from the ball. If it is not, the overlap is tried
        // next.
        if (to_x >= 0 && get_distance(to_x, other_line, m.ball_x, m.ball_y) > 200) {
            set_off_ball_decision(to_x, other_line, get_sprinting_speed(), 16, ME_MOVE_INTO_CHANNEL);
            return true;
        }
    }

    // 2. An overlap down his flank.
    if (!(position_flags & 0x700) && goal_side && ball_distance <= 200 && is_defensive_position() && ours &&
        !ball_in_attacking_third && teammate_on_ball && b->is_x_wide_of_area(b->x) && line_beyond_ball) {
        // A lower number is easier to beat with pace. A draw of 12 with an effort roll of 2 gives
        // 10; a man who runs forward often and rolls 3 off the ball brings that down to 2.
        int32_t n = random(20) - values.effort_roll;
        if (runs_forward_often())
            n -= roll_off_the_ball() + 5;
        if (beats_pace(n)) {
            // His position, the channel he is in and the side the ball carrier is on must all
            // agree, so he overlaps only outside a teammate on his own flank.
            int32_t to_x = -1;
            if (is_left_flank_position() && is_in_left_channel() && b->is_wide_on_left() &&
                count_teammates_near_left_corner(false) == 0)
                to_x = left_x;
            else if (is_right_flank_position() && is_in_right_channel() && b->is_wide_on_right() &&
                     count_teammates_near_right_corner(false) == 0)
                to_x = right_x;
            if (to_x >= 0) {
                set_off_ball_decision(to_x, other_line, get_sprinting_speed(), 16, ME_OVERLAP);
                return true;
            }
        }
    }

    // 3. A run into space.
    int32_t word = 0;
    // The word below steers find_space: above 0 it starts a search, while 0 and -1 both mean none.
    // Counter_way changes how offside is handled once a space is found.
    bool counter_way = values.counter_attack != 0;
    if (b->through_on_goal && is_in_attacking_third()) {
        word = 530;
        counter_way = true;
    } else if (teammate_on_ball && b->is_x_wide_of_area(b->x) && b->is_in_attacking_third() && is_central_striker()) {
        // Setting -1 keeps him out of the later branches that could start a run. The mentality
        // test then refuses central strikers as well, so he ends up holding his place.
        word = -1;
    } else if (teammate_on_ball && (is_facing(b->x, b->y, 250, nullptr) || ball_distance <= 150) &&
               (ball_order <= 3 || !(position_flags & 0x700)) && b->is_facing(x, y, 250, nullptr) &&
               ball_distance < 400 &&
               [&]() {
                   const int32_t off_ball = roll_off_the_ball();
                   return off_ball * roll_teamwork() > 5;
               }() &&
               !is_central_defender()) {
        // Without a counter-attack this gives 788 for a central midfielder and 790 for others,
        // both with bit 256 set, which selects movement flag 64 further down. On a counter it
        // gives 532 or 534, where the bit is clear and flag 16 is used.
        word = (is_central_midfielder() ? 528 : 530) + (values.counter_attack ? 0 : 256) + 4;
    } else if (ours) {
        if (has_free_role() && roll_off_the_ball() != 0) {
            word = 530;
        } else {
            // The rolls are made only for a central defender outside the attacking zone. For him a
            // total of 5 or less lets him go forward, so good rolls keep him at home.
            const bool not_stopper = !is_central_defender() || is_in_attacking_zone() || [&]() {
                const int32_t t = roll_teamwork();
                return t + values.positioning_roll + values.decisions_roll <= 5;
            }();
            // The last case lets a run into space already under way continue until its plot ends,
            // even for a defensive player with the ball further back.
            const bool free_to_go =
                !is_defensive_position() || (b && is_point_in_attacking_zone(m.ball_x, m.ball_y)) ||
                ((current.action == ME_MOVE_INTO_SPACE || current.action == ME_CONTINUE_MOVE_INTO_SPACE) &&
                 m.now < plot_end_tick);
            // Taking an already drawn number forces the draw to happen before the pressure or
            // off-the-ball value is fetched, which keeps the order of random numbers fixed.
            const auto below = [](int32_t number, int32_t bound) { return number < bound; };
            const auto pressed = [&]() {
                const int32_t number = random(50);
                return below(number, get_pressure());
            };
            const auto keen = [&]() {
                const int32_t number = random(20);
                return below(number, roll_off_the_ball());
            };
            if (not_stopper && free_to_go && pressed() && keen() &&
                (!is_attacking_position() || is_in_attacking_zone() ||
                 get_point_distance_to_attacked_goal(m.ball_x, m.ball_y) >= get_distance_to_attacked_goal()))
                word = 530;
        }
    }
    if (word > 0) {
        int32_t to_x = 0, to_y = 0;
        if (find_space(to_x, to_y, nullptr, word, -1, -1)) {
            // The cell is stamped as soon as a space is found, before the offside test, so it is
            // marked as used even if the run is then dropped.
            stamp_zone_cell(to_x, to_y);
            const int32_t flags = (word & 256) ? 64 : 16;
            const int32_t margin = get_offside_margin(team, to_y);
            // On a counter the run always goes ahead, brought back to at most 60 beyond the line:
            // a margin of 90 costs 30 of depth. Otherwise a place in the opposition half must be
            // more than 40 short of the line.
            if (counter_way) {
                if (margin > 60)
                    to_y = pitch(own(to_y) - (margin - 60));
                set_off_ball_decision(to_x, to_y, get_sprinting_speed(), flags, ME_MOVE_INTO_SPACE);
                return true;
            }
            if (is_point_in_own_half(to_x, to_y) || margin < -40) {
                set_off_ball_decision(to_x, to_y, get_sprinting_speed(), flags, ME_MOVE_INTO_SPACE);
                return true;
            }
        }
    }

    // 4. The mentality test.
    return decide_space_after_mentality(values);
}

// A last chance to go forward, for a side in possession. Passing the mentality draw only opens a
// series of further draws, and a success is handed to run_into_space_after_mentality, which always
// produces a run.
bool MATCH_PLAYER::decide_space_after_mentality(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const int32_t level = get_mentality_level();
    const bool late_push = team->manager && team->manager->chasing_game;
    const bool pushing = late_push || team->counter_attacking;
    const int32_t n = random(20) + 12;
    // A draw of 5 makes n 17, so mentality 18 is needed. Chasing the game or counter-attacking
    // waives this, but not the exclusion of central strikers and the deepest man.
    if (!own_side_in_possession || team->deepest_player == this || is_central_striker() || (n >= level && !pushing))
        return false;
    int32_t s = random(10);
    s += roll_teamwork();
    s += roll_teamwork();
    // The run comes outright only if the draw and both teamwork rolls are 0; any teamwork at all
    // makes him weigh it further.
    bool runs = s == 0;
    if (!runs && runs_forward_often()) {
        const int32_t first = random(20);
        // The first number is drawn on its own line so that it always precedes the second. A
        // higher mentality widens the second draw and so favours the run.
        runs = first < random(level + 5);
    }
    if (!runs) {
        const int32_t q = random(450 - 20 * level);
        const int32_t flair = roll_flair();
        // At mentality 15 the draw is below 150 and the square adds 9. Flair 4 times off the ball
        // 5 gives 29 in total, so 28 passes and 29 does not.
        const int32_t r = flair * roll_off_the_ball() + (level - 12) * (level - 12);
        if (q >= r) {
            // Failing that comparison is final unless the side is pushing; then the odds are far
            // better than in the other branch, and best for players who are not defenders.
            if (!pushing)
                return false;
            if (is_central_defender())
                runs = !is_point_in_defensive_third(m.ball_x, m.ball_y) && random(30) == 0;
            else if (is_defender())
                runs = random(3) == 0;
            else
                runs = random(2) == 0;
        } else {
            if (is_central_defender()) {
                runs = is_point_in_opposition_half(m.ball_x, m.ball_y) && random(200) == 0;
            } else if (is_defender()) {
                const bool near = ball_player && get_distance_to(ball_player->x, ball_player->y, false) <= 300;
                runs = random(near ? 10 : 200) == 0;
            } else {
                runs = random(50 - 2 * level) == 0;
            }
        }
    }
    if (!runs)
        return false;
    run_into_space_after_mentality(values);
    return true;
}

// Always sets a decision: either the space found or a place short of the opposition's last man,
// corrected for offside if it lies in their half.
void MATCH_PLAYER::run_into_space_after_mentality(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    const auto pitch = [this](int32_t own_y) { return attacks_up ? own_y : pitch_max_y - own_y; };
    int32_t to_x = 0, to_y = 0;
    if (find_space(to_x, to_y, nullptr, 512, -1, -1)) {
        stamp_zone_cell(to_x, to_y);
    } else {
        get_tactical_position(to_x, to_y, 0);
        const MATCH_PLAYER *their_last = opposition->deepest_player;
        // Without a last man, the 60 added here cancels the 60 taken off below, leaving his
        // tactical depth. With that man at 800 and the ball at 850, he goes to 790.
        int32_t reference = their_last ? own(their_last->y) : own(to_y) + 60;
        if (ball_player)
            reference = std::max(reference, own(ball_player->y));
        to_y = pitch(reference - 60);
    }
    if (is_point_in_opposition_half(to_x, to_y)) {
        // A counter-attack forgives 100: a true margin of 59 counts as -41 and passes, while 60
        // counts as -40 and pulls him to 10 short of the line or ball.
        const int32_t margin = get_offside_margin(team, to_y) - (values.counter_attack ? 100 : 0);
        if (margin >= -40) {
            const int32_t line = opposition->defensive_line_y;
            to_y = attacks_up ? std::max(line, m.ball_y) - 10 : std::min(line, m.ball_y) + 10;
        }
    }
    set_off_ball_decision(to_x, std::clamp(to_y, 0, pitch_max_y), get_sprinting_speed(), 16, ME_MOVE_INTO_SPACE);
}

// ---- The set-piece step and the shape or marking

bool MATCH_PLAYER::take_restart_position(bool restart_side_on_ball)
{
    MATCH &m = *match;
    if (m.restart_side) {
        // Callers passing true refuse a set-piece place once the other side has the ball, even
        // though the restart side is still recorded.
        if (restart_side_on_ball && ball_player && ball_player->team != m.restart_side)
            return false;
        // A named taker keeps players in set-piece positions however long the restart takes;
        // without one they hold only for the recent period.
        if (m.set_piece_taker || m.now - m.restart_ordered_tick < restart_recent_ticks) {
            decide_set_piece_position();
            return true;
        }
        return false;
    }
    const int32_t code = current.action;
    // With the restart over, certain roles linger for a short time so that players do not abandon
    // their places at once. Three of the codes count only for central strikers.
    const bool kept = code == 1206 || code == 1401 || code == 1602 ||
                      (is_central_striker() && (code == 1208 || code == 1404 || code == 1604));
    if (m.data_version < 102 || !kept || m.now - m.restart_ordered_tick >= restart_recent_ticks)
        return false;
    decision = current;
    // The kept place wanders by up to 20 in each direction around the current target, with x drawn
    // before y.
    decision.x = current.x + random_between(-20, 20);
    decision.y = current.y + random_between(-20, 20);
    return true;
}

// Decides one of three courses: keep the current action, take a restart place, or fall into shape
// and marking. The fallback ends in decide_tactical_position, so a decision is set in the end.
void MATCH_PLAYER::decide_set_piece_step(OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    if (m.restart_side && (current.action == 1200 || current.action == 1201)) {
        decision = current;
        return;
    }
    // Both numbers are drawn before the test, so the random sequence advances by the same steps
    // even when a ball player makes the outcome certain.
    const int32_t n = random(5);
    const int32_t anticipation = roll_anticipation();
    const MATCH_PLAYER *receiver = m.expected_receiver;
    const bool receiver_busy =
        receiver && (receiver->current.action == 205 || receiver->current.action == 207);
    if ((n < anticipation && (values.positioning_roll != 0 || values.decisions_roll != 0)) || ball_player ||
        receiver_busy || is_shape_marking_code(current.action)) {
        if (take_restart_position(true))
            return;
        decide_shape_or_marking(values);
        return;
    }
    // With no ball player and a failed read of play he marks if he can, and otherwise skips the
    // move behind the ball, which the other route allows.
    if (take_restart_position(false) || decide_marking(values, true))
        return;
    decide_behind_ball_or_position(values, false);
}

void MATCH_PLAYER::decide_shape_or_marking(OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    // Failing both rolls costs him the chance to pick up a man, but a player already marking is
    // not shaken off by it.
    if (values.decisions_roll == 0 && values.anticipation_roll == 0 && !is_marking_code(current)) {
        decide_behind_ball_or_position(values, true);
        return;
    }
    if (own_side_in_possession || is_point_in_attacking_third(m.ball_x, m.ball_y)) {
        if (m.restart_side && is_set_piece_marking_role(current.action)) {
            if (!decide_marking(values, false))
                decide_behind_ball_or_position(values, true);
            return;
        }
        const MATCH_PLAYER *mark = marking_target;
        // His man is no threat if he is outside his attacking third, is not a central striker and
        // is not about to receive the ball; having no man counts the same.
        const bool harmless = !mark || (!mark->is_in_attacking_third() && !mark->is_central_striker() &&
                                        !(mark == m.expected_receiver && m.expected_reception_tick >= m.now));
        const bool teammate_on_ball = m.ball_player && m.ball_player->team == team;
        // The ball is no reason to mark if it is outside his own area, was last passed by his
        // keeper or is held by a teammate. Only when both this and the test above hold does he
        // leave his man for his place.
        const MATCH_PLAYER *keeper = values.keeper;
        const bool safe = !is_point_in_own_area(m.ball_x, m.ball_y) || (keeper && m.last_passer == keeper) ||
                          teammate_on_ball;
        if (harmless && safe) {
            decide_behind_ball_or_position(values, true);
            return;
        }
    }
    if (!decide_marking(values, false))
        decide_behind_ball_or_position(values, true);
}

// ---- Behind the ball, covering the keeper and the tactical position

void MATCH_PLAYER::decide_behind_ball_or_position(OFF_BALL_VALUES &values, bool behind_ball)
{
    // The two conditional moves come first because decide_tactical_position always sets a decision
    // and would leave them no chance.
    if (behind_ball && decide_move_behind_ball(values))
        return;
    if (decide_cover_keeper(values))
        return;
    decide_tactical_position(values);
}

// For a defender or the deepest man caught on the wrong side of the ball. Any failed test returns
// false with the decision untouched, and the caller moves on to the next option.
bool MATCH_PLAYER::decide_move_behind_ball(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    const auto pitch = [this](int32_t own_y) { return attacks_up ? own_y : pitch_max_y - own_y; };
    const bool deepest = team->deepest_player == this;
    const bool near_first = ball_order <= 2;
    if (goal_side || !(is_defender() || deepest) || !(near_first || ball_player_order == 1) || ball_distance <= 50)
        return false;
    // He is not dragged out to a wide ball unless he is one of the two nearest in ball order;
    // being first in the other order is not enough.
    if (is_central_defender() && ball_player && !near_first && is_x_wide_of_area(m.ball_x))
        return false;
    if (is_in_own_area())
        return false;
    const MATCH_PLAYER *receiver = m.expected_receiver;
    if (receiver && marking_target == receiver && !is_dribble_code(receiver->current.action))
        return false;
    // The goal his man attacks is the one he defends, so this keeps him with an opponent who is
    // already nearer to it than he is.
    if (marking_target && marking_target->get_distance_to_attacked_goal() < get_distance_to_own_goal())
        return false;
    if (values.positioning_roll == 0)
        return false;
    int32_t to_x = 0, to_y = 0;
    get_tactical_position(to_x, to_y, 0);
    // The deeper of the two depths wins. A ball at 600 with a place at 300 gives 300; a ball at
    // 150 gives 130, below least_depth, because staying behind the ball matters more there.
    const int32_t behind = own(m.ball_y) - 20;
    const int32_t place = std::max(own(to_y), least_depth);
    set_off_ball_decision((centre_x + 2 * to_x) / 3, std::clamp(pitch(std::min(behind, place)), 0, pitch_max_y),
                          get_sprinting_speed(), 16, ME_MOVE_BEHIND_BALL);
    return true;
}

// Sends a man to the goal line when the keeper has left his six-yard box and the ball is deep in
// the area at an opponent's feet or loose.
bool MATCH_PLAYER::decide_cover_keeper(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const MATCH_PLAYER *keeper = values.keeper;
    if (!keeper || own_side_in_possession || !is_near_own_goal_line(m.ball_x, m.ball_y) ||
        !is_point_in_own_area(m.ball_x, m.ball_y) || keeper->is_in_own_six_yard_box())
        return false;
    const int32_t mine = get_distance_to_own_goal();
    const MATCH_PLAYER *b = ball_player;
    // He qualifies if he is less than 100 further from goal than the keeper, or if he is within
    // 150 of it and goal side of an opponent on the ball.
    const bool behind_keeper = mine < keeper->get_distance_to_own_goal() + 100;
    const bool chaser = b && b->team != team && b->get_distance_to_attacked_goal() > mine && mine <= 150;
    if (!behind_keeper && !chaser)
        return false;
    int32_t to_x = 0, to_y = 0;
    get_tactical_position(to_x, to_y, 0);
    // Squeezes the whole pitch width into 30 either side of the goal's centre: with a width of
    // 1000, an x of 250 gives 15 - 30, so 15 left of centre. The lower bound of 1 prevents
    // division by zero.
    set_off_ball_decision(centre_x + to_x * 60 / std::max(pitch_max_x, 1) - 30, get_defended_goal_line(),
                          get_sprinting_speed(), 4096, ME_MOVE_TO_COVER_KEEPER);
    return true;
}

// The last resort of the off-ball steps, so it always sets a decision. It starts from the shared
// tactical position and adjusts depth, speed, movement flags and offside in that order, each step
// reading what the earlier ones left.
void MATCH_PLAYER::decide_tactical_position(OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    const auto pitch = [this](int32_t own_y) { return attacks_up ? own_y : pitch_max_y - own_y; };
    const bool ours = own_side_in_possession != 0;
    const bool counter = team->counter_attacking != 0;
    const bool late_push = team->manager && team->manager->chasing_game;
    const int32_t level = get_mentality_level();
    const int32_t half = own(centre_y);
    const int32_t line = own(team->defensive_line_y);
    int32_t to_x = 0, to_y = 0;
    get_tactical_position(to_x, to_y, 0);
    // The working depth from his own line. Steps that lower it must write it back to to_y through
    // pitch, since the later tests and the final decision read to_y.
    int32_t at_y = own(to_y);

    // 1. Against the man he marks.
    const MATCH_PLAYER *mark = marking_target;
    if (mark && mark->get_offside_margin(opposition, mark->y) <= 20 && !counter && current.action != ME_PUSH_UP &&
        (is_defensive_position() || !ours)) {
        const int32_t teamwork = get_teamwork_roll(values);
        const int32_t his_y = own(mark->y);
        // For a distant, highly rated man, he goes no more than 100 further upfield than that man.
        if (teamwork != 0 && get_distance(to_x, to_y, mark->x, mark->y) > 150 &&
            mark->national_reputation > team->reputation && mark->rating_points > 6000 && level < 15)
            at_y = std::min(at_y, his_y + 100);
        // The lower the mentality, the further goal side he stays: 30 at level 5, 5 at level 10,
        // while level 14 allows 15 beyond his man. The cap itself is never deeper than the team's
        // defensive line.
        if (teamwork != 0 && !ours && level < 15 && !late_push)
            at_y = std::min(at_y, std::max(his_y - (55 - 5 * level), line));
        if (values.positioning_roll != 0)
            at_y = std::min(at_y, std::max(his_y - 30, line));
    }

    // 2. A defender does not chase a clearance upfield.
    if (ball_in_flight(m) && is_clearance_code(m.last_kick_code) && is_defender() && values.positioning_roll != 0)
        at_y = std::min(at_y, half - 100);
    to_y = pitch(at_y);

    // 3. How fast.
    const int32_t distance = get_distance_to(to_x, to_y, false);
    const bool target_near_attacked_goal = std::abs(get_attacked_goal_line() - to_y) <= 450;
    const bool in_an_area = is_point_in_own_area(to_x, to_y) || is_point_in_attacking_area(to_x, to_y);
    int32_t run_speed = get_running_speed();
    if ((counter && target_near_attacked_goal) || in_an_area ||
        (is_defender() && !ours && values.effort_roll != 0 && at_y < own(y)) || distance > 300) {
        run_speed = get_sprinting_speed();
    } else if (team->deepest_player && std::abs(y - team->deepest_player->y) <= 50) {
        const MATCH_PLAYER *foremost = opposition->most_advanced_player;
        const bool upfield = at_y > own(y) && (!foremost || at_y > own(foremost->y));
        if (upfield && values.decisions_roll != 0)
            run_speed = get_sprinting_speed();
    }
    // This comes after the sprint choices on purpose, since it cancels them: a short move does not
    // need a sprint, even inside an area.
    if ((ours && distance <= 60) || (distance <= 30 && ball_distance > 200))
        run_speed = get_running_speed();

    // 4. How he moves.
    int32_t flags = 4096;
    // The first matching case wins, so the order is a priority: an attacker arriving near goal
    // comes before the cautious movement of a deep defender.
    if ((counter || (is_attacking_position() && ours)) && target_near_attacked_goal) {
        flags = distance <= 120 ? 4096 : 16400;
    } else if (is_central_striker() && !ours && is_facing(to_x, to_y, 120, nullptr) && distance <= 200) {
        flags = 2;
    } else if (values.positioning_roll != 0 &&
               (team->deepest_player == this || (is_defender() && !ours && ball_player_order <= 2))) {
        // This case alone moves the place as well, holding him at least 30 inside his own half.
        // The speed chosen above still rests on the earlier place.
        at_y = std::min(at_y, half - 30);
        to_y = pitch(at_y);
        flags = ours ? 2 : 4096;
    } else if (is_goalkeeper() || ours ||
               (is_in_attacking_third() && is_point_in_attacking_third(m.ball_x, m.ball_y) && distance <= 200)) {
        flags = 2;
    } else if (goal_side && is_in_own_half() && std::abs(y - m.ball_y) > 200 && ball_order >= 3) {
        flags = 4;
    }

    // 5. Offside.
    if (is_point_in_opposition_half(to_x, to_y)) {
        const int32_t off_ball = roll_off_the_ball();
        const int32_t margin = get_offside_margin(team, to_y);
        // Correction starts 10 short of the line, or regardless of the margin if his off-the-ball
        // roll is 0.
        if (off_ball == 0 || margin >= -9) {
            const int32_t line_y = opposition->defensive_line_y;
            if (m.data_version >= 102) {
                const MATCH_BALL *ball = m.balls[0];
                int32_t bx = m.ball_x, by = m.ball_y, height = 0, pace = 0;
                if (ball)
                    ball->get_position_at(bx, by, height, pace, m.now + 8);
                // The ball 8 ticks ahead is used, because a player behind the ball is not offside
                // and the limit may move up with it.
                const int32_t limit = (attacks_up ? std::max(line_y, by) : std::min(line_y, by));
                const int32_t own_limit = own(limit) - 10;
                const int32_t own_to = own(to_y);
                const int32_t own_from = own(y);
                if (own_to > own_limit) {
                    // Already at or past the limit, he stands still instead of running further or
                    // turning back.
                    if (own_limit <= own_from || own_to == own_from) {
                        to_x = x;
                        to_y = y;
                    } else {
                        // He stops where his straight path meets the limit. From (400, 500)
                        // towards (600, 900) with a limit of 700, x becomes 400 + 200 * 200 / 400
                        // = 500. The divisor is positive here, since the target lies beyond the
                        // limit and he does not.
                        to_x = x + (to_x - x) * (own_limit - own_from) / (own_to - own_from);
                        to_y = pitch(own_limit);
                    }
                }
            } else {
                // Older data moves only the depth and keeps x, so he arrives at the line level
                // with his original target.
                to_y = attacks_up ? std::max(line_y, m.ball_y) - 10 : std::min(line_y, m.ball_y) + 10;
            }
        }
    }
    set_off_ball_decision(to_x, std::clamp(to_y, 0, pitch_max_y), run_speed, flags, ME_MOVE_TO_TACTIC_POS);
}
