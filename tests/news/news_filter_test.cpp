#include "../foundation/byte_stream.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "game/widget_classes.h"
#include "news/news_filter.h"
#include "news/news_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

class TEST_NEWS : public NEWS_ITEM
{
public:
    explicit TEST_NEWS(uint8_t kind_category) : kind_category(kind_category) {}
    uint16_t type_id() const override { return 0; }
    uint8_t category() const override { return kind_category; }

    uint8_t kind_category;
};

class OTHER_ITEM : public FILTERABLE
{
public:
    uint32_t get_kind() const override { return code("natn"); }
};

class NewsFilter : public testing::Test
{
protected:
    // As at start-up: the news filter's record before the other kinds'.
    static void SetUpTestSuite() { register_filter_classes(); }
};

// "Cups", editable, with the rules "category 0" and "not category 3", as
// write_persistent stores it.
const BYTES stored = {
    0x73, 0x77, 0x65, 0x6E,                           // 'news'
    0x74, 0x6C, 0x69, 0x66,                           // 'filt'
    0x04, 0x00, 0x00, 0x00,                           // name: 4 characters
    'C',  0,    'u',  0,    'p',  0,    's', 0, 0, 0, // as 16-bit values, then a zero
    0x00, 0x00, 0x00, 0x00,                           // second text: empty
    0x01,                                             // editable
    0x02, 0x00, 0x00, 0x00,                           // two rules
    0x72, 0x66, 0x63, 0x6E, 0x00, 0x00,               // 'ncfr': category 0, negate 0
    0x72, 0x66, 0x63, 0x6E, 0x03, 0x01,               // 'ncfr': category 3, negate 1
};

std::unique_ptr<PERSISTENT> read_back(const BYTES &bytes)
{
    BYTE_STREAM in(1, bytes);
    return std::unique_ptr<PERSISTENT>(read_persistent(in));
}

TEST_F(NewsFilter, IsStoredWithItsRulesAndReadBackWithModeZero)
{
    NEWS_FILTER filter(RAW_STRING("Cups"), 1, 1);
    filter.add_rule(new NEWS_CATEGORY_FILTER_RULE(0));
    auto *negated = new NEWS_CATEGORY_FILTER_RULE(3);
    negated->negate = 1;
    filter.add_rule(negated);
    BYTE_STREAM out;
    ASSERT_TRUE(write_persistent(filter, out));
    EXPECT_EQ(out.bytes, stored);

    const std::unique_ptr<PERSISTENT> read = read_back(stored);
    auto *news_filter = dynamic_cast<NEWS_FILTER *>(read.get());
    ASSERT_NE(news_filter, nullptr);
    // The mode has no place in the stored form: a filter read back takes any one rule.
    EXPECT_EQ(news_filter->get_mode(), 0);
    EXPECT_EQ(text_of(news_filter->get_name()), "Cups");
    EXPECT_EQ(news_filter->get_editable(), 1);
    ASSERT_EQ(news_filter->get_rule_count(), 2);
    BYTE_STREAM again;
    ASSERT_TRUE(write_persistent(*news_filter, again));
    EXPECT_EQ(again.bytes, stored);

    // Built with mode 1 it passed only news of category 0; read back, the negated rule
    // lets every other category through as well.
    const FILTER_CONTEXT context;
    EXPECT_FALSE(filter.matches(TEST_NEWS(2), context));
    EXPECT_TRUE(news_filter->matches(TEST_NEWS(2), context));
    EXPECT_TRUE(news_filter->matches(TEST_NEWS(0), context));
}

TEST_F(NewsFilter, AShortOrStrangeStreamIsNotAFilter)
{
    for (size_t length = 0; length < stored.size(); ++length)
        EXPECT_EQ(read_back(BYTES(stored.begin(), stored.begin() + length)), nullptr) << length;

    BYTES unknown = stored;
    unknown[37] = 'x'; // the second rule's code becomes 'ncfx'
    EXPECT_EQ(read_back(unknown), nullptr);
    BYTES negative = stored;
    negative[30] = 0x80; // the rule count's top byte: a negative count
    EXPECT_EQ(read_back(negative), nullptr);

    // Read by the filter itself, the rules before the failure stay.
    NEWS_FILTER filter;
    BYTE_STREAM in(1, BYTES(stored.begin() + 8, stored.end() - 1));
    EXPECT_FALSE(filter.unpack(in));
    EXPECT_EQ(filter.get_rule_count(), 1);
}

TEST_F(NewsFilter, TheCategoryRuleTakesOnlyNewsOfItsCategory)
{
    const struct
    {
        uint8_t category;
        uint8_t negate;
        uint8_t item;
        bool accepted;
    } cases[] = {
        {4, 0, 4, true},
        {4, 0, 5, false},
        {4, 1, 4, false},
        {4, 1, 5, true},
    };
    const FILTER_CONTEXT context;
    for (const auto &c : cases) {
        NEWS_CATEGORY_FILTER_RULE rule(c.category);
        rule.negate = c.negate;
        EXPECT_EQ(rule.matches(TEST_NEWS(c.item), context), c.accepted) << int(c.item) << int(c.negate);
        NEWS_CATEGORY_FILTER_RULE copy;
        copy.copy_from(rule);
        EXPECT_EQ(copy.matches(TEST_NEWS(c.item), context), c.accepted);
    }
    NEWS_CATEGORY_FILTER_RULE negated(4);
    negated.negate = 1;
    EXPECT_FALSE(negated.matches(OTHER_ITEM(), context));
    EXPECT_EQ(NEWS_FILTER().create_rule(code("ncfx")), nullptr);
}

} // namespace
