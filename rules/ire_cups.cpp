#include "rules/ire_cups.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/data_stream.h"
#include "rules/ire_leagues.h"

namespace {

constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t march = 2;
constexpr uint8_t april = 3;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
constexpr uint8_t november = 10;

constexpr int8_t league_rules_set = 0;
constexpr int8_t cup_rules_set = 1;

} // namespace

IRE_CUP::IRE_CUP(int32_t unique_id, uint8_t type_code, int8_t level, uint8_t first_month, uint8_t last_month,
                 int8_t last_offset, int8_t fixture_rules_set)
    : ACTUAL_COMP(unique_id, type_code, level)
{
    window_start_month = first_month;
    window_start_year_offset = 0;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = fixture_rules_set;
    discipline_rules_index = 0;
    set_stage_count(1);
}

void IRE_CUP::set_later_window(uint8_t first_month, uint8_t last_month)
{
    later_first_month = first_month;
    later_last_month = last_month;
}

void IRE_CUP::adjust_season_window()
{
    if (get_season_year() == ire_ids::first_season || later_first_month == 255)
        return;
    window_start_month = later_first_month;
    window_start_year_offset = 0;
    window_end_month = later_last_month;
    window_end_year_offset = 0;
}

IRE_SENIOR_CHAL_CUP::IRE_SENIOR_CHAL_CUP()
    : IRE_CUP(ire_ids::senior_cup, comp_types::national_cup, -1, june, november, 0, cup_rules_set)
{
}

bool IRE_SENIOR_CHAL_CUP::choose_venue(FIXTURE *fixture, uint8_t &)
{
    return ire_choose_ground(fixture, ire_ids::national_ground);
}

IRE_LEAGUE_CUP::IRE_LEAGUE_CUP()
    : IRE_CUP(ire_ids::league_cup, comp_types::other_cup, 0, march, august, 0, league_rules_set)
{
    set_stage_count(0);
}

void IRE_LEAGUE_CUP::create_first_stages(bool)
{
    if (get_season_year() == ire_ids::first_season) {
        set_stage_count(0);
        return;
    }
    set_stage_count(2);
}

IRE_FIRST_CUP::IRE_FIRST_CUP()
    : IRE_CUP(ire_ids::first_division_cup, comp_types::other_cup, -1, july, september, 0, cup_rules_set)
{
    set_stage_count(2);
}

void IRE_FIRST_CUP::create_first_stages(bool)
{
    if (get_season_year() != ire_ids::first_season) {
        set_stage_count(0);
        return;
    }
    set_stage_count(2);
}

uint8_t IRE_FIRST_CUP::get_draw_section(TEAM *team)
{
    const CLUB *club = team ? team->get_club() : nullptr;
    if (!club)
        return 255;
    const int32_t id = club->get_unique_id();
    for (const int32_t member : {587, 589, 114809, 120533, 129380, 560759})
        if (id == member)
            return 1;
    for (const int32_t member : {592, 593, 595, 598, 559492, 1300918})
        if (id == member)
            return 0;
    return 255;
}

bool IRE_FIRST_CUP::save_extra(DATA_STREAM &stream) const
{
    return stream.write_char(draw_method);
}

bool IRE_FIRST_CUP::load_extra(DATA_STREAM &stream)
{
    return stream.read_char(draw_method);
}

IRE_PRESIDENT_CUP::IRE_PRESIDENT_CUP()
    : IRE_CUP(ire_ids::president_cup, comp_types::super_cup, -1, july, july, 0, cup_rules_set)
{
    set_later_window(february, february);
}

bool IRE_PRESIDENT_CUP::choose_venue(FIXTURE *fixture, uint8_t &)
{
    return ire_choose_ground(fixture, ire_ids::national_ground);
}

IRE_MUNSTER_CUP::IRE_MUNSTER_CUP()
    : IRE_CUP(ire_ids::munster_cup, comp_types::other_cup, -1, august, january, 1, cup_rules_set)
{
    set_later_window(march, august);
}

bool IRE_MUNSTER_CUP::choose_venue(FIXTURE *fixture, uint8_t &)
{
    return ire_choose_ground(fixture, ire_ids::munster_ground);
}

IRE_LEINSTER_CUP::IRE_LEINSTER_CUP()
    : IRE_CUP(ire_ids::leinster_cup, comp_types::other_cup, -1, august, november, 0, cup_rules_set)
{
    set_later_window(april, august);
}
