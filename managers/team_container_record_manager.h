// Process 21: the records of every club and nation, since the game began and for the
// current season, the running tallies they are kept from, the four history files of
// clubs and nations, and the broken records still to be announced as news. A saved game
// holds them in "tc_record_man" (".dat"); the history files (".bwt", in the temporary
// folder) travel with the saved game as the other history files do.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

class ACTUAL_COMP;
class COMP;
class FIXTURE;
class FOLDER;
class HISTORY_FILE_DESC;
class PERSON;
class RULE_GROUP;
class TEAM_BASE;

// A broken record still to be announced.
struct TCR_RECORDS_NEWS
{
    // The index in the database's team table of the team whose club or nation broke it.
    int32_t team_index = -1;
    // 1 to 32.
    uint8_t record_kind = 255;
    // Never changed; saved and loaded with the entry.
    uint8_t spare = 255;

    // The team, or none: an entry read from a saved game may name a team outside the
    // table.
    TEAM_BASE *get_team() const;
};

using TCR_RECORDS_NEWS_LIST = DEL_STEP_ARRAY<TCR_RECORDS_NEWS *, int16_t, 10>;

class TEAM_CONTAINER_RECORD_MANAGER : public PROCESS
{
public:
    static constexpr int16_t file_version = 3;

    TEAM_CONTAINER_RECORD_MANAGER();
    ~TEAM_CONTAINER_RECORD_MANAGER() override;

    // Every club's and nation's records, tallies and slots go, then the history file
    // descriptors, and the queued news with them: its team indices belong to the closed
    // world.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // On every clock tick of a game in progress the queued record news is issued. Without
    // the game process the error reporter ends the main loop.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The new game's records: the four history files' descriptors, then for every club
    // and then every nation, in table order, records that are all "none" and fresh
    // tallies. Nothing comes from the world database.
    void setup_records();
    // "tc_record_man" (".dat", version 3) in the folder: for every club and then every
    // nation its season records, its all-time records and its state, then the queued
    // news to the end of the file. The file holds no counts: it is read back against the
    // same world. A file that cannot be made is reported; a failed write answers false.
    bool save(const FOLDER &folder) const;
    // Clears first, then reads the file back. A file older than version 3 gives a new
    // game's records. A file that cannot be opened is reported and leaves every club and
    // nation without records; a short or damaged one answers false, the clubs and nations
    // read so far keeping what was read.
    bool load(const FOLDER &folder);

    // The events of a club's or nation's history, stamped with the game clock's date and
    // slot. Only a first team's club or nation gets them; another side, or none, adds
    // nothing. The placing is the result that decided the cup place.
    void process_cup_win(TEAM_BASE *team, const FIXTURE *placing);
    void process_cup_runner_up(TEAM_BASE *team, const FIXTURE *placing);
    void process_cup_third_placed(TEAM_BASE *team, const FIXTURE *placing);
    void process_league_win(TEAM_BASE *team, ACTUAL_COMP *competition);
    void process_promotion(TEAM_BASE *team, ACTUAL_COMP *competition);
    void process_relegation(TEAM_BASE *team, ACTUAL_COMP *competition);
    // The reason: 1 hired, 0 resigned, any other value sacked.
    void process_manager_movement(PERSON *manager, TEAM_BASE *team, uint8_t reason);

    // The rule group's season start: from its season start date on, every club of its
    // nations starts the season's tallies afresh and counts one more season. Answers true.
    bool process_season_change(RULE_GROUP *group);
    // The queued record news, announced on a clock tick; the news item is not built yet,
    // so the queue waits.
    void issue_record_news();

    TCR_RECORDS_NEWS_LIST &get_pending_record_news() { return pending_record_news; }
    // None until a new game or a load, and after a clear.
    const HISTORY_FILE_DESC *get_history_desc() const { return history_desc; }
    const HISTORY_FILE_DESC *get_records_history_desc() const { return records_history_desc; }
    const HISTORY_FILE_DESC *get_league_history_desc() const { return league_history_desc; }
    const HISTORY_FILE_DESC *get_cup_history_desc() const { return cup_history_desc; }

private:
    void create_history_descs();
    void delete_history_descs();
    void add_history_event(TEAM_BASE *team, uint8_t kind, PERSON *person, COMP *comp, int32_t detail);

    TCR_RECORDS_NEWS_LIST pending_record_news;
    HISTORY_FILE_DESC *history_desc = nullptr;
    HISTORY_FILE_DESC *records_history_desc = nullptr;
    HISTORY_FILE_DESC *league_history_desc = nullptr;
    HISTORY_FILE_DESC *cup_history_desc = nullptr;
};

// The process, or none while it does not exist.
TEAM_CONTAINER_RECORD_MANAGER *get_team_container_record_manager();
