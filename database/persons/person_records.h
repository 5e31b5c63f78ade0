// The records of persons' data and histories, each the own class of its table.
#pragma once

#include "database/database_record.h"
#include "database/persons/person_data.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

// A player's playing data.
class PLAYING_DATA : public DATABASE_RECORD
{
public:
    PLAYING_DATA() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
};

// A staff member's data; every value is 0 when built.
class NON_PLAYING_DATA : public DATABASE_RECORD
{
public:
    NON_PLAYING_DATA() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // What a new human manager starts from.
    void set_all_attributes_to_ten();

    uint8_t attributes[28] = {};
};

// A kind of injury.
class INJURY : public DATABASE_RECORD
{
public:
    INJURY() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
};

// A kind of player.
class PLAYER_TYPE : public DATABASE_RECORD
{
public:
    PLAYER_TYPE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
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

    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;

    int32_t person_index = -1;
};
