// What the club cups of Asia and Oceania expect of the world: the two cups with their
// continents and holders, the names of their qualifying cups and rounds, and a second
// season of Australia's champions, since the Oceanian cup takes the last two.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int32_t asia = 2;
constexpr int32_t oceania = 5;
constexpr int32_t australian_league = 129985;
constexpr int16_t season_before_last = 2000;

const NAMED_COMP asian_cup = {127286, "Asian Champions League", 6500};
const NAMED_COMP oceanian_cup = {127285, "Oceania Champions Cup", 4500};

const NAMED_STAGE stage_names[] = {
    {18, "Semi-Finals"},
    {19, "Third Place Match"},
    {20, "Final"},
    {73, "Group Stage"},
    {76, "Group A"},
    {77, "Group B"},
    {147, "West Asian Qualifying"},
    {148, "East Asian Qualifying"},
    {149, "First Qualifying Round"},
    {150, "Second Qualifying Round"},
    {151, "Third Qualifying Round"},
    {152, "Qualifying Final"},
};

// The continent's first teams, the best-known first; equals by id.
std::vector<TEAM *> best_first_teams(const std::vector<PLANNED_NATION> &nations, int32_t continent)
{
    std::vector<TEAM *> best;
    for (const PLANNED_NATION &planned : nations) {
        if (planned.row.continent != continent)
            continue;
        for (CLUB *club : planned.clubs)
            if (auto *team = dynamic_cast<TEAM *>(club->get_first_team()))
                best.push_back(team);
    }
    std::stable_sort(best.begin(), best.end(), [](const TEAM *a, const TEAM *b) {
        if (a->get_reputation() != b->get_reputation())
            return a->get_reputation() > b->get_reputation();
        return a->get_unique_id() < b->get_unique_id();
    });
    return best;
}

} // namespace

bool WORLD_BUILD_STATE::build_asia_oceania()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    const struct
    {
        const NAMED_COMP *row;
        int32_t continent;
    } cups[] = {{&asian_cup, asia}, {&oceanian_cup, oceania}};
    for (const auto &cup : cups) {
        COMP *comp = file_named_comp(nullptr, *cup.row);
        if (!comp)
            return false;
        if (continents.count(cup.continent))
            comp->set_continent(continents[cup.continent]);
        // Last season's winners were the continent's best-known club.
        const std::vector<TEAM *> best = best_first_teams(nations, cup.continent);
        if (!comp->get_history() && best.size() >= 2 && !record_last_season(comp, best[0], best[1]))
            return false;
    }

    // The season before last Australia's runner-up of last season was champion.
    COMP *league = comps.count(australian_league) ? comps[australian_league] : nullptr;
    const COMP_HISTORY *last = league ? league->get_history() : nullptr;
    if (!last || !last->teams[COMP_HISTORY::winner] || !last->teams[COMP_HISTORY::runner_up])
        return true;
    return record_earlier_season(league, season_before_last, last->teams[COMP_HISTORY::runner_up],
                                 last->teams[COMP_HISTORY::winner]);
}
