/*
 * Saves a small hand-built world's people to a temporary folder, loads them into a second database
 * and checks which persons, data records and careers arrive and at which indices. SetUp fills
 * source and gives target only a version and a random seed. A test adds the nations, loans or
 * links it needs, saves from source and loads into target or a database of its own; a few change
 * the saved bytes in between. The playable flags, loans and database size must be in place before
 * a load that selects. The tests at the end use no file and check the facts drawn from a person
 * and the conversion of contracts.
 */
#include "database/database.h"

#include "../foundation/file_fixture.h"
#include "../competitions/comp_fixture.h"
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/people_selection.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/person_records.h"
#include "database/persons/starting_records.h"
#include "foundation/random.h"
#include "record_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The four counts begin after these bytes: persons at 12, personal-data slots at 16 and the last
// count at 24. The first person's slot follows at 28. Tests that patch the saved bytes rest on
// this layout.
constexpr int32_t header_bytes = 12;

// Overwrites four bytes in the machine's own byte order. All four must already exist from the
// given position, since the buffer is not grown. The copy through memcpy makes no demand on
// alignment.
void put_long(BYTES &bytes, size_t at, int32_t value)
{
    std::memcpy(&bytes[at], &value, sizeof value);
}

// A division whose place in the modelled pyramid the test decides.
class TEST_DIVISION : public TEST_COMP
{
public:
    // The level and the modelled flag are passed separately, so a test can pair a level with
    // either answer.
    TEST_DIVISION(int8_t league_level, bool modelled)
        : TEST_COMP(-1, comp_types::top_league, league_level), modelled(modelled)
    {
    }
    // Gives the test's own choice instead of working it out from the level, which lets level 3
    // count as modelled and level 4 not.
    bool is_playable_level() const override { return modelled; }
    bool modelled;
};

} // namespace

// Four persons sit in slots 0 to 3 with unique ids 10 to 13, personal data has ids from 20 and
// careers have ids from 30. The ranges do not overlap, so a record that lands in the wrong place
// shows by its id.
class PeopleFile : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        // The root folder is inherited, so the base set-up runs before anything is built on it.
        FILE_FIXTURE::SetUp();
        fs::create_directories(root / "people");
        folder = folder_at(root / "people");
        file = root / "people" / "people_db.dat";
        source.set_version(database_versions::current);
        target.set_version(database_versions::current);
        // Selection draws on random numbers, and a fixed seed makes it come out the same on each
        // run.
        target.set_random_seed(4711, 815);

        // Slots 0 and 3 are players, 1 is a staff member and 2 an official. Later tests name the
        // persons by these slots, so another order here changes who is expected to stay.
        const int8_t kinds[] = {person_kinds::actual_player, person_kinds::actual_non_player,
                                person_kinds::official, person_kinds::actual_player};
        DATABASE_TABLE *persons = source.get_table(table_ids::persons);
        for (int32_t i = 0; i < 4; ++i) {
            PERSON *person = create_person(kinds[i]);
            person->set_unique_id(10 + i);
            // The flags equal the slot number, so the person read back at index 3 must show 3.
            person->set_flags(static_cast<uint8_t>(i));
            persons->set_record(person, i, true);
        }
        // 200 is above the standing of 150 from which an official is kept, so he survives a
        // selection once he has a nationality.
        PERSON::as_official(dynamic_cast<PERSON *>(persons->get_record(2)))->set_official_figure_3(200);
        for (int32_t i = 0; i < 2; ++i) {
            PERSON_DATA *data = new PERSON_DATA;
            data->set_unique_id(20 + i);
            data->set_attribute(1, static_cast<int8_t>(i + 1));
            source.get_table(table_ids::person_data)->set_record(data, i, true);
        }
        // No person points to these two records. They fill their blocks in the file, but are asked
        // for only if a test links a person to them.
        source.get_table(table_ids::playing_data)->set_record(new PLAYING_DATA, 0, true);
        source.get_table(table_ids::non_playing_data)->set_record(new NON_PLAYING_DATA, 0, true);
        // Careers of the staff member, the second player and the first player.
        const int32_t owners[] = {1, 3, 0};
        for (int32_t i = 0; i < 3; ++i) {
            PLAYING_HISTORY *history = new PLAYING_HISTORY;
            history->set_unique_id(30 + i);
            // Only the index of the owner is set, and the load has to find the pointer. The owners
            // are out of order on purpose of the check: pairing by position would give career 0 to
            // person 0 instead of person 1.
            history->person_index = owners[i];
            source.get_table(table_ids::playing_histories)->set_record(history, i, true);
        }
    }

    static DATABASE_TABLE *persons_of(DATABASE &database) { return database.get_table(table_ids::persons); }

    // Two nations in both worlds, at the same indices: the first two persons are of the
    // first, the official and the second player of the second. The first three persons
    // have personal data, the third person's in a slot of its own.
    void give_nations_and_data()
    {
        // Each world gets nation objects of its own. A loaded person must therefore point to
        // target's nation at the same index, not to the object he had in source.
        for (DATABASE *database : {&source, &target})
            for (int32_t i = 0; i < 2; ++i) {
                NATION *nation = new NATION;
                nation->set_unique_id(40 + i);
                database->get_table(table_ids::nations)->set_record(nation, i, true);
            }
        PERSON_DATA *third = new PERSON_DATA;
        third->set_unique_id(22);
        // SetUp filled slots 0 and 1. With slot 2 added, persons 0 to 2 have the data of their own
        // index, and person 3 is left without any to cover the null link.
        source.get_table(table_ids::person_data)->set_record(third, 2, true);
        for (int32_t i = 0; i < 4; ++i) {
            PERSON *person = dynamic_cast<PERSON *>(persons_of(source)->get_record(i));
            person->set_nationality(nation_of(source, i < 2 ? 0 : 1));
            if (i < 3)
                person->set_person_data(
                    dynamic_cast<PERSON_DATA *>(source.get_table(table_ids::person_data)->get_record(i)));
        }
    }

    static NATION *nation_of(DATABASE &database, int32_t index)
    {
        return dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(index));
    }

    // Lists the ids in table order and checks that each person's own index equals his place, which
    // fails if a dropped person leaves his successors with their old index. The slots below the
    // count must all be filled, as each record is used at once.
    std::vector<int32_t> kept_unique_ids()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < persons_of(target)->get_count(); ++i) {
            EXPECT_EQ(person_at(i)->get_index(), i);
            ids.push_back(person_at(i)->get_unique_id());
        }
        return ids;
    }

    PERSON *person_at(int32_t index) { return dynamic_cast<PERSON *>(persons_of(target)->get_record(index)); }

    PLAYING_HISTORY *history_at(int32_t index)
    {
        return dynamic_cast<PLAYING_HISTORY *>(
            target.get_table(table_ids::playing_histories)->get_record(index));
    }

    // Where the second person's slot is: after the counts and the first person's entry.
    size_t second_slot_position()
    {
        // The length of the first entry is measured by saving that person again. For a record of n
        // bytes the result is 12 + 16 + 4 + n, which holds only while person 0 is unchanged since
        // the file was written.
        const size_t first_record = record_fixture::saved_bytes(*persons_of(source)->get_record(0)).size();
        return header_bytes + 16 + 4 + first_record;
    }

    DATABASE source;
    DATABASE target;
    FOLDER folder;
    fs::path file;
};

TEST_F(PeopleFile, SelectClearKeepsEveryPersonWithHisHistoriesAndNoData)
{
    ASSERT_TRUE(source.save_people(folder));
    // With false nothing is selected, so target needs no nations, loans or size beforehand.
    ASSERT_TRUE(target.load_people(folder, false));

    ASSERT_EQ(persons_of(target)->get_count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        const PERSON *person = person_at(i);
        ASSERT_NE(person, nullptr) << i;
        EXPECT_EQ(person->get_index(), i);
        EXPECT_EQ(person->get_unique_id(), 10 + i);
        EXPECT_EQ(person->get_flags(), i);
        // Applied to the objects themselves, typeid gives their dynamic class. A player who came
        // back as another kind of person would fail here even with the right id and flags.
        EXPECT_EQ(typeid(*person), typeid(*persons_of(source)->get_record(i)));
    }
    EXPECT_EQ(PERSON::as_official(person_at(2))->get_official_figure_3(), 200);
    const int32_t owners[] = {1, 3, 0};
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(history_at(i), nullptr);
        EXPECT_EQ(history_at(i)->get_unique_id(), 30 + i);
        // The career must point to the person object in target and still carry his index, since
        // both are used to name the owner.
        EXPECT_EQ(history_at(i)->person, person_at(owners[i]));
        EXPECT_EQ(history_at(i)->person_index, owners[i]);
    }
    for (const int32_t table_id :
         {table_ids::person_data, table_ids::playing_data, table_ids::non_playing_data})
        EXPECT_EQ(target.get_table(table_id)->get_count(), 0) << table_id;

    // What was read writes back as it was, but for the data nobody asked for.
    for (const int32_t table_id :
         {table_ids::person_data, table_ids::playing_data, table_ids::non_playing_data})
        source.get_table(table_id)->clear();
    // The comma makes the save finish before the file is read. No person links to the three
    // cleared tables in this test, so emptying them changes no person entry and the two files can
    // match byte for byte.
    const BYTES without_data = (source.save_people(folder), read_bytes(file));
    ASSERT_TRUE(target.save_people(folder));
    EXPECT_EQ(read_bytes(file), without_data);
}

TEST_F(PeopleFile, ThePeopleFileGoesWithTheWorldsVersion)
{
    const struct
    {
        int16_t file_version;
        bool accepted;
    } cases[] = {{database_versions::world_read_from, true}, {database_versions::current, true}, {95, false}};
    // Only the version of the writing world changes, while the reading world stays at the current
    // one. A new database for each case keeps four persons loaded earlier from hiding a refusal.
    for (const auto &c : cases) {
        DATABASE database;
        database.set_version(database_versions::current);
        source.set_version(c.file_version);
        ASSERT_TRUE(source.save_people(folder));
        clear_captured_reports();
        // An unsuitable version is an ordinary refusal: the load returns false, the person table
        // stays empty and nothing is reported.
        EXPECT_EQ(database.load_people(folder, false), c.accepted) << c.file_version;
        EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), c.accepted ? 4 : 0) << c.file_version;
        EXPECT_EQ(database.get_version(), database_versions::current);
        EXPECT_TRUE(get_captured_reports().empty()) << c.file_version;
    }
    // A missing file is treated just as quietly, also when selection is asked for.
    fs::remove(file);
    EXPECT_FALSE(target.load_people(folder, true));
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(PeopleFile, DroppedPersonsLeaveNoGapAndTakeTheirHistoriesWithThem)
{
    // A loan to a side of a playable nation protects the second player, whom nothing else
    // would keep: the persons of this file have no nationality, club or data.
    NATION nation;
    nation.set_playable(true);
    TEAM team(0, &nation, 1);
    const int32_t lent[] = {3, 1};
    for (int32_t i = 0; i < 2; ++i) {
        STARTING_LOAN *loan = new STARTING_LOAN;
        loan->team.set(&team);
        // The loans name persons by their slot in the file, as target has no persons yet. They
        // have to be in the table before the load, because the load does the selecting.
        loan->person.set_stored_index(lent[i]);
        target.get_table(table_ids::starting_loans)->set_record(loan, i, true);
    }
    target.set_database_size(1);
    // A career whose person index is negative names nobody and goes too, with a warning.
    dynamic_cast<PLAYING_HISTORY *>(source.get_table(table_ids::playing_histories)->get_record(2))
        ->person_index = -1;
    ASSERT_TRUE(source.save_people(folder));
    clear_captured_reports();
    ASSERT_TRUE(target.load_people(folder, true));
    // Only the index of -1 gives this report. The career of the dropped staff member disappears
    // without adding a second one.
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);

    // The staff member is lent too, but only a player is protected by his loan.
    ASSERT_EQ(persons_of(target)->get_count(), 1);
    EXPECT_EQ(person_at(0)->get_unique_id(), 13);
    EXPECT_EQ(person_at(0)->get_index(), 0);
    // Career 30 belonged to the staff member, 31 to the player in slot 3 and 32 to nobody. With
    // that player moved to index 0, career 31 closes up to index 0 and its owner index changes
    // from 3 to 0.
    ASSERT_EQ(target.get_table(table_ids::playing_histories)->get_count(), 1);
    EXPECT_EQ(history_at(0)->get_unique_id(), 31);
    EXPECT_EQ(history_at(0)->person, person_at(0));
    EXPECT_EQ(history_at(0)->person_index, 0);
    for (const int32_t table_id :
         {table_ids::person_data, table_ids::playing_data, table_ids::non_playing_data})
        EXPECT_EQ(target.get_table(table_id)->get_count(), 0) << table_id;
}

TEST_F(PeopleFile, AStartingInjuryNamesItsPersonByHisSlotInTheFileWhateverTheSelectionLeaves)
{
    // As above, the loan keeps the second player alone; he moves from slot 3 to 0.
    NATION nation;
    nation.set_playable(true);
    TEAM team(0, &nation, 1);
    STARTING_LOAN *loan = new STARTING_LOAN;
    loan->team.set(&team);
    loan->person.set_stored_index(3);
    target.get_table(table_ids::starting_loans)->set_record(loan, 0, true);
    // The first injury names the player who stays and the second names one who is dropped.
    const int32_t slots[] = {3, 0};
    for (int32_t i = 0; i < 2; ++i) {
        STARTING_INJURY *injury = new STARTING_INJURY;
        injury->person.set_stored_index(slots[i]);
        target.get_table(table_ids::starting_injuries)->set_record(injury, i, true);
    }
    target.set_database_size(1);
    ASSERT_TRUE(source.save_people(folder));
    ASSERT_TRUE(target.load_people(folder, true));

    ASSERT_EQ(persons_of(target)->get_count(), 1);
    const DATABASE_TABLE *injuries = target.get_table(table_ids::starting_injuries);
    EXPECT_EQ(dynamic_cast<STARTING_INJURY *>(injuries->get_record(0))->person.get(), person_at(0));
    EXPECT_EQ(person_at(0)->get_unique_id(), 13);
    EXPECT_EQ(dynamic_cast<STARTING_INJURY *>(injuries->get_record(1))->person.get(), nullptr);
    // Being resolved to nobody differs from not being resolved yet. The old slot 0 must not be
    // looked up in the new table, where index 0 now holds the player from slot 3, or he would get
    // both injuries.
    EXPECT_TRUE(dynamic_cast<STARTING_INJURY *>(injuries->get_record(1))->person.is_resolved());
}

TEST_F(PeopleFile, ADamagedFileLeavesNoPersonNoDataAndNoMark)
{
    ASSERT_TRUE(source.save_people(folder));
    // Each case changes a copy of these bytes, so one damage never carries over into the next.
    const BYTES saved = read_bytes(file);
    const size_t second_slot = second_slot_position();
    // Four persons allow the slots 0 to 3. In the second entry 0 repeats the slot of the first
    // person, and 4 is the first value past the end. A count of 10^9 fits an int32_t, so it has to
    // be compared with what the file holds.
    const struct
    {
        const char *what;
        size_t at;
        int32_t value;
        const char *warning;
    } cases[] = {
        {"a repeated slot", second_slot, 0, "A person's slot is outside the person table or taken."},
        {"a slot of -1", header_bytes + 16, -1, "A person's slot is outside the person table or taken."},
        {"a slot past the count", second_slot, 4, "A person's slot is outside the person table or taken."},
        {"a person count of 10^9", header_bytes, 1000000000, "counts are more than the file holds."},
        {"a data slot count of 10^9", header_bytes + 4, 1000000000, "counts are more than the file holds."},
        {"a negative count", header_bytes + 12, -1, "A count of the people file is negative."},
        {"a history count of 10^9", 0, 1000000000, "The history count is more than the file holds."},
        {"a cut file", 0, 0, nullptr},
    };
    // The careers close the file, as a count followed by three records taken to be of equal
    // length. The count is therefore found from the end, at the size less three records less 4,
    // whatever the blocks before it hold.
    const size_t history_bytes =
        record_fixture::saved_bytes(*source.get_table(table_ids::playing_histories)->get_record(0)).size();
    for (const auto &c : cases) {
        BYTES damaged = saved;
        // The cut removes three bytes of the last career, so all that stands before it is intact.
        // The failure comes at the very end, when persons have already been read, and the tables
        // must still be empty afterwards.
        if (!std::strcmp(c.what, "a cut file"))
            damaged.resize(saved.size() - 3);
        else if (!std::strcmp(c.what, "a history count of 10^9"))
            put_long(damaged, saved.size() - 3 * history_bytes - 4, c.value);
        else
            put_long(damaged, c.at, c.value);
        write_bytes(file, damaged);
        clear_captured_reports();
        DATABASE database;
        database.set_version(database_versions::current);
        EXPECT_FALSE(database.load_people(folder, true)) << c.what;
        // The cut file names no warning, so for it only the failure and the empty tables are
        // checked.
        if (c.warning) {
            EXPECT_EQ(count_captured_reports(c.warning), 1) << c.what;
        }
        for (const int32_t table_id : {table_ids::persons, table_ids::person_data, table_ids::playing_data,
                                       table_ids::non_playing_data, table_ids::playing_histories})
            EXPECT_EQ(database.get_table(table_id)->get_count(), 0) << c.what << " " << table_id;
        // The tables are empty by now, so is_wanted has to answer for slots beyond their count
        // too.
        for (const int32_t table_id :
             {table_ids::person_data, table_ids::playing_data, table_ids::non_playing_data})
            for (int32_t slot = 0; slot < 4; ++slot)
                EXPECT_FALSE(database.get_table(table_id)->is_wanted(slot)) << c.what;
    }
}

TEST_F(PeopleFile, EveryNationPlayableKeepsEveryPersonWithHisDataAtTheSameIndices)
{
    give_nations_and_data();
    ASSERT_TRUE(source.save_people(folder));
    for (int32_t i = 0; i < 2; ++i) {
        nation_of(target, i)->set_playable(true);
        // Old counts of 99 would show in the final checks if the load added to them instead of
        // starting again.
        nation_of(target, i)->set_kept_player_count(99);
        nation_of(target, i)->set_kept_staff_count(99);
    }
    target.set_database_size(2);
    ASSERT_TRUE(target.load_people(folder, true));

    EXPECT_EQ(kept_unique_ids(), (std::vector<int32_t>{10, 11, 12, 13}));
    const DATABASE_TABLE *data = target.get_table(table_ids::person_data);
    ASSERT_EQ(data->get_count(), 3);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(person_at(i)->get_nationality(), nation_of(target, i < 2 ? 0 : 1)) << i;
        // Comparing pointers proves that the link leads to the record in target's own table. The
        // person without data must come back with a null link.
        EXPECT_EQ(person_at(i)->get_person_data(), i < 3 ? data->get_record(i) : nullptr) << i;
    }
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data->get_record(i)->get_unique_id(), 20 + i);
        EXPECT_EQ(data->get_record(i)->get_index(), i);
        // The mark that asks for a data record is gone once the load has finished.
        EXPECT_FALSE(data->is_wanted(i));
    }
    EXPECT_EQ(dynamic_cast<PERSON_DATA *>(data->get_record(1))->get_attribute(1), 2);
    const int32_t owners[] = {1, 3, 0};
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(history_at(i), nullptr);
        EXPECT_EQ(history_at(i)->get_unique_id(), 30 + i);
        EXPECT_EQ(history_at(i)->person, person_at(owners[i]));
    }
    // Each nation of the file counts afresh; no person here has playing or staff data to
    // count for it.
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(nation_of(target, i)->get_kept_player_count(), 0) << i;
        EXPECT_EQ(nation_of(target, i)->get_kept_staff_count(), 0) << i;
    }
}

TEST_F(PeopleFile, AKeptStaffMemberFindsHisStaffDataOnceItsBlockIsIn)
{
    give_nations_and_data();
    NON_PLAYING_DATA *staff_data =
        dynamic_cast<NON_PLAYING_DATA *>(source.get_table(table_ids::non_playing_data)->get_record(0));
    staff_data->set_unique_id(50);
    staff_data->attributes[4] = 14;
    ACTUAL_NON_PLAYER *staff =
        PERSON::as_actual_non_player(dynamic_cast<PERSON *>(persons_of(source)->get_record(1)));
    // This link goes into the file with the person, ahead of the staff data itself.
    staff->set_staff_data(staff_data);
    staff->set_current_ability(90);
    ASSERT_TRUE(source.save_people(folder));
    for (int32_t i = 0; i < 2; ++i)
        nation_of(target, i)->set_playable(true);
    target.set_database_size(2);
    ASSERT_TRUE(target.load_people(folder, true));

    const ACTUAL_NON_PLAYER *kept = PERSON::as_actual_non_player(person_at(1));
    ASSERT_NE(kept, nullptr);
    // Persons stand before the data blocks in the file, so when he is read the record he names is
    // not there yet. The pointer can be set only after that block has been loaded.
    ASSERT_NE(kept->get_staff_data(), nullptr);
    EXPECT_EQ(kept->get_staff_data(), target.get_table(table_ids::non_playing_data)->get_record(0));
    EXPECT_EQ(kept->get_staff_data()->get_unique_id(), 50);
    EXPECT_EQ(kept->get_staff_data()->attributes[4], 14);
    EXPECT_EQ(kept->get_current_ability(), 90);
    // He belongs to the first nation and counts for it once he has staff data. Without such data
    // the same person left the count at 0 in the test above.
    EXPECT_EQ(nation_of(target, 0)->get_kept_staff_count(), 1);
}

TEST_F(PeopleFile, APlayableNationKeepsItsPersonsWithoutAClubInEveryWorld)
{
    // The first nation is playable; the second is not, has no reputation and no continent,
    // so only its official of note stays. A smaller world keeps the playable nation's
    // players and its staff member without a club as a large world does.
    give_nations_and_data();
    ASSERT_TRUE(source.save_people(folder));
    const struct
    {
        uint8_t size;
        std::vector<int32_t> kept;
        std::vector<int32_t> data;
    } cases[] = {
        {2, {10, 11, 12}, {20, 21, 22}},
        {1, {10, 11, 12}, {20, 21, 22}},
    };
    for (const auto &c : cases) {
        // Both sizes read the same file, each into a fresh world with the same seed, so only the
        // size can make a difference.
        DATABASE database;
        database.set_version(database_versions::current);
        database.set_random_seed(4711, 815);
        for (int32_t i = 0; i < 2; ++i) {
            NATION *nation = new NATION;
            // These nations get no unique id, and the persons still find them, because a
            // nationality is matched by its index in the table.
            nation->set_playable(i == 0);
            database.get_table(table_ids::nations)->set_record(nation, i, true);
        }
        database.set_database_size(c.size);
        ASSERT_TRUE(database.load_people(folder, true)) << int(c.size);
        const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        const DATABASE_TABLE *data = database.get_table(table_ids::person_data);
        std::vector<int32_t> kept;
        for (int32_t i = 0; i < persons->get_count(); ++i)
            kept.push_back(persons->get_record(i)->get_unique_id());
        std::vector<int32_t> kept_data;
        for (int32_t i = 0; i < data->get_count(); ++i) {
            kept_data.push_back(data->get_record(i)->get_unique_id());
            // One index serves both tables only because the persons kept are the three with data,
            // in the same order. The dropped second player had none.
            EXPECT_EQ(dynamic_cast<PERSON *>(persons->get_record(i))->get_person_data(), data->get_record(i));
        }
        EXPECT_EQ(kept, c.kept) << int(c.size);
        EXPECT_EQ(kept_data, c.data) << int(c.size);
    }
}

TEST_F(PeopleFile, ADataIndexPastItsBlockResolvesToNone)
{
    // The header promises a fourth personal-data slot that the block never fills; the
    // second player names it.
    give_nations_and_data();
    PERSON_DATA beyond;
    // This record never enters the table; it lends the saved person an index one past the three
    // records stored there.
    beyond.set_index(3);
    PERSON *player = dynamic_cast<PERSON *>(persons_of(source)->get_record(3));
    player->set_person_data(&beyond);
    ASSERT_TRUE(source.save_people(folder));
    // The source world outlives this local record, so the link is taken back as soon as the file
    // is written.
    player->set_person_data(nullptr);
    BYTES bytes = read_bytes(file);
    // Raises the promised number of slots from 3 to 4. Index 3 is then within the range the header
    // gives, and only the block itself shows that no record stands there.
    put_long(bytes, header_bytes + 4, 4);
    write_bytes(file, bytes);
    for (int32_t i = 0; i < 2; ++i)
        nation_of(target, i)->set_playable(true);
    target.set_database_size(2);

    clear_captured_reports();
    ASSERT_TRUE(target.load_people(folder, true));
    EXPECT_EQ(kept_unique_ids(), (std::vector<int32_t>{10, 11, 12, 13}));
    EXPECT_EQ(person_at(3)->get_person_data(), nullptr);
    const DATABASE_TABLE *data = target.get_table(table_ids::person_data);
    ASSERT_EQ(data->get_count(), 3);
    for (int32_t i = 0; i < 4; ++i) {
        // Slot 3 is asked about as well: a request that found no record must not leave its mark
        // behind.
        EXPECT_FALSE(data->is_wanted(i)) << i;
        if (i < 3) {
            EXPECT_EQ(person_at(i)->get_person_data(), data->get_record(i)) << i;
        }
    }
}

TEST(PeopleSelectionFacts, AreReadFromThePersonHisNationAndHisClub)
{
    CONTINENT continent;
    continent.set_unique_id(5);
    continent.flag = 1;
    NATION nation;
    nation.set_nation_reputation(4000);
    nation.set_standing(12);
    nation.set_continent(&continent);
    TEST_COMP league;
    CLUB club;
    club.set_nation(&nation);
    TEAM first(TEAM_BASE::first_team, &club, 1);
    first.set_reputation(7200);
    first.set_division(&league);
    TEAM reserves(1, &club, 1);
    reserves.set_reputation(900);
    // The reserves are added before the first team, so the first team has to be found by its kind
    // and not by its place in the list.
    club.get_teams().add(&reserves);
    club.get_teams().add(&first);
    // A club whose only side is not its first team.
    CLUB small_club;
    TEAM youth(3, &small_club, 1);
    youth.set_reputation(300);
    small_club.get_teams().add(&youth);
    NATION other;
    NATIONAL_TEAM national(TEAM_BASE::first_team, &other, 1);

    ACTUAL_PLAYER_AND_NON_PLAYER person;
    person.set_nationality(&nation);
    person.set_club_team(&reserves);
    // Club job 17 is expected to count as a manager's post, as the named manager code does for the
    // national team.
    person.set_club_job(17);
    person.set_national_team(&national);
    person.set_national_job(job_codes::manager);
    person.set_international_caps(21);
    PERSON_DATA data;
    data.set_index(6);
    person.set_person_data(&data);

    SELECTION_PERSON facts;
    people_selection::describe_person(person, facts);
    EXPECT_EQ(facts.nationality, &nation);
    EXPECT_TRUE(facts.nation.exists && facts.nation.has_continent && facts.nation.continent_flagged);
    EXPECT_EQ(facts.nation.reputation, 4000);
    EXPECT_EQ(facts.nation.standing, 12);
    EXPECT_EQ(facts.nation.continent_id, 5);
    EXPECT_TRUE(facts.is_player && facts.is_staff && !facts.is_official);
    // The person plays for the reserves, who have no division of their own. He has a league all
    // the same, so it is taken from the first team of the club.
    EXPECT_TRUE(facts.has_team && facts.has_club && facts.has_league);
    EXPECT_EQ(facts.team_reputation, 900);
    EXPECT_EQ(facts.owner_first_team_reputation, 7200);
    EXPECT_EQ(facts.club_first_team_reputation, 7200);
    EXPECT_EQ(facts.club_reputation, 7200);
    EXPECT_EQ(facts.team_nation.reputation, 4000);
    EXPECT_EQ(facts.club_nation.standing, 12);
    EXPECT_TRUE(facts.league_running);
    EXPECT_TRUE(facts.club_job_manager && facts.national_job_manager && facts.has_national_team);
    EXPECT_EQ(facts.caps, 21);
    EXPECT_EQ(facts.person_data_index, 6);
    person.set_person_data(nullptr);

    person.set_club_team(&youth);
    person.set_club_job(job_codes::coach);
    // The same facts object is filled again without being cleared. Whatever no longer applies,
    // such as the league and the manager's post, has to be overwritten.
    people_selection::describe_person(person, facts);
    EXPECT_TRUE(facts.has_team && facts.has_club);
    EXPECT_FALSE(facts.has_league);
    EXPECT_FALSE(facts.club_job_manager);
    EXPECT_EQ(facts.team_reputation, 300);
    // With no first team to read from, both reputations are 0 while the youth side keeps its own
    // 300. The club has no nation either, so that part of the facts is marked as not existing.
    EXPECT_EQ(facts.owner_first_team_reputation, 0);
    EXPECT_EQ(facts.club_first_team_reputation, 0);
    EXPECT_FALSE(facts.club_nation.exists);
    EXPECT_EQ(facts.person_data_index, -1);

    OFFICIAL official;
    official.set_official_figure_3(151);
    // The facts still hold the last person's team, staff role and player role, which must all be
    // gone for an official.
    people_selection::describe_person(official, facts);
    EXPECT_TRUE(facts.is_official && !facts.is_player && !facts.is_staff && !facts.has_team);
    EXPECT_EQ(facts.official_standing, 151);
    EXPECT_FALSE(facts.nation.exists);
}

// A small world keeps every player of a club whose division is a level the game models,
// however little known he is; below the modelled levels only the quotas keep him. The
// division's own level is read, so only a top division counts as one.
TEST(PeopleSelectionFacts, AModelledDivisionKeepsItsClubsPlayersInASmallWorld)
{
    CONTINENT continent;
    continent.set_unique_id(1);
    continent.flag = 1;
    NATION nation;
    nation.set_nation_reputation(6000);
    nation.set_standing(12);
    nation.set_continent(&continent);
    nation.set_playable(true);
    const struct
    {
        const char *what;
        int8_t level;
        bool modelled;
        bool kept;
    } cases[] = {
        {"the top division", 0, true, true},
        {"the fourth level, modelled", 3, true, true},
        {"a level below the modelled ones", 4, false, false},
    };
    for (const auto &c : cases) {
        TEST_DIVISION division(c.level, c.modelled);
        CLUB club;
        club.set_nation(&nation);
        TEAM first(TEAM_BASE::first_team, &club, 1);
        first.set_reputation(600);
        first.set_division(&division);
        club.get_teams().add(&first);
        ACTUAL_PLAYER player;
        // His nation is playable, but that alone does not keep him here: he has a club, and its
        // division decides. At level 4 he is dropped although the nation is the same.
        player.set_nationality(&nation);
        player.set_club_team(&first);
        player.set_current_ability(70);
        player.set_potential_ability(90);

        SELECTION_PERSON facts;
        people_selection::describe_person(player, facts);
        EXPECT_EQ(facts.league_level, c.level) << c.what;
        EXPECT_EQ(facts.league_senior, c.modelled) << c.what;
        // A new generator with the same seed in each case means that no result depends on numbers
        // drawn by an earlier one.
        RANDOM random(RANDOM_SEED(12345, 678));
        EXPECT_EQ(people_selection::must_keep(facts, people_selection::small, random), c.kept) << c.what;
    }
}

TEST(LeagueContracts, TakeThePlaceOfAClubContractWhereTheLeagueHoldsThem)
{
    // The first case meets all three conditions. Each of the others breaks just one: the league's
    // flag, the job of a player or the body that would become the employer.
    const struct
    {
        const char *what;
        uint8_t league_flags;
        bool has_body;
        uint8_t job;
        bool converted;
    } cases[] = {
        {"a player in a league that holds contracts", comp_flags::league_contracts, true, job_codes::player, true},
        {"a league that holds none", 0, true, job_codes::player, false},
        {"a contract for a staff post", comp_flags::league_contracts, true, job_codes::coach, false},
        {"a league without its body", comp_flags::league_contracts, false, job_codes::player, false},
    };
    for (const auto &c : cases) {
        TEST_COMP league;
        league.set_transfer_flags(c.league_flags);
        LEAGUE_BODY_CLUB body;
        if (c.has_body)
            league.set_league_body_club(&body);
        CLUB club;
        TEAM team(TEAM_BASE::first_team, &club, 1);
        team.set_division(&league);
        club.get_teams().add(&team);

        DATABASE database;
        ACTUAL_PLAYER *player = new ACTUAL_PLAYER;
        player->set_club_team(&team);
        // The loan comes first and has the same employer. It must stay untouched at index 0, so
        // the new contract has to take exactly the place of the full one at index 1.
        LOAN_CONTRACT *loan = new LOAN_CONTRACT;
        loan->set_employer(&club);
        player->add_contract(loan);
        FULL_CONTRACT *contract = new FULL_CONTRACT;
        contract->set_employer(&club);
        contract->employer_kind = 0;
        contract->set_job_code(c.job);
        contract->set_squad_status(2);
        contract->weekly_wage = 1250;
        contract->start_date = QV_SHORT_DATE(10, 1998);
        contract->end_date = QV_SHORT_DATE(200, 2001);
        contract->squad_number = 9;
        // Bits 0 and 32 are set, so a copy through a 32-bit value would arrive as 1 and be
        // noticed.
        contract->happiness_reasons = 0x100000001ull;
        contract->contract_band = 3;
        player->add_contract(contract);
        database.get_table(table_ids::persons)->set_record(player, 0, true);

        database.convert_league_contracts();
        ASSERT_EQ(player->get_contract_count(), 2) << c.what;
        EXPECT_EQ(player->get_contract(0), loan) << c.what;
        const CONTRACT *now = player->get_contract(1);
        if (!c.converted) {
            // Without a conversion the player must hold the very same object, not an equal copy of
            // it.
            EXPECT_EQ(now, contract) << c.what;
            continue;
        }
        ASSERT_EQ(now->get_contract_kind(), contract_kinds::league) << c.what;
        // The employer changes from the club to the league's body, and the club is remembered as
        // the allocated club. The other terms are carried over.
        EXPECT_EQ(now->get_employer(), &body);
        EXPECT_EQ(now->get_allocated_club(), &club);
        EXPECT_EQ(now->employer_kind, 0);
        EXPECT_EQ(now->get_job_code(), job_codes::player);
        EXPECT_EQ(now->get_squad_status(), 2);
        EXPECT_EQ(now->weekly_wage, 1250);
        EXPECT_EQ(now->start_date.get_value(), QV_SHORT_DATE(10, 1998).get_value());
        EXPECT_EQ(now->end_date.get_value(), QV_SHORT_DATE(200, 2001).get_value());
        EXPECT_EQ(now->squad_number, 9);
        EXPECT_EQ(now->happiness_reasons, 0x100000001ull);
        EXPECT_EQ(now->contract_band, 3);
        // The new contract must also be found by both lookups, so it takes over as the main
        // contract although the loan stands before it.
        EXPECT_EQ(player->get_league_contract(), now);
        EXPECT_EQ(player->get_main_contract(), now);
    }
}
