// The catalogue check every news family's kinds go through: written with its type id,
// rebuilt by the registry, read, written again to the same bytes, its headline and body
// built with no placeholder left, and a stream one byte short refused.
#pragma once

#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "news/news_item.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace news_text_fixture {

inline void check_catalogue_item(const NEWS_ITEM &item, uint8_t category)
{
    const uint16_t id = item.type_id();
    BYTE_STREAM out;
    ASSERT_TRUE(out.write_unsigned_short(id));
    ASSERT_TRUE(item.write(out)) << id;
    BYTE_STREAM in(1, out.bytes);
    uint16_t read_id = 0;
    ASSERT_TRUE(in.read_short(read_id));
    const std::unique_ptr<NEWS_ITEM> copy(create_news_item(read_id));
    ASSERT_NE(copy.get(), nullptr) << id;
    EXPECT_EQ(copy->category(), category);
    ASSERT_TRUE(copy->read(in)) << id;
    EXPECT_TRUE(in.at_end()) << id;
    BYTE_STREAM again;
    ASSERT_TRUE(again.write_unsigned_short(id));
    ASSERT_TRUE(copy->write(again));
    EXPECT_EQ(again.bytes, out.bytes) << id;
    for (int32_t part : {0, 1}) {
        RAW_STRING text;
        EXPECT_TRUE(copy->build_text(nullptr, text, part)) << id;
        EXPECT_FALSE(plain(text).empty()) << id << " part " << part;
        EXPECT_FALSE(has_placeholder(plain(text))) << id << " part " << part << ": " << plain(text);
    }
    // A cut stream fails to read.
    std::vector<uint8_t> cut(out.bytes.begin(), out.bytes.end() - 1);
    BYTE_STREAM short_in(1, cut);
    ASSERT_TRUE(short_in.read_short(read_id));
    const std::unique_ptr<NEWS_ITEM> broken(create_news_item(read_id));
    EXPECT_FALSE(broken->read(short_in)) << id;
}

} // namespace news_text_fixture
