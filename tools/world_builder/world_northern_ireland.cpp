// What Northern Ireland's rules expect of the world beyond its divisions: the records of
// its cups, the stage names its rounds use, the clubs its cups and its first division name
// by id, each in the division those rules look for it, and the ground of its semi-finals.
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

constexpr int32_t nation_id = 785;
constexpr int32_t premier_division = 130023;
constexpr int32_t first_division = 130024;
constexpr int32_t unplayed_division = 130025;
constexpr int32_t national_ground = 1300842;

const NAMED_COMP nir_comps[] = {
    {premier_division, "Premier Division", 3000}, {first_division, "First Division", 2000},
    {unplayed_division, "Intermediate League", 1000}, {130026, "Association Cup", 2800},
    {130027, "League Cup", 2200},                 {414225, "Provincial Cup", 1800},
    {130028, "County Shield", 1500},
};

const NAMED_STAGE stage_names[] = {{6, "First Round"},    {7, "Second Round"},  {8, "Third Round"},   {9, "Fourth Round"},
                   {10, "Fifth Round"},   {11, "Sixth Round"},  {17, "Quarter-Finals"}, {18, "Semi-Finals"},
                   {20, "Final"},         {21, "Play-Offs"},    {28, "Preliminary Round"}, {73, "Group Stage"},
                   {108, "Top Section"},  {109, "Bottom Section"}};

// The League Cup's fixed groups and the other clubs the cups name in the leagues.
const int32_t league_club_ids[] = {1272, 1273, 1275, 1276, 1277, 1279, 1280, 1281, 1282,
                                   1283, 1284, 1285, 1288, 116331, 130032, 1274, 1278};
// The Antrim Shield's clubs outside the leagues and those the first division takes first.
const int32_t pool_club_ids[] = {130160, 130175, 130177, 414178, 414181, 130159, 130171, 130173, 130174, 130176};

} // namespace

bool WORLD_BUILD_STATE::build_northern_ireland(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != nation_id || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    if (!file_named_comps(planned.record, nir_comps, std::size(nir_comps)))
        return false;

    // The named clubs take the ids of clubs already in the right divisions.
    std::vector<CLUB *> in_leagues;
    std::vector<CLUB *> in_pool;
    for (CLUB *club : planned.clubs) {
        const COMP *league = club->get_league_comp();
        const int32_t id = league ? league->get_unique_id() : -1;
        if (id == premier_division || id == first_division)
            in_leagues.push_back(club);
        else if (id == unplayed_division)
            in_pool.push_back(club);
    }
    give_club_ids(in_leagues, league_club_ids, std::size(league_club_ids));
    give_club_ids(in_pool, pool_club_ids, std::size(pool_club_ids));

    // The semi-finals' ground, in the first club's city.
    return used_ids[table_ids::stadiums].count(national_ground) ||
           file_ground(national_ground, "Windsor Park", 20000, first_club_city(planned));
}
