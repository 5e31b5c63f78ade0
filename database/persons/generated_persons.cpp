#include "database/persons/generated_persons.h"

#include "foundation/raw_string.h"

namespace {

// A generated person has no name until he is made a full one.
void virtual_label(RAW_STRING &output)
{
    output.translate("Virtual non player", 0);
}

// Before his club's season a youth player is short of fitness; a youth player's club
// comes with his real person's contracts, and without a club he is fully fit.
int16_t youth_fitness(bool as_percent)
{
    return as_percent ? 100 : 10000;
}

} // namespace

void VIRTUAL_NON_PLAYER::get_label_text(RAW_STRING &output) const
{
    virtual_label(output);
}

void VIRTUAL_PLAYER::get_label_text(RAW_STRING &output) const
{
    virtual_label(output);
}

bool VIRTUAL_NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                              int32_t index, bool host)
{
    if (!whole)
        return true;
    return NON_PLAYER::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool VIRTUAL_NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!whole)
        return true;
    return write_type_code(stream, whole, person_kinds::virtual_non_player) &&
           NON_PLAYER::save(stream, false, host) && PERSON::save(stream, false, host);
}

bool VIRTUAL_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                          int32_t index, bool host)
{
    if (!whole)
        return true;
    return PLAYER::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool VIRTUAL_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!whole)
        return true;
    return write_type_code(stream, whole, person_kinds::virtual_player) &&
           PLAYER::save(stream, false, host) && PERSON::save(stream, false, host);
}

bool YOUTH_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                        bool host)
{
    if (!whole)
        return true;
    return PLAYER::load(stream, false, database, table_id, index, host) &&
           ACTUAL_PERSON::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool YOUTH_PLAYER::resolve(bool whole, DATABASE &database, bool host)
{
    if (!whole)
        return true;
    return PLAYER::resolve(false, database, host) && ACTUAL_PERSON::resolve(false, database, host);
}

int16_t YOUTH_PLAYER::get_fitness(bool as_percent) const
{
    return youth_fitness(as_percent);
}

int16_t YOUTH_PLAYER::get_match_fitness(bool as_percent) const
{
    return youth_fitness(as_percent);
}

int16_t YOUTH_PLAYER::get_average_fitness(bool as_percent) const
{
    return youth_fitness(as_percent);
}

bool YOUTH_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!whole)
        return true;
    return write_type_code(stream, whole, person_kinds::youth_player) && PLAYER::save(stream, false, host) &&
           ACTUAL_PERSON::save(stream, false, host) && PERSON::save(stream, false, host);
}
