/*
 * Builds the German leagues from constant recipes. The first and second divisions are ordinary
 * single-table leagues run by GER_LEAGUE, and the second also applies a points deduction in the
 * first season. The regional level is a parent competition without a table of its own, whose two
 * children, north and south, each play a league. The children share one recipe and adjust a copy
 * of it, because they start with unequal numbers of teams and have to be brought to the same size.
 */
#include "rules/ger_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TEMPLATE_DAY;
using association_recipes::TV_SLOT;

namespace {

// Marks an unused place in a recipe's list of tie-breakers.
constexpr uint8_t none = 255;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

// Weekdays count from Sunday as 1, and the months below from January as 0.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

// Six substitutes.
constexpr uint8_t six_substitutes = 15;
// The regular size of a regional division, used both by the recipe and by get_team_count_change,
// so the two cannot drift apart.
constexpr int16_t regional_teams = 18;

const KICK_OFF_SLOT first_kick_offs[] = {{saturday, 1530}, {wednesday, 2000}};
const KICK_OFF_SLOT second_kick_offs[] = {{sunday, -1}, {wednesday, -1}};
const KICK_OFF_SLOT regional_kick_offs[] = {{sunday, 1400}, {wednesday, 2000}};

const TV_SLOT first_tv[] = {{saturday, 2, 1730, sunday, 2, 0}};
const TV_SLOT second_tv[] = {{sunday, 2, 1930, sunday, 2, 0}, {sunday, 1, 1930, friday, 2, 0}};

constexpr TEMPLATE_DAY break_first = {monday, 18, december};
constexpr TEMPLATE_DAY break_last = {friday, 26, january};

// Movement between the levels has to balance: three go down here and three come up from the second
// division, which in turn sends four down against two up from each of the two regional divisions.
const LEAGUE_RECIPE first_division = {18, {goal_difference, goals_scored, none}, 1, 0, 0, 3, -1,
                                      ger_ids::second_division, false, false, {saturday, 12, august},
                                      {saturday, 19, may}, first_kick_offs, 2, nullptr, 0, first_tv, 1,
                                      1, break_first, break_last, -1, six_substitutes};
const LEAGUE_RECIPE second_division = {18, {goal_difference, goals_scored, none}, 3, 3, 0, 4,
                                       ger_ids::first_division, ger_ids::regional, false, false,
                                       {sunday, 13, august}, {sunday, 20, may}, second_kick_offs, 2, nullptr, 0,
                                       second_tv, 2, 1, break_first, break_last, -1, six_substitutes};
const LEAGUE_RECIPE regional_division = {regional_teams, {goal_difference, goals_scored, none}, 19, 2, 0, 4,
                                         ger_ids::second_division, association_recipes::non_league_pool_id, false,
                                         false, {sunday, 30, july}, {sunday, 10, june}, regional_kick_offs, 2,
                                         nullptr, 0, nullptr, 0, 1, break_first, break_last, -1,
                                         six_substitutes};

} // namespace

// Only a reference to the recipe is stored, so the recipe must live as long as the competition, as
// the constants above do.
GER_LEAGUE::GER_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, const LEAGUE_RECIPE &recipe,
                       int8_t fixture_rules)
    : ACTUAL_COMP(unique_id, type_code, level), recipe(recipe)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = fixture_rules;
}

void GER_LEAGUE::create_first_stages(bool start)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, 0, true);
    // Null when memory runs out, in which case the league has no stage 0. GER_SECOND and
    // get_team_count_change allow for that.
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !add_stage(table, true))
        delete table;
}

STAGE_SETTINGS *GER_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

GER_FIRST::GER_FIRST() : GER_LEAGUE(ger_ids::first_division, comp_types::top_league, 0, first_division, 6) {}

GER_SECOND::GER_SECOND() : GER_LEAGUE(ger_ids::second_division, comp_types::lower_league, 1, second_division, 8) {}

void GER_SECOND::create_first_stages(bool start)
{
    // The base call has to come first, since it creates the table that the deduction is applied
    // to.
    GER_LEAGUE::create_first_stages(start);
    if (get_season_year() != ger_ids::first_season)
        return;
    // Null if the table was not created; the loop condition tests it, so nothing is deducted then.
    auto *table = dynamic_cast<LEAGUE_STAGE *>(get_stage(0));
    for (int32_t i = 0; table && i < table->get_team_count(); ++i) {
        const LEAGUE_TEAM *row = table->get_row(i);
        const TEAM *team = row ? row->team : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        // The match is made on the club's id, but the deduction is entered under the id of its
        // team in the table.
        if (club && club->get_unique_id() == ger_ids::club_with_deduction) {
            table->deduct_points(team->get_unique_id(), 6);
            // One club is concerned, so the search ends at its row and the six points come off
            // once.
            return;
        }
    }
}

GER_REGIONAL_DIVISION::GER_REGIONAL_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    // A starting value; create_first_stages replaces it according to the season.
    fixture_rules_index = 3;
}

void GER_REGIONAL_DIVISION::create_first_stages(bool start)
{
    const uint16_t year = get_season_year();
    // The season picks the rule set: 2002 gives 3, 2003 gives 4 and any other year 5. It is set
    // again whenever the stages are created, because the same object serves several seasons.
    fixture_rules_index = static_cast<int8_t>(year == 2002 ? 3 : year == 2003 ? 4 : 5);
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, 0, true);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !add_stage(table, true))
        delete table;
}

STAGE_SETTINGS *GER_REGIONAL_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The two divisions are the same class and differ by id; whatever is not the north is treated
    // as the south.
    const bool north = get_unique_id() == ger_ids::regional_north;
    const bool first_season = get_season_year() == ger_ids::first_season;
    // A copy, so that the changes below reach neither the other division nor later seasons.
    LEAGUE_RECIPE recipe = regional_division;
    if (first_season) {
        // The unequal relegation evens out the sizes. With two going up from each, the north loses
        // 5 of 17 and the south 7 of 19, which leaves 12 in both, the same as 18 less 6 in a
        // regular season.
        recipe.default_teams = north ? 17 : 19;
        recipe.relegation_places = north ? 3 : 5;
    }
    // The south finishes two weeks before the north, whose last round stays on 10 June.
    if (!north)
        recipe.last_round = {sunday, 27, may};
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

int8_t GER_REGIONAL_DIVISION::get_team_count_change() const
{
    const auto *table = dynamic_cast<const LEAGUE_STAGE *>(get_stage(0));
    if (!table)
        return 0;
    // Measured from the actual table, not the recipe: 17 teams give 1, 19 give -1 and 18 give 0.
    // Without a table the answer is 0, meaning no change.
    return static_cast<int8_t>(regional_teams - table->get_team_count());
}

GER_REGIONAL::GER_REGIONAL() : PARENT_COMP(ger_ids::regional, comp_types::lower_league, 2)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    // The parent plays no matches itself, so it has no stages; the tables belong to the children.
    set_stage_count(0);
    // The id passed here is what later tells a child whether it is the north or the south.
    set_child(new (std::nothrow) GER_REGIONAL_DIVISION(ger_ids::regional_north), 0);
    set_child(new (std::nothrow) GER_REGIONAL_DIVISION(ger_ids::regional_south), 1);
}
