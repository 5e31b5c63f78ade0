// What India's and China's rules expect of the world beyond their divisions: the cups'
// records with last season's winners and runners-up, the stage names the cups play and
// last season's places of every club. India's two least-known league clubs came up from
// the second level last season and its two best-known went down, so that the Durand Cup's
// qualifying groups have the clubs new to the league they are made for.
#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr int32_t india_league = 5624525;
constexpr int32_t india_second_level = 7640505;
constexpr int32_t durand_cup = 7640059;
constexpr int32_t fed_cup = 5624532;
constexpr int32_t india_super_cup = 5624533;
constexpr int32_t china_first = 130931;
constexpr int32_t china_cup = 135941;
constexpr int32_t china_super_cup = 135942;
constexpr size_t changed_places = 2;

const NAMED_COMP indian_cups[] = {{durand_cup, "Durand Cup", 5000},
                                  {fed_cup, "Federation Cup", 5500},
                                  {india_super_cup, "Super Cup", 4000}};
const NAMED_COMP chinese_cups[] = {{china_cup, "Association Cup", 6000},
                                   {china_super_cup, "Super Cup", 4500}};

const NAMED_STAGE stage_names[] = {
    {7, "Second Round"}, {17, "Quarter-Finals"},     {18, "Semi-Finals"},  {20, "Final"},
    {73, "Group Stage"}, {106, "Qualifying Groups"}, {107, "Main Groups"},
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

bool WORLD_BUILD_STATE::build_india_china(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || !planned.association || planned.clubs.empty())
        return true;
    const bool india = std::strcmp(planned.association->code, "IND") == 0;
    if (!india && std::strcmp(planned.association->code, "CHN") != 0)
        return true;
    const int32_t league_id = india ? india_league : china_first;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !(india ? file_named_comps(planned.record, indian_cups, std::size(indian_cups))
                : file_named_comps(planned.record, chinese_cups, std::size(chinese_cups))))
        return false;

    // Last season every club finished its league by reputation; the best-known club was
    // champion and won the super cup, the next won the cup, the third the Durand Cup.
    if (!record_places_by_reputation(planned, league_id, india ? fed_cup : china_cup))
        return false;
    const std::vector<TEAM *> league = by_last_place(planned, league_id);
    if (league.size() < 3)
        return true;
    const struct
    {
        int32_t comp_id;
        size_t winner, runner_up;
    } records[] = {{india ? india_super_cup : china_super_cup, 0, 1}, {india ? durand_cup : -1, 2, 0}};
    for (const auto &record : records) {
        COMP *comp = comps.count(record.comp_id) ? comps[record.comp_id] : nullptr;
        if (comp && !comp->get_history() &&
            !record_last_season(comp, league[record.winner], league[record.runner_up]))
            return false;
    }
    if (!india)
        return true;

    // Last season's moves between the league and the second level: the league's last two
    // came up as the second level's first two, whose places the two best-known clubs of the
    // second level took when they went down.
    const std::vector<TEAM *> second = by_last_place(planned, india_second_level);
    if (second.size() < changed_places)
        return true;
    for (size_t i = 0; i < changed_places; ++i) {
        TEAM *up = league[league.size() - changed_places + i];
        TEAM *down = second[i];
        up->set_last_division(comps[india_second_level]);
        up->set_last_position(static_cast<uint8_t>(i + 1));
        down->set_last_division(comps[india_league]);
        down->set_last_position(static_cast<uint8_t>(league.size() - changed_places + 1 + i));
    }
    return true;
}
