/*
 * Keeps the chosen wage period in one variable, which the setter holds within 1 to 3: 0 or 4
 * becomes 1.
 */
#include "database/wage_text.h"

namespace {

uint8_t wage_display_period = wage_period_week;

} // namespace

uint8_t get_wage_display_period()
{
    return wage_display_period;
}

void set_wage_display_period(uint8_t period)
{
    wage_display_period = period >= wage_period_week && period <= wage_period_year
                              ? period
                              : static_cast<uint8_t>(wage_period_week);
}
