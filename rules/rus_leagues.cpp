/*
 * Sets up the Russian league competitions and the settings of their stages. The constructors give
 * each competition its id, window and stage count; create_first_stages puts up the table of the
 * two played divisions, and create_stage_settings answers with the settings for a stage index.
 * Both tables start from the one recipe in top_division(), which RUS_FIRST then overwrites field
 * by field, so a change there can reach both divisions. The built settings are given further tie
 * rules afterwards and, for the top division, play-off rules. The second level and its regions
 * have no stages.
 */
#include "rules/rus_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "rules/association_recipes.h"

#include <iterator>
#include <new>

using association_recipes::add_league_table;
using association_recipes::BREAK_SPELL;
using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from 0 for January, while the weekdays above count from 1 for Sunday.
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

constexpr uint8_t seven_substitutes = 0;
constexpr int8_t playoff_stage = 1;
// Extra time, then penalties.
constexpr uint16_t extra_time_and_penalties = 3;

const KICK_OFF_SLOT top_kick_offs[] = {{saturday, -1}, {wednesday, -1}, {sunday, -1}};
const KICK_OFF_SLOT first_kick_offs[] = {{saturday, -1}, {wednesday, -1}};

// Fourteen of the top division's thirty rounds keep their calendar days.
const FIXED_ROUND top_fixed[] = {
    {30, april, 1500},  {7, may, 1500},      {18, june, 1500}, {13, august, 1500},   {27, august, 1500},
    {1, october, 1500}, {5, november, 1500}, {26, may, 1930},  {23, june, 1930},     {17, may, 1930},
    {8, june, 1930},    {12, june, 1930},    {27, june, 1930}, {6, september, 1930},
};

// Forty of the first division's forty-two rounds keep their calendar days; the builder
// lays the other two in the weekly slots.
const FIXED_ROUND first_fixed[] = {
    {22, may, 1930},       {29, may, 1930},       {7, august, 1930},   {14, august, 1930},
    {23, october, 1930},   {2, may, 1930},        {9, may, 1930},      {11, july, 1930},
    {26, september, 1930}, {3, october, 1930},    {12, april, 1930},   {21, june, 1930},
    {6, september, 1930},  {13, september, 1930}, {1, november, 1930}, {1, june, 1930},
    {8, june, 1930},       {17, august, 1930},    {24, august, 1930},  {26, october, 1930},
    {12, may, 1930},       {19, may, 1930},       {4, august, 1930},   {6, october, 1930},
    {22, april, 1500},     {29, april, 1500},     {1, july, 1500},     {23, september, 1500},
    {4, november, 1500},   {9, april, 1500},      {11, june, 1500},    {18, june, 1500},
    {27, august, 1500},    {3, september, 1500},  {8, july, 1500},     {16, september, 1500},
    {13, october, 1930},   {19, april, 1930},     {28, june, 1930},    {16, october, 1930},
};

// The summer a finals tournament takes the national side away.
const BREAK_SPELL finals_break[] = {{{thursday, 1, june}, {friday, 17, july}}};

// Wins, head-to-head and goal difference; goals scored and away goals follow.
LEAGUE_RECIPE top_division()
{
    // The values are positional and must keep the order of LEAGUE_RECIPE's fields. Each array goes
    // in with its std::size, and the arrays are namespace constants, so the recipe can be returned
    // by value without its pointers going stale. The closing nullptr and 0 mean no further break;
    // RUS_PREM fills that pair in a finals year.
    LEAGUE_RECIPE recipe = {16,
                            {tie_rules::matches_won, tie_rules::head_to_head, tie_rules::goal_difference},
                            league_flags::title,
                            0,
                            0,
                            2,
                            -1,
                            rus_ids::first_division,
                            false,
                            false,
                            {saturday, 11, march},
                            {saturday, 4, november},
                            top_kick_offs,
                            static_cast<int32_t>(std::size(top_kick_offs)),
                            top_fixed,
                            static_cast<int32_t>(std::size(top_fixed)),
                            nullptr,
                            0};
    // These three hold for both divisions, since RUS_FIRST does not set them again.
    recipe.final_dates_left_out = 0;
    recipe.substitution_rule = seven_substitutes;
    recipe.calendar_year = true;
    return recipe;
}

// Clubs level on points and wins for first place, for a continental place or for the
// last place above the relegated play it off.
void set_play_off_rules(LEAGUE_SETTINGS &settings)
{
    // Without memory for it the settings are still returned to the caller, only with no play-off
    // configuration set.
    auto *config = new (std::nothrow) PLAYOFF_CONFIG;
    if (!config)
        return;
    config->bytes[0] = 1;
    config->bytes[1] = 0;
    config->bytes[3] = 1;
    config->bytes[4] = 1;
    config->bytes[7] = 1;
    settings.set_playoff_config(config);
}

// The recipe names three tie rules, so the fourth and fifth are appended once the settings exist,
// which keeps them behind the others. Null is accepted so that callers can pass on the result of
// build_league_settings untested.
void add_later_tie_rules(LEAGUE_SETTINGS *settings)
{
    if (!settings)
        return;
    settings->add_tie_rule(tie_rules::goals_scored);
    settings->add_tie_rule(tie_rules::away_goals);
}

// One tie a pair of level clubs, two days after the settings are made, on the Sunday on
// or after.
CUP_SETTINGS *playoff_settings(ACTUAL_COMP &comp, int16_t team_count)
{
    auto *settings = new (std::nothrow) CUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->team_count = team_count;
    // The round is filled in on the stack and enters the settings only through add_to_settings(),
    // so each field has to be set before that call.
    CUP_ROUND round(template_year, comp, *settings);
    round.set_stage_name(association_recipes::playoff_stage_name_id);
    round.draw_flags = cup_draw_flags::fixed;
    // With one leg and no replay the tie must be settled on the day, so the first match itself
    // carries extra time and penalties. No second or third match is played, and their rules stay
    // 0.
    round.first_match_rules = extra_time_and_penalties;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.fixture_kind = 4;
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = seven_substitutes;
    round.set_prize_money(0, 0, 0);
    // Draw and match both fall after the table's last dates, 4 and 5 November.
    round.set_draw_date(1200, 13, november, template_year, monday);
    round.set_match_date(1500, 19, november, template_year, sunday, true);
    round.team_count = team_count;
    // The caller has already checked that the count is positive and even: 4 clubs make 2 ties. An
    // odd count would lose a club in the integer division, 3 giving 1 tie. All the clubs are new
    // entrants because no round comes before this one.
    round.tie_count = static_cast<int16_t>(team_count / 2);
    round.new_entrants = team_count;
    round.add_to_settings();
    return settings;
}

// Both leagues run from March or April to November of one year; the second level to
// December.
void set_window(uint8_t &start_month, int8_t &start_offset, uint8_t &end_month, int8_t &end_offset,
                uint8_t first_month, uint8_t last_month)
{
    // The references are the competition's own window members. Both offsets are 0 because the
    // window opens and closes in the same year; one that ran into the next year would need an end
    // offset of 1.
    start_month = first_month;
    start_offset = 0;
    end_month = last_month;
    end_offset = 0;
}

} // namespace

RUS_PREM::RUS_PREM() : ACTUAL_COMP(rus_ids::top_division, comp_types::top_league, 0)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, march,
               november);
    // Counts the table alone. The play-off at index 1 is not put up by create_first_stages, though
    // create_stage_settings has settings for it.
    set_stage_count(1);
}

void RUS_PREM::create_first_stages(bool)
{
    add_league_table(*this);
}

// Null means that there is no such stage or that its settings could not be made. The table's
// recipe is built afresh on each call, so a break added in a finals year does not carry over to
// the next season.
STAGE_SETTINGS *RUS_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == playoff_stage) {
        // Level clubs pair off: no count, or one that leaves a club without an opponent,
        // gives no play-off.
        if (team_count <= 0 || team_count % 2 != 0)
            return nullptr;
        return playoff_settings(*this, team_count);
    }
    if (stage_index != 0)
        return nullptr;
    LEAGUE_RECIPE recipe = top_division();
    // The league pauses only while the national side plays at the summer's finals.
    const RULE_GROUP *group = get_rule_group();
    // Without a group the year cannot be asked about, and the league runs with no break.
    if (group && group->is_international_finals_year(true)) {
        recipe.further_breaks = finals_break;
        recipe.further_break_count = static_cast<int32_t>(std::size(finals_break));
    }
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    add_later_tie_rules(settings);
    // Tested here because set_play_off_rules takes a reference, while add_later_tie_rules checks
    // for null itself.
    if (settings)
        set_play_off_rules(*settings);
    return settings;
}

RUS_FIRST::RUS_FIRST() : ACTUAL_COMP(rus_ids::first_division, comp_types::lower_league, 1)
{
    // Opens a month later than the top division, as the first round here is on 5 April.
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, april,
               november);
    fixture_rules_index = 0;
    set_stage_count(1);
}

void RUS_FIRST::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *RUS_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Only what differs from the top division is written below. Fields left alone, such as the
    // first three tie rules and the substitution rule, keep the top division's values.
    LEAGUE_RECIPE recipe = top_division();
    recipe.default_teams = 22;
    // Both flags are needed: the table awards a title and also sends its leading clubs up, as many
    // as promotion_places says.
    recipe.settling_flags = league_flags::title | league_flags::top_zone_promotion;
    recipe.promotion_places = 2;
    recipe.promoted_to = rus_ids::top_division;
    recipe.relegation_places = 5;
    recipe.relegated_to = rus_ids::lower_pool;
    recipe.first_round = {wednesday, 5, april};
    recipe.last_round = {sunday, 5, november};
    // Each array has to be replaced together with its count. Keeping the top division's count of 3
    // kick-offs would read past the 2 here, and keeping its 14 fixed rounds would leave out 26 of
    // these 40.
    recipe.kick_offs = first_kick_offs;
    recipe.kick_off_count = static_cast<int32_t>(std::size(first_kick_offs));
    recipe.fixed_rounds = first_fixed;
    recipe.fixed_round_count = static_cast<int32_t>(std::size(first_fixed));
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    add_later_tie_rules(settings);
    return settings;
}

RUS_SECOND_REGION::RUS_SECOND_REGION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, march,
               december);
    // With no stage counted and an empty create_first_stages, a region makes no table and no
    // fixtures.
    set_stage_count(0);
}

RUS_SECOND::RUS_SECOND() : PARENT_COMP(rus_ids::second_level, comp_types::lower_league, 2)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, march,
               december);
    set_stage_count(0);
    // The order of rus_ids::regions decides each child's position, from 130489 at 0 to 130492 at
    // 5. The position moves on with every id, even when an allocation fails, so the later regions
    // keep their places.
    int32_t position = 0;
    for (const int32_t id : rus_ids::regions)
        set_child(new (std::nothrow) RUS_SECOND_REGION(id), position++);
}
