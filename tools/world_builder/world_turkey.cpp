// What Turkey's rules expect of the world beyond its divisions: the records of its third
// level's parent and its cup, the stage names the cup plays, the two cities whose second
// coordinates bound the third level's groups with every group club's ground inside its own
// group's band, last season's places of every club and last season's champion and cup
// winner.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"

#include <cmath>

namespace {

constexpr int32_t turkey = 799;
constexpr int32_t top_division = 130286;
constexpr int32_t cup = 130284;

const NAMED_COMP turkish_comps[] = {{463481, "Third League", 3000}, {cup, "Cup", 6000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"}, {7, "Second Round"}, {8, "Third Round"}, {17, "Quarter-Finals"},
    {18, "Semi-Finals"}, {20, "Final"},
};

// On the nation's patch of the map, ten units high: the northern group lies above the
// first city's second coordinate, the middle one between the two, the southern one below
// the second city's.
const struct
{
    int32_t id;
    const char *name;
    float y;
} bounding_cities[] = {{1301222, "Kuzeykent", 6.0f}, {130327, "Guneyova", 3.0f}};

const struct
{
    int32_t group;
    float from;
    float height;
} groups[] = {{466327, 6.0f, 4.0f}, {466328, 3.0f, 3.0f}, {466329, 0.0f, 3.0f}};

// A place inside (from, from + height), kept a little way off both ends, led by where the
// value already lay.
float inside(float value, float from, float height)
{
    const float margin = 0.05f;
    return from + margin + std::fmod(std::fabs(value), height - 2 * margin);
}

} // namespace

bool WORLD_BUILD_STATE::build_turkey(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != turkey || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, turkish_comps, std::size(turkish_comps)))
        return false;

    const float origin_x = static_cast<float>((planned.id % 37) * 20.0);
    const float origin_y = static_cast<float>((planned.id / 37 % 37) * 20.0);
    for (const auto &city : bounding_cities)
        if (!file_named_city(planned, city.id, city.name, origin_x + 5.0f, origin_y + city.y))
            return false;
    for (CLUB *club : planned.clubs) {
        const COMP *league = club->get_league_comp();
        const auto *team = dynamic_cast<const TEAM *>(club->get_first_team());
        CITY *city = team && team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
        for (const auto &group : groups)
            if (city && league && league->get_unique_id() == group.group)
                city->location_y = origin_y + inside(city->location_y - origin_y, group.from, group.height);
    }

    // Last season every club finished its league by reputation, the best-known first: the
    // cup takes its clubs by those places. The champion was the best-known club of the top
    // division, and the next won the cup.
    return record_places_by_reputation(planned, top_division, cup);
}
