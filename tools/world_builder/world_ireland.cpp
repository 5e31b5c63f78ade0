// What Ireland's rules expect of the world beyond its leagues: the records of its cups,
// the names of the leagues below the two played ones, the stage names its rounds and
// groups use, the clubs its leagues and cups name by id, each in the league those rules
// look for it, the two final grounds, last season's league and place of every league
// club, and last season's Senior Cup winner.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

#include <map>
#include <vector>

namespace {

constexpr int32_t nation_id = 789;
constexpr int32_t premier_division = 129372;
constexpr int32_t first_division = 129373;
constexpr int32_t senior_cup = 129375;

const NAMED_COMP irish_comps[] = {
    {premier_division, "Premier Division", 3500}, {first_division, "First Division", 2500},
    {129374, "League Cup", 2500},                 {senior_cup, "Senior Challenge Cup", 3200},
    {129377, "Eastern Senior League", 1200},     {129386, "Western Senior League", 800},
    {129387, "Northern Senior League", 900},        {129388, "Southern Senior League", 1000},
    {130905, "President's Cup", 2000},            {558118, "Southern Senior Cup", 1200},
    {558119, "Eastern Senior Cup", 1200},        {561426, "First Division Shield", 1500},
};

const NAMED_STAGE stage_names[] = {{6, "First Round"},    {7, "Second Round"},  {17, "Quarter-Finals"}, {18, "Semi-Finals"},
                   {20, "Final"},         {21, "Play-Offs"},    {28, "Preliminary Round"}, {73, "Group Stage"},
                   {76, "Group A"},       {77, "Group B"},      {78, "Group C"},       {79, "Group D"},
                   {80, "Group E"},       {81, "Group F"},      {82, "Group G"},       {83, "Group H"},
                   {112, "Section One"},  {115, "Section Two"}};

// The clubs the rules name in each played league.
const int32_t premier_club_ids[] = {588, 590, 591, 596, 597, 599, 1300916, 1300920, 1300922, 5100326};
const int32_t first_club_ids[] = {587, 589, 592, 593, 595, 598, 114809, 120533, 129380, 559492, 560759, 1300918};

const struct
{
    int32_t id;
    const char *name;
    int32_t capacity;
} grounds[] = {{1300907, "Munster Ground", 9000}, {1300913, "National Ground", 36000}};

} // namespace

bool WORLD_BUILD_STATE::build_ireland(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != nation_id || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    if (!file_named_comps(planned.record, irish_comps, std::size(irish_comps)))
        return false;

    // The named clubs take the ids of clubs already in their leagues.
    std::map<int32_t, std::vector<CLUB *>> by_league;
    for (CLUB *club : planned.clubs)
        if (const COMP *league = club->get_league_comp())
            by_league[league->get_unique_id()].push_back(club);
    give_club_ids(by_league[premier_division], premier_club_ids, std::size(premier_club_ids));
    give_club_ids(by_league[first_division], first_club_ids, std::size(first_club_ids));

    // Last season every league club finished where its league lists it, and nobody moved.
    record_last_places(planned);

    // The Senior Cup was won by the Premier Division's champion.
    const std::vector<CLUB *> &premier = by_league[premier_division];
    COMP *cup = comps.count(senior_cup) ? comps[senior_cup] : nullptr;
    if (cup && !premier.empty() && !record_last_season(cup, premier.front()->get_first_team(), nullptr))
        return false;

    // The two final grounds, in the first club's city.
    CITY *city = first_club_city(planned);
    for (const auto &row : grounds)
        if (!used_ids[table_ids::stadiums].count(row.id) && !file_ground(row.id, row.name, row.capacity, city))
            return false;
    return true;
}
