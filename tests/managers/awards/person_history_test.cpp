// Career history lines: the record's fixed stream form, a person's chain in the history
// pair "person_record_manager", and the words each kind of line reads as.
#include "managers/awards/person_history.h"

#include "../../foundation/byte_stream.h"
#include "person_records_world.h"

#include "foundation/file_stream.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace kinds = person_history_kinds;

// A default line: date day 0 of 1900 slot 0, no kind, both teams, the person, the
// competition and the award none, the three values 0.
const BYTES default_line = {
    0x00, 0x00, 0x00, 0x6C, 0x07,                      // slot, day of year, year 1900
    0xFF,                                              // kind: none
    0x00, 0xFF, 0xFF, 0xFF, 0xFF,                      // team a: mode 0, index -1
    0x00, 0xFF, 0xFF, 0xFF, 0xFF,                      // team b
    0xFF, 0xFF, 0xFF, 0xFF, 0x00,                      // person: index -1, kind 0
    0xFF, 0xFF,                                        // competition
    0xFF, 0xFF,                                        // award
    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, // values 0, 1 and 2
};

TEST(PersonHistoryRecord, PacksToItsFixedFormOf37Bytes)
{
    BYTE_STREAM stream;
    ASSERT_TRUE(PERSON_HISTORY().pack(stream));
    EXPECT_EQ(stream.bytes, default_line);
    EXPECT_EQ(PERSON_HISTORY::get_size(), 37);

    // Only indices 0 to 2 name a value.
    for (const int32_t index : {-1, 0, 1, 2, 3}) {
        PERSON_HISTORY line;
        line.set_value(index, 7);
        EXPECT_EQ(line.value0 + line.value1 + line.value2, index >= 0 && index <= 2 ? 7 : 0) << index;
    }
}

class PersonHistory : public PERSON_RECORDS_WORLD
{
protected:
    PERSON_HISTORY line(int8_t kind, int32_t value0 = 0) const
    {
        PERSON_HISTORY made;
        made.date = database.get_current_date();
        made.kind = kind;
        made.value0 = value0;
        return made;
    }

    std::filesystem::path history_file(const char *suffix) const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        return folder.build_path((std::string("person_record_manager") + suffix).c_str(), ".bwt").get_text();
    }

    // A file's length after its header.
    int32_t body_length(const char *suffix) const
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(history_file(suffix), error);
        return error ? 0 : static_cast<int32_t>(size) - FILE_STREAM::header_size;
    }

    int32_t slot_of(int32_t index) const
    {
        return PERSON::as_actual_person(person(index))->get_person_record_id();
    }
};

TEST_F(PersonHistory, ALineReadsBackWithItsReferencesAndAnIndexBeyondItsTableReadsAsNone)
{
    PERSON_HISTORY written = line(kinds::year_award, 2003);
    written.date.set_date_and_time(1515, 10, 4, 2003, 0);
    written.team_a = team(1);
    written.team_b = team(3);
    written.person = person(2);
    written.comp = world_fixture::record_at<COMP>(database, table_ids::competitions, 1);
    written.award = world_fixture::record_at<AWARD>(database, table_ids::awards, 0);
    written.value1 = -1;
    written.value2 = 2;
    BYTE_STREAM stream;
    ASSERT_TRUE(written.pack(stream));
    ASSERT_EQ(stream.bytes.size(), 37u);

    PERSON_HISTORY read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.date.get_value(), written.date.get_value());
    EXPECT_EQ(read.kind, kinds::year_award);
    EXPECT_EQ(read.team_a, team(1));
    EXPECT_EQ(read.team_b, team(3));
    EXPECT_EQ(read.person, person(2));
    EXPECT_EQ(read.comp, written.comp);
    EXPECT_EQ(read.award, written.award);
    EXPECT_EQ(read.value0, 2003);
    EXPECT_EQ(read.value1, -1);
    EXPECT_EQ(read.value2, 2);

    // A saved game's history may name what its world does not hold: each such field reads
    // as none and the rest of the line stands.
    BYTES damaged = stream.bytes;
    const struct
    {
        size_t at;
        size_t width;
    } fields[] = {{7, 4}, {12, 4}, {16, 4}, {21, 2}, {23, 2}};
    for (const auto &field : fields)
        for (size_t i = 0; i < field.width; ++i)
            damaged[field.at + i] = i + 1 == field.width ? 0x7F : 0x00;
    BYTE_STREAM damaged_stream(1, damaged);
    PERSON_HISTORY beyond = written;
    ASSERT_TRUE(beyond.unpack(damaged_stream));
    EXPECT_EQ(beyond.team_a, nullptr);
    EXPECT_EQ(beyond.team_b, nullptr);
    EXPECT_EQ(beyond.person, nullptr);
    EXPECT_EQ(beyond.comp, nullptr);
    EXPECT_EQ(beyond.award, nullptr);
    EXPECT_EQ(beyond.value0, 2003);

    BYTE_STREAM short_stream(1, BYTES(stream.bytes.begin(), stream.bytes.end() - 1));
    EXPECT_FALSE(PERSON_HISTORY().unpack(short_stream));
}

// A person's first line gives him the next slot of the index file and lies at the end of
// the data file, its next link -1; his lines read back in the order they were added.
TEST_F(PersonHistory, AFirstLineTakesTheNextSlotAndTheEndOfTheDataFile)
{
    EXPECT_TRUE(history_of(1).empty());
    STAFF_RECORDS::add_staff_history(person(3), line(kinds::manager_move, 1));
    STAFF_RECORDS::add_staff_history(person(3), line(kinds::manager_move, 0));
    ASSERT_EQ(slot_of(3), 0);
    ASSERT_EQ(slot_of(1), -1);

    const int32_t index_length = body_length("_id");
    const int32_t data_length = body_length("_dt");
    STAFF_RECORDS::add_staff_history(person(1), line(kinds::released));
    EXPECT_EQ(slot_of(1), index_length / 8);
    EXPECT_EQ(body_length("_dt"), data_length + 41);
    FILE_STREAM data;
    ASSERT_TRUE(data.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("person_record_manager_dt"),
                          FILE_TYPE(".bwt"), FILE_STREAM::read_binary, 1, 0));
    data.seek(data_length);
    PERSON_HISTORY stored;
    int32_t next = 0;
    ASSERT_TRUE(stored.unpack(data));
    ASSERT_TRUE(data.read_long(next));
    EXPECT_EQ(stored.kind, kinds::released);
    EXPECT_EQ(next, -1);

    const std::vector<PERSON_HISTORY> lines = history_of(3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value0, 1);
    EXPECT_EQ(lines[1].value0, 0);
    EXPECT_EQ(history_of(1).size(), 1u);
}

TEST_F(PersonHistory, ALineForNoPersonIsReportedAndOneForAPersonWithoutAHistoryIsDropped)
{
    STAFF_RECORDS::add_staff_history(nullptr, line(kinds::released));
    EXPECT_EQ(count_captured_reports("STAFF_RECORDS::add_staff_history() : invalid parameter"), 1);
    STAFF_RECORDS::add_staff_history(person(virtual_player), line(kinds::released));
    EXPECT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(body_length("_dt"), 0);

    // Without the process the lines have nowhere to go, and no history can be read.
    STAFF_RECORDS::add_staff_history(person(1), line(kinds::released));
    ASSERT_EQ(history_of(1).size(), 1u);
    manager.clear();
    EXPECT_TRUE(history_of(1).empty());
}

// A retired person's chain is emptied, its space kept for the lines later written under
// the same slot: one new line reads alone though its link still leads to an old one, and
// two stop at the chain's last.
TEST_F(PersonHistory, AnEmptiedChainReadsOnlyTheLinesWrittenAfterIt)
{
    for (int32_t value = 1; value <= 3; ++value)
        STAFF_RECORDS::add_staff_history(person(1), line(kinds::manager_move, value));
    const int32_t data_length = body_length("_dt");

    for (const int32_t fresh : {1, 2}) {
        SCOPED_TRACE(fresh);
        manager.get_history()->clear_chain(slot_of(1));
        EXPECT_TRUE(history_of(1).empty());
        for (int32_t value = 0; value < fresh; ++value)
            STAFF_RECORDS::add_staff_history(person(1), line(kinds::chairman_view_of_move, 10 + value));
        const std::vector<PERSON_HISTORY> lines = history_of(1);
        ASSERT_EQ(lines.size(), size_t(fresh));
        for (int32_t value = 0; value < fresh; ++value) {
            EXPECT_EQ(lines[value].kind, kinds::chairman_view_of_move);
            EXPECT_EQ(lines[value].value0, 10 + value);
        }
        EXPECT_EQ(body_length("_dt"), data_length);
    }
}

TEST_F(PersonHistory, EachKindReadsAsItsTemplateWithItsValues)
{
    TEAM_CONTAINER *club = team(1)->get_owner();
    club->short_name = RAW_STRING("Harwick");
    club->long_name = RAW_STRING("Harwick Athletic");
    AWARD *award = world_fixture::record_at<AWARD>(database, table_ids::awards, 0);
    award->long_name = RAW_STRING("Golden Boot");
    award->short_name = RAW_STRING("Boot");

    const struct
    {
        int8_t kind;
        int32_t value0, value1, value2;
        bool team_b;
        const char *text;
    } cases[] = {
        {kinds::year_award, 1998, 1, 2, false, "1997/98 Golden Boot runner up"},
        {kinds::year_award, 1998, 0, 2, false, "1998 Golden Boot runner up"},
        {kinds::year_award, 2000, 1, 1, false, "1999/00 Golden Boot"},
        {kinds::year_award, 2000, 1, 3, false, "1999/00 Golden Boot third placed"},
        {kinds::team_award, 2004, 2, 0, false, "Named in 2002/04 Golden Boot"},
        {kinds::month_award, 1, 2004, 0, false, "Golden Boot for February"},
        // Leaving for no club is a release, whatever the fee.
        {kinds::changed_club, 500000, 0, 1, false, "Released on free transfer"},
        {kinds::changed_club, 0, 0, 1, true, "Signed by Harwick on free transfer"},
        {kinds::changed_club, 0, 1, 1, true, "Bought by Harwick in part exchange"},
        {kinds::changed_club, 0, 0, 2, true, "Signed by Harwick as Coach"},
        // A staff member's signing reads as his new job, though he came from a club.
        {kinds::signed_someone, 0, 0, 2, true, "Hired  as Coach"},
        {kinds::signed_someone, 0, 0, 1, true, "Signed  from Harwick in free transfer"},
        {kinds::signed_someone, 0, 0, 1, false, "Signed  in free transfer"},
        {kinds::signed_someone, 0, 1, 1, true, "Bought  from Harwick (part exchange)"},
        {kinds::let_someone_go, 0, 0, 12, true, "Lost  to Harwick as Physio"},
        {kinds::let_someone_go, 0, 0, 1, false, "Released  on free transfer"},
        {kinds::let_someone_go, 0, 1, 1, true, "Sold  to Harwick (part exchange)"},
        {kinds::manager_move, 1, 0, 0, false, "Hired as Harwick manager"},
        {kinds::manager_move, 0, 0, 0, false, "Resigned as manager of Harwick"},
        {kinds::manager_move, 2, 0, 0, false, "Sacked as manager of Harwick"},
        {kinds::manager_move, 0x101, 0, 0, false, "Hired as Harwick manager"},
        {kinds::chairman_view_of_move, 0, 0, 0, false, " resigned as manager"},
        {kinds::released, 0, 0, 0, true, "Released on free transfer"},
        {kinds::went_on_loan, 0, 0, 0, true, "Loaned from Harwick"},
        {kinds::took_on_loan, 0, 0, 0, true, "Loaned  from Harwick"},
        {kinds::first_cap, 0x115, 0, 0, true, "First international cap against Harwick aged 21"},
        // A competition that is none leaves its place empty, never the raw placeholder.
        {kinds::league_champions, 0, 0, 0, false, " champions"},
        {kinds::promotion, 0, 0, 0, false, "Promotion from "},
    };
    for (const auto &c : cases) {
        PERSON_HISTORY history = line(c.kind, c.value0);
        history.value1 = c.value1;
        history.value2 = c.value2;
        history.award = award;
        history.team_a = team(1);
        history.team_b = c.team_b ? team(1) : nullptr;
        RAW_STRING text;
        history.get_text(text);
        EXPECT_STREQ(text.get_text(), c.text)
            << int(c.kind) << " " << c.value0 << " " << c.value1 << " " << c.value2;
    }

    // A kind without a text leaves the text as it was.
    RAW_STRING kept("as it was");
    line(7).get_text(kept);
    EXPECT_STREQ(kept.get_text(), "as it was");
}

} // namespace
