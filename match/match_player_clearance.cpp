// Getting the ball away: a kick into space when the kick choice finds one, else a kicked
// clearance swept along the arc that takes the ball furthest from his own goal without the
// opponents cutting it out, or a headed one, re-aimed while they could.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kick_risk_flags = 29;
constexpr int32_t header_beyond_line_risk_flags = 17;
// The highest danger rating a swept kick may have and still be chosen. Headers are stricter: their
// re-aiming stops early only at a rating of 0.
constexpr int32_t sweep_risk_limit = 4;
constexpr int32_t touchline_margin = 100;
constexpr int32_t kick_move_flags = 16;
// A header aimed again while the opponents could cut it out, never more often than this.
constexpr int32_t most_header_tries = 64;

int16_t wrap(int32_t direction)
{
    // In C++ the remainder keeps the sign, so 360 is added before the second remainder: -30 gives
    // -30, then 330, and 370 gives 10.
    return static_cast<int16_t>(((direction % 360) + 360) % 360);
}

// Writes the trial target straight into the kick, because rate_kick_danger is handed that same
// struct. The target is not clamped: it may lie off the pitch, and the valuations depend on seeing
// that.
void place_along(const MATCH_PLAYER &p, int32_t direction, int32_t length, KICK_DECISION &kick)
{
    const int16_t d = wrap(direction);
    kick.target_x = p.x + direction_offset_x(d, length);
    kick.target_y = p.y + direction_offset_y(d, length);
    kick.distance = p.get_distance_to(kick.target_x, kick.target_y, true);
}

// How good a kicked clearance's target is: further from his goal on the pitch, or out of
// play away from it.
int32_t value_kicked_target(const MATCH_PLAYER &p, int32_t tx, int32_t ty)
{
    const int32_t own_line = p.get_defended_goal_line();
    const int32_t from_own_line = std::abs(p.y - own_line);
    // A target less than 100 from a touchline already counts as going over it.
    const bool x_inside = (tx >= touchline_margin && tx <= p.pitch_max_x - touchline_margin) || tx == p.x;
    const bool y_inside = (ty >= 0 && ty <= p.pitch_max_y) || ty == p.y;
    // The gain over where he stands now, so a target nearer his own goal scores below 0.
    if (x_inside && y_inside)
        return p.get_point_distance_to_own_goal(tx, ty) - p.get_distance_to_own_goal();
    if (x_inside) {
        // Over a goal line: where it crosses it.
        const int32_t line_y = ty < 0 ? 0 : p.pitch_max_y;
        const int32_t across = std::max(std::abs(p.y - ty), 1);
        // Similar triangles give the crossing point. From (400, 100) to (500, -100), the line y 0
        // is 100 of the 200 away, so c is 400 + 100 * 100 / 200 = 450. The product is taken in 64
        // bits before the division.
        const int32_t c = static_cast<int32_t>(p.x - int64_t(std::abs(p.y - line_y)) * (p.x - tx) / across);
        return std::abs(c - p.centre_x) / 4 - from_own_line;
    }
    // Over a touchline: where it crosses it.
    const int32_t line_x = tx < touchline_margin ? 0 : p.pitch_max_x;
    const int32_t across = std::max(std::abs(p.x - tx), 1);
    const int32_t c = static_cast<int32_t>(p.y - int64_t(std::abs(p.x - line_x)) * (p.y - ty) / across);
    // A ball crossing at y 300 scores 400 when attacks_up. If the crossing falls beyond either end
    // of the pitch, his distance from his own line comes off as well.
    int32_t value = 100 + (p.attacks_up ? c : p.pitch_max_y - c);
    if (c < 0 || c > p.pitch_max_y)
        value -= from_own_line;
    return value;
}

} // namespace

// Leaves its result in both match->kick and decision. When choose_kick_target succeeds the kick
// goes to the decision as it stands; otherwise the kicked or the headed branch below fills it.
void MATCH_PLAYER::decide_clearance(bool forced)
{
    if (!match)
        return;
    MATCH &m = *match;
    KICK_DECISION &kick = m.kick;

    // 1-3. The decisions roll also counts a header's retries.
    int32_t n = roll_decisions();
    roll_heading();
    if (!choose_kick_target(forced)) {
        const int32_t r = random(heading_contact ? match_heading + 2 : match_passing + 2);
        // Only a zero roll is lifted, and only to 1. He stays at 0, which means no sweep and no
        // re-aimed header, when this draw is 0 too.
        if (r != 0 && n == 0)
            n = 1;
        const int16_t up_field = attacks_up ? 0 : 180;
        const int16_t halfway = bisect_direction(direction, up_field, 0);
        const int16_t to_own_goal = get_direction_to(centre_x, get_defended_goal_line());
        const int32_t weaker = match_weaker_foot;
        if (!heading_contact) {
            // 4. A kicked clearance.
            const int32_t k = match_right_foot < match_left_foot ? 20 - weaker : weaker - 20;
            kick.speed = random_between_percent(275, 500);
            kick.arrival_height = 30;
            const int32_t p = roll_passing();
            if (is_in_defensive_third() && n != 0 && p != 0)
                kick.lift = 18;
            else if (roll_technique() != 0)
                kick.lift = random_between(6, 18);
            else
                kick.lift = random_between(1, 6);
            kick.receiver = nullptr;
            kick.action = ME_CLEARANCE;
            random_between(-5, 5);
            kick.curl = 0;
            kick.into_space = 0;
            // Set before the weaker-foot deduction below, so decision.detail can end up lower than
            // this score.
            kick.score = possession_score + 100;
            int32_t length = random_between(300, 500);
            length += random(std::clamp(possession_score / 5, -200, 200));
            // This bounds the length for the sweep. The scatter further down may still take it up
            // to 660 or down to 90.
            length = std::clamp(length, 150, 600);

            int32_t way = direction;
            if (m.is_ball_dead(true)) {
                way = get_direction_to(centre_x, get_attacked_goal_line());
            } else if (n != 0) {
                // The sweep: the widest arc he reads, wider still close to his goal.
                int32_t w = std::min(5 * roll_technique() + m.ball_z * m.ball_z + 120, 250);
                if (is_point_in_own_six_yard_box(m.ball_x, m.ball_y))
                    w = std::max(w, 180);
                else if (is_point_in_own_area(m.ball_x, m.ball_y) ||
                         std::abs(m.ball_y - get_defended_goal_line()) <= 60)
                    w = std::max(w, 150);
                // The sign of k picks the end of the arc that is trimmed: the lower end when the
                // left foot is stronger, otherwise the upper. With w 180, a weaker foot of 12 and
                // the right foot stronger, k is -8: the sweep runs from -90 to +82 about his
                // direction in steps of 17, which makes 11 tries.
                const int32_t from = direction + std::max(k, 0) - w / 2;
                const int32_t to = direction + w / 2 + std::min(k, 0);
                // At least 1, or the loop would never advance.
                const int32_t step = std::max((w - std::abs(k)) / 10, 1);
                bool found = false;
                int32_t best = 0;
                for (int32_t d = from; d <= to; d += step) {
                    place_along(*this, d, length, kick);
                    int32_t value = value_kicked_target(*this, kick.target_x, kick.target_y);
                    if (get_angle_difference(wrap(d), to_own_goal) > 45 &&
                        !check_striking_foot(kick.target_x, kick.target_y, nullptr))
                        value -= (20 - weaker) * (20 - weaker) / 15;
                    // The danger is rated only for a direction that would beat the best so far,
                    // and on equal values the earlier one stays. If none passes, way remains the
                    // direction he faces.
                    if ((!found || value > best) &&
                        m.rate_kick_danger(kick, *this, kick_risk_flags) <= sweep_risk_limit) {
                        found = true;
                        best = value;
                        way = wrap(d);
                    }
                }
            } else {
                way = halfway + random_between(-20, 20);
            }
            // 7-8. A clearance off his weaker foot, and poor control.
            if (!check_striking_foot(kick.target_x, kick.target_y, nullptr))
                possession_score -= (20 - weaker) * (20 - weaker);
            // A score of 200 or more is never scattered and one below -1000 is every time. The
            // spread q is 10 at 200, 15 at 0 and 25 at -400.
            if (possession_score < random_between(-1000, 200)) {
                const int32_t q = std::clamp(15 - possession_score / 40, 10, 60);
                way += random_between(-q, q);
                length = std::max(length + random_between(-60, 60), 20);
            }
            // Needed even after a sweep, since the kick then still holds the last direction tried
            // and not the best one.
            place_along(*this, way, length, kick);
        } else {
            aim_headed_clearance(n);
        }
    }

    // 6. The decision.
    decision.x = kick.target_x;
    decision.y = kick.target_y;
    decision.speed = -1;
    decision.move_flags = kick_move_flags;
    decision.action = kick.action;
    decision.detail = possession_score + 100;
}

// n is how many aims may be rated. With n 3 there are up to four tries, and the fourth is taken
// unrated because n has run down to 0. Returns the number of tries made.
int32_t MATCH_PLAYER::aim_headed_clearance(int32_t n)
{
    MATCH &m = *match;
    KICK_DECISION &kick = m.kick;
    const int16_t up_field = attacks_up ? 0 : 180;
    const int16_t halfway = bisect_direction(direction, up_field, 0);
    const int16_t to_own_goal = get_direction_to(centre_x, get_defended_goal_line());
    int32_t tries = 0;
    bool forward = false;
    while (tries < most_header_tries) {
        ++tries;
        kick.speed = std::clamp(m.ball_pace + random_between_percent(-100, 0), 200, 500);
        kick.lift = random_between(5, 15);
        kick.arrival_height = random_between(30, 50);
        kick.receiver = nullptr;
        kick.distance = get_distance_to(kick.target_x, kick.target_y, true);
        kick.curl = 0;
        kick.into_space = 0;
        kick.score = possession_score + 100;
        // The halving is done in whole numbers: a roll of 7 gives 30, for a length of 90 to 150 in
        // all.
        int32_t length = 10 * (roll_heading() / 2);
        length += random_between(60, 120);
        int32_t way = direction;
        // Data older than 104 scatters widely near his own goal whichever way he faces; from 104
        // on, the tests below decide there too.
        if (m.data_version < 104 && get_distance_to_own_goal() <= 100) {
            way = direction + random_between(-75, 75);
        } else if (get_angle_difference(direction, up_field) <= 120) {
            way = halfway + random_between(-20, 20);
        } else if (is_in_opposition_half() ||
                   ((position_flags & 0x40) && (position_flags & 0x700) && !is_in_defensive_third())) {
            way = halfway + random_between(-60, 60);
            kick.arrival_height = 0;
            kick.lift = std::min(kick.lift, 6);
            forward = true;
        } else if (n != 0) {
            const int32_t arc = 5 * roll_heading() + 90;
            const int32_t step = std::max(arc / 10, 1);
            bool found = false;
            int32_t best = 0;
            int32_t best_way = direction;
            for (int32_t d = direction - arc / 2; d <= direction + arc / 2; d += step) {
                // Directions are compared at a fixed 200, and the header then uses its own length.
                // A heading roll of 10 gives an arc of 140 in steps of 14.
                place_along(*this, d, 200, kick);
                int32_t value = 0;
                if (kick.target_x < 0 || kick.target_x > pitch_max_x) {
                    value = std::abs(kick.target_y - get_defended_goal_line()) + 100;
                } else if (kick.target_y < 0 || kick.target_y > pitch_max_y) {
                    // Beyond a goal line any danger at all rules the direction out, before it can
                    // count as found.
                    if (m.rate_kick_danger(kick, *this, header_beyond_line_risk_flags) != 0)
                        continue;
                    value = std::abs(kick.target_x - centre_x) / 4;
                } else {
                    value = random(get_angle_difference(wrap(d), to_own_goal) > 44 ? -100 : -200);
                }
                if (!found || value > best) {
                    found = true;
                    best = value;
                    best_way = d;
                }
            }
            // A best value below 0 is not worth aiming for, so he falls back to roughly halfway
            // between his facing and up field.
            way = found && best >= 0 ? best_way : halfway + random_between(-20, 20);
        } else if (random(10) != 0) {
            way = halfway + random_between(-20, 20);
        } else {
            // A desperate header anywhere.
            way = random(360);
            // The speed was at least 200 above, so here it becomes 100.
            kick.speed = std::min(kick.speed, 100);
            kick.arrival_height = m.ball_z + 50;
            kick.lift = 18;
            length = 60;
        }
        kick.action = forward ? ME_HEADER_INTO_AREA : ME_HEADED_CLEARANCE;
        if (possession_score < random_between(-500, 200)) {
            way += random_between(-50, 50);
            length = std::max(length + random_between(-60, 60), 20);
        }
        place_along(*this, way, length, kick);
        if (n == 0)
            break;
        // Rated after the scatter, so it judges the header as it would really go.
        const int32_t r = m.rate_kick_danger(kick, *this, kick_risk_flags);
        --n;
        if (r == 0)
            break;
    }
    return tries;
}
