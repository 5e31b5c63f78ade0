#include "widgets/menu_item.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"

#include <new>

MENU_ITEM_SOURCE::MENU_ITEM_SOURCE(uint32_t id)
{
    set_value(id_key, TYPED_VALUE::construct_unsigned_long(id));
}

void MENU_ITEM_SOURCE::add_item(const RAW_STRING &text, uint32_t id)
{
    auto *item = new MENU_ITEM;
    item->set_value(MENU_ITEM::text_key, TYPED_VALUE::construct_string(text));
    item->set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(id));
    if (items.add(item) < 0)
        delete item;
}

MENU_ITEM_SOURCE *MENU_ITEM_SOURCE::add_submenu(const RAW_STRING &text, uint32_t id)
{
    auto *submenu = new (std::nothrow) MENU_ITEM_SOURCE(id);
    if (!submenu)
        return nullptr;
    submenu->set_value(MENU_ITEM::text_key, TYPED_VALUE::construct_string(text));
    if (items.add(submenu) < 0) {
        delete submenu;
        return nullptr;
    }
    return submenu;
}
