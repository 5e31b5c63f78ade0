// What South Africa's rules expect of the world beyond its divisions: the first
// division's parent over its two regions, the records of its cups and of the two
// continental competitions whose clubs its sponsors' challenge invites, the two clubs that
// challenge always invites, the stage names the cups play, last season's places of every
// club and last season's holders of the league and the three cups the charity cup reads.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t top_league = 131234;
constexpr int32_t safa_cup = 146958;
constexpr int32_t cup = 136517;
constexpr int32_t top8_cup = 136516;
constexpr int32_t first_guest_comp = 127299;
constexpr int32_t second_guest_comp = 131244;
constexpr int32_t challenge_hosts[] = {1643, 1645};

// The leagues are made with the association; these its rules run besides them.
const NAMED_COMP south_african_comps[] = {
    {131235, "First Division", 4500},    {cup, "League Cup", 5000},
    {136515, "Charity Cup", 4000},       {top8_cup, "Top Eight", 5000},
    {safa_cup, "Association Cup", 6000}, {148289, "Sponsors' Challenge", 3500},
};

// Played on the continent; the challenge reads only their records.
const NAMED_COMP continental_comps[] = {{first_guest_comp, "African Champions Cup", 7000},
                                        {second_guest_comp, "African Confederation Cup", 6000}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},  {7, "Second Round"}, {8, "Third Round"}, {17, "Quarter-Finals"},
    {18, "Semi-Finals"}, {19, "Third Place"}, {20, "Final"},      {28, "Preliminary Round"},
};

} // namespace

bool WORLD_BUILD_STATE::build_south_africa(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association ||
        std::strcmp(planned.association->code, "RSA") != 0 || planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, south_african_comps, std::size(south_african_comps)) ||
        !file_named_comps(nullptr, continental_comps, std::size(continental_comps)))
        return false;

    // Last season every club finished its league by reputation, the best-known first.
    if (!record_places_by_reputation(planned, top_league, -1))
        return false;
    std::vector<TEAM *> top;
    for (CLUB *club : planned.clubs) {
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && club->get_league_comp() && club->get_league_comp()->get_unique_id() == top_league)
            top.push_back(team);
    }
    std::stable_sort(top.begin(), top.end(), [](const TEAM *a, const TEAM *b) {
        return a->get_last_position() < b->get_last_position();
    });
    if (top.size() < 8)
        return true;

    // The challenge's two clubs are the top league's seventh and eighth.
    for (size_t i = 0; i < std::size(challenge_hosts); ++i) {
        if (!free_id(table_ids::teams, challenge_hosts[i])) {
            report_error(true, "WORLD_BUILDER::build() - A record could not be filed.", 0);
            return false;
        }
        move_id(table_ids::teams, top[6 + i], challenge_hosts[i]);
    }

    // The champion won the association's cup too, and the runner-up the Top Eight, so that
    // the charity cup's holders repeat; the continental records name the challenge's second
    // club and a club another record names as well.
    const struct
    {
        int32_t comp_id;
        size_t winner, runner_up, third;
    } records[] = {{safa_cup, 0, 2, 8},
                   {cup, 3, 1, 8},
                   {top8_cup, 1, 4, 8},
                   {first_guest_comp, 7, 2, 5},
                   {second_guest_comp, 2, 3, 4}};
    for (const auto &record : records) {
        COMP *comp = comps.count(record.comp_id) ? comps[record.comp_id] : nullptr;
        if (!comp || comp->get_history())
            continue;
        if (!record_last_season(comp, top[record.winner], top[record.runner_up]))
            return false;
        if (record.third < top.size())
            comp->get_history()->teams[COMP_HISTORY::third] = top[record.third];
    }
    return true;
}
