// Process 34, the awards: the running data of every award in play, and the season's and
// calendar year's candidate lists that every competitive match feeds.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"
#include "managers/awards/award_person_list.h"

#include <cstdint>

class AWARD;
class AWARD_DATA;
class MATCH_STATS;
class PERSON;

class AWARD_MANAGER : public PROCESS
{
public:
    AWARD_MANAGER();
    ~AWARD_MANAGER() override;

    // At the kernel's end: the award data and both lists go with the process itself.
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // The data of the award's kind, with its window set up as of today, the caller's to
    // keep: a team kind for a team award and a goal kind for a goal award whatever their
    // period; otherwise a monthly kind for a month (and for a player award of the week), a
    // yearly kind for a season, competition or calendar year, with a shortlist when the
    // award is voted for. None for an award not run and for a week's award other than a
    // player award; none, with a warning, for no award or a period that names none.
    AWARD_DATA *setup_award_data(AWARD *award);

    // A winner's reputation grows by a share of the award's value: a player's for a
    // player award, a staff member's for a manager award; more worldwide for one who
    // plays in his own nation. False when either is missing.
    bool apply_winner_reputation(PERSON *person, AWARD *award);

    // A match played, once the game has begun: the awards of its scope and then the
    // season's and the calendar year's lists take it. Friendlies and matches of an
    // inactive competition count for nothing (true). No statistics: a warning and false.
    bool process_match(MATCH_STATS *stats);

    // The data of every award in play, which the manager owns.
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &get_award_data_list() { return award_data; }
    AWARD_PERSON_LIST &get_calendar_year_list() { return calendar_year_list; }
    AWARD_PERSON_LIST &get_season_list() { return season_list; }

private:
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> award_data;
    AWARD_PERSON_LIST calendar_year_list;
    AWARD_PERSON_LIST season_list;
};

// Null while the process does not exist.
AWARD_MANAGER *get_award_manager();
