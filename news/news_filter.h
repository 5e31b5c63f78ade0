// The filters of a human manager's news list, and the rule that takes news of one
// category. A stored filter is always read back as a news filter, which accepts an item
// that any one of its rules accepts.
#pragma once

#include "foundation/class_info.h"
#include "foundation/filter.h"

#include <cstdint>

class NEWS_FILTER : public FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(filter_class_code, filter_category, "NEWS_FILTER") {}
        PERSISTENT *create() const override;
    };
    // Registered at start-up before any other filter kind's record.
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    NEWS_FILTER() = default;
    NEWS_FILTER(const RAW_STRING &name, int32_t mode, uint8_t editable) : FILTER(name, mode, editable) {}

    uint32_t get_item_kind() const override { return item_kind; }
    // 'ncfr' a category rule; the club, status and text rules come with their panels.
    FILTER_RULE *create_rule(uint32_t rule_type) const override;

    static constexpr uint32_t item_kind = 0x6E657773u; // 'news'
};

// Accepts the news of its category, or with negate set every other news.
class NEWS_CATEGORY_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x6E636672u; // 'ncfr'

    NEWS_CATEGORY_FILTER_RULE() : FILTER_RULE(0) {}
    explicit NEWS_CATEGORY_FILTER_RULE(uint8_t category) : FILTER_RULE(0), category(category) {}

    uint32_t get_rule_type() const override { return rule_type; }
    // The category byte, then the negate byte.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // Anything but a news item is refused.
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    void copy_from(const FILTER_RULE &other) override;

    uint8_t category = 0;
    uint8_t negate = 0;
};
