// What Yugoslavia's rules expect of the world beyond its divisions: the records of its two
// parent levels and its cup, the stage names they play, the cities that bound the second
// level's regions with every regional club's ground inside its own region, last season's
// places of every club and last season's champion and cup winner.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"

#include <cmath>

namespace {

constexpr int32_t yugoslavia = 802;
constexpr int32_t first_division = 132321;
constexpr int32_t cup = 136499;

// The levels whose regional divisions are made with the association, and the cup.
const NAMED_COMP yugoslav_comps[] = {
    {132322, "Second League", 4500}, {147006, "Third League", 3000}, {cup, "Cup", 6000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},
    {7, "Second Round"},
    {17, "Quarter-Finals"},
    {18, "Semi-Finals"},
    {20, "Final"},
    {153, "Western Preliminaries"},
    {154, "Central Preliminaries"},
    {155, "Eastern Preliminaries"},
};

// The bounding cities on the nation's patch of the map, ten units across: the west ends
// at the first's first coordinate, the centre lies between the second's and the third's,
// split north and south by the fourth's second coordinate, and the east begins at the
// fifth's.
const struct
{
    int32_t id;
    const char *name;
    float x;
    float y;
} bounding_cities[] = {{131117, "Zapolje", 3.0f, 5.0f},
                       {136458, "Sredinac", 3.5f, 5.0f},
                       {5740484, "Prelazac", 6.5f, 5.0f},
                       {120780, "Razmeda", 5.0f, 5.0f},
                       {102970, "Istocje", 7.0f, 5.0f}};

// Each regional division's grounds: the first coordinate below (or from) the bound, within
// the width, and for the centre the second coordinate south or north of the divide.
const struct
{
    int32_t division;
    float first_from;
    float first_width;
    int32_t second_side;
} regions[] = {
    {5745011, 0.0f, 3.0f, 0}, {5745014, 3.5f, 3.0f, -1}, {5745017, 3.5f, 3.0f, 1}, {5745020, 7.0f, 3.0f, 0}};

// A place inside (from, from + width), kept a little way off both ends, led by where the
// value already lay.
float inside(float value, float from, float width)
{
    const float margin = 0.05f;
    return from + margin + std::fmod(std::fabs(value), width - 2 * margin);
}

} // namespace

bool WORLD_BUILD_STATE::build_yugoslavia(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != yugoslavia || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, yugoslav_comps, std::size(yugoslav_comps)))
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
            city->location_x =
                origin_x + inside(city->location_x - origin_x, region.first_from, region.first_width);
            if (region.second_side != 0)
                city->location_y = region.second_side < 0 ? divide_y - inside(city->location_y, 0.0f, 4.9f)
                                                          : divide_y + inside(city->location_y, 0.0f, 4.9f);
        }
    }

    // Last season every club finished its league by reputation, the best-known first. The
    // champion was the best-known club of the first division, and the next won the cup.
    return record_places_by_reputation(planned, first_division, cup);
}
