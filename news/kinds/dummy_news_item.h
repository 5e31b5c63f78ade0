// Stands for a news serial id where an item is expected; it has no text, data or action.
#pragma once

#include "news/news_item.h"

#include <cstdint>

class DUMMY_NEWS_ITEM : public NEWS_ITEM
{
public:
    DUMMY_NEWS_ITEM() = default;
    explicit DUMMY_NEWS_ITEM(int32_t serial_id) { set_serial_id(serial_id); }

    uint16_t type_id() const override { return 0; }
    uint8_t category() const override { return 0; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override { return false; }
    bool write_kind_data(DATA_STREAM &stream) const override { return false; }
    bool read_kind_data(DATA_STREAM &stream) override { return false; }
};
