#include "competitions/transfer_rules.h"

#include "competitions/calendar_year.h"
#include "competitions/rule_group.h"

namespace {

// The template year and its calendar start, shared by every set of rules.
uint16_t template_year = 2000;
QV_SHORT_DATE template_year_start = get_calendar_year_start(2000);

} // namespace

bool TRANSFER_WINDOW::contains_day(int16_t day) const
{
    if (start_day < end_day)
        return day >= start_day && day <= end_day;
    return day >= start_day || day <= end_day;
}

void TRANSFER_RULES::setup_for_year(uint16_t season_year)
{
    windows.clear(true, false);
    year = season_year;
    setup_rules(season_year);
    if (rule_group) {
        rule_group->set_season_start(get_season_start_date(season_year));
        rule_group->set_season_end(get_season_end_date(season_year));
    }
}

void TRANSFER_RULES::setup_default()
{
    set_transfer_template_year(2000);
    add_window(3, 6, 5, 2000, 6, 30, 8, 2000, 1, 255, 255);
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, 255, 255);
    add_close_season(3, 6, 5, 2001, 7, 19, 7, 2001);
    default_flag = 1;
}

void TRANSFER_RULES::set_transfer_template_year(uint16_t year)
{
    if (year == template_year)
        return;
    template_year = year;
    template_year_start = get_calendar_year_start(year);
}

uint16_t TRANSFER_RULES::get_transfer_template_year()
{
    return template_year;
}

int16_t TRANSFER_RULES::bring_into_cycle(int32_t count)
{
    if (count >= 365)
        count -= cycle_days * (1 + (count - 365) / cycle_days);
    // A calendar that starts after 1 January gives the first days of January negative
    // counts; they belong to the end of the cycle.
    if (count < 0) {
        count %= cycle_days;
        if (count < 0)
            count += cycle_days;
    }
    return static_cast<int16_t>(count);
}

int16_t TRANSFER_RULES::date_to_day(int32_t weekday, int32_t day, int32_t month, uint16_t date_year) const
{
    QV_SHORT_DATE date;
    if (weekday != 0) {
        date.set_date(day, month, date_year, weekday);
        return bring_into_cycle(date.get_days_since(template_year_start));
    }
    const uint16_t shifted = static_cast<uint16_t>(date_year + (year - template_year));
    date.set_date(day, month, shifted, 0);
    return bring_into_cycle(date.get_days_since(get_calendar_year_start(shifted)));
}

QV_SHORT_DATE TRANSFER_RULES::day_to_date(int16_t day)
{
    return template_year_start.add_days(day);
}

void TRANSFER_RULES::add_window(int32_t start_weekday, int32_t start_day, int32_t start_month,
                                uint16_t start_year, int32_t end_weekday, int32_t end_day, int32_t end_month,
                                uint16_t end_year, uint8_t window_kind, uint8_t first_level,
                                uint8_t last_level)
{
    auto *window = new TRANSFER_WINDOW;
    window->start_day = date_to_day(start_weekday, start_day, start_month, start_year);
    window->end_day = date_to_day(end_weekday, end_day, end_month, end_year);
    window->window_kind = window_kind;
    window->first_level = first_level;
    window->last_level = last_level;
    if (windows.add(window) < 0)
        delete window;
}

void TRANSFER_RULES::add_close_season(int32_t start_weekday, int32_t start_day, int32_t start_month,
                                      uint16_t start_year, int32_t end_weekday, int32_t end_day,
                                      int32_t end_month, uint16_t end_year)
{
    add_window(start_weekday, start_day, start_month, start_year, end_weekday, end_day, end_month, end_year,
               window_kinds::close_season, 255, 255);
}

const TRANSFER_WINDOW *TRANSFER_RULES::find_close_season() const
{
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        const TRANSFER_WINDOW *window = windows.get(i);
        if (window && window->window_kind == window_kinds::close_season)
            return window;
    }
    return nullptr;
}

QV_SHORT_DATE TRANSFER_RULES::get_season_start_date(uint16_t season_year) const
{
    const TRANSFER_WINDOW *close = find_close_season();
    if (!close) {
        QV_SHORT_DATE date;
        date.set_date(20, 7, season_year, 0);
        return date;
    }
    return get_calendar_year_start(season_year).add_days(static_cast<int16_t>(close->end_day + 1));
}

QV_SHORT_DATE TRANSFER_RULES::get_season_end_date(uint16_t season_year) const
{
    const TRANSFER_WINDOW *close = find_close_season();
    if (!close) {
        QV_SHORT_DATE date;
        date.set_date(20, 4, static_cast<uint16_t>(season_year + 1), 0);
        return date;
    }
    // A close season inside one calendar year ends a season that began the year before.
    const uint16_t base = close->start_day < close->end_day ? static_cast<uint16_t>(season_year + 1) : season_year;
    return get_calendar_year_start(base).add_days(static_cast<int16_t>(close->start_day - 1));
}

uint8_t TRANSFER_RULES::get_close_season_month()
{
    if (close_season_month != 255)
        return close_season_month;
    const TRANSFER_WINDOW *close = find_close_season();
    close_season_month =
        close ? static_cast<uint8_t>(day_to_date(static_cast<int16_t>(close->start_day + 15)).get_month()) : 5;
    return close_season_month;
}
