// What Sweden's and Finland's rules expect of the world beyond their divisions: the records
// of their parent levels and cups, the stage names their cups and play-offs play, the
// cities that bound Sweden's second-level regions with every regional club's ground inside
// its own region, last season's places of every club and last season's champion and cup
// winner.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"

#include <cmath>

namespace {

constexpr int32_t sweden = 797;
constexpr int32_t swedish_top_division = 50;
constexpr int32_t swedish_cup = 1301424;
constexpr int32_t finland = 768;
constexpr int32_t finnish_top_division = 129120;
constexpr int32_t finnish_cup = 129119;

const NAMED_COMP swedish_comps[] = {{126966, "Division One", 4000},
                                    {145431, "Division Two", 3000},
                                    {swedish_cup, "Cup", 5500}};
const NAMED_COMP finnish_comps[] = {{145450, "Second Division", 3000}, {finnish_cup, "Cup", 5000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"}, {8, "Third Round"}, {9, "Fourth Round"},
    {10, "Fifth Round"},    {11, "Sixth Round"}, {17, "Quarter-Finals"}, {18, "Semi-Finals"},
    {20, "Final"},          {21, "Play-Off"},    {111, "Qualifying Play-Off"}, {117, "Promotion Play-Off"},
};

// The cities on the edges of Sweden's second-level regions on the nation's patch of the
// map, ten units across: the west ends at 1062's first coordinate and the east begins at
// 425's; between them two bands, 451 to 421 and 416 to 431, each split north and south by
// 421's (or 968's) second coordinate.
const struct
{
    int32_t id;
    const char *name;
    float x;
    float y;
} bounding_cities[] = {{1062, "Vastmark", 2.0f, 5.0f}, {451, "Ekeberga", 2.0f, 3.0f}, {421, "Mellanby", 5.0f, 5.0f},
                       {416, "Sjoholm", 5.0f, 7.0f},   {968, "Norrvik", 6.5f, 5.0f},  {431, "Ostanbro", 8.0f, 4.0f},
                       {425, "Kustbyn", 8.0f, 6.0f}};

// Each regional division's grounds: the first coordinate from the bound within the width,
// and the second south (-1) or north (1) of the divide, or anywhere (0).
const struct
{
    int32_t division;
    float first_from;
    float first_width;
    int32_t second_side;
} regions[] = {{53, 0.0f, 2.0f, 0},  {54, 8.0f, 2.0f, 0},  {55, 5.0f, 3.0f, 1},
               {56, 2.0f, 3.0f, 1},  {57, 5.0f, 3.0f, -1}, {58, 2.0f, 3.0f, -1}};

// A place inside (from, from + width), kept a little way off both ends, led by where the
// value already lay.
float inside(float value, float from, float width)
{
    const float margin = 0.05f;
    return from + margin + std::fmod(std::fabs(value), width - 2 * margin);
}

} // namespace

bool WORLD_BUILD_STATE::build_sweden_and_finland(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || (planned.id != sweden && planned.id != finland) ||
        !planned.association || planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    if (planned.id == finland)
        return file_named_comps(planned.record, finnish_comps, std::size(finnish_comps)) &&
               record_places_by_reputation(planned, finnish_top_division, finnish_cup);

    if (!file_named_comps(planned.record, swedish_comps, std::size(swedish_comps)))
        return false;
    const float origin_x = static_cast<float>((planned.id % 37) * 20.0);
    const float origin_y = static_cast<float>((planned.id / 37 % 37) * 20.0);
    for (const auto &city : bounding_cities)
        if (!file_named_city(planned, city.id, city.name, origin_x + city.x, origin_y + city.y))
            return false;
    const float divide_y = origin_y + 5.0f;
    for (CLUB *club : planned.clubs) {
        const COMP *league = club->get_league_comp();
        const auto *team = dynamic_cast<const TEAM *>(club->get_first_team());
        CITY *city = team && team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
        for (const auto &region : regions) {
            if (!city || !league || league->get_unique_id() != region.division)
                continue;
            city->location_x = origin_x + inside(city->location_x - origin_x, region.first_from, region.first_width);
            if (region.second_side != 0)
                city->location_y = region.second_side < 0 ? divide_y - inside(city->location_y, 0.0f, 4.9f)
                                                          : divide_y + inside(city->location_y, 0.0f, 4.9f);
        }
    }

    // Last season every club finished its league by reputation, the best-known first. The
    // champion was the best-known club of the top division, and the next won the cup.
    return record_places_by_reputation(planned, swedish_top_division, swedish_cup);
}
