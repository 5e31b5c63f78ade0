// The records of persons' data and histories, each the own class of its table.
#pragma once

#include "database/database_record.h"
#include "database/persons/injury.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "foundation/del_array.h"
#include "foundation/raw_string.h"

#include <cstdint>

class AWARD;
class DATA_STREAM;
class DATABASE;
class PERSON;
class TEAM_BASE;

// A kind of player: its value, and its name in each language the language file holds.
class PLAYER_TYPE : public DATABASE_RECORD
{
public:
    PLAYER_TYPE() = default;

    // The type value, then the common part. False at the first failed read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // One entry of the language file: the unique id, the type value and a byte count of
    // names, which replace the type's own. An entry naming no type is read and dropped,
    // so the next entry is read from its start. False when a read fails or a name cannot
    // be made; the names read before then stay.
    static bool read_player_type_texts(DATABASE &database, DATA_STREAM &stream);
    // The entry read_player_type_texts reads, for the world builder; false when a write
    // fails.
    bool write_player_type_texts(DATA_STREAM &stream) const;

    // The language file's names, in the order read; the world file does not hold them.
    DEL_STEP_ARRAY<RAW_STRING *, uint8_t, 4> names;
    uint8_t type_value = 0;
};

// A past award result: the award, its year and three persons with a value each.
class PERSON_AWARD_HISTORY : public DATABASE_RECORD
{
public:
    PERSON_AWARD_HISTORY() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // The award and the three persons by the indices the load read.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The history files' form: the award as a 16-bit index, the year, then each person as
    // an index and a form byte followed by his value. False at the first failed step.
    bool write_compact(DATA_STREAM &stream) const;
    bool read_compact(DATA_STREAM &stream, DATABASE &database);

    AWARD *award = nullptr;
    int16_t year = -1;
    PERSON *persons[3] = {};
    // 255 none.
    uint8_t values[3] = {255, 255, 255};

private:
    int32_t award_index = -1;
    int32_t person_indices[3] = {-1, -1, -1};
};

// A season of a player's career; it names its person by table index until resolved.
class PLAYING_HISTORY : public DATABASE_RECORD
{
public:
    PLAYING_HISTORY() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // The team by the index the load read; the person is the loader's.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The record figure the player history file is described with.
    static constexpr int32_t history_file_figure = 9;
    static int32_t get_compact_size() { return history_file_figure; }

    // Forgets its team once the team has left its table.
    void drop_removed_references();
    void purge_removed_team() { drop_removed_references(); }
    // Takes the other history's unique id, index and season line; answers itself.
    PLAYING_HISTORY *copy_from(const PLAYING_HISTORY &other);

    // The history files' 9 bytes: year, loan, appearances, goals and the team's unique id
    // (-1 none); a team no longer in the world reads back as none.
    bool write_compact(DATA_STREAM &stream) const;
    bool read_compact(DATA_STREAM &stream, const DATABASE &database);

    // By the person's index (none as -1), then by year, an unknown year (-1) before every
    // known one.
    static int compare_playing_histories(const PLAYING_HISTORY *a, const PLAYING_HISTORY *b);

    PERSON *person = nullptr;
    int16_t year = -1;
    TEAM_BASE *team = nullptr;
    uint8_t on_loan = 0;
    uint8_t appearances = 0;
    uint8_t goals = 0;

    int32_t person_index = -1;
    int32_t team_index = -1;
};

// A person's season lines, first to last. A line appended as a copy belongs to the
// list; a line appended as it is stays its owner's.
class PLAYING_HISTORY_LIST
{
public:
    PLAYING_HISTORY_LIST() = default;
    PLAYING_HISTORY_LIST(const PLAYING_HISTORY_LIST &) = delete;
    PLAYING_HISTORY_LIST &operator=(const PLAYING_HISTORY_LIST &) = delete;
    ~PLAYING_HISTORY_LIST();

    // The line kept at the end, or none, the list unchanged, when no room can be had.
    PLAYING_HISTORY *append(PLAYING_HISTORY *history, bool copy);
    int16_t get_count() const { return count; }
    // The line at position index from the first; none outside the list.
    PLAYING_HISTORY *get(int16_t index) const;

private:
    struct NODE
    {
        PLAYING_HISTORY *element = nullptr;
        bool owned = false;
        NODE *next = nullptr;
        NODE *previous = nullptr;
    };

    int16_t count = 0;
    NODE *first = nullptr;
    NODE *last = nullptr;
};

// A person's career lines from the history files: the index holds per id the offsets of
// his first and last line (-1 none), the data each compact line followed by the offset of
// the next (-1 at the end). None for id -1 or without lines. A chain that leaves the file
// or comes back to a line already read ends with the lines read so far.
PLAYING_HISTORY_LIST *read_playing_history_chain(DATA_STREAM &index, DATA_STREAM &data, int32_t id,
                                                 const DATABASE &database, PERSON *person);
