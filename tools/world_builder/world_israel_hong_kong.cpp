// What Israel's and Hong Kong's rules expect of the world beyond their divisions: Israel's
// clubs outside its leagues as first teams without a division, which the first season's
// cups enrol in the pool; both nations' cups with last season's winners, Hong Kong's four
// feeding its closing cup; last season's places and champions, and the stage names the
// cups play.
#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr int32_t israel_league = 7860000;
constexpr int32_t israel_cup = 7860002;
constexpr int32_t israel_league_cup = 7860003;
constexpr int32_t hong_kong_league = 5624449;
constexpr int32_t fa_cup = 5624451;
constexpr int32_t hong_kong_league_cup = 5624452;
constexpr int32_t champions_cup = 5624453;
constexpr int32_t challenge_shield = 5624454;

const NAMED_COMP israeli_cups[] = {{israel_cup, "National Cup", 5000},
                                   {israel_league_cup, "League Cup", 4000}};
const NAMED_COMP hong_kong_cups[] = {{fa_cup, "FA Cup", 3000},
                                     {hong_kong_league_cup, "League Cup", 2500},
                                     {challenge_shield, "Challenge Shield", 2500},
                                     {champions_cup, "Champions Cup", 2000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},  {7, "Second Round"}, {8, "Third Round"},  {17, "Quarter-Finals"},
    {18, "Semi-Finals"}, {20, "Final"},       {73, "Group Stage"},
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

bool WORLD_BUILD_STATE::build_israel_hong_kong(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association || planned.clubs.empty())
        return true;
    const bool israel = std::strcmp(planned.association->code, "ISR") == 0;
    if (!israel && std::strcmp(planned.association->code, "HKG") != 0)
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !(israel ? file_named_comps(planned.record, israeli_cups, std::size(israeli_cups))
                 : file_named_comps(planned.record, hong_kong_cups, std::size(hong_kong_cups))))
        return false;

    if (israel) {
        // The clubs outside the leagues have no division until the cups enrol them.
        for (CLUB *club : planned.clubs) {
            auto *team = dynamic_cast<TEAM *>(club->get_first_team());
            const COMP *league = club->get_league_comp();
            if (!team || !league || league->get_unique_id() != world_ids::non_league_pool)
                continue;
            team->set_division(nullptr);
            club->set_league_comp(nullptr);
        }
        // Last season every club finished its league by reputation; the best-known club
        // was champion, the next won the cup and the third the league cup.
        if (!record_places_by_reputation(planned, israel_league, israel_cup))
            return false;
        const std::vector<TEAM *> league = by_last_place(planned, israel_league);
        COMP *league_cup = comps.count(israel_league_cup) ? comps[israel_league_cup] : nullptr;
        if (league.size() >= 3 && league_cup && !league_cup->get_history() &&
            !record_last_season(league_cup, league[2], league[0]))
            return false;
        return true;
    }

    // The best-known club won the league and the next three each won one of the cups, so
    // the closing cup of a new game is a round-robin of three.
    if (!record_places_by_reputation(planned, hong_kong_league, -1))
        return false;
    const std::vector<TEAM *> league = by_last_place(planned, hong_kong_league);
    if (league.size() < 4)
        return true;
    const struct
    {
        int32_t comp_id;
        size_t winner, runner_up;
    } records[] = {
        {fa_cup, 1, 0}, {hong_kong_league_cup, 2, 0}, {challenge_shield, 3, 1}, {champions_cup, 1, 2}};
    for (const auto &record : records) {
        COMP *comp = comps.count(record.comp_id) ? comps[record.comp_id] : nullptr;
        if (comp && !comp->get_history() &&
            !record_last_season(comp, league[record.winner], league[record.runner_up]))
            return false;
    }
    return true;
}
