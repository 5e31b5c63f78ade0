/*
 * Checks the table of news kinds and the function that builds an item from a type id. The tests
 * hold each built item to the id and category of its row, build the family base classes through
 * small templates, and pass an item through a stream to a rebuilt copy. A kind of the tests' own
 * joins in through a maker hook, which outlives the test that sets it, so the fixture clears it
 * after each one.
 */
#include "../foundation/byte_stream.h"

#include "news/news_item_bases.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// A kind of the tests' own under an id that no kind has: a byte and a 16-bit value.
class TEST_KIND : public NEWS_ITEM
{
public:
    // This id must stay out of the table. The first test expects it to make nothing, and the hook
    // is not asked for an id that is listed.
    static constexpr uint16_t kind = 17;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_records; }
    // Three bytes, the level and then the amount. read_kind_data must take them in the same order,
    // and each stops at the first step that fails.
    bool write_kind_data(DATA_STREAM &stream) const override
    {
        return stream.write_char(level) && stream.write_short(amount);
    }
    bool read_kind_data(DATA_STREAM &stream) override
    {
        return stream.read_char(level) && stream.read_short(amount);
    }

    uint8_t level = 0;
    int16_t amount = 0;
};

// Null for any other id, so the hook adds just this one kind. The caller owns the new item.
NEWS_ITEM *make_test_kind(uint16_t type_id)
{
    return type_id == TEST_KIND::kind ? new TEST_KIND : nullptr;
}

class NewsKinds : public testing::Test
{
protected:
    // Runs even when a failed assertion ends the test early, so the hook never reaches the next
    // test.
    void TearDown() override { set_test_news_kind_maker(nullptr); }
};

// Each family answers the category and 16-bit value that its kinds share.
template <class BASE> class FAMILY : public BASE
{
public:
    // No row has the id 0. The families test reads only the category and the value, never this id.
    uint16_t type_id() const override { return 0; }
};
// For the bases whose category is left to their kinds. The 1 expected for them in the table below
// comes from here, so those rows really test only the value.
template <class BASE> class FAMILY_WITH_CATEGORY : public BASE
{
public:
    uint16_t type_id() const override { return 0; }
    uint8_t category() const override { return 1; }
};

} // namespace

TEST_F(NewsKinds, NoKindHasTheIdsBetweenTheFamilies)
{
    // Ids from the gaps between listed kinds, with both ends of the 16-bit range. The unique_ptr
    // frees an item should one be made after all.
    for (uint16_t id : {0, 17, 99, 220, 601, 1005, 1401, 65535})
        EXPECT_EQ(std::unique_ptr<NEWS_ITEM>(create_news_item(id)).get(), nullptr) << id;
    EXPECT_EQ(find_news_kind_row(0), nullptr);
    // The valid positions run from 0 to news_kind_count - 1; these two lie just outside.
    EXPECT_EQ(get_news_kind_row(-1), nullptr);
    EXPECT_EQ(get_news_kind_row(news_kind_count), nullptr);
}

TEST_F(NewsKinds, EveryBuiltKindAnswersItsRowsIdAndCategory)
{
    std::set<uint16_t> ids;
    // Starting from 0 with a strict comparison, the first id must be at least 1, and a repeated id
    // fails as surely as one out of order.
    uint16_t previous = 0;
    for (int32_t i = 0; i < news_kind_count; ++i) {
        const NEWS_KIND_ROW &row = *get_news_kind_row(i);
        EXPECT_GT(row.type_id, previous) << "rows in type id order, each id once: " << row.class_name;
        previous = row.type_id;
        ids.insert(row.type_id);
        EXPECT_LE(row.category, NEWS_ITEM::category_discipline) << row.class_name;
        // Compared by address: the search must give the table's own row, not merely an equal one.
        EXPECT_EQ(find_news_kind_row(row.type_id), &row);
        const std::unique_ptr<NEWS_ITEM> item(create_news_item(row.type_id));
        // An item comes exactly when the row has a maker. With the assertion below, every row must
        // have one.
        EXPECT_EQ(item != nullptr, row.make != nullptr) << row.class_name;
        // Every one of the kinds is built.
        ASSERT_NE(item, nullptr) << row.class_name;
        EXPECT_EQ(item->type_id(), row.type_id) << row.class_name;
        EXPECT_EQ(item->category(), row.category) << row.class_name;
        EXPECT_EQ(item->get_serial_id(), 0) << row.class_name;
        EXPECT_EQ(item->status(), NEWS_ITEM::no_response) << row.class_name;
        EXPECT_EQ(item->get_flags(), NEWS_ITEM::changed_flag | NEWS_ITEM::listed_flag) << row.class_name;
    }
    // The ids rise strictly, so this is also the number of rows. Adding or removing a kind means
    // changing it.
    EXPECT_EQ(ids.size(), 123u);
}

TEST_F(NewsKinds, TheFamiliesFixTheirCategoriesAndValues)
{
    const struct
    {
        const char *family;
        std::unique_ptr<NEWS_ITEM> item;
        uint8_t category;
        int16_t value;
    } cases[] = {
        {"COMP_NEWS_ITEM", std::make_unique<FAMILY<COMP_NEWS_ITEM>>(), 0, -1},
        {"GAME_NEWS_ITEM", std::make_unique<FAMILY<GAME_NEWS_ITEM>>(), 1, -1},
        {"TRANSFER_NEWS_ITEM", std::make_unique<FAMILY<TRANSFER_NEWS_ITEM>>(), 2, -1},
        {"CONTRACT_NEWS_ITEM", std::make_unique<FAMILY<CONTRACT_NEWS_ITEM>>(), 3, -1},
        {"MEDIA_NEWS_ITEM", std::make_unique<FAMILY<MEDIA_NEWS_ITEM>>(), 4, -1},
        {"RECORDS_NEWS_ITEM", std::make_unique<FAMILY<RECORDS_NEWS_ITEM>>(), 5, -1},
        {"MANAGER_NEWS_ITEM", std::make_unique<FAMILY<MANAGER_NEWS_ITEM>>(), 2, 0},
        {"CLUB_FINANCE_NEWS_ITEM", std::make_unique<FAMILY<CLUB_FINANCE_NEWS_ITEM>>(), 1, 0},
        {"BOARD_REQUEST_NEWS_ITEM", std::make_unique<FAMILY<BOARD_REQUEST_NEWS_ITEM>>(), 1, 0},
        {"DISPUTE_NEWS_ITEM", std::make_unique<FAMILY_WITH_CATEGORY<DISPUTE_NEWS_ITEM>>(), 1, 0},
        {"NEWS_ITEM_WITH_NOTE", std::make_unique<FAMILY_WITH_CATEGORY<NEWS_ITEM_WITH_NOTE>>(), 1, -1},
        {"DISCIPLINE_NEWS_ITEM", std::make_unique<FAMILY<DISCIPLINE_NEWS_ITEM>>(), 6, -1},
        {"FINE_NEWS_ITEM", std::make_unique<FAMILY_WITH_CATEGORY<FINE_NEWS_ITEM>>(), 1, 0},
        {"AWOL_NEWS_ITEM", std::make_unique<FAMILY<AWOL_NEWS_ITEM>>(), 2, 0},
        {"COACH_NEWS_ITEM", std::make_unique<FAMILY<COACH_NEWS_ITEM>>(), 2, 0},
        {"PHYSIO_NEWS_ITEM", std::make_unique<FAMILY<PHYSIO_NEWS_ITEM>>(), 2, 0},
    };
    // The families share no single default value: some answer -1 and others 0, so a base moved
    // under another parent can fail here on the value alone.
    for (const auto &c : cases) {
        EXPECT_EQ(c.item->category(), c.category) << c.family;
        EXPECT_EQ(c.item->value_16(), c.value) << c.family;
    }
}

TEST_F(NewsKinds, AnItemWrittenWithItsIdIsRebuiltAsACopy)
{
    // Must be set before create_news_item is asked for the free id.
    set_test_news_kind_maker(make_test_kind);
    TEST_KIND original;
    QV_DATE date;
    date.set_date_and_time(1945, 3, 10, 2004, 0);
    original.set_date(date);
    original.set_serial_id(812);
    original.set_status(NEWS_ITEM::response_optional);
    original.set_response_window(1);
    // The copy must end with exactly this flag, so the changed and listed flags that a newly built
    // item starts with must not remain in it.
    original.set_flags(NEWS_ITEM::read_flag);
    original.level = 9;
    // Negative and too large for one byte, so a lost sign or a cut to 8 bits would show in the
    // copy.
    original.amount = -300;

    // As the news process sends it: the type id in front of the item.
    BYTE_STREAM out;
    // The item does not write its own id. The reader needs it first, to choose the class whose
    // read takes the rest.
    ASSERT_TRUE(out.write_unsigned_short(original.type_id()));
    ASSERT_TRUE(original.write(out));

    BYTE_STREAM in(1, out.bytes);
    uint16_t type_id = 0;
    ASSERT_TRUE(in.read_short(type_id));
    const std::unique_ptr<NEWS_ITEM> item(create_news_item(type_id));
    ASSERT_NE(item.get(), nullptr);
    ASSERT_TRUE(item->read(in));
    EXPECT_TRUE(in.at_end());
    // A cast to a reference throws when the class is wrong, so the checks below never look at
    // another kind.
    const auto &copy = dynamic_cast<const TEST_KIND &>(*item);
    EXPECT_EQ(copy.get_reserved(), original.get_reserved());
    EXPECT_EQ(copy.get_date().get_value(), original.get_date().get_value());
    EXPECT_EQ(copy.get_serial_id(), 812);
    EXPECT_EQ(copy.status(), NEWS_ITEM::response_optional);
    EXPECT_EQ(copy.get_response_window(), 1);
    EXPECT_EQ(copy.get_flags(), NEWS_ITEM::read_flag);
    EXPECT_EQ(copy.level, 9);
    EXPECT_EQ(copy.amount, -300);

    // The hook never stands in for a listed id, and without it the free id makes nothing.
    for (int32_t i = 0; i < news_kind_count; ++i) {
        const NEWS_KIND_ROW *row = get_news_kind_row(i);
        const std::unique_ptr<NEWS_ITEM> listed(create_news_item(row->type_id));
        ASSERT_NE(listed, nullptr) << row->class_name;
        EXPECT_EQ(listed->type_id(), row->type_id) << row->class_name;
    }
    // Cleared by hand because the next line needs the hook gone; TearDown clearing it again
    // changes nothing.
    set_test_news_kind_maker(nullptr);
    EXPECT_EQ(std::unique_ptr<NEWS_ITEM>(create_news_item(TEST_KIND::kind)).get(), nullptr);
}
