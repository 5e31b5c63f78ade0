// What Croatia's rules expect of the world beyond its divisions: the records of its two
// parent levels, its cup and its super cup, the stage names they play, the ground of a
// cup final between two clubs of one city, the top division's two best-known clubs at home
// in one city (so that such a final can come about), last season's places of every club
// and last season's champion and cup winner.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t croatia = 761;
constexpr int32_t first_division = 129645;
constexpr int32_t cup = 129648;
constexpr int32_t final_ground = 129736;

const NAMED_COMP croatian_comps[] = {{129646, "Second League", 4000},
                                     {145436, "Third League", 2500},
                                     {cup, "Cup", 5500},
                                     {130934, "Super Cup", 5000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},       {7, "Second Round"},         {17, "Quarter-Finals"},
    {18, "Semi-Finals"},      {20, "Final"},               {21, "Play-Off"},
    {28, "Preliminary Round"}, {108, "Championship Group"}, {109, "Relegation Group"},
};

} // namespace

bool WORLD_BUILD_STATE::build_croatia(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != croatia || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, croatian_comps, std::size(croatian_comps)))
        return false;

    std::vector<TEAM *> top;
    for (CLUB *club : planned.clubs) {
        const COMP *league = club->get_league_comp();
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && team->get_stadium() && league && league->get_unique_id() == first_division)
            top.push_back(team);
    }
    std::stable_sort(top.begin(), top.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    if (top.size() >= 2)
        top[1]->get_stadium()->set_city(top[0]->get_stadium()->get_city());
    if (!used_ids[table_ids::stadiums].count(final_ground) &&
        !file_ground(final_ground, "Gradski Stadion Brezovac", 38000, first_club_city(planned)))
        return false;

    // Last season every club finished its league by reputation, the best-known first. The
    // champion was the best-known club of the top division, and the next won the cup.
    return record_places_by_reputation(planned, first_division, cup);
}
