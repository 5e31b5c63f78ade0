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
constexpr int16_t last_season = 2001;

const NAMED_COMP irish_comps[] = {
    {premier_division, "Premier Division", 3500}, {first_division, "First Division", 2500},
    {129374, "League Cup", 2500},                 {senior_cup, "Senior Challenge Cup", 3200},
    {129377, "Leinster Senior League", 1200},     {129386, "Connacht Senior League", 800},
    {129387, "Ulster Senior League", 900},        {129388, "Munster Senior League", 1000},
    {130905, "President's Cup", 2000},            {558118, "Munster Senior Cup", 1200},
    {558119, "Leinster Senior Cup", 1200},        {561426, "First Division Shield", 1500},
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
    auto rename = [this](std::vector<CLUB *> &clubs, const int32_t *ids, size_t count) {
        size_t next = 0;
        for (size_t i = 0; i < count; ++i) {
            if (used_ids[table_ids::clubs].count(ids[i]))
                continue;
            if (next >= clubs.size())
                return;
            CLUB *club = clubs[next++];
            used_ids[table_ids::clubs].erase(club->get_unique_id());
            used_ids[table_ids::clubs].insert(ids[i]);
            club->set_unique_id(ids[i]);
        }
    };
    rename(by_league[premier_division], premier_club_ids, sizeof premier_club_ids / sizeof premier_club_ids[0]);
    rename(by_league[first_division], first_club_ids, sizeof first_club_ids / sizeof first_club_ids[0]);

    // Last season every league club finished where its league lists it, and nobody moved.
    std::map<const COMP *, uint8_t> places;
    for (CLUB *club : planned.clubs) {
        COMP *league = club->get_league_comp();
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && league && league->get_unique_id() != world_ids::non_league_pool) {
            team->set_last_division(league);
            team->set_last_position(++places[league]);
        }
    }

    // The Senior Cup was won by the Premier Division's champion.
    const std::vector<CLUB *> &premier = by_league[premier_division];
    COMP *cup = comps.count(senior_cup) ? comps[senior_cup] : nullptr;
    if (cup && !premier.empty()) {
        auto *history = new COMP_HISTORY;
        history->comp = cup;
        history->year = last_season;
        history->teams[COMP_HISTORY::winner] = premier.front()->get_first_team();
        if (!file(table_ids::competition_histories, history, next_id(table_ids::competition_histories)))
            return false;
        cup->set_history(history);
    }

    // The two final grounds, in the first club's city.
    const auto *first_team = dynamic_cast<const TEAM *>(planned.clubs.front()->get_first_team());
    CITY *city = first_team && first_team->get_stadium() ? first_team->get_stadium()->get_city() : nullptr;
    for (const auto &row : grounds) {
        if (used_ids[table_ids::stadiums].count(row.id))
            continue;
        auto *ground = new STADIUM;
        ground->name = row.name;
        ground->set_city(city);
        ground->capacity = row.capacity;
        ground->second_capacity = row.capacity / 2;
        if (!file(table_ids::stadiums, ground, row.id))
            return false;
    }
    return true;
}
