// A text's look taken from the skin's text styles by a word of style flags.
#include "widgets/font_spec.h"

#include "foundation/typed_value.h"
#include "screen_framework/skin_manager.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

namespace {

// Distinct values for every style, so a test sees which one was taken; the built-in
// styles are put back afterwards.
class FontSpecStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIN_MANAGER *skin = SKIN_MANAGER::get_instance();
        for (int32_t i = 0; i < SKIN_MANAGER::text_style_count; ++i) {
            const auto which = static_cast<SKIN_MANAGER::TEXT_STYLE>(i);
            saved[i] = skin->get_text_style(which);
            skin->set_text_style(which, {20 + i, uint8_t(i), uint8_t(6 + i), uint8_t(11 + i),
                                         uint8_t(21 + i), COLOUR(0xFF000010u + uint32_t(i))});
        }
        saved_colour = skin->get_disabled_text_colour();
        saved_style = skin->get_disabled_text_style();
        skin->set_disabled_text(COLOUR(0xFF777777u), 9);
    }
    void TearDown() override
    {
        SKIN_MANAGER *skin = SKIN_MANAGER::get_instance();
        for (int32_t i = 0; i < SKIN_MANAGER::text_style_count; ++i)
            skin->set_text_style(static_cast<SKIN_MANAGER::TEXT_STYLE>(i), saved[i]);
        skin->set_disabled_text(saved_colour, saved_style);
    }

    SKIN_TEXT_STYLE saved[SKIN_MANAGER::text_style_count];
    COLOUR saved_colour;
    uint8_t saved_style = 0;
};

} // namespace

TEST_F(FontSpecStyles, TheFirstNamedStyleGivesFontSizeAndColour)
{
    const struct
    {
        uint32_t flags;
        int32_t font;
        uint8_t style;
        uint8_t size;
        uint32_t colour;
    } cases[] = {
        // Title before control.
        {0x3, 20, 0, 11, 0xFF000010u},
        // Small wins over large.
        {0x301, 20, 0, 6, 0xFF000010u},
        {0x102, 21, 1, 22, 0xFF000011u},
        // Menu comes before text.
        {0x0C, 22, 2, 13, 0xFF000012u},
        {0x4, 23, 3, 14, 0xFF000013u},
        // The hint has one size whatever else is asked.
        {0x110, 24, 4, 15, 0xFF000014u},
        // Disabled after a style: the skin's disabled colour and style byte.
        {0x404, 23, 9, 14, 0xFF777777u},
        // Disabled alone keeps font and sizes.
        {0x400, 5, 9, 30, 0xFF777777u},
        // No style at all leaves everything.
        {0x100, 5, 7, 30, 0xFF123456u},
    };
    for (const auto &c : cases) {
        FONT_SPEC look;
        look.font = 5;
        look.style = 7;
        look.horizontal_size = look.vertical_size = 30;
        look.colour = COLOUR(0xFF123456u);
        look.apply_style_flags(FONT_SPEC_FLAGS(c.flags));
        EXPECT_EQ(look.font, c.font) << std::hex << c.flags;
        EXPECT_EQ(look.style, c.style) << std::hex << c.flags;
        EXPECT_EQ(look.horizontal_size, c.size) << std::hex << c.flags;
        EXPECT_EQ(look.vertical_size, c.size) << std::hex << c.flags;
        EXPECT_EQ(look.colour.get_value(), c.colour) << std::hex << c.flags;
    }
}

TEST_F(FontSpecStyles, TheStyleFlagsKeyReadsNamesAsFlags)
{
    // The record's style flags key.
    constexpr uint32_t style_flags_key = 0x73706563u;
    FONT_SPEC by_names;
    FONT_SPEC by_number;
    bool changed = false;
    EXPECT_TRUE(by_names.set_property(style_flags_key, TYPED_VALUE::construct_string(RAW_STRING("menu,large")),
                                      changed));
    EXPECT_TRUE(changed);
    by_number.apply_style_flags(FONT_SPEC_FLAGS(0x108));
    EXPECT_EQ(by_names.font, by_number.font);
    EXPECT_EQ(by_names.horizontal_size, 23);
    EXPECT_EQ(by_names.colour.get_value(), by_number.colour.get_value());
    // A key that is none of the record's is not handled.
    changed = false;
    EXPECT_FALSE(by_names.set_property(0x78787878u, TYPED_VALUE::construct_long(1), changed));
    EXPECT_FALSE(changed);
}
