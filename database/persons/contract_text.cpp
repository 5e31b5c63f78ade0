// The texts of a contract's values, wages, lengths and the promises made to a player.
#include "database/persons/contract.h"

#include "database/wage_text.h"
#include "foundation/array.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"

namespace {

// Turns the codes and bit flags kept on a contract into player-facing text, and works out the end
// date a length code stands for. The text functions look a code or bit up in fixed tables or
// chains of tests and pass the phrase through RAW_STRING's translate, either straight into the
// caller's string or through a temporary one that is then appended. Wages are held per week, so
// they are first scaled to the display period and then set into a phrase naming that period. The
// promise functions share one set of bits, and promise_code numbers those bits the way
// promise_reply_text expects them.
struct SQUAD_STATUS_TEXT
{
    const char *name;
    const char *sentence;
};

// Indexed directly by squad status, so the order of the rows is part of the contract's data
// format. Row 0 also serves status -1.
const SQUAD_STATUS_TEXT squad_status_texts[] = {
    {"-", "-"},
    {"Key Player", "This player is indispensable to the club"},
    {"First Team", "This player is an important first team player"},
    {"Rotation", "This player is used in a squad rotation system"},
    {"Backup", "This player is a backup to the first team"},
    {"Hot Prospect", "This player is a hot prospect for the future"},
    {"Youngster", "This player is a decent young player"},
    {"Not Needed", "This player is not needed by the club"},
};

struct FLAG_TEXT
{
    uint32_t flag;
    const char *text;
};

// In the order promise_text writes them.
const FLAG_TEXT promises[] = {
    {0x04, "You promised he'll be sold at the end of the season"},
    {0x10, "You promised him a new contract if he plays well"},
    {0x20, "You promised him an improved contract at the end of the season"},
    {0x80, "You promised him opportunities in first team before end of the season"},
    {0x01, "You told him he's staying at the club"},
    {0x08, "You told him he's not getting a new contract"},
    {0x40, "You told him he'll be selected for the first team when the time is right"},
};

// Compares for equality, so it wants a single bit. A mask with several bits set matches no row and
// gives nullptr.
const char *promise_of(uint32_t flag)
{
    for (const FLAG_TEXT &promise : promises)
        if (promise.flag == flag)
            return promise.text;
    return nullptr;
}

} // namespace

void squad_status_text(int8_t status, RAW_STRING &output, bool sentence)
{
    // The bounds match the eight rows of the table, with -1 folded onto row 0 below. A status
    // outside them leaves output as the caller passed it.
    if (status < -1 || status > 7)
        return;
    const SQUAD_STATUS_TEXT &text = squad_status_texts[status < 0 ? 0 : status];
    output.translate(sentence ? text.sentence : text.name, 0);
}

void transfer_status_text(uint8_t flags, RAW_STRING &output)
{
    // The order is a priority, because the loop stops at the first bit that is set. A player both
    // listed and available for loan is described as transfer listed.
    const FLAG_TEXT texts[] = {
        {transfer_status_flags::listed, "This player is transfer listed"},
        {transfer_status_flags::available_for_loan, "This player is available for loan"},
        {transfer_status_flags::listed_by_request, "This player is transfer listed by request"},
        {transfer_status_flags::not_for_sale, "The club do not wish to sell this player"},
        {transfer_status_flags::not_for_loan, "The club do not wish to loan this player"},
    };
    for (const FLAG_TEXT &text : texts) {
        if (flags & text.flag) {
            output.translate(text.text, 0);
            return;
        }
    }
    output.translate("Unknown", 0);
}

// Statuses 5 and 6, Hot Prospect and Youngster, end at 24: a player of 23 may hold either, one of
// 24 may not. Every other status passes at any age.
bool status_allowed_for_age(uint8_t age, int8_t status)
{
    return age < 24 || (status != 5 && status != 6);
}

CASH get_wage_in_display_period(int32_t weekly_wage)
{
    // Widened to 64 bits before multiplying, since 50,000,000 a week times 52 is 2,600,000,000,
    // more than an int32_t holds. The range checks below can then see the true product.
    int64_t amount = weekly_wage;
    switch (get_wage_display_period()) {
    case wage_period_week:
        break;
    // A month counts as four weeks, so 1,000 a week shows as 4,000 a month and 52,000 a year.
    case wage_period_month:
        amount *= 4;
        break;
    default:
        amount *= 52;
        break;
    }
    // A wage no period can show is shown as the largest amount there is.
    if (amount > INT32_MAX)
        amount = INT32_MAX;
    if (amount < INT32_MIN)
        amount = INT32_MIN;
    return CASH(int32_t(amount));
}

// Builds the text in two layers: the cash figure goes into its own template, then that string
// becomes argument 1 of the period phrase. Bit 0x02 picks the long cash form, 0x20 the unrounded
// one, 0x04 leaves the period out and 0x08 abbreviates it.
void format_wage_text(int32_t weekly_wage, RAW_STRING &output, uint8_t flags)
{
    const uint8_t period = get_wage_display_period();
    const bool per_year = period != wage_period_week && period != wage_period_month;
    const bool long_form = (flags & 0x02) != 0;
    const char *cash_template;
    if (flags & 0x20)
        cash_template = long_form ? "<%cash#1-long-roundnone>" : "<%cash#1-short-roundnone>";
    else if (per_year)
        cash_template = long_form ? "<%cash#1-long-roundlarge>" : "<%cash#1-short-roundlarge>";
    else
        cash_template = long_form ? "<%cash#1-long-roundsmall>" : "<%cash#1-short-roundsmall>";
    RAW_STRING amount(cash_template);
    amount.insert_cash(1, get_wage_in_display_period(weekly_wage));
    if (flags & 0x04) {
        output = amount;
        return;
    }
    const bool short_period = (flags & 0x08) != 0;
    const char *period_text;
    // Each literal is split after \xA3 because a hex escape takes in every hex digit that follows,
    // and the 12 of the amount would otherwise become part of the character.
    if (period == wage_period_week)
        period_text = short_period ? "<%string#1 - cash amount, e.g. \xA3"
                                     "12,000> p/w"
                                   : "<%string#1 - cash amount, e.g. \xA3"
                                     "12,000> per week";
    else if (period == wage_period_month)
        period_text = short_period ? "<%string#1 - cash amount, e.g. \xA3"
                                     "12,000> p/m"
                                   : "<%string#1 - cash amount, e.g. \xA3"
                                     "12,000> per month";
    else
        period_text = short_period ? "<%string#1 - cash amount, e.g. \xA3"
                                     "12,000> p/a"
                                   : "<%string#1 - cash amount, e.g. \xA3"
                                     "12,000> per annum";
    output.translate(period_text, 0);
    output.insert_string(1, amount);
}

// A code is one bit, not a number of years, and two pairs share a length: 0x01 and 0x02 are one
// year, 0x20 and 0x40 five. Zero marks an unknown code or a mix of bits, which
// end_date_for_length_code turns into an empty date.
uint8_t length_code_years(uint8_t code)
{
    switch (code) {
    case 0x01:
    case 0x02:
        return 1;
    case 0x04:
        return 2;
    case 0x08:
        return 3;
    case 0x10:
        return 4;
    case 0x20:
    case 0x40:
        return 5;
    default:
        return 0;
    }
}

// The day comes from base and the years are added to its year. From day 10 of month 3, 2003, with
// month 6 given, code 0x04 ends on day 10 of month 6, 2005, while 0x40 ends in month 3 of 2008.
QV_SHORT_DATE end_date_for_length_code(const QV_SHORT_DATE &base, int32_t month, uint8_t code)
{
    const uint8_t years = length_code_years(code);
    if (years == 0)
        return QV_SHORT_DATE();
    // One-year deals and the longest run to the month they started in.
    const int32_t end_month = code == 0x01 || code == 0x40 ? base.get_month() : month;
    QV_SHORT_DATE end;
    end.set_date(base.get_day_of_month(), end_month, uint16_t(base.get_year() + years), 0);
    return end;
}

// Appends after whatever output already holds and puts no separator between promises.
void promise_text(uint32_t flags, RAW_STRING &output)
{
    for (const FLAG_TEXT &promise : promises) {
        if (flags & promise.flag) {
            RAW_STRING text;
            output.append(text.translate(promise.text, 0));
        }
    }
}

uint8_t list_promises(uint32_t flags, TEXT_LIST &output)
{
    uint8_t count = 0;
    // Walks the bits from lowest to highest, so the list can be ordered differently from
    // promise_text, which follows its table. Bits above 0x80 are ignored.
    for (uint32_t flag = 0x01; flag <= 0x80; flag <<= 1) {
        if (!(flags & flag))
            continue;
        RAW_STRING text;
        output.add(text.translate(promise_of(flag), 0));
        ++count;
    }
    return count;
}

// Gives the one-based place of the lowest listed bit that is set, or 0 when there is none. For
// flags 0x30 the bit 0x10 is found at index 3, so the code is 4.
uint8_t promise_code(uint32_t flags)
{
    const uint32_t order[] = {0x01, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    for (uint8_t i = 0; i < 7; ++i)
        if (flags & order[i])
            return uint8_t(i + 1);
    return 0;
}

// The flags here choose a subject, not promises, and the code must belong to it: 1 and 2, 3 to 5,
// or 6 and 7. The first subject that matches shuts out the others, so flags 0x03 with code 3
// append nothing.
void promise_reply_text(uint32_t flags, uint8_t code, RAW_STRING &output)
{
    const char *text = nullptr;
    if (flags & (0x01 | 0x100)) {
        if (code == 1)
            text = "You told him he's staying at the club\n";
        else if (code == 2)
            text = "You promised he'll be sold at the end of the season\n";
    } else if (flags & 0x02) {
        if (code == 3)
            text = "You told him he's not getting a new contract\n";
        else if (code == 4)
            text = "You promised him a new contract if he plays well\n";
        else if (code == 5)
            text = "You promised him an improved contract at the end of the season\n";
    } else if (flags & (0x10 | 0x04)) {
        if (code == 6)
            text = "You told him he'll be selected for the first team when the time is right\n";
        else if (code == 7)
            text = "You promised him opportunities in first team before end of the season\n";
    }
    if (text) {
        RAW_STRING reply;
        output.append(reply.translate(text, 0));
    }
}
