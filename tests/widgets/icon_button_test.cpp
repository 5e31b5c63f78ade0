// Buttons with icons: a labelled button that keeps its text clear of the icon it draws at
// the right of its label, and a button that shows a picture file on the "icon" frame.
#include "widgets/icon_button.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/file_fixture.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "image_pixels.h"
#include "platform/control.h"
#include "platform/image.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Counts successful picture reads, so the tests can tell a fresh load from a picture that was
// kept.
int reads = 0;

// A fixture picture holds its width and height as text, and is black.
bool read_sized_picture(IMAGE &image, const FOLDER &folder, const FILE_NAME &name, uint32_t mode,
                        const PROPERTY_LIST &options)
{
    std::ifstream in(folder.build_path(name, FILE_TYPE(".png")).get_text(), std::ios::binary);
    int w = 0, h = 0;
    // A missing file, or one without two numbers, fails before the count goes up. That is why
    // "look/none" leaves reads at 0.
    if (!(in >> w >> h))
        return false;
    ++reads;
    image.create(int16_t(w), int16_t(h), COLOUR(0xFF000000u));
    return true;
}

class ICON_CONTROL : public CONTROL
{
public:
    ICON_CONTROL() : CONTROL("Icon Test") {}
    bool run_step() override { return false; }
};

STATE_IMAGE_SET &no_look()
{
    // Both button classes return this one set, so what differs between them comes from the icon
    // alone. It is never destroyed.
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING(), false, false, false);
    return *set;
}

STATE_IMAGE_SET &arrow_look()
{
    // The set outlives each test along with any picture it has loaded, so SetUp and TearDown both
    // unload it.
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("look/arrow"), false, false, false);
    return *set;
}

class PLAIN_BUTTON : public LABELLED_BUTTON
{
public:
    STATE_IMAGE_SET &get_default_state_images() const override { return no_look(); }
};

class ARROW_BUTTON : public LABELLED_BUTTON_WITH_ICON
{
public:
    STATE_IMAGE_SET &get_default_state_images() const override { return no_look(); }
    STATE_IMAGE_SET &get_icon_look() const override { return arrow_look(); }
};

// A white box with borders 3, 2, 4 and 6: the label area is not the widget's middle.
void give_look(WIDGET &button, uint32_t colour)
{
    PROPERTY_LIST look;
    look.set_value(code("imod"), TYPED_VALUE::construct_long(1));
    look.set_value(code("bsty"), TYPED_VALUE::construct_unsigned_long(0x10));
    look.set_value(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(colour)));
    // Four different widths make a mixed-up side visible. A 60 by 20 button at 10, 10 keeps a
    // label area 60 - 3 - 4 = 53 wide and 20 - 2 - 6 = 12 high, starting at 13, 12.
    const struct
    {
        uint32_t key;
        int32_t width;
    } sides[] = {{code("brdl"), 3}, {code("brdt"), 2}, {code("brdr"), 4}, {code("brdb"), 6}};
    for (const auto &s : sides)
        look.set_value(s.key, TYPED_VALUE::construct_long(s.width));
    button.set_property(code("aprn"), TYPED_VALUE::construct_property_list(look));
}

class IconButtons : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        // Must run first, since root and program are used below. The two XDG variables are then
        // set before the control is built, so that it already sees the fixture's folders.
        FILE_FIXTURE::SetUp();
        config.emplace("XDG_CONFIG_HOME", (root / "config").string());
        runtime.emplace("XDG_RUNTIME_DIR", root.string());
        control = std::make_unique<ICON_CONTROL>();
        const fs::path looks = program / "data" / "graphics" / "look";
        // The enabled and disabled arrows differ in size, so a test can tell which of them was
        // drawn and which was measured.
        write_file(looks / "arrow.png", "3 3");
        write_file(looks / "arrow_disabled.png", "2 2");
        write_file(looks / "badge.png", "6 4");
        write_file(looks / "crest.png", "9 7");
        // Read when asked for, so that the reads show when a picture is loaded.
        write_file(looks / "config.xml", "<record dpre=\"yes\"/>");
        reads = 0;
        set_picture_reader(read_sized_picture);
        // The scan follows the writing of the files, as it can only find what is already on disk.
        scan_base_folders();
        arrow_look().unload();
        screen.make_current();
        screen.send_init();
    }
    void TearDown() override
    {
        // The pictures and resources go while the reader is still installed, and the control goes
        // while the XDG variables are still set. The fixture's own TearDown comes last.
        arrow_look().unload();
        clear_resources();
        set_picture_reader(nullptr);
        control.reset();
        close_single_instance_mutex();
        runtime.reset();
        config.reset();
        FILE_FIXTURE::TearDown();
    }
    template <class KIND> KIND *add(const RECTANGLE &rectangle)
    {
        auto *button = new KIND;
        screen.add_child(button, true, -1);
        button->set_rectangle(rectangle);
        return button;
    }

    std::optional<SCOPED_VARIABLE> config, runtime;
    std::unique_ptr<ICON_CONTROL> control;
    RECORDING<SCREEN, code("tscn")> screen;
};

bool same_pixels(IMAGE &a, IMAGE &b)
{
    // Goes by the size of a, so b must be at least as large; the callers pass two images of 100 by
    // 50.
    for (int16_t y = 0; y < a.get_height(); ++y)
        for (int16_t x = 0; x < a.get_width(); ++x)
            if (pixel_at(a, x, y) != pixel_at(b, x, y))
                return false;
    return true;
}

} // namespace

TEST_F(IconButtons, TheIconSitsAtTheRightOfTheLabelAreaCentredDownIt)
{
    ARROW_BUTTON *button = add<ARROW_BUTTON>(RECTANGLE(10, 10, 60, 20));
    give_look(*button, 0xFFFFFFFFu);
    PLAIN_BUTTON *plain = add<PLAIN_BUTTON>(RECTANGLE(10, 10, 60, 20));
    give_look(*plain, 0xFFFFFFFFu);
    for (WIDGET *w : {static_cast<WIDGET *>(button), static_cast<WIDGET *>(plain)})
        w->set_property(code("text"), TYPED_VALUE::construct_text("Squad"));

    // The spacing 4 and the icon's 3 come off the label and onto the preferred width.
    RECTANGLE label, plain_label;
    button->get_label_rectangle(label);
    plain->get_label_rectangle(plain_label);
    EXPECT_EQ(plain_label, RECTANGLE(13, 12, 53, 12));
    // 53 - 4 - 3 = 46: the width is taken from the right, and the left edge stays at 13.
    EXPECT_EQ(label, RECTANGLE(13, 12, 46, 12));
    EXPECT_EQ(button->get_preferred_width(), plain->get_preferred_width() + 7);
    EXPECT_EQ(button->get_preferred_height(), plain->get_preferred_height());

    // At x 13 + 53 - 3 and y 12 + 6 - 1, where the widget's middle would give 19.
    IMAGE image;
    image.create(100, 50, COLOUR(0xFF808080u));
    // With the text gone, no letter can darken the pixels checked around the icon. The preferred
    // width is read after this, because it depends on the text.
    button->set_property(code("text"), TYPED_VALUE::construct_text(""));
    const int16_t preferred = button->get_preferred_width();
    button->draw(image);
    // The 3 by 3 icon covers x 63 to 65 and y 17 to 19. Two opposite corners are black, and the
    // pixels just above, below and left of it are still the white box.
    EXPECT_EQ(pixel_at(image, 63, 17), 0xFF000000u);
    EXPECT_EQ(pixel_at(image, 65, 19), 0xFF000000u);
    EXPECT_EQ(pixel_at(image, 63, 16), 0xFFFFFFFFu);
    EXPECT_EQ(pixel_at(image, 63, 20), 0xFFFFFFFFu);
    EXPECT_EQ(pixel_at(image, 62, 17), 0xFFFFFFFFu);
    // Its state image follows the button's: disabled, the 2 by 2 picture in the place
    // measured in the enabled state.
    button->disable();
    // A fresh canvas, or the enabled icon drawn before would still be there.
    image.create(100, 50, COLOUR(0xFF808080u));
    button->draw(image);
    EXPECT_EQ(pixel_at(image, 63, 17), 0xFF000000u);
    EXPECT_EQ(pixel_at(image, 64, 18), 0xFF000000u);
    // The smaller picture ends at 64, 18. This pixel shows the grey canvas, so the white box is
    // not drawn here in the disabled state either.
    EXPECT_EQ(pixel_at(image, 65, 19), 0xFF808080u);
    EXPECT_EQ(button->get_preferred_width(), preferred) << "the icon is measured in the enabled state";
}

TEST_F(IconButtons, WithoutItsIconItIsAPlainLabelledButton)
{
    ARROW_BUTTON *button = add<ARROW_BUTTON>(RECTANGLE(10, 10, 60, 20));
    PLAIN_BUTTON *plain = add<PLAIN_BUTTON>(RECTANGLE(10, 10, 60, 20));
    for (WIDGET *w : {static_cast<WIDGET *>(button), static_cast<WIDGET *>(plain)}) {
        give_look(*w, 0xFFE0E8F0u);
        w->set_property(code("text"), TYPED_VALUE::construct_text("Fixtures"));
    }
    EXPECT_TRUE(button->set_property(code("icen"), TYPED_VALUE::construct_bool(false)));
    TYPED_VALUE value;
    ASSERT_TRUE(button->get_property(code("icen"), value));
    EXPECT_FALSE(value.get_bool());
    // Turning the icon off gives back its spacing as well as its width, all 7 pixels of the
    // previous test.
    EXPECT_EQ(button->get_preferred_width(), plain->get_preferred_width());
    RECTANGLE label, plain_label;
    button->get_label_rectangle(label);
    plain->get_label_rectangle(plain_label);
    EXPECT_EQ(label, plain_label);
    IMAGE drawn, plain_drawn;
    drawn.create(100, 50, COLOUR(0xFF808080u));
    plain_drawn.create(100, 50, COLOUR(0xFF808080u));
    button->draw(drawn);
    plain->draw(plain_drawn);
    EXPECT_TRUE(same_pixels(drawn, plain_drawn));
    // Two untouched canvases would also compare equal; this point lies inside the button's box and
    // rules that out.
    EXPECT_NE(pixel_at(drawn, 30, 20), 0xFF808080u) << "something was drawn";

    // The spacing can be set and read back even while the icon is turned off.
    EXPECT_TRUE(button->set_property(code("icsp"), TYPED_VALUE::construct_long(9)));
    ASSERT_TRUE(button->get_property(code("icsp"), value));
    EXPECT_EQ(value.get_long(), 9);
}

TEST_F(IconButtons, AnIconButtonShowsItsPictureOnTheFrame)
{
    // Placed at 0, 0, so that image coordinates are also the button's own.
    ICON_BUTTON *button = add<ICON_BUTTON>(RECTANGLE(0, 0, 32, 32));
    give_look(*button, 0xFFC00000u);
    // The cases run in order on one button and reads is a running total: badge brings it to 1, its
    // repeat adds nothing, and crest makes it 2.
    const struct
    {
        const char *file;
        int16_t width;
        int16_t height;
        int reads;
    } cases[] = {
        // No such file: the frame alone, at 32 by 32; each use asks again.
        {"look/none", 32, 32, 0},
        {"look/badge", 6, 4, 1},
        // The same name keeps the picture it has.
        {"look/badge", 6, 4, 1},
        {"look/crest", 9, 7, 2},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(button->set_property(code("file"), TYPED_VALUE::construct_text(c.file)));
        // The picture's own size, with nothing added for the borders: badge gives 6 by 4.
        EXPECT_EQ(button->get_preferred_width(), c.width) << c.file;
        EXPECT_EQ(button->get_preferred_height(), c.height) << c.file;
        EXPECT_EQ(reads, c.reads) << c.file;
        // The frame every time it is drawn, the picture centred on it.
        for (int pass = 0; pass < 2; ++pass) {
            // A new canvas for each pass, so the second pass shows that the frame is drawn again
            // and not merely left over.
            IMAGE image;
            image.create(40, 40, COLOUR(0xFF808080u));
            button->draw(image);
            EXPECT_EQ(pixel_at(image, 1, 1), 0xFFC00000u) << c.file << " pass " << pass;
            // The width 32 marks the case without a file, so no fixture picture may be 32 wide.
            const bool pictured = c.width != 32;
            EXPECT_EQ(pixel_at(image, 16, 16), pictured ? 0xFF000000u : 0xFFC00000u) << c.file;
            if (pictured) {
                // Halves are rounded down: badge starts at 13, 14, and crest at 23 / 2 = 11 and 25
                // / 2 = 12. The pixel to the left of the picture must still be frame.
                EXPECT_EQ(pixel_at(image, int16_t((32 - c.width) / 2), int16_t((32 - c.height) / 2)),
                          0xFF000000u);
                EXPECT_EQ(pixel_at(image, int16_t((32 - c.width) / 2 - 1), 16), 0xFFC00000u);
            }
        }
        // Checked again after drawing, which must not load the picture a second time.
        EXPECT_EQ(reads, c.reads) << c.file;
    }
    EXPECT_EQ(text_of(button->get_file_name()), "look/crest");
    // A separate, temporary button returns the same object, so the set is shared and not made per
    // button.
    EXPECT_EQ(&button->get_default_state_images(), &ICON_BUTTON().get_default_state_images());
    EXPECT_EQ(text_of(button->get_default_state_images().get_name()), "icon");
}
