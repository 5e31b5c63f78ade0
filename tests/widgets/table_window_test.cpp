// A table in a window on SDL's offscreen driver, filled by its owner only as rows come
// into view, driven by the pushed wheel and clicks: it scrolls, sorts from its heading and
// tells its parent which row was chosen.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "widgets/column_heading.h"
#include "widgets/scroll_bar.h"
#include "widgets/table.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests put a screen and its table in a 480 by 320 window and look at the result through the
// table's state and the window's pixels. The table asks for rows with an event, and the screen
// answers inside its handler by creating the cells and counting each row, so a test can compare
// the rows filled with the rows shown. Input is pushed as events and takes effect when the window
// steps, so a check has to come after the steps.
constexpr int32_t row_count = 200;

// Answers the table's requests with a name and a number per row: row r holds player r,
// whose number runs down from the top so that a sort turns the order round.
class SQUAD_SCREEN : public RECORDING<STAGED_SCREEN, code("tbsc")>
{
public:
    bool handle_event(uint32_t type, EVENT &event) override
    {
        // The table pointer is null until SetUp() assigns it, and a request arriving before that
        // fills nothing. Answered or not, the event still goes on to the base class.
        if (type == TABLE::get_rows_type && table) {
            ++requests;
            const int32_t from = event.get_value(TABLE::from_row_key).get_long();
            const int32_t to = event.get_value(TABLE::to_row_key).get_long();
            // The range includes its last row and is clamped to the table: a request for -1 to 5
            // fills rows 0 to 5, and one for 195 to 210 stops at 199.
            for (int32_t r = std::max(from, 0); r <= to && r < row_count; ++r)
                fill(r);
        }
        return RECORDING<STAGED_SCREEN, code("tbsc")>::handle_event(type, event);
    }
    void fill(int32_t r)
    {
        const std::string name = "Player " + std::to_string(r);
        PROPERTY_LIST properties(WIDGET::text_key, TYPED_VALUE::construct_text(name.c_str()));
        table->create_cell(0, r, TEXT::class_code, properties);
        PROPERTY_LIST shirt(WIDGET::text_key, TYPED_VALUE::construct_text(std::to_string(row_count - r).c_str()));
        // The number goes in a second time as a long, because as text "10" would come before "2".
        shirt.set_value(code("srto"), TYPED_VALUE::construct_long(row_count - r));
        table->create_cell(1, r, TEXT::class_code, shirt);
        // The id stays with the row's data, so a chosen row can be recognised wherever a sort has
        // put it: player 198 has id 1198.
        table->set_row_property(r, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(1000 + r));
        // Counts calls, not different rows, so a row filled twice would break the tests' totals.
        ++filled;
    }

    TABLE *table = nullptr;
    int32_t requests = 0;
    int32_t filled = 0;
};

// Gives an empty string for a missing cell or a cell without text, so a check fails on the
// comparison instead of on a null pointer.
std::string text_in(const TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE text;
    const WIDGET *cell = table.get_cell(column, row);
    if (!cell || !cell->get_property(WIDGET::text_key, text))
        return "";
    return text_of(text.get_string());
}

// Adds the three colour bytes, giving 0 to 765, and ignores the top byte.
uint32_t brightness(uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
}

class TableWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        TEXT::get_static_class_info();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen = new SQUAD_SCREEN;
        screen->colour = COLOUR(0xFFE4E4DCu);
        table = new TABLE;
        // Set before the window opens, since the screen can fill rows only once it knows its
        // table.
        screen->table = table;
        table->set_rectangle(RECTANGLE(20, 20, 300, 240));
        table->set_property(code("mode"), TYPED_VALUE::construct_text("select_rows,fill_rows,stripe_rows"));
        // The tests place these rows 23 pixels apart: the heading starts at y 20, the first data
        // row at 43 and the second at 66.
        table->set_property(code("rowh"), TYPED_VALUE::construct_long(22));
        table->add_layout(RAW_STRING("-1 60"));
        table->set_property(code("toph"), TYPED_VALUE::construct_long(1));
        table->add_column_heading_text(0, RAW_STRING("Name"), RAW_STRING());
        table->add_column_heading_text(1, RAW_STRING("No."), RAW_STRING());
        table->set_property(code("rowc"), TYPED_VALUE::construct_long(row_count));
        screen->stage(table);
        window.open(screen, 480, 320);
        ASSERT_NE(window.window, nullptr);
        window.step();
        window.step();
    }
    void TearDown() override
    {
        window.close();
        clear_resources();
    }
    // A negative count scrolls towards later rows. The event carries no pointer position, so a
    // test moves the pointer over the table first.
    void wheel(int32_t notches)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = host::get_window_id(window.window->get_handle());
        event.wheel.y = notches;
        SDL_PushEvent(&event);
        window.step();
        window.step();
    }

    // A sum over the pixels of the table's rows between the two lines.
    uint64_t band(int32_t top, int32_t bottom) const
    {
        // Multiplying by 31 makes the order of the pixels count, not just their colours. The
        // unsigned sum wraps on overflow, which does no harm to a comparison.
        uint64_t sum = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = 20; x < 300; ++x)
                sum = sum * 31 + window.pixel(x, y);
        return sum;
    }

    OFFSCREEN_WINDOW window;
    SQUAD_SCREEN *screen = nullptr;
    TABLE *table = nullptr;
};

} // namespace

TEST_F(TableWindow, RowsAreFilledAsTheyComeIntoViewAndTheWheelScrolls)
{
    const int32_t shown = table->get_shown_row_count();
    ASSERT_GT(shown, 0);
    EXPECT_LT(shown, row_count);
    EXPECT_EQ(screen->filled, shown) << "only the rows shown were asked for";
    EXPECT_EQ(text_in(*table, 0, 0), "Player 0");
    ASSERT_TRUE(table->get_scroll_bar()->is_shown());
    ASSERT_TRUE(write_png(window.temp.path / "table_top.png", *window.window));

    // The rows draw the skin's light row look over the screen, and every second row is
    // shaded.
    const int32_t cell_y = 20 + 23 + 23 / 2;
    // x 200 lies in the table, which spans 20 to 320, while x 400 lies on the bare screen.
    EXPECT_GT(brightness(window.pixel(200, cell_y)), brightness(window.pixel(400, cell_y)));
    EXPECT_NE(window.pixel(200, cell_y), window.pixel(200, cell_y + 23));

    window.move(100, 100);
    window.move(101, 100);
    wheel(-1);
    const int32_t top = table->get_first_shown_row();
    EXPECT_GT(top, 0);
    EXPECT_EQ(table->get_scroll_bar()->get_position(), top);
    // Rows still in view must not be filled again: with 9 rows shown and a scroll of 3, the total
    // is 12.
    EXPECT_EQ(screen->filled, shown + top) << "the rows that came into view were filled";
    EXPECT_TRUE(table->has_child(table->get_cell(0, top)));
    EXPECT_FALSE(table->has_child(table->get_cell(0, 0))) << "rows scrolled away are no longer children";
    ASSERT_TRUE(write_png(window.temp.path / "table_scrolled.png", *window.window));
}

TEST_F(TableWindow, AHeadingSortsAndARowClickTellsTheParent)
{
    // The number heading: the number column is 60 wide at the right, before the bar's room.
    const WIDGET *numbers = table->get_cell(1, -1);
    // Row -1 addresses the heading cells; data rows start at 0.
    ASSERT_NE(numbers, nullptr);
    const RECTANGLE heading = numbers->get_rectangle();
    // Taken before the click, over y 43 to 66, the first data row.
    const uint64_t before = band(20 + 23, 20 + 2 * 23);
    window.click_at(heading.left + heading.width / 2, heading.top + heading.height / 2);
    window.step();
    int32_t unfilled = 0;
    // Until the click only the rows in view had been filled, but a sort needs the values of all
    // 200.
    for (int32_t r = 0; r < row_count; ++r)
        unfilled += table->get_row(r)->get_value(code("intd")).get_long() != 1;
    EXPECT_EQ(unfilled, 0) << "every row was asked for to be sorted";
    // Row r carries the number 200 - r, so player 199 has number 1 and leads an ascending sort.
    EXPECT_EQ(text_in(*table, 0, 0), "Player 199") << "the smallest number first";
    EXPECT_EQ(table->get_current_layout()->get_column(1)->sort_order, 0);
    const auto *shown_heading = dynamic_cast<const COLUMN_HEADING *>(numbers);
    // The pointer was fetched before the sort, so the heading cell has to survive it.
    ASSERT_NE(shown_heading, nullptr);
    EXPECT_EQ(shown_heading->get_sort_order(), 0) << "the heading is told it leads the sort";
    EXPECT_TRUE(shown_heading->is_ascending());
    ASSERT_TRUE(write_png(window.temp.path / "table_sorted.png", *window.window));
    EXPECT_NE(band(20 + 23, 20 + 2 * 23), before) << "the first row drawn again with its new texts";

    // The second data row on screen.
    window.click_at(60, 20 + 2 * 23 + 10);
    // The click at y 76 falls in the second data row, which holds player 198 after the sort.
    ASSERT_EQ(screen->count(TABLE::selection_type), 1);
    const PROPERTY_LIST &chosen = screen->last(TABLE::selection_type)->get_value(code("slct")).get_property_list();
    EXPECT_EQ(chosen.get_value(WIDGET::id_key).get_unsigned_long(), 1000u + 198u);
    // The index is the one the row was filled under, not its place on screen, which is 1.
    EXPECT_EQ(chosen.get_value(code("indx")).get_long(), 198);
    ASSERT_TRUE(write_png(window.temp.path / "table_selected.png", *window.window));
}
