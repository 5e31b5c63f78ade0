// Process 5, the world database: the tables of the football world and the game clock,
// a date and a quarter-hour slot that only the game process moves on.
#pragma once

#include "database/stored_reference.h"
#include "foundation/array.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "kernel/process.h"

#include <cstdint>
#include <vector>

class ACTUAL_COMP;
class ACTUAL_NON_PLAYER;
class AWARD;
class CITY;
class CLUB;
class COMP;
class COMP_HISTORY;
class CONTINENT;
class DATA_STREAM;
class DATABASE_FILE_PLAN;
class DATABASE_RECORD;
class DATABASE_TABLE;
class DIVISION_MIN_COUNTS;
class FOLDER;
class HISTORY_FILE_DESC;
class HUMAN_NON_PLAYER;
class INJURY;
class LANGUAGE;
class MEDIA_SOURCE;
class NATION;
class NON_PLAYER;
class NON_PLAYING_DATA;
class PERSON;
class PERSON_DATA;
class PERSON_LANGUAGE_TABLE;
class PERSON_NAME;
class PLAYER;
class PLAYING_DATA;
class RANDOM;
class RAW_STRING;
class REGION;
class SPONSOR;
class STADIUM;
class STAGE_NAME;
class TEAM_BASE;
class TEAM_CONTAINER;
class WEATHER;
template <class T, class I> class DEL_ARRAY;

class DATABASE : public PROCESS
{
public:
    // Called after each part a loader has read, so a progress display can follow it.
    using PROGRESS_CALLBACK = void (*)();

    static constexpr int32_t table_count = 32;
    // The order the tables are emptied and resolved in.
    static const int32_t table_order[table_count];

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
    // current afterwards (its record has gone). The persons removed so far belong to the
    // world that went: what they point at has gone with it, so nothing walks them again.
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
    // An empty list takes every region of the region table; the list is then in name order.
    void collect_regions(std::vector<REGION *> &list) const;

    // Every record loaded raises it above its own unique id; records made during a game
    // take their ids from it. A saved game's load starts it again from its own records.
    int32_t get_next_unique_id() const { return next_unique_id; }
    void set_next_unique_id(int32_t id) { next_unique_id = id; }

    // None until setup.
    const HISTORY_FILE_DESC *get_player_history_file() const { return player_history_file; }
    // None while the language is still the index a file's header gave.
    LANGUAGE *get_current_language() const { return current_language.get(); }
    void set_current_language(LANGUAGE *language) { current_language.set(language); }
    // The language table's index a file's header holds, taken up by the resolving pass.
    void set_current_language_index(int32_t index) { current_language.set_stored_index(index); }
    // 1 while the world holds the host's full data.
    uint8_t get_host_flag() const { return host_flag; }
    void set_host_flag(uint8_t flag) { host_flag = flag; }
    int16_t get_version() const { return version; }
    // The version whose layout a record reads: the file's, or the newest while no file is
    // being read (a record this game made and writes itself).
    int16_t get_layout_version() const;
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

    // Reads the language's texts from "lang_db" in the folder (the database folder when
    // none is given) and only then makes it the current language; false, the current
    // language unchanged, for a language without texts, a file that does not open and texts
    // that cannot be read.
    bool set_language(LANGUAGE *language, const FOLDER *folder);
    // The same for the first language of the table with that name; false when there is none.
    bool set_language(const RAW_STRING &name, const FOLDER *folder = nullptr);

    // Records the game adds to the world. An appended record whose unique id is missing or
    // not above the table's last one takes the next free id, so that the table stays in
    // unique-id order for its searches.
    bool add_person(PERSON *person);
    bool add_comp_history(COMP_HISTORY *record);
    // A new human manager joins the world, which owns him from then on: he and his two
    // names are filed, he is given staff data and personal data of a new manager (all 10)
    // and today as his date, and with a container he takes over as its manager. False,
    // the record still the caller's, when the person table cannot take him.
    bool add_human_manager(HUMAN_NON_PLAYER *manager, TEAM_CONTAINER *container);
    // The new person takes the index; the one there before lives on in the removed persons
    // with unique id -1, so pointers to him stay good while no search finds him.
    void replace_person(PERSON *person, int32_t index);
    // The team and stadiums by unique id, each none when missing.
    bool add_stadium_change(int32_t team_id, int32_t first_stadium_id, int32_t second_stadium_id,
                            const QV_SHORT_DATE &first_date, const QV_SHORT_DATE &second_date, int32_t value,
                            uint8_t byte_value, int32_t third_stadium_id);
    // Links the two clubs each way (direction 0 in the first club, 1 in the second);
    // nothing when either is missing.
    void add_club_link(int32_t first_club_id, int32_t second_club_id, uint8_t kind);
    // A club for the body of the league competition of that id, with its nation.
    void add_league_body_club(int32_t comp_id, int32_t unique_id);
    // The running competitions take the places of the world's records of their unique
    // ids, and with redirect set the league bodies, teams, competition histories and awards
    // that named a record name the running one. The table owns each competition it takes;
    // one whose id another of the list already has, or that the world lacks, is reported
    // and left to the caller.
    void register_running_comps(ARRAY<ACTUAL_COMP *, int32_t> &list, bool redirect);
    // 16 the second names, 17 the common names, any other id the first names.
    DATABASE_TABLE *get_name_table(int32_t table_id) const;
    // An empty list takes every region (never more than it can index); the list is then
    // sorted by the regions' names.
    void get_regions(ARRAY<REGION *, int8_t> &list) const;
    // A new, empty set of the leagues' minimum team counts.
    void reset_division_minimum_counts();
    void clear_starting_loans();
    void clear_starting_club_debts();

    // Shaping the loaded world for a new game, in this order: the clubs the database size
    // leaves out go with their teams, clubs in running leagues and every club and nation
    // without a manager get generated staff, then every person prepares for the start date.
    void drop_unselected_clubs();
    // Gives every club and team its new index, -1 for one to drop; answers how many clubs
    // stay, the out argument how many teams. Nothing is moved here.
    int32_t select_clubs(int32_t &team_count);
    void add_missing_staff();
    // A generated staff member of the nation employed by the club or nation; none when a
    // record cannot be made.
    ACTUAL_NON_PLAYER *create_staff_member(NATION *nation, RANDOM &random, TEAM_CONTAINER *employer);
    void prepare_persons(const QV_SHORT_DATE &date, RANDOM &random);
    // A name of the table (15 first, 16 second, 17 common names) fit for a person of the
    // nation; none when the table has none to give. Without a generator the database's own
    // is used.
    PERSON_NAME *pick_random_name(NATION *nation, int32_t table_id, bool by_nation, RANDOM *random);
    // Reads what every award is from the words of its long name and switches off the
    // awards the game does not run.
    void classify_awards();


    // The people file "people_db" of the folder, read once for a new game after the world
    // file. With select set only the persons the database size and the playable nations
    // call for are kept, with exactly their data records; with it clear every person and no
    // data record. False, with every person and data table empty, when the file is missing,
    // of another version, or damaged.
    bool load_people(const FOLDER &folder, bool select);
    bool load_people_persons(DATA_STREAM &stream, bool select);
    bool load_people_histories(DATA_STREAM &stream);
    void convert_league_contracts();
    // The selection rules: a person kept whatever the quotas, and the quota tests with the
    // number of the nation's players (staff) kept so far.
    bool must_keep_person(PERSON *person);
    bool keep_player_by_quota(PLAYER *player, int32_t kept);
    bool keep_staff_by_quota(NON_PLAYER *staff, int32_t kept);
    // The world builder's writer of the people file, the exact inverse of load_people: the
    // database's version, every person at his index, the three data tables and the playing
    // histories. False for a person table with an empty slot.
    bool save_people(const FOLDER &folder);
    // The index of the language file of the database folder (the folder is not used):
    // each language with an entry takes the place of its texts. False when neither
    // "lang_db" nor "language_database" opens or the index cannot be read.
    bool load_language_index(const FOLDER &folder);
    // The world builder's writer of "lang_db" in the folder: the index, then one section per
    // language of the table.
    bool save_language_file(const FOLDER &folder);

    // Every generator the database makes for itself starts from this seed; until a seed is
    // given (the game gives none) each starts from the clock.
    void set_random_seed(const RANDOM_SEED &seed);
    void set_random_seed(uint32_t first, uint32_t second) { set_random_seed(RANDOM_SEED(first, second)); }
    // The given seed, or a fresh pair from the clock.
    RANDOM_SEED get_random_seed() const;

    // The world file "server_db" (or, for a network client, "client_db") of the folder,
    // then the language file's index and the current language's texts, then the records
    // the game builds in. Counting adds the number of parts the load reports to count and
    // opens, empties and reads nothing. Otherwise false, after the box "Could not load the
    // database" when the file does not open, and with every table empty, when the world
    // cannot be loaded.
    bool load_world(const FOLDER &folder, bool client, bool counting, int32_t &count,
                    PROGRESS_CALLBACK callback);
    // The world builder's writer of the world file (the game never writes one), the inverse
    // of the file part of load_world, at the current version: "server_db" with the host's
    // values and blocks, or "client_db" with the current language and the world's tables.
    bool save_world(const FOLDER &folder, bool client);
    // What the game adds to every world it loads: two stage names, the club links, a
    // sponsor, the league body of competition 40 with its sides, the stadiums' owners and
    // a ground change; nothing when the world already holds club 10000000.
    void add_built_in_records();
    // The saved game's database "game_db" (an older saved game's "server_database"), as
    // load_world; every table, the persons among them, and the game's dates.
    bool load_game_database(const FOLDER &folder, bool counting, int32_t &count, PROGRESS_CALLBACK callback);
    // Writes "game_db" into the folder at the current version; false at the first value or
    // block that cannot be written. Without a current language, language 8 becomes current.
    bool save_game_database(const FOLDER &folder);

    // References between records. On a file stream a reference is the record's table
    // index; in a message clubs and competitions also carry what lets a network client,
    // whose world is not the host's, find or make the host's record. Every reader answers
    // false with none for a value that names no record and for a stream that ends early.
    bool read_award_reference(AWARD *&out, DATA_STREAM &stream);
    bool read_city_reference(CITY *&out, DATA_STREAM &stream);
    bool read_continent_reference(CONTINENT *&out, DATA_STREAM &stream);
    bool read_injury_reference(INJURY *&out, DATA_STREAM &stream);
    bool read_media_source_reference(MEDIA_SOURCE *&out, DATA_STREAM &stream);
    bool read_language_reference(LANGUAGE *&out, DATA_STREAM &stream);
    bool read_nation_reference(NATION *&out, DATA_STREAM &stream);
    bool read_region_reference(REGION *&out, DATA_STREAM &stream);
    bool read_stadium_reference(STADIUM *&out, DATA_STREAM &stream);
    bool read_stage_name_reference(STAGE_NAME *&out, DATA_STREAM &stream);
    bool read_first_name_reference(PERSON_NAME *&out, DATA_STREAM &stream);
    bool read_second_name_reference(PERSON_NAME *&out, DATA_STREAM &stream);
    bool read_common_name_reference(PERSON_NAME *&out, DATA_STREAM &stream);
    // The record's index at that width, all bits set for none.
    static bool write_record_reference_8(const DATABASE_RECORD *record, DATA_STREAM &stream);
    static bool write_record_reference_16(const DATABASE_RECORD *record, DATA_STREAM &stream);
    static bool write_record_reference_32(const DATABASE_RECORD *record, DATA_STREAM &stream);

    bool read_team_container_reference(TEAM_CONTAINER *&out, DATA_STREAM &stream);
    static bool write_team_container_reference(const TEAM_CONTAINER *container, DATA_STREAM &stream);
    bool read_club_reference(CLUB *&out, DATA_STREAM &stream);
    static bool write_club_reference(const CLUB *club, DATA_STREAM &stream);
    // The host's index and the club's unique id, as a message carries them.
    bool read_club_reference_by_id(CLUB *&out, DATA_STREAM &stream);
    bool read_comp_reference(COMP *&out, DATA_STREAM &stream);
    // In a message with the writer's host flag; only the host sends what a client needs to
    // make a competition it lacks.
    bool write_comp_reference(const COMP *comp, DATA_STREAM &stream) const;
    static bool write_comp_reference(const COMP *comp, DATA_STREAM &stream, bool host);
    // A message's competition reference.
    bool read_comp_by_value(COMP *&out, DATA_STREAM &stream);
    // The record that a host's index names on this machine, or none.
    CLUB *get_club_by_network_index(int32_t index) const;
    TEAM_BASE *get_team_by_network_index(int32_t index) const;

    // Teams and persons named by a mode (teams) or a kind (persons): 0 the index, 1 the
    // index with unique ids (teams) or with the name indices (persons), 2 by value (teams)
    // or with the name texts (persons), 3 with the names' unique ids (persons). In a
    // message a team always goes by value and the host sends more of a person than asked,
    // so that a network client can match, update or make the host's record.
    bool read_team_reference(TEAM_BASE *&out, DATA_STREAM &stream);
    static bool write_team_reference(const TEAM_BASE *team, DATA_STREAM &stream, uint8_t mode,
                                     bool send_human_flag);
    bool read_team_by_value(TEAM_BASE *&out, DATA_STREAM &stream);
    // Without the send flag the human-managed byte is 0xFF, which a reader passes over.
    static bool write_team_by_value(const TEAM_BASE *team, DATA_STREAM &stream, bool send_human_flag);
    bool read_person_reference(PERSON *&out, DATA_STREAM &stream);
    bool write_person_reference(const PERSON *person, DATA_STREAM &stream, uint8_t kind) const;
    // A client appends the teams it makes for the host whatever their unique ids, so
    // there a search that misses the sorted table looks at every team.
    TEAM_BASE *find_team_by_unique_id(int32_t unique_id) const;

    // The host indices a client takes from messages stay below this; a world has far
    // fewer records, and the maps grow to the index they are given.
    static constexpr int32_t network_index_limit = 1 << 20;

    // The resolving pass after a file's last block: phase 0 the saved game's database,
    // 1 the world file, 2 the people file. The phase decides which resolvers act.
    void resolve_tables(uint8_t phase);
    // Each turns the index a field holds into the record of its table. Outside its
    // phases it answers false and leaves the field as it is; a field that already holds
    // a record stays as it is.
    bool resolve_award(STORED_REFERENCE<AWARD> &field);
    bool resolve_city(STORED_REFERENCE<CITY> &field);
    bool resolve_club(STORED_REFERENCE<CLUB> &field);
    bool resolve_comp(STORED_REFERENCE<COMP> &field);
    bool resolve_comp_history(STORED_REFERENCE<COMP_HISTORY> &field);
    bool resolve_continent(STORED_REFERENCE<CONTINENT> &field);
    bool resolve_injury(STORED_REFERENCE<INJURY> &field);
    bool resolve_language(STORED_REFERENCE<LANGUAGE> &field);
    bool resolve_nation(STORED_REFERENCE<NATION> &field);
    bool resolve_region(STORED_REFERENCE<REGION> &field);
    bool resolve_sponsor(STORED_REFERENCE<SPONSOR> &field);
    bool resolve_stadium(STORED_REFERENCE<STADIUM> &field);
    bool resolve_stage_name(STORED_REFERENCE<STAGE_NAME> &field);
    bool resolve_team(STORED_REFERENCE<TEAM_BASE> &field);
    bool resolve_weather(STORED_REFERENCE<WEATHER> &field);
    bool resolve_first_name(STORED_REFERENCE<PERSON_NAME> &field);
    bool resolve_second_name(STORED_REFERENCE<PERSON_NAME> &field);
    bool resolve_common_name(STORED_REFERENCE<PERSON_NAME> &field);
    bool resolve_person(STORED_REFERENCE<PERSON> &field);
    bool resolve_non_playing_data(STORED_REFERENCE<NON_PLAYING_DATA> &field);
    bool resolve_playing_data(STORED_REFERENCE<PLAYING_DATA> &field);
    bool resolve_person_data(STORED_REFERENCE<PERSON_DATA> &field);
    // The person as a player (a staff member), none when the person is of another kind.
    bool resolve_player(STORED_REFERENCE<PLAYER> &field);
    bool resolve_non_player(STORED_REFERENCE<NON_PLAYER> &field);

private:
    void create_tables();
    // The loads of the database files: the blocks of one step that the file's version
    // holds, the writer of every block of a plan, the default staff member each load
    // builds afresh, and the end of a failed load, which leaves no table holding a part
    // of the file.
    bool load_file_step(DATA_STREAM &stream, const DATABASE_FILE_PLAN &plan, uint8_t step, bool host);
    bool save_file_blocks(DATA_STREAM &stream, const DATABASE_FILE_PLAN &plan, bool host) const;
    void renew_default_staff_member();
    void delete_default_staff_member();
    void set_up_default_staff_member();
    bool fail_file_load();
    bool append_record(int32_t table_id, DATABASE_RECORD *record);

    DATABASE_TABLE *tables[table_count] = {};
    HISTORY_FILE_DESC *player_history_file = nullptr;
    STORED_REFERENCE<LANGUAGE> current_language;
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
    // The first removed person of the world now loaded; those before it are only kept alive.
    int32_t first_removed_of_world = 0;
    DIVISION_MIN_COUNTS *division_min_counts = nullptr;
    uint8_t database_size = 0;
    // The name texts of the last person reference that carried them.
    RAW_STRING person_reference_texts[3];
    uint8_t random_seed_given = 0;
    RANDOM_SEED random_seed;
    // Made at the first name drawn without a generator of the caller's.
    RANDOM *name_random = nullptr;
    // The people file's selection draws from it; it lives as long as the database.
    RANDOM *selection_random = nullptr;
    RANDOM &get_selection_random();
    // While the people file is read: each kept person's slot and the person-data index the
    // file gave him, in pairs. A person resolves before the data block is read, so his
    // data is found through these once it is in.
    STEP_ARRAY<int32_t, int32_t, 200> people_data_links;
    void link_people_data();
};

// The world database, or null while it does not exist.
DATABASE *get_database();
