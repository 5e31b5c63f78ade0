#include "database/persons/person.h"

#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/light_persons.h"
#include "foundation/data_stream.h"
#include "database/link_properties.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/people/injury_manager.h"

#include <new>
#include <typeinfo>

bool PERSON::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    uint8_t stored_flags = 0;
    if (!stream.read_char(stored_flags))
        return false;
    flags = stored_flags;
    return load_and_file(stream, database, table_ids::persons, index, host);
}

bool PERSON::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return stream.write_char(flags) && DATABASE_RECORD::save(stream, false, host);
}

namespace {

constexpr uint32_t person_key = 0x70657273u; // 'pers'

} // namespace

bool PERSON::get_link_properties(PROPERTY_LIST &properties, int8_t variant) const
{
    set_record_link_properties(properties, person_key, get_index());
    return true;
}

ACTUAL_PERSON *PERSON::as_actual_person(PERSON *person)
{
    // Asked of every person by the daily passes: each kind answers through its own getter,
    // sparing the cast across the persons' shared base.
    return person ? person->get_actual_person() : nullptr;
}

ACTUAL_PLAYER *PERSON::as_actual_player(PERSON *person)
{
    return person ? person->get_actual_player() : nullptr;
}

ACTUAL_NON_PLAYER *PERSON::as_actual_non_player(PERSON *person)
{
    return person ? person->get_actual_non_player() : nullptr;
}

PLAYER *PERSON::as_player(PERSON *person)
{
    // Asked for every player of every squad a match weighs: a player of the world answers
    // through his own getter, sparing the cast across the persons' shared base.
    if (ACTUAL_PLAYER *actual = person ? person->get_actual_player() : nullptr)
        return actual;
    return dynamic_cast<PLAYER *>(person);
}

NON_PLAYER *PERSON::as_non_player(PERSON *person)
{
    // The judge of every player a squad pick weighs: staff of the world answer through
    // their own getter.
    if (ACTUAL_NON_PLAYER *actual = person ? person->get_actual_non_player() : nullptr)
        return actual;
    // A player of the world and nothing more, whose wage guideline asks, is no staff.
    if (person && typeid(*person) == typeid(ACTUAL_PLAYER))
        return nullptr;
    return dynamic_cast<NON_PLAYER *>(person);
}

HUMAN_NON_PLAYER *PERSON::as_human_non_player(PERSON *person)
{
    return dynamic_cast<HUMAN_NON_PLAYER *>(person);
}

VIRTUAL_PLAYER *PERSON::as_virtual_player(PERSON *person)
{
    return dynamic_cast<VIRTUAL_PLAYER *>(person);
}

OFFICIAL *PERSON::as_official(PERSON *person)
{
    return dynamic_cast<OFFICIAL *>(person);
}

RETIRED_PERSON *PERSON::as_retired_person(PERSON *person)
{
    return dynamic_cast<RETIRED_PERSON *>(person);
}

CLIENT_PERSON *PERSON::as_client_person(PERSON *person)
{
    return dynamic_cast<CLIENT_PERSON *>(person);
}

PERSON *create_person(int8_t code)
{
    switch (code) {
    case person_kinds::actual_non_player:
        return new ACTUAL_NON_PLAYER;
    case person_kinds::actual_player:
        return new ACTUAL_PLAYER;
    case person_kinds::actual_player_and_non_player:
        return new ACTUAL_PLAYER_AND_NON_PLAYER;
    case person_kinds::official:
        return new OFFICIAL;
    case person_kinds::retired_person:
        return new RETIRED_PERSON;
    case person_kinds::virtual_non_player:
        return new VIRTUAL_NON_PLAYER;
    case person_kinds::virtual_player:
        return new VIRTUAL_PLAYER;
    case person_kinds::youth_player:
        return new YOUTH_PLAYER;
    case person_kinds::human_non_player:
        return new HUMAN_NON_PLAYER;
    default:
        return nullptr;
    }
}

bool PERSON::has_team_season_started() const
{
    return ::has_team_season_started(get_club_team());
}

TEAM_BASE *PERSON::get_contract_first_team() const
{
    const CONTRACT *contract = get_main_contract();
    const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
    return employer ? employer->get_first_team() : nullptr;
}

DEL_ARRAY<DATA_STREAM_CLIENT *, int32_t> *PERSON::get_injury_history() const
{
    const INJURY_MANAGER *manager = get_injury_manager();
    return manager ? manager->get_injury_history(this) : nullptr;
}
