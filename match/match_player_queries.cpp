// The small questions the decisions on the ball share: the shooting angle, how many
// players stand in the cells of the zone grid before the goal, at its corners and along a
// lane, and which post a curled shot goes for.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t area_depth = 180;
constexpr int32_t area_half_width = 220;
constexpr int32_t box_depth = 60;
constexpr int32_t box_half_width = 100;
constexpr int32_t wide_depth = 300;
constexpr int32_t post_offset = 40;

// Both ends are included: columns 4 to 7 are four columns.
struct CELL_RANGE
{
    int32_t first_column;
    int32_t last_column;
    int32_t first_row;
    int32_t last_row;
};

} // namespace

// The count is worked out only when the stored pressure is no longer valid, so callers should ask
// here rather than read the field, which may be out of date.
int32_t MATCH_PLAYER::get_opponents_closing()
{
    if (!pressure_valid)
        assess_pressure();
    return opponents_closing;
}

// Depth is measured from the goal line, across from the centre of the pitch. At depth 100 a man
// 141 across is at a tight angle and one 140 across is not. From 220 across outwards the angle is
// tight at any depth under 300; nearer the centre it never is from 180 deep or more.
bool MATCH_PLAYER::is_at_tight_angle() const
{
    const int32_t across = std::abs(x - centre_x);
    const int32_t depth = std::abs(get_attacked_goal_line() - y);
    if (across >= area_half_width)
        return depth < wide_depth;
    if (depth >= area_depth)
        return false;
    // From inside the goal area every angle will do.
    if (depth < box_depth && across < box_half_width)
        return false;
    return across > depth + 40;
}

// The side's players listed in the cells, less the player himself; with jumping given,
// the sum of their jumping. A cell is counted only while its centre passes the test.
template <typename CELL_TEST>
static int32_t count_side_in_cells(MATCH_PLAYER &player, int32_t listed_side, const CELL_RANGE &range,
                                   int32_t *jumping, CELL_TEST &&counted)
{
    MATCH *match = player.match;
    // Cleared before the match is checked, so the caller reads 0 even when there is no grid to
    // count in.
    if (jumping)
        *jumping = 0;
    if (!match)
        return 0;
    // The lists must be brought up to date before any cell is read.
    match->refresh_zone_grid();
    int32_t count = 0;
    for (int32_t column = range.first_column; column <= range.last_column; ++column)
        for (int32_t row = range.first_row; row <= range.last_row; ++row) {
            const MATCH_ZONE *cell = match->get_zone(column, row);
            if (!cell || !counted(*cell))
                continue;
            // The clamp keeps the loop inside the occupant array whatever the stored count says.
            const int32_t listed = std::clamp(cell->occupant_counts[listed_side], 0, MATCH_ZONE::occupant_limit);
            for (int32_t i = 0; i < listed; ++i) {
                const MATCH_PLAYER *other = cell->occupants[listed_side][i];
                if (!other || other == &player)
                    continue;
                ++count;
                if (jumping)
                    *jumping += other->match_jumping;
            }
        }
    return count;
}

int32_t MATCH_PLAYER::count_teammates_in_goal_mouth(int32_t *jumping)
{
    // The goal he attacks lies at the last row when he plays up the pitch and at row 0 when he
    // plays down it.
    const int32_t row = attacks_up ? MATCH::zone_rows - 1 : 0;
    return count_side_in_cells(*this, side & 1, {4, 7, row, row}, jumping, [](const MATCH_ZONE &) { return true; });
}

int32_t MATCH_PLAYER::count_teammates_in_area(int32_t *jumping)
{
    // Six columns by four rows at the attacked end. Rows 14 to 17 are written out, so they do not
    // follow a change of MATCH::zone_rows as the goal-mouth row does.
    const CELL_RANGE range = attacks_up ? CELL_RANGE{3, 8, 14, 17} : CELL_RANGE{3, 8, 0, 3};
    return count_side_in_cells(*this, side & 1, range, jumping, [](const MATCH_ZONE &) { return true; });
}

// The corner to his left or right as he attacks, and the cells that make it up.
static int32_t count_near_corner(MATCH_PLAYER &player, bool left, bool near)
{
    const bool up = player.attacks_up != 0;
    // His left is the low x side when he attacks up and the high x side when he attacks down, so
    // the two flags agreeing means x 0.
    const bool low_x = up == left;
    const int32_t corner_x = low_x ? 0 : player.pitch_max_x;
    const int32_t corner_y = up ? player.pitch_max_y : 0;
    const CELL_RANGE range{low_x ? 0 : 8, low_x ? 3 : 11, up ? 12 : 0, up ? 17 : 5};
    // Only cells whose centre is closer to the corner than he is are counted. From 300 away the
    // limit is 300 with near set and 150 without it; a man at the corner itself counts nobody.
    int32_t reach = player.get_distance_to(corner_x, corner_y, true);
    if (!near)
        reach /= 2;
    return count_side_in_cells(player, player.side & 1, range, nullptr, [&](const MATCH_ZONE &cell) {
        return get_distance(cell.centre_x, cell.centre_y, corner_x, corner_y) < reach;
    });
}

int32_t MATCH_PLAYER::count_teammates_near_left_corner(bool near)
{
    return count_near_corner(*this, true, near);
}

int32_t MATCH_PLAYER::count_teammates_near_right_corner(bool near)
{
    return count_near_corner(*this, false, near);
}

int32_t MATCH_PLAYER::count_opponents_in_lane(int16_t lane_direction)
{
    if (!match || match->zone_size_x <= 0 || match->zone_size_y <= 0)
        return 0;
    match->refresh_zone_grid();
    return count_listed_opponents_in_lane(lane_direction);
}

// Reads the grid as it stands, since a const method does not refresh it; count_opponents_in_lane
// is the way in when the lists may be stale. The size check guards the divisions below.
int32_t MATCH_PLAYER::count_listed_opponents_in_lane(int16_t lane_direction) const
{
    if (!match || match->zone_size_x <= 0 || match->zone_size_y <= 0)
        return 0;
    const int32_t theirs = 1 - (side & 1);
    // Samples at 100, 200 and 300 along the lane can fall in one cell: with cells 250 long and a
    // start at 0, the first two do. Remembering the cells keeps their players from being counted
    // twice.
    const MATCH_ZONE *seen[3] = {};
    int32_t count = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t along = 100 * (i + 1);
        const int32_t at_x = x + direction_offset_x(lane_direction, along);
        const int32_t at_y = y + direction_offset_y(lane_direction, along);
        // The lane ends at the first sample off the pitch.
        if (at_x < 0 || at_x > pitch_max_x || at_y < 0 || at_y > pitch_max_y)
            break;
        // A sample exactly on the far edge is still on the pitch but can divide to one past the
        // last column: 1200 / 100 is 12 where the last is 11.
        const int32_t column = std::clamp(at_x / match->zone_size_x, 0, MATCH::zone_columns - 1);
        const int32_t row = std::clamp(at_y / match->zone_size_y, 0, MATCH::zone_rows - 1);
        const MATCH_ZONE *cell = match->get_zone(column, row);
        if (!cell || std::find(seen, seen + i, cell) != seen + i)
            continue;
        seen[i] = cell;
        count += std::clamp(cell->occupant_counts[theirs], 0, MATCH_ZONE::occupant_limit);
    }
    return count;
}

// Each post is tried with each foot, and the two outputs are written only when the answer is true.
bool MATCH_PLAYER::find_curl_target(int32_t &target_x, uint8_t &left_foot) const
{
    const MATCH_PLAYER *keeper = get_opposing_keeper();
    const int32_t goal_y = get_attacked_goal_line();
    const int32_t near_x = get_near_post_x();
    const int32_t far_x = near_x < centre_x ? centre_x + post_offset : centre_x - post_offset;
    const auto arc = [](int32_t d, int32_t from, int32_t to) {
        // The remainder of a negative number is negative in C++, so a turn is added before the
        // second one: -70 becomes 290.
        const auto fold = [](int32_t a) { return static_cast<int16_t>(((a % 360) + 360) % 360); };
        return is_direction_between(fold(d), fold(from), fold(to));
    };
    // Bending the ball round the keeper: he stands off the post on the side the curl
    // comes in from.
    const auto keeper_allows = [&](int32_t post_x, bool left) {
        // With no keeper to bend the ball round, no post qualifies.
        if (!keeper)
            return false;
        const int32_t k = keeper->x;
        const bool up = attacks_up != 0;
        // Attacking up with the left foot and the post at 500, a keeper at 520 qualifies; one at
        // 480 does so only if the kicker's x is above 500. A keeper level with the post always
        // rules it out. The other branch is the mirror image.
        if (left == up)
            return k > post_x || (k < post_x && post_x < x);
        return k < post_x || (k > post_x && post_x > x);
    };
    const auto value = [&](int32_t post_x, bool left) {
        const int32_t to_post = get_direction_to(post_x, goal_y);
        // Each foot has two windows half a turn apart, one for each way of attacking, and the
        // right foot's are the left's mirrored.
        const bool placed = left ? arc(to_post, 280, 10) || arc(to_post, 100, 190)
                                 : arc(to_post, 350, 80) || arc(to_post, 170, 260);
        // He must face 15 to 90 degrees to one side of the post: with the post at 0, from 270 to
        // 345 for the left foot and from 15 to 90 for the right. Facing it squarely fails both.
        const bool facing = left ? arc(direction, to_post - 90, to_post - 15) : arc(direction, to_post + 15, to_post + 90);
        if (!placed || !facing || !keeper_allows(post_x, left))
            return -1;
        return left ? match_left_foot : match_right_foot;
    };
    const int32_t values[4] = {value(near_x, true), value(near_x, false), value(far_x, true), value(far_x, false)};
    for (int32_t i = 0; i < 4; ++i) {
        // The winner must be above 0 and strictly better than the other three. Values of 14, -1,
        // 14 and 9 have no single best, so no target is given.
        bool best = values[i] > 0;
        for (int32_t j = 0; j < 4 && best; ++j)
            best = j == i || values[i] > values[j];
        if (best) {
            // The index follows the order of values: 0 and 1 are the near post, and even places
            // the left foot.
            target_x = i < 2 ? near_x : far_x;
            left_foot = i % 2 == 0 ? 1 : 0;
            return true;
        }
    }
    return false;
}

int32_t MATCH_PLAYER::get_restart_distance(int32_t spot_x, int32_t spot_y) const
{
    return get_distance(x, y, spot_x, spot_y);
}
