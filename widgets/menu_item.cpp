/*
 * Builds, searches, sorts and ticks the trees of menu items, and opens a submenu's pop-up beside
 * the menu that shows it. Items made here enter a source through append, which destroys what the
 * list refuses; items that may have other holders are added without that step. A source remembers
 * its open pop-up by a plain pointer, set in open_menu and cleared in close_menu or forget_menu,
 * so a pop-up that goes must report itself. MENU_ITEM_REF is the counted hold that keeps a source
 * alive for a widget.
 */
#include "widgets/menu_item.h"

#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/modal_menu.h"

#include <new>

namespace {

// The sort hands over the addresses of two array slots, not the items, hence the extra
// dereference.
int compare_slots(const void *a, const void *b)
{
    const MENU_ITEM *first = *static_cast<MENU_ITEM *const *>(a);
    const MENU_ITEM *second = *static_cast<MENU_ITEM *const *>(b);
    const int32_t order = first->compare(*second);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Reads 'tkex' alone; the swap of the texts in choose hangs on 'togt' instead.
bool swaps_text_and_ticks(const PROPERTY_LIST &list)
{
    return list.get_value(MENU_ITEM::tick_only_key).get_bool();
}

} // namespace

// The id is a property like the rest, so copying another list over the item can replace it.
MENU_ITEM::MENU_ITEM(uint32_t id)
{
    set_value(id_key, TYPED_VALUE::construct_unsigned_long(id));
}

bool MENU_ITEM::is_enabled() const
{
    return get_value(disabled_key).get_long() != 1;
}

bool MENU_ITEM::is_visible() const
{
    return get_value(hidden_key).get_long() != 1;
}

int32_t MENU_ITEM::compare(const MENU_ITEM &other) const
{
    const int32_t order = get_text().compare(other.get_text());
    if (order != 0)
        return order;
    // Ids such as four-character codes use the top bit: a difference would wrap.
    const uint32_t own = get_id();
    const uint32_t theirs = other.get_id();
    // Ids 0x80000000 and 1 give 1 here; their difference read as a signed number would be negative
    // and put them the wrong way round.
    return own < theirs ? -1 : own > theirs ? 1 : 0;
}

void MENU_ITEM::choose(MENU_ITEM_SOURCE &source)
{
    if (has_property(toggle_text_key)) {
        // Both labels are read before either is written, so neither is lost, and choosing the item
        // a second time brings the first label back.
        const TYPED_VALUE text = get_value(text_key);
        const TYPED_VALUE toggled = get_value(toggle_text_key);
        set_value(text_key, toggled);
        set_value(toggle_text_key, text);
    }
    if (swaps_text_and_ticks(*this) || swaps_text_and_ticks(source))
        source.tick_item(this);
}

void set_menu_item_info(MENU_ITEM *item, const MENU_ITEM_INFO &info)
{
    if (!item)
        return;
    item->set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(info.action));
    item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(info.first));
    item->set_value(MENU_ITEM::info_2_key, TYPED_VALUE::construct_long(info.second));
}

MENU_ITEM_BASIC::MENU_ITEM_BASIC(const RAW_STRING &text, uint32_t id) : MENU_ITEM(id)
{
    set_value(text_key, TYPED_VALUE::construct_string(text));
}

bool MENU_ITEM_FIND_BY_ID::matches(MENU_ITEM *const *element) const
{
    // An empty slot matches no id.
    return *element && (*element)->get_id() == id;
}

bool MENU_ITEM_FIND_BY_ID_IN_SUBMENUS::matches(MENU_ITEM *const *element) const
{
    // The cast gives null for an empty slot as well as for a leaf, so one test covers both.
    const auto *source = dynamic_cast<const MENU_ITEM_SOURCE *>(*element);
    if (!source || source->count_items() == 0)
        return false;
    // Written anew for each submenu tried, so it is the wanted child only when the search ended in
    // a match.
    found = source->find_item_by_id(id, false);
    return found != nullptr;
}

bool MENU_ITEM_FIND_FIRST_MATCH::matches(MENU_ITEM *const *element) const
{
    if (!*element)
        return false;
    RAW_STRING label = (*element)->get_text();
    // The label is lowered in a copy; the item keeps its own case for drawing.
    label.make_lower(-1);
    return label.compare_prefix(text) == 0;
}

// Inside the initialiser's brackets auto_sort is the parameter, which hides the member of the same
// name.
MENU_ITEM_SOURCE::MENU_ITEM_SOURCE(bool auto_sort, uint32_t id)
    : MENU_ITEM_BASIC(RAW_STRING("Untitled"), id), auto_sort(auto_sort ? 1 : 0)
{
}

MENU_ITEM_SOURCE::~MENU_ITEM_SOURCE()
{
    items.clear(true, true);
}

// An empty submenu counts as disabled, so a pop-up menu cannot highlight it and has nothing to
// open.
bool MENU_ITEM_SOURCE::is_enabled() const
{
    return MENU_ITEM::is_enabled() && count_items() > 0;
}

MODAL_MENU *MENU_ITEM_SOURCE::open_menu(MODAL_MENU &opening)
{
    if (open)
        return open;
    CONTAINER *sheet = opening.get_parent_container();
    const MENU_ITEM *row = opening.get_highlighted_item();
    // Without the shared sheet there is nowhere to put the submenu, and without a highlighted row
    // nothing to place it against.
    if (!sheet || !row)
        return nullptr;
    PROPERTY_LIST properties;
    properties.set_value(items_key, TYPED_VALUE::construct_pointer(this));
    // The row across the whole menu, so that the submenu opens beside the menu: the row's
    // own rectangle ends before the arrows' column, and a submenu placed against it covered
    // the column and the menu's edge.
    RECTANGLE bounds = row->rectangle;
    bounds.left = opening.get_x();
    bounds.width = opening.get_width();
    // From the item area's coordinates to the sheet's, as MODAL_MENU::row_rectangle does it: a row
    // at 40 in a menu at y 100 with a margin of 7, scrolled so that the first row shown lies at
    // 20, gives 40 + 100 + 7 - 20 = 127.
    bounds.top = int16_t(bounds.top + opening.get_y() + MODAL_MENU::get_top_margin() - opening.get_first_row_top());
    properties.set_value(MODAL_MENU::target_bounds_key, TYPED_VALUE::construct_rectangle(bounds));
    // The side the opening menu worked out for its submenus becomes the new menu's direction.
    properties.set_value(MODAL_MENU::mode_key, TYPED_VALUE::construct_long(opening.get_submenu_side()));
    // The submenu reports to the same widget as the menu that opened it, so a choice at any level
    // reaches the one target.
    properties.set_value(MODAL_MENU::target_widget_key, TYPED_VALUE::construct_pointer(opening.get_target()));
    properties.set_value(MODAL_MENU::font_spec_key,
                         TYPED_VALUE::construct_pointer(const_cast<FONT_SPEC *>(&opening.get_text_style())));
    properties.set_value(MODAL_MENU::press_drag_key, TYPED_VALUE::construct_bool(opening.is_press_drag()));
    if (const EVENT *selection = opening.get_selection_event())
        properties.set_value(MODAL_MENU::selection_event_key,
                             TYPED_VALUE::construct_pointer(const_cast<EVENT *>(selection)));
    // When no menu comes of it the pointer stays null, and the next call tries again.
    open = dynamic_cast<MODAL_MENU *>(sheet->create_child(MODAL_MENU::class_code, &properties));
    return open;
}

void MENU_ITEM_SOURCE::close_menu()
{
    if (!open)
        return;
    MODAL_MENU *menu = open;
    // Cleared before the removal: the menu calls forget_menu as it is destroyed and must not find
    // itself still recorded.
    open = nullptr;
    menu->remove_from_parent();
}

// A pop-up of this source need not be the recorded one: MODAL_MENU::open_popup_menu opens one
// without setting the pointer. Such a menu going away must leave the record of another alone.
void MENU_ITEM_SOURCE::forget_menu(const MODAL_MENU *menu)
{
    if (open == menu)
        open = nullptr;
}

// Takes over a newly made item that nobody else holds. Null, as a failed allocation gives, passes
// through. The list reports no failure itself, so an unchanged count tells that the item was not
// taken; it is then destroyed and the caller gets null.
MENU_ITEM *MENU_ITEM_SOURCE::append(MENU_ITEM *item)
{
    if (!item)
        return nullptr;
    const int32_t before = items.get_count();
    items.add(item);
    if (items.get_count() == before) {
        delete item;
        return nullptr;
    }
    sorted = 0;
    return item;
}

MENU_ITEM *MENU_ITEM_SOURCE::add_item(const RAW_STRING &text, uint32_t id, uint32_t action)
{
    auto *item = new (std::nothrow) MENU_ITEM_BASIC(text, id);
    if (item && action != 0)
        item->set_value(action_key, TYPED_VALUE::construct_unsigned_long(action));
    return append(item);
}

MENU_ITEM_SOURCE *MENU_ITEM_SOURCE::add_submenu(const RAW_STRING &text, uint32_t id)
{
    auto *submenu = new (std::nothrow) MENU_ITEM_SOURCE(false, id);
    if (submenu)
        submenu->set_value(text_key, TYPED_VALUE::construct_string(text));
    // The cast down holds because append returns either the pointer it was given or null.
    return static_cast<MENU_ITEM_SOURCE *>(append(submenu));
}

bool MENU_ITEM_SOURCE::holds_source(const MENU_ITEM_SOURCE *source, int32_t depth) const
{
    if (source == this)
        return true;
    // A tree built through these operations never holds itself, so the walk ends; the
    // bound keeps it finite whatever the depth.
    if (depth > 1000)
        return true;
    for (int32_t i = 0; i < items.get_count(); ++i) {
        const auto *child = dynamic_cast<const MENU_ITEM_SOURCE *>(items.get(i));
        if (child && child->holds_source(source, depth + 1))
            return true;
    }
    return false;
}

// With B inside A, B.append_submenu(A) is refused because A holds B. Unlike append, a failure
// leaves the source to the caller, who may not be its sole holder.
bool MENU_ITEM_SOURCE::append_submenu(MENU_ITEM_SOURCE *source)
{
    if (!source || source->holds_source(this, 0))
        return false;
    const int32_t before = items.get_count();
    items.add(source);
    if (items.get_count() == before)
        return false;
    sorted = 0;
    return true;
}

MENU_ITEM *MENU_ITEM_SOURCE::add_separator()
{
    return append(new (std::nothrow) MENU_ITEM_SEPARATOR);
}

MENU_ITEM *MENU_ITEM_SOURCE::add_item_from_properties(const PROPERTY_LIST &properties)
{
    uint32_t id = no_id;
    if (properties.has_property(id_key))
        id = properties.get_value(id_key).get_unsigned_long();
    else if (properties.has_property(action_key))
        id = properties.get_value(action_key).get_unsigned_long();
    MENU_ITEM *item = nullptr;
    if (id == separator_id)
        item = new (std::nothrow) MENU_ITEM_SEPARATOR;
    else
        item = new (std::nothrow) MENU_ITEM_BASIC(properties.get_value(name_key).get_string(), id);
    // Copied after construction, so a 'text' in the list replaces the label taken from 'name'.
    if (item)
        item->add_properties(properties);
    return append(item);
}

void MENU_ITEM_SOURCE::fill_from_list(const TYPED_LIST &list)
{
    fill_from_list(list, 1);
}

// The outermost list has depth 1. Clearing comes before the depth test, so a submenu whose list
// would be at depth 17 stays in the menu without children.
void MENU_ITEM_SOURCE::fill_from_list(const TYPED_LIST &list, int32_t depth)
{
    clear_items();
    if (depth > deepest_list)
        return;
    for (int32_t position = 0; position < list.get_count(); ++position) {
        const PROPERTY_LIST &element = list.value_at(position).get_property_list();
        if (element.has_property(items_key)) {
            auto *submenu = new (std::nothrow) MENU_ITEM_SOURCE(
                false, uint32_t(element.get_value(id_key).get_long()));
            if (!submenu)
                continue;
            submenu->set_value(text_key, TYPED_VALUE::construct_string(element.get_value(name_key).get_string()));
            // A refused submenu has already been destroyed by append and must not be filled.
            if (append(submenu))
                submenu->fill_from_list(element.get_value(items_key).get_typed_list(), depth + 1);
            continue;
        }
        MENU_ITEM *item = add_item_from_properties(element);
        // An element left with the id 'NULL' takes its action code as id, or failing that its
        // position in the list, counting submenus and separators: the third element gets 2.
        if (!item || item->get_id() != no_id)
            continue;
        uint32_t id = item->get_value(action_key).get_unsigned_long();
        if (id == no_id)
            id = uint32_t(position);
        item->set_value(id_key, TYPED_VALUE::construct_unsigned_long(id));
    }
}

void MENU_ITEM_SOURCE::add_items_of(const MENU_ITEM_SOURCE &other)
{
    // Counted first: the other source may be this one.
    const int32_t count = other.count_items();
    for (int32_t i = 0; i < count; ++i) {
        MENU_ITEM *item = other.items.get(i);
        const auto *source = dynamic_cast<const MENU_ITEM_SOURCE *>(item);
        if (source && source->holds_source(this, 0))
            continue;
        // Both sources now hold the same item, so a tick or a new label set through one shows in
        // the other.
        items.add(item);
    }
}

void MENU_ITEM_SOURCE::clear_items()
{
    items.clear(true, false);
}

void MENU_ITEM_SOURCE::remove_item_at(int32_t index)
{
    if (index >= 0 && index < items.get_count())
        items.remove(index, true, true);
}

MENU_ITEM *MENU_ITEM_SOURCE::get_item(int32_t index) const
{
    if (index < 0 || index >= items.get_count())
        return nullptr;
    return items.get(index);
}

// Compares addresses, not ids; the const_cast serves the finder's element type and nothing is
// changed through it.
int32_t MENU_ITEM_SOURCE::index_of_item(const MENU_ITEM *item) const
{
    return items.find_index(EQUALITY_FINDER<MENU_ITEM *>(const_cast<MENU_ITEM *>(item)));
}

int32_t MENU_ITEM_SOURCE::index_of_id(uint32_t id) const
{
    return items.find_index(MENU_ITEM_FIND_BY_ID(id));
}

MENU_ITEM *MENU_ITEM_SOURCE::find_item_by_id(uint32_t id, bool also_in_submenus) const
{
    const int32_t index = index_of_id(id);
    if (index >= 0)
        return items.get(index);
    if (!also_in_submenus)
        return nullptr;
    // Kept in a variable because the index found is the submenu's; the wanted child has to be read
    // from the finder afterwards.
    MENU_ITEM_FIND_BY_ID_IN_SUBMENUS finder(id);
    return items.find_index(finder) >= 0 ? finder.get_found() : nullptr;
}

MENU_ITEM *MENU_ITEM_SOURCE::find_item_by_id_recursive(uint32_t id) const
{
    for (int32_t i = 0; i < items.get_count(); ++i) {
        MENU_ITEM *item = items.get(i);
        if (!item)
            continue;
        // The submenu is compared before its children, so its own id wins over the same id inside
        // it.
        if (item->get_id() == id)
            return item;
        if (const auto *source = dynamic_cast<const MENU_ITEM_SOURCE *>(item))
            if (MENU_ITEM *found = source->find_item_by_id_recursive(id))
                return found;
    }
    return nullptr;
}

int32_t MENU_ITEM_SOURCE::find_first_match(const RAW_STRING &text)
{
    if (items.get_count() == 0)
        return -1;
    // Sorting moves the children, so an index obtained before this call may afterwards mean
    // another item.
    if (auto_sort)
        sort_items();
    RAW_STRING lower(text);
    lower.make_lower(-1);
    return items.find_index(MENU_ITEM_FIND_FIRST_MATCH(lower));
}

MENU_ITEM *MENU_ITEM_SOURCE::find_ticked_item(int32_t group) const
{
    for (int32_t i = 0; i < items.get_count(); ++i) {
        MENU_ITEM *item = items.get(i);
        if (item && item->get_value(tick_group_key).get_long() == group && item->get_value(tick_key).get_long() == 1)
            return item;
    }
    return nullptr;
}

void MENU_ITEM_SOURCE::sort_items()
{
    if (items.get_count() > 1)
        items.sort(compare_slots);
    // Also right for no child or a single one, where there was nothing to sort.
    sorted = 1;
}

void MENU_ITEM_SOURCE::tick_item(MENU_ITEM *item)
{
    if (!item)
        return;
    const int32_t group = item->get_value(tick_group_key).get_long();
    for (int32_t i = 0; i < items.get_count(); ++i) {
        MENU_ITEM *child = items.get(i);
        // The 0 is written even to a child that had no 'tick' before. A pop-up reserves its tick
        // column by the property's presence, so the column appears for the whole group.
        if (child && child->get_value(tick_group_key).get_long() == group)
            child->set_value(tick_key, TYPED_VALUE::construct_long(0));
    }
    item->set_value(tick_key, TYPED_VALUE::construct_long(1));
}

MENU_ITEM_REF &MENU_ITEM_REF::operator=(const MENU_ITEM_REF &other)
{
    assign(other.source);
    return *this;
}

MENU_ITEM_REF &MENU_ITEM_REF::operator=(MENU_ITEM_SOURCE *other)
{
    assign(other);
    return *this;
}

void MENU_ITEM_REF::assign(MENU_ITEM_SOURCE *other)
{
    if (other == source)
        return;
    // The new source is taken first: the old one may hold it.
    if (other)
        other->add_reference();
    MENU_ITEM_SOURCE *old = source;
    // Switched before the release, which may destroy the old source: by then this reference
    // already shows the new one.
    source = other;
    if (old)
        old->release();
}

bool MENU_ITEM_REF::set_items_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key != MENU_ITEM::items_key)
        return false;
    // The pointer must have been stored as a MENU_ITEM_SOURCE pointer, since it comes back untyped
    // and a base of the item may lie at another address. A null pointer drops the hold.
    if (value.get_type() == TYPED_VALUE::type_pointer)
        assign(static_cast<MENU_ITEM_SOURCE *>(value.get_pointer()));
    else if (source)
        source->fill_from_list(value.get_typed_list());
    return true;
}

bool MENU_ITEM_REF::get_items_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key != MENU_ITEM::items_key)
        return false;
    value = TYPED_VALUE::construct_pointer(source);
    return true;
}
