#include "rules/ger_cups.h"

#include "rules/ger_leagues.h"

namespace {

constexpr uint8_t may = 4;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;

} // namespace

GER_CUP_BASE::GER_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset,
                           uint8_t last_month, int8_t last_offset, int8_t fixture_rules)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = fixture_rules;
}

GER_CUP::GER_CUP() : GER_CUP_BASE(ger_ids::cup, comp_types::national_cup, august, 0, may, 1, 2) {}

GER_LEAGUE_CUP::GER_LEAGUE_CUP() : GER_CUP_BASE(ger_ids::league_cup, comp_types::other_cup, july, 0, august, 0, 7) {}
