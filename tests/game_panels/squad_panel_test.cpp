// The squad panel's two views: what each fill puts in the table's cells, the order of the
// rows, the stars of flagged players, the table state a refill keeps, and a list-view
// layout that lacks a column.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "database/persons/actual_persons.h"
#include "database/persons/person_name.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/info_panels/squad_panel.h"
#include "game_screens/team_screen_rows.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/state_image_set.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t sort_state_key = 0x73727473u; // 'srts'
constexpr uint32_t top_row_key = 0x746F7072u;    // 'topr'

// The cell's text once it is initialised, as the table's layout does to the cells it fits.
std::string text_at(const TABLE &table, int32_t column, int32_t row)
{
    // The two bracketed results separate a place in the table with no widget from a widget that
    // has no text property, so a failed comparison shows which it was.
    WIDGET *cell = table.get_cell(column, row);
    if (!cell)
        return "(no cell)";
    if (!cell->is_initialised())
        cell->send_init();
    TYPED_VALUE value;
    return cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// Packs the first four characters into a number with the first one in the top byte, so "sele"
// gives 0x73656C65. It serves ids picked from an array while the test runs. The text must have at
// least four characters, and the uint8_t casts keep a negative char from spreading its sign over
// the higher bytes.
uint32_t id_code(const char *text)
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
           (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

// The column the table sorts by first, -1 when none.
int32_t sorted_column(const TABLE &table)
{
    TYPED_VALUE state;
    // A table that gives no sort state returns -2, not -1, so a test that expects an unsorted
    // table cannot pass just because the state is missing.
    if (!table.get_property(sort_state_key, state) || state.get_type() != TYPED_VALUE::type_property_list)
        return -2;
    const PROPERTY_LIST &sort = state.get_property_list();
    // The state counts its entries under "itms" and keeps them under 0 upwards; entry 0 is the
    // column sorted by first.
    if (sort.get_value(code("itms")).get_long() == 0 || !sort.has_property(0))
        return -1;
    return sort.get_value(0).get_long();
}

// Squad players with names, a row each.
class SQUAD
{
public:
    // Builds a name, a player and a row for each surname. The players share one first name, which
    // is why the cells read "Abbot, J" and so on.
    explicit SQUAD(const std::vector<std::string> &surnames)
    {
        first_name.set_text(RAW_STRING("Jo"));
        for (const std::string &surname : surnames) {
            // Names and players are allocated one by one because others hold pointers to them; the
            // vectors may move their elements as they grow, but the objects stay where they are.
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(RAW_STRING(surname.c_str()));
            players.push_back(std::make_unique<ACTUAL_PLAYER>());
            players.back()->set_second_name(names.back().get());
            players.back()->set_first_name(&first_name);
            // The size is taken after the push, so the first player gets index 101 and the third
            // 103.
            players.back()->set_index(int32_t(players.size()) + 100);
            rows.emplace_back();
            rows.back().person = players.back().get();
        }
    }
    // The result points into rows and copies nothing. It must be used before rows grows, and a
    // fill that sorts changes the order seen here.
    SQUAD_PANEL::FILL fill(uint8_t view_type = squad_views::pick_side, bool in_order = true)
    {
        SQUAD_PANEL::FILL f;
        f.rows = rows.data();
        f.row_count = int16_t(rows.size());
        f.in_order = in_order;
        f.view_type = view_type;
        return f;
    }

    // Members are destroyed in reverse order, so the rows go first, then the players, then the
    // names they point to.
    PERSON_NAME first_name;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<std::unique_ptr<ACTUAL_PLAYER>> players;
    std::vector<TS_SQUAD_PLAYER> rows;
};

// The id must be a literal of exactly four characters, the fifth being the terminator. The widths
// hold one entry per column, so "40, 40, -2" makes three columns, numbered 0 to 2.
TABLE *add_table(CONTAINER &owner, const char (&id)[5], const char *widths)
{
    auto *table = new TABLE;
    table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code(id)));
    table->set_rectangle(RECTANGLE(0, 0, 600, 120));
    table->set_property(code("layo"), TYPED_VALUE::construct_string(RAW_STRING(widths)));
    owner.add_child(table, true, -1);
    return table;
}

class SquadPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        screen.send_init();
    }
    // The screen is a member and is destroyed after this runs, so it must stop being the current
    // one here.
    void TearDown() override { SCREEN::make_no_screen_current(); }

    // The panel's children made here: the list view's slot columns by id, the status
    // column only when asked.
    SQUAD_PANEL *panel_with(bool status_column)
    {
        auto *panel = new SQUAD_PANEL;
        screen.add_child(panel, true, -1);
        columns = add_table(*panel, "sqls", "40, 40, -2");
        // The ten columns are two slots of four, with a gap after the first and a narrow column at
        // the end: slot one is 0 to 3, the gap is 4, slot two is 5 to 8. A column of the second
        // slot is the matching one of the first plus 5, so the names are in 2 and 7.
        list = add_table(*panel, "sqlt", "40, 24, -2, 90, 12, 40, 24, -2, 90, 4");
        const char *ids[] = {"sele", "info", "name", "posn"};
        // Ids go to the first slot's columns alone; those of the second slot have none and are
        // reached by the offset of 5. Without the status column, column 1 keeps its place and
        // width but has no id.
        for (int32_t c = 0; c < 4; ++c)
            if (c != 1 || status_column)
                list->set_column_property(c, WIDGET::id_key,
                                          TYPED_VALUE::construct_unsigned_long(id_code(ids[c])));
        auto *marker = new RECORDING_WIDGET;
        // This child stands for the note that is shown with the list view and hidden with the
        // column view.
        marker->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code("sssm")));
        panel->add_child(marker, true, -1);
        note = marker;
        return panel;
    }

    RECORDING<SCREEN, code("sqsc")> screen;
    // These three stay null until panel_with sets them; the last test of this fixture builds its
    // panel by hand and sets list alone.
    TABLE *columns = nullptr;
    TABLE *list = nullptr;
    WIDGET *note = nullptr;
};

} // namespace

TEST_F(SquadPanel, TheColumnViewFillsARowPerPlayerInTheOrderAsked)
{
    SQUAD squad({"Abbot", "Brant", "Coyle"});
    squad.rows[1].status_flags = 8;
    squad.rows[2].squad_number = -7;
    SQUAD_PANEL *panel = panel_with(true);
    // The chosen columns follow the three fixed ones, so the squad number is table column 3 and
    // the attribute column 4. Kind 42 is one past the last attribute a row holds.
    const SQUAD_COLUMN chosen[] = {{squad_columns::squad_number, 0}, {squad_columns::attribute, 42}};
    panel->fill_columns(squad.fill(squad_views::squad_numbers, false), chosen, 2);
    EXPECT_TRUE(columns->is_shown());
    EXPECT_FALSE(list->is_shown());
    EXPECT_FALSE(note->is_shown());
    ASSERT_EQ(columns->count_data_rows(), 3);
    // The order flag clear: the last row first.
    EXPECT_EQ(text_at(*columns, 2, 0), "Coyle, J");
    EXPECT_EQ(text_at(*columns, 2, 1), "Brant, J*") << "starred whatever the mark option";
    EXPECT_EQ(text_at(*columns, 2, 2), "Abbot, J");
    // Row 0 is Coyle, whose stored -7 shows as 5. In the squad numbers view the number is on the
    // picked button in column 0 as well as in the chosen column 3.
    EXPECT_EQ(text_at(*columns, 0, 0), "5");
    EXPECT_EQ(text_at(*columns, 3, 0), "5");
    EXPECT_EQ(text_at(*columns, 4, 0), "-") << "an attribute kind past the row's";
    EXPECT_NE(dynamic_cast<PICKED_BUTTON *>(columns->get_cell(0, 0)), nullptr);
    EXPECT_NE(dynamic_cast<PLAYER_STATUS_BUTTON *>(columns->get_cell(1, 0)), nullptr);
    EXPECT_NE(dynamic_cast<PERSON_BUTTON *>(columns->get_cell(2, 0)), nullptr);
    EXPECT_NE(dynamic_cast<STANDARD_COLUMN_LABEL *>(columns->get_cell(3, 0)), nullptr);
    // The count covers the chosen columns and leaves out the three fixed ones.
    EXPECT_EQ(panel->get_shown_column_count(), 2);
    // Every cell of a row carries the player's index.
    EXPECT_EQ(columns->get_cell(3, 0)->get_id(), 103u);
}

// What decides whether the table state is kept is the number of columns: the second fill passes
// two again and keeps it, the third passes three and clears both the sort and the top row.
TEST_F(SquadPanel, ARefillWithAsManyColumnsKeepsTheSortAndTopRowAndAnotherColumnResetsThem)
{
    std::vector<std::string> surnames;
    for (int i = 0; i < 14; ++i)
        surnames.push_back(std::string("Player") + char('A' + i));
    SQUAD squad(surnames);
    // The ages run from 17 to 30 without a repeat, so sorting by age has one possible order.
    for (size_t i = 0; i < squad.rows.size(); ++i)
        squad.rows[i].age = uint8_t(17 + i);
    SQUAD_PANEL *panel = panel_with(true);
    // Three columns are listed, but the count passed to each fill says how many of them are used.
    const SQUAD_COLUMN chosen[] = {
        {squad_columns::age, 0}, {squad_columns::morale, 0}, {squad_columns::wage, 0}};
    panel->fill_columns(squad.fill(), chosen, 2);
    EXPECT_EQ(sorted_column(*columns), -1);
    // The viewer sorts by age and scrolls down.
    columns->get_current_layout()->set_sort_column(3, true);
    columns->sort_rows();
    ASSERT_EQ(sorted_column(*columns), 3);
    columns->set_property(top_row_key, TYPED_VALUE::construct_long(3));
    TYPED_VALUE top;
    ASSERT_TRUE(columns->get_property(top_row_key, top));
    // The position is read back, not taken to be 3, because the table may settle on another row.
    // It has to be above 0, or keeping it could not be told from resetting it.
    const int32_t scrolled = top.get_long();
    ASSERT_GT(scrolled, 0);

    panel->fill_columns(squad.fill(), chosen, 2);
    EXPECT_EQ(sorted_column(*columns), 3);
    ASSERT_TRUE(columns->get_property(top_row_key, top));
    EXPECT_EQ(top.get_long(), scrolled);

    panel->fill_columns(squad.fill(), chosen, 3);
    EXPECT_EQ(sorted_column(*columns), -1);
    ASSERT_TRUE(columns->get_property(top_row_key, top));
    EXPECT_EQ(top.get_long(), 0);
    EXPECT_EQ(panel->get_shown_column_count(), 3);
}

TEST_F(SquadPanel, TheListViewPutsTwoPlayersARowAndStarsOnlyWithTheMarkOption)
{
    // The surnames are out of order on purpose, so that the sort has something to move. The flag
    // below is set on Alston's row before the sort and travels with it to the top.
    SQUAD squad({"Eddow", "Caird", "Alston", "Dacre", "Brill"});
    squad.rows[2].status_flags = 8;
    SQUAD_PANEL *panel = panel_with(true);
    panel->fill_list(squad.fill(), true, SQUAD_COLUMN{squad_columns::name, 0});
    EXPECT_TRUE(list->is_shown());
    EXPECT_FALSE(columns->is_shown());
    EXPECT_TRUE(note->is_shown());
    // Sorted by name; five players fill three rows, the last alone on the left.
    ASSERT_EQ(list->count_data_rows(), 3);
    EXPECT_EQ(text_at(*list, 2, 0), "Alston, J") << "no star without the mark option";
    // The sorted players run across and then down: the second is in the right slot of row 0, the
    // third in the left slot of row 1.
    EXPECT_EQ(text_at(*list, 7, 0), "Brill, J");
    EXPECT_EQ(text_at(*list, 2, 1), "Caird, J");
    EXPECT_EQ(text_at(*list, 7, 1), "Dacre, J");
    EXPECT_EQ(text_at(*list, 2, 2), "Eddow, J");
    EXPECT_EQ(text_at(*list, 7, 2), "(no cell)");
    // The rows move but the players stay in the order they were made, so the first row now points
    // at the third player.
    EXPECT_EQ(squad.rows[0].person, squad.players[2].get()) << "the caller's rows are sorted in place";
    // Sorted by name, the value column shows the positions.
    squad.rows[0].positions.set_flags(0x0001);
    panel->fill_list(squad.fill(), false, SQUAD_COLUMN{squad_columns::name, 0});
    EXPECT_NE(text_at(*list, 3, 0), "");
    EXPECT_NE(text_at(*list, 3, 0), "(no cell)");

    // The first option is the mark option. The list view needs it for the star, whereas the column
    // view stars a flagged player without it.
    panel->set_options(true, false, false);
    panel->fill_list(squad.fill(), false, SQUAD_COLUMN{squad_columns::age, 0});
    EXPECT_EQ(text_at(*list, 2, 0), "Alston, J*");
    // No age was set in this test, so the cell shows the row's initial 0.
    EXPECT_EQ(text_at(*list, 3, 0), "0") << "the age column";
}

TEST_F(SquadPanel, AListLayoutWithoutTheStatusColumnFillsTheOthersOfBothSlots)
{
    SQUAD squad({"Abbot", "Brant"});
    SQUAD_PANEL *panel = panel_with(false);
    panel->fill_list(squad.fill(), false, SQUAD_COLUMN{squad_columns::age, 0});
    ASSERT_EQ(list->count_data_rows(), 1);
    // The slots start at columns 0 and 5, and the two players share one row, so both slots must be
    // filled apart from their status cells at 1 and 6.
    for (int32_t slot : {0, 5}) {
        EXPECT_NE(dynamic_cast<PICKED_BUTTON *>(list->get_cell(slot + 0, 0)), nullptr) << slot;
        EXPECT_EQ(list->get_cell(slot + 1, 0), nullptr) << slot;
        EXPECT_NE(dynamic_cast<PERSON_BUTTON *>(list->get_cell(slot + 2, 0)), nullptr) << slot;
        EXPECT_NE(dynamic_cast<STANDARD_COLUMN_LABEL *>(list->get_cell(slot + 3, 0)), nullptr) << slot;
    }
    // If a missing column were given as -1 and then moved by the slot's 5, it would land on column
    // 4, the gap. That cell must stay empty.
    EXPECT_EQ(list->get_cell(4, 0), nullptr)
        << "the second slot's missing column is not the first slot's gap";
}

TEST_F(SquadPanel, WithoutItsTablesAFillOnlyHidesTheOtherView)
{
    SQUAD squad({"Abbot"});
    auto *panel = new SQUAD_PANEL;
    screen.add_child(panel, true, -1);
    // The panel gets the list view's table but not the column view's, so the fill below has no
    // table to write to. It still hides the list, leaves it without rows and reports no columns.
    list = add_table(*panel, "sqlt", "40, 24, -2, 90, 12, 40, 24, -2, 90, 4");
    panel->fill_columns(squad.fill(), nullptr, 0);
    EXPECT_FALSE(list->is_shown());
    EXPECT_EQ(panel->get_shown_column_count(), 0) << "nothing to fill";
    EXPECT_EQ(list->count_data_rows(), 0);
}

// Unlike the tests above, this one takes the tables from the panel's own layout, so the folders,
// widget classes and skin are set up before the panel is made.
TEST(SquadPanelWindow, TheAuthoredLayoutShowsBothViews)
{
    OFFSCREEN_WINDOW offscreen;
    scan_base_folders();
    register_toolkit_classes();
    register_widget_classes();
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
    SQUAD squad({"Abbot", "Brant", "Coyle", "Dacre", "Eddow"});
    for (size_t i = 0; i < squad.rows.size(); ++i) {
        // The values differ from row to row, so a mixed-up row shows in the pictures: ages run
        // from 19 to 31, condition falls from 100 to 84 and wages rise from 2000 to 5000.
        squad.rows[i].age = uint8_t(19 + 3 * i);
        squad.rows[i].condition = uint16_t(100 - 4 * i);
        squad.rows[i].wage = int32_t(2000 + 750 * i);
        squad.rows[i].squad_number = int8_t(i + 1);
    }
    squad.rows[1].status_flags = 8 | 0x1000;
    // Two of the five players are selected, each tied to a position by the player's pointer. The
    // fill keeps a pointer to this array, so the array must outlast the fills.
    TS_PLAYER_SELECTION selection[2];
    selection[0].position = RAW_STRING("GK");
    selection[0].person = squad.players[0].get();
    selection[1].position = RAW_STRING("DC");
    selection[1].person = squad.players[1].get();

    auto *screen = new RECORDING<STAGED_SCREEN, code("sqsw")>;
    screen->colour = COLOUR(0xFFF0EEE6u);
    auto *panel = dynamic_cast<SQUAD_PANEL *>(create_widget_by_code(SQUAD_PANEL::class_code));
    ASSERT_NE(panel, nullptr);
    panel->set_rectangle(RECTANGLE(10, 10, 620, 300));
    screen->stage(panel);
    offscreen.open(screen, 640, 320);
    ASSERT_NE(offscreen.window, nullptr);
    offscreen.step();
    // The tables are looked up after the window has opened and run a step; finding them shows that
    // the layout has given the panel its children.
    auto *column_view = dynamic_cast<TABLE *>(panel->find_child(code("sqls")));
    auto *list_view = dynamic_cast<TABLE *>(panel->find_child(code("sqlt")));
    ASSERT_NE(column_view, nullptr) << "the layout was loaded";
    ASSERT_NE(list_view, nullptr);
    for (const char *id : {"sele", "info", "name", "posn"})
        EXPECT_GE(list_view->find_column_index(id_code(id)), 0) << id;

    panel->set_options(false, true, true);
    // The view type and the order flag are left at their initial values here, where SQUAD::fill
    // would set them.
    SQUAD_PANEL::FILL fill;
    fill.rows = squad.rows.data();
    fill.row_count = int16_t(squad.rows.size());
    fill.selection = selection;
    fill.selection_count = 2;
    const SQUAD_COLUMN chosen[] = {
        {squad_columns::age, 0}, {squad_columns::condition, 0}, {squad_columns::squad_number, 0}};
    panel->fill_columns(fill, chosen, 3);
    offscreen.step();
    offscreen.step();
    // Row 1 is Brant, the second player selected, so the picked button carries the position from
    // that entry.
    EXPECT_EQ(text_at(*column_view, 0, 1), "DC");
    screen->invalidate();
    offscreen.step();
    offscreen.step();
    // The test asks that the picture can be written; it does not compare what is in it.
    ASSERT_TRUE(write_png(offscreen.temp.path / "squad_columns.png", *offscreen.window));

    panel->fill_list(fill, false, SQUAD_COLUMN{squad_columns::age, 0});
    offscreen.step();
    offscreen.step();
    // Five players at two a row need three rows.
    EXPECT_EQ(list_view->count_data_rows(), 3);
    ASSERT_TRUE(write_png(offscreen.temp.path / "squad_list.png", *offscreen.window));
    // The window is closed first, while the images and resources its widgets draw with are still
    // loaded.
    offscreen.close();
    unload_all_state_images();
    clear_resources();
}
