// The job process: its look-ups by club, the save file and its checks, the day's work
// and the movement trace.
#include "managers/manager_jobs/manager_manager.h"

#include "foundation/file_stream.h"
#include "database/persons/human_non_player.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "jobs_world.h"
#include "news/news.h"
#include "news/kinds/manager_news.h"
#include "news/news_item.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace jobs_test;

namespace {

// Twelve bytes stand before the first value in the saved file. write_saved() leaves them to
// FILE_STREAM, and put_long() counts its offsets from behind them, so offset 0 there is the record
// count.
constexpr size_t header = 12;
using BYTES = std::vector<uint8_t>;

// Reads through a plain ifstream rather than FILE_STREAM, so the result holds the header too and
// its size is the size on disk. A file that can't be opened gives an empty vector, which the size
// checks in the tests then catch.
BYTES saved_bytes()
{
    const FOLDER folder(FOLDER::temporary_folder);
    std::ifstream in(folder.build_path(FILE_NAME("MANAGER_MANAGER"), FILE_TYPE(".dat")).get_text(), std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts back only what follows the header: the first 12 bytes of the argument are ignored, so a
// test can't change the header this way. A failed ASSERT leaves just this helper, and the calling
// test goes on.
void write_saved(const BYTES &bytes)
{
    const FOLDER folder(FOLDER::temporary_folder);
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("MANAGER_MANAGER"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
    // The size test comes first because the subtraction is unsigned: with fewer than 12 bytes it
    // would wrap to a huge length. Exactly 12 bytes is a valid input and leaves a file without any
    // payload.
    ASSERT_TRUE(bytes.size() <= header || file.write_bytes(bytes.data() + header, int32_t(bytes.size() - header)));
    ASSERT_TRUE(file.close());
}

// Overwrites four bytes in place, lowest byte first. The cast to unsigned makes the shift work on
// the bit pattern, so -1 becomes four bytes of 255. Nothing checks the range: header + at + 4 must
// not exceed the size.
void put_long(BYTES &bytes, size_t at, int32_t value)
{
    for (int32_t b = 0; b < 4; ++b)
        bytes[header + at + b] = uint8_t(uint32_t(value) >> (8 * b));
}

// The news process, keeping the type ids of what goes to humans.
class RECORDING_NEWS : public NEWS
{
public:
    // Keeps the type id alone, so nothing here depends on how long the item lives. It returns true
    // without calling the base class, and the sender sees a delivered item.
    bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance) override
    {
        sent.push_back(item.type_id());
        return true;
    }
    std::vector<uint16_t> sent;
};

} // namespace

// Each quiet tick breaks one condition and keeps the others: the time code, then the game in
// progress, then the day. A report that appears too early therefore points at the condition that
// was not checked.
TEST(ManagerManagerDay, MonthlyReportsGoOnTheFirstTickOfTheMonthsFirstDay)
{
    JOBS_WORLD world;
    CLUB *human_club = world.add_club(5000);
    world.add_club(5000);
    world.make_table();
    auto *human = new HUMAN_NON_PLAYER;
    world.add(table_ids::persons, human, world.next_id++);
    JOBS_WORLD::first_team(human_club)->set_manager(human);
    RECORDING_NEWS news;
    MANAGER_MANAGER jobs;
    jobs.create_details();

    // 1 June 2003 is a Sunday: the reviews follow the reports on the same day.
    const auto tick = [&](int32_t day, int16_t time_code) {
        // The month counts from zero while the day counts from one, so 5 with day 1 is 1 June.
        QV_DATE now;
        now.set_date_and_time(0, day, 5, 2003, 0);
        world.database.set_current_date(now);
        QVOS_MSG event;
        event.write_short(time_code);
        // The receiver reads from the message's current position. Without going back to the start
        // it would begin behind the short just written.
        event.seek(0);
        jobs.receive_process_event(process_events::clock_tick, &event);
    };
    tick(1, 5);
    EXPECT_TRUE(news.sent.empty()) << "not the day's first tick";
    GAME_TEST_ACCESS::set_not_in_progress(world.game);
    tick(1, 0);
    EXPECT_TRUE(news.sent.empty()) << "no game in progress";
    GAME_TEST_ACCESS::set_in_progress(world.game);
    tick(2, 0);
    EXPECT_TRUE(news.sent.empty()) << "not the first of the month";
    // The same day was already ticked twice without a report. That this tick still brings one
    // shows that a refused tick does not use up the day.
    tick(1, 0);
    // Only the club with a human manager hears from its board.
    EXPECT_EQ(news.sent, std::vector<uint16_t>{MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS::kind});
}

TEST(ManagerManager, LookupsAnswerNeutrallyWithoutARecord)
{
    JOBS_WORLD world;
    CLUB *club = world.add_club(5000);
    // The free function looks for the process by itself. With no MANAGER_MANAGER alive it has to
    // fall back on a constant; once jobs exists, the same call answers from its records.
    EXPECT_EQ(get_board_confidence(club), MANAGER_MANAGER::confidence_without_process);

    MANAGER_MANAGER jobs;
    jobs.create_details();
    ASSERT_EQ(jobs.get_detail_count(), 1);
    // A club the records were not made for (the table grew since) has none, and every
    // look-up stays inside the records.
    CLUB *late = world.add_club(5000);
    EXPECT_EQ(jobs.get_details(late), nullptr);
    EXPECT_EQ(jobs.get_board_confidence(late), 4750);
    EXPECT_EQ(jobs.get_supporter_confidence(nullptr), 4750);
    EXPECT_FALSE(jobs.is_board_unhappy(late));
    EXPECT_EQ(jobs.get_job_security_level(late), 0);
    EXPECT_EQ(get_board_confidence(late), 4750);

    // This points at the live record, so the figures set through it are what the next look-ups
    // see. It stays usable when another club is added further down, because adding a club does not
    // touch the records.
    MANAGER_DETAILS *record = jobs.get_details(club);
    ASSERT_NE(record, nullptr);
    record->board.confidence = 8501;
    record->supporters.confidence = 6499;
    EXPECT_TRUE(jobs.is_board_delighted(club));
    EXPECT_FALSE(jobs.is_board_unhappy(club));
    EXPECT_TRUE(jobs.is_supporters_unhappy(club));
    EXPECT_FALSE(jobs.is_supporters_delighted(club));
    // 8501 - 2 = 8499 is no longer delighted, so the limit lies between the two. At 8499 the
    // manager is not under pressure either; that begins further down, as 6499 shows.
    adjust_board_confidence(club, -2);
    EXPECT_FALSE(jobs.is_board_delighted(club));
    EXPECT_FALSE(jobs.is_team_manager_under_pressure(JOBS_WORLD::first_team(club)));
    record->board.confidence = 6499;
    EXPECT_TRUE(jobs.is_team_manager_under_pressure(JOBS_WORLD::first_team(club)));

    // The man just sacked is the one the club will not take back.
    ACTUAL_NON_PLAYER *sacked = world.add_manager(world.add_club(3000), 4000);
    record->previous_manager = sacked->get_index();
    EXPECT_EQ(jobs.get_previous_manager(club), sacked);
    // Being the previous manager is not enough to be excluded. The same index gives null here and
    // the man himself once just_sacked is set.
    EXPECT_EQ(jobs.get_excluded_manager(club), nullptr);
    record->just_sacked = 1;
    EXPECT_EQ(jobs.get_excluded_manager(club), sacked);
}

TEST(ManagerManager, JobSecurityTexts)
{
    // The figures close in on the limits: 3500 is still Very Insecure and 4000 is Insecure, 9500
    // is still Safe and 9600 is Secure. The exact turning points between them are left open.
    const struct { int16_t confidence; const char *text; } cases[] = {
        {3000, "Very Insecure"}, {3500, "Very Insecure"}, {4000, "Insecure"},
        {5000, "Safe"},          {9500, "Safe"},          {9600, "Secure"},
    };
    JOBS_WORLD world;
    CLUB *club = world.add_club(5000);
    CLUB *vacant = world.add_club(5000);
    world.add_manager(club, 4000);
    MANAGER_MANAGER jobs;
    jobs.create_details();
    for (const auto &c : cases) {
        jobs.get_details(club)->board.confidence = c.confidence;
        // A new string for each case, so that text left by the previous one can't satisfy the
        // comparison.
        RAW_STRING text;
        jobs.get_job_security_text(club, text);
        EXPECT_STREQ(text.get_text(), c.text) << c.confidence;
    }
    RAW_STRING text;
    // This club has a record just as the other has, so the answer comes from the missing manager
    // and not from a missing record.
    jobs.get_job_security_text(vacant, text);
    EXPECT_STREQ(text.get_text(), "Available");
}

TEST(ManagerManager, RestrictedManagersMayNotAskForMoney)
{
    for (int32_t type = 0; type <= 4; ++type) {
        EXPECT_TRUE(MANAGER_MANAGER::is_request_available(type, false)) << type;
        // Types 1 and 2 are refused to a restricted manager; 0, 3 and 4 are open to him as well.
        // The function is static, so neither a world nor a process is needed.
        EXPECT_EQ(MANAGER_MANAGER::is_request_available(type, true), type != 1 && type != 2) << type;
    }
}

class ManagerManagerFile : public ::testing::Test
{
protected:
    // Captured reports outlast a single test, so the counts below would include those of earlier
    // ones.
    void SetUp() override { clear_captured_reports(); }
    JOBS_WORLD world;
};

TEST_F(ManagerManagerFile, RecordsRoundTripAndTheStoreFollows)
{
    CLUB *first = world.add_club(5000);
    CLUB *second = world.add_club(6000);
    world.add_manager(second, 7000);
    const FOLDER folder(FOLDER::temporary_folder);
    {
        // The saving process ends with this block. What the next one knows can then come only from
        // the file.
        MANAGER_MANAGER jobs;
        jobs.create_details();
        // One field is changed in each record, one of them to a negative number, so swapped
        // records or a lost sign would show.
        jobs.get_details(first)->board.confidence = 1234;
        jobs.get_details(second)->supporters.results = -77;
        ASSERT_TRUE(jobs.save(folder));
    }
    const BYTES whole = saved_bytes();
    // The count, two records and the empty request store.
    ASSERT_EQ(whole.size(), header + 4 + 2 * MANAGER_DETAILS::stream_size + 4);

    MANAGER_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder));
    EXPECT_EQ(loaded.get_detail_count(), 2);
    EXPECT_EQ(loaded.get_board_confidence(first), 1234);
    EXPECT_EQ(loaded.get_details(second)->supporters.results, -77);
    // The club is a pointer, so loading has to tie each record to the club of the running database
    // again.
    EXPECT_EQ(loaded.get_details(second)->club, second);

    // Every cut of the file fails.
    for (size_t cut = header; cut < whole.size(); cut += 3) {
        // The first cut, at 12, leaves no payload at all. Steps of three also put cuts inside the
        // four-byte numbers and not just between them.
        write_saved(BYTES(whole.begin(), whole.begin() + cut));
        MANAGER_MANAGER again;
        EXPECT_FALSE(again.load(folder)) << cut;
    }
}

TEST_F(ManagerManagerFile, ACountOtherThanTheClubTablesIsRefused)
{
    world.add_club(5000);
    world.add_club(5000);
    const FOLDER folder(FOLDER::temporary_folder);
    {
        MANAGER_MANAGER jobs;
        jobs.create_details();
        ASSERT_TRUE(jobs.save(folder));
    }
    const BYTES whole = saved_bytes();
    // A count of 1 is plausible but differs from the two clubs, and this is reported. -1 and 1000
    // are refused as well, without that report.
    const struct { int32_t count; int reports; } cases[] = {{1, 1}, {-1, 0}, {1000, 0}};
    for (const auto &c : cases) {
        clear_captured_reports();
        BYTES bytes = whole;
        put_long(bytes, 0, c.count);
        write_saved(bytes);
        MANAGER_MANAGER loaded;
        EXPECT_FALSE(loaded.load(folder)) << c.count;
        // A refused load must not leave some of the records behind.
        EXPECT_EQ(loaded.get_detail_count(), 0);
        EXPECT_EQ(count_captured_reports("do not match the club table"), c.reports) << c.count;
    }
}

TEST_F(ManagerManagerFile, NoClubsLoadEmptyAndStillReadTheStore)
{
    const FOLDER folder(FOLDER::temporary_folder);
    MANAGER_MANAGER jobs;
    jobs.create_details();
    ASSERT_TRUE(jobs.save(folder));
    const BYTES whole = saved_bytes();
    ASSERT_EQ(whole.size(), header + 8);
    EXPECT_EQ(BYTES(whole.begin() + header, whole.end()), BYTES(8, 0));
    EXPECT_TRUE(jobs.load(folder));
    EXPECT_EQ(jobs.get_detail_count(), 0);

    // A broken store fails the load although no record was read.
    BYTES bytes = whole;
    // With a record count of 0 the request store's own count follows directly, at offset 4.
    put_long(bytes, 4, -1);
    write_saved(bytes);
    EXPECT_FALSE(jobs.load(folder));
}

TEST(ManagerManagerTrace, EachRunStartsTheFileAfresh)
{
    TEMP_FOLDER folder;
    // This must be set before anything is logged: log_movement() writes below the folder it names,
    // and read_trace() looks in the same place.
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
    {
        std::ofstream old(folder.path / "manager_movement.out", std::ios::binary);
        old << "a line of an earlier run\n";
    }
    const auto read_trace = [&folder]() {
        std::ifstream in(folder.path / "manager_movement.out", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    JOBS_WORLD world;
    {
        MANAGER_MANAGER run;
        run.log_movement(RAW_STRING("first"));
        run.log_movement(RAW_STRING("second"));
        // Read while the process is still alive, so each line has to be on disk when
        // log_movement() returns. The number in front counts the lines of one run and starts at 1
        // again for the next.
        EXPECT_EQ(read_trace(), "(1 1.3.2003) first\n(2 1.3.2003) second\n");
    }
    // Written in UTF-8, from the game's Windows-1252.
    MANAGER_MANAGER next_run;
    // The three bytes above 127 cover both cases: F6 and E6 become two bytes each, while 80, the
    // euro sign, becomes three. The space before it also ends the preceding hex escape.
    next_run.log_movement(RAW_STRING("J\xF6rg Dahl\xE6 \x80"));
    EXPECT_EQ(read_trace(), "(1 1.3.2003) J\xC3\xB6rg Dahl\xC3\xA6 \xE2\x82\xAC\n");
}
