/*
 * Does the calendar arithmetic on a day of the year, counted from 0 for 1 January, and a year,
 * with a quarter-hour slot on top for QV_DATE. Month and day of the month are looked up from
 * tables and the weekday comes from a formula, so nothing but day, year and slot is stored. Shifts
 * by days go through move_days, which carries them over year ends. The stream readers check their
 * ranges before they change the date, while set_from_value takes its bits as they are.
 */
#include "foundation/qv_date.h"

#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"

namespace {

// For each month, the day of the year of its first day minus one.
constexpr int16_t common_year_months[12] = {-1, 30, 58, 89, 119, 150, 180, 211, 242, 272, 303, 333};
// One higher than the common table from March on, for 29 February: day 60 is 1 March in a leap
// year (60 - 59) and 2 March in a common one (60 - 58).
constexpr int16_t leap_year_months[12] = {-1, 30, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The month of each day of the year, common years first, worked out from the tables
// above as get_month's walk does: every person's age asks it twice, many times a day.
// A day before the first or after the last falls in the first or the last month, as at
// either end of the year.
constexpr int32_t month_days = 367;
// Row 0 serves common years and row 1 leap years. The table is filled at compile time, so
// get_month needs only a clamp and a lookup.
struct MONTH_OF_DAY
{
    int8_t month[2][month_days] = {};
};
constexpr MONTH_OF_DAY make_month_of_day()
{
    MONTH_OF_DAY made;
    for (int32_t leap = 0; leap < 2; ++leap) {
        const int16_t *table = leap ? leap_year_months : common_year_months;
        for (int32_t day = 0; day < month_days; ++day) {
            // Stops at the last month whose entry lies below the day. Day 59 of a common year
            // passes 30 and 58 and gives 2 (March); in a leap year 59 < 59 fails and it stays at
            // 1, which is 29 February.
            int32_t month = 0;
            while (month < 11 && table[month + 1] < day)
                ++month;
            made.month[leap][day] = static_cast<int8_t>(month);
        }
    }
    return made;
}
constexpr MONTH_OF_DAY month_of_day = make_month_of_day();

// Slot 0 and four quarter hours for each of the 18 hours from 06:00 on: 1 + 18 * 4.
constexpr int32_t slots_per_day = 73;
constexpr int32_t last_slot = 72;

const char *const day_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char *const short_day_names[7] = {
    "Sun<short for Sunday>", "Mon<short for Monday>", "Tue<short for Tuesday>", "Wed<short for Wednesday>",
    "Thu<short for Thursday>", "Fri<short for Friday>", "Sat<short for Saturday>",
};
const char *const month_names[12] = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
};
// May carries no note because its short form is the whole name, so both tables give translate the
// same text for it.
const char *const short_month_names[12] = {
    "Jan<short for January>", "Feb<short for February>", "Mar<short for March>", "Apr<short for April>",
    "May", "Jun<short for June>", "Jul<short for July>", "Aug<short for August>",
    "Sep<short for September>", "Oct<short for October>", "Nov<short for November>", "Dec<short for December>",
};

const int16_t *month_table(uint16_t year)
{
    return QV_SHORT_DATE::is_leap_year(year) ? leap_year_months : common_year_months;
}

int32_t year_length(int32_t year)
{
    return QV_SHORT_DATE::is_leap_year(static_cast<uint16_t>(year)) ? 366 : 365;
}

// Division and remainder that round down, so that the weekday rule also holds for
// years before 1600, counted back in the same calendar.
int32_t floor_div(int32_t a, int32_t b)
{
    // C++ division truncates toward zero: for 1599, -1 / 4 gives 0, and the correction makes it
    // -1.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

int32_t positive_mod(int32_t a, int32_t b)
{
    // The remainder takes the sign of a, so -3 % 7 is -3 and becomes 4. b must be positive.
    const int32_t r = a % b;
    return r < 0 ? r + b : r;
}

// The day of year and year n days on (or back, for a negative n), across years of
// 365 and 366 days.
void move_days(int16_t &day, uint16_t &year, int32_t n)
{
    // Added in 32 bits, since day and n together can pass the 16-bit range. Day 364 of 2003 plus 1
    // is 365, beyond that year's last day, so 365 is taken off and day 0 of 2004 remains.
    int32_t d = day + n;
    int32_t y = year;
    while (d > year_length(y) - 1) {
        d -= year_length(y);
        ++y;
    }
    // Going back adds the length of the year being entered, so the year must be stepped first: day
    // 0 of 2005 less 1 is -1 + 366 = 365, 31 December 2004.
    while (d < 0) {
        --y;
        d += year_length(y);
    }
    day = static_cast<int16_t>(d);
    year = static_cast<uint16_t>(y);
}

bool contains(const char *format, const char *word)
{
    return RAW_STRING(format).find(RAW_STRING(word), 0, true) >= 0;
}

} // namespace

uint8_t QV_SHORT_DATE::get_text(RAW_STRING &output, const char *format) const
{
    // A null format counts as an empty one and so prints the short form.
    const RAW_STRING f(format ? format : "");
    auto is = [&f](const char *name) { return f.equals(RAW_STRING(name)); };
    const int32_t month = get_month();
    RAW_STRING day_name;
    RAW_STRING month_name;
    if (f.is_empty() || is("short")) {
        // The template goes in before the values, because the insert calls fill its numbered
        // places. Numbers and strings are numbered separately, so number#1 and string#1 are
        // different places.
        output.translate("<%number#1 day of month>.<%number#2 month>.<%number#3 year>", 0);
        output.insert_number(1, get_day_of_month());
        output.insert_number(2, month + 1);
        output.insert_number(3, year);
    } else if (is("short_day")) {
        get_day_name(day_name, get_day_of_week(), true);
        output.translate("<%string#1 - day>, <%number#1 day of month>.<%number#2 month>.<%number#3 year>", 0);
        output.insert_string(1, day_name);
        output.insert_number(1, get_day_of_month());
        output.insert_number(2, month + 1);
        output.insert_number(3, year);
    } else if (is("day")) {
        get_day_name(output, get_day_of_week(), false);
    } else if (is("short_month_and_year") || is("month_and_year")) {
        const bool short_name = is("short_month_and_year");
        get_month_name(month_name, month, short_name);
        output.translate(short_name ? "<%string#1 - short month(e.g.Nov)> <%number#1 - year>"
                                    : "<%string#1 - month(e.g.November)> <%number#1 - year>",
                         0);
        output.insert_string(1, month_name);
        output.insert_number(1, year);
    } else if (is("long_no_day")) {
        get_month_name(month_name, month, false);
        output.translate("<%number#1-nth day of month> <%string#2 month> <%number#2 year>", 0);
        output.insert_number(1, get_day_of_month());
        output.insert_string(2, month_name);
        output.insert_number(2, year);
    } else if (is("long") || is("medium_no_year")) {
        const bool long_form = is("long");
        get_day_name(day_name, get_day_of_week(), !long_form);
        get_month_name(month_name, month, !long_form);
        output.translate(long_form ? "<%string#1 day of month> <%number#1-nth day of month> <%string#2 month> <%number#2 year>"
                                   : "<%string#1 day of month> <%number#1-nth day of month> <%string#2 month>",
                         0);
        output.insert_string(1, day_name);
        output.insert_number(1, get_day_of_month());
        output.insert_string(2, month_name);
        if (long_form)
            output.insert_number(2, year);
    }
    return 0;
}

const char *QV_SHORT_DATE::get_type_name() const
{
    // The word by which templates ask for such a value, as in "<%date#1-short_day>"; the templates
    // of get_relative_text depend on it.
    return "date";
}

bool QV_SHORT_DATE::pack(DATA_STREAM &stream) const
{
    return stream.write_short(day) && stream.write_unsigned_short(year);
}

bool QV_SHORT_DATE::unpack(DATA_STREAM &stream)
{
    // Read into locals and stored only after the check, so a failed read leaves the date as it
    // was.
    int16_t new_day = 0;
    uint16_t new_year = 0;
    if (!stream.read_short(new_day) || !stream.read_short(new_year))
        return false;
    // The limit depends on the year just read: day 365 is accepted for 2004 but not for 2003.
    if (new_day < 0 || new_day >= year_length(new_year)) {
        report_error(true, "QV_SHORT_DATE::unpack() - Day of the year out of range.", 0);
        return false;
    }
    day = new_day;
    year = new_year;
    return true;
}

uint32_t QV_SHORT_DATE::get_value() const
{
    // The low eight bits stay 0 for the slot that QV_DATE adds. 16 August 2003 is day 227, giving
    // (227 + 2003 * 512) * 256 = 262595328. Fifteen bits remain for the year, so 32767 is the
    // highest that comes back unchanged.
    return ((static_cast<uint32_t>(day) & 0x1FF) | (static_cast<uint32_t>(year) << 9)) << 8;
}

void QV_SHORT_DATE::set_from_value(uint32_t value)
{
    // 17 is the 8 slot bits and the 9 day bits below the year. A slot in the value is ignored
    // here.
    year = static_cast<uint16_t>(value >> 17);
    day = static_cast<int16_t>((value >> 8) & 0x1FF);
}

void QV_SHORT_DATE::set_date(int32_t day_of_month, int32_t month, uint16_t new_year, int32_t weekday)
{
    if (month < 0 || month > 11)
        month = 0;
    // Depends on the year as well as the month: 31 February 2003 is brought down to 28 and stored
    // as day 28 + 30 = 58.
    const int32_t days_in_month = get_days_in_month(month, new_year);
    if (day_of_month < 1)
        day_of_month = 1;
    if (day_of_month > days_in_month)
        day_of_month = days_in_month;
    year = new_year;
    day = static_cast<int16_t>(day_of_month + month_table(new_year)[month]);
    // Day and year must already be set, since get_day_of_week reads them. The move of up to three
    // days can take the date into a neighbouring month or year, past the limits applied above.
    if (weekday != 0 && weekday != get_day_of_week())
        move_to_nearest_weekday(weekday);
}

int32_t QV_SHORT_DATE::get_days_in_month(int32_t month, uint16_t year)
{
    if (month < 0 || month > 11)
        return 0;
    // December has no following entry in the table to subtract from.
    if (month == 11)
        return 31;
    const int16_t *table = month_table(year);
    return table[month + 1] - table[month];
}

int32_t QV_SHORT_DATE::get_month() const
{
    // Keeps the index inside the table, because the constructor and set_from_value accept a day
    // without checking it.
    const int32_t at = day < 0 ? 0 : day >= month_days ? month_days - 1 : day;
    return month_of_day.month[is_leap_year(year) ? 1 : 0][at];
}

int32_t QV_SHORT_DATE::get_day_of_month() const
{
    // Table entries are one less than each month's first day, so the result counts from 1: day 227
    // of 2003 is 227 - 211 = 16 August.
    return day - month_table(year)[get_month()];
}

int32_t QV_SHORT_DATE::get_day_of_week() const
{
    const int32_t y = static_cast<int32_t>(year) - 1600;
    // Counts days from a fixed point, with the leap days of the years since 1600. For 16 August
    // 2003, y is 403 and n is 147095 + 100 - 4 + 1 + 227 = 147419, which leaves 6 over sevens:
    // weekday 7, Saturday.
    int32_t n = 365 * y + floor_div(y, 4) - floor_div(y, 100) + floor_div(y, 400) + day;
    // The leap terms already count this year's extra day, which day itself takes in once February
    // is past, so one comes off.
    if (is_leap_year(year))
        --n;
    return positive_mod(n, 7) + 1;
}

QV_SHORT_DATE QV_SHORT_DATE::add_days(int16_t n) const
{
    QV_SHORT_DATE date(day, year);
    move_days(date.day, date.year, n);
    return date;
}

QV_SHORT_DATE QV_SHORT_DATE::subtract_days(int16_t n) const
{
    QV_SHORT_DATE date(day, year);
    // The sign is turned in 32 bits: -32768 becomes 32768, more than int16_t can hold.
    move_days(date.day, date.year, -static_cast<int32_t>(n));
    return date;
}

void QV_SHORT_DATE::move_to_nearest_weekday(int32_t weekday)
{
    // From Saturday (7) to Sunday (1) back is 6; being over 3 it becomes -1, and the date moves
    // one day on instead of six back. Seven remainders fall on -3 to 3, so there is never a tie.
    int32_t back = positive_mod(get_day_of_week() - weekday, 7);
    if (back > 3)
        back -= 7;
    move_days(day, year, -back);
}

void QV_SHORT_DATE::move_to_weekday_on_or_before(int32_t weekday)
{
    const int32_t current = get_day_of_week();
    if (current != weekday)
        move_days(day, year, -positive_mod(current - weekday, 7));
}

void QV_SHORT_DATE::move_to_weekday_on_or_after(int32_t weekday)
{
    const int32_t current = get_day_of_week();
    // The difference is taken the other way round here: from Wednesday to Friday is 2 days on.
    if (current != weekday)
        move_days(day, year, positive_mod(weekday - current, 7));
}

int32_t QV_SHORT_DATE::get_days_since(const QV_SHORT_DATE &other) const
{
    // At most one of the two loops runs, adding or taking off whole years before the days are
    // compared. From day 364 of 2003 to day 0 of 2004 this gives 365 + 0 - 364 = 1.
    int32_t days = 0;
    for (int32_t y = other.year; y < year; ++y)
        days += year_length(y);
    for (int32_t y = year; y < other.year; ++y)
        days -= year_length(y);
    return days + day - other.day;
}

int32_t QV_SHORT_DATE::get_approx_days_since(const QV_SHORT_DATE &other) const
{
    // Needs no loop over the years, at the price of one day for each leap year passed: 1 January
    // 2004 to 1 January 2005 gives 365, not 366.
    return (static_cast<int32_t>(year) - other.year) * 365 + (day - other.day);
}

bool QV_SHORT_DATE::get_day_name(RAW_STRING &output, int32_t weekday, bool short_name)
{
    if (weekday < 1 || weekday > 7)
        return false;
    output.translate(short_name ? short_day_names[weekday - 1] : day_names[weekday - 1], 0);
    return true;
}

bool QV_SHORT_DATE::get_month_name(RAW_STRING &output, int32_t month, bool short_name)
{
    if (month < 0 || month > 11)
        return false;
    output.translate(short_name ? short_month_names[month] : month_names[month], 0);
    return true;
}

int32_t QV_SHORT_DATE::get_duration_text(int32_t days, RAW_STRING &output)
{
    if (days < 0)
        return -1;
    int32_t count;
    const char *unit_key;
    // Beyond six days the count is the whole units plus one, so no unit but the day is ever shown
    // as one: 7 days are 2 weeks, 29 days 5 weeks, 30 days 2 months, 719 days 24 months and 720
    // days 2 years.
    if (days < 7) {
        count = days;
        unit_key = count < 2 ? "a day" : "days";
    } else if (days < 30) {
        count = days / 7 + 1;
        unit_key = "weeks";
    } else if (days < 720) {
        count = days / 30 + 1;
        unit_key = "months";
    } else {
        count = days / 365 + 1;
        unit_key = "years";
    }
    RAW_STRING unit;
    unit.translate(unit_key, 0);
    // Only 0 or 1 day gets here, and "a day" already says the amount, so the template has no
    // number. For 0 days the text is still "a day" while the answer is 0.
    if (count < 2) {
        output.translate("<%string#1>", 0);
    } else {
        output.translate("<%number#1> <%string#1>", 0);
        output.insert_number(1, count);
    }
    output.insert_string(1, unit);
    return count;
}

uint8_t QV_DATE::get_text(RAW_STRING &output, const char *format) const
{
    const char *f = format ? format : "";
    // Found anywhere in the format, and tested first, so a format with both words prints three
    // lines.
    if (contains(f, "three_line")) {
        RAW_STRING day_name;
        RAW_STRING month_name;
        get_day_name(day_name, get_day_of_week(), false);
        get_month_name(month_name, get_month(), true);
        output.translate("<%string#1 - day>\n<%number#1 day of month> <%string#2 month> <%number#2 year>\n"
                         "<%number#3-time - e.g. 13:30>",
                         0);
        output.insert_string(1, day_name);
        output.insert_number(1, get_day_of_month());
        output.insert_string(2, month_name);
        output.insert_number(2, year);
        output.insert_number(3, get_time_code());
        return 0;
    }
    if (contains(f, "time")) {
        output.assign_text("<%number#1-time - e.g. 13:30>");
        output.insert_number(1, get_time_code());
        return 0;
    }
    return QV_SHORT_DATE::get_text(output, f);
}

bool QV_DATE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(slot) && QV_SHORT_DATE::pack(stream);
}

bool QV_DATE::unpack(DATA_STREAM &stream)
{
    uint8_t new_slot = 0;
    if (!stream.read_char(new_slot))
        return false;
    if (new_slot > last_slot) {
        report_error(true, "QV_DATE::unpack() - Time slot out of range.", 0);
        return false;
    }
    // The base changes nothing when it fails, and the slot is stored only after it succeeds, so a
    // refused read leaves the whole date unchanged.
    if (!QV_SHORT_DATE::unpack(stream))
        return false;
    slot = new_slot;
    return true;
}

uint32_t QV_DATE::get_value() const
{
    return QV_SHORT_DATE::get_value() | slot;
}

void QV_DATE::set_from_value(uint32_t value)
{
    QV_SHORT_DATE::set_from_value(value);
    slot = static_cast<uint8_t>(value & 0xFF);
}

int32_t QV_DATE::get_time_code() const
{
    if (slot == 0)
        return 0;
    // Slot 37 is 36 quarters after 06:00: 600 + 100 * 9 + 15 * 0 = 1500.
    return 600 + 100 * ((slot - 1) / 4) + 15 * ((slot - 1) % 4);
}

void QV_DATE::set_date_and_time(int32_t time, int32_t day_of_month, int32_t month, uint16_t new_year, int32_t weekday)
{
    // The 23 taken off below makes 600 slot 1 (24 - 23). Minutes round down to the quarter: 1507
    // gives 60 + 0 - 23 = 37, the slot of 15:00.
    if (time >= 600) {
        // A time past the last quarter hour would name a slot the day does not have.
        const int32_t quarter = (time / 100) * 4 + (time % 100) / 15 - 23;
        slot = static_cast<uint8_t>(quarter > last_slot ? last_slot : quarter);
    } else {
        slot = 0;
    }
    set_date(day_of_month, month, new_year, weekday);
}

void QV_DATE::add_minutes(int32_t minutes)
{
    if (minutes < 0)
        return;
    // Part quarters are dropped, so 20 minutes is one slot and 14 change nothing. Slot 0 counts as
    // a step like the others: 15 minutes after slot 72 is slot 0 of the next day, not 06:00.
    const int32_t total = slot + minutes / 15;
    if (total < slots_per_day) {
        slot = static_cast<uint8_t>(total);
        return;
    }
    // Whole days are carried first and the rest becomes the slot: a total of 150 is 2 days and
    // slot 4.
    for (int32_t days = total / slots_per_day; days > 0;) {
        const int32_t step = days > 32767 ? 32767 : days;
        move_days(day, year, step);
        days -= step;
    }
    slot = static_cast<uint8_t>(total % slots_per_day);
}

void QV_DATE::next_time_slot()
{
    if (slot >= last_slot) {
        slot = 0;
        move_days(day, year, 1);
    } else {
        ++slot;
    }
}

void QV_DATE::assign_short_date(const QV_SHORT_DATE &date)
{
    // Read through the getters, because a derived class cannot reach protected fields through a
    // reference to its base.
    day = date.get_day_of_year();
    year = date.get_year();
    slot = 0;
}

QV_DATE QV_DATE::add_days(int16_t n) const
{
    // Copies the whole date, so the slot is kept. This hides the base's version and is not
    // virtual: a call through a QV_SHORT_DATE gives a date without the time.
    QV_DATE date(*this);
    move_days(date.day, date.year, n);
    return date;
}

QV_DATE QV_DATE::subtract_days(int16_t n) const
{
    QV_DATE date(*this);
    move_days(date.day, date.year, -static_cast<int32_t>(n));
    return date;
}

void QV_DATE::get_relative_text(const QV_SHORT_DATE &today, RAW_STRING &output) const
{
    // Whole days only, the slot playing no part: at 23:45, slot 0 of the next day is already
    // "Tomorrow".
    const int32_t days = get_days_since(today);
    if (days == 0) {
        output.translate("Today", 0);
    } else if (days == 1) {
        output.translate("Tomorrow", 0);
    } else if (days == -1) {
        output.translate("Yesterday", 0);
    } else {
        output.assign_text(year == today.get_year() ? "<%date#1-medium_no_year> <%number#1-time>" : "<%date#1-short_day>");
        // The client prints itself by the format named in the template; neither name contains
        // "time" or "three_line", so get_text hands both to QV_SHORT_DATE.
        output.insert_client(1, this);
        output.insert_number(1, get_time_code());
    }
}
