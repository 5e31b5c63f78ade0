// What Scotland's and Wales's rules expect of the world beyond their divisions: the
// records of their competitions, the stage names their rounds use, last season's league
// and place of every club, and the three Welsh clubs of England's Football League that
// Wales's Premier Cup invites by their place in the team table.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t scotland = 793;
constexpr int32_t wales = 801;

const NAMED_COMP scottish_comps[] = {
    {45, "Premier League", 6500},     {46, "First Division", 4000}, {47, "Second Division", 3000},
    {48, "Third Division", 2500},     {1301430, "Association Cup", 6000}, {1301431, "League Cup", 5000},
    {120798, "Challenge Cup", 2500},
};
const NAMED_COMP welsh_comps[] = {
    {130672, "National League", 2500}, {130673, "Alliance", 1000}, {130674, "Association Cup", 2500},
    {130671, "Premier Cup", 2000},     {130675, "League Cup", 1500},
};

const NAMED_STAGE stage_names[] = {{6, "First Round"},    {7, "Second Round"},      {8, "Third Round"},  {9, "Fourth Round"},
                   {17, "Quarter-Finals"}, {18, "Semi-Finals"},     {20, "Final"},       {28, "Preliminary Round"},
                   {73, "Group Stage"},    {108, "Top Section"},    {109, "Bottom Section"}};

// The English divisions of the Football League, and the team-table places that the
// Premier Cup invites; one Welsh club is taken from each division in turn.
const int32_t football_league[] = {12, 13, 14};
const int32_t invited_places[] = {625, 724, 741};

} // namespace

bool WORLD_BUILD_STATE::build_scotland_and_wales()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;
    PLANNED_NATION *planned_wales = nullptr;
    PLANNED_NATION *planned_england = nullptr;
    for (PLANNED_NATION &planned : nations) {
        if (planned.id == wales)
            planned_wales = &planned;
        else if (planned.id == world_ids::england)
            planned_england = &planned;
        if ((planned.id != scotland && planned.id != wales) || !planned.association || planned.clubs.empty())
            continue;
        if (!file_stage_names(stage_names, std::size(stage_names)))
            return false;
        const bool scottish = planned.id == scotland;
        if (!file_named_comps(planned.record, scottish ? scottish_comps : welsh_comps,
                              scottish ? std::size(scottish_comps) : std::size(welsh_comps)))
            return false;
        // Last season every club of a played league finished where its league lists it.
        record_last_places(planned);
    }
    if (!planned_wales || !planned_wales->record || !planned_england || !planned_england->association)
        return true;

    // The last club of each Football League division plays at a ground in Wales.
    std::vector<TEAM *> welsh;
    for (const int32_t division : football_league) {
        CLUB *chosen = nullptr;
        for (CLUB *club : planned_england->clubs)
            if (club->get_league_comp() && club->get_league_comp()->get_unique_id() == division)
                chosen = club;
        auto *team = chosen ? dynamic_cast<TEAM *>(chosen->get_first_team()) : nullptr;
        if (!team)
            continue;
        if (!team->get_stadium() || !team->get_stadium()->get_city())
            continue;
        team->get_stadium()->get_city()->set_nation(planned_wales->record);
        welsh.push_back(team);
    }

    // The team table is sorted by id when the build ends, so a team's place there is the
    // rank of its id: each Welsh club trades ids with the team holding its place's rank.
    std::vector<DATABASE_RECORD *> teams = pending[table_ids::teams];
    const auto first = static_cast<size_t>(database.get_table(table_ids::teams)->get_count());
    for (size_t i = 0; i < welsh.size() && i < std::size(invited_places); ++i) {
        const auto place = static_cast<size_t>(invited_places[i]);
        if (place < first || teams.size() <= place - first)
            return true;
        const auto rank = teams.begin() + static_cast<std::ptrdiff_t>(place - first);
        std::nth_element(teams.begin(), rank, teams.end(), [](const DATABASE_RECORD *a, const DATABASE_RECORD *b) {
            return a->get_unique_id() < b->get_unique_id();
        });
        DATABASE_RECORD *holder = *rank;
        const int32_t wanted = holder->get_unique_id();
        const int32_t own = welsh[i]->get_unique_id();
        if (holder == welsh[i])
            continue;
        if (world_manifest::is_fixed(table_ids::teams, wanted) || world_manifest::is_fixed(table_ids::teams, own)) {
            report_error(true, "WORLD_BUILDER::build() - A Welsh club could not take its place in the team table.", 0);
            return false;
        }
        holder->set_unique_id(own);
        welsh[i]->set_unique_id(wanted);
    }
    return true;
}
