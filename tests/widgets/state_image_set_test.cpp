// The four looks of a skinned widget, chosen by its flags and loaded from the skin by name.
#include "widgets/state_image_set.h"

#include "foundation/file_fixture.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/image.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "text_helpers.h"
#include "widgets/widget_flags.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The names of the pictures read, in order. It is shared by the reader and all the tests, so SetUp
// empties it, and a test empties it again to drop the reads of its own preparation.
std::vector<std::string> reads;

// A fixture picture holds its width and height as text.
bool read_sized_picture(IMAGE &image, const FOLDER &folder, const FILE_NAME &name, uint32_t mode,
                        const PROPERTY_LIST &options)
{
    const fs::path path(folder.build_path(name, FILE_TYPE(".png")).get_text());
    std::ifstream in(path, std::ios::binary);
    int w = 0, h = 0;
    // A picture that is missing or does not start with two numbers is refused before it is noted,
    // so reads holds only those that loaded.
    if (!(in >> w >> h))
        return false;
    // The stem drops the folder and the extension: look/btn_over.png is noted as "btn_over".
    reads.push_back(path.stem().string());
    image.create(int16_t(w), int16_t(h), COLOUR(0xFF000000u));
    return true;
}

// The smallest CONTROL the fixture can create, kept alive while a test runs.
class LOOK_CONTROL : public CONTROL
{
public:
    LOOK_CONTROL() : CONTROL("Look Test") {}
    bool run_step() override { return false; }
};

// The widths tell the four states apart.
class StateImages : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        // Both variables point into the fixture's folder before the control is made, so whatever
        // reads them from then on stays out of the user's own folders.
        config.emplace("XDG_CONFIG_HOME", (root / "config").string());
        runtime.emplace("XDG_RUNTIME_DIR", root.string());
        control = std::make_unique<LOOK_CONTROL>();
        const fs::path looks = program / "data" / "graphics" / "look";
        // Normal is 6 wide, over 7, clicked 8 and disabled 9; the disabled one alone is 5 high,
        // which gives the height check something to find. The tab look has only a normal and a
        // disabled picture, so it shows what happens when the others are missing.
        write_file(looks / "btn.png", "6 4");
        write_file(looks / "btn_over.png", "7 4");
        write_file(looks / "btn_clicked.png", "8 4");
        write_file(looks / "btn_disabled.png", "9 5");
        write_file(looks / "tab.png", "3 3");
        write_file(looks / "tab_disabled.png", "2 2");
        // Read when asked for, so that the reads show the order of loading.
        write_file(looks / "config.xml", "<record dpre=\"yes\"/>");
        reads.clear();
        set_picture_reader(read_sized_picture);
        // Comes last, when the files are on disk and the reader is in place.
        scan_base_folders();
    }
    void TearDown() override
    {
        // Taken down roughly in reverse: the resources go first, while the reader and control
        // still stand, then the control, and the variables are put back only after it. The
        // fixture's folder is left to the base class at the end.
        clear_resources();
        set_picture_reader(nullptr);
        control.reset();
        close_single_instance_mutex();
        runtime.reset();
        config.reset();
        FILE_FIXTURE::TearDown();
    }

    // Optional, so that SetUp and TearDown decide when each variable is set and put back, and not
    // the life of the fixture object.
    std::optional<SCOPED_VARIABLE> config, runtime;
    std::unique_ptr<LOOK_CONTROL> control;
};

constexpr uint32_t enabled = WIDGET_FLAGS::enabled;
constexpr uint32_t pressed = WIDGET_FLAGS::pressed;
constexpr uint32_t over = WIDGET_FLAGS::mouse_over;

} // namespace

TEST_F(StateImages, TheFlagsChooseTheImage)
{
    STATE_IMAGE_SET rolling(RAW_STRING("look/btn"), true, false, false);
    STATE_IMAGE_SET still(RAW_STRING("look/btn"), false, false, false);
    // The cases show the order of precedence. Without the enabled flag the disabled image wins
    // whatever else is set; then pressed wins over mouse-over; and mouse-over counts only for a
    // set built with a rollover picture, so the still set gives the normal width 6.
    const struct
    {
        STATE_IMAGE_SET *set;
        uint32_t flags;
        int16_t width;
    } cases[] = {
        {&rolling, pressed | over, 9},
        {&rolling, enabled | pressed | over, 8},
        {&rolling, enabled | over, 7},
        {&still, enabled | over, 6},
        {&rolling, enabled, 6},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.set->get_width(c.flags), c.width) << std::hex << c.flags;
    EXPECT_EQ(rolling.get_height(0), 5);
    // Loaded in this order, and the over image only where it is used.
    EXPECT_EQ(reads, (std::vector<std::string>{"btn_disabled", "btn", "btn_clicked", "btn_over"}));
}

TEST_F(StateImages, AnEmptyNameIsLoadedAtOnce)
{
    STATE_IMAGE_SET none(RAW_STRING(), true, false, false);
    EXPECT_EQ(none.get_width(enabled), 0);
    EXPECT_TRUE(none.is_loaded());
    EXPECT_TRUE(reads.empty());
}

// The result of set_property tells whether the key is known, and changed tells whether the value
// differed. The test sets changed to false itself before each check that expects false, so it does
// not rely on the call to clear it.
TEST_F(StateImages, RecolouringSettingsUnloadOnlyWhenTheyChange)
{
    STATE_IMAGE_SET set(RAW_STRING("look/btn"), false, false, false);
    set.ensure_loaded();
    bool changed = false;
    EXPECT_TRUE(set.set_property(code("rthr"), TYPED_VALUE::construct_unsigned_char(0), changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(set.is_loaded());
    EXPECT_TRUE(set.set_property(code("rthr"), TYPED_VALUE::construct_unsigned_char(100), changed));
    EXPECT_TRUE(changed);
    EXPECT_FALSE(set.is_loaded());
    // A new name unloads as well; the same name again changes nothing.
    set.ensure_loaded();
    changed = false;
    EXPECT_TRUE(set.set_property(code("aprn"), TYPED_VALUE::construct_string(RAW_STRING("look/btn")), changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(set.set_property(code("aprn"), TYPED_VALUE::construct_string(RAW_STRING("look/tab")), changed));
    EXPECT_TRUE(changed);
    // Asking for the width loads the set again under its new name: the disabled tab picture is 2
    // wide, where the button's was 9.
    EXPECT_EQ(set.get_width(0), 2);
    EXPECT_FALSE(set.set_property(code("xxxx"), TYPED_VALUE::construct_long(1), changed));
}

TEST_F(StateImages, BordersFallBackToTheNormalImage)
{
    STATE_IMAGE_SET set(RAW_STRING("look/btn"), true, true, true);
    // A look can also be given as a property list: 'nprp' holds the normal image's properties and
    // 'dprp' the disabled one's. The disabled list sets only the left border, so the other three
    // have to come from the normal list.
    PROPERTY_LIST normal;
    normal.set_value(code("brdl"), TYPED_VALUE::construct_long(3));
    normal.set_value(code("brdt"), TYPED_VALUE::construct_long(1));
    normal.set_value(code("brdr"), TYPED_VALUE::construct_long(2));
    normal.set_value(code("brdb"), TYPED_VALUE::construct_long(1));
    PROPERTY_LIST look;
    look.set_value(code("nprp"), TYPED_VALUE::construct_property_list(normal));
    PROPERTY_LIST disabled;
    disabled.set_value(code("brdl"), TYPED_VALUE::construct_long(4));
    look.set_value(code("dprp"), TYPED_VALUE::construct_property_list(disabled));
    bool changed = false;
    EXPECT_TRUE(set.set_property(code("aprn"), TYPED_VALUE::construct_property_list(look), changed));
    EXPECT_TRUE(changed);

    TYPED_VALUE value;
    EXPECT_TRUE(set.get_image_property(0, code("brdt"), value));
    EXPECT_EQ(value.get_long(), 1);
    // Left 4 is the disabled image's own value and right 2 is borrowed from the normal one. The
    // size 9 by 5 is that of btn_disabled.png, so the property list has not replaced the pictures
    // found by name.
    const COMPOSITE_IMAGE::BORDERS &b = set.get_borders(0);
    EXPECT_EQ(b.left, 4);
    EXPECT_EQ(b.right, 2);
    EXPECT_EQ(b.width, 9);
    EXPECT_EQ(b.height, 5);

    // Fixed sides take the pieces' size, then the borders come off.
    RECTANGLE r(10, 20, 100, 100);
    // The 100 by 100 handed in does not matter, as both sides are fixed: the size becomes 6 by 4
    // before the borders are taken off, leaving 1 by 2 at (13, 21).
    set.get_client_rectangle(r, enabled, true);
    EXPECT_EQ(r.left, 13);
    EXPECT_EQ(r.top, 21);
    EXPECT_EQ(r.width, 6 - 3 - 2);
    EXPECT_EQ(r.height, 4 - 1 - 1);
    // With false the borders are added instead, starting from the rectangle left by the call
    // above. The left edge goes back from 13 to 10, and the width is 6 + 5 = 11 and not 1 + 5 = 6,
    // because the fixed size is taken first here too.
    set.get_client_rectangle(r, enabled, false);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.width, 6 + 3 + 2);
    STATE_IMAGE_SET loose(RAW_STRING("look/btn"), false, false, false);
    // With neither side fixed, the set has no size of its own to prefer.
    EXPECT_FALSE(loose.get_preferred_size(r, enabled));
}

TEST_F(StateImages, ASkinChangeReloadsEverySetInListOrder)
{
    STATE_IMAGE_SET first(RAW_STRING("look/tab"), false, false, false);
    STATE_IMAGE_SET second(RAW_STRING("look/btn"), false, false, false);
    STATE_IMAGE_SET boxes(0x2000, 0x2000, 0x2000, 0x2000);
    // Only the second set is loaded beforehand, so the order checked below cannot be that of first
    // use: it follows the order in which the sets were made.
    second.ensure_loaded();
    reads.clear();
    reload_all_state_images();
    EXPECT_TRUE(first.is_loaded() && second.is_loaded() && boxes.is_loaded());
    // The button's pictures are read a second time, so a reload does not reuse the old ones. The
    // tab look has no clicked picture to note, and neither set uses a rollover.
    EXPECT_EQ(reads, (std::vector<std::string>{"tab_disabled", "tab", "btn_disabled", "btn", "btn_clicked"}));
    // The sets drawn without pictures keep their boxes.
    EXPECT_EQ(boxes.image_for(enabled).mode, COMPOSITE_IMAGE::box);
    unload_all_state_images();
    EXPECT_FALSE(first.is_loaded() || second.is_loaded());
}

TEST_F(StateImages, TheNormalBoxTakesColourStyleAndOpacity)
{
    STATE_IMAGE_SET set(RAW_STRING(), true, false, false);
    bool changed = false;
    // The style is given as text, with the names separated by commas.
    EXPECT_TRUE(set.set_property(code("bsty"), TYPED_VALUE::construct_string(RAW_STRING("no_border,gridded")), changed));
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_TRUE(set.set_property(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFF001040u)), changed));
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_TRUE(set.set_property(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFF001040u)), changed));
    EXPECT_FALSE(changed);
    IMAGE image;
    image.create(16, 16, COLOUR(0xFFFFFFFFu));
    set.draw(image, RECTANGLE(0, 0, 16, 16), enabled);
    int16_t stride = 0;
    // The pointer moves in whole pixels and so does the stride, so p[stride + 1] is the second
    // pixel of the second row.
    const uint32_t *p = image.lock(RECTANGLE(0, 0, 16, 16), 1, stride);
    ASSERT_NE(p, nullptr);
    // The corner lies on the grid, drawn in a lighter shade of the box colour; the pixel one step
    // in and down lies between the grid lines and keeps the colour that was set.
    EXPECT_EQ(p[0], 0xFF102060u);
    EXPECT_EQ(p[stride + 1], 0xFF001040u);
    image.unlock();
    TYPED_VALUE value;
    EXPECT_TRUE(set.get_property(code("bcol"), value));
    EXPECT_EQ(value.get_colour().get_value(), 0xFF001040u);
    EXPECT_TRUE(STATE_IMAGE_SET::is_state_image_property(code("urol")));
    // This query is narrower than set_property, which does accept 'rthr'.
    EXPECT_FALSE(STATE_IMAGE_SET::is_state_image_property(code("rthr")));
}
