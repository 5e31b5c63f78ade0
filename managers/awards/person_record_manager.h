// Process 35, the career records of people: the history lines of every person, kept in the
// history file pair "person_record_manager", and the staff records of every staff member,
// which the matches, transfers and moves between clubs fill.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class ACTUAL_COMP;
class AWARD;
class COMP;
class FIXTURE;
class FOLDER;
class HISTORY_FILE_DESC;
class MATCH_STATS;
class MESSAGE;
class PERSON;
class RULE_GROUP;
class STAGE_NAME;
class TEAM_BASE;
class TRANSFER_OFFER;

class PERSON_RECORD_MANAGER : public PROCESS
{
public:
    PERSON_RECORD_MANAGER() : PROCESS(process_ids::person_record_manager) {}
    ~PERSON_RECORD_MANAGER() override;

    // Drops every staff member's records and the history descriptor.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // The daily pass, at the start of each day: on 2 January, while a game is in
    // progress, every staff member's year points go to the hall of fame; on the first of
    // each month the monthly points start again.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // A new game: the history pair in the temporary folder, and a fresh set of records for
    // every staff member.
    void setup_new_game();
    // "person_record_manager" (".dat", version 2): every staff member's records in
    // person-table order, with no count; the load reads them back against the same table.
    // Save: no file, the warning "PERSON_RECORD_MANAGER::save() - cannot load save file".
    // Load: no file, the warning "PERSON_RECORD_MANAGER::load() - cannot load save file";
    // a file that ends before the last member, or holds more after him, fails the load.
    // A file older than version 2 keeps no records: everyone starts afresh.
    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);

    // The end of a rule group's season, on its new season's first day: the season points
    // of the staff of that group's teams; a manager's points from national sides join his
    // club points, and an active group's managers hand them to the hall of fame.
    void process_rule_group_season_end(RULE_GROUP *group);
    void process_new_season(RULE_GROUP *group) { process_rule_group_season_end(group); }

    // Every match played, once its result is known: the managers' tallies and points. A
    // friendly is not recorded.
    void process_match(const MATCH_STATS *stats);
    // A transfer that went through, after the person has moved: the managers' record
    // signing and sale, their totals, and the history lines of both managers, the person
    // and everyone given in part exchange.
    void process_transfer(TRANSFER_OFFER &offer, TEAM_BASE *selling_team);
    // A manager takes (movement 1) or leaves (0) a team's job; any other movement is kept
    // in his history as a sacking. No manager or no team: the warning
    // "PERSON_RECORD_MANAGER::process_manager_movement() : invalid parameter".
    void process_manager_movement(PERSON *manager, TEAM_BASE *team, int32_t movement);

    // Award winners' lines (no person or no award: nothing). A month or year award won by
    // a player or manager counts in his awards; other staff may be offered a new contract.
    void process_team_award(PERSON *person, TEAM_BASE *team, AWARD *award, int32_t year, int32_t span);
    void process_month_award(PERSON *person, TEAM_BASE *team, AWARD *award, int32_t month, int32_t year);
    void process_year_award(PERSON *person, TEAM_BASE *team, AWARD *award, int32_t year, int32_t span,
                            int32_t placing);
    // A player's first international match, against the opponent.
    void process_first_cap(PERSON *person, TEAM_BASE *opponent);
    // A loan to a club team went through: the borrowing team's manager and the player.
    void process_loan(PERSON *person, TEAM_BASE *club_team, TEAM_BASE *borrowing_team);
    // His club released him on a free transfer: he and his team's manager.
    void process_release(PERSON *person);
    // A person leaving the world: his history is emptied and his staff records go. No
    // person: the warning "PERSON_RECORD_MANAGER::process_retirement - NULL person!".
    void process_retirement(PERSON *person);

    // Honours. The competitions call these when they decide something about a team: the
    // history lines of its people and what the honour does for the club, its manager and
    // its players. Invalid arguments give the warning
    // "PERSON_RECORD_MANAGER::<operation>() : invalid parameter" and change nothing; a
    // missing club, chairman, contract or statistics entry skips only its own step.
    // Champions of the team's own active league, which holds a statistics entry for it.
    void process_league_win(TEAM_BASE *team, ACTUAL_COMP *league);
    void process_promotion(TEAM_BASE *team, COMP *league_left, COMP *league_entered, int32_t percentage);
    void process_relegation(TEAM_BASE *team, COMP *league_left);
    // A cup's first three places, with the deciding fixture and its match statistics, whose
    // side figures for the team's manager are raised in place.
    void process_cup_win(TEAM_BASE *team, const FIXTURE *fixture, MATCH_STATS *stats);
    void process_cup_runner_up(TEAM_BASE *team, const FIXTURE *fixture, MATCH_STATS *stats);
    void process_cup_third_placed(TEAM_BASE *team, const FIXTURE *fixture, MATCH_STATS *stats);
    // Through a tie or out of the cup: a line for the team's manager. Either name may be
    // none.
    void process_cup_team_through(TEAM_BASE *team, COMP *cup, STAGE_NAME *stage_name, STAGE_NAME *round_name,
                                  int32_t percentage);
    void process_cup_team_out(TEAM_BASE *team, COMP *cup, STAGE_NAME *stage_name, STAGE_NAME *round_name);

    // Null before a game is set up and after the game data are cleared.
    const HISTORY_FILE_DESC *get_history() const { return history; }

private:
    HISTORY_FILE_DESC *history = nullptr;
};

// Null while the process does not exist.
PERSON_RECORD_MANAGER *get_person_record_manager();
