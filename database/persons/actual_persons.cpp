/*
 * Stores, restores and copies a person who is both player and staff member by running his parts in
 * turn, stopping at the first that fails. Load and save must keep the same order of parts, or each
 * would read another's bytes.
 */
#include "database/persons/actual_persons.h"

#include "foundation/data_stream.h"

bool ACTUAL_PLAYER_AND_NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                                        int32_t index, bool host)
{
    if (!whole)
        return true;
    // False limits each part to its own fields, so the real person both sides share is read once.
    // The type code save writes first is not read here.
    return ACTUAL_PLAYER::load(stream, false, database, table_id, index, host) &&
           ACTUAL_NON_PLAYER::load(stream, false, database, table_id, index, host) &&
           ACTUAL_PERSON::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool ACTUAL_PLAYER_AND_NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!whole)
        return true;
    return write_type_code(stream, whole, person_kinds::actual_player_and_non_player) &&
           ACTUAL_PLAYER::save(stream, false, host) && ACTUAL_NON_PLAYER::save(stream, false, host) &&
           ACTUAL_PERSON::save(stream, false, host) && PERSON::save(stream, false, host);
}

bool ACTUAL_PLAYER_AND_NON_PLAYER::resolve(bool whole, DATABASE &database, bool host)
{
    // Unlike load, this also links the parts up when whole is false.
    return ACTUAL_PLAYER::resolve(false, database, host) && ACTUAL_NON_PLAYER::resolve(false, database, host) &&
           ACTUAL_PERSON::resolve(whole, database, host);
}

void ACTUAL_PLAYER_AND_NON_PLAYER::copy_from(ACTUAL_PERSON &other)
{
    // The real person's links and contracts are taken over once: a second take would find
    // the source's lists already empty and drop the links the first had taken.
    if (ACTUAL_PLAYER *player = dynamic_cast<ACTUAL_PLAYER *>(&other))
        take_player_part(*player);
    // A source who is both gets here with his player part already taken; one who is neither
    // changes nothing.
    if (dynamic_cast<ACTUAL_NON_PLAYER *>(&other))
        copy_staff_fields(other);
    else if (dynamic_cast<ACTUAL_PLAYER *>(&other))
        ACTUAL_PERSON::copy_from(other);
}
