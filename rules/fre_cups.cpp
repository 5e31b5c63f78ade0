#include "rules/fre_cups.h"

#include "rules/fre_leagues.h"

namespace {

constexpr uint8_t april = 3;
constexpr uint8_t may = 4;
constexpr uint8_t july = 6;
constexpr uint8_t october = 9;
constexpr uint8_t november = 10;

} // namespace

FRE_CUP_BASE::FRE_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset,
                           uint8_t last_month, int8_t last_offset)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = 0;
}

FRE_CUP::FRE_CUP() : FRE_CUP_BASE(fre_ids::cup, comp_types::national_cup, november, 0, may, 1)
{
    // Only the winner takes the cup's continental place.
    set_cup_place_mode(0);
}

FRE_LIGUE_CUP::FRE_LIGUE_CUP() : FRE_CUP_BASE(fre_ids::league_cup, comp_types::other_cup, october, 0, april, 1)
{
    set_cup_place_mode(0);
}

FRE_CHARITY_CUP::FRE_CHARITY_CUP() : FRE_CUP_BASE(fre_ids::super_cup, comp_types::other_cup, july, 0, july, 0) {}
