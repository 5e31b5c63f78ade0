/*
 * Checks how the database takes new records in, gives them unique ids and keeps the links between
 * them whole. Records come either through put, which sets index and id directly, or through the
 * database's own add methods, which choose them. One counter of free ids serves the tables, and
 * much of what is tested depends on where it stands before and after a call. Further tests replace
 * persons and competitions in place, switch the language, clear tables and file a human manager
 * with his names and data.
 */
#include "database/database.h"

#include "../foundation/file_fixture.h"
#include "../competitions/comp_fixture.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "foundation/del_array.h"
#include "foundation/file_stream.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets up a record at exactly the index and id given, without asking the database for an id.
// Callers therefore pass ids that rise with the index, the order which the add methods keep. The
// table holds the record from then on; the returned pointer is for looking at it, and no test
// deletes it.
template <class T> T *put(DATABASE &database, int32_t table_id, int32_t index, int32_t unique_id)
{
    T *record = new T;
    record->set_unique_id(unique_id);
    database.get_table(table_id)->set_record(record, index, true);
    return record;
}

// The person is in no table yet, so the test must either hand him to the database or delete him.
// An id of -1 means that he has none.
PERSON *person_with_id(int32_t unique_id)
{
    PERSON *person = create_person(person_kinds::actual_player);
    person->set_unique_id(unique_id);
    return person;
}

} // namespace

TEST(AddingRecords, NameTablesByTheirIds)
{
    DATABASE database;
    // Tables 15, 16 and 17 answer to their own ids; the other ids tried, above, below and
    // negative, fall back to table 15.
    const struct
    {
        int32_t asked;
        int32_t table;
    } cases[] = {{15, 15}, {18, 15}, {0, 15}, {-1, 15}, {16, 16}, {17, 17}};
    for (const auto &c : cases)
        EXPECT_EQ(database.get_name_table(c.asked), database.get_table(c.table)) << c.asked;
}

TEST(AddingRecords, AppendedRecordsKeepTheTableInUniqueIdOrder)
{
    DATABASE database;
    // The counter stands at 3 but the table already ends with id 9, so the first id given must be
    // 10: the greater of the counter and the last id plus one.
    database.set_next_unique_id(3);
    put<COMP_HISTORY>(database, table_ids::competition_histories, 0, 9);
    // The cases run in order, each from the state the last one left. A given id is kept only if it
    // is above the table's last; otherwise a new one is taken. So 4 becomes 11 after a last id of
    // 10, while 40 stays and moves the counter to 41.
    const struct
    {
        int32_t given;
        int32_t taken;
        int32_t next_after;
    } cases[] = {
        {-1, 10, 11}, // none: the next free id, above the table's last
        {4, 11, 12},  // below the last
        {11, 12, 13}, // equal to the last
        {40, 40, 41}, // above: kept, and later ids come after it
        {-1, 41, 42},
    };
    for (const auto &c : cases) {
        COMP_HISTORY *history = new COMP_HISTORY;
        history->set_unique_id(c.given);
        ASSERT_TRUE(database.add_comp_history(history));
        EXPECT_EQ(history->get_unique_id(), c.taken) << c.given;
        EXPECT_EQ(database.get_next_unique_id(), c.next_after) << c.given;
        EXPECT_EQ(database.get_table(table_ids::competition_histories)->find_by_id(c.taken), history)
            << c.given;
    }
    EXPECT_EQ(database.get_table(table_ids::competition_histories)->find_by_id(9)->get_index(), 0);

    PERSON *person = person_with_id(-1);
    ASSERT_TRUE(database.add_person(person));
    EXPECT_EQ(person->get_index(), 0);
    // The persons table is empty, yet the id is 42: the counter is shared with the histories,
    // which have just used 41.
    EXPECT_EQ(person->get_unique_id(), 42);
    EXPECT_EQ(database.get_table(table_ids::persons)->find_by_id(42), person);
}

TEST(AddingRecords, ARecordNeedingAnIdPastTheTopIsRefused)
{
    DATABASE database;
    database.set_next_unique_id(5);
    // With the greatest int32_t as the last id nothing can come after it, so each of the three
    // given ids below would need a number that does not exist.
    put<COMP_HISTORY>(database, table_ids::competition_histories, 0, INT32_MAX);
    const DATABASE_TABLE *histories = database.get_table(table_ids::competition_histories);
    for (const int32_t given : {-1, 7, INT32_MAX}) {
        COMP_HISTORY *history = new COMP_HISTORY;
        history->set_unique_id(given);
        // Reports add up across cases; clearing them lets the count of one belong to this case
        // alone.
        clear_captured_reports();
        EXPECT_FALSE(database.add_comp_history(history)) << given;
        EXPECT_EQ(count_captured_reports("No unique id is left"), 1) << given;
        // A refusal leaves everything as it was: the record's id and index, the table's count and
        // the counter. The record also stays with the caller, who deletes it.
        EXPECT_EQ(history->get_unique_id(), given);
        EXPECT_EQ(history->get_index(), -1);
        EXPECT_EQ(histories->get_count(), 1);
        EXPECT_EQ(database.get_next_unique_id(), 5);
        delete history;
    }
    EXPECT_NE(histories->find_by_id(INT32_MAX), nullptr);

    // The top id itself is still given once, to the last record a table takes.
    database.set_next_unique_id(INT32_MAX);
    // The persons table is empty, so the counter alone decides and its top value can be given.
    // After that there is no next one, and the second person is refused.
    PERSON *last = person_with_id(-1);
    ASSERT_TRUE(database.add_person(last));
    EXPECT_EQ(last->get_unique_id(), INT32_MAX);
    PERSON *none_left = person_with_id(-1);
    EXPECT_FALSE(database.add_person(none_left));
    EXPECT_EQ(database.get_table(table_ids::persons)->find_by_id(INT32_MAX), last);
    delete none_left;
}

// A replaced person is moved to the removed persons instead of being deleted, since others may
// still point to him; losing his id keeps him from being taken for a filed person.
TEST(AddingRecords, AReplacedPersonLivesOnWithoutHisUniqueId)
{
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    PERSON *old = person_with_id(500);
    // Setting index 12 in an empty table makes its count 13, so 12 is a place to replace and 20,
    // used further down, lies beyond the end.
    persons->set_record(old, 12, true);
    PERSON *young = person_with_id(501);
    database.replace_person(young, 12);
    EXPECT_EQ(persons->get_record(12), young);
    EXPECT_EQ(young->get_index(), 12);
    ASSERT_EQ(database.get_removed_persons().get_count(), 1);
    EXPECT_EQ(database.get_removed_persons().get(0), old);
    EXPECT_EQ(old->get_unique_id(), -1);

    // The person already there stays once.
    database.replace_person(young, 12);
    EXPECT_EQ(persons->get_record(12), young);
    // Were he treated as replaced by himself, the person still in the table would also be on the
    // removed list and would lose his id.
    EXPECT_EQ(database.get_removed_persons().get_count(), 1);

    // Beyond the count the table grows and no one is kept.
    PERSON *far = person_with_id(502);
    // The table grows to 21 entries and the places between stay empty; no one stood at index 20,
    // so the removed list keeps its single entry.
    database.replace_person(far, 20);
    EXPECT_EQ(persons->get_count(), 21);
    EXPECT_EQ(persons->get_record(20), far);
    EXPECT_EQ(far->get_index(), 20);
    EXPECT_EQ(database.get_removed_persons().get_count(), 1);
}

TEST(AddingRecords, StadiumChangesClubLinksAndLeagueBodies)
{
    DATABASE database;
    TEAM_BASE *team = put<TEAM_BASE>(database, table_ids::teams, 0, 60);
    STADIUM *stadiums[2] = {put<STADIUM>(database, table_ids::stadiums, 0, 70),
                            put<STADIUM>(database, table_ids::stadiums, 1, 71)};
    const QV_SHORT_DATE first_date(12, 2004);
    const QV_SHORT_DATE second_date(40, 2005);
    // The first four numbers and the last are unique ids looked up here, apart from the dates,
    // capacity and kind. Stadium 99 does not exist, so its link stays null and the record is added
    // all the same.
    ASSERT_TRUE(database.add_stadium_change(60, 71, 99, first_date, second_date, 25000, 3, 70));
    ASSERT_TRUE(database.add_stadium_change(98, 70, 71, first_date, second_date, 0, 0, -1));
    DATABASE_TABLE *changes = database.get_table(table_ids::stadium_changes);
    ASSERT_EQ(changes->get_count(), 2);
    const STADIUM_CHANGE *change = dynamic_cast<STADIUM_CHANGE *>(changes->get_record(0));
    EXPECT_EQ(change->team.get(), team);
    EXPECT_EQ(change->old_stadium.get(), stadiums[1]);
    EXPECT_EQ(change->new_stadium.get(), nullptr);
    EXPECT_EQ(change->temporary_stadium.get(), stadiums[0]);
    EXPECT_EQ(change->start_date.get_value(), first_date.get_value());
    EXPECT_EQ(change->end_date.get_value(), second_date.get_value());
    EXPECT_EQ(change->new_capacity, 25000);
    EXPECT_EQ(change->change_kind, 3);
    const STADIUM_CHANGE *teamless = dynamic_cast<STADIUM_CHANGE *>(changes->get_record(1));
    EXPECT_EQ(teamless->team.get(), nullptr);
    EXPECT_EQ(teamless->temporary_stadium.get(), nullptr);
    // Records are appended with rising ids, even when some of their links came out null.
    EXPECT_LT(change->get_unique_id(), teamless->get_unique_id());

    CLUB *clubs[2] = {put<CLUB>(database, table_ids::clubs, 0, 10),
                      put<CLUB>(database, table_ids::clubs, 1, 20)};
    // One call links both clubs: 20 gets a link to 10 with first value 0, and 10 gets one back
    // with first value 1. Both carry the 7.
    database.add_club_link(20, 10, 7);
    // Club 99 is unknown, so nothing is added on either side and club 10 keeps a single link.
    database.add_club_link(10, 99, 7);
    ASSERT_EQ(clubs[0]->get_club_link_count(), 1);
    ASSERT_EQ(clubs[1]->get_club_link_count(), 1);
    EXPECT_EQ(clubs[1]->get_club_link(0)->club, clubs[0]);
    EXPECT_EQ(clubs[1]->get_club_link(0)->values[0], 0);
    EXPECT_EQ(clubs[1]->get_club_link(0)->values[1], 7);
    EXPECT_EQ(clubs[0]->get_club_link(0)->club, clubs[1]);
    EXPECT_EQ(clubs[0]->get_club_link(0)->values[0], 1);
    EXPECT_EQ(clubs[0]->get_club_link(0)->values[1], 7);

    NATION *nation = put<NATION>(database, table_ids::nations, 0, 1);
    COMP *league = put<COMP>(database, table_ids::competitions, 0, 80);
    league->set_nation(nation);
    // The body club 30 is appended after the two clubs, at index 2. It takes its nation from
    // competition 80, and the competition points back to it.
    database.add_league_body_club(80, 30);
    // There is no competition 81; the club is still made, with neither competition nor nation.
    database.add_league_body_club(81, 31);
    DATABASE_TABLE *club_table = database.get_table(table_ids::clubs);
    ASSERT_EQ(club_table->get_count(), 4);
    const auto *body = dynamic_cast<LEAGUE_BODY_CLUB *>(club_table->get_record(2));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->get_unique_id(), 30);
    EXPECT_EQ(body->get_index(), 2);
    EXPECT_EQ(body->get_league_comp(), league);
    EXPECT_EQ(body->get_nation(), nation);
    EXPECT_EQ(league->get_league_body_club(), body);
    const auto *lone = dynamic_cast<LEAGUE_BODY_CLUB *>(club_table->get_record(3));
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->get_unique_id(), 31);
    EXPECT_EQ(lone->get_league_comp(), nullptr);
    EXPECT_EQ(lone->get_nation(), nullptr);
}

TEST(AddingRecords, RegionsListedWithoutGapsByName)
{
    DATABASE database;
    const char *names[] = {"Westmoor", "Aldbury", nullptr, "\xC9tang", "Kessel"};
    // Index 2 has no name and is skipped, which leaves a hole in the table that the list must not
    // show.
    for (int32_t i = 0; i < 5; ++i)
        if (names[i])
            put<REGION>(database, table_ids::regions, i, i)->name = names[i];
    ARRAY<REGION *, int8_t> list;
    database.get_regions(list);
    std::vector<std::string> listed;
    for (int32_t i = 0; i < list.get_count(); ++i)
        listed.push_back(text_of(list.get(i)->name));
    // Texts compare as unsigned bytes: the accented letter sorts after every plain one.
    EXPECT_EQ(listed, (std::vector<std::string>{"Aldbury", "Kessel", "Westmoor", "\xC9tang"}));

    // A list that holds entries is only sorted.
    ARRAY<REGION *, int8_t> held;
    // The entries go in as "Westmoor", then "Aldbury", and come back the other way round; the two
    // regions that were left out are not filled in.
    held.add(list.get(2));
    held.add(list.get(0));
    database.get_regions(held);
    ASSERT_EQ(held.get_count(), 2);
    EXPECT_EQ(held.get(0), list.get(0));
    EXPECT_EQ(held.get(1), list.get(2));

    // No more than the list can index.
    DATABASE big;
    // Names run against the index: region 0 is "R199" and region 199 is "R000". The list's int8_t
    // count ends at 127, so regions 0 to 126 are taken, and the last of them is 199 - 126, "R073".
    // Finding that name first shows that the list is cut in table order and sorted afterwards.
    for (int32_t i = 0; i < 200; ++i)
        put<REGION>(big, table_ids::regions, i, i)->name.format("R%03d", 199 - i);
    ARRAY<REGION *, int8_t> capped;
    big.get_regions(capped);
    ASSERT_EQ(capped.get_count(), 127);
    EXPECT_EQ(text_of(capped.get(0)->name), "R073");
}

// A database with two languages, the first of them current, and a folder that at first has no
// language file. The texts of the two begin at offsets 0 and 4 of that file.
class LanguageChoice : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base must be set up first, as it provides the root folder used on the next line.
        FILE_FIXTURE::SetUp();
        fs::create_directories(root / "db");
        folder = folder_at(root / "db");
        current = put<LANGUAGE>(database, table_ids::languages, 0, 1);
        current->name = "English";
        current->text_offset = 0;
        database.set_current_language(current);
        other = put<LANGUAGE>(database, table_ids::languages, 1, 2);
        other->name = "Deutsch";
        other->text_offset = 4;
    }

    // Kept out of SetUp so that a test can first try a change of language while the file is
    // absent.
    void write_language_file()
    {
        FILE_STREAM file;
        ASSERT_TRUE(
            file.open(folder, FILE_NAME("lang_db"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 0, 0));
        // Room for a section of twelve empty lists at either offset.
        const uint8_t texts[52] = {};
        // The later offset, 4, leaves 48 of the 52 bytes, which is four for each of the twelve
        // lists.
        ASSERT_TRUE(file.write_bytes(texts, 52));
        ASSERT_TRUE(file.close());
    }

    DATABASE database;
    FOLDER folder;
    LANGUAGE *current = nullptr;
    LANGUAGE *other = nullptr;
};

TEST_F(LanguageChoice, TheLanguageChangesOnlyWithItsTextsRead)
{
    // Without a file no texts can be read, so the change fails and the current language stays; a
    // half-made switch would leave the language and its texts apart.
    EXPECT_FALSE(database.set_language(other, &folder));
    EXPECT_EQ(database.get_current_language(), current);

    write_language_file();
    // With the file present, an offset of -1 still means no texts to read. The change must fail
    // both by record and by name.
    other->text_offset = -1;
    EXPECT_FALSE(database.set_language(other, &folder));
    EXPECT_FALSE(database.set_language("Deutsch", &folder));
    EXPECT_EQ(database.get_current_language(), current);

    other->text_offset = 4;
    // No language has this name. The literal is split because a hex escape takes in every hex
    // digit that follows: the "a" of "ais" would otherwise become part of \xE7.
    EXPECT_FALSE(database.set_language("Fran\xE7"
                                       "ais",
                                       &folder));
    EXPECT_EQ(database.get_current_language(), current);
    EXPECT_TRUE(database.set_language("Deutsch", &folder));
    EXPECT_EQ(database.get_current_language(), other);
    EXPECT_TRUE(database.set_language(current, &folder));
    EXPECT_EQ(database.get_current_language(), current);
}

TEST(AddingRecords, ClearingTheStartingTablesAndTheLeagueMinimums)
{
    DATABASE database;
    for (const int32_t id : {table_ids::starting_loans, table_ids::starting_club_debts})
        database.get_table(id)->set_record(database.get_table(id)->create_record(0), 3, true);
    database.clear_starting_loans();
    EXPECT_EQ(database.get_table(table_ids::starting_loans)->get_count(), 0);
    // Clearing the loans must leave the debts alone, so their count is checked before they are
    // cleared in turn.
    EXPECT_EQ(database.get_table(table_ids::starting_club_debts)->get_count(), 4);
    database.clear_starting_club_debts();
    EXPECT_EQ(database.get_table(table_ids::starting_club_debts)->get_count(), 0);

    database.reset_division_minimum_counts();
    DIVISION_MIN_COUNTS *counts = database.get_division_min_counts();
    ASSERT_TRUE(counts);
    // An entry is added so that the second reset has something to remove. The counts are then
    // fetched anew, because the reset may have put another object in place of the one this pointer
    // names.
    counts->by_comp.add(DIVISION_MIN_COUNT{});
    database.reset_division_minimum_counts();
    ASSERT_TRUE(database.get_division_min_counts());
    EXPECT_EQ(database.get_division_min_counts()->by_comp.get_count(), 0);
}

// Running competitions replace the plain records with the same unique id. Each takes over the
// index, nation and name of the record it replaces, and links from clubs, teams, histories and
// awards must follow it, or they would point to a record no longer in the table.
TEST(AddingRecords, RunningCompetitionsTakeThePlacesOfTheWorldsRecords)
{
    DATABASE database;
    NATION *nation = put<NATION>(database, table_ids::nations, 0, 1);
    COMP *plain[3] = {put<COMP>(database, table_ids::competitions, 0, 100),
                      put<COMP>(database, table_ids::competitions, 1, 200),
                      put<COMP>(database, table_ids::competitions, 2, 300)};
    plain[0]->set_nation(nation);
    plain[0]->set_long_name("Northern League");
    LEAGUE_BODY_CLUB *body = put<LEAGUE_BODY_CLUB>(database, table_ids::clubs, 0, 10);
    body->set_league_comp(plain[0]);
    CLUB *club = put<CLUB>(database, table_ids::clubs, 1, 11);
    // Links to the first and third competitions should move, while the team's last division points
    // to the second, which no running competition replaces.
    club->set_league_comp(plain[2]);
    TEAM *team = put<TEAM>(database, table_ids::teams, 0, 50);
    team->set_division(plain[0]);
    team->set_continental_cup(plain[2]);
    team->set_continental_cup_place(plain[2], 3);
    team->set_last_division(plain[1]);
    TEAM *side = put<TEAM>(database, table_ids::teams, 1, 51);
    side->set_division(plain[2]);
    COMP_HISTORY *history = put<COMP_HISTORY>(database, table_ids::competition_histories, 0, 70);
    history->comp = plain[2];
    AWARD *award = put<AWARD>(database, table_ids::awards, 0, 80);
    award->comp = plain[0];

    ACTUAL_COMP *league = new TEST_COMP;
    league->set_unique_id(100);
    ACTUAL_COMP *cup = new TEST_COMP;
    cup->set_unique_id(300);
    ACTUAL_COMP *twin = new TEST_COMP;
    twin->set_unique_id(100);
    ACTUAL_COMP *unknown = new TEST_COMP;
    unknown->set_unique_id(999);
    ARRAY<ACTUAL_COMP *, int32_t> list;
    // The order is mixed on purpose: by unique id the list becomes league and twin with 100, cup
    // with 300, then unknown with 999.
    for (ACTUAL_COMP *comp : {unknown, cup, league, twin})
        list.add(comp);
    // The call sorts the list itself. From here on the first and third plain records are not used
    // again, as their places have been taken.
    database.register_running_comps(list, true);

    ASSERT_EQ(list.get_count(), 4);
    EXPECT_EQ(list.get(0), league);
    // League and twin share id 100 and keep the order they were added in, so league takes the
    // place in the table and twin is reported.
    EXPECT_EQ(list.get(1), twin);
    EXPECT_EQ(list.get(2), cup);
    EXPECT_EQ(list.get(3), unknown);

    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    EXPECT_EQ(comps->get_record(0), league);
    EXPECT_EQ(league->get_index(), 0);
    EXPECT_EQ(league->get_nation(), nation);
    EXPECT_EQ(text_of(league->get_long_name()), "Northern League");
    EXPECT_EQ(comps->get_record(1), plain[1]);
    EXPECT_EQ(comps->get_record(2), cup);
    EXPECT_EQ(cup->get_index(), 2);
    // The competition with id 999 matches no record and is not appended, so the count stays at 3.
    EXPECT_EQ(comps->get_count(), 3);

    EXPECT_EQ(body->get_league_comp(), league);
    EXPECT_EQ(club->get_league_comp(), cup);
    EXPECT_EQ(team->get_division(), league);
    EXPECT_EQ(team->get_continental_cup(), cup);
    EXPECT_EQ(team->get_continental_place(), cup);
    // The stage number kept beside the link is untouched when the link moves.
    EXPECT_EQ(team->get_continental_place_stage(), 3);
    EXPECT_EQ(team->get_last_division(), plain[1]);
    // A link that was null stays null.
    EXPECT_EQ(team->get_extra_comp(), nullptr);
    EXPECT_EQ(side->get_division(), cup);
    EXPECT_EQ(history->comp, cup);
    EXPECT_EQ(award->comp, league);

    EXPECT_EQ(count_captured_reports("A second running competition has the unique id 100"), 1);
    EXPECT_EQ(count_captured_reports("The world has no competition for the running one of the unique id 999"),
              1);
    // Neither is the table's: they stay their maker's.
    delete twin;
    delete unknown;
}

namespace {

// A club that takes managers on and lets them go, noting each call.
class MANAGER_CLUB : public CLUB
{
public:
    bool add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                    uint8_t relationship_level) override
    {
        // The level arrives unsigned and is stored signed, so 255 is noted as -1.
        calls.push_back({'+', person, job, side, static_cast<int8_t>(relationship_level)});
        // The base method is not called, so the team's manager is set here; callers that ask the
        // team afterwards see the change.
        static_cast<TEAM *>(get_first_team())->set_manager(person);
        return true;
    }
    bool remove_person(PERSON *person, uint8_t job, TEAM_BASE *side, bool full_removal) override
    {
        calls.push_back({'-', person, job, side, full_removal ? int8_t(1) : int8_t(0)});
        static_cast<TEAM *>(get_first_team())->set_manager(nullptr);
        return true;
    }

    struct CALL
    {
        char what;
        PERSON *person;
        uint8_t job;
        TEAM_BASE *side;
        // Holds the relationship level for a "+" call and whether the removal was full, 1 or 0,
        // for a "-" call.
        int8_t last;
        // The defaulted comparison lets whole lists of calls be compared, order included.
        bool operator==(const CALL &) const = default;
    };
    std::vector<CALL> calls;
};

} // namespace

TEST(AddingRecords, AHumanManagerIsFiledWithNewDataAndTakesOverTheClub)
{
    DATABASE database;
    QV_DATE today;
    today.set_date_and_time(1500, 14, 8, 2004, 0);
    database.set_current_date(today);
    // A record already at index 0 makes the manager's own data land at index 1, so the test can
    // tell a new record from the one found there.
    put<PERSON_DATA>(database, table_ids::person_data, 0, 3);
    database.set_next_unique_id(20);

    MANAGER_CLUB club;
    TEAM first_team(0, &club, 1);
    // The club finds its first team through this list, and both overridden methods set the manager
    // on that team, so it has to be in place before the club is used.
    club.get_teams().add(&first_team);
    PERSON *previous = create_person(person_kinds::actual_non_player);
    // He is filed in no table, which is why the test deletes him itself once the swap has been
    // checked.
    previous->set_unique_id(2);
    first_team.set_manager(previous);

    auto *manager = new HUMAN_NON_PLAYER;
    // Neither name is in a table yet; adding the manager has to file them along with him.
    manager->set_first_name(new PERSON_NAME);
    manager->set_second_name(new PERSON_NAME);
    ASSERT_TRUE(database.add_human_manager(manager, &club));

    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    EXPECT_EQ(persons->get_record(manager->get_index()), manager);
    EXPECT_EQ(database.get_table(table_ids::first_names)->get_record(0), manager->get_first_name(nullptr));
    EXPECT_EQ(database.get_table(table_ids::second_names)->get_record(0), manager->get_second_name(nullptr));
    // The person and his two names take 20 to 22; his data the next two, in that order.
    NON_PLAYING_DATA *staff_data = manager->get_staff_data();
    PERSON_DATA *person_data = manager->get_person_data();
    ASSERT_TRUE(staff_data && person_data);
    EXPECT_EQ(staff_data->get_unique_id(), 23);
    EXPECT_EQ(person_data->get_unique_id(), 24);
    EXPECT_EQ(database.get_next_unique_id(), 25);
    EXPECT_EQ(database.get_table(table_ids::non_playing_data)->get_record(staff_data->get_index()), staff_data);
    EXPECT_EQ(database.get_table(table_ids::person_data)->get_record(1), person_data);
    // New data starts in the middle ground of 10 for each attribute; the person's attributes are
    // numbered from 1, not 0.
    for (const uint8_t attribute : staff_data->attributes)
        EXPECT_EQ(attribute, 10);
    for (int32_t n = 1; n <= 7; ++n)
        EXPECT_EQ(person_data->get_attribute(n), 10) << n;
    EXPECT_EQ(person_data->get_extra(), 0);
    EXPECT_EQ(manager->get_club_team_date().get_value(), QV_SHORT_DATE(today).get_value());

    // The old manager must leave before the new one comes: the removal sets the team's manager to
    // null, and in the other order it would wipe out the newcomer. The removal is full, and the
    // new man's level is 255, noted as -1.
    const std::vector<MANAGER_CLUB::CALL> swapped = {{'-', previous, 16, nullptr, 1},
                                                     {'+', manager, 16, nullptr, -1}};
    EXPECT_EQ(club.calls, swapped);
    delete previous;

    // A second manager, whom the registry already filed, with no club and no names: the
    // tables hold him once.
    auto *filed = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(filed);
    // Taken after he was filed, so an equal count later means that he was not added a second time.
    const int32_t count = persons->get_count();
    ASSERT_TRUE(database.add_human_manager(filed, nullptr));
    EXPECT_EQ(persons->get_count(), count);
    EXPECT_EQ(database.get_table(table_ids::first_names)->get_count(), 1);
    // The counter stood at 25, and with no names to file and the person already in his table, only
    // the two data records draw from it.
    EXPECT_EQ(filed->get_staff_data()->get_unique_id(), 25);
    EXPECT_EQ(filed->get_person_data()->get_unique_id(), 26);
}
