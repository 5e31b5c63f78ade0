#include "file_fixture.h"
#include "text_helpers.h"

#include "foundation/multi_line_string.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/host/host_clipboard.h"
#include "platform/outline_font.h"
#include "screen_framework/skin_text_settings.h"
#include "widgets/font_spec.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// A font with exact metrics: every character advances half the horizontal size and its
// ink ends a pixel short of that; the ascent is the vertical size and a line two pixels
// more. It notes everything it draws.
class FIXED_FONT : public OUTLINE_FONT
{
public:
    struct DRAWN
    {
        int16_t x;
        int16_t y;
        uint32_t colour;
        uint8_t style;
        uint8_t horizontal_size;
        uint8_t vertical_size;
        std::string text;
    };

    bool is_loaded() const override { return true; }
    void set_style(uint8_t new_style, uint8_t h, uint8_t v) override
    {
        style = new_style;
        horizontal_size = h;
        vertical_size = v;
    }
    int16_t ascent() const override { return vertical_size; }
    int16_t line_height() const override { return int16_t(vertical_size + 2); }
    int16_t text_width(const RAW_STRING &text, uint8_t whole_advances) const override
    {
        const int32_t length = text.get_length();
        if (length == 0)
            return 0;
        return int16_t(length * (horizontal_size / 2) - (whole_advances ? 0 : 1));
    }
    bool draw_text(IMAGE_BASE *image, int16_t x, int16_t y, COLOUR colour, const RAW_STRING &text,
                   FONT_CELL_CALLBACK callback) override
    {
        drawn.push_back({x, y, colour.get_value(), style, horizontal_size, vertical_size, text_of(text)});
        return false;
    }

    uint8_t style = 0;
    uint8_t horizontal_size = 10;
    uint8_t vertical_size = 10;
    std::vector<DRAWN> drawn;
};

// Counts its wraps.
class COUNTED_STRING : public MULTI_LINE_STRING
{
public:
    void wrap(const RECTANGLE &box) override
    {
        ++wraps;
        MULTI_LINE_STRING::wrap(box);
    }
    int32_t wraps = 0;
};

std::vector<std::string> lines_of(const MULTI_LINE_STRING &text)
{
    std::vector<std::string> lines;
    for (int32_t i = 0; i < text.get_line_count(); ++i)
        lines.push_back(text_of(*text.get_line(i)));
    return lines;
}

// Every text is measured in font 1, the default, which the fixed font stands for.
class MultiLineString : public testing::Test
{
protected:
    void SetUp() override { FONT_TABLE::set_font(1, &font); }
    void TearDown() override { FONT_TABLE::set_font(1, nullptr); }

    FIXED_FONT font;
};

TEST_F(MultiLineString, WrapsWordsAtTheBoxWidthAndKeepsTheBlanksAndBreaks)
{
    // At size 10 a character is 5 pixels, a word's ink 1 less, a blank 5.
    const struct
    {
        const char *text;
        int16_t width;
        uint8_t multi_line;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two", 100, 1, {"one two"}},
        {"one  two", 100, 1, {"one  two"}},
        {"one\ttwo", 100, 1, {"one two"}},
        {"one\n\ntwo", 100, 1, {"one", "", "two"}},
        {"one\r\ntwo", 100, 1, {"one", "", "two"}},
        // "aa bb" is 9 + 5 + 9 pixels: the box may be exactly that wide.
        {"aa bb cc", 23, 1, {"aa bb", "cc"}},
        {"aa bb cc", 22, 1, {"aa", "bb", "cc"}},
        // The blanks before a word that goes on the next line go with the break.
        {"aa   bb", 20, 1, {"aa", "bb"}},
        {"aaa bbb ccc", 10, 0, {"aaa bbb ccc"}},
        {"aaa\nbbb ccc", 10, 0, {"aaa", "bbb ccc"}},
        // A word wider than the box is never split, and first it comes after an empty line.
        {"abcdefgh ij", 20, 1, {"", "abcdefgh", "ij"}},
        {"ij abcdefgh ij", 20, 1, {"ij", "abcdefgh", "ij"}},
        {"  lead", 100, 1, {"lead"}},
        {"", 100, 1, {""}},
    };
    for (const auto &c : cases) {
        MULTI_LINE_STRING text;
        bool changed = false;
        text.set_property(code("mlti"), TYPED_VALUE::construct_unsigned_char(c.multi_line), changed);
        text.set_text(RAW_STRING(c.text));
        text.wrap(RECTANGLE(0, 0, c.width, 100));
        EXPECT_EQ(lines_of(text), c.lines) << c.text << " in " << c.width;
    }
}

TEST_F(MultiLineString, KeepsOnlyTheVisibleTextOfLinks)
{
    MULTI_LINE_STRING text;
    text.set_text(RAW_STRING("See \x01<record></record>\x02the club\x01 now"));
    EXPECT_EQ(text_of(text.get_text()), "See the club now");
}

TEST_F(MultiLineString, WrapsAgainOnlyWhenTheBoxOrTheTextChanges)
{
    COUNTED_STRING text;
    text.set_text(RAW_STRING("one two three"));
    const RECTANGLE box(0, 0, 40, 60);
    text.draw(nullptr, box, true, nullptr);
    text.draw(nullptr, box, true, nullptr);
    EXPECT_EQ(text.wraps, 1);

    int32_t expected = 1;
    const struct
    {
        const char *change;
        void (*make)(COUNTED_STRING &);
    } changes[] = {
        {"text", [](COUNTED_STRING &t) { t.set_text(RAW_STRING("four")); }},
        {"insert", [](COUNTED_STRING &t) { t.insert_char(0, 'x'); }},
        {"delete", [](COUNTED_STRING &t) { t.delete_range(0, 0); }},
        {"font size",
         [](COUNTED_STRING &t) {
             bool changed = false;
             t.set_property(code("size"), TYPED_VALUE::construct_long(12), changed);
         }},
        {"invalidate", [](COUNTED_STRING &t) { t.invalidate_wrapping(); }},
    };
    for (const auto &c : changes) {
        c.make(text);
        text.draw(nullptr, box, true, nullptr);
        text.draw(nullptr, box, true, nullptr);
        EXPECT_EQ(text.wraps, ++expected) << c.change;
    }
    text.draw(nullptr, RECTANGLE(0, 0, 41, 60), true, nullptr);
    EXPECT_EQ(text.wraps, ++expected);
    text.draw(nullptr, RECTANGLE(0, 0, 41, 61), true, nullptr);
    EXPECT_EQ(text.wraps, ++expected);
    // Moving the box does not change its size.
    text.draw(nullptr, RECTANGLE(5, 7, 41, 61), true, nullptr);
    EXPECT_EQ(text.wraps, expected);
}

TEST_F(MultiLineString, PlacesTheBlockOfLinesInTheBox)
{
    MULTI_LINE_STRING text;
    text.set_text(RAW_STRING("a\nbb\nccc"));
    text.set_line_spacing(2);
    // Lines 12 high with 2 between them: a block of 42 in a box of 60.
    struct
    {
        uint32_t alignment;
        int16_t first_y;
        std::vector<int16_t> x;
    } cases[] = {
        // (60 - 42 + 1) / 2 = 9 lower, then the line's own offset in its 14: 7 - 5.
        {TEXT_ALIGN_FLAGS::centre_y | TEXT_ALIGN_FLAGS::left, 100 + 9 + 2, {50, 50, 50}},
        {TEXT_ALIGN_FLAGS::top | TEXT_ALIGN_FLAGS::left, 100, {50, 50, 50}},
        // 18 lower, then 14 - 12.
        {TEXT_ALIGN_FLAGS::bottom | TEXT_ALIGN_FLAGS::right,
         100 + 18 + 2,
         {50 + 80 - 4 - 1, 50 + 80 - 9 - 1, 50 + 80 - 14 - 1}},
        {TEXT_ALIGN_FLAGS::top, 100, {50 + 40 - 2, 50 + 40 - 4, 50 + 40 - 7}},
    };
    for (const auto &c : cases) {
        font.drawn.clear();
        text.set_alignment(TEXT_ALIGN_FLAGS(c.alignment));
        text.draw(nullptr, RECTANGLE(50, 100, 80, 60), true, nullptr);
        ASSERT_EQ(font.drawn.size(), 3u) << c.alignment;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(font.drawn[i].y, c.first_y + 14 * int16_t(i)) << c.alignment << " line " << i;
            EXPECT_EQ(font.drawn[i].x, c.x[i]) << c.alignment << " line " << i;
        }
    }
    EXPECT_EQ(text.get_height(), 3 * 14 - 2);
    EXPECT_EQ(text.get_visible_line_count(RECTANGLE(0, 0, 10, 40)), 3);
    EXPECT_EQ(text.get_visible_line_count(RECTANGLE(0, 0, 10, 39)), 2);

    // A top line beyond the lines draws nothing; the lines from the top line on are drawn.
    font.drawn.clear();
    text.set_top_line(1);
    text.draw(nullptr, RECTANGLE(50, 100, 80, 60), true, nullptr);
    ASSERT_EQ(font.drawn.size(), 2u);
    EXPECT_EQ(font.drawn[0].text, "bb");
    font.drawn.clear();
    text.set_top_line(3);
    text.draw(nullptr, RECTANGLE(50, 100, 80, 60), true, nullptr);
    EXPECT_TRUE(font.drawn.empty());
}

TEST_F(MultiLineString, AShortenedTextEndsWhereItIsCutInAnEllipsis)
{
    // Each character of the fixed font is 5 wide, its ink a pixel short of that.
    const struct
    {
        const char *text;
        int32_t width;
        bool shortened;
        const char *shown;
    } cases[] = {
        {"abcdef", 29, false, "abcdef"},
        {"abcdef", 28, true, "abcd\x85"},
        {"ab cdef", 19, true, "ab\x85"}, // the blank before the ellipsis goes
        {"abc", 3, true, "\x85"},        // nothing fits beside the ellipsis
    };
    for (const auto &c : cases) {
        RAW_STRING out;
        EXPECT_EQ(shorten_to_width(RAW_STRING(c.text), FONT_SPEC(), c.width, out), c.shortened) << c.text << " " << c.width;
        EXPECT_EQ(text_of(out), c.shown) << c.text << " " << c.width;
    }

    // Three lines in a box of two: the second runs on into the third as far as it fits and
    // ends in an ellipsis; without shortening all three are drawn, the last below the box.
    MULTI_LINE_STRING text;
    text.set_text(RAW_STRING("one two three four"));
    text.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::top | TEXT_ALIGN_FLAGS::left));
    const RECTANGLE box(0, 0, 40, 24);
    text.draw(nullptr, box, true, nullptr);
    EXPECT_EQ(font.drawn.size(), 3u);
    EXPECT_TRUE(text.is_cut(box));
    EXPECT_FALSE(text.is_cut(RECTANGLE(0, 0, 40, 36)));
    text.set_shortens_to_box(true);
    font.drawn.clear();
    text.draw(nullptr, box, true, nullptr);
    ASSERT_EQ(font.drawn.size(), 2u);
    EXPECT_EQ(font.drawn[0].text, "one two");
    EXPECT_EQ(font.drawn[1].text, "three f\x85");

    // A word wider than the box, alone in it, is shortened.
    MULTI_LINE_STRING word;
    word.set_shortens_to_box(true);
    word.set_text(RAW_STRING("abcdefghijkl"));
    font.drawn.clear();
    word.draw(nullptr, RECTANGLE(0, 0, 30, 12), true, nullptr);
    ASSERT_EQ(font.drawn.size(), 1u);
    EXPECT_EQ(font.drawn[0].text, "abcde\x85");

    // A text scrolled by its top line shows its lines as they are: the scroll brings the
    // rest.
    bool changed = false;
    text.set_property(0x746F706Cu, TYPED_VALUE::construct_short(0), changed); // 'topl'
    font.drawn.clear();
    text.draw(nullptr, box, true, nullptr);
    EXPECT_EQ(font.drawn.size(), 3u);
}

TEST_F(MultiLineString, DrawsInTheSkinsStyleAndAlternativeColourWhenAsked)
{
    SKIN_TEXT_SETTINGS &skin = get_skin_text_settings();
    const SKIN_TEXT_SETTINGS saved = skin;
    skin.alternative_colour = COLOUR(0xFF123456u);
    skin.text_style = 0x04;
    MULTI_LINE_STRING text;
    text.set_text(RAW_STRING("x"));
    bool changed = false;
    text.set_property(code("styl"), TYPED_VALUE::construct_unsigned_char(0x01), changed);
    text.draw(nullptr, RECTANGLE(0, 0, 50, 20), false, nullptr);
    text.set_property(code("clgy"), TYPED_VALUE::construct_unsigned_char(1), changed);
    text.draw(nullptr, RECTANGLE(0, 0, 50, 20), true, nullptr);
    skin = saved;
    ASSERT_EQ(font.drawn.size(), 2u);
    EXPECT_EQ(font.drawn[0].style, 0x04);
    EXPECT_EQ(font.drawn[0].colour, colour_black.get_value());
    EXPECT_EQ(font.drawn[1].style, 0x01);
    EXPECT_EQ(font.drawn[1].colour, 0xFF123456u);
}

TEST_F(MultiLineString, ASingleLineShrinksToFitAndIsOutlinedInNinePasses)
{
    const STRING line("abcdefghij");
    const struct
    {
        int16_t width;
        uint32_t flags;
        uint8_t size;
    } scaled[] = {
        // Ten characters of 7 pixels at size 14 are 69 wide; at 13 and 12 they are 59.
        {20, TEXT_ALIGN_FLAGS::can_scale, 10},
        {59, TEXT_ALIGN_FLAGS::can_scale, 13},
        {20, 0, 14},
    };
    for (const auto &c : scaled) {
        font.drawn.clear();
        line.draw_with_font(nullptr, RECTANGLE(0, 0, c.width, 20),
                            TEXT_ALIGN_FLAGS(c.flags | TEXT_ALIGN_FLAGS::left), 1, 0, 14, 14, colour_white,
                            nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(font.drawn.size(), 1u);
        EXPECT_EQ(font.drawn[0].horizontal_size, c.size) << c.width;
        EXPECT_EQ(font.drawn[0].vertical_size, 14);
    }

    // "right": box left + width - text width - 1; centred vertically: 10 - 5.
    FONT_SPEC look;
    look.style = 0x81;
    look.colour = colour_white;
    look.outline_colour = colour_red;
    int16_t x = 0;
    int16_t y = 0;
    font.drawn.clear();
    line.draw(nullptr, RECTANGLE(100, 200, 80, 20), TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::right), look, nullptr,
              &x, &y);
    EXPECT_EQ(x, 100 + 80 - 49 - 1);
    EXPECT_EQ(y, 200 + 5);
    const struct
    {
        int16_t dx;
        int16_t dy;
        uint32_t colour;
        uint8_t style;
    } passes[] = {
        {-1, -1, colour_red.get_value(), 0x01}, {-1, 0, colour_red.get_value(), 0x01},
        {-1, 1, colour_red.get_value(), 0x01},  {0, -1, colour_red.get_value(), 0x01},
        {0, 0, colour_red.get_value(), 0x01},   {0, 1, colour_red.get_value(), 0x01},
        {1, -1, colour_red.get_value(), 0x01},  {1, 0, colour_red.get_value(), 0x01},
        {1, 1, colour_red.get_value(), 0x81},   {0, 0, colour_white.get_value(), 0x01},
    };
    ASSERT_EQ(font.drawn.size(), std::size(passes));
    for (size_t i = 0; i < std::size(passes); ++i) {
        EXPECT_EQ(font.drawn[i].x, x + passes[i].dx) << i;
        EXPECT_EQ(font.drawn[i].y, y + passes[i].dy) << i;
        EXPECT_EQ(font.drawn[i].colour, passes[i].colour) << i;
        EXPECT_EQ(font.drawn[i].style, passes[i].style) << i;
    }

    // An outline in the text's own colour, or in no colour, is none.
    for (COLOUR outline : {colour_white, no_colour}) {
        look.outline_colour = outline;
        font.drawn.clear();
        line.draw(nullptr, RECTANGLE(0, 0, 80, 20), TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left), look, nullptr,
                  nullptr, nullptr);
        ASSERT_EQ(font.drawn.size(), 1u);
        EXPECT_EQ(font.drawn[0].style, 0x81);
    }
    font.drawn.clear();
    STRING().draw(nullptr, RECTANGLE(0, 0, 80, 20), TEXT_ALIGN_FLAGS(), look, nullptr, &x, &y);
    EXPECT_TRUE(font.drawn.empty());
}

TEST_F(MultiLineString, TakesItsPropertiesAndTellsWhatChanged)
{
    MULTI_LINE_STRING text;
    const struct
    {
        uint32_t key;
        TYPED_VALUE value;
        bool handled;
        bool changed;
        const char *text;
    } steps[] = {
        {code("text"), TYPED_VALUE::construct_text("Hello  "), true, true, "Hello "},
        {code("valu"), TYPED_VALUE::construct_text("Hello  "), true, false, "Hello "},
        {code("valu"), TYPED_VALUE::construct_text("Hello "), true, true, "Hello"},
        {code("text"), TYPED_VALUE::construct_text("Hello"), true, false, "Hello"},
        {code("mlti"), TYPED_VALUE::construct_unsigned_char(0), false, false, "Hello"},
        {code("algn"), TYPED_VALUE::construct_text("right,top,"), true, true, "Hello"},
        {code("algn"), TYPED_VALUE::construct_unsigned_long(0x18), true, false, "Hello"},
        {code("topl"), TYPED_VALUE::construct_short(2), true, true, "Hello"},
        {code("font"), TYPED_VALUE::construct_long(1), true, false, "Hello"},
        {code("xxxx"), TYPED_VALUE::construct_long(1), false, false, "Hello"},
    };
    for (const auto &s : steps) {
        bool changed = false;
        EXPECT_EQ(text.set_property(s.key, s.value, changed), s.handled) << s.key;
        EXPECT_EQ(changed, s.changed) << s.key;
        EXPECT_EQ(text_of(text.get_text()), s.text) << s.key;
    }
    TYPED_VALUE value;
    ASSERT_TRUE(text.get_property(code("mlti"), value));
    EXPECT_EQ(value.get_unsigned_char(), 0);
    EXPECT_EQ(text.get_alignment().get_value(), uint32_t(TEXT_ALIGN_FLAGS::right | TEXT_ALIGN_FLAGS::top));
    // "centre" stands only for itself, not inside "centre_x".
    bool changed = false;
    text.set_property(code("algn"), TYPED_VALUE::construct_text("centre_x,bottom"), changed);
    EXPECT_EQ(text.get_alignment().get_value(),
              uint32_t(TEXT_ALIGN_FLAGS::centre_x | TEXT_ALIGN_FLAGS::bottom));

    // The number of lines is there once the text is wrapped.
    EXPECT_FALSE(text.get_property(code("lnes"), value));
    text.wrap(RECTANGLE(0, 0, 100, 20));
    ASSERT_TRUE(text.get_property(code("lnes"), value));
    EXPECT_EQ(value.get_long(), 1);
}

TEST_F(MultiLineString, EditingAndPositionsStayInsideTheText)
{
    MULTI_LINE_STRING text;
    text.set_text(RAW_STRING("ab cd ef"));
    text.wrap(RECTANGLE(0, 0, 20, 100));
    ASSERT_EQ(lines_of(text), (std::vector<std::string>{"ab", "cd", "ef"}));
    const struct
    {
        int32_t line;
        int32_t column;
        int32_t index;
    } positions[] = {
        {0, 0, 0}, {1, 1, 4}, {2, 2, 8}, {2, 9, 8}, {7, 0, 8}, {-3, -2, 0},
    };
    for (const auto &p : positions)
        EXPECT_EQ(text.get_char_index(p.line, p.column), p.index) << p.line << "," << p.column;

    text.insert_char(99, '!');
    text.insert_char(-4, '>');
    EXPECT_EQ(text_of(text.get_text()), ">ab cd ef!");
    text.delete_range(-5, 2);
    text.delete_range(5, 40);
    EXPECT_EQ(text_of(text.get_text()), " cd e");
    text.delete_range(3, 1);
    EXPECT_EQ(text_of(text.get_text()), " cd e");
}

TEST_F(MultiLineString, CopiesAndPastesThroughTheClipboard)
{
    // A clipboard in memory in place of the system's, which needs a running display.
    std::string clipboard;
    const host::CLIPBOARD_BACKEND backend = {
        [](void *context) { return !static_cast<std::string *>(context)->empty(); },
        [](std::string &utf8, void *context) {
            utf8 = *static_cast<std::string *>(context);
            return !utf8.empty();
        },
        [](const char *utf8, void *context) {
            *static_cast<std::string *>(context) = utf8;
            return true;
        },
        &clipboard,
    };
    host::set_clipboard_backend(&backend);

    COUNTED_STRING text;
    text.set_text(RAW_STRING("ab cd"));
    const RECTANGLE box(0, 0, 100, 20);
    text.draw(nullptr, box, true, nullptr);
    // Copying changes nothing, so nothing is wrapped again.
    text.copy_range_to_clipboard(3, 4);
    EXPECT_EQ(clipboard, "cd");
    text.draw(nullptr, box, true, nullptr);
    EXPECT_EQ(text.wraps, 1);

    // A position past the end pastes at the end; the text stays shorter than the maximum.
    EXPECT_EQ(text.paste_from_clipboard(40, 20), 2);
    EXPECT_EQ(text.paste_from_clipboard(-1, 9), 1);
    EXPECT_EQ(text_of(text.get_text()), "cab cdcd");
    text.draw(nullptr, box, true, nullptr);
    EXPECT_EQ(text.wraps, 2);
    host::set_clipboard_backend(nullptr);
}

// A text in a font that measures nothing, such as one outside the font table.
TEST_F(MultiLineString, AFontThatMeasuresNothingFitsEveryWord)
{
    MULTI_LINE_STRING text;
    bool changed = false;
    text.set_property(code("font"), TYPED_VALUE::construct_long(39), changed);
    text.set_text(RAW_STRING("one two three"));
    text.wrap(RECTANGLE(0, 0, 1, 10));
    EXPECT_EQ(lines_of(text), std::vector<std::string>{"one two three"});
    EXPECT_EQ(text.get_visible_line_count(RECTANGLE(0, 0, 1, 10)), 0);
    EXPECT_EQ(text.get_width(), 0);
    EXPECT_EQ(get_font(39), nullptr);
    EXPECT_EQ(get_font(-1), nullptr);
}

class LanguageFonts : public LANGUAGE_FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        LANGUAGE_FILE_FIXTURE::SetUp();
        FONT_TABLE::set_font(1, &latin);
        FONT_TABLE::set_font(36, &hangul);
    }
    void TearDown() override
    {
        FONT_TABLE::set_font(1, nullptr);
        FONT_TABLE::set_font(36, nullptr);
        LANGUAGE_FILE_FIXTURE::TearDown();
    }

    FIXED_FONT latin;
    FIXED_FONT hangul;
};

TEST_F(LanguageFonts, ALanguageMayNameTheFontOfEveryText)
{
    write_file(root / "a" / "b" / "data" / "language_fonts.cfg", "Korean\n\t36\nKlingon\n\t39\n");
    EXPECT_EQ(get_font(1), &latin);

    ASSERT_TRUE(load_language("Korean", "LANGNAME: Korean\n"));
    for (int32_t index : {0, 1, 21, 38})
        EXPECT_EQ(get_font(index), &hangul) << index;

    // A language without an entry drops the override.
    ASSERT_TRUE(load_language("English", "LANGNAME: English\n"));
    EXPECT_EQ(get_font(1), &latin);

    // An index outside the table gives no font, whatever the file says.
    ASSERT_TRUE(load_language("Klingon", "LANGNAME: Klingon\n"));
    EXPECT_EQ(get_font(1), nullptr);
    FONT_SPEC look;
    EXPECT_EQ(get_text_width(RAW_STRING("abc"), look, true), 0);
    EXPECT_EQ(get_line_height(look), 0);
}

} // namespace
