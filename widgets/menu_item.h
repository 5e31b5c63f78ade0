// One item of a menu; it keeps its contents as properties.
#pragma once

#include "foundation/del_array.h"
#include "foundation/property_list.h"
#include "foundation/reference_counted.h"

#include <cstdint>

class RAW_STRING;

class MENU_ITEM : public PROPERTY_LIST
{
public:
    // The item's text and the id it answers when it is chosen.
    static constexpr uint32_t text_key = 0x74657874u; // 'text'
    static constexpr uint32_t id_key = 0x69642020u;   // 'id  '
};

// The items a menu or popup offers, in order; it owns them. A source shared by several
// holders is counted: each holder takes a reference and gives it back when done.
class MENU_ITEM_SOURCE : public MENU_ITEM, public REFERENCE_COUNTED
{
public:
    MENU_ITEM_SOURCE() = default;
    // A source that answers the id itself, as a submenu does when chosen.
    explicit MENU_ITEM_SOURCE(uint32_t id);

    // Appends an item with the text and the id.
    void add_item(const RAW_STRING &text, uint32_t id);
    // Appends an empty submenu with the text and the id, and answers it; the source owns it.
    MENU_ITEM_SOURCE *add_submenu(const RAW_STRING &text, uint32_t id);
    int32_t count_items() const { return items.get_count(); }
    // Outside 0 .. count - 1 the out-of-bounds warning and none.
    const MENU_ITEM *get_item(int32_t index) const { return items.get(index); }

private:
    DEL_STEP_ARRAY<MENU_ITEM *, int32_t, 4> items;
};
