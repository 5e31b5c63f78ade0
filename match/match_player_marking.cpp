// Marking and closing down off the ball: whom a player marks this tick, taking over a
// team-mate's job, marking at a goal kick and closing down the ball player or the
// opposing keeper.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Three neighbouring bits, 0x100, 0x200 and 0x400. The goal-kick test below masks position_flags
// with them and goes on when at least one is set.
constexpr uint16_t central_column = 0x700;
// Closing down keeps this far from the man unless the player goes in tight.
constexpr int32_t loose_offset = 15;
// Upper bound of the offset that follows his distance from the ball: at 12 from the ball he aims
// 12 off the man, at 45 he aims 30 off.
constexpr int32_t tight_offset_cap = 30;
// Used by the last way into closing down, which keeps this distance without a roll.
constexpr int32_t fixed_offset = 50;
constexpr int32_t close_down_code = ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER;
// Measured from the goal line the marker defends: y is 120 for a side that attacks up, pitch_max_y
// - 120 for the other.
constexpr int32_t penalty_spot_distance = 120;

// mark_man tests the same five codes inline at a restart, so a code added to one list has to be
// added to the other as well.
bool is_set_piece_marking_role(int32_t code)
{
    return code == 1111 || code == 1307 || code == 1503 || code == 1706 || code == 1806;
}

// With one of these codes a man counts as running with the ball even while has_ball is unset.
bool is_dribble_code(int32_t code)
{
    return code == 200 || code == 201 || code == 205 || code == 210 || code == 211 || code == 213 || code == 214;
}

// A player already on one of these moves is not put off by a fast dribbler in decide_closing_down.
bool is_move_to_ball_code(int32_t code)
{
    return code == 400 || code == 401 || code == 406 || code == 414 || code == 415 || code == 452;
}

// Where his plot has him at the tick.
void point_at(const MATCH_PLAYER &p, int32_t tick, int32_t &at_x, int32_t &at_y)
{
    // get_plot_state fills these four as well; they are dropped, since the callers want the place
    // alone.
    uint8_t action = 0;
    int16_t facing = 0;
    int32_t at_speed = 0, exertion = 0;
    // The outputs start as his present position, so they hold a usable point before the plot is
    // asked.
    at_x = p.x;
    at_y = p.y;
    p.get_plot_state(at_x, at_y, action, facing, at_speed, exertion, tick);
}

int32_t distance_between(const MATCH_PLAYER &a, const MATCH_PLAYER &b)
{
    return get_distance(a.x, a.y, b.x, b.y);
}

} // namespace

// A man who has left the play (sent off, substituted, carried off) is nobody's target.
MATCH_PLAYER *MATCH_PLAYER::get_live_target(MATCH_PLAYER *man)
{
    // Null in gives null out, so callers hand over fields such as marking_target or
    // expected_receiver without testing them first.
    if (!man)
        return nullptr;
    // An injured man who is still on the pitch counts as live. With a status outside these three
    // the result is the same null as for no man, so callers need a single test.
    const uint8_t s = man->pitch_status;
    return s == pitch_statuses::on_pitch || s == pitch_statuses::injured_on_pitch || s == pitch_statuses::on_pitch_held
               ? man
               : nullptr;
}

// Works through its rules in falling priority and returns at the first that fits: the search by
// find_man_to_mark when he marks zonally or has a set-piece role, then the assigned man, then the
// search again near his own goal. Null is an ordinary answer, for instance when no live man is
// assigned. The kind is passed on to the search untouched.
MATCH_PLAYER *MATCH_PLAYER::choose_marking_opponent(int32_t kind)
{
    if (!match || !team || !opposition)
        return nullptr;
    const MATCH &m = *match;
    const int32_t roll = roll_positioning();
    MATCH_PLAYER *assigned = get_live_target(assigned_marker_target);
    // A man-mark instruction whose man has left the play falls back to zonal marking. So does an
    // assigned man who has just kicked the ball or is expected to receive it, and so does a player
    // covering for a team-mate.
    const bool zonal = (instructions & 0x10000) || (has_man_mark_instruction() && !assigned) ||
                       opposition->counter_attacking || covered_teammate ||
                       (assigned && (assigned->is_last_kicker() || assigned == m.expected_receiver));
    // Without a live man already marked, the search needs a positioning roll other than 0. When
    // that fails the later rules still apply, so a zonal marker can yet end up with his assigned
    // man.
    if (zonal && !own_side_in_possession && (get_live_target(marking_target) || roll != 0))
        return find_man_to_mark(kind);
    // Unlike the zonal rule above, this one holds whichever side is in possession.
    if (m.restart_side && is_set_piece_marking_role(current.action))
        return find_man_to_mark(kind);
    if (has_man_mark_instruction() && assigned && get_distance_to(assigned->x, assigned->y, true) <= 200)
        return assigned;
    if (own_side_in_possession)
        return assigned;
    const int32_t own_line = get_defended_goal_line();
    // Both tests run along the length of the pitch alone: ball within 300 of the line he defends
    // and he within 450 of it. How far out wide either is makes no difference.
    if (std::abs(m.ball_y - own_line) <= 300 && std::abs(y - own_line) <= 450)
        return find_man_to_mark(kind);
    return assigned;
}

// Gives the distance to keep from the man. A larger product of tackling, aggression and work rate
// makes the second draw larger, and so the plain 15 likelier. Each yellow card takes 20 off the
// bound, 1000 becoming 980 after one, which makes the other result likelier: his distance from the
// ball, at most 30. A decisions roll of 0 gives 15 at once.
int32_t MATCH_PLAYER::get_close_down_offset(const OFF_BALL_VALUES &values) const
{
    const int32_t n = random(200);
    if (values.decisions_roll != 0) {
        const int32_t cautions = match_stats ? match_stats->yellow_cards : 0;
        const int32_t edge = match_tackling * match_aggression * match_work_rate - 20 * cautions;
        if (random(edge) < n)
            return std::min(ball_distance, tight_offset_cap);
    }
    return loose_offset;
}

// Sets a run to a point near where the man is about to be. For an outfield man the point lies
// between him and the centre of the goal defended; for a keeper it lies on the line from the
// keeper back to the player. It fills decision completely, so callers just return true after it.
void MATCH_PLAYER::close_down(const MATCH_PLAYER &man, const OFF_BALL_VALUES &values, int32_t offset, bool keeper)
{
    const MATCH &m = *match;
    int32_t at_x = 0, at_y = 0;
    point_at(man, m.now + 8, at_x, at_y);
    // A plot about to end shows less movement than the man is likely to make, so what it shows is
    // stretched to four ticks. If he moves 10 with two ticks left, the aim is 10 * 4 / 2 = 20
    // ahead of him. The lower bound of 1 keeps a plot that has already ended from dividing by
    // zero.
    if (!keeper && man.plot_end_tick <= m.now + 4) {
        const int32_t left = std::max(1, man.plot_end_tick - m.now);
        at_x = man.x + (at_x - man.x) * 4 / left;
        at_y = man.y + (at_y - man.y) * 4 / left;
    }
    int32_t to_x = at_x, to_y = at_y;
    if (keeper) {
        // Back along his own line to the keeper.
        const int16_t back = get_direction(at_x, at_y, x, y);
        to_x += direction_offset_x(back, offset);
        to_y += direction_offset_y(back, offset);
    } else {
        if (values.positioning_roll != 0) {
            // How far upfield of the man he is, negative when he is nearer his own goal. The aim
            // is then held at least gap on the goal side of the man. Attacking up, level with the
            // man gives 80, cut to 60; 40 goal-side gives 40; 80 or more goal-side gives 0, so no
            // extra depth is asked.
            const int32_t ahead = attacks_up ? y - man.y : man.y - y;
            const int32_t gap = std::clamp(ahead + 80, 0, 60);
            if (attacks_up)
                at_y = std::min(at_y, man.y - gap);
            else
                at_y = std::max(at_y, man.y + gap);
        }
        // Taken from the aim after its depth was corrected, so the offset is added on top of the
        // gap.
        const int16_t home = get_direction(at_x, at_y, centre_x, get_defended_goal_line());
        to_x = at_x + direction_offset_x(home, offset);
        to_y = at_y + direction_offset_y(home, offset);
    }
    // A higher effort roll makes the sprint likelier; at 0 he does no more than run.
    const int32_t run_speed = random(20) < values.effort_roll ? get_sprinting_speed() : get_running_speed();
    set_off_ball_decision(std::clamp(to_x, 0, pitch_max_x), std::clamp(to_y, 0, pitch_max_y), run_speed, 4,
                          close_down_code);
    // The decision is dated for the next tick however long the run is. A run in progress is
    // recognised by its action code and decided_at_tick, not by this tick.
    decision.tick = m.now + 1;
    // Later checks compare current.mark_index with team_list_index cut to int8_t in the same way,
    // so both sides must keep the cast.
    decision.mark_index = static_cast<int8_t>(man.team_list_index);
}

// ---- Marking at a goal kick

bool MATCH_PLAYER::decide_goal_kick_marking(const OFF_BALL_VALUES &)
{
    MATCH_PLAYER *man = get_live_target(assigned_marker_target);
    // Returning here leaves decision untouched, so a player without a live assigned man, or
    // outside the central positions, can still be given another move.
    if (!(position_flags & central_column) || is_attacking_position() || !man)
        return false;
    int32_t tactical_x = 0, tactical_y = 0;
    get_tactical_position(tactical_x, tactical_y, 0);
    int32_t to_x = man->x, to_y = man->y;
    man->get_plot_end(to_x, to_y);
    // 30 towards the goal he defends, which lies at low y for a side that attacks up.
    to_y += attacks_up ? -30 : 30;
    // The depth is halfway between the man and his own tactical place, while x stays the man's.
    // Attacking up, a man ending at y 400 and a tactical y of 250 give (370 + 250) / 2 = 310.
    to_y = std::clamp((to_y + tactical_y) / 2, 0, pitch_max_y);
    to_x = std::clamp(to_x, 0, pitch_max_x);
    const int32_t d = get_distance(x, y, to_x, to_y);
    // Walks up to 200, runs from 201 to 400 and sprints beyond that.
    const int32_t run_speed = d < 201 ? get_walking_speed() : d < 401 ? get_running_speed() : get_sprinting_speed();
    set_off_ball_decision(to_x, to_y, run_speed, 2, ME_MARK_OPPOSITE_AT_GOAL_KICK);
    decision.mark_index = static_cast<int8_t>(man->team_list_index);
    return true;
}

// ---- Taking over a team-mate's job

void MATCH_PLAYER::take_over_job(MATCH_PLAYER *mate)
{
    // The man to mark is chosen last because choose_marking_opponent reads covered_teammate and
    // the assigned man, so the take-over has to come before it.
    replace_teammate(mate);
    // Drops the stored tactical position, which belonged to the old job. Readers of the stored
    // point test this flag first, as decide_teammate_cover does for the team-mate.
    tactical_position_valid = 0;
    marking_target = choose_marking_opponent(0);
}

// Returns false on each path, even after a take-over: that changes whom he marks and which place
// is his, but decides no move for this tick.
bool MATCH_PLAYER::decide_teammate_cover(OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    MATCH_PLAYER *away = team->out_of_position_player;
    // Cover is one to one: the absent man must not be covered already, and this player must not be
    // covering somebody else.
    if (away && away != this && !away->covered_by && !covered_teammate) {
        const MATCH_PLAYER *job = get_live_target(away->assigned_marker_target);
        // A central defender leaves his own place just when the absent man's opponent has the ball
        // or is about to receive it.
        const bool fits = !is_central_defender() || (job && (job == ball_player || job == m.expected_receiver));
        // While his side has the ball, the gap is filled for a missing central defender and for
        // nobody else.
        if (fits && (!own_side_in_possession || away->is_central_defender()) &&
            get_teamwork_roll(values) + values.effort_roll + values.positioning_roll > 10) {
            int32_t to_x = away->tactical_position_x, to_y = away->tactical_position_y;
            // The stored position may be stale, so it is worked out afresh for the present ball
            // position unless the flag vouches for it.
            if (!away->tactical_position_valid)
                away->tactical_position_for(m.ball_x, m.ball_y, to_x, to_y, away->own_side_in_possession, 0, 0);
            const int32_t limit = is_defensive_position() && away->is_central_defender() ? 200 : 100;
            // Sideways distance counts half. A place 160 straight across measures 160 - 80 = 80
            // and is near enough for a limit of 100; 160 straight up the pitch measures 160 and is
            // not. The lambda captures by reference, so calling it again after to_y changes
            // measures the new place.
            const auto far = [&] { return get_distance(x, y, to_x, to_y) - std::abs(x - to_x) / 2 >= limit; };
            bool too_far = false;
            // A distant place is still taken by a player who is first of his team to it, unless he
            // is a central defender. The others get a second measurement with the place brought up
            // to the defensive line if it lay behind it.
            if (far() && (is_central_defender() || !is_team_first_to_point(to_x, to_y))) {
                const int32_t line = team->defensive_line_y;
                to_y = attacks_up ? std::max(to_y, line) : std::min(to_y, line);
                too_far = far();
            }
            if (!too_far)
                take_over_job(away);
        }
        return false;
    }
    // The second kind of cover is for a team-mate out wide with the ball. It is reached just when
    // the first part found nobody to consider, as that part returns even if it declined the job.
    MATCH_PLAYER *b = ball_player;
    if (b && b != this && b->team == team && !b->is_goalkeeper() && !covered_teammate && !is_central_defender() &&
        b->is_wide_of_area() && roll_off_the_ball() != 0) {
        int32_t tactical_x = 0, tactical_y = 0;
        get_tactical_position(tactical_x, tactical_y, 0);
        // Measures how close the team-mate is to this player's own lane: the tactical x, at a
        // depth halfway between the two of them. Within 120, and nearer than the team-mate is to
        // his own place, the two swap jobs.
        const int32_t d = get_distance(b->x, b->y, tactical_x, (b->y + tactical_y) / 2);
        if (d <= 120) {
            int32_t home_x = b->tactical_position_x, home_y = b->tactical_position_y;
            if (!b->tactical_position_valid)
                b->tactical_position_for(m.ball_x, m.ball_y, home_x, home_y, b->own_side_in_possession, 0, 0);
            if (d < get_distance(b->x, b->y, home_x, home_y) && !b->covered_by)
                take_over_job(b);
        }
    }
    return false;
}

// ---- Closing down

bool MATCH_PLAYER::decide_closing_down(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    MATCH_PLAYER *keeper = get_opposing_keeper();
    if (keeper && keeper == m.expected_receiver && keeper->team != team) {
        // Once he is after this keeper he carries on without passing the tests for a fresh start,
        // for as long as the keeper remains the expected receiver. The mark index tells the keeper
        // apart from another man closed down with the same code.
        const bool already = current.action == close_down_code &&
                             current.mark_index == static_cast<int8_t>(keeper->team_list_index);
        if (already || (values.effort_roll > 3 && ball_order < 3 &&
                        distance_between(*this, *keeper) < keeper->ball_distance + 100 && is_in_attacking_third())) {
            close_down(*keeper, values, get_close_down_offset(values), true);
            return true;
        }
    }
    MATCH_PLAYER *b = ball_player;
    if (!b || b->team == team || own_side_in_possession)
        return false;
    // Ticks since his present decision. It means something for closing down just together with
    // closing, since another action has a decided_at_tick too.
    const int32_t since = m.now - current.decided_at_tick;
    const bool closing = current.action == close_down_code;
    // Reach is 250 for the man first to the ball or to the ball player, for his marker, and for a
    // run less than four ticks old; it is 120 for the rest.
    const int32_t reach =
        ball_order == 1 || ball_player_order == 1 || marking_target == b || (closing && since < 4) ? 250 : 120;
    // At 14 or less he is already on the ball, which is no longer a matter of closing down. Two
    // markers on the man are enough.
    if (ball_distance <= 14 || ball_distance > reach || b->marker_count >= 2)
        return false;
    const bool runs_with_ball = is_dribble_code(b->current.action);
    // A ball 100 or more from a man who neither has it nor runs with it is not treated as his to
    // be closed down.
    if (!b->has_ball && !runs_with_ball && b->ball_distance >= 100)
        return false;
    // A floor under the condition margin. The same margin is weighed again further down against
    // the press draw.
    if (get_condition_margin() <= 333333)
        return false;
    if (runs_with_ball && b->speed > 75) {
        // Up to 120 degrees means the ball is not well behind the runner. Against such a run he
        // gives up, unless he is already going for the ball or has been closing down for at least
        // eight ticks.
        const int32_t turn = get_angle_difference(b->run_direction, get_direction(b->x, b->y, m.ball_x, m.ball_y));
        if (turn <= 120 && !is_move_to_ball_code(current.action) && !(closing && since >= 8))
            return false;
    }
    const MATCH_BALL *ball = m.balls[0];
    const bool asked = should_close_down();
    const bool standing_off = current.action == 408 || current.action == 418;
    // A player on code 408 or 418 stays with that move unless he is asked to close down and is
    // goal-side. When the ball player is no nearer to the ball than he is, the ball itself is the
    // thing to go for.
    if (b->ball_distance >= ball_distance || (standing_off && !(asked && goal_side)) || !ball || m.ball_z >= 15)
        return false;
    // Right on the man as he has it: the contact with the ball decides when there is one.
    if (m.ball_player && closing && since < 4 && ball_distance <= 20 && take_ball_contact())
        return true;
    // The first man goes to him readily, but less so to a man deep in his own end whom he
    // is not closing down yet.
    int32_t chance = random(10);
    if (closing || std::abs(b->y - b->get_defended_goal_line()) > 300)
        chance /= 2;
    const int32_t code = current.action;
    // The quick way in for the man first to the ball player. A central defender who has a man to
    // mark is kept out, and so is a player on one of four marking moves, who would otherwise drop
    // it for a single good draw.
    if (ball_player_order == 1 && chance < values.effort_roll && b->speed < 100 &&
        (!is_central_defender() || !marking_target) && code != 408 && code != 410 && code != 416 && code != 418) {
        close_down(*b, values, get_close_down_offset(values), false);
        return true;
    }
    // The price of pressing, to be beaten by his condition margin; recent exertion raises the
    // upper end of the draw. Being asked lowers it twice, by 50000 here and by 40 * 1250 = 50000
    // below. One point of the aggression roll is worth 5000, as is one of the work rate roll, 40 *
    // 125.
    int32_t press = random(recent_exertion * 200 + 600000) + 600000;
    press -= 5000 * roll_aggression();
    if (asked)
        press -= 50000;
    press += 40 * (-125 * roll_work_rate() - (asked ? 1250 : 0));
    const bool near_first = ball_order <= 2 || ball_player_order <= 2;
    // Willingness alone is not enough: he must also be among the first two to the ball or the man,
    // or be no defender and within 100, or have started less than four ticks ago. A player
    // covering for a team-mate is held back in each case.
    if (!((press < get_condition_margin() || (closing && since < 16)) && !covered_teammate &&
          (near_first || (!is_defender() && ball_distance <= 100) || (closing && since < 4))))
        return false;
    // A run younger than four ticks goes on without the remaining tests, which keeps him from
    // changing his mind from tick to tick.
    if (closing && since < 4) {
        close_down(*b, values, get_close_down_offset(values), false);
        return true;
    }
    // This is the pressure on the ball player, not a time. It lengthens the wait: with pressure 0
    // he must have had the ball for more than 24 ticks, with pressure 20 for more than 20 * 20 /
    // 20 + 24 = 44.
    const int32_t held = b->get_pressure();
    // The effort needed falls as possession lasts. After 48 ticks the left side is -48 / 8 + 10 =
    // 4, so a roll of 5 is enough.
    if (b->has_ball && m.now - b->possession_tick > held * held / 20 + 24 && (!is_defender() || ball_order <= 2) &&
        (b->possession_tick - m.now) / 8 + 10 < values.effort_roll) {
        close_down(*b, values, get_close_down_offset(values), false);
        return true;
    }
    // In his own area he does not leave another man for the ball player unless he is first to the
    // ball.
    if (ball_order != 1 && is_in_own_area() && marking_target && marking_target != b)
        return false;
    const int32_t own_line = get_defended_goal_line();
    if (asked && ball_distance <= 200) {
        // Distances of 14 and less were turned away above, so the bound is at least 15 / 10 = 1.
        // The farther the ball, the larger the draw that effort and teamwork have to beat.
        const int32_t edge = random(ball_distance / 10);
        if (edge < values.effort_roll + roll_teamwork() &&
            get_distance(m.ball_x, m.ball_y, centre_x, own_line) <= values.effort_roll * 20 + 500) {
            close_down(*b, values, get_close_down_offset(values), false);
            return true;
        }
    }
    // Two outcomes: the ordinary run at the end needs a draw below his effort and a ball within
    // ten times that effort, 60 for a roll of 6. Otherwise the stricter test inside this block may
    // still send him, at the fixed offset.
    const int32_t n = random(200);
    if (n >= values.effort_roll || values.effort_roll * 10 < ball_distance ||
        (is_defender() && values.positioning_roll != 0)) {
        const bool his_man = b == get_live_target(assigned_marker_target) && ball_player_order <= 2 &&
                             ball_distance <= 200;
        const MATCH_PLAYER *mark = marking_target;
        // Fails just for a mark who is out wide in the attacking third, and even then not if he is
        // goal-side and that mark is somebody other than the ball player.
        const bool mark_fits = (mark && mark != b && goal_side) || !mark || !mark->is_wide_of_area() ||
                               !mark->is_in_attacking_third();
        // He must also be nearer to his own goal than the ball player is, so this run starts from
        // in front of the man and is not a chase from behind.
        if (values.effort_roll != 0 && code != 408 && code != 410 && (his_man || ball_player_order == 1) &&
            (ball_distance <= 60 || std::abs(y - b->y) > ball_distance / 2) && !is_central_defender() &&
            b->plot_end_tick != m.now && mark_fits &&
            get_distance(x, y, centre_x, own_line) < b->get_distance_to_attacked_goal()) {
            close_down(*b, values, fixed_offset, false);
            return true;
        }
        return false;
    }
    close_down(*b, values, get_close_down_offset(values), false);
    return true;
}

// ---- Marking the ball player, the receiver or a man

namespace {

// Moves that count as marking already under way; should_mark_ball_player is more willing to let
// these go on than to start afresh.
bool is_marking_move(int32_t code)
{
    return code == 408 || code == 410 || (code >= 416 && code <= 419) || code == 422;
}

// The share of the way from the centre towards the ball a wide man draws the guard point:
// more the nearer he comes to the goal line he attacks.
void guard_share(int32_t line_distance, bool in_zone, int32_t &num, int32_t &den)
{
    // The share used outside the zone. Inside it the share is replaced below, from a half when
    // more than 300 from the goal line up to six sevenths at 60 or less. The bounds belong to the
    // nearer step: 300 gives two thirds, 301 a half.
    num = 1;
    den = 3;
    if (!in_zone)
        return;
    if (line_distance > 300)
        num = 1, den = 2;
    else if (line_distance > 240)
        num = 2, den = 3;
    else if (line_distance > 180)
        num = 3, den = 4;
    else if (line_distance > 120)
        num = 4, den = 5;
    else if (line_distance > 60)
        num = 5, den = 6;
    else
        num = 6, den = 7;
}

// The weight is the percentage of a. Above 100 the result passes a on the side away from b:
// blend(100, 200, 115) is (11500 - 3000) / 100 = 85. Callers clamp the result to the pitch for
// that reason too.
int32_t blend(int32_t a, int32_t b, int32_t weight)
{
    return (a * weight + b * (100 - weight)) / 100;
}

} // namespace

// Two modes. The first way keeps the man he already marks and gives up if there is none. The other
// chooses a man anew, then tries the ball player, the expected receiver and that man, in this
// order, and stops at the first that yields a move.
bool MATCH_PLAYER::decide_marking(OFF_BALL_VALUES &values, bool first_way)
{
    const MATCH &m = *match;
    if (first_way) {
        MATCH_PLAYER *man = get_live_target(marking_target);
        if (is_goalkeeper() || own_side_in_possession || !man ||
            (values.decisions_roll == 0 && values.anticipation_roll == 0))
            return false;
        return mark_man(*man, values, true);
    }
    int32_t tactical_x = 0, tactical_y = 0;
    // Neither result is read here. The marking tests that follow compare places with
    // tactical_position_x and tactical_position_y.
    get_tactical_position(tactical_x, tactical_y, 0);
    // Has to come before the two attempts below, as both weigh the ball player or receiver against
    // marking_target.
    marking_target = choose_marking_opponent(0);
    if (mark_ball_player(values) || mark_receiver(values))
        return true;
    MATCH_PLAYER *man = get_live_target(marking_target);
    // The ball player and the receiver were just turned down by their own tests, so they must not
    // come back in as an ordinary man to mark.
    if (is_goalkeeper() || !man || man == ball_player || man == m.expected_receiver)
        return false;
    return mark_man(*man, values, false);
}

// Decides without touching decision. Early tests send him away or let a marking run continue, the
// fourth asks whether the man is a danger at all, and then each of the lettered cases is enough by
// itself.
bool MATCH_PLAYER::should_mark_ball_player(MATCH_PLAYER &b, const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    const int32_t code = current.action;
    const bool marking = is_marking_move(code);
    const int32_t markers = b.marker_count;
    // The team count includes himself when he is goal-side, so he is taken out to leave the cover
    // given by others.
    const int32_t mates_goal_side = std::max(0, team->goal_side_count - (goal_side ? 1 : 0));
    const int32_t dy = std::abs(y - b.y);
    bool to_test_3 = false;
    // 1. A wide ball with cover goal-side is left to the man first to him.
    if (is_x_wide_of_area(m.ball_x) && mates_goal_side > 0 && ball_order > 1 && !b.through_on_goal_raw) {
        // The man first to the ball player skips the second test, too, and goes straight to the
        // third.
        if (ball_player_order == 1)
            to_test_3 = true;
        else if (!marking)
            return false;
    }
    // 2. Already marked by others.
    if (!to_test_3 && ball_player_order > 1 && ball_order > 1 && markers > 0) {
        // A marker under way may stay if the man is through on goal, or if he is his own man with
        // fewer than two markers and within 60 in depth. Anybody else must be goal-side and close:
        // within 100 when second to the man, within 50 when third.
        if (marking && (b.through_on_goal_raw || (markers < 2 && marking_target == &b && dy <= 60)))
            to_test_3 = true;
        else if (!(goal_side && ball_distance <= 50 * (4 - ball_player_order)))
            return false;
    }
    // 3. Keeping at it.
    if (marking) {
        // A run at this same man is kept for up to 16 ticks while its plot lasts. The mark index
        // matters because the marking codes alone do not say whom he was marking.
        if (m.now - current.decided_at_tick < 16 && m.now < plot_end_tick &&
            current.mark_index == static_cast<int8_t>(b.team_list_index))
            return true;
        if (&b == m.expected_receiver && !is_dribble_code(b.current.action))
            return true;
    }
    // 4. Whether he is a danger worth going to.
    MATCH_PLAYER *his_nearest = b.get_nearest_opponent();
    MATCH_PLAYER *my_nearest = get_nearest_opponent();
    // Nobody near him, or the nearest opponent at 60 or more, counts as loose.
    const bool loose_nearest = !his_nearest || b.get_distance_to(his_nearest->x, his_nearest->y, true) > 59;
    if (!(b.is_in_attacking_third() || markers == 0 || loose_nearest || ball_order < 3 - markers ||
          (ball_player_order == 1 && ball_distance <= 121) || b.through_on_goal))
        return false;
    if (his_nearest == this && (markers == 0 || goal_side || ball_distance <= 30))
        return true;
    MATCH_PLAYER *mark = get_live_target(marking_target);
    const bool b_wide = b.is_wide_of_area();
    const bool own_flank_side =
        (is_left_flank_position() && is_wide_on_left_of(b.x)) || (is_right_flank_position() && is_wide_on_right_of(b.x));
    // The goal the ball player attacks is the one this player defends, so these two distances can
    // be compared directly.
    const int32_t b_to_goal = b.get_distance_to_attacked_goal();
    const int32_t me_to_goal = get_point_distance_to_own_goal(x, y);
    const bool b_corner = b.is_in_attacking_corner_zone();
    // How far the ball player is pressed beyond the man marked: his pressure first.
    const auto pressed_beyond_mark = [&b, mark]() {
        // mark is used without a test, so each caller has to rule out a null mark earlier in the
        // same condition, as both cases below do.
        const int32_t his = b.get_pressure();
        return his - mark->get_pressure();
    };
    // a.
    if (my_nearest == &b && ((!mark && ball_player_order <= 2 && ball_distance <= 120) || mark == &b) &&
        (markers == 0 || goal_side) && markers + ball_player_order <= 3 &&
        (!is_central_defender() || is_point_in_own_area(b.x, b.y) ||
         get_distance(b.x, b.y, tactical_position_x, tactical_position_y) <= 150))
        return true;
    // b.
    const MATCH_PLAYER *fm = b.first_marker;
    // Covers the last man facing the most advanced opponent. If another marker came first, he
    // still goes when the ball player is at least as far from the goal as that marker. Leaving his
    // own man is accepted as long as the ball player's pressure exceeds that man's by 50 at most.
    if (opposition->most_advanced_player == &b && team->deepest_player == this && ball_player_order <= 2 &&
        (ball_player_order == 1 || !fm || fm == this ||
         b_to_goal >= fm->get_point_distance_to_own_goal(fm->x, fm->y)) &&
        (ball_order <= 2 || ((!is_central_defender() || !b_wide) && !own_flank_side)) &&
        (!mark || mark == &b || pressed_beyond_mark() < 51))
        return true;
    // c.
    if (ball_player_order == 1 && (!b_wide || b.get_opponents_near() == 0) && !b_corner &&
        (!is_defender() || !b.is_in_own_half()) && (!is_central_defender() || ball_order <= 1) &&
        (ball_order < 4 || std::abs(x - b.x) <= 200))
        return true;
    // d.
    int32_t end_x = b.x, end_y = b.y;
    b.get_plot_end(end_x, end_y);
    // Judged by where the man's run ends, so he can be met on the way into the attacking third.
    // The allowed distance shrinks with each marker: 150 with none, 110 with one, 70 with two.
    if (b.is_point_in_attacking_third(end_x, end_y) &&
        (ball_order == 1 || !his_nearest || his_nearest->ball_player_order != 1) &&
        ball_distance < 150 - 40 * markers && ball_player_order == 1 && (ball_distance <= 60 || dy > ball_distance / 2) &&
        !b_corner && (!is_central_defender() || !b_wide || b.get_pressure() < 51 || mark == &b))
        return true;
    // e.
    if (b.is_in_attacking_third() && !b_wide && b_to_goal > me_to_goal && ball_distance <= 180 &&
        (!mark || mark == &b ||
         (pressed_beyond_mark() <= 20 && ball_order <= 2 && markers == 0)))
        return true;
    // f.
    const MATCH_PLAYER *deepest = team->deepest_player;
    if (b_to_goal <= 450 && goal_side && (b.is_defender() || (!b.is_attacking_position() && b_to_goal > me_to_goal)) &&
        (!mark || mark->get_distance_to_attacked_goal() > 450) &&
        (get_distance(x, y, b.x, b.y) <= 120 ||
         (my_nearest && get_distance(x, y, my_nearest->x, my_nearest->y) <= 120)) &&
        ((deepest && std::abs(b.y - deepest->y) <= 100) || b.through_on_goal) &&
        (b.through_on_goal || (!(is_central_defender() && b_wide) && !own_flank_side)) && b.get_pressure() < 50)
        return true;
    // g.
    if (ball_player_order == 1 && b.get_point_distance_to_own_goal(b.x, b.y) > 450 && markers <= 2) {
        // The flags of his defending position are added unless he is covering for a team-mate,
        // when his own flank duties do not apply.
        const uint16_t flags = position_flags | (covered_teammate ? 0 : defending_position_flags);
        if ((b.is_wide_on_left() && (flags & 0xC00)) || (b.is_wide_on_right() && (flags & 0x180)) ||
            (b_wide && (flags & 0x200) && markers <= 1 && x - b.x < 150))
            return true;
    }
    // h.
    if (values.positioning_roll != 0 && b.through_on_goal_raw && markers == 0 &&
        std::abs(b.x - centre_x) > std::abs(x - centre_x) && dy <= 60 &&
        (ball_order < 4 - mates_goal_side || ball_distance < 180))
        return true;
    // Last resort for the deepest man with no cover behind him against an opponent through on
    // goal.
    return deepest == this && mates_goal_side == 0 && ball_distance <= 149 && b.through_on_goal;
}

// Builds a guard point on the goal side and a predicted point for the man, then places the target
// between them by a percentage w. The closer w is to 100, the tighter he marks. At the end he
// compares arrival times and drops off if he would come too late.
bool MATCH_PLAYER::mark_ball_player(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    MATCH_PLAYER *b = get_live_target(ball_player);
    if (!b || b->team == team || b == this || !should_mark_ball_player(*b, values))
        return false;
    const int32_t own_line = get_defended_goal_line();
    // 5. The guard point.
    int32_t guard_x = centre_x;
    if (b->is_wide_of_area()) {
        int32_t num = 1, den = 3;
        guard_share(std::abs(b->y - b->get_attacked_goal_line()), b->get_distance_to_attacked_goal() <= 450, num,
                    den);
        // The guard point moves from the goal centre towards the ball. With the ball 210 to one
        // side, a share of a half gives 105 and one of six sevenths gives 180.
        guard_x += (m.ball_x - guard_x) * num / den;
    }
    if (roll_positioning() != 0) {
        if (goal_side) {
            // Ten units for each point between his own two feet: 15 left and 10 right lean by 50.
            // The clamp keeps the point between the goal centre and the ball.
            const int32_t lean = 10 * (match_left_foot - match_right_foot);
            guard_x += attacks_up ? -lean : lean;
            guard_x = std::clamp(guard_x, std::min(centre_x, m.ball_x), std::max(centre_x, m.ball_x));
        }
    } else {
        guard_x += random_between(-60, 60);
    }
    int32_t guard_y = own_line;
    // Limits how far the weight can pull him off. With the guard point 300 away, a weight of 95
    // leaves him 15 from the man; without the cap the same weight would mean a looser distance far
    // from goal.
    if (get_distance(b->x, b->y, guard_x, guard_y) > 300) {
        const int16_t towards = get_direction(b->x, b->y, guard_x, guard_y);
        guard_x = b->x + direction_offset_x(towards, 300);
        guard_y = b->y + direction_offset_y(towards, 300);
    }
    // 6. His point.
    const bool faces_me = get_angle_difference(b->direction, get_direction(x, y, b->x, b->y)) > 130;
    int32_t bx = b->x, by = b->y;
    // Close to goal, already goal-side and with the man facing him, he looks two ticks ahead
    // instead of eight and aims 15 short of the man on his own side.
    if ((is_in_own_area() || (is_wide_of_area() && is_in_defensive_third())) && goal_side && faces_me) {
        point_at(*b, std::max(b->plot_end_tick, m.now + 2), bx, by);
        const int16_t back = get_direction(bx, by, x, y);
        bx += direction_offset_x(back, loose_offset);
        by += direction_offset_y(back, loose_offset);
    } else {
        point_at(*b, std::max(b->plot_end_tick, m.now + 8), bx, by);
    }
    // 7. How close to his point he stands.
    const int32_t b_to_goal = b->get_distance_to_attacked_goal();
    int32_t w = 98;
    if (b_to_goal > 119) {
        w = 95;
        // Adds 0 to 4: a man turned straight at the guard point gives 180 / 40 = 4, one turned
        // away gives 0.
        if (roll_positioning() != 0)
            w += (180 - get_angle_difference(b->direction, get_direction(b->x, b->y, guard_x, guard_y))) / 40;
        // A faster man is given more room, 4 points for each point of pace. Goal-side, half the
        // depth between player and ball is credited against that: with a gap of 5 and 30 in depth
        // the loss is 20 - 15 = 5. If the credit would cover the whole loss, the full 20 is taken
        // instead.
        const int32_t gap = b->pace - pace;
        const auto pace_terms = [&] {
            if (gap <= 0 || values.positioning_roll == 0)
                return;
            const int32_t half_dy = std::abs(y - m.ball_y) / 2;
            if (goal_side && 4 * gap >= half_dy)
                w += half_dy - 4 * gap;
            else
                w -= 4 * gap;
        };
        if ((b->is_point_in_attacking_third(bx, by) && !is_wide_of_area()) || std::abs(by - own_line) <= 120) {
            pace_terms();
        } else {
            w -= 5;
            pace_terms();
        }
        const bool man_marked = b->first_marker && b->first_marker->has_man_mark_instruction() &&
                                b->first_marker->assigned_marker_target == b && b->first_marker == this;
        // Floors, not settings: they undo part of the room given above when a tight job or a
        // dangerous place calls for closeness. The order counts, since just the first match
        // applies.
        if (man_marked || (has_man_mark_instruction() && get_live_target(assigned_marker_target) == b)) {
            w = std::max(w, 90);
        } else if (is_point_in_own_area(m.ball_x, m.ball_y)) {
            w = std::max(w, 80);
        } else if (values.positioning_roll != 0 && b_to_goal <= 160) {
            w = std::max(w, std::min(260 - b_to_goal, 90));
        } else if (goal_side && b->is_in_attacking_corner_zone()) {
            w = std::max(w, 80);
        } else if (!goal_side && ball_distance > 60 && !(b->is_in_attacking_corner_zone() && std::abs(y - b->y) <= 50)) {
            w = std::max(w + 12 - ball_distance / 5, 40);
        }
        // Angle at the ball player between this player and the guard point. Beyond 10 degrees off
        // that line he is pulled back towards it: 25 degrees costs 15, the loss stops at 30, and w
        // does not fall below 40.
        const int32_t turn =
            get_angle_difference(get_direction(b->x, b->y, x, y), get_direction(b->x, b->y, guard_x, guard_y));
        if (turn > 10)
            w = std::max(w - std::min(turn - 10, 30), 40);
    }
    // 8. The target between his point and the guard point.
    if (values.positioning_roll != 0 && goal_side && w > 90) {
        // Shifts the guard point to one side by the man's stronger foot, less for a good weaker
        // foot. A weaker foot of 5 gives 150, of which a weight of 95 passes on about 7 units.
        const int32_t lean = 200 - 10 * b->match_weaker_foot;
        const bool left_stronger = b->match_left_foot >= b->match_right_foot;
        guard_x += (left_stronger == b->attacks_up) ? -lean : lean;
    }
    int32_t to_x = std::clamp(blend(bx, guard_x, w), 0, pitch_max_x);
    int32_t to_y = std::clamp(blend(by, guard_y, w), 0, pitch_max_y);
    // A player already more than 10 goal-side, whose man will reach the ball before he reaches the
    // target, covers half of the sideways way and so stays more between the man and the goal.
    if (b->is_in_attacking_wide_zone() && !b->is_in_attacking_corner_zone() &&
        std::abs(to_y - b->get_attacked_goal_line()) > 60 && (attacks_up ? b->y - y : y - b->y) > 10 &&
        b->ball_distance - b->speed / 10 < get_distance(x, y, to_x, to_y) - speed / 10 &&
        get_distance(x, y, centre_x, own_line) < b_to_goal)
        to_x = (to_x + x) / 2;
    // 9. Who gets there first.
    const int32_t sprint = get_sprinting_speed();
    int32_t mine = estimate_arrival(to_x, to_y, sprint, 16);
    // With both rolls at 0 he misjudges his own arrival by a few ticks, which can tip the
    // comparison below either way.
    if (values.decisions_roll == 0 && values.anticipation_roll == 0)
        mine += random_between(-3, 4);
    int32_t flags = 16;
    int32_t code = ME_MOVE_TO_MARK_BALL_PLAYER;
    // The man will have finished his run first. Outside the defensive third he then retreats, by
    // 20 in depth when wide, and otherwise towards the spot in front of his goal.
    if (b->plot_end_tick < mine) {
        if (!is_in_defensive_third()) {
            if (is_x_wide_of_area(to_x)) {
                to_y = std::clamp(to_y + (attacks_up ? -20 : 20), 0, pitch_max_y);
            } else {
                // A man on the goal centre with the ball at his feet is 0 from both.
                const int32_t weight = ball_distance * 100 / std::max({b_to_goal, ball_distance, 1});
                const int32_t spot_y = attacks_up ? penalty_spot_distance : pitch_max_y - penalty_spot_distance;
                to_x = blend(centre_x, to_x, weight);
                to_y = blend(spot_y, to_y, weight);
            }
        }
        if (goal_side && ball_distance <= 60)
            flags = 4096;
        code = w < 100 ? ME_MOVE_TO_STAND_OFF_BALL_PLAYER : ME_MOVE_TO_MARK_BALL_PLAYER;
    }
    set_off_ball_decision(to_x, to_y, sprint, flags, code);
    decision.mark_index = static_cast<int8_t>(b->team_list_index);
    return true;
}

// Deals with an opponent the ball is on its way to. It works like the marking of the ball player,
// but around the expected meeting point, and sets decision only when it returns true.
bool MATCH_PLAYER::mark_receiver(const OFF_BALL_VALUES &values)
{
    const MATCH &m = *match;
    MATCH_PLAYER *r = get_live_target(m.expected_receiver);
    const MATCH_BALL *ball = m.balls[0];
    if (!r || !ball || r->team == team || r == ball_player)
        return false;
    MATCH_PLAYER *mark = get_live_target(marking_target);
    const int32_t apart = get_distance(x, y, r->x, r->y);
    // 1. Whether he is worth leaving his man for.
    const bool far_from_place = (is_central_defender() || ball_player_order != 1) && !is_point_in_own_area(r->x, r->y) &&
                                get_distance(r->x, r->y, tactical_position_x, tactical_position_y) > 150;
    // If the receiver is his nearest opponent the whole test is passed over. Otherwise he leaves
    // him alone when others press him, when he is in the corner zone or in a harmless place, or
    // from 200 away for a defender and 100 for others.
    if (get_nearest_opponent() != r && (mark != r || !is_point_in_own_half(r->x, r->y) || far_from_place) &&
        (r->get_pressure() > 19 || r->is_in_attacking_corner_zone() ||
         ((!r->is_in_attacking_third() || (is_central_defender() && is_wide_of_area())) &&
          !opposition->counter_attacking && !r->through_on_goal) ||
         apart >= (is_defender() ? 200 : 100)))
        return false;
    // 2. Where they meet the ball.
    int32_t at_x = 0, at_y = 0, height = 0, at_pace = 0;
    // If the receiver decided after the ball was struck, his run answers this ball and its flight
    // is followed. If not, the kick's target is the better guide.
    if (ball->plot_start_tick < r->current.decided_at_tick) {
        // A negative reception tick stands for none, and the maximum then falls back to eight
        // ticks ahead.
        const int32_t tick =
            values.anticipation_roll != 0 ? std::max(m.expected_reception_tick, m.now + 8) : m.now + 8;
        ball->get_position_at(at_x, at_y, height, at_pace, tick);
    } else if (values.anticipation_roll != 0) {
        at_x = ball->target_x;
        at_y = ball->target_y;
    } else {
        // Poor anticipation puts him halfway between where the receiver stands and where the ball
        // is aimed.
        at_x = (r->x + ball->target_x) / 2;
        at_y = (r->y + ball->target_y) / 2;
    }
    const int32_t own_line = get_defended_goal_line();
    if (values.positioning_roll != 0) {
        // Drops the point towards his own goal, but not inside 180 of the line: 210 away moves it
        // 30, 300 away moves it the full 50, 180 or less leaves it.
        const int32_t back = std::min(50, std::max(0, std::abs(at_y - own_line) - 180));
        at_y += attacks_up ? -back : back;
    }
    at_x = std::clamp(at_x, 0, pitch_max_x);
    at_y = std::clamp(at_y, 0, pitch_max_y);
    // 3. Too far up, or a more dangerous man of his own.
    if (is_defender() && values.decisions_roll != 0 && is_point_in_opposition_half(at_x, at_y))
        return false;
    // His own man takes precedence when he is at least as near to the goal. A last kick with code
    // 117 lifts that rule.
    if (mark && mark != r && m.last_kick_code != 117 &&
        r->get_distance_to_attacked_goal() >= mark->get_distance_to_attacked_goal())
        return false;
    // A run already on code 410 or 416 keeps its move flags, so repeating the decision does not
    // change how he moves midway.
    const int32_t flags =
        current.action == 410 || current.action == 416 ? current.move_flags : values.decisions_roll != 0 ? 1040 : 4096;
    // With a positioning roll of 0 he runs at the meeting point itself. A player already on code
    // 410 does not switch to that because of one bad roll.
    if (values.positioning_roll == 0 && current.action != 410) {
        // 5. Straight to the meeting point.
        set_off_ball_decision(at_x, at_y, get_sprinting_speed(), flags, ME_MOVE_TO_MARK_RECEIVING_PLAYER);
        decision.mark_index = static_cast<int8_t>(r->team_list_index);
        return true;
    }
    // 4. Standing off between the point and the goal.
    int32_t w = 98;
    if (get_distance(x, y, centre_x, own_line) > 119) {
        w = 95;
        if (roll_positioning() != 0)
            w += (180 - get_angle_difference(r->direction, get_direction(r->x, r->y, centre_x, own_line))) / 40;
        // Can take w past 100: a receiver 5 faster gives 95 + 20 = 115, and blend then aims beyond
        // the meeting point, away from goal.
        if (pace < r->pace)
            w += 4 * (r->pace - pace);
        const int32_t d = get_distance(x, y, at_x, at_y);
        // Starts at no loss just past 60 and grows from there; at 100 it is 24 - 40 = -16.
        if (d > 60)
            w += 24 - 2 * (d / 5);
        const bool his_man = has_man_mark_instruction() && get_live_target(assigned_marker_target) == r;
        // Applied after the gains and losses above. The low floor of 40 is for a receiver through
        // on goal outside the area, where dropping off far is allowed.
        const int32_t floor = his_man ? 90 : (is_point_in_own_area(r->x, r->y) || !r->through_on_goal) ? 80 : 40;
        w = std::max(w, floor);
    }
    int32_t guard_x = centre_x;
    if (r->is_wide_of_area()) {
        int32_t num = 1, den = 2;
        if (r->get_distance_to_attacked_goal() <= 450)
            guard_share(std::abs(r->y - r->get_attacked_goal_line()), true, num, den);
        guard_x += (r->x - guard_x) * num / den;
    }
    if (roll_positioning() != 0) {
        // Here the lean follows the receiver's feet and his direction of attack, and is clamped
        // between the goal centre and the receiver.
        guard_x += 10 * (r->match_left_foot - r->match_right_foot) * (r->attacks_up ? -1 : 1);
        guard_x = std::clamp(guard_x, std::min(centre_x, r->x), std::max(centre_x, r->x));
    } else {
        guard_x += random_between(-60, 60);
    }
    // Depth is drawn to the goal line itself, without the 300 cap used for the ball player. With
    // the line at 0, a point at 400 and a weight of 95 give 380.
    set_off_ball_decision(std::clamp(blend(at_x, guard_x, w), 0, pitch_max_x),
                          std::clamp(blend(at_y, own_line, w), 0, pitch_max_y), get_sprinting_speed(), flags,
                          ME_MOVE_TO_STAND_OFF_RECEIVING_PLAYER);
    decision.mark_index = static_cast<int8_t>(r->team_list_index);
    return true;
}

// Shared by both ways of decide_marking. A series of refusals comes first, then the man's
// predicted point, and then either a run straight onto him or a place between him and the goal.
// The first way looks four ticks ahead; the other looks to the ball's next contact.
bool MATCH_PLAYER::mark_man(MATCH_PLAYER &man, OFF_BALL_VALUES &values, bool first_way)
{
    const MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    if (!ball)
        return false;
    const int32_t own_line = get_defended_goal_line();
    const bool upfield_of_line = attacks_up ? man.y >= team->defensive_line_y : man.y <= team->defensive_line_y;
    const int32_t me_to_goal = get_point_distance_to_own_goal(x, y);
    const int32_t man_to_goal = man.get_distance_to_attacked_goal();
    // 1. Whether he is his to mark.
    if (!((upfield_of_line || !goal_side || is_in_own_area()) &&
          (!is_defender() || !man.is_attacking_position() || me_to_goal <= man_to_goal + 50)))
        return false;
    int32_t end_x = man.x, end_y = man.y;
    man.get_plot_end(end_x, end_y);
    // Halfway through his planned run, so a man just drifting wide is judged earlier than by where
    // he stands.
    const int32_t mid_x = (man.x + end_x) / 2;
    if (is_central_defender() &&
        (is_x_wide_of_area(mid_x) || (values.decisions_roll != 0 && std::abs(mid_x - m.ball_x) > 299 &&
                                      std::abs(mid_x - centre_x) > std::abs(m.ball_x - centre_x)))) {
        MATCH_PLAYER *his_nearest = man.get_nearest_opponent();
        const bool others_on_him =
            his_nearest && (his_nearest->get_nearest_opponent() == &man ||
                            get_distance(man.x, man.y, his_nearest->x, his_nearest->y) <= 20 || man.get_pressure() > 20);
        // A central defender does not follow wide a man who is more than 120 from his place, nor
        // one whom others have in hand, unless that man is first to the ball.
        if (get_distance(man.x, man.y, tactical_position_x, tactical_position_y) > 120 ||
            (his_nearest != this && others_on_him && man.ball_order != 1))
            return false;
    }
    // 2. A man out of the danger area.
    const bool marking_him = is_marking_code(current) && current.mark_index == static_cast<int8_t>(man.team_list_index);
    // Outside the attacking third a man is let go, with exceptions: the most advanced opponent
    // when at most four are goal-side, a man already being marked, a set-piece role at a restart,
    // and a close man in a counter-attack.
    if (!man.is_in_attacking_third() &&
        (!(opposition->most_advanced_player == &man && is_point_in_own_half(man.x, man.y)) ||
         team->goal_side_count > 4) &&
        !marking_him) {
        const bool set_piece_role = m.restart_side && (current.action == 1111 || current.action == 1307 ||
                                                       current.action == 1503 || current.action == 1706 ||
                                                       current.action == 1806);
        if (!set_piece_role &&
            !(opposition->counter_attacking && man.get_point_distance_to_own_goal(man.x, man.y) > 450 &&
              get_distance(x, y, man.x, man.y) <= 180 && std::abs(y - man.y) <= 180))
            return false;
    }
    // 3. Only where his marking matters.
    const bool ball_in_own_half = is_point_in_own_half(m.ball_x, m.ball_y);
    if (!(is_defender() || (!is_attacking_position() && ball_in_own_half) ||
          get_point_distance_to_own_goal(m.ball_x, m.ball_y) <= 450 || opposition->counter_attacking))
        return false;
    const int32_t beyond = man.get_offside_margin(opposition, man.y);
    const bool facing_him = get_angle_difference(direction, get_direction(x, y, man.x, man.y)) <= 37;
    // Positive when the man is past the defensive line, on the side of the goal being defended.
    const int32_t past_line = attacks_up ? team->defensive_line_y - man.y : man.y - team->defensive_line_y;
    const int32_t man_heading = get_angle_difference(man.run_direction, get_direction(man.x, man.y, centre_x, own_line));
    const MATCH_PLAYER *b = ball_player;
    // Each of the joined conditions has to hold, so one failure is enough to give the man up. They
    // turn down a man beyond the line, one whose run leads away from goal or far across the pitch,
    // and one who is no threat from a wide ball near the goal line.
    if (!((!facing_him || beyond <= 10) && (beyond < -9 || past_line <= 10) &&
          (man.is_in_attacking_third() || current.action != 402 || opposition->counter_attacking ||
           (is_defender() && me_to_goal < man_to_goal)) &&
          (!is_point_in_attacking_third(end_x, end_y) || values.positioning_roll == 0 || man_heading <= 90 ||
           (man.is_attacking_position() && b && b->is_in_attacking_third())) &&
          (std::abs(end_x - man.x) <= 120 || std::abs(end_x - x) <= 120) &&
          (std::abs(m.ball_y - own_line) > 180 || !is_x_wide_of_area(m.ball_x) || !b || man_to_goal <= 250 ||
           man.is_point_in_attacking_area(end_x, end_y) || !is_defender())))
        return false;
    // 4. The man's point.
    int32_t at_x = man.x, at_y = man.y;
    if (first_way) {
        point_at(man, m.now + 4, at_x, at_y);
    } else {
        // The ball's next bounce serves as the moment to be with the man, unless a reception is
        // expected, which is the better moment.
        int32_t contact = ball->get_next_bounce_tick();
        if (m.expected_reception_tick >= m.now)
            contact = m.expected_reception_tick;
        point_at(man, std::max(man.plot_end_tick, contact), at_x, at_y);
        const bool retreating = attacks_up ? at_y > man.y : at_y < man.y;
        if (retreating) {
            // A man moving away from goal is usually not followed: the aim stays at his present
            // depth. With a marking value of 10 there is one chance in twelve that he is drawn
            // part of the way; the 2 keeps the bound above zero for a value of 0.
            if (random(match_marking + 2) == 0)
                at_y = random_between(std::min(at_y, man.y), std::max(at_y, man.y));
            else
                at_y = man.y;
        }
    }
    if (man.is_in_attacking_third() && get_point_distance_to_own_goal(at_x, at_y) > me_to_goal) {
        const int32_t area_line = attacks_up ? 180 : pitch_max_y - 180;
        int32_t line_y = is_point_in_own_area(m.ball_x, m.ball_y) ? m.ball_y : area_line;
        // Takes whichever is farther from his own line, that line or his own depth. Attacking up,
        // from y 120 he steps out to 180, and from y 250 he holds 250 and does not chase farther
        // out.
        line_y = std::abs(line_y - own_line) > std::abs(y - own_line) ? line_y : y;
        at_y = line_y;
    }
    // 5. Straight onto him.
    int32_t roll = values.positioning_roll;
    if (roll == 0 && current.action != 409 &&
        (first_way || is_point_in_own_area(at_x, at_y) || values.decisions_roll == 0)) {
        set_off_ball_decision(at_x, at_y, get_sprinting_speed(), 16, ME_MOVE_TO_MARK_PLAYER);
        decision.mark_index = static_cast<int8_t>(man.team_list_index);
        return true;
    }
    // Keeps a player already on code 409 standing off despite a bad roll. The local copy is
    // changed, not values, so the roll stays as it was for whoever reads it next.
    if (!first_way && current.action == 409 && roll == 0)
        roll = 1;
    // 6. Standing off him.
    const int32_t to_goal = get_distance(at_x, at_y, centre_x, own_line);
    int32_t w = 95;
    if (to_goal >= 180) {
        if (roll_positioning() != 0)
            w += (180 - get_angle_difference(man.direction, get_direction(man.x, man.y, centre_x, own_line))) / 40;
        if (pace < man.pace && (first_way || roll != 0))
            w += 4 * (man.pace - pace);
    } else if (first_way) {
        w = 98;
    } else {
        // An opponent with the ball at a tight angle lets him drop further off, as the direct
        // threat is smaller.
        w = b && b->team != team && b->is_at_tight_angle() ? 85 : 95;
    }
    const int32_t apart = get_distance(x, y, man.x, man.y);
    // No loss just past 60, 8 points at 100, so a distant marker heads for cover before he closes
    // up.
    if (apart > 60)
        w += 12 - apart / 5;
    if (!first_way && opposition->counter_attacking && !is_point_in_own_area(at_x, at_y) &&
        roll + values.decisions_roll != 0)
        w -= 10;
    const bool his_man = has_man_mark_instruction() && get_live_target(assigned_marker_target) == &man;
    // Comes after the deductions so that distance and counter-attacks together cannot loosen the
    // marking below 80, or 90 for his own man.
    w = std::max(w, his_man ? 90 : 80);
    int32_t guard_x = centre_x;
    const bool wide = man.is_wide_of_area();
    // Near the goal line the guard point stays closer to the centre. A wide man 300 to one side
    // draws it 100 when within 100 of that line, and 150 farther out.
    if (wide && man.is_in_attacking_third())
        guard_x = std::abs(man.y - man.get_attacked_goal_line()) <= 100 ? (man.x + 2 * centre_x) / 3
                                                                         : (man.x + centre_x) / 2;
    else if (wide)
        guard_x = (man.x + 2 * centre_x) / 3;
    else if (!first_way && b && b->team != team && b->is_in_attacking_wide_zone())
        guard_x += m.ball_x < centre_x ? -40 : 40;
    if (roll_positioning() == 0)
        guard_x += first_way ? random_between(-60, 60) : random_between(-20, 20);
    int32_t to_x = std::clamp(blend(at_x, guard_x, w), 0, pitch_max_x);
    int32_t to_y = std::clamp(blend(at_y, own_line, w), 0, pitch_max_y);
    if (&man != m.expected_receiver) {
        int32_t ball_line = std::abs(m.ball_y - own_line);
        // For a ball still in flight with a target, the nearer of its present and its intended
        // depth counts, so he does not hold too high for where it will come down.
        if (m.now <= ball->get_plot_end_tick() && ball->target_y >= 0)
            ball_line = std::min(ball_line, std::abs(ball->target_y - own_line));
        // Keeps him from sinking deeper than 60 behind the ball: a ball 150 from the line holds
        // him at least 90 out, and 200 is the most asked. With the ball within 60 the value is not
        // positive and changes nothing.
        const int32_t keep = std::min(200, ball_line - 60);
        if (std::abs(to_y - own_line) < keep)
            to_y = attacks_up ? own_line + keep : own_line - keep;
    }
    const int32_t flags = goal_side ? 4 : apart <= 60 ? 5120 : 1040;
    set_off_ball_decision(to_x, std::clamp(to_y, 0, pitch_max_y), get_sprinting_speed(), flags,
                          ME_MOVE_TO_STAND_OFF_PLAYER);
    decision.mark_index = static_cast<int8_t>(man.team_list_index);
    return true;
}
