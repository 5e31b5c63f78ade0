// A rule group's transfer windows and close season, set up afresh for every season year.
// Window days are counted in a cycle of 52 weeks from the first day of a year's fixture
// calendar, so a window keeps its weekdays in every year.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class RULE_GROUP;

// The kinds of window.
namespace window_kinds {
constexpr uint8_t close_season = 5;
} // namespace window_kinds

struct TRANSFER_WINDOW
{
    // Day numbers of the cycle; a window whose start is not before its end runs over the
    // cycle's end.
    int16_t start_day = 0;
    int16_t end_day = 0;
    uint8_t window_kind = 0;
    // The smallest and largest division level served; 255 none.
    uint8_t first_level = 255;
    uint8_t last_level = 255;

    bool contains_day(int16_t day) const;
};

class TRANSFER_RULES
{
public:
    // The length of the cycle of day numbers.
    static constexpr int16_t cycle_days = 364;

    TRANSFER_RULES() = default;
    virtual ~TRANSFER_RULES() = default;
    TRANSFER_RULES(const TRANSFER_RULES &) = delete;
    TRANSFER_RULES &operator=(const TRANSFER_RULES &) = delete;

    // Rebuilds the rules for the season year and fixes the rule group's season dates.
    void setup_for_year(uint16_t season_year);
    // The association's own rules, added through the adders; none in the base.
    virtual void setup_rules(uint16_t season_year) {}
    // The transfer manager's rules for nations that have none of their own.
    void setup_default();

    // The program-wide year whose calendar start the day numbers are counted from.
    static void set_transfer_template_year(uint16_t year);
    static uint16_t get_transfer_template_year();
    // With a weekday 1-7 the date is taken in the year given (a template year) and moved
    // to the nearest such weekday; with 0 the year moves by as many years as the season
    // year lies from the template year. Either way the count comes back into the cycle.
    int16_t date_to_day(int32_t weekday, int32_t day, int32_t month, uint16_t year) const;
    static QV_SHORT_DATE day_to_date(int16_t day);
    // Any count of days into 0 to 364.
    static int16_t bring_into_cycle(int32_t count);

    void add_window(int32_t start_weekday, int32_t start_day, int32_t start_month, uint16_t start_year,
                    int32_t end_weekday, int32_t end_day, int32_t end_month, uint16_t end_year,
                    uint8_t window_kind, uint8_t first_level, uint8_t last_level);
    void add_close_season(int32_t start_weekday, int32_t start_day, int32_t start_month, uint16_t start_year,
                          int32_t end_weekday, int32_t end_day, int32_t end_month, uint16_t end_year);

    // The day after the first close season ends (20 August without one).
    QV_SHORT_DATE get_season_start_date(uint16_t season_year) const;
    // The day before the first close season begins (20 May of the next year without one).
    QV_SHORT_DATE get_season_end_date(uint16_t season_year) const;
    // The month of the day 15 days into the first close season; 5 without one. Kept once
    // worked out.
    uint8_t get_close_season_month();

    RULE_GROUP *get_rule_group() const { return rule_group; }
    void set_rule_group(RULE_GROUP *group) { rule_group = group; }
    uint16_t get_year() const { return year; }
    int8_t get_window_count() const { return windows.get_count(); }
    const TRANSFER_WINDOW *get_window(int32_t index) const { return windows.get(index); }

private:
    const TRANSFER_WINDOW *find_close_season() const;

    DEL_ARRAY<TRANSFER_WINDOW *, int8_t> windows;
    RULE_GROUP *rule_group = nullptr;
    uint8_t close_season_month = 255;
    // The template year until a set-up names a season, so the default rules' dates stay
    // in the years they are given in.
    uint16_t year = 2000;
    uint8_t default_flag = 1;
};
