// One table of the world database: the records of one kind, each at the slot its index
// names, owned by the table. The record base is complete here: an owning array deletes
// through it, and a delete of an incomplete type would skip the record's destructor.
#pragma once

#include "database/database_record.h"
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
    explicit DATABASE_TABLE(int32_t table_id) : table_id(table_id) {}
    DATABASE_TABLE(const DATABASE_TABLE &) = delete;
    DATABASE_TABLE &operator=(const DATABASE_TABLE &) = delete;

    int32_t get_table_id() const { return table_id; }
    int32_t get_count() const { return records.get_count(); }

    // Stores the record (or null) at index, deleting the one there when delete_old asks,
    // and gives the record that index.
    bool set_record(DATABASE_RECORD *record, int32_t index, bool delete_old);
    // Null for an empty slot and at or past the count; a negative index also warns.
    DATABASE_RECORD *get_record(int32_t index) const;

private:
    int32_t table_id;
    DEL_STEP_ARRAY<DATABASE_RECORD *, int32_t, 50> records;
};
