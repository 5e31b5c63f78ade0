/*
 * Walks the class records of three game filters and checks that they share one pair of codes, so
 * the codes alone cannot tell them apart. Objects made straight from a record differ in item kind
 * and start in mode 1. Creation by codes gives a plain news filter in mode 0 instead.
 */
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "game/widget_classes.h"
#include "game_panels/filters/nation_filter.h"
#include "game_panels/filters/simple_news_filter.h"
#include "game_panels/filters/squad_filter.h"
#include "news/news_filter.h"

#include <gtest/gtest.h>

#include <memory>

TEST(GameFilters, EveryKindSharesTheNewsFiltersRecordCodesAndNeedsEveryRule)
{
    // Registration comes first, because the lookup by codes at the end goes through the registered
    // records.
    register_filter_classes();
    const struct
    {
        const PERSISTANT_CLASS_INFO &record;
        uint32_t item_kind;
    } kinds[] = {
        {NATION_FILTER::get_static_class_info(), code("natn")},
        {SQUAD_FILTER::get_static_class_info(), code("sqad")},
        {SIMPLE_NEWS_FILTER::get_static_class_info(), code("smpn")},
    };
    for (const auto &kind : kinds) {
        EXPECT_EQ(kind.record.get_class_code(), code("news"));
        EXPECT_EQ(kind.record.get_category(), code("filt"));
        const std::unique_ptr<PERSISTENT> made(kind.record.create());
        const auto *filter = dynamic_cast<const FILTER *>(made.get());
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->get_item_kind(), kind.item_kind);
        EXPECT_EQ(filter->get_mode(), 1);
    }
    // A stored filter is made by the first record of the codes: the news filter's.
    const std::unique_ptr<PERSISTENT> stored(create_persistent(code("news"), code("filt")));
    const auto *news = dynamic_cast<const NEWS_FILTER *>(stored.get());
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->get_mode(), 0);
}
