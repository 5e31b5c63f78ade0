// The transfer history: a move's record and its file form, its label, the sort orders,
// the year's close into the history files and the look-ups the screens make.
#include "managers/transfers/transfer_manager.h"

#include "../../foundation/file_fixture.h"
#include "market_world.h"
#include "report_capture.h"

#include "foundation/cash.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

// Notes every history file the market opens, and can refuse to open them.
class HISTORY_MARKET : public TRANSFER_MANAGER
{
public:
    // The year is noted before the refusal is looked at, so opened lists attempts and not
    // successes. Reads and writes are both noted, which lets a test prove that an answer came from
    // memory.
    bool open_history_file(FILE_STREAM &file, uint16_t year, int32_t mode) override
    {
        opened.push_back(year);
        return !refuse && TRANSFER_MANAGER::open_history_file(file, year, mode);
    }

    std::vector<int32_t> opened;
    bool refuse = false;
};

// The world is built once and shared by the whole suite, while each test gets a market of its own
// with no moves and no kept answer.
class TransferHistory : public FILE_FIXTURE
{
protected:
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // The world's clock outlives a test and some tests move it, so each one starts again from 1
    // January 2002, in a game begun on 1 July 2000. Months count from 0.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        QV_DATE start;
        start.set_date_and_time(1200, 1, 6, 2000, 0);
        world->database.set_game_start_date(start);
        set_day(1, 0, 2002);
    }

    // The game's clock at 12:00, or at the time given.
    static void set_day(int32_t day, int32_t month, uint16_t year, int32_t time = 1200)
    {
        QV_DATE date;
        date.set_date_and_time(time, day, month, year, 0);
        world->database.set_current_date(date);
    }

    // A move of the person index on the day, between two teams of the world (-1 none).
    PAST_TRANSFER *add(int32_t person, int32_t day, int32_t month, uint16_t year, int32_t to = 0,
                       int32_t from = 1, int32_t fee = 1000, uint8_t job = 1)
    {
        // The person is only a number here and need not exist in the world. The market's list gets
        // the record; the returned pointer is for further changes.
        auto *record = new PAST_TRANSFER;
        record->person_index = person;
        record->to_team = to < 0 ? nullptr : world->teams[to];
        record->from_team = from < 0 ? nullptr : world->teams[from];
        record->fee = fee;
        record->transfer_type = past_transfer_kinds::transfer;
        record->date = QV_SHORT_DATE(day, month, year, 0);
        record->job = job;
        market.get_past_transfers().add(record);
        return record;
    }

    static std::vector<int32_t> persons_of(const PAST_TRANSFER_LIST *list)
    {
        std::vector<int32_t> out;
        // A null list gives an empty result, so callers need not check for one.
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            out.push_back(list->get(i)->person_index);
        return out;
    }

    std::vector<int32_t> read(uint16_t first_year, uint16_t last_year, const NATION *nation = nullptr,
                              uint8_t job_filter = 0)
    {
        // Asks for whole years, from month 0 of the first to month 11 of the last. The list
        // belongs to the caller, so it is deleted once the person numbers have been copied out.
        PAST_TRANSFER_LIST *list =
            market.read_transfer_history(0, first_year, 11, last_year, nation, job_filter);
        std::vector<int32_t> out = persons_of(list);
        delete list;
        return out;
    }

    static MARKET_WORLD *world;
    HISTORY_MARKET market;
};

MARKET_WORLD *TransferHistory::world = nullptr;

TEST_F(TransferHistory, RecordKeepsItsFileFormAndAnIndexOutsideThePersonTable)
{
    PAST_TRANSFER record;
    // No person has this index, so get_person() has to give null while the number itself survives
    // the file.
    record.person_index = 999999;
    // Four different bytes, so a wrong byte order would show in the file.
    record.fee = 0x01020304;
    record.transfer_type = past_transfer_kinds::player_release;
    record.date = QV_SHORT_DATE(40, 2001);
    record.job = 1;
    {
        // The inner block ends the writing stream's life before the same file is opened for
        // reading.
        FILE_STREAM file;
        ASSERT_TRUE(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("record"), FILE_TYPE(".bwt"),
                              FILE_STREAM::write_binary, 1, 0));
        ASSERT_TRUE(record.write(file));
        ASSERT_TRUE(file.close());
    }
    const BYTES bytes = read_bytes(fs::path(FOLDER(FOLDER::temporary_folder).get_path()) / "record.bwt");
    // The parts add up to 25 bytes: 5 for the person, 5 for each team, 4 for the fee, 1 for the
    // type, 4 for the date and 1 for the job. The stream's own header comes before them and is
    // skipped in the comparison.
    const BYTES expected = {
        0x3F, 0x42, 0x0F, 0x00, 0x00, // person index 999999, index-only kind
        0x00, 0xFF, 0xFF, 0xFF, 0xFF, // no team joined
        0x00, 0xFF, 0xFF, 0xFF, 0xFF, // no team left
        0x04, 0x03, 0x02, 0x01,       // fee
        0x04,                         // type
        0x28, 0x00, 0xD1, 0x07,       // day 40 of 2001
        0x01,                         // job
    };
    ASSERT_EQ(bytes.size(), size_t(FILE_STREAM::header_size) + PAST_TRANSFER::file_record_size);
    EXPECT_EQ(BYTES(bytes.begin() + FILE_STREAM::header_size, bytes.end()), expected);

    FILE_STREAM file;
    ASSERT_TRUE(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("record"), FILE_TYPE(".bwt"),
                          FILE_STREAM::read_binary, 1, 0));
    PAST_TRANSFER back;
    // Set beforehand, so that the null found after the read shows that reading clears an old team.
    back.to_team = world->teams[0];
    ASSERT_TRUE(back.read(file));
    EXPECT_EQ(back.person_index, 999999);
    EXPECT_EQ(back.get_person(), nullptr);
    EXPECT_EQ(back.get_to_team(), nullptr);
    EXPECT_EQ(back.get_from_team(), nullptr);
    EXPECT_EQ(back.get_fee(), 0x01020304);
    EXPECT_EQ(back.get_date().get_day_of_year(), 40);
    EXPECT_EQ(back.get_date().get_year(), 2001);
    EXPECT_EQ(back.get_job(), 1);
    EXPECT_FALSE(back.read(file)) << "the end of the file is a failed read";
}

TEST_F(TransferHistory, LabelsByTypeAndAmount)
{
    // For types 10 and 11 the fee is written as a plain number before "d.a.", and left out at 0.
    // Types 12 and 0 have no label, so the call returns false and must leave the caller's text
    // alone.
    const struct
    {
        uint8_t type;
        int32_t fee;
        bool has_text;
        const char *text;
    } cases[] = {
        {10, 0, true, "Free"},          {10, 3, true, "3 d.a."}, {11, 0, true, "P/Ex"},
        {11, 2, true, "P/Ex + 2 d.a."}, {3, 500, true, "Loan"},  {5, 0, true, "Bosman"},
        {8, 0, true, "Draft"},          {9, 0, true, "Free"},    {12, 100, false, "unchanged"},
        {0, 0, false, "unchanged"},
    };
    for (const auto &c : cases) {
        PAST_TRANSFER record;
        record.transfer_type = c.type;
        record.fee = c.fee;
        RAW_STRING text("unchanged");
        EXPECT_EQ(record.get_type_label(text), c.has_text) << int(c.type);
        EXPECT_STREQ(text.to_c_string(), c.text) << int(c.type) << " " << c.fee;
    }
    // The amounts below depend on the currency, so it is fixed before they are formatted.
    ASSERT_TRUE(CASH::set_currency(0));
    // The literals are split after \xA3 because a hex escape takes in every hex digit that
    // follows, and the 2 would become part of it.
    const struct
    {
        uint8_t type;
        int32_t fee;
        const char *text;
    } money[] = {{1, 2500000,
                  "\xA3"
                  "2.5M"},
                 {6, 2500000,
                  "\xA3"
                  "2.5M"},
                 {2, 2000000,
                  "\xA3"
                  "2M - P/Ex"}};
    for (const auto &m : money) {
        RAW_STRING text;
        ASSERT_TRUE(get_transfer_type_label(m.type, m.fee, text));
        EXPECT_STREQ(text.to_c_string(), m.text) << int(m.type);
    }
}

TEST_F(TransferHistory, FeeOrderPutsTheDearestFirstThenTheHigherType)
{
    // Move 2 has the highest fee and move 5 the lowest. The other three tie at 500, where type 6
    // goes before type 1. Moves 3 and 4 are equal in both.
    const struct
    {
        int32_t person, fee;
        uint8_t type;
    } moves[] = {{1, 500, 1}, {2, 9000, 1}, {3, 500, 6}, {4, 500, 6}, {5, 0, 4}};
    std::vector<PAST_TRANSFER> records;
    for (const auto &m : moves) {
        PAST_TRANSFER record;
        record.person_index = m.person;
        record.fee = m.fee;
        record.transfer_type = m.type;
        records.push_back(record);
    }
    // A stable sort would leave equal records as 3, 4. The expected 4, 3 therefore shows that the
    // comparison itself separates them, with the higher person index first.
    std::stable_sort(records.begin(), records.end(), [](const PAST_TRANSFER &a, const PAST_TRANSFER &b) {
        return compare_past_transfers(a, b, past_transfer_orders::by_fee) < 0;
    });
    std::vector<int32_t> order;
    for (const PAST_TRANSFER &record : records)
        order.push_back(record.person_index);
    EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 3, 1, 5}));
}

TEST_F(TransferHistory, YearCloseOpensNothingWhileEveryMoveIsRecent)
{
    // Seen from 1 January 2002, a move of 5 January 2001 is less than a year old and stays in
    // memory, although it belongs to the previous calendar year.
    add(1, 5, 0, 2001);
    add(2, 20, 11, 2001);
    market.close_transfer_year();
    EXPECT_TRUE(market.opened.empty());
    EXPECT_EQ(market.get_past_transfers().get_count(), 2);
}

TEST_F(TransferHistory, YearCloseWritesEachYearToItsFileEarlierFirst)
{
    // Move 2 is exactly a year old and is written, as is move 1; move 3, of 9 March 2001, stays.
    // Each year's file is opened once, 2000 before 2001.
    add(1, 3, 5, 2000);
    add(2, 1, 0, 2001);
    add(3, 9, 2, 2001);
    market.close_transfer_year();
    EXPECT_EQ(market.opened, (std::vector<int32_t>{2000, 2001}));
    ASSERT_EQ(market.get_past_transfers().get_count(), 1);
    EXPECT_EQ(market.get_past_transfers().get(0)->person_index, 3);
    EXPECT_EQ(read(2000, 2000), (std::vector<int32_t>{1}));
}

TEST_F(TransferHistory, AYearWrittenInTwoRunsKeepsAllItsMovesInOrder)
{
    // The first close writes move 1 to the 2001 file and leaves the other two in memory. A year
    // later they go to the same file, which has to be added to: starting it afresh would lose move
    // 1.
    add(1, 1, 0, 2001);
    add(2, 9, 2, 2001);
    add(3, 30, 11, 2001);
    market.close_transfer_year();
    ASSERT_EQ(market.get_past_transfers().get_count(), 2);
    set_day(1, 0, 2003);
    market.close_transfer_year();
    EXPECT_EQ(market.get_past_transfers().get_count(), 0);
    EXPECT_EQ(read(2001, 2001), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(TransferHistory, AFailedOpenKeepsEveryMove)
{
    add(1, 3, 5, 2000);
    add(2, 1, 0, 2001);
    // Both moves are due, for two different years, yet a single report is expected: the close
    // gives up at the first file it cannot open. A move may leave memory only once it has been
    // written.
    market.refuse = true;
    market.close_transfer_year();
    EXPECT_EQ(market.get_past_transfers().get_count(), 2);
    EXPECT_EQ(count_captured_reports("Could not open a transfer history file"), 1);
    market.refuse = false;
    // The same close works once the files open again, and the read shows each move once, so the
    // failed try left nothing behind.
    market.close_transfer_year();
    EXPECT_EQ(market.get_past_transfers().get_count(), 0);
    EXPECT_EQ(read(2000, 2001), (std::vector<int32_t>{1, 2}));
}

TEST_F(TransferHistory, CurrentYearQuestionsOpenNoFile)
{
    add(1, 3, 0, 2002);
    add(2, 3, 4, 2002);
    // The question starts at month 2, which is March, so the move of 3 January falls outside and
    // that of 3 May inside. The current year's moves are still in memory.
    PAST_TRANSFER_LIST *list = market.read_transfer_history(2, 2002, 11, 2002, nullptr, 0);
    EXPECT_EQ(persons_of(list), (std::vector<int32_t>{2}));
    delete list;
    EXPECT_TRUE(market.opened.empty());
}

TEST_F(TransferHistory, YearsAskedAreBoundToTheGamesYears)
{
    delete market.read_transfer_history(0, 0, 11, 65535, nullptr, 0);
    // The game started in 2000; the clock's run to the start may reach into 1999, and
    // 2002's moves are all in memory.
    EXPECT_EQ(market.opened, (std::vector<int32_t>{1999, 2000, 2001}));
}

TEST_F(TransferHistory, FiltersByJobAndByEitherSidesNation)
{
    // Teams 0 and 1 are of the first nation, 2 and 3 of the second.
    add(1, 3, 0, 2002, 0, 1, 1000, 1);
    // A team of -1 leaves that side of the move null, so the nation has to be matched on the other
    // side alone.
    add(2, 4, 0, 2002, 2, -1, 1000, 2);
    add(3, 5, 0, 2002, -1, 3, 1000, 0);
    add(4, 6, 0, 2002, 2, 1, 1000, 1);
    // Filter 2 keeps the moves with job 1, filter 1 keeps the others and filter 0 keeps all. Move
    // 4 goes from a team of the first nation to one of the second, so it answers for both.
    const struct
    {
        const NATION *nation;
        uint8_t job_filter;
        std::vector<int32_t> persons;
    } cases[] = {
        {nullptr, 2, {1, 4}},
        {nullptr, 1, {2, 3}},
        {nullptr, 0, {1, 2, 3, 4}},
        {world->nations[0], 0, {1, 4}},
        {world->nations[1], 0, {2, 3, 4}},
        {world->nations[1], 2, {4}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read(2002, 2002, c.nation, c.job_filter), c.persons) << int(c.job_filter);
}

TEST_F(TransferHistory, AnswerIsKeptWhileTheClockStandsStill)
{
    add(1, 3, 0, 2002, 0, 1, 500);
    add(2, 4, 0, 2002, 0, 1, 900);
    // The key tells the requesters apart. The years include 2001, which is not the current one, so
    // building the answer opens a file and a rebuild can be seen in the count of opens.
    PAST_TRANSFER_QUESTION question;
    question.key = 7;
    question.first_year = 2001;
    question.last_year = 2002;
    question.sort_kind = past_transfer_orders::by_fee;
    PAST_TRANSFER_LIST *first = market.get_transfer_history(question);
    EXPECT_EQ(persons_of(first), (std::vector<int32_t>{2, 1}));
    const size_t opens = market.opened.size();
    // The same pointer comes back, so the list stays with the market and, unlike the one from
    // read_transfer_history, is not deleted here.
    EXPECT_EQ(market.get_transfer_history(question), first);
    EXPECT_EQ(market.opened.size(), opens) << "the kept answer reads no file";

    PAST_TRANSFER_QUESTION other = question;
    other.key = 3;
    other.sort_kind = past_transfer_orders::by_date;
    EXPECT_EQ(persons_of(market.get_transfer_history(other)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(market.get_transfer_history(question), first) << "another requester leaves the answer kept";

    // Same day, fifteen minutes later. The moves have not changed, so the order is the same as
    // before, and only the further file opens show that the kept answer was dropped.
    set_day(1, 0, 2002, 1215);
    const size_t before = market.opened.size();
    EXPECT_EQ(persons_of(market.get_transfer_history(question)), (std::vector<int32_t>{2, 1}));
    EXPECT_GT(market.opened.size(), before) << "a new quarter-hour builds the answer again";
}

} // namespace
