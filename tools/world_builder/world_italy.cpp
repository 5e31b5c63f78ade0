// What Italy's rules expect of the world beyond its divisions: the records of the two
// regional levels and of its cups, the stage names its rounds use, the clubs the national
// cup names by id among the second- and third-level clubs, the super cup's ground, and
// last season's league and place of every club, with the moves between the top two
// divisions and the third level and the third-level cup's last final that the cups read.
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"

#include <map>
#include <vector>

namespace {

constexpr int32_t nation_id = 776;
constexpr int32_t serie_a = 32;
constexpr int32_t serie_b = 33;
constexpr int32_t cup = 1301412;
constexpr int32_t serie_c_cup = 1301413;
constexpr int32_t super_cup_ground = 103079;

// The divisions are made with the association; the levels above them and the cups here.
const NAMED_COMP italian_comps[] = {
    {145429, "Serie C1", 4000},        {145430, "Serie C2", 3000},          {1301412, "Coppa Nazionale", 8500},
    {1301413, "Coppa Serie C", 3500}, {1301414, "Supercoppa", 7000},
    {130906, "Supercoppa di Serie C", 3000},
};

const NAMED_STAGE stage_names[] = {{6, "First Round"}, {7, "Second Round"}, {17, "Quarter-Finals"}, {18, "Semi-Finals"},
                   {20, "Final"},      {21, "Play-Offs"},   {24, "Play-Out"},       {73, "Group Stage"}};

// The national cup's first-season groups name these clubs.
const int32_t named_club_ids[] = {1176, 1142, 1173, 1179, 1181, 2195, 2201, 2229, 1114, 1126,
                                  1160, 2206, 1104, 1105, 1141, 1158, 1150, 1166, 2227, 6100066,
                                  1110, 1124, 2193, 707654, 1165, 2194, 2224, 700206};

int32_t league_id(const CLUB *club)
{
    const COMP *league = club ? club->get_league_comp() : nullptr;
    return league ? league->get_unique_id() : -1;
}

} // namespace

bool WORLD_BUILD_STATE::build_italy(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || planned.id != nation_id || !planned.association ||
        planned.clubs.empty())
        return true;
    if (!file_stage_names(stage_names, std::size(stage_names)))
        return false;
    if (!file_named_comps(planned.record, italian_comps, std::size(italian_comps)))
        return false;

    // Each league's clubs in list order.
    std::map<int32_t, std::vector<CLUB *>> by_league;
    for (CLUB *club : planned.clubs)
        by_league[league_id(club)].push_back(club);
    const auto set_last = [](CLUB *club, COMP *league, uint8_t place) {
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && league) {
            team->set_last_division(league);
            team->set_last_position(place);
        }
    };
    COMP *top = comps.count(serie_a) ? comps[serie_a] : nullptr;
    COMP *second = comps.count(serie_b) ? comps[serie_b] : nullptr;
    // The top division: 14 stayed, 4 came up from the second division's first four.
    std::vector<CLUB *> &top_clubs = by_league[serie_a];
    for (size_t i = 0; i < top_clubs.size(); ++i) {
        if (i < 14)
            set_last(top_clubs[i], top, static_cast<uint8_t>(i + 1));
        else
            set_last(top_clubs[i], second, static_cast<uint8_t>(i - 13));
    }
    // The second division: 4 came down from the top's last four, 12 stayed in 5th-16th and
    // 4 came up from the first two of each third-level division; its last four went down
    // into the third level.
    std::vector<CLUB *> &second_clubs = by_league[serie_b];
    for (size_t i = 0; i < second_clubs.size(); ++i) {
        if (i < 4) {
            set_last(second_clubs[i], top, static_cast<uint8_t>(15 + i));
        } else if (i < 16) {
            set_last(second_clubs[i], second, static_cast<uint8_t>(i + 1));
        } else {
            const int32_t from = 34 + static_cast<int32_t>(i - 16) % 2;
            set_last(second_clubs[i], comps.count(from) ? comps[from] : nullptr,
                     static_cast<uint8_t>(1 + (i - 16) / 2));
        }
    }
    // Last season's champion and cup holder for the super cup; the third level's super cup
    // plays the winners of its two first divisions, who went up as the second division's
    // 17th and 18th clubs.
    if (!record_last_winners(planned, serie_a, cup))
        return false;
    for (const int32_t division : {34, 35}) {
        const size_t winner = 16 + static_cast<size_t>(division - 34);
        COMP *own = comps.count(division) ? comps[division] : nullptr;
        if (own && !own->get_history() && second_clubs.size() > winner + 2 &&
            !record_last_season(own, second_clubs[winner]->get_first_team(), second_clubs[winner + 2]->get_first_team()))
            return false;
    }
    int32_t relegated = 0;
    for (const int32_t division : {34, 35, 36, 37, 38}) {
        COMP *own = comps.count(division) ? comps[division] : nullptr;
        // A third-level division's places run on from 3rd, its first two having gone up.
        uint8_t place = division <= 35 ? 2 : 0;
        int32_t index = 0;
        for (CLUB *club : by_league[division]) {
            const bool among_last_two = index++ >= 16;
            if (division <= 35 && relegated < 4 && (relegated / 2) == division - 34 && among_last_two) {
                set_last(club, second, static_cast<uint8_t>(17 + relegated++));
                continue;
            }
            set_last(club, own, ++place);
        }
    }
    // Last season's third-level cup was won by the fifth of the first third-level division
    // against the fifth of the second: the national cup's groups take both finalists.
    COMP *third_level_cup = comps.count(serie_c_cup) ? comps[serie_c_cup] : nullptr;
    if (third_level_cup && !third_level_cup->get_history()) {
        TEAM_BASE *finalists[2] = {};
        for (const int32_t division : {34, 35}) {
            const COMP *own = comps.count(division) ? comps[division] : nullptr;
            for (CLUB *club : by_league[division]) {
                const auto *team = dynamic_cast<const TEAM *>(club->get_first_team());
                if (own && team && team->get_last_division() == own && team->get_last_position() == 5)
                    finalists[division - 34] = club->get_first_team();
            }
        }
        if (finalists[0] && finalists[1] && !record_last_season(third_level_cup, finalists[0], finalists[1]))
            return false;
    }

    // The named clubs take the ids of second- and third-level clubs, first team and club alike.
    std::vector<CLUB *> lower;
    for (const int32_t division : {serie_b, 34, 35})
        for (CLUB *club : by_league[division])
            lower.push_back(club);
    size_t next = 0;
    for (const int32_t id : named_club_ids) {
        // A record another nation was given one of these ids by count takes a fresh one.
        if (!free_id(table_ids::clubs, id) || !free_id(table_ids::teams, id))
            continue;
        if (next >= lower.size())
            break;
        CLUB *club = lower[next++];
        move_id(table_ids::clubs, club, id);
        if (TEAM_BASE *team = club->get_first_team())
            move_id(table_ids::teams, team, id);
    }

    // The super cup's ground, in the first club's city.
    return used_ids[table_ids::stadiums].count(super_cup_ground) ||
           file_ground(super_cup_ground, "Stadio Olimpico", 80000, first_club_city(planned));
}
