// A match as a viewer would set it up, in a window on SDL's offscreen driver: a test panel
// layout's pitch with players filling the screen, two sides of eleven in their kits, the
// referee and the ball; a click on a player picks him and shows his name, Tab moves on,
// and a larger window fits the pitch again.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_layout.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/pitch.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PITCH_PANEL_SCREEN : public RECORDING<STAGED_SCREEN, code("mscn")>
{
public:
    PITCH_PANEL_SCREEN()
    {
        colour = COLOUR(0xFF303830u);
        parsed = stage_layout(*this, std::string(BW4_TEST_LAYOUTS) + "/pitch_panel.xml", "pitch_panel");
    }
    bool parsed = false;
};

// Where a side of eleven stands in its own half, in tenths of a yard (x across, y along
// from its own goal line).
const struct { double x; double y; const char *name; } shape[] = {
    {375, 40, "Halloran"}, {110, 230, "Petrie"},  {290, 200, "Oyelaran"}, {460, 200, "Markham"},
    {640, 230, "Sefton"},  {110, 420, "Quill"},   {290, 390, "Brannigan"}, {460, 390, "Ashdown"},
    {640, 420, "Varley"},  {300, 520, "Costain"}, {450, 510, "Dunmore"},
};

class PitchWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen = new PITCH_PANEL_SCREEN;
        ASSERT_TRUE(screen->parsed);
        offscreen.open(screen, 760, 540);
        ASSERT_NE(offscreen.window, nullptr);
        offscreen.step();
        pitch = dynamic_cast<PITCH_WITH_PLAYERS *>(screen->find_child(code("ptwp")));
        ASSERT_NE(pitch, nullptr);
        set_up_match();
        offscreen.step();
        offscreen.step();
    }
    void TearDown() override
    {
        offscreen.close();
        unload_all_state_images();
        clear_resources();
    }

    void set_up_match()
    {
        pitch->set_kit_colours(0, COLOUR(0xFFC01818u), colour_white, colour_white);
        pitch->set_kit_colours(1, COLOUR(0xFF20A040u), colour_black, colour_black);
        pitch->set_kit_colours(2, COLOUR(0xFF1838B0u), COLOUR(0xFFFFD000u), COLOUR(0xFFFFD000u));
        pitch->set_kit_colours(3, COLOUR(0xFFE07000u), colour_black, colour_black);
        pitch->set_kit_colours(4, colour_black, colour_white, colour_white);
        // Discs a yard and a half across, big enough to read their numbers.
        pitch->set_property(PITCH_WITH_PLAYERS::person_radius_key, TYPED_VALUE::construct_double(1.5));
        EVENT selection(code("psel"));
        selection.set_value(code("evtg"), TYPED_VALUE::construct_unsigned_long(code("prnt")));
        pitch->set_property(PITCH_WITH_PLAYERS::selection_event_key, TYPED_VALUE::construct_pointer(&selection));

        // The ball first, so that it is drawn over everyone.
        const int16_t ball = pitch->add_ball();
        pitch->set_icon_position(ball, PITCH_POSITION{375.0, 550.0, 0.1}, 0);
        for (int32_t team = 0; team < 2; ++team)
            for (int32_t i = 0; i < 11; ++i) {
                const RAW_STRING number(std::to_string(i + 1).c_str());
                const RAW_STRING name(shape[i].name);
                const int16_t index = pitch->add_player(number, &name, 2 * team + (i == 0 ? 1 : 0), nullptr);
                ASSERT_GE(index, 0);
                const double y = team == 0 ? shape[i].y : 1100.0 - shape[i].y;
                const double x = team == 0 ? shape[i].x : 750.0 - shape[i].x;
                pitch->set_icon_position(index, PITCH_POSITION{x, y, 0.0}, team == 0 ? 0 : 180);
                players[team][i] = index;
            }
        const RAW_STRING referee("Mr Lathbury");
        const int16_t ref = pitch->add_official(2, &referee, nullptr);
        pitch->set_icon_position(ref, PITCH_POSITION{330.0, 600.0, 0.0}, 90);
        pitch->set_property(PITCH_WITH_PLAYERS::minutes_key, TYPED_VALUE::construct_short(23));
        pitch->set_property(PITCH_WITH_PLAYERS::seconds_key, TYPED_VALUE::construct_char(7));
    }
    POINT centre_of(int16_t index) const
    {
        RECTANGLE r;
        pitch->get_icon(index)->get_rectangle(r);
        return POINT(int16_t(r.left + r.width / 2), int16_t(r.top + r.height / 2));
    }
    // Dark pixels just under an icon, where its name label goes.
    int32_t ink_under(int16_t index) const
    {
        RECTANGLE r;
        pitch->get_icon(index)->get_rectangle(r);
        int32_t dark = 0;
        for (int32_t y = r.top + r.height; y < r.top + r.height + 12; ++y)
            for (int32_t x = r.left - 20; x < r.left + r.width + 20; ++x) {
                const uint32_t p = offscreen.pixel(x, y);
                dark += ((p >> 16) & 0xFF) < 40 && ((p >> 8) & 0xFF) < 40;
            }
        return dark;
    }

    OFFSCREEN_WINDOW offscreen;
    PITCH_PANEL_SCREEN *screen = nullptr;
    PITCH_WITH_PLAYERS *pitch = nullptr;
    int16_t players[2][11] = {};
};

} // namespace

TEST_F(PitchWindow, AClickPicksAPlayerTabMovesOnAndALargerWindowFitsThePitchAgain)
{
    ASSERT_EQ(pitch->count_icons(), 24);
    // The panel's layout fills the screen but for a border all round.
    const RECTANGLE first = pitch->get_rectangle();
    const int16_t inset = first.left;
    EXPECT_EQ(first, RECTANGLE(inset, inset, int16_t(760 - 2 * inset), int16_t(540 - 2 * inset)));
    EXPECT_FALSE(pitch->needs_layout());
    // The height limits the scale: h / 910 is smaller than w / 1260.
    EXPECT_DOUBLE_EQ(pitch->get_units_scale(), first.height / 910.0);
    EXPECT_EQ(pitch->get_person_radius(), int16_t(15.0 * first.height / 910.0));
    ASSERT_TRUE(write_png(offscreen.temp.path / "pitch.png", *offscreen.window));

    // The halfway line crosses the middle of the pitch in the line colour.
    const int16_t halfway = int16_t(pitch->get_pitch_left() + (pitch->get_cache().get_width() - 2 * pitch->get_border() + 1) / 2);
    EXPECT_GE(offscreen.pixel(halfway, pitch->get_pitch_top() + 20) & 0xFFFFFFu, 0xF0F0F0u);
    // A player's disc shows his kit.
    const int16_t striker = players[0][10];
    const POINT at = centre_of(striker);
    EXPECT_NE(offscreen.pixel(at.x - 2, at.y - 2), 0xFFFFFFFFu);

    const int32_t before = ink_under(striker);
    offscreen.click_at(at.x, at.y);
    EXPECT_EQ(pitch->get_selected(), striker);
    ASSERT_EQ(screen->count(code("psel")), 1);
    EXPECT_EQ(screen->last(code("psel"))->get_value(code("slct")).get_long(), striker);
    EXPECT_GT(ink_under(striker), before + 10) << "the name label is drawn";
    ASSERT_TRUE(write_png(offscreen.temp.path / "pitch_selected.png", *offscreen.window));

    offscreen.key(SDLK_TAB);
    EXPECT_EQ(pitch->get_selected(), striker + 1);
    EXPECT_EQ(screen->last(code("psel"))->get_value(code("slct")).get_long(), striker + 1);

    SDL_Window *sdl_window = SDL_GetWindowFromID(host::get_window_id(offscreen.window->get_handle()));
    ASSERT_NE(sdl_window, nullptr);
    SDL_SetWindowSize(sdl_window, 1000, 700);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.windowID = SDL_GetWindowID(sdl_window);
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 1000;
    resized.window.data2 = 700;
    SDL_PushEvent(&resized);
    offscreen.step();
    offscreen.step();
    ASSERT_EQ(offscreen.window->get_width(), 1000);
    EXPECT_EQ(pitch->get_rectangle(), RECTANGLE(inset, inset, int16_t(1000 - 2 * inset), int16_t(700 - 2 * inset)));
    EXPECT_DOUBLE_EQ(pitch->get_units_scale(), (700 - 2 * inset) / 910.0);
    const POINT moved = centre_of(striker);
    EXPECT_GT(moved.x, at.x);
    EXPECT_EQ(pitch->match_to_screen(PITCH_POSITION{450.0, 510.0, 0.0}).x, pitch->get_icon(striker)->get_screen_x());
    ASSERT_TRUE(write_png(offscreen.temp.path / "pitch_resized.png", *offscreen.window));
}
