// What Japan's and South Korea's rules expect of the world beyond their divisions: the
// cups' records with last season's winners and runners-up, the stage names the halves and
// cups play, last season's places of every club, and South Korea's league first teams
// under the ids the all-star sides pick their players by. Korea's league was first played
// in 2003, so no record names last season's champion.
#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_european_pasts.h"
#include "tools/world_builder/world_manifest.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

namespace {

constexpr int32_t j1 = 102428;
constexpr int32_t japan_cup = 102429;
constexpr int32_t league_cup = 102430;
constexpr int32_t japan_super_cup = 107255;
constexpr int32_t korea_league = 136407;
constexpr int32_t fa_cup = 136408;

const NAMED_COMP japanese_cups[] = {{japan_cup, "National Cup", 6000},
                                    {league_cup, "League Cup", 5000},
                                    {japan_super_cup, "Super Cup", 4500}};
const NAMED_COMP korean_cups[] = {
    {fa_cup, "FA Cup", 5000}, {136410, "Super Cup", 4000}, {136411, "All-Star Game", 4000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"},  {8, "Third Round"}, {9, "Fourth Round"},
    {17, "Quarter-Finals"}, {18, "Semi-Finals"},  {20, "Final"},      {21, "Championship"},
    {97, "First Stage"},    {98, "Second Stage"},
};

// The division's first teams by last season's place.
std::vector<TEAM *> by_last_place(const PLANNED_NATION &planned, int32_t division_id)
{
    std::vector<TEAM *> teams;
    for (CLUB *club : planned.clubs) {
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && team->get_division() && team->get_division()->get_unique_id() == division_id)
            teams.push_back(team);
    }
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        return a->get_last_position() < b->get_last_position();
    });
    return teams;
}

} // namespace

bool WORLD_BUILD_STATE::build_japan_korea(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association || planned.clubs.empty())
        return true;
    const bool japan = std::strcmp(planned.association->code, "JPN") == 0;
    if (!japan && std::strcmp(planned.association->code, "KOR") != 0)
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !(japan ? file_named_comps(planned.record, japanese_cups, std::size(japanese_cups))
                : file_named_comps(planned.record, korean_cups, std::size(korean_cups))))
        return false;

    if (japan) {
        // Last season every club finished its league by reputation; the best-known club
        // was champion and won the super cup, the next won the cup, the third the league cup.
        if (!record_places_by_reputation(planned, j1, japan_cup))
            return false;
        const std::vector<TEAM *> league = by_last_place(planned, j1);
        if (league.size() < 3)
            return true;
        const struct
        {
            int32_t comp_id;
            size_t winner, runner_up;
        } records[] = {{japan_super_cup, 0, 1}, {league_cup, 2, 0}};
        for (const auto &record : records) {
            COMP *comp = comps.count(record.comp_id) ? comps[record.comp_id] : nullptr;
            if (comp && !comp->get_history() &&
                !record_last_season(comp, league[record.winner], league[record.runner_up]))
                return false;
        }
        return true;
    }

    // Every club's place by reputation in its division; the league's best-known club won
    // the cup, the next was its runner-up.
    std::map<COMP *, std::vector<TEAM *>> divisions;
    for (CLUB *club : planned.clubs) {
        COMP *played = club->get_league_comp();
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && played && played->get_unique_id() != world_ids::non_league_pool)
            divisions[played].push_back(team);
    }
    for (auto &[division, members] : divisions)
        world_european_pasts::place_by_reputation(division, members);
    const std::vector<TEAM *> league = by_last_place(planned, korea_league);
    if (league.size() < 2)
        return true;
    COMP *cup = comps.count(fa_cup) ? comps[fa_cup] : nullptr;
    if (cup && !cup->get_history() && !record_last_season(cup, league[0], league[1]))
        return false;
    return true;
}
