// What the continental championships' qualifying expects of the world: its three
// competitions, each on its continent, which the qualifying's rules find by id, and the
// names of the stages they play beyond the groups.
#include "competitions/comp.h"
#include "tools/world_builder/world_build_state.h"

#include <iterator>

namespace {

const struct
{
    NAMED_COMP comp;
    int32_t continent;
} qualifiers[] = {
    {{147032, "African Nations Cup Qualifying", 6000}, 1},
    {{100109, "European Championship Qualifying", 8000}, 3},
    {{102412, "Asian Cup Qualifying", 6000}, 2},
};

const NAMED_STAGE stage_names[] = {
    {21, "Play-offs"},
    {28, "Preliminary Round"},
    {63, "Runners-up Ranking"},
    {73, "Group Stage"},
};

} // namespace

bool WORLD_BUILD_STATE::build_inter_qualifiers()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    for (const auto &row : qualifiers) {
        COMP *comp = file_named_comp(nullptr, row.comp);
        if (!comp)
            return false;
        if (continents.count(row.continent))
            comp->set_continent(continents[row.continent]);
    }
    return true;
}
