// What Russia's rules expect of the world beyond its divisions: the records of its second
// level, its cup and the division below the first division that the rules do not make,
// the stage names the cup and the top division's play-off play, last season's places of
// every club and last season's champion and cup winner.
#include "database/clubs/reference_records.h"
#include "tools/world_builder/world_build_state.h"

namespace {

constexpr int32_t russia = 791;
constexpr int32_t top_division = 130486;
constexpr int32_t cup = 130694;

// The level whose regional divisions are made with the association, the cup, and the
// division the first division relegates into.
const NAMED_COMP russian_comps[] = {
    {145435, "Second Division", 3500}, {cup, "Cup", 6000}, {130494, "Amateur League", 2000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"}, {8, "Third Round"}, {9, "Fourth Round"},
    {17, "Quarter-Finals"}, {18, "Semi-Finals"}, {20, "Final"},      {21, "Play-Offs"},
};

} // namespace

bool WORLD_BUILD_STATE::build_russia(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != russia || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, russian_comps, std::size(russian_comps)))
        return false;

    // Last season every club finished its league by reputation, the best-known first. The
    // champion was the best-known club of the top division, and the next won the cup.
    return record_places_by_reputation(planned, top_division, cup);
}
