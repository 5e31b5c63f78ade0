/*
 * Plots the whole path of a kicked ball in advance, one table entry a tick, and answers later
 * questions about the ball by looking up that table. plot_kick() breaks the path into segments,
 * plot_bounce() steps a FLIGHT through each of them, and test_goal_line() settles ticks near a
 * goal line as goal, frame hit or neither. They share the entries table: entry 0 belongs to
 * plot_start_tick, and written is the next free index. Kicks depend on the pitch bounds and bounce
 * shares worked out in setup(). While the match has a ball player, the position queries answer
 * from that player instead of the table.
 */
#include "match/match_ball.h"

#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_person.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t fixed_shift = 14;
// One pitch unit in fixed point, 16384. It is 64 bits wide so that products of positions and steps
// are also formed in 64 bits.
constexpr int64_t fixed_one = int64_t(1) << fixed_shift;
// However the flight goes, a kick has no more segments than its table has entries.
constexpr int32_t segment_limit = MATCH_BALL::entry_count;
// Draws of a post's rebound before the bar's rule is taken instead.
constexpr int32_t rebound_draw_limit = 1000;
// From this stream version on a rebound into the goal keeps clear of the goal line.
constexpr uint16_t clear_rebound_version = 105;

// Brings an angle into 0 to 359. The remainder keeps the sign of its operand, so -90 stays -90 and
// needs the added 360 to become 270, while 540 becomes 180 directly.
int32_t fold(int32_t d)
{
    d %= 360;
    return d < 0 ? d + 360 : d;
}

// Zero counts as positive, so the result is 1 or -1 and not 0.
int32_t sign_of(int32_t v)
{
    return v < 0 ? -1 : 1;
}

} // namespace

// The path of the flight being plotted: a cubic curve stepped by forward differences in
// 14-bit fixed point (a straight line has only first differences), and the height
// profile of the segment.
struct MATCH_BALL::FLIGHT
{
    // Borrowed from the caller of plot_kick(). The FLIGHT is a local there and does not outlive
    // the kick.
    const BALL_KICK *kick = nullptr;
    // Set to 0 by a hit on the frame or the side netting, which makes the segments after it run
    // straight.
    int32_t curl = 0;
    // Stays false once the first entry of the flight is written, also in later segments. The
    // boundary checks compare with an earlier entry and are skipped until then.
    bool first_entry_of_kick = true;
    // The goal the ball was put into lies at the far goal line.
    bool goal_far = false;

    bool curved = false;
    // Control points of the cubic curve in whole pitch units. Only the position and the
    // differences below are in fixed point.
    int64_t points_x[4] = {};
    int64_t points_y[4] = {};
    int32_t ticks = 1;
    int32_t steps_done = 0;
    // The step 1/ticks with its square and its cube, all in fixed point.
    int64_t h = fixed_one;
    int64_t h2 = fixed_one;
    int64_t h3 = fixed_one;
    int64_t position_x = 0;
    int64_t position_y = 0;
    int64_t first_x = 0;
    int64_t first_y = 0;
    int64_t second_x = 0;
    int64_t second_y = 0;
    int64_t third_x = 0;
    int64_t third_y = 0;
    // The step made last. Starting a new line or curve leaves it alone, which is how plot_kick()
    // learns the direction in which the previous segment ended.
    int64_t last_step_x = 0;
    int64_t last_step_y = 0;

    // Height profile of the segment.
    bool tent = true;
    int32_t base_height = 0;
    int32_t end_height = 0;
    int32_t height = 0;
    int32_t tick = 0;
    // Height gained a tick in hundredths. The whole part goes into ramp or fall, and the remainder
    // waits in carry for the next tick.
    int32_t slope = 0;
    int32_t ramp = 0;
    int32_t carry = 0;
    int32_t fall = 0;
    int32_t straight_rest = 0;
    int32_t lift = 0;
    // Sum of what the wind has added so far. It is kept apart from the position so that the
    // curve's differences stay exact, and it is cleared when the flight restarts from a point that
    // already includes it.
    int32_t drift_x = 0;
    int32_t drift_y = 0;
    // How far over a goal line a ball under the bar is still held on it.
    int32_t tolerance = 5;

    // Must run before start_curve() or start_line(), which scale their differences by h. With n =
    // 4, h is 4096, h2 is 1024 and h3 is 256. At least one step is taken, as n divides here.
    void set_steps(int32_t n)
    {
        ticks = std::max(n, 1);
        h = fixed_one / ticks;
        h2 = h * h >> fixed_shift;
        h3 = h * h2 >> fixed_shift;
    }

    // Turns the four control points into a start and three forward differences, so that each tick
    // needs additions only. For the points 0, 10, 20, 30 the bends a and c3 are 0. With 10 ticks h
    // is 1638, and the step is 30 * 1638 = 49140, just under 3 units.
    void start_curve()
    {
        curved = true;
        steps_done = 0;
        const auto differences = [this](const int64_t *p, int64_t &position, int64_t &first, int64_t &second,
                                        int64_t &third) {
            const int64_t a = p[2] - 2 * p[1] + p[0];
            const int64_t c3 = p[3] - 3 * p[2] + 3 * p[1] - p[0];
            position = p[0] * fixed_one;
            first = 3 * (h2 * a + (p[1] - p[0]) * h) + h3 * c3;
            second = 6 * (h3 * c3 + h2 * a);
            third = 6 * h3 * c3;
        };
        differences(points_x, position_x, first_x, second_x, third_x);
        differences(points_y, position_y, first_y, second_y, third_y);
    }

    // A line has a constant step, so the higher differences must be zeroed. Values left from an
    // earlier curve would go on bending it.
    void start_line(int64_t from_x, int64_t from_y, int64_t to_x, int64_t to_y)
    {
        curved = false;
        steps_done = 0;
        position_x = from_x * fixed_one;
        position_y = from_y * fixed_one;
        first_x = (to_x - from_x) * h;
        first_y = (to_y - from_y) * h;
        second_x = second_y = third_x = third_y = 0;
    }

    // Straight on from a point at a speed (fixed point a tick) in a direction.
    void start_line_towards(int32_t from_x, int32_t from_y, int16_t towards, int64_t step)
    {
        // steps_done is left as it is, since it counts only for a curve.
        curved = false;
        position_x = int64_t(from_x) * fixed_one;
        position_y = int64_t(from_y) * fixed_one;
        // Sine goes to x and cosine to y, so direction 0 points towards growing y and 90 towards
        // growing x. The shift takes the 14-bit scale of the sine off again.
        first_x = get_fine_sine(towards) * step >> fixed_shift;
        first_y = get_fine_cosine(towards) * step >> fixed_shift;
        second_x = second_y = third_x = third_y = 0;
    }

    int64_t step_length() const
    {
        // The components lose seven bits to fit the 32-bit arguments of get_length(), and the
        // result gets them back. A step of 3 units, 49152, is passed as 384.
        return int64_t(get_length(static_cast<int32_t>(first_x >> 7), static_cast<int32_t>(first_y >> 7)))
               << 7;
    }

    // After its n steps a curve that has not landed goes on: mirrored across the line
    // through its end at right angles to its last direction.
    void continue_curve()
    {
        // The last leg of the control points gives the direction at the end of the curve. Its
        // squared length is the divisor in the mirror below and so must not be 0.
        const int64_t wx = points_x[3] - points_x[2];
        const int64_t wy = points_y[3] - points_y[2];
        const int64_t squared = wx * wx + wy * wy;
        if (squared == 0) {
            // No direction to mirror across: straight on as it goes.
            curved = false;
            second_x = second_y = third_x = third_y = 0;
            return;
        }
        const auto mirror = [&](int64_t qx, int64_t qy, int64_t &out_x, int64_t &out_y) {
            // Moves a point by twice its distance to the mirror line, along the last leg. With the
            // points 0, 10, 20, 30 on one axis, 10 has dot = 20 * 10 = 200 and lands on 10 + 200 *
            // 2 * 10 / 100 = 50.
            const int64_t dot = (points_x[3] - qx) * wx + (points_y[3] - qy) * wy;
            out_x = qx + dot * 2 * wx / squared;
            out_y = qy + dot * 2 * wy / squared;
        };
        int64_t new_x[4];
        int64_t new_y[4];
        // The old curve is run through backwards: its end is the new start, and its third point
        // mirrored is simply one more leg on. The points 0, 10, 20, 30 become 30, 40, 50, 60.
        new_x[0] = points_x[3];
        new_y[0] = points_y[3];
        new_x[1] = points_x[3] + wx;
        new_y[1] = points_y[3] + wy;
        mirror(points_x[1], points_y[1], new_x[2], new_y[2]);
        mirror(points_x[0], points_y[0], new_x[3], new_y[3]);
        // Copied only when all four are ready, because the mirror still reads the old points. The
        // step size is unchanged, so the new curve takes as many ticks as the old.
        std::copy(std::begin(new_x), std::end(new_x), std::begin(points_x));
        std::copy(std::begin(new_y), std::end(new_y), std::begin(points_y));
        start_curve();
    }

    void advance()
    {
        // Checked before the step, so a curve is prolonged only when a tick beyond its end is
        // really needed.
        if (curved && steps_done >= ticks)
            continue_curve();
        // The order matters: the position takes the old first difference, and only then does each
        // difference take in the next higher one. Otherwise the path would run one step ahead of
        // the curve.
        position_x += first_x;
        position_y += first_y;
        last_step_x = first_x;
        last_step_y = first_y;
        first_x += second_x;
        first_y += second_y;
        second_x += third_x;
        second_y += third_y;
        ++steps_done;
    }

    // Chooses between two height profiles; n must be at least 1. A positive lift gives a tent: an
    // even ramp from start to end plus lift * min(tick, n - tick). From 0 to 20 in 8 ticks with
    // lift 3, the height at tick 4 is 10 + 12 = 22, and at tick 8 it is 20. Any other lift gives a
    // straight profile and is overwritten, through the reference, with the whole units gained a
    // tick.
    void start_profile(int32_t from, int32_t to, int32_t n, int32_t &segment_lift)
    {
        base_height = height = from;
        end_height = to;
        tick = 0;
        ramp = carry = fall = 0;
        slope = (to - from) * 100 / n;
        tent = segment_lift > 0;
        if (!tent) {
            segment_lift = (to - from) / n;
            // Units that the whole steps leave over, made up one at a time in the last ticks. From
            // 0 to 23 in 5 ticks the step is 4 and the rest 3, so the gains are 4, 4, 5, 5, 5.
            straight_rest = std::abs(to - from) % n;
        }
        lift = segment_lift;
    }

    // The height at the next tick.
    void advance_profile(int32_t n, int32_t &segment_lift)
    {
        ++tick;
        if (tent) {
            // Beyond its end a ball still in the air falls, its ramp flattening.
            if (tick > n)
                slope /= 2;
            const int32_t step = slope + carry;
            ramp += step / 100;
            carry = step % 100;
            // Past tick n the second term turns negative and grows by lift each tick, which brings
            // the ball down without a separate rule.
            height = base_height + ramp + lift * std::min(tick, n - tick);
            return;
        }
        if (tick <= n) {
            height += lift + (tick > n - straight_rest ? sign_of(end_height - base_height) : 0);
            return;
        }
        // A level profile has no lift to fall with, so it gets one unit here. The caller's
        // variable is set as well.
        if (segment_lift == 0)
            segment_lift = lift = end_height >= base_height ? 1 : -1;
        slope /= 2;
        const int32_t step = slope + carry;
        fall += step / 100;
        carry = step % 100;
        // n - tick is -1, -2, -3 and so on, so the drop speeds up. With lift 1 and no slope the
        // ball is 1, 3 and then 6 units lower.
        height += fall + std::abs(lift) * (n - tick);
    }

    // The profile goes on from a new height, as after a hit on the frame.
    void rebase_height(int32_t new_height, int32_t n)
    {
        // A tent is recalculated from base_height each tick, so the base is solved to give
        // new_height at the present tick. For height 16, ramp 2, lift 3, tick 4 of 10 the base is
        // 16 - 2 - 12 = 2. A straight profile runs on from height itself. A change of lift must
        // come before this call.
        if (tent)
            base_height = new_height - ramp - lift * std::min(tick, n - tick);
        height = new_height;
    }
};

// Marks the ball as having no plot. get_flight_end_tick() reads the end tick of -1 as the current
// tick, and lookups clamp to entry 0, whose contents are left alone.
void MATCH_BALL::reset()
{
    plot_start_tick = plot_end_tick = first_landing_tick = -1;
    bounce_count = 0;
    scoring_side = nullptr;
    margin = no_margin;
    out = 0;
    frame_hit_tick = -1;
}

// Tick 0 stands in when there is no match, so callers need no check of their own.
int32_t MATCH_BALL::get_now() const
{
    return match ? match->now : 0;
}

void MATCH_BALL::setup(MATCH *new_match)
{
    match = new_match;
    const MATCH_STADIUM *stadium = match ? match->stadium : nullptr;
    if (stadium) {
        // The bounds are the highest coordinates on the pitch, not its size: a width of 700 gives
        // 699. Without a stadium they keep their earlier values.
        pitch_max_y = stadium->length - 1;
        pitch_max_x = stadium->width - 1;
        centre_x = stadium->centre_x;
        centre_y = stadium->centre_y;
    }
    const int32_t now = get_now();
    // The ball starts at rest on the centre spot as a plot of a single entry.
    entries[0] = BALL_POS{centre_x, centre_y, 0, 0};
    plot_start_tick = plot_end_tick = first_landing_tick = received_tick = now;
    out_of_play_tick = side_netting_x = kick_tag = -1;
    frame_hit_tick = -1;
    margin = no_margin;
    scoring_side = bar_side = post_side = nullptr;
    out = stopped = 0;
    kick_x = kick_y = kick_height = -1;
    target_x = target_y = target_height = -1;
    rest_x = rest_y = rest_height = -1;
    crossing_x = crossing_y = crossing_height = -1;

    // The ground decides how much of its distance, pace and lift a ball keeps at a bounce.
    const uint16_t conditions = stadium ? stadium->conditions : 0;
    // Shares in thousandths: 500 keeps half. Conditions add up, each scaling the result of those
    // before it and rounding down. Wet and then downpour take the distance from 334 to 222 and
    // then to 74. Even near_freezing, mild and warm together only reach 901, so a bounce still
    // shortens the next flight.
    distance_kept = 334;
    pace_kept = 500;
    lift_kept = 334;
    // Sets the shares outright where the conditions below scale them, so it has to come first or
    // it would undo them.
    if (conditions & playing_conditions::showers) {
        pace_kept = 250;
        distance_kept = 167;
        lift_kept = 167;
    }
    if (conditions & playing_conditions::wet) {
        distance_kept = distance_kept * 10 / 15;
        pace_kept = pace_kept * 10 / 15;
        lift_kept = lift_kept * 10 / 15;
    }
    if (conditions & playing_conditions::downpour) {
        distance_kept /= 3;
        pace_kept /= 3;
        lift_kept /= 3;
    }
    if (conditions & playing_conditions::near_freezing) {
        distance_kept = distance_kept * 15 / 10;
        lift_kept = lift_kept * 12 / 10;
    }
    if (conditions & playing_conditions::snow) {
        distance_kept = distance_kept * 10 / 15;
        lift_kept = lift_kept * 10 / 15;
    }
    if (conditions & playing_conditions::mild) {
        distance_kept = distance_kept * 15 / 10;
        lift_kept = lift_kept * 125 / 100;
        pace_kept = pace_kept * 125 / 100;
    }
    if (conditions & playing_conditions::warm) {
        distance_kept = distance_kept * 12 / 10;
        lift_kept = lift_kept * 11 / 10;
        pace_kept = pace_kept * 11 / 10;
    }
}

// Copies only the entries the other plot has touched and blanks those that only this one had. With
// 200 touched here and 50 there, 50 are copied and 50 to 199 are reset. This relies on the rule
// that entries from touched on hold default values.
BALL_PLOT &BALL_PLOT::operator=(const BALL_PLOT &other)
{
    if (this == &other)
        return *this;
    const int32_t kept = std::clamp(other.touched, 0, size);
    std::copy(other.items, other.items + kept, items);
    if (touched > kept)
        std::fill(items + kept, items + std::min(touched, size), BALL_POS());
    touched = kept;
    return *this;
}

void BALL_PLOT::clear()
{
    // Only the touched part needs wiping. The count is reset afterwards because it bounds the
    // fill.
    std::fill(items, items + std::clamp(touched, 0, size), BALL_POS());
    touched = 0;
}

// The side that gains from a ball over the given line. The far line, at pitch_max_y, is attacked
// by attacking_high_team, and the low one by the side defending the high end. Null without a
// match.
MATCH_TEAM *MATCH_BALL::get_side_attacking(bool far_line) const
{
    if (!match)
        return nullptr;
    return far_line ? match->attacking_high_team : match->get_side_defending_high_end();
}

// Replaces the current plot by the path of a new kick, starting from where the old plot has the
// ball now, and returns the tick at which the ball comes to rest. Each pass of the loop plots one
// flight from landing to landing, and then pace, distance and lift decay for the next. Without a
// match nothing changes and the old end tick is returned.
int32_t MATCH_BALL::plot_kick(const BALL_KICK &kick)
{
    if (!match)
        return plot_end_tick;
    const int32_t now = match->now;
    // Taken for every kick plotted, and from the same generator that later draws the rebounds off
    // a post, so moving or skipping it shifts those results too.
    kick_draw = match->random.get_number(10000);
    const int32_t last_index = std::max(plot_end_tick - plot_start_tick, 0);
    // A copy, taken before plot_start_tick moves and the table is cleared, as both are needed to
    // find it.
    const BALL_POS start = get_entry(std::clamp(now - plot_start_tick, 0, last_index));
    kick_x = start.x;
    kick_y = start.y;
    kick_height = start.height;
    plot_start_tick = now;
    kick_direction = get_direction(kick_x, kick_y, kick.target_x, kick.target_y);
    crossing_x = crossing_y = crossing_height = no_crossing;
    frame_hit_tick = out_of_play_tick = side_netting_x = -1;
    kick_tag = kick.tag;
    target_x = kick.target_x;
    target_y = kick.target_y;
    target_height = kick.target_height;
    scoring_side = bar_side = post_side = nullptr;
    margin = no_margin;
    out = stopped = 0;
    bounce_count = 0;
    std::fill(std::begin(bounce_ticks), std::end(bounce_ticks), 0);
    // A second kick in the tick replaces the first: nothing of it is left.
    entries.clear();
    written = 0;
    int32_t pace = kick.speed;
    // Governs the timing of the flights, while pace is only stored in the entries. The floor of 10
    // keeps the division for the tick count below from meeting 0.
    int32_t speed = std::max(kick.speed / 2, 10);

    FLIGHT flight;
    flight.kick = &kick;
    flight.curl = kick.curl;

    // A kick from inside the net is a goal at once.
    const int32_t depth = match->stadium ? match->stadium->goal_depth : 15;
    if (!kick.no_checks && std::abs(kick_x - centre_x) < post_offset && kick_height < bar_height) {
        // Between the posts, under the bar and no deeper than the net behind either line. The goal
        // is recorded now, so plot_bounce() treats the ball as in the net from its first checked
        // entry.
        if (kick_y > pitch_max_y && kick_y <= pitch_max_y + depth) {
            scoring_side = get_side_attacking(true);
            flight.goal_far = true;
        } else if (kick_y < 0 && kick_y >= -depth) {
            scoring_side = get_side_attacking(false);
        }
        if (scoring_side) {
            margin = 10;
            out_of_play_tick = now;
        }
    }

    // The ball waits on the spot before it leaves. With now at 100 and hold_until at 104, entries
    // 0 to 3 repeat the start and the flight begins at entry 4, tick 104.
    if (kick.hold_until != -1)
        for (int32_t k = 0; k < kick.hold_until - now && written < entry_count - 1; ++k)
            entries[written++] = BALL_POS{kick_x, kick_y, kick_height, 0};
    const bool held = written > 0;

    int32_t distance = get_distance(kick_x, kick_y, kick.target_x, kick.target_y);
    int32_t lift = kick.lift;
    int32_t previous_ticks = INT32_MAX;
    int32_t landing_x = kick_x;
    int32_t landing_y = kick_y;
    bool first = true;
    bool lies_still = false;
    for (int32_t segment = 0; segment < segment_limit; ++segment) {
        // Eight times distance over speed, rounded to the nearest tick: 100 at speed 30 gives 8000
        // / 30 = 266, and (266 + 5) / 10 = 27. The 64-bit product and the cap keep long distances
        // from overflowing.
        int32_t n =
            static_cast<int32_t>(std::min<int64_t>((int64_t(distance) * 80 / speed + 5) / 10, INT32_MAX));
        // A flight takes no longer than the one before it, even when speed has decayed faster than
        // distance.
        n = std::min(n, previous_ticks);
        if (first && !held)
            first_landing_tick = plot_start_tick + n;
        n = std::max(n, 1);
        previous_ticks = n;

        int64_t curl_amount = 0;
        // Short flights do not bend. From 80 to 250 the curl fades in, and from there on it is a
        // plain percentage of the distance. With curl 20 a distance of 165 gives 33 * 85 / 170 =
        // 16, and one of 250 gives 50.
        if (flight.curl != 0 && distance >= 80)
            curl_amount = distance < 250 ? int64_t(distance) * flight.curl / 100 * (distance - 80) / 170
                                         : int64_t(distance) * flight.curl / 100;
        flight.set_steps(n);
        if (first) {
            const int64_t x0 = kick_x;
            const int64_t y0 = kick_y;
            const int64_t x3 = kick.target_x;
            const int64_t y3 = kick.target_y;
            const int64_t dx = x3 - x0;
            const int64_t dy = y3 - y0;
            const int64_t length = get_length(static_cast<int32_t>(dx), static_cast<int32_t>(dy));
            if (curl_amount != 0 && length != 0) {
                // Bends by the curl amount at its middle, towards growing direction for a
                // positive curl.
                const int64_t e = 4 * curl_amount / 3;
                flight.points_x[0] = x0;
                flight.points_y[0] = y0;
                flight.points_x[1] = x0 + dx / 3 + e * dy / length;
                flight.points_y[1] = y0 + dy / 3 - e * dx / length;
                flight.points_x[2] = x3 - dx / 3 + e * dy / length;
                flight.points_y[2] = y3 - dy / 3 - e * dx / length;
                flight.points_x[3] = x3;
                flight.points_y[3] = y3;
                flight.start_curve();
            } else {
                flight.start_line(x0, y0, x3, y3);
            }
        } else {
            // On along the way the last flight ended, turned by the curl.
            const int64_t vx = flight.last_step_x >> 7;
            const int64_t vy = flight.last_step_y >> 7;
            const int64_t m = get_length(static_cast<int32_t>(vx), static_cast<int32_t>(vy));
            const int64_t d = distance;
            // The last flight ended without moving, so there is no direction to go on in, and m
            // would be a divisor of 0. The ball bounces on the spot.
            if (m == 0) {
                flight.start_line(landing_x, landing_y, landing_x, landing_y);
            } else if (curl_amount == 0) {
                flight.start_line(landing_x, landing_y, landing_x + d * vx / m, landing_y + d * vy / m);
            } else {
                const int64_t f = 4 * curl_amount;
                const int64_t g = std::max<int64_t>(
                    get_square_root(static_cast<uint32_t>(std::min<int64_t>(d * d + f * f, UINT32_MAX))), 1);
                // The end point is d away from the landing, turned off the old direction by an
                // angle with tangent f / d. For d = 300 and a curl amount of 100, f is 400 and g
                // is 500: 180 units along and 240 sideways, again 300 in length.
                const int64_t qx = (d * f / g * vy + d * d / g * vx) / m;
                const int64_t qy = (d * d / g * vy - d * f / g * vx) / m;
                flight.points_x[0] = landing_x;
                flight.points_y[0] = landing_y;
                // The first inner point lies straight ahead along the old direction, so the ball
                // leaves the bounce without a kink and turns only afterwards.
                flight.points_x[1] = landing_x + g * vx / (3 * m);
                flight.points_y[1] = landing_y + g * vy / (3 * m);
                flight.points_x[2] = flight.points_x[1] + qx / 3;
                flight.points_y[2] = flight.points_y[1] + qy / 3;
                flight.points_x[3] = landing_x + qx;
                flight.points_y[3] = landing_y + qy;
                flight.start_curve();
            }
        }

        // Only the first flight has the kick's own heights; later ones go from ground to ground.
        // The lift is passed by reference and may come back changed.
        const bool plotted = plot_bounce(flight, first ? kick_height : 0, first ? kick.target_height : 0, n,
                                         lift, pace, distance);
        if (!plotted && first) {
            // Without a first flight there is nowhere for the next to start: the ball lies
            // where the kick began.
            lies_still = true;
            break;
        }
        if (plotted) {
            // The last entry written is the landing, and the next flight starts from it. When a
            // later flight did not fit, the old landing stands and the next, shorter one is tried.
            const BALL_POS &landing = entries[written - 1];
            landing_x = landing.x;
            landing_y = landing.y;
            // The tick after the landing entry, where the next flight has its first entry.
            if (bounce_count < bounce_tick_count)
                bounce_ticks[bounce_count++] = plot_start_tick + written;
        }

        speed = speed * pace_kept / 1000;
        pace = pace * pace_kept / 1000;
        // With 334 kept, 300 shrinks to 100, 33, 11 and then stays at 3. The floor keeps the ball
        // rolling until its speed is used up.
        distance = std::max(distance * distance_kept / 1000, 3);
        // The lift is at least 1 here, so every flight after the first has a tent profile.
        lift = std::max(std::abs(lift) * lift_kept / 1000, 1);
        first = false;
        // Speed divides in the next pass, so 0 has to end the loop. It does get there, as the
        // floor of 10 applied only to the first flight: 10, 5, 2, 1, 0 at half kept.
        if (speed == 0 || kick.one_segment || stopped)
            break;
    }

    // The ball comes to rest: after a stop one entry on, else on its last landing.
    int32_t rest_index = std::max(written - 1, 0);
    if (written < entry_count - 1) {
        // A stopped ball gets an entry of its own at rest. Otherwise the landing entry is
        // overwritten with one of no pace.
        if (stopped && !lies_still)
            rest_index = written;
        entries[rest_index] = BALL_POS{landing_x, landing_y, 0, 0};
        rest_x = landing_x;
        rest_y = landing_y;
        rest_height = 0;
    }
    // Lookups clamp to this tick, so the ball stays where it rests for any later one.
    plot_end_tick = plot_start_tick + rest_index;
    if (lies_still)
        first_landing_tick = plot_end_tick;
    // Overrides the plotted heights up to, but not including, the entry at rest.
    if (kick.fixed_height != -1)
        for (int32_t k = 0; k < rest_index; ++k)
            entries[k].height = kick.fixed_height;
    return plot_end_tick;
}

// Writes one flight into the table, from its start until it lands, is stopped or fills the table.
// Each round builds the position from curve, wind and profile, lets the checks alter it, stores it
// and only then advances. A ball may stay up beyond the given ticks, so the number of entries is
// not fixed. Returns false with nothing written when the planned ticks do not fit.
bool MATCH_BALL::plot_bounce(FLIGHT &flight, int32_t start_height, int32_t end_height, int32_t ticks,
                             int32_t &lift, int32_t pace, int32_t distance)
{
    // Added in 64 bits because ticks may be as large as INT32_MAX.
    if (int64_t(ticks) + written >= entry_count) {
        report_error(true, "MATCH_BALL::plot_bounce() - Not enough room to plot bounce", 0);
        return false;
    }
    const BALL_KICK &kick = *flight.kick;
    // A third of the average step, but at least 5: a distance of 300 in 10 ticks gives 10.
    flight.tolerance = std::max(distance / (3 * ticks), 5);
    stopped = 0;
    flight.start_profile(start_height, end_height, ticks, lift);
    flight.drift_x = flight.drift_y = 0;
    const int32_t wind = match->weather[0];
    const int32_t depth = match->stadium ? match->stadium->goal_depth : 15;

    for (;;) {
        // The wind carries a ball in the air a little further each tick.
        if (flight.tick >= 1 && wind != 0 && kick.fixed_height == -1) {
            // Grows with height up to 50 and with time up to tick 12. At height 20, wind 5 and
            // tick 6 it is 20 * 5 * 6 / 100 = 6 units.
            int32_t carried =
                std::min(std::max(flight.height, 0), 50) * wind * std::min(flight.tick, 12) / 100;
            if (carried > 0) {
                // At most half the flight's average step, so that the wind cannot outrun the kick.
                carried = std::min({carried, 20, distance / (2 * ticks)});
                flight.drift_x += direction_offset_x(match->wind_direction, carried);
                flight.drift_y += direction_offset_y(match->wind_direction, carried);
            }
        }
        BALL_POS position;
        position.x = static_cast<int32_t>(flight.position_x >> fixed_shift) + flight.drift_x;
        position.y = static_cast<int32_t>(flight.position_y >> fixed_shift) + flight.drift_y;
        position.height = flight.height;

        // Everything in here compares with the entry before, so one must exist.
        if (!kick.no_checks && !flight.first_entry_of_kick && written > 0) {
            const BALL_POS &previous = entries[written - 1];
            // Uses the flag set on an earlier tick: a ball out of play is followed for 150 units
            // beyond a side line and then stopped.
            if (out && (position.x < -150 || position.x > pitch_max_x + 150))
                stopped = 1;
            if (position.x < 0 || position.x > pitch_max_x) {
                if (!out) {
                    out = 1;
                    out_of_play_tick = plot_start_tick + written;
                }
            } else if (std::abs(position.x - centre_x) <= 100 && position.height <= 100 && !scoring_side) {
                // May move the position, restart the flight and step written back by one, so
                // nothing taken from the table before this call may be relied on as the latest
                // entry.
                test_goal_line(flight, position, position.y > centre_y);
            }
            // Looked up again, as written may have changed just above.
            const BALL_POS &before = entries[written - 1 < 0 ? 0 : written - 1];
            if (scoring_side) {
                // In the net: it slows down and is stopped by the back of it.
                out = 1;
                const int32_t line = flight.goal_far ? pitch_max_y : 0;
                const int32_t beyond = flight.goal_far ? position.y - line : line - position.y;
                if (beyond > 11) {
                    // Applied on each tick spent more than 11 units in, so the step shrinks to a
                    // quarter again and again. The higher differences go and curved is cleared, or
                    // a prolonged curve would bring the speed back.
                    flight.first_x /= 4;
                    flight.first_y /= 4;
                    flight.second_x = flight.second_y = flight.third_x = flight.third_y = 0;
                    flight.curved = false;
                }
                if (beyond > depth) {
                    const int32_t back = flight.goal_far ? line + depth : line - depth;
                    const int32_t dy = position.y - before.y;
                    // Finds x where the path meets the back of the net, by proportion between the
                    // last entry and this one, before y is set to that point.
                    if (dy != 0)
                        position.x = before.x + (position.x - before.x) * (back - before.y) / dy;
                    position.y = back;
                    stopped = 1;
                }
                // Keeps the ball inside the posts whatever its sideways movement.
                position.x = std::clamp(position.x, centre_x - post_offset + 1, centre_x + post_offset - 1);
            } else {
                // Distance over the nearer goal line, negative on the pitch. A single test then
                // serves both ends.
                const int32_t beyond = std::max(position.y - pitch_max_y, -position.y);
                if (beyond > 0) {
                    if (!out) {
                        out = 1;
                        out_of_play_tick = plot_start_tick + written;
                    }
                    if (beyond >= 150)
                        stopped = 1;
                }
                // Into the side netting from outside a post's line.
                if (frame_hit_tick == -1 && side_netting_x == -1)
                    for (const int32_t post_line : {centre_x - post_offset, centre_x + post_offset}) {
                        const bool left = post_line < centre_x;
                        const bool was_outside = left ? previous.x < post_line : previous.x > post_line;
                        const bool is_inside = left ? position.x >= post_line : position.x <= post_line;
                        if (!was_outside || !is_inside)
                            continue;
                        // Cannot be 0, since one end lies strictly outside the post's line and the
                        // other on or inside it.
                        const int32_t dx = position.x - previous.x;
                        const int32_t at_y =
                            previous.y + (position.y - previous.y) * (post_line - previous.x) / dx;
                        const int32_t at_height = previous.height + (position.height - previous.height) *
                                                                        (post_line - previous.x) / dx;
                        const bool behind_line = (at_y >= -depth && at_y <= 0) ||
                                                 (at_y >= pitch_max_y && at_y <= pitch_max_y + depth);
                        // Counts only where the crossing is no higher than the bar and between the
                        // goal line and the depth of the net, at either end.
                        if (at_height > bar_height || !behind_line)
                            continue;
                        // Once set, every later entry of this kick has its x pinned here, one unit
                        // outside the post's line. It also keeps the check from firing twice.
                        side_netting_x = left ? centre_x - post_offset - 1 : centre_x + post_offset + 1;
                        const int64_t half = flight.step_length() / 2;
                        const int16_t along = get_direction(previous.x, previous.y, position.x, position.y);
                        // The ball goes on from the point of contact at half its speed. The drift
                        // is cleared because that point already contains it.
                        flight.start_line_towards(post_line, at_y, along, half);
                        flight.drift_x = flight.drift_y = 0;
                        flight.curl = 0;
                        position.y = at_y;
                        position.height = at_height;
                        flight.rebase_height(at_height, ticks);
                        break;
                    }
            }
        }

        // Landing ends the segment, but not on its first entry, nor before its end on a
        // straight profile.
        bool landed = false;
        if (position.height < 1) {
            position.height = 0;
            // Tick 0 may lie on the ground, as after a bounce. A straight profile at height 0, a
            // ball along the ground, must run all its ticks instead of landing on the second
            // entry.
            landed = flight.tick != 0 && !(!flight.tent && flight.tick < ticks);
        }
        if (side_netting_x != -1)
            position.x = side_netting_x;
        position.pace = pace;
        entries[written++] = position;
        flight.first_entry_of_kick = false;
        if (landed || stopped)
            break;
        // A ball still in the air when the table is full ends here. stopped also ends the loop in
        // plot_kick().
        if (written >= entry_count) {
            stopped = 1;
            break;
        }
        flight.advance();
        flight.advance_profile(ticks, lift);
    }
    // A straight profile and a hit on the frame change the lift the next flight decays.
    lift = flight.lift;
    return true;
}

// Decides what happens when the ball passes a goal line near the goal. It finds the crossing
// point, records how close it was, and then either scores, sends the ball back off the frame or
// leaves it to run out. It may rewrite position, restart the flight and drop the last entry.
void MATCH_BALL::test_goal_line(FLIGHT &flight, BALL_POS &position, bool far_line)
{
    const int32_t line = far_line ? pitch_max_y : 0;
    // Positive beyond the line at either end, which lets one set of tests serve both goals.
    const auto beyond = [&](int32_t at_y) { return far_line ? at_y - line : line - at_y; };
    const int32_t past = beyond(position.y);
    if (past <= 0)
        return;
    if (past < flight.tolerance && position.height < bar_height) {
        // Just over the line under the bar: held on it, decided on the next tick.
        position.y = line;
        return;
    }
    // Only the tick it crosses decides: the entry before lies on the pitch side.
    const BALL_POS &previous = entries[written - 1];
    if (beyond(previous.y) > 0)
        return;
    // Not 0 here: the previous entry is on the line or before it and this one is beyond.
    const int32_t dy = position.y - previous.y;
    // Proportion along the step. With the line at 999, going from (500, 990) to (518, 1008)
    // crosses at x = 500 + 18 * 9 / 18 = 509. The height is found in the same way.
    const int32_t at_x = previous.x + (position.x - previous.x) * (line - previous.y) / dy;
    const int32_t at_height =
        previous.height + (position.height - previous.height) * (line - previous.y) / dy;
    crossing_x = at_x;
    crossing_y = line;
    crossing_height = at_height;
    const int32_t off_centre = std::abs(at_x - centre_x);
    // The smaller of the room to the post and a scaled room above the ball. At height 20 the
    // second is 2 * (81 - 60) = 42, at 27 it is 0, and higher up it is negative. A crossing wide
    // of the post is negative too. From height 47 on the margin keeps its earlier value.
    if (at_height < 47)
        margin = std::min(post_offset - off_centre, 2 * (81 - 3 * at_height));
    const bool between_posts = off_centre < post_offset;
    // A post is two units wide.
    const bool at_post = off_centre == post_offset || off_centre == post_offset + 1;
    const auto goal = [&]() {
        scoring_side = get_side_attacking(far_line);
        flight.goal_far = far_line;
        out_of_play_tick = plot_start_tick + written;
    };
    if (frame_hit_tick != -1) {
        // After a hit on the frame only a goal still counts.
        if (at_height < bar_height && between_posts)
            goal();
        return;
    }
    bool bar = false;
    bool post = false;
    // The bar is hit only at exactly its own height; anything higher passes over.
    if (at_height == bar_height) {
        bar = between_posts || at_post;
        post = at_post;
    } else if (at_height < bar_height) {
        if (between_posts) {
            goal();
            return;
        }
        post = at_post;
    }
    if (!bar && !post)
        return;

    // The frame is hit: the ball comes back off it from the crossing point.
    const BALL_POS crossing{at_x, line, at_height, position.pace};
    // The crossing takes the place of the last entry when that one is closer to it than the new
    // position. At 2 units against 10 the ball reaches the frame one tick earlier.
    if (written > 1 && get_table_distance(previous.x, previous.y, at_x, line) <
                           get_table_distance(position.x, position.y, at_x, line))
        --written;
    MATCH_TEAM *attacker = get_side_attacking(far_line);
    if (bar)
        bar_side = attacker;
    if (post)
        post_side = attacker;
    // Counted after the possible step back, so that it names the entry the crossing will be
    // written to.
    frame_hit_tick = plot_start_tick + written;
    const int32_t d = kick_direction;
    int32_t rebound = far_line ? (d < 270 ? 180 - d : 540 - d) : (d > 180 ? 540 - d : 180 - d);
    if (post) {
        const bool right_post = at_x > centre_x;
        bool drawn = false;
        for (int32_t draw = 0; draw < rebound_draw_limit && !drawn; ++draw) {
            const int32_t r = match->random.get_number(360);
            // Refused are directions within 20 degrees of straight into the net, those within 25
            // of the kick's own direction, and those exactly along the goal line.
            const bool into_net = far_line ? (r < 20 || r > 340) : (r > 160 && r < 200);
            if (into_net || get_angle_difference(static_cast<int16_t>(r), static_cast<int16_t>(d)) <= 25 ||
                r == 90 || r == 270)
                continue;
            rebound = r;
            drawn = true;
        }
        // Off the inside of the post it may still go in.
        bool goes_in = false;
        // Streams of an earlier version keep the direction as drawn, so their results stay as they
        // were.
        const bool clear = match->data_version >= clear_rebound_version;
        // A direction over the line and towards the middle of the goal. Each of the four cases
        // does this for one post at one end. The newer rule keeps 5 degrees from the goal line:
        // 271 becomes 275.
        if (far_line && right_post && rebound >= 271 && rebound <= 340) {
            goes_in = true;
            if (clear)
                rebound = std::max(rebound, 275);
        } else if (far_line && !right_post && rebound >= 20 && rebound <= 89) {
            goes_in = true;
            if (clear)
                rebound = std::min(rebound, 85);
        } else if (!far_line && right_post && rebound >= 200 && rebound <= 269) {
            goes_in = true;
            if (clear)
                rebound = std::min(rebound, 265);
        } else if (!far_line && !right_post && rebound >= 91 && rebound <= 160) {
            goes_in = true;
            if (clear)
                rebound = std::max(rebound, 95);
        }
        // The goal takes the same tick as the hit on the post.
        if (goes_in)
            goal();
    }
    // The mirrored angle can fall outside 0 to 359 and is brought back for the direction lookup.
    rebound_direction = static_cast<int16_t>(fold(rebound));
    // A small lift triples and a larger one gains 4: 1 becomes 3 and 6 becomes 10. It has to
    // precede rebase_height(), which solves for the base with the new lift.
    flight.lift = std::min(flight.lift + 4, 3 * flight.lift);
    const int64_t half = flight.step_length() / 2;
    // Back from the crossing point at half speed. The next advance in plot_bounce() makes the
    // first step of the rebound.
    flight.start_line_towards(at_x, line, rebound_direction, half);
    flight.drift_x = flight.drift_y = 0;
    flight.slope /= 2;
    flight.curl = 0;
    flight.rebase_height(at_height, flight.ticks);
    position = crossing;
}

// Makes entry 0 the whole plot, so its callers fill that entry first. With start and end on the
// same tick, every lookup clamps to it.
void MATCH_BALL::set_one_entry_plot()
{
    const int32_t now = get_now();
    plot_start_tick = plot_end_tick = first_landing_tick = now;
    entries[0].pace = 0;
    scoring_side = nullptr;
    margin = no_margin;
    out = 0;
    side_netting_x = kick_tag = -1;
    kick_direction = 0;
}

void MATCH_BALL::place(int32_t at_x, int32_t at_y, int32_t at_height)
{
    entries[0] = BALL_POS{at_x, at_y, at_height, 0};
    set_one_entry_plot();
    // Not part of set_one_entry_plot(), so the other ways of placing the ball leave this tick as
    // it was.
    out_of_play_tick = -1;
}

// Puts the ball on the given figure, or at the feet of the ball player when none is given. With
// neither, an error is reported and the old plot stays.
void MATCH_BALL::set_coords_to_ball_player(int32_t at_height, const MATCH_PERSON *figure)
{
    if (figure) {
        entries[0] = BALL_POS{figure->x, figure->y, at_height, 0};
        set_one_entry_plot();
        return;
    }
    MATCH_PLAYER *holder = match ? match->ball_player : nullptr;
    if (!holder) {
        report_error(true, "MATCH_BALL::set_coords_to_ball_player() - No ball player", 0);
        return;
    }
    int32_t at_x = 0;
    int32_t at_y = 0;
    uint8_t action = 0;
    int16_t facing = 0;
    int32_t at_speed = 0;
    int32_t exertion = 0;
    // Asks for the player's state at the current tick; only position and facing are used further.
    holder->get_plot_state(at_x, at_y, action, facing, at_speed, exertion, get_now());
    match->get_ball_at_feet_position(at_x, at_y, facing, true);
    entries[0] = BALL_POS{at_x, at_y, at_height, 0};
    set_one_entry_plot();
}

// One short step in front of the figure, at the match's ball height or at 0 without a match.
// Returns the current tick.
int32_t MATCH_BALL::place_ahead_of(const MATCH_PERSON &figure)
{
    const STEP_OFFSET &ahead = get_short_step(figure.direction, 0);
    entries[0] = BALL_POS{figure.x + ahead.x, figure.y + ahead.y, match ? match->ball_z : 0, 0};
    set_one_entry_plot();
    return get_now();
}

void MATCH_BALL::mark_received()
{
    received_tick = get_now();
}

namespace {

// During these two actions the player already counts as ball player, but the ball still lies on
// the restart spot.
bool is_stepping_to_set_piece(const MATCH_PLAYER &player)
{
    return player.current.action == player_actions::step_back_to_take_set_piece ||
           player.current.action == player_actions::step_up_to_take_set_piece;
}

} // namespace

void MATCH_BALL::get_position_at(int32_t &at_x, int32_t &at_y, int32_t &at_height, int32_t &at_pace,
                                 int32_t tick) const
{
    MATCH_PLAYER *holder = match ? match->ball_player : nullptr;
    if (holder) {
        if (is_stepping_to_set_piece(*holder)) {
            at_x = match->restart_x;
            at_y = match->restart_y;
            at_height = 0;
            at_pace = 0;
            return;
        }
        uint8_t action = 0;
        int16_t facing = 0;
        int32_t exertion = 0;
        holder->get_plot_state(at_x, at_y, action, facing, at_pace, exertion, tick);
        // The height is 0 for a ball with a player, whatever the way of holding it.
        // get_position_now() tells those heights apart.
        at_height = 0;
        if (!holder->holding_low)
            match->get_ball_at_feet_position(at_x, at_y, facing, false);
        return;
    }
    const int32_t last_index = std::max(plot_end_tick - plot_start_tick, 0);
    // Ticks outside the plot give its first or last entry. For a plot from 100 to 140, tick 90
    // reads entry 0 and tick 200 reads entry 40.
    const BALL_POS &entry = get_entry(std::clamp(tick - plot_start_tick, 0, last_index));
    at_x = entry.x;
    at_y = entry.y;
    at_height = entry.height;
    at_pace = entry.pace;
}

void MATCH_BALL::get_position_now(int32_t &at_x, int32_t &at_y, int32_t &at_height, int32_t &at_pace) const
{
    MATCH_PLAYER *holder = match ? match->ball_player : nullptr;
    // A free ball and a set piece are handled by get_position_at(); only a ball held by a player
    // needs the heights below.
    if (!holder || is_stepping_to_set_piece(*holder)) {
        get_position_at(at_x, at_y, at_height, at_pace, get_now());
        return;
    }
    uint8_t action = 0;
    int16_t facing = 0;
    int32_t exertion = 0;
    holder->get_plot_state(at_x, at_y, action, facing, at_pace, exertion, get_now());
    // Tested before holding_low, so the height is 20 when both apply.
    if (holder->state_bits & 0x100) {
        at_height = 20;
    } else if (holder->holding_low) {
        at_height = 10;
    } else {
        match->get_ball_at_feet_position(at_x, at_y, facing, false);
        at_height = match->ball_z / 2;
    }
}

int32_t MATCH_BALL::get_y_at(int32_t tick) const
{
    // With a ball player the tick is ignored and the player's present y is returned.
    if (match && match->ball_player)
        return match->ball_player->y;
    const int32_t last_index = std::max(plot_end_tick - plot_start_tick, 0);
    return get_entry(std::clamp(tick - plot_start_tick, 0, last_index)).y;
}

int32_t MATCH_BALL::get_next_bounce_tick() const
{
    const int32_t now = get_now();
    // The last landing recorded is left out, so three landings offer two bounces. When none lies
    // ahead, the answer is the current tick.
    for (int32_t k = 0; k + 1 < bounce_count && k < bounce_tick_count; ++k)
        if (bounce_ticks[k] >= now)
            return bounce_ticks[k];
    return now;
}

int32_t MATCH_BALL::get_flight_end_tick() const
{
    if (match && match->ball_player)
        return match->ball_player->plot_end_tick;
    return plot_end_tick < 0 ? get_now() : plot_end_tick;
}

// Moves a point onto the pitch and tells which line it was over: 3 for a side line, 1 and 2 for
// the low and high goal line, 4 and 5 for the same two when a goal was scored. Returns 0, with the
// point unchanged, when it is on the pitch or the ball is not in play.
int32_t MATCH_BALL::clip_to_pitch(int32_t &at_x, int32_t &at_y) const
{
    if (!match || !(match->state_flags & match_states::ball_in_play))
        return 0;
    int32_t crossed = 0;
    const bool across = at_x < 0 || at_x > pitch_max_x;
    if (across) {
        at_x = std::clamp(at_x, 0, pitch_max_x);
        crossed = 3;
    }
    if (at_y < 0) {
        at_y = 0;
        // A goal line overrides the side line's 3, but a point also beyond the side line does not
        // count as in the goal.
        crossed = !across && scoring_side ? 4 : 1;
    } else if (at_y > pitch_max_y) {
        at_y = pitch_max_y;
        crossed = !across && scoring_side ? 5 : 2;
    }
    return crossed;
}

bool MATCH_BALL::is_plays_up(const MATCH_TEAM &side) const
{
    return side.defends_low_end();
}

namespace {

bool in_penalty_area_width(int32_t at_x, int32_t centre)
{
    return at_x > centre - 220 && at_x < centre + 220;
}

} // namespace

// Both ends are 180 units deep: y from 0 to 179, or with pitch_max_y at 999 from 820 to 999. The
// own end is the low one for a side that defends it.
bool MATCH_BALL::is_point_in_own_penalty_area(const MATCH_TEAM &side, int32_t at_x, int32_t at_y) const
{
    const bool deep = is_plays_up(side) ? at_y < 180 : at_y > pitch_max_y - 180;
    return deep && in_penalty_area_width(at_x, centre_x);
}

bool MATCH_BALL::is_point_in_attacking_penalty_area(const MATCH_TEAM &side, int32_t at_x, int32_t at_y) const
{
    const bool deep = is_plays_up(side) ? at_y > pitch_max_y - 180 : at_y < 180;
    return deep && in_penalty_area_width(at_x, centre_x);
}

bool MATCH_BALL::is_in_own_penalty_area(const MATCH_TEAM &side) const
{
    int32_t at_x = 0, at_y = 0, at_height = 0, at_pace = 0;
    // Goes through get_position_at(), so a ball with a player is judged by that player's position.
    get_position_at(at_x, at_y, at_height, at_pace, get_now());
    return is_point_in_own_penalty_area(side, at_x, at_y);
}

bool MATCH_BALL::is_in_attacking_penalty_area(const MATCH_TEAM &side) const
{
    int32_t at_x = 0, at_y = 0, at_height = 0, at_pace = 0;
    get_position_at(at_x, at_y, at_height, at_pace, get_now());
    return is_point_in_attacking_penalty_area(side, at_x, at_y);
}

bool MATCH_BALL::is_in_defensive_third(const MATCH_TEAM &side) const
{
    int32_t at_x = 0, at_y = 0, at_height = 0, at_pace = 0;
    get_position_at(at_x, at_y, at_height, at_pace, get_now());
    // A fixed depth of 300 units, whatever the length of the pitch.
    return is_plays_up(side) ? at_y < 300 : at_y > pitch_max_y - 300;
}

bool MATCH_BALL::is_in_attacking_third(const MATCH_TEAM &side) const
{
    int32_t at_x = 0, at_y = 0, at_height = 0, at_pace = 0;
    get_position_at(at_x, at_y, at_height, at_pace, get_now());
    return is_point_in_attacking_third(side, at_y);
}

bool MATCH_BALL::is_point_in_attacking_third(const MATCH_TEAM &side, int32_t at_y) const
{
    return is_plays_up(side) ? at_y > pitch_max_y - 300 : at_y < 300;
}

bool MATCH_BALL::is_in_own_half(const MATCH_TEAM &side, int32_t at_y) const
{
    // A ball exactly on the halfway line is in neither side's half.
    return is_plays_up(side) ? at_y < centre_y : at_y > centre_y;
}

bool MATCH_BALL::is_on_wing(int32_t at_x) const
{
    // The outer two sevenths on each side. With pitch_max_x at 699 that is x below 199 or above
    // 499.
    return at_x < 2 * pitch_max_x / 7 || at_x > 5 * pitch_max_x / 7;
}
