// Process 5, the world database: the tables of the football world and the game clock,
// a date and a quarter-hour slot that only the game process moves on.
#pragma once

#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>

class DATABASE_TABLE;
class FOLDER;
class RAW_STRING;

class DATABASE : public PROCESS
{
public:
    // Called after each part a loader has read, so a progress display can follow it.
    using PROGRESS_CALLBACK = void (*)();

    static constexpr int32_t table_count = 32;

    DATABASE();
    ~DATABASE() override;

    // Drops every record of the game.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // The game clock.
    const QV_DATE &get_current_date() const { return current_date; }
    void set_current_date(const QV_DATE &date) { current_date = date; }
    // One quarter-hour on; after slot 72 comes slot 0 of the next day.
    void advance_time_slot() { current_date.next_time_slot(); }
    // The date-time the game began at.
    const QV_DATE &get_game_start_date() const { return game_start_date; }
    void set_game_start_date(const QV_DATE &date) { game_start_date = date; }

    bool holds_game() const { return game_held != 0; }
    void set_holds_game(bool held) { game_held = held ? 1 : 0; }

    // The preference "Database Size".
    uint8_t get_database_size() const { return database_size; }
    void set_database_size(uint8_t size) { database_size = size; }

    // The table of that id; null for an id that names no table.
    DATABASE_TABLE *get_table(int32_t table_id) const;
    // The table at position 0-31 of the database's own order.
    DATABASE_TABLE *get_table_at(int32_t position) const;

    // Every record loaded raises it above its own unique id; records made during a game
    // take their ids from it.
    int32_t get_next_unique_id() const { return next_unique_id; }
    void set_next_unique_id(int32_t id) { next_unique_id = id; }

    // Makes the language of that name the current one; false when the world has no
    // language of that name.
    bool set_language(const RAW_STRING &name);

    // The world file "server_db" (or, for a network client, "client_db") of the folder.
    // Counting adds the number of parts the load reports to count and loads nothing.
    // Otherwise false, after the box "Could not load the database", when it cannot be
    // loaded.
    bool load_world(const FOLDER &folder, bool client, bool counting, int32_t &count,
                    PROGRESS_CALLBACK callback);
    // The game's own records, "game_db", as a saved game holds them; as load_world.
    bool load_game_database(const FOLDER &folder, bool counting, int32_t &count, PROGRESS_CALLBACK callback);

private:
    DATABASE_TABLE *tables[table_count] = {};
    int32_t next_unique_id = 0;
    QV_DATE current_date;
    QV_DATE game_start_date;
    uint8_t game_held = 0;
    uint8_t database_size = 0;
};

// The world database, or null while it does not exist.
DATABASE *get_database();
