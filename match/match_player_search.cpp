// Two searches the decisions share: where a player meets the moving ball, read from its
// plot tick by tick, and which cell of the zone grid around him offers the most space.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A point counts as inside the attacked area when it lies at most 180 from the goal line and less
// than 220 from the centre line. The space search also uses the 220 as the mark from which a man
// or a cell is out wide.
constexpr int32_t area_half_width = 220;
constexpr int32_t area_depth = 180;
constexpr int32_t near_line_depth = 300;

// The cost of a point above 20 high: a hundredth of (height - 7) cubed, worked in
// integers so that replays never depend on rounding.
int32_t height_cost(int32_t height)
{
    // Height 21 costs 14 cubed over 100, so 27, and height 30 costs 121. The callers ask only
    // above 20, so the cost steps from 0 to 27 there and then climbs steeply.
    const int32_t over = height - 7;
    return over * over * over / 100;
}

// The flags of the interception search.
namespace meet_flags {
// The flags are bits and may be combined, but the four height rules exclude each other: the search
// tries handling, headers, near_goal_heights and low_only in that order and applies the first that
// fits.
constexpr int32_t outside_areas_dearer = 0x1;
constexpr int32_t weigh_time = 0x2;
constexpr int32_t add_centre_gap = 0x4;
// Does two jobs: it drops points that are too dear or too high, and it turns "nothing found" into
// -1 instead of the ball's present position.
constexpr int32_t playable_only = 0x8;
constexpr int32_t first_good = 0x10;
constexpr int32_t from_now = 0x20;
constexpr int32_t fall_back = 0x40;
constexpr int32_t low_only = 0x80;
constexpr int32_t near_goal_heights = 0x100;
constexpr int32_t handling = 0x200;
constexpr int32_t after_bounce = 0x400;
constexpr int32_t headers = 0x800;
constexpr int32_t settle_early = 0x1000;
constexpr int32_t before_receiver = 0x2000;
constexpr int32_t before_interceptor = 0x4000;
constexpr int32_t reachable_only = 0x8000;
// Lifts only the cut at the tick before the ball leaves play. A ball that is going in still ends
// the scan at the goal line.
constexpr int32_t up_to_leaving = 0x10000;
} // namespace meet_flags

// The flags of the space search.
namespace space_flags {
constexpr int32_t weak_foot = 0x1;
constexpr int32_t ball_preferences = 0x2;
constexpr int32_t wide_search = 0x4;
constexpr int32_t running_line = 0x8;
constexpr int32_t near_ball_player = 0x10;
constexpr int32_t near_ball = 0x20;
constexpr int32_t reach = 0x40;
constexpr int32_t keep_line = 0x80;
constexpr int32_t sideways = 0x100;
constexpr int32_t skip_used = 0x200;
constexpr int32_t stay_wide = 0x400;
} // namespace space_flags

} // namespace

// Scans the ball's plot, gives each tick a cost that starts as his distance from the ball's
// position then, and returns the tick of the point it settles on, with its position and height in
// the references. When it returns -1 the references are untouched, so a caller passing
// playable_only must test the result before using them.
int32_t MATCH_PLAYER::find_interception_point(int32_t &at_x, int32_t &at_y, int32_t &at_height, int32_t flags)
{
    using namespace meet_flags;
    MATCH_BALL *ball = match ? match->balls[0] : nullptr;
    if (!ball) {
        if (flags & playable_only)
            return -1;
        at_x = x;
        at_y = y;
        at_height = 0;
        return match ? match->now : 0;
    }
    const int32_t now = match->now;

    // 1. A quick reading of the flight, and then how fast he can get anywhere.
    bool quick = false;
    // Stays 0 unless the quick reading succeeds. Only the quick branch of the scan uses it, so the
    // speed is not asked for otherwise.
    int32_t sprint = 0;
    if (flags & weigh_time) {
        // Both rolls are made before the draw of 100, and none of the three without weigh_time. An
        // item of 10 with rolls of 2 and 3 gives 15 * 2 * 3 = 90 to set against the draw; a roll
        // of 0 in either makes the product 0. The 64-bit rolls keep the product from overflowing.
        const int64_t anticipation = roll_anticipation();
        const int64_t judgement = roll_decisions();
        quick = (playing_data.get_item(2) / 2 + 10) * anticipation * judgement > random(100);
        if (quick)
            sprint = get_sprinting_speed();
    }

    // 2. The ticks scanned.
    const int32_t start = (flags & from_now) ? now : now + 1;
    // The last tick is included in the scan, and the cuts below can only bring it nearer. If it
    // falls before the start, nothing is scanned and the answer comes from the closing steps.
    int32_t end = ball->plot_end_tick;
    // Another man's claim shortens the scan only if it lies after the start and not before the end
    // of his own plot. The claimed tick itself is still scanned.
    const auto cut_to_claim = [&](const MATCH_PLAYER *claimer, int32_t claim_tick) {
        if (claimer && claim_tick > start && claim_tick >= claimer->plot_end_tick)
            end = std::min(end, claim_tick);
    };
    if (flags & before_receiver)
        cut_to_claim(match->expected_receiver, match->expected_reception_tick);
    if (flags & before_interceptor)
        cut_to_claim(match->interceptor, match->interceptor_tick);
    const int32_t leave_tick = ball->out_of_play_tick;
    if (leave_tick != -1 && !(flags & up_to_leaving))
        end = std::min(end, leave_tick - 1);
    // The ball that goes in crosses the goal line as it leaves the field.
    const int32_t goal_line_tick = ball->scoring_side ? leave_tick : -1;
    // This matters with up_to_leaving, since otherwise the scan already stops one tick earlier. A
    // crossing that lies in the past is ignored.
    if (goal_line_tick != -1 && goal_line_tick >= now)
        end = std::min(end, goal_line_tick);
    // Bounds the loop however far off the plot's end is.
    end = std::min(end, start + MATCH_BALL::entry_count);
    // True when the ball will cross the line for the other side. The playable filter then lets
    // through the last tick before the crossing, however dear or high the ball is.
    const bool into_own_goal = ball->scoring_side && ball->scoring_side != team;
    const int32_t reach_height = match_jumping / 3 + 19;
    const int32_t first_bounce = ball->first_landing_tick;
    const int32_t attacked_line = get_attacked_goal_line();
    // He stands and faces as he does for the whole scan.
    const int16_t goal_way = get_direction_to(centre_x, attacked_line);

    // Minus one means that no point is chosen yet, and the best cost has no meaning until then.
    // The second scan runs only while this is still -1, so it starts from a clean state.
    int32_t best_tick = -1;
    int32_t best_x = 0;
    int32_t best_y = 0;
    int32_t best_z = 0;
    const auto scan = [&](int32_t used) {
        int32_t best_cost = 0;
        int32_t improvements = 0;
        int32_t takes_after_high = -1;
        for (int32_t i = start; i <= end; ++i) {
            int32_t px = 0;
            int32_t py = 0;
            int32_t pz = 0;
            int32_t pace = 0;
            ball->get_position_at(px, py, pz, pace, i);
            // Measured from where he stands now for every tick. Whether he can cover that distance
            // by the tick is judged separately below.
            const int32_t d = get_distance(x, y, px, py);
            // 3.1 A slow ball is not chased further once a point is chosen.
            if (best_tick != -1 && pace <= 15)
                break;
            // 3.2 The cost of the point.
            int32_t c = d;
            if ((used & handling) && !may_handle_ball(px, py)) {
                // Where his hands are not allowed, height is charged at once: a ball 8 high adds
                // 64. Where they are allowed, the point falls through to the height rules that
                // follow.
                c = pz > 0 ? d + pz * pz : d;
            } else if (used & headers) {
                // With a jumping of 15 the ceiling is 5 + 19 = 24. Heights from 15 to 20 cost
                // nothing extra, while 24 adds 49.
                if (pz < 15 || pz > reach_height)
                    continue;
                if (pz > 20)
                    c = d + height_cost(pz);
            } else if (used & near_goal_heights) {
                // Within 100 of the attacked goal a ball of any height will do, at a price above
                // 20. Elsewhere it must be no higher than 12.
                const bool near_goal = get_point_distance_to_attacked_goal(px, py) < 100;
                if (!near_goal && pz > 12)
                    continue;
                if (near_goal && pz > 20)
                    c = d + height_cost(pz);
            } else if (used & low_only) {
                if (pz >= 10)
                    continue;
                if (pz > 0)
                    c = d + pz * pz;
            } else if (pz > 20) {
                c = d + height_cost(pz);
            }
            // 3.3 Points away from both areas.
            if (used & outside_areas_dearer) {
                const bool in_attacked = std::abs(attacked_line - py) <= area_depth && std::abs(px - centre_x) < area_half_width;
                // The two prices meet at a cost of 25: a cost of 10 becomes 60, and one of 40
                // becomes 120.
                if (!is_point_in_own_area(px, py) && !in_attacked)
                    c = std::max(c + 50, 3 * c);
            }
            // 3.4 Whether he gets there in time.
            bool in_time = false;
            if (used & weigh_time) {
                const int32_t n = i - start;
                // A point reached in time has 100 taken off and the rest divided by half the ticks
                // waited. At a cost of 60 that gives -40 after 2 ticks but -8 after 10, so among
                // near points the earlier one wins. The floor of 1 keeps the division valid at the
                // first ticks.
                const auto arrive = [&]() {
                    in_time = true;
                    c = (c - 100) / std::max(1, n / 2);
                };
                // A near miss gets a smaller allowance, and the wait begins to count only after 8
                // ticks: a cost of 90 at 20 ticks becomes 40 / 6 = 6.
                const auto late = [&]() { c = (c - 50) / std::max(1, (n - 8) / 2); };
                // A need of 30 or more rules out arriving in time, whichever way it is judged.
                // Below that, a quick reader works from an estimated arrival tick, and the others
                // take a need under 10 as in time and the rest as late.
                const int32_t need = get_reach_need(px, py, i, goal_way);
                if (need >= 30) {
                    c += 200;
                } else if (quick) {
                    // A point that already costs 200 or more within the first 19 ticks is not
                    // worth an estimate and keeps its cost. Otherwise arrival by the tick is in
                    // time, one or two ticks over is late, and anything beyond adds 200.
                    if (c < 200 || n > 19) {
                        const int32_t t = estimate_arrival_by(px, py, sprint, 0, i + 2);
                        if (t <= i)
                            arrive();
                        else if (t - 2 > i)
                            c += 200;
                        else
                            late();
                    }
                } else if (need < 10) {
                    arrive();
                } else {
                    late();
                }
            }
            // 3.5 The rest of the flags.
            if (used & add_centre_gap)
                c += std::abs(px - centre_x);
            if (used & after_bounce) {
                if (i < first_bounce) {
                    // Before the first landing a cost may not go below 0, so the allowance for
                    // being in time cannot outbid the points after the bounce.
                    c = std::max(c, 0);
                } else {
                    // The allowance is 250 on the landing tick and shrinks by 50 a tick, reaching
                    // nothing five ticks later.
                    const int32_t drop = 50 * (first_bounce - i + 5);
                    if (drop > 0)
                        c -= drop;
                }
            }
            if ((used & playable_only) && (c > 200 || pz > reach_height) && !(into_own_goal && leave_tick == i + 1))
                continue;
            // Uses his positioning speed, not the sprint of the quick reading, and drops the point
            // outright instead of making it dearer.
            if ((used & reachable_only) && estimate_arrival_by(px, py, get_positioning_speed(), 0, i) > i)
                continue;
            // 3.6 The take.
            if (best_tick != -1 && c >= best_cost)
                continue;
            // Only a strictly lower cost gets here, so of two equal points the earlier is kept.
            best_tick = i;
            best_x = px;
            best_y = py;
            best_z = pz;
            best_cost = c;
            ++improvements;
            // 3.7 Whether to look further.
            if ((used & after_bounce) && i < first_bounce)
                continue;
            // Stops at a take that is in time, low enough or free. A first take that is none of
            // these starts the count at 0, and the second later improvement ends the search, so he
            // does not wait for ever for a better ball. Takes before the bounce under after_bounce
            // have already skipped this.
            if (used & first_good) {
                if (takes_after_high >= 0)
                    ++takes_after_high;
                if (in_time || pz <= match_jumping / 3 + 16 || c <= 0 || takes_after_high >= 2)
                    break;
                if (takes_after_high < 0)
                    takes_after_high = 0;
            }
            // The standard loosens with every improvement: the first take must cost 2 or less, the
            // second 8, the third 18, and from the fourth on 25 is enough.
            if ((used & settle_early) && c <= std::min(25, 2 * improvements * improvements))
                break;
        }
    };
    scan(flags);
    // 4. Nothing found: the height limits are lifted one at a time.
    if (best_tick == -1 && (flags & near_goal_heights))
        scan(flags & ~near_goal_heights);
    else if (best_tick == -1 && (flags & low_only))
        scan(flags & ~low_only);

    // 5. What is given back.
    if (best_tick != -1) {
        at_x = best_x;
        at_y = best_y;
        at_height = best_z;
        return best_tick;
    }
    // Comes before the playable_only test, so with both flags set the caller gets a place to go to
    // and not -1.
    if (flags & fall_back) {
        const int32_t bounce = ball->get_next_bounce_tick();
        int32_t tick = ball->plot_end_tick;
        int32_t pace = 0;
        // The ball answers now when no bounce lies ahead: that is the plot's end.
        if (bounce > now && bounce < ball->plot_end_tick) {
            tick = bounce;
            ball->get_position_at(at_x, at_y, at_height, pace, bounce);
        } else {
            // The plot's entries are counted from its start tick, so this difference picks the
            // last one.
            const BALL_POS &last = ball->get_entry(ball->plot_end_tick - ball->plot_start_tick);
            at_x = last.x;
            at_y = last.y;
            at_height = last.height;
        }
        // The plot can run past the lines. Only this fallback position is pulled back onto the
        // pitch; a point chosen by the scan is returned as read.
        at_x = std::clamp(at_x, 0, pitch_max_x);
        at_y = std::clamp(at_y, 0, pitch_max_y);
        return tick;
    }
    if (flags & playable_only)
        return -1;
    int32_t pace = 0;
    ball->get_position_at(at_x, at_y, at_height, pace, now);
    return now;
}

// Scores the zone cells around him and returns whether one is good enough. The position is written
// only when a cell is taken, so on false it keeps what the caller put in, while the score is reset
// at once. A tick of -1 searches from where he stands now.
bool MATCH_PLAYER::find_space(int32_t &at_x, int32_t &at_y, int32_t *score_out, int32_t flags, int32_t distance_limit,
                              int32_t tick)
{
    using namespace space_flags;
    if (score_out)
        *score_out = 0;
    // The zone sizes are divisors below, so a grid that is not set up ends the search here.
    if (!match || match->zone_size_x <= 0 || match->zone_size_y <= 0)
        return false;
    match->refresh_zone_grid();

    // 1. The creativity roll, drawn first whatever the cells.
    const int32_t creativity = roll_creativity();
    // The bar to clear: the first cell taken must score at least 3. Ties are considered only after
    // one has been found.
    int32_t best = 2;
    const int32_t now = match->now;
    const int32_t goal_line = get_attacked_goal_line();
    const int32_t ball_x = match->ball_x;
    const int32_t ball_y = match->ball_y;
    const MATCH_PLAYER *holder = ball_player;
    const bool teammate_on_ball = holder && holder != this && holder->team == team;
    const bool at_feet = has_ball != 0;
    const auto to_line = [&](int32_t at) { return std::abs(goal_line - at); };
    const auto in_attacked_area = [&](int32_t px, int32_t py) { return is_point_in_attacking_area(px, py); };

    // 2. The lane a wide man keeps to while a team-mate brings the ball up.
    int32_t lane = 0;
    // Lanes 1 and 4 are for a side attacking up, 2 and 8 for one attacking down. The ball must be
    // more than 400 from the goal line and less than 200 ahead of him.
    if (!at_feet && teammate_on_ball && to_line(ball_y) > 400) {
        const bool ball_left = ball_x < centre_x;
        const bool ball_right = ball_x > centre_x;
        const bool up_near = attacks_up && ball_y < y + 200;
        const bool down_near = !attacks_up && ball_y > y - 200;
        // The same flag leads to the lower columns when attacking up (lane 1) and the higher ones
        // when attacking down (lane 2), which is the same wing seen from his own side. The other
        // flag mirrors this with 4 and 8.
        if (attacking_position_flags & 0x80) {
            if (up_near && ball_left)
                lane = 1;
            else if (down_near && ball_right)
                lane = 2;
        } else if (attacking_position_flags & 0x800) {
            if (up_near && ball_right)
                lane = 4;
            else if (down_near && ball_left)
                lane = 8;
        }
    }

    // 3. Where the search starts.
    int32_t start_x = x;
    int32_t start_y = y;
    // Moves only the start of the search to where his plot has him at that tick. Several tests
    // below still use his present x and y, so the two must not be interchanged.
    if (tick != -1) {
        uint8_t action = 0;
        int16_t facing = 0;
        int32_t at_speed = 0;
        int32_t exertion = 0;
        get_plot_state(start_x, start_y, action, facing, at_speed, exertion, tick);
    }
    // Clamped so that a start beyond the lines still falls in an edge cell.
    const int32_t column = std::clamp(start_x / match->zone_size_x, 0, MATCH::zone_columns - 1);
    const int32_t row = std::clamp(start_y / match->zone_size_y, 0, MATCH::zone_rows - 1);
    const bool near_goal = at_feet && (attacks_up ? row >= 10 : row <= 1);

    // 4. Crowded out wide with the ball.
    bool crowded = at_feet && !through_on_goal_raw && get_pressure() > 0 && std::abs(x - centre_x) >= area_half_width;
    // Can apply only when a tick was given: his plot then brings him inside by himself, so he no
    // longer counts as crowded out wide.
    if (crowded && std::abs(start_x - centre_x) < area_half_width && to_line(y) < 300)
        crowded = false;

    // 5. The divisor of the angle off the goal.
    int32_t q = 6;
    // A larger divisor softens the charge for a poor angle to goal. Facing the goal gives 6; an
    // angle of 60 off it gives 9, halved to 4 near goal.
    if ((flags & ball_preferences) && at_feet) {
        int16_t angle = 0;
        if (!is_facing(centre_x, goal_line, 90, &angle))
            q = angle / 5 - 3;
    }
    if (near_goal)
        q /= 2;
    q = std::max(q, 1);

    const int16_t attack_direction = attacks_up ? get_direction(0, 0, 0, 1) : get_direction(0, 1, 0, 0);
    const int16_t own_goal_direction = get_direction(start_x, start_y, centre_x, get_defended_goal_line());
    const MATCH_PLAYER *deepest = opposition ? opposition->deepest_player : nullptr;
    const bool he_is_beyond = deepest && to_line(y) < to_line(deepest->y);
    const int32_t ours = side & 1;
    const int32_t theirs = 1 - ours;
    const int32_t radius = (flags & wide_search) ? 2 : 1;
    // The longest step allowed: from 300 off the goal line he is sent at most 100. It shortens his
    // moves as he nears the line.
    const int32_t third = to_line(start_y) / 3;

    bool found = false;
    int32_t best_distance = 0;
    for (int32_t i = column - radius; i <= column + radius; ++i) {
        for (int32_t j = row - radius; j <= row + radius; ++j) {
            const MATCH_ZONE *cell = match->get_zone(i, j);
            if (i < 0 || i >= MATCH::zone_columns || j < 0 || j >= MATCH::zone_rows || !cell)
                continue;
            const int32_t cx = cell->centre_x;
            const int32_t cy = cell->centre_y;
            const int32_t t = std::clamp(cell->occupant_counts[theirs], 0, MATCH_ZONE::occupant_limit);
            int32_t u = std::clamp(cell->occupant_counts[ours], 0, MATCH_ZONE::occupant_limit);
            // He must not count as a team-mate crowding his own cell. Each man left in the count
            // weighs later: one costs 2, two cost 4, three cost 9.
            if (u > 0 && zone_column == i && zone_row == j)
                --u;
            const bool forward = attacks_up ? j > row : j < row;
            const bool own_cell = i == column && j == row;
            // 6.1-6.3 Cells left out.
            if (own_cell && !(near_goal && get_distance_to(cx, cy, true) < 50))
                continue;
            // Matters only with a radius of 2: cells two columns across are considered only when
            // they lie ahead of him.
            if (!(flags & sideways) && std::abs(i - column) == 2 && !forward)
                continue;
            // At tick 100 a cell last used at 85 or later is passed over, which spreads successive
            // runs over different cells.
            if ((flags & skip_used) && cell->last_used_tick > now - 16)
                continue;
            // Leaves out cells lying more than 50 further from the centre line than he does. Cells
            // in his own column are spared unless they are in the attacked area.
            if ((flags & stay_wide) && std::abs(cx - centre_x) > std::abs(x - centre_x) + 50 &&
                (i != column || in_attacked_area(cx, cy)))
                continue;
            // 6.4 Off his facing.
            int32_t s = 0;
            int16_t off_facing = 0;
            // Turning away costs less when he has a lane or searches sideways: 100 off his facing
            // loses 2 points then, and 10 otherwise.
            if (!is_facing(cx, cy, 100, &off_facing))
                s = (lane || (flags & sideways)) ? (50 - off_facing) / 20 : (50 - off_facing) / 5;
            // 6.5 Out of the way of a team-mate through on goal.
            if (teammate_on_ball && holder->through_on_goal_raw && !in_attacked_area(cx, cy)) {
                // The strip runs from 120 outside the team-mate in to the centre line, on his half
                // of the pitch. Cells in it lose 10, to leave him his path.
                const bool his_side = holder->x < centre_x ? cx < centre_x && cx >= holder->x - 120
                                                            : cx > centre_x && cx <= holder->x + 120;
                if (his_side)
                    s -= 10;
            }
            // 6.6 Near the ball, within reach.
            if ((flags & near_ball) && get_distance(cx, cy, ball_x, ball_y) >= 120)
                continue;
            if ((flags & reach) && get_distance(start_x, start_y, cx, cy) > std::max(200, distance_limit / 2))
                continue;
            // 6.7 Team-mates already there.
            s -= std::max(u * u, 2 * u);
            const int16_t to_cell = get_direction(start_x, start_y, cx, cy);
            const int16_t cell_to_goal = get_direction(cx, cy, centre_x, goal_line);
            // 6.8 Through on goal: keep to the goal.
            if (through_on_goal_raw)
                s -= get_angle_difference(to_cell, get_direction(start_x, start_y, centre_x, goal_line)) / 8;
            // 6.9 A cell the ball player can find.
            if ((flags & sideways) && !lane && t + u < 2) {
                // Without a man on the ball no cell passes this test. With one, he must be facing
                // the cell, and it must lie more than 100 from him but within 250, or within the
                // searcher's own distance from the ball if that is longer.
                bool seen = false;
                if (holder) {
                    const int32_t gap = get_distance(holder->x, holder->y, cx, cy);
                    seen = holder->is_facing(cx, cy, 180, nullptr) && gap > 100 &&
                           gap <= std::max(250, ball_distance);
                }
                if (!seen)
                    continue;
                // Fewer than two men are in the cell here, so this adds 20 for an empty one, 15
                // with one opponent and 18 with one team-mate.
                s += 20 - 5 * t - 2 * u;
            }
            // 6.10 Depth and the last defender.
            const bool beyond = deepest && to_line(cy) < to_line(deepest->y);
            // The wide search shuns opponents far more: two in a cell cost 20 here against 4 in
            // the narrow search. Getting beyond the last defender also earns more the further off
            // that defender is.
            if (flags & wide_search) {
                s += t == 0 ? 5 : -5 * t * t;
                if (beyond)
                    s += get_distance(x, y, deepest->x, deepest->y) / 30 + 4;
            } else {
                s += t == 0 ? 5 : -t * t;
                if (beyond)
                    s += 5;
            }
            // 6.11 The lane.
            const bool lower = i < column || i == 0;
            // The edge columns count as lying on both sides of themselves, so a man already on the
            // touchline still has a lane cell ahead of him.
            const bool higher = i > column || i == MATCH::zone_columns - 1;
            if ((lane == 1 && lower && j > row) || (lane == 4 && higher && j > row) || (lane == 2 && higher && j < row) ||
                (lane == 8 && lower && j < row))
                s += 10;
            // 6.12 The area.
            bool wide = false;
            // The wide mark set here is used again below, for the wing preferences and for
            // breaking ties.
            if (crowded && std::abs(cx - centre_x) >= area_half_width) {
                s += ((position_flags | alt_position_flags) & 0x880) ? 7 : 4;
                wide = true;
            } else if (in_attacked_area(cx, cy)) {
                s += 4;
            } else if (to_line(cy) < near_line_depth) {
                s += 2;
            } else if (is_point_in_own_area(start_x, start_y)) {
                s -= 4;
            }
            // 6.13 Straight ahead keeps his line.
            int32_t target_x = cx;
            // He runs straight on instead of drifting to the middle of the cell. The bonus is 10
            // when the cell is exactly in line and fades to nothing towards 50 off.
            if ((flags & keep_line) && forward && std::abs(cx - x) < 50) {
                target_x = x;
                s += (100 - 2 * std::abs(cx - x)) / 10;
            }
            // 6.14 The lane for a run with the ball.
            if (at_feet && creativity != 0) {
                const int32_t path = check_run_path(to_cell, nullptr, false, 60);
                // Results 1 and 2 cost 5 and 15. On a 0 the bonus grows as the run turns away from
                // his own goal: nothing at 45, 3 at 60 and 10 from 90 on. Smaller angles earn a
                // bonus only when he comes from the wing into the attacked area.
                if (path == 1) {
                    s -= 5;
                } else if (path == 2) {
                    s -= 15;
                } else if (path == 0) {
                    const int32_t e = get_angle_difference(to_cell, own_goal_direction);
                    if (e >= 90)
                        s += 10;
                    else if (e >= 45)
                        s += 2 * e / 9 - 10;
                    else if (in_attacked_area(cx, cy) && std::abs(x - centre_x) >= area_half_width)
                        s += (2 * e + 90) / 9 - 10;
                }
            }
            // 6.15 On the ball: forward, and the wings near goal.
            if (flags & ball_preferences) {
                const bool ahead_in_row = j == row && to_line(cy) < to_line(y);
                s += forward ? 3 : (ahead_in_row ? -1 : -5);
                if (wide || (own_cell && near_goal)) {
                    const int32_t lo = std::min(centre_x, cx);
                    const int32_t hi = std::max(centre_x, cx);
                    // Charges the angle only when he stands between the centre line and the cell,
                    // so that going there takes him no nearer the middle. An angle of 60 with a
                    // divisor of 6 costs 10.
                    if (to_line(y) < near_line_depth && x >= lo && x <= hi)
                        s -= get_angle_difference(attack_direction, cell_to_goal) / q;
                    // Favours a cell that gains at most 10 in depth while the last defender is
                    // still ahead of him.
                    if (!he_is_beyond && to_line(cy) >= to_line(y) - 10)
                        s += 3;
                } else if (is_in_attacking_area()) {
                    if (near_goal && std::abs(cx - centre_x) > std::abs(x - centre_x) + 20)
                        s -= 10;
                } else if (to_line(y) < near_line_depth && std::abs(cx - centre_x) > std::abs(x - centre_x)) {
                    s -= std::abs(cx - x) / 10 + (near_goal ? 10 : 0);
                }
            }
            // 6.16 Hopeless cells, then the lane's crowd.
            if (s + 5 < best)
                continue;
            // A clear lane adds 5, the most this step can give, which is why cells more than 5
            // behind were dropped just before. One, two or three opponents cost 1, 3 or 6.
            const int32_t n = count_listed_opponents_in_lane(to_cell);
            s += n > 0 ? -(n * (n + 1) / 2) : 5;
            // 6.17 Off his running line, and the weaker foot.
            if (flags & running_line) {
                const int32_t off_run = get_angle_difference(run_direction, to_cell);
                if (off_run > 45)
                    s += (45 - off_run) / 20;
            }
            if (flags & weak_foot) {
                // The sign tells on which side the goal lies once he is in the cell. Better
                // technique widens the angle he tolerates, and equal feet are never charged. A
                // weaker foot of 6 costs 5.
                const int32_t a = get_signed_angle_difference(to_cell, cell_to_goal);
                const bool right_footed = match_left_foot < match_right_foot;
                const bool left_footed = match_left_foot > match_right_foot;
                if ((right_footed && a <= -match_technique) || (left_footed && a >= match_technique))
                    s += (match_weaker_foot - 21) / 3;
            }
            // 6.18 Not too near the ball player.
            if ((flags & near_ball_player) && s >= 0) {
                // A gap of 100 costs 5, and from 150 on nothing. With nobody on the ball, the ball
                // itself is the mark. Cells already below 0 are left as they are.
                const int32_t gap = holder ? get_distance(holder->x, holder->y, cx, cy)
                                            : get_distance(ball_x, ball_y, cx, cy);
                if (gap < 150)
                    s += gap / 10 - 15;
            }
            // 6.19 Through with the ball inside the area: towards the goal.
            if (through_on_goal_raw && at_feet && is_in_attacking_area()) {
                const int32_t a = get_angle_difference(attack_direction, cell_to_goal);
                if (a > 45)
                    s += (45 - a) / 3;
            }
            // 6.20 The choice.
            const bool beats = s > best;
            // An equal score goes on only if a cell has been found, to be settled by distance
            // below.
            if (!beats && !(found && s == best))
                continue;
            int32_t tx = target_x;
            int32_t ty = cy;
            int32_t reach_gap = get_distance(start_x, start_y, tx, ty);
            // Shortens the move along the same line, so the target may lie short of the cell that
            // earned the score.
            if (reach_gap > third) {
                tx = start_x + (tx - start_x) * third / reach_gap;
                ty = start_y + (ty - start_y) * third / reach_gap;
                reach_gap = get_distance(start_x, start_y, tx, ty);
            }
            // An equal cell replaces the earlier one if it is nearer, out wide or beyond the last
            // defender.
            if (!beats && !((reach_gap < best_distance || wide || beyond) && reach_gap <= third))
                continue;
            if (flags & reach) {
                // Allows three ticks plus eight for every 350 the ball must travel, so a target
                // 350 away must be reached within 11 ticks.
                const int32_t by = now + 3 + 8 * get_distance(tx, ty, ball_x, ball_y) / 350;
                if (!can_reach_in_time(tx, ty, by, false)) {
                    const bool beyond_target = deepest && to_line(ty) < to_line(deepest->y);
                    if (!beyond_target || in_attacked_area(tx, ty))
                        continue;
                    // A target he cannot reach in time survives only beyond the last defender and
                    // outside the attacked area, and only if the line from the ball is far enough
                    // from directions 90 and 270. A high score relaxes this: at 25 the margin
                    // falls from 45 to 33, and from 29 on to 5.
                    const int32_t k = s > 20 ? std::min(40, (s - 20) * (s - 20) / 2) : 0;
                    const int16_t from_ball = get_direction(ball_x, ball_y, tx, ty);
                    if (get_angle_difference(from_ball, 90) <= 45 - k || get_angle_difference(from_ball, 270) <= 45 - k)
                        continue;
                }
            }
            // Stretches a tiny step to 30 along the same line. A gap of 0 has no direction and
            // would divide by zero, so it is left alone.
            if (reach_gap > 0 && reach_gap < 30) {
                tx = start_x + (tx - start_x) * 30 / reach_gap;
                ty = start_y + (ty - start_y) * 30 / reach_gap;
                reach_gap = 30;
            }
            found = true;
            best = s;
            best_distance = reach_gap;
            at_x = tx;
            at_y = ty;
        }
    }
    // 7. What is given back.
    if (score_out)
        *score_out = found ? best : 0;
    return found;
}
