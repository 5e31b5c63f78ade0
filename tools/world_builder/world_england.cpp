// What England's rules expect of the world beyond its leagues and pool: the records of
// its competitions with their reputations, the play-off's stage names, the Third Division
// club that starts 2002 with a deduction, the Second Division club of the 2002 League
// Cup's preliminary tie, the Conference's final ground, a national ground, last season's
// league and place of every club, the leagues below the Conference, and last season's
// winners and runners-up of the Premier League and the cups.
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

constexpr int32_t third_division = 14;
constexpr int32_t club_with_deduction = 615;
constexpr int32_t second_division = 13;
constexpr int32_t preliminary_club = 620;
constexpr int32_t conference_final_ground = 100076;

// The leagues are made with the association's divisions; the cups here.
const NAMED_COMP english_comps[] = {
    {11, "Premier League", 9500},        {12, "First Division", 7000},   {13, "Second Division", 5500},
    {14, "Third Division", 4500},        {109201, "Conference", 3000},   {1301426, "Challenge Cup", 9000},
    {1301427, "League Cup", 7500},       {1301428, "Shield", 7000}, {1301429, "League Trophy", 4000},
    {109202, "Trophy", 3000},
};

// The leagues below the Conference whose best clubs play the FA Trophy, each with as many
// clubs as the trophy takes from it.
const struct
{
    int32_t id;
    const char *name;
    int32_t clubs;
} feeder_leagues[] = {
    {5103714, "Northern Premier League", 5},  {5111903, "Southern League Premier", 5},
    {5111902, "Eastern League Premier", 5},  {5111904, "Southern League West", 5},
    {5103715, "Northern League First", 5},    {5111905, "Eastern League First", 5},
    {5103716, "Northern Counties League", 6}, {5111906, "Southern Counties League", 6},
};

const NAMED_STAGE playoff_stage_names[] = {{18, "Semi-Finals"}, {20, "Final"}, {21, "Play-Offs"}};

} // namespace

bool WORLD_BUILD_STATE::plan_england_feeders(const PLANNED_NATION &planned, std::vector<COMP *> &places)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != world_ids::england || !planned.association)
        return true;
    for (const auto &row : feeder_leagues) {
        auto *league = new COMP;
        league->init();
        league->set_nation(planned.record);
        league->set_long_name(row.name);
        league->set_short_name(row.name);
        league->set_reputation_level(3);
        if (!file(table_ids::competitions, league, row.id))
            return false;
        comps[row.id] = league;
        places.insert(places.end(), static_cast<size_t>(row.clubs), league);
    }
    return true;
}

bool WORLD_BUILD_STATE::build_england(PLANNED_NATION &planned)
{
    // The tiny world's England is its top division alone.
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != world_ids::england || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(playoff_stage_names, std::size(playoff_stage_names)))
        return false;
    if (!file_named_comps(planned.record, english_comps, std::size(english_comps)))
        return false;

    // Last season every club finished where its league lists it, and nobody moved.
    record_last_places(planned);
    // Each league's first teams in list order, and the two clubs the rules name by id.
    std::map<int32_t, std::vector<TEAM *>> by_league;
    CLUB *renamed = nullptr;
    CLUB *preliminary = nullptr;
    for (CLUB *club : planned.clubs) {
        COMP *league = club->get_league_comp();
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && league)
            by_league[league->get_unique_id()].push_back(team);
        if (!renamed && league && league->get_unique_id() == third_division)
            renamed = club;
        if (!preliminary && league && league->get_unique_id() == second_division)
            preliminary = club;
    }
    if (preliminary && !used_ids[table_ids::clubs].count(preliminary_club))
        move_id(table_ids::clubs, preliminary, preliminary_club);

    // Last season's finals: the Premier League's top two, who also met in the FA Cup final
    // and the Charity Shield; the League Cup's, the Vans Trophy's and the FA Trophy's
    // finalists from the First, Second and Conference tables.
    const struct
    {
        int32_t comp_id;
        int32_t league_id;
    } finals[] = {{11, 11}, {1301426, 11}, {1301428, 11}, {1301427, 12}, {1301429, 13}, {109202, 109201}};
    for (const auto &row : finals) {
        const std::vector<TEAM *> &finalists = by_league[row.league_id];
        COMP *comp = comps.count(row.comp_id) ? comps[row.comp_id] : nullptr;
        if (!comp || finalists.size() < 2)
            continue;
        const bool swapped = row.comp_id == 1301426;
        if (!record_last_season(comp, finalists[swapped ? 1 : 0], finalists[swapped ? 0 : 1]))
            return false;
    }
    // The first club of the Third Division is the one its rules name.
    if (renamed && !used_ids[table_ids::clubs].count(club_with_deduction))
        move_id(table_ids::clubs, renamed, club_with_deduction);

    // The Conference's final ground, in the first club's city.
    return file_ground(conference_final_ground, "Conference Park", 20000, first_club_city(planned)) != nullptr;
}
