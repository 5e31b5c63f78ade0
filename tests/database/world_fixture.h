// A small invented world with a record in every table a world file or a saved game holds,
// the records naming each other as a real world's do, for the tests and the fuzz seeds of
// the database files.
#pragma once

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "database/persons/starting_records.h"

#include <cstdint>
#include <initializer_list>

namespace world_fixture {

// The unique ids of the fixture's records, each table's in ascending order.
namespace ids {
// Paired by position with the names in fill_world: 4 becomes Sylvan and 8 Brettic.
constexpr int32_t languages[] = {4, 8};
constexpr int32_t nations[] = {390, 400};
// The last club is the league body the game builds in, when the world holds it.
constexpr int32_t clubs[] = {738, 1903, 2307, 5000, 10000000};
// Team i belongs to club i and plays at stadium i, so 765 goes with club 738. The lists must
// therefore keep matching order; the fifth club gets no team.
constexpr int32_t teams[] = {765, 1903, 2307, 5000};
constexpr int32_t comps[] = {40, 1301432};
constexpr int32_t stadiums[] = {102969, 200000, 200001, 200002};
constexpr int32_t sponsors[] = {5, 12};
constexpr int32_t stage_names[] = {3, 20000000};
} // namespace ids

// Looks a record up by its position in the table, not by its unique id. The cast gives null when
// the record there is of another type than T.
template <class T> T *record_at(const DATABASE &database, int32_t table_id, int32_t index)
{
    return dynamic_cast<T *>(database.get_table(table_id)->get_record(index));
}

// Appends at the current count, so records stand in the order they were put. That lets position i
// stand for entry i of an id list, provided the table started empty. The result has the base type,
// and callers cast it back to the type they have just created.
inline DATABASE_RECORD *put(DATABASE &database, int32_t table_id, DATABASE_RECORD *record, int32_t unique_id)
{
    DATABASE_TABLE *table = database.get_table(table_id);
    record->set_unique_id(unique_id);
    table->set_record(record, table->get_count(), true);
    return record;
}

// With body_club the world already holds club 10000000, and a load builds nothing in.
// Club 738 plays at stadium 102969; club 5000 is of nation 390 and has no league.
inline void fill_world(DATABASE &database, bool body_club)
{
    using namespace table_ids;
    // Records are made before those that point at them: the continent before the nations, the
    // nations before competitions and clubs, clubs and stadiums before teams. Later lookups go by
    // position from zero, so these tables must be empty on entry.
    put(database, awards, new AWARD, 3);
    put(database, cities, new CITY, 11);
    CONTINENT *continent = static_cast<CONTINENT *>(put(database, continents, new CONTINENT, 2));
    put(database, injuries, new INJURY, 6);
    put(database, media_sources, new MEDIA_SOURCE, 7);
    const char *language_names[] = {"Sylvan", "Brettic"};
    for (int32_t i = 0; i < 2; ++i) {
        LANGUAGE *language =
            static_cast<LANGUAGE *>(put(database, languages, new LANGUAGE, ids::languages[i]));
        language->name = RAW_STRING(language_names[i]);
    }
    for (const int32_t id : ids::nations) {
        NATION *nation = static_cast<NATION *>(put(database, nations, new NATION, id));
        nation->set_continent(continent);
    }
    // Position 0 is nation 390, which the competitions and clubs below are all given.
    NATION *nation = record_at<NATION>(database, nations, 0);
    for (const int32_t table_id : {first_names, second_names, common_names})
        put(database, table_id, new PERSON_NAME, 15);
    put(database, regions, new REGION, 19);
    for (const int32_t id : ids::sponsors)
        put(database, sponsors, new SPONSOR, id);
    for (const int32_t id : ids::stadiums) {
        STADIUM *stadium = static_cast<STADIUM *>(put(database, stadiums, new STADIUM, id));
        stadium->capacity = 750;
    }
    for (const int32_t id : ids::stage_names)
        put(database, stage_names, new STAGE_NAME, id);
    for (const int32_t id : ids::comps) {
        COMP *comp = static_cast<COMP *>(put(database, competitions, new COMP, id));
        comp->set_nation(nation);
    }
    // The body club is last in its list, so leaving it out shifts no other club's position.
    const int32_t club_count = body_club ? 5 : 4;
    for (int32_t i = 0; i < club_count; ++i) {
        CLUB *club = static_cast<CLUB *>(put(database, clubs, new CLUB, ids::clubs[i]));
        club->set_nation(nation);
    }
    for (int32_t i = 0; i < 4; ++i) {
        CLUB *club = record_at<CLUB>(database, clubs, i);
        // The link runs both ways: the team is built with its club, and the club's own team list
        // receives the team at the end of the pass.
        TEAM *team = static_cast<TEAM *>(
            put(database, teams, new TEAM(TEAM_BASE::first_team, club, 0), ids::teams[i]));
        team->set_reputation(1);
        team->set_stadium(record_at<STADIUM>(database, stadiums, i));
        // At i = 3 the club is 5000 and its team is given no division; the other three teams get
        // competition 40.
        if (ids::clubs[i] != 5000)
            team->set_division(record_at<COMP>(database, competitions, 0));
        club->get_teams().add(team);
    }
    STADIUM_CHANGE *change =
        static_cast<STADIUM_CHANGE *>(put(database, stadium_changes, new STADIUM_CHANGE, 1));
    change->team.set(record_at<TEAM_BASE>(database, teams, 1));
    // The table id needs its qualifier: the new variable is already in scope inside its own
    // initializer and would hide the plain name.
    WEATHER *weather = static_cast<WEATHER *>(put(database, table_ids::weather, new WEATHER, 27));
    // Start days run 10, 11 and so on, so one period can be told from another.
    for (int32_t i = 0; i < WEATHER::period_count; ++i)
        weather->periods[i].start_day = static_cast<int16_t>(10 + i);
    put(database, player_types, new PLAYER_TYPE, 35);
    put(database, person_award_histories, new PERSON_AWARD_HISTORY, 12);
    put(database, competition_histories, new COMP_HISTORY, 26);
    put(database, starting_loans, new STARTING_LOAN, 29);
    put(database, starting_injuries, new STARTING_INJURY, 30);
    put(database, starting_confidence, new STARTING_CONFIDENCE, 31);
    put(database, starting_future_transfers, new STARTING_FUTURE_TRANSFER, 32);
    put(database, starting_club_debts, new STARTING_CLUB_DEBT, 33);
    // The person is not set here, because persons come only with add_persons, which completes this
    // link.
    PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
    link->language = record_at<LANGUAGE>(database, languages, 0);
    link->level = 3;
    database.get_person_language_links().add(link);
    database.set_current_language(record_at<LANGUAGE>(database, languages, 1));
}

// The persons and their data a saved game holds besides the world.
inline void add_persons(DATABASE &database)
{
    using namespace table_ids;
    // In this order the persons get ids 100, 101 and 102, so the player is at position 0.
    const int8_t kinds[] = {person_kinds::actual_player, person_kinds::actual_non_player,
                            person_kinds::official};
    for (int32_t i = 0; i < 3; ++i)
        put(database, persons, create_person(kinds[i]), 100 + i);
    put(database, person_data, new PERSON_DATA, 13);
    put(database, playing_data, new PLAYING_DATA, 11);
    put(database, non_playing_data, new NON_PLAYING_DATA, 10);
    // Takes the link fill_world added, so fill_world must have run on this database first.
    database.get_person_language_links().get(0)->person = record_at<PERSON>(database, persons, 0);
}

} // namespace world_fixture
