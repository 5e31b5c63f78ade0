// What the rules of Mexico and Argentina expect of the world beyond their divisions: the
// first teams of the divisions whose seasons before the game the averages count under the
// ids those seasons name, the home leagues the Argentine second division's clubs belong
// to, the stage names the halves, play-offs and the ladder play, and last season's places
// and champions. The levels below, whose clubs the relegation play-offs pick, are made
// with each association's divisions.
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

constexpr int32_t mexican_first_division = 135973;
constexpr int32_t argentine_first_division = 102421;
constexpr int32_t argentine_second_division = 102422;

// The first teams the seasons before the game name, in the order of last season's
// averages, the highest first.
const int32_t mexican_first_division_teams[] = {102355, 104360, 1254,   106029, 136014, 116204, 1253,
                                                 1258,   106028, 106027, 1260,   102356, 1257,   1255,
                                                 102390, 104388, 136007, 1252,   136010, 130799};
const int32_t argentine_first_division_teams[] = {94, 82, 96, 87,     93,     85,     102462, 98,     102493, 88,
                                                   91, 80, 102486, 90, 102489, 102467, 89,     95,     102476, 108542};
const int32_t argentine_second_division_teams[] = {102485, 108567, 102487, 951327, 102957, 108546, 102472,
                                                    3101504, 108545, 102495, 108522, 108538, 108526, 102491,
                                                    108571, 108514, 951334, 78,     81,     83};

const NAMED_STAGE mexican_stage_names[] = {
    {17, "Quarter-Finals"},  {18, "Semi-Finals"},        {20, "Final"},
    {97, "Opening Season"},  {98, "Closing Season"},     {111, "Relegation Play-Off"},
    {117, "Promotion Final"},
};

const NAMED_STAGE argentine_stage_names[] = {
    {97, "Opening Season"},     {98, "Closing Season"},       {111, "Relegation Play-Off"},
    {118, "Promotion Round"},   {119, "Second Promotion Round"}, {120, "Promotion Final"},
    {121, "Second Promotion Final"},
};

// The home leagues of the second division's clubs.
const NAMED_COMP argentine_home_leagues[] = {{108508, "Metropolitan League", 3000}, {108509, "Interior League", 2500}};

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

bool WORLD_BUILD_STATE::give_team_ids(const PLANNED_NATION &planned, int32_t division_id, const int32_t *ids,
                                      size_t count)
{
    const std::vector<TEAM *> teams = first_teams_of(planned, division_id);
    for (size_t i = 0; i < count && i < teams.size(); ++i) {
        if (teams[i]->get_unique_id() == ids[i])
            continue;
        if (!free_id(table_ids::teams, ids[i])) {
            report_error(true, "WORLD_BUILDER::build() - A record could not be filed.", 0);
            return false;
        }
        move_id(table_ids::teams, teams[i], ids[i]);
    }
    return true;
}

bool WORLD_BUILD_STATE::build_mexico_argentina(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association || planned.clubs.empty())
        return true;
    const char *code = planned.association->code;
    if (std::strcmp(code, "MEX") == 0) {
        // Last season's places by reputation, the best-known first, and so the averages.
        return file_stage_names(mexican_stage_names, std::size(mexican_stage_names)) &&
               record_places_by_reputation(planned, mexican_first_division, -1) &&
               give_team_ids(planned, mexican_first_division, mexican_first_division_teams,
                             std::size(mexican_first_division_teams));
    }
    if (std::strcmp(code, "ARG") != 0)
        return true;
    if (!file_stage_names(argentine_stage_names, std::size(argentine_stage_names)) ||
        !file_named_comps(planned.record, argentine_home_leagues, std::size(argentine_home_leagues)) ||
        !record_places_by_reputation(planned, argentine_first_division, -1) ||
        !give_team_ids(planned, argentine_first_division, argentine_first_division_teams,
                       std::size(argentine_first_division_teams)) ||
        !give_team_ids(planned, argentine_second_division, argentine_second_division_teams,
                       std::size(argentine_second_division_teams)))
        return false;
    // The second division's clubs belong to the two home leagues in turn, the best-known
    // to the metropolitan one.
    const std::vector<TEAM *> second = first_teams_of(planned, argentine_second_division);
    for (size_t i = 0; i < second.size(); ++i) {
        const int32_t home = argentine_home_leagues[i % 2].id;
        second[i]->set_extra_comp(comps.count(home) ? comps[home] : nullptr);
    }
    return true;
}
