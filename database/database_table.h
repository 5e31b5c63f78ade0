// One table of the world database: the records of one kind, each at the slot its index
// names, owned by the table. In a file a table is one block: the record count, then for
// every record its type code and its own bytes.
//
// The record base is complete here: an owning array deletes through it, and a delete of
// an incomplete type would skip the record's destructor.
#pragma once

#include "database/database_record.h"
#include "foundation/array.h"
#include "foundation/del_array.h"

#include <cstdint>

// The table ids a record load is handed; 4, 18, 28 and 34 name no table.
namespace table_ids {
constexpr int32_t awards = 0;
constexpr int32_t persons = 1;
constexpr int32_t cities = 2;
constexpr int32_t clubs = 3;
constexpr int32_t continents = 5;
constexpr int32_t injuries = 6;
constexpr int32_t media_sources = 7;
constexpr int32_t languages = 8;
constexpr int32_t nations = 9;
constexpr int32_t non_playing_data = 10;
constexpr int32_t playing_data = 11;
constexpr int32_t person_award_histories = 12;
constexpr int32_t person_data = 13;
constexpr int32_t playing_histories = 14;
constexpr int32_t first_names = 15;
constexpr int32_t second_names = 16;
constexpr int32_t common_names = 17;
constexpr int32_t regions = 19;
constexpr int32_t sponsors = 20;
constexpr int32_t stadiums = 21;
constexpr int32_t stadium_changes = 22;
constexpr int32_t stage_names = 23;
constexpr int32_t teams = 24;
constexpr int32_t competitions = 25;
constexpr int32_t competition_histories = 26;
constexpr int32_t weather = 27;
constexpr int32_t starting_loans = 29;
constexpr int32_t starting_injuries = 30;
constexpr int32_t starting_confidence = 31;
constexpr int32_t starting_future_transfers = 32;
constexpr int32_t starting_club_debts = 33;
constexpr int32_t player_types = 35;
// One more than the highest id.
constexpr int32_t count = 36;
} // namespace table_ids

class DATABASE_TABLE
{
public:
    // Makes a new record of the table's own class, the one of type code 0.
    using RECORD_CREATOR = DATABASE_RECORD *(*)();
    using RECORD_FILTER = bool (*)(const DATABASE_RECORD *record);
    using RECORD_COMPARE = int (*)(const void *a, const void *b);
    using RECORD_LIST = STEP_ARRAY<DATABASE_RECORD *, int32_t, 100>;

    // The fewest bytes a record takes in a block: its code and the common part.
    static constexpr int32_t least_record_bytes = 9;

    // The person table has no creator: a person is always of one of the kinds.
    DATABASE_TABLE(int32_t table_id, RECORD_CREATOR creator) : table_id(table_id), creator(creator)
    {
        mark_changed();
    }
    DATABASE_TABLE(const DATABASE_TABLE &) = delete;
    DATABASE_TABLE &operator=(const DATABASE_TABLE &) = delete;
    ~DATABASE_TABLE();

    int32_t get_table_id() const { return table_id; }
    // The table's name in reports.
    const char *get_name() const;
    int32_t get_count() const { return records.get_count(); }
    int32_t get_capacity() const { return records.get_capacity(); }
    void set_creator(RECORD_CREATOR new_creator) { creator = new_creator; }

    // The record of the type code, new and empty, when the code belongs to this table:
    // the person kinds 1-9 in the person table, 10 and 11 in the team table, 12 in the
    // club table, and 0, the table's own class, in every table but the person table.
    DATABASE_RECORD *create_record(int8_t code) const;

    // Reads one block. Each record files itself at its position in the block, replacing
    // and deleting what was there; slots past the count keep what they held. A failed
    // read, a code that is not the table's, a record whose load fails, and a count the
    // rest of the stream cannot hold (refused, with a warning, before anything grows)
    // end the block with false. With selective set only the records at the wanted slots
    // are kept; the marks are cleared afterwards.
    bool load(DATA_STREAM &stream, DATABASE &database, bool host, bool selective);
    // The slot count, then each record's save; false at the first failed write or save,
    // and at an empty slot.
    bool save(DATA_STREAM &stream, bool host) const;
    bool resolve_all(DATABASE &database, bool host);

    // Marks a slot whose record a selective load is to keep.
    void mark_wanted(int32_t index);
    void clear_wanted() { wanted.clear(false, true); }
    bool is_wanted(int32_t index) const;

    // Puts the records in the compare function's order (each call gets two slots); with
    // renumber every record takes its new slot as index. The table must hold no empty slot.
    void sort(RECORD_COMPARE compare, bool renumber);
    // Closes the gaps of empty slots, keeping the records' order, and frees the spare
    // storage.
    void compact();
    // Binary search of a table in ascending unique-id order.
    DATABASE_RECORD *find_by_id(int32_t unique_id) const;
    // Every record the filter passes (every record without one), in slot order or in the
    // compare function's; the caller owns the list, the table the records.
    RECORD_LIST *collect(RECORD_FILTER filter, RECORD_COMPARE compare) const;

    // Stores the record (or null) at index, deleting the one there when delete_old asks,
    // and gives the record that index.
    bool set_record(DATABASE_RECORD *record, int32_t index, bool delete_old);
    // Appends the record, which takes its new slot as index.
    bool add_record(DATABASE_RECORD *record);
    // Null for an empty slot and at or past the count; a negative index also warns.
    DATABASE_RECORD *get_record(int32_t index) const;
    // The record at index as a person, by its own answer (cheaper than a cast), or none.
    PERSON *get_person(int32_t index) const;
    // Asks memory for the bytes of the record at index from bytes_before ahead of the
    // record's own start (none for an empty slot or an index outside the table), so that a
    // walk over records lying anywhere in memory has them on their way before it reads
    // them; nothing is read of the record itself. A person's record lies past his class's
    // own members: a look-ahead wanting all of him starts that far before it. With no bytes,
    // only the table's slot that holds the record is asked for, for a walk that asks for the
    // record itself some steps later.
    void ask_for_record(int32_t index, int32_t bytes, int32_t bytes_before = 0) const;
    // Deletes every record and frees the storage.
    void clear()
    {
        records.clear(true, true);
        mark_changed();
    }
    // Changes whenever a slot may have come to hold another record (a record filed,
    // added, moved or deleted, the table loaded or cleared) and is never the same for
    // two tables, so that a list drawn from the table can tell whether it still holds.
    uint64_t get_change_stamp() const { return change_stamp; }

private:
    void mark_changed();

    int32_t table_id;
    RECORD_CREATOR creator;
    DEL_STEP_ARRAY<DATABASE_RECORD *, int32_t, 50> records;
    // Beside the records, never in them: a slot holding a mark in place of a record
    // could be deleted or resolved.
    ARRAY<uint8_t, int32_t> wanted;
    uint64_t change_stamp = 0;
};
