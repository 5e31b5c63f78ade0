// The person search screen's results table: the column views and their headings, the
// cells of a row, the list heading above the table, the view menu and the sorting a
// heading asks of the game side.
#include "game_screens/person_search_screen.h"

#include "competitions/comp.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/team.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/cash.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "managers/client_records/client_human.h"
#include "platform/colour.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Packs a four-letter code with the first letter in the highest byte, so "ptin" becomes
// 0x7074696E. The parameter is a reference to an array of five, the letters and the closing null,
// so a code of any other length does not compile; a short one is padded, as "idx " is.
constexpr uint32_t code_of(const char (&text)[5])
{
    // Each letter goes through uint8_t first, so a char with its top bit set cannot spread sign
    // bits over the letters already packed.
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// Kept on the table itself: 0 asks fill_results_table for a full rebuild, 1 lets it keep the
// columns and only follow the row count. change_view and sort_by_heading set it to 0 before they
// ask for a refresh.
constexpr uint32_t columns_built_key = code_of("ptin");
constexpr uint32_t top_row_key = code_of("topr");
constexpr uint32_t row_count_key = code_of("rowc");
constexpr uint32_t layout_key = code_of("layo");
constexpr uint32_t top_headings_key = code_of("toph");
constexpr uint32_t mode_key = code_of("mode");
constexpr uint32_t inset_key = code_of("inse");
constexpr uint32_t person_index_key = code_of("idx ");
constexpr uint32_t column_span_key = code_of("clsp");
constexpr uint32_t unselectable_key = code_of("!sel");
constexpr uint32_t heading_action_key = code_of("acte");
constexpr uint32_t box_opacity_key = code_of("btrn");
constexpr uint32_t box_colour_key = code_of("bcol");
constexpr uint32_t box_style_key = code_of("bsty");

// Rows pick out several at once; the headings sort on the game side, not in the table.
constexpr int32_t table_mode = 0x846;
constexpr uint32_t plain_box = 16;

namespace flags {
constexpr uint32_t general = person_search_codes::columns_general;
constexpr uint32_t stats = person_search_codes::columns_stats;
constexpr uint32_t more_stats = person_search_codes::columns_more_stats;
constexpr uint32_t attributes = person_search_codes::columns_attributes;
constexpr uint32_t other = person_search_codes::columns_other;
constexpr uint32_t contract = person_search_codes::columns_contract;
constexpr uint32_t physical = person_search_codes::columns_physical;
constexpr uint32_t mental = person_search_codes::columns_mental;
constexpr uint32_t goalkeeping = person_search_codes::columns_goalkeeping;
constexpr uint32_t defensive = person_search_codes::columns_defensive;
constexpr uint32_t attacking = person_search_codes::columns_attacking;
constexpr uint32_t filtered = person_search_codes::columns_filtered;
constexpr uint32_t report = person_search_codes::columns_scout_report;
// One of these is the view in force; the sub-views choose the attributes shown.
constexpr uint32_t main_views = 0x207F;
// Bits 7 to 12, while main_views holds bits 0 to 6 and 13. With kept_bits the three masks cover
// all 32 bits and share none, which is what lets change_view clear one group without touching
// another. A new view flag has to be added to one of the first two masks, or it will not be
// cleared when another view is chosen.
constexpr uint32_t sub_views = 0x1F80;
// Bits from here up belong to neither and stay whatever is chosen.
constexpr uint32_t kept_bits = 0xFFFFC000u;
} // namespace flags

namespace sort_keys {
constexpr uint32_t recommendation = 0x1;
constexpr uint32_t status = 0x2;
constexpr uint32_t name = 0x4;
constexpr uint32_t club = 0x8;
constexpr uint32_t club_or_nation = 0x10;
constexpr uint32_t based = 0x20;
constexpr uint32_t position = 0x40;
constexpr uint32_t job = 0x80;
constexpr uint32_t value = 0x100;
constexpr uint32_t reputation = 0x200;
// Shared by all the statistic columns; the statistic's number travels beside it in info_2. The
// attribute key below works the same way.
constexpr uint32_t statistic = 0x400;
constexpr uint32_t attribute = 0x800;
constexpr uint32_t nationality = 0x1000;
constexpr uint32_t age = 0x2000;
constexpr uint32_t caps = 0x4000;
constexpr uint32_t international_goals = 0x8000;
constexpr uint32_t form = 0x10000;
constexpr uint32_t morale = 0x20000;
constexpr uint32_t condition = 0x40000;
constexpr uint32_t wage = 0x100000;
constexpr uint32_t expiry = 0x200000;
constexpr uint32_t employer = 0x40000000u;
// The top bit is set, so headings carry their key as an unsigned long and sort_by_heading reads it
// back as one.
constexpr uint32_t matches = 0x80000000u;
} // namespace sort_keys

// The layout in force, worked out from the column flags by view_of. build_columns and fill_row
// both switch on it, so a new view needs a layout, headings and cells that agree column by column.
enum class VIEW
{
    none,
    general,
    stats,
    more_stats,
    attributes,
    other,
    contract,
    report
};

// The layout is chosen in this order; of the three that share one, the first set
// decides the cells, as it decides the rows the game side sends.
VIEW view_of(uint32_t column_flags)
{
    if (column_flags & flags::general)
        return VIEW::general;
    if (column_flags & flags::stats)
        return VIEW::stats;
    if (column_flags & flags::more_stats)
        return VIEW::more_stats;
    if (column_flags & flags::attributes)
        return VIEW::attributes;
    if (column_flags & flags::other)
        return VIEW::other;
    if (column_flags & flags::contract)
        return VIEW::contract;
    if (column_flags & flags::report)
        return VIEW::report;
    // Reached when the flags hold no main view, for instance only sub-view bits. layout_of then
    // gives null, and neither headings nor cells are made.
    return VIEW::none;
}

// The widths, W the last column's.
const char *layout_of(VIEW view)
{
    // The number of entries is the number of columns. Columns 0 to 2 and the last are common to
    // the views, so the entries between must match the view's own headings: the contract layout
    // has 7 entries, which leaves columns 3, 4 and 5 for its three headings. The three nine-column
    // views share one string.
    switch (view) {
    case VIEW::general: return "50, 40, -1, -1, -1, 100, W";
    case VIEW::stats:
    case VIEW::more_stats:
    case VIEW::attributes: return "50, 40, -1, 50, 50, 50, 50, 50, 50, 50, 50, 50, W";
    case VIEW::other: return "50, 40, -1, 70, 50, 50, 50, 90, 100, 50, W";
    case VIEW::contract: return "50, 40, -1, -1, 100, 100, W";
    case VIEW::report: return "50, 40, -1, 50, 50, 50, 50, -1, W";
    case VIEW::none: break;
    }
    return nullptr;
}

int32_t column_count(const char *layout)
{
    // One more than the commas: the general layout has 6 commas and so 7 columns. The layout must
    // not be null; callers test that first.
    int32_t count = 1;
    for (const char *at = layout; *at; ++at)
        count += *at == ',' ? 1 : 0;
    return count;
}

// A heading's text, hint and the keys it sets in the shared list; one that sets none
// carries the keys set before it.
struct HEADING
{
    const char *text;
    const char *hint;
    // False leaves the key of the heading added before in place. True with a key of 0 is
    // different: it writes the 0.
    bool keyed;
    uint32_t key;
    // The statistic's number for info_2. With no_index the value of an earlier heading stays in
    // the shared list, so "Value" after the stats run still carries 31. That does no harm, because
    // sort_by_heading uses the index only with the statistic and attribute keys.
    int32_t index;
};

constexpr int32_t no_index = -1;

// The order here fixes columns 3 to 11, and stats_shown must list the same statistics in the same
// order, or a column would show one figure and sort by another.
const HEADING stats_headings[] = {
    {"Apps", "Sort By Appearances", true, sort_keys::statistic, 29},
    {"Gls", "Sort By Goals", true, sort_keys::statistic, 2},
    {"Asts", "Sort By Assists", true, sort_keys::statistic, 6},
    {"MoM", "Sort By Man Of The Match Awards", true, sort_keys::statistic, 13},
    {"Pass", "Sort By Pass Completion Ratio", true, sort_keys::statistic, 52},
    {"Tck", "Sort By Tackles Made Per Match", true, sort_keys::statistic, 43},
    {"Drb", "Sort By Dribbles Per Match", true, sort_keys::statistic, 46},
    {"Sh Tar", "Sort By Shots On Target Per Match", true, sort_keys::statistic, 48},
    {"Av R", "Sort By Average Rating", true, sort_keys::statistic, 31},
};
// The place in this list also says where fill_row finds the value: places 0 to 3 are read from the
// row's counters, places 4 to 8 from its figures 0 to 4. Statistic 43, at place 5, is therefore
// figures[1], shown in column 8.
const int32_t stats_shown[] = {29, 2, 6, 13, 52, 43, 46, 48, 31};

// "Pens" shows statistic 4 and sorts by it.
const HEADING more_stats_headings[] = {
    {"Con", "Sort By Goals Conceded", true, sort_keys::statistic, 3},
    {"Pens", "Sort By Penalties", true, sort_keys::statistic, 4},
    {"Yel", "Sort By Yellow Cards", true, sort_keys::statistic, 11},
    {"Red", "Sort By Red Cards", true, sort_keys::statistic, 12},
    {"Won", "Sort By Games Won", true, sort_keys::statistic, 9},
    {"Lost", "Sort By Games Lost", true, sort_keys::statistic, 10},
    {"Tgls", "Sort By Team Goals Scored", true, sort_keys::statistic, 7},
    {"Tcon", "Sort By Team Goals Conceded", true, sort_keys::statistic, 8},
    {"Av R", "Sort By Average Rating", true, sort_keys::statistic, 31},
};
// The rows carry the counters of statistics 3, 4, 5, 11, 12, 9, 10, 7 and 8; the one of
// statistic 5 is not shown.
const int32_t more_stats_counters[] = {0, 1, 3, 4, 5, 6, 7, 8};
// Paired by place with more_stats_counters. Place 2 takes counters[3] and formats it as statistic
// 11 under "Yel" in column 5, stepping over counters[2]. The ninth heading, "Av R", has no entry
// in either list; fill_row adds that cell after the loop.
const int32_t more_stats_shown[] = {3, 4, 11, 12, 9, 10, 7, 8};

// These take columns 3 to 9, and the "other" case of fill_row writes its cells by fixed column
// numbers, so a change of order has to be made in both places.
const HEADING other_headings[] = {
    {"Nat.", "Sort By Nationality", true, sort_keys::nationality, no_index},
    {"Age", "Sort By Age", true, sort_keys::age, no_index},
    {"Caps", "Sort By International Caps", true, sort_keys::caps, no_index},
    {"I.Gls", "Sort By International Goals", true, sort_keys::international_goals, no_index},
    {"Form", "Sort By Form", true, sort_keys::form, no_index},
    {"Morale", "Sort By Morale", true, sort_keys::morale, no_index},
    {"Cond.", "Sort By Condition", true, sort_keys::condition, no_index},
};

const HEADING contract_headings[] = {
    {"Club", "Sort By Club", true, sort_keys::employer, no_index},
    {"Basic Wage", "Sort By Wage", true, sort_keys::wage, no_index},
    {"Expiry", "Sort By Contract Expiry Date", true, sort_keys::expiry, no_index},
};

// No keys of their own: they sort as the name heading before them does.
const HEADING report_headings[] = {
    {"Gls", "Sort By Goals", false, 0, no_index},
    {"Asst", "Sort By Assists", false, 0, no_index},
    {"Con", "Sort By Conceded", false, 0, no_index},
    {"Av R", "Sort By Average Rating", false, 0, no_index},
    {"Last Match", "Sort By Last Match", false, 0, no_index},
};

// The attributes of each sub-view, ended by 255.
const uint8_t physical_attributes[] = {35, 36, 37, 14, 41, 38, 39, 40, 22, 255};
const uint8_t mental_attributes[] = {23, 24, 25, 27, 28, 30, 6, 33, 34, 255};
const uint8_t goalkeeping_attributes[] = {35, 36, 4, 41, 38, 18, 32, 6, 40, 255};
const uint8_t defensive_attributes[] = {35, 14, 41, 17, 38, 32, 39, 40, 21, 255};
const uint8_t attacking_attributes[] = {26, 11, 12, 13, 29, 15, 31, 18, 20, 255};
// Staff attributes have a numbering of their own: 6 here is not the player attribute 6 of the
// lists above. build_columns picks the naming function by the kind of list for that reason.
const uint8_t staff_attributes[] = {6, 0, 1, 8, 9, 5, 2, 3, 4, 255};
constexpr int32_t attribute_columns = 9;

// None for a player list without a sub-view.
const uint8_t *attributes_of(uint32_t column_flags, bool staff, const uint8_t *filtered)
{
    // A staff list has just two choices, so any flags without the filtered one give the staff set,
    // even with no sub-view bit at all. For players the first sub-view found in the order below
    // wins; change_view leaves only one of them set when a sub-view is chosen.
    if (staff)
        return column_flags & flags::filtered ? filtered : staff_attributes;
    if (column_flags & flags::physical)
        return physical_attributes;
    if (column_flags & flags::mental)
        return mental_attributes;
    if (column_flags & flags::defensive)
        return defensive_attributes;
    if (column_flags & flags::attacking)
        return attacking_attributes;
    if (column_flags & flags::goalkeeping)
        return goalkeeping_attributes;
    if (column_flags & flags::filtered)
        return filtered;
    return nullptr;
}

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

RAW_STRING number_text(int32_t number)
{
    RAW_STRING out("<%number#1>");
    out.insert_number(1, number);
    return out;
}

RAW_STRING record_text(const char *format, const STRING_CLIENT &record)
{
    RAW_STRING out(format);
    out.insert_client_ref(1, record);
    return out;
}

void add_heading(TABLE &table, PROPERTY_LIST &shared, int32_t column, const HEADING &heading)
{
    // The text and hint are replaced for each heading, while the key and index may stay from the
    // one before. The order in which headings are added therefore matters: the report headings
    // follow "Player", so they carry the name key 0x4, and moving them would change what they sort
    // by.
    shared.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(translated(heading.text)));
    shared.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(translated(heading.hint)));
    if (heading.keyed)
        shared.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_unsigned_long(heading.key));
    if (heading.index != no_index)
        shared.set_value(MENU_ITEM::info_2_key, TYPED_VALUE::construct_long(heading.index));
    table.add_column_heading(column, &shared);
}

void shade_column(TABLE &table, int32_t column, double opacity, uint32_t colour)
{
    // Set on the column rather than on cells, so one call covers it whatever rows are filled
    // later.
    table.set_column_property(column, box_opacity_key, TYPED_VALUE::construct_double(opacity));
    table.set_column_property(column, box_colour_key, TYPED_VALUE::construct_colour(COLOUR(colour)));
    table.set_column_property(column, box_style_key, TYPED_VALUE::construct_long(int32_t(plain_box)));
}

// The cells of one row, the first aligned apart from the others.
struct ROW_CELLS
{
    TABLE &table;
    int32_t row;

    // The properties every cell starts with. A null text leaves the text out altogether, as for
    // the record buttons, which are given their record by setup after they are made.
    PROPERTY_LIST properties(int32_t column, const RAW_STRING *text) const
    {
        PROPERTY_LIST list;
        list.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(column == 0 ? 3 : 4));
        if (text)
            list.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(*text));
        return list;
    }
    WIDGET *text(int32_t column, const RAW_STRING &shown, uint32_t class_code = STANDARD_COLUMN_LABEL::class_code)
    {
        return table.create_cell(column, row, class_code, properties(column, &shown));
    }
    // The sort value goes in beside the text, since the shown text would often order wrongly: as
    // text "10" comes before "9".
    WIDGET *sorted(int32_t column, const RAW_STRING &shown, int32_t sort_value,
                   uint32_t class_code = STANDARD_COLUMN_LABEL::class_code)
    {
        return table.create_cell_with_sort_key(column, row, class_code, properties(column, &shown), sort_value);
    }
    WIDGET *number(int32_t column, int32_t value) { return sorted(column, number_text(value), value); }
    // Answers null when no cell was made or the cell is not a BUTTON, so callers test the result
    // before calling setup. The extra properties are added to the list before the cell is created.
    template <class BUTTON> BUTTON *button(int32_t column, const PROPERTY_LIST *extra = nullptr)
    {
        PROPERTY_LIST list = properties(column, nullptr);
        if (extra)
            list.add_properties(*extra);
        return dynamic_cast<BUTTON *>(table.create_cell(column, row, BUTTON::class_code, list));
    }
    // A record button without its record, showing a dash.
    void dash_button(int32_t column, uint32_t class_code)
    {
        const RAW_STRING dash("-");
        text(column, dash, class_code);
    }
};

// A statistic as its text, sorted by its whole number or its figure times 100.
void statistic_cell(ROW_CELLS &cells, int32_t column, int32_t statistic, double value, bool figure)
{
    RAW_STRING shown;
    PLAYER_STATS::format_value(statistic, value, shown);
    // A figure is rounded rather than cut, because 0.29 * 100 comes out just under 29 in a double
    // and a plain cast would give 28. With the factor of 100, figures that differ by less than a
    // hundredth can share a sort value. Whole counters are passed through as they are.
    cells.sorted(column, shown, figure ? int32_t(std::lround(value * 100)) : int32_t(value));
}

// The rating cut, not rounded, to hundredths.
RAW_STRING two_decimals(double value)
{
    // The nudge of 1e-9, away from zero, makes up for doubles that fall just short: 0.29 * 100 is
    // slightly under 29 and would be cut to 0.28 without it. A rating of 7.289 still gives 7.28,
    // as 728.9 is cut to 728. Cutting first also keeps the "%.2f" below from rounding it up to
    // 7.29.
    const double cut = std::trunc(value * 100 + (value >= 0 ? 1e-9 : -1e-9)) / 100;
    char digits[32];
    std::snprintf(digits, sizeof(digits), "%.2f", cut);
    return RAW_STRING(digits);
}

// The bands are tested from the top, so each test need only give its lower bound. Age counts only
// below 3750: a score of 400 reads "Unproven" at 34 and "Very Poor" at 35, while 500 at 35 reads
// "Poor". The words go through translated before they are shown.
const char *staff_reputation_word(int32_t score, uint8_t age)
{
    if (score >= 9500)
        return "Superb<COMMENT - staff reputation>";
    if (score >= 8000)
        return "Very Good<COMMENT - staff reputation>";
    if (score >= 6000)
        return "Good<COMMENT - staff reputation>";
    if (score >= 3750)
        return "Ok<COMMENT - staff reputation>";
    if (age < 35)
        return "Unproven<COMMENT - staff reputation>";
    return score >= 500 ? "Poor<COMMENT - staff reputation>" : "Very Poor<COMMENT - staff reputation>";
}

// Indexed by the scouting status, with no star at 0 and five as the most; fill_row caps the index
// at 5 to stay inside the array.
const char *const stars[] = {"", "*", "**", "***", "****", "*****"};

} // namespace

// Can be called again and again for the same list. The columns are built only when the table's
// flag asks for it; otherwise the table just follows a changed result count. After that the rows
// in the view's window are filled from the results held so far, so a call made after more results
// have come in fills in what was still blank.
void PERSON_SEARCH_SCREEN::fill_results_table()
{
    CONTAINER *list = current_panel();
    TABLE *table = results_table(list);
    if (!table)
        return;
    TYPED_VALUE built;
    if (!table->get_property(columns_built_key, built) || built.get_long() == 0) {
        table->set_property(columns_built_key, TYPED_VALUE::construct_long(0));
        // build_columns may leave early, without flags or a layout, and the flag is set to 1 all
        // the same; the columns are then not tried again until something sets it back to 0.
        build_columns(*table, list);
        table->set_property(columns_built_key, TYPED_VALUE::construct_long(1));
        // The row count comes after the build, which clears the table, and before the top row,
        // which is measured against it.
        table->set_property(row_count_key, TYPED_VALUE::construct_long(result_count));
        if (view.stored_first_row != -1) {
            int32_t top = view.stored_first_row;
            // The stored top row may belong to a longer list. With 120 stored, 50 results and 20
            // rows showing, the top becomes 30, so the last page is full. If 60 rows could show,
            // 50 - 60 gives -10 and the max below turns it into 0.
            if (top >= result_count) {
                // How many rows show depends on the rows the table now holds.
                table->compute_layout();
                top = result_count - table->get_shown_row_count();
            }
            table->set_property(top_row_key, TYPED_VALUE::construct_long(std::max(top, 0)));
            // Used up, so later rebuilds do not move the table back to it.
            view.stored_first_row = -1;
        }
    } else if (table->count_data_rows() != result_count) {
        // The list grew or shrank under the same columns: the table follows it.
        table->remove_data_rows();
        table->set_property(row_count_key, TYPED_VALUE::construct_long(result_count));
    }

    // No layout means the build made no columns, and then there is nothing to put a cell into,
    // neither a row nor the message for an empty list.
    const bool has_columns = table->get_current_layout() != nullptr;
    if (result_count == 0 && has_columns) {
        PROPERTY_LIST empty;
        empty.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(translated("There are no players in the list")));
        empty.set_value(column_span_key, TYPED_VALUE::construct_long(3));
        // The message sits in the name column and spans columns 2 to 4. Its row stands for no
        // person, so it is made unselectable.
        table->create_cell(2, 0, LABEL::class_code, empty);
        table->set_row_property(0, unselectable_key, TYPED_VALUE::construct_long(1));
    }
    // Enabled even when nothing was found, so that a filter which leaves the list empty can still
    // be changed. Only the view menu is turned off by an empty list.
    if (WIDGET *filter_popup = popup(ids::filter_menu, list))
        filter_popup->enable();
    if (WIDGET *view_popup = popup(ids::view_menu, list)) {
        if (result_count == 0)
            view_popup->disable();
        else
            view_popup->enable();
    }

    rows_shown = true;
    // The window's last row is included and may lie beyond what is held, so it is checked against
    // both the results and the count. With 100 results counted, 40 held and a window of 30 to 59,
    // rows 30 to 39 are filled.
    if (has_columns && view_of(view.column_flags) != VIEW::none)
        for (int32_t row = std::max(view.first_row, 0);
             row <= view.last_row && row < int32_t(results.size()) && row < result_count; ++row) {
            const PSS_SCOUTED_PERSON *result = results[size_t(row)].get();
            // A place in the list can be empty; its row is left without cells and without a person
            // index.
            if (!result || !result->person)
                continue;
            // Ties the row to its person by index, so the row can be matched to a person without
            // reading its cells.
            table->set_row_property(row, person_index_key, TYPED_VALUE::construct_long(result->person->get_index()));
            fill_row(*table, row, *result);
        }
    table->invalidate();
}

// Rebuilds the headings from the view's flags and then brings the widgets around the table into
// line with the kind of list. Without any flags it leaves before the clear, so the old columns
// stay; with flags but no main view the table has been cleared and is left without columns.
void PERSON_SEARCH_SCREEN::build_columns(TABLE &table, CONTAINER *list)
{
    const uint32_t column_flags = view.column_flags;
    if (column_flags == 0)
        return;
    // Clearing comes before the properties below are set, so the table gets its settings afresh
    // with each build.
    table.clear(false);
    table.set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    table.set_property(mode_key, TYPED_VALUE::construct_long(table_mode));
    table.set_property(inset_key, TYPED_VALUE::construct_long(5));
    const VIEW shown = view_of(column_flags);
    const char *layout = layout_of(shown);
    if (!layout)
        return;
    const bool draft = current_kind == PSS_PERSON_SEARCH::draft;
    const bool staff = is_staff_list();
    const bool scout = current_kind == PSS_PERSON_SEARCH::scout_search;
    RAW_STRING widths;
    // Only the 'W' is replaced; a contract layout in a draft list becomes "50, 40, -1, -1, 100,
    // 100, 110". The last column is wider there, as it shows a club instead of a value.
    for (const char *at = layout; *at; ++at)
        if (*at == 'W')
            widths.append_text(draft ? "110" : "80");
        else
            widths.append_char(*at);
    table.set_property(layout_key, TYPED_VALUE::construct_string(widths));

    const int32_t count = column_count(layout);
    shade_column(table, 0, 0.2, 0xFF0030A0u);
    // Every third column from 3 is shaded, stopping short of the column before last. With 13
    // columns that is 3, 6 and 9; with 7 it is just 3.
    for (int32_t g = 3; g <= count - 3; g += 3)
        shade_column(table, g, 0.3, 0xFF707090u);
    shade_column(table, count - 1, 0.2, 0xFFFF7000u);

    // One list serves all the headings, from left to right. The click event is put in once and so
    // goes with each of them, aimed at this screen with the sort_heading action.
    PROPERTY_LIST shared;
    EVENT clicked(ACTION_EVENT::action_type);
    clicked.set_value(ACTION_EVENT::action_key, TYPED_VALUE::construct_unsigned_long(actions::sort_heading));
    clicked.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
    shared.set_value(heading_action_key, TYPED_VALUE::construct_property_list(clicked));
    // The first column differs by view and by list, as in fill_row. Outside a scout search the
    // "Rec" heading sends key 0, since its cells hold only dashes there.
    if (shown == VIEW::report)
        add_heading(table, shared, 0, {"Match", "Sort By Matches", true, sort_keys::matches, no_index});
    else
        add_heading(table, shared, 0,
                    {"Rec<COMMENT:Abbreviation for 'recommendation'>", "Sort By Recommendation", true,
                     scout ? sort_keys::recommendation : 0, no_index});
    add_heading(table, shared, 1,
                {"Stat<COMMENT 'person search screen 'status' label>", "Sort By Status", true, sort_keys::status,
                 no_index});
    add_heading(table, shared, 2, {staff ? "Staff" : "Player", "Sort By Name", true, sort_keys::name, no_index});
    // The run starts at column 3, after the three common ones. The size is given by hand and must
    // match the array's length and the gap the layout leaves.
    const auto add_run = [&](const HEADING *run, int32_t size) {
        for (int32_t i = 0; i < size; ++i)
            add_heading(table, shared, 3 + i, run[i]);
    };
    switch (shown) {
    case VIEW::general:
        add_heading(table, shared, 3,
                    staff ? HEADING{"Club/Nation", "Sort By Club Or Nation", true, sort_keys::club_or_nation, no_index}
                          : HEADING{"Club", "Sort By Club", true, sort_keys::club, no_index});
        add_heading(table, shared, 4, {"Based", "Sort By Based", true, sort_keys::based, no_index});
        add_heading(table, shared, 5,
                    staff ? HEADING{"Job", "Sort By Job", true, sort_keys::job, no_index}
                          : HEADING{"Pos", "Sort By Position", true, sort_keys::position, no_index});
        break;
    case VIEW::stats: add_run(stats_headings, 9); break;
    case VIEW::more_stats: add_run(more_stats_headings, 9); break;
    case VIEW::other: add_run(other_headings, 7); break;
    case VIEW::contract: add_run(contract_headings, 3); break;
    case VIEW::report: add_run(report_headings, 5); break;
    case VIEW::attributes:
        // With no list, as for players without a sub-view, the middle columns get no headings. The
        // 255 can end a filtered list early, and the test against nine comes first, so a full list
        // of nine is not read past its end.
        if (const uint8_t *attributes = attributes_of(column_flags, staff, filtered))
            for (int32_t i = 0; i < attribute_columns && attributes[i] != 255; ++i) {
                RAW_STRING name;
                RAW_STRING long_name;
                // Form 1 of the name is the heading and form 2 the hint, taken from the staff or
                // the player names, as the same number means different attributes in the two.
                if (staff) {
                    NON_PLAYING_DATA::staff_attribute_name(attributes[i], name, 1);
                    NON_PLAYING_DATA::staff_attribute_name(attributes[i], long_name, 2);
                } else {
                    player_attribute_name(attributes[i], name, 1);
                    player_attribute_name(attributes[i], long_name, 2);
                }
                shared.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(name));
                shared.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(long_name));
                shared.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_unsigned_long(sort_keys::attribute));
                shared.set_value(MENU_ITEM::info_2_key, TYPED_VALUE::construct_long(attributes[i]));
                table.add_column_heading(3 + i, &shared);
            }
        break;
    case VIEW::none: break;
    }
    // The draft is tested before staff, the same order fill_row uses for the cells of this column.
    // The draft's team heading sends the value key, as "Value" does in other player lists.
    add_heading(table, shared, count - 1,
                draft   ? HEADING{"Draft Team", "Sort By Team Drafted To", true, sort_keys::value, no_index}
                : staff ? HEADING{"Rep<COMMENT:Abbreviation for 'reputation'>", "Sort By Reputation", true,
                                  sort_keys::reputation, no_index}
                        : HEADING{"Value", "Sort By Value", true, sort_keys::value, no_index});

    // The columns need only the table; what follows works on the panel and is skipped without one.
    if (!list)
        return;
    set_list_heading(*list);
    // Goes by the panel in use, while the column headings go by the kind of search.
    const bool draft_panel = list->get_id() == panels::draft;
    for (const uint32_t id : {ids::draft_area, ids::draft_table})
        if (WIDGET *widget = list->find_child(id)) {
            if (draft_panel)
                widget->show();
            else
                widget->hide();
        }
    // Choosing and assigning scouts belongs to a scout search alone, so both menus are hidden for
    // other lists.
    for (const uint32_t id : {ids::scouts_menu, ids::assign_menu})
        if (WIDGET *widget = popup(id, list)) {
            if (scout)
                widget->show();
            else
                widget->hide();
        }
}

void PERSON_SEARCH_SCREEN::set_list_heading(CONTAINER &list)
{
    auto *label = list.find_child(ids::heading);
    if (!label)
        return;
    const char *format = "";
    switch (current_kind) {
    case PSS_PERSON_SEARCH::shortlist: format = "Shortlisted players (<%number#1> found)"; break;
    case PSS_PERSON_SEARCH::player_search: format = "Well-known players in your region (<%number#1> found)"; break;
    case PSS_PERSON_SEARCH::staff_search: format = "Staff in your region (<%number#1> found)"; break;
    case PSS_PERSON_SEARCH::draft: format = "Players in your draft (<%number#1> found)"; break;
    case PSS_PERSON_SEARCH::scout_search:
        format = "Scout <%person#1> <%string#1>";
        break;
    default: break;
    }
    RAW_STRING text;
    text.translate(format, 0);
    if (current_kind == PSS_PERSON_SEARCH::scout_search) {
        // Placeholders are numbered separately for each type, so the person and the string are
        // both number 1. The person goes in now and the string once its text has been put together
        // below.
        text.insert_client(1, current_scout, -1);
        RAW_STRING found;
        // With an assignment and 12 results the scout's name is followed by the assignment and
        // "(12 players found)"; without one, by "(12 players found during last search)". If no
        // search is held for the scout, the added text stays empty.
        if (const PSS_PERSON_SEARCH *search = find_scout_search(current_scout)) {
            RAW_STRING assignment;
            if (assignment_text(*search, assignment)) {
                found = assignment;
                found.append_text(" ");
                RAW_STRING count;
                count.translate("(<%number#1> players found)<COMMENT number of players found in current search>", 0);
                count.insert_number(1, result_count);
                found.append(count);
            } else {
                found.translate("(<%number#1> players found during last search)", 0);
                found.insert_number(1, result_count);
            }
        }
        text.insert_string(1, found);
    } else {
        text.insert_number(1, result_count);
    }
    // Added after the inserts, so the mark ends the heading whatever kind of list it is.
    if (active_filter != search_options::defaults) {
        text.append_text(" ");
        text.append(translated("(Filtered)<COMMENT:info heading on person search screen when filtering>"));
    }
    label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    label->invalidate();
}

// Writes the cells of one result under the headings build_columns made for the same flags. The two
// share no list of columns, only the layout, so any change to a column has to be made in both.
void PERSON_SEARCH_SCREEN::fill_row(TABLE &table, int32_t row, const PSS_SCOUTED_PERSON &result)
{
    const VIEW shown = view_of(view.column_flags);
    const char *layout = layout_of(shown);
    if (!layout)
        return;
    const int32_t last = column_count(layout) - 1;
    const bool staff = is_staff_list();
    ROW_CELLS cells{table, row};

    // Column 0 holds the number of reports, the scout's stars or a dash. A status above 5 shows
    // five stars but still sorts by its full number. The dash sorts by row, which keeps the order
    // the results came in.
    if (shown == VIEW::report)
        cells.number(0, result.report_entries);
    else if (current_kind == PSS_PERSON_SEARCH::scout_search)
        cells.sorted(0, RAW_STRING(stars[std::min<int32_t>(result.status, 5)]), result.status, LABEL::class_code);
    else
        cells.sorted(0, RAW_STRING("--"), row, LABEL::class_code);
    if (auto *name = cells.button<PERSON_BUTTON>(2))
        name->setup(result.person, "<%person#1-reversed>");

    switch (shown) {
    case VIEW::general: {
        if (!result.team)
            cells.dash_button(3, TEAM_BUTTON::class_code);
        else if (auto *team = cells.button<TEAM_BUTTON>(3))
            team->setup(result.team, "<%team#1-short>");
        // Within the manager's own country the division says where a person plays; abroad
        // the country does.
        const CLIENT_HUMAN *own = GLOBAL_SCREEN::get_client_human(true);
        const NATION *home = result.team ? result.team->get_nation() : nullptr;
        // A division can be shown only when the team, the competition and the country are all
        // known; otherwise the choice below falls to the country, or to a dash when even that is
        // missing.
        const bool placed = result.team && result.comp && home;
        // Someone in a French division is shown with that division to the manager of a French club
        // and with the country to the manager of an English one. The national team counts only for
        // a manager without a club, so one who has both is judged by the club's country alone.
        if (own && own->club_team && placed && own->club_team->get_nation() == home) {
            PROPERTY_LIST short_name;
            short_name.set_value(comp_display_key, TYPED_VALUE::construct_long(1));
            if (auto *comp = cells.button<COMP_BUTTON>(4, &short_name))
                comp->setup(result.comp);
        } else if (own && !own->club_team && own->national_team && placed &&
                   own->national_team->get_nation() == home) {
            if (auto *comp = cells.button<COMP_BUTTON>(4))
                comp->setup(result.comp);
        } else if (home) {
            if (auto *nation = cells.button<NATION_BUTTON>(4))
                nation->setup(home);
        } else {
            cells.dash_button(4, NATION_BUTTON::class_code);
        }
        if (staff) {
            RAW_STRING job;
            if (job_is_assistant_manager(result.job))
                job.translate("Asst Mgr<COMMENT short for assistant manager>", 0);
            else
                job_title_text(job, result.job, false);
            cells.text(5, job);
        } else {
            // Sorts by the number of the position mask, not by the short text shown, so people
            // with the same positions stay together.
            cells.sorted(5, record_text("<%position#1-short>", POSITION_MASK(result.positions)), result.positions);
        }
        break;
    }
    case VIEW::stats:
        // The first four values are counters and the other five figures: i = 4 reads figures[0],
        // formats it as statistic 52 and puts it in column 7, under "Pass".
        for (int32_t i = 0; i < 9; ++i)
            statistic_cell(cells, 3 + i, stats_shown[i], i < 4 ? result.counters[i] : result.figures[i - 4], i >= 4);
        break;
    case VIEW::more_stats:
        for (int32_t i = 0; i < 8; ++i)
            statistic_cell(cells, 3 + i, more_stats_shown[i], result.counters[more_stats_counters[i]], false);
        // In this view the average rating is figures[0]; in the stats view it is figures[4].
        statistic_cell(cells, 11, 31, result.figures[0], true);
        break;
    case VIEW::attributes:
        // The same choice of list as for the headings, here used only to know how many columns to
        // fill. The values are read by column, not by attribute number: result.attributes[0]
        // belongs to the first attribute of the list, whatever its number.
        if (const uint8_t *attributes = attributes_of(view.column_flags, staff, filtered))
            for (int32_t i = 0; i < attribute_columns && attributes[i] != 255; ++i)
                cells.number(3 + i, result.attributes[i]);
        break;
    case VIEW::other: {
        if (auto *nation = cells.button<NATION_BUTTON>(3))
            nation->setup(result.nationality, "<%nation#1-3letter>");
        cells.number(4, result.age);
        cells.number(5, result.caps);
        cells.number(6, result.international_goals);
        PLAYER_STATS_INFO recent;
        // The ratings are needed twice, in the record that writes the form as text and in a plain
        // array for the value it sorts by.
        int8_t ratings[PLAYER_STATS_INFO::recent_count];
        for (int32_t i = 0; i < PLAYER_STATS_INFO::recent_count; ++i)
            ratings[i] = recent.ratings[i] = int8_t(result.ratings[i]);
        RAW_STRING form;
        recent.get_recent_ratings_text(form);
        cells.sorted(7, form, PLAYER_STATS_INFO::get_form_value(ratings));
        RAW_STRING morale;
        morale_level_text(result.morale, morale);
        cells.sorted(8, morale, result.morale);
        RAW_STRING condition("<%number#1>%");
        condition.insert_number(1, result.condition);
        cells.sorted(9, condition, result.condition);
        break;
    }
    case VIEW::contract: {
        // Under this kind the contract is with a league, so both the test for being employed and
        // the button look at the league instead of the employer.
        const bool league = result.contract_kind == 5;
        const bool employed = league ? result.league != nullptr : result.employer != nullptr;
        const RAW_STRING dash("-");
        // Someone without an employer shows dashes, but wage and expiry still sort by the values
        // held. The break leaves only the switch, so the last column is filled as usual.
        if (!employed) {
            cells.text(3, dash, LABEL::class_code);
            cells.sorted(4, dash, result.wage);
            cells.sorted(5, dash, int32_t(result.expiry.get_value()));
            break;
        }
        if (league) {
            if (auto *comp = cells.button<COMP_BUTTON>(3))
                comp->setup(result.league);
        } else if (auto *team = cells.button<TEAM_BUTTON>(3)) {
            team->setup(result.employer);
        }
        RAW_STRING wage;
        format_wage_text(result.wage, wage, 5);
        cells.sorted(4, wage, result.wage);
        RAW_STRING expiry;
        // Age is tested first, so anyone of 16 or under reads "Youth" whatever the date. A date in
        // 1900 on day 1 of the year stands for a monthly contract. The sort value is the date held
        // in all three cases, so the words take their place by date and not by letter.
        if (result.age <= 16)
            expiry.translate("Youth", 0);
        else if (result.expiry.get_year() == 1900 && result.expiry.get_day_of_year() == 1)
            expiry.translate("Monthly", 0);
        else
            expiry = record_text("<%date#1-short>", result.expiry);
        cells.sorted(5, expiry, int32_t(result.expiry.get_value()));
        break;
    }
    case VIEW::report:
        cells.number(3, result.report_totals[0]);
        cells.number(4, result.report_totals[1]);
        cells.number(5, result.report_totals[2]);
        cells.sorted(6, two_decimals(result.report_rating), int32_t(std::trunc(result.report_rating * 100)));
        // The text has no order of its own, so it sorts by row and keeps the order of the list.
        cells.sorted(7, result.report_text, row);
        break;
    case VIEW::none: break;
    }

    // The last column holds the club in a draft, the reputation in a staff list and the value
    // otherwise.
    if (current_kind == PSS_PERSON_SEARCH::draft) {
        if (!result.draft_club)
            cells.text(last, RAW_STRING("-"), LABEL::class_code);
        else if (auto *club = cells.button<CLUB_BUTTON>(last))
            club->setup(result.draft_club);
    } else if (staff) {
        // Sorts by the score behind the word, so 7900 and 6100 are kept apart though both read
        // "Good".
        cells.sorted(last, translated(staff_reputation_word(result.score, result.age)), result.score);
    } else {
        RAW_STRING value("<%cash#1-short-roundlarge>");
        value.insert_cash(1, CASH(result.value));
        cells.sorted(last, value, result.value, LABEL::class_code);
    }
}

// Refills the view popup from the flags in force and the kind of list. Items carry their flag and
// the change_view action; the tick marks those whose flag is set.
void PERSON_SEARCH_SCREEN::fill_view_menu()
{
    CONTAINER *list = current_panel();
    POPUP_BUTTON *button = popup(ids::view_menu, list);
    if (!button)
        return;
    TABLE *table = results_table(list);
    // With no table showing there are no columns to choose, so the popup is disabled and its old
    // items are left alone.
    if (!table || !table->is_shown()) {
        button->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_long(1));
        return;
    }
    button->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_long(0));
    button->clear_items();
    const uint32_t column_flags = view.column_flags;
    // A null item is passed over, which add_sub relies on when there is neither a submenu nor a
    // popup to add to. change_view keeps the sub-view bits when a main view is chosen, so a
    // sub-view can stay ticked while the general view is showing.
    const auto tick = [column_flags](MENU_ITEM *item, uint32_t flag) {
        if (!item)
            return;
        item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_unsigned_long(flag));
        if (column_flags & flag)
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
    };
    const auto add = [&](const char *text, uint32_t flag) {
        tick(button->add_item(translated(text), flag, actions::change_view), flag);
    };
    const bool staff = is_staff_list();
    add("General", flags::general);
    if (!staff) {
        add("Contract", flags::contract);
        add("Stats", flags::stats);
        add("More Stats", flags::more_stats);
    }
    // The submenu has no change_view action of its own; the attributes view is reached by choosing
    // one of its sub-views, which sets the attributes flag too.
    MENU_ITEM_SOURCE *attributes = button->add_submenu(translated("Attributes"), flags::attributes, 0);
    if (attributes && (column_flags & flags::attributes))
        attributes->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
    if (!staff) {
        // The index can lie past the end of the searches and the place can be empty; either way
        // there is no report to offer. It is offered only when the search has a club.
        const PSS_PERSON_SEARCH *current =
            current_search < searches.size() ? searches[current_search].get() : nullptr;
        if (current && current->club)
            add("Scout Report", flags::report);
        add("Other", flags::other);
    }

    // The sub-views go into the submenu, or into the popup of their own without one.
    POPUP_BUTTON *own_popup = attributes ? nullptr : popup(ids::attribute_menu, list);
    if (own_popup) {
        own_popup->clear_items();
        own_popup->enable();
        own_popup->show();
    }
    const auto add_sub = [&](const char *text, uint32_t flag) {
        MENU_ITEM *item = attributes  ? attributes->add_item(translated(text), flag, actions::change_view)
                          : own_popup ? own_popup->add_item(translated(text), flag, actions::change_view)
                                      : nullptr;
        tick(item, flag);
    };
    if (staff) {
        // Staff have one set of attributes, so it borrows the physical flag. attributes_of does
        // not look at that flag for staff, and choosing it clears the filtered one, which brings
        // the staff set back.
        add_sub("Non Playing", flags::physical);
    } else {
        add_sub("Physical", flags::physical);
        add_sub("Mental", flags::mental);
        add_sub("Goalkeeping", flags::goalkeeping);
        add_sub("Defensive", flags::defensive);
        add_sub("Attacking", flags::attacking);
    }
    add_sub("Filtered", flags::filtered);
    // Adding items enables the popup; an empty list has no views to choose.
    if (result_count == 0)
        button->disable();
}

void PERSON_SEARCH_SCREEN::change_view(uint32_t flag)
{
    // A main view replaces the main bits and keeps the sub-view. A sub-view drops the other
    // sub-views and all main views and then sets the attributes flag, since only that view shows
    // it. From contract, choosing mental leaves attributes and mental, plus the kept bits;
    // choosing general after that leaves general and mental.
    if (flag & flags::main_views)
        view.column_flags = (view.column_flags & ~flags::main_views) | flag;
    else if (flag & flags::sub_views)
        view.column_flags = (view.column_flags & (flags::attributes | flags::kept_bits)) | flags::attributes | flag;
    // Done before the refresh is asked for, so the next fill builds the new columns instead of
    // writing new cells under the old headings.
    if (TABLE *table = results_table())
        table->set_property(columns_built_key, TYPED_VALUE::construct_long(0));
    request_refresh();
}

// Turns a click on a heading into a sort key and direction in the view. No rows are moved here;
// the new order comes with the refresh.
void PERSON_SEARCH_SCREEN::sort_by_heading(EVENT &event)
{
    TABLE *table = results_table();
    auto *heading = dynamic_cast<WIDGET *>(event.get_handler(EVENT::target_key));
    if (result_count <= 0 || !table || !heading || !table->get_current_layout())
        return;
    // Only a heading of the list's own table.
    bool own = false;
    // Row -1 is the heading row. The widget the event names is compared with the heading of each
    // column, so a heading from another table is ignored.
    for (int32_t column = 0; column < table->get_current_layout()->count_columns() && !own; ++column)
        own = table->get_cell(column, -1) == heading;
    if (!own)
        return;
    TYPED_VALUE key_value;
    TYPED_VALUE index_value;
    // A heading without a key counts as key 0, and one without an index as 255, the number that
    // ends the attribute lists and so stands for no attribute.
    const uint32_t key = heading->get_property(MENU_ITEM::info_1_key, key_value) ? key_value.get_unsigned_long() : 0;
    const uint8_t index =
        heading->get_property(MENU_ITEM::info_2_key, index_value) ? uint8_t(index_value.get_long()) : 255;
    const auto flip = [this] { view.descending = view.descending ? 0 : 1; };
    // Key 0x400 is shared by many columns, so the index has to match as well before the direction
    // flips. "Gls" sends index 2: the first click sets descending to 0 and a second sets it to 1,
    // while "Asts", with index 6, then starts at 0 again. Attributes work the same way with an
    // index of their own.
    if (key == sort_keys::statistic) {
        if (view.sort_key == key && view.statistic_index == index) {
            flip();
        } else {
            view.sort_key = key;
            view.statistic_index = index;
            view.descending = 0;
        }
    } else if (key == sort_keys::attribute) {
        if (view.sort_key == key && view.attribute_index == index) {
            flip();
        } else {
            view.sort_key = key;
            view.attribute_index = index;
            view.descending = 0;
        }
    } else if (key == view.sort_key) {
        // The key alone decides here. In the report view, "Gls" or "Asst" carries the name key, so
        // clicking one while the list is sorted by name only turns the order round.
        flip();
    } else {
        view.sort_key = key;
        view.descending = 0;
    }
    // All of the view's changes are made before the refresh is asked for, with the recompute mark
    // set so that a changed key or direction counts as a new order.
    view.recompute = 1;
    table->set_property(columns_built_key, TYPED_VALUE::construct_long(0));
    keep_top_row();
    request_refresh();
}
