#include "rules/eng_cups.h"

#include "foundation/qv_date.h"
#include "rules/eng_leagues.h"

namespace {

constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t april = 3;
constexpr uint8_t may = 4;
constexpr uint8_t august = 7;
constexpr uint8_t october = 9;

} // namespace

ENG_CUP::ENG_CUP(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
                 int8_t last_offset)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = 0;
}

ENG_FA_CUP::ENG_FA_CUP() : ENG_CUP(eng_ids::fa_cup, comp_types::national_cup, october, 0, may, 1) {}

ENG_LEAGUE_CUP::ENG_LEAGUE_CUP() : ENG_CUP(eng_ids::league_cup, comp_types::league_cup, august, 0, february, 1)
{
    QV_SHORT_DATE first_of_july;
    first_of_july.set_date(1, 6, 2000, 0);
    set_start_day(first_of_july.get_day_of_year());
    set_start_year_offset(0);
}

ENG_CHARITY::ENG_CHARITY() : ENG_CUP(eng_ids::charity_shield, comp_types::super_cup, august, 0, august, 0) {}

ENG_VANS_TROPHY::ENG_VANS_TROPHY() : ENG_CUP(eng_ids::vans_trophy, comp_types::other_cup, october, 0, april, 1)
{
    set_stage_count(3);
}

ENG_FA_TROPHY::ENG_FA_TROPHY() : ENG_CUP(eng_ids::fa_trophy, comp_types::other_cup, january, 1, may, 1) {}
