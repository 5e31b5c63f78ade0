// What the club cups of the Americas expect of the world: the two cups with their
// continents, the South American cup's holder, the names of their rounds and stages, and
// the Mexican first division's champions of the five seasons before the game, whose
// latest take Mexico's places in both cups.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int32_t north_america = 4;
constexpr int32_t south_america = 6;
constexpr int32_t mexican_first_division = 135973;

const NAMED_COMP north_american_cup = {1301417, "Champions Cup", 7000};
const NAMED_COMP south_american_cup = {102415, "Continental Champions Cup", 7500};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"}, {7, "Second Round"},        {17, "Quarter-Finals"}, {18, "Semi-Finals"},
    {20, "Final"},      {28, "Preliminary League"}, {73, "Group Stage"},
};

// Mexico's champions of the seasons before last, the latest first, by their rank in the
// first division: four clubs in five seasons, one of them champion twice.
const struct
{
    int16_t year;
    size_t winner;
    size_t runner_up;
} mexican_seasons[] = {{2000, 1, 0}, {1999, 0, 2}, {1998, 2, 1}, {1997, 3, 0}};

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

bool WORLD_BUILD_STATE::build_americas()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    const struct
    {
        const NAMED_COMP *row;
        int32_t continent;
    } cups[] = {{&north_american_cup, north_america}, {&south_american_cup, south_america}};
    for (const auto &cup : cups) {
        COMP *comp = file_named_comp(nullptr, *cup.row);
        if (!comp)
            return false;
        if (continents.count(cup.continent))
            comp->set_continent(continents[cup.continent]);
    }

    // Last season's South American champions were the continent's best-known club.
    COMP *south = comps[south_american_cup.id];
    const std::vector<TEAM *> best = best_first_teams(nations, south_america);
    if (south && !south->get_history() && best.size() >= 2 && !record_last_season(south, best[0], best[1]))
        return false;

    // Last season's Mexican champion is the first division's best-known club: the seasons
    // before it went to the next few.
    COMP *mexican = comps.count(mexican_first_division) ? comps[mexican_first_division] : nullptr;
    std::vector<TEAM *> top;
    for (const PLANNED_NATION &planned : nations)
        for (CLUB *club : planned.clubs)
            if (auto *team = dynamic_cast<TEAM *>(club->get_first_team());
                team && team->get_division() == mexican && mexican)
                top.push_back(team);
    std::stable_sort(top.begin(), top.end(), [](const TEAM *a, const TEAM *b) {
        if (a->get_last_position() != b->get_last_position())
            return a->get_last_position() < b->get_last_position();
        return a->get_unique_id() < b->get_unique_id();
    });
    if (!mexican || !mexican->get_history() || top.size() < 4)
        return true;
    for (const auto &season : mexican_seasons)
        if (!record_earlier_season(mexican, season.year, top[season.winner], top[season.runner_up]))
            return false;
    return true;
}
