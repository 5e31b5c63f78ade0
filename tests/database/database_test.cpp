/*
 * Checks the database object as a whole: its state when new, what survives when its tables are
 * emptied, and the description of the player history file made by its set-up. Tables are reached
 * in two ways, by position and by table id, and the tests rely on both giving the same object.
 * Emptying the tables must also drop whatever refers to their records, while dates, flags and
 * version stay. A full clear goes further and drops the held game, yet leaves tables that can be
 * filled again.
 */
#include "database/database.h"

#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/person_language_table.h"
#include "foundation/del_array.h"
#include "foundation/folder.h"
#include "managers/awards/history_file_desc.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Compares the parts of the date one by one, so a failure shows which of them is wrong.
void expect_day_zero_of_1900(const QV_DATE &date)
{
    EXPECT_EQ(date.get_day_of_year(), 0);
    EXPECT_EQ(date.get_year(), 1900);
    EXPECT_EQ(date.get_slot(), 0);
}

// Gives an equal date on each call, so a test can set it and later compare with a fresh one.
QV_DATE some_date()
{
    QV_DATE date;
    date.set_date_and_time(1500, 9, 7, 2003, 0);
    return date;
}

} // namespace

TEST(Database, BeginsWithItsThirtyTwoEmptyTablesAndItsFirstValues)
{
    DATABASE database;
    // The table ids in order of position, which is not their numeric order: position 3 holds table
    // 25 and position 10 holds table 1.
    const int32_t ids[DATABASE::table_count] = {0,  2,  3,  25, 5,  6,  7,  8,  9,  10, 1,
                                                13, 15, 16, 17, 35, 11, 19, 20, 21, 22, 23,
                                                24, 27, 26, 14, 12, 29, 30, 31, 32, 33};
    for (int32_t i = 0; i < DATABASE::table_count; ++i) {
        const DATABASE_TABLE *table = database.get_table_at(i);
        // The table is used in the next lines, so a null one ends the test here.
        ASSERT_TRUE(table) << i;
        EXPECT_EQ(table->get_table_id(), ids[i]) << i;
        EXPECT_EQ(table->get_count(), 0) << i;
        EXPECT_EQ(database.get_table(ids[i]), table) << i;
    }
    // Numbers between and beyond the ids in use, and a negative one. They give null, so a caller
    // with an unchecked id must test the result.
    for (const int32_t id : {4, 18, 28, 34, 36, -1})
        EXPECT_EQ(database.get_table(id), nullptr) << id;
    expect_day_zero_of_1900(database.get_current_date());
    expect_day_zero_of_1900(database.get_game_start_date());
    EXPECT_EQ(database.get_host_flag(), 1);
    EXPECT_EQ(database.get_version(), 0);
    EXPECT_FALSE(database.holds_game());
    EXPECT_EQ(database.get_database_size(), 0);
    EXPECT_EQ(database.get_next_unique_id(), 0);
    EXPECT_EQ(database.get_current_language(), nullptr);
    EXPECT_EQ(database.get_default_staff_member(), nullptr);
    EXPECT_EQ(database.get_player_history_file(), nullptr);
    EXPECT_EQ(database.get_division_min_counts(), nullptr);
    EXPECT_EQ(database.get_person_language_links().get_count(), 0);
    EXPECT_EQ(database.get_removed_persons().get_count(), 0);
    EXPECT_EQ(database.get_client_team_map().get_count(), 0);
    EXPECT_EQ(database.get_client_club_map().get_count(), 0);
}

TEST(Database, EmptyingTheTablesKeepsTheDatesFlagsAndVersion)
{
    DATABASE database;
    for (int32_t i = 0; i < DATABASE::table_count; ++i) {
        DATABASE_TABLE *table = database.get_table_at(i);
        // The persons table is given a person's code, while the other tables all accept code 0.
        const int8_t code = table->get_table_id() == table_ids::persons ? 2 : 0;
        // Uses slot 2 and leaves 0 and 1 empty, so clearing has to pass over empty slots as well.
        table->set_record(table->create_record(code), 2, true);
    }
    LANGUAGE *language = dynamic_cast<LANGUAGE *>(database.get_table(table_ids::languages)->get_record(2));
    database.set_current_language(language);
    // The two maps and the current language point at records inside the tables. They have to be
    // emptied along with the tables, or they would point at deleted records.
    database.get_client_team_map().add(
        dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(2)));
    database.get_client_club_map().add(
        dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(2)));
    database.get_person_language_links().add(new PERSON_LANGUAGE_LINK);
    // A removed person belongs to no table, so it is expected to remain after the tables are
    // emptied.
    database.get_removed_persons().add(create_person(1));
    database.set_current_date(some_date());
    database.set_game_start_date(some_date());
    // The values set here differ from those of a new database, 0 against a host flag of 1 and 104
    // against a version of 0, so a reset could not pass for a kept value.
    database.set_host_flag(0);
    database.set_version(104);
    database.set_holds_game(true);

    ASSERT_TRUE(database.clear_tables());
    for (int32_t i = 0; i < DATABASE::table_count; ++i) {
        EXPECT_EQ(database.get_table_at(i)->get_count(), 0) << i;
        // The slots themselves are released too, not just the records in them.
        EXPECT_EQ(database.get_table_at(i)->get_capacity(), 0) << i;
    }
    EXPECT_EQ(database.get_client_team_map().get_count(), 0);
    EXPECT_EQ(database.get_client_club_map().get_count(), 0);
    EXPECT_EQ(database.get_person_language_links().get_count(), 0);
    EXPECT_EQ(database.get_current_language(), nullptr);
    EXPECT_EQ(database.get_removed_persons().get_count(), 1);
    EXPECT_EQ(database.get_current_date().get_value(), some_date().get_value());
    EXPECT_EQ(database.get_game_start_date().get_value(), some_date().get_value());
    EXPECT_EQ(database.get_host_flag(), 0);
    EXPECT_EQ(database.get_version(), 104);
    EXPECT_TRUE(database.holds_game());

    // Clearing the whole database also drops the held game and leaves the tables to load into.
    database.get_table(table_ids::cities)->set_record(new CITY, 0, true);
    // Runs on a table that holds a record again, so the count of 0 below is the work of this call.
    database.clear();
    EXPECT_FALSE(database.holds_game());
    ASSERT_TRUE(database.get_table(table_ids::cities));
    EXPECT_EQ(database.get_table(table_ids::cities)->get_count(), 0);
    EXPECT_TRUE(database.get_table(table_ids::cities)->set_record(new CITY, 0, true));
}

TEST(Database, SetupDescribesThePlayerHistoryFileInTheDatabaseFolder)
{
    TEMP_FOLDER root;
    // The database folder is looked for beside the program folder, so both are made under one
    // temporary root.
    std::filesystem::create_directories(root.path / "program");
    std::filesystem::create_directories(root.path / "database" / "data");
    // Must be in place before the set-up and stay until the last folder comparison, since the
    // folders are worked out from it. It is declared after the root, so it goes first when the
    // test ends.
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", (root.path / "program").string());
    DATABASE database;
    database.setup();
    const HISTORY_FILE_DESC *file = database.get_player_history_file();
    ASSERT_TRUE(file);
    EXPECT_STREQ(file->get_index_name().get_text(), "pl_hist_id");
    EXPECT_STREQ(file->get_data_name().get_text(), "pl_hist_dt");
    EXPECT_STREQ(file->get_type().get_text(), ".dat");
    EXPECT_EQ(file->get_record_figure(), 9);
    EXPECT_TRUE(file->get_folder().equals(FOLDER(FOLDER::database_folder)));
    EXPECT_NE(std::string(file->get_folder().get_path()).find("database/data"), std::string::npos);
    // A second set-up replaces the description.
    database.setup();
    EXPECT_TRUE(database.get_player_history_file());
}
