/*
 * Moves a manager's delegation choices between memory and two kinds of stream. The file pair
 * stores each side's staff member as a bare table index, while the message pair looks up the
 * person and leaves the reference to the database's own reader and writer. Both pairs share the
 * helpers for the four flag bytes, so the byte order is set in one place for each direction. Both
 * readers fill a local object and copy it over this one only after the last side has been read, so
 * a failed read leaves the current choices untouched.
 */
#include "database/persons/staff_options.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"

namespace {

// The kind byte of a person reference that carries the index alone.
constexpr uint8_t index_only_reference = 0;

} // namespace

STAFF_OPTIONS::STAFF_OPTIONS()
{
    set_defaults();
}

void STAFF_OPTIONS::set_defaults()
{
    assistant_handles_training = 0;
    assistant_arranges_friendlies = 0;
    // The values follow the field order of TEAM_ENTRY: renewals, friendlies, staff, human control,
    // current tactics. Here {0, 0, -1, 1, 0} means no staff member and the human in control;
    // reordering the fields would silently change all three rows.
    team[0] = TEAM_ENTRY{0, 0, -1, 1, 0};
    team[1] = TEAM_ENTRY{0, 1, -1, 0, 0};
    team[2] = TEAM_ENTRY{1, 1, -1, 0, 0};
}

bool STAFF_OPTIONS::write_entry_flags(DATA_STREAM &stream, const TEAM_ENTRY &entry) const
{
    // The staff index lies between these flags in the struct but follows all four in the stream.
    // The order must match read_entry_flags.
    return stream.write_char(entry.renewals_by_assistant) && stream.write_char(entry.coach_takes_friendlies) &&
           stream.write_char(entry.human_controls) && stream.write_char(entry.use_current_tactics);
}

bool STAFF_OPTIONS::read_entry_flags(DATA_STREAM &stream, TEAM_ENTRY &entry)
{
    return stream.read_char(entry.renewals_by_assistant) && stream.read_char(entry.coach_takes_friendlies) &&
           stream.read_char(entry.human_controls) && stream.read_char(entry.use_current_tactics);
}

bool STAFF_OPTIONS::write(DATA_STREAM &stream) const
{
    if (!stream.write_char(assistant_handles_training) || !stream.write_char(assistant_arranges_friendlies))
        return false;
    // A negative index is stored as -1, so -7 goes out as -1.
    for (const TEAM_ENTRY &entry : team)
        if (!write_entry_flags(stream, entry) || !stream.write_long(entry.staff < 0 ? -1 : entry.staff) ||
            !stream.write_char(index_only_reference))
            return false;
    return true;
}

bool STAFF_OPTIONS::read(DATA_STREAM &stream)
{
    STAFF_OPTIONS read_options;
    if (!stream.read_char(read_options.assistant_handles_training) ||
        !stream.read_char(read_options.assistant_arranges_friendlies))
        return false;
    for (TEAM_ENTRY &entry : read_options.team) {
        uint8_t kind = 0;
        if (!read_entry_flags(stream, entry) || !stream.read_long(entry.staff) || !stream.read_char(kind))
            return false;
        // Any other form carries names after the index, which a file never holds.
        if (kind != index_only_reference)
            return false;
        // Only the lower end is checked, as the person table may not have loaded yet;
        // write_message compares the index with the table's count before using it.
        if (entry.staff < -1)
            entry.staff = -1;
    }
    *this = read_options;
    return true;
}

bool STAFF_OPTIONS::write_message(DATA_STREAM &stream, const DATABASE &database) const
{
    if (!stream.write_char(assistant_handles_training) || !stream.write_char(assistant_arranges_friendlies))
        return false;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (const TEAM_ENTRY &entry : team) {
        // Stays null when the table is absent, the index is -1 or past the end, or the record is
        // not a PERSON; the side is still written, with a null reference.
        const PERSON *staff = nullptr;
        if (persons && entry.staff >= 0 && entry.staff < persons->get_count())
            staff = dynamic_cast<const PERSON *>(persons->get_record(entry.staff));
        if (!write_entry_flags(stream, entry) ||
            !database.write_person_reference(staff, stream, index_only_reference))
            return false;
    }
    return true;
}

bool STAFF_OPTIONS::read_message(DATA_STREAM &stream, DATABASE &database)
{
    STAFF_OPTIONS read_options;
    if (!stream.read_char(read_options.assistant_handles_training) ||
        !stream.read_char(read_options.assistant_arranges_friendlies))
        return false;
    for (TEAM_ENTRY &entry : read_options.team) {
        PERSON *staff = nullptr;
        if (!read_entry_flags(stream, entry) || !database.read_person_reference(staff, stream))
            return false;
        entry.staff = staff ? staff->get_index() : -1;
    }
    *this = read_options;
    return true;
}
