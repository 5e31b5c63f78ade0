// Process 35, the career records of people: the history lines of every person, kept in the
// history file pair "person_record_manager", and the staff records of every staff member,
// which the matches, transfers and moves between clubs fill.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class HISTORY_FILE_DESC;
class MATCH_STATS;
class PERSON;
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

    // A new game: the history pair in the temporary folder, and a fresh set of records for
    // every staff member.
    void setup_new_game();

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

    // Null before a game is set up and after the game data are cleared.
    const HISTORY_FILE_DESC *get_history() const { return history; }

private:
    HISTORY_FILE_DESC *history = nullptr;
};

// Null while the process does not exist.
PERSON_RECORD_MANAGER *get_person_record_manager();
