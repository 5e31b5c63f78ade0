// The authored skins give every widget look its pictures or its box, in each state the
// look's class draws.
#include "image_pixels.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// As each class builds its look: with a rollover picture, with a fixed width or height.
// Pieces: the class fixes or measures the look's size, so the skin gives it pictures.
// Labelled: a labelled button's look, whose borders place the label.
struct LOOK_ROW
{
    // The path of the look within the skin, handed to STATE_IMAGE_SET as it stands and printed
    // when a check fails.
    const char *name;
    // Passed to the set, and it also adds the mouse-over state to those the loading test asks for.
    bool over;
    bool fixed_width;
    bool fixed_height;
    // When true, each state tested must have at least one piece, and its tallest piece must be
    // higher than 0.
    bool pieces;
    // When true, the look must answer for all four borders: 'brdl', 'brdt', 'brdr' and 'brdb'.
    bool labelled;
};

// Both table-driven tests walk these rows, so a new row is checked for loading and also gets a
// place on the drawn sheet. The values follow the order of the fields: "menu/button" has a
// rollover picture, a free width, a fixed height, pieces and a label. The three values after the
// name are the arguments the set is built with, so they have to match those the widget class uses.
const LOOK_ROW looks[] = {
    {"menu/box", false, true, true, true, false},
    // Backgrounds the menu spans across its width at its row height: a box and lines.
    {"menu/item", true, true, true, false, false},
    {"menu/item_alt", true, true, true, false, false},
    {"menu/separator", true, true, true, false, false},
    {"menu/line", true, true, true, false, false},
    {"menu/up", false, false, true, true, false},
    {"menu/down", false, false, true, true, false},
    {"menu/left", false, false, true, true, false},
    {"menu/right", false, false, true, true, false},
    // Drawn at its own size.
    {"menu/tick", false, false, false, true, false},
    {"menu/button", true, false, true, true, true},
    {"table/row", false, false, false, false, false},
    {"table/stripe", false, false, false, false, false},
    {"table/row_hilight", false, false, false, false, false},
    {"table/heading/first", true, false, true, true, true},
    {"table/heading/normal", true, false, true, true, true},
    {"table/heading/last", true, false, true, true, true},
    {"boxes/plain", false, false, false, false, false},
    {"boxes/dialog", false, false, false, false, false},
    {"boxes/bordered", false, false, false, false, false},
    // The box's width moves the label.
    {"checkbox/off", true, false, false, true, true},
    {"checkbox/on", true, false, false, true, true},
    {"checkbox/mixed", true, false, false, true, true},
    {"radio/off", true, false, false, true, true},
    {"radio/on", true, false, false, true, true},
    {"radio/mixed", true, false, false, true, true},
    {"selection/button", true, false, true, true, true},
    {"selection/plus", true, true, true, true, true},
    {"selection/minus", true, true, true, true, true},
    {"selection/left", true, true, true, true, true},
    {"selection/right", true, true, true, true, true},
    {"selection/up", true, true, true, true, true},
    {"selection/down", true, true, true, true, true},
    {"scrollbar/vertical/less", true, false, false, true, false},
    {"scrollbar/vertical/more", true, false, false, true, false},
    {"scrollbar/vertical/thumb", true, false, false, true, false},
    {"scrollbar/vertical/body", false, true, true, true, false},
    {"progress/empty", false, false, true, true, false},
    {"progress/full", false, false, true, true, false},
    {"progress/label", false, false, true, true, false},
    {"possession/label", false, false, true, true, false},
    {"possession/home", false, false, true, true, false},
    {"possession/away", false, false, true, true, false},
    {"possession/well", false, false, true, true, false},
    {"possession/centre", false, false, true, true, false},
    {"edit_box/frame", false, false, true, true, false},
    {"edit_box/multi", false, false, false, false, false},
    {"toggle/open", true, false, true, true, false},
    {"toggle/closed", true, false, true, true, false},
    {"icons/sort_ascending", false, true, true, true, false},
    {"icons/sort_descending", false, true, true, true, false},
    {"icons/folder", false, true, true, true, false},
    {"icons/file", false, true, true, true, false},
    {"hints/hint", false, false, false, false, false},
    {"embeddable", true, false, false, false, true},
    {"icon", false, false, false, false, false},
    {"number", true, false, false, false, true},
    {"ticker/frame", false, false, true, true, true},
    {"option/button", true, false, true, true, true},
    {"button/button", true, false, true, true, true},
    {"tactics/captain", true, false, true, true, false},
    {"tactics/instruction", true, false, true, true, false},
    {"column label", true, false, false, false, true},
    {"selection", true, false, true, true, false},
    {"drag0", true, false, true, true, true},
    {"drag1", true, false, true, true, true},
    {"drag2", true, false, true, true, true},
    {"drag3", true, false, true, true, true},
    {"picked/filled", true, false, true, true, false},
    {"picked/empty", true, false, true, true, false},
    {"picked/picked", true, false, true, true, false},
    {"picked/unpicked", true, false, true, true, false},
    {"status/cant_play_bad", false, true, true, true, false},
    {"status/cant_play", false, true, true, true, false},
    {"status/shouldnt_play", false, true, true, true, false},
    {"status/warning", false, true, true, true, false},
    {"status/advisory", false, true, true, true, false},
    {"tactics/on", true, false, true, true, false},
    {"tactics/off", true, false, true, true, false},
    {"tactics/yellow_card", false, true, true, true, false},
    {"tactics/red_card", false, true, true, true, false},
    {"tactics/injured", false, true, true, true, false},
};

// The other states are this flag with one more added; a state of 0 is the disabled look.
constexpr uint32_t enabled = WIDGET_FLAGS::enabled;

class SkinLooks : public testing::Test
{
protected:
    // Runs before the members are destroyed, so the resources are cleared while the offscreen
    // window still exists.
    void TearDown() override { clear_resources(); }

    OFFSCREEN_WINDOW offscreen;
};

} // namespace

// Goes through both skins, every row and three or four states, and names the skin, look and state
// in the message, as one failure among so many would otherwise be hard to place.
TEST_F(SkinLooks, EveryLookLoadsInEachStateItsClassDraws)
{
    for (const char *skin : {"retro", "modern"}) {
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING(skin), true);
        for (const LOOK_ROW &row : looks) {
            // Built anew for each skin and row, so no pictures loaded under "retro" can answer for
            // "modern".
            STATE_IMAGE_SET look(RAW_STRING(row.name), row.over, row.fixed_width, row.fixed_height);
            // Normal, pressed and disabled are asked of every look, even one that has no rollover
            // picture.
            std::vector<uint32_t> states = {enabled, enabled | WIDGET_FLAGS::pressed, 0};
            if (row.over)
                states.push_back(enabled | WIDGET_FLAGS::mouse_over);
            for (uint32_t state : states) {
                const COMPOSITE_IMAGE &image = look.image_for(state);
                EXPECT_NE(image.mode, COMPOSITE_IMAGE::nothing) << skin << " " << row.name << " " << state;
                // The mode check above is not enough for these looks, since a plain box passes it
                // as well. A look whose size is fixed or measured needs real pieces to take that
                // size from.
                if (row.pieces) {
                    EXPECT_GT(image.count_pieces(), 0) << skin << " " << row.name << " " << state;
                    EXPECT_GT(image.tallest_piece(), 0) << skin << " " << row.name << " " << state;
                }
            }
            if (row.labelled)
                for (uint32_t side : {code("brdl"), code("brdt"), code("brdr"), code("brdb")}) {
                    // A fresh value for each side, so an answer for one border cannot stand in for
                    // the next.
                    TYPED_VALUE value;
                    EXPECT_TRUE(look.get_image_property(enabled, side, value)) << row.name << " " << std::hex << side;
                }
        }
    }
}

TEST_F(SkinLooks, TheSkinSaysHowPopUpFacesAndBorderedBoxesDraw)
{
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
    STATE_IMAGE_SET button(RAW_STRING("menu/button"), true, false, true);
    STATE_IMAGE_SET bordered(RAW_STRING("boxes/bordered"), false, false, false);
    TYPED_VALUE arrow, coded;
    // ASSERT stops the test when the skin lacks the property, so get_bool is not read from a value
    // that was never filled in. The same holds for 'dbwc' below.
    ASSERT_TRUE(button.get_image_property(enabled, code("darr"), arrow));
    EXPECT_TRUE(arrow.get_bool());
    ASSERT_TRUE(bordered.get_image_property(enabled, code("dbwc"), coded));
    EXPECT_TRUE(coded.get_bool());
    // A control face takes the skin's control height.
    RECTANGLE size(0, 0, 50, 50);
    ASSERT_TRUE(button.get_preferred_size(size, enabled));
    // The rectangle came in 50 high. The set was built with a fixed height, so the call has to
    // replace that 50 with the skin's control height.
    EXPECT_EQ(size.height, SKIN_MANAGER::get_instance()->get_default_control_height());
}

// Draws every look into its own cells of one picture, then searches those cells for a pixel that
// is no longer the ground colour. The sheet is also written out as a PNG that can be looked at.
TEST_F(SkinLooks, EveryLookDrawsInOneOfItsStates)
{
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    // A sheet of every look in its four states, 100 by 28 each, on the skin's ground;
    // pieces are drawn at their own sizes.
    constexpr int16_t cell_width = 100, cell_height = 28;
    const int32_t count = int32_t(sizeof looks / sizeof looks[0]);
    // Two looks share a row, and an odd count is rounded up: 5 looks need (5 + 1) / 2 = 3 rows.
    const int16_t rows = int16_t((count + 1) / 2);
    IMAGE sheet;
    // Drawing is recognised only by a pixel that differs from this colour, so a look painted
    // wholly in it would count as not drawn.
    const COLOUR ground(0xFFE8E8E0u);
    // Each cell has 4 pixels added to its width and height. Across, that is 2 looks of 4 states at
    // 104 pixels each, 832 in all; down, it is 32 pixels for each row.
    sheet.create(int16_t(2 * 4 * (cell_width + 4)), int16_t(rows * (cell_height + 4)), ground);
    // The order is that of the cells from left to right. A look without a rollover picture is
    // still drawn in the mouse-over state, so its row has no empty cell to explain.
    const uint32_t states[] = {enabled, enabled | WIDGET_FLAGS::mouse_over, enabled | WIDGET_FLAGS::pressed, 0};
    for (int32_t i = 0; i < count; ++i) {
        const LOOK_ROW &row = looks[i];
        STATE_IMAGE_SET look(RAW_STRING(row.name), row.over, row.fixed_width, row.fixed_height);
        // Shared by the four states: a single changed pixel in one of them is enough for the look
        // to pass.
        bool drew = false;
        for (int32_t s = 0; s < 4; ++s) {
            // Even indexes take the left half of the sheet and odd ones the right. For i = 3 and s
            // = 2 the cell starts at x = (1 * 4 + 2) * 104 + 2 = 626 and y = 1 * 32 + 2 = 34.
            RECTANGLE place(int16_t(((i % 2) * 4 + s) * (cell_width + 4) + 2), int16_t((i / 2) * (cell_height + 4) + 2),
                            cell_width, cell_height);
            // Drawn even when an earlier state has already passed, because the saved sheet should
            // show all four; only the pixel search below stops early.
            look.draw(sheet, place, states[s]);
            for (int16_t y = place.top; y < place.top + place.height && !drew; ++y)
                for (int16_t x = place.left; x < place.left + place.width && !drew; ++x)
                    drew = pixel_at(sheet, x, y) != ground.get_value();
        }
        EXPECT_TRUE(drew) << row.name;
    }
    // Saved in the offscreen window's temporary folder. ASSERT makes a failed write fail the test.
    ASSERT_TRUE(write_png(offscreen.temp.path / "skin_looks.png", sheet));
}
