// What the Czech Republic's rules expect of the world beyond its divisions: the records of
// its two levels of holding divisions and its cup, the stage names the cup plays, last
// season's places of every club (which seed the first league's clubs in the cup) and last
// season's champion and cup winner.
#include "database/clubs/reference_records.h"
#include "tools/world_builder/world_build_state.h"

namespace {

constexpr int32_t czech_republic = 763;
constexpr int32_t first_league = 131287;
constexpr int32_t cup = 136040;

// The levels whose holding divisions are made with the association, and the cup.
const NAMED_COMP czech_comps[] = {
    {145433, "Third League", 3500}, {145434, "Fourth League", 2500}, {cup, "Cup", 6000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"}, {8, "Third Round"}, {9, "Fourth Round"},
    {17, "Quarter-Finals"}, {18, "Semi-Finals"}, {20, "Final"},
};

} // namespace

bool WORLD_BUILD_STATE::build_czech_republic(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != czech_republic ||
        !planned.association || planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, czech_comps, std::size(czech_comps)))
        return false;

    // Last season every club finished its league by reputation, the best-known first. The
    // champion was the best-known club of the first league, and the next won the cup.
    return record_places_by_reputation(planned, first_league, cup);
}
