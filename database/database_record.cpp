/*
 * Gives records their common part: index and unique id are read, written and compared here, and
 * load_and_file reads both before handing the record to its table. The count of named removed
 * records and the log of watched changes are shared by all tables, and records feed them through
 * set_index, note_named and set_unique_id.
 */
#include "database/database_record.h"

#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"

namespace {

// Ids 2000000000 and -2000000000 differ by 4000000000, which cut to 32 bits would turn negative
// and reverse the order; here it becomes INT32_MAX.
int clamp_difference(int64_t difference)
{
    if (difference > INT32_MAX)
        return INT32_MAX;
    if (difference < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(difference);
}

const DATABASE_RECORD *record_at(const void *slot)
{
    return *static_cast<const DATABASE_RECORD *const *>(slot);
}

// An empty slot (a client's table can hold gaps) goes after every record, so that a sort
// or a search in halves never reads through it.
bool order_empty_slots(const DATABASE_RECORD *key, const DATABASE_RECORD *element, int &order)
{
    if (key && element)
        return false;
    // A key alone gives -1, an element alone 1, and two empty slots count as equal.
    order = key ? -1 : (element ? 1 : 0);
    return true;
}

// The records named while removed from their tables, or removed once named; see
// DATABASE_RECORD::note_named.
int32_t named_removed_count = 0;

// The last changes of watched records, by change number modulo the size.
constexpr uint64_t watched_log_size = 4096;
DATABASE_RECORD *watched_log[watched_log_size] = {};
uint64_t watched_changes = 0;

} // namespace

DATABASE_RECORD::~DATABASE_RECORD()
{
    // A counted record leaves the count as it goes, or may_name_removed_records would stay true
    // for good.
    count_named_removed(false);
}

void DATABASE_RECORD::count_named_removed(bool counted)
{
    if (counted == named_removed)
        return;
    named_removed = counted;
    named_removed_count += counted ? 1 : -1;
}

bool DATABASE_RECORD::may_name_removed_records()
{
    return named_removed_count > 0;
}

void DATABASE_RECORD::log_watched_change()
{
    // Runs before the setter stores the new value; the log keeps the record, not the value.
    watched_log[watched_changes % watched_log_size] = this;
    ++watched_changes;
}

uint64_t DATABASE_RECORD::get_watched_change_count()
{
    return watched_changes;
}

DATABASE_RECORD *DATABASE_RECORD::get_watched_change(uint64_t n)
{
    // After 5000 changes, 904 to 4999 can still be answered. Testing n against the count first
    // keeps the unsigned subtraction from wrapping.
    if (n >= watched_changes || watched_changes - n > watched_log_size)
        return nullptr;
    return watched_log[n % watched_log_size];
}

bool DATABASE_RECORD::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                           int32_t index, bool host)
{
    int32_t stored_index = 0;
    int32_t stored_id = 0;
    if (!stream.read_long(stored_index) || !stream.read_long(stored_id))
        return false;
    // Through load_and_file this index holds only until set_record gives the record its slot.
    set_index(stored_index);
    unique_id = stored_id;
    // Records made later take their ids from here, so none may repeat a loaded one.
    if (stored_id != INT32_MAX && database.get_next_unique_id() <= stored_id)
        database.set_next_unique_id(stored_id + 1);
    return true;
}

bool DATABASE_RECORD::resolve(bool whole, DATABASE &database, bool host)
{
    return true;
}

bool DATABASE_RECORD::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return stream.write_long(index) && stream.write_long(unique_id);
}

int DATABASE_RECORD::compare_unique_ids(const void *key, const void *element)
{
    int order = 0;
    if (order_empty_slots(record_at(key), record_at(element), order))
        return order;
    return clamp_difference(int64_t(record_at(key)->unique_id) - record_at(element)->unique_id);
}

int DATABASE_RECORD::compare_person_unique_ids(const void *key, const void *element)
{
    int order = 0;
    if (order_empty_slots(record_at(key), record_at(element), order))
        return order;
    return clamp_difference(int64_t(record_at(key)->get_unique_id()) - record_at(element)->get_unique_id());
}

bool DATABASE_RECORD::write_type_code(DATA_STREAM &stream, bool whole, int8_t code)
{
    return !whole || stream.write_char(static_cast<uint8_t>(code));
}

bool DATABASE_RECORD::load_and_file(DATA_STREAM &stream, DATABASE &database, int32_t table_id, int32_t index,
                                    bool host)
{
    // Named with its class, so that a derived load calling this is not entered again; filing comes
    // last, so a failed read leaves the record with its caller.
    return DATABASE_RECORD::load(stream, false, database, table_id, index, host) &&
           file_into_table(database, table_id, index);
}

bool DATABASE_RECORD::file_into_table(DATABASE &database, int32_t table_id, int32_t index)
{
    DATABASE_TABLE *table = database.get_table(table_id);
    if (!table || index < 0)
        return false;
    table->set_record(this, index, true);
    // set_record answers true in any case, so reading the slot back is what shows that the record
    // is in.
    return table->get_record(index) == this;
}

bool stream_holds(DATA_STREAM &stream, int64_t bytes)
{
    return stream.holds(bytes);
}
