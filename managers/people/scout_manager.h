// Process 27, the scouting process of the human managers' clubs: what each scout knows of
// the world (kept when he leaves a human's club, so that he has it again when hired back),
// the players a club asked to have watched, the scouts' player reports and the two days of
// the year old records are purged on. Each day it answers the requests that fell due and
// moves every search on; every played match reaches the scout searches through it. All of
// it is saved as "scout_man" in the saved game. Computer-managed clubs do not scout here.
#pragma once

#include "database/persons/person_search.h"
#include "database/persons/scout_data.h"
#include "database/persons/scouted_person.h"
#include "database/persons/scouted_person_tag.h"
#include "kernel/process.h"

#include <cstdint>

class CLUB;
class FOLDER;
class HUMAN_NON_PLAYER;
class MATCH_STATS;
class NATION;
class PERSON;
class SCOUTED_CLUB_TAG;
class TEAM_BASE;

class SCOUT_MANAGER : public PROCESS
{
public:
    static constexpr int16_t first_purge_day = 180;
    static constexpr int16_t second_purge_day = 300;
    // Requests younger than this wait for the scout; older ones report or wait for a match.
    static constexpr int32_t request_wait_days = 30;
    // Requests and reports this old are dropped.
    static constexpr int32_t record_lifetime_days = 365;
    // A request whose player's team plays this soon waits for the match.
    static constexpr int16_t fixture_lookahead_days = 14;
    static constexpr uint8_t watch_limit = 3;
    // The most reports one request gets, whatever the number of scouts.
    static constexpr int32_t reports_per_request = 3;

    SCOUT_MANAGER();
    ~SCOUT_MANAGER() override;

    // Both drop the game's lists (clear_game).
    void clear() override { clear_game(); }
    int32_t tick() override { return tick_results::go_on; }
    // The daily pass on a new day's clock tick; a removed person is dropped everywhere.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    void clear_game();
    // The purge days of a new game (set, never appended twice).
    void setup_new_game();
    // False, with "SCOUT_MANAGER::save() - cannot load save file", when the file cannot be
    // opened; false when a write fails or a list outgrows its count in the file.
    bool save(const FOLDER &folder) const;
    // Reads one block of searches per human of the loaded registry. Any failure reports
    // "SCOUT_MANAGER::load() - cannot load save file" and answers false; what was read
    // before stays.
    bool load(const FOLDER &folder);

    // The human's shortlist, his two general searches and one scout search per scout of
    // his club.
    void setup_human_searches(HUMAN_NON_PLAYER *human);
    // A person moved from one team to another: a scout leaving a human's club keeps his
    // knowledge among the former scouts; one joining a human's club gets a search.
    void process_scout_move(PERSON *person, TEAM_BASE *old_team, TEAM_BASE *new_team);
    void process_scout_leaving(HUMAN_NON_PLAYER *human, PERSON *person);
    // Out of every search's found list; a removed person also leaves the reports, the
    // requests and the scouts' records.
    void remove_person_from_searches(PERSON *person);
    // The human's reports and scout searches go.
    void remove_human_scouting(HUMAN_NON_PLAYER *human);
    // A human leaving the game or his job: every scouting assignment and report of his.
    void drop_human_assignments(HUMAN_NON_PLAYER *human) { remove_human_scouting(human); }

    bool is_person_scout_requested(const PERSON *person, const CLUB *club) const;
    // False, adding nothing, for a pair already requested or a missing one. Today without
    // a date.
    bool request_person_scouting(PERSON *person, CLUB *club, const QV_SHORT_DATE *date);
    // The list is emptied first.
    void get_person_reports(const PERSON *person, const HUMAN_NON_PLAYER *human,
                            ARRAY<SCOUTED_PERSON_TAG *, int32_t> &output) const;
    bool add_person_to_shortlist(PERSON *person, HUMAN_NON_PLAYER *human);
    bool remove_person_from_shortlist(PERSON *person, HUMAN_NON_PLAYER *human);
    bool clear_shortlist(HUMAN_NON_PLAYER *human);
    // A copy of the report of the human's first search watching the next opponents that
    // holds one; the output's club is cleared first.
    bool get_next_opponent_report(const HUMAN_NON_PLAYER *human, SCOUTED_CLUB_TAG &out) const;
    // Every human's scout searches with a scout see the match.
    bool process_match(MATCH_STATS *stats);

    // The scout's knowledge set; looked up only for a person whose club job is a scout's.
    SCOUT_ATTRIBUTES *find_scout_attributes(const PERSON *scout) const;
    SCOUT_ATTRIBUTES *get_or_create_scout_attributes(PERSON *scout);

    // The steps of the daily pass.
    void process_scouting_requests(const QV_SHORT_DATE &today);
    void update_person_searches(const QV_SHORT_DATE &today);
    void purge_old_records(const QV_SHORT_DATE &today);
    void remove_scout_searches(HUMAN_NON_PLAYER *human, const PERSON *person);
    void add_scout_to_human(HUMAN_NON_PLAYER *human, PERSON *person);

    // Set to 1 whenever the lists are emptied or loaded; the file's first value.
    uint16_t lists_flag = 1;
    DEL_STEP_ARRAY<SCOUT_ATTRIBUTES *, int32_t, 10> scout_sets;
    DEL_STEP_ARRAY<SCOUT_ATTRIBUTES *, int32_t, 10> former_scout_sets;
    SCOUT_REPORT_LIST player_reports;
    DEL_STEP_ARRAY<SPECIFICALLY_SCOUTED_PERSON *, int32_t, 10> watch_requests;
    // Days of the year (0-based) the purge runs on.
    STEP_ARRAY<int16_t, int32_t, 2> purge_days;

private:
    void daily_pass();
    // The scout's current record moves to the former scouts.
    void retire_scout_record(const PERSON *scout);
    // Reports on the requested player from up to three of the human's scouts covering
    // the area.
    void report_requested_player(PERSON *player, const NATION *area, HUMAN_NON_PLAYER *human);
};

// The process, or none while it does not exist.
SCOUT_MANAGER *get_scout_manager();
// Whether the club has asked for the player to be watched; false without the process.
bool is_person_scout_requested(const PERSON *person, const CLUB *club);
