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

int32_t PLAYER::get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                  const int32_t *choices, int32_t min_value, int64_t role_bits,
                                  int64_t role_extra, int32_t role_flags, uint16_t second_position,
                                  int32_t strict) const
{
    return 0;
}

uint8_t PLAYER::get_injury_proneness(bool with_fitness) const
{
    const int32_t stored = get_data_value(61);
    if (!with_fitness)
        return static_cast<uint8_t>(stored);
    return static_cast<uint8_t>(stored + (10000 - get_fitness(false)) / 500);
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
