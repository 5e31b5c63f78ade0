// What the World Cup's qualifying zones expect of the world: one competition per zone on
// its continent, which the zones and the hosts manager find by id, and the names of the
// zones' stages and rounds.
#include "competitions/comp.h"
#include "tools/world_builder/world_build_state.h"

#include <iterator>

namespace {

const struct
{
    NAMED_COMP row;
    int32_t continent;
} zones[] = {
    {{100100, "World Cup Qualifying Oceania", 5000}, 5},
    {{100101, "World Cup Qualifying North and Central America", 6000}, 4},
    {{100102, "World Cup Qualifying Asia", 6000}, 2},
    {{100103, "World Cup Qualifying South America", 8000}, 6},
    {{100104, "World Cup Qualifying Africa", 6500}, 1},
    {{100105, "World Cup Qualifying Europe", 8500}, 3},
};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},        {7, "Second Round"},           {8, "Third Round"},
    {18, "Semi-Finals"},       {20, "Final"},                 {21, "Play-Offs"},
    {42, "Play-Off Round"},    {63, "Runners-Up Ranking"},    {64, "Caribbean Round"},
    {65, "Central American Round"}, {73, "Group Stage"},
};

} // namespace

bool WORLD_BUILD_STATE::build_wc_zones()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    for (const auto &zone : zones) {
        COMP *comp = file_named_comp(nullptr, zone.row);
        if (!comp)
            return false;
        if (continents.count(zone.continent))
            comp->set_continent(continents[zone.continent]);
    }
    return true;
}
