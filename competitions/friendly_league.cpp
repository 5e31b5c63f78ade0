/*
 * Sets up the friendly league as a single league stage and supplies the settings for it.
 * create_first_stages adds the stage with index 0, and create_stage_settings answers for that
 * index alone, with three points for a win and three match dates counted from the start date.
 */
#include "competitions/friendly_league.h"

#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/proposed_friendly.h"

namespace {

constexpr uint8_t slot_1500 = 37;
// The matches are played at the competition's own ground.
constexpr uint8_t own_ground = 4;
constexpr uint8_t goal_difference = 0;
constexpr uint8_t goals_scored = 1;

} // namespace

uint8_t FRIENDLY_LEAGUE::get_friendly_kind() const
{
    return friendly_kinds::league;
}

void FRIENDLY_LEAGUE::create_first_stages(bool start)
{
    add_first_stage(new LEAGUE_STAGE(0, entrants, nullptr));
}

STAGE_SETTINGS *FRIENDLY_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // A count of -1 is filled in for the caller; another value is left as it came.
    if (team_count == -1)
        team_count = 4;
    auto *settings = new LEAGUE_SETTINGS;
    settings->match_rules = match_rules;
    // Four sides meeting once make 6 matches, two for each of the three dates added below.
    settings->meetings = 1;
    settings->team_count = 4;
    settings->add_tie_rule(goal_difference);
    settings->add_tie_rule(goals_scored);
    settings->win_points = 3;
    settings->substitution_rule = 18;
    settings->fixture_kind = 1;
    settings->flags = 1;
    LEAGUE_DATE_BUILDER dates(start_date.get_year(), *this, *settings);
    // Each day's first match kicks off in the evening, the other in the afternoon.
    dates.add_offset_date(0, 1930, own_ground);
    for (int16_t day = 0; day < 3; ++day)
        dates.add_date(get_match_date(day, slot_1500), own_ground);
    return settings;
}
