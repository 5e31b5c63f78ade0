/*
 * Writes small worlds to files in a temporary database folder, loads them back, and checks tables,
 * dates, versions, progress calls and reports for host and client. WorldFile supplies the folder
 * and two ways to write: write_world saves a filled world as the program does, and write_by_plan
 * lays out a file for a chosen version. A load also needs the language file, so the tests write it
 * beside the world. BuiltInRecords works without files and checks the records that
 * add_built_in_records puts into a world made by hand.
 */
#include "database/database.h"

#include "../foundation/file_fixture.h"
#include "database/database_file_format.h"
#include "database/find_club.h"
#include "foundation/file_stream.h"
#include "report_capture.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using world_fixture::record_at;

namespace {

// Kept outside the tests because the progress callback gets no argument through which it could
// reach a counter. Tests that compare it must start from zero.
int32_t progress_calls = 0;

void count_progress()
{
    ++progress_calls;
}

// Takes the day first, while set_date_and_time wants the time first; the reordering happens here
// once.
QV_DATE date_and_slot(int32_t day_of_month, int32_t month, uint16_t year, int32_t time)
{
    QV_DATE date;
    date.set_date_and_time(time, day_of_month, month, year, 0);
    return date;
}

// Lists the ids in slot order, so a comparison checks order as well as content. An empty slot
// appears as -999 and makes the comparison fail instead of being skipped.
std::vector<int32_t> unique_ids(const DATABASE &database, int32_t table_id)
{
    std::vector<int32_t> ids;
    const DATABASE_TABLE *table = database.get_table(table_id);
    for (int32_t i = 0; i < table->get_count(); ++i)
        ids.push_back(table->get_record(i) ? table->get_record(i)->get_unique_id() : -999);
    return ids;
}

// The searches by unique id go in halves: every table must stay in order, each record at
// its own slot.
void expect_unique_id_order(const DATABASE &database)
{
    for (int32_t t = 0; t < DATABASE::table_count; ++t) {
        const DATABASE_TABLE *table = database.get_table_at(t);
        for (int32_t i = 0; i < table->get_count(); ++i) {
            // Stops the check at an empty slot, because the lines below use the record and the
            // next round uses it as its predecessor.
            ASSERT_TRUE(table->get_record(i)) << table->get_name();
            EXPECT_EQ(table->get_record(i)->get_index(), i) << table->get_name();
            if (i > 0) {
                // Strictly less, so two records with the same unique id fail as well.
                EXPECT_LT(table->get_record(i - 1)->get_unique_id(), table->get_record(i)->get_unique_id())
                    << table->get_name();
            }
        }
    }
}

// Adds up the slots of the tables, empty ones included; zero therefore means that the tables hold
// not even empty slots.
int32_t record_count(const DATABASE &database)
{
    int32_t count = 0;
    for (int32_t i = 0; i < DATABASE::table_count; ++i)
        count += database.get_table_at(i)->get_count();
    return count;
}

} // namespace

class WorldFile : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        // Must run first, since the paths below are built from the root it prepares.
        FILE_FIXTURE::SetUp();
        data = root / "database" / "data";
        fs::create_directories(data);
        // Takes the second copy that the round-trip test saves, apart from the file it is compared
        // with.
        fs::create_directories(root / "again");
        // Both the counter and the captured reports outlive a test, so each test starts by
        // emptying them.
        progress_calls = 0;
        clear_captured_reports();
    }

    // The file laid out by the plan at the version given, as an older world builder wrote
    // it: only the blocks the version holds.
    static void write_by_plan(DATABASE &database, const FOLDER &folder, const char *name,
                              DATABASE_FILE_KIND kind, int16_t version)
    {
        const DATABASE_FILE_PLAN &plan = DATABASE_FILE_PLAN::get(kind);
        FILE_STREAM file;
        ASSERT_TRUE(
            file.open(folder, FILE_NAME(name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, version, 0));
        const LANGUAGE *language = database.get_current_language();
        // The language index follows the file header, with -1 when the database has no current
        // language. The order here is the order of the file: language, dates and game flag if the
        // plan has them, then the blocks.
        ASSERT_TRUE(file.write_long(language ? language->get_index() : -1));
        if (plan.holds_dates()) {
            ASSERT_TRUE(database.get_current_date().pack(file) && database.get_game_start_date().pack(file) &&
                        file.write_char(database.holds_game() ? 1 : 0));
        }
        for (int32_t i = 0; i < plan.get_block_count(); ++i) {
            const DATABASE_FILE_BLOCK &block = plan.get_block(i);
            // A skipped block leaves no trace in the file, neither a count nor a placeholder. A
            // reader can know what comes next just from the version in the header.
            if (!block.is_in_version(version))
                continue;
            // The links between persons and languages are no numbered table. The plan marks their
            // place with a special id, which must be caught before get_table is asked for it.
            if (block.table_id == DATABASE_FILE_BLOCK::person_language_links)
                ASSERT_TRUE(database.get_person_language_links().write_table(file));
            else
                ASSERT_TRUE(
                    database.get_table(block.table_id)->save(file, kind != DATABASE_FILE_KIND::world_client));
        }
        ASSERT_TRUE(file.close());
    }

    static FOLDER database_folder() { return FOLDER(FOLDER::database_folder); }

    // A world, its file and the language file in the database folder.
    void write_world(bool client, bool body_club)
    {
        DATABASE source;
        world_fixture::fill_world(source, body_club);
        source.set_current_date(date_and_slot(3, 6, 2003, 1500));
        source.set_game_start_date(date_and_slot(1, 6, 2003, 600));
        source.set_holds_game(true);
        // The languages hold where their texts begin, as the language file's index gives it.
        ASSERT_TRUE(source.save_language_file(database_folder()));
        ASSERT_TRUE(source.load_language_index(database_folder()));
        ASSERT_TRUE(source.save_world(database_folder(), client));
    }

    // Host and client worlds have separate names, so both can lie in the folder at once.
    fs::path world_file(bool client) const { return data / (client ? "client_db.dat" : "server_db.dat"); }

    fs::path data;
};

// Runs the full circle for both kinds: fill, save, load into an empty database, save again. The
// checks in between name what a load must restore; the comparison of the two files at the end
// covers the fields not named.
TEST_F(WorldFile, SavedAndLoadedBackGivesTheTablesWritten)
{
    for (const bool client : {false, true}) {
        SCOPED_TRACE(client ? "client" : "host");
        write_world(client, true);
        DATABASE loaded;
        // A date unlike any in the world. A client must still have it after the load, and a host
        // must have replaced it.
        const QV_DATE kept = date_and_slot(9, 1, 1999, 0);
        loaded.set_current_date(kept);
        loaded.set_holds_game(true);
        int32_t count = 0;
        ASSERT_TRUE(loaded.load_world(database_folder(), client, false, count, nullptr));
        EXPECT_EQ(loaded.get_host_flag(), client ? 0 : 1);
        EXPECT_EQ(loaded.get_version(), database_versions::current);
        ASSERT_TRUE(loaded.get_current_language());
        EXPECT_EQ(loaded.get_current_language()->get_unique_id(), 8);
        EXPECT_TRUE(loaded.get_default_staff_member());
        if (client) {
            // A client's world holds neither the game's dates nor the host's tables.
            EXPECT_EQ(loaded.get_current_date().get_value(), kept.get_value());
            EXPECT_TRUE(loaded.holds_game());
            for (const int32_t table_id :
                 {table_ids::person_award_histories, table_ids::competition_histories,
                  table_ids::starting_loans, table_ids::starting_club_debts})
                EXPECT_EQ(loaded.get_table(table_id)->get_count(), 0) << table_id;
            EXPECT_EQ(loaded.get_person_language_links().get_count(), 0);
        } else {
            EXPECT_EQ(loaded.get_current_date().get_value(), date_and_slot(3, 6, 2003, 1500).get_value());
            EXPECT_EQ(loaded.get_game_start_date().get_value(), date_and_slot(1, 6, 2003, 600).get_value());
            EXPECT_TRUE(loaded.holds_game());
            EXPECT_EQ(loaded.get_person_language_links().get_count(), 1);
        }
        // The world held club 10000000: nothing was built in.
        EXPECT_EQ(unique_ids(loaded, table_ids::stage_names), std::vector<int32_t>({3, 20000000}));
        EXPECT_EQ(unique_ids(loaded, table_ids::sponsors), std::vector<int32_t>({5, 12}));
        EXPECT_EQ(loaded.get_table(table_ids::stadium_changes)->get_count(), 1);
        EXPECT_EQ(loaded.get_table(table_ids::teams)->get_count(), 4);
        // The links between clubs belong to the built-in records too, so none may appear here.
        EXPECT_EQ(record_at<CLUB>(loaded, table_ids::clubs, 1)->get_club_link_count(), 0);
        TEAM *team = record_at<TEAM>(loaded, table_ids::teams, 1);
        ASSERT_TRUE(team);
        EXPECT_EQ(team->get_owner(), record_at<CLUB>(loaded, table_ids::clubs, 1));
        if (!client) {
            EXPECT_EQ(team->get_stadium(), record_at<STADIUM>(loaded, table_ids::stadiums, 1));
        }

        const FOLDER again = folder_at(root / "again");
        ASSERT_TRUE(loaded.save_world(again, client));
        const char *name = client ? "client_db.dat" : "server_db.dat";
        // Equal bytes mean that loading lost nothing the format stores and that saving adds
        // nothing of its own, such as a date of writing.
        EXPECT_EQ(read_bytes(root / "again" / name), read_bytes(world_file(client)));
    }
}

// The counter of unique ids must be worked out afresh on each load and not carried on from the
// higher of the old and the new value.
TEST_F(WorldFile, ALoadTakesTheNextUniqueIdFromTheWorldAlone)
{
    // A game played in this process had made records the world does not hold: a new game
    // made from the world makes its records with the ids a fresh process would.
    write_world(false, true);
    DATABASE loaded;
    int32_t count = 0;
    ASSERT_TRUE(loaded.load_world(database_folder(), false, false, count, nullptr));
    const int32_t world_next = loaded.get_next_unique_id();
    ASSERT_GT(world_next, 0);

    // Acts as if twenty more records had been made. The second load goes into the same database
    // and has to bring the counter back down.
    loaded.set_next_unique_id(world_next + 20);
    ASSERT_TRUE(loaded.load_world(database_folder(), false, false, count, nullptr));
    EXPECT_EQ(loaded.get_next_unique_id(), world_next);
}

// With the third argument true, load_world just adds its number of steps to the count: 10 for a
// host and 8 for a client.
TEST_F(WorldFile, CountingAddsTheStepsAndTouchesNothing)
{
    DATABASE database;
    world_fixture::fill_world(database, false);
    const int32_t records = record_count(database);
    // Starting the count at 5 tells adding from assigning: the results must be 15 and 13. The
    // callback is passed as well and must stay unused.
    for (const auto &[client, steps] : {std::pair{false, 10}, std::pair{true, 8}}) {
        // There is no file to open: the counting pass must not try.
        int32_t count = 5;
        EXPECT_TRUE(database.load_world(database_folder(), client, true, count, count_progress));
        EXPECT_EQ(count, 5 + steps);
    }
    EXPECT_EQ(progress_calls, 0);
    EXPECT_EQ(record_count(database), records);
    // A real load leaves a default staff member behind, as the round-trip test shows; counting
    // must not get that far.
    EXPECT_FALSE(database.get_default_staff_member());
    EXPECT_TRUE(get_captured_reports().empty());
}

// The number of steps announced and the number of calls made are different things. The count is 10
// for a host and 8 for a client whatever the version, while the calls depend on what the file
// holds: a host file gives 8 calls at version 72 and 9 from 73 on, a client file 7.
TEST_F(WorldFile, ProgressIsReportedPerStepTheFileHolds)
{
    const struct
    {
        bool client;
        int16_t file_version;
        int32_t calls;
        // The version the database gives after the load. It equals the file's version except for
        // 96, which is taken as 94.
        int16_t version;
    } cases[] = {
        {false, 72, 8, 72}, {false, 73, 9, 73}, {false, 105, 9, 105},
        {false, 96, 9, 94}, {true, 72, 7, 72},  {true, 105, 7, 105},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.client ? "client " : "host ") << c.file_version);
        {
            DATABASE empty;
            const DATABASE_FILE_KIND kind =
                c.client ? DATABASE_FILE_KIND::world_client : DATABASE_FILE_KIND::world_host;
            // The database is empty, so the blocks carry no records and the version alone decides
            // how many steps the load reports.
            write_by_plan(empty, database_folder(), c.client ? "client_db" : "server_db", kind,
                          c.file_version);
            ASSERT_TRUE(empty.save_language_file(database_folder()));
        }
        DATABASE database;
        progress_calls = 0;
        int32_t count = 0;
        ASSERT_TRUE(database.load_world(database_folder(), c.client, false, count, count_progress));
        EXPECT_EQ(progress_calls, c.calls);
        EXPECT_EQ(count, c.client ? 8 : 10);
        EXPECT_EQ(database.get_version(), c.version);
    }
}

// A load that fails half way must not leave a mixture behind. Whatever the cause, the tables, the
// language links and the current language must be gone afterwards, including what the database
// held before the call.
TEST_F(WorldFile, AFailedLoadLeavesEveryTableEmpty)
{
    write_world(false, true);
    write_world(true, true);
    // Indexed by the client flag: element 0 is the host's file and element 1 the client's. They
    // serve as the source for each damaged copy and for the repair after it.
    const BYTES good[2] = {read_bytes(world_file(false)), read_bytes(world_file(true))};
    // After the 12-byte header and the language index (on a host also the two dates and the
    // flag), the awards block: its count, then the first record's type code.
    const size_t awards_code[2] = {12 + 4 + 5 + 5 + 1 + 4, 12 + 4 + 4};
    const struct
    {
        const char *what;
        bool client;
        // Number of bytes to keep: -1 keeps the whole file, 0 means that there is no file at all.
        int32_t cut;
        // The value put over the first record's type code, or 0 to leave the block alone.
        int32_t code_at_awards;
        bool language_file;
        // How often the error box is expected. A missing world file brings it up, while damage, a
        // cut and a missing language file fail without it.
        int32_t boxes;
    } cases[] = {
        {"a missing file", false, 0, 0, true, 1},
        {"a damaged awards block", false, -1, 99, true, 0},
        {"a file cut in its blocks", false, int32_t(good[0].size() / 2), 0, true, 0},
        {"no language file", false, -1, 0, false, 0},
        {"a client's missing file", true, 0, 0, true, 1},
        {"a client's damaged awards block", true, -1, 99, true, 0},
        {"a client's file cut in its blocks", true, int32_t(good[1].size() / 2), 0, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clear_captured_reports();
        BYTES bytes = good[c.client];
        if (c.cut >= 0)
            bytes.resize(size_t(c.cut));
        if (c.code_at_awards)
            bytes[awards_code[c.client]] = uint8_t(c.code_at_awards);
        // Removed first because an empty copy is not written back: that is how the missing file
        // comes about.
        fs::remove(world_file(c.client));
        if (!bytes.empty())
            write_bytes(world_file(c.client), bytes);
        if (!c.language_file)
            fs::rename(data / "lang_db.dat", root / "lang_db.dat");

        DATABASE database;
        // Filled beforehand, so the zero counts below prove that the failed load emptied the
        // tables and did not just add nothing.
        world_fixture::fill_world(database, false);
        int32_t count = 0;
        // The checks in this loop do not end the test when they fail, so the steps at its end
        // still put the files back for the next case.
        EXPECT_FALSE(database.load_world(database_folder(), c.client, false, count, count_progress));
        EXPECT_EQ(record_count(database), 0);
        EXPECT_EQ(database.get_person_language_links().get_count(), 0);
        EXPECT_FALSE(database.get_current_language());
        EXPECT_EQ(count_captured_reports("Could not load the database"), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(get_captured_reports()[0].caption, "Error");
        }
        if (!c.language_file)
            fs::rename(root / "lang_db.dat", data / "lang_db.dat");
        // Restores the intact world file, since the next case may need it whole.
        write_bytes(world_file(c.client), good[c.client]);
    }
}

TEST_F(WorldFile, ANewerVersionIsRefusedWithAReport)
{
    DATABASE empty;
    // One above the highest version this build knows, so the test stays right when the current
    // version is raised.
    constexpr int16_t newer = database_versions::current + 1;
    write_by_plan(empty, database_folder(), "server_db", DATABASE_FILE_KIND::world_host, newer);
    // With the language file in place, the version is the one thing left for the load to object
    // to.
    ASSERT_TRUE(empty.save_language_file(database_folder()));
    DATABASE database;
    int32_t count = 0;
    EXPECT_FALSE(database.load_world(database_folder(), false, false, count, nullptr));
    EXPECT_EQ(count_captured_reports(("version " + std::to_string(newer)).c_str()), 1);
    EXPECT_EQ(record_count(database), 0);
}

// The world is written without the league body, which makes the load add the built-in records, for
// a client as well as a host. Just the divisions differ: a host assigns them to teams 0 and 3, a
// client leaves both null.
TEST_F(WorldFile, AHostLoadBuildsTheGamesRecordsIn)
{
    for (const bool client : {false, true}) {
        SCOPED_TRACE(client ? "client" : "host");
        write_world(client, false);
        DATABASE loaded;
        int32_t count = 0;
        ASSERT_TRUE(loaded.load_world(database_folder(), client, false, count, nullptr));
        // The new ids land between 3 and 20000000, and sponsor 0 lands in front of 5. Records are
        // inserted at their place in the order, not appended.
        EXPECT_EQ(unique_ids(loaded, table_ids::stage_names),
                  std::vector<int32_t>({3, 10000005, 10000006, 20000000}));
        EXPECT_EQ(unique_ids(loaded, table_ids::sponsors), std::vector<int32_t>({0, 5, 12}));
        CLUB *body = find_club_by_id(loaded, 10000000);
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->is_league_body());
        // Only a host puts the divisionless first team of nation 390 into the pool of
        // clubs outside the leagues.
        const COMP *pool = record_at<COMP>(loaded, table_ids::competitions, 1);
        const COMP *league = record_at<COMP>(loaded, table_ids::competitions, 0);
        EXPECT_EQ(record_at<TEAM>(loaded, table_ids::teams, 3)->get_division(), client ? nullptr : pool);
        EXPECT_EQ(record_at<TEAM>(loaded, table_ids::teams, 0)->get_division(), client ? nullptr : league);
        expect_unique_id_order(loaded);
    }
}

// The built-ins on a world made by hand, which names every club of the links.
class BuiltInRecords : public testing::Test
{
protected:
    // Rebuilds the club table so that each club the links name exists. The fixture's own CLUB
    // objects are used again and not replaced by new ones, because other records, such as the
    // teams, point at them.
    void SetUp() override
    {
        world_fixture::fill_world(database, false);
        // Every club the links name that the fixture lacks, after its clubs in id order,
        // with one past the league body's id.
        std::vector<int32_t> more = {1904,   1905,   1906,   1907,    1908,    1909,   1910,   1913,
                                     2262,   2269,   2279,   2292,    2297,    2298,   2299,   2301,
                                     2302,   2305,   2306,   2313,    2314,    2315,   108893, 108898,
                                     108907, 108919, 108921, 975489,  975527,  975542, 975779, 975911,
                                     978086, 978091, 978102, 4400000, 6800067, 6800073};
        std::vector<int32_t> all(std::begin(world_fixture::ids::clubs),
                                 std::end(world_fixture::ids::clubs) - 1);
        all.insert(all.end(), more.begin(), more.end());
        // The clubs are added one after another below, so sorting here is what gives the table its
        // order by unique id.
        std::sort(all.begin(), all.end());
        DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
        std::vector<DATABASE_RECORD *> fixture_clubs;
        for (int32_t i = 0; i < clubs->get_count(); ++i)
            fixture_clubs.push_back(clubs->get_record(i));
        // The slots are emptied before clear() so that the table no longer holds the clubs when it
        // is cleared; their pointers are still needed in the loop after it.
        for (int32_t i = 0; i < clubs->get_count(); ++i)
            clubs->set_record(nullptr, i, false);
        clubs->clear();
        for (const int32_t id : all) {
            DATABASE_RECORD *club = nullptr;
            for (DATABASE_RECORD *held : fixture_clubs)
                if (held->get_unique_id() == id)
                    club = held;
            if (!club) {
                club = new CLUB;
                club->set_unique_id(id);
            }
            clubs->add_record(club);
        }
    }

    // Gives null both for a club that does not exist and for a position past its last link, so a
    // test can assert on the pointer before using it.
    const CLUB_LINK *link_of(int32_t club_id, int8_t position)
    {
        CLUB *club = find_club_by_id(database, club_id);
        return club && position < club->get_club_link_count() ? club->get_club_link(position) : nullptr;
    }

    DATABASE database;
};

// Calls add_built_in_records directly and then goes through its results: links, sponsor, league
// body with its sides, stadium owners and one stadium change. The counts taken beforehand give the
// slots where appended records must begin.
TEST_F(BuiltInRecords, AreAddedAndEveryTableStaysInUniqueIdOrder)
{
    const int32_t teams_before = database.get_table(table_ids::teams)->get_count();
    const int32_t changes_before = database.get_table(table_ids::stadium_changes)->get_count();
    database.add_built_in_records();

    int32_t links = 0;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i)
        links += dynamic_cast<CLUB *>(clubs->get_record(i))->get_club_link_count();
    // A link is entered at both of its clubs, so 48 pairs count as 96.
    EXPECT_EQ(links, 2 * 48);
    // The order matters as well: position i of the club's links must name the i-th partner here.
    const int32_t partners_of_1908[] = {2299, 4400000, 975911, 108898, 978091, 2305, 108919};
    for (int8_t i = 0; i < 7; ++i) {
        const CLUB_LINK *link = link_of(1908, i);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->club->get_unique_id(), partners_of_1908[i]);
        EXPECT_EQ(link->values[0], 0);
        EXPECT_EQ(link->values[1], 0);
    }
    // 2307 is linked from 108893, 1903 and 1910, in that order.
    for (int8_t i = 0; i < 3; ++i) {
        const CLUB_LINK *link = link_of(2307, i);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->club->get_unique_id(), (std::vector<int32_t>{108893, 1903, 1910})[i]);
        EXPECT_EQ(link->values[0], 1);
    }

    // Id 0 is lower than the ids already there, so the sponsor takes slot 0 and the others move up
    // by one.
    const SPONSOR *sponsor = record_at<SPONSOR>(database, table_ids::sponsors, 0);
    ASSERT_TRUE(sponsor);
    EXPECT_EQ(sponsor->get_unique_id(), 0);
    EXPECT_FALSE(sponsor->name.is_empty());
    EXPECT_STREQ(sponsor->business.get_text(), "Console Manufacturer");

    CLUB *body = find_club_by_id(database, 10000000);
    ASSERT_TRUE(body);
    // The competition and the club must point at each other; this line and the next check one
    // direction each.
    EXPECT_EQ(body->get_league_comp(), record_at<COMP>(database, table_ids::competitions, 0));
    EXPECT_EQ(record_at<COMP>(database, table_ids::competitions, 0)->get_league_body_club(), body);
    // Its id is above those of the other clubs in this world, so it must be the last in the table.
    EXPECT_EQ(body->get_index(), database.get_table(table_ids::clubs)->get_count() - 1);
    ASSERT_EQ(body->get_teams().get_count(), 5);
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    EXPECT_EQ(teams->get_count(), teams_before + 5);
    for (int8_t i = 0; i < 5; ++i) {
        // The five sides have the kinds 4 to 8 in order, and the same order holds for their slots
        // at the end of the team table.
        EXPECT_EQ(body->get_teams().get(i)->get_kind(), 4 + i);
        EXPECT_EQ(body->get_teams().get(i)->get_owner(), body);
        EXPECT_EQ(teams->get_record(teams_before + i), body->get_teams().get(i));
    }

    // Club 738 plays at a ground it does not own.
    EXPECT_EQ(record_at<STADIUM>(database, table_ids::stadiums, 0)->get_owner(), nullptr);
    for (int32_t i = 1; i < 4; ++i)
        EXPECT_EQ(record_at<STADIUM>(database, table_ids::stadiums, i)->get_owner(),
                  find_club_by_id(database, world_fixture::ids::clubs[i]));

    const DATABASE_TABLE *changes = database.get_table(table_ids::stadium_changes);
    ASSERT_EQ(changes->get_count(), changes_before + 1);
    const STADIUM_CHANGE *change = dynamic_cast<STADIUM_CHANGE *>(changes->get_record(changes_before));
    EXPECT_EQ(change->team.get(), record_at<TEAM_BASE>(database, table_ids::teams, 0));
    EXPECT_EQ(change->old_stadium.get(), record_at<STADIUM>(database, table_ids::stadiums, 0));
    EXPECT_EQ(change->new_stadium.get(), nullptr);
    EXPECT_EQ(change->temporary_stadium.get(), nullptr);
    // Days of the year count from 0, so this is 1 January 2001. The end is day 31 + 29 + 31 + 30 =
    // 121 of the leap year 2004, which is 1 May.
    EXPECT_EQ(change->start_date.get_day_of_year(), 0);
    EXPECT_EQ(change->start_date.get_year(), 2001);
    EXPECT_EQ(change->end_date.get_day_of_year(), 31 + 29 + 31 + 30);
    EXPECT_EQ(change->end_date.get_year(), 2004);
    EXPECT_EQ(change->new_capacity, 90000);
    EXPECT_EQ(change->change_kind, 2);

    expect_unique_id_order(database);
}

// A club with a higher id already at the end means that the league body cannot be appended in
// order. The search then finds no club 10000000, no sides are added to the team table, and the
// club that was last is still found by its id.
TEST_F(BuiltInRecords, AClubPastTheLeagueBodysIdLeavesTheBodyWithoutSides)
{
    CLUB *last = new CLUB;
    last->set_unique_id(10000001);
    database.get_table(table_ids::clubs)->add_record(last);
    const int32_t teams_before = database.get_table(table_ids::teams)->get_count();
    database.add_built_in_records();
    EXPECT_EQ(database.get_table(table_ids::teams)->get_count(), teams_before);
    EXPECT_EQ(find_club_by_id(database, 10000000), nullptr);
    EXPECT_EQ(find_club_by_id(database, 10000001), last);
}
