#include "rules/aut_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/aut_leagues.h"

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;
using association_recipes::template_year_of;

namespace {

constexpr int8_t wednesday = 4;
constexpr int8_t tuesday = 3;
constexpr int8_t friday = 6;
constexpr int8_t sunday = 1;

constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t september = 8;

constexpr int32_t final_round = 20;
constexpr int16_t cup_teams = 60;
constexpr int32_t regional_entrants = 40;
// Extra time, then penalties.
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint16_t penalties = 2;
constexpr uint16_t open_draw = 128;

struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
};

// The first 56 of the list play in the first round; the last four join the 28 winners.
const CUP_ROW cup_rows[] = {
    {7, 56, 28, 56, tuesday, 15, august},    {8, 32, 16, 4, wednesday, 13, september},
    {9, 16, 8, 0, wednesday, 4, april},      {17, 8, 4, 0, wednesday, 11, april},
    {18, 4, 2, 0, wednesday, 18, april},     {final_round, 2, 1, 0, friday, 25, may},
};

const ROUND_DATE cup_dates[] = {
    {1500, wednesday, 6, september, 7, -1, 1, 255, -1},  {1500, wednesday, 4, april, 8, -1, 1, 255, -1},
    {1500, wednesday, 11, april, 9, -1, 1, 255, -1},     {1930, wednesday, 18, april, 17, -1, 1, 255, -1},
    {1930, wednesday, 9, may, 18, -1, 1, 255, -1},       {1500, sunday, 27, may, final_round, -1, 1, 255, -1},
};

// Played in the summer of the template year itself.
const ROUND_DATE super_cup_dates[] = {{2000, friday, 30, june, final_round, -1, 1, 255, -1}};

TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    const COMP *comp = find_comp_by_id(comp_id);
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

// Where a club of the top division stands in the cup's order of last season's finishes,
// from the lowest finisher (largest) to the champion. A club that came up played its last
// season elsewhere: its place there is no finish in this division, and it counts below
// every club that finished here. A club with no finish recorded comes after the champion.
int32_t finish_order(const TEAM *team)
{
    const COMP *last = team->get_last_division();
    if (last && last->get_unique_id() != aut_ids::top_division)
        return INT32_MAX;
    const uint8_t position = team->get_last_position();
    return position == 0 ? -1 : position;
}

void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

} // namespace

AUT_CUP::AUT_CUP() : ACTUAL_COMP(aut_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
}

void AUT_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    select_comp_teams(aut_ids::regional_pool, teams, regional_entrants, -1, true, -1, false);
    pick_random_comp_teams(aut_ids::second_division, &teams, -1, false);

    ARRAY<TEAM *, int16_t> listed;
    pick_random_comp_teams(aut_ids::top_division, &listed, -1, false);
    std::vector<TEAM *> top;
    for (int32_t i = 0; i < listed.get_count(); ++i)
        if (TEAM *team = listed.get(i))
            top.push_back(team);
    std::stable_sort(top.begin(), top.end(), [](const TEAM *a, const TEAM *b) {
        const int32_t first = finish_order(a);
        const int32_t second = finish_order(b);
        return first != second ? first > second : a->get_unique_id() < b->get_unique_id();
    });

    // A shortfall is made up from the clubs outside the leagues before the top division's
    // clubs, so that the last four of a full list, who enter in the second round, stay last
    // season's best.
    association_recipes::complete_entrants(*this, teams, cup_teams - static_cast<int32_t>(top.size()));
    for (TEAM *team : top)
        teams.add(team);
    add_cup_stage(*this, teams);
}

STAGE_SETTINGS *AUT_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 4;
    round.draw_flags = open_draw;
    round.first_match_rules = extra_time_and_penalties;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.fixture_kind = 3;
    round.legs = 1;
    round.replays = 0;
    round.set_prize_money(0, 0, 0);
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        round.set_draw_date(1200, row.draw_day, row.draw_month, template_year_of(row.draw_month), row.draw_weekday);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        // From the quarter-finals on a clash moves the other fixture.
        if (row.stage_name_id == 17)
            round.fixture_kind = 5;
        association_recipes::add_round_on_template_dates(round, row.stage_name_id, final_round);
    }
    return settings;
}

void AUT_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, sizeof cup_dates / sizeof cup_dates[0]);
}

AUT_SUPER_CUP::AUT_SUPER_CUP() : ACTUAL_COMP(aut_ids::super_cup, comp_types::other_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = august;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
}

void AUT_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    const struct
    {
        int32_t comp_id;
        int32_t place;
    } records[] = {{aut_ids::top_division, COMP_HISTORY::winner},
                   {aut_ids::cup, COMP_HISTORY::winner},
                   {aut_ids::top_division, COMP_HISTORY::runner_up},
                   {aut_ids::cup, COMP_HISTORY::runner_up}};
    for (const auto &record : records)
        if (TEAM *team = recorded_team(record.comp_id, record.place))
            teams.add(team);
    // A club that won both leaves the league's runner-up in second place.
    remove_duplicates_and_truncate(teams, 2);
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, teams);
}

STAGE_SETTINGS *AUT_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(final_round, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(final_round);
    round.set_draw_date(1200, 23, june, template_year, friday);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.legs = 1;
    round.replays = 0;
    round.first_match_rules = penalties;
    round.draw_flags = 0;
    round.fixture_kind = 5;
    round.substitution_rule = 9;
    round.set_prize_money(0, 0, 0);
    association_recipes::add_round_on_template_dates(round, final_round, final_round);
    return settings;
}

void AUT_SUPER_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, super_cup_dates, 1, true);
}
