#include "rules/gre_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::BREAK_SPELL;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;
using association_recipes::template_year;
using association_recipes::add_league_table;
using association_recipes::find_finished_table;

namespace {

constexpr int32_t playoff = association_recipes::playoff_stage_name_id;

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

// Television picks: one match of each Sunday round moves to the Saturday, one to the Monday.
constexpr uint8_t tv_broadcast = 1;
constexpr uint8_t tv_pick = 0;

const KICK_OFF_SLOT kick_offs[] = {{sunday, -1}};
const TV_SLOT top_tv[] = {{sunday, 1, 1600, saturday, tv_broadcast, tv_pick},
                          {sunday, 1, 2000, monday, tv_broadcast, tv_pick}};

// Five spells without rounds; the second division has a sixth in May.
const BREAK_SPELL breaks[] = {
    {{monday, 9, october}, {saturday, 28, october}},   {{monday, 13, november}, {saturday, 25, november}},
    {{monday, 5, february}, {saturday, 17, february}}, {{monday, 26, march}, {saturday, 7, april}},
    {{monday, 23, april}, {saturday, 5, may}},         {{monday, 7, may}, {saturday, 19, may}},
};

// Sixteen clubs meet twice; level on points, the matches between them decide. The last two
// go down and the fourteenth stays.
const LEAGUE_RECIPE top_division = {16, {tie_rules::head_to_head, 255, 255}, league_flags::title, 0, 0, 2, -1,
                                    gre_ids::second_division, false, false, {sunday, 27, august},
                                    {sunday, 20, may}, kick_offs, 1, nullptr, 0, top_tv, 2, 1,
                                    {0, 0, -1}, {0, 0, -1}, 0, 0, breaks, 5, 2, 1};

// The first two go up and the last two down; the third and the fourteenth stay.
const LEAGUE_RECIPE second_division = {16, {tie_rules::head_to_head, 255, 255},
                                       league_flags::title | league_flags::top_zone_promotion |
                                           league_flags::no_second_teams_on_top,
                                       2, 1, 2, gre_ids::top_division, gre_ids::regional_pool, false, false,
                                       {sunday, 27, august}, {sunday, 20, may}, kick_offs, 1, nullptr, 0, nullptr,
                                       0, 0, {0, 0, -1}, {0, 0, -1}, 0, 0, breaks, 6, 2, 1, 2, 0, false, true};

// Both divisions' play-off: one two-legged tie at the end of May. A stage made of no clubs
// has no round, so that it is over at once instead of waiting for a draw of nobody.
CUP_SETTINGS *make_playoff_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(playoff, 2, team_count);
    if (!settings || team_count == 0)
        return settings;
    CUP_ROUND round(template_year, comp, *settings);
    const auto next_year = static_cast<uint16_t>(template_year + 1);
    round.set_stage_name(playoff);
    round.set_draw_date(1200, 21, may, next_year, monday);
    round.set_match_date(1500, 27, may, next_year, sunday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1500;
    round.draw_flags = cup_draw_flags::fixed;
    round.first_match_rules = 0;
    // Extra time, penalties, away goals after 90 minutes.
    round.second_match_rules = 7;
    round.replays = 0;
    round.venue_code = 3;
    round.fixture_kind = 5;
    round.substitution_rule = 0;
    round.set_fate_codes(cup_sides::winner, 0, 255, -1);
    round.set_fate_codes(cup_sides::loser, 1, 255, -1);
    round.add_to_settings();
    return settings;
}

} // namespace

GRE_PREM::GRE_PREM() : ACTUAL_COMP(gre_ids::top_division, comp_types::top_league, 0)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(2);
}

void GRE_PREM::create_first_stages(bool)
{
    // A season played without its play-off counted one stage; every season starts with two.
    set_stage_count(2);
    add_league_table(*this);
}

STAGE_SETTINGS *GRE_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0)
        return association_recipes::build_league_settings(*this, top_division, team_count);
    return stage_index == 1 ? make_playoff_settings(*this, team_count) : nullptr;
}

void GRE_PREM::on_stage_finished(STAGE *stage)
{
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    LEAGUE_STAGE *table = find_finished_table(*this);
    if (!table)
        return;
    auto *second = dynamic_cast<ACTUAL_COMP *>(LEAGUE_FATE_ACTION::find_comp(gre_ids::second_division));
    if (second && second->is_active(true) && !find_finished_table(*second)) {
        // Nothing would build the play-off later: the season completes with the table.
        set_stage_count(1);
        return;
    }
    // The table holds no action for the play-off's places: the list stays empty.
    ARRAY<TEAM *, int16_t> teams;
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(playoff), teams, 255);
    auto *cup = new (std::nothrow) CUP_STAGE(1, teams, nullptr, false);
    if (cup && add_stage(cup, true))
        return;
    delete cup;
    set_stage_count(1);
}

GRE_SEC::GRE_SEC() : ACTUAL_COMP(gre_ids::second_division, comp_types::lower_league, 1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(2);
}

void GRE_SEC::create_first_stages(bool)
{
    set_stage_count(2);
    add_league_table(*this);
}

STAGE_SETTINGS *GRE_SEC::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0)
        return association_recipes::build_league_settings(*this, second_division, team_count);
    return stage_index == 1 ? make_playoff_settings(*this, team_count) : nullptr;
}

void GRE_SEC::on_stage_finished(STAGE *stage)
{
    // The play-off would be built only while the division had no stage at all, which a
    // finished table rules out: the season completes with the table, its third and its
    // fourteenth staying.
    if (stage && stage->get_index() == 0 && get_stage_list_count() == 1 && find_finished_table(*this))
        set_stage_count(1);
}
