// Every record class the world database reads: built by default, saved, and read back by
// its own load into the table it belongs to.
#include "record_fixture.h"

#include "../competitions/comp_fixture.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/light_persons.h"
#include "database/persons/person.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "database/persons/starting_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using record_fixture::load_after_code;
using record_fixture::saved_bytes;

namespace {

// One row of the walk. The tests call make more than once for a row, so it has to hand out a fresh
// heap record each time: one is saved, another is loaded and may end up in a table.
struct RECORD_CLASS
{
    const char *name;
    std::function<DATABASE_RECORD *()> make;
    // The table id the loader hands the record, and the table it must land in.
    int32_t table_id;
    // The first byte of the record's save. For the uncoded row it is compared with the flag byte
    // instead, which is why that row carries 0.
    int8_t code;
    // Differs from table_id in one row: a PERSON_NAME loaded with the persons id must still land
    // in first_names.
    int32_t home_table;
    // A person known only by name is never stored: its save begins with its flag byte
    // (0 when built) and no code comes before it.
    bool coded = true;
};

// Lets the tests treat both kinds of row alike. A coded record's bytes start with its code, so
// they go through load_after_code; an uncoded one has its own load called with the stream still at
// byte 0.
bool load_record(const RECORD_CLASS &c, DATABASE_RECORD &record, BYTE_STREAM &stream, DATABASE &database,
                 int32_t index, bool host)
{
    if (!c.coded)
        return record.load(stream, true, database, c.table_id, index, host);
    return load_after_code(record, stream, database, c.table_id, index, host);
}

DATABASE_RECORD *person_of_kind(int8_t code)
{
    return create_person(code);
}

// The returned function allocates on every call and the caller owns the result. The lambda's T
// pointer becomes a DATABASE_RECORD pointer when std::function returns it.
template <class T> std::function<DATABASE_RECORD *()> maker()
{
    return [] { return new T; };
}

// Records whose loads raise figures below the game's floors are built with figures a
// world file can hold unchanged.
template <class T> std::function<DATABASE_RECORD *()> side_maker()
{
    return [] {
        T *team = new T;
        // The walk saves the loaded record again and expects the same bytes, so a reputation that
        // the load raised would make the two saves differ.
        team->set_reputation(1);
        return team;
    };
}

DATABASE_RECORD *make_stadium()
{
    STADIUM *stadium = new STADIUM;
    // Set for the same reason as a side's reputation: the load has to leave the figure as it was
    // saved.
    stadium->capacity = 750;
    return stadium;
}

DATABASE_RECORD *make_weather()
{
    WEATHER *weather = new WEATHER;
    // Gives the periods different start days, 10, 11, 12 and so on. With equal days, a load that
    // mixed up two periods would still save the same bytes.
    for (int32_t i = 0; i < WEATHER::period_count; ++i)
        weather->periods[i].start_day = static_cast<int16_t>(10 + i);
    return weather;
}

std::vector<RECORD_CLASS> every_record_class()
{
    using namespace table_ids;
    // Codes 1 to 9 belong to the person kinds added below, 10 and 11 to the two sides and 12 to
    // LEAGUE_BODY_CLUB; the other rows save 0. PERSON_NAME has several rows because one class
    // serves three tables.
    std::vector<RECORD_CLASS> classes = {
        {"CLIENT_PERSON", maker<CLIENT_PERSON>(), persons, 0, persons, false},
        {"PERSON_NAME first", maker<PERSON_NAME>(), first_names, 0, first_names},
        {"PERSON_NAME second", maker<PERSON_NAME>(), second_names, 0, second_names},
        {"PERSON_NAME common", maker<PERSON_NAME>(), common_names, 0, common_names},
        {"PERSON_NAME other id", maker<PERSON_NAME>(), persons, 0, first_names},
        {"PERSON_DATA", maker<PERSON_DATA>(), person_data, 0, person_data},
        {"PLAYING_DATA", maker<PLAYING_DATA>(), playing_data, 0, playing_data},
        {"NON_PLAYING_DATA", maker<NON_PLAYING_DATA>(), non_playing_data, 0, non_playing_data},
        {"INJURY", maker<INJURY>(), injuries, 0, injuries},
        {"PLAYER_TYPE", maker<PLAYER_TYPE>(), player_types, 0, player_types},
        {"PERSON_AWARD_HISTORY", maker<PERSON_AWARD_HISTORY>(), person_award_histories, 0,
         person_award_histories},
        {"PLAYING_HISTORY", maker<PLAYING_HISTORY>(), playing_histories, 0, playing_histories},
        {"STARTING_LOAN", maker<STARTING_LOAN>(), starting_loans, 0, starting_loans},
        {"STARTING_INJURY", maker<STARTING_INJURY>(), starting_injuries, 0, starting_injuries},
        {"STARTING_CONFIDENCE", maker<STARTING_CONFIDENCE>(), starting_confidence, 0, starting_confidence},
        {"STARTING_FUTURE_TRANSFER", maker<STARTING_FUTURE_TRANSFER>(), starting_future_transfers, 0,
         starting_future_transfers},
        {"TEAM_BASE", maker<TEAM_BASE>(), teams, 0, teams},
        {"TEAM", side_maker<TEAM>(), teams, 10, teams},
        {"NATIONAL_TEAM", side_maker<NATIONAL_TEAM>(), teams, 11, teams},
        {"CLUB", maker<CLUB>(), clubs, 0, clubs},
        {"LEAGUE_BODY_CLUB", maker<LEAGUE_BODY_CLUB>(), clubs, 12, clubs},
        {"NATION", maker<NATION>(), nations, 0, nations},
        {"CONTINENT", maker<CONTINENT>(), continents, 0, continents},
        {"CITY", maker<CITY>(), cities, 0, cities},
        {"STADIUM", make_stadium, stadiums, 0, stadiums},
        {"STADIUM_CHANGE", maker<STADIUM_CHANGE>(), stadium_changes, 0, stadium_changes},
        {"STARTING_CLUB_DEBT", maker<STARTING_CLUB_DEBT>(), starting_club_debts, 0, starting_club_debts},
        {"AWARD", maker<AWARD>(), awards, 0, awards},
        {"SPONSOR", maker<SPONSOR>(), sponsors, 0, sponsors},
        {"MEDIA_SOURCE", maker<MEDIA_SOURCE>(), media_sources, 0, media_sources},
        {"LANGUAGE", maker<LANGUAGE>(), languages, 0, languages},
        {"REGION", maker<REGION>(), regions, 0, regions},
        {"WEATHER", make_weather, weather, 0, weather},
        {"COMP", maker<COMP>(), competitions, 0, competitions},
        {"ACTUAL_COMP", maker<TEST_COMP>(), competitions, 0, competitions},
        {"COMP_HISTORY", maker<COMP_HISTORY>(), competition_histories, 0, competition_histories},
        {"STAGE_NAME", maker<STAGE_NAME>(), stage_names, 0, stage_names},
    };
    // The lambda captures code by value because it is called long after the loop variable has
    // gone.
    for (int8_t code = 1; code <= 9; ++code)
        classes.push_back({"person kind", [code] { return person_of_kind(code); }, persons, code, persons});
    return classes;
}

} // namespace

// Makes a full round trip for every row, once as host and once as client: save, load into an empty
// database, check where the record landed, then save again and compare the bytes.
TEST(RecordClasses, EachSavesItsCodeFirstAndLoadsBackIntoItsTableAtTheGivenIndex)
{
    for (const RECORD_CLASS &c : every_record_class()) {
        for (const bool host : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " code " << int(c.code) << (host ? " host" : " client"));
            // A new database for each pass keeps slot 4 free and starts the unique id counter
            // afresh, which the check for 78 relies on.
            DATABASE database;
            std::unique_ptr<DATABASE_RECORD> original(c.make());
            ASSERT_TRUE(original);
            original->set_index(4);
            original->set_unique_id(77);
            const std::vector<uint8_t> bytes = saved_bytes(*original, host);
            ASSERT_FALSE(bytes.empty());
            EXPECT_EQ(static_cast<int8_t>(bytes[0]), c.code);

            std::unique_ptr<DATABASE_RECORD> loaded(c.make());
            BYTE_STREAM stream(1, bytes);
            ASSERT_TRUE(load_record(c, *loaded, stream, database, 4, host));
            // A successful load has put the record in its table, so the test gives up its own hold
            // here. Had the load failed, the assertion above would have left the function and the
            // pointer would have freed the record.
            DATABASE_RECORD *record = loaded.release();
            // The load has to use up exactly what the save wrote; a byte too many or too few would
            // put the next record of a file out of step.
            EXPECT_EQ(stream.position, static_cast<int32_t>(bytes.size()));
            EXPECT_EQ(database.get_table(c.home_table)->get_record(4), record);
            EXPECT_EQ(record->get_index(), 4);
            // The uncoded person comes back without its id, so it answers -1 instead of 77.
            EXPECT_EQ(record->get_unique_id(), c.coded ? 77 : -1);
            // Reading id 77 moves the counter one past it, to 78, so that a new record cannot
            // repeat the id. This is expected of the uncoded row as well.
            EXPECT_EQ(database.get_next_unique_id(), 78);
            EXPECT_EQ(saved_bytes(*record, host), bytes);
        }
    }
}

TEST(RecordClasses, EachLoadCutShortAnswersFalseAndFilesNothing)
{
    for (const RECORD_CLASS &c : every_record_class()) {
        SCOPED_TRACE(testing::Message() << c.name << " code " << int(c.code));
        std::unique_ptr<DATABASE_RECORD> original(c.make());
        const std::vector<uint8_t> bytes = saved_bytes(*original);
        // A coded record needs at least its code byte before load_after_code can start, so its
        // cuts begin at 1. The full length is left out because that load would succeed: a save of
        // 5 bytes is tried with 1, 2, 3 and 4.
        for (size_t length = c.coded ? 1 : 0; length < bytes.size(); ++length) {
            DATABASE database;
            // The load fails, so the record is not handed to a table and stays owned by this
            // pointer.
            std::unique_ptr<DATABASE_RECORD> loaded(c.make());
            BYTE_STREAM stream(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + length));
            EXPECT_FALSE(load_record(c, *loaded, stream, database, 0, true)) << length << " bytes";
            EXPECT_EQ(database.get_table(c.home_table)->get_count(), 0) << length << " bytes";
        }
    }
}

// Runs a save out of room at every possible byte, so a write whose failure is not passed on shows
// up whichever field it belongs to.
TEST(RecordClasses, ASaveThatCannotWriteAnswersFalse)
{
    for (const RECORD_CLASS &c : every_record_class()) {
        SCOPED_TRACE(testing::Message() << c.name << " code " << int(c.code));
        std::unique_ptr<DATABASE_RECORD> record(c.make());
        // An unlimited save gives the full length; every limit below it is at least one byte short
        // and has to make the save fail.
        const size_t length = saved_bytes(*record).size();
        for (size_t limit = 0; limit < length; ++limit) {
            BYTE_STREAM stream;
            stream.write_limit = static_cast<int32_t>(limit);
            EXPECT_FALSE(record->save(stream, true, true)) << "room for " << limit << " bytes";
        }
    }
}
