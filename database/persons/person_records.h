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

class PERSON;
class TEAM_BASE;

// A kind of player.
class PLAYER_TYPE : public DATABASE_RECORD
{
public:
    PLAYER_TYPE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Texts that go with the kind; the world file does not hold them.
    DEL_STEP_ARRAY<RAW_STRING *, int8_t, 4> texts;
};

// An award a person has won.
class PERSON_AWARD_HISTORY : public DATABASE_RECORD
{
public:
    PERSON_AWARD_HISTORY() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
};

// A season of a player's career; it names its person by table index until resolved.
class PLAYING_HISTORY : public DATABASE_RECORD
{
public:
    PLAYING_HISTORY() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The record figure the player history file is described with.
    static constexpr int32_t history_file_figure = 9;

    // Forgets its team once the team has left its table.
    void drop_removed_references();
    // Takes the other history's unique id, index and season line; answers itself.
    PLAYING_HISTORY *copy_from(const PLAYING_HISTORY &other);

    PERSON *person = nullptr;
    int16_t year = -1;
    TEAM_BASE *team = nullptr;
    uint8_t on_loan = 0;
    uint8_t appearances = 0;
    uint8_t goals = 0;

    int32_t person_index = -1;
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
