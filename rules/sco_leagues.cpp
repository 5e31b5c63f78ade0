/*
 * Builds Scotland's four leagues and the promotion and relegation between them. The three
 * divisions share SCO_DIVISION and differ in their id, level and recipe, while the Premier League
 * makes its own settings because its season splits. It starts with one league stage; when that
 * stage reports to on_stage_finished, the top and bottom six are picked out by the stage names
 * recorded in its settings and become two further stages. The settings of those link back to stage
 * 0.
 */
#include "rules/sco_leagues.h"

#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;

namespace {

// Fills the third tie-rule place, which the divisions do not use.
constexpr uint8_t none = 255;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

constexpr uint16_t first_year = association_recipes::template_year;
constexpr uint16_t second_year = association_recipes::template_year + 1;

// Shared by the recipes and both Premier League periods, so a change here moves all four leagues.
// The recipe gives the length separately, as 2, and that has to follow the array.
const KICK_OFF_SLOT kick_offs[] = {{saturday, -1}, {wednesday, -1}};
const FIXED_ROUND boxing_day[] = {{26, december, 1500}};

// The values go in by position, and ids and place counts are plain integers, so a swapped pair
// would still compile.
constexpr LEAGUE_RECIPE division(int32_t promoted_to, uint8_t promotion_places, int32_t relegated_to,
                                 uint8_t relegation_places)
{
    LEAGUE_RECIPE recipe = {10,
                            {goal_difference, goals_scored, none},
                            3,
                            promotion_places,
                            0,
                            relegation_places,
                            promoted_to,
                            relegated_to,
                            false,
                            false,
                            {saturday, 5, august},
                            {saturday, 12, may},
                            kick_offs,
                            2,
                            boxing_day,
                            1,
                            nullptr,
                            0};
    // Ten clubs meeting four times play 9 * 4 = 36 rounds.
    recipe.meetings = 4;
    return recipe;
}

// Places have to balance across each border: one club goes up from here and one comes down from
// the Premier League, and two go each way between the lower divisions. The third division has no
// league below it, hence -1 and 0.
const LEAGUE_RECIPE first_division = division(sco_ids::premier_league, 1, sco_ids::second_division, 2);
const LEAGUE_RECIPE second_division = division(sco_ids::first_division, 2, sco_ids::third_division, 2);
const LEAGUE_RECIPE third_division = division(sco_ids::second_division, 2, -1, 0);

// A new league stage of the competition's own clubs in random order.
void add_league_stage(ACTUAL_COMP &comp)
{
    ARRAY<TEAM *, int16_t> teams;
    comp.pick_random_comp_teams(comp.get_unique_id(), &teams, 0, true);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !comp.add_stage(table, true))
        delete table;
}

// The part that the full league and its halves have in common. It returns null when allocation
// fails, and both callers pass that on.
LEAGUE_SETTINGS *start_settings(int8_t teams, uint8_t meetings)
{
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->team_count = teams;
    settings->meetings = meetings;
    settings->match_rules = 0;
    settings->add_tie_rule(goal_difference);
    settings->add_tie_rule(goals_scored);
    settings->flags = league_flags::title;
    settings->win_points = 3;
    return settings;
}

} // namespace

SCO_PRM::SCO_PRM() : ACTUAL_COMP(sco_ids::premier_league, comp_types::top_league, 0)
{
    // 28 July to 28 May of the next year.
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 1;
    discipline_rules_index = 0;
}

void SCO_PRM::create_first_stages(bool)
{
    // The full league and its two halves, though only the full league exists at first.
    set_stage_count(3);
    add_league_stage(*this);
}

STAGE_SETTINGS *SCO_PRM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0)
        return create_full_league_settings(team_count);
    if (stage_index == 1 || stage_index == 2)
        return create_half_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *SCO_PRM::create_full_league_settings(int16_t &team_count)
{
    // A count of -1 asks for the usual size, which goes back to the caller through the reference.
    if (team_count == -1)
        team_count = 12;
    LEAGUE_SETTINGS *settings = start_settings(12, 3);
    if (!settings)
        return nullptr;
    // 33 rounds before the split, 5 after it.
    settings->matches_per_team = 38;
    settings->first_phase = 1;
    settings->relegation_places = 1;
    // Positions count from 0, so these are places one to six and seven to twelve.
    // on_stage_finished asks for the clubs by the same two names.
    settings->add_position_qualification(0, 5, NEXT_STAGE_INFO(sco_ids::top_half_stage_name));
    settings->add_position_qualification(6, 11, NEXT_STAGE_INFO(sco_ids::bottom_half_stage_name));
    settings->add_relegation(sco_ids::first_division);

    LEAGUE_DATE_BUILDER builder(association_recipes::template_year, *this, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(saturday, 5, august, first_year);
    // The last day is a week before the halves begin on 21 April, so all 33 rounds have to fit in
    // between.
    period.set_end_date(saturday, 14, april, second_year);
    period.set_meetings(3);
    period.reserved_date_mode = 1;
    for (const KICK_OFF_SLOT &slot : kick_offs)
        period.add_kick_off_time(slot.weekday, slot.hhmm);
    // Keeps league rounds out of most of January.
    period.add_break(wednesday, 3, january, second_year, friday, 26, january, second_year);
    builder.add_fixed_date(26, december, first_year, 1500, 0, 1);
    // One match of each Saturday round moves to the Sunday evening.
    settings->add_tv_date(saturday, 1, 1800, sunday, 1, 0);
    builder.create_match_dates(period);
    return settings;
}

STAGE_SETTINGS *SCO_PRM::create_half_settings(int16_t &team_count)
{
    if (team_count == -1)
        team_count = 6;
    LEAGUE_SETTINGS *settings = start_settings(static_cast<int8_t>(team_count), 1);
    if (!settings)
        return nullptr;
    // The halves' results count in the full league's table.
    settings->linked_stage_mode = 1;
    settings->linked_stage_index = 0;

    LEAGUE_DATE_BUILDER builder(association_recipes::template_year, *this, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    // The five Saturdays from 21 April to 19 May match the five rounds of a half.
    period.set_start_date(saturday, 21, april, second_year);
    period.set_end_date(saturday, 19, may, second_year);
    period.set_meetings(1);
    period.reserved_date_mode = 1;
    for (const KICK_OFF_SLOT &slot : kick_offs)
        period.add_kick_off_time(slot.weekday, slot.hhmm);
    builder.create_match_dates(period);
    return settings;
}

void SCO_PRM::on_stage_finished(STAGE *stage)
{
    // Only the full league sets off the split, and only while it is the sole stage. Once the
    // halves are in the list, a second report ends here.
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    auto *full = dynamic_cast<LEAGUE_STAGE *>(get_stage(0));
    if (!full || full != stage)
        return;
    for (const int32_t name : {sco_ids::top_half_stage_name, sco_ids::bottom_half_stage_name}) {
        ARRAY<TEAM *, int16_t> teams;
        full->get_teams_for_next_stage(NEXT_STAGE_INFO(name), teams, 255);
        // The list length is the next free index: 1 for the top half and, once that is added, 2
        // for the bottom half, the two values create_stage_settings answers with half settings.
        const auto index = static_cast<int8_t>(get_stage_list_count());
        auto *half = new (std::nothrow) LEAGUE_STAGE(index, teams, nullptr);
        if (half && !add_stage(half, true))
            delete half;
    }
    set_stage_count(1);
    // The same border as positions 0 to 5 and 6 to 11 in the full league's settings; they have to
    // move together.
    if (auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(full->get_settings()))
        settings->split_position = 6;
}

// The class keeps a reference, so the recipe must outlive the competition. The three constants
// above last as long as the program; a temporary would not do.
SCO_DIVISION::SCO_DIVISION(int32_t unique_id, int8_t level, const LEAGUE_RECIPE &recipe)
    : ACTUAL_COMP(unique_id, comp_types::lower_league, level), recipe(recipe)
{
    // 28 August to 28 May of the next year.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
}

void SCO_DIVISION::create_first_stages(bool)
{
    set_stage_count(1);
    add_league_stage(*this);
}

STAGE_SETTINGS *SCO_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

SCO_FIRST::SCO_FIRST() : SCO_DIVISION(sco_ids::first_division, 1, first_division) {}

SCO_SECOND::SCO_SECOND() : SCO_DIVISION(sco_ids::second_division, 2, second_division) {}

SCO_THIRD::SCO_THIRD() : SCO_DIVISION(sco_ids::third_division, 3, third_division) {}
