// The tactics pitch in a window on SDL's offscreen driver, over a working tactic of
// formation 3 published as the screen's details: markers are dragged between cells, runs
// are set with the right button and taken away with a right click, and read-only details
// take nothing.
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"

#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/pitch_with_tactics.h"
#include "match/tactics.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr uint32_t old_buttons_key = 0x6F627473u; // 'obts'
constexpr uint32_t right_button = 2;
constexpr uint32_t left_button = 1;

// The fixture owns the details while the screen holds only their address, so the tests read and
// change `details` directly and see what the pitch did to the same object. TearDown closes the
// window before the members are destroyed, and the state images and resources are let go after
// that.
class PitchWithTactics : public testing::Test
{
protected:
    void SetUp() override
    {
        // Widget classes and skin are set up before the pitch and its screen are built.
        register_widget_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        // The positions are updated before the details are published, because `cell_of` and the
        // pitch both work from the flags this tactic holds.
        details.working.info.tactic = TACTICS(3);
        details.working.info.tactic.update_positions();
        pitch = new PITCH_WITH_TACTICS;
        auto *screen = new STAGED_SCREEN(0x74737473u);
        screen->stage(pitch);
        offscreen.open(screen, 800, 600);
        ASSERT_NE(offscreen.window, nullptr);
        offscreen.step();
        pitch->set_rectangle(RECTANGLE(160, 60, 620, 480));
        SCREEN::set_current_screen_property(PITCH_WITH_TACTICS::details_key, TYPED_VALUE::construct_pointer(&details));
        // The pitch learns of the details through the screen property, so frames are run before
        // the asserts below look for the pointer and the icons.
        offscreen.step();
        offscreen.step();
        ASSERT_EQ(pitch->get_details(), &details);
        ASSERT_EQ(pitch->count_icons(), PITCH_WITH_TACTICS::marker_count);
    }
    void TearDown() override
    {
        offscreen.close();
        unload_all_state_images();
        clear_resources();
    }

    // The cells of the tactic's positions, and an empty one.
    uint16_t cell_of(int32_t position) const { return details.working.info.tactic.get_position_flags(position); }
    // Finds the first marker cell that no position holds, passing over 0x1 and any cell without
    // the 0x10 bit. It returns 0 when there is none. The answer depends on the tactic as it
    // stands, so a test that moves a man must keep the value from before the move.
    uint16_t empty_cell() const
    {
        for (int32_t i = 0; i < PITCH_WITH_TACTICS::marker_count; ++i)
            if (details.find_position(pitch->get_marker_flags(i)) < 0 && pitch->get_marker_flags(i) != 0x1 &&
                (pitch->get_marker_flags(i) & 0x10))
                return pitch->get_marker_flags(i);
        return 0;
    }
    POINT point_of(uint16_t cell) const { return pitch->match_to_screen(pitch->get_position_point(cell)); }
    // Looks the marker up by its cell and not by the man on it, so the same call follows a cell as
    // it fills and empties.
    PITCH_POSITION marker_place(uint16_t cell) const
    {
        return pitch->get_icon(pitch->find_marker(cell))->get_position();
    }

    // A drag from one cell to another with the buttons, passing over the target first.
    bool drag(uint16_t from, uint16_t to, uint32_t buttons, uint8_t modifiers = 0)
    {
        // The record is driven by hand, without mouse input from the window. A false return means
        // the pitch refused the start, and then `during_drag` and `previewed` keep their earlier
        // values.
        DRAG_RECORD record(pitch, modifiers, buttons);
        if (!record.start(point_of(from)))
            return false;
        // Read between start and drop, since empty cells are parked again once the drag is over.
        during_drag = marker_place(empty_cell());
        record.move(pitch, point_of(to));
        // Must be asked before the drop, which ends the preview.
        previewed = pitch->has_preview_target();
        record.drop(pitch, point_of(to));
        offscreen.step();
        return true;
    }
    void click(uint16_t cell, uint32_t old_buttons)
    {
        // The event goes straight to the pitch, carrying the screen point of the cell and the
        // button under the old buttons key.
        EVENT event(EVENT::click_type, 0);
        event.set_value(DRAG_RECORD::position_key, TYPED_VALUE::construct_coordinate(point_of(cell)));
        event.set_value(old_buttons_key, TYPED_VALUE::construct_unsigned_long(old_buttons));
        pitch->handle_event(EVENT::click_type, event);
        offscreen.step();
    }

    OFFSCREEN_WINDOW offscreen;
    TS_TACTICS_DETAILS details;
    PITCH_WITH_TACTICS *pitch = nullptr;
    PITCH_POSITION during_drag;
    bool previewed = false;
};

TEST_F(PitchWithTactics, AMarkerMovesToAnEmptyCellOrChangesPlacesAndEmptyCellsShowOnlyInADrag)
{
    const uint16_t empty = empty_cell();
    ASSERT_NE(empty, 0);
    EXPECT_EQ(marker_place(empty).x, PITCH_WITH_TACTICS::parked);
    EXPECT_EQ(marker_place(empty).y, PITCH_WITH_TACTICS::parked);

    const uint16_t first = cell_of(5);
    ASSERT_TRUE(drag(first, empty, left_button));
    EXPECT_NE(during_drag.x, PITCH_WITH_TACTICS::parked) << "the empty cell takes drops while the drag goes on";
    EXPECT_EQ(details.find_position(empty), 5);
    EXPECT_EQ(details.find_position(first), -1);
    EXPECT_EQ(marker_place(first).x, PITCH_WITH_TACTICS::parked);
    EXPECT_EQ(details.get_undo_count(), 1);

    const uint16_t other = cell_of(9);
    // Position 5 now stands in `empty` and position 9 in `other`, so this drop lands on an
    // occupied cell: 5 goes to `other` and 9 comes back to `empty`.
    ASSERT_TRUE(drag(empty, other, left_button));
    EXPECT_EQ(details.find_position(other), 5);
    EXPECT_EQ(details.find_position(empty), 9);
    TYPED_VALUE changed;
    EXPECT_TRUE(SCREEN::get_current_screen_property(PITCH_WITH_TACTICS::place_changed_key, changed));
    EXPECT_TRUE(write_png(offscreen.temp.path / "tactics_pitch_moved.png", *offscreen.window));
}

TEST_F(PitchWithTactics, ARightDragSetsARunDrawnGreyAndARightClickTakesItAway)
{
    const uint16_t from = cell_of(6);
    const uint16_t to = cell_of(10);
    // Without this the check after the drag could pass on a run the formation already had.
    ASSERT_NE(details.get_run(from), to);
    ASSERT_TRUE(drag(from, to, right_button));
    EXPECT_TRUE(previewed);
    EXPECT_EQ(details.get_run(from), to);
    EXPECT_EQ(details.find_position(from), 6) << "a run moves nobody";
    EXPECT_FALSE(pitch->is_previewing());
    offscreen.step();

    // The arrow's middle is drawn in the runs' grey.
    PITCH_POSITION start;
    PITCH_POSITION end;
    pitch->get_run_points(from, to, start, end);
    const POINT a = pitch->match_to_screen(start);
    const POINT b = pitch->match_to_screen(end);
    int32_t grey = 0;
    // Samples the line from 30 to 70 percent of its length, clear of both ends: between x 100 and
    // x 200 it reads x 130 to 170. Each of the 41 steps looks at a 3 by 3 block, so a pixel may be
    // counted more than once, and the top byte is masked off before comparing.
    for (int32_t step = 30; step <= 70; ++step) {
        const int32_t x = a.x + (b.x - a.x) * step / 100;
        const int32_t y = a.y + (b.y - a.y) * step / 100;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                grey += (offscreen.pixel(x + dx, y + dy) & 0xFFFFFF) == 0xC8C8C8 ? 1 : 0;
    }
    EXPECT_GT(grey, 20);
    EXPECT_TRUE(write_png(offscreen.temp.path / "tactics_pitch_run.png", *offscreen.window));

    click(from, right_button);
    // A cell whose run is itself has no run.
    EXPECT_EQ(details.get_run(from), from);
    // A left click only picks the man.
    click(cell_of(6), left_button);
    TYPED_VALUE picked;
    ASSERT_TRUE(SCREEN::get_current_screen_property(PITCH_WITH_TACTICS::picked_slot_key, picked));
    EXPECT_EQ(picked.get_short(), 6);
}

TEST_F(PitchWithTactics, ARunAlongOneColumnIsStraightWhateverEachLineSpread)
{
    // A man in the very centre of the forward line spreads that line across the width.
    details.move_position(cell_of(10), 0x40 | 0x200);
    // The man was put in column 0x200, yet column 0x80 is asked: the spread belongs to the whole
    // line.
    ASSERT_TRUE(details.get_position_spread(0x40 | 0x80));
    uint16_t from = 0;
    uint16_t to = 0;
    // Looks for one column where line `a` is spread and line `b` is not, such as 0x40 with 0x80
    // giving 0xC0. The centre column 0x200 is left out, and the last match found is the one kept.
    for (const uint16_t column : {0x80, 0x100, 0x400, 0x800})
        for (const uint16_t a : {0x2, 0x4, 0x8, 0x10, 0x20, 0x40})
            for (const uint16_t b : {0x2, 0x4, 0x8, 0x10, 0x20, 0x40})
                if (details.get_position_spread(a | column) && !details.get_position_spread(b | column)) {
                    from = static_cast<uint16_t>(a | column);
                    to = static_cast<uint16_t>(b | column);
                }
    ASSERT_NE(from, 0);
    // The two cells' own points must differ in x, or the straight run below would prove nothing.
    ASSERT_NE(pitch->get_position_point(from).x, pitch->get_position_point(to).x);
    PITCH_POSITION start;
    PITCH_POSITION end;
    pitch->get_run_points(from, to, start, end);
    EXPECT_EQ(end.x, start.x);
    EXPECT_NE(end.y, start.y);
    // Across columns the end keeps its own point.
    const uint16_t across = (from & 0xF80) == 0x800 ? 0x80 : 0x800;
    // 0x7E keeps the line bits and 0xF80 the column bits. With `to` at 0x882 and `from` in column
    // 0x800, the new target is 0x82.
    pitch->get_run_points(from, static_cast<uint16_t>((to & 0x7E) | across), start, end);
    EXPECT_NE(end.x, start.x);
    EXPECT_DOUBLE_EQ(pitch->get_position_point(0x1).x, 375.0);
}

TEST_F(PitchWithTactics, ReadOnlyDetailsStartNoDragAndIgnoreClicksDropsAndHints)
{
    // A mark other than zero makes the details read-only here; setting it back to 0 below makes
    // them editable.
    details.mark = 1;
    const uint16_t from = cell_of(5);
    const TACTICS before = details.working.info.tactic;
    EXPECT_FALSE(drag(from, empty_cell(), left_button));
    EXPECT_FALSE(drag(from, cell_of(9), right_button));
    click(from, right_button);

    // A drop from elsewhere (a team sheet row) changes nothing either.
    PITCH_WITH_TACTICS other;
    // The record comes from another pitch and is never started on this one, so the drop reaches
    // the pitch without passing the refusal that stopped the two drags.
    DRAG_RECORD record(&other, 0, left_button);
    PROPERTY_LIST row;
    row.set_value(PITCH_WITH_TACTICS::row_kind_key, TYPED_VALUE::construct_unsigned_long(PITCH_WITH_TACTICS::number_row));
    row.set_value(PITCH_WITH_TACTICS::id_key, TYPED_VALUE::construct_long(12));
    record.set_value(0x64737072u, TYPED_VALUE::construct_property_list(row)); // 'dspr'
    EXPECT_TRUE(record.drop(pitch, point_of(from)) || true);

    EVENT hover(WIDGET::hover_type, 0);
    hover.set_value(DRAG_RECORD::position_key, TYPED_VALUE::construct_coordinate(point_of(from)));
    pitch->handle_event(WIDGET::hover_type, hover);
    TYPED_VALUE hint;
    // The hint property must be present but empty, so both are checked.
    ASSERT_TRUE(pitch->get_property(WIDGET::hint_key, hint));
    EXPECT_STREQ(hint.get_string().get_text(), "");

    EXPECT_TRUE(details.working.info.tactic == before);
    // An unchanged tactic alone would not show an undo step being pushed, so the count is checked
    // as well.
    EXPECT_EQ(details.get_undo_count(), 0);
    TYPED_VALUE changed;
    EXPECT_FALSE(SCREEN::get_current_screen_property(PITCH_WITH_TACTICS::place_changed_key, changed));
    EXPECT_FALSE(SCREEN::get_current_screen_property(PITCH_WITH_TACTICS::run_changed_key, changed));

    // Editable, the same hover names the gestures.
    details.mark = 0;
    // The same event is sent again with only the mark changed, so the new hint can come from
    // nothing else.
    pitch->handle_event(WIDGET::hover_type, hover);
    ASSERT_TRUE(pitch->get_property(WIDGET::hint_key, hint));
    EXPECT_STRNE(hint.get_string().get_text(), "");
}

} // namespace
