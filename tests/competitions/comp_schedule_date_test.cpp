/*
 * Checks the schedule entry from three sides: the text it describes itself with, its trip through
 * a byte stream and back, and its two comparison functions. The first two tests build entries
 * through entry_of, which fixes the date at day 230 of 2003 and the length at 12, so a case varies
 * just the competition, stage names, index and kind. The ordering test sets dates and indexes by
 * hand.
 */
#include "../foundation/byte_stream.h"
#include "fixture_world.h"

#include "competitions/comp_schedule_date.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Slot 2 of the stage names is not touched here; the round trip expects it to read back as null.
COMP_SCHEDULE_DATE entry_of(COMP *comp, STAGE_NAME *first, STAGE_NAME *second, uint8_t index, uint8_t kind)
{
    COMP_SCHEDULE_DATE entry(QV_SHORT_DATE(230, 2003));
    entry.comp = comp;
    entry.stage_names[0] = first;
    entry.stage_names[1] = second;
    entry.date_index = index;
    entry.kind = kind;
    entry.length = 12;
    return entry;
}

} // namespace

TEST(CompScheduleDate, DescribesTheStageAndMatchDayOrTheKind)
{
    FIXTURE_WORLD world;
    STAGE_NAME *group_a = world.stage_names[1];
    const struct
    {
        COMP *comp;
        STAGE_NAME *stage;
        // Counted from zero, so 2 reads as Match Day 3. With 255 the rows show no day number and
        // the text comes from the stage name or the kind.
        uint8_t index;
        uint8_t kind;
        const char *text;
    } cases[] = {
        {nullptr, nullptr, 255, schedule_kinds::league_dates, "League Dates"},
        {nullptr, nullptr, 2, schedule_kinds::league_dates, "Match Day 3"},
        {nullptr, nullptr, 4, schedule_kinds::single_match, "Match"},
        {nullptr, nullptr, 255, schedule_kinds::group_stage, "Group Stage"},
        {nullptr, nullptr, 0, 7, "Group Stage"},
        {nullptr, group_a, 1, schedule_kinds::league_dates, "Group A Match Day 2"},
        {world.comps[0], group_a, 255, schedule_kinds::group_stage, "Group A"},
        // The competition's name is left out: the screen shows it already.
        {world.comps[0], nullptr, 0, schedule_kinds::single_match, " Match Day 1"},
    };
    for (const auto &test : cases) {
        RAW_STRING text;
        entry_of(test.comp, test.stage, nullptr, test.index, test.kind).describe(text);
        EXPECT_EQ(text_of(text), test.text);
    }
}

TEST(CompScheduleDate, TheStreamFormRoundTripsAndADamagedOneChangesNothing)
{
    FIXTURE_WORLD world;
    const COMP_SCHEDULE_DATE sent =
        entry_of(world.comps[1], world.stage_names[0], world.stage_names[2], 3, schedule_kinds::group_stage);
    BYTE_STREAM stream;
    ASSERT_TRUE(sent.pack(stream));
    COMP_SCHEDULE_DATE read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.get_value(), sent.get_value());
    EXPECT_EQ(read.comp, world.comps[1]);
    EXPECT_EQ(read.stage_names[0], world.stage_names[0]);
    EXPECT_EQ(read.stage_names[1], world.stage_names[2]);
    EXPECT_EQ(read.stage_names[2], nullptr);
    EXPECT_EQ(read.length, 12);
    EXPECT_EQ(read.date_index, 3);
    EXPECT_EQ(read.kind, schedule_kinds::group_stage);

    // Cut anywhere, the read fails and the entry keeps what it had.
    BYTE_STREAM whole;
    ASSERT_TRUE(sent.pack(whole));
    // Tries the lengths from 0 up to one byte short of the full stream, so the whole form, which
    // would read, is left out.
    for (size_t cut = 0; cut < whole.bytes.size(); ++cut) {
        BYTE_STREAM part;
        part.bytes.assign(whole.bytes.begin(), whole.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        // Index 9 and the null names differ from what was sent, 3 and two names, so a field
        // written before the failure would show.
        COMP_SCHEDULE_DATE kept = entry_of(nullptr, nullptr, nullptr, 9, schedule_kinds::league_dates);
        EXPECT_FALSE(kept.unpack(part)) << cut;
        EXPECT_EQ(kept.date_index, 9);
        EXPECT_EQ(kept.stage_names[0], nullptr);
        EXPECT_EQ(kept.get_day_of_year(), 230);
    }
}

TEST(CompScheduleDate, OrdersByMatchDayAndByDate)
{
    COMP_SCHEDULE_DATE early(QV_SHORT_DATE(300, 2003));
    early.date_index = 5;
    // Day 10 is below day 300, so the year has to outweigh the day for this entry to count as
    // later.
    COMP_SCHEDULE_DATE late(QV_SHORT_DATE(10, 2004));
    late.date_index = 1;
    COMP_SCHEDULE_DATE same_day(QV_SHORT_DATE(300, 2003));
    same_day.date_index = 5;
    const COMP_SCHEDULE_DATE *a = &early, *b = &late, *c = &same_day;
    EXPECT_LT(COMP_SCHEDULE_DATE::compare_dates(&a, &b), 0);
    EXPECT_GT(COMP_SCHEDULE_DATE::compare_dates(&b, &a), 0);
    EXPECT_EQ(COMP_SCHEDULE_DATE::compare_dates(&a, &c), 0);
    // The match day reverses the order the dates gave: index 5 comes after index 1.
    EXPECT_GT(COMP_SCHEDULE_DATE::compare_schedule_index(&a, &b), 0);
    EXPECT_EQ(COMP_SCHEDULE_DATE::compare_schedule_index(&a, &c), 0);
}
