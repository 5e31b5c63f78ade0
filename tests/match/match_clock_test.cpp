/*
 * Checks the clock text, period code and period line that a match gives for its state word and
 * clock. The fixture's helpers write these fields straight into one match and read the result
 * back, so no match has to be played. The clock runs at 320 units a minute, so 14400 is 45:00. The
 * period lines pass through the language texts, which the last test replaces while it runs.
 */
#include "match/match.h"

#include "foundation/file_fixture.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// State words as the loop and the period transitions write them.
constexpr uint32_t kick_off_break = 0x220251;
// A break's word is that of the play it leads into with the lowest bit set: 0x220251 before
// 0x220250, 0x220291 before 0x220290.
constexpr uint32_t first_half_play = 0x220250;
constexpr uint32_t half_time = 0x220291;
constexpr uint32_t second_half_play = 0x220290;
constexpr uint32_t extra_time_break = 0x220261;
constexpr uint32_t extra_time_first_half = 0x220260;
constexpr uint32_t extra_time_half_time = 0x2202a1;
constexpr uint32_t extra_time_second_half = 0x2202a0;
constexpr uint32_t full_time = 0x4220200;
constexpr uint32_t shoot_out = 0x40000;

std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<size_t>(text.get_length()));
}

class MatchClock : public LANGUAGE_FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        LANGUAGE_FILE_FIXTURE::SetUp();
        fs::create_directories(program / "languages");
    }

    std::string clock_text(uint32_t state, int32_t clock)
    {
        match.state_flags = state;
        match.clock = clock;
        RAW_STRING text;
        match.get_clock_text(text);
        return text_of(text);
    }

    std::string period_text(uint32_t state, int32_t clock, int32_t injury, bool seconds)
    {
        match.state_flags = state;
        match.clock = clock;
        match.injury_minutes_shown = injury;
        // Starts from a filled string, so a result that was appended instead of replacing it would
        // show.
        RAW_STRING text("left over");
        EXPECT_TRUE(match.get_period_text(text, seconds));
        return text_of(text);
    }

    MATCH match;
};

} // namespace

// In play the clock gives the time: 6500 is 20 minutes and 100 units, and 100 * 60 / 320 is cut to
// 18 seconds. At the kick-off, full time and in the shoot-out the clock is ignored, so 29000 reads
// 90:00. The breaks of extra time count from 90 minutes: 33600 is 105:00 and reads 15:00.
TEST_F(MatchClock, ClockTextByPeriod)
{
    const struct
    {
        uint32_t state;
        int32_t clock;
        const char *text;
        uint8_t code;
    } cases[] = {
        {kick_off_break, 500, "00:00 ", 0},
        {first_half_play, 6500, "20:18 ", 2},
        {half_time, 14400, "45:00 ", 1},
        {second_half_play, 14401, "45:00 ", 3},
        {second_half_play, 29119, "90:59 ", 3},
        // Extra time keeps the clock's seconds at its breaks.
        {extra_time_break, 28960, "00:30e", 4},
        {extra_time_first_half, 28960, "90:30e", 6},
        {extra_time_half_time, 33600, "15:00e", 5},
        {extra_time_second_half, 34000, "106:15e", 7},
        {full_time, 29000, "90:00 ", 10},
        {full_time | match_states::abandoned, 20000, "62:30a", 9},
        {shoot_out, 38400, "90:00p", 8},
        {shoot_out | match_states::break_time, 12345, "90:00p", 8},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(clock_text(c.state, c.clock), c.text) << std::hex << c.state << std::dec << " " << c.clock;
        EXPECT_EQ(match.get_period_code(), c.code) << std::hex << c.state;
    }
}

TEST_F(MatchClock, PeriodNamesAndLinesComeThroughTheLanguage)
{
    // Code 11 belongs to no period: the call still answers true but leaves the name as it was.
    RAW_STRING name("unchanged");
    EXPECT_TRUE(MATCH::get_period_name(11, name));
    EXPECT_EQ(text_of(name), "unchanged");
    EXPECT_TRUE(MATCH::get_period_name(5, name));
    EXPECT_EQ(text_of(name), "ET Half Time");

    // The injury bracket appears from 0 up and is left out for -1; a break shows neither it nor
    // the minutes.
    EXPECT_EQ(period_text(second_half_play, 52 * 320 + 100, 3, false), "Second Half : 52 mins(3 inj)");
    EXPECT_EQ(period_text(first_half_play, 10 * 320 + 160, -1, true), "First Half : 10 mins 30 secs");
    EXPECT_EQ(period_text(extra_time_second_half, 100 * 320, 0, false), "Second Half ET: 100 mins(0 inj)");
    EXPECT_EQ(period_text(kick_off_break, 0, 2, true), "Kick Off");
    EXPECT_EQ(period_text(half_time, 14400, 2, true), "Half Time");
    EXPECT_EQ(period_text(extra_time_break, 28800, -1, true), "Extra Time Kick Off");
    EXPECT_EQ(period_text(extra_time_half_time, 33600, -1, true), "Extra Time Half Time");
    EXPECT_EQ(period_text(shoot_out, 0, -1, true), "Penalty Shootout");
    EXPECT_EQ(period_text(full_time, 0, -1, true), "Full Time");
    EXPECT_EQ(period_text(full_time | match_states::abandoned, 0, -1, true), "Abandoned");

    // The held texts follow a change of language; the names are translated each time.
    ASSERT_TRUE(load_language("short", "KEY: Second Half : \nSTR-0: 2H \nKEY: (<%number#1> inj)\n"
                                       "STR-0: +<%number#1>\nKEY: Half Time\nSTR-0: HT\n"));
    // The loaded language gives no text for the minutes, so " mins" keeps its wording between two
    // translated parts.
    EXPECT_EQ(period_text(second_half_play, 52 * 320, 3, false), "2H 52 mins+3");
    EXPECT_EQ(period_text(half_time, 14400, -1, false), "HT");
    EXPECT_TRUE(MATCH::get_period_name(1, name));
    EXPECT_EQ(text_of(name), "HT");
}
