// What France's and Germany's rules expect of the world beyond their divisions: France's
// super cup ground and the German second-division club that starts 2002 with a deduction.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

namespace {

constexpr int32_t france = 769;
constexpr int32_t germany = 771;
constexpr int32_t super_cup_ground = 923;
constexpr int32_t second_division = 23;
constexpr int32_t club_with_deduction = 2254;

} // namespace

bool WORLD_BUILD_STATE::build_france_and_germany(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association || planned.clubs.empty())
        return true;
    if (planned.id == germany) {
        // The first club of the second division is the one its rules name.
        for (CLUB *club : planned.clubs) {
            const COMP *league = club->get_league_comp();
            if (!league || league->get_unique_id() != second_division)
                continue;
            if (!used_ids[table_ids::clubs].count(club_with_deduction)) {
                used_ids[table_ids::clubs].erase(club->get_unique_id());
                used_ids[table_ids::clubs].insert(club_with_deduction);
                club->set_unique_id(club_with_deduction);
            }
            break;
        }
        return true;
    }
    if (planned.id != france || used_ids[table_ids::stadiums].count(super_cup_ground))
        return true;
    // The super cup's ground, in the first club's city.
    const auto *first_team = dynamic_cast<const TEAM *>(planned.clubs.front()->get_first_team());
    CITY *city = first_team && first_team->get_stadium() ? first_team->get_stadium()->get_city() : nullptr;
    auto *ground = new STADIUM;
    ground->name = "Stade de France";
    ground->set_city(city);
    ground->capacity = 80000;
    ground->second_capacity = 40000;
    return file(table_ids::stadiums, ground, super_cup_ground);
}
