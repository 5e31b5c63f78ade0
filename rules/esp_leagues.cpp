#include "rules/esp_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::BREAK_SPELL;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TEMPLATE_DAY;
using association_recipes::TV_SLOT;

namespace {

constexpr uint8_t head_to_head = tie_rules::head_to_head;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t december = 11;

constexpr uint8_t seven_substitutes = 0;
constexpr uint8_t five_substitutes = 1;

const KICK_OFF_SLOT first_kick_offs[] = {{sunday, 1700}, {wednesday, 2000}};
const KICK_OFF_SLOT second_kick_offs[] = {{sunday, -1}, {wednesday, -1}};
const KICK_OFF_SLOT group_kick_offs[] = {{sunday, 1500}, {wednesday, 1930}};

const TV_SLOT first_tv[] = {{sunday, 1, 2000, saturday, 1, 0}, {wednesday, 1, 2000, thursday, 1, 0}};
const TV_SLOT second_tv[] = {{sunday, 1, 1900, saturday, 1, 0}};
const TV_SLOT group_tv[] = {{sunday, 1, 1930, friday, 2, 0}, {sunday, 2, 1500, saturday, 2, 0}};

constexpr TEMPLATE_DAY christmas_first = {0, 25, december};
constexpr TEMPLATE_DAY christmas_last = {0, 6, january};
constexpr TEMPLATE_DAY group_break_first = {0, 22, december};
constexpr TEMPLATE_DAY group_break_last = {0, 4, january};

// The national sides' match days.
const BREAK_SPELL first_breaks[] = {{{0, 4, september}, {0, 16, september}},
                                    {{0, 9, october}, {0, 21, october}},
                                    {{0, 26, march}, {0, 7, april}},
                                    {{0, 4, june}, {0, 16, june}}};
const BREAK_SPELL second_breaks[] = {{{0, 4, september}, {0, 16, september}}};

// Sunday 1 July 2001. The recipe places July in the season's first year, so the day is
// given as the Saturday before it, which snaps to the same Sunday.
constexpr TEMPLATE_DAY second_division_end = {sunday, 30, june};

const LEAGUE_RECIPE first_division = {20, {head_to_head, goal_difference, goals_scored}, 1, 0, 0, 3, -1,
                                      esp_ids::second_division, false, false, {sunday, 3, september},
                                      {sunday, 24, june}, first_kick_offs, 2, nullptr, 0, first_tv, 2,
                                      1, christmas_first, christmas_last, 1, seven_substitutes, first_breaks, 4};
const LEAGUE_RECIPE second_division = {22, {head_to_head, goal_difference, goals_scored}, 19, 3, 0, 4,
                                       esp_ids::first_division, esp_ids::third_level, false, false,
                                       {sunday, 3, september}, second_division_end, second_kick_offs, 2, nullptr, 0,
                                       second_tv, 1, 1, christmas_first, christmas_last, 1, five_substitutes,
                                       second_breaks, 1};
const LEAGUE_RECIPE regional_group = {20, {head_to_head, goal_difference, goals_scored}, 3, 0, 4, 4,
                                      esp_ids::second_division, esp_ids::amateur_level, false, false,
                                      {sunday, 3, september}, {sunday, 20, may}, group_kick_offs, 2, nullptr, 0,
                                      group_tv, 2, 1, group_break_first, group_break_last, -1, five_substitutes};

void make_league_stage(ACTUAL_COMP &comp)
{
    comp.set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    comp.pick_random_comp_teams(comp.get_unique_id(), &teams, 0, false);
    association_recipes::shuffle_range(teams, -1, -1);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !comp.add_stage(table, true))
        delete table;
}

void set_window(int8_t last_month, uint8_t &start_month, int8_t &start_offset, uint8_t &end_month,
                int8_t &end_offset)
{
    start_month = august;
    start_offset = 0;
    end_month = static_cast<uint8_t>(last_month);
    end_offset = 1;
}

} // namespace

ESP_LEAGUE::ESP_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level) : ACTUAL_COMP(unique_id, type_code, level)
{
    set_window(june, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    discipline_rules_index = 0;
    fixture_rules_index = 0;
}

void ESP_LEAGUE::create_first_stages(bool)
{
    make_league_stage(*this);
}

STAGE_SETTINGS *ESP_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    const bool first = get_unique_id() == esp_ids::first_division;
    LEAGUE_RECIPE recipe = first ? first_division : second_division;
    if (get_season_year() % 2 != 0)
        recipe.last_round = {sunday, 27, may};
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

ESP_FIRST::ESP_FIRST() : ESP_LEAGUE(esp_ids::first_division, comp_types::top_league, 0) {}

ESP_SECOND::ESP_SECOND() : ESP_LEAGUE(esp_ids::second_division, comp_types::lower_league, 1) {}

ESP_SECOND_B_GROUP::ESP_SECOND_B_GROUP(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window(july, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    discipline_rules_index = 0;
    fixture_rules_index = 0;
}

void ESP_SECOND_B_GROUP::create_first_stages(bool)
{
    make_league_stage(*this);
}

STAGE_SETTINGS *ESP_SECOND_B_GROUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, regional_group, team_count);
    if (!settings)
        return nullptr;
    // The top four to the promotion groups, the sixteenth to the relegation play-off.
    settings->lower_playoff_places = 1;
    settings->add_qualification(2, NEXT_STAGE_INFO(esp_ids::promotion_groups_name));
    settings->add_qualification(3, NEXT_STAGE_INFO(esp_ids::relegation_playoff_name));
    return settings;
}

bool ESP_SECOND_B_GROUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                  int16_t *count)
{
    const bool answered = CHILD_COMP::get_position_description(position, description, count);
    if (position > 3 || !description)
        return answered;
    description->code = position == 0 ? 3 : 1;
    description->id = position == 0 ? -1 : esp_ids::promotion_groups_name;
    description->count = 1;
    description->spare = 0;
    return true;
}

ESP_SECOND_B::ESP_SECOND_B() : PARENT_COMP(esp_ids::third_level, comp_types::lower_league, 2)
{
    set_window(july, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    discipline_rules_index = 0;
    fixture_rules_index = 0;
    set_stage_count(0);
    // Each group's bounds from the one city: which 0/1 the first coordinate's maximum and
    // minimum, 2/3 the second's.
    const struct
    {
        int32_t id;
        int8_t bounds[2];
    } groups[] = {{esp_ids::group_1, {1, 2}},
                  {esp_ids::group_2, {1, 3}},
                  {esp_ids::group_3, {0, 3}},
                  {esp_ids::group_4, {0, -1}}};
    for (int32_t i = 0; i < 4; ++i) {
        auto *group = new (std::nothrow) ESP_SECOND_B_GROUP(groups[i].id);
        if (group)
            for (const int8_t which : groups[i].bounds)
                if (which != -1)
                    group->set_region_bound(esp_ids::region_city, which);
        set_child(group, i);
    }
}
