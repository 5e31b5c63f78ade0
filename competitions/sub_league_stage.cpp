/*
 * Copies the leading teams of the list into table rows, books the results that pass a filter and
 * sorts the table once, after the last of them.
 */
#include "competitions/sub_league_stage.h"

#include "competitions/fixture.h"
#include "competitions/league_settings.h"

namespace {

// The table's teams: the first team-count of the list, padded with empty rows.
ARRAY<TEAM *, int16_t> table_teams(const ARRAY<TEAM *, int16_t> &teams, const LEAGUE_SETTINGS *settings)
{
    ARRAY<TEAM *, int16_t> chosen;
    const int32_t count = settings ? settings->team_count : 0;
    // With a team count of 4 and three teams listed, rows 0 to 2 are filled and row 3 is null.
    for (int32_t i = 0; i < count; ++i)
        chosen.add(i < teams.get_count() ? teams.get(i) : nullptr);
    return chosen;
}

} // namespace

SUB_LEAGUE_STAGE::SUB_LEAGUE_STAGE(const ARRAY<TEAM *, int16_t> &teams, LEAGUE_SETTINGS *settings,
                                   const ARRAY<FIXTURE *, int16_t> &results)
    : LEAGUE_STAGE(0, table_teams(teams, settings), nullptr)
{
    borrow_settings(settings);
    prepare_table();
    for (int32_t i = 0; i < results.get_count(); ++i) {
        FIXTURE *result = results.get(i);
        if (!result || !result->is_result() || !find_table_row(result->home_team) ||
            !find_table_row(result->away_team))
            continue;
        // Both point values are only handed to process_match; nothing here reads them afterwards.
        uint8_t home_points = 0;
        uint8_t away_points = 0;
        process_match(*result, home_points, away_points);
    }
    sort_table(table_kinds::overall, false);
}
