// Picture widgets with the authored skin: nothing is loaded without automatic sizing, and
// a picture sized one way by itself is read again at the size the layout gives it.
#include "widgets/picture.h"

#include "image_pixels.h"
#include "offscreen_window.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "foundation/symbol.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"

#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

namespace {

class Picture : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 640, 480));
    }
    void TearDown() override
    {
        screen.delete_deferred();
        // The shared looks forget the skin's pictures, so later tests start without it.
        unload_all_state_images();
        clear_resources();
    }
    PICTURE *add(const char *sizing)
    {
        auto *picture = new PICTURE;
        if (sizing)
            picture->set_property(code("asiz"), TYPED_VALUE::construct_string(RAW_STRING(sizing)));
        picture->set_property(code("file"), TYPED_VALUE::construct_string(RAW_STRING("icons/folder")));
        picture->set_rectangle(RECTANGLE(10, 10, 40, 30));
        screen.add_child(picture, true, -1);
        return picture;
    }
    // What the resources were last asked for under the name.
    static const PICTURE_PROXY *proxy(const char *name)
    {
        SYMBOL symbol;
        RAW_STRING full("graphics/");
        full.append_text(name);
        if (!SYMBOL::find_symbol(full, symbol) || !symbol.has_property(code(".img")))
            return nullptr;
        return static_cast<const PICTURE_PROXY *>(symbol.get_property(code(".img")).get_pointer());
    }
    static void layout(PICTURE &picture)
    {
        EVENT event(WIDGET::layout_type);
        picture.post_event(event);
    }

    OFFSCREEN_WINDOW offscreen; // the program folder
    RECORDING<SCREEN, code("iscn")> screen;
};

} // namespace

TEST_F(Picture, LoadsOnlyWhenItSizesItselfAndFitsASinglePictureToItsSize)
{
    PICTURE *fixed = add(nullptr);
    PICTURE *across = add("horizontal");
    screen.send_init();
    layout(*fixed);
    EXPECT_EQ(fixed->get_image().mode, COMPOSITE_IMAGE::nothing);
    EXPECT_EQ(fixed->get_preferred_width(), 0);

    ASSERT_EQ(across->get_image().mode, COMPOSITE_IMAGE::single_picture);
    EXPECT_EQ(across->get_preferred_width(), 16) << "loaded at its own size first";
    EXPECT_EQ(across->get_preferred_height(), 16);
    // The layout gave it 16 across (its own) and 30 down: asked for again at 16 by 30,
    // scaled (the PNG reader keeps a picture's own size).
    across->set_rectangle(RECTANGLE(10, 10, 16, 30));
    layout(*across);
    EXPECT_EQ(across->get_image().mode, COMPOSITE_IMAGE::single_picture);
    const PICTURE_PROXY *asked = proxy("icons/folder");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->width, 16);
    EXPECT_EQ(asked->height, 30);
    EXPECT_EQ(asked->mode, 2);

    // A new name lets the picture go and asks for a layout, which loads it again.
    screen.clear_screen_flags(SCREEN::layout_flag);
    across->set_property(code("file"), TYPED_VALUE::construct_string(RAW_STRING("icons/file")));
    EXPECT_EQ(across->get_image().mode, COMPOSITE_IMAGE::nothing);
    EXPECT_TRUE(screen.get_screen_flags() & SCREEN::layout_flag);
    layout(*across);
    EXPECT_EQ(across->get_image().mode, COMPOSITE_IMAGE::single_picture);
    ASSERT_NE(proxy("icons/file"), nullptr);
    EXPECT_EQ(proxy("icons/file")->height, 30);
}

TEST_F(Picture, AThresholdRecoloursFromTheNextDraw)
{
    PICTURE *picture = add("all");
    screen.send_init();
    picture->set_rectangle(RECTANGLE(0, 0, 16, 16));
    layout(*picture);
    IMAGE plain;
    plain.create(16, 16, COLOUR(0xFFFFFFFFu));
    picture->draw(plain);
    const uint32_t folder_fill = pixel_at(plain, 8, 8);
    EXPECT_EQ(folder_fill, 0xFFECC45Cu) << "untouched without a threshold";

    picture->set_property(code("colr"), TYPED_VALUE::construct_colour(COLOUR(0xFF2040C0u)));
    picture->set_property(code("rthr"), TYPED_VALUE::construct_long(128));
    layout(*picture);
    IMAGE tinted;
    tinted.create(16, 16, COLOUR(0xFFFFFFFFu));
    picture->draw(tinted);
    EXPECT_NE(pixel_at(tinted, 8, 8), folder_fill);
}
