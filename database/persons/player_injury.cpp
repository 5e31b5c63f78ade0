/*
 * Stores and looks up what keeps a player out of matches. EXTRA_PLAYING_DATA holds the injuries,
 * the bans and an optional INJURY_STATUS, and passes read, resolve and write on to them. An injury
 * read from a file gets its kind linked by resolve, so that call must come between reading and
 * using the kind, while read_message links it at once. INJURY_STATUS and INJURY_HISTORY keep kinds
 * as bare indices and search through injury_at, so they need no resolve.
 */
#include "database/persons/player_injury.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "database/persons/player_ban.h"
#include "database/persons/starting_injury.h"
#include "database/stored_reference_stream.h"
#include "foundation/error_reporter.h"

namespace {

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE(0, 1900);
}

// Kinds held as indices: anything but a place in the table names none.
INJURY *injury_at(int32_t index)
{
    const DATABASE *database = get_database();
    if (!database || index < 0)
        return nullptr;
    const DATABASE_TABLE *table = database->get_table(table_ids::injuries);
    // In a table of 40 kinds, 0 to 39 are places and 40 already gives null. The cast below also
    // gives null for a record of another type.
    if (!table || index >= table->get_count())
        return nullptr;
    return dynamic_cast<INJURY *>(table->get_record(index));
}

// The byte can say up to 255 but a list takes no more than the limit: with 127, a count of 127
// passes and 128 fails before any element is made.
bool read_count(DATA_STREAM &stream, int32_t limit, uint8_t &count)
{
    return stream.read_char(count) && count <= limit;
}

} // namespace

PLAYER_INJURY::PLAYER_INJURY() : injury_date(0, 1900) {}

PLAYER_INJURY::PLAYER_INJURY(const STARTING_INJURY &starting) : PLAYER_INJURY()
{
    INJURY *kind = starting.injury.get();
    const QV_SHORT_DATE now = today();
    // Both ends count as inside: an injury that starts or ends today gives 0 and is taken on.
    // Returning here keeps the values of the default constructor, with no kind, no days out and
    // the 1900 date.
    if (!kind || starting.end_date.get_days_since(now) < 0 || starting.start_date.get_days_since(now) > 0)
        return;
    injury.set(kind);
    days_out = int16_t(starting.end_date.get_approx_days_since(now));
    // Needs days_out, so it comes after it. The fraction is cut off: 50 percent of 15 days is 7.5
    // and is stored as 7.
    light_training_day = int16_t(kind->light_training_percent * 0.01 * days_out);
    injury_date = starting.start_date;
    cause = injury_causes::none;
}

QV_SHORT_DATE PLAYER_INJURY::get_return_date() const
{
    return injury_date.add_days(days_out);
}

QV_SHORT_DATE PLAYER_INJURY::get_light_training_date() const
{
    return injury_date.add_days(light_training_day);
}

int32_t PLAYER_INJURY::get_days_left(const QV_SHORT_DATE *date) const
{
    if (!date)
        return days_out;
    const QV_SHORT_DATE back = get_return_date();
    const int32_t days = back.get_days_since(*date);
    if (days < 0)
        return date->get_approx_days_since(back);
    return days;
}

int32_t PLAYER_INJURY::get_light_training_days_left(const QV_SHORT_DATE *date) const
{
    if (!date)
        return light_training_day;
    // The sign is kept: with light training due on day 7, asking on day 10 gives -3.
    return get_light_training_date().get_days_since(*date);
}

// All but the kind, shared by the file and message forms, so a field added here and in read_rest
// reaches both. list_position is left out because add_injury gives it anew.
bool PLAYER_INJURY::write_rest(DATA_STREAM &stream) const
{
    return match.pack(stream) && injury_date.pack(stream) && stream.write_short(light_training_day) &&
           stream.write_short(days_out) && stream.write_char(cause);
}

bool PLAYER_INJURY::read_rest(DATA_STREAM &stream)
{
    return match.unpack(stream) && injury_date.unpack(stream) && stream.read_short(light_training_day) &&
           stream.read_short(days_out) && stream.read_char(cause);
}

bool PLAYER_INJURY::write_file(DATA_STREAM &stream) const
{
    return write_reference(injury, stream) && write_rest(stream);
}

bool PLAYER_INJURY::read_file(DATA_STREAM &stream)
{
    return read_reference(injury, stream) && read_rest(stream);
}

bool PLAYER_INJURY::resolve(DATABASE &database)
{
    database.resolve_injury(injury);
    return true;
}

bool PLAYER_INJURY::write_message(DATA_STREAM &stream) const
{
    return DATABASE::write_record_reference_16(injury.get(), stream) && write_rest(stream);
}

bool PLAYER_INJURY::read_message(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    INJURY *kind = nullptr;
    if (!database || !database->read_injury_reference(kind, stream))
        return false;
    // Set before the rest is read, so if read_rest then fails the injury has its new kind beside
    // values that may still be old.
    injury.set(kind);
    return read_rest(stream);
}

// fitness_date copies update_date, which works because update_date is declared first and members
// are initialised in the order of declaration.
INJURY_STATUS::INJURY_STATUS() : update_date(today()), fitness_date(update_date) {}

bool INJURY_STATUS::read(DATA_STREAM &stream, DATABASE &database)
{
    if (!update_date.unpack(stream) || !fitness_date.unpack(stream) || !stream.read_long(recurring_injury) ||
        !stream.read_char(recurring_level) || !stream.read_long(history_slot) ||
        !stream.read_char(history_byte) || !stream.read_long(last_injury) || !stream.read_char(strain))
        return false;
    // Version 69 and later end with a short and a byte, older files with a single short, which
    // must still be consumed so that the next record starts in the right place. write knows just
    // the newer ending.
    if (database.get_layout_version() >= load_version)
        return stream.read_short(days_since_match) && stream.read_char(last_match_minutes);
    int16_t dropped = 0;
    if (!stream.read_short(dropped))
        return false;
    days_since_match = old_load_counter;
    last_match_minutes = default_load_level;
    return true;
}

bool INJURY_STATUS::write(DATA_STREAM &stream) const
{
    return update_date.pack(stream) && fitness_date.pack(stream) && stream.write_long(recurring_injury) &&
           stream.write_char(recurring_level) && stream.write_long(history_slot) &&
           stream.write_char(history_byte) && stream.write_long(last_injury) && stream.write_char(strain) &&
           stream.write_short(days_since_match) && stream.write_char(last_match_minutes);
}

INJURY *INJURY_STATUS::get_recurring_injury() const
{
    return injury_at(recurring_injury);
}

INJURY *INJURY_STATUS::get_last_injury() const
{
    return injury_at(last_injury);
}

// The kind goes out as its table index, not as a reference, so the reader needs an injury table in
// the same order.
bool INJURY_HISTORY::pack(DATA_STREAM &stream) const
{
    return stream.write_long(injury) && stream.write_char(cause) && injury_date.pack(stream) &&
           stream.write_short(days_out);
}

bool INJURY_HISTORY::unpack(DATA_STREAM &stream)
{
    return stream.read_long(injury) && stream.read_char(cause) && injury_date.unpack(stream) &&
           stream.read_short(days_out);
}

INJURY *INJURY_HISTORY::get_injury() const
{
    return injury_at(injury);
}

EXTRA_PLAYING_DATA::~EXTRA_PLAYING_DATA()
{
    delete injury_status;
}

PLAYER_INJURY *EXTRA_PLAYING_DATA::get_injury(int32_t i) const
{
    PLAYER_INJURY *const *slot = injuries.get_element_address(i);
    return slot ? *slot : nullptr;
}

bool EXTRA_PLAYING_DATA::add_injury(PLAYER_INJURY *injury)
{
    if (!injury)
        return false;
    const int8_t position = injuries.add(injury);
    if (position < 0)
        return false;
    // Set only once the list has accepted the injury, so a refused one keeps the position it came
    // with.
    injury->list_position = uint8_t(position);
    return true;
}

bool EXTRA_PLAYING_DATA::remove_injury(int32_t i)
{
    if (i < 0 || i >= injuries.get_count())
        return false;
    injuries.remove(i, true, true);
    // Starts at i because the next injury now sits there: removing 1 from a list of four gives the
    // old 2 and 3 the positions 1 and 2. Without this, list_position would no longer match the
    // list.
    for (int32_t j = i; j < injuries.get_count(); ++j)
        injuries.get(j)->list_position = uint8_t(j);
    return true;
}

INJURY_STATUS *EXTRA_PLAYING_DATA::get_injury_status()
{
    if (!injury_status)
        injury_status = new INJURY_STATUS;
    return injury_status;
}

PLAYER_BAN *EXTRA_PLAYING_DATA::get_ban(int32_t i) const
{
    PLAYER_BAN *const *slot = bans.get_element_address(i);
    return slot ? *slot : nullptr;
}

bool EXTRA_PLAYING_DATA::add_ban(PLAYER_BAN *ban)
{
    return ban && bans.add(ban) >= 0;
}

// Compares addresses, not contents, so a copy of one of his bans is not found. A null ban skips
// the loop and gives -1.
int32_t EXTRA_PLAYING_DATA::find_ban(const PLAYER_BAN *ban) const
{
    for (int32_t i = 0; ban && i < bans.get_count(); ++i) {
        if (bans.get(i) == ban)
            return i;
    }
    return -1;
}

bool EXTRA_PLAYING_DATA::remove_ban(PLAYER_BAN *ban)
{
    if (!ban)
        return false;
    const int32_t i = find_ban(ban);
    if (i < 0) {
        report_error(true,
                     "EXTRA_PLAYING_DATA::remove_ban - Attempted to remove ban that was not added to this player "
                     "array.",
                     0);
        return false;
    }
    // Frees the ban, so the caller's pointer must not be used after a true result.
    bans.remove(i, true, true);
    return true;
}

// Adds to the lists without emptying them, so call it on an empty record. The order of injuries,
// bans and status must match write.
bool EXTRA_PLAYING_DATA::read(DATA_STREAM &stream, DATABASE &database)
{
    // Each element joins its list before it is read, so a failed read leaves nothing
    // unowned; the caller gives the whole record up.
    uint8_t count = 0;
    if (!read_count(stream, list_limit, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER_INJURY *injury = new PLAYER_INJURY;
        if (!add_injury(injury)) {
            delete injury;
            return false;
        }
        if (!injury->read_file(stream))
            return false;
    }
    if (!read_count(stream, list_limit, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER_BAN *ban = new PLAYER_BAN;
        if (!add_ban(ban)) {
            delete ban;
            return false;
        }
        if (!ban->read_file(stream, database))
            return false;
    }
    uint8_t status_present = 0;
    if (!stream.read_char(status_present))
        return false;
    if (status_present == 0)
        return true;
    // Makes the status with today's dates and then overwrites them; if that read fails, the
    // half-read status stays in the record.
    return get_injury_status()->read(stream, database);
}

// Links the kinds of the injuries and the matches of the bans. The status is passed over, since
// its kinds are looked up by index.
bool EXTRA_PLAYING_DATA::resolve(DATABASE &database)
{
    for (int32_t i = 0; i < injuries.get_count(); ++i)
        injuries.get(i)->resolve(database);
    for (int32_t i = 0; i < bans.get_count(); ++i)
        bans.get(i)->resolve(database);
    return true;
}

bool EXTRA_PLAYING_DATA::write(DATA_STREAM &stream) const
{
    if (!stream.write_char(uint8_t(injuries.get_count())))
        return false;
    for (int32_t i = 0; i < injuries.get_count(); ++i) {
        if (!injuries.get(i)->write_file(stream))
            return false;
    }
    if (!stream.write_char(uint8_t(bans.get_count())))
        return false;
    for (int32_t i = 0; i < bans.get_count(); ++i) {
        if (!bans.get(i)->write_file(stream))
            return false;
    }
    // An existing status is written even when its values are still the initial ones, so the record
    // read back has a status exactly when this one did.
    if (!stream.write_char(injury_status ? 1 : 0))
        return false;
    return !injury_status || injury_status->write(stream);
}
