// The award records that the history files keep: their fixed widths and their stream
// forms read back through a chain.
#include "managers/awards/award_data.h"
#include "managers/awards/award_person.h"
#include "managers/awards/year_award_history.h"

#include "../../database/world_fixture.h"
#include "../../foundation/byte_stream.h"
#include "../../foundation/file_fixture.h"
#include "managers/awards/history_file_desc.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each kind's size is the width of its default record's stream form; the team award's
// is its base, its two period dates and its 23 places.
TEST(AwardRecordSizes, AreTheWidthsOfTheirStreamForms)
{
    const struct
    {
        const char *what;
        int32_t (*size)();
        // In bytes. The team award comes to 23 * 51 = 1,173 for its places, plus 15 and 8, which
        // is 1,196.
        int32_t width;
    } cases[] = {
        {"AWARD_PERSON", AWARD_PERSON::get_size, 51},
        {"AWARD_DATA", AWARD_DATA::get_size, 15},
        {"YEAR_AWARD_HISTORY", YEAR_AWARD_HISTORY::get_size, 79},
        {"TEAM_AWARD_DATA", TEAM_AWARD_DATA::get_size, 23 * 51 + 15 + 8},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.size(), c.width) << c.what;
        // The second call must not depend on anything the first one left behind, such as a width
        // already worked out.
        EXPECT_EQ(c.size(), c.width) << c.what << ", answered again";
    }

    // An empty candidate: no person, names, team or award, every sum 0.
    BYTE_STREAM stream;
    ASSERT_TRUE(AWARD_PERSON().pack(stream));
    // A missing record is written as index -1, which is 0xFF in every byte whatever the width.
    // These 16 bytes are four such 32-bit indexes.
    BYTES expected(16, 0xFF);
    expected.push_back(0);
    expected.insert(expected.end(), 4, 0xFF);
    expected.insert(expected.end(), 2, 0xFF);
    // The parts add up to the record's width: 16 + 1 + 4 + 2 + 28 = 51.
    expected.insert(expected.end(), 2 + 9 * 2 + 8, 0);
    EXPECT_EQ(stream.bytes, expected);
}

// Gives the records a filled database to refer to. Pointers are stored as table indexes, so a
// record can only be read back while the same tables stand behind it.
class AwardRecords : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
    }

    template <class T> T *at(int32_t table_id, int32_t index) const
    {
        // Repeated calls with the same table and index give the same pointer, which lets the tests
        // compare records by address.
        return world_fixture::record_at<T>(database, table_id, index);
    }

    DATABASE database;
};

// Checks the round trip first, then reuses the same bytes, altered one way at a time, for the
// failing and the tolerated reads.
TEST_F(AwardRecords, ACandidateReadsBackAsWritten)
{
    AWARD_PERSON written;
    written.person = at<PERSON>(table_ids::persons, 0);
    written.first_name = at<PERSON_NAME>(table_ids::first_names, 0);
    written.common_name = at<PERSON_NAME>(table_ids::common_names, 0);
    written.team = at<TEAM_BASE>(table_ids::teams, 2);
    written.award = at<AWARD>(table_ids::awards, 0);
    written.contract_number = 14;
    // The negative age and rating total show that the sign survives the narrow stored widths.
    written.age = -3;
    written.nation_points = 7;
    written.rating_total = -20;
    written.matches = 3;
    written.third_statistic_sum = 9;
    written.votes = 2;
    BYTE_STREAM stream;
    ASSERT_TRUE(written.pack(stream));
    ASSERT_EQ(stream.bytes.size(), size_t(AWARD_PERSON::get_size()));

    AWARD_PERSON read;
    // Set beforehand on purpose: written has no second name, so unpack must overwrite this pointer
    // with null and not merely leave it.
    read.second_name = at<PERSON_NAME>(table_ids::second_names, 0);
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.person, written.person);
    EXPECT_EQ(read.first_name, written.first_name);
    EXPECT_EQ(read.second_name, nullptr);
    EXPECT_EQ(read.common_name, written.common_name);
    EXPECT_EQ(read.team, written.team);
    EXPECT_EQ(read.award, written.award);
    EXPECT_EQ(read.contract_number, 14);
    EXPECT_EQ(read.age, -3);
    EXPECT_EQ(read.nation_points, 7);
    EXPECT_EQ(read.rating_total, -20);
    EXPECT_EQ(read.matches, 3);
    EXPECT_EQ(read.third_statistic_sum, 9);
    EXPECT_EQ(read.votes, 2);

    // A record cut short, or an index below -1, fails the read; a person beyond the table
    // (one who left the world) reads as none with the array warning, the rest as written.
    clear_captured_reports();
    // 50 of the 51 bytes, so only the last field is incomplete.
    BYTES cut(stream.bytes.begin(), stream.bytes.end() - 1);
    BYTE_STREAM short_stream(1, cut);
    EXPECT_FALSE(AWARD_PERSON().unpack(short_stream));
    BYTES negative = stream.bytes;
    // With the three 0xFF bytes after it this is little-endian 0xFFFFFFFE, or -2. Only -1 stands
    // for no record.
    negative[0] = 0xFE;
    for (size_t i = 1; i < 4; ++i)
        negative[i] = 0xFF;
    BYTE_STREAM negative_stream(1, negative);
    EXPECT_FALSE(AWARD_PERSON().unpack(negative_stream));
    // Neither failure got as far as looking up a table entry.
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);

    BYTES beyond = stream.bytes;
    // The person written was index 0, so changing the lowest byte alone makes the index 3, one
    // that the person table does not hold.
    beyond[0] = 3;
    BYTE_STREAM beyond_stream(1, beyond);
    AWARD_PERSON left;
    ASSERT_TRUE(left.unpack(beyond_stream));
    EXPECT_EQ(left.person, nullptr);
    EXPECT_EQ(left.team, written.team);
    EXPECT_EQ(left.matches, 3);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

// A yearly award's chain in "award_year_hist" gives back its years, oldest first, each
// with its three places.
TEST_F(AwardRecords, YearsOfAYearlyAwardReadBackFromTheirChain)
{
    HISTORY_FILE_DESC desc;
    desc.setup(FOLDER(FOLDER::temporary_folder), "award_year_hist", YEAR_AWARD_HISTORY::get_size());
    // -1 means that no chain exists yet. append_record changes the variable, so the same one must
    // be passed for each year.
    int32_t slot = -1;
    for (const int16_t year : {2003, 2004}) {
        YEAR_AWARD_HISTORY history;
        history.year = year;
        history.award = at<AWARD>(table_ids::awards, 0);
        history.entries[0].person = at<PERSON>(table_ids::persons, 0);
        // 2003 gets team 0 and 2004 gets team 1, which tells the two records apart when they are
        // read back.
        history.entries[0].team = at<TEAM_BASE>(table_ids::teams, year - 2003);
        history.entries[0].value = year - 1990;
        // Place 1 stays empty between two filled ones, to show that places keep their positions
        // and are not closed up.
        history.entries[2].second_name = at<PERSON_NAME>(table_ids::second_names, 0);
        desc.append_record(slot, history, nullptr);
    }
    // The second append leaves the slot where the first one put it, so it still names the start of
    // the chain.
    EXPECT_EQ(slot, 0);

    // The chain reader does not know the record type; the lambda supplies an empty
    // YEAR_AWARD_HISTORY for it to fill. The returned list is owned here.
    std::unique_ptr<HISTORY_RECORD_LIST> years(
        desc.read_chain(slot, []() -> DATA_STREAM_CLIENT * { return new YEAR_AWARD_HISTORY; }));
    ASSERT_NE(years, nullptr);
    ASSERT_EQ(years->get_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The cast is right only because the lambda above made every record in this list.
        const auto *history = static_cast<const YEAR_AWARD_HISTORY *>(years->get(i));
        EXPECT_EQ(history->year, 2003 + i);
        EXPECT_EQ(history->award, at<AWARD>(table_ids::awards, 0));
        EXPECT_EQ(history->entries[0].person, at<PERSON>(table_ids::persons, 0));
        EXPECT_EQ(history->entries[0].team, at<TEAM_BASE>(table_ids::teams, i));
        // 2003 - 1990 is 13, and the next year gives 14.
        EXPECT_EQ(history->entries[0].value, 13 + i);
        EXPECT_EQ(history->entries[1].person, nullptr);
        EXPECT_EQ(history->entries[1].team, nullptr);
        EXPECT_EQ(history->entries[2].second_name, at<PERSON_NAME>(table_ids::second_names, 0));
    }

    // Works on a copy, so clearing it leaves the record in the list as it was read.
    YEAR_AWARD_HISTORY cleared = *static_cast<const YEAR_AWARD_HISTORY *>(years->get(1));
    cleared.clear();
    EXPECT_EQ(cleared.year, 0);
    EXPECT_EQ(cleared.award, nullptr);
    EXPECT_EQ(cleared.entries[0].person, nullptr);
    EXPECT_EQ(cleared.entries[0].value, 0);
}

} // namespace
