/*
 * Checks the colour type through its conversions: to and from a two-byte stream form, from names
 * and property values, to and from hue, saturation and lightness, and out to XML. The later tests
 * build on the lightness conversion and on contrast to check how colours are moved apart, outlined
 * or shaded until they read. Values are written as 0xAARRGGBB. Exact results are compared as whole
 * numbers, while results that pass through floating point get a tolerance. The tests share no
 * state and can run in any order.
 */
#include "../foundation/byte_stream.h"

#include "foundation/interned_name.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"
#include "foundation/typed_value.h"
#include "platform/colour.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

} // namespace

// Each channel keeps its top five bits. For 0xFF123456 red 0x12 gives 2, green 0x34 gives 6 and
// blue 0x56 gives 10, so the word is 2 x 1024 + 6 x 32 + 10 = 0x08CA, stored low byte first.
// Reading shifts the five bits back up, giving 0x10, 0x30 and 0x50, and sets alpha to 255 whatever
// was written.
TEST(Colour, StreamFormIsRgb555WithoutAlpha)
{
    const struct
    {
        uint32_t written;
        BYTES bytes;
        uint32_t read_back;
    } cases[] = {
        {0xFFFFFFFFu, {0xFF, 0x7F}, 0xFFF8F8F8u},
        {0xFF123456u, {0xCA, 0x08}, 0xFF103050u},
        {0x00080808u, {0x21, 0x04}, 0xFF080808u},
        {0x80000000u, {0x00, 0x00}, 0xFF000000u},
    };
    for (const auto &c : cases) {
        BYTE_STREAM stream;
        EXPECT_TRUE(COLOUR(c.written).write(stream));
        EXPECT_EQ(stream.bytes, c.bytes) << std::hex << c.written;
        // Starts from a value that none of the cases expects, so a read that changed nothing would
        // be noticed.
        COLOUR back(0x12345678u);
        EXPECT_TRUE(back.read(stream));
        EXPECT_EQ(back.get_value(), c.read_back) << std::hex << c.written;
    }
    // A stream built with 0 holds the same word 0x7FFF with its high byte first.
    BYTE_STREAM reversing(0);
    EXPECT_TRUE(COLOUR(0xFFFFFFFFu).write(reversing));
    EXPECT_EQ(reversing.bytes, (BYTES{0x7F, 0xFF}));

    // One byte is too little for the two-byte form. The read must report failure and leave the
    // colour untouched, not half assigned.
    BYTE_STREAM short_stream(1, {0x21});
    COLOUR unchanged(0x12345678u);
    EXPECT_FALSE(unchanged.read(short_stream));
    EXPECT_EQ(unchanged.get_value(), 0x12345678u);
}

// Names are matched with case, so "Grey" is unknown, and so are "gray", a hexadecimal text and the
// empty name. An unknown name gives opaque black, which means that the black entries such as
// "text" and "title" look the same here as a name that was not found.
TEST(Colour, NamesGiveTheStandardColours)
{
    const struct
    {
        const char *name;
        uint32_t colour;
    } cases[] = {
        {"white", 0xFFFFFFFFu},     {"black", 0xFF000000u},        {"red", 0xFFE00000u},
        {"green", 0xFF008030u},     {"blue", 0xFF002060u},         {"purple", 0xFF800040u},
        {"grey", 0xFF808080u},      {"yellow", 0xFFFFF000u},       {"cyan", 0xFF60C0FFu},
        {"orange", 0xFFFF7000u},    {"bw4lightblue", 0xFF009EDFu}, {"bw4darkblue", 0xFF122C69u},
        {"selection", 0xFF8888BBu}, {"hilight", 0xFF8888BBu},      {"control", 0xFF000000u},
        {"text", 0xFF000000u},      {"title", 0xFF000000u},        {"background", 0xFFFFFFFFu},
        {"disabled", 0xFF808080u},  {"menu", 0xFF000000u},         {"gray", 0xFF000000u},
        {"Grey", 0xFF000000u},      {"0xFF00FF00", 0xFF000000u},   {"", 0xFF000000u},
    };
    // The same name goes in by four routes, as an interned name, a raw string, a text value and a
    // symbol value, and they must agree.
    for (const auto &c : cases) {
        EXPECT_EQ(COLOUR::from_name(INTERNED_NAME(c.name)).get_value(), c.colour) << c.name;
        EXPECT_EQ(colour_from_name(RAW_STRING(c.name)).get_value(), c.colour) << c.name;
        COLOUR from_text;
        from_text.assign_property(TYPED_VALUE::construct_text(c.name));
        EXPECT_EQ(from_text.get_value(), c.colour) << c.name;
        COLOUR from_symbol;
        from_symbol.assign_property(TYPED_VALUE::construct_symbol(SYMBOL(c.name)));
        EXPECT_EQ(from_symbol.get_value(), c.colour) << c.name;
    }
    // Looking up a text never enters it among the names.
    EXPECT_EQ(colour_from_name(RAW_STRING("colour test: no such name")), colour_black);
    // The lookup above must not have interned its text, or a search for it would now succeed.
    INTERNED_NAME name;
    EXPECT_FALSE(INTERNED_NAME::find_name(RAW_STRING("colour test: no such name"), name));

    // A colour value is taken over whole, including its alpha of 0x40, where the named colours in
    // the table are opaque.
    COLOUR from_value;
    from_value.assign_property(TYPED_VALUE::construct_colour(COLOUR(0x40102030u)));
    EXPECT_EQ(from_value.get_value(), 0x40102030u);
}

TEST(Colour, HslConversions)
{
    // A grey has no hue or saturation, and both are exactly 0. Its lightness is 128 / 255, about
    // 0.502.
    const HSL grey = COLOUR::to_hsl(colour_grey);
    EXPECT_EQ(grey.hue, 0.0);
    EXPECT_EQ(grey.saturation, 0.0);
    EXPECT_NEAR(grey.lightness, 0.502, 0.001);

    // Pure red sits at the top of the hue range, at 1.0 and not 0.0, which keeps it apart from the
    // 0.0 of a grey. from_hsl has to accept 1.0 and give red again.
    const HSL red = COLOUR::to_hsl(COLOUR(0xFFFF0000u));
    EXPECT_DOUBLE_EQ(red.hue, 1.0);
    EXPECT_DOUBLE_EQ(red.saturation, 1.0);
    EXPECT_DOUBLE_EQ(red.lightness, 0.5);
    EXPECT_EQ(COLOUR::from_hsl(red).get_value(), 0xFFFF0000u);
    EXPECT_EQ(COLOUR::from_hsl({0.0, 0.0, 0.0}).get_value(), 0xFF000000u);

    // Every sextant comes back within the truncation of one step per channel, opaque.
    for (uint32_t value : {0xFF00FF00u, 0x800000FFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu, 0xFF123456u,
                           0xFF654321u, 0xFF8888BBu, 0xFF009EDFu, 0xFFD9B128u}) {
        // Alpha is not part of HSL, so 0x800000FF comes back with alpha 255. The colour channels
        // may be off by one because the conversion back truncates.
        const COLOUR back = COLOUR::from_hsl(COLOUR::to_hsl(COLOUR(value)));
        const COLOUR original(value);
        EXPECT_EQ(back.get_alpha(), 255) << std::hex << value;
        EXPECT_LE(std::abs(back.get_red() - original.get_red()), 1) << std::hex << value;
        EXPECT_LE(std::abs(back.get_green() - original.get_green()), 1) << std::hex << value;
        EXPECT_LE(std::abs(back.get_blue() - original.get_blue()), 1) << std::hex << value;
    }
}

// A step changes a colour by 4 percent of itself: five steps up take 128 to 153 (128 x 1.2 =
// 153.6, truncated), five down take it to 102, and white goes to 244. Black has nothing to scale,
// so a step adds 0.02 of lightness, and 255 x 0.02 gives 5. With turn_back set, a step that would
// leave the range goes the other way; without it the colour stays at the limit.
TEST(Colour, LightnessSteps)
{
    const struct
    {
        const char *name;
        uint32_t colour;
        int8_t step;
        bool turn_back;
        uint32_t result;
    } cases[] = {
        {"step 0 keeps everything", 0x80123456u, 0, true, 0x80123456u},
        {"black lightens by adding", 0xFF000000u, 1, true, 0xFF050505u},
        {"black turns a darkening back", 0xFF000000u, -1, true, 0xFF050505u},
        {"black cannot darken", 0xFF000000u, -1, false, 0xFF000000u},
        {"white turns a lightening back", 0xFFFFFFFFu, 1, true, 0xFFF4F4F4u},
        {"white stays white", 0xFFFFFFFFu, 1, false, 0xFFFFFFFFu},
        {"grey lightens in proportion", 0xFF808080u, 5, false, 0xFF999999u},
        {"the result is opaque", 0x00808080u, -5, false, 0xFF666666u},
    };
    for (const auto &c : cases)
        EXPECT_EQ(COLOUR::adjust_lightness(COLOUR(c.colour), c.step, c.turn_back).get_value(), c.result)
            << c.name;
    // The tolerance covers truncation to whole channels: 5 / 255 is 0.0196, not 0.02.
    EXPECT_NEAR(COLOUR::to_hsl(COLOUR::adjust_lightness(colour_black, 1, true)).lightness, 0.02, 0.002);
    // The most negative step turns back without overflowing.
    EXPECT_EQ(COLOUR::adjust_lightness(colour_black, -128, true).get_value(), 0xFFFFFFFFu);
}

TEST(Colour, MakeDistinctMovesTheFirstAwayFromTheSecond)
{
    // Two equal mid greys of lightness about 0.5 are too close. The first moves up to 0.7, about
    // 0.2 away, and with the flag false the second keeps its value.
    COLOUR a(0xFF7F7F7Fu);
    COLOUR b(0xFF7F7F7Fu);
    COLOUR::make_distinct(a, b, false);
    EXPECT_NEAR(COLOUR::to_hsl(a).lightness, 0.7, 0.01);
    EXPECT_EQ(b.get_value(), 0xFF7F7F7Fu);

    // Near white there is no room above, so with the flag true the second is moved as well: it
    // comes down from 1.0 to 0.8, and the first lands 0.2 below it.
    COLOUR light_text(0xFFF0F0F0u);
    COLOUR light_back(0xFFFFFFFFu);
    COLOUR::make_distinct(light_text, light_back, true);
    EXPECT_NEAR(COLOUR::to_hsl(light_back).lightness, 0.8, 0.005);
    EXPECT_NEAR(COLOUR::to_hsl(light_text).lightness, 0.6, 0.005);

    // Colours already apart pass through the conversion unchanged but opaque.
    COLOUR red(0x80FF0000u);
    // Red has lightness 0.5 and black 0, which is far enough apart. Only the alpha of red changes,
    // from 0x80 to 0xFF.
    COLOUR black(0xFF000000u);
    COLOUR::make_distinct(red, black, false);
    EXPECT_EQ(red.get_value(), 0xFFFF0000u);
    EXPECT_EQ(black.get_value(), 0xFF000000u);
}

TEST(Colour, ContrastRunsFromOneForEqualColoursToTwentyOneForBlackOnWhite)
{
    // The ratio is that of the two relative luminances, each raised by 0.05, as in the web
    // accessibility guidelines. Equal colours give 1, and white on black gives 1.05 / 0.05 = 21.
    EXPECT_DOUBLE_EQ(COLOUR::contrast(COLOUR(0xFF808080u), COLOUR(0xFF808080u)), 1.0);
    EXPECT_NEAR(COLOUR::contrast(COLOUR(0xFF000000u), COLOUR(0xFFFFFFFFu)), 21.0, 1e-9);
    // Either order, and alpha does not count.
    EXPECT_NEAR(COLOUR::contrast(COLOUR(0x00FFFFFFu), COLOUR(0xFF767676u)), 4.54, 0.01);
    // The same pair the other way round and with full alpha must give the same ratio as the line
    // above.
    EXPECT_NEAR(COLOUR::contrast(COLOUR(0xFF767676u), COLOUR(0xFFFFFFFFu)), 4.54, 0.01);
}

TEST(Colour, AFaintTextGetsAnOutlineThatReadsUnlessItsOwnAlreadyDoes)
{
    // An outline of alpha 0 stands for no outline. It is handed back unchanged when the text reads
    // without one.
    const uint32_t none = 0x00000000u;
    const uint32_t paper = 0xFFE8E8E0u;
    const struct
    {
        uint32_t text;
        uint32_t outline;
        uint32_t ground;
        uint32_t expected;
    } cases[] = {
        {0xFF000000u, none, paper, none},               // black on paper reads alone
        {0xFF000000u, 0xFF202020u, paper, 0xFF202020u}, // and keeps its own outline
        {0xFFFFF000u, none, paper, 0xFF000000u},        // yellow on paper: black ring
        {0xFFFFFFFFu, 0xFF808080u, paper, 0xFF000000u}, // white on a grey trim is too close
        {0xFFFFFFFFu, 0xFF000080u, paper, 0xFF000080u}, // a navy trim already reads
        {0xFFFFFFFFu, 0xFFFFFFFFu, paper, 0xFF000000u}, // a trim the text's own colour is none
        {0xFFE00000u, none, 0xFFD6D4CAu, 0xFFFFFFFFu},  // red on a grey face: white stands out more
        {0xFF202020u, none, 0xFF181818u, 0xFFFFFFFFu},  // dark on dark
    };
    // The outline passed in is returned if the text already reads on its ground or if that outline
    // sets it off. Otherwise the answer is opaque black or white, whichever stands out more.
    for (const auto &c : cases)
        EXPECT_EQ(COLOUR::legible_outline(COLOUR(c.text), COLOUR(c.outline), COLOUR(c.ground)).get_value(), c.expected)
            << std::hex << c.text << " on " << c.ground;
}

// A text colour too faint on its ground becomes the nearest shade of its hue that reads:
// darker on a light ground, lighter on a dark one; one that reads stays as it is.
TEST(Colour, ALegibleShadeKeepsTheHueAndReachesTheContrast)
{
    const uint32_t paper = 0xFFEFEDE5u;
    const struct
    {
        uint32_t text;
        uint32_t ground;
    } cases[] = {
        {0xFFFF7000u, paper},       // orange on paper
        {0xFFFFF000u, paper},       // yellow on paper
        {0xFFFFF000u, 0xFFD0D6E2u}, // yellow on light blue
        {0xFF202080u, 0xFF101010u}, // navy on black goes lighter
        {0xFFEFEDE5u, paper},       // the ground's own colour
    };
    for (const auto &c : cases) {
        const COLOUR shade = COLOUR::legible_on(COLOUR(c.text), COLOUR(c.ground));
        // The promise is a minimum contrast, not an exact shade, so the test asks for at least
        // legible_contrast on the given ground.
        EXPECT_GE(COLOUR::contrast(shade, COLOUR(c.ground)), COLOUR::legible_contrast) << std::hex << c.text;
        EXPECT_EQ(shade.get_alpha(), 255);
        // A grey has equal red and blue and a hue of 0 that says nothing about its shade, so hues
        // are compared only when the two channels differ.
        if (COLOUR(c.text).get_red() != COLOUR(c.text).get_blue()) {
            EXPECT_NEAR(COLOUR::to_hsl(shade).hue, COLOUR::to_hsl(COLOUR(c.text)).hue, 0.02) << std::hex << c.text;
        }
    }
    // A text that already reads must come back bit for bit, without the rounding of a trip through
    // HSL.
    EXPECT_EQ(COLOUR::legible_on(COLOUR(0xFF1E262Eu), COLOUR(paper)).get_value(), 0xFF1E262Eu) << "reads already";
    // On light paper the orange can only gain contrast by getting darker, so its lightness must
    // fall.
    EXPECT_LT(COLOUR::to_hsl(COLOUR::legible_on(COLOUR(0xFFFF7000u), COLOUR(paper))).lightness,
              COLOUR::to_hsl(COLOUR(0xFFFF7000u)).lightness);
}

TEST(Colour, XmlFormIsAppended)
{
    // The existing "<x>" shows that the XML is added after the text and does not replace it. With
    // null_code there is no id attribute.
    RAW_STRING text("<x>");
    COLOUR(0x80FF2010u).write_xml(text, null_code);
    EXPECT_EQ(text_of(text), "<x><colour red=\"255\" green=\"32\" blue=\"16\" alpha=\"128\"/>");
    RAW_STRING with_id;
    // The code's four bytes are read as characters from the highest down: 0x62, 0x61, 0x63 and
    // 0x6B are b, a, c and k.
    colour_white.write_xml(with_id, 0x6261636Bu);
    EXPECT_EQ(text_of(with_id), "<colour id=\"back\" red=\"255\" green=\"255\" blue=\"255\" alpha=\"255\"/>");
    // Bytes 1 to 4 are control characters and cannot stand in an attribute as they are, so the id
    // is written as a hexadecimal number.
    RAW_STRING odd_id;
    colour_black.write_xml(odd_id, 0x01020304u);
    EXPECT_EQ(text_of(odd_id), "<colour id=\"0x01020304\" red=\"0\" green=\"0\" blue=\"0\" alpha=\"255\"/>");
}
