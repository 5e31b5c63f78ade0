// Backgrounds and bordered boxes with the authored skin: the backdrop follows the screen's
// picture, loaded at its own size and tinted once; the bordered box draws its own two-tone
// frame when the skin asks it to, and is initialised with its children.
#include "widgets/background.h"
#include "widgets/bordered_box.h"

#include "image_pixels.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

namespace {

// The skin manager is one instance shared by the whole program, so the fixture puts back the
// background settings that the tests change. The screen is made current because a background can
// take its picture from it.
class Backdrops : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
        // The skin is loaded before the settings are read, so the values saved are the ones in
        // force with this skin.
        skin.load_skin(RAW_STRING("retro"), false);
        saved_colour = skin.get_background_colour();
        saved_opacity = skin.get_background_opacity();
        saved_pictures = skin.get_use_pictures();
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 640, 480));
    }
    void TearDown() override
    {
        SKIN_MANAGER::get_instance()->set_background(saved_colour, saved_opacity, saved_pictures);
        // Deferred deletions run first, then the state images are unloaded, and the resources are
        // cleared last.
        screen.delete_deferred();
        unload_all_state_images();
        clear_resources();
    }
    BACKGROUND *add_background(const char *file)
    {
        auto *background = new BACKGROUND;
        background->set_rectangle(RECTANGLE(0, 0, 64, 64));
        // A null file leaves the property unset, which is a different case from naming a picture:
        // the background then shows the plain colour or waits for the screen's picture.
        if (file)
            background->set_property(code("file"), TYPED_VALUE::construct_string(RAW_STRING(file)));
        screen.add_child(background, true, -1);
        return background;
    }
    // Gives null as long as no picture is held, so callers check the pointer before they rely on
    // it.
    static IMAGE *held_image(const BACKGROUND *background)
    {
        return background->get_picture_held() ? background->get_picture_held()->get_image() : nullptr;
    }
    // Draws on a fresh surface filled with green, so a pixel the widget does not paint reads
    // 0xFF00FF00. The coordinates are those of the surface, not of the widget. Some tests drop the
    // result and call this just to have the background drawn before they look at the picture it
    // holds.
    static uint32_t drawn_pixel(WIDGET *widget, int16_t x, int16_t y)
    {
        IMAGE image;
        image.create(200, 120, COLOUR(0xFF00FF00u));
        widget->draw(image);
        return pixel_at(image, x, y);
    }

    COLOUR saved_colour;
    double saved_opacity = 0;
    bool saved_pictures = true;
    RECORDING<SCREEN, code("bksc")> screen;
};

} // namespace

TEST_F(Backdrops, WithoutPicturesTheBackgroundIsThePlainColour)
{
    // Pictures are switched off by the last argument although the background names a file. The
    // colour must win and the file must stay unread.
    SKIN_MANAGER::get_instance()->set_background(COLOUR(0xFF102030u), 0.0, false);
    BACKGROUND *background = add_background("backgrounds/default/default");
    EXPECT_EQ(drawn_pixel(background, 10, 10), 0xFF102030u);
    EXPECT_EQ(background->get_picture_held(), nullptr) << "never loaded";
    // With pictures but no file: the colour too.
    SKIN_MANAGER::get_instance()->set_background(COLOUR(0xFF102030u), 0.0, true);
    BACKGROUND *empty = add_background(nullptr);
    EXPECT_EQ(drawn_pixel(empty, 10, 10), 0xFF102030u);
}

TEST_F(Backdrops, ANewPictureIsTintedOnceAndOnlyAResizeLoadsItAgain)
{
    SKIN_MANAGER::get_instance()->set_background(COLOUR(0xFF000000u), 0.5, true);
    BACKGROUND *background = add_background("backgrounds/default/default");
    const uint32_t first = drawn_pixel(background, 0, 0);
    // Taken after the first draw and kept for comparison by address, which shows whether the same
    // image object is still in use.
    IMAGE *image = held_image(background);
    ASSERT_NE(image, nullptr);
    // The paper's corner is (230, 228, 220); black at alpha 127 over it roughly halves it.
    const int red = int((first >> 16) & 0xFF);
    // 230 * 128 / 255 is 115, so a red from 113 to 117 passes. The margin of 2 leaves room for
    // rounding in the blend.
    EXPECT_NEAR(red, 230 * 128 / 255, 2);
    // The tint is worked into the held image, so a second tint would halve the red again, to about
    // 58.
    EXPECT_EQ(drawn_pixel(background, 0, 0), first) << "drawing again does not darken it";
    // Setting the same file name again must lead to the same image and must not count as a new
    // picture to tint.
    background->set_property(code("file"), TYPED_VALUE::construct_string(RAW_STRING("backgrounds/default/default")));
    EXPECT_EQ(drawn_pixel(background, 0, 0), first) << "the same image is not tinted again";
    EXPECT_EQ(held_image(background), image);

    background->set_rectangle(RECTANGLE(5, 5, 64, 64));
    drawn_pixel(background, 5, 5);
    EXPECT_EQ(held_image(background), image) << "a move keeps the picture";
    background->set_rectangle(RECTANGLE(5, 5, 100, 80));
    drawn_pixel(background, 5, 5);
    // Without this check a background that lost its picture would pass the next comparison, since
    // null differs from the old address too.
    ASSERT_NE(held_image(background), nullptr);
    EXPECT_NE(held_image(background), image) << "a resize loads it again";
}

TEST_F(Backdrops, UpdatesNamingTheTriggerTakeTheScreensPicture)
{
    SKIN_MANAGER::get_instance()->set_background(COLOUR(0xFF000000u), 0.0, true);
    BACKGROUND *background = add_background(nullptr);
    // The picture is stored on the screen under 'back' and nowhere else. The last update below
    // names 'pict' and still has to find it, so the trigger decides when to look, not which screen
    // property is read.
    screen.set_property(code("back"), TYPED_VALUE::construct_string(RAW_STRING("backgrounds/default/default")));
    // Sends an update that carries one key and then draws, so the checks that follow see the
    // background after both steps.
    auto update = [&](uint32_t key) {
        EVENT event(code("updg"));
        event.set_value(key, TYPED_VALUE::construct_long(1));
        background->post_event(event);
        drawn_pixel(background, 0, 0);
    };
    update(code("titl"));
    EXPECT_EQ(background->get_picture_held(), nullptr) << "neither 'allg' nor the trigger";
    // 'pprr' replaces the trigger and does not add to it: from here on an update naming 'back' is
    // ignored.
    background->set_property(code("pprr"), TYPED_VALUE::construct_unsigned_long(code("pict")));
    update(code("back"));
    EXPECT_EQ(background->get_picture_held(), nullptr) << "the trigger is another key now";
    update(code("pict"));
    EXPECT_NE(held_image(background), nullptr);
}

TEST_F(Backdrops, ACodedBorderIsTwoToneAndMovesTheChildrenIn)
{
    // The authored skin's "boxes/bordered" asks for the coded border.
    auto *plain = new PLAIN_BOX;
    auto *bordered = new BORDERED_BOX;
    auto *child = new RECORDING<WIDGET, code("bbch")>;
    // The child joins the box before the screen sends its init, so the box itself has to pass the
    // init on to it.
    bordered->add_child(child, true, -1);
    for (PLAIN_BOX *box : {plain, static_cast<PLAIN_BOX *>(bordered)}) {
        box->set_rectangle(RECTANGLE(0, 0, 120, 80));
        screen.add_child(box, true, -1);
    }
    screen.send_init();
    // The numbers below hold only with the coded border, so the test stops here if the skin did
    // not ask for it.
    ASSERT_TRUE(bordered->has_coded_border());
    EXPECT_TRUE(bordered->is_initialised());
    EXPECT_TRUE(child->is_initialised());
    // Exactly one init must arrive; a box that initialised its children on top of the normal round
    // would give two.
    EXPECT_EQ(child->count(code("init")), 1);
    RECTANGLE inner, outer;
    plain->get_client_rectangle(outer);
    bordered->get_client_rectangle(inner);
    EXPECT_EQ(inner.left, outer.left + 4);
    EXPECT_EQ(inner.top, outer.top + 4);
    // The border takes 4 on each side, hence 8 from the width and 8 from the height.
    EXPECT_EQ(inner.width, outer.width - 8);
    EXPECT_EQ(inner.height, outer.height - 8);
    // Setting the client area back gives the same box.
    bordered->set_client_rectangle(inner);
    EXPECT_EQ(bordered->get_rectangle().width, 120);

    // The dark line 2 inside the plain client area, the light one a pixel right and below.
    IMAGE image;
    image.create(200, 120, COLOUR(0xFF00FF00u));
    bordered->draw(image);
    const int16_t left = int16_t(outer.left + 2), top = int16_t(outer.top + 2);
    // The last column inside is left + width - 1, and the dark line lies 2 further in, which gives
    // width - 3. The same holds for the rows.
    const int16_t right = int16_t(outer.left + outer.width - 3), bottom = int16_t(outer.top + outer.height - 3);
    // Adds the three colour channels, giving 0 to 765, and leaves the alpha out.
    auto brightness = [&](int16_t x, int16_t y) {
        const uint32_t p = pixel_at(image, x, y);
        return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF);
    };
    // Ten pixels in from both dark lines the face of the box shows, and this is the level the
    // lines are compared with.
    const int face = brightness(int16_t(left + 10), int16_t(top + 10));
    EXPECT_LT(brightness(left, int16_t(top + 10)), face) << "dark on the left";
    EXPECT_LT(brightness(int16_t(left + 10), top), face) << "dark on the top";
    // The brightness is a whole number, so "greater than the value less 1" means at least as
    // bright. Equal is allowed here, while the last check asks for a real difference between right
    // and left.
    EXPECT_GT(brightness(int16_t(right + 1), int16_t(top + 10)), brightness(right, int16_t(top + 10)) - 1);
    EXPECT_GT(brightness(int16_t(left + 10), int16_t(bottom + 1)), face - 1) << "light below";
    EXPECT_GT(brightness(int16_t(right + 1), int16_t(top + 10)), brightness(left, int16_t(top + 10)))
        << "light on the right";
}
