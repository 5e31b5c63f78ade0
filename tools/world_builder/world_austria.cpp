// What Austria's rules expect of the world beyond its divisions: the records of its cup
// and super cup, the stage names they play, last season's places of every club of the
// two divisions and the regional level, and last season's champion and cup winner.
#include "database/clubs/reference_records.h"
#include "tools/world_builder/world_build_state.h"

namespace {

constexpr int32_t austria = 755;
constexpr int32_t top_division = 136543;
constexpr int32_t cup = 136547;

// The divisions and the regional level are made with the association; these the rules run
// besides them.
const NAMED_COMP austrian_comps[] = {{136545, "Super Cup", 5500}, {cup, "Cup", 6500}};

const NAMED_STAGE stage_names[] = {
    {7, "Second Round"},    {8, "Third Round"}, {9, "Fourth Round"}, {17, "Quarter-Finals"},
    {18, "Semi-Finals"},    {20, "Final"},      {21, "Play-Offs"},
};

} // namespace

bool WORLD_BUILD_STATE::build_austria(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != austria || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, austrian_comps, std::size(austrian_comps)))
        return false;

    // Last season every club finished its league by reputation, the best-known first. The
    // champion was the best-known club of the top division, and the next won the cup: the
    // super cup opens the season between the two.
    return record_places_by_reputation(planned, top_division, cup);
}
