#include "platform/os_menu.h"

#include <new>

namespace {

// The list does not own its menus: each menu leaves it from its own destructor.
ARRAY<BASE_OS_MENU *, int16_t> &menu_list()
{
    static auto *menus = new ARRAY<BASE_OS_MENU *, int16_t>;
    return *menus;
}

} // namespace

BASE_OSM_ITEM::BASE_OSM_ITEM(const RAW_STRING &text, uint8_t group, uint32_t value)
    : text(text), group(group), value(value)
{
}

BASE_OS_MENU::BASE_OS_MENU()
{
    // The language table drops a text in angle brackets as a note: an untranslated title
    // keeps the text as it stands.
    title.translate("<No Title Set>", 0);
    if (title.get_length() == 0)
        title = RAW_STRING("<No Title Set>");
    const int16_t before = menu_list().get_count();
    menu_list().add(this);
    registered = menu_list().get_count() != before ? 1 : 0;
}

BASE_OS_MENU::~BASE_OS_MENU()
{
    if (registered) {
        ARRAY<BASE_OS_MENU *, int16_t> &menus = menu_list();
        for (int32_t i = menus.get_count() - 1; i >= 0; --i) {
            if (menus.get(i) == this) {
                menus.remove(i, false, true);
                break;
            }
        }
    }
    clear_items();
}

int16_t BASE_OS_MENU::count_menus()
{
    return menu_list().get_count();
}

BASE_OS_MENU *BASE_OS_MENU::get_menu(int32_t index)
{
    return menu_list().get(index);
}

void BASE_OS_MENU::append(BASE_OSM_ITEM *item)
{
    if (item && items.add(item) < 0)
        delete item;
}

void OS_MENU::add_separator()
{
    append(new (std::nothrow) OSM_ITEM(RAW_STRING(), 0, 0));
}

void OS_MENU::add_item(const RAW_STRING &text, int32_t command, uint8_t group, int32_t flags, uint32_t value)
{
    auto *item = new (std::nothrow) OSM_ITEM(text, group, value);
    if (!item)
        return;
    item->set_ticked((flags & ticked_flag) != 0);
    item->set_enabled((flags & disabled_flag) == 0);
    append(item);
}
