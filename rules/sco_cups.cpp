#include "rules/sco_cups.h"

#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "rules/sco_leagues.h"

namespace {

constexpr uint8_t march = 2;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t october = 9;
constexpr uint8_t december = 11;

} // namespace

SCO_CUP_BASE::SCO_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset,
                           uint8_t last_month, int8_t last_offset)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = 0;
    discipline_rules_index = 1;
}

SCO_CUP::SCO_CUP() : SCO_CUP_BASE(sco_ids::scottish_cup, comp_types::national_cup, december, 0, june, 1) {}

SCO_LEAGUE_CUP::SCO_LEAGUE_CUP() : SCO_CUP_BASE(sco_ids::league_cup, comp_types::other_cup, july, 0, march, 1)
{
    QV_SHORT_DATE thirtieth_of_june;
    thirtieth_of_june.set_date(30, june, 2000, 0);
    set_start_day(thirtieth_of_june.get_day_of_year());
    set_start_year_offset(0);
}

bool SCO_LEAGUE_CUP::save_extra(DATA_STREAM &stream) const
{
    return stream.write_char(late_entrants);
}

bool SCO_LEAGUE_CUP::load_extra(DATA_STREAM &stream)
{
    return stream.read_char(late_entrants);
}

SCO_CHAL_CUP::SCO_CHAL_CUP() : SCO_CUP_BASE(sco_ids::challenge_cup, comp_types::other_cup, august, 0, october, 0) {}
