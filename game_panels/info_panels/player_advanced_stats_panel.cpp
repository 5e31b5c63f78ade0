/*
 * Builds a table from a list of statistic codes closed by an end mark and an array of six record
 * pointers, one per kind of competition. Each call of fill() empties the table, writes the six
 * headings and then works down the list, with the statistic's name in column 0 and its value for
 * each kind in the columns after it. The colours are read from the panel's own properties, with a
 * default passed for each.
 */
#include "game_panels/info_panels/player_advanced_stats_panel.h"

#include "competitions/player_stats.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/info_panels/panel_support.h"
#include "platform/colour.h"
#include "widgets/table.h"

using namespace panel_support;

namespace {

constexpr uint32_t odd_column_key = 0x63737631u;  // 'csv1'
constexpr uint32_t even_column_key = 0x63737632u; // 'csv2'
constexpr uint32_t name_key = 0x63736E6Du;        // 'csnm'
constexpr uint32_t rating_key = 0x63617672u;      // 'cavr'
constexpr uint32_t sort_direction_key = 0x73727464u; // 'srtd'

constexpr uint32_t light_grey = 0xFFC8C8C8u;
constexpr uint32_t orange = 0xFFFF7000u;
// The row of this statistic code takes the rating colour in all six value columns, in place of the
// odd and even colours.
constexpr uint8_t average_rating = 31;
// No list the screen makes is longer; a list without its end mark stops here.
constexpr int32_t row_limit = 255;

// The hint carries the long name, because the visible text is only a short name or a bare value.
PROPERTY_LIST cell(const RAW_STRING &text, const RAW_STRING &hint, uint32_t colour)
{
    PROPERTY_LIST list;
    list.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    list.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(hint));
    list.set_value(colour_key, TYPED_VALUE::construct_colour(COLOUR(colour)));
    return list;
}

} // namespace

// These 22 codes give rows 0 to 21, with code 31 in the last. The end mark must stay last, since
// fill() is given no length.
const uint8_t PLAYER_ADVANCED_STATS_PANEL::person_screen_statistics[] = {
    0, 1, 2, 3, 6, 56, 13, 11, 12, 7, 8, 34, 35, 46, 45, 43, 41, 48, 21, 22, 25, 31, end_of_list,
};

PERSISTENT *PLAYER_ADVANCED_STATS_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_ADVANCED_STATS_PANEL;
}

const PERSISTANT_CLASS_INFO &PLAYER_ADVANCED_STATS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PLAYER_ADVANCED_STATS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "player advanced stats", value) || CONTAINER::get_property(key, value);
}

void PLAYER_ADVANCED_STATS_PANEL::fill(const uint8_t *statistics, const PLAYER_STATS *const *records)
{
    TABLE *grid = table.get(*this);
    // Tested before the table is cleared, so a call with missing input leaves the earlier contents
    // standing.
    if (!statistics || !records || !grid)
        return;
    grid->clear(true);
    const uint32_t odd = read_colour(*this, odd_column_key, white);
    const uint32_t even = read_colour(*this, even_column_key, light_grey);
    const uint32_t names = read_colour(*this, name_key, white);
    const uint32_t rating = read_colour(*this, rating_key, orange);
    for (int32_t kind = 0; kind < kind_count; ++kind) {
        RAW_STRING short_name;
        RAW_STRING long_name;
        PLAYER_STATS::get_category_name(kind, short_name, true);
        PLAYER_STATS::get_category_name(kind, long_name, false);
        // Column 0 belongs to the names, so kind 0 heads column 1 and kind 5 heads column 6.
        grid->add_column_heading_text(kind + 1, short_name, long_name);
        grid->set_column_property(kind + 1, sort_direction_key, TYPED_VALUE::construct_long(1));
    }
    for (int32_t row = 0; row < row_limit && statistics[row] != end_of_list; ++row) {
        const uint8_t statistic = statistics[row];
        RAW_STRING short_name;
        RAW_STRING long_name;
        PLAYER_STATS::get_stat_short_name(statistic, short_name);
        PLAYER_STATS::get_stat_name(statistic, long_name);
        grid->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, cell(short_name, long_name, names));
        for (int32_t kind = 0; kind < kind_count; ++kind) {
            RAW_STRING value;
            // A null record leaves the value empty, but its cell is still created and coloured, so
            // the row keeps all its columns.
            if (records[kind])
                records[kind]->get_text(statistic, value);
            const int32_t column = kind + 1;
            const uint32_t colour = statistic == average_rating ? rating : (column % 2 == 1 ? odd : even);
            grid->create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, cell(value, long_name, colour));
        }
    }
}

namespace {

const CLASS_INFO_ENTRY
    entered_player_advanced_stats_panel(class_entry_kinds::widgets,
                                        &PLAYER_ADVANCED_STATS_PANEL::get_static_class_info);

} // namespace
