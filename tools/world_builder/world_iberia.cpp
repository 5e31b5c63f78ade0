// What Spain's and Portugal's rules expect of the world beyond their divisions: the records
// of their third levels and cups, the stage names they play, the cities their regional
// divisions are bounded by with every regional club's ground on its own side of them,
// the Spanish amateur clubs the national cup names by id, and the last champion and cup
// holder the super cups pair.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t spain = 796;
constexpr int32_t portugal = 788;
constexpr int32_t spanish_amateur_level = 115064;
constexpr int32_t spanish_region_city = 4212167;
constexpr int32_t portuguese_north_city = 862;
constexpr int32_t portuguese_south_city = 929;

// The divisions are made with the association; these the rules run besides them.
const NAMED_COMP spanish_comps[] = {
    {121091, "Segunda Divisi\xf3n B", 4000},
    {1301422, "Copa Nacional", 8500},
    {1301423, "Supercopa", 7000},
};
const NAMED_COMP portuguese_comps[] = {
    {126964, "II Divis\xe3o B", 3500},
    {1301421, "Ta\xe7" "a Nacional", 7500},
    {115065, "Superta\xe7" "a", 6500},
};

// The stages the two nations' leagues and cups name.
const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"},  {8, "Third Round"},   {9, "Fourth Round"},
    {10, "Fifth Round"},    {11, "Sixth Round"},  {17, "Quarter-Finals"}, {18, "Semi-Finals"},
    {20, "Final"},          {21, "Play-Offs"},    {28, "Preliminary Round"}, {111, "Play-Off Cup"},
    {117, "Promotion Play-Offs"},
};

// The amateur first teams the Spanish cup's first season names, in its order.
const int32_t named_amateur_ids[] = {814042, 1767,    4200558, 1761,   4203015, 810087,  4200483, 4212428, 4212108,
                                     814517, 810130,  4212142, 4212115, 1676,   4212598, 6706358, 814974};

// A coordinate put on the wanted side of the bound: as far from it as the club's
// place on the nation's patch already lay, at least a little way off, at most the width.
float beyond(float bound, float value, bool above, float width)
{
    float gap = std::fabs(value - bound);
    gap = std::fmod(gap, width);
    if (gap < 0.05f)
        gap = 0.05f;
    return above ? bound + gap : bound - gap;
}

int32_t league_id(const CLUB *club)
{
    const COMP *league = club ? club->get_league_comp() : nullptr;
    return league ? league->get_unique_id() : -1;
}

CITY *ground_city(const CLUB *club)
{
    const auto *team = dynamic_cast<const TEAM *>(club->get_first_team());
    return team && team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
}

// Last season the top division's best-known club was champion ahead of the next, who won
// the cup: the super cup opens the season between the two.
bool record_best_known_winners(WORLD_BUILD_STATE &state, const PLANNED_NATION &planned, int32_t top_division,
                               int32_t cup)
{
    std::vector<TEAM *> top;
    for (CLUB *club : planned.clubs)
        if (auto *team = dynamic_cast<TEAM *>(club->get_first_team()); team && league_id(club) == top_division)
            top.push_back(team);
    if (top.size() < 2)
        return true;
    std::stable_sort(top.begin(), top.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    const struct
    {
        int32_t comp_id;
        size_t winner;
        size_t runner_up;
    } records[] = {{top_division, 0, 1}, {cup, 1, 0}};
    for (const auto &row : records) {
        COMP *comp = state.comps.count(row.comp_id) ? state.comps[row.comp_id] : nullptr;
        if (!comp || comp->get_history())
            continue;
        if (!state.record_last_season(comp, top[row.winner], top[row.runner_up]))
            return false;
    }
    return true;
}

} // namespace

bool WORLD_BUILD_STATE::free_id(int32_t table_id, int32_t id)
{
    if (!used_ids[table_id].count(id))
        return true;
    // An id another rule fixes stays with its holder.
    if (world_manifest::is_fixed(table_id, id))
        return false;
    for (DATABASE_RECORD *record : pending[table_id])
        if (record->get_unique_id() == id) {
            const int32_t fresh = next_id(table_id);
            record->set_unique_id(fresh);
            used_ids[table_id].insert(fresh);
            used_ids[table_id].erase(id);
            return true;
        }
    return false;
}

bool WORLD_BUILD_STATE::file_named_city(PLANNED_NATION &planned, int32_t id, const char *name, float x, float y)
{
    if (!free_id(table_ids::cities, id)) {
        report_error(true, "WORLD_BUILDER::build() - A record could not be filed.", 0);
        return false;
    }
    CITY *city = new CITY;
    city->name = name;
    city->set_nation(planned.record);
    city->location_x = x;
    city->location_y = y;
    return file(table_ids::cities, city, id);
}

bool WORLD_BUILD_STATE::build_iberia(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association || planned.clubs.empty() ||
        (planned.id != spain && planned.id != portugal))
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    const bool spanish = planned.id == spain;
    if (!file_named_comps(planned.record, spanish ? spanish_comps : portuguese_comps,
                          spanish ? std::size(spanish_comps) : std::size(portuguese_comps)))
        return false;
    if (!record_best_known_winners(*this, planned, planned.id == spain ? 67 : 60,
                                   planned.id == spain ? 1301422 : 1301421))
        return false;

    // The nation's patch of the map, as its clubs were placed on it.
    const float origin_x = static_cast<float>((planned.id % 37) * 20.0);
    const float origin_y = static_cast<float>((planned.id / 37 % 37) * 20.0);
    if (planned.id == portugal) {
        // The north's first coordinate lies above the one city, the south's below the
        // other, the centre's between them.
        const float north = origin_x + 6.5f;
        const float south = origin_x + 3.5f;
        if (!file_named_city(planned, portuguese_north_city, "Vila Norte", north, origin_y + 5.0f) ||
            !file_named_city(planned, portuguese_south_city, "Vila Sul", south, origin_y + 5.0f))
            return false;
        for (CLUB *club : planned.clubs) {
            CITY *city = ground_city(club);
            if (!city)
                continue;
            const int32_t league = league_id(club);
            if (league == 62)
                city->location_x = beyond(north, city->location_x, true, 3.4f);
            else if (league == 63)
                city->location_x = beyond(south, city->location_x, true, 2.9f);
            else if (league == 64)
                city->location_x = beyond(south, city->location_x, false, 3.4f);
        }
        return true;
    }

    // Spain's four groups lie in the four quarters around the one city: 69 north-east of
    // it (first coordinate above, second below), 70 above on both, 71 first below and
    // second above, 72 first and second below.
    const float centre_x = origin_x + 5.0f;
    const float centre_y = origin_y + 5.0f;
    if (!file_named_city(planned, spanish_region_city, "Villacentral", centre_x, centre_y))
        return false;
    for (CLUB *club : planned.clubs) {
        CITY *city = ground_city(club);
        const int32_t league = league_id(club);
        if (!city || league < 69 || league > 72)
            continue;
        const bool first_above = league == 69 || league == 70;
        const bool second_above = league == 70 || league == 71;
        city->location_x = beyond(centre_x, city->location_x, first_above, 4.9f);
        city->location_y = beyond(centre_y, city->location_y, second_above, 4.9f);
    }

    // The named amateur clubs take the ids of amateur clubs, first team and club alike
    // (a club or team elsewhere that holds one is given a new id), and start as amateur
    // clubs of last season too.
    COMP *amateur = comps.count(spanish_amateur_level) ? comps[spanish_amateur_level] : nullptr;
    size_t next = 0;
    uint8_t place = 0;
    for (CLUB *club : planned.clubs) {
        if (league_id(club) != spanish_amateur_level)
            continue;
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (!team)
            continue;
        team->set_last_division(amateur);
        team->set_last_position(++place);
        if (next >= std::size(named_amateur_ids))
            continue;
        const int32_t id = named_amateur_ids[next++];
        if (!free_id(table_ids::clubs, id) || !free_id(table_ids::teams, id))
            continue;
        move_id(table_ids::clubs, club, id);
        move_id(table_ids::teams, team, id);
    }
    return true;
}
