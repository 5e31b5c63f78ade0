// The news filter of the short news lists, whose rules every item must pass.
#pragma once

#include "foundation/array.h"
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
    // 'snfr' a rule of no saved filters at index 0; none for any other code.
    FILTER_RULE *create_rule(uint32_t rule_type) const override;

    static constexpr uint32_t item_kind = 0x736D706Eu; // 'smpn'
};

using SAVED_FILTER_LIST = ARRAY<FILTER *, int32_t>;

// Filters nothing: it carries the manager's saved news filters, which it does not own,
// and the position of the one in use, for its panel to offer. Nothing of it is written:
// a rule read back keeps its list and index.
class SIMPLE_NEWS_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x736E6672u; // 'snfr'

    SIMPLE_NEWS_FILTER_RULE() : FILTER_RULE(1) {}
    SIMPLE_NEWS_FILTER_RULE(SAVED_FILTER_LIST *filters, int32_t selected)
        : FILTER_RULE(1), filters(filters), selected(selected)
    {
    }

    uint32_t get_rule_type() const override { return rule_type; }
    bool pack(DATA_STREAM &stream) const override { return true; }
    bool unpack(DATA_STREAM &stream) override { return true; }
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override { return true; }
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    void copy_from(const FILTER_RULE &other) override {}

    SAVED_FILTER_LIST *filters = nullptr;
    int32_t selected = 0;
};
