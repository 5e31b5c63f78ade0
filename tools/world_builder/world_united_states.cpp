// What the United States' rules expect of the world beyond its divisions: the Open Cup,
// the all-star game and the combine, the two all-star sides the league's conferences fill,
// each in a club of its own, the ground of the 2003 final, the stage names the cups play,
// and last season's places of every club with last season's champion and cup winner. The
// combine's sides are the league body's, which the load builds.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "tools/world_builder/world_build_state.h"

#include <cstring>
#include <iterator>

namespace {

constexpr int32_t top_league = 40;
constexpr int32_t open_cup = 1301415;
constexpr int32_t final_ground = 978162;
constexpr int32_t all_star_sides[] = {109132, 109133};
constexpr const char *all_star_names[] = {"Eastern All-Stars", "Western All-Stars"};
// Outside the leagues a club is amateur.
constexpr uint8_t amateur = 3;

const NAMED_COMP united_states_comps[] = {
    {open_cup, "Open Cup", 5000},
    {109134, "All-Star Game", 4000},
    {145437, "Combine", 1000},
};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"}, {8, "Third Round"},
    {17, "Quarter-Finals"}, {18, "Semi-Finals"}, {20, "Final"},
};

} // namespace

bool WORLD_BUILD_STATE::build_united_states(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association ||
        std::strcmp(planned.association->code, "USA") != 0 || planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, united_states_comps, std::size(united_states_comps)))
        return false;
    // Last season every club finished its league by reputation; the league's best-known
    // club was champion and the next won the Open Cup.
    if (!record_places_by_reputation(planned, top_league, open_cup))
        return false;

    // The final's ground, where the all-star sides play too.
    if (!free_id(table_ids::stadiums, final_ground))
        return false;
    STADIUM *ground = file_ground(final_ground, "Federation Field", 60000, first_club_city(planned));
    if (!ground)
        return false;

    // Each all-star side is the first team of a club of its own outside the leagues, which
    // keeps no books and no players: the sides' squads are named from the league's clubs at
    // the draw.
    for (size_t i = 0; i < std::size(all_star_sides); ++i) {
        auto *club = new CLUB;
        club->set_nation(planned.record);
        club->set_league_comp(nullptr);
        club->set_status(amateur);
        club->long_name = all_star_names[i];
        club->short_name = all_star_names[i];
        if (!file(table_ids::clubs, club, next_id(table_ids::clubs)))
            return false;
        if (!free_id(table_ids::teams, all_star_sides[i])) {
            report_error(true, "WORLD_BUILDER::build() - A record could not be filed.", 0);
            return false;
        }
        auto *side = new TEAM(TEAM_BASE::first_team, club, 1);
        side->set_name(all_star_names[i]);
        side->set_stadium(ground);
        side->set_reputation(7000);
        if (!file(table_ids::teams, side, all_star_sides[i]))
            return false;
        club->get_teams().add(side);
    }
    return true;
}
