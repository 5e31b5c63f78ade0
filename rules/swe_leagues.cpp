/*
 * Runs Sweden's leagues over a calendar-year season: tables are built from a shared recipe,
 * certain final places lead to play-offs, and the play-off cups write promotion, relegation or
 * safety back to the tables. At the second and third levels regional children hold the tables and
 * their parent holds the play-offs. Where two played levels feed one play-off either may end last,
 * so the end of a table on each side asks for the cup. The stage names given with a table's
 * settings must match those used later to collect its clubs.
 */
#include "rules/swe_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"
#include "rules/top_flight_playoff.h"

#include <iterator>
#include <new>

using association_recipes::add_league_table;
using association_recipes::BREAK_SPELL;
using association_recipes::find_finished_table;
using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::template_year;

namespace {

// Weekdays count from 1 for Sunday to 7 for Saturday, but the months below count from 0 for
// January, so March is 2.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t saturday = 7;

constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

// Index 0 is the top division's table, so its play-off comes second.
constexpr int8_t playoff_stage = 1;
// The first round of the second level's play-off against the third level, and the last
// round of every play-off.
constexpr int32_t semi_round = 18;
constexpr int32_t last_round = 20;

const KICK_OFF_SLOT sunday_wednesday[] = {{sunday, -1}, {wednesday, -1}};
// Used by the second level's regions alone; the other tables keep the Sunday and Wednesday slots
// that base_recipe sets.
const KICK_OFF_SLOT thursday_monday[] = {{thursday, -1}, {monday, -1}};

// The summer the national side plays at the finals: the top division stops from mid-May
// to early July.
const BREAK_SPELL finals_break[] = {{{wednesday, 17, may}, {tuesday, 4, july}}};

// For the top division the later of the two dates is also the recipe's last day: 5 November in a
// finals summer, 29 October otherwise.
const FIXED_ROUND top_finals_fixed[] = {{28, october, 1500, saturday}, {5, november, 1500, sunday}};
const FIXED_ROUND top_usual_fixed[] = {{21, october, 1500, saturday}, {29, october, 1500, sunday}};
const FIXED_ROUND first_finals_fixed[] = {{21, october, 1500, saturday}};
const FIXED_ROUND first_usual_fixed[] = {{22, october, 1500, sunday}, {28, october, 1500, saturday}};

// Twelve clubs meeting twice from mid-April to the start of October, level clubs told
// apart by goal difference and then goals scored; no round is kept from television picks.
// The fate actions are added in their own order after the recipe's.
LEAGUE_RECIPE base_recipe(int16_t teams, uint8_t flags)
{
    // The values are given by position and must follow the field order of LEAGUE_RECIPE. Each
    // array is followed by its length, so a caller that replaces kick_offs, fixed_rounds or
    // further_breaks has to set the matching count as well; the two null arrays here go with a
    // count of 0.
    LEAGUE_RECIPE recipe = {teams,
                            {tie_rules::goal_difference, tie_rules::goals_scored, 255},
                            flags,
                            0,
                            0,
                            0,
                            -1,
                            -1,
                            false,
                            false,
                            {sunday, 16, april},
                            {sunday, 1, october},
                            sunday_wednesday,
                            static_cast<int32_t>(std::size(sunday_wednesday)),
                            nullptr,
                            0,
                            nullptr,
                            0};
    recipe.reserved_date_mode = 0;
    recipe.final_dates_left_out = 0;
    recipe.calendar_year = true;
    return recipe;
}

// A competition without a rule group counts as having no finals, which gives it the usual
// calendar.
bool finals_summer(const ACTUAL_COMP &comp)
{
    const RULE_GROUP *group = comp.get_rule_group();
    return group && group->is_international_finals_year(false);
}

// Asks the finished table for the clubs bound for the named stage, the same name that
// add_qualification was given when the table's settings were built. Without a finished table the
// list stays as it was, and callers rely on clubs being appended, since they gather several
// divisions into one list.
void teams_for(const ACTUAL_COMP &comp, int32_t stage_name_id, ARRAY<TEAM *, int16_t> &teams)
{
    if (LEAGUE_STAGE *table = find_finished_table(comp))
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(stage_name_id), teams, 255);
}

// A two-legged round: the second leg four days after the first, the draw at noon and the
// first leg at the given time, on days of the season's calendar year.
void set_two_legs(CUP_ROUND &round, int32_t stage_name_id, int32_t draw_day, int32_t draw_month,
                  int32_t draw_weekday, int16_t kick_off, int32_t match_day, int32_t match_month,
                  int32_t match_weekday)
{
    // Only what the play-offs share is set here. The caller still has to give the second leg's
    // kick-off and rules, the fixture kind, the team counts and the fates before it adds the round
    // to the settings.
    round.set_stage_name(stage_name_id);
    round.set_draw_date(1200, draw_day, draw_month, template_year, draw_weekday);
    round.set_match_date(kick_off, match_day, match_month, template_year, match_weekday, false);
    round.legs = 2;
    // From the template dates, a first leg on Wednesday 1 November puts the second on Sunday 5
    // November, and one on Sunday 8 October puts it on Thursday 12 October.
    round.days_between_legs = 4;
    round.replays = 0;
    round.substitution_rule = 1;
    // A first leg may end level, so it carries no rules for settling a tie; those belong to the
    // second leg.
    round.first_match_rules = 0;
}

// The play-off of the top division's twelfth against the first division's third: the
// winner plays in the top division next season, the loser in the first.
CUP_SETTINGS *top_playoff_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    set_two_legs(round, swe_ids::top_playoff, 30, october, monday, 1930, 1, november, wednesday);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.second_leg_kick_off = 1930;
    round.fixture_kind = 4;
    round.second_match_rules = 7;
    round.set_fate_codes(cup_sides::winner, 1, 1, 1);
    round.set_fate_codes(cup_sides::loser, 3, 3, 3);
    round.add_fate_override(cup_sides::winner, 10, 10, 10);
    round.add_fate_override(cup_sides::loser, 12, 12, 12);
    round.add_to_settings();
    // A fate reaches a club only in the table it stands in.
    settings->add_round_set_league_fate(swe_ids::top_playoff, cup_sides::winner, swe_ids::top_division, 0, 0,
                                        row_fates::safe);
    settings->add_round_set_league_fate(swe_ids::top_playoff, cup_sides::loser, swe_ids::top_division, 0, 0,
                                        row_fates::relegated);
    // Both results are written for this table too, because either club may win. If the first
    // division's club wins, it is promoted here and the twelfth is relegated in the top table; if
    // it loses, both rows end up safe and the two clubs stay where they are.
    settings->add_round_set_league_fate(swe_ids::top_playoff, cup_sides::winner, swe_ids::first_division, 0, 0,
                                        row_fates::promoted);
    settings->add_round_set_league_fate(swe_ids::top_playoff, cup_sides::loser, swe_ids::first_division, 0, 0,
                                        row_fates::safe);
    return settings;
}

// A round of the lower play-offs: drawn on a Monday at noon, both legs at 15:00, the
// second four days on at 20:00, level on aggregate settled by away goals, extra time and
// penalties.
void set_lower_round(CUP_ROUND &round, int32_t stage_name_id, int32_t draw_day, int32_t match_day, int16_t teams,
                     int16_t new_entrants)
{
    set_two_legs(round, stage_name_id, draw_day, october, monday, 1500, match_day, october, sunday);
    round.second_leg_kick_off = 2000;
    round.second_match_rules = 15;
    round.fixture_kind = 5;
    round.draw_flags = 0;
    round.team_count = teams;
    // Two teams make a tie: 6 teams give 3 ties, 12 give 6 and 24 give 12.
    round.tie_count = static_cast<int16_t>(teams / 2);
    // Counts only the clubs that join in this round. It is lower than the team count when winners
    // come through from an earlier round, as in the last round of the relegation play-off, with 12
    // teams but 6 entrants.
    round.new_entrants = new_entrants;
}

// The regions' second places among themselves: the three winners go up.
CUP_SETTINGS *regional_playoff_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    // The six clubs are one from each region, so this number depends on the number of regions and
    // on playoff_places in regional_settings. The round's own team and entrant counts below have
    // to follow it.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(swe_ids::regional_playoff, 6, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    set_lower_round(round, last_round, 2, 8, 6, 6);
    round.set_fate_codes(cup_sides::winner, 0, -1, -1);
    round.set_fate_codes(cup_sides::loser, 1, -1, -1);
    round.add_to_settings();
    settings->add_round_set_league_fate(last_round, cup_sides::winner, swe_ids::second_level, 1, 0,
                                        row_fates::promoted);
    settings->add_round_set_league_fate(last_round, cup_sides::loser, swe_ids::second_level, 1, 0, row_fates::safe);
    return settings;
}

// The third level's twelve qualifiers play each other first; the six winners meet the
// regions' relegation play-off clubs, and the winners of that round play in the second
// level next season.
CUP_SETTINGS *relegation_playoff_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    // Eighteen is the third level's twelve clubs plus one from each of the six regions. The second
    // level uses the name top_playoff for this cup, and regional_settings and create_play_offs use
    // the same name to mark and collect the regions' clubs.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(swe_ids::top_playoff, 18, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    set_lower_round(round, semi_round, 2, 8, 12, 12);
    round.set_fate_codes(cup_sides::winner, 10, -1, -1);
    round.set_fate_codes(cup_sides::loser, 11, -1, -1);
    round.add_fate_override(cup_sides::winner, 1, 2, 1);
    round.add_fate_override(cup_sides::loser, 3, -1, -1);
    round.add_to_settings();
    // The six winners of the first round and the six regional clubs make 12 teams, so 6 ties fill
    // six places in the second level. The first legs on 15 October come three days after the
    // earlier round's second legs on 12 October.
    set_lower_round(round, last_round, 9, 15, 12, 6);
    round.set_fate_codes(cup_sides::winner, 10, -1, -1);
    round.set_fate_codes(cup_sides::loser, 11, -1, -1);
    round.add_fate_override(cup_sides::winner, 1, -1, -1);
    round.add_fate_override(cup_sides::loser, 2, -1, -1);
    round.add_to_settings();
    // League fates are written by the last round alone, so a third-level club beaten in the first
    // round gets none from this cup. Both levels need both results, since a tie may be won by a
    // club from either.
    settings->add_round_set_league_fate(last_round, cup_sides::winner, swe_ids::second_level, 1, 0, row_fates::safe);
    settings->add_round_set_league_fate(last_round, cup_sides::loser, swe_ids::second_level, 1, 0,
                                        row_fates::relegated);
    settings->add_round_set_league_fate(last_round, cup_sides::winner, swe_ids::third_level, 1, 0,
                                        row_fates::promoted);
    settings->add_round_set_league_fate(last_round, cup_sides::loser, swe_ids::third_level, 1, 0, row_fates::safe);
    return settings;
}

// The third level's relegation play-off clubs against clubs of the level below.
CUP_SETTINGS *third_playoff_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    // Twelve clubs from the third level's divisions and twelve from the pool below make 12 ties,
    // so twelve places in the third level are at stake.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(swe_ids::third_playoff, 24, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    set_lower_round(round, last_round, 2, 8, 24, 24);
    round.set_fate_codes(cup_sides::winner, 9, -1, -1);
    round.set_fate_codes(cup_sides::loser, 10, -1, -1);
    round.add_to_settings();
    settings->add_round_set_league_fate(last_round, cup_sides::winner, swe_ids::third_level, 1, 0, row_fates::safe);
    settings->add_round_set_league_fate(last_round, cup_sides::loser, swe_ids::third_level, 1, 0,
                                        row_fates::relegated);
    settings->add_round_set_league_fate(last_round, cup_sides::winner, swe_ids::lower_pool, 0, 0,
                                        row_fates::promoted);
    settings->add_round_set_league_fate(last_round, cup_sides::loser, swe_ids::lower_pool, 0, 0, row_fates::safe);
    return settings;
}

// A regional division: twelve clubs from mid-April to the start of October.
LEAGUE_SETTINGS *regional_settings(ACTUAL_COMP &comp, bool second_level, int16_t &team_count)
{
    LEAGUE_RECIPE recipe = base_recipe(12, league_flags::title | league_flags::top_zone_promotion);
    // A second-level region promotes nobody directly: the three winners of the play-off among the
    // regions go up, as many as the first division relegates. A third-level division sends one
    // club straight up and one more to a play-off.
    recipe.promotion_places = second_level ? 0 : 1;
    recipe.playoff_places = 1;
    recipe.lower_playoff_places = 1;
    // Over six regions this makes twelve clubs going down from the second level, as many as come
    // up directly from the third.
    recipe.relegation_places = 2;
    if (second_level) {
        recipe.kick_offs = thursday_monday;
        recipe.kick_off_count = static_cast<int32_t>(std::size(thursday_monday));
    }
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(comp, recipe, team_count);
    if (!settings)
        return nullptr;
    settings->add_qualification(row_fates::lower_playoff,
                                NEXT_STAGE_INFO(second_level ? swe_ids::top_playoff : swe_ids::third_playoff));
    // The name is the same at both levels but leads to different cups. A second-level club joins
    // the play-off among the regions, while create_play_offs collects a third-level club under
    // this name for the second level's relegation play-off.
    settings->add_qualification(row_fates::upper_playoff, NEXT_STAGE_INFO(swe_ids::regional_playoff));
    settings->add_promotion(second_level ? swe_ids::first_division : swe_ids::second_level);
    settings->add_relegation(second_level ? swe_ids::third_level : swe_ids::lower_pool);
    return settings;
}

// The result is cleared before anything can fail, so a caller that reuses one pointer for two
// cups, as create_play_offs does, doesn't take the first cup for the second when the second can't
// be made.
void make_play_off_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams, CUP_STAGE *&made)
{
    made = nullptr;
    auto *stage = new (std::nothrow) CUP_STAGE(index, teams, nullptr, false);
    if (!stage)
        return;
    // The competition takes the stage over only if it accepts it; a refused stage still belongs to
    // this function and has to be deleted here.
    if (!comp.add_stage(stage, true)) {
        delete stage;
        return;
    }
    made = stage;
}

// Both levels' windows: March to November of one year.
void set_calendar_window(uint8_t &start_month, int8_t &start_offset, uint8_t &end_month, int8_t &end_offset)
{
    start_month = march;
    // Both offsets are 0, so the window opens and closes within one year, in keeping with the
    // calendar_year setting of the recipes.
    start_offset = 0;
    end_month = november;
    end_offset = 0;
}

} // namespace

SWE_PREM::SWE_PREM() : ACTUAL_COMP(swe_ids::top_division, comp_types::top_league, 0)
{
    set_calendar_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    // The play-off counts as the second stage from the start, though it is only created after the
    // tables have been played.
    set_stage_count(2);
}

void SWE_PREM::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *SWE_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == playoff_stage)
        return top_playoff_settings(*this, team_count);
    if (stage_index != 0)
        return nullptr;
    // The season of 2002 kept its usual calendar, finals or not.
    const bool finals = finals_summer(*this) && get_season_year() != 2002;
    LEAGUE_RECIPE recipe = base_recipe(14, league_flags::title);
    // With 14 clubs, the two relegation places are 13th and 14th and the lower play-off place just
    // above them is 12th.
    recipe.lower_playoff_places = 1;
    recipe.relegation_places = 2;
    recipe.reserved_date_mode = 2;
    recipe.first_round = {saturday, 8, april};
    // The finals break takes seven weeks out of the season but the end moves back by only one, so
    // the 26 rounds of a 14-club table sit closer together in such a year.
    recipe.last_round = finals ? association_recipes::TEMPLATE_DAY{sunday, 5, november}
                               : association_recipes::TEMPLATE_DAY{sunday, 29, october};
    recipe.fixed_rounds = finals ? top_finals_fixed : top_usual_fixed;
    recipe.fixed_round_count = 2;
    if (finals) {
        recipe.further_breaks = finals_break;
        recipe.further_break_count = static_cast<int32_t>(std::size(finals_break));
    }
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    // The twelfth is marked for top_playout and the first division's third for top_playoff. The
    // play-off is one cup all the same: create_play_off passes on both names so that each table
    // can be asked for its own club.
    settings->add_qualification(row_fates::lower_playoff, NEXT_STAGE_INFO(swe_ids::top_playout));
    settings->add_relegation(swe_ids::first_division);
    return settings;
}

void SWE_PREM::on_stage_finished(STAGE *stage)
{
    // The play-off is a stage of this competition as well, so the check lets only the end of the
    // table start a new one.
    if (top_flight_playoff::is_table_just_finished(*this, stage))
        create_play_off();
}

// Called at the end of either division's table, since the cup needs a club from each. In a finals
// summer the first division's calendar ends on 28 October and the top division's on 5 November, so
// the first call can come a week before the second table is complete.
void SWE_PREM::create_play_off()
{
    top_flight_playoff::create_play_off(
        *this, {swe_ids::first_division, swe_ids::top_playout, swe_ids::top_playoff, false});
}

SWE_FIRST::SWE_FIRST() : ACTUAL_COMP(swe_ids::first_division, comp_types::lower_league, 1)
{
    set_calendar_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    // One stage is enough, because the play-off for the third-placed club is a stage of the top
    // division.
    set_stage_count(1);
}

void SWE_FIRST::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *SWE_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Unlike the top division, the first division took its finals calendar in 2002 too.
    const bool finals = finals_summer(*this);
    LEAGUE_RECIPE recipe = base_recipe(16, league_flags::title | league_flags::top_zone_promotion);
    // These numbers have to balance with the neighbouring levels. Two clubs go up for the two the
    // top division relegates, and three go down for the three regional play-off winners; changing
    // one side alone would make the divisions grow or shrink.
    recipe.promotion_places = 2;
    recipe.playoff_places = 1;
    recipe.relegation_places = 3;
    recipe.first_round = finals ? association_recipes::TEMPLATE_DAY{thursday, 13, april}
                                : association_recipes::TEMPLATE_DAY{tuesday, 17, april};
    recipe.last_round = finals ? association_recipes::TEMPLATE_DAY{saturday, 28, october}
                               : association_recipes::TEMPLATE_DAY{sunday, 29, october};
    recipe.fixed_rounds = finals ? first_finals_fixed : first_usual_fixed;
    // The finals array holds one date and the usual one two, so the count must be chosen together
    // with the array; a count of 2 on the shorter one would read past its end.
    recipe.fixed_round_count = finals ? 1 : 2;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    settings->add_qualification(row_fates::upper_playoff, NEXT_STAGE_INFO(swe_ids::top_playoff));
    settings->add_promotion(swe_ids::top_division);
    settings->add_relegation(swe_ids::second_level);
    return settings;
}

void SWE_FIRST::on_stage_finished(STAGE *stage)
{
    if (!top_flight_playoff::is_table_just_finished(*this, stage))
        return;
    // The cast gives null when the competition isn't found or is of another class, and then no
    // play-off is asked for.
    if (auto *top = dynamic_cast<SWE_PREM *>(find_comp_by_id(swe_ids::top_division)))
        top->create_play_off();
}

SWE_SECOND_DIVISION::SWE_SECOND_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_calendar_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    // A region holds just its table; the play-offs its clubs go on to are stages of the parent.
    set_stage_count(1);
}

void SWE_SECOND_DIVISION::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *SWE_SECOND_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    return stage_index == 0 ? regional_settings(*this, true, team_count) : nullptr;
}

namespace {

// The bounds of the six regions of the second level by the cities on their edges: which
// 0 and 1 the largest and smallest first coordinate, 2 and 3 the second's.
const struct
{
    // The child's position in swe_ids::second_divisions, not a competition id.
    int32_t child;
    int32_t city;
    // Regions 2 and 4, for example, have the same bounds on the first coordinate and are divided
    // by city 968, which gives the smallest second coordinate of region 2 and the largest of
    // region 4. City 421 divides regions 3 and 5 in the same way.
    int32_t which;
} region_bounds[] = {
    {0, 1062, 0}, {1, 425, 1}, {2, 431, 0}, {2, 416, 1}, {2, 968, 3}, {3, 421, 0}, {3, 451, 1},
    {3, 421, 3},  {4, 431, 0}, {4, 416, 1}, {4, 968, 2}, {5, 421, 0}, {5, 451, 1}, {5, 421, 2},
};

} // namespace

SWE_SECOND::SWE_SECOND() : PARENT_COMP(swe_ids::second_level, comp_types::lower_league, 2)
{
    set_calendar_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    // Stage 0 is the play-off among the regions and stage 1 the relegation play-off.
    // create_play_offs makes the cups under these indices and create_stage_settings chooses the
    // rules by them, so the two must agree.
    set_stage_count(2);
    int32_t position = 0;
    // The order of the ids decides which bounds a division gets, because region_bounds refers to
    // positions; reordering the ids would move divisions to other parts of the country.
    for (const int32_t id : swe_ids::second_divisions) {
        auto *child = new (std::nothrow) SWE_SECOND_DIVISION(id);
        for (const auto &bound : region_bounds)
            if (child && bound.child == position)
                child->set_region_bound(bound.city, bound.which);
        // The position advances even when the allocation failed, so the later divisions keep
        // theirs. The child set is then null, which is why the loops over the regions test each
        // entry.
        set_child(child, position++);
    }
}

STAGE_SETTINGS *SWE_SECOND::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0)
        return regional_playoff_settings(*this, team_count);
    if (stage_index == 1)
        return relegation_playoff_settings(*this, team_count);
    return nullptr;
}

void SWE_SECOND::child_season_complete(CHILD_COMP *)
{
    // This runs as each region ends; calls that come before the last region has finished are
    // turned away by the first check in create_play_offs.
    create_play_offs();
}

void SWE_SECOND::create_play_offs()
{
    // Both the second and the third level call this, so it can run again after the cups exist. A
    // stage already in the list ends the call, which keeps the clubs from being entered twice.
    if (!are_children_complete(false) || get_stage_list_count() > 0)
        return;
    auto *third = dynamic_cast<PARENT_COMP *>(find_comp_by_id(swe_ids::third_level));
    // A third level that is missing or not being played can't hold the cups back; its places are
    // then filled by strength. If it is running, its tables must be complete first, and SWE_THIRD
    // calls again as each of its divisions ends.
    const bool third_running = third && third->is_active(true);
    if (third_running && !third->are_children_complete(false))
        return;
    const ARRAY<CHILD_COMP *, int8_t> &regions = get_children();
    // A region whose table has not ended gives nobody.
    ARRAY<TEAM *, int16_t> seconds;
    for (int32_t i = 0; i < regions.get_count(); ++i)
        if (regions.get(i))
            teams_for(*regions.get(i), swe_ids::regional_playoff, seconds);
    CUP_STAGE *stage = nullptr;
    make_play_off_stage(*this, 0, seconds, stage);
    // The clubs' rows stand in the regions' tables, not in this parent, so each region is given
    // the cup as a virtual stage. If the cup couldn't be made there is nothing to link, but the
    // relegation play-off is still tried.
    for (int32_t i = 0; stage && i < regions.get_count(); ++i)
        if (regions.get(i))
            regions.get(i)->add_virtual_stage(stage, -1);

    // Twelve third-level clubs are expected whichever way they are found: from the finished
    // tables, or, when that level isn't played, as the clubs ranked 13th to 24th by strength,
    // after the twelve that come up directly.
    ARRAY<TEAM *, int16_t> entrants;
    if (third_running) {
        for (int32_t i = 0; i < third->get_children().get_count(); ++i)
            if (CHILD_COMP *division = third->get_children().get(i))
                teams_for(*division, swe_ids::regional_playoff, entrants);
    } else {
        // The third level's twelve best-known clubs come up; the next twelve play off.
        pick_strongest_teams(swe_ids::third_level, 12, 12, entrants);
    }
    // The regions' clubs must follow the third level's in the list: the cup's first round takes 12
    // entrants and the last round the remaining 6, so another order would send the wrong clubs
    // into the first round.
    for (int32_t i = 0; i < regions.get_count(); ++i)
        if (regions.get(i))
            teams_for(*regions.get(i), swe_ids::top_playoff, entrants);
    // The pointer still holds the cup among the regions here; it is reset inside the call, so the
    // test below speaks for the relegation play-off alone.
    make_play_off_stage(*this, 1, entrants, stage);
    if (!stage)
        return;
    // With the third level not played, the entrants were picked by strength and there are no
    // finished tables to link.
    if (third_running)
        for (int32_t i = 0; i < third->get_children().get_count(); ++i)
            if (CHILD_COMP *division = third->get_children().get(i))
                division->add_virtual_stage(stage, swe_ids::regional_playoff);
    for (int32_t i = 0; i < regions.get_count(); ++i)
        if (regions.get(i))
            regions.get(i)->add_virtual_stage(stage, swe_ids::regional_playoff);
}

SWE_THIRD_DIVISION::SWE_THIRD_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_calendar_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(1);
}

void SWE_THIRD_DIVISION::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *SWE_THIRD_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    return stage_index == 0 ? regional_settings(*this, false, team_count) : nullptr;
}

SWE_THIRD::SWE_THIRD() : PARENT_COMP(swe_ids::third_level, comp_types::lower_league, 3)
{
    set_calendar_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    // The single stage is the play-off against the pool below; the tables are stages of the
    // divisions.
    set_stage_count(1);
    int32_t position = 0;
    for (const int32_t id : swe_ids::third_divisions)
        set_child(new (std::nothrow) SWE_THIRD_DIVISION(id), position++);
}

STAGE_SETTINGS *SWE_THIRD::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    return stage_index == 0 ? third_playoff_settings(*this, team_count) : nullptr;
}

void SWE_THIRD::child_season_complete(CHILD_COMP *)
{
    create_play_off();
    // The second level's play-offs wait for these tables, so it is asked again as each division
    // ends. Without this call they would not be made when the third level is the last to finish.
    if (auto *second = dynamic_cast<SWE_SECOND *>(find_comp_by_id(swe_ids::second_level)))
        second->create_play_offs();
}

void SWE_THIRD::create_play_off()
{
    // As in the second level, nothing happens until the last table is complete, and a cup that
    // already exists isn't made again.
    if (!are_children_complete(false) || get_stage_list_count() > 0)
        return;
    // The divisions give twelve clubs and the pool twelve more. The pool's 24 strongest are passed
    // over because they take the places of the two clubs each division relegates, so those ranked
    // 25th to 36th enter the cup.
    ARRAY<TEAM *, int16_t> entrants;
    const ARRAY<CHILD_COMP *, int8_t> &divisions = get_children();
    for (int32_t i = 0; i < divisions.get_count(); ++i)
        if (divisions.get(i))
            teams_for(*divisions.get(i), swe_ids::third_playoff, entrants);
    // The level below is never played: its 24 best-known clubs come up, the next twelve
    // play off.
    pick_strongest_teams(swe_ids::lower_pool, 12, 24, entrants);
    CUP_STAGE *stage = nullptr;
    make_play_off_stage(*this, 0, entrants, stage);
    // Each division is given the cup as a virtual stage, since its table holds the rows that the
    // results change.
    for (int32_t i = 0; stage && i < divisions.get_count(); ++i)
        if (divisions.get(i))
            divisions.get(i)->add_virtual_stage(stage, -1);
}
