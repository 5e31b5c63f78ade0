// What the continental championships and the world tournaments expect of the world: their
// competitions with their continents and last holders, ten grounds for each host without
// an association's clubs, and an under-23 side of every nation for the Olympic tournament.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "foundation/random.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_names.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t africa = 1;
constexpr int32_t asia = 2;
constexpr int32_t europe = 3;
constexpr int32_t north_america = 4;
constexpr int32_t oceania = 5;
constexpr int32_t south_america = 6;
constexpr int32_t no_continent = 0;
constexpr int32_t world_cup = 1301385;

// The side the Olympic tournament takes.
constexpr int32_t under_23_kind = 9;
constexpr int32_t host_grounds = 10;
// Mixed into the seed of the grounds' names, so that no other draw changes with them.
constexpr uint32_t grounds_seed_mix = 0x1F7A3C05u;

const struct
{
    NAMED_COMP row;
    int32_t continent;
    // The last edition's winners and runners-up are read as holders or guests.
    bool holders;
    // The year of the last edition played before the world's first season (July 2002):
    // the African championship and the Gold Cup were played that January and February,
    // Oceania's next not till that July.
    int16_t last_edition;
} tournaments[] = {
    {{1301390, "African Nations Championship", 6000}, africa, true, 2002},
    {{102414, "Asian Nations Championship", 6000}, asia, true, 2000},
    {{1301388, "European Championship", 9000}, europe, true, 2000},
    {{129986, "Oceanian Nations Championship", 3000}, oceania, true, 2000},
    {{145509, "Gold Cup", 5000}, north_america, true, 2002},
    {{1301389, "Copa America", 8000}, south_america, true, 2001},
    {{131306, "Confederations Cup", 7000}, no_continent, false, 0},
    {{1301387, "Olympic Football Tournament", 6000}, no_continent, false, 0},
};
// The World Cup before the world's first season: the 2002 finals are not played in it.
constexpr int16_t last_world_cup = 1998;

// The hosts that have no association's clubs, and so few grounds, of their own.
const int32_t clubless_hosts[] = {51, 16, 1438, 1656};

// The continent's senior sides, the best-known first; equals by id.
std::vector<TEAM *> best_national_sides(const std::vector<PLANNED_NATION> &nations, int32_t continent)
{
    std::vector<TEAM *> sides;
    for (const PLANNED_NATION &planned : nations)
        if (planned.national_team && (continent == no_continent || planned.row.continent == continent))
            sides.push_back(planned.national_team);
    std::stable_sort(sides.begin(), sides.end(), [](const TEAM *a, const TEAM *b) {
        if (a->get_reputation() != b->get_reputation())
            return a->get_reputation() > b->get_reputation();
        return a->get_unique_id() < b->get_unique_id();
    });
    return sides;
}

} // namespace

bool WORLD_BUILD_STATE::build_inter_finals()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;

    for (const auto &tournament : tournaments) {
        COMP *comp = file_named_comp(nullptr, tournament.row);
        if (!comp)
            return false;
        if (continents.count(tournament.continent))
            comp->set_continent(continents[tournament.continent]);
        const std::vector<TEAM *> best = best_national_sides(nations, tournament.continent);
        if (tournament.holders && !comp->get_history() && best.size() >= 2 &&
            !record_last_edition(comp, tournament.last_edition, best[0], best[1]))
            return false;
    }
    // The confederations cup reads the World Cup's holders too: the world's best-known.
    if (COMP *finals = comps.count(world_cup) ? comps[world_cup] : nullptr;
        finals && !finals->get_history()) {
        const std::vector<TEAM *> best = best_national_sides(nations, no_continent);
        if (best.size() >= 2 && !record_last_edition(finals, last_world_cup, best[0], best[1]))
            return false;
    }

    for (const int32_t host : clubless_hosts) {
        auto found = std::find_if(nations.begin(), nations.end(),
                                  [host](const PLANNED_NATION &planned) { return planned.id == host; });
        if (found == nations.end() || !found->record)
            continue;
        PLANNED_NATION &planned = *found;
        // The few clubs such a nation has outside any association keep their grounds.
        std::set<const STADIUM *> own;
        for (const CLUB *club : planned.clubs)
            if (const auto *first = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
                first && first->get_stadium())
                own.insert(first->get_stadium());
        RANDOM random(nation_seed(options.seed ^ grounds_seed_mix, planned.id));
        const double origin_x = (planned.id % 37) * 20.0;
        const double origin_y = (planned.id / 37 % 37) * 20.0;
        std::set<std::string> taken;
        for (int32_t g = static_cast<int32_t>(own.size()); g < host_grounds; ++g) {
            std::string city_name =
                world_names::make_name(planned.row.language, world_names::NAME_KIND::city, random);
            // Bounded: each retry appends the count, which no earlier name of the nation has.
            while (taken.count(city_name) || world_names::is_reserved_name(city_name))
                city_name += " " + std::to_string(taken.size());
            taken.insert(city_name);
            auto *city = new CITY;
            city->name = city_name.c_str();
            city->set_nation(planned.record);
            // Within the nation's patch of the map; a coordinate of 0 would mean no place at all.
            city->location_x = static_cast<float>(origin_x + (1 + random.get_number(999)) * 0.01);
            city->location_y = static_cast<float>(origin_y + (1 + random.get_number(999)) * 0.01);
            if (!file(table_ids::cities, city, next_id(table_ids::cities)))
                return false;
            const std::string person =
                world_names::make_name(planned.row.language, world_names::NAME_KIND::second_name, random);
            const std::string name =
                world_names::make_stadium_name(planned.row.language, city_name, person, random);
            if (!file_ground(next_id(table_ids::stadiums), name.c_str(), 20000 + random.get_number(40000),
                             city))
                return false;
        }
    }

    // Every nation's under-23 side, a little less known than its senior side; its squad is
    // what the national teams' manager gives it.
    for (PLANNED_NATION &planned : nations) {
        if (!planned.record || !planned.national_team || planned.record->get_team_of_kind(under_23_kind))
            continue;
        auto *side = new NATIONAL_TEAM(under_23_kind, planned.record, 1);
        side->set_national(true);
        side->set_name(planned.row.name);
        side->set_reputation(static_cast<int16_t>(planned.national_team->get_reputation() * 3 / 4));
        if (!file(table_ids::teams, side, next_id(table_ids::teams)))
            return false;
        planned.record->get_teams().add(side);
    }
    return true;
}
