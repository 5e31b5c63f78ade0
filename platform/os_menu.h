// The model of the menus a window's menu bar would carry: each menu has a title and a list
// of items, and every menu made enters one process-wide list of menus until it is deleted.
// No native menu is built from the model on this platform: the menus are data only.
#pragma once

#include "foundation/del_array.h"
#include "foundation/raw_string.h"

#include <cstdint>

class BASE_OSM_ITEM
{
public:
    BASE_OSM_ITEM(const RAW_STRING &text, uint8_t group, uint32_t value);
    virtual ~BASE_OSM_ITEM() = default;

    virtual void set_enabled(bool flag) { enabled = flag ? 1 : 0; }
    virtual uint8_t is_enabled() const { return enabled; }
    virtual void set_ticked(bool flag) { ticked = flag ? 1 : 0; }
    virtual uint8_t is_ticked() const { return ticked; }
    virtual uint32_t get_value() const { return value; }

    const RAW_STRING &get_text() const { return text; }
    uint8_t get_style() const { return style; }
    uint8_t get_group() const { return group; }

private:
    RAW_STRING text;
    uint8_t enabled = 1;
    uint8_t ticked = 0;
    uint8_t style = 0;
    uint8_t group;
    uint32_t value;
};

// The item kind this platform makes.
class OSM_ITEM : public BASE_OSM_ITEM
{
public:
    using BASE_OSM_ITEM::BASE_OSM_ITEM;
};

class BASE_OS_MENU
{
public:
    // Titled "<No Title Set>" through the language table, and entered in the list of menus.
    BASE_OS_MENU();
    BASE_OS_MENU(const BASE_OS_MENU &) = delete;
    BASE_OS_MENU &operator=(const BASE_OS_MENU &) = delete;
    // Leaves the list of menus, then deletes the items.
    virtual ~BASE_OS_MENU();
    virtual void refresh() {}

    void set_title(const RAW_STRING &text) { title = text; }
    const RAW_STRING &get_title() const { return title; }
    void clear_items() { items.clear(true, true); }
    int16_t count_items() const { return items.get_count(); }
    // Outside 0 .. count - 1 the out-of-bounds warning and none.
    BASE_OSM_ITEM *get_item(int32_t index) const { return items.get(index); }

    // The menus in the order they were made.
    static int16_t count_menus();
    static BASE_OS_MENU *get_menu(int32_t index);

protected:
    void append(BASE_OSM_ITEM *item);

private:
    DEL_ARRAY<BASE_OSM_ITEM *, int16_t> items;
    RAW_STRING title;
    uint8_t registered = 0;
};

class OS_MENU : public BASE_OS_MENU
{
public:
    static constexpr int32_t disabled_flag = 0x1;
    static constexpr int32_t ticked_flag = 0x2;

    OS_MENU() = default;

    // An item with no text, enabled, not ticked, group 0 and value 0.
    virtual void add_separator();
    // The command number is accepted for the menu bar a platform would build and is not kept.
    virtual void add_item(const RAW_STRING &text, int32_t command, uint8_t group, int32_t flags, uint32_t value);
};
