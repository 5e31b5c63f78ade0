/*
 * Checks how the database turns the indices held in STORED_REFERENCE fields into pointers to
 * records, and in which load phase it does so. The phase is set directly with set_load_phase or
 * passed to resolve_tables, which walks the tables and also settles the current language and the
 * person language links. Here nations resolve in phases 0 and 1, persons in 0 and 2. Most tests
 * put records into tables by hand; the last one saves a small world to a stream and reads it into
 * a second database before the pass. The captured reports and resolved_tables outlive a test, so
 * they are cleared before use.
 */
#include "database/database.h"

#include "../foundation/byte_stream.h"
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/person_language_table.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Text of the warning that is counted when a stored index is below -1.
constexpr const char *out_of_bounds = "array access out of bounds";

// Puts a new record straight into a slot and returns it for later comparison. Slots need not be
// filled in order, and skipping one leaves a gap.
template <class T> T *put(DATABASE &database, int32_t table_id, int32_t index)
{
    T *record = new T;
    database.get_table(table_id)->set_record(record, index, true);
    return record;
}

// Builds a field as a load leaves it: it knows an index but has no record yet.
template <class T> STORED_REFERENCE<T> stored(int32_t index)
{
    STORED_REFERENCE<T> field;
    field.set_stored_index(index);
    return field;
}

// Notes the table of every record whose resolve the pass calls.
std::vector<int32_t> resolved_tables;

// Stands in for a real record in any table, whatever class that table normally holds, and does
// nothing but note that the pass reached it.
class NOTING_RECORD : public DATABASE_RECORD
{
public:
    explicit NOTING_RECORD(int32_t table_id) : table_id(table_id) {}
    bool resolve(bool whole, DATABASE &database, bool host) override
    {
        resolved_tables.push_back(table_id);
        return true;
    }

private:
    int32_t table_id;
};

} // namespace

// Nations sit in slots 1 and 3, so index 2 is a gap inside the table and index 4 lies just past
// its last record.
TEST(Resolving, AnIndexBecomesItsRecordOnlyInTheResolversPhases)
{
    DATABASE database;
    NATION *nation = put<NATION>(database, table_ids::nations, 1);
    put<NATION>(database, table_ids::nations, 3);
    // In phases 0 and 1 every index is settled: 1 gives the record, while -1, the gap at 2 and the
    // 4 past the end give null without a warning. An index of -2 also gives null but warns once.
    // In phase 2 the call answers false and does not look at the index, so even -2 brings no
    // warning.
    const struct
    {
        uint8_t phase;
        int32_t index;
        bool result;
        bool resolved;
        const NATION *record;
        int warnings;
    } cases[] = {
        {0, 1, true, true, nation, 0},   {1, 1, true, true, nation, 0},     {2, 1, false, false, nullptr, 0},
        {1, -1, true, true, nullptr, 0}, {1, 2, true, true, nullptr, 0},    {1, 4, true, true, nullptr, 0},
        {0, -2, true, true, nullptr, 1}, {2, -2, false, false, nullptr, 0},
    };
    for (const auto &c : cases) {
        // Without this the warning from an earlier case would be counted again in the later ones.
        clear_captured_reports();
        database.set_load_phase(c.phase);
        STORED_REFERENCE<NATION> field = stored<NATION>(c.index);
        EXPECT_EQ(database.resolve_nation(field), c.result) << int(c.phase) << " " << c.index;
        EXPECT_EQ(field.is_resolved(), c.resolved) << int(c.phase) << " " << c.index;
        EXPECT_EQ(field.get(), c.record) << int(c.phase) << " " << c.index;
        // A field that was turned away must still hold its index, or a later phase could not
        // resolve it.
        if (!c.resolved) {
            EXPECT_EQ(field.get_stored_index(), c.index);
        }
        EXPECT_EQ(count_captured_reports(out_of_bounds), c.warnings) << int(c.phase) << " " << c.index;
    }

    // A field that a reader already filled keeps its record.
    STORED_REFERENCE<NATION> read;
    read.set(nation);
    database.set_load_phase(0);
    EXPECT_TRUE(database.resolve_nation(read));
    EXPECT_EQ(read.get(), nation);

    // A table emptied before the pass names nothing any more.
    database.get_table(table_ids::nations)->clear();
    // Index 1 named a nation until the clear. It now counts as settled with null, and the call
    // still answers true.
    STORED_REFERENCE<NATION> field = stored<NATION>(1);
    EXPECT_TRUE(database.resolve_nation(field));
    EXPECT_EQ(field.get(), nullptr);
}

// Fields for persons, players and non-players all index the one persons table; the narrower two
// also depend on the kind of person found there.
TEST(Resolving, PersonsResolveAfterThePeopleFileAndAsTheirKind)
{
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    PERSON *staff = create_person(person_kinds::actual_non_player);
    PERSON *player = create_person(person_kinds::actual_player);
    persons->set_record(staff, 0, true);
    persons->set_record(player, 1, true);
    ASSERT_TRUE(PERSON::as_player(player));
    ASSERT_FALSE(PERSON::as_player(staff));

    // The world's phase settles nations but not persons, so the field is refused and stays
    // unresolved.
    database.set_load_phase(1);
    STORED_REFERENCE<PERSON> person = stored<PERSON>(0);
    EXPECT_FALSE(database.resolve_person(person));
    EXPECT_FALSE(person.is_resolved());

    for (const uint8_t phase : {0, 2}) {
        database.set_load_phase(phase);
        STORED_REFERENCE<PERSON> any = stored<PERSON>(0);
        EXPECT_TRUE(database.resolve_person(any));
        EXPECT_EQ(any.get(), staff);
        STORED_REFERENCE<PLAYER> as_player = stored<PLAYER>(1);
        EXPECT_TRUE(database.resolve_player(as_player));
        EXPECT_EQ(as_player.get(), PERSON::as_player(player));
        // A person of the wrong kind is not a failure: slot 0 holds staff, so the player field is
        // settled with null and the call answers true.
        STORED_REFERENCE<PLAYER> not_player = stored<PLAYER>(0);
        EXPECT_TRUE(database.resolve_player(not_player));
        EXPECT_EQ(not_player.get(), nullptr);
        STORED_REFERENCE<NON_PLAYER> as_staff = stored<NON_PLAYER>(0);
        EXPECT_TRUE(database.resolve_non_player(as_staff));
        EXPECT_EQ(as_staff.get(), PERSON::as_non_player(staff));
        STORED_REFERENCE<NON_PLAYER> not_staff = stored<NON_PLAYER>(1);
        EXPECT_TRUE(database.resolve_non_player(not_staff));
        // Compares with whatever as_non_player answers for a player, so the field has to follow
        // that conversion rather than a rule of its own.
        EXPECT_EQ(not_staff.get(), PERSON::as_non_player(player));
    }
}

TEST(Resolving, ThePassVisitsEveryTableButTheInjuriesInItsOrder)
{
    DATABASE database;
    // Each table gets one record that carries the table's own id. The ids differ from the
    // positions used here, so the notes below are in ids.
    for (int32_t i = 0; i < DATABASE::table_count; ++i) {
        DATABASE_TABLE *table = database.get_table_at(i);
        table->set_record(new NOTING_RECORD(table->get_table_id()), 0, true);
    }
    resolved_tables.clear();
    database.resolve_tables(2);
    // Table ids in the order of the pass, which is not sorted: 25 follows 3, and 1 comes after 10.
    // Comparing the whole list also catches a table that is missed or visited twice.
    const std::vector<int32_t> order = {0,  2,  3,  25, 5,  7,  8,  9,  10, 1,  13, 15, 16, 17, 35, 11,
                                        19, 20, 21, 22, 23, 24, 27, 12, 14, 26, 29, 30, 31, 32, 33};
    EXPECT_EQ(resolved_tables, order);
    // The pass leaves its phase set in the database, so single resolve calls made afterwards
    // follow the same phase.
    EXPECT_EQ(database.get_load_phase(), 2);
}

TEST(Resolving, TheCurrentLanguageIsTakenFromItsIndexInTheWorldPhases)
{
    // The last column is the slot of the expected language, with -1 for null. Two languages exist,
    // so index 5 is past the end and gives null, as -1 does. Phase 2 gives null even for the good
    // index 1.
    const struct
    {
        uint8_t phase;
        int32_t index;
        int32_t language;
    } cases[] = {
        {0, 1, 1}, {1, 0, 0}, {1, -1, -1}, {1, 5, -1}, {2, 1, -1},
    };
    for (const auto &c : cases) {
        DATABASE database;
        LANGUAGE *languages[2] = {put<LANGUAGE>(database, table_ids::languages, 0),
                                  put<LANGUAGE>(database, table_ids::languages, 1)};
        database.set_current_language_index(c.index);
        database.resolve_tables(c.phase);
        EXPECT_EQ(database.get_current_language(), c.language < 0 ? nullptr : languages[c.language])
            << int(c.phase) << " " << c.index;
        // After the people file the world's own pass still finds it.
        database.resolve_tables(1);
        // The index has to survive a pass that made no use of it. For phase 2 with index 1 the
        // first pass leaves null, and this one finds languages[1].
        EXPECT_EQ(database.get_current_language(), c.index >= 0 && c.index < 2 ? languages[c.index] : nullptr)
            << int(c.phase) << " " << c.index;
    }
}

// The links live in a list of their own outside the tables, and resolve_tables fills in their
// pointers when the host flag is set. With the flag at 0 both pointers stay null although the
// indices are good.
TEST(Resolving, PersonLanguageLinksAreResolvedOnlyOnTheHost)
{
    for (const uint8_t host : {0, 1}) {
        DATABASE database;
        database.set_host_flag(host);
        PERSON *person = create_person(person_kinds::actual_player);
        database.get_table(table_ids::persons)->set_record(person, 0, true);
        LANGUAGE *language = put<LANGUAGE>(database, table_ids::languages, 0);
        PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
        link->person_index = 0;
        link->language_index = 0;
        database.get_person_language_links().add(link);
        database.resolve_tables(0);
        EXPECT_EQ(link->person, host ? person : nullptr);
        EXPECT_EQ(link->language, host ? language : nullptr);
    }
}

TEST(Resolving, AWorldReadBlockByBlockLinksItsRecordsAfterThePass)
{
    DATABASE source;
    NATION *nation = put<NATION>(source, table_ids::nations, 1);
    // Fills slot 0, since a table with a gap cannot be saved. It also keeps the linked nation at
    // index 1, so a reference wrongly read as 0 would lead to a different nation.
    put<NATION>(source, table_ids::nations, 0);
    CONTINENT *continent = put<CONTINENT>(source, table_ids::continents, 0);
    CLUB *club = put<CLUB>(source, table_ids::clubs, 0);
    COMP *league = put<COMP>(source, table_ids::competitions, 0);
    TEAM *team = put<TEAM>(source, table_ids::teams, 0);
    STADIUM *stadium = put<STADIUM>(source, table_ids::stadiums, 0);
    nation->set_continent(continent);
    club->set_nation(nation);
    club->set_league_comp(league);
    league->set_nation(nation);
    league->set_continent(continent);
    team->set_owner(club);
    team->set_division(league);
    stadium->set_owner(club);

    // The blocks in a world file's order.
    const int32_t blocks[] = {table_ids::clubs,   table_ids::competitions, table_ids::continents,
                              table_ids::nations, table_ids::stadiums,     table_ids::teams};
    // The blocks lie one after another in a single stream. Loading walks the same array, so each
    // table meets the block that was written for it.
    BYTE_STREAM file;
    for (const int32_t id : blocks)
        ASSERT_TRUE(source.get_table(id)->save(file, true));

    for (const uint8_t phase : {1, 2}) {
        DATABASE world;
        // Both phases read the same bytes, so the stream goes back to its start.
        file.position = 0;
        for (const int32_t id : blocks)
            ASSERT_TRUE(world.get_table(id)->load(file, world, true, false)) << id;
        // Runs after the last block, when every record that a stored index can name is in its
        // table.
        world.resolve_tables(phase);
        const auto *loaded_nation =
            dynamic_cast<NATION *>(world.get_table(table_ids::nations)->get_record(1));
        const auto *loaded_club = dynamic_cast<CLUB *>(world.get_table(table_ids::clubs)->get_record(0));
        const auto *loaded_league =
            dynamic_cast<COMP *>(world.get_table(table_ids::competitions)->get_record(0));
        const auto *loaded_team = dynamic_cast<TEAM *>(world.get_table(table_ids::teams)->get_record(0));
        const auto *loaded_stadium =
            dynamic_cast<STADIUM *>(world.get_table(table_ids::stadiums)->get_record(0));
        const auto *loaded_continent =
            dynamic_cast<CONTINENT *>(world.get_table(table_ids::continents)->get_record(0));
        // A dynamic_cast gives null for an empty slot and for a record of another class, so this
        // catches both before the pointers are used.
        ASSERT_TRUE(loaded_nation && loaded_club && loaded_league && loaded_team && loaded_stadium &&
                    loaded_continent);
        // Read after the records that name them: linked by the pass, in the world's phase only.
        EXPECT_EQ(loaded_club->get_nation(), phase == 1 ? loaded_nation : nullptr);
        // A club's league is set while the game runs; its record does not hold it.
        EXPECT_EQ(loaded_club->get_league_comp(), nullptr);
        // In phase 2 the reference is still an index, and the getter answers null for it.
        EXPECT_EQ(loaded_league->get_nation(), phase == 1 ? loaded_nation : nullptr);
        EXPECT_EQ(loaded_league->get_continent(), phase == 1 ? loaded_continent : nullptr);
        EXPECT_EQ(loaded_team->get_owner(), phase == 1 ? loaded_club : nullptr);
        EXPECT_EQ(loaded_team->get_division(), phase == 1 ? loaded_league : nullptr);
        EXPECT_EQ(loaded_stadium->get_owner(), phase == 1 ? loaded_club : nullptr);
        // A nation keeps its places as indices until the pass too, though they come first.
        EXPECT_EQ(loaded_nation->get_continent(), phase == 1 ? loaded_continent : nullptr);
    }
}
