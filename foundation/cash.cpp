/*
 * Turns whole base-unit amounts into rounded text in a chosen currency, and local sums back into
 * base units. One process-wide state, current, points at a row of a constant table, and
 * conversion, rounding and writing read it, so amounts show as 0 until a currency is set. Text for
 * CASH and WIDE_CASH alike goes through convert_and_round and then to the long or the short
 * writer. The stepping, preset and rounding methods work on local values and come back through
 * to_base_units.
 */
#include "foundation/cash.h"

#include "foundation/number_clamp.h"
#include "foundation/wide_cash.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The rows are filled by position, so a field added or moved here must move in no_currency and in
// the table as well.
struct CURRENCY
{
    // Read by get_currency_name alone; amounts are written with the prefix and suffix.
    const char *name;
    double rate;        // local units per base unit
    double preset_rate; // a round rate that makes preset sums round
    double scale;       // multiplies every step of the rounding ladders
    const char *prefix;
    const char *suffix;
    // A unit word takes the place of the suffix, so it carries its own currency mark where one is
    // wanted: BFr has " K BF" beside " BF".
    const char *thousands;
    const char *millions;
    const char *billions; // empty: billions are written as millions
    const char *trillions;
    char group_separator;
    char decimal_separator;
    bool no_separator_in_four_digits;
};

// Texts are Windows-1252: 0x80 is the euro sign, 0xA3 the pound and 0xA5 the yen.
const CURRENCY currencies[] = {
    {"\xA3", 1.0, 1.0, 1, "\xA3", "", "K", "M", "B", "T", ',', '.', false},
    {"Peso", 1.49, 1.5, 1, "$", "", "K", "M", "B", "T", '.', '.', false},
    {"Aus$", 2.72, 2.5, 1, "$", "", "K", "M", "B", "T", ',', '.', false},
    {"BFr", 64.26, 50.0, 100, "", " BF", " K BF", " M BF", " B BF", " T BF", '.', '.', false},
    {"Real", 5.46, 3.0, 1, "R$", ",00", "K", "M", "B", "T", '.', ',', false},
    {"Kuna", 12.11, 10.0, 10, "", " Kn", " K", " mil.", " B", " T", '.', ',', true},
    {"DKr", 11.88, 10.0, 10, "", "DKr", "K Dkr", "M Dkr", "B Dkr", "T Dkr", '.', ',', false},
    {"\x80", 1.5, 1.4, 1, "\x80", "", "K", "M", "B", "T", ',', '.', false},
    {"Markka", 9.47, 10.0, 10, "", " mk", "K", "M", "B", "T", ',', '.', true},
    {"FFr", 10.45, 10.0, 10, "", " FF", " KF", " MF", " BF", " TF", '.', ',', true},
    {"DM", 3.11, 3.0, 1, "", " DM", " T DM", " M DM", " B DM", " Tr DM", '.', ',', true},
    {"DFl", 3.51, 3.0, 1, "f ", ",-", "K", "M", "B", "T", '.', '.', false},
    {"Drachma", 534.88, 550.0, 100, "", "Dr", "Xil.", "Ek.", "B", "T", ',', ',', false},
    {"IR\xA3", 1.25, 1.0, 1, "IR \xA3", "", "K.", "M", "B", "T", ',', '.', false},
    {"Lira", 3083.93, 3000.0, 1000, "Lit. ", "", "K", "m", "M", "T", '.', ',', false},
    {"\xA5", 157.94, 150.0, 100, "\xA5", "", "K", "M", "B", "T", ',', '.', false},
    {"NKr", 13.08, 15.0, 10, "Kr ", "", " K", " M", " B", " T", ',', ',', false},
    {"Zloty", 6.59, 5.0, 10, "", " zl", " tys", " mln", " B", " T", '.', '.', false},
    {"Escudo", 0.31839, 0.25, 1, "", " c", " mc", " Mc", " Bc", " Tc", '.', ',', false},
    {"Ruble", 41.71, 50.0, 10, "", " R", " ths", " million", " B", " T", ',', '.', false},
    {"Pta", 264.53, 250.0, 100, "", " Ptas.", "K Ptas.", "M Ptas.", "", "T Ptas.", '.', ',', false},
    {"SKr", 13.43, 15.0, 10, "", " :-", " TKr", " MKr", " BKr", " TKr", ' ', ',', false},
    {"SwF", 2.46, 2.5, 1, "", " SwF", " K", " Mio.", " B", " T", ',', '.', true},
    {"TLira", 932755.62, 1000000.0, 1000000, "", " TL", " K", " Milyon", " Milyar", " Trilyon", '.', '.', false},
    {"$", 1.62, 1.5, 1, "$", "", "K", "M", "B", "T", ',', '.', false},
};
// Follows the table, so an appended row is accepted at once. The row number is the public currency
// index, and 255 must stay free because set_from_converted reads it as the current currency.
constexpr int32_t currency_count = static_cast<int32_t>(sizeof currencies / sizeof currencies[0]);

// Before a currency is chosen every rate is zero and every text empty.
const CURRENCY no_currency = {"", 0.0, 0.0, 0.0, "", "", "", "", "", "", 0, 0, false};

// The two fields change together. The pointer goes to constant rows, so a plain copy of this
// struct saves and restores the whole setting.
struct CURRENCY_STATE
{
    uint8_t index = 0;
    const CURRENCY *currency = &no_currency;
};

CURRENCY_STATE current;

// Base sums, multiplied by preset_rate rather than rate; the length of this list is the limit
// set_preset_amount checks.
const int32_t preset_amounts[] = {100000, 250000, 500000, 1000000, 2000000, 5000000, 10000000, 15000000, 20000000};

// The rounding ladders: up to each bound (times the scale) the unit of "roundlarge"
// and of "roundsmall" (times the scale); above the last bound 1,000,000.
const struct
{
    // Inclusive. The rows must stay in rising order, as the first bound that is not below the
    // amount decides.
    double bound;
    double large_unit;
    double small_unit;
} rounding_ladder[] = {
    {10, 1000, 1},
    {100, 1000, 5},
    {250, 1000, 10},
    {1000, 1000, 25},
    {5000, 1000, 100},
    {10000, 1000, 250},
    {20000, 2000, 250},
    {30000, 2000, 500},
    {50000, 5000, 500},
    {100000, 5000, 5000},
    {250000, 10000, 10000},
    {1000000, 25000, 25000},
    {5000000, 100000, 100000},
    {20000000, 250000, 250000},
    {50000000, 500000, 500000},
};
constexpr double top_unit = 1000000;
// The unit when neither the large nor the small flag is set; unlike the ladder it is not
// multiplied by the scale.
constexpr int64_t fixed_unit = 1000;
// Longer amounts keep their lowest digits.
constexpr int32_t most_digits = 15;

int64_t round_to_unit(int64_t local, int64_t unit)
{
    // No currency chosen gives a zero unit: nothing to round to.
    if (unit < 1)
        return local;
    // Adding half a unit makes the cutting division round half up: 1,250 by 500 is 1,500 / 500 =
    // 3, so 1,500.
    return ((local + unit / 2) / unit) * unit;
}

// The unit is picked from the unrounded local value. 1,234 at rate 3.11 is 3,837; with round_large
// and scale 1 it falls under the 5,000 bound, takes unit 1,000 and gives 4,000. round_none wins
// over the other flags.
int64_t convert_and_round(int64_t amount, int32_t flags)
{
    const int64_t local = clamp_to_int64(static_cast<double>(amount) * current.currency->rate);
    if (flags & CASH::round_none)
        return local;
    return round_to_unit(local, CASH::get_rounding_unit(local, flags));
}

bool contains(const RAW_STRING &format, const char *word)
{
    return format.find(RAW_STRING(word), 0, true) >= 0;
}

void append_separator(RAW_STRING &out, char separator)
{
    if (separator != 0)
        out.append_char(separator);
}

// Long form: every digit, in groups of three.
void write_long_form(RAW_STRING &out, const char *digits, int32_t count, const CURRENCY &currency)
{
    const bool grouped = !(count == 4 && currency.no_separator_in_four_digits);
    for (int32_t i = 0; i < count; ++i) {
        // A separator goes in wherever a multiple of three digits is left: for 1234567 before the
        // second and the fifth digit, giving 1,234,567.
        if (grouped && i > 0 && (count - i) % 3 == 0)
            append_separator(out, currency.group_separator);
        out.append_char(digits[i]);
    }
    out.append_text(currency.suffix);
}

// Short form: the leading digits of the largest unit with up to two decimals, trailing
// zeros dropped. Digits beyond those shown are dropped, not rounded.
void write_short_form(RAW_STRING &out, const char *digits, int32_t count, const CURRENCY &currency)
{
    // Below a thousand no unit word applies, so this is the one short form that ends in the
    // suffix.
    if (count < 4) {
        out.append_text_length(digits, count);
        out.append_text(currency.suffix);
        return;
    }
    // For 1234567 the count is 7, so group is 2 and lead is 1: one digit, then the decimals 23 and
    // the word for millions.
    const int32_t group = (count - 1) / 3; // 1 thousands ... 4 trillions
    const int32_t lead = count - 3 * group;
    out.append_text_length(digits, lead);
    if (group == 3 && currency.billions[0] == 0) {
        // A currency without a word for billions counts them in thousands of millions.
        append_separator(out, currency.group_separator);
        out.append_text_length(digits + lead, 3);
        out.append_text(currency.millions);
        return;
    }
    // Zeros are dropped from the right only: 1,050,000 keeps both decimals as 1.05, 1,500,000
    // becomes 1.5 and 2,000,000 has no separator at all.
    int32_t decimals = 2;
    while (decimals > 0 && digits[lead + decimals - 1] == '0')
        --decimals;
    if (decimals > 0) {
        append_separator(out, currency.decimal_separator);
        out.append_text_length(digits + lead, decimals);
    }
    // Indexed by group; the empty first entry only keeps the places in line, since amounts under
    // four digits have already returned.
    const char *const units[] = {"", currency.thousands, currency.millions, currency.billions, currency.trillions};
    out.append_text(units[group]);
}

void write_cash_text(int64_t amount, RAW_STRING &output, const char *format)
{
    const RAW_STRING f(format ? format : "");
    int32_t flags = CASH::round_none;
    // The first word found wins, so a format with several rounding words follows this order.
    if (contains(f, "roundlarge"))
        flags = CASH::round_large;
    else if (contains(f, "roundsmall"))
        flags = CASH::round_small;
    else if (contains(f, "roundtiny"))
        flags = CASH::round_tiny;
    const int64_t local = convert_and_round(amount, flags);
    const CURRENCY &currency = *current.currency;

    RAW_STRING text(currency.prefix);
    // Zero and negative values both end here, so the writers below get digits without a sign.
    if (local <= 0) {
        text.append_char('0');
        text.append_text(currency.suffix);
        output.assign(text);
        return;
    }
    char all_digits[24];
    int32_t count = std::snprintf(all_digits, sizeof all_digits, "%lld", static_cast<long long>(local));
    const char *digits = all_digits;
    // The cap also keeps the short form inside its unit table: 15 digits give group 4, the last
    // entry, while 16 would give 5.
    if (count > most_digits) {
        digits += count - most_digits;
        count = most_digits;
    }
    if (contains(f, "long"))
        write_long_form(text, digits, count, currency);
    else
        write_short_form(text, digits, count, currency);
    output.assign(text);
}

} // namespace

uint8_t CASH::get_text(RAW_STRING &output, const char *format) const
{
    write_cash_text(amount, output, format);
    return 0;
}

const char *CASH::get_type_name() const
{
    return "cash";
}

uint8_t WIDE_CASH::get_text(RAW_STRING &output, const char *format) const
{
    write_cash_text(amount, output, format);
    return 0;
}

const char *WIDE_CASH::get_type_name() const
{
    return "cash";
}

int64_t CASH::get_converted_value(int32_t flags) const
{
    return convert_and_round(amount, flags);
}

int32_t CASH::to_base_units(double local) const
{
    const double rate = current.currency->rate;
    // With no currency the rate is 0 and cannot divide. Answering the present amount makes display
    // rounding, steps and presets leave the object as it was.
    if (!(rate > 0.0))
        return amount;
    return clamp_to_int32(local / rate);
}

void CASH::round_to_display(int32_t flags)
{
    amount = to_base_units(static_cast<double>(get_converted_value(flags)));
}

void CASH::step_up(int32_t flags)
{
    const int64_t shown = get_converted_value(flags);
    // The unit is asked for one above the shown value because bounds are inclusive. With
    // round_small and scale 1, 100 steps by 10 to 110, not by the 5 that holds up to 100.
    amount = to_base_units(static_cast<double>(shown + get_rounding_unit(shown + 1, flags)));
}

void CASH::step_down(int32_t flags)
{
    const int64_t shown = get_converted_value(flags);
    // Here the shown value itself picks the unit, which mirrors step_up: 110 goes back by 10 to
    // 100, and 100 goes on by 5 to 95.
    amount = to_base_units(static_cast<double>(shown - get_rounding_unit(shown, flags)));
}

// Borrows the process-wide setting for one conversion: 300 in currency 7, at rate 1.5, gives 200.
// An index set_currency refuses leaves the current currency in use.
void CASH::set_from_converted(int64_t value, uint8_t currency)
{
    const CURRENCY_STATE previous = current;
    if (currency != 255)
        set_currency(currency);
    amount = to_base_units(static_cast<double>(value));
    // Must run on every way out, or the borrowed currency would stay chosen for the whole process.
    current = previous;
}

void CASH::set_preset_amount(int32_t preset)
{
    if (preset < 0 || preset >= static_cast<int32_t>(sizeof preset_amounts / sizeof preset_amounts[0]))
        return;
    // Made round with preset_rate but turned back with the true rate: preset 0 in currency 1 is
    // 150,000 local, stored as 100,671, which round_large shows as 150,000 again.
    const int64_t local = clamp_to_int64(preset_amounts[preset] * current.currency->preset_rate);
    amount = to_base_units(static_cast<double>(local));
}

int64_t CASH::get_rounding_unit(int64_t local, int32_t flags)
{
    const bool large = (flags & round_large) != 0;
    if (!large && (flags & round_small) == 0)
        return fixed_unit;
    const double scale = current.currency->scale;
    const double x = static_cast<double>(local);
    for (const auto &row : rounding_ladder) {
        // With scale 10 and round_small, 2,000 is above 100 * 10 but within 250 * 10, so the unit
        // is 10 * 10 = 100. Without a currency the scale is 0 and so is the unit, which
        // round_to_unit takes as no rounding.
        if (x <= static_cast<double>(clamp_to_int64(row.bound * scale)))
            return clamp_to_int64((large ? row.large_unit : row.small_unit) * scale);
    }
    return clamp_to_int64(top_unit * scale);
}

bool CASH::set_currency(int32_t index)
{
    if (index < 0 || index >= currency_count)
        return false;
    current.index = static_cast<uint8_t>(index);
    current.currency = &currencies[index];
    return true;
}

uint8_t CASH::get_currency()
{
    // Also 0 while no currency is chosen, the same answer as for the first row.
    return current.index;
}

bool CASH::get_currency_name(RAW_STRING &output, int32_t index)
{
    if (index < 0 || index >= currency_count)
        return false;
    output.assign_text(currencies[index].name);
    return true;
}

double CASH::convert_between_currencies(int64_t value, int32_t from, int32_t to)
{
    // A currency outside the table converts at the current rate.
    auto rate_of = [](int32_t index) {
        return index >= 0 && index < currency_count ? currencies[index].rate : current.currency->rate;
    };
    const double from_rate = rate_of(from);
    // The fraction of a base unit is lost here, before the second rate applies; a zero source rate
    // gives 0 instead of a division by zero.
    const int32_t base = from_rate > 0.0 ? clamp_to_int32(static_cast<double>(value) / from_rate) : 0;
    return base * rate_of(to);
}

void CASH::reset_currency()
{
    current = CURRENCY_STATE();
}
