// Labels: the text sizes them, an unchanged text costs nothing, link markup shows as its
// words, and 'szng' sizes them only along an axis whose both sides it names.
#include "widgets/label.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/outline_font.h"
#include "screen_framework/screen.h"
#include "widgets/widget_flags.h"

#include <gtest/gtest.h>

namespace {

class SIX_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 12; }
    int16_t line_height() const override { return 15; }
    // Six pixels a character let the tests work out widths by hand: "Season" has 6 characters, so
    // 36 wide and, with line_height(), 15 high.
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 6); }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        return false;
    }
};

class Label : public testing::Test
{
protected:
    void SetUp() override
    {
        // The table is given the address of a fixture member, so the slot must be filled before
        // the label names font 1 and emptied again in TearDown().
        FONT_TABLE::set_font(1, &font);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 640, 480));
        label = new LABEL;
        label->set_property(code("font"), TYPED_VALUE::construct_long(1));
        screen.add_child(label, true, -1);
        screen.send_init();
    }
    void TearDown() override
    {
        // Widgets waiting to be deleted go first, while font 1 is still in the table.
        screen.delete_deferred();
        FONT_TABLE::set_font(1, nullptr);
    }
    // The key must be a literal of exactly four characters: with the closing zero it makes the
    // array of 5, and another length does not compile.
    void set(const char (&key)[5], const char *text)
    {
        label->set_property(code(key), TYPED_VALUE::construct_string(RAW_STRING(text)));
    }

    // Declared before the screen, so it is destroyed after it and outlives what the screen still
    // holds.
    SIX_FONT font;
    RECORDING<SCREEN, code("lscn")> screen;
    LABEL *label = nullptr;
};

} // namespace

TEST_F(Label, TheTextSizesItAndAnUnchangedTextCostsNothing)
{
    set("text", "Season");
    EXPECT_EQ(label->get_preferred_width(), 36);
    EXPECT_EQ(label->get_preferred_height(), 15);
    set("szng", "all");
    // Cleared after 'szng' is set, so a layout flag seen below can only come from the text.
    screen.clear_screen_flags(SCREEN::layout_flag);
    set("valu", "Season");
    // 'valu' reaches the same text as 'text', so "Season" counts as unchanged although it came in
    // by the other key.
    EXPECT_FALSE(screen.get_screen_flags() & SCREEN::layout_flag) << "the same text";
    set("valu", "Seasons");
    EXPECT_TRUE(screen.get_screen_flags() & SCREEN::layout_flag) << "a new text relays a sizing label out";
    EXPECT_EQ(text_of(label->get_text()), "Seasons");

    PROPERTY_LIST club;
    club.set_value(code("club"), TYPED_VALUE::construct_long(12));
    RAW_STRING linked("Read ");
    linked.append(link_text("Leeds", club));
    linked.append_text(" news");
    label->set_property(code("text"), TYPED_VALUE::construct_string(linked));
    EXPECT_EQ(text_of(label->get_text()), "Read Leeds news");
    TYPED_VALUE read;
    ASSERT_TRUE(label->get_property(code("valu"), read));
    EXPECT_EQ(text_of(read.get_string()), "Read Leeds news");
}

TEST_F(Label, SizingNeedsBothSidesOfAnAxis)
{
    // A side counts only with its opposite: "left,right,top" sizes the width, while "top" lacks
    // "bottom" and leaves the height alone.
    const struct
    {
        const char *sizing;
        bool width;
        bool height;
    } cases[] = {
        {"horizontal", true, false}, {"vertical", false, true}, {"all", true, true},
        {"left", false, false},      {"left,right,top", true, false},
    };
    for (const auto &c : cases) {
        set("szng", "all");
        set("szng", c.sizing);
        EXPECT_EQ(label->has_flags(WIDGET_FLAGS::automatic_width), c.width) << c.sizing;
        EXPECT_EQ(label->has_flags(WIDGET_FLAGS::automatic_height), c.height) << c.sizing;
    }
}
