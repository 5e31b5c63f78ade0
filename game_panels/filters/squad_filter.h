// The filter of the squad lists: its rules take squad members by position or by squad, or
// hide chosen players.
#pragma once

#include "foundation/class_info.h"
#include "foundation/filter.h"

#include <cstdint>

class SQUAD_FILTER : public FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(filter_class_code, filter_category, "SQUAD_FILTER") {}
        // Every rule must accept an item.
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Every rule must accept an item.
    SQUAD_FILTER() : FILTER(RAW_STRING(), 1, 0) {}
    SQUAD_FILTER(const RAW_STRING &name, int32_t mode, uint8_t editable) : FILTER(name, mode, editable) {}

    uint32_t get_item_kind() const override { return item_kind; }
    // The position ('psfr'), squad ('sqfr') and hide-player ('vpfr') rules come with their
    // panels.
    FILTER_RULE *create_rule(uint32_t rule_type) const override { return nullptr; }

    static constexpr uint32_t item_kind = 0x73716164u; // 'sqad'
};
