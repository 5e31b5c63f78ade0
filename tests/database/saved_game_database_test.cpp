/*
 * Saves whole databases to game_db.dat and loads them back, covering the round trip, the older
 * file name and versions, the count of load steps, and files that are cut short. The fixture sets
 * up the folders and clears the shared progress counter and captured reports before each test.
 * Worlds come from fill, while write_old_saved_game lays out an empty saved game of a given
 * version by hand; both also write the language file into the database folder. Failed loads are
 * judged by their answer and by what they leave in the tables.
 */
#include "database/database.h"

#include "../foundation/file_fixture.h"
#include "database/database_file_format.h"
#include "foundation/file_stream.h"
#include "report_capture.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using world_fixture::record_at;

namespace {

// Kept at file scope because the progress callback is a plain function without arguments and has
// nowhere else to count.
int32_t progress_calls = 0;

void count_progress()
{
    ++progress_calls;
}

// Takes the day first and the time last, whereas set_date_and_time wants the time first: (3, 6,
// 2003, 1500) is day 3 of month 6 at time 1500.
QV_DATE date_and_slot(int32_t day_of_month, int32_t month, uint16_t year, int32_t time)
{
    QV_DATE date;
    date.set_date_and_time(time, day_of_month, month, year, 0);
    return date;
}

// Adds up the records of all tables, so a result of 0 shows that a failed load left nothing behind
// in any of them.
int32_t record_count(const DATABASE &database)
{
    int32_t count = 0;
    for (int32_t i = 0; i < DATABASE::table_count; ++i)
        count += database.get_table_at(i)->get_count();
    return count;
}

} // namespace

class SavedGameDatabase : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        fs::create_directories(root / "database" / "data");
        fs::create_directories(root / "save");
        // Holds the second save of the round trip, so that both files exist for the comparison.
        fs::create_directories(root / "again");
        progress_calls = 0;
        clear_captured_reports();
    }

    static FOLDER database_folder() { return FOLDER(FOLDER::database_folder); }
    FOLDER save_folder() { return folder_at(root / "save"); }

    // A world with its persons in the middle of a game; the language file in the
    // database folder.
    static void fill(DATABASE &database)
    {
        world_fixture::fill_world(database, true);
        world_fixture::add_persons(database);
        // The index is read from the folder this file goes to, so the save has to come first. A
        // failed assertion here leaves fill but not the test that called it.
        ASSERT_TRUE(database.save_language_file(database_folder()));
        ASSERT_TRUE(database.load_language_index(database_folder()));
        // The two dates differ in day and time, so a load that swapped them would be noticed.
        database.set_current_date(date_and_slot(3, 6, 2003, 1500));
        database.set_game_start_date(date_and_slot(1, 6, 2003, 600));
        database.set_holds_game(true);
    }

    // A saved game of an older version, laid out by the plan: only the blocks it holds.
    void write_old_saved_game(int16_t version)
    {
        DATABASE empty;
        ASSERT_TRUE(empty.save_language_file(database_folder()));
        const DATABASE_FILE_PLAN &plan = DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::saved_game);
        FILE_STREAM file;
        ASSERT_TRUE(file.open(save_folder(), FILE_NAME("game_db"), FILE_TYPE(".dat"),
                              FILE_STREAM::write_binary, version, 0));
        // Follows the order of a saved game: the current language's index, here -1 for none, then
        // the current date, the start date and one byte.
        ASSERT_TRUE(file.write_long(-1) && empty.get_current_date().pack(file) &&
                    empty.get_game_start_date().pack(file) && file.write_char(0));
        for (int32_t i = 0; i < plan.get_block_count(); ++i)
            if (plan.get_block(i).is_in_version(version)) {
                // One long of 0 stands for an empty block. Writing it for a block that the version
                // does not hold would push the later ones out of place.
                ASSERT_TRUE(file.write_long(0));
            }
        ASSERT_TRUE(file.close());
    }
};

TEST_F(SavedGameDatabase, ReadsBackWhatWasSaved)
{
    DATABASE source;
    fill(source);
    ASSERT_TRUE(source.save_game_database(save_folder()));

    DATABASE loaded;
    int32_t count = 0;
    // The false asks for a real load; with true the call just counts the steps.
    ASSERT_TRUE(loaded.load_game_database(save_folder(), false, count, count_progress));
    EXPECT_EQ(count, 11);
    // The callback runs once for each counted step, so both numbers have to agree.
    EXPECT_EQ(progress_calls, 11);
    EXPECT_EQ(loaded.get_version(), database_versions::current);
    EXPECT_EQ(loaded.get_host_flag(), 1);
    ASSERT_TRUE(loaded.get_current_language());
    EXPECT_EQ(loaded.get_current_language()->get_unique_id(), 8);
    EXPECT_EQ(loaded.get_current_date().get_value(), source.get_current_date().get_value());
    EXPECT_EQ(loaded.get_game_start_date().get_value(), source.get_game_start_date().get_value());
    EXPECT_TRUE(loaded.holds_game());
    EXPECT_TRUE(loaded.get_default_staff_member());
    for (int32_t t = 0; t < DATABASE::table_count; ++t) {
        const DATABASE_TABLE *written = source.get_table_at(t);
        const DATABASE_TABLE *read = loaded.get_table_at(t);
        // A saved game keeps its careers in the player history file.
        const bool kept_elsewhere = written->get_table_id() == table_ids::person_award_histories ||
                                    written->get_table_id() == table_ids::playing_histories;
        // Asserted, not just expected, because the loop below uses the same slot numbers in both
        // tables. For the tables kept elsewhere the count read is 0 and that loop does not run.
        ASSERT_EQ(read->get_count(), kept_elsewhere ? 0 : written->get_count()) << written->get_name();
        for (int32_t i = 0; i < read->get_count(); ++i)
            EXPECT_EQ(read->get_record(i)->get_unique_id(), written->get_record(i)->get_unique_id())
                << written->get_name() << " " << i;
    }
    // The link has to point at records of the loaded database, not merely at equal ones in the
    // source.
    const PERSON_LANGUAGE_LINK *link = loaded.get_person_language_links().get(0);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->person, record_at<PERSON>(loaded, table_ids::persons, 0));
    EXPECT_EQ(link->language, record_at<LANGUAGE>(loaded, table_ids::languages, 0));

    // Saving the loaded world again has to give the same bytes, which covers the fields not
    // compared one by one above.
    ASSERT_TRUE(loaded.save_game_database(folder_at(root / "again")));
    EXPECT_EQ(read_bytes(root / "again" / "game_db.dat"), read_bytes(root / "save" / "game_db.dat"));
}

TEST_F(SavedGameDatabase, ALoadTakesTheNextUniqueIdFromTheSavedRecordsAlone)
{
    // A game that played on past its save had made records the save does not hold: loaded
    // again in the same process, it makes its new records with the ids the saved game would.
    DATABASE source;
    fill(source);
    ASSERT_TRUE(source.save_game_database(save_folder()));
    // A database without any past shows which next id the saved records alone lead to.
    DATABASE fresh;
    int32_t count = 0;
    ASSERT_TRUE(fresh.load_game_database(save_folder(), false, count, nullptr));
    const int32_t saved_next = fresh.get_next_unique_id();
    ASSERT_GT(saved_next, 0);

    // Puts the counter 20 ahead, as if 20 more records had been made since the save. The load has
    // to bring it back down; keeping the higher of the two values would fail.
    source.set_next_unique_id(saved_next + 20);
    ASSERT_TRUE(source.load_game_database(save_folder(), false, count, nullptr));
    EXPECT_EQ(source.get_next_unique_id(), saved_next);
}

TEST_F(SavedGameDatabase, WithoutACurrentLanguageLanguageEightIsWritten)
{
    // The bytes after the 12-byte header: the current language's index.
    const struct
    {
        const char *what;
        bool language_eight;
        int32_t index;
    } cases[] = {
        {"language 8 in the table", true, 1},
        {"no language 8", false, -1},
    };
    // Language 8 sits in slot 1, so the first case writes index 1. The second case renumbers it to
    // 9, which leaves no language 8 to find, and -1 is written.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DATABASE source;
        fill(source);
        source.set_current_language(nullptr);
        if (!c.language_eight)
            record_at<LANGUAGE>(source, table_ids::languages, 1)->set_unique_id(9);
        ASSERT_TRUE(source.save_game_database(save_folder()));
        // The save changes the source too: the language it falls back on becomes the current one.
        EXPECT_EQ(source.get_current_language(),
                  c.language_eight ? record_at<LANGUAGE>(source, table_ids::languages, 1) : nullptr);
        const BYTES bytes = read_bytes(root / "save" / "game_db.dat");
        int32_t index = 0;
        // The 12 header bytes and the 4 of the index have to be there before they are copied out.
        ASSERT_GE(bytes.size(), 16u);
        std::memcpy(&index, &bytes[12], sizeof index);
        EXPECT_EQ(index, c.index);
    }
}

TEST_F(SavedGameDatabase, AnOlderSavedGamesNameIsReadWhenGameDbIsMissing)
{
    DATABASE source;
    fill(source);
    ASSERT_TRUE(source.save_game_database(save_folder()));
    fs::rename(root / "save" / "game_db.dat", root / "save" / "server_database.dat");
    DATABASE loaded;
    int32_t count = 0;
    ASSERT_TRUE(loaded.load_game_database(save_folder(), false, count, nullptr));
    EXPECT_EQ(loaded.get_table(table_ids::persons)->get_count(), 3);

    fs::remove(root / "save" / "server_database.dat");
    // Neither file name exists any more. The load fails, and the records from the earlier load are
    // gone as well.
    EXPECT_FALSE(loaded.load_game_database(save_folder(), false, count, nullptr));
    // Counts from the start of the test, so the load under the older name must not have reported
    // anything.
    EXPECT_EQ(count_captured_reports("Could not load the database"), 1);
    EXPECT_EQ(record_count(loaded), 0);
}

TEST_F(SavedGameDatabase, CountsAndReportsTheStepsOfTheVersion)
{
    DATABASE database;
    int32_t count = 0;
    // Nothing loaded yet: no version, so no starting tables are counted.
    ASSERT_TRUE(database.load_game_database(save_folder(), true, count, count_progress));
    EXPECT_EQ(count, 10);

    // Version 72 takes 10 steps, and 104 takes one more for the starting tables. The same database
    // loads both in turn, and afterwards it gives the current version rather than the file's.
    for (const auto &[version, steps] : {std::pair<int16_t, int32_t>{72, 10}, {104, 11}}) {
        SCOPED_TRACE(version);
        write_old_saved_game(version);
        progress_calls = 0;
        count = 0;
        ASSERT_TRUE(database.load_game_database(save_folder(), false, count, count_progress));
        EXPECT_EQ(progress_calls, steps);
        EXPECT_EQ(count, steps);
        EXPECT_EQ(database.get_version(), database_versions::current);
    }
    count = 0;
    // The same counting call that gave 10 at the start now gives 11, because the database has a
    // version from the last load.
    ASSERT_TRUE(database.load_game_database(save_folder(), true, count, count_progress));
    EXPECT_EQ(count, 11);
}

TEST_F(SavedGameDatabase, AFailedLoadOrSaveAnswersFalse)
{
    DATABASE source;
    fill(source);
    ASSERT_TRUE(source.save_game_database(save_folder()));
    const BYTES good = read_bytes(root / "save" / "game_db.dat");
    // The cuts fall shortly after the language index, which ends at byte 16, then in the middle,
    // and one byte before the end, when almost everything has been read.
    for (const size_t cut : {size_t(20), good.size() / 2, good.size() - 1}) {
        SCOPED_TRACE(cut);
        write_bytes(root / "save" / "game_db.dat", BYTES(good.begin(), good.begin() + cut));
        DATABASE loaded;
        // Filled beforehand so that the zero counts below prove the failed load emptied the
        // database; a new one would have been empty anyway.
        fill(loaded);
        int32_t count = 0;
        EXPECT_FALSE(loaded.load_game_database(save_folder(), false, count, nullptr));
        EXPECT_EQ(record_count(loaded), 0);
        EXPECT_EQ(loaded.get_person_language_links().get_count(), 0);
    }

    // A gap in a table cannot be written.
    source.get_table(table_ids::persons)->set_record(nullptr, 1, true);
    EXPECT_FALSE(source.save_game_database(save_folder()));
}
