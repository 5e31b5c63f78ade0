// Wages are kept per week; the player chooses whether they are shown per week, per
// month or per year, one choice for the whole program.
#pragma once

#include <cstdint>

enum : uint8_t
{
    wage_period_week = 1,
    wage_period_month = 2,
    wage_period_year = 3,
};

// 1 per week (the start), 2 per month, 3 per year.
uint8_t get_wage_display_period();
// A period outside 1-3 is taken as per week.
void set_wage_display_period(uint8_t period);
