// What the Netherlands' rules expect of the world beyond their leagues: the two clubs the
// national cup always invites, first teams of the pool outside both leagues.
#include "competitions/comp.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

namespace {

constexpr int32_t netherlands = 784;
constexpr int32_t invited_clubs[] = {992, 1046};

} // namespace

bool WORLD_BUILD_STATE::build_netherlands(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != netherlands || !planned.association)
        return true;
    size_t next = 0;
    for (CLUB *club : planned.clubs) {
        if (next == std::size(invited_clubs))
            break;
        const COMP *league = club->get_league_comp();
        if (!league || league->get_unique_id() != world_ids::non_league_pool)
            continue;
        const int32_t wanted = invited_clubs[next++];
        if (used_ids[table_ids::clubs].count(wanted))
            continue;
        used_ids[table_ids::clubs].erase(club->get_unique_id());
        used_ids[table_ids::clubs].insert(wanted);
        club->set_unique_id(wanted);
    }
    return true;
}
