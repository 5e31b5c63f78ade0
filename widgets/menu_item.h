// The items of the toolkit's menus. A menu is a tree of reference-counted items: a leaf is
// a MENU_ITEM, an inner node a MENU_ITEM_SOURCE that holds its children in order and can
// show them as a pop-up menu. All an item means lives in its properties, so a menu can be
// built in code, filled from a layout's property lists or passed whole in a property value.
#pragma once

#include "foundation/event_codes.h"
#include "foundation/finder.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "foundation/reference_array.h"
#include "foundation/reference_counted.h"

#include <cstdint>

class MENU_ITEM_SOURCE;
class MODAL_MENU;
class TYPED_LIST;

class MENU_ITEM : public PROPERTY_LIST, public REFERENCE_COUNTED
{
public:
    static constexpr uint32_t id_key = 0x69642020u;          // 'id  '
    static constexpr uint32_t text_key = 0x74657874u;        // 'text'
    static constexpr uint32_t action_key = event_codes::action;
    static constexpr uint32_t disabled_key = 0x64697361u;    // 'disa'
    static constexpr uint32_t hidden_key = 0x6869646Eu;      // 'hidn'
    static constexpr uint32_t tick_key = 0x7469636Bu;        // 'tick'
    static constexpr uint32_t tick_group_key = 0x74696B67u;  // 'tikg'
    static constexpr uint32_t tick_only_key = 0x746B6578u;   // 'tkex'
    static constexpr uint32_t toggle_text_key = 0x746F6774u; // 'togt'
    static constexpr uint32_t info_1_key = 0x696E6631u;      // 'inf1'
    static constexpr uint32_t info_2_key = 0x696E6632u;      // 'inf2'
    static constexpr uint32_t icon_key = 0x6D69636Eu;        // 'micn'
    static constexpr uint32_t mark_key = 0x6D6D726Bu;        // 'mmrk'
    static constexpr uint32_t key_text_key = 0x6D6B6579u;    // 'mkey'
    static constexpr uint32_t name_key = 0x6E616D65u;        // 'name'
    static constexpr uint32_t items_key = 0x69746D73u;       // 'itms'

    static constexpr uint32_t no_id = 0x4E554C4Cu;        // 'NULL'
    static constexpr uint32_t separator_id = 0x2D2D2D2Du; // '----'

    explicit MENU_ITEM(uint32_t id);

    // What a pop-up menu asks of the items it shows; a plain item has no submenu.
    virtual MODAL_MENU *open_submenu(MODAL_MENU &opening) { return nullptr; }
    virtual void close_submenu() {}
    virtual MODAL_MENU *get_open_submenu() const { return nullptr; }
    // Selectable: 'disa' is not 1.
    virtual bool is_enabled() const;
    // 'hidn' is not 1.
    virtual bool is_visible() const;
    virtual bool is_submenu() const { return false; }
    virtual bool is_separator() const { return false; }
    // The labels byte by byte, then the ids as unsigned numbers.
    virtual int32_t compare(const MENU_ITEM &other) const;

    // The reaction of an item chosen in a pop-up menu: 'togt' swaps with 'text', then with
    // 'tkex' on the item or the source the source ticks it alone in its group.
    void choose(MENU_ITEM_SOURCE &source);

    uint32_t get_id() const { return get_value(id_key).get_unsigned_long(); }
    RAW_STRING get_text() const { return get_value(text_key).get_string(); }

    // The place inside the menu's item area and whether a divider follows, written by the
    // pop-up menu as it lays itself out.
    RECTANGLE rectangle;
    uint8_t divider = 0;
};

class MENU_ITEM_BASIC : public MENU_ITEM
{
public:
    MENU_ITEM_BASIC(const RAW_STRING &text, uint32_t id);
};

class MENU_ITEM_SEPARATOR : public MENU_ITEM
{
public:
    MENU_ITEM_SEPARATOR() : MENU_ITEM(separator_id) {}
    bool is_enabled() const override { return false; }
    bool is_separator() const override { return true; }
};

// What a chosen item's action carries to its receiver.
struct MENU_ITEM_INFO
{
    uint32_t action = 0;
    int32_t first = 0;
    int32_t second = 0;
};

// Sets 'actn', 'inf1' and 'inf2' on the item; nothing without one.
void set_menu_item_info(MENU_ITEM *item, const MENU_ITEM_INFO &info);

// Holds one reference on each item; an item released by its last holder is destroyed.
using MENU_ITEM_LIST = REFERENCE_ARRAY<MENU_ITEM, int32_t, 5>;

class MENU_ITEM_FIND_BY_ID : public FINDER<MENU_ITEM *>
{
public:
    explicit MENU_ITEM_FIND_BY_ID(uint32_t id) : id(id) {}
    bool matches(MENU_ITEM *const *element) const override;

private:
    uint32_t id;
};

// Matches an item whose submenu holds the id among its direct children, and keeps that
// child.
class MENU_ITEM_FIND_BY_ID_IN_SUBMENUS : public FINDER<MENU_ITEM *>
{
public:
    explicit MENU_ITEM_FIND_BY_ID_IN_SUBMENUS(uint32_t id) : id(id) {}
    bool matches(MENU_ITEM *const *element) const override;
    MENU_ITEM *get_found() const { return found; }

private:
    uint32_t id;
    mutable MENU_ITEM *found = nullptr;
};

// Matches an item whose lower-cased label agrees with the held lower-case text over the
// length of the shorter of the two.
class MENU_ITEM_FIND_FIRST_MATCH : public FINDER<MENU_ITEM *>
{
public:
    explicit MENU_ITEM_FIND_FIRST_MATCH(const RAW_STRING &lower_text) : text(lower_text) {}
    bool matches(MENU_ITEM *const *element) const override;

private:
    RAW_STRING text;
};

class MENU_ITEM_SOURCE : public MENU_ITEM_BASIC
{
public:
    // Lists in property values nest no deeper than this; deeper elements are dropped.
    static constexpr int32_t deepest_list = 16;

    // Labelled "Untitled", no children, no open menu, sorted.
    MENU_ITEM_SOURCE(bool auto_sort, uint32_t id);
    // Deletes the child list, releasing every child.
    ~MENU_ITEM_SOURCE() override;

    MODAL_MENU *open_submenu(MODAL_MENU &opening) override { return open_menu(opening); }
    void close_submenu() override { close_menu(); }
    MODAL_MENU *get_open_submenu() const override { return open; }
    // Not disabled and holding at least one child.
    bool is_enabled() const override;
    bool is_submenu() const override { return true; }

    // A pop-up menu of the children beside the opening menu's highlighted row, in the sheet
    // both share; the one already open when there is one.
    MODAL_MENU *open_menu(MODAL_MENU &opening);
    // Removes the open menu from its sheet, which deletes it.
    void close_menu();
    // The menu tells its source when it goes.
    void forget_menu(const MODAL_MENU *menu);

    // A nonzero action code is stored as 'actn'.
    MENU_ITEM *add_item(const RAW_STRING &text, uint32_t id, uint32_t action = 0);
    MENU_ITEM_SOURCE *add_submenu(const RAW_STRING &text, uint32_t id);
    // False, appending nothing, when the source is this one or holds it at any depth: the
    // tree would hold itself.
    bool append_submenu(MENU_ITEM_SOURCE *source);
    MENU_ITEM *add_separator();
    // The id from 'id  ', else 'actn', else 'NULL'; '----' makes a separator, any other id
    // an item labelled with 'name'; every property is then copied.
    MENU_ITEM *add_item_from_properties(const PROPERTY_LIST &properties);
    // Replaces the children by the elements of the list; an element with 'itms' is a
    // submenu filled from its own list.
    void fill_from_list(const TYPED_LIST &list);
    // The other source's children, shared, in order; a child that holds this source is
    // left out.
    void add_items_of(const MENU_ITEM_SOURCE &other);
    void clear_items();
    void remove_item_at(int32_t index);

    int32_t count_items() const { return items.get_count(); }
    // None outside 0 .. count - 1.
    MENU_ITEM *get_item(int32_t index) const;
    int32_t index_of_item(const MENU_ITEM *item) const;
    int32_t index_of_id(uint32_t id) const;
    // The first child with the id; else, with also_in_submenus, the first such item among
    // the direct children of a child's submenu.
    MENU_ITEM *find_item_by_id(uint32_t id, bool also_in_submenus) const;
    // Depth first, in list order.
    MENU_ITEM *find_item_by_id_recursive(uint32_t id) const;
    // The first child whose label begins with the text, either case; -1 when none.
    int32_t find_first_match(const RAW_STRING &text);
    MENU_ITEM *find_ticked_item(int32_t group) const;
    void sort_items();
    // Unticks every child of the item's group, then ticks the item.
    void tick_item(MENU_ITEM *item);

    bool is_sorted() const { return sorted != 0; }
    bool is_auto_sorted() const { return auto_sort != 0; }

private:
    MENU_ITEM *append(MENU_ITEM *item);
    void fill_from_list(const TYPED_LIST &list, int32_t depth);
    // True when the source is this one or lies anywhere below it.
    bool holds_source(const MENU_ITEM_SOURCE *source, int32_t depth) const;

    MENU_ITEM_LIST items;
    MODAL_MENU *open = nullptr;
    uint8_t sorted = 1;
    uint8_t auto_sort;
};

// A counted hold on a menu source, as the widgets that own one keep it; exposed as 'itms'.
class MENU_ITEM_REF
{
public:
    MENU_ITEM_REF() = default;
    explicit MENU_ITEM_REF(MENU_ITEM_SOURCE *source) { assign(source); }
    MENU_ITEM_REF(const MENU_ITEM_REF &other) { assign(other.source); }
    MENU_ITEM_REF &operator=(const MENU_ITEM_REF &other);
    MENU_ITEM_REF &operator=(MENU_ITEM_SOURCE *other);
    ~MENU_ITEM_REF() { assign(nullptr); }

    MENU_ITEM_SOURCE *get() const { return source; }
    MENU_ITEM_SOURCE *operator->() const { return source; }
    explicit operator bool() const { return source != nullptr; }

    // 'itms' only: a pointer holds that source, any other value refills the held source
    // from it as a list form (dropped while none is held).
    bool set_items_property(uint32_t key, const TYPED_VALUE &value);
    bool get_items_property(uint32_t key, TYPED_VALUE &value) const;

private:
    void assign(MENU_ITEM_SOURCE *other);

    MENU_ITEM_SOURCE *source = nullptr;
};
