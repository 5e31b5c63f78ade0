/*
 * Checks what a stage writes and reads back, and how it reaches its competition, parent, dates and
 * team statistics. A competition or stage name goes into the stream as its position in a database
 * table, so the tests that look one up first build a DATABASE and fill the table; the stage is
 * never handed the database. The later tests need no stream: they link stages, settings and
 * competitions by pointer and check which link answers, or that none does.
 */
#include "../foundation/byte_stream.h"
#include "comp_fixture.h"

#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"

#include <gtest/gtest.h>

namespace {

// Gives a stage fixed dates, day 200 of 2003 and day 120 of 2004, handed back through the
// reference argument. No test here asks for a schedule, so that override does nothing.
class DATED_SETTINGS : public STAGE_SETTINGS
{
public:
    void get_start_date(QV_SHORT_DATE &out) const override { out = QV_SHORT_DATE(200, 2003); }
    void get_end_date(QV_SHORT_DATE &out) const override { out = QV_SHORT_DATE(120, 2004); }
    uint8_t get_promotion_places() const override { return 2; }
    uint8_t get_relegation_places() const override { return 3; }
    void list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp, STAGE_NAME *parent_name,
                               bool flag) override
    {
    }
};

} // namespace

TEST(Stage, TheStagePartIsFiveBytesAndReadsBack)
{
    DATABASE database;
    TEST_COMP *comp = new TEST_COMP(10);
    database.get_table(table_ids::competitions)->add_record(new TEST_COMP(9));
    // Added second, so its table position is 1. That position, not the id 10, is what the stream
    // holds.
    database.get_table(table_ids::competitions)->add_record(comp);
    TEST_STAGE stage(stage_types::cup, 4);
    stage.set_comp(comp);
    stage.set_finished(1);
    stage.set_table_changed(1);
    BYTE_STREAM stream;
    ASSERT_TRUE(stage.save(stream));
    // The table position takes two bytes, low byte first, so 1 becomes 01 00. The stage index 4
    // follows, then the two flags.
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{0x01, 0x00, 0x04, 0x01, 0x01}));
    EXPECT_EQ(int32_t(stream.bytes.size()), STAGE::stream_bytes);

    TEST_STAGE read(stage_types::cup, 0);
    ASSERT_TRUE(read.load(stream));
    // Loading must find the very object in the table, hence the comparison of pointers.
    EXPECT_EQ(read.get_comp(), comp);
    EXPECT_EQ(read.get_index(), 4);
    EXPECT_EQ(read.is_finished(), 1);
    EXPECT_EQ(read.get_table_changed(), 1);

    TEST_STAGE alone;
    BYTE_STREAM none;
    ASSERT_TRUE(alone.save(none));
    // Without a competition the position is -1, which is FF FF in two bytes.
    EXPECT_EQ(none.bytes, (std::vector<uint8_t>{0xFF, 0xFF, 0x00, 0x00, 0x00}));
}

TEST(Stage, AFailedReadAnswersFalseAndAnIndexNamingNothingGivesNone)
{
    DATABASE database;
    database.get_table(table_ids::competitions)->add_record(new COMP);
    // Zero to four bytes are each short of the five a stage needs, wherever the data breaks off.
    for (size_t cut = 0; cut < 5; ++cut) {
        BYTE_STREAM stream(1, std::vector<uint8_t>(cut, 0));
        TEST_STAGE stage;
        EXPECT_FALSE(stage.load(stream)) << cut;
    }
    // Past the table, a negative index, and a record that is no running competition.
    for (const int16_t index : {int16_t(5), int16_t(-7), int16_t(0)}) {
        // Splits the index low byte first, as saving does: -7 is 0xFFF9 and becomes F9 FF.
        BYTE_STREAM stream(1, {uint8_t(index & 0xFF), uint8_t((index >> 8) & 0xFF), 2, 0, 0});
        TEST_COMP before;
        TEST_STAGE stage;
        // The stage already has a competition, so the null expected below shows that loading
        // clears an old link instead of keeping it.
        stage.set_comp(&before);
        ASSERT_TRUE(stage.load(stream)) << index;
        EXPECT_EQ(stage.get_comp(), nullptr) << index;
        EXPECT_EQ(stage.get_index(), 2);
    }
}

TEST(Stage, AStageInsideAnotherTakesItsCompetition)
{
    TEST_COMP comp;
    TEST_STAGE parent(stage_types::group);
    EXPECT_EQ(parent.get_comp(), nullptr);
    parent.set_comp(&comp);
    // The parent has its competition before the group is built. The group never gets one of its
    // own, so its answer can only come from the parent.
    TEST_STAGE group(stage_types::league, 0, &parent);
    EXPECT_EQ(group.get_comp(), &comp);
    EXPECT_EQ(group.get_parent_stage(), &parent);
}

TEST(Stage, DatesComeFromTheSettingsOrAreNone)
{
    TEST_STAGE stage;
    // Starts as a real date, so that the change to day 0 of 1900, which means no date, can be
    // seen.
    QV_SHORT_DATE date(5, 2010);
    stage.get_start_date(date);
    EXPECT_EQ(date.get_day_of_year(), 0);
    EXPECT_EQ(date.get_year(), 1900);
    DATED_SETTINGS settings;
    stage.settings = &settings;
    stage.get_start_date(date);
    EXPECT_EQ(date.get_day_of_year(), 200);
    stage.get_end_date(date);
    EXPECT_EQ(date.get_year(), 2004);
}

TEST(Stage, FindsTeamStatsInItsOwnThenLinkedCompetitions)
{
    // The teams outlive the statistics that link them.
    TEAM only_own, in_second, in_parent, nowhere;
    TEST_COMP own(1), first_link(2), second_link(3), parent_link(4);
    own.setup_comp_stats()->add_team_stats(&only_own);
    // Has statistics but no team in them: the search must go on to the second link instead of
    // stopping at the first.
    first_link.setup_comp_stats();
    second_link.setup_comp_stats()->add_team_stats(&in_second);
    parent_link.setup_comp_stats()->add_team_stats(&in_parent);

    TEST_STAGE unlinked;
    unlinked.set_comp(&own);
    // With no linked competitions the stage answers with its own statistics even for a team
    // missing from them. Once there are links, as at the end of this test, such a team gives null.
    EXPECT_EQ(unlinked.find_team_stats(&nowhere), own.get_comp_stats());
    TEST_STAGE without_comp;
    EXPECT_EQ(without_comp.find_team_stats(&nowhere), nullptr);

    TEST_STAGE parent(stage_types::group);
    parent.get_linked_comps().add(&parent_link);
    TEST_STAGE stage(stage_types::league, 0, &parent);
    stage.set_comp(&own);
    stage.get_linked_comps().add(&first_link);
    stage.get_linked_comps().add(&second_link);
    EXPECT_EQ(stage.find_team_stats(&only_own), own.get_comp_stats());
    EXPECT_EQ(stage.find_team_stats(&in_second), second_link.get_comp_stats());
    // The stage's own links lack this team, so the search has to go on to those of its parent.
    EXPECT_EQ(stage.find_team_stats(&in_parent), parent_link.get_comp_stats());
    EXPECT_EQ(stage.find_team_stats(&nowhere), nullptr);
}

TEST(StageSettings, TheNameIsAStageNameIndexAndAnIdLooksItUp)
{
    DATABASE database;
    STAGE_NAME *final_name = new STAGE_NAME(RAW_STRING("Final"), 5);
    database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Semi-Final"), 4));
    database.get_table(table_ids::stage_names)->add_record(final_name);
    DATED_SETTINGS settings;
    settings.set_stage_name(5);
    EXPECT_EQ(settings.get_stage_name(), final_name);
    BYTE_STREAM stream;
    ASSERT_TRUE(settings.save(stream));
    // The id 5 was turned into the table position 1 when it was set, and the position is what is
    // saved.
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{0x01, 0x00}));
    DATED_SETTINGS read;
    ASSERT_TRUE(read.load(stream));
    EXPECT_EQ(read.get_stage_name(), final_name);
    // No record has this id. The name found before must not linger.
    settings.set_stage_name(6);
    EXPECT_EQ(settings.get_stage_name(), nullptr);
    settings.set_stage_name(-1);
    EXPECT_EQ(settings.get_stage_name(), nullptr);
    BYTE_STREAM none;
    ASSERT_TRUE(settings.save(none));
    // A name that was not found is saved as -1, like a missing competition.
    EXPECT_EQ(none.bytes, (std::vector<uint8_t>{0xFF, 0xFF}));
}
