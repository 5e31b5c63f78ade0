// Column headings: the face of their place in the row, the sort mark of their rank (an
// arrow for the first sort column, the rank plus one for the others, nothing unsorted)
// and the 'sort' a click posts with the column. No skin is loaded: the shared heading
// looks would keep its borders for the table tests after them.
#include "widgets/column_heading.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "platform/outline_font.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes each text it draws.
class NOTING_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 9; }
    int16_t line_height() const override { return 11; }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 5); }
    // The text is noted in drawing order and nothing is painted, so the tests compare words and
    // not pixels.
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &text, FONT_CELL_CALLBACK) override
    {
        drawn.push_back(text_of(text));
        return false;
    }
    std::vector<std::string> drawn;
};

// One noting font stands in for the whole font table, and a recording screen is the heading's
// parent. What the heading writes is therefore found in the font, and what it posts is found in
// the screen.
class ColumnHeading : public testing::Test
{
protected:
    void SetUp() override
    {
        // Filling every number means the tests need not know which font the heading picks.
        for (int32_t i = 0; i < FONT_TABLE::font_count; ++i)
            FONT_TABLE::set_font(i, &font);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 640, 480));
        heading = new COLUMN_HEADING;
        heading->set_rectangle(RECTANGLE(10, 10, 120, 22));
        heading->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("Age")));
        screen.add_child(heading, true, -1);
        screen.send_init();
    }
    void TearDown() override
    {
        // Deferred deletions are carried out while the fonts are still in the table.
        screen.delete_deferred();
        // The table holds plain pointers to a member of this fixture, which would dangle in later
        // tests if they were left there.
        for (int32_t i = 0; i < FONT_TABLE::font_count; ++i)
            FONT_TABLE::set_font(i, nullptr);
    }
    // The texts one drawing of the heading writes.
    std::vector<std::string> drawn()
    {
        // Cleared first, so the result holds one drawing only. The image is larger than needed:
        // the heading ends at 130 across and 32 down.
        font.drawn.clear();
        IMAGE image;
        image.create(200, 50, COLOUR(0xFFFFFFFFu));
        heading->draw(image);
        return font.drawn;
    }
    std::string face() const { return text_of(heading->get_state_images().get_name()); }

    // Declared before the screen and so destroyed after it, as members go in reverse order.
    NOTING_FONT font;
    RECORDING<SCREEN, code("hscn")> screen;
    COLUMN_HEADING *heading = nullptr;
};

} // namespace

TEST_F(ColumnHeading, TheOnlyHeadingOfARowEndsWithTheLastFace)
{
    EXPECT_EQ(face(), "table/heading/normal");
    heading->set_property(COLUMN_HEADING::first_column_key, TYPED_VALUE::construct_long(0));
    EXPECT_EQ(face(), "table/heading/first") << "any value places it";
    // The heading now has both marks, and the last face replaces the first.
    heading->set_property(COLUMN_HEADING::last_column_key, TYPED_VALUE::construct_long(1));
    EXPECT_EQ(face(), "table/heading/last");
}

TEST_F(ColumnHeading, TheRankShowsAnArrowANumberOrNothing)
{
    // Ranks count from 0 and the number drawn is one more, so rank 2 writes "3". Rank 0 shows its
    // icon but adds no text, because the arrow is a picture. The two large ranks count as
    // unsorted.
    const struct
    {
        int32_t rank;
        bool icon;
        std::vector<std::string> texts;
    } cases[] = {
        {0, true, {"Age"}},
        {1, true, {"Age", "2"}},
        {2, true, {"Age", "3"}},
        {10000, false, {"Age"}},
        {100001, false, {"Age"}},
    };
    EXPECT_FALSE(heading->is_icon_shown()) << "unsorted at first";
    // The cases share one heading, so 10000 coming after 2 also shows that an earlier number goes
    // away.
    for (const auto &c : cases) {
        heading->set_property(COLUMN_HEADING::sort_order_key, TYPED_VALUE::construct_long(c.rank));
        EXPECT_EQ(heading->is_icon_shown(), c.icon) << c.rank;
        EXPECT_EQ(drawn(), c.texts) << c.rank;
    }
    // The last case left the heading unsorted, so it is put back to first rank. The arrow is
    // descending until the ascending key is set.
    heading->set_property(COLUMN_HEADING::sort_order_key, TYPED_VALUE::construct_long(0));
    EXPECT_EQ(text_of(heading->get_icon_look().get_name()), "icons/sort_descending");
    heading->set_property(COLUMN_HEADING::ascending_key, TYPED_VALUE::construct_bool(true));
    EXPECT_EQ(text_of(heading->get_icon_look().get_name()), "icons/sort_ascending");
}

TEST_F(ColumnHeading, AClickPostsSortWithTheColumn)
{
    heading->set_property(COLUMN_HEADING::column_key, TYPED_VALUE::construct_long(3));
    EVENT click(code("clic"));
    // The handler is called directly, and its true result says that the heading took the click.
    EXPECT_TRUE(heading->handle_event(code("clic"), click));
    // The click becomes a new event of another type, which is counted at the parent screen.
    ASSERT_EQ(screen.count(COLUMN_HEADING::sort_type), 1) << "it rises from the heading";
    // The key ends in a blank because codes are four characters long.
    EXPECT_EQ(screen.last(COLUMN_HEADING::sort_type)->get_value(code("col ")).get_long(), 3);
}
