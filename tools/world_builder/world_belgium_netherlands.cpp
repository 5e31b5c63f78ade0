// What Belgium's and the Netherlands' rules expect of the world beyond their divisions: the
// records of their cups and of Belgium's divided third and fourth divisions, the names of
// the stages they play, and the two clubs the Dutch cup always invites, first teams of the
// pool outside both leagues.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

#include <vector>

namespace {

constexpr int32_t belgium = 758;
constexpr int32_t netherlands = 784;
constexpr int32_t invited_clubs[] = {992, 1046};
constexpr int32_t belgian_first_division = 1;
constexpr int32_t belgian_cup = 1301404;
constexpr int32_t dutch_first_division = 29;
constexpr int32_t dutch_cup = 1301411;

// The divisions are made with the association; these the rules run besides them.
const NAMED_COMP belgian_comps[] = {
    {8154824, "Third Division", 4000}, {146961, "Fourth Division", 3000},
    {1301404, "Belgian Cup", 7000},    {1301403, "Belgian Super Cup", 6000},
};
const NAMED_COMP dutch_comps[] = {{1301411, "Association Cup", 7500}, {120861, "Dutch Super Cup", 6500}};

// The stages the two nations' leagues and cups name.
const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"},     {8, "Third Round"},   {9, "Fourth Round"},
    {10, "Fifth Round"},    {11, "Sixth Round"},     {12, "Seventh Round"}, {17, "Quarter-Finals"},
    {18, "Semi-Finals"},    {20, "Final"},           {21, "Play-Offs"},    {73, "Group Stage"},
    {108, "Champions"},     {111, "Play-Off Cup"},   {117, "Promotion Play-Offs"},
    {137, "Period Tables"},
};

} // namespace

// Last season the league's first club was champion ahead of its second, who won the cup
// (none: no cup recorded): the super cup opens the season between the two.
bool WORLD_BUILD_STATE::record_last_winners(PLANNED_NATION &planned, int32_t league_id, int32_t cup_id)
{
    std::vector<TEAM_BASE *> league;
    for (CLUB *club : planned.clubs) {
        const COMP *comp = club->get_league_comp();
        if (comp && comp->get_unique_id() == league_id && club->get_first_team())
            league.push_back(club->get_first_team());
    }
    if (league.size() < 2)
        return true;
    const struct
    {
        int32_t comp_id;
        size_t winner;
        size_t runner_up;
    } records[] = {{league_id, 0, 1}, {cup_id, 1, 0}};
    for (const auto &row : records) {
        COMP *comp = comps.count(row.comp_id) ? comps[row.comp_id] : nullptr;
        if (!comp || comp->get_history())
            continue;
        if (!record_last_season(comp, league[row.winner], league[row.runner_up]))
            return false;
    }
    return true;
}

bool WORLD_BUILD_STATE::build_belgium_and_netherlands(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association ||
        (planned.id != belgium && planned.id != netherlands))
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    const bool belgian = planned.id == belgium;
    if (!file_named_comps(planned.record, belgian ? belgian_comps : dutch_comps,
                          belgian ? std::size(belgian_comps) : std::size(dutch_comps)))
        return false;
    if (planned.id == belgium)
        return record_last_winners(planned, belgian_first_division, belgian_cup);
    if (!record_last_winners(planned, dutch_first_division, dutch_cup))
        return false;
    size_t next = 0;
    for (CLUB *club : planned.clubs) {
        if (next == std::size(invited_clubs))
            break;
        const COMP *league = club->get_league_comp();
        if (!league || league->get_unique_id() != world_ids::non_league_pool)
            continue;
        const int32_t wanted = invited_clubs[next++];
        if (used_ids[table_ids::clubs].count(wanted))
            continue;
        move_id(table_ids::clubs, club, wanted);
    }
    return true;
}
