// What the European club group's rules expect of the world: its four competitions with
// their reputations and the winners of their last seasons, and the names of their rounds
// and group stages. The clubs come with their nations' associations; a European nation
// without one gets a few clubs of its own, so that the places the seeding gives it by its
// rank have clubs to take them, and so does each nation whose places the cups of the
// Americas and Oceania name, each African nation and each nation of the Asian champions
// league's regions.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "foundation/random.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_european_pasts.h"
#include "tools/world_builder/world_names.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t europe = 3;
// Every nation of Africa plays in the African cups, seeded nation by nation.
constexpr int32_t africa = 1;
// The nations without an association whose clubs the cups of the Americas and Oceania's
// cup take.
constexpr int32_t american_cup_nations[] = {362, 366, 370, 373, 376, 377, 382, 389, 1650, 1652, 1654, 1655, 1656, 1657, 1658};
constexpr int32_t oceanian_cup_nations[] = {1437, 1438, 1439, 1440, 1441, 1442, 1444};

// The nations whose clubs the Asian champions league takes.
bool is_asian_cup_nation(int32_t id)
{
    return (id >= 106 && id <= 118) || (id >= 120 && id <= 146) || id == 1662 || id == 103046 || id == 129505 ||
           id == 129508 || id == 131012;
}

bool takes_clubs_without_association(const PLANNED_NATION &planned)
{
    const auto listed = [&planned](const auto &ids) {
        return std::find(std::begin(ids), std::end(ids), planned.id) != std::end(ids);
    };
    return planned.row.continent == europe || planned.row.continent == africa || listed(american_cup_nations) ||
           listed(oceanian_cup_nations) || is_asian_cup_nation(planned.id);
}

struct EUROPEAN_COMP
{
    int32_t id;
    const char *name;
    int16_t reputation;
    // Among Europe's first teams by reputation, the one that won it last season.
    int32_t winner_rank;
};

const EUROPEAN_COMP european_comps[] = {
    {1301394, "Champions Cup", 10000, 0},
    {1301396, "Continental Cup", 8500, 1},
    {1301397, "Super Cup", 8000, 0},
    {1301398, "Summer Cup", 5000, 2},
};

const NAMED_STAGE european_stage_names[] = {
    {6, "First Round"},
    {7, "Second Round"},
    {8, "Third Round"},
    {9, "Fourth Round"},
    {17, "Quarter-Finals"},
    {18, "Semi-Finals"},
    {20, "Final"},
    {27, "Qualifying Round"},
    {30, "First Qualifying Round"},
    {31, "Second Qualifying Round"},
    {32, "Third Qualifying Round"},
    {73, "Group Stage"},
    {106, "First Group Stage"},
    {107, "Second Group Stage"},
};

// The clubs a nation without an association is given: as many as the seeding's places for
// the lowest ranks ask of one nation, with some to spare, and more than any cup of the
// Americas asks of one.
constexpr int32_t clubs_without_association = 8;
constexpr int16_t unplayed_league_reputation = 3000;

} // namespace

bool WORLD_BUILD_STATE::build_clubs_without_association(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.association ||
        !takes_clubs_without_association(planned))
        return true;
    RANDOM &random = *planned.random;
    planned.record->set_club_count(static_cast<int16_t>(clubs_without_association));
    std::set<std::string> taken;
    const double origin_x = (planned.id % 37) * 20.0;
    const double origin_y = (planned.id / 37 % 37) * 20.0;
    for (int32_t i = 0; i < clubs_without_association; ++i) {
        std::string city_name;
        for (int32_t attempt = 0; attempt < 50; ++attempt) {
            city_name = world_names::make_name(planned.row.language, world_names::NAME_KIND::city, random);
            if (!taken.count(city_name) && !world_names::is_reserved_name(city_name))
                break;
        }
        while (taken.count(city_name) || world_names::is_reserved_name(city_name))
            city_name += " " + std::to_string(taken.size());
        taken.insert(city_name);

        CITY *city = new CITY;
        city->name = city_name.c_str();
        city->set_nation(planned.record);
        city->location_x = static_cast<float>(origin_x + (1 + random.get_number(999)) * 0.01);
        city->location_y = static_cast<float>(origin_y + (1 + random.get_number(999)) * 0.01);
        if (!file(table_ids::cities, city, next_id(table_ids::cities)))
            return false;

        CLUB *club = new CLUB;
        club->set_nation(planned.record);
        club->set_status(3);
        if (!file(table_ids::clubs, club, next_id(table_ids::clubs)))
            return false;

        STADIUM *stadium = new STADIUM;
        const std::string person =
            world_names::make_name(planned.row.language, world_names::NAME_KIND::second_name, random);
        stadium->name =
            world_names::make_stadium_name(planned.row.language, city_name, person, random).c_str();
        stadium->set_city(city);
        stadium->capacity = 2000 + random.get_number(15000);
        stadium->second_capacity = stadium->capacity / 2;
        if (!file(table_ids::stadiums, stadium, next_id(table_ids::stadiums)))
            return false;

        TEAM *team = new TEAM(TEAM_BASE::first_team, club, 1);
        // The club is known by its invented name, and for short by its city's.
        const std::string club_name = world_names::make_club_name(planned.row.language, city_name, random);
        club->long_name = club_name.c_str();
        club->short_name = city_name.c_str();
        team->set_name(club_name.c_str());
        team->set_stadium(stadium);
        team->set_reputation(static_cast<int16_t>(1500 + random.get_number(2500)));
        if (!file(table_ids::teams, team, next_id(table_ids::teams)))
            return false;
        club->get_teams().add(team);
        club->maximum_attendance = stadium->capacity;
        club->average_attendance =
            static_cast<int32_t>(stadium->capacity * (0.45 + team->get_reputation() / 20000.0));
        club->minimum_attendance = club->average_attendance * 3 / 5;
        planned.clubs.push_back(club);
    }

    // The league the clubs finished last season in: no rules play it, but it tells the
    // new game that its clubs play on their continent and the seeding where each of them
    // finished.
    const std::string league_name = std::string(planned.row.name) + " League";
    COMP *league = file_named_comp(planned.record, {next_id(table_ids::competitions), league_name.c_str(),
                                                    unplayed_league_reputation});
    if (!league)
        return false;
    const int32_t continent = planned.row.continent;
    league->set_continent(continents.count(continent) ? continents[continent] : nullptr);
    std::vector<TEAM *> finish;
    for (CLUB *club : planned.clubs)
        if (auto *team = dynamic_cast<TEAM *>(club->get_first_team()))
            finish.push_back(team);
    world_european_pasts::place_by_reputation(league, finish);
    return true;
}

bool WORLD_BUILD_STATE::build_europe()
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !continents.count(europe))
        return true;
    CONTINENT *continent = continents[europe];
    if (!file_stage_names(european_stage_names, std::size(european_stage_names)))
        return false;

    // Europe's first teams, the best first; equals by id.
    std::vector<TEAM *> best;
    for (PLANNED_NATION &planned : nations) {
        if (planned.row.continent != europe)
            continue;
        for (CLUB *club : planned.clubs)
            if (auto *team = dynamic_cast<TEAM *>(club->get_first_team()))
                best.push_back(team);
    }
    std::stable_sort(best.begin(), best.end(), [](const TEAM *a, const TEAM *b) {
        if (a->get_reputation() != b->get_reputation())
            return a->get_reputation() > b->get_reputation();
        return a->get_unique_id() < b->get_unique_id();
    });

    for (const EUROPEAN_COMP &row : european_comps) {
        COMP *comp = file_named_comp(nullptr, {row.id, row.name, row.reputation});
        if (!comp)
            return false;
        comp->set_continent(continent);
        if (row.winner_rank >= static_cast<int32_t>(best.size()))
            continue;
        if (!record_last_season(comp, best[static_cast<size_t>(row.winner_rank)], nullptr))
            return false;
    }
    return true;
}
