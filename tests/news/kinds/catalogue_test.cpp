// The catalogue walked from the registry: every kind, as a new item, is written
// with its type id, rebuilt, read, written again to the same bytes and refused one byte
// short. The family tests put their set-up items and texts through the same check.
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(NewsCatalogue, EveryBuiltKindStreamsBackAsANewItem)
{
    const news_text_fixture::NEWS_TEXT_WORLD world;
    int32_t built = 0;
    for (int32_t i = 0; i < news_kind_count; ++i) {
        const NEWS_KIND_ROW &row = *get_news_kind_row(i);
        const std::unique_ptr<NEWS_ITEM> item(create_news_item(row.type_id));
        if (!item)
            continue;
        ++built;
        BYTE_STREAM out;
        ASSERT_TRUE(out.write_unsigned_short(row.type_id));
        EXPECT_TRUE(item->write(out)) << row.class_name;
        BYTE_STREAM in(1, out.bytes);
        uint16_t id = 0;
        ASSERT_TRUE(in.read_short(id));
        const std::unique_ptr<NEWS_ITEM> copy(create_news_item(id));
        ASSERT_NE(copy, nullptr) << row.class_name;
        EXPECT_TRUE(copy->read(in)) << row.class_name;
        EXPECT_TRUE(in.at_end()) << row.class_name;
        BYTE_STREAM again;
        ASSERT_TRUE(again.write_unsigned_short(id));
        EXPECT_TRUE(copy->write(again)) << row.class_name;
        EXPECT_EQ(again.bytes, out.bytes) << row.class_name;
        std::vector<uint8_t> cut(out.bytes.begin(), out.bytes.end() - 1);
        BYTE_STREAM short_in(1, cut);
        ASSERT_TRUE(short_in.read_short(id));
        EXPECT_FALSE(std::unique_ptr<NEWS_ITEM>(create_news_item(id))->read(short_in)) << row.class_name;
    }
    EXPECT_EQ(built, news_kind_count);
}
