// What Switzerland's rules expect of the world beyond its divisions: the record of its cup,
// the stage names its cup and its rounds after the qualifying leagues play, last season's
// places of every club of the two divisions and the level below them, and last season's
// champion and cup winner.
#include "database/clubs/reference_records.h"
#include "tools/world_builder/world_build_state.h"

namespace {

constexpr int32_t switzerland = 798;
constexpr int32_t top_division = 137889;
constexpr int32_t cup = 137892;

const NAMED_COMP swiss_comps[] = {{cup, "Cup", 6000}};

// The cup's rounds, and the championship round and the promotion and relegation round
// that follow the qualifying leagues.
const NAMED_STAGE stage_names[] = {
    {9, "Fourth Round"},    {10, "Fifth Round"}, {11, "Sixth Round"}, {17, "Quarter-Finals"},
    {18, "Semi-Finals"},    {20, "Final"},       {108, "Champions"},  {111, "Play-Off Cup"},
};

} // namespace

bool WORLD_BUILD_STATE::build_switzerland(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != switzerland || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, swiss_comps, std::size(swiss_comps)))
        return false;

    // Last season every club finished its league by reputation, the best-known first: the
    // level below's places choose which of its clubs enter the cup. The champion was the
    // best-known club of the top division, and the next won the cup.
    return record_places_by_reputation(planned, top_division, cup);
}
