// News that a competition has a new record: the record's kind and, in the text, its
// holder. Its fields are filled by reading.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class COMP_STATS_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 6;

    COMP_STATS_NEWS() = default;

    uint16_t type_id() const override { return kind; }
};
