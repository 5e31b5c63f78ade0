#include "database/persons/person_parts.h"

#include "database/clubs/team_container.h"

bool PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    return !whole || PERSON::load(stream, false, database, table_id, index, host);
}

bool PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return !whole || PERSON::save(stream, false, host);
}

bool NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                      bool host)
{
    return !whole || PERSON::load(stream, false, database, table_id, index, host);
}

bool NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return !whole || PERSON::save(stream, false, host);
}

bool ACTUAL_PERSON::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                         bool host)
{
    return !host || date_of_birth.unpack(stream);
}

bool ACTUAL_PERSON::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return !host || date_of_birth.pack(stream);
}

void ACTUAL_PERSON::replace_contract(CONTRACT *new_contract, CONTRACT *old_contract)
{
    for (int32_t i = 0; i < contracts.get_count(); ++i)
        if (contracts.get(i) == old_contract) {
            contracts.set(new_contract, i, true);
            return;
        }
}

void ACTUAL_PERSON::drop_removed_references()
{
    // An employment with a club that has left the world is over.
    for (int32_t i = contracts.get_count() - 1; i >= 0; --i) {
        const CONTRACT *contract = contracts.get(i);
        if (contract && contract->employer && contract->employer->get_index() < 0)
            contracts.remove(i, true, true);
    }
}
