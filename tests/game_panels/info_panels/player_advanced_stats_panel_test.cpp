// The advanced statistics panel: its headings, a row per listed statistic with each
// record's value, and the colours by column and row.
#include "report_capture.h"
#include "text_helpers.h"

#include "competitions/player_stats.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/player_advanced_stats_panel.h"
#include "platform/colour.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Accepts the null that get_cell may return. The "(none)" answer sets a missing widget or property
// apart from a text that is there but empty.
std::string text_property(const WIDGET *widget, uint32_t key = WIDGET::text_key)
{
    TYPED_VALUE value;
    if (!widget || !widget->get_property(key, value))
        return "(none)";
    return text_of(value.get_string());
}

// A missing widget or colour gives 0. The colours expected below all have an alpha of FF, so 0
// can't pass for one of them.
uint32_t colour_property(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(code("colr"), value) ? value.get_colour().get_value() : 0;
}

class PlayerAdvancedStatsPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        table = new TABLE;
        table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(PLAYER_ADVANCED_STATS_PANEL::table_id));
        table->set_property(code("toph"), TYPED_VALUE::construct_long(1));
        // Seven columns: column 0 for the statistic's name and columns 1 to 6 for the six records,
        // so record kind stands in column kind + 1.
        table->add_layout(RAW_STRING("-3,-1,-1,-1,-1,-1,-1"));
        panel->add_child(table, false, -1);
        screen.add_child(panel, true, -1);
        screen.send_init();
        for (int32_t kind = 0; kind < 6; ++kind) {
            // Each record gets its own numbers, so that they can be told apart: kind 2 has 12
            // appearances and 2 goals.
            stats[kind].add_value(player_stat_ids::appearances, 10 + kind);
            stats[kind].add_value(player_stat_ids::goals, kind);
            records[kind] = &stats[kind];
        }
    }
    // The screen is a member and is destroyed after TearDown, so it has to stop being the current
    // screen first.
    void TearDown() override { SCREEN::make_no_screen_current(); }

    SCREEN screen;
    PLAYER_ADVANCED_STATS_PANEL *panel = new PLAYER_ADVANCED_STATS_PANEL;
    TABLE *table = nullptr;
    PLAYER_STATS stats[6];
    const PLAYER_STATS *records[6] = {};
};

} // namespace

TEST_F(PlayerAdvancedStatsPanel, ARowPerStatisticWithTheDefaultColours)
{
    // 255 ends the list and makes no row: 0, 2 and 31 become rows 0, 1 and 2.
    const uint8_t list[] = {0, 2, 31, 255};
    // Drops what SetUp may have reported, so that the loop after the fill fails only on the fill's
    // own reports.
    clear_captured_reports();
    panel->fill(list, records);
    for (const CAPTURED_REPORT &report : get_captured_reports())
        ADD_FAILURE() << report.caption << ": " << report.body;
    ASSERT_EQ(table->count_data_rows(), 3);
    RAW_STRING name;
    PLAYER_STATS::get_stat_short_name(0, name);
    EXPECT_EQ(text_property(table->get_cell(0, 0)), text_of(name));
    PLAYER_STATS::get_stat_name(0, name);
    // The value cells carry the full name as a hint, while column 0 shows the short one.
    EXPECT_EQ(text_property(table->get_cell(3, 0), WIDGET::hint_key), text_of(name));
    RAW_STRING heading;
    PLAYER_STATS::get_category_name(1, heading, true);
    // Headings are read at row -1. Column 2 belongs to category 1, the same shift by one as for
    // the values.
    EXPECT_EQ(text_property(table->get_cell(2, -1)), text_of(heading));
    for (int32_t kind = 0; kind < 6; ++kind) {
        RAW_STRING value;
        // The expected text comes from the record's own formatter, so this checks which value
        // lands in which cell, not how it is written.
        stats[kind].get_text(2, value);
        EXPECT_EQ(text_property(table->get_cell(kind + 1, 1)), text_of(value)) << kind;
    }
    EXPECT_EQ(colour_property(table->get_cell(0, 0)), 0xFFFFFFFFu);
    EXPECT_EQ(colour_property(table->get_cell(1, 0)), 0xFFFFFFFFu);
    EXPECT_EQ(colour_property(table->get_cell(2, 0)), 0xFFC8C8C8u);
    // Row 2 is statistic 31. Its orange wins over the grey that the even column 4 would otherwise
    // have.
    EXPECT_EQ(colour_property(table->get_cell(4, 2)), 0xFFFF7000u) << "the average rating row";

    // Only the odd columns' colour given; a refill replaces the rows.
    panel->set_property(code("csv1"), TYPED_VALUE::construct_colour(COLOUR(0xFF00FF00u)));
    panel->fill(PLAYER_ADVANCED_STATS_PANEL::person_screen_statistics, records);
    EXPECT_EQ(table->count_data_rows(), 22);
    // Column 5 is odd and takes the new colour. Column 6 keeps its default grey, and the name
    // column stays white.
    EXPECT_EQ(colour_property(table->get_cell(5, 0)), 0xFF00FF00u);
    EXPECT_EQ(colour_property(table->get_cell(6, 0)), 0xFFC8C8C8u);
    EXPECT_EQ(colour_property(table->get_cell(0, 0)), 0xFFFFFFFFu);

    // The end mark comes first, so the 0 and 2 behind it are never reached.
    const uint8_t empty[] = {255, 0, 2};
    panel->fill(empty, records);
    EXPECT_EQ(table->count_data_rows(), 0) << "the headings alone";
    EXPECT_NE(table->get_cell(1, -1), nullptr);
    // This list would make three rows if it were used, so a count still at 0 shows that the fill
    // stopped early.
    panel->fill(list, nullptr);
    EXPECT_EQ(table->count_data_rows(), 0) << "no records, nothing done";
}
