/*
 * Checks the pair of files in which clubs keep their histories: an index file with a slot for each
 * club, and a data file where the entries of different clubs lie mixed, each followed by a link.
 * HISTORY_FILE_DESC writes and reads both. A club holds just a slot number, which starts at -1, is
 * set by its first append and must be kept for later calls. Entries are compared by their packed
 * bytes, first with literal forms and then after a trip through the files. The last test turns a
 * link by hand and checks that the read still ends.
 */
#include "managers/history_file_desc.h"
#include "competitions/actual_comp.h"
#include "managers/team_container_history.h"

#include "../database/world_fixture.h"
#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "foundation/file_stream.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A running competition that builds no stages.
class RUNNING_COMP : public ACTUAL_COMP
{
public:
    RUNNING_COMP(int32_t unique_id, uint8_t type_code, int8_t level) : ACTUAL_COMP(unique_id, type_code, level) {}
    // Left empty so that no stages appear by themselves. The entries here need a competition only
    // to refer to.
    void create_first_stages(bool) override {}
};

class ClubHistories : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        // Captured reports are not part of this object, so without the call those of an earlier
        // test could be counted in this one.
        clear_captured_reports();
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
        // A running league and a running cup, after the world's two competitions.
        world_fixture::put(database, table_ids::competitions, new RUNNING_COMP(2000000, comp_types::top_league, 0),
                           2000000);
        // The two running competitions land at indices 2 and 3, and actual_comp relies on that
        // with its 2 + index. Another competition put in before them would shift both.
        world_fixture::put(database, table_ids::competitions, new RUNNING_COMP(2000001, comp_types::national_cup, -1),
                           2000001);
    }

    COMP *comp(int32_t index) const { return world_fixture::record_at<COMP>(database, table_ids::competitions, index); }
    // 0 the league, 1 the cup.
    ACTUAL_COMP *actual_comp(int32_t index) const
    {
        return world_fixture::record_at<ACTUAL_COMP>(database, table_ids::competitions, 2 + index);
    }

    // The file's bytes after its header.
    static BYTES body(const HISTORY_FILE_DESC &desc, bool index)
    {
        FILE_STREAM file;
        EXPECT_TRUE(file.open(desc.get_folder(), index ? desc.get_index_name() : desc.get_data_name(), desc.get_type(),
                              FILE_STREAM::read_binary, 1, 0));
        BYTES bytes(static_cast<size_t>(file.get_length()));
        // An empty file skips the read, because data() of an empty vector may be null. The length
        // leaves out the header: after a single cup entry it is 10 + 4 = 14.
        if (!bytes.empty()) {
            EXPECT_TRUE(file.read_bytes(bytes.data(), static_cast<int32_t>(bytes.size())));
        }
        return bytes;
    }

    DATABASE database;
};

// Takes the base class, so the same helper serves all four kinds of entry.
BYTES packed(const DATA_STREAM_CLIENT &entry)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(entry.pack(stream));
    return stream.bytes;
}

} // namespace

TEST_F(ClubHistories, EachEntryKindTakesItsMeasuredSize)
{
    EXPECT_EQ(TEAM_CONTAINER_HISTORY::get_stored_size(), 17);
    EXPECT_EQ(TC_LEAGUE_HISTORY::get_stored_size(), 21);
    EXPECT_EQ(TC_CUP_HISTORY::get_stored_size(), 10);

    // An event in its stored form: slot, day and year, kind, person, competition, detail.
    TEAM_CONTAINER_HISTORY event;
    // The month counts from 0, so this is 3 May 2003. The stored day of the year counts from 0
    // too: 31 + 28 + 31 + 30 + 3 - 1 = 122, which is 0x7A.
    event.date.set_date_and_time(1500, 3, 4, 2003, 0);
    event.kind = TEAM_CONTAINER_HISTORY::manager_change;
    event.person = world_fixture::record_at<PERSON>(database, table_ids::persons, 2);
    event.detail = 1;
    // The parts add up to the measured size: 1 + 2 + 2 + 1 + 5 + 2 + 4 = 17.
    const BYTES expected = {37, 0x7A, 0x00, 0xD3, 0x07, 30, 0x02, 0x00, 0x00, 0x00, 0x00,
                            0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(packed(event), expected);

    TC_CUP_HISTORY cup;
    cup.comp = actual_comp(1);
    cup.season_year = 2002;
    // not_used is stored as 0xFF. The round's name is left unset and closes the ten bytes as 0xFF,
    // 0xFF, while the cup's index 3 opens them.
    cup.group_fate = TC_CUP_HISTORY::not_used;
    cup.round_result = TC_CUP_HISTORY::lost_in_round;
    cup.stage_name = world_fixture::record_at<STAGE_NAME>(database, table_ids::stage_names, 1);
    EXPECT_EQ(packed(cup), (BYTES{0x03, 0x00, 0xD2, 0x07, 0xFF, 0x01, 0x01, 0x00, 0xFF, 0xFF}));
}

// The first entry of a club makes its slot at the end of the index file and lands at the
// end of the data file, followed by -1; two clubs appending in turn read back only their
// own entries, oldest first. The same for every kind of entry.
TEST_F(ClubHistories, TwoClubsAppendingInTurnReadBackOnlyTheirOwnEntriesOldestFirst)
{
    struct KIND
    {
        const char *base;
        int32_t size;
        std::function<std::unique_ptr<DATA_STREAM_CLIENT>(int32_t)> make;
        std::function<std::vector<BYTES>(const HISTORY_FILE_DESC &, int32_t)> read;
    };
    // The read functions hand over a list that the caller must delete, or null when there is no
    // history. Null becomes an empty vector here, and deleting it does nothing.
    const auto read_as = [](auto *list) {
        std::vector<BYTES> entries;
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            entries.push_back(packed(*list->get(i)));
        delete list;
        return entries;
    };
    // make has to give equal bytes for equal n, because the expected entries come from a second
    // call. Its values change with n, so that a swapped or repeated entry is noticed.
    const KIND kinds[] = {
        {"tc_history", TEAM_CONTAINER_HISTORY::get_stored_size(),
         [&](int32_t n) {
             auto entry = std::make_unique<TEAM_CONTAINER_HISTORY>();
             entry->kind = static_cast<uint8_t>(n);
             entry->comp = comp(n % 2);
             return entry;
         },
         [&](const HISTORY_FILE_DESC &desc, int32_t slot) { return read_as(desc.read_team_history(slot)); }},
        {"tc_league_history", TC_LEAGUE_HISTORY::get_stored_size(),
         [&](int32_t n) {
             auto entry = std::make_unique<TC_LEAGUE_HISTORY>();
             entry->comp = actual_comp(0);
             entry->season_year = static_cast<uint16_t>(2002 + n);
             entry->position = static_cast<uint8_t>(n + 1);
             entry->table_row.record = world_fixture::record_at<TEAM>(database, table_ids::teams, n % 4);
             entry->table_row.points = static_cast<int16_t>(40 + n);
             return entry;
         },
         [&](const HISTORY_FILE_DESC &desc, int32_t slot) { return read_as(desc.read_league_history(slot)); }},
        {"tc_cup_history", TC_CUP_HISTORY::get_stored_size(),
         [&](int32_t n) {
             auto entry = std::make_unique<TC_CUP_HISTORY>();
             entry->comp = actual_comp(1);
             entry->season_year = static_cast<uint16_t>(2002 + n);
             entry->round_result = static_cast<uint8_t>(n % 3);
             return entry;
         },
         [&](const HISTORY_FILE_DESC &desc, int32_t slot) { return read_as(desc.read_cup_history(slot)); }},
        {"tc_records_history", TCR_RECORDS_HISTORY::get_stored_size(),
         [&](int32_t n) {
             auto entry = std::make_unique<TCR_RECORDS_HISTORY>();
             entry->season_year = static_cast<int16_t>(2002 + n);
             entry->records.average_attendance = 1000 * n;
             return entry;
         },
         [&](const HISTORY_FILE_DESC &desc, int32_t slot) { return read_as(desc.read_records_history(slot)); }},
    };
    for (const KIND &kind : kinds) {
        SCOPED_TRACE(kind.base);
        HISTORY_FILE_DESC desc;
        desc.setup(FOLDER(FOLDER::temporary_folder), kind.base, kind.size);
        int32_t first_club = -1;
        int32_t second_club = -1;
        // A club without a slot reads as empty, here before anything has been appended under this
        // name.
        EXPECT_EQ(kind.read(desc, first_club), std::vector<BYTES>());

        desc.append_entry(first_club, *kind.make(0));
        ASSERT_EQ(first_club, 0);
        // A slot takes eight bytes. They are all zero while the club's single entry sits at the
        // start of the data file.
        EXPECT_EQ(body(desc, true), (BYTES{0, 0, 0, 0, 0, 0, 0, 0}));
        BYTES data = packed(*kind.make(0));
        ASSERT_EQ(static_cast<int32_t>(data.size()), kind.size);
        data.insert(data.end(), {0xFF, 0xFF, 0xFF, 0xFF});
        EXPECT_EQ(body(desc, false), data);
        EXPECT_EQ(kind.read(desc, first_club), std::vector<BYTES>{packed(*kind.make(0))});

        std::vector<BYTES> first_expected = {packed(*kind.make(0))};
        std::vector<BYTES> second_expected;
        for (int32_t n = 1; n < 6; ++n) {
            // A reference, so that append_entry can set the caller's slot on the first call. Odd n
            // go to the second club: the first ends with entries 0, 2 and 4, the second with 1, 3
            // and 5, and each chain has to step over the other's entries.
            int32_t &slot = n % 2 ? second_club : first_club;
            desc.append_entry(slot, *kind.make(n));
            (n % 2 ? second_expected : first_expected).push_back(packed(*kind.make(n)));
        }
        EXPECT_EQ(second_club, 1);
        EXPECT_EQ(kind.read(desc, first_club), first_expected);
        EXPECT_EQ(kind.read(desc, second_club), second_expected);
    }
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

TEST_F(ClubHistories, ADamagedChainEndsTheReadWithAWarning)
{
    HISTORY_FILE_DESC desc;
    desc.setup(FOLDER(FOLDER::temporary_folder), "tc_cup_history", TC_CUP_HISTORY::get_stored_size());
    int32_t slot = -1;
    TC_CUP_HISTORY entry;
    entry.season_year = 2002;
    desc.append_entry(slot, entry);
    entry.season_year = 2003;
    desc.append_entry(slot, entry);
    // The first entry's link turned back onto itself.
    {
        FILE_STREAM data;
        ASSERT_TRUE(data.open(desc.get_folder(), desc.get_data_name(), desc.get_type(), FILE_STREAM::update_binary, 1,
                              0));
        // The link lies straight behind the ten bytes of the first entry. Set to 0 it leads back
        // to that entry, and a reader that simply followed links until -1 would never stop.
        data.seek(TC_CUP_HISTORY::get_stored_size());
        ASSERT_TRUE(data.write_long(0));
        // Closed before the read, since a change still held in the stream's buffer might not be in
        // the file yet.
        ASSERT_TRUE(data.close());
    }
    std::unique_ptr<HISTORY_ENTRY_LIST<TC_CUP_HISTORY>> list(desc.read_cup_history(slot));
    ASSERT_NE(list, nullptr);
    // What was read before the ring closed is kept. The 2002 entry comes back once, and the 2003
    // entry can no longer be reached.
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(list->get(0)->season_year, 2002);
    EXPECT_EQ(count_captured_reports("the history file is damaged"), 1);

    // A slot the index file does not hold reads as no history.
    EXPECT_EQ(desc.read_cup_history(5), nullptr);
    // The count runs on from the damaged link above, so 2 means one more warning for the unknown
    // slot.
    EXPECT_EQ(count_captured_reports("the history file is damaged"), 2);
    // Without the files there is no history.
    HISTORY_FILE_DESC elsewhere;
    elsewhere.setup(FOLDER(FOLDER::temporary_folder), "tc_unwritten_history", TC_CUP_HISTORY::get_stored_size());
    EXPECT_EQ(elsewhere.read_cup_history(0), nullptr);
}
