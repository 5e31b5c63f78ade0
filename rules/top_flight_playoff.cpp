/*
 * Builds the play-off between two leagues on the top division and describes its single round.
 * create_play_off reads the finished tables, lists the clubs and hands a new stage to the top
 * division, with a virtual entry in the first division while that one runs. It can be tried after
 * either league ends, because it builds nothing while a needed table is unfinished and nothing
 * once the stage exists. create_settings supplies the round's dates and legs and the fates of
 * winner and loser.
 */
#include "rules/top_flight_playoff.h"

#include "competitions/actual_comp.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"

#include <new>

using association_recipes::find_finished_table;
using association_recipes::template_year;

namespace top_flight_playoff {

namespace {

// A virtual stage with this index does not count, since create_play_off shows the play-off that
// way in a league that does not hold it. Empty entries are passed over.
bool has_own_play_off(const ACTUAL_COMP &comp)
{
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i)
        if (const STAGE *stage = comp.get_stage(i); stage && !stage->is_virtual() && stage->get_index() == stage_index)
            return true;
    return false;
}

// Adds to the end of the list, so the order of the calls is the order of the clubs. An unfinished
// table adds nothing.
void teams_for(const ACTUAL_COMP &comp, int32_t stage_name_id, ARRAY<TEAM *, int16_t> &teams)
{
    if (LEAGUE_STAGE *table = find_finished_table(comp))
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(stage_name_id), teams, 255);
}

} // namespace

// The stage count keeps this from answering true again: with the play-off added the list holds two
// stages.
bool is_table_just_finished(const ACTUAL_COMP &comp, const STAGE *stage)
{
    return stage && stage->get_index() == 0 && comp.get_stage_list_count() == 1 && find_finished_table(comp) == stage;
}

CUP_STAGE *create_play_off(ACTUAL_COMP &top, const LEAGUE_LINK &link)
{
    if (!find_finished_table(top) || has_own_play_off(top))
        return nullptr;
    // A first division that is not found counts as not running, so the clubs are then chosen by
    // pick_strongest_teams.
    auto *first = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(link.first_division));
    const bool first_running = first && first->is_active(true);
    if (first_running && !find_finished_table(*first))
        return nullptr;
    ARRAY<TEAM *, int16_t> teams;
    if (first_running && link.first_division_listed_first) {
        teams_for(*first, link.first_stage_name, teams);
        teams_for(top, link.top_stage_name, teams);
    } else if (first_running) {
        teams_for(top, link.top_stage_name, teams);
        teams_for(*first, link.first_stage_name, teams);
    } else {
        teams_for(top, link.top_stage_name, teams);
        // The first division's two best-known clubs come up; the third plays off.
        top.pick_strongest_teams(link.first_division, 1, 2, teams);
    }
    auto *stage = new (std::nothrow) CUP_STAGE(stage_index, teams, nullptr, false);
    if (!stage)
        return nullptr;
    // The top division holds the stage only once it has accepted it; until then it must be deleted
    // here.
    if (!top.add_stage(stage, true)) {
        delete stage;
        return nullptr;
    }
    // Done last, so that the first division never points at a stage the top division refused and
    // this method deleted.
    if (first_running)
        first->add_virtual_stage(stage, -1);
    return stage;
}

CUP_SETTINGS *create_settings(ACTUAL_COMP &comp, int32_t top_division, int32_t first_division,
                              const ROUND_TIMES &times, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    round.set_stage_name(round_stage_name);
    round.set_draw_date(1200, times.draw.day, times.draw.month, template_year, times.draw.weekday);
    round.set_match_date(times.first_leg_kick_off, times.first_leg.day, times.first_leg.month, template_year,
                         times.first_leg.weekday, times.first_leg_from_today);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.legs = 2;
    round.days_between_legs = 4;
    round.second_leg_kick_off = times.second_leg_kick_off;
    // Seven substitutes.
    round.substitution_rule = 0;
    round.fixture_kind = 4;
    round.first_match_rules = 0;
    round.second_match_rules = 7;
    round.replays = 0;
    round.draw_flags = 0;
    round.set_fate_codes(cup_sides::winner, 10, 10, 10);
    round.set_fate_codes(cup_sides::loser, 12, 12, 12);
    round.add_fate_override(cup_sides::winner, 1, 1, 1);
    round.add_fate_override(cup_sides::loser, 3, 3, 3);
    round.add_to_settings();
    // A fate reaches a club only in the table it stands in.
    settings->add_round_set_league_fate(round_stage_name, cup_sides::winner, top_division, 0, 0, row_fates::safe);
    settings->add_round_set_league_fate(round_stage_name, cup_sides::loser, top_division, 0, 0, row_fates::relegated);
    // Either club may win, so each side needs a fate in both tables. A winner from the first
    // division is promoted while the loser goes down; a winner from the top division is safe, and
    // so is the loser in the first.
    settings->add_round_set_league_fate(round_stage_name, cup_sides::winner, first_division,
                                        times.first_division_through_children, 0, row_fates::promoted);
    settings->add_round_set_league_fate(round_stage_name, cup_sides::loser, first_division,
                                        times.first_division_through_children, 0, row_fates::safe);
    return settings;
}

} // namespace top_flight_playoff
