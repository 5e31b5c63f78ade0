#pragma once

#include "platform/dynlib.h"

#include <cstdint>

class ACTUAL_COMP;
class RULE_GROUP;
struct RESERVE_LEAGUE_INFO;

// What every association's entry points share when they bind a group.
namespace group_binding {

// Adds a competition to the group's list; one that could not be made is left out.
void add_comp(RULE_GROUP *group, ACTUAL_COMP *comp);

// A reserve-league definition played on Saturday at noon between the two days (day of
// month, month index); none is left alone.
void set_saturday_reserve_dates(RESERVE_LEAGUE_INFO *info, uint8_t first_day, uint8_t first_month, uint8_t last_day,
                                uint8_t last_month);

// An entry point's function as the registry keeps it.
template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

} // namespace group_binding
