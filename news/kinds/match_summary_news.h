// A played match as the newspapers tell it to a manager.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class RAW_STRING;

class MATCH_SUMMARY_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 412;

    // The translated phrase for a goal's description flags ("a powerful close range
    // header"), replacing whatever the text held. The phrase holds no placeholders; a
    // caller that wants it inside a sentence builds it in a text of its own and appends it.
    static void describe_goal(uint32_t flags, RAW_STRING &text);
};
