/*
 * Records the champion of each half of a split season and hands out continental places from a
 * league table. record_half_champion points two member indexes at the deciding stage and the
 * half's table, and get_top_three reads the clubs through them. The helpers in split_season make
 * the settings of an aggregate table and give places to clubs.
 */
#include "rules/split_season.h"

#include "competitions/cup_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"

#include <new>

bool SPLIT_SEASON_COMP::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third)
{
    // A negative index means no half is being recorded; the answer is then false and the caller's
    // pointers are left as they were.
    auto *final_stage =
        recording_stage >= 0 ? dynamic_cast<CUP_STAGE *>(get_stage(recording_stage)) : nullptr;
    if (!final_stage)
        return false;
    first = nullptr;
    second = nullptr;
    third = nullptr;
    for (int32_t i = 0; i < final_stage->get_entry_count(); ++i) {
        const CUP_TEAM_ENTRY *entry = final_stage->get_entry(i);
        if (entry && entry->final_place == 0)
            first = entry->team;
        else if (entry && entry->final_place == 1)
            second = entry->team;
    }
    if (!first)
        return false;
    auto *table = recording_table >= 0 ? dynamic_cast<LEAGUE_STAGE *>(get_stage(recording_table)) : nullptr;
    if (table) {
        table->sort_table(table_kinds::overall, false);
        // Third is the best-placed club that did not play in the final: if the table's first and
        // third met there, it is the second. Without a table, third stays null and the result is
        // still true.
        for (int32_t i = 0; i < table->get_team_count() && !third; ++i) {
            TEAM *team = table->get_row(i)->team;
            if (team && team != first && team != second)
                third = team;
        }
    }
    return true;
}

TEAM *SPLIT_SEASON_COMP::record_half_champion(int8_t deciding_stage, int8_t half_table)
{
    // Both indexes must be set before get_top_three and stay set while record_champion runs. They
    // go back to -1 afterwards, so later calls do not read this half again.
    recording_stage = deciding_stage;
    recording_table = half_table;
    TEAM *first = nullptr;
    TEAM *second = nullptr;
    TEAM *third = nullptr;
    const bool decided = get_top_three(first, second, third);
    if (decided)
        record_champion();
    recording_stage = -1;
    recording_table = -1;
    return decided ? first : nullptr;
}

namespace split_season {

LEAGUE_SETTINGS *aggregate_table(int16_t team_count, uint8_t rounds, uint8_t linked_stage, uint8_t link_mode)
{
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    // The count is narrowed to eight bits, so it must not exceed 127.
    settings->team_count = static_cast<int8_t>(team_count);
    settings->matches_per_team = rounds;
    settings->fixtures_at_setup = 0;
    settings->linked_stage_index = linked_stage;
    settings->linked_stage_mode = link_mode;
    return settings;
}

void give_continental_place(TEAM *team, int32_t continental_id, uint8_t entry_stage)
{
    COMP *continental = LEAGUE_FATE_ACTION::find_comp(continental_id);
    if (team && continental)
        team->set_continental_cup_place(continental, entry_stage);
}

int32_t fill_continental_places(LEAGUE_STAGE &table, int32_t continental_id, uint8_t entry_stage,
                                int32_t holders)
{
    COMP *continental = LEAGUE_FATE_ACTION::find_comp(continental_id);
    if (!continental)
        return 0;
    table.sort_table(table_kinds::overall, false);
    int32_t held = 0;
    int32_t given = 0;
    // The loop counts clubs that hold a place, not places given. With three holders and the second
    // club already placed, the first and third receive one, the fourth gets nothing and the result
    // is 2.
    for (int32_t i = 0; i < table.get_team_count() && held < holders; ++i) {
        TEAM *team = table.get_row(i)->team;
        if (!team)
            continue;
        if (!team->get_continental_place()) {
            team->set_continental_cup_place(continental, entry_stage);
            ++given;
        }
        ++held;
    }
    return given;
}

} // namespace split_season
