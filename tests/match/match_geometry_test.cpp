#include "match/match_geometry.h"

#include "match/match.h"
#include "match/match_player.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class MatchGeometry : public testing::Test
{
protected:
    static void SetUpTestSuite() { MATCH::build_tables(); }
};

TEST_F(MatchGeometry, TheTablesHoldTruncatedRootsOfTheirSteps)
{
    ASSERT_TRUE(MATCH::are_tables_built());
    EXPECT_EQ(get_step_distance(3, 4), 50);
    EXPECT_EQ(get_step_distance(1, 1), 14);
    EXPECT_EQ(get_step_distance(-3, -4), 50);
    EXPECT_EQ(get_step_distance(0, 0), 0);
    EXPECT_EQ(get_table_square_root(49999), 223);
    EXPECT_EQ(get_table_square_root(48399), 219);
    EXPECT_EQ(get_table_square_root(48400), 220);
    EXPECT_EQ(get_fine_sine(90), 16384);
    EXPECT_EQ(get_fine_cosine(180), -16384);
    EXPECT_EQ(get_coarse_sine(270), -1024);
}

TEST_F(MatchGeometry, DirectionsAreLookedUpAtRoundedSteps)
{
    const struct
    {
        int32_t dx, dy;
        int16_t direction;
    } cases[] = {
        {0, 100, 0},      {100, 0, 90},    {0, -100, 180},  {-100, 0, 270}, {100, 100, 45},
        {100, -100, 135}, {-100, -100, 225}, {-100, 100, 315}, {0, 0, 0},
        // (3, 50) rounds to steps (0, 5): scaled by five it is looked up at (2, 25).
        {3, 50, 5},
        // Under half a step both ways: grown by fives until it shows.
        {1, 0, 90},       {3, 4, 45},      {0, -2, 180},
        // Beyond the table: halved until it fits.
        {3000, 3000, 45}, {-2500, 0, 270},
    };
    for (const auto &c : cases)
        EXPECT_EQ(get_direction(10, 20, 10 + c.dx, 20 + c.dy), c.direction) << c.dx << ", " << c.dy;
    EXPECT_EQ(get_direction(0, 0, 3, 50), get_direction(0, 0, 20, 250));
}

// A component whose remainder sits on a cell boundary gives the neighbouring cell as the
// alternative; a rescaled vector gives none.
TEST_F(MatchGeometry, TheAlternativeIsTheNeighbouringCell)
{
    const struct
    {
        int32_t dx, dy;
        int16_t direction, alternative;
    } cases[] = {
        {15, 100, 11, 6}, {14, 100, 6, 11}, {16, 100, 11, 6}, {-15, -100, 191, 186},
        {13, 100, 6, 6},  {4, 50, 5, 5},
    };
    for (const auto &c : cases) {
        int16_t alternative = -1;
        EXPECT_EQ(get_direction_with_alternative(0, 0, c.dx, c.dy, alternative), c.direction) << c.dx;
        EXPECT_EQ(alternative, c.alternative) << c.dx;
    }
}

// The plain direction takes a short way for most differences; it must give what the
// full working gives, at the table's edges and near zero steps too.
TEST_F(MatchGeometry, ThePlainDirectionIsTheOneWithAnAlternativeAcrossThePitch)
{
    int32_t compared = 0;
    int32_t mismatches = 0;
    const auto compare = [&](int32_t dx, int32_t dy) {
        int16_t alternative = 0;
        mismatches += get_direction(500, 700, 500 + dx, 700 + dy) !=
                      get_direction_with_alternative(500, 700, 500 + dx, 700 + dy, alternative);
        ++compared;
    };
    for (int32_t dx = -1520; dx <= 1520; ++dx)
        for (int32_t dy = -2020; dy <= 2020; dy += 7)
            compare(dx, dy);
    for (int32_t dy = -2020; dy <= 2020; ++dy)
        for (int32_t dx = -1520; dx <= 1520; dx += 7)
            compare(dx, dy);
    EXPECT_GT(compared, 3000000);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(MatchGeometry, RootsRoundDown)
{
    EXPECT_EQ(get_length(3, 4), 5);
    EXPECT_EQ(get_length(1, 1), 1);
    EXPECT_EQ(get_length(0, 0), 0);
    EXPECT_EQ(get_length(-749, 1099), 1329);
    // Past the short root's range the full one answers.
    EXPECT_EQ(get_length(5000, 0), 5000);
    EXPECT_EQ(get_distance(10, 10, 13, 14), 5);
    const struct
    {
        uint32_t value, root;
    } roots[] = {{0, 0}, {3, 1}, {8, 2}, {9, 3}, {49999, 223}, {UINT32_MAX, 65535}};
    for (const auto &c : roots)
        EXPECT_EQ(get_square_root(c.value), c.root) << c.value;
}

TEST_F(MatchGeometry, ALengthIsTheWholeRootOfEveryVectorAcrossAndBeyondThePitch)
{
    // Every vector with both components up to 4,096, both sides of each square: the
    // root r with r * r <= n < (r + 1) * (r + 1).
    int64_t checked = 0;
    for (int32_t dx = 0; dx <= 4096; ++dx)
        for (int32_t dy = dx; dy <= 4096; ++dy) {
            const int64_t n = int64_t(dx) * dx + int64_t(dy) * dy;
            const int64_t r = get_length(dx, dy);
            if (r * r > n || (r + 1) * (r + 1) <= n) {
                ADD_FAILURE() << dx << ", " << dy << ": " << r;
                return;
            }
            ++checked;
        }
    EXPECT_EQ(checked, 4097 * 4098 / 2);
    const struct
    {
        int32_t dx, dy, length;
    } cases[] = {{-127, 0, 127}, {0, -128, 128}, {-4095, -1, 4095}, {4096, 0, 4096},
                 {46340, 0, 46340}, {46341, 46341, 65535}, {INT32_MIN, 0, 65535}};
    for (const auto &c : cases) {
        EXPECT_EQ(get_length(c.dx, c.dy), c.length) << c.dx << ", " << c.dy;
        EXPECT_EQ(get_length(c.dy, c.dx), c.length) << c.dy << ", " << c.dx;
    }
}

TEST_F(MatchGeometry, TheDistanceAndRootTablesHoldTheWholeRootAtEveryEntry)
{
    using namespace geometry_tables;
    for (int32_t i = lowest_x_step; i < lowest_x_step + x_steps; ++i)
        for (int32_t j = lowest_y_step; j < lowest_y_step + y_steps; ++j)
            ASSERT_EQ(get_step_distance(i, j), int32_t(get_square_root(uint32_t((i * i + j * j) * 100)))) << i << ", " << j;
    // The far corner of the table.
    EXPECT_EQ(get_step_distance(-150, -200), 2500);
    for (int32_t n = 0; n < square_root_entries; ++n)
        ASSERT_EQ(get_table_square_root(n), int32_t(get_square_root(uint32_t(n)))) << n;
    EXPECT_EQ(get_table_square_root(square_root_entries - 1), 223);
}

TEST_F(MatchGeometry, ATableDistanceTooFarIsHalvedWithAWarning)
{
    EXPECT_EQ(get_table_distance(0, 0, 3, 4), 5);
    EXPECT_TRUE(get_captured_reports().empty());
    // 150 and 200 apart: 62,500 is halved once.
    EXPECT_EQ(get_table_distance(0, 0, 150, 200), 176);
    EXPECT_EQ(count_captured_reports("Match square root table parameter too big"), 1);
}

TEST_F(MatchGeometry, AnglesFoldAcrossNorth)
{
    EXPECT_EQ(get_angle_difference(10, 350), 20);
    EXPECT_EQ(get_angle_difference(0, 180), 180);
    EXPECT_EQ(get_signed_angle_difference(10, 350), 20);
    EXPECT_EQ(get_signed_angle_difference(350, 10), -20);
    EXPECT_EQ(get_signed_angle_difference(90, 270), -180);
    EXPECT_EQ(get_signed_angle_difference(270, 90), 180);

    EXPECT_TRUE(is_direction_between(5, 350, 20));
    EXPECT_FALSE(is_direction_between(30, 350, 20));
    EXPECT_TRUE(is_direction_between(355, 350, 20));
    EXPECT_TRUE(is_direction_between(20, 10, 20));
    EXPECT_FALSE(is_direction_between(9, 10, 20));

    const struct
    {
        int16_t a, b;
        int8_t side;
        int16_t bisector;
    } cases[] = {
        {350, 10, 0, 0}, {10, 350, 0, 0}, {80, 100, 0, 90}, {80, 100, -1, 90},
        // On the wrong side of a narrow arc: a itself.
        {80, 100, 1, 80},
        // Nearly opposite: the other arc's bisector is on the side asked for.
        {0, 170, 1, 265}, {0, 170, -1, 85},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bisect_direction(c.a, c.b, c.side), c.bisector) << c.a << " " << c.b << " " << int(c.side);
}

TEST_F(MatchGeometry, OffsetsFollowTheQuadrantsAndScaleBeyondTheirTables)
{
    const STEP_OFFSET &across = get_short_step(135, 0);
    EXPECT_EQ(across.x, 10);
    EXPECT_EQ(across.y, -10);
    EXPECT_EQ(get_short_step(0, 4).y, 19);
    EXPECT_EQ(get_short_step(270, 0).x, -15);
    EXPECT_EQ(direction_offset_x(90, 50), 50);
    EXPECT_EQ(direction_offset_x(90, 200), 200);
    EXPECT_EQ(direction_offset_y(180, 99), -99);
    EXPECT_EQ(direction_offset_y(0, 30), 30);
    // Rounded step 20 is 125 long, rounded to 130 across.
    const ROUNDED_STEP &rounded = get_rounded_step(90, 20);
    EXPECT_EQ(rounded.x, 130);
    EXPECT_EQ(rounded.x_rest, -5);
    EXPECT_EQ(rounded.length, 13);
    EXPECT_EQ(direction_offset_x_coarse(90, 20), 130);
    EXPECT_EQ(direction_offset_x_coarse(90, 40), 260);
    EXPECT_EQ(direction_offset_y_coarse(180, 20), -130);
    // A direction out of range is folded, an index held to its table.
    EXPECT_EQ(get_long_step(450, 50).x, 50);
    EXPECT_EQ(get_long_step(-270, 500).x, 99);
}

TEST_F(MatchGeometry, RangedDrawsAreInHundredths)
{
    MATCH match;
    match.random.set_seed(RANDOM_SEED(21, 22));
    RANDOM fresh(RANDOM_SEED(21, 22));
    for (int32_t n : {1, 7, 350}) {
        EXPECT_EQ(match.random_hundredths(n), fresh.get_number(100 * n) / 100) << n;
        EXPECT_EQ(match.random_between_in_hundredths(n + 5, n), (100 * n + fresh.get_number(500)) / 100) << n;
    }
}

// The ball of a player in possession lies ahead of him along his facing: closer with more
// control, nearer his body the higher it is, and pulled back towards a line it is over.
TEST_F(MatchGeometry, TheBallAtTheFeetLiesAheadOfThePlayer)
{
    MATCH match;
    MATCH_PLAYER player;
    match.ball_player = &player;
    const struct
    {
        int32_t control, height;
        bool exact;
        int32_t ahead;
    } cases[] = {
        {250, 0, false, 15}, {400, 0, false, 15}, {49, 0, false, 19}, {0, 0, false, 19}, {100, 0, false, 18},
        {0, 10, false, 9},   {0, 20, false, 0},   {0, 35, false, 0},  {0, 20, true, 15},
    };
    for (const auto &c : cases) {
        player.possession_score = c.control;
        match.ball_z = c.height;
        int32_t at_x = 300;
        int32_t at_y = 500;
        match.get_ball_at_feet_position(at_x, at_y, 0, c.exact);
        EXPECT_EQ(at_x, 300) << c.control << " " << c.height;
        EXPECT_EQ(at_y, 500 + c.ahead) << c.control << " " << c.height;
    }
    EXPECT_EQ(player.pressure_valid, 0);

    // Over the touchline: pulled back by 5 less the threat he is under over his Technique,
    // as this tick's reckoning of the pressure on him gives it.
    match.ball_z = 0;
    player.possession_score = 250;
    player.match_technique = 19;
    ASSERT_EQ(player.get_technique(), 19);
    const struct
    {
        int32_t threat;
        int32_t x;
    } pulls[] = {{0, 759}, {40, 761}, {100, 764}, {-20, 758}};
    for (const auto &c : pulls) {
        player.pressure_valid = 1;
        player.pressure = c.threat;
        int32_t at_x = 749;
        int32_t at_y = 500;
        match.get_ball_at_feet_position(at_x, at_y, 90, false);
        EXPECT_EQ(at_x, c.x) << c.threat;
        EXPECT_EQ(at_y, 500);
    }
    // A reckoning of an earlier tick is made again: with no opponents he is under none.
    player.pressure_valid = 0;
    player.pressure = 100;
    int32_t stale_x = 749;
    int32_t stale_y = 500;
    match.get_ball_at_feet_position(stale_x, stale_y, 90, false);
    EXPECT_EQ(stale_x, 759);
    EXPECT_EQ(player.pressure_valid, 1);
    // Never pulled inside the line.
    player.pressure_valid = 1;
    player.pressure = 0;
    int32_t at_x = 375;
    int32_t at_y = 1088;
    match.get_ball_at_feet_position(at_x, at_y, 0, false);
    EXPECT_EQ(at_y, 1099);

    match.ball_player = nullptr;
    at_y = 500;
    match.get_ball_at_feet_position(at_x, at_y, 0, true);
    EXPECT_EQ(at_y, 500);
}

} // namespace
