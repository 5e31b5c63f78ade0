// The news items of the game and the short lists of recent items that records keep.
#pragma once

#include "foundation/del_array.h"
#include "foundation/filterable.h"

#include <cstdint>

class DATA_STREAM;
class PERSON;
class RAW_STRING;

class NEWS_ITEM : public FILTERABLE
{
public:
    NEWS_ITEM() = default;
    NEWS_ITEM(const NEWS_ITEM &) = delete;
    NEWS_ITEM &operator=(const NEWS_ITEM &) = delete;
    ~NEWS_ITEM() override = default;

    // What the news filters test: 'news'.
    uint32_t get_kind() const override { return news_kind; }
    static constexpr uint32_t news_kind = 0x6E657773u; // 'news'

    int32_t get_serial_id() const { return serial_id; }
    void set_serial_id(int32_t id) { serial_id = id; }
    // Bit 0: the item has been read.
    uint32_t get_flags() const { return flags; }
    void set_flags(uint32_t value) { flags = value; }
    bool is_read() const { return (flags & read_flag) != 0; }
    static constexpr uint32_t read_flag = 0x01;

    // The kind's news type id and its category (0-6).
    virtual uint16_t type_id() const = 0;
    virtual uint8_t category() const = 0;
    // The headline (part 0) or the body (part 1), as the viewer sees it.
    virtual bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const { return false; }
    // The kind's own fields, after the common ones.
    virtual bool write_kind_data(DATA_STREAM &stream) const { return false; }
    virtual bool read_kind_data(DATA_STREAM &stream) { return false; }

private:
    int32_t serial_id = 0;
    uint32_t flags = 0;
};

// Recent news of one record; it owns its items.
class NEWS_ITEM_LOOP_ARRAY : public DEL_STEP_ARRAY<NEWS_ITEM *, int16_t, 8>
{
public:
    NEWS_ITEM_LOOP_ARRAY() = default;
};
