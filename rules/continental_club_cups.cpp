#include "rules/continental_club_cups.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/find_comp.h"
#include "competitions/stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

namespace continental_club_cups {

namespace {

bool is_listed(const ARRAY<TEAM *, int16_t> &list, const TEAM *team)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == team)
            return true;
    return false;
}

bool is_of_nation(const TEAM &team, int32_t nation_id)
{
    const NATION *nation = team.get_nation();
    return nation && nation->get_unique_id() == nation_id;
}

} // namespace

void skip_season(ACTUAL_COMP &comp, const char *reason)
{
    RAW_STRING text(comp.get_long_name().get_text());
    text.append_text(" - ");
    text.append_text(reason);
    text.append_text("; not played this season.");
    report_error_string(true, text, 0);
    // Its entrants play in it no more this season; left entered, a later season's choice
    // of entrants would pass them over and count them twice.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    for (int32_t i = 0; teams && i < teams->get_count(); ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            team && team->get_continental_cup() == &comp)
            team->set_continental_cup(nullptr);
    comp.set_complete(1);
    // The day's end runs the season's completion, which hands the season to every
    // nation's group: a league whose places may go to play-offs learns them only so.
    comp.set_results_pending(1);
}

TEAM *holder_of(int32_t comp_id)
{
    const COMP *comp = find_comp_by_id(comp_id);
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
}

bool is_running(int32_t comp_id)
{
    const COMP *comp = find_comp_by_id(comp_id);
    return comp && comp->is_active(true);
}

int32_t fill_nation_places(ACTUAL_COMP &cup, int32_t nation_id, int32_t places, ARRAY<TEAM *, int16_t> &list)
{
    if (nation_id == mexico)
        return add_mexican_champions(cup, places, list);
    int32_t taken = 0;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || team->get_continental_place() != &cup || !is_of_nation(*team, nation_id))
            continue;
        // A place the nation has no room for is lost all the same: it was for this season.
        team->set_continental_cup_place(nullptr, 0);
        if (taken < places && !is_listed(list, team) && list.add(team) >= 0)
            ++taken;
    }
    if (taken < places)
        taken += cup.select_comp_teams(-1, list, places - taken, nation_id, false, -1, true);
    return taken;
}

int32_t add_mexican_champions(ACTUAL_COMP &cup, int32_t places, ARRAY<TEAM *, int16_t> &list)
{
    int32_t added = 0;
    const auto *league = dynamic_cast<const ACTUAL_COMP *>(find_comp_by_id(mexican_first_division));
    ARRAY<COMP_WINNER, int16_t> winners;
    // Newest first; a season without a recorded winner is left out of the list.
    if (league && league->is_active(true) && league->get_winners_history(winners))
        for (int32_t i = 0; i < winners.get_count() && added < places; ++i) {
            auto *team = dynamic_cast<TEAM *>(winners.get(i).team);
            if (team && !is_listed(list, team) && list.add(team) >= 0)
                ++added;
        }
    if (added < places)
        added += cup.select_comp_teams(-1, list, places - added, mexico, true, -1, true);
    return added;
}

uint8_t release_team(ACTUAL_COMP &cup, TEAM *team)
{
    if (team)
        team->set_continental_cup(nullptr);
    return cup.ACTUAL_COMP::on_team_out(team);
}

bool describe_bands(const STAGE_POSITION_DESCRIPTION *bands, uint8_t band_count, uint8_t position,
                    STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    if (count)
        *count = band_count;
    if (!description)
        return true;
    if (position >= band_count)
        return false;
    *description = bands[position];
    return true;
}

} // namespace continental_club_cups
