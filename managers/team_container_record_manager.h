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
class TC_CUP_HISTORY;
class TC_LEAGUE_HISTORY;
class TCR_RECORDS_HISTORY;
class TEAM;
class TEAM_CONTAINER_HISTORY;
class FIXTURE;
class FOLDER;
class HISTORY_FILE_DESC;
class LEAGUE_STAGE;
class LEAGUE_TEAM;
class MATCH_STATS;
class MATCH_TEAM_STATS;
class PERSON;
class RULE_GROUP;
class TEAM_BASE;
class TEAM_CONTAINER;
class TCR_RECORDS;
class TRANSFER_OFFER;
struct RUN_RECORD;
struct TCR_MATCH_SIDE;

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

// The history lists the team-records screens show; each owns its entries and is the
// caller's to delete.
using TEAM_HISTORY_LIST = DEL_ARRAY<TEAM_CONTAINER_HISTORY *, int32_t>;
using LEAGUE_HISTORY_LIST = DEL_ARRAY<TC_LEAGUE_HISTORY *, int32_t>;
using CUP_HISTORY_LIST = DEL_ARRAY<TC_CUP_HISTORY *, int32_t>;
using RECORDS_HISTORY_LIST = DEL_ARRAY<TCR_RECORDS_HISTORY *, int32_t>;
// The competitions of a club's or nation's history, in the order they are listed.
using HISTORY_COMP_LIST = ARRAY<COMP *, int8_t>;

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
    // A manager left (flag 0) or took (1) the team; a sacking gives its reason as
    // TEAM_CONTAINER_HISTORY::sacking_detail. Both add the same entry: a human's move
    // reaches the history from his registry and the game as well as from the manager
    // jobs, so a move that repeats the club's last entry on its day is kept once.
    void add_manager_departure(PERSON *manager, TEAM_BASE *team, uint8_t flag);

    // The records of both sides of a played match, each side's club or nation given its
    // records first when it has none. False, changing nothing, for a match without a
    // competition and for the competitions that keep no records (the seven excluded ones,
    // reserve, under-21 and friendly matches).
    bool process_match(const MATCH_STATS &stats);
    // Whether the club or nation keeps the record kind (1 to 32): the most capped player
    // only a nation, the league, attendance-average and transfer records only a club, the
    // fans' player of the year only a club and only in mode 2 (the season change's).
    static bool is_record_kind_kept(uint8_t kind, const TEAM_CONTAINER *container, uint8_t mode);
    // Appends the news of a record of the kind broken by the club or nation of the team
    // (its index in the team table). It does not look for the same entry: callers search
    // first (has_record_news). Answers true.
    bool queue_record_news(int32_t team_index, uint8_t kind);
    bool has_record_news(int32_t team_index, uint8_t kind) const;
    // The queued news goes to the human managers of the teams a human manages and to the
    // national sides; every entry then goes, those whose team is gone or who reach no one
    // included.
    void issue_record_news();

    // The rule group's season start: from its season start date on, every club of its
    // nations closes its season's records (average attendance, best average rating, the
    // fans' player of the year) into the all-time records and the records history, then
    // starts its records and tallies afresh and counts one more season. Answers true.
    bool process_season_change(RULE_GROUP *group);
    // The season's best average rating of a player of the first team with at least half
    // its counted matches; false when none was found.
    bool compute_highest_average_rating(TEAM_CONTAINER *container);
    // The season's fans' player, stored in the season's and the all-time records; false
    // when none was chosen.
    bool choose_fans_player_of_the_year(TEAM_CONTAINER *club);
    // Every record of the season's (which 0) or the all-time (1) records back to none;
    // years, dates and the like stay behind the none markers. An error without them.
    bool initialise_records(TEAM_CONTAINER *container, uint8_t which);
    // A completed transfer: the highest fee the buying club paid and the selling club
    // received, this season and since the game began. Answers true.
    bool process_transfer(const TRANSFER_OFFER *offer);

    // The season of the competition is complete: every first team that took part gets its
    // line in its club's or nation's history. A nation's league (type 0 or 1) gives each
    // row of each counted table its final place, and settles the all-time highest and
    // lowest league positions; any other competition gives each team the furthest cup
    // round, group or table it reached. False for no competition and for types 9 and 13.
    bool record_competition_history(ACTUAL_COMP *competition);
    // The highest and lowest league positions from the stage's table: the season's records
    // always, the all-time records (with their news) only with all_time set. Answers true.
    bool update_league_positions(LEAGUE_STAGE *stage, bool all_time);

    // The lists of the team-records screens. Each joins what the history files hold with
    // the current season's live tables and ties, which reach the files only when the
    // competition's season closes: a closed competition is listed from the files alone.
    // None for a club or nation without records. The queries write nothing; a live table
    // is only sorted.
    //
    // The honours and manager changes, oldest first.
    TEAM_HISTORY_LIST *get_team_history_list(const TEAM_CONTAINER *container) const;
    // The stored league places, then the first team's live place in its division and in
    // the other competition it is entered in this season.
    LEAGUE_HISTORY_LIST *get_league_history_list(const TEAM_CONTAINER *container);
    // The stored cup runs, then the first team's live ones.
    CUP_HISTORY_LIST *get_cup_history_list(const TEAM_CONTAINER *container);
    // The competitions of the league (cup) history list that the array does not hold yet
    // are appended, and those appended are sorted by compare_history_comps.
    void get_league_history_comps(const TEAM_CONTAINER *container, HISTORY_COMP_LIST &comps);
    void get_cup_history_comps(const TEAM_CONTAINER *container, HISTORY_COMP_LIST &comps);
    // The list is emptied, then takes this season's records and every stored season's,
    // newest first. A club's season is its nation's rule group's season year, a nation's
    // the calendar year.
    void get_records_history_list(const TEAM_CONTAINER *container, RECORDS_HISTORY_LIST &records) const;
    // The team's live places in the counted tables of a nation's league that is running
    // and not closed; the list is made when none is given and there is one to add.
    void add_current_league_entries(TEAM *team, ACTUAL_COMP *competition, LEAGUE_HISTORY_LIST *&list);
    // The first team's live cup runs in every running competition of its nation and
    // continent that is no league, no reserve, under-21, friendly or excluded competition,
    // and that keeps statistics for it.
    void add_current_cup_entries(const TEAM_CONTAINER *container, CUP_HISTORY_LIST *&list);
    // The team's furthest live stage of the competition: its group or table row, or its
    // latest cup round with the tie won (0), lost (1) or still to be decided (2).
    void add_current_cup_entry(TEAM *team, ACTUAL_COMP *competition, CUP_HISTORY_LIST *&list);
    // The order competitions are listed in: by continent (none first, then by unique id),
    // then a competition above nations before a nation's, nations by ranking (higher
    // first), then by standing (higher first), and last by unique id, so that no two
    // competitions are ever equal.
    static int compare_history_comps(const COMP *first, const COMP *second);

    TCR_RECORDS_NEWS_LIST &get_pending_record_news() { return pending_record_news; }
    // None until a new game or a load, and after a clear.
    const HISTORY_FILE_DESC *get_history_desc() const { return history_desc; }
    const HISTORY_FILE_DESC *get_records_history_desc() const { return records_history_desc; }
    const HISTORY_FILE_DESC *get_league_history_desc() const { return league_history_desc; }
    const HISTORY_FILE_DESC *get_cup_history_desc() const { return cup_history_desc; }

private:
    // The news of the kind for the team unless an entry is queued already.
    void queue_record_news_once(const TEAM_BASE *team, uint8_t kind);
    // At most 400 days (of 365 to the year) since the game began: records are kept, but
    // their news waits.
    static bool is_early_game();
    // A club or nation that has no records yet gets them, all none, with fresh tallies.
    static void ensure_records(TEAM_CONTAINER &container);
    // A first team's tallies, crowd and result records and runs for its side of a match.
    void process_team_records(const TCR_MATCH_SIDE &side, int32_t attendance, int32_t gate_receipts);
    // One more game of a run of results, held against the record of its kind; news for
    // a new all-time record at least news_length games long.
    void grow_run(const TCR_MATCH_SIDE &side, RUN_RECORD &run, uint8_t kind, RUN_RECORD TCR_RECORDS::*field,
                  int32_t news_length);
    void process_player_records(const TCR_MATCH_SIDE &side, const MATCH_TEAM_STATS &players, int32_t man_of_the_match);

    // One league-position record (kind 1 or 2) of the club or nation held against the
    // candidate place.
    void update_league_position(TEAM_CONTAINER &container, const TEAM_BASE &team, uint8_t kind, uint8_t position,
                                const COMP &competition, int16_t year, bool all_time);
    // The cup histories of a competition that is not a nation's league.
    void record_cup_histories(ACTUAL_COMP &competition);
    // The competitions of the list's entries that the array lacks, sorted among themselves.
    template <class LIST> static void add_history_comps(LIST *list, HISTORY_COMP_LIST &comps);

    void create_history_descs();
    void delete_history_descs();
    void add_history_event(TEAM_BASE *team, uint8_t kind, PERSON *person, COMP *comp, int32_t detail);
    // A manager change, unless it repeats the club's last entry on its day.
    void add_manager_change(PERSON *manager, TEAM_BASE *team, int32_t detail);

    TCR_RECORDS_NEWS_LIST pending_record_news;
    HISTORY_FILE_DESC *history_desc = nullptr;
    HISTORY_FILE_DESC *records_history_desc = nullptr;
    HISTORY_FILE_DESC *league_history_desc = nullptr;
    HISTORY_FILE_DESC *cup_history_desc = nullptr;
};

// The process, or none while it does not exist.
TEAM_CONTAINER_RECORD_MANAGER *get_team_container_record_manager();
