// What Norway's and Denmark's rules expect of the world beyond their divisions: the records
// of Norway's second level and both cups, the stage names their cups and Norway's play-off
// play, last season's places of every club and last season's champion and cup winner; for
// Denmark the non-league clubs that played in its second division last season.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

#include <iterator>

namespace {

constexpr int32_t norway = 786;
constexpr int32_t norwegian_top_division = 1300397;
constexpr int32_t norwegian_cup = 1301419;

constexpr int32_t denmark = 764;
constexpr int32_t danish_top_division = 6;
constexpr int32_t danish_second_division = 8;
constexpr int32_t danish_cup = 1301406;

const NAMED_COMP norwegian_comps[] = {{145428, "Second Division", 3000}, {norwegian_cup, "Cup", 5000}};

const NAMED_COMP danish_comps[] = {{danish_cup, "Cup", 5000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"},   {8, "Third Round"}, {9, "Fourth Round"},
    {10, "Fifth Round"},    {17, "Quarter-Finals"}, {18, "Semi-Finals"}, {20, "Final"},
    {21, "Play-Off"},
};

} // namespace

bool WORLD_BUILD_STATE::build_norway_and_denmark(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || (planned.id != norway && planned.id != denmark) ||
        !planned.association || planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    // Last season every club finished its league by reputation, the best-known first. The
    // champion was the best-known club of the top division, and the next won the cup.
    if (planned.id == norway)
        return file_named_comps(planned.record, norwegian_comps, std::size(norwegian_comps)) &&
               record_places_by_reputation(planned, norwegian_top_division, norwegian_cup);

    if (!file_named_comps(planned.record, danish_comps, std::size(danish_comps)) ||
        !record_places_by_reputation(planned, danish_top_division, danish_cup))
        return false;
    COMP *second_division = comps.count(danish_second_division) ? comps[danish_second_division] : nullptr;
    // Every other club outside the leagues went down from the second division last season:
    // the cup's top-up and the division's refill.
    uint8_t place = 17;
    bool outside = false;
    for (CLUB *club : planned.clubs) {
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        const COMP *league = club->get_league_comp();
        if (!team || !league)
            continue;
        if (league->get_unique_id() != world_ids::non_league_pool)
            continue;
        outside = !outside;
        if (outside && second_division) {
            team->set_last_division(second_division);
            team->set_last_position(place++);
        }
    }
    return true;
}
