// The resolving pass: once a file's last block is read, the indices the records kept
// become the records they name. The file just read decides which tables it can have
// filled, and so which resolvers act.
#include "database/database.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "database/record_cast.h"

namespace {

namespace phases {
constexpr uint8_t saved_game = 0;
constexpr uint8_t world = 1;
constexpr uint8_t people = 2;
} // namespace phases

// The world's tables come from the world file and the saved game; the persons, their
// names and data from the people file and the saved game.
enum class TABLE_SOURCE
{
    world,
    people
};

bool phase_serves(uint8_t phase, TABLE_SOURCE source)
{
    if (phase == phases::saved_game)
        return true;
    return source == TABLE_SOURCE::world ? phase == phases::world : phase == phases::people;
}

DATABASE_RECORD *resolved_entry(const DATABASE &database, int32_t table_id, int32_t index)
{
    if (index == -1)
        return nullptr;
    // An index at or past the count names a record the file did not keep; only a
    // negative one is damage worth a warning.
    if (index < -1) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return database.get_table(table_id)->get_record(index);
}

// A person of the persons table, asked of the record itself: the cast across the
// persons' shared base would be the dearest part of resolving every squad and staff list.
PERSON *person_entry(const DATABASE &database, int32_t index)
{
    DATABASE_RECORD *record = resolved_entry(database, table_ids::persons, index);
    return record ? record->get_person_record() : nullptr;
}

template <class T>
bool resolve_field(const DATABASE &database, STORED_REFERENCE<T> &field, int32_t table_id,
                   TABLE_SOURCE source)
{
    if (!phase_serves(database.get_load_phase(), source))
        return false;
    if (!field.is_resolved())
        field.set(record_as<T>(resolved_entry(database, table_id, field.get_stored_index())));
    return true;
}

template <class T>
bool resolve_person_as(const DATABASE &database, STORED_REFERENCE<T> &field, T *(*cast)(PERSON *))
{
    if (!phase_serves(database.get_load_phase(), TABLE_SOURCE::people))
        return false;
    if (!field.is_resolved())
        field.set(cast(person_entry(database, field.get_stored_index())));
    return true;
}

} // namespace

void DATABASE::resolve_tables(uint8_t phase)
{
    load_phase = phase;
    if (phase == phases::saved_game || phase == phases::world) {
        if (!current_language.is_resolved())
            current_language.set(dynamic_cast<LANGUAGE *>(
                resolved_entry(*this, table_ids::languages, current_language.get_stored_index())));
    }
    // The injury table is not visited: its records refer to nothing.
    for (const int32_t table_id : table_order)
        if (table_id != table_ids::injuries)
            get_table(table_id)->resolve_all(*this, host_flag != 0);
    // A client's world holds no persons, so its links have nothing to name.
    if (host_flag)
        person_language_links->resolve_table(*this);
}

bool DATABASE::resolve_award(STORED_REFERENCE<AWARD> &field)
{
    return resolve_field(*this, field, table_ids::awards, TABLE_SOURCE::world);
}

bool DATABASE::resolve_city(STORED_REFERENCE<CITY> &field)
{
    return resolve_field(*this, field, table_ids::cities, TABLE_SOURCE::world);
}

bool DATABASE::resolve_club(STORED_REFERENCE<CLUB> &field)
{
    return resolve_field(*this, field, table_ids::clubs, TABLE_SOURCE::world);
}

bool DATABASE::resolve_comp(STORED_REFERENCE<COMP> &field)
{
    return resolve_field(*this, field, table_ids::competitions, TABLE_SOURCE::world);
}

bool DATABASE::resolve_comp_history(STORED_REFERENCE<COMP_HISTORY> &field)
{
    return resolve_field(*this, field, table_ids::competition_histories, TABLE_SOURCE::world);
}

bool DATABASE::resolve_continent(STORED_REFERENCE<CONTINENT> &field)
{
    return resolve_field(*this, field, table_ids::continents, TABLE_SOURCE::world);
}

bool DATABASE::resolve_injury(STORED_REFERENCE<INJURY> &field)
{
    return resolve_field(*this, field, table_ids::injuries, TABLE_SOURCE::world);
}

bool DATABASE::resolve_language(STORED_REFERENCE<LANGUAGE> &field)
{
    return resolve_field(*this, field, table_ids::languages, TABLE_SOURCE::world);
}

bool DATABASE::resolve_nation(STORED_REFERENCE<NATION> &field)
{
    return resolve_field(*this, field, table_ids::nations, TABLE_SOURCE::world);
}

bool DATABASE::resolve_region(STORED_REFERENCE<REGION> &field)
{
    return resolve_field(*this, field, table_ids::regions, TABLE_SOURCE::world);
}

bool DATABASE::resolve_sponsor(STORED_REFERENCE<SPONSOR> &field)
{
    return resolve_field(*this, field, table_ids::sponsors, TABLE_SOURCE::world);
}

bool DATABASE::resolve_stadium(STORED_REFERENCE<STADIUM> &field)
{
    return resolve_field(*this, field, table_ids::stadiums, TABLE_SOURCE::world);
}

bool DATABASE::resolve_stage_name(STORED_REFERENCE<STAGE_NAME> &field)
{
    return resolve_field(*this, field, table_ids::stage_names, TABLE_SOURCE::world);
}

bool DATABASE::resolve_team(STORED_REFERENCE<TEAM_BASE> &field)
{
    return resolve_field(*this, field, table_ids::teams, TABLE_SOURCE::world);
}

bool DATABASE::resolve_weather(STORED_REFERENCE<WEATHER> &field)
{
    return resolve_field(*this, field, table_ids::weather, TABLE_SOURCE::world);
}

bool DATABASE::resolve_first_name(STORED_REFERENCE<PERSON_NAME> &field)
{
    return resolve_field(*this, field, table_ids::first_names, TABLE_SOURCE::people);
}

bool DATABASE::resolve_second_name(STORED_REFERENCE<PERSON_NAME> &field)
{
    return resolve_field(*this, field, table_ids::second_names, TABLE_SOURCE::people);
}

bool DATABASE::resolve_common_name(STORED_REFERENCE<PERSON_NAME> &field)
{
    return resolve_field(*this, field, table_ids::common_names, TABLE_SOURCE::people);
}

bool DATABASE::resolve_person(STORED_REFERENCE<PERSON> &field)
{
    if (!phase_serves(get_load_phase(), TABLE_SOURCE::people))
        return false;
    if (!field.is_resolved())
        field.set(person_entry(*this, field.get_stored_index()));
    return true;
}

bool DATABASE::resolve_non_playing_data(STORED_REFERENCE<NON_PLAYING_DATA> &field)
{
    return resolve_field(*this, field, table_ids::non_playing_data, TABLE_SOURCE::people);
}

bool DATABASE::resolve_playing_data(STORED_REFERENCE<PLAYING_DATA> &field)
{
    return resolve_field(*this, field, table_ids::playing_data, TABLE_SOURCE::people);
}

bool DATABASE::resolve_person_data(STORED_REFERENCE<PERSON_DATA> &field)
{
    return resolve_field(*this, field, table_ids::person_data, TABLE_SOURCE::people);
}

bool DATABASE::resolve_player(STORED_REFERENCE<PLAYER> &field)
{
    return resolve_person_as(*this, field, &PERSON::as_player);
}

bool DATABASE::resolve_non_player(STORED_REFERENCE<NON_PLAYER> &field)
{
    return resolve_person_as(*this, field, &PERSON::as_non_player);
}
