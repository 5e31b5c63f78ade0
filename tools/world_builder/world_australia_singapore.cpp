// What Australia's and Singapore's rules expect of the world beyond their divisions: the
// league's clubs that share grounds under the ids the rules know them by, the ground one
// of them shares, Singapore's cup, the stage names of the finals series, the grand final
// and the cup, and last season's places with last season's champions.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr int32_t australia_league = 129985;
constexpr int32_t singapore_league = 5395850;
constexpr int32_t singapore_cup = 5395851;
// The club whose home matches against some clubs move to the shared ground, which is its
// first team's id too, and two sides the league's shared grounds name.
constexpr int32_t sharing_club = 426430;
constexpr int32_t named_sides[] = {122999, 122994};
constexpr int32_t shared_ground = 425030;

const NAMED_COMP singapore_comps[] = {{singapore_cup, "League Cup", 5000}};

const NAMED_STAGE stage_names[] = {
    {17, "Quarter-Finals"}, {18, "Semi-Finals"}, {19, "Third Place Match"}, {20, "Final"},
    {21, "Play-Offs"},      {41, "Grand Final"}, {146, "Regular Season"},
};

// The league's first teams, the best-known first.
std::vector<TEAM *> league_teams(const PLANNED_NATION &planned, int32_t league_id)
{
    std::vector<TEAM *> teams;
    for (CLUB *club : planned.clubs) {
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && team->get_division() && team->get_division()->get_unique_id() == league_id)
            teams.push_back(team);
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    return teams;
}

} // namespace

bool WORLD_BUILD_STATE::build_australia_singapore(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association || planned.clubs.empty())
        return true;
    const bool australia = std::strcmp(planned.association->code, "AUS") == 0;
    if (!australia && std::strcmp(planned.association->code, "SIN") != 0)
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        (!australia && !file_named_comps(planned.record, singapore_comps, std::size(singapore_comps))))
        return false;
    // Last season every club finished its league by reputation; the best-known club was
    // champion and, in Singapore, the next won the cup.
    if (!record_places_by_reputation(planned, australia ? australia_league : singapore_league,
                                     australia ? -1 : singapore_cup))
        return false;
    if (!australia)
        return true;

    // The best-known club shares a ground for some of its home matches; the next two are
    // sides the shared grounds name.
    const std::vector<TEAM *> league = league_teams(planned, australia_league);
    if (league.size() < 1 + std::size(named_sides))
        return true;
    CLUB *club = league[0]->get_club();
    if (!club || !free_id(table_ids::clubs, sharing_club) || !free_id(table_ids::teams, sharing_club)) {
        report_error(true, "WORLD_BUILDER::build() - A record could not be filed.", 0);
        return false;
    }
    move_id(table_ids::clubs, club, sharing_club);
    move_id(table_ids::teams, league[0], sharing_club);
    for (size_t i = 0; i < std::size(named_sides); ++i) {
        if (!free_id(table_ids::teams, named_sides[i])) {
            report_error(true, "WORLD_BUILDER::build() - A record could not be filed.", 0);
            return false;
        }
        move_id(table_ids::teams, league[i + 1], named_sides[i]);
    }
    if (!free_id(table_ids::stadiums, shared_ground))
        return false;
    const STADIUM *own = league[0]->get_stadium();
    return file_ground(shared_ground, "Olympic Park", 40000,
                       own ? own->get_city() : first_club_city(planned)) != nullptr;
}
