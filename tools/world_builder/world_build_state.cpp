// The builder's ways of filing what several nations' rules look for: stage names, named
// competitions, clubs at fixed ids, last season's places and the grounds of finals.
#include "tools/world_builder/world_build_state.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"
#include "tools/world_builder/world_european_pasts.h"
#include "tools/world_builder/world_manifest.h"

#include <map>
#include <vector>

namespace {

// The season before the world's first.
constexpr int16_t last_season = 2001;

} // namespace

bool WORLD_BUILD_STATE::record_last_season(COMP *comp, TEAM_BASE *winner, TEAM_BASE *runner_up)
{
    // The year is the fixed 2001, so this suits only a competition whose latest edition was held
    // in that season.
    return record_last_edition(comp, last_season, winner, runner_up);
}

// Unlike record_earlier_season, this also makes the record the competition's own history. The
// steps that record last season's winners test get_history() first, so a competition passed
// through here is left alone by them afterwards.
bool WORLD_BUILD_STATE::record_last_edition(COMP *comp, int16_t year, TEAM_BASE *winner, TEAM_BASE *runner_up)
{
    auto *history = new COMP_HISTORY;
    history->comp = comp;
    history->year = year;
    history->teams[COMP_HISTORY::winner] = winner;
    history->teams[COMP_HISTORY::runner_up] = runner_up;
    // A refused record has already been deleted by file(), so the competition is pointed at it
    // only after filing succeeds.
    if (!file(table_ids::competition_histories, history, next_id(table_ids::competition_histories)))
        return false;
    comp->set_history(history);
    return true;
}

// The competition's own history pointer is left untouched, so get_history() does not show that
// this season was recorded.
bool WORLD_BUILD_STATE::record_earlier_season(COMP *comp, int16_t year, TEAM_BASE *winner, TEAM_BASE *runner_up)
{
    auto *history = new COMP_HISTORY;
    history->comp = comp;
    history->year = year;
    history->teams[COMP_HISTORY::winner] = winner;
    history->teams[COMP_HISTORY::runner_up] = runner_up;
    return file(table_ids::competition_histories, history, next_id(table_ids::competition_histories));
}

bool WORLD_BUILD_STATE::file_stage_names(const NAMED_STAGE *names, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const NAMED_STAGE &stage = names[i];
        // Nations share stage ids, and the first name filed stays: 73 is "Group Stage" for one
        // nation's step and "Groups" for another's, and the later one is skipped without an error.
        // The name record is created only when the id is free.
        if (!used_ids[table_ids::stage_names].count(stage.id) &&
            !file(table_ids::stage_names, new STAGE_NAME(RAW_STRING(stage.name), stage.id), stage.id))
            return false;
    }
    return true;
}

COMP *WORLD_BUILD_STATE::file_named_comp(NATION *nation, const NAMED_COMP &row)
{
    // Counting first keeps operator[] from adding a null entry for an unknown id.
    COMP *comp = comps.count(row.id) ? comps[row.id] : nullptr;
    if (!comp) {
        comp = new COMP;
        comp->init();
        comp->set_nation(nation);
        if (!file(table_ids::competitions, comp, row.id))
            return nullptr;
        // Entered only after filing, as a refused competition has been deleted and must not stay
        // reachable through comps.
        comps[row.id] = comp;
    }
    // A competition that already existed is renamed too, but keeps its nation.
    comp->set_long_name(row.name);
    comp->set_short_name(row.name);
    // Whole division drops the remainder: 7500 gives level 15, and anything below 500 gives 0.
    comp->set_reputation_level(static_cast<int16_t>(row.reputation / 500));
    return comp;
}

bool WORLD_BUILD_STATE::file_named_comps(NATION *nation, const NAMED_COMP *rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (!file_named_comp(nation, rows[i]))
            return false;
    return true;
}

void WORLD_BUILD_STATE::move_id(int32_t table_id, DATABASE_RECORD *record, int32_t id)
{
    // The old id is read from the record, so it must be released before set_unique_id overwrites
    // it. Nothing here checks that the new id is free; callers look in used_ids first.
    used_ids[table_id].erase(record->get_unique_id());
    used_ids[table_id].insert(id);
    record->set_unique_id(id);
}

void WORLD_BUILD_STATE::give_club_ids(const std::vector<CLUB *> &clubs, const int32_t *ids, size_t count)
{
    size_t next = 0;
    for (size_t i = 0; i < count; ++i) {
        // A held id is passed over without using up a club: if the first of two ids is taken, the
        // first club gets the second.
        if (used_ids[table_ids::clubs].count(ids[i]))
            continue;
        if (next >= clubs.size())
            return;
        move_id(table_ids::clubs, clubs[next++], ids[i]);
    }
}

void WORLD_BUILD_STATE::record_last_places(const PLANNED_NATION &planned)
{
    std::map<const COMP *, uint8_t> places;
    for (CLUB *club : planned.clubs) {
        COMP *league = club->get_league_comp();
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && league && league->get_unique_id() != world_ids::non_league_pool) {
            team->set_last_division(league);
            // A league's counter starts at 0 and is raised before use, so its first listed club
            // gets place 1.
            team->set_last_position(++places[league]);
        }
    }
}

bool WORLD_BUILD_STATE::record_places_by_reputation(const PLANNED_NATION &planned, int32_t top_division,
                                                    int32_t cup_id)
{
    std::map<COMP *, std::vector<TEAM *>> leagues;
    for (CLUB *club : planned.clubs) {
        COMP *played = club->get_league_comp();
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (team && played && played->get_unique_id() != world_ids::non_league_pool)
            leagues[played].push_back(team);
    }
    // Must run before the winners are picked, since top[0] and top[1] below are read in the order
    // this call leaves.
    for (auto &[league, members] : leagues)
        world_european_pasts::place_by_reputation(league, members);

    COMP *league = comps.count(top_division) ? comps[top_division] : nullptr;
    const auto found = leagues.find(league);
    // A missing top division, or one with fewer than two sides, leaves nothing to record and is no
    // failure.
    if (!league || found == leagues.end() || found->second.size() < 2)
        return true;
    const std::vector<TEAM *> &top = found->second;
    COMP *cup_record = comps.count(cup_id) ? comps[cup_id] : nullptr;
    // The cup is tried only once the league is settled, with the same two sides swapped. An
    // existing history or an absent cup counts as success; only a failed filing gives false.
    return (league->get_history() || record_last_season(league, top[0], top[1])) &&
           (!cup_record || cup_record->get_history() || record_last_season(cup_record, top[1], top[0]));
}

CITY *WORLD_BUILD_STATE::first_club_city(const PLANNED_NATION &planned) const
{
    // Only the first club is looked at; later clubs are not tried when it has no ground.
    const auto *first_team =
        planned.clubs.empty() ? nullptr : dynamic_cast<const TEAM *>(planned.clubs.front()->get_first_team());
    return first_team && first_team->get_stadium() ? first_team->get_stadium()->get_city() : nullptr;
}

STADIUM *WORLD_BUILD_STATE::file_ground(int32_t id, const char *name, int32_t capacity, CITY *city)
{
    auto *ground = new STADIUM;
    ground->name = name;
    ground->set_city(city);
    ground->capacity = capacity;
    // An odd capacity rounds down: 15,001 gives 7,500.
    ground->second_capacity = capacity / 2;
    return file(table_ids::stadiums, ground, id) ? ground : nullptr;
}
