#include "rules/dan_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/dan_leagues.h"

#include <algorithm>
#include <new>
#include <vector>

using association_recipes::template_year;
using association_recipes::template_year_of;

namespace {

constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;

constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

constexpr int16_t cup_teams = 44;
constexpr int32_t first_round = 8;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;

struct CUP_ROW
{
    int32_t stage_name_id;
    // Days after the round before that the draw is made.
    int32_t drawn_after_days;
    int8_t match_weekday;
    int8_t match_day;
    int8_t match_month;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
};

// The first round draws the list's first 24, the second round adds the next 20.
const CUP_ROW cup_rows[] = {
    {first_round, -1, wednesday, 13, september, 24, 12, 24}, {9, 3, wednesday, 11, october, 32, 16, 20},
    {10, 3, wednesday, 8, november, 16, 8, 0},                 {17, 3, wednesday, 11, april, 8, 4, 0},
    {semi_finals, 1, thursday, 26, april, 4, 2, 0},            {final_round, 0, thursday, 31, may, 2, 1, 0},
};

// The place a team's ground lies at, west to east; a team whose ground has no city has
// none.
bool find_ground_x(const TEAM *team, float &x)
{
    const STADIUM *ground = team ? team->get_stadium() : nullptr;
    const CITY *city = ground ? ground->get_city() : nullptr;
    if (!city)
        return false;
    x = city->location_x;
    return true;
}

} // namespace

DAN_CUP::DAN_CUP() : ACTUAL_COMP(dan_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    // The final's legs lie after the window's end: they are laid and played on their days
    // all the same.
    window_end_month = may;
    window_end_year_offset = 1;
    set_stage_count(1);
}

void DAN_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(dan_ids::second_division, &teams, -1, false);
    pick_random_comp_teams(dan_ids::first_division, &teams, -1, false);
    pick_random_comp_teams(dan_ids::top_division, &teams, -1, false);
    // With 44 league clubs or more there is nothing to make up: a count of none or fewer
    // would ask for every club there is.
    const int32_t shortfall = cup_teams - teams.get_count();
    if (shortfall > 0) {
        const NATION *nation = get_nation();
        select_comp_teams(association_recipes::non_league_pool_id, teams, shortfall,
                          nation ? nation->get_unique_id() : -1, false, dan_ids::second_division, false);
    }
    if (teams.get_count() >= 2) {
        std::vector<TEAM *> order;
        for (int32_t i = 0; i < teams.get_count(); ++i)
            order.push_back(teams.get(i));
        // Highest first coordinate first, grounds without a city last, ties by unique id.
        std::stable_sort(order.begin(), order.end(), [](const TEAM *a, const TEAM *b) {
            float ax = 0.0f;
            float bx = 0.0f;
            const bool a_placed = find_ground_x(a, ax);
            const bool b_placed = find_ground_x(b, bx);
            if (a_placed != b_placed)
                return a_placed;
            if (a_placed && ax != bx)
                return ax > bx;
            return a->get_unique_id() < b->get_unique_id();
        });
        for (int32_t i = 0; i < teams.get_count(); ++i)
            teams.set(order[static_cast<size_t>(i)], i, false);
    }
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *DAN_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    // The stage's settings name 44 clubs whatever count is asked for.
    settings->team_count = cup_teams;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 6;
    round.draw_flags = cup_draw_flags::lower_league_at_home;
    round.fixture_kind = 5;
    round.first_match_rules = 0;
    round.second_match_rules = 3;
    round.replays = 1;
    round.legs = 1;
    int32_t previous = -1;
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        if (previous == -1)
            round.set_draw_date(1200, 11, september, template_year, monday);
        else
            round.set_draw_date_after_round(row.stage_name_id == final_round ? 2000 : 1200, previous,
                                            row.drawn_after_days);
        round.set_match_date(1500, row.match_day, row.match_month, template_year_of(row.match_month),
                             row.match_weekday, false);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        if (row.stage_name_id == semi_finals) {
            // Two legs a fortnight apart.
            round.legs = 2;
            round.days_between_legs = 14;
            round.second_leg_kick_off = 1500;
            round.second_match_rules = 15;
            round.third_match_rules = 0;
            round.replays = 0;
        }
        if (row.stage_name_id == final_round) {
            round.venue_code = venue_codes::national_ground;
            round.draw_flags = 0;
            round.substitution_rule = 1;
        }
        round.add_to_settings();
        previous = row.stage_name_id;
    }
    return settings;
}
