// Tables: layouts and rows, the layout pass and the mouse, selection, sorting and the
// saved state, on a screen that is never shown.
#include "widgets/table.h"

#include "recording_widgets.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/screen.h"
#include "widgets/basic_button.h"
#include "widgets/column_heading.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"
#include "widgets/widget_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A cell answers 'text', 'srto', 'sort' and 'clsp' from its properties: the base widget
// keeps the keys it does not know.
using TEST_CELL = RECORDING<WIDGET, code("tcel")>;

// The table's owner, answering its requests as a screen would.
class OWNER : public RECORDING<CONTAINER, code("town")>
{
public:
    // The answer runs before the recording base sees the event, so the rows it fills in already
    // exist when the table's request returns.
    bool handle_event(uint32_t type, EVENT &event) override
    {
        // The test on answer matters because calling an empty std::function throws, and a table
        // with unfilled rows may ask in a test that sets no answer.
        if (type == TABLE::get_rows_type && answer)
            answer(event);
        return RECORDING<CONTAINER, code("town")>::handle_event(type, event);
    }
    std::function<void(EVENT &)> answer;
};

TYPED_VALUE number(int32_t value)
{
    return TYPED_VALUE::construct_long(value);
}

// Each test starts with the same tree: the screen holds the owner, which holds a table 300 wide
// and 200 high at (10, 10). It has no layout and has not been initialised, so a test adds its
// columns before its cells and calls init() itself where that matters.
class Table : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests measure the headings without a skin; a skin an earlier test loaded
        // may still be in the shared heading looks.
        unload_all_state_images();
        // The screen becomes current before the table exists, since a table behaves differently
        // without one: a replaced cell widget is then deleted at once.
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 800, 600));
        // Cells are made by the class code 'tcel' alone, so the class information is fetched
        // before the first create_cell() call.
        TEST_CELL::get_static_class_info();
        owner = new OWNER;
        owner->set_rectangle(RECTANGLE(0, 0, 800, 600));
        screen.add_child(owner, true, -1);
        table = new TABLE;
        table->set_rectangle(RECTANGLE(10, 10, 300, 200));
        owner->add_child(table, true, -1);
        // Comes last so that reports raised while building the tree do not count towards the exact
        // numbers the tests expect.
        clear_captured_reports();
    }
    // Widgets waiting to be deleted go while the screen is still alive; the fixture's members are
    // destroyed only after this returns.
    void TearDown() override { screen.delete_deferred(); }

    // Kept out of SetUp() because the table acts differently before it: clear(), for one, leaves
    // the rows and the layout alone until initialisation.
    void init() { screen.send_init(); }
    // A cell with text and sort key: a key of -1 gives none.
    WIDGET *cell(int32_t column, int32_t row, const char *text, int32_t srto = -1)
    {
        PROPERTY_LIST properties(WIDGET::text_key, TYPED_VALUE::construct_text(text));
        // Zero is a real sort key and must be stored, so only negative values mean no key.
        if (srto >= 0)
            properties.set_value(code("srto"), number(srto));
        // The column must lie in the current layout and the row below the limit. Otherwise
        // create_cell() still returns a widget, but no cell holds it and the caller would have to
        // delete it.
        WIDGET *made = table->create_cell(column, row, code("tcel"), properties);
        made->set_rectangle(RECTANGLE(0, 0, 40, 10));
        return made;
    }
    // Goes through the event path and so also places the cell widgets. Tests that need only
    // widths, row counts or the scroll range call compute_layout() directly.
    void layout_pass()
    {
        EVENT layout(WIDGET::layout_type, EVENT::to_children_flag | EVENT::no_bubbling_flag);
        table->post_event(layout);
    }
    // Reading also clears the flag, so the answer covers only the time since the last call. Tests
    // call it once and ignore the result to drop earlier requests before the step they measure.
    bool layout_requested()
    {
        const bool requested = (screen.get_screen_flags() & SCREEN::layout_flag) != 0;
        screen.clear_screen_flags(SCREEN::layout_flag);
        return requested;
    }
    // Row r gets id 100 + r, so 103 names the row made as number 3. The id travels with the row
    // when sorting moves it. The rows are made before this is called.
    void ids(int32_t count)
    {
        for (int32_t r = 0; r < count; ++r)
            table->set_row_property(r, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(100 + r));
    }
    // The y is in the owner's coordinates, not the table's: with the table's top at 10, a y of 15
    // is 5 pixels into its first row. The x of 20 lies inside a table whose left edge is 10. A
    // modifiers value of 1 stands for shift.
    EVENT mouse(uint32_t type, int16_t y, uint8_t modifiers = 0)
    {
        EVENT event(type);
        event.set_value(WIDGET::position_key, TYPED_VALUE::construct_coordinate(POINT(20, y)));
        event.set_value(code("mods"), TYPED_VALUE::construct_unsigned_char(modifiers));
        return event;
    }
    // Gives one digit per data row from the top, heading rows left out: "0100" means that only row
    // 1 is selected.
    std::string selected() const
    {
        std::string out;
        for (int32_t r = 0; r < table->count_data_rows(); ++r)
            out += table->get_row(r)->selected ? '1' : '0';
        return out;
    }
    // The texts of column 0 in row order.
    std::string column_texts() const
    {
        std::string out;
        for (int32_t r = 0; r < table->count_data_rows(); ++r) {
            const WIDGET *widget = table->get_cell(0, r);
            TYPED_VALUE text;
            // A row too short to have the cell and a cell without text both give '-', so such a
            // row still shows its place in the order.
            if (widget && widget->get_property(WIDGET::text_key, text))
                out += text_of(text.get_string());
            else
                out += '-';
        }
        return out;
    }

    RECORDING<SCREEN, code("tscn")> screen;
    // Both pointers lead into the screen's widget tree, which frees them. A test that deletes the
    // table itself must first make the owner forget it.
    OWNER *owner = nullptr;
    TABLE *table = nullptr;
};

} // namespace

TEST_F(Table, ALayoutTakesItsWidthsFromAnyTextAndBecomesCurrent)
{
    table->add_layout(RAW_STRING("10 20"));
    // Made between the two layouts on purpose: row 0 binds to the first one, which the later check
    // on the row's layout relies on.
    cell(0, 0, "a");
    const LAYOUT *first = table->get_current_layout();
    // Comma, semicolon and space all separate the widths, alone or together. Positive numbers are
    // pixels and negative ones are shares of what is left.
    table->add_layout(RAW_STRING("120, -1;-2 40"));
    const LAYOUT *layout = table->get_current_layout();
    ASSERT_NE(layout, first);
    ASSERT_EQ(layout->count_columns(), 4);
    const int16_t specifications[] = {120, -1, -2, 40};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(layout->get_column(i)->width_specification, specifications[i]);
        EXPECT_EQ(layout->get_column(i)->index, i);
        EXPECT_EQ(layout->get_column(i)->sort_order, COLUMN::not_sorted);
    }
    // The pixel columns add up to 120 + 40 = 160 and the share columns to 1 + 2 = 3; each kind is
    // totalled apart from the other.
    EXPECT_EQ(layout->fixed_width_total, 160);
    EXPECT_EQ(layout->share_total, 3);
    EXPECT_EQ(table->get_row(0)->layout, first) << "a row keeps the layout it was made with";
    cell(0, 1, "b");
    EXPECT_EQ(table->get_row(1)->layout, layout);
}

TEST_F(Table, CellsGrowTheRowsAndAColumnOutsideTheLayoutMakesNone)
{
    table->add_layout(RAW_STRING("50 50 50"));
    // Asking for row 5 makes rows 0 to 5. Only the row that receives a widget gets its cells, one
    // for each of the three columns; the rows made on the way stay without cells, as row 4 shows
    // below.
    WIDGET *made = cell(2, 5, "x");
    ASSERT_EQ(table->count_rows(), 6);
    const ROW *row = table->get_row(5);
    ASSERT_EQ(row->count_cells(), 3);
    EXPECT_EQ(row->get_cell(0)->widget, nullptr);
    EXPECT_EQ(row->get_cell(1)->widget, nullptr);
    EXPECT_EQ(row->get_cell(2)->widget, made);
    EXPECT_EQ(row->get_value(code("intd")).get_long(), 1);
    EXPECT_EQ(row->creation_index, 5);
    EXPECT_EQ(table->get_row(4)->count_cells(), 0);

    // Column 3 is one past the last of three. The refusal must also leave the row count at 6,
    // although row 6 was asked for.
    WIDGET *outside = table->create_cell(3, 6, code("tcel"), PROPERTY_LIST());
    ASSERT_NE(outside, nullptr) << "the widget is still returned";
    EXPECT_EQ(count_captured_reports("Attempted to create widget in invalid column, or table has no LAYOUT."), 1);
    EXPECT_EQ(table->count_rows(), 6);
    // No cell took the widget, so it still belongs to the test.
    delete outside;

    // Past the last heading row a negative number names no row, not a data row.
    table->set_property(code("toph"), number(1));
    // With one heading row, -1 is the only negative number that names a row; -2 and -3 are both
    // past it, for reading, setting and placing alike.
    EXPECT_EQ(table->get_row(-3), nullptr);
    EXPECT_FALSE(table->set_row_property(-3, code("mark"), number(1)));
    EXPECT_EQ(table->place_cell(0, -2, nullptr), nullptr);
    EXPECT_EQ(table->count_rows(), 6);
}

// A child made through the container's own call with 'row ' and 'col ' goes into its
// cell and stays there for the table to free; one for a cell the layout has not is
// refused and freed at once.
TEST_F(Table, AChildMadeForACellIsKeptByItsCellAndOneWithoutACellIsFreed)
{
    table->add_layout(RAW_STRING("50 50"));
    // Here the cell is named by properties, not by arguments as in create_cell(); row 1 and column
    // 1 are the second of each.
    PROPERTY_LIST properties(code("row "), number(1));
    properties.set_value(code("col "), number(1));
    WIDGET *made = table->create_child(code("tcel"), &properties);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(table->get_cell(1, 1), made);
    // The watch turns null when the widget is destroyed, which lets the test ask about it after
    // the table has gone.
    WIDGET_WATCH watch(made);
    EXPECT_EQ(table->count_rows(), 2);

    properties.set_value(code("col "), number(2));
    // Unlike create_cell(), this path returns null for a column outside the layout, so the caller
    // has nothing to free. The cell filled before keeps its widget.
    EXPECT_EQ(table->create_child(code("tcel"), &properties), nullptr);
    EXPECT_EQ(count_captured_reports("Attempted to create widget in invalid column, or table has no LAYOUT."), 1);
    EXPECT_EQ(table->get_cell(1, 1), made);

    // The owner's going takes the table and its cell widgets with it, once.
    owner->forget_child(table);
    // The owner has forgotten the table by now; otherwise the tree would still hold a pointer to
    // it and free it a second time.
    delete table;
    table = nullptr;
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(Table, HeadingsAreOneRowWhoseIdsAreNotFound)
{
    table->add_layout(RAW_STRING("60 60"));
    // The list mixes the two accepted forms of a title: a plain text, and a property list that
    // carries the text together with a hint.
    TYPED_LIST titles;
    titles.add_copy(TYPED_VALUE::construct_text("Name"));
    PROPERTY_LIST own(WIDGET::text_key, TYPED_VALUE::construct_text("Age"));
    own.set_value(code("hint"), TYPED_VALUE::construct_text("Years"));
    titles.add_copy(TYPED_VALUE::construct_property_list(own));
    table->set_property(code("hdgs"), TYPED_VALUE::construct_typed_list(titles));
    table->set_property(code("hdgs"), TYPED_VALUE::construct_typed_list(titles));
    // Setting the titles a second time replaces the heading row instead of adding another.
    EXPECT_EQ(table->get_heading_row_count(), 1);
    EXPECT_EQ(table->get_info().top_heading_rows, 1);
    // count_rows() includes heading rows, so it is 1 here with no data row yet.
    ASSERT_EQ(table->count_rows(), 1);
    auto *age = dynamic_cast<COLUMN_HEADING *>(table->get_cell(1, -1));
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(text_of(age->get_label().get_text()), "Age");

    cell(0, 0, "Ann");
    table->set_row_property(-1, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(7));
    table->set_row_property(0, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(8));
    // Id 7 belongs to the heading row and gives the same -1 as id 9, which no row has; the data
    // row's id 8 gives its index 0.
    EXPECT_EQ(table->find_row_index(7), -1);
    EXPECT_EQ(table->find_row_index(8), 0);
    EXPECT_EQ(table->find_row_index(9), -1);
    EXPECT_EQ(table->find_child(code("none")), nullptr);
}

TEST_F(Table, RowCountsOnlyGrowAndStopAtTheLimit)
{
    table->add_layout(RAW_STRING("-1"));
    table->set_property(code("rowc"), number(8));
    // A count below the present one is ignored without a report, so the table keeps its 8 rows.
    table->set_property(code("rowc"), number(5));
    TYPED_VALUE count;
    ASSERT_TRUE(table->get_property(code("rowc"), count));
    EXPECT_EQ(count.get_long(), 8);
    EXPECT_EQ(get_captured_reports().size(), 0u);

    table->set_property(code("rowc"), number(2000000000));
    // A count that is too large is cut to the limit and reported, not refused: the table does grow
    // as far as it can.
    EXPECT_EQ(table->count_data_rows(), TABLE::max_data_rows);
    EXPECT_EQ(count_captured_reports("More rows than a table can hold."), 1);
    // Row numbers start at 0, so max_data_rows is the first number out of range. The report count
    // of 2 below includes the one from the 'rowc' call.
    WIDGET *beyond = table->create_cell(0, TABLE::max_data_rows, code("tcel"), PROPERTY_LIST());
    ASSERT_NE(beyond, nullptr) << "returned without a cell";
    EXPECT_EQ(table->count_data_rows(), TABLE::max_data_rows);
    EXPECT_EQ(count_captured_reports("More rows than a table can hold."), 2);
    delete beyond;
}

TEST_F(Table, ClearWaitsForInitialisationAndSizeKeepsUnknownValues)
{
    table->add_layout(RAW_STRING("-1"));
    cell(0, 0, "a");
    // Before initialisation the call has no effect, so a table filled early keeps its row and its
    // layout.
    table->clear(false);
    EXPECT_EQ(table->count_rows(), 1) << "not initialised yet";
    EXPECT_NE(table->get_current_layout(), nullptr);

    const int16_t height = table->get_row_height();
    // Drops the requests made while setting up, so that the next answer speaks for 'size' alone.
    layout_requested();
    // The value 3 is not a known size: the row height stays, yet a layout is still requested. The
    // value 2 is known and gives a height of 27.
    table->set_property(code("size"), number(3));
    EXPECT_EQ(table->get_row_height(), height);
    EXPECT_TRUE(layout_requested());
    table->set_property(code("size"), number(2));
    EXPECT_EQ(table->get_row_height(), 27);

    init();
    table->clear(false);
    EXPECT_EQ(table->count_rows(), 0);
    // After initialisation clear() drops the layout along with the rows, so columns must be added
    // again before new cells.
    EXPECT_EQ(table->get_current_layout(), nullptr);
}

// Uses no fixture because the fixture would make a screen current. The first assertion guards that
// condition, which also depends on earlier tests having left no current screen behind.
TEST(TableWithoutScreen, AReplacedCellWidgetIsDeletedAtOnce)
{
    ASSERT_EQ(SCREEN::get_current_screen(), nullptr);
    TEST_CELL::get_static_class_info();
    TABLE table;
    table.add_layout(RAW_STRING("-1"));
    WIDGET *first = table.create_cell(0, 0, code("tcel"), PROPERTY_LIST());
    WIDGET_WATCH watch(first);
    // Filling the same cell again displaces the first widget. With no screen to put the deletion
    // off to, it must be gone by the time this call returns.
    table.create_cell(0, 0, code("tcel"), PROPERTY_LIST());
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(Table, WholeRowsFitAndTheHeightIsCut)
{
    table->set_rectangle(RECTANGLE(10, 10, 300, 100));
    table->add_layout(RAW_STRING("-1"));
    table->set_property(code("rowh"), number(22));
    table->set_property(code("toph"), number(1));
    table->set_property(code("rowc"), number(10));
    table->compute_layout();
    // Rows repeat every 23 pixels, 22 and a gap of 1, and the last needs no gap, so n rows take
    // 23n - 1. Four rows take 91 and five would take 114, more than the 100 given. One of the four
    // is the heading, which leaves 3 data rows and a height cut to 91.
    EXPECT_EQ(table->get_shown_row_count(), 3);
    EXPECT_EQ(table->get_height(), 91);
    EXPECT_TRUE(table->get_scroll_bar()->is_shown());

    // A row height of 0 or a negative gap would divide by nothing.
    table->set_property(code("rowh"), number(0));
    // Together with the height of 0 this tries to bring the distance between rows to zero or
    // below, which finding the row at a point divides by. Getting through that call is itself part
    // of the check.
    table->set_property(code("rwsp"), number(-1));
    table->compute_layout();
    bool heading = false;
    table->row_at_point(POINT(20, 50), heading);
    EXPECT_GE(table->get_row_height(), 1);
}

TEST_F(Table, ColumnsShareTheWidthAndLeftOverPixelsGoFromTheFirst)
{
    // A gap of 1 lies between columns. In the first case 299 pixels remain for 200 asked; the
    // other 99 go as 49 to each, and the odd one to the first: 150 and 149. In the second, 252
    // less two gaps and the fixed 50 leaves 200 for 1 + 3 shares, so 50 and 150.
    const struct
    {
        const char *widths;
        int16_t table_width;
        std::vector<int16_t> expected;
    } cases[] = {
        {"100 100", 300, {150, 149}},
        {"50 -1 -3", 252, {50, 50, 150}},
        {"", 300, {}},
    };
    for (const auto &c : cases) {
        TABLE *own = new TABLE;
        own->set_rectangle(RECTANGLE(0, 0, c.table_width, 100));
        owner->add_child(own, true, -1);
        own->add_layout(RAW_STRING(c.widths));
        own->compute_layout();
        const LAYOUT *layout = own->get_current_layout();
        // Stops the test on a wrong count, since the loop below indexes the columns by the
        // expected size.
        ASSERT_EQ(layout->count_columns(), int32_t(c.expected.size())) << c.widths;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(layout->get_column(int32_t(i))->width, c.expected[i]) << c.widths << " column " << i;
    }
}

TEST_F(Table, TheScrollBarFollowsTheRowsShown)
{
    table->set_rectangle(RECTANGLE(10, 10, 300, 114)); // five rows of 22 and their gaps
    table->set_property(code("rowh"), number(22));
    table->add_layout(RAW_STRING("-1"));
    table->set_property(code("rowc"), number(20));
    ids(20);
    init();
    table->compute_layout();
    ASSERT_EQ(table->get_shown_row_count(), 5);
    // Id 110 is row 10, well below the five rows in view, so the table has to scroll to show it.
    table->select_rows(TYPED_VALUE::construct_unsigned_long(110), true);
    table->compute_layout();
    // Showing row 10 as the last of five puts the first at 10 - 5 + 1 = 6. The bar counts in rows:
    // its position is that first row, its page the five shown, and its range 20 - 5 = 15, the last
    // useful first row.
    EXPECT_EQ(table->get_first_shown_row(), 6) << "row 10 is the last of the five shown";
    EXPECT_EQ(table->get_scroll_bar()->get_position(), 6);
    EXPECT_EQ(table->get_scroll_bar()->get_range(), 15);
    EXPECT_EQ(table->get_scroll_bar()->get_page(), 5);

    // Every row fitting: hidden, or disabled with 'fcsb'.
    for (bool keep : {false, true}) {
        TABLE *own = new TABLE;
        own->set_rectangle(RECTANGLE(0, 300, 300, 200));
        owner->add_child(own, true, -1);
        own->add_layout(RAW_STRING("-1"));
        own->set_property(code("fcsb"), TYPED_VALUE::construct_bool(keep));
        own->set_property(code("rowc"), number(2));
        own->compute_layout();
        EXPECT_EQ(own->get_scroll_bar()->is_shown(), keep);
        // Says something only when the bar is kept: it must then be disabled. For a hidden bar the
        // condition holds whatever its enabled state.
        EXPECT_FALSE(own->get_scroll_bar()->is_enabled() && keep);
    }
}

TEST_F(Table, ClicksSelectDataRowsOnly)
{
    table->set_property(code("rowh"), number(22));
    table->add_layout(RAW_STRING("-1"));
    table->set_property(code("toph"), number(1));
    table->add_column_heading_text(0, RAW_STRING("Name"), RAW_STRING());
    for (int32_t r = 0; r < 4; ++r)
        cell(0, r, "x");
    init();
    layout_pass();
    EVENT heading_click = mouse(EVENT::click_type, 15);
    // The table's top is at 10 and the heading takes 23 pixels with its gap, so 5 pixels further
    // is data row 0. The shift click below goes three such steps down, past the heading and two
    // rows, to data row 2.
    EVENT plain = mouse(EVENT::click_type, 10 + 23 + 5);
    EXPECT_FALSE(table->handle_event(EVENT::click_type, plain)) << "no select flags: not taken";

    table->set_property(code("mode"), TYPED_VALUE::construct_text("select_rows"));
    // The table takes a click on the heading row once selecting is on, but it selects nothing and
    // sends no selection event.
    EXPECT_TRUE(table->handle_event(EVENT::click_type, heading_click));
    EXPECT_EQ(table->count_selected_rows(), 0);
    EXPECT_TRUE(table->handle_event(EVENT::click_type, plain));
    EXPECT_EQ(selected(), "1000");
    EVENT shifted = mouse(EVENT::click_type, 10 + 3 * 23 + 5, 1);
    table->handle_event(EVENT::click_type, shifted);
    EXPECT_EQ(selected(), "0010") << "without select_multiple a shift click selects only its row";

    table->set_property(code("mode"), TYPED_VALUE::construct_text("select_rows,select_multiple"));
    // Still replaces the old selection, as a plain click does even when several rows may be
    // selected.
    table->handle_event(EVENT::click_type, plain);
    table->handle_event(EVENT::click_type, shifted);
    // The shift click adds only the row it hits and not the range between: row 1 stays unselected.
    EXPECT_EQ(selected(), "1010");
    // Two clicks in each mode make four. Neither the heading click nor the click before 'mode' was
    // set adds to the count.
    EXPECT_EQ(owner->count(TABLE::selection_type), 4) << "each click told the parent";
}

TEST_F(Table, ASortUnderManualSortChangesNoKeyButRises)
{
    table->add_layout(RAW_STRING("50 50"));
    table->set_property(code("mode"), TYPED_VALUE::construct_text("manual_sort"));
    EVENT sort(COLUMN_HEADING::sort_type);
    sort.set_value(code("col "), number(1));
    table->post_event(sort);
    EXPECT_EQ(table->get_current_layout()->sort_key_count, 0);
    EXPECT_EQ(table->get_current_layout()->get_column(1)->sort_order, COLUMN::not_sorted);
    // With manual sorting the order is left to the parent, so the event must still reach it while
    // the table's own sort keys stay as they were.
    EXPECT_EQ(owner->count(COLUMN_HEADING::sort_type), 1);
    EXPECT_TRUE(layout_requested());

    // 'mode' takes a number as well as names; 0 turns the flags off, and the same event now makes
    // column 1 the first sort key.
    table->set_property(code("mode"), number(0));
    table->post_event(sort);
    EXPECT_EQ(table->get_current_layout()->get_column(1)->sort_order, 0);
}

TEST_F(Table, CellWidgetsArePlacedInTheirCells)
{
    // Two columns of 100 and their gap of 1 fill 201 exactly, so no column is widened and the
    // positions below follow directly.
    table->set_rectangle(RECTANGLE(0, 0, 201, 100));
    table->set_property(code("rowh"), number(22));
    table->add_layout(RAW_STRING("100 100"));
    table->set_column_property(0, code("clal"), TYPED_VALUE::construct_text("centre"));
    table->set_property(code("toph"), number(1));
    table->add_column_heading_text(0, RAW_STRING("One"), RAW_STRING());
    table->add_column_heading_text(1, RAW_STRING("Two"), RAW_STRING());
    WIDGET *centred = cell(0, 0, "c");
    WIDGET *filling = cell(1, 0, "f");
    init();
    layout_pass();
    // One heading row above: the data row starts 23 pixels down.
    EXPECT_EQ(centred->get_rectangle(), RECTANGLE(30, 23 + 6, 40, 10));
    // Without an alignment the widget is stretched over its whole cell, and its own 40 by 10 is
    // lost. The column starts after the gap, at 101.
    EXPECT_EQ(filling->get_rectangle(), RECTANGLE(101, 23, 100, 22));
    // Heading cells meet in the middle of the gap; the last reaches to the right edge.
    const WIDGET *one = table->get_cell(0, -1);
    const WIDGET *two = table->get_cell(1, -1);
    EXPECT_EQ(one->get_rectangle(), RECTANGLE(0, 0, 100, 22));
    // Half of a gap of 1 rounds down to 0, so the first heading ends at 100 and the second takes
    // the gap pixel, which makes it 101 wide.
    EXPECT_EQ(two->get_rectangle().left, 100);
    EXPECT_EQ(two->get_rectangle().left + two->get_rectangle().width, 201);
    EXPECT_TRUE(table->has_child(centred));
    EXPECT_TRUE(table->has_child(table->get_scroll_bar()));
    centred->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code("cntr")));
    EXPECT_EQ(table->find_child(code("cntr")), centred);
}

TEST_F(Table, TheFirstHeadingsInsetMovesTheDataRowsAndWidensTheFirstHeading)
{
    // The heading face of a first column, here with a left border of 4, gives the inset.
    COLUMN_HEADING probe;
    probe.set_property(COLUMN_HEADING::first_column_key, number(1));
    // The images belong to the shared look of first column headings, not to the probe, so the
    // table's own first heading is measured with this border too.
    STATE_IMAGE_SET &first_face = probe.get_default_state_images();
    first_face.image_for(WIDGET_FLAGS::enabled).set_borders(4, 0, 0, 0);

    // 205 is the inset of 4, two columns of 100 and the gap of 1.
    table->set_rectangle(RECTANGLE(0, 0, 205, 100));
    table->set_property(code("rowh"), number(22));
    table->add_layout(RAW_STRING("100 100"));
    table->set_property(code("toph"), number(1));
    table->add_column_heading_text(0, RAW_STRING("One"), RAW_STRING());
    table->add_column_heading_text(1, RAW_STRING("Two"), RAW_STRING());
    WIDGET *left = cell(0, 0, "l");
    WIDGET *right = cell(1, 0, "r");
    init();
    layout_pass();
    // Undone right after the pass that measures it, because the shared look outlives this test and
    // others expect no border.
    first_face.unload();
    EXPECT_EQ(table->get_first_column_inset(), 4);
    // The inset comes off before the columns share the width: 205 - 4 - 1 leaves 200, so neither
    // column grows or shrinks.
    EXPECT_EQ(table->get_current_layout()->get_column(0)->width, 100);
    EXPECT_EQ(left->get_rectangle(), RECTANGLE(4, 23, 100, 22));
    // The inset pushes every data column along, not just the first: 4 + 100 + 1 = 105.
    EXPECT_EQ(right->get_rectangle(), RECTANGLE(105, 23, 100, 22));
    // With a gap of 1 the first heading takes the inset and none of the gap.
    EXPECT_EQ(table->get_cell(0, -1)->get_rectangle(), RECTANGLE(0, 0, 104, 22));
    const RECTANGLE two = table->get_cell(1, -1)->get_rectangle();
    EXPECT_EQ(two.left, 104);
    EXPECT_EQ(two.left + two.width, 205);
}

TEST_F(Table, StripesFallOnTheEvenDataRows)
{
    const struct
    {
        // With select_rows the stripes depend on there being a heading row, as the first two cases
        // show; stripe_rows asks for them without one. In the last case the first row shown is row
        // 1, an odd one, so the pattern begins unstriped.
        int32_t headings;
        const char *mode;
        int32_t top_row;
        const char *striped; // the first five shown rows
    } cases[] = {
        {1, "select_rows", 0, "10101"},
        {0, "select_rows", 0, "00000"},
        {0, "stripe_rows", 0, "10101"},
        // The stripe goes by the data row's number, not its place on screen.
        {1, "select_rows", 1, "01010"},
    };
    for (const auto &c : cases) {
        TABLE *own = new TABLE;
        own->set_rectangle(RECTANGLE(0, 0, 100, 76)); // 7 rows of 10 and their gaps, one spare pixel
        owner->add_child(own, true, -1);
        own->set_property(code("mode"), TYPED_VALUE::construct_text(c.mode));
        own->set_property(code("rowh"), number(10));
        own->add_layout(RAW_STRING("-1"));
        own->set_property(code("toph"), number(c.headings));
        if (c.headings > 0)
            own->add_column_heading_text(0, RAW_STRING("Name"), RAW_STRING());
        own->set_property(code("rowc"), number(20));
        own->compute_layout();
        own->set_property(code("topr"), number(c.top_row));
        own->compute_layout();
        ASSERT_EQ(own->get_first_shown_row(), c.top_row);
        IMAGE image;
        // Starts all white, so a sample of another colour shows that the table painted there.
        image.create(100, 76, COLOUR(0xFFFFFFFFu));
        own->draw(image);
        std::string striped;
        for (int32_t k = 0; k < 5; ++k) {
            // Below the heading rows (their gaps not counted), a row of 10 and a gap each.
            const int16_t y = int16_t(10 * c.headings + 11 * k + 5);
            int16_t stride = 0;
            const uint32_t *p = image.lock(RECTANGLE(10, y, 1, 1), 1, stride);
            striped += p && *p != 0xFFFFFFFFu ? '1' : '0';
            image.unlock();
        }
        EXPECT_EQ(striped, c.striped) << c.headings << " " << c.mode << " from " << c.top_row;
    }
}

TEST_F(Table, ACellSpanningColumnsHasOneFilledBoxAcrossThem)
{
    table->set_rectangle(RECTANGLE(0, 0, 201, 40));
    table->set_property(code("rowh"), number(10));
    table->add_layout(RAW_STRING("100 100"));
    cell(0, 0, "a");
    cell(1, 0, "b");
    // Row 1 gets this one widget and none in column 1, so what is painted under the second column
    // must come from the span.
    cell(0, 1, "across")->set_property(code("clsp"), number(2));
    init();
    table->compute_layout();
    IMAGE image;
    image.create(201, 40, COLOUR(0xFFFFFFFFu));
    table->draw(image);
    auto pixel = [&](int16_t x, int16_t y) {
        int16_t stride = 0;
        const uint32_t *p = image.lock(RECTANGLE(x, y, 1, 1), 1, stride);
        const uint32_t found = p ? *p : 0;
        image.unlock();
        return found;
    };
    // The second column of each row, well inside its box.
    ASSERT_NE(pixel(150, 5), 0xFFFFFFFFu) << "a cell of its own is filled";
    // Rows repeat every 11 pixels, so y 16 is as deep in row 1 as y 5 is in row 0, and x 150 lies
    // in the second column, which starts at 101.
    EXPECT_EQ(pixel(150, 16), pixel(150, 5)) << "the spanning cell is filled under the second column too";
}

TEST_F(Table, UnfilledRowsAreAskedForOnceAsTheyComeIntoView)
{
    table->set_rectangle(RECTANGLE(0, 0, 300, 114));
    table->set_property(code("rowh"), number(22));
    table->add_layout(RAW_STRING("-1"));
    table->set_property(code("rowc"), number(50));
    std::vector<std::pair<int32_t, int32_t>> asked;
    // Fills the rows from inside the request, while the table is still in its layout pass; that is
    // the case the table has to survive. The last row asked for is included, hence the <= in the
    // loop.
    owner->answer = [&](EVENT &request) {
        const int32_t from = request.get_value(TABLE::from_row_key).get_long();
        const int32_t to = request.get_value(TABLE::to_row_key).get_long();
        asked.push_back({from, to});
        for (int32_t r = from; r <= to; ++r)
            cell(0, r, "row");
    };
    init();
    layout_pass();
    ASSERT_EQ(asked.size(), 1u) << "none while the first is answered";
    // Of 50 unfilled rows only those in view are asked for: 114 pixels hold five rows of 22 with
    // their gaps.
    EXPECT_EQ(asked[0], (std::pair<int32_t, int32_t>{0, 4}));
    EXPECT_TRUE(table->has_child(table->get_cell(0, 4))) << "the rows filled are placed again";
    layout_pass();
    EXPECT_EQ(asked.size(), 1u);

    EVENT wheel(code("whlm"));
    // A negative delta scrolls down, here by three rows.
    wheel.set_value(code("dlta"), number(-3));
    table->post_event(wheel);
    EXPECT_EQ(table->get_first_shown_row(), 3);
    // Rows 3 to 7 are in view now. Rows 3 and 4 were filled before, so only 5 to 7 are asked for,
    // and without a layout pass posted by the test.
    EXPECT_EQ(asked.back(), (std::pair<int32_t, int32_t>{5, 7}));

    // An owner that empties the table while it answers stops the placement.
    owner->answer = [&](EVENT &) { table->remove_data_rows(); };
    // Brings unfilled rows into view so that the next pass has to ask, and the new answer then
    // removes the rows being placed.
    table->set_property(code("topr"), number(20));
    layout_requested();
    layout_pass();
    EXPECT_EQ(table->count_data_rows(), 0);
    // The earlier requests were dropped before the pass, so this one was made during it: the
    // emptied table needs laying out again.
    EXPECT_TRUE(layout_requested());
}

TEST_F(Table, TogglesFollowTheirModifiers)
{
    table->add_layout(RAW_STRING("-1"));
    for (int32_t r = 0; r < 4; ++r)
        cell(0, r, "x");
    // Marks row 2 as one that cannot be selected, for both the toggles and select_all() below.
    table->set_row_property(2, code("!sel"), number(1));
    ROW *row0 = table->get_row(0);
    ROW *row1 = table->get_row(1);
    table->toggle_row_selection(row0, false, false, true);
    // The second argument true changes this row alone and leaves row 0 selected; false, as in the
    // calls around it, first clears the other rows.
    table->toggle_row_selection(row1, true, false, true);
    EXPECT_EQ(selected(), "1100");
    table->toggle_row_selection(row1, false, false, true);
    EXPECT_EQ(selected(), "0100") << "a plain click on a selected row keeps it alone";
    table->toggle_row_selection(row1, true, false, true);
    EXPECT_EQ(selected(), "0000");
    table->toggle_row_selection(row0, false, false, true);
    table->toggle_row_selection(table->get_row(2), false, false, false);
    EXPECT_EQ(selected(), "1000") << "a row that cannot be selected clears nothing";
    // Toggling a row directly tells the parent nothing here, whereas select_all() sends one event
    // for all the rows it selects.
    EXPECT_EQ(owner->count(TABLE::selection_type), 0);

    table->select_all();
    EXPECT_EQ(selected(), "1101");
    EXPECT_EQ(owner->count(TABLE::selection_type), 1);
    // Row 1 is one of the three selected rows, so removing it must bring the count down to 2.
    table->remove_row(1);
    EXPECT_EQ(table->count_selected_rows(), 2) << "a removed row leaves the selection";
}

TEST_F(Table, SelectingByIdsSendsOneEvent)
{
    table->add_layout(RAW_STRING("-1"));
    for (int32_t r = 0; r < 5; ++r)
        cell(0, r, "x");
    ids(5);
    TYPED_LIST list;
    // No row has id 999; it is passed over, and the ids after it still count.
    for (uint32_t id : {101u, 999u, 103u, 104u})
        list.add_copy(TYPED_VALUE::construct_property_list(PROPERTY_LIST(WIDGET::id_key,
                                                                         TYPED_VALUE::construct_unsigned_long(id))));
    table->select_rows(TYPED_VALUE::construct_typed_list(list), false);
    EXPECT_EQ(selected(), "01011");
    ASSERT_EQ(owner->count(TABLE::selection_type), 1);
    const PROPERTY_LIST &chosen =
        owner->last(TABLE::selection_type)->get_value(code("slct")).get_property_list();
    // The single event describes the last row selected, id 104 at index 4, not the whole list.
    EXPECT_EQ(chosen.get_value(WIDGET::id_key).get_unsigned_long(), 104u);
    EXPECT_EQ(chosen.get_value(code("indx")).get_long(), 4);

    table->select_rows(TYPED_VALUE::construct_unsigned_long(999), false);
    EXPECT_EQ(selected(), "01011") << "an unknown id selects nothing";
}

TEST_F(Table, SortKeysEnterLeaveAndTurn)
{
    table->add_layout(RAW_STRING("10 10 10 10"));
    LAYOUT &layout = *table->get_current_layout();
    // Column 1 now starts descending, so the first call below gives descending and only the second
    // turns it to ascending.
    layout.get_column(1)->ascending_first = false;
    layout.set_sort_column(1, true);
    EXPECT_FALSE(layout.ascending);
    layout.set_sort_column(1, true);
    EXPECT_TRUE(layout.ascending) << "the first key again turns the direction";
    // With false the column is added behind the existing key as order 1, and the same call again
    // takes it out.
    layout.set_sort_column(2, false);
    EXPECT_EQ(layout.sort_key_count, 2);
    EXPECT_EQ(layout.get_column(2)->sort_order, 1);
    layout.set_sort_column(2, false);
    EXPECT_EQ(layout.sort_key_count, 1);
    EXPECT_EQ(layout.get_column(2)->sort_order, COLUMN::not_sorted);

    table->set_column_property(3, code("srtd"), number(1));
    // With true the earlier keys are dropped before the column is tried, so a column that refuses
    // sorting leaves the table without a key.
    layout.set_sort_column(3, true);
    EXPECT_EQ(layout.sort_key_count, 0) << "a column that cannot sort leaves no key";
    for (int32_t c = 0; c < 4; ++c)
        EXPECT_NE(layout.get_column(c)->sort_order, 0);
}

TEST_F(Table, RowsSortByKeyThenTextWithMissingCellsFirst)
{
    table->add_layout(RAW_STRING("10 10"));
    // Row texts in column 0; the key column 1 holds sort keys, row "-" has no such cell.
    const struct { const char *text; int32_t key; } made[] = {{"c", 2}, {"-", -1}, {"b", 1}, {"a", 2}, {"d", 0}};
    for (int32_t r = 0; r < 5; ++r) {
        cell(0, r, made[r].text);
        if (made[r].key >= 0)
            cell(1, r, made[r].text, made[r].key);
    }
    ids(5);
    table->select_rows(TYPED_VALUE::construct_unsigned_long(103), true); // "a"
    // The first event sorts ascending: no cell, then keys 0 and 1, then the two rows with key 2 by
    // text, "a" before "c", which gives "-dbac". The second event on the same column turns the
    // direction and reverses all of it, the row without a cell included.
    for (bool first_click : {true, false}) {
        EVENT sort(COLUMN_HEADING::sort_type);
        sort.set_value(code("col "), number(1));
        table->post_event(sort);
        table->sort_rows();
        EXPECT_EQ(column_texts(), first_click ? "-dbac" : "cabd-");
    }
    EXPECT_EQ(get_captured_reports().size(), 0u) << "a shorter row is no fault";
    TYPED_VALUE chosen;
    table->get_selected_row(chosen);
    EXPECT_EQ(chosen.get_property_list().get_value(code("indx")).get_long(), 3) << "the row it was made as";
    // The selected row now stands second in "cabd-", while its reported 'indx' stays 3: the saved
    // index is the one from creation, not the present place.
    EXPECT_EQ(table->get_row(1)->id, 103u);
}

TEST_F(Table, ScrolledToEndCountsTheHeadingRows)
{
    // Room for six rows of 22 with five gaps: one heading and five data rows.
    table->set_rectangle(RECTANGLE(0, 0, 300, 6 * 23 - 1));
    table->set_property(code("rowh"), number(22));
    table->add_layout(RAW_STRING("-1"));
    table->set_property(code("toph"), number(1));
    table->set_property(code("rowc"), number(10));
    table->compute_layout();
    ASSERT_EQ(table->get_shown_row_count(), 5);
    table->set_property(code("topr"), number(5));
    // The end is measured against data and heading rows together, 10 + 1 = 11, so the table does
    // not count as scrolled to the end even with the last data row in view.
    EXPECT_FALSE(table->is_scrolled_to_end()) << "5 + 5 is below 11";
    table->scroll_to_end();
    int32_t first = 0;
    int32_t last = 0;
    table->get_shown_rows(first, last);
    // However far the scroll goes, the range reported holds rows that exist: five of ten, from 5
    // to 9.
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 9);
}

TEST_F(Table, SavedStatesRestoreAndDamagedOnesAreHeldToTheTable)
{
    table->add_layout(RAW_STRING("10 10 10"));
    table->get_current_layout()->get_column(2)->ascending_first = false;
    for (int32_t r = 0; r < 6; ++r)
        cell(2, r, "x", 6 - r);
    ids(6);

    // A saved sort holds the number of keys in 'itms' and then, under 0, 1 and so on, the column
    // of each key; here one key, column 2.
    PROPERTY_LIST sort(code("itms"), number(1));
    sort.set_value(0, number(2));
    // Sorting by the same column again normally turns the direction. Restoring must not, so the
    // second round has to end just like the first.
    for (int32_t twice = 0; twice < 2; ++twice) {
        table->set_property(code("srts"), TYPED_VALUE::construct_property_list(sort));
        const LAYOUT &layout = *table->get_current_layout();
        EXPECT_EQ(layout.sort_key_count, 1);
        EXPECT_EQ(layout.get_column(2)->sort_order, 0);
        EXPECT_FALSE(layout.ascending) << "its own first direction, however often restored";
    }

    table->select_rows(TYPED_VALUE::construct_unsigned_long(104), true);
    table->set_property(code("topr"), number(3));
    TYPED_VALUE saved;
    ASSERT_TRUE(table->get_property(code("stat"), saved));
    const TYPED_LIST &selection = saved.get_property_list().get_value(code("slct")).get_typed_list();
    ASSERT_EQ(selection.get_count(), 1);
    EXPECT_FALSE(selection.value_at(0).get_property_list().has_property(code("item"))) << "no address is stored";

    TABLE *copy = new TABLE;
    owner->add_child(copy, true, -1);
    copy->add_layout(RAW_STRING("10 10 10"));
    for (int32_t r = 0; r < 6; ++r)
        copy->create_cell(0, r, code("tcel"), PROPERTY_LIST());
    // The copy has other cells than the original but the same ids, and the saved selection finds
    // its row by id.
    for (int32_t r = 0; r < 6; ++r)
        copy->set_row_property(r, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(100 + r));
    EXPECT_TRUE(copy->set_property(code("stat"), saved));
    EXPECT_EQ(copy->get_first_shown_row(), 3);
    EXPECT_EQ(copy->count_selected_rows(), 1);
    EXPECT_EQ(copy->get_current_layout()->get_column(2)->sort_order, 0);

    struct DAMAGE { int32_t top; int32_t items; int32_t key0; int32_t bar; };
    // The first two cases go out of range both ways: negative and huge positions, more keys than
    // columns or fewer than none, and columns that do not exist. The third is plausible but claims
    // 50 keys and supplies only one.
    for (const DAMAGE &d : {DAMAGE{-5, 50, 99, -7}, DAMAGE{2000000000, -3, -1, 2000000000}, DAMAGE{1, 50, 1, 3}}) {
        PROPERTY_LIST damaged_sort(code("itms"), number(d.items));
        damaged_sort.set_value(0, number(d.key0));
        PROPERTY_LIST state(code("topr"), number(d.top));
        state.set_value(code("valu"), number(d.bar));
        state.set_value(code("srts"), TYPED_VALUE::construct_property_list(damaged_sort));
        table->set_property(code("stat"), TYPED_VALUE::construct_property_list(state));
        const LAYOUT &layout = *table->get_current_layout();
        EXPECT_GE(table->get_first_shown_row(), 0);
        EXPECT_LT(table->get_first_shown_row(), table->count_data_rows());
        EXPECT_LE(table->get_scroll_bar()->get_position(), table->count_data_rows() - 1);
        EXPECT_LE(layout.sort_key_count, layout.count_columns());
        // Sorting uses the restored keys, so a bad column number let through would show up here;
        // no row may be lost on the way.
        table->sort_rows();
        EXPECT_EQ(table->count_data_rows(), 6);
    }
    EXPECT_FALSE(table->set_property(code("stat"), number(3))) << "not a saved state";
}
