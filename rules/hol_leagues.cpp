/*
 * Runs the two leagues and the play-off groups that link them. Each league starts with its table,
 * and the second also keeps four period tables in stage 1. Either table's end leads to
 * HOL_PREM::build_playoff_groups, which gives up until both are finished, so the leagues may end
 * in any order and the later one sets it off. The groups belong to the first division and are also
 * shown to the second as a virtual stage. Clubs reach them through the shared playoff_groups key
 * and the marks set in the stage settings.
 */
#include "rules/hol_leagues.h"

#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::template_year;
using association_recipes::TV_SLOT;

namespace {

constexpr uint8_t none = 255;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;
constexpr uint8_t head_to_head = tie_rules::head_to_head;

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

constexpr uint8_t seven_named = 0;
constexpr uint8_t promoted = 1;
constexpr uint8_t relegated = 4;
constexpr uint8_t stays = 6;
// These two marks label clubs bound for the play-off groups, whereas the fates above say what
// finally becomes of a club.
constexpr uint8_t promotion_mark = 2;
constexpr uint8_t relegation_mark = 3;
// The second division's clubs in the play-off groups.
constexpr int32_t second_division_places = 6;

const KICK_OFF_SLOT league_kick_offs[] = {{saturday, -1}, {wednesday, -1}};
const TV_SLOT first_tv[] = {{saturday, 1, 2000, friday, 1, 0},
                            {sunday, 1, 1600, sunday, 1, 0},
                            {tuesday, 1, 2000, tuesday, 1, 0}};
const TV_SLOT second_tv[] = {{sunday, 1, 2000, monday, 1, 0}};

// The recipe is filled by position. The 2 after league_kick_offs and the 3 after first_tv are the
// lengths of those arrays, written by hand, so a slot added to either array needs its number
// raised as well.
const LEAGUE_RECIPE first_division = {18, {goal_difference, goals_scored, none}, 1, 0, 0, 1, -1,
                                      hol_ids::second_division, false, false, {saturday, 19, august},
                                      {sunday, 27, may}, league_kick_offs, 2, nullptr, 0, first_tv, 3, 1,
                                      {thursday, 21, december}, {wednesday, 31, january}, 2, seven_named};
// Its play-off places leave for the groups after the promotion.
const LEAGUE_RECIPE second_division = {18, {goal_difference, goals_scored, none}, 35, 1, 6, 0,
                                       hol_ids::first_division, -1, true, true, {saturday, 19, august},
                                       {saturday, 26, may}, league_kick_offs, 2, nullptr, 0, second_tv, 1, 1,
                                       {monday, 18, december}, {friday, 26, january}, 2, seven_named};

// Null both when nothing is found under the id and when what is found is not an ACTUAL_COMP.
ACTUAL_COMP *find_actual_comp(int32_t unique_id)
{
    return dynamic_cast<ACTUAL_COMP *>(LEAGUE_FATE_ACTION::find_comp(unique_id));
}

// No stage yet, a stage of another type and a table still being played all give null, so callers
// need one test for "not ready".
LEAGUE_STAGE *finished_table(const ACTUAL_COMP &comp)
{
    auto *table = comp.get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0)) : nullptr;
    return table && table->get_state(false) == 2 ? table : nullptr;
}

void add_table(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    // A table the competition refuses is still owned here and has to be deleted.
    if (table && !comp.add_stage(table, true))
        delete table;
}

// One play-off group of four: each group's winner plays in the first division next season.
LEAGUE_SETTINGS *playoff_group(ACTUAL_COMP &comp)
{
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->team_count = 4;
    // Four clubs meeting twice play six matches each.
    group->meetings = 2;
    for (const uint8_t rule : {head_to_head, goal_difference, goals_scored})
        group->add_tie_rule(rule);
    group->flags = 10;
    group->promotion_places = 1;
    group->fixture_kind = 4;
    group->substitution_rule = seven_named;
    static const uint8_t orders[] = {15, 16, 16, 16};
    static const uint8_t second_orders[] = {1, 2, 3, 4};
    group->set_fixture_orders(orders, nullptr, nullptr);
    group->set_second_fixture_orders(second_orders, nullptr, nullptr);
    // Fate depends on both the group result and the league a club came from. A winner from the
    // first division stays and its other clubs go down; a winner from the second goes up and the
    // rest stay. With two groups the exchange balances: if one first-division club wins its group,
    // one goes down and one comes up, and the league keeps its size.
    group->add_set_league_fate(promoted, hol_ids::first_division, 0, 0, stays);
    group->add_set_league_fate(stays, hol_ids::first_division, 0, 0, relegated);
    group->add_set_league_fate(promoted, hol_ids::second_division, 0, 0, promoted);
    group->add_set_league_fate(stays, hol_ids::second_division, 0, 0, stays);
    LEAGUE_DATE_BUILDER builder(template_year, comp, *group);
    LEAGUE_DATE_PERIOD period(builder);
    // The groups are played in the year after the template year, from 30 May, once both tables
    // have reached their last dates of 26 and 27 May.
    period.set_start_date(wednesday, 30, may, template_year + 1);
    period.set_end_date(sunday, 24, june, template_year + 1);
    // Reads the group's own value, so meetings has to be set before the period is built.
    period.set_meetings(group->meetings);
    period.reserved_date_mode = 0;
    period.add_kick_off_time(wednesday, -1);
    period.add_kick_off_time(saturday, -1);
    builder.create_match_dates(period);
    return group;
}

// Whether the club won one of the second division's period tables.
bool won_a_period(const ACTUAL_COMP &second, const TEAM *team)
{
    // The period tables are stage 1 of the second division. Without them, or with another type of
    // stage there, no club counts as a winner.
    const auto *periods =
        second.get_stage_list_count() > 1 ? dynamic_cast<GROUP_STAGE *>(second.get_stage(1)) : nullptr;
    for (int32_t g = 0; periods && g < periods->get_group_count(); ++g) {
        const LEAGUE_STAGE *period = periods->get_group(g);
        const LEAGUE_TEAM *row = period ? period->find_table_row(team) : nullptr;
        // The mark comes from the settings in HOL_FIRST::create_stage_settings, where one upper
        // play-off place per period carries it.
        if (row && row->fate == promotion_mark)
            return true;
    }
    return false;
}

} // namespace

HOL_PREM::HOL_PREM() : ACTUAL_COMP(hol_ids::first_division, comp_types::top_league, 0)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(2);
}

void HOL_PREM::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, true);
    add_table(*this, teams);
}

STAGE_SETTINGS *HOL_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, first_division, team_count);
        if (!settings)
            return nullptr;
        // Two clubs leave the table under relegation_mark for the play-off groups;
        // build_playoff_groups collects them with the same key.
        settings->lower_playoff_places = 2;
        settings->add_qualification(relegation_mark, NEXT_STAGE_INFO(hol_ids::playoff_groups));
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    // Eight clubs: two from this league and six from the second division, split into two groups of
    // four.
    if (team_count == -1)
        team_count = 8;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(hol_ids::playoff_groups);
    settings->group_count = 2;
    settings->naming_kind = 0;
    // The draw goes by list order, so the order in which build_playoff_groups fills the list
    // matters.
    settings->draw_kind = draw_kinds::list_order;
    for (int32_t i = 0; i < 2; ++i)
        if (LEAGUE_SETTINGS *group = playoff_group(*this))
            settings->set_group_settings(i, group);
    return settings;
}

void HOL_PREM::on_stage_finished(STAGE *stage)
{
    // A list of one stage means the play-off groups have not been added yet.
    if (stage && stage->get_index() == 0 && get_stage_list_count() == 1)
        build_playoff_groups();
}

void HOL_PREM::build_playoff_groups()
{
    LEAGUE_STAGE *table = finished_table(*this);
    // This is called from both leagues, so it must do nothing when this table is unfinished or the
    // groups already exist.
    if (!table || get_stage_list_count() >= 2)
        return;
    ARRAY<TEAM *, int16_t> teams;
    ACTUAL_COMP *second = find_actual_comp(hol_ids::second_division);
    const bool second_used = second && second->is_active(true);
    if (second_used) {
        LEAGUE_STAGE *second_table = finished_table(*second);
        // Leaving here loses nothing: the second division calls again when its own table ends.
        if (!second_table)
            return;
        second_table->get_teams_for_next_stage(NEXT_STAGE_INFO(hol_ids::playoff_groups), teams, 255);
        // Six of the second division play: period winners placed below the table's six
        // would otherwise crowd the first division's two out of the groups' eight places,
        // and those two would neither play nor go down. The lowest placed of the table's
        // six who won no period make room.
        for (int32_t i = teams.get_count() - 1; i >= 0 && teams.get_count() > second_division_places; --i)
            if (!won_a_period(*second, teams.get(i)))
                teams.remove(i, false, true);
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(hol_ids::playoff_groups), teams, 255);
    } else {
        // With the second division not being played there is no table to read, so six of its clubs
        // are picked by strength to complete the eight.
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(hol_ids::playoff_groups), teams, 255);
        pick_strongest_teams(hol_ids::second_division, 6, 1, teams);
    }
    auto *groups = new (std::nothrow) GROUP_STAGE(1, teams, nullptr);
    if (!groups)
        return;
    if (!add_stage(groups, true)) {
        delete groups;
        return;
    }
    // Done after add_stage has accepted the groups; earlier, a refusal would leave the second
    // division holding a deleted stage.
    if (second_used)
        second->add_virtual_stage(groups, -1);
}

HOL_FIRST::HOL_FIRST() : ACTUAL_COMP(hol_ids::second_division, comp_types::lower_league, 1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(2);
}

void HOL_FIRST::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, true);
    // The table must be added before the periods, because finished_table reads stage 0 and
    // won_a_period reads stage 1. Both stages get the same clubs.
    add_table(*this, teams);
    auto *periods = new (std::nothrow) GROUP_STAGE(1, teams, nullptr);
    if (periods && !add_stage(periods, true))
        delete periods;
}

STAGE_SETTINGS *HOL_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, second_division, team_count);
        if (!settings)
            return nullptr;
        // Ties the table to stage 1, the period tables, which have fixtures_at_setup at 0.
        settings->linked_stage_mode = 2;
        settings->linked_stage_index = 1;
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    if (team_count == -1)
        team_count = 18;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(hol_ids::period_tables);
    settings->group_count = 4;
    settings->naming_kind = 3;
    // All 18 clubs appear in each of the four period tables, rather than being shared out among
    // them.
    settings->draw_kind = draw_kinds::every_group;
    // The periods cover the whole season: 8 + 8 + 10 + 8 = 34 matches, which is 17 opponents met
    // twice.
    static const uint8_t matches[] = {8, 8, 10, 8};
    for (int32_t i = 0; i < 4; ++i) {
        auto *group = new (std::nothrow) LEAGUE_SETTINGS;
        // Stops at the first failed allocation; the groups already set are kept and the rest stay
        // unset.
        if (!group)
            break;
        group->team_count = static_cast<int8_t>(team_count);
        group->meetings = 1;
        group->add_tie_rule(goal_difference);
        group->add_tie_rule(goals_scored);
        group->flags = 0;
        group->matches_per_team = matches[i];
        group->upper_playoff_places = 1;
        group->substitution_rule = seven_named;
        group->fixtures_at_setup = 0;
        group->add_qualification(promotion_mark, NEXT_STAGE_INFO(hol_ids::playoff_groups));
        // Keeps promotion_mark as the fate of the period's winner, which is what won_a_period
        // looks for.
        group->add_set_league_fate(promotion_mark, get_unique_id(), 0, 0, promotion_mark);
        settings->set_group_settings(i, group);
    }
    return settings;
}

void HOL_FIRST::on_stage_finished(STAGE *stage)
{
    // Expects both the table and the period tables to be in the list. If the first division is
    // still playing, the call below returns without effect and that league builds the groups
    // itself later.
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 2)
        return;
    if (auto *first = dynamic_cast<HOL_PREM *>(find_actual_comp(hol_ids::first_division)))
        first->build_playoff_groups();
}
