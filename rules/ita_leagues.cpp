/*
 * Sets up the two top leagues, the regional divisions of the third and fourth levels with their
 * play-offs, and two super cups. For the leagues a recipe holds the usual season,
 * create_stage_settings adjusts a copy to the year, and association_recipes turns it into settings
 * that finish_league completes. Leagues take their own clubs, while the super cups read their
 * entrants from the history of other competitions. In the regional divisions the position codes of
 * the table, the play-off fates and get_position_description form one numbering and have to change
 * together.
 */
#include "rules/ita_leagues.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::template_year;
using association_recipes::TV_SLOT;

namespace {

// Fills a tie-rule slot that a recipe leaves without a rule, as the regional divisions do with
// their third.
constexpr uint8_t none = 255;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;
constexpr uint8_t head_to_head = tie_rules::head_to_head;

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

constexpr uint8_t seven_substitutes = 0;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;

// Which PLAYOFF_CONFIG byte asks for a play-off match between level teams.
constexpr int32_t title_playoff = 0;
constexpr int32_t last_promotion_playoff = 1;
constexpr int32_t continental_playoff = 2;
constexpr int32_t first_two_continental_playoff = 3;
constexpr int32_t last_safe_playoff = 4;

// The recipes take these arrays together with a length written by hand, so a row added here is not
// used until the count in the recipe grows with it.
const KICK_OFF_SLOT serie_a_kick_offs[] = {{sunday, 1500}, {wednesday, -1}};
const KICK_OFF_SLOT serie_b_kick_offs[] = {{sunday, 1500}};
const KICK_OFF_SLOT c1_kick_offs[] = {{sunday, -1}, {wednesday, -1}};
const KICK_OFF_SLOT c2_kick_offs[] = {{sunday, 1500}, {wednesday, -1}};
const TV_SLOT serie_a_tv[] = {
    {sunday, 1, 2030, sunday, 2, 0}, {sunday, 1, 1800, saturday, 2, 0}, {sunday, 1, 2030, saturday, 2, 0}};
const TV_SLOT serie_b_tv[] = {{sunday, 1, 1800, friday, 2, 0}, {sunday, 1, 2030, monday, 2, 0}};
const TV_SLOT c1_tv[] = {{sunday, 1, 1930, monday, 2, 0}};

// The first season's extra round, then the round every season has.
const FIXED_ROUND serie_a_rounds[] = {{8, november, 2030, wednesday}, {16, september, 1800, saturday}};
const FIXED_ROUND serie_b_rounds[] = {{8, november, 2030, wednesday}, {16, september, 2030, saturday}};
// The rounds every season has, then the first season's extra round.
const FIXED_ROUND c1_rounds[] = {{23, december, 2030}, {14, april, 1500}, {11, october, 2030}};
const FIXED_ROUND c2_rounds[] = {{23, december, 1930}, {14, april, 1600}, {11, october, 2030}};

// The usual season of the top division, returned by value so that create_league_settings can
// change its copy. The two ids in the row are the neighbouring divisions, with -1 above as there
// is none. The array pointers still lead to the shared constants, so a season may move the pointer
// but not change the rows.
LEAGUE_RECIPE make_serie_a()
{
    LEAGUE_RECIPE recipe = {
        18, {goal_difference, goals_scored, head_to_head}, 1, 0, 0, 4, -1, ita_ids::serie_b, false, false,
        {sunday, 3, september}, {sunday, 17, june}, serie_a_kick_offs, 2, serie_a_rounds, 2, serie_a_tv, 3};
    recipe.break_first = {sunday, 7, january};
    recipe.break_last = {wednesday, 31, january};
    return recipe;
}

LEAGUE_RECIPE make_serie_b()
{
    // The division below is the parent of the third level, not one of its two regional divisions.
    // The same holds for the third level, which names the fourth level's parent.
    LEAGUE_RECIPE recipe = {
        20, {goal_difference, goals_scored, head_to_head}, 3, 4, 0, 4, ita_ids::serie_a, ita_ids::third_level,
        false, false, {sunday, 3, september}, {sunday, 17, june}, serie_b_kick_offs, 1, serie_b_rounds, 2,
        serie_b_tv, 2};
    recipe.break_first = {sunday, 24, december};
    recipe.break_last = {monday, 1, january};
    return recipe;
}

// One recipe for both regional levels, differing in the neighbours, kick-offs, fixed rounds and
// television slots. The fourth level has no television slots, so its null array has to go with a
// count of 0. The play-out asked for at the end is stage 2 of ITA_DIVISION.
LEAGUE_RECIPE make_division(bool fourth_level)
{
    LEAGUE_RECIPE recipe = {18,
                            {goal_difference, goals_scored, none},
                            3,
                            1,
                            4,
                            1,
                            fourth_level ? ita_ids::third_level : ita_ids::serie_b,
                            fourth_level ? association_recipes::non_league_pool_id : ita_ids::fourth_level,
                            true,
                            false,
                            {sunday, 3, september},
                            {sunday, 13, may},
                            fourth_level ? c2_kick_offs : c1_kick_offs,
                            2,
                            fourth_level ? c2_rounds : c1_rounds,
                            2,
                            fourth_level ? nullptr : c1_tv,
                            fourth_level ? 0 : 1};
    recipe.break_first = {monday, 25, december};
    recipe.break_last = {friday, 1, january};
    recipe.lower_playoff_places = 4;
    recipe.with_playout = true;
    return recipe;
}

// What every Italian league sets besides its recipe.
void finish_league(LEAGUE_SETTINGS *settings, std::initializer_list<int32_t> playoff_bytes, bool spare_last_rounds)
{
    // Null is let through, so callers may pass the result of build_league_settings without a test.
    if (!settings)
        return;
    settings->substitution_rule = seven_substitutes;
    if (spare_last_rounds)
        settings->tv_final_dates_left_out = 4;
    if (playoff_bytes.size() == 0)
        return;
    // If the allocation fails, the league keeps its other settings and merely goes without the
    // play-off matches.
    auto *config = new (std::nothrow) PLAYOFF_CONFIG;
    if (!config)
        return;
    // The values are positions in the config, such as last_safe_playoff for byte 4, and not the
    // bytes to store.
    for (const int32_t byte : playoff_bytes)
        config->bytes[byte] = 1;
    settings->set_playoff_config(config);
}

// The team a competition's last recorded season put in that place; none without one.
TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    // Null is passed on from step to step, so a missing database, table, competition or history
    // ends in null, which add_team then drops.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    const auto *comp = comps ? dynamic_cast<const COMP *>(comps->find_by_id(comp_id)) : nullptr;
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

// Leaving out a missing team makes the list shorter instead of giving it a null entry; the super
// cups then have check_super_cup_entrants look at the list.
void add_team(ARRAY<TEAM *, int16_t> &teams, TEAM *team)
{
    if (team)
        teams.add(team);
}

// Makes the one stage of a super cup, with null in place of the placings. The competition takes it
// over when add_stage accepts it, and a refused stage is deleted here.
void add_unseeded_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// Fills a league with the clubs that belong to the competition's own id and adds its table as
// stage 0. A table the competition refuses is deleted, and the season is then left without one.
void add_own_teams_league(ACTUAL_COMP &comp)
{
    ARRAY<TEAM *, int16_t> teams;
    comp.pick_random_comp_teams(comp.get_unique_id(), &teams, -1, true);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !comp.add_stage(table, true))
        delete table;
}

// The window is four separate members of a competition, handed in by reference. An offset of 0
// means the season's year and 1 the year after: august, 0, june, 1 runs over the turn of the year.
void set_window(uint8_t &first_month, int8_t &first_offset, uint8_t &last_month, int8_t &last_offset,
                uint8_t start, int8_t start_offset, uint8_t end, int8_t end_offset)
{
    first_month = start;
    first_offset = start_offset;
    last_month = end;
    last_offset = end_offset;
}

// Months count from 0, so the season turns at 6, July: August dates fall in template_year, and the
// play-offs in May and June fall in the year after.
uint16_t year_of(int32_t month)
{
    return static_cast<uint16_t>(month >= 6 ? template_year : template_year + 1);
}

} // namespace

// ---- the top two divisions

ITA_LEAGUE::ITA_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, uint8_t fixture_rules)
    : ACTUAL_COMP(unique_id, type_code, level)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, august, 0,
               june, 1);
    // The constructors below pass 1 for the top division and 2 for the second; the regional
    // divisions set 3 themselves.
    fixture_rules_index = static_cast<int8_t>(fixture_rules);
    set_stage_count(1);
}

void ITA_LEAGUE::create_first_stages(bool)
{
    set_stage_count(1);
    add_own_teams_league(*this);
}

// A league has its table as the only stage, so other indexes get null. The derived division
// supplies the settings through create_league_settings.
STAGE_SETTINGS *ITA_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    return stage_index == 0 ? create_league_settings(team_count) : nullptr;
}

ITA_A::ITA_A() : ITA_LEAGUE(ita_ids::serie_a, comp_types::top_league, 0, 1) {}

LEAGUE_SETTINGS *ITA_A::create_league_settings(int16_t &team_count)
{
    LEAGUE_RECIPE recipe = make_serie_a();
    const uint16_t year = get_season_year();
    // Seasons of an odd year run from 27 August to 27 May, the others from 3 September to 17 June
    // as the recipe has it.
    if (year % 2 == 1) {
        recipe.first_round = {sunday, 27, august};
        recipe.last_round = {sunday, 27, may};
    }
    // Tested after the odd year, so the first season's opening on 16 September wins whatever the
    // year. That season keeps both fixed rounds; the others step over the first row, the extra
    // round of 8 November, and lower the count from 2 to 1. Pointer and count have to move
    // together, or the list would be read past its end.
    if (year == ita_ids::first_season) {
        recipe.first_round = {saturday, 16, september};
    } else {
        ++recipe.fixed_rounds;
        --recipe.fixed_round_count;
    }
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    finish_league(settings, {title_playoff, continental_playoff, first_two_continental_playoff, last_safe_playoff},
                  true);
    return settings;
}

ITA_B::ITA_B() : ITA_LEAGUE(ita_ids::serie_b, comp_types::lower_league, 1, 2) {}

// Works like the top division without the change in odd years. Its play-off matches settle the
// last promotion place and the last safe place.
LEAGUE_SETTINGS *ITA_B::create_league_settings(int16_t &team_count)
{
    LEAGUE_RECIPE recipe = make_serie_b();
    if (get_season_year() == ita_ids::first_season) {
        recipe.first_round = {saturday, 16, september};
    } else {
        // Skips the first season's extra round, which is why that row has to stay first in
        // serie_b_rounds.
        ++recipe.fixed_rounds;
        --recipe.fixed_round_count;
    }
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    finish_league(settings, {last_promotion_playoff, last_safe_playoff}, true);
    return settings;
}

// ---- the regional divisions

ITA_DIVISION::ITA_DIVISION(int32_t unique_id, bool fourth_level)
    : CHILD_COMP(unique_id, comp_types::lower_league), fourth_level(fourth_level)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, august, 0,
               june, 1);
    fixture_rules_index = 3;
    // Stage 0 is the table, stage 1 the play-off for promotion and stage 2 the play-out.
    // create_stage_settings goes by these numbers.
    set_stage_count(3);
}

// Only the table is added here, since the entrants of the other two stages depend on how it ends.
void ITA_DIVISION::create_first_stages(bool)
{
    set_stage_count(3);
    add_own_teams_league(*this);
}

STAGE_SETTINGS *ITA_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 1 || stage_index == 2)
        return create_playoff_settings(stage_index == 2, team_count);
    if (stage_index != 0)
        return nullptr;
    LEAGUE_RECIPE recipe = make_division(fourth_level);
    if (get_season_year() == ita_ids::first_season)
        recipe.first_round = {sunday, 10, september};
    else
        --recipe.fixed_round_count;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    // An empty list means no play-off matches between level teams. Only the third level has
    // television slots, so it alone leaves out final dates for them.
    finish_league(settings, {}, !fourth_level);
    if (!settings)
        return nullptr;
    // The codes of the 18 places in the current, best and worst table.
    uint8_t current[18] = {0, 1, 2, 3, 3};
    uint8_t best[18] = {0, 1, 1, 1, 1};
    uint8_t worst[18] = {0, 3, 3, 3, 3};
    // Sixth to thirteenth take no part in the play-offs, so the three tables agree: index 5 gets 4
    // and index 12 gets 11.
    for (int32_t place = 5; place < 13; ++place)
        current[place] = best[place] = worst[place] = static_cast<uint8_t>(place - 1);
    const uint8_t current_tail[] = {12, 12, 13, 13, 14};
    const uint8_t best_tail[] = {12, 12, 12, 12, 14};
    const uint8_t worst_tail[] = {13, 13, 13, 13, 14};
    // The last five places follow the first 13, so index 13 + i runs from 13 to 17 and completes
    // the 18.
    for (int32_t i = 0; i < 5; ++i) {
        current[13 + i] = current_tail[i];
        best[13 + i] = best_tail[i];
        worst[13 + i] = worst_tail[i];
    }
    settings->set_fixture_orders(current, best, worst);
    return settings;
}

// Builds either extra stage for four teams over two legs. The play-out is a single round of two
// ties, while the play-off has semi-finals and a final. The values set before the branch serve
// both.
STAGE_SETTINGS *ITA_DIVISION::create_playoff_settings(bool playout, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(
        playout ? -1 : association_recipes::playoff_stage_name_id, 4, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1600;
    round.first_match_rules = 0;
    round.third_match_rules = 0;
    round.fixture_kind = 4;
    round.substitution_rule = seven_substitutes;
    round.replays = 0;
    // The draw comes two days after the last league round of 13 May. The first legs are on 27 May
    // and the second ones seven days later, on 3 June.
    round.set_draw_date(1200, 15, may, year_of(may), monday);
    round.set_match_date(1600, 27, may, year_of(may), saturday, false);
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 4;
    round.draw_flags = 0x44;
    // Level on aggregate after ninety minutes: the better-placed team goes through.
    round.second_match_rules = 0x100;
    round.venue_code = 1;
    const int32_t own = get_unique_id();
    if (playout) {
        round.set_stage_name(association_recipes::playout_stage_name_id);
        // The same 12 and 13 stand for these four places in the table codes of
        // create_stage_settings, so winning or losing the tie settles which of the two a club
        // gets.
        round.set_fate_codes(cup_sides::winner, 12, 12, 12);
        round.set_fate_codes(cup_sides::loser, 13, 13, 13);
        round.add_to_settings();
        // Writes the outcome back to this division's own league, hence its own id. Fate 6 is
        // shared by the play-out winners and the clubs beaten in the play-off, 4 goes to the
        // play-out losers and 1 to the play-off winner.
        settings->add_round_set_league_fate(association_recipes::playout_stage_name_id, cup_sides::winner, own, 0, 0,
                                            6);
        settings->add_round_set_league_fate(association_recipes::playout_stage_name_id, cup_sides::loser, own, 0, 0,
                                            4);
        return settings;
    }
    round.set_stage_name(semi_finals);
    round.set_fate_codes(cup_sides::winner, 1, 3, 1);
    round.set_fate_codes(cup_sides::loser, 3, 3, 3);
    round.add_to_settings();

    // The round object is used again, so legs, kick-off and the other values not set here stay as
    // they were for the semi-finals. new_entrants has to drop to 0, as both finalists come from
    // the round before.
    round.set_stage_name(final_round);
    round.set_draw_date(1200, 30, may, year_of(may), monday);
    round.set_match_date(1600, 10, june, year_of(june), saturday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 0;
    round.draw_flags = 0;
    // Extra time first.
    round.second_match_rules = 0x101;
    round.venue_code = 3;
    round.set_fate_codes(cup_sides::winner, 1, 1, 1);
    round.set_fate_codes(cup_sides::loser, 2, 2, 2);
    round.add_to_settings();

    // The winner of the final and the three beaten clubs are covered here. A semi-final winner
    // needs no entry, as the final decides its fate.
    settings->add_round_set_league_fate(final_round, cup_sides::winner, own, 0, 0, 1);
    settings->add_round_set_league_fate(final_round, cup_sides::loser, own, 0, 0, 6);
    settings->add_round_set_league_fate(semi_finals, cup_sides::loser, own, 0, 0, 6);
    return settings;
}

void ITA_DIVISION::on_stage_finished(STAGE *stage)
{
    // Given each finished stage; it is the one place in this class from which the play-off stages
    // can follow the table.
    association_recipes::add_playoff_stage(*this, stage, true);
}

bool ITA_DIVISION::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                            int16_t *count)
{
    // Codes 0 to 14 describe 18 clubs, as 3, 12 and 13 stand for two clubs each. The count is
    // reported even when the position is out of range or no description is wanted, with false as
    // the result.
    constexpr int16_t places = 15;
    if (count)
        *count = places;
    if (position >= places || !description)
        return false;
    STAGE_POSITION_DESCRIPTION place = {1, -1, 0, 0};
    // The tests run upwards and rely on the ones before: 2 and 3 are the beaten finalist and the
    // two beaten semi-finalists, so position - 1 gives 1 and 2 clubs, and the test for 7 or less
    // then covers 4 to 7 only.
    if (position == 1) {
        place.code = 3;
    } else if (position == 2 || position == 3) {
        place = {static_cast<int16_t>(position - 1), association_recipes::playoff_stage_name_id, 1, 0};
    } else if (position <= 7) {
        place.code = 4;
    } else if (position <= 11) {
        place.code = 7;
    } else if (position <= 13) {
        place = {2, -1, 6, 0};
    } else {
        place.code = 5;
    }
    *description = place;
    return true;
}

ITA_C1::ITA_C1() : PARENT_COMP(ita_ids::third_level, comp_types::lower_league, 2)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, september,
               0, june, 1);
    fixture_rules_index = 0;
    // The parent has no stages of its own; the matches are played in the two child divisions.
    set_stage_count(0);
    set_child(new (std::nothrow) ITA_C1_DIVISION(ita_ids::c1_first), 0);
    set_child(new (std::nothrow) ITA_C1_DIVISION(ita_ids::c1_second), 1);
}

ITA_C2::ITA_C2() : PARENT_COMP(ita_ids::fourth_level, comp_types::lower_league, 3)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, september,
               0, june, 1);
    fixture_rules_index = 0;
    set_stage_count(0);
    // Three divisions here against two in the third level, with the last argument giving each
    // child its own slot.
    set_child(new (std::nothrow) ITA_C2_DIVISION(ita_ids::c2_first), 0);
    set_child(new (std::nothrow) ITA_C2_DIVISION(ita_ids::c2_second), 1);
    set_child(new (std::nothrow) ITA_C2_DIVISION(ita_ids::c2_third), 2);
}

// ---- the super cups

ITA_SUPER_CUP::ITA_SUPER_CUP() : ACTUAL_COMP(ita_ids::super_cup, comp_types::super_cup, -1)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, september,
               0, september, 0);
    fixture_rules_index = 0;
    set_stage_count(1);
}

// Pairs last season's champion with the cup holder. If one club won both, the cup's runner-up
// takes the second place. The test for a holder comes first, as two missing records would
// otherwise compare equal. No stage is added when check_super_cup_entrants turns the entrants
// down.
void ITA_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    TEAM *champion = recorded_team(ita_ids::serie_a, COMP_HISTORY::winner);
    TEAM *holder = recorded_team(ita_ids::cup, COMP_HISTORY::winner);
    if (holder && holder == champion)
        holder = recorded_team(ita_ids::cup, COMP_HISTORY::runner_up);
    add_team(teams, champion);
    add_team(teams, holder);
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_unseeded_stage(*this, teams);
}

STAGE_SETTINGS *ITA_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(final_round, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(final_round);
    round.set_draw_date(1200, 24, august, year_of(august), thursday);
    round.set_match_date(2000, 27, august, year_of(august), sunday, false);
    // One match decides the cup, so extra time and penalties belong to the rules of the first
    // match, and those of the second and third stay 0.
    round.legs = 1;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.draw_flags = 0x24;
    // Extra time and penalties.
    round.first_match_rules = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    // In the first season the competition names the ground itself, which is the job of
    // choose_venue; later seasons use venue code 1.
    round.venue_code = get_season_year() == ita_ids::first_season ? venue_codes::competition_choice : 1;
    round.fixture_kind = 3;
    round.substitution_rule = seven_substitutes;
    round.replays = 0;
    round.set_prize_money(0, 0, 0);
    round.add_to_settings();
    return settings;
}

// Puts the match at the cup's fixed ground. False, with the fixture left as it was, means there is
// no fixture or the stadium is not in the database.
bool ITA_SUPER_CUP::choose_venue(FIXTURE *fixture, uint8_t &)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    auto *ground = stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(ita_ids::super_cup_ground)) : nullptr;
    if (!fixture || !ground)
        return false;
    fixture->venue = ground;
    return true;
}

ITA_C_SUPER_CUP::ITA_C_SUPER_CUP() : ACTUAL_COMP(ita_ids::third_level_super_cup, comp_types::super_cup, -1)
{
    // Both offsets are 1: the cup is played in May of the year after the season began, once the
    // divisions have ended.
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, may, 1, may,
               1);
    fixture_rules_index = 3;
    set_stage_count(1);
}

void ITA_C_SUPER_CUP::create_first_stages(bool)
{
    // Not played while the third level is not.
    RULE_GROUP *group = get_rule_group();
    // Stays false when there is no rule group or the third level is not in it, so the cup is
    // dropped in those cases too.
    bool third_level_played = false;
    for (int32_t i = 0; group && i < group->get_comps().get_count(); ++i) {
        const ACTUAL_COMP *comp = group->get_comps().get(i);
        if (comp && comp->get_unique_id() == ita_ids::third_level)
            third_level_played = comp->is_active(true) && comp->is_playable_level();
    }
    if (!third_level_played) {
        // With no stages the cup is marked complete at once, so the season does not hold a
        // competition that is still open without a match to play.
        set_stage_count(0);
        set_complete(1);
        return;
    }
    // Sets the count back to 1, as an earlier season without the third level may have left it at
    // 0.
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The entrants are the recorded winners of the two third-level divisions. The result matters
    // beyond this cup: ITA_C_CUP reads its recorded winner and runner-up when it chooses its
    // exempt teams.
    add_team(teams, recorded_team(ita_ids::c1_first, COMP_HISTORY::winner));
    add_team(teams, recorded_team(ita_ids::c1_second, COMP_HISTORY::winner));
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_unseeded_stage(*this, teams);
}

STAGE_SETTINGS *ITA_C_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(final_round, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(final_round);
    round.set_draw_date(1200, 1, may, year_of(may), monday);
    // The first leg comes a week after the divisions' last round of 13 May, the second seven days
    // later on 27 May.
    round.set_match_date(1600, 20, may, year_of(may), saturday, false);
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1930;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.draw_flags = 0;
    round.first_match_rules = 3;
    // Away goals after ninety minutes and after extra time, then penalties.
    round.second_match_rules = 15;
    round.third_match_rules = 0;
    round.venue_code = 3;
    round.fixture_kind = 3;
    round.substitution_rule = seven_substitutes;
    round.replays = 0;
    round.set_prize_money(0, 0, 0);
    round.add_to_settings();
    return settings;
}
