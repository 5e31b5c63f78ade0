/*
 * Streams five kinds of booking count through fixed bytes and closes periods on hand-filled ones.
 * The first test reads known bytes into an object made by create_booking_count, then writes it
 * back and expects the same bytes, so both directions are held to one layout. The second calls
 * close_period directly; its answer and the fields it wipes differ by kind.
 */
#include "database/persons/booking_count.h"

#include "../../foundation/byte_stream.h"
#include "database/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(BookingCounts, EachKindWritesItsOwnFieldsThenTheCommonBytes)
{
    DATABASE database;
    const struct
    {
        uint8_t kind;
        // The last three bytes are the common ones: rule 7, bookings 2, dismissals 1. Whatever
        // stands before them belongs to the kind alone, and the plain kind has nothing there.
        std::vector<uint8_t> bytes;
    } cases[] = {
        {booking_count_kinds::plain, {7, 2, 1}},
        {booking_count_kinds::points, {0x34, 0x12, 7, 2, 1}},
        {booking_count_kinds::last_ten_games, {0x05, 0x80, 7, 2, 1}},
        {booking_count_kinds::last_three_seasons, {3, 4, 5, 0xFE, 0xFF, 7, 2, 1}},
        {booking_count_kinds::last_five_games, {0x11, 7, 2, 1}},
    };
    for (const auto &c : cases) {
        std::unique_ptr<PLAYER_BOOKING_COUNT> count(create_booking_count(c.kind));
        ASSERT_TRUE(count);
        EXPECT_EQ(count->get_kind(), c.kind);
        EXPECT_EQ(count->rule, 0);
        BYTE_STREAM in(1, c.bytes);
        ASSERT_TRUE(count->read(in, database)) << int(c.kind);
        EXPECT_EQ(count->rule, 7);
        EXPECT_EQ(count->bookings, 2);
        EXPECT_EQ(count->dismissals, 1);
        BYTE_STREAM out;
        ASSERT_TRUE(count->write(out));
        EXPECT_EQ(out.bytes, c.bytes) << int(c.kind);
        // One byte short fails.
        std::unique_ptr<PLAYER_BOOKING_COUNT> other(create_booking_count(c.kind));
        BYTE_STREAM cut(1, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end() - 1));
        EXPECT_FALSE(other->read(cut, database)) << int(c.kind);
    }
    // An unknown kind gives a null pointer, not a plain count, so a caller must test the result
    // before reading into it.
    EXPECT_EQ(create_booking_count(5), nullptr);
    EXPECT_EQ(create_booking_count(255), nullptr);
}

TEST(BookingCounts, ClosingAPeriodClearsTheTalliesByKind)
{
    PLAYER_BOOKING_COUNT_LAST_THREE_SEASONS seasons;
    seasons.season_1 = 0;
    seasons.season_2 = 2;
    seasons.season_3 = 1;
    seasons.bookings = 4;
    const struct
    {
        uint8_t s1, s2, s3;
        bool clear;
    } steps[] = {{2, 1, 0, false}, {1, 0, 0, false}, {0, 0, 0, true}};
    // The seasons move down one place at each close and a 0 enters at the end: 0, 2, 1 becomes 2,
    // 1, 0, then 1, 0, 0, then 0, 0, 0. The answer turns true only when the three are 0.
    for (const auto &step : steps) {
        EXPECT_EQ(seasons.close_period(), step.clear);
        EXPECT_EQ(seasons.season_1, step.s1);
        EXPECT_EQ(seasons.season_2, step.s2);
        EXPECT_EQ(seasons.season_3, step.s3);
        EXPECT_EQ(seasons.bookings, 0);
    }

    PLAYER_BOOKING_COUNT_POINTS points;
    points.points = 12;
    points.bookings = 3;
    points.dismissals = 1;
    EXPECT_TRUE(points.close_period());
    // The points outlive the period; only the two tallies go back to 0.
    EXPECT_EQ(points.points, 12);
    EXPECT_EQ(points.bookings, 0);
    EXPECT_EQ(points.dismissals, 0);

    PLAYER_BOOKING_COUNT_LAST_TEN_GAMES ten;
    ten.window = 0x0005;
    EXPECT_EQ(ten.count_window_matches(), 2);
    EXPECT_TRUE(ten.close_period());
    EXPECT_EQ(ten.window, 0);

    PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES five;
    // Binary 11011 has four bits set, hence a count of 4. Unlike the ten-game window, this one is
    // kept when the period closes.
    five.window = 0x1B;
    EXPECT_EQ(five.count_window_matches(), 4);
    EXPECT_TRUE(five.close_period());
    EXPECT_EQ(five.window, 0x1B);
}
