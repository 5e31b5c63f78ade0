// Process 5, the world database: the tables of the football world and the game clock,
// a date and a quarter-hour slot that only the game process moves on.
#pragma once

#include "foundation/array.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>

class ACTUAL_NON_PLAYER;
class CLUB;
class DATABASE_TABLE;
class DIVISION_MIN_COUNTS;
class FOLDER;
class HISTORY_FILE_DESC;
class LANGUAGE;
class PERSON;
class PERSON_LANGUAGE_TABLE;
class RAW_STRING;
class TEAM_BASE;
template <class T, class I> class DEL_ARRAY;

class DATABASE : public PROCESS
{
public:
    // Called after each part a loader has read, so a progress display can follow it.
    using PROGRESS_CALLBACK = void (*)();

    static constexpr int32_t table_count = 32;

    DATABASE();
    ~DATABASE() override;

    // Describes the player history file.
    void setup() override;
    // Drops every record of the game and the held game; the tables stay, so the database
    // can be loaded again.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // Before a person leaves the world every person forgets the records that have gone.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // Empties every table, the client's maps and the person-language links; the dates,
    // flags, version, removed persons and default staff member stay. No language is
    // current afterwards (its record has gone).
    bool clear_tables();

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

    // None until setup.
    const HISTORY_FILE_DESC *get_player_history_file() const { return player_history_file; }
    LANGUAGE *get_current_language() const { return current_language; }
    void set_current_language(LANGUAGE *language) { current_language = language; }
    // 1 while the world holds the host's full data.
    uint8_t get_host_flag() const { return host_flag; }
    void set_host_flag(uint8_t flag) { host_flag = flag; }
    int16_t get_version() const { return version; }
    void set_version(int16_t value) { version = value; }
    uint8_t get_load_phase() const { return load_phase; }
    void set_load_phase(uint8_t phase) { load_phase = phase; }
    // Stands in where a judging staff member is missing; none until a load builds one.
    ACTUAL_NON_PLAYER *get_default_staff_member() const { return default_staff_member; }
    // A network client's records by the host's indices.
    ARRAY<TEAM_BASE *, int32_t> &get_client_team_map() { return client_team_map; }
    ARRAY<CLUB *, int32_t> &get_client_club_map() { return client_club_map; }
    PERSON_LANGUAGE_TABLE &get_person_language_links() { return *person_language_links; }
    // The persons taken out of the person table, alive until the database goes.
    DEL_ARRAY<PERSON *, int32_t> &get_removed_persons() { return *removed_persons; }
    DIVISION_MIN_COUNTS *get_division_min_counts() const { return division_min_counts; }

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
    void create_tables();

    DATABASE_TABLE *tables[table_count] = {};
    HISTORY_FILE_DESC *player_history_file = nullptr;
    LANGUAGE *current_language = nullptr;
    int32_t next_unique_id = 0;
    uint8_t host_flag = 1;
    int16_t version = 0;
    uint8_t load_phase = 0;
    ACTUAL_NON_PLAYER *default_staff_member = nullptr;
    STEP_ARRAY<TEAM_BASE *, int32_t, 200> client_team_map;
    STEP_ARRAY<CLUB *, int32_t, 200> client_club_map;
    QV_DATE current_date;
    QV_DATE game_start_date;
    uint8_t game_held = 0;
    PERSON_LANGUAGE_TABLE *person_language_links = nullptr;
    DEL_ARRAY<PERSON *, int32_t> *removed_persons = nullptr;
    DIVISION_MIN_COUNTS *division_min_counts = nullptr;
    uint8_t database_size = 0;
};

// The world database, or null while it does not exist.
DATABASE *get_database();
