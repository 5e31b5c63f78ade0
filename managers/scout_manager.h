// Process 27, the scouting process: each scout's knowledge of the world, the clubs'
// requests that particular players be watched and the scouts' player reports. Each day it
// moves every scout search on and hands it every played match.
#pragma once

#include "database/persons/person_search.h"
#include "database/persons/scout_data.h"
#include "database/persons/scouted_person.h"
#include "database/persons/scouted_person_tag.h"
#include "kernel/process.h"

#include <cstdint>

class CLUB;
class HUMAN_NON_PLAYER;
class SCOUTED_CLUB_TAG;
class PERSON;
class TEAM_BASE;

class SCOUT_MANAGER : public PROCESS
{
public:
    SCOUT_MANAGER();

    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // The scout's knowledge set; looked up only for a person whose club job is a scout's.
    SCOUT_ATTRIBUTES *find_scout_attributes(const PERSON *scout) const;
    // Whether the club has asked for the player to be watched.
    bool has_watch_request(const PERSON *player, const CLUB *club) const;
    // A copy of the first of the human's scouting assignments that holds a finished report
    // on a club; false when none does or there is no human.
    bool get_club_report(const HUMAN_NON_PLAYER *human, SCOUTED_CLUB_TAG &out) const;
    // A member of staff moved between teams: a scout's assignments follow him. No scout
    // holds assignments yet.
    virtual void process_scout_move(PERSON *staff, TEAM_BASE *old_team, TEAM_BASE *new_team) {}

    DEL_STEP_ARRAY<SCOUT_ATTRIBUTES *, int32_t, 10> scout_sets;
    DEL_STEP_ARRAY<SPECIFICALLY_SCOUTED_PERSON *, int32_t, 10> watch_requests;
    SCOUT_REPORT_LIST player_reports;
};

// The process, or none while it does not exist.
SCOUT_MANAGER *get_scout_manager();
