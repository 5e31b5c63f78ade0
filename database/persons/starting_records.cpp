/*
 * Reads, writes and links the loan, confidence and future transfer records. All three work alike:
 * load reads the record's own fields and then calls load_and_file with that record's table,
 * resolve links the references, and save writes a type code, the same fields in the same order and
 * the base record last. A field added to one side must go in at the same place on the other, or
 * everything after it in the stream shifts.
 */
#include "database/persons/starting_records.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/stored_reference_stream.h"
#include "foundation/data_stream.h"

namespace {

void forget_removed(STORED_REFERENCE<TEAM_BASE> &team)
{
    // A negative index marks a team that has left its table. It is read through the pointer, so
    // this must run while the team object still exists; a reference that holds no team is left
    // alone.
    if (team.get() && team.get()->get_index() < 0)
        team.set(nullptr);
}

} // namespace

bool STARTING_LOAN::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                         bool host)
{
    // The reads stop at the first failure, and the record is then never filed in its table.
    if (!read_reference(person, stream) || !read_reference(team, stream) || !start_date.unpack(stream) ||
        !end_date.unpack(stream))
        return false;
    return load_and_file(stream, database, table_ids::starting_loans, index, host);
}

bool STARTING_LOAN::resolve(bool whole, DATABASE &database, bool host)
{
    // Each resolver acts only in the phases whose file filled its table.
    database.resolve_person(person);
    database.resolve_team(team);
    return true;
}

bool STARTING_LOAN::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // The base part comes last because load reads the record's own fields before load_and_file.
    return write_type_code(stream, whole, 0) && write_reference(person, stream) && write_reference(team, stream) &&
           start_date.pack(stream) && end_date.pack(stream) && DATABASE_RECORD::save(stream, false, host);
}

void STARTING_LOAN::drop_removed_team()
{
    forget_removed(team);
}

bool STARTING_CONFIDENCE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                               int32_t index, bool host)
{
    if (!read_reference(person, stream) || !stream.read_short(confidence_a) || !stream.read_short(confidence_b))
        return false;
    return load_and_file(stream, database, table_ids::starting_confidence, index, host);
}

bool STARTING_CONFIDENCE::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_person(person);
    return true;
}

bool STARTING_CONFIDENCE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // The casts keep the 16 bits as they are: a confidence of 40000 goes out as -25536 and loads
    // into the unsigned field as 40000 again.
    return write_type_code(stream, whole, 0) && write_reference(person, stream) && stream.write_short(static_cast<int16_t>(confidence_a)) &&
           stream.write_short(static_cast<int16_t>(confidence_b)) && DATABASE_RECORD::save(stream, false, host);
}

bool STARTING_FUTURE_TRANSFER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                                    int32_t index, bool host)
{
    if (!read_reference(person, stream) || !read_reference(team, stream) || !date.unpack(stream) ||
        !stream.read_long(value_a) || !stream.read_long(value_b) || !stream.read_char(setting))
        return false;
    return load_and_file(stream, database, table_ids::starting_future_transfers, index, host);
}

bool STARTING_FUTURE_TRANSFER::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_person(person);
    database.resolve_team(team);
    return true;
}

bool STARTING_FUTURE_TRANSFER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // The two values are stored as 32 bits each and the setting as one byte, with no check or
    // conversion in either direction.
    return write_type_code(stream, whole, 0) && write_reference(person, stream) && write_reference(team, stream) &&
           date.pack(stream) && stream.write_long(value_a) && stream.write_long(value_b) &&
           stream.write_char(setting) && DATABASE_RECORD::save(stream, false, host);
}

void STARTING_FUTURE_TRANSFER::drop_removed_team()
{
    // Only the team is cleared; the person, date and figures stay, so the record remains in place
    // without a destination.
    forget_removed(team);
}
