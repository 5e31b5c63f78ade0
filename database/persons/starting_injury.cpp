/*
 * Reads, writes and links one starting injury record. Loading takes the fields in exactly the
 * order in which saving writes them, then lets load_and_file finish the record and enter it under
 * the starting injuries table. The person and the injury kind become usable only once resolve has
 * run with their tables filled.
 */
#include "database/persons/starting_injury.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "database/persons/person.h"
#include "database/stored_reference_stream.h"
#include "foundation/data_stream.h"

bool STARTING_INJURY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                           int32_t index, bool host)
{
    if (!read_reference(person, stream) || !read_reference(injury, stream) || !start_date.unpack(stream) ||
        !end_date.unpack(stream) || !stream.read_char(recurring_only) || !stream.read_char(recurring) ||
        !stream.read_char(recurring_level))
        return false;
    return load_and_file(stream, database, table_ids::starting_injuries, index, host);
}

bool STARTING_INJURY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // The negative levels survive the cast: -1 is written as the byte 255 and reads back as -1.
    return write_type_code(stream, whole, 0) && write_reference(person, stream) &&
           write_reference(injury, stream) && start_date.pack(stream) && end_date.pack(stream) &&
           stream.write_char(recurring_only) && stream.write_char(recurring) &&
           stream.write_char(uint8_t(recurring_level)) && DATABASE_RECORD::save(stream, false, host);
}

bool STARTING_INJURY::resolve(bool whole, DATABASE &database, bool host)
{
    // Each resolver acts only in the phases whose file filled its table; the other
    // reference keeps its index for a later pass.
    database.resolve_person(person);
    database.resolve_injury(injury);
    // The result is true even when a reference is still waiting for its table.
    return true;
}
