// The key staff panel: the board without contracts in one table and the contracted staff
// in the other, by attributes (a board member's hidden unless he shows them) or by
// contracts, the one caretaker shown, and the view the popup chooses.
#include "text_helpers.h"

#include "database/persons/actual_non_player.h"
#include "database/persons/job.h"
#include "foundation/cash.h"
#include "foundation/language_settings.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/key_staff_panel.h"
#include "managers/client_records/finances_panel_info.h"
#include "managers/client_records/key_staff.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"
#include "widgets/table_parts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint8_t director = 6;
constexpr uint8_t other_director = 8;

std::string text_at(const TABLE &table, int32_t column, int32_t row)
{
    WIDGET *cell = table.get_cell(column, row);
    if (!cell)
        return "(no cell)";
    TYPED_VALUE value;
    return cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

int32_t column_count(const TABLE &table)
{
    return table.get_current_layout() ? table.get_current_layout()->count_columns() : 0;
}

class KeyStaffPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        reset_language_settings();
        ASSERT_TRUE(CASH::set_currency(0));
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        contracted = add_table(KEY_STAFF_PANEL::contract_table_id);
        board = add_table(KEY_STAFF_PANEL::no_contract_table_id);
        popup = new POPUP_BUTTON;
        popup->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(KEY_STAFF_PANEL::view_popup_id));
        popup->add_item(RAW_STRING("Attributes"), KEY_STAFF_PANEL::attributes_view, 0);
        popup->add_item(RAW_STRING("Contracts"), KEY_STAFF_PANEL::contracts_view, 0);
        panel->add_child(popup, false, -1);
        screen.add_child(panel, true, -1);
        screen.send_init();
    }
    void TearDown() override
    {
        SCREEN::make_no_screen_current();
        reset_language_settings();
    }

    TABLE *add_table(uint32_t id)
    {
        auto *table = new TABLE;
        table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        table->add_layout(RAW_STRING("-1"));
        panel->add_child(table, false, -1);
        return table;
    }
    // A member of staff with the ratings given; a contract ends in the year (1900 with
    // day 0 is none).
    KEY_STAFF_ENTRY *add(uint8_t job, std::vector<uint8_t> ratings, uint16_t end_year, int16_t end_day = 100)
    {
        persons.push_back(std::make_unique<ACTUAL_NON_PLAYER>());
        auto *entry = new KEY_STAFF_ENTRY;
        entry->person = persons.back().get();
        entry->job = job;
        for (uint8_t rating : ratings)
            entry->ratings.add(rating);
        entry->contract_end = QV_SHORT_DATE(end_day, end_year);
        info.staff.add(entry);
        return entry;
    }
    static std::vector<uint8_t> twelve(uint8_t first)
    {
        std::vector<uint8_t> ratings(12, 9);
        ratings[0] = first;
        return ratings;
    }
    void choose(uint32_t view)
    {
        EVENT event(ACTION_EVENT::action_type, 0);
        event.set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(KEY_STAFF_PANEL::view_action));
        event.set_value(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(view));
        EXPECT_TRUE(panel->handle_event(ACTION_EVENT::action_type, event));
    }

    // Made first, so that they outlive the cells that show them.
    std::vector<std::unique_ptr<ACTUAL_NON_PLAYER>> persons;
    SCREEN screen;
    KEY_STAFF_PANEL *panel = new KEY_STAFF_PANEL;
    TABLE *contracted = nullptr;
    TABLE *board = nullptr;
    POPUP_BUTTON *popup = nullptr;
    KEY_STAFF_PANEL_INFO info;
};

} // namespace

TEST_F(KeyStaffPanel, TheBoardGoesBelowTheStaffWithItsAttributesHiddenUnlessShown)
{
    // The first entry has fewer ratings than the rest: the columns are the widest's.
    add(other_director, {15, 16, 17}, 1900, 0);
    add(job_codes::chairman, twelve(14), 1900, 0);
    add(director, twelve(13), 1900, 0)->board_ratings = 1;
    add(job_codes::coach, twelve(0), 2005);
    add(job_codes::scout, twelve(12), 1900, 5);
    add(job_codes::caretaker_coach, twelve(11), 2004);
    add(job_codes::caretaker_assistant, twelve(10), 2004);
    add(job_codes::physiotherapist, twelve(8), 2006);
    panel->set_info(&info);

    ASSERT_EQ(board->count_data_rows(), 3);
    EXPECT_EQ(column_count(*board), 14);
    EXPECT_EQ(text_at(*board, 1, 0).empty(), false);
    EXPECT_EQ(text_at(*board, 2, 0), "-") << "a director's own";
    EXPECT_EQ(text_at(*board, 4, 0), "-");
    EXPECT_EQ(text_at(*board, 5, 0), "(no cell)") << "he has three ratings";
    EXPECT_EQ(text_at(*board, 2, 1), "-") << "the chairman's own";
    EXPECT_EQ(text_at(*board, 2, 2), "13") << "shown by his leave";

    // The scout's contract ends on day 5 of 1900; of the two caretakers only the first.
    ASSERT_EQ(contracted->count_data_rows(), 4);
    EXPECT_EQ(column_count(*contracted), 14);
    EXPECT_EQ(text_at(*contracted, 2, 0), "-") << "a rating of 0";
    EXPECT_EQ(contracted->get_row(0)->get_cell(2)->sort_key, 0);
    EXPECT_EQ(text_at(*contracted, 3, 0), "9");
    EXPECT_EQ(contracted->get_row(0)->get_cell(3)->sort_key, 9);
    EXPECT_EQ(text_at(*contracted, 2, 1), "12");
    EXPECT_EQ(text_at(*contracted, 2, 2), "11");
    EXPECT_EQ(text_at(*contracted, 2, 3), "8") << "the physio follows the first caretaker";
}

TEST_F(KeyStaffPanel, ThePopupsContractsViewRebuildsBothTablesWithFiveColumns)
{
    KEY_STAFF_ENTRY *coach = add(job_codes::coach, twelve(7), 2005);
    coach->contract_kind = 1;
    coach->wage = 3000;
    coach->contract_end = QV_SHORT_DATE(30, 5, 2005, 0);
    add(job_codes::physiotherapist, twelve(7), 2006)->wage = 800;
    add(job_codes::chairman, twelve(7), 1900, 0);
    panel->attach(nullptr);
    EXPECT_EQ(panel->get_view(), KEY_STAFF_PANEL::attributes_view);
    EXPECT_TRUE(popup->has_flags(WIDGET_FLAGS::saves_current_state)) << "the screen keeps the choice";
    panel->set_info(&info);
    EXPECT_EQ(column_count(*contracted), 14);

    choose(KEY_STAFF_PANEL::contracts_view);
    EXPECT_EQ(panel->get_view(), KEY_STAFF_PANEL::contracts_view);
    for (TABLE *table : {contracted, board})
        EXPECT_EQ(column_count(*table), 5);
    EXPECT_EQ(text_at(*contracted, 2, 0), "Full Time Contract");
    EXPECT_EQ(text_at(*contracted, 3, 0), "\xA3" "3,000 per week");
    EXPECT_EQ(contracted->get_row(0)->get_cell(3)->sort_key, 3000);
    EXPECT_EQ(text_at(*contracted, 4, 0), "30.6.2005");
    EXPECT_EQ(contracted->get_row(0)->get_cell(4)->sort_key, int32_t(coach->contract_end.get_value()));
    EXPECT_EQ(text_at(*contracted, 2, 1), "Part Time Contract");
    EXPECT_EQ(text_at(*board, 2, 0), "");
    EXPECT_EQ(text_at(*board, 3, 0), "");
    EXPECT_EQ(text_at(*board, 4, 0), " ");

    // The view is kept for the next list; an empty list leaves the tables as they were,
    // and anything but a staff list is ignored.
    KEY_STAFF_PANEL_INFO empty;
    panel->set_info(&empty);
    EXPECT_EQ(contracted->count_data_rows(), 2);
    FINANCES_PANEL_INFO other;
    panel->set_info(&other);
    EXPECT_EQ(board->count_data_rows(), 1);

    // A popup that has a choice gives it to the panel it is attached to.
    popup->select_by_id(KEY_STAFF_PANEL::attributes_view, true, true);
    panel->attach(nullptr);
    EXPECT_EQ(panel->get_view(), KEY_STAFF_PANEL::attributes_view);
}
