/*
 * Writes a staff member's career records into two tables of labels. The helpers first turn counts,
 * fees, spells and totals into text, with a dash where there is nothing to tell, and fill then
 * places caption and text side by side. The main table is required, while the results table is
 * filled only if the layout has it. Totals too large for a cash amount take a path of their own
 * that imitates the cash formatting.
 */
#include "game_panels/info_panels/non_player_records_panel.h"

#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/info_panels/panel_support.h"
#include "managers/awards/staff_records_summary.h"
#include "platform/colour.h"
#include "widgets/label.h"
#include "widgets/table.h"

#include <string>

using namespace panel_support;

namespace {

constexpr uint32_t caption_colour_key = 0x63727465u; // 'crte'
constexpr uint32_t value_colour_key = 0x63727661u;   // 'crva'

// Zero and negative counts become a dash, so 0 shows "-" and 1 shows the number.
RAW_STRING count_text(int32_t count)
{
    RAW_STRING text;
    if (count < 1) {
        text.assign_text("-");
        return text;
    }
    text.translate("<%number#1>", 0);
    text.insert_number(1, count);
    return text;
}

RAW_STRING fee_text(const STAFF_RECORD_FEE &fee)
{
    RAW_STRING text;
    // The player decides whether there was a deal at all; the amount is not tested, so a fee of 0
    // with a player is still written out.
    if (!fee.player) {
        text.assign_text("-");
        return text;
    }
    text.translate(fee.part_exchange ? "<%cash#1-roundlarge-short> for <%person#1> on <%date#1-short> (part-exchange)<COMMENT: cash for player on date (p/x)>"
                                     : "<%cash#1-roundlarge-short> for <%person#1> on <%date#1-short><COMMENT: cash for player on date>",
                   0);
    // The text has to be translated first, since these calls fill the numbered places it contains.
    text.insert_cash(1, CASH(fee.fee));
    text.insert_client(1, fee.player);
    text.insert_client_ref(1, fee.date);
    return text;
}

RAW_STRING spell_text(const STAFF_SPELL &spell)
{
    const int32_t days = spell.end.get_days_since(spell.start);
    RAW_STRING text;
    // A spell needs a team and at least one full day: one that starts and ends on the same date
    // has 0 days and shows a dash.
    if (!spell.team || days <= 0) {
        text.assign_text("-");
        return text;
    }
    text.translate("<%number#1> days (<%team#1>)<COMMENT: time at club>", 0);
    text.insert_number(1, days);
    text.insert_client(1, spell.team);
    return text;
}

// A total of 0 or less is no dealing. The whole 64-bit figure is shown: taken as 32-bit
// cash it would turn negative from 2^31.
RAW_STRING total_text(int64_t total)
{
    RAW_STRING text;
    if (total <= 0) {
        text.assign_text("-");
        return text;
    }
    text.translate("<%cash#1-roundlarge-long>", 0);
    // Up to 2147483647 the total fits a cash amount, and the normal formatting does the whole
    // work.
    if (total <= INT32_MAX) {
        text.insert_cash(1, CASH(int32_t(total)));
        return text;
    }
    // Beyond what a cash amount holds: the figure is converted and rounded as cash would
    // be, and written in place of the digits of a zero amount's text, so the currency's
    // signs stay where its texts put them.
    constexpr int32_t probe = 1000000;
    // The rate is found by converting a known amount: if 1000000 becomes 1500000 the rate is 1.5,
    // and a total of 3000000000 becomes 4500000000. A result of 0 or less would give no usable
    // rate, so 1.0 is used.
    const int64_t probe_local = CASH(probe).get_converted_value(CASH::round_none);
    const double rate = probe_local > 0 ? double(probe_local) / probe : 1.0;
    int64_t local = int64_t(double(total) * rate);
    const int64_t unit = CASH::get_rounding_unit(local, CASH::round_large);
    // Rounds to the nearest unit, halves upwards: with a unit of 1000000, 4500600000 becomes
    // 4501000000. A unit of 1 or less needs no rounding, and the test also keeps a zero from being
    // a divisor.
    if (unit > 1)
        local = (local + unit / 2) / unit * unit;
    const std::string digits = std::to_string(local);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three, but not at
        // the start: 4501000000 has ten digits and becomes 4,501,000,000.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    text.insert_cash(1, CASH(0));
    const std::string zero(text.get_text(), size_t(text.get_length()));
    // Only the first zero is replaced and the text on both sides of it is kept, so "$0" would
    // become "$4,501,000,000". If the text has no zero, the grouped figure stands alone.
    const size_t digit = zero.find('0');
    if (digit == std::string::npos) {
        text.assign_text(grouped.c_str());
        return text;
    }
    text.assign_text((zero.substr(0, digit) + grouped + zero.substr(digit + 1)).c_str());
    return text;
}

} // namespace

PERSISTENT *NON_PLAYER_RECORDS_PANEL::CLASS_INFO::create() const
{
    return new NON_PLAYER_RECORDS_PANEL;
}

const PERSISTANT_CLASS_INFO &NON_PLAYER_RECORDS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool NON_PLAYER_RECORDS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "non player records", value) || CONTAINER::get_property(key, value);
}

void NON_PLAYER_RECORDS_PANEL::fill(const STAFF_RECORDS_SUMMARY *records)
{
    TABLE *table = records_table.get(*this);
    // Without records or the main table nothing is touched, so earlier contents stay.
    if (!records || !table)
        return;
    const uint32_t caption_colour = read_colour(*this, caption_colour_key, white);
    const uint32_t value_colour = read_colour(*this, value_colour_key, white);
    auto add = [&](TABLE &to, int32_t column, int32_t row, const RAW_STRING &text, bool value, bool centred) {
        PROPERTY_LIST cell;
        label_properties(cell, text, centred ? align_centre : align_left, value ? value_colour : caption_colour);
        // Cells that are not centred carry no alignment of their own; the one label_properties set
        // is taken out again.
        if (!centred)
            cell.remove_property(alignment_key);
        to.create_cell(column, row, LABEL::class_code, cell);
    };
    auto caption = [](const char *key) {
        RAW_STRING text;
        text.translate(key, 0);
        return text;
    };

    RAW_STRING time_caption;
    // The club's name is part of the caption here, so the value beside it needs only the days.
    // Without a team a general caption is used.
    if (records->current.team) {
        time_caption.translate("Time at <%team#1>", 0);
        time_caption.insert_client(1, records->current.team);
    } else {
        time_caption.translate("Time at current club", 0);
    }
    const int32_t current_days = records->current.end.get_days_since(records->current.start);
    RAW_STRING current_text;
    if (current_days < 1) {
        current_text.assign_text("-");
    } else {
        current_text.translate("<%number#1> days<COMMENT: time at club>", 0);
        current_text.insert_number(1, current_days);
    }
    // The order of the entries is the order of the rows. All texts are built before the table is
    // cleared.
    const std::pair<RAW_STRING, RAW_STRING> rows[] = {
        {caption("Manager points"), count_text(records->manager_points)},
        {caption("Highest fee spent"), fee_text(records->fee_paid)},
        {caption("Highest fee received"), fee_text(records->fee_received)},
        {time_caption, current_text},
        {caption("Longest time at a club"), spell_text(records->longest)},
        {caption("Shortest time at a club"), spell_text(records->shortest)},
        {caption("Number of awards won"), count_text(records->awards)},
        {caption("Number of players bought"), count_text(records->players_bought)},
        {caption("Number of players sold"), count_text(records->players_sold)},
        {caption("Total value of players bought"), total_text(records->value_bought)},
        {caption("Total value of players sold"), total_text(records->value_sold)},
        {caption("Number of teams managed"), count_text(records->teams_managed)},
        {caption("Number of nations managed"), count_text(records->nations_managed)},
    };
    table->clear(true);
    int32_t row = 0;
    for (const auto &line : rows) {
        add(*table, 0, row, line.first, false, false);
        add(*table, 1, row, line.second, true, false);
        ++row;
    }

    TABLE *results = results_table.get(*this);
    // The main table is already complete at this point, so a layout without the results table
    // loses nothing else.
    if (!results)
        return;
    results->clear(true);
    // Captions stand in columns 0, 2 and 4, and each value goes one column to the right: "Games
    // won" at column 2, row 0 has its count at column 3, row 0. A caption in an odd column would
    // collide with the values.
    const struct
    {
        int32_t column;
        int32_t row;
        const char *caption;
        int32_t value;
    } cells[] = {
        {0, 0, "League wins", records->league_wins}, {0, 1, "Cup wins", records->cup_wins},
        {0, 2, "Games played", records->games},      {2, 0, "Games won", records->won},
        {2, 1, "Games drawn", records->drawn},       {2, 2, "Games lost", records->lost},
        {4, 0, "Goals scored", records->goals_scored}, {4, 1, "Goals conceded", records->goals_conceded},
    };
    for (const auto &c : cells) {
        add(*results, c.column, c.row, caption(c.caption), false, false);
        add(*results, c.column + 1, c.row, count_text(c.value), true, true);
    }
}

namespace {

const CLASS_INFO_ENTRY entered_non_player_records_panel(class_entry_kinds::widgets,
                                                        &NON_PLAYER_RECORDS_PANEL::get_static_class_info);

} // namespace
