// What France's and Germany's rules expect of the world beyond their divisions: the
// records of their cups and of Germany's regional level, the names of the cups' rounds,
// France's super cup ground, the German second-division club that starts 2002 with a
// deduction and the German clubs' youth sides.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

namespace {

constexpr int32_t france = 769;
constexpr int32_t germany = 771;
constexpr int32_t super_cup_ground = 923;
constexpr int32_t first_division = 16;
constexpr int32_t cup = 1301407;
constexpr int32_t second_division = 23;
constexpr int32_t club_with_deduction = 2254;
// The team kind of an under-19 side.
constexpr int32_t under_19_side = 11;

// The divisions are made with the association; these the rules run besides them.
const NAMED_COMP french_comps[] = {
    {1301407, "Coupe Nationale", 8000},
    {1301408, "Coupe de la Ligue", 7000},
    {109288, "Troph\xe9" "e des Vainqueurs", 6500},
};
const NAMED_COMP german_comps[] = {
    {1301410, "Pokal", 8500},
    {109135, "Liga-Pokal", 6500},
    {146957, "Regionalliga", 4000},
};

// The rounds the two nations' cups name.
const NAMED_STAGE round_names[] = {
    {6, "First Round"},     {7, "Second Round"},   {8, "Third Round"},     {12, "Seventh Round"},
    {13, "Eighth Round"},   {14, "Last 64"},       {15, "Last 32"},        {16, "Last 16"},
    {17, "Quarter-Finals"}, {18, "Semi-Finals"},   {20, "Final"},          {28, "Preliminary Round"},
};

} // namespace

bool WORLD_BUILD_STATE::build_france_and_germany(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association || planned.clubs.empty() ||
        (planned.id != france && planned.id != germany))
        return true;
    if (!file_stage_names(round_names, std::size(round_names)))
        return false;
    const bool french = planned.id == france;
    if (!file_named_comps(planned.record, french ? french_comps : german_comps,
                          french ? std::size(french_comps) : std::size(german_comps)))
        return false;
    if (planned.id == germany) {
        // The first club of the second division is the one its rules name.
        for (CLUB *club : planned.clubs) {
            const COMP *league = club->get_league_comp();
            if (!league || league->get_unique_id() != second_division)
                continue;
            if (!used_ids[table_ids::clubs].count(club_with_deduction)) {
                move_id(table_ids::clubs, club, club_with_deduction);
            }
            break;
        }
        return true;
    }
    if (planned.id == france && !record_last_winners(planned, first_division, cup))
        return false;
    if (planned.id != france || used_ids[table_ids::stadiums].count(super_cup_ground))
        return true;
    // The super cup's ground, in the first club's city.
    return file_ground(super_cup_ground, "Stade de France", 80000, first_club_city(planned));
}

bool WORLD_BUILD_STATE::build_german_youth_sides()
{
    for (PLANNED_NATION &planned : nations) {
        if (planned.id != germany)
            continue;
        for (CLUB *club : planned.clubs) {
            const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
            // Clubs outside the leagues take no intake.
            if (!first || club->get_status() == 3)
                continue;
            TEAM *youth = new TEAM(under_19_side, club, 1);
            youth->set_stadium(first->get_stadium());
            if (!file(table_ids::teams, youth, next_id(table_ids::teams)))
                return false;
            club->get_teams().add(youth);
        }
    }
    return true;
}
