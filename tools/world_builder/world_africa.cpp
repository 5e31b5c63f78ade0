// What the African club cups and the worldwide club cups expect of the world: the four
// African cups on their continent with last season's winners and runners-up, the names of
// their rounds, and the pan-American cup and the intercontinental match with theirs.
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

constexpr int32_t africa = 1;
constexpr int32_t south_america = 6;
constexpr int32_t south_american_cup = 102415;
constexpr int32_t european_champions_league = 1301394;

const NAMED_COMP african_cups[] = {
    {127299, "African Champions Cup", 7000},
    {131272, "African Cup Winners' Cup", 6500},
    {131244, "African Confederation Cup", 6000},
    {131273, "African Super Cup", 5500},
};

const NAMED_COMP panamericana = {315970, "Pan-American Cup", 6500};
const NAMED_COMP intercontinental_cup = {1301393, "Intercontinental Cup", 8000};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"}, {7, "Second Round"},      {17, "Quarter-Finals"}, {18, "Semi-Finals"},
    {20, "Final"},      {28, "Preliminary Round"}, {73, "Group Stage"},
};

// Last season's winner and runner-up of each cup, by rank among the continent's best-known
// first teams: the champions league's and the cup winners' cup's holders differ, and the
// super cup went to the first.
const struct
{
    int32_t comp_id;
    size_t winner, runner_up;
} african_seasons[] = {{127299, 0, 2}, {131272, 1, 3}, {131244, 4, 5}, {131273, 0, 1}};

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

TEAM_BASE *winner_of(const std::map<int32_t, COMP *> &comps, int32_t id)
{
    const auto found = comps.find(id);
    const COMP_HISTORY *history = found != comps.end() && found->second ? found->second->get_history() : nullptr;
    return history ? history->teams[COMP_HISTORY::winner] : nullptr;
}

} // namespace

bool WORLD_BUILD_STATE::build_africa_and_worldwide()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    const std::vector<TEAM *> african = best_first_teams(nations, africa);
    for (const NAMED_COMP &row : african_cups) {
        // South Africa's rules read two of them; their names and records stay as filed there.
        COMP *comp = comps.count(row.id) ? comps[row.id] : file_named_comp(nullptr, row);
        if (!comp)
            return false;
        if (continents.count(africa))
            comp->set_continent(continents[africa]);
    }
    for (const auto &season : african_seasons) {
        COMP *comp = comps[season.comp_id];
        if (comp->get_history() || std::max(season.winner, season.runner_up) >= african.size())
            continue;
        if (!record_last_season(comp, african[season.winner], african[season.runner_up]))
            return false;
    }

    // The pan-American cup went to South America's third best-known club; the
    // intercontinental match to the South American holder against the European.
    COMP *american = file_named_comp(nullptr, panamericana);
    COMP *world = file_named_comp(nullptr, intercontinental_cup);
    if (!american || !world)
        return false;
    const std::vector<TEAM *> south = best_first_teams(nations, south_america);
    if (!american->get_history() && south.size() >= 4 && !record_last_season(american, south[2], south[3]))
        return false;
    TEAM_BASE *south_holder = winner_of(comps, south_american_cup);
    TEAM_BASE *european_holder = winner_of(comps, european_champions_league);
    if (!world->get_history() && south_holder && european_holder &&
        !record_last_season(world, south_holder, european_holder))
        return false;
    return true;
}
