/*
 * Fills, saves, orders and searches one table's slots. A load makes each record from its type
 * code, and the record's own load files it back here through set_record; resolve_all follows once
 * every table is loaded, since records may point into other tables. Marks for a selective load
 * must be set before it and last for that one load. Changes to the slots take a new stamp from a
 * counter shared by all tables, and find_by_id relies on the records already being sorted by id.
 */
#include "database/database_table.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace {

constexpr int8_t team_code = 10;
constexpr int8_t national_team_code = 11;
constexpr int8_t league_body_club_code = 12;

// A code read from a file is checked against the table first: code 10 in the clubs table is
// refused here, though the switch in create_record would make a TEAM of it.
bool code_belongs(int32_t table_id, int8_t code)
{
    switch (table_id) {
    case table_ids::persons:
        return code >= 1 && code <= 9;
    case table_ids::teams:
        return code == 0 || code == team_code || code == national_team_code;
    case table_ids::clubs:
        return code == 0 || code == league_body_club_code;
    default:
        return code == 0;
    }
}

// The last change stamp given to any table.
uint64_t last_change_stamp = 0;

} // namespace

void DATABASE_TABLE::mark_changed()
{
    // Counts up before giving, so the first stamp is 1 and no stamp is ever 0 or given twice.
    change_stamp = ++last_change_stamp;
}

DATABASE_TABLE::~DATABASE_TABLE() = default;

const char *DATABASE_TABLE::get_name() const
{
    switch (table_id) {
    case table_ids::awards:
        return "awards";
    case table_ids::persons:
        return "persons";
    case table_ids::cities:
        return "cities";
    case table_ids::clubs:
        return "clubs";
    case table_ids::continents:
        return "continents";
    case table_ids::injuries:
        return "injuries";
    case table_ids::media_sources:
        return "media sources";
    case table_ids::languages:
        return "languages";
    case table_ids::nations:
        return "nations";
    case table_ids::non_playing_data:
        return "non-playing data";
    case table_ids::playing_data:
        return "playing data";
    case table_ids::person_award_histories:
        return "person award histories";
    case table_ids::person_data:
        return "person data";
    case table_ids::playing_histories:
        return "playing histories";
    case table_ids::first_names:
        return "first names";
    case table_ids::second_names:
        return "second names";
    case table_ids::common_names:
        return "common names";
    case table_ids::regions:
        return "regions";
    case table_ids::sponsors:
        return "sponsors";
    case table_ids::stadiums:
        return "stadiums";
    case table_ids::stadium_changes:
        return "stadium changes";
    case table_ids::stage_names:
        return "stage names";
    case table_ids::teams:
        return "teams";
    case table_ids::competitions:
        return "competitions";
    case table_ids::competition_histories:
        return "competition histories";
    case table_ids::weather:
        return "weather";
    case table_ids::starting_loans:
        return "starting loans";
    case table_ids::starting_injuries:
        return "starting injuries";
    case table_ids::starting_confidence:
        return "starting confidence";
    case table_ids::starting_future_transfers:
        return "starting future transfers";
    case table_ids::starting_club_debts:
        return "starting club debts";
    case table_ids::player_types:
        return "player types";
    default:
        return "unknown";
    }
}

DATABASE_RECORD *DATABASE_TABLE::create_record(int8_t code) const
{
    if (!code_belongs(table_id, code))
        return nullptr;
    switch (code) {
    case 0:
        return creator ? creator() : nullptr;
    case team_code:
        return new TEAM;
    case national_team_code:
        return new NATIONAL_TEAM;
    case league_body_club_code:
        return new LEAGUE_BODY_CLUB;
    default:
        // Only codes 1 to 9 of the persons table get this far.
        return create_person(code);
    }
}

bool DATABASE_TABLE::load(DATA_STREAM &stream, DATABASE &database, bool host, bool selective)
{
    mark_changed();
    int32_t count = 0;
    if (!stream.read_long(count)) {
        wanted.clear(false, true);
        return false;
    }
    // An empty block is a success, but the marks go all the same, so that they cannot thin out a
    // later load.
    if (count <= 0) {
        wanted.clear(false, true);
        return true;
    }
    // A count of 1000 needs at least 9000 bytes to follow. The product is taken in 64 bits because
    // a count of 300000000 would already overflow 32.
    if (!stream_holds(stream, int64_t(count) * least_record_bytes)) {
        RAW_STRING text;
        text.format("DATABASE_TABLE::load() - The %s table's record count is more than the file holds.",
                    get_name());
        report_error_string(true, text, 0);
        wanted.clear(false, true);
        return false;
    }
    // Storing null at the last slot brings the table to its full size in one step. A table already
    // that long is left alone, as the store would delete the record there.
    if (records.get_count() < count)
        records.set(nullptr, count - 1, true);
    bool loaded = true;
    for (int32_t d = 0; d < count && loaded; ++d) {
        int8_t code = 0;
        DATABASE_RECORD *record = nullptr;
        // When the read fails, create_record is not called and record stays null, so there is
        // nothing to delete.
        if (!stream.read_char(code) || !(record = create_record(code))) {
            loaded = false;
            break;
        }
        // A record that could not be read is not in the table; it is still ours.
        if (!record->load(stream, true, database, table_id, d, host)) {
            delete record;
            loaded = false;
            break;
        }
        // A block gives no record lengths to skip by, so unwanted records are read too and deleted
        // afterwards: with marks at 2 and 5 in a block of 8, all eight are read and two stay.
        if (selective && !is_wanted(d))
            records.set(nullptr, d, true);
    }
    wanted.clear(false, true);
    // The unwanted records were dropped straight from the array, without a stamp, so a list drawn
    // during the load must be made stale here.
    mark_changed();
    return loaded;
}

bool DATABASE_TABLE::save(DATA_STREAM &stream, bool host) const
{
    if (!stream.write_long(records.get_count()))
        return false;
    for (int32_t i = 0; i < records.get_count(); ++i) {
        const DATABASE_RECORD *record = records.get(i);
        // The count written above includes empty slots, and skipping one would leave the block a
        // record short. A table with gaps has to be compacted before it is saved.
        if (!record || !record->save(stream, true, host))
            return false;
    }
    return true;
}

bool DATABASE_TABLE::resolve_all(DATABASE &database, bool host)
{
    const int32_t count = records.get_count();
    // Records appended by a resolve are not visited, and the second test stops the walk in time if
    // a resolve shortens the table.
    for (int32_t i = 0; i < count && i < records.get_count(); ++i)
        if (DATABASE_RECORD *record = records.get(i))
            record->resolve(true, database, host);
    return true;
}

// Index 5 makes room for 8 marks and index 8 for 16. From index 1073741824 on the next power of
// two is 2147483648, one more than int32_t holds, hence the cap.
void DATABASE_TABLE::mark_wanted(int32_t index)
{
    if (index < 0)
        return;
    // A load marks rising slots, one for each person kept: growing the block one slot at a
    // time copied it at every mark, so it grows to the next power of two. A mark past the
    // count never asks for less than the block the marks before it made, so it never
    // shrinks.
    if (index >= wanted.get_count())
        wanted.reserve(int32_t(std::min<uint64_t>(std::bit_ceil(uint64_t(index) + 1),
                                                  uint64_t(std::numeric_limits<int32_t>::max()))),
                       false);
    wanted.set(1, index, false);
}

bool DATABASE_TABLE::is_wanted(int32_t index) const
{
    const uint8_t *mark = wanted.get_element_address(index);
    return mark && *mark != 0;
}

void DATABASE_TABLE::sort(RECORD_COMPARE compare, bool renumber)
{
    if (records.get_count() < 2)
        return;
    mark_changed();
    records.sort(compare);
    // Without renumber the records keep their old indices, which then no longer name their slots.
    if (renumber)
        for (int32_t i = 0; i < records.get_count(); ++i)
            records.get(i)->set_index(i);
}

// Here w is the next slot to fill and never passes slot. From A, empty, B, empty, C, B moves to 1
// and C to 2; w ends at 3 and slots 3 and 4 are cut off.
void DATABASE_TABLE::compact()
{
    mark_changed();
    int32_t w = 0;
    for (int32_t slot = 0; slot < records.get_count(); ++slot) {
        DATABASE_RECORD *record = records.get(slot);
        if (!record)
            continue;
        if (slot != w) {
            records.set(record, w, true);
            // The record now lives at w, so its old slot is emptied without deleting it.
            records.set(nullptr, slot, false);
            record->set_index(w);
        }
        ++w;
    }
    if (w == 0) {
        records.clear(true, true);
        return;
    }
    records.remove_range(w, records.get_count() - 1, true);
    records.reserve(w, false);
}

DATABASE_RECORD *DATABASE_TABLE::find_by_id(int32_t unique_id) const
{
    DATABASE_RECORD key;
    key.set_unique_id(unique_id);
    // The comparisons take the address of a slot, not a record, so the key needs a pointer of its
    // own to stand in for one.
    const DATABASE_RECORD *key_slot = &key;
    DATABASE_RECORD *const *found = records.binary_search(
        &key_slot, table_id == table_ids::persons ? DATABASE_RECORD::compare_person_unique_ids
                                                  : DATABASE_RECORD::compare_unique_ids);
    return found ? *found : nullptr;
}

DATABASE_TABLE::RECORD_LIST *DATABASE_TABLE::collect(RECORD_FILTER filter, RECORD_COMPARE compare) const
{
    RECORD_LIST *list = new RECORD_LIST;
    for (int32_t i = 0; i < records.get_count(); ++i) {
        DATABASE_RECORD *record = records.get(i);
        if (record && (!filter || filter(record)))
            list->add(record);
    }
    if (compare)
        list->sort(compare);
    // Made even when no record passes, so the caller gets an empty list, not null, and deletes it
    // either way.
    return list;
}

bool DATABASE_TABLE::set_record(DATABASE_RECORD *record, int32_t index, bool delete_old)
{
    mark_changed();
    // With delete_old unset, the record displaced is neither deleted nor told: it keeps its old
    // index, and the caller must still hold it.
    records.set(record, index, delete_old);
    if (record)
        record->set_index(index);
    return true;
}

bool DATABASE_TABLE::add_record(DATABASE_RECORD *record)
{
    mark_changed();
    const int32_t index = records.add(record);
    // A negative index means the record was not stored; it keeps its index and stays the caller's.
    if (record && index >= 0)
        record->set_index(index);
    return index >= 0;
}

DATABASE_RECORD *DATABASE_TABLE::get_record(int32_t index) const
{
    if (index >= records.get_count())
        return nullptr;
    return records.get(index);
}

PERSON *DATABASE_TABLE::get_person(int32_t index) const
{
    DATABASE_RECORD *record = get_record(index);
    return record ? record->get_person_record() : nullptr;
}

void DATABASE_TABLE::ask_for_record(int32_t index, int32_t bytes, int32_t bytes_before) const
{
    if (index < 0 || index >= records.get_count())
        return;
    if (bytes <= 0) {
        __builtin_prefetch(records.get_element_address(index));
        return;
    }
    // This reads the table's slot at once and waits if it is not in the cache, which is why a walk
    // can ask for the slot alone some steps earlier.
    const DATABASE_RECORD *record = records.get(index);
    if (!record)
        return;
    // Worked out as a number: a wrong guess of the record's place within its object asks
    // for memory that is not his, which costs nothing but the wasted line.
    const uintptr_t first = reinterpret_cast<uintptr_t>(record) - static_cast<uintptr_t>(bytes_before);
    const auto ask = [](uintptr_t address) { __builtin_prefetch(reinterpret_cast<const void *>(address)); };
    // Every line the bytes touch, wherever they start within their first.
    constexpr int32_t line = 64;
    for (int32_t offset = 0; offset < bytes; offset += line)
        ask(first + static_cast<uintptr_t>(offset));
    // The steps of 64 can miss the last line: 100 bytes from address 60 ask for 60 and 124, but
    // end at 159, in the line that starts at 128.
    if (bytes > 1)
        ask(first + static_cast<uintptr_t>(bytes) - 1);
}
