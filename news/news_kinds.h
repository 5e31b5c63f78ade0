// The registry of news kinds: the one place where a 16-bit news type id becomes an item.
// The ids bind saved games and the messages between host and clients, so they are fixed
// here once, each with the class and category of its kind.
#pragma once

#include <cstdint>

class NEWS_ITEM;

struct NEWS_KIND_ROW
{
    uint16_t type_id;
    const char *class_name;
    uint8_t category;
    // Makes an empty item of the kind; a null maker makes none.
    NEWS_ITEM *(*make)();
};

// The 123 listed kinds in type id order; none outside 0 .. news_kind_count - 1.
inline constexpr int32_t news_kind_count = 123;
const NEWS_KIND_ROW *get_news_kind_row(int32_t index);
// The row of the type id, or none when no kind has the id.
const NEWS_KIND_ROW *find_news_kind_row(uint16_t type_id);

// A new empty item of the kind that has the type id, for the caller to own and read into;
// none for an id no kind has (0 included), a row without a maker, or when memory runs out.
NEWS_ITEM *create_news_item(uint16_t type_id);

// Tests only: a maker consulted for the ids that no row lists; null removes it.
using TEST_NEWS_KIND_MAKER = NEWS_ITEM *(*)(uint16_t type_id);
void set_test_news_kind_maker(TEST_NEWS_KIND_MAKER maker);
