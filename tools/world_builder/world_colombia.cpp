// What Colombia's rules expect of the world beyond its divisions: the continent's club
// competition its champions go on to, the stage names its halves, groups and finals play,
// last season's places of every club and last season's champion, and other sides of two
// first-division clubs in the second division, whose promotion round takes first teams only.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int32_t colombia = 1653;
constexpr int32_t first_division = 5260948;
constexpr int32_t second_division = 5260950;
constexpr int32_t south_america = 6;
constexpr int32_t b_team = 3;
// Clubs outside the leagues are amateur.
constexpr uint8_t amateur = 3;
constexpr size_t other_sides = 2;

const NAMED_COMP continental_cup = {102415, "Continental Champions Cup", 7500};

const NAMED_STAGE stage_names[] = {
    {20, "Final"},
    {21, "Play-Offs"},
    {117, "Promotion Semi-Final"},
    {156, "Opening Championship"},
    {157, "Closing Championship"},
    {10000005, "Opening Championship Table"},
    {10000006, "Closing Championship Table"},
};

std::vector<TEAM *> first_teams_of(const PLANNED_NATION &planned, int32_t division_id)
{
    std::vector<TEAM *> teams;
    for (CLUB *club : planned.clubs) {
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && team->get_division() && team->get_division()->get_unique_id() == division_id)
            teams.push_back(team);
    }
    // The best-known first; equals by id.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        if (a->get_reputation() != b->get_reputation())
            return a->get_reputation() > b->get_reputation();
        return a->get_unique_id() < b->get_unique_id();
    });
    return teams;
}

} // namespace

bool WORLD_BUILD_STATE::build_colombia(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != colombia || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    COMP *continental = file_named_comp(nullptr, continental_cup);
    if (!continental)
        return false;
    if (continents.count(south_america))
        continental->set_continent(continents[south_america]);

    // Last season every club finished its league by reputation, the best-known first, and
    // the top division's best-known club was champion.
    if (!record_places_by_reputation(planned, first_division, -1))
        return false;

    // The two best-known clubs of the top division field a side in the second division in
    // place of its two least-known clubs, which leave the leagues. Each side takes over the
    // place its club finished in last season.
    const std::vector<TEAM *> top = first_teams_of(planned, first_division);
    const std::vector<TEAM *> second = first_teams_of(planned, second_division);
    if (top.size() < other_sides || second.size() < other_sides)
        return true;
    COMP *division = comps.count(second_division) ? comps[second_division] : nullptr;
    for (size_t i = 0; i < other_sides; ++i) {
        TEAM *leaving = second[second.size() - 1 - i];
        auto *side = new TEAM(b_team, top[i]->get_club(), 1);
        side->set_name((std::string(top[i]->get_name().get_text()) + " B").c_str());
        side->set_stadium(top[i]->get_stadium());
        side->set_reputation(leaving->get_reputation());
        side->set_division(division);
        side->set_last_division(leaving->get_last_division());
        side->set_last_position(leaving->get_last_position());
        if (!file(table_ids::teams, side, next_id(table_ids::teams)))
            return false;
        top[i]->get_club()->get_teams().add(side);
        leaving->set_division(nullptr);
        leaving->set_last_division(nullptr);
        leaving->set_last_position(0);
        // Outside the leagues a club is amateur and keeps no books.
        if (CLUB *club = leaving->get_club()) {
            club->set_league_comp(nullptr);
            club->set_status(amateur);
            club->set_finance(nullptr);
        }
        league_standings.erase(leaving);
    }
    return true;
}
