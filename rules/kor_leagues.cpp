/*
 * Sets up South Korea's top league as a competition with a single stage, one table played from
 * March to November. The constructor fixes the window, create_first_stages adds the table, and
 * create_stage_settings fills in a recipe that shared league code turns into settings. A season
 * check decides whether the league is held at all.
 */
#include "rules/kor_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "rules/association_recipes.h"
#include "rules/calendar_seasons.h"

#include <iterator>

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t march = 2;
constexpr int8_t november = 10;

constexpr int16_t league_teams = 12;

} // namespace

KOR_LEAGUE::KOR_LEAGUE() : ACTUAL_COMP(kor_ids::league, comp_types::top_league, 0)
{
    window_start_month = march;
    window_start_year_offset = 0;
    window_end_month = november;
    window_end_year_offset = 0;
    fixture_rules_index = 1;
    set_stage_count(1);
}

bool KOR_LEAGUE::is_held_this_season() const
{
    return calendar_seasons::held_after_2002(get_season_year());
}

void KOR_LEAGUE::create_first_stages(bool)
{
    set_stage_count(1);
    association_recipes::add_league_table(*this);
}

STAGE_SETTINGS *KOR_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The recipe takes the slots and their number as separate members, so the number is computed
    // from this array.
    static const association_recipes::KICK_OFF_SLOT kick_offs[] = {
        {saturday, -1}, {sunday, -1}, {wednesday, -1}};
    association_recipes::LEAGUE_RECIPE recipe = {league_teams,
                                                 {tie_rules::goal_difference, tie_rules::goals_scored, 255},
                                                 league_flags::title,
                                                 0,
                                                 0,
                                                 0,
                                                 -1,
                                                 -1,
                                                 false,
                                                 false,
                                                 {saturday, 25, march},
                                                 {saturday, 18, november},
                                                 kick_offs,
                                                 static_cast<int32_t>(std::size(kick_offs)),
                                                 nullptr,
                                                 0,
                                                 nullptr,
                                                 0};
    // Both dates above then belong to one year, 25 March to 18 November, with no turn of the year
    // between them.
    recipe.calendar_year = true;
    // Four meetings with each of 11 opponents give a club 44 matches, 264 in the whole league.
    recipe.meetings = 4;
    // Twelve clubs, whatever the count asked for.
    int16_t twelve = league_teams;
    // The builder takes its count by reference, so it is given the local copy. The caller's
    // team_count is written only when it came in as -1; any other value goes back as it was.
    STAGE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, twelve);
    if (team_count == -1)
        team_count = league_teams;
    return settings;
}
