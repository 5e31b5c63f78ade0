// The staff records panel: each row's caption and value from the records summary, the
// results table's cells, and the whole transfer totals.
#include "text_helpers.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/cash.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/non_player_records_panel.h"
#include "managers/awards/staff_records.h"
#include "plain_player.h"
#include "managers/awards/staff_records_summary.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the captions and values a staff records panel writes into its two tables, both from a
// summary set by hand and from one computed from staff records. The fixture adds the tables before
// the panel joins the screen, and each test changes a summary and fills the panel again. The
// records table is read through words, which drops the link codes around names, while the results
// table is read as it stands. Where a text depends on formatting, the expected one comes from the
// same formatter.
std::string text_property(const WIDGET *widget)
{
    TYPED_VALUE value;
    if (!widget || !widget->get_property(WIDGET::text_key, value))
        return "(none)";
    return text_of(value.get_string());
}

// Strips link codes in one pass. The first \x01 starts a hidden record, \x02 ends it and starts
// the visible link text, and the next \x01 returns to plain text. So \x01, "42", \x02, "Ann",
// \x01, " x" gives "Ann x". Text without \x01 comes back unchanged.
std::string words(const std::string &text)
{
    enum { plain, record, linked } state = plain;
    std::string out;
    for (const char c : text) {
        if (c == '\x01')
            state = state == plain ? record : plain;
        else if (c == '\x02' && state == record)
            state = linked;
        else if (state != record)
            out += c;
    }
    return out;
}

class NonPlayerRecordsPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        records_table = add_table(NON_PLAYER_RECORDS_PANEL::records_table_id, "-2,-3");
        results_table = add_table(NON_PLAYER_RECORDS_PANEL::results_table_id, "-3,-1,-3,-1,-3,-1");
        screen.add_child(panel, true, -1);
        screen.send_init();
        // The two names differ, so a test can tell that the rows use the long one.
        club.short_name = RAW_STRING("Kestrel Vale");
        club.long_name = RAW_STRING("Kestrel Vale Athletic");
    }
    void TearDown() override { SCREEN::make_no_screen_current(); }

    TABLE *add_table(uint32_t id, const char *layout)
    {
        auto *table = new TABLE;
        table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        table->add_layout(RAW_STRING(layout));
        panel->add_child(table, false, -1);
        return table;
    }
    std::string value(int32_t row) { return words(text_property(records_table->get_cell(1, row))); }
    std::string caption(int32_t row) { return words(text_property(records_table->get_cell(0, row))); }

    SCREEN screen;
    NON_PLAYER_RECORDS_PANEL *panel = new NON_PLAYER_RECORDS_PANEL;
    TABLE *records_table = nullptr;
    TABLE *results_table = nullptr;
    // Declared before the team, which is built with its address.
    CLUB club;
    TEAM side{TEAM_BASE::first_team, &club, 1};
};

} // namespace

TEST_F(NonPlayerRecordsPanel, RowsShowTheRecordsOrADash)
{
    STAFF_RECORDS_SUMMARY records;
    records.manager_points = 0;
    // Equal dates make a spell of 0 days, and without a team the caption falls back to "current
    // club".
    records.current = {nullptr, QV_SHORT_DATE(10, 2004), QV_SHORT_DATE(10, 2004)};
    // From day 0 to day 30 of the same year is 30 days; the team adds its name in brackets.
    records.longest = {&side, QV_SHORT_DATE(0, 2000), QV_SHORT_DATE(30, 2000)};
    records.shortest = {&side, QV_SHORT_DATE(5, 2001), QV_SHORT_DATE(5, 2001)};
    records.awards = 3;
    // More than 32 bits can hold: the low 32 bits alone would read 705,032,704.
    records.value_bought = 5000000000;
    records.value_sold = 0;
    records.won = 12;
    panel->fill(&records);
    ASSERT_EQ(records_table->count_data_rows(), 13);
    EXPECT_EQ(caption(0), "Manager points");
    EXPECT_EQ(value(0), "-");
    EXPECT_EQ(value(1), "-") << "never bought a player";
    EXPECT_EQ(caption(3), "Time at current club");
    EXPECT_EQ(value(3), "-") << "a spell of 0 days";
    EXPECT_EQ(value(4), "30 days (Kestrel Vale Athletic)");
    EXPECT_EQ(value(5), "-");
    EXPECT_EQ(value(6), "3");
    EXPECT_NE(value(9).find("5,000,000,000"), std::string::npos) << value(9);
    EXPECT_EQ(value(9).find('-'), std::string::npos) << "the whole total, never its low 32 bits";
    EXPECT_EQ(value(10), "-");
    EXPECT_EQ(text_property(results_table->get_cell(2, 0)), "Games won");
    EXPECT_EQ(text_property(results_table->get_cell(3, 0)), "12");
    EXPECT_EQ(text_property(results_table->get_cell(5, 1)), "-");

    // Day 10 to day 40 is again 30 days. With a team set, its name moves into the caption and the
    // value has no brackets.
    records.current = {&side, QV_SHORT_DATE(10, 2004), QV_SHORT_DATE(40, 2004)};
    // The fee, date and exchange flag are all set; the absent player alone turns the row into a
    // dash.
    records.fee_paid = {nullptr, QV_SHORT_DATE(3, 2003), 750000, 1};
    records.value_bought = 2500000;
    panel->fill(&records);
    EXPECT_EQ(records_table->count_data_rows(), 13) << "a refill replaces the rows";
    EXPECT_EQ(caption(3), "Time at Kestrel Vale Athletic");
    EXPECT_EQ(value(3), "30 days");
    // Built from the same sum with the rounding format, so the test does not fix how the amount is
    // written.
    RAW_STRING bought("<%cash#1-roundlarge-long>");
    bought.insert_cash(1, CASH(2500000));
    EXPECT_EQ(value(9), text_of(bought));
    EXPECT_EQ(value(1), "-") << "a fee without a player is no record";
}

TEST_F(NonPlayerRecordsPanel, AFeeNamesThePlayerAndThePartExchange)
{
    STAFF_RECORDS staff;
    staff.current_team = &side;
    staff.current_start = QV_DATE();
    staff.matches = 40;
    // This is 6,442,450,944, beyond 32 bits, so the check below fails if the sum is narrowed on
    // its way into the summary.
    staff.money_received = int64_t(3) << 31;
    STAFF_RECORDS_SUMMARY records;
    records.fill(staff, QV_SHORT_DATE(0, 2005));
    EXPECT_EQ(records.games, 40);
    EXPECT_EQ(records.value_sold, int64_t(3) << 31);
    EXPECT_EQ(records.current.team, &side);
    EXPECT_EQ(records.fee_paid.player, nullptr);

    // Both lists are declared before the player, so what they own is destroyed after him.
    std::vector<std::unique_ptr<PERSON_DATA>> personal;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    std::unique_ptr<ACTUAL_PLAYER> player(make_plain_player(personal, playing, 1980));
    // The two fees differ only in the last value, 1 against 0, which decides whether
    // "(part-exchange)" is added.
    records.fee_paid = {player.get(), QV_SHORT_DATE(3, 2003), 750000, 1};
    records.fee_received = {player.get(), QV_SHORT_DATE(3, 2003), 750000, 0};
    panel->fill(&records);
    RAW_STRING date("<%date#1-short>");
    date.insert_client_ref(1, records.fee_paid.date);
    EXPECT_NE(value(1).find(" on " + text_of(date) + " (part-exchange)"), std::string::npos) << value(1);
    EXPECT_NE(value(2).find(" on " + text_of(date)), std::string::npos) << value(2);
    EXPECT_EQ(value(2).find("part-exchange"), std::string::npos);
    panel->fill(nullptr);
    EXPECT_EQ(records_table->count_data_rows(), 13) << "no records, nothing changed";
}
