// The kicks a player plays into space rather than to a team-mate: the cross or the pass
// into the area, the header into it, the passes and headers into the channels, the long
// ball up to the edge of the area and the clearance into a channel. Each is built, weighed
// against the opponents' chance of reaching it and offered to the choice.

#include "match/match_kick_choice.h"

#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace kick_choice {
namespace {

// Tested in on_ball_flags: it rules out the clearance altogether, and the channel passes only when
// he is in the attacking third.
constexpr int32_t free_kick_taker_flag = 0x80;
// From 180 or more off the goal line this instruction sets the cross's score to -10000, so only
// the floor for a forced or pressed man can bring it back.
constexpr uint32_t cross_from_byline_bit = 0x10000000;
constexpr uint32_t cross_from_deep_bit = 0x8000000;
// Both this bit and one of the central columns must be set in position_flags before
// choose_channel_pass treats a man as a central attacker.
constexpr uint16_t attacker_bit = 0x40;
constexpr uint16_t central_columns = 0x700;
// How far the cross aims at most from the goal line, and where a cross counts as from deep.
constexpr int32_t cross_depth = 160;
constexpr int32_t deep_cross_distance = 180;
// A channel ball longer than this is pulled back towards his own goal by 100 at a time, at most
// channel_pull_backs times. One that still measures 700 or more is then dropped.
constexpr int32_t channel_reach = 600;
constexpr int32_t channel_pull_backs = 5;
constexpr int32_t long_ball_reach = 500;
constexpr int32_t clearance_length = 400;

// Null when he has no team or the team has no manager; callers then use 0 for the figure they
// wanted.
MATCH_MANAGER *manager_of(const MATCH_PLAYER &p)
{
    return p.team ? p.team->manager : nullptr;
}

// A draw below three against a draw below the ticks he has had the ball: he has had it
// long enough for a ball he must look up for.
bool has_held_ball(const MATCH_PLAYER &p)
{
    // Drawn in its own statement because C++ leaves the order of the two operands of < open, and
    // the order of draws would then not be fixed. After one tick on the ball the second draw can
    // only be 0, so the test fails; the longer he holds it, the likelier it passes.
    const int32_t first = p.random(3);
    return first < p.random(p.match->now - p.possession_tick);
}

// A header's pace: never much below the ball's as it meets him.
int32_t header_speed(const MATCH_PLAYER &p)
{
    // The ball's pace takes over once it is high enough: one meeting him at 550 sets the floor at
    // 450, above the upper bound of 400 used for the draw.
    return std::max(p.random_between_percent(300, 400), p.match->ball_pace - 100);
}

// The cross from a wide position into the area.
void choose_cross(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    const int32_t line = p.get_attacked_goal_line();
    // A forced man uses a fixed arc of 250 instead of the one rolled for him, so a narrow roll
    // can't stop him crossing.
    if (!p.is_facing(p.centre_x, line, choice.forced ? 250 : choice.vision_arc, nullptr))
        return;
    const int32_t g = p.count_teammates_in_goal_mouth(nullptr);
    int32_t a = 0;
    // The height figure set against h below. It comes through the area count's pointer when the
    // creativity roll succeeds, otherwise from the manager, or stays 0 without one.
    int32_t j = 0;
    if (p.roll_creativity() != 0) {
        a = p.count_teammates_in_area(&j);
    } else {
        a = p.count_teammates_in_area(nullptr);
        const MATCH_MANAGER *manager = manager_of(p);
        j = manager ? manager->set_piece_figures[set_piece_figure::attacking_height] : 0;
    }
    KICK_DECISION candidate;
    candidate.action = ME_CROSS_INTO_AREA;
    candidate.curl = p.roll_technique() / 2;
    // A low cross is chosen when a draw below j comes under h, so a larger j makes the high ball
    // likelier. With h at 12 and j at 10 the draw is at most 9 and the cross goes low, with its
    // lift bounded by 6 instead of 15.
    const int32_t h = p.random(30);
    int32_t lift_bound = 15;
    if (p.random(j) < h) {
        candidate.arrival_height = p.random(20);
        lift_bound = 6;
    } else {
        candidate.arrival_height = 20;
    }
    candidate.lift = p.random_between(2, lift_bound);

    // One draw in match_teamwork + 2 ignores the side's crossing instructions and aims near the
    // centre: one in 20 for a teamwork of 18. Otherwise a low cross goes to the far post before
    // any instruction is looked at.
    if (p.random(p.match_teamwork + 2) == 0)
        candidate.target_x = p.centre_x + p.random_between(-30, 30);
    else if (candidate.arrival_height < 20)
        candidate.target_x = p.get_far_post_x() + p.random_between(-30, 30);
    else if (p.aims_crosses_mixed())
        candidate.target_x = p.centre_x + p.random_between(-70, 70);
    else if (p.aims_crosses_far_post())
        candidate.target_x = p.get_far_post_x() + p.random_between(-30, 30);
    else if (p.aims_crosses_near_post())
        candidate.target_x = p.get_near_post_x() + p.random_between(-30, 30);
    else if (p.aims_crosses_centre())
        candidate.target_x = p.centre_x + p.random_between(-30, 30);
    else
        candidate.target_x = p.centre_x + p.random_between(-70, 70);

    // A failed crossing roll leaves the depth to chance, up to 119 short of the line. A good one
    // aims 60 short of it when the goal mouth's draw beats the area's, else 30 beyond the foremost
    // team-mate but no nearer than 100. Attacking up to a line at 1000 with that man at 850, the
    // target is 880; with him at 900 it is 900.
    if (p.roll_crossing() != 0) {
        const int32_t in_area = p.random(a);
        if (in_area < p.random(g)) {
            candidate.target_y = forward_of(p, line, -60);
        } else {
            const MATCH_PLAYER *front = p.team->most_advanced_player;
            const int32_t front_y = forward_of(p, front ? front->y : p.y, 30);
            const int32_t limit = forward_of(p, line, -100);
            candidate.target_y = p.attacks_up ? std::min(front_y, limit) : std::max(front_y, limit);
        }
    } else {
        candidate.target_y = forward_of(p, line, -p.random(120));
    }
    // Drops a cross that would fall too far out. With the line at 1000 and the foremost man at
    // 800, the target of 830 is 170 away and no cross is built.
    if (from_line(candidate.target_y, line) > cross_depth)
        return;
    candidate.distance = measure(p, candidate);
    // The extra 10 makes low crosses faster: a roll of 10 lifts the lower speed bound from 340 to
    // 380.
    const int32_t c = p.roll_crossing() + (candidate.arrival_height < 20 ? 10 : 0);
    candidate.speed = p.random_between_percent(4 * c + 300, 600);
    candidate.into_space = 1;
    // Must follow the curl and come before the danger rating, since check_foot may reverse the
    // curl and the rating is given the finished candidate.
    const bool good_foot = check_foot(p, candidate);
    const int32_t r = m.rate_kick_danger(candidate, p, 0);
    const int32_t n = g + a;
    const int32_t pressure = p.get_pressure();
    // The risk limit binds only an unforced, lightly pressed man with at most two in n. Even then,
    // one or two in n are enough to keep the cross when his side crosses often.
    if (r > choice.risk_limit && !choice.forced && pressure <= 20 && n <= 2 && (n == 0 || !p.crosses_often()))
        return;
    // Numbers count by their square: with n at 2 and a draw of 5 the score is (12 - 5) * 250 =
    // 1750. With n at 0 it can't rise above zero here.
    int32_t s = (3 * n * n - p.random(r)) * 250;
    // The same one-in-(teamwork + 2) chance lets him disregard how often and from where the side
    // wants crosses.
    if (p.random(p.match_teamwork + 2) != 0) {
        // Stretches scores about 1500: 1750 becomes 1875, while 500 falls to 0 and is lifted to
        // the floor of 200.
        if (p.crosses_often())
            s = std::max((3 * s - 1500) / 2, 200);
        // The instruction for deep crosses turns 1750 into 1875 with no floor. With neither
        // instruction a deep cross loses 5000 but not below 100, so 1750 becomes 100, and a score
        // already under 100 stays as it is.
        if (from_line(p.y, line) >= deep_cross_distance) {
            if (p.instructions & cross_from_byline_bit)
                s = -10000;
            else if (p.instructions & cross_from_deep_bit)
                s = (15 * s - 7500) / 10;
            else
                s = std::min(s, std::max(s - 5000, 100));
        }
    }
    // On the weaker foot the score is scaled by its rating out of 20. When he is forced, pressed
    // or has more than two in n, the rating counts as at least 10, so a positive score loses no
    // more than half.
    if (!good_foot) {
        if (!choice.forced && pressure <= 20 && n <= 2)
            s = s * p.match_weaker_foot / 20;
        else
            s = s * std::max(p.match_weaker_foot, 10) / 20;
    }
    s = std::min(s, 2000);
    const MATCH_PLAYER_STATS *stats = p.match_stats;
    // After more than five crosses a poor record costs 1000, unless his decision roll is 0. The
    // bar drops as n grows: with n at 1 it is 40, so two completed out of six, 33 percent, is
    // penalised. The attempt count also keeps the divisor above zero.
    if (stats && stats->crosses_attempted > 5 &&
        stats->crosses_completed * 100 / stats->crosses_attempted < 50 - 10 * n && choice.decision_roll != 0)
        s -= 1000;
    // Comes last so that it overrides the penalties above, even the -10000, and leaves a forced or
    // pressed man a cross to fall back on.
    if ((pressure > 20 || choice.forced) && s <= 100)
        s = 100;
    // Not compared with best_score, because choose_kicks_into_space calls this before its other
    // kicks and only when no restart kick was tried.
    if (s >= 1)
        store_if_onside(p, choice, candidate, s);
}

// The ball played into the middle of the area from just outside the attacking third.
void choose_pass_into_area(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    const int32_t line = p.get_attacked_goal_line();
    // has_held_ball stands last, so its two random draws are made only when the position allows
    // this pass.
    if (!p.is_in_attacking_zone() || p.is_in_attacking_third() || p.heading_contact || !has_held_ball(p))
        return;
    if (!p.is_facing(p.centre_x, line, choice.vision_arc, nullptr))
        return;
    const int32_t a = p.count_teammates_in_area(nullptr);
    if (a == 0)
        return;
    KICK_DECISION candidate;
    candidate.action = ME_PASS_INTO_AREA;
    candidate.target_x = p.centre_x;
    candidate.target_y = forward_of(p, line, -120);
    candidate.distance = measure(p, candidate);
    candidate.lift = p.random_between(2, 15);
    candidate.speed = p.random_between_percent(350, 450);
    candidate.into_space = 1;
    // Whole-number division: a technique roll of 15 gives 165 / 30 = 5.
    candidate.curl = p.roll_technique() * 11 / 30;
    const bool good_foot = check_foot(p, candidate);
    const int32_t r = m.rate_kick_danger(candidate, p, 0);
    if (r > choice.risk_limit)
        return;
    int32_t s = (3 * a * a - p.random(r)) * 250;
    if (!good_foot)
        s = s * p.match_weaker_foot / 20;
    // The cap makes this a modest choice however many are in the area: one team-mate and a draw of
    // 1 give 500, cut to 100. Pressure of 31 or more then sets 100 outright, which also rescues a
    // negative score.
    s = std::min(s, 100);
    if (p.get_pressure() >= 31)
        s = 100;
    if (s >= 1)
        store_if_onside(p, choice, candidate, s);
}

// A header on into the middle of the area.
void choose_header_into_area(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    const int32_t line = p.get_attacked_goal_line();
    if (!choice.ball_in_attacking_zone || p.is_in_attacking_area() || !p.heading_contact)
        return;
    // He heads towards a point 120 short of the goal line, but when he isn't facing the goal the
    // direction is thrown off by up to 90 degrees either way. It can leave the circle's range,
    // hence the wrap before it is used.
    int32_t d = p.get_direction_to(p.centre_x, forward_of(p, line, -120));
    if (!p.is_facing(p.centre_x, line, choice.vision_arc, nullptr))
        d += p.random_between(-90, 90);
    KICK_DECISION candidate;
    place_along(p, wrap(d), 120, candidate);
    candidate.distance = measure(p, candidate);
    candidate.lift = p.random_between(2, 15);
    // His reach with the head, halved before it is multiplied, so 14 and 15 both allow 170 and a
    // heading of 3 allows only 110.
    if (candidate.distance >= p.match_heading / 2 * 10 + 100)
        return;
    candidate.action = ME_HEADER_INTO_AREA;
    candidate.speed = header_speed(p);
    candidate.into_space = 1;
    const int32_t r = m.rate_kick_danger(candidate, p, 0);
    if (r > choice.risk_limit)
        return;
    const int32_t a = p.count_teammates_in_area(nullptr);
    // The first term keeps a low-risk header worth playing with nobody in the area: no team-mates,
    // a danger of 5 and a draw of 3 give max(75, -750) = 75. At a danger of 10 that term is 0.
    const int32_t s = std::max(100 - r * r, (3 * a * a - p.random(r)) * 250);
    offer(p, choice, candidate, s);
}

// The pass into one channel, the left or the right as he attacks.
void choose_channel_pass(MATCH_PLAYER &p, KICK_CHOICE &choice, bool left)
{
    MATCH &m = *p.match;
    const int32_t line = p.get_attacked_goal_line();
    // His left is x 0 when he attacks up and pitch_max_x when he attacks down.
    const int32_t touchline = (p.attacks_up != 0) == left ? 0 : p.pitch_max_x;
    if (!p.is_facing(touchline, line, choice.vision_arc, nullptr))
        return;
    const int32_t mates = left ? p.count_teammates_near_left_corner(false) : p.count_teammates_near_right_corner(false);
    const MATCH_PLAYER *deepest = p.opposition->deepest_player;
    // An empty channel is acceptable only when he must play something. The opponents' deepest
    // player is needed either way, since the depth of the pass is taken from him.
    if ((mates == 0 && !choice.forced) || !deepest)
        return;
    KICK_DECISION candidate;
    candidate.target_x = touchline == 0 ? 100 : p.pitch_max_x - 100;
    // The ball goes beyond the deepest opponent, but at least 100 short of the goal line and no
    // further than the more advanced of two marks: 180 ahead of the passer and 180 short of the
    // line. Attacking up to 1000 from 500 with the opponent at 850 on the left, the choices are
    // 950, 900 and 820, so it aims at 820.
    const int32_t aim = forward_of(p, deepest->y, left ? 100 : 150);
    const int32_t nearest = forward_of(p, line, -100);
    const int32_t furthest_a = forward_of(p, p.y, 180);
    const int32_t furthest_b = forward_of(p, line, -180);
    if (p.attacks_up)
        candidate.target_y = std::min({aim, nearest, std::max(furthest_a, furthest_b)});
    else
        candidate.target_y = std::max({aim, nearest, std::min(furthest_a, furthest_b)});
    candidate.distance = measure(p, candidate);
    for (int32_t n = 0; n < channel_pull_backs && candidate.distance > channel_reach; ++n) {
        candidate.target_y = forward_of(p, candidate.target_y, -100);
        candidate.distance = measure(p, candidate);
    }
    // Checked again here because the pull-backs may have moved the target out of the attacking
    // zone or out of his view.
    if (!p.is_point_in_attacking_zone(candidate.target_x, candidate.target_y) || candidate.distance >= 700 ||
        !p.is_facing(candidate.target_x, candidate.target_y, choice.vision_arc, nullptr))
        return;
    candidate.action = ME_PASS_INTO_CHANNEL;
    candidate.lift = p.random_between(4, 15);
    // Short balls are held back: at a distance of 400 the speed can't pass 500, whatever the draw.
    candidate.speed = std::min(p.random_between_percent(350, 550), candidate.distance / 2 + 300);
    candidate.into_space = 1;
    candidate.curl = p.roll_technique() * 11 / 30;
    const bool good_foot = check_foot(p, candidate);
    const int32_t r = m.rate_kick_danger(candidate, p, kick_danger_flags::short_of_attacked_goal);
    // A forced man may go over his own limit up to a danger of 10; the score is cut for it at the
    // end.
    if (!(r <= choice.risk_limit || (r <= 10 && choice.forced)))
        return;
    int32_t s = (3 * mates * mates - p.random(r)) * 150;
    if (!good_foot)
        s = s * p.match_weaker_foot / 20;
    // A central attacker is scored as a short passer even when his side passes direct or long.
    const bool central_attacker = (p.position_flags & attacker_bit) && (p.position_flags & central_columns);
    const bool short_passer = p.passes_short() || central_attacker;
    // When forced, the passing style only raises the score. With one team-mate near the corner the
    // floors are 101 for short, 600 for direct, 1200 for long and 210 otherwise.
    if (choice.forced) {
        if (short_passer)
            s = std::max(s, mates * 100 + 1);
        else if (p.passes_direct())
            s = std::max(s, mates * 500 + 100);
        else if (p.passes_long())
            s = std::max(s, mates * 1000 + 200);
        else
            s = std::max(s, mates * 200 + 10);
    } else if (p.random(p.match_teamwork + 2) == 0) {
        s = std::min(s, 100);
    } else if (short_passer) {
        s -= 1000;
    } else if (p.passes_direct()) {
        const MATCH_MANAGER *manager = manager_of(p);
        const int32_t pace = manager ? manager->set_piece_figures[set_piece_figure::attacking_pace] : 0;
        // The figure for pace scales what is left after 500 is taken off: a score of 1200 with a
        // pace of 15 gives 700 * 15 / 10 = 1050. Without a manager the factor is 1.
        s = (s - 500) * (pace / 3 + 10) / 10;
    } else if (p.passes_long()) {
        s += 1000;
    }
    if (p.get_pressure() > 30)
        s = std::max(s, 10);
    // Reached only by a forced man, with r at 10 or less, so the result can still be positive: a
    // danger of 8 leaves at most 3. It follows the pressure floor so that the floor can't undo it.
    if (r > choice.risk_limit)
        s = std::min(s, 11 - r);
    offer(p, choice, candidate, s);
}

// A header on into the channel on his side of the pitch.
void choose_channel_header(MATCH_PLAYER &p, KICK_CHOICE &choice, bool left)
{
    MATCH &m = *p.match;
    const int32_t line = p.get_attacked_goal_line();
    const int32_t touchline = (p.attacks_up != 0) == left ? 0 : p.pitch_max_x;
    // Twice the arc is enough to try the header, but outside the single arc its direction is
    // scattered below.
    if (!p.is_facing(touchline, line, 2 * choice.vision_arc, nullptr))
        return;
    const int32_t in_x = touchline == 0 ? 12 : p.pitch_max_x - 12;
    int32_t d = p.get_direction_to(in_x, forward_of(p, line, -120));
    if (!p.is_facing(touchline, line, choice.vision_arc, nullptr))
        d += p.random_between(-90, 90);
    KICK_DECISION candidate;
    place_along(p, wrap(d), 120, candidate);
    candidate.distance = measure(p, candidate);
    candidate.lift = p.random_between(2, 15);
    if (candidate.distance >= p.match_heading / 2 * 10 + 100)
        return;
    candidate.action = ME_HEADER_INTO_CHANNEL;
    candidate.speed = header_speed(p);
    candidate.into_space = 1;
    const int32_t r = m.rate_kick_danger(candidate, p, 0);
    if (r > choice.risk_limit)
        return;
    const int32_t mates = left ? p.count_teammates_near_left_corner(true) : p.count_teammates_near_right_corner(true);
    // Capped at 10, so it is taken only when little else has been found.
    offer(p, choice, candidate, std::min((3 * mates * mates - p.random(r)) * 150, 10));
}

// The long ball up to the edge of the area for his side's foremost man.
void choose_long_ball(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    const MATCH_PLAYER *front = p.team->most_advanced_player;
    if (!front || p.is_in_attacking_zone() || p.heading_contact)
        return;
    const bool front_near_goal = p.is_point_in_attacking_zone(front->x, front->y);
    // With the foremost man not yet near the goal, the kicker must be short of the attacking third
    // and either pressed or in his own area to hit it long.
    if (!front_near_goal && !(!p.is_in_attacking_third() && (p.get_pressure() > 30 || p.is_in_own_area())))
        return;
    if (std::abs(p.y - front->y) <= 200 || p.is_x_wide_of_area(front->x) || front->ball_distance < 200 ||
        front->ball_distance > 750 || !p.is_facing(p.centre_x, p.get_attacked_goal_line(), 250, nullptr))
        return;
    KICK_DECISION candidate;
    candidate.arrival_height = 20;
    // Scattered about the foremost man but kept within 150 of the centre. The depth is halfway
    // between him and the opponents' defensive line: 700 and 800 give 750.
    candidate.target_x = std::clamp(front->x + p.random_between(-150, 150), p.centre_x - 150, p.centre_x + 150);
    candidate.target_y = (front->y + p.opposition->defensive_line_y) / 2;
    candidate.distance = measure(p, candidate);
    // A longer ball keeps its direction and is shortened to 500. The distance has to be reset with
    // it, as the speed below depends on it.
    if (candidate.distance > long_ball_reach) {
        place_along(p, p.get_direction_to(candidate.target_x, candidate.target_y), long_ball_reach, candidate);
        candidate.distance = long_ball_reach;
    }
    candidate.lift = p.random_between(10, 18);
    candidate.speed = std::min(p.random_between_percent(350, 500), candidate.distance / 2 + 300);
    candidate.into_space = 1;
    candidate.action = ME_LONG_PASS_UP_TO_EDGE_OF_AREA;
    candidate.curl = p.roll_technique() * 11 / 30;
    const bool good_foot = check_foot(p, candidate);
    const int32_t r = m.rate_kick_danger(candidate, p, kick_danger_flags::short_of_attacked_goal);
    if (!(r <= choice.risk_limit || (r <= 10 && choice.forced)))
        return;
    int32_t s = 10 - p.random(r);
    // The floor of 1 keeps a weaker-foot ball on offer: a rating of 10 turns 8 into 4, and a
    // rating of 0 still gives 1.
    if (!good_foot)
        s = std::max(p.match_weaker_foot * s / 20, 1);
    offer(p, choice, candidate, s);
}

// The clearance up the touchline on his side of the centre.
void choose_channel_clearance(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    if (!(p.is_in_defensive_zone() || (p.is_in_own_half() && p.is_defender())) || p.heading_contact ||
        (p.on_ball_flags & free_kick_taker_flag))
        return;
    // A man exactly on the centre line clears towards x 0.
    const int32_t touchline = p.x > p.centre_x ? p.pitch_max_x : 0;
    const int32_t line = p.get_attacked_goal_line();
    // Facing is judged against a point halfway up the touchline, while the kick itself is sent
    // towards the corner and stopped at 400.
    if (!p.is_facing(touchline, (line + p.y) / 2, 250, nullptr))
        return;
    KICK_DECISION candidate;
    place_along(p, p.get_direction_to(touchline, line), clearance_length, candidate);
    candidate.distance = measure(p, candidate);
    candidate.arrival_height = p.random(20);
    candidate.lift = p.random_between(7, 15);
    candidate.speed = std::min(p.random_between_percent(350, 500), candidate.distance / 2 + 300);
    candidate.into_space = 1;
    candidate.action = ME_CLEARANCE_INTO_CHANNEL;
    // Drawn before the technique roll in a separate statement to fix the order of the two. A
    // swerve of -2 and a roll of 12 give a curl of 1.
    const int32_t swerve = p.random_between(-4, 4);
    candidate.curl = swerve + p.roll_technique() / 4;
    const bool good_foot = check_foot(p, candidate);
    const int32_t r = m.rate_kick_danger(candidate, p, kick_danger_flags::short_of_attacked_goal);
    if (!(r <= choice.risk_limit || (r <= 10 && choice.forced)))
        return;
    const int32_t s = good_foot ? 10 - p.random(r) : std::max(p.match_weaker_foot * (10 - p.random(r)) / 20, 1);
    offer(p, choice, candidate, s);
}

} // namespace

// Order matters here: the cross and the pass into the area are stored without comparison, so they
// must come first. The kicks after them go through offer and need a higher score than the best so
// far.
void choose_kicks_into_space(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    if (!choice.restart_tried) {
        if (choice.crossing_position)
            choose_cross(p, choice);
        else
            choose_pass_into_area(p, choice);
    }
    choose_header_into_area(p, choice);

    // He has the time to look up for a ball into a channel, or must play one anyway.
    const bool has_time = has_held_ball(p) || p.get_pressure() > 30 || choice.forced;
    // Near either goal there is no channel ball, nor from a wide position with the ball in the
    // attacking third, where crossing applies. A free kick taker in the attacking third is
    // excluded as well.
    const bool channels_open = !p.is_in_own_area() && !p.is_in_attacking_area() && !p.heading_contact &&
                               !(p.is_wide_of_area() && choice.ball_in_attacking_third) &&
                               !((p.is_in_attacking_third() && (p.on_ball_flags & free_kick_taker_flag)) || !has_time);
    if (channels_open) {
        choose_channel_pass(p, choice, true);
        choose_channel_pass(p, choice, false);
    }
    if (p.is_in_attacking_zone() && !p.is_in_attacking_area() && p.heading_contact &&
        (!p.is_wide_of_area() || !choice.ball_in_attacking_third)) {
        // The centre line counts as his left whichever way he attacks, so exactly one channel is
        // tried.
        const bool on_left = p.attacks_up ? p.x <= p.centre_x : p.x >= p.centre_x;
        choose_channel_header(p, choice, on_left);
    }

    // has_held_ball draws afresh, so this may come out differently from has_time above.
    const bool looks_long = has_held_ball(p) || p.get_pressure() > 30 || choice.forced;
    const MATCH_TEAM &own = *p.team;
    // A side on the counter-attack doesn't hit it long, unless the ball is by its own corner or a
    // defender has it in the defending zone.
    if (looks_long && (!own.counter_attacking || choice.own_corner_danger || (choice.defending_zone && p.is_defender()))) {
        choose_long_ball(p, choice);
        choose_channel_clearance(p, choice);
    }
}

} // namespace kick_choice
