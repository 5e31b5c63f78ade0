// What the national sides' tournaments expect of the world: the World Cup finals'
// competition, which the hosts manager and the finals' rules find by id, and the names of
// its stages, groups and rounds.
#include "competitions/comp.h"
#include "tools/world_builder/world_build_state.h"

#include <iterator>

namespace {

const NAMED_COMP world_cup = {1301385, "World Cup", 10000};

const NAMED_STAGE stage_names[] = {
    {7, "Second Round"}, {17, "Quarter-Finals"}, {18, "Semi-Finals"}, {19, "Third Place Match"},
    {20, "Final"},       {73, "Group Stage"},    {76, "Group A"},     {77, "Group B"},
    {78, "Group C"},     {79, "Group D"},        {80, "Group E"},     {81, "Group F"},
    {82, "Group G"},     {83, "Group H"},
};

} // namespace

bool WORLD_BUILD_STATE::build_national_tournaments()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;
    return file_stage_names(stage_names, std::size(stage_names)) && file_named_comp(nullptr, world_cup);
}
