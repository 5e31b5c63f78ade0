// The news filter of the short news lists, whose rules every item must pass.
#pragma once

#include "foundation/class_info.h"
#include "foundation/filter.h"

#include <cstdint>

class SIMPLE_NEWS_FILTER : public FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(filter_class_code, filter_category, "SIMPLE_NEWS_FILTER") {}
        // Every rule must accept an item.
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Every rule must accept an item.
    SIMPLE_NEWS_FILTER() : FILTER(RAW_STRING(), 1, 0) {}
    SIMPLE_NEWS_FILTER(const RAW_STRING &name, int32_t mode, uint8_t editable) : FILTER(name, mode, editable)
    {
    }

    uint32_t get_item_kind() const override { return item_kind; }
    // Its rules come with its panel.
    FILTER_RULE *create_rule(uint32_t rule_type) const override { return nullptr; }

    static constexpr uint32_t item_kind = 0x736D706Eu; // 'smpn'
};
