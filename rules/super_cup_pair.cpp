/*
 * Takes both clubs from the competitions' history records and appends them to the caller's list
 * without clearing it, so zero, one or two clubs are added.
 */
#include "rules/super_cup_pair.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/find_comp.h"
#include "database/clubs/team.h"

namespace {

TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    const COMP *comp = find_comp_by_id(comp_id);
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

} // namespace

void list_cup_winner_and_champion(int32_t cup_id, int32_t league_id, ARRAY<TEAM *, int16_t> &teams)
{
    TEAM *cup_winner = recorded_team(cup_id, COMP_HISTORY::winner);
    TEAM *champion = recorded_team(league_id, COMP_HISTORY::winner);
    // Without the null test, two missing records would count as the same club.
    if (cup_winner && champion == cup_winner)
        champion = recorded_team(league_id, COMP_HISTORY::runner_up);
    for (TEAM *team : {cup_winner, champion})
        if (team)
            teams.add(team);
}
