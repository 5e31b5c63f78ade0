// Wrapped texts with links: the hot spots the wrap records for each stretch of link
// markup, and the character cells of the edit box's text.
#include "widgets/clickable_text.h"

#include "text_helpers.h"

#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/outline_font.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character advances 6 pixels and inks 5, a blank inks nothing; lines are 14 high.
class INK_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 12; }
    int16_t line_height() const override { return 14; }
    int16_t text_width(const RAW_STRING &text, uint8_t whole_advances) const override
    {
        const int32_t n = text.get_length();
        if (n == 0 || whole_advances)
            return int16_t(n * 6);
        return int16_t((n - 1) * 6 + (text.get_char(n - 1) == ' ' ? 0 : 5));
    }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        return false;
    }
};

constexpr int16_t font_number = 3;

PROPERTY_LIST link_to(const char (&action)[5])
{
    return PROPERTY_LIST(code("clke"), TYPED_VALUE::construct_unsigned_long(code(action)));
}

class ClickableText : public testing::Test
{
protected:
    void SetUp() override { FONT_TABLE::set_font(font_number, &font); }
    void TearDown() override { FONT_TABLE::set_font(font_number, nullptr); }

    static void prepare(CLICKABLE_TEXT &text, uint32_t alignment)
    {
        text.get_font().font = font_number;
        text.set_alignment(TEXT_ALIGN_FLAGS(alignment));
    }
    static std::vector<std::string> lines(const CLICKABLE_TEXT &text)
    {
        std::vector<std::string> seen;
        for (int32_t i = 0; i < text.get_line_count(); ++i)
            seen.push_back(text_of(*text.get_line(i)));
        return seen;
    }

    INK_FONT font;
};

constexpr uint32_t top_left = TEXT_ALIGN_FLAGS::top | TEXT_ALIGN_FLAGS::left;

} // namespace

TEST_F(ClickableText, EachLineAStretchSpansGetsAHotSpotOverItsWords)
{
    struct SPOT
    {
        int16_t x, y, width;
    };
    const struct
    {
        const char *before;
        const char *link;
        const char *after;
        int16_t width;
        uint32_t alignment;
        std::vector<std::string> lines;
        std::vector<SPOT> spots;
    } cases[] = {
        // Wrapped after its first word: from that word's left edge to its ink and one
        // pixel more, then from x 0 of the next line to the end of the third word.
        // The blank before a link counts its advance after the ink of what precedes it.
        {"Go to ", "the club ground", ".", 72, top_left, {"Go to the", "club ground."}, {{35, 0, 19}, {0, 14, 66}}},
        // The first word of a wrapped line starts at x 0 of that line.
        {"Go to ", "ground", "", 60, top_left, {"Go to", "ground"}, {{0, 14, 36}}},
        // Centred lines move their hot spots by half the room the line leaves.
        {"Go ", "home", "", 60, TEXT_ALIGN_FLAGS::top | TEXT_ALIGN_FLAGS::centre_x, {"Go home"}, {{17 + 9, 0, 25}}},
        {"Go ", "home", "", 60, TEXT_ALIGN_FLAGS::top | TEXT_ALIGN_FLAGS::right, {"Go home"}, {{17 + 19, 0, 25}}},
        // Placed as the lines are: centred down a box of 30, one line of 14 stands 8 down,
        // and half the pitch less half the ascent more.
        {"Go ", "home", "", 60, TEXT_ALIGN_FLAGS::centre_y | TEXT_ALIGN_FLAGS::left, {"Go home"}, {{17, 8 + 1, 25}}},
    };
    for (const auto &c : cases) {
        CLICKABLE_TEXT text;
        prepare(text, c.alignment);
        RAW_STRING words(c.before);
        words.append(link_text(c.link, link_to("club")));
        words.append_text(c.after);
        text.set_text(words);
        text.wrap(RECTANGLE(0, 0, c.width, 30));
        EXPECT_EQ(lines(text), c.lines) << c.link;
        ASSERT_EQ(text.count_hot_spots(), int32_t(c.spots.size())) << c.link;
        for (int32_t i = 0; i < text.count_hot_spots(); ++i) {
            const HOT_SPOT &spot = *text.get_hot_spot(i);
            EXPECT_EQ(spot.rectangle.left, c.spots[i].x) << c.link << " " << i;
            EXPECT_EQ(spot.rectangle.top, c.spots[i].y) << c.link << " " << i;
            EXPECT_EQ(spot.rectangle.width, c.spots[i].width) << c.link << " " << i;
            EXPECT_EQ(spot.rectangle.height, 14) << c.link << " " << i;
            EXPECT_EQ(spot.properties.get_value(code("clke")).get_unsigned_long(), code("club"));
        }
    }
}

// A link whose words are empty (a team without a name) draws nothing and cannot be
// clicked, and the text after it is still drawn, as is a later link.
TEST_F(ClickableText, AnEmptyLinkLeavesTheRestOfTheText)
{
    const struct
    {
        const char *before;
        const char *link;
        const char *after;
        std::vector<std::string> lines;
        int32_t spots;
    } cases[] = {
        {"Add Edmond Ashwell to ", "", " squad?", {"Add Edmond Ashwell to  squad?"}, 1},
        {"", "", "Squad", {"Squad"}, 1},
        {"Add ", "", "", {"Add "}, 0},
        // A blank before the link's end: the words after it follow.
        {"Add ", "Edmond ", "to the squad?", {"Add Edmond to the squad?"}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.before) + "|" + c.link + "|" + c.after);
        CLICKABLE_TEXT text;
        prepare(text, top_left);
        RAW_STRING words(c.before);
        words.append(link_text(c.link, link_to("team")));
        words.append_text(c.after);
        // A later link keeps its hot spot.
        if (c.spots > 0) {
            words.append_text(" ");
            words.append(link_text("go", link_to("club")));
        }
        text.set_text(words);
        text.wrap(RECTANGLE(0, 0, 400, 30));
        std::vector<std::string> expected = c.lines;
        if (c.spots > 0)
            expected.back() += " go";
        EXPECT_EQ(lines(text), expected);
        ASSERT_EQ(text.count_hot_spots(), c.spots);
        if (c.spots == 0)
            continue;
        const HOT_SPOT &last = *text.get_hot_spot(c.spots - 1);
        EXPECT_EQ(last.properties.get_value(code("clke")).get_unsigned_long(), code("club"));
        // A blank's advance after the ink of what precedes it.
        EXPECT_EQ(last.rectangle.left, int16_t(6 * c.lines.back().size() + 5));
        if (c.spots > 1) {
            EXPECT_EQ(text.get_hot_spot(0)->rectangle.left, 17 + 6);
            EXPECT_GE(text.get_hot_spot(0)->rectangle.width, 6 * 6 + 1);
        }
    }
}

TEST_F(ClickableText, TheHotSpotUnderAPointIsFoundFromTheTextsCorner)
{
    CLICKABLE_TEXT text;
    prepare(text, top_left);
    RAW_STRING words(link_text("Squad", link_to("sqad")));
    words.append_text(" and ");
    words.append(link_text("Fixtures", link_to("fixt")));
    text.set_text(words);
    text.wrap(RECTANGLE(100, 50, 200, 30));
    const POINT origin(100, 50);
    auto action_at = [&](int16_t x, int16_t y) -> uint32_t {
        const HOT_SPOT *spot = text.find_hot_spot(POINT(int16_t(100 + x), int16_t(50 + y)), origin);
        return spot ? spot->properties.get_value(code("clke")).get_unsigned_long() : 0;
    };
    // Squad over 0 to 29, Fixtures from 59 to 107.
    EXPECT_EQ(action_at(0, 0), code("sqad"));
    EXPECT_EQ(action_at(29, 13), code("sqad"));
    EXPECT_EQ(action_at(30, 5), 0u);
    EXPECT_EQ(action_at(58, 5), 0u);
    EXPECT_EQ(action_at(59, 5), code("fixt"));
    EXPECT_EQ(action_at(107, 5), code("fixt"));
    EXPECT_EQ(action_at(108, 5), 0u);
    EXPECT_EQ(action_at(10, 14), 0u);

    // A text without links has none anywhere.
    text.set_text(RAW_STRING("Squad and Fixtures"));
    text.wrap(RECTANGLE(100, 50, 200, 30));
    EXPECT_EQ(text.count_hot_spots(), 0);
    EXPECT_EQ(action_at(0, 0), 0u);
}

TEST_F(ClickableText, BreaksKeepEveryCharactersPlace)
{
    const struct
    {
        const char *text;
        bool multi_line;
        int16_t width;
        std::vector<std::string> lines;
        // Where each line's first character is in the text.
        std::vector<int32_t> starts;
    } cases[] = {
        // Only the last of several blanks before a wrapped word goes.
        {"aaa   bbb", true, 40, {"aaa  ", "bbb"}, {0, 6}},
        // Without wrapping only the text's own breaks start lines.
        {"one two three\nfour", false, 30, {"one two three", "four"}, {0, 14}},
        // Blanks after a break stay on the line before it; a break at the end leaves an
        // empty last line for the caret.
        {"ab\n  cd\n", true, 200, {"ab  ", "cd", ""}, {0, 5, 8}},
        // A word wider than the box that begins the text does not leave an empty line.
        {"overlong word", true, 30, {"overlong", "word"}, {0, 9}},
    };
    for (const auto &c : cases) {
        CLICKABLE_TEXT text;
        prepare(text, top_left);
        bool changed = false;
        text.set_property(code("mlti"), TYPED_VALUE::construct_bool(c.multi_line), changed);
        text.set_text(RAW_STRING(c.text));
        text.wrap(RECTANGLE(0, 0, c.width, 100));
        EXPECT_EQ(lines(text), c.lines) << c.text;
        std::vector<int32_t> starts;
        for (int32_t i = 0; i < text.get_line_count(); ++i)
            starts.push_back(text.get_char_index(i, 0));
        EXPECT_EQ(starts, c.starts) << c.text;
    }
}

TEST_F(ClickableText, EditableCellsAreAdvancesWithACaretCellAtEachLineEnd)
{
    EDITABLE_TEXT text;
    prepare(text, top_left);
    EXPECT_EQ(text.cell_count(), 0);
    EXPECT_EQ(text.get_cell(0), nullptr);
    text.set_text(RAW_STRING("ab\ncde"));
    text.wrap(RECTANGLE(0, 0, 200, 100));
    const struct
    {
        int16_t x, y, width;
    } cells[] = {{0, 0, 6}, {6, 0, 6}, {12, 0, 1}, {0, 14, 6}, {6, 14, 6}, {12, 14, 6}, {18, 14, 1}};
    ASSERT_EQ(text.cell_count(), 7);
    for (int32_t i = 0; i < 7; ++i) {
        const RECTANGLE *cell = text.get_cell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->left, cells[i].x) << i;
        EXPECT_EQ(cell->top, cells[i].y) << i;
        EXPECT_EQ(cell->width, cells[i].width) << i;
        EXPECT_EQ(cell->height, 15) << i;
    }
    EXPECT_EQ(text.get_cell(7), nullptr);
    // A wrap starts the cells again.
    text.set_text(RAW_STRING("x"));
    text.wrap(RECTANGLE(0, 0, 200, 100));
    EXPECT_EQ(text.cell_count(), 2);

    clear_captured_reports();
    EXPECT_EQ(text.get_cell(-1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}
