// What Brazil's rules expect of the world beyond its divisions: every state's league
// played by clubs of the national divisions and of the clubs outside them, its state as
// their second competition and each club in one state; the state championships' and the
// cup's records, the stage names they play, last season's places and last season's
// champion and cup winner.
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace {

constexpr int32_t brazil = 1651;
constexpr int32_t first_division = 102423;
constexpr int32_t cup = 102427;
constexpr int32_t national_divisions[] = {102423, 107191, 107192};

struct STATE_SIZE
{
    int32_t id;
    int32_t clubs;
};

// Each state's league and the clubs its championship is played by.
const STATE_SIZE states[] = {
    {107186, 6},  {107185, 8},  {313192, 8},  {302207, 6},  {309678, 10}, {313194, 10}, {313196, 10},
    {313198, 10}, {302205, 16}, {309680, 12}, {313200, 10}, {313204, 8},  {313202, 16}, {309682, 12},
    {313220, 12}, {313206, 8},  {309686, 12}, {309684, 10}, {313208, 8},  {313210, 10}, {102424, 12},
    {313212, 8},  {313214, 6},  {309688, 10}, {102426, 24}, {313216, 10}, {313218, 8},
};

// The divisions are made with the association; these its rules run besides them.
const NAMED_COMP brazilian_comps[] = {{146829, "State Championships", 5000}, {cup, "Cup", 6500}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},     {7, "Second Round"}, {8, "Third Round"},    {9, "Fourth Round"},
    {10, "Fifth Round"},    {11, "Sixth Round"}, {12, "Seventh Round"}, {13, "Eighth Round"},
    {17, "Quarter-Finals"}, {18, "Semi-Finals"}, {20, "Final"},         {21, "Play-Offs"},
    {73, "Groups"},
};

bool is_in(int32_t id, const int32_t *ids, size_t count)
{
    return std::find(ids, ids + count, id) != ids + count;
}

// The best-known first; equals by id.
void sort_by_reputation(std::vector<TEAM *> &teams)
{
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        if (a->get_reputation() != b->get_reputation())
            return a->get_reputation() > b->get_reputation();
        return a->get_unique_id() < b->get_unique_id();
    });
}

} // namespace

bool WORLD_BUILD_STATE::build_brazil(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != brazil || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, brazilian_comps, std::size(brazilian_comps)))
        return false;

    // The clubs the association's rows made for the states leave the leagues for the
    // nation's non-league pool, which refills the third division: a state's league is no
    // club's division, only its second competition.
    COMP *pool = comps.count(world_ids::non_league_pool) ? comps[world_ids::non_league_pool] : nullptr;
    std::set<int32_t> state_ids;
    for (const STATE_SIZE &state : states)
        state_ids.insert(state.id);
    std::vector<TEAM *> national;
    std::vector<TEAM *> outside;
    for (CLUB *club : planned.clubs) {
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        const COMP *division = team ? team->get_division() : nullptr;
        if (!division)
            continue;
        if (is_in(division->get_unique_id(), national_divisions, std::size(national_divisions))) {
            national.push_back(team);
        } else if (state_ids.count(division->get_unique_id())) {
            team->set_division(pool);
            team->set_last_division(nullptr);
            team->set_last_position(0);
            club->set_league_comp(pool);
            league_standings.erase(team);
            outside.push_back(team);
        }
    }
    sort_by_reputation(national);
    sort_by_reputation(outside);

    // Each state takes its share of the national divisions' clubs, the largest states the
    // best-known, then clubs from outside them up to its count; the clubs outside left over
    // play in no state.
    std::vector<const STATE_SIZE *> by_size;
    int32_t places = 0;
    for (const STATE_SIZE &state : states) {
        by_size.push_back(&state);
        places += state.clubs;
    }
    std::stable_sort(by_size.begin(), by_size.end(),
                     [](const STATE_SIZE *a, const STATE_SIZE *b) { return a->clubs > b->clubs; });
    std::vector<int32_t> shares;
    int32_t shared = 0;
    for (const STATE_SIZE *state : by_size) {
        shares.push_back(places > 0 ? state->clubs * static_cast<int32_t>(national.size()) / places : 0);
        shared += shares.back();
    }
    for (size_t i = 0; shared < static_cast<int32_t>(national.size()) && i < shares.size(); ++i)
        if (shares[i] < by_size[i]->clubs) {
            ++shares[i];
            ++shared;
        }
    size_t next_national = 0;
    size_t next_outside = 0;
    for (size_t i = 0; i < by_size.size(); ++i) {
        COMP *state = comps.count(by_size[i]->id) ? comps[by_size[i]->id] : nullptr;
        if (!state)
            continue;
        int32_t taken = 0;
        for (; taken < shares[i] && next_national < national.size(); ++taken)
            national[next_national++]->set_extra_comp(state);
        for (; taken < by_size[i]->clubs && next_outside < outside.size(); ++taken)
            outside[next_outside++]->set_extra_comp(state);
    }

    // Last season every club finished its division by reputation, the best-known first.
    return record_places_by_reputation(planned, first_division, cup);
}
