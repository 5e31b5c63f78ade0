#include "widgets/multi_box.h"

#include "foundation/typed_value.h"
#include "widgets/arrange_attachment.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/stick_to_sides_attachment.h"

#include <new>

namespace {

constexpr uint32_t target_first_key = 0x65767466u; // 'evtf'
constexpr uint32_t select_event_key = 0x73656C65u; // 'sele'
constexpr uint32_t items_key = 0x69746D73u;        // 'itms'
constexpr uint32_t id_key = 0x69642020u;           // 'id  '

// The control's choice comes to the box as 'MBSE', through the control's parent.
TYPED_VALUE choice_event()
{
    PROPERTY_LIST event(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(MULTI_BOX::chosen_type));
    event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::parent_target));
    return TYPED_VALUE::construct_property_list(event);
}

} // namespace

PERSISTENT *MULTI_BOX::CLASS_INFO::create() const
{
    return new MULTI_BOX;
}

const PERSISTANT_CLASS_INFO &MULTI_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

MULTI_BOX::MULTI_BOX() = default;

MULTI_BOX::~MULTI_BOX() = default;

WIDGET *MULTI_BOX::find_page(uint32_t id)
{
    if (pages)
        return pages->find_child(id);
    for (int32_t i = 0; i < count_children(); ++i)
        if (WIDGET *child = get_child(i); child && child->get_id() == id)
            return child;
    return nullptr;
}

WIDGET *MULTI_BOX::make_control(uint32_t kind, const PROPERTY_LIST &properties, uint32_t id,
                                const LAYOUT_FLAGS &layout)
{
    PROPERTY_LIST given(properties);
    given.set_value(id_key, TYPED_VALUE::construct_unsigned_long(id));
    WIDGET *control = outer->create_child(kind, &given);
    if (!control)
        return nullptr;
    control->attach(new (std::nothrow) STICK_TO_SIDES_ATTACHMENT(layout, false, 0), false);
    control->set_property(select_event_key, choice_event());
    return control;
}

void MULTI_BOX::build()
{
    // The records of the classes the box may make its parts of.
    GROUP_BOX::get_static_class_info();
    TITLED_BOX::get_static_class_info();
    POPUP_BUTTON::get_static_class_info();
    const int32_t n = count_children();

    outer = this;
    if (container_kind != none && container_kind != GROUP_BOX::class_code) {
        PROPERTY_LIST given(id_key, TYPED_VALUE::construct_unsigned_long(outer_id));
        if (n <= 1)
            given.set_value(position_key, TYPED_VALUE::construct_long(0));
        if (auto *made = dynamic_cast<CONTAINER *>(create_child(container_kind, &given))) {
            outer = made;
            attach(new (std::nothrow) STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), true, 0), true);
        }
    }
    if (top_kind == none && bottom_kind == none) {
        bottom_kind = POPUP_BUTTON::class_code;
        bottom_properties.set_value(auto_size_key, TYPED_VALUE::construct_long(3));
    }
    uint32_t alignment = LAYOUT_FLAGS::middle;
    if (top_kind != none && bottom_kind == none)
        alignment = LAYOUT_FLAGS::top;
    else if (top_kind == none && bottom_kind != none)
        alignment = LAYOUT_FLAGS::bottom;
    outer->attach(new (std::nothrow) ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(alignment | LAYOUT_FLAGS::extend), 0, 0),
                  false);

    if (n > 1 && top_kind != none)
        top_control = make_control(top_kind, top_properties, top_id, top_layout);
    PROPERTY_LIST given(id_key, TYPED_VALUE::construct_unsigned_long(pages_id));
    // A lone page makes no control and stays where it is: the outer box and the empty
    // pages box go behind it, not over it.
    if (n <= 1)
        given.set_value(position_key, TYPED_VALUE::construct_long(0));
    pages = dynamic_cast<GROUP_BOX *>(outer->create_child(GROUP_BOX::class_code, &given));
    if (pages) {
        pages->attach(new (std::nothrow) STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), true, 0), false);
        pages->attach(new (std::nothrow) STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), false, 0),
                      false);
    }
    if (n > 1 && bottom_kind != none)
        bottom_control = make_control(bottom_kind, bottom_properties, bottom_id, bottom_layout);

    if (n > 0 && pages && (top_control || bottom_control)) {
        // Every child but the parts just made is a page; the walk goes backwards so that
        // taking one out leaves the rest where they were.
        for (int32_t i = count_children() - 1; i >= 0; --i) {
            WIDGET *child = get_child(i);
            if (!child || child == outer || child == pages || child == top_control || child == bottom_control)
                continue;
            remove_child(i, false);
            pages->add_child(child, true, 0);
            child->hide();
        }
    }
    rebuild_menu();
    if (default_page == 0)
        select_visible(0);
    else
        select_by_id(default_page);
}

void MULTI_BOX::rebuild_menu()
{
    if (!pages || (!top_control && !bottom_control))
        return;
    if (!menu)
        menu = new (std::nothrow) MENU_ITEM_SOURCE(false, none);
    if (!menu)
        return;
    menu->clear_items();
    for (int32_t i = 0; i < pages->count_children(); ++i) {
        WIDGET *page = pages->get_child(i);
        if (!page)
            continue;
        TYPED_VALUE title;
        page->get_property(title_key, title);
        MENU_ITEM *item = menu->add_item(title.get_string(), page->get_id());
        if (!item)
            continue;
        if (page->get_bool_property(disable_page_key))
            item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(true));
        if (page->get_bool_property(hide_page_key))
            item->set_value(MENU_ITEM::hidden_key, TYPED_VALUE::construct_bool(true));
    }
    for (WIDGET *control : {top_control, bottom_control}) {
        if (!control)
            continue;
        control->set_property(items_key, TYPED_VALUE::construct_pointer(menu.get()));
        if (pages->count_children() == 0)
            control->disable();
    }
}

void MULTI_BOX::reselect()
{
    if (selected != none)
        select_by_id(selected);
    else
        select_visible(0);
}

void MULTI_BOX::select_visible(int32_t k)
{
    if (!menu || !pages)
        return;
    int32_t seen = 0;
    for (int32_t i = 0; i < menu->count_items(); ++i) {
        const MENU_ITEM *item = menu->get_item(i);
        if (!item || item->get_bool(MENU_ITEM::hidden_key))
            continue;
        if (seen++ == k) {
            if (WIDGET *page = pages->get_child(i))
                select_page(*page);
            return;
        }
    }
}

void MULTI_BOX::select_by_id(uint32_t id)
{
    if (!pages)
        return;
    if (WIDGET *page = pages->find_child(id))
        select_page(*page);
}

void MULTI_BOX::select_page(WIDGET &page)
{
    selected = page.get_id();
    TYPED_VALUE title;
    page.get_property(title_key, title);
    if (outer && outer != this)
        outer->set_property(title_key, title);
    page.show_exclusively();
    for (WIDGET *control : {top_control, bottom_control})
        if (control)
            control->set_property(select_key, TYPED_VALUE::construct_unsigned_long(selected));
    if (change_event) {
        EVENT sent(change_event->get_type(), *change_event, change_event->get_flags());
        sent.set_value(select_key, TYPED_VALUE::construct_unsigned_long(selected));
        sent.set_value(id_key, TYPED_VALUE::construct_unsigned_long(selected));
        sent.set_value(title_key, title);
        route_event_to_target(sent);
    }
}

void MULTI_BOX::set_page_property(uint32_t page_id, uint32_t key, const TYPED_VALUE &value)
{
    WIDGET *page = find_page(page_id);
    if (!page)
        return;
    page->set_property(key, value);
    if (is_initialised()) {
        rebuild_menu();
        reselect();
    }
}

bool MULTI_BOX::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case chosen_type:
        if (is_initialised())
            select_by_id(event.get_value(select_key).get_unsigned_long());
        return true;
    case init_type:
        build();
        return GROUP_BOX::handle_event(type, event);
    default:
        return GROUP_BOX::handle_event(type, event);
    }
}

bool MULTI_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case container_kind_key:
        container_kind = value.get_unsigned_long();
        return true;
    case top_kind_key:
        top_kind = value.get_unsigned_long();
        return true;
    case bottom_kind_key:
        bottom_kind = value.get_unsigned_long();
        return true;
    case default_page_key:
        default_page = value.get_unsigned_long();
        return true;
    case top_layout_key:
        top_layout.set_value(value);
        return true;
    case bottom_layout_key:
        bottom_layout.set_value(value);
        return true;
    case top_properties_key:
        top_properties.clear();
        top_properties.add_properties(value.get_property_list());
        return true;
    case bottom_properties_key:
        bottom_properties.clear();
        bottom_properties.add_properties(value.get_property_list());
        return true;
    case change_event_key:
        set_event_from_value(change_event, value);
        return true;
    case target_first_key:
        if (change_event)
            change_event->set_value(EVENT::target_key, value);
        return GROUP_BOX::set_property(key, value);
    case EVENT::target_key:
        if (change_event && !change_event->has_property(EVENT::target_key))
            change_event->set_value(EVENT::target_key, value);
        return GROUP_BOX::set_property(key, value);
    case selected_key:
    case state_key:
        selected = value.get_unsigned_long();
        if (is_initialised())
            select_by_id(selected);
        return true;
    case disable_page_key:
    case enable_page_key:
    case hide_page_key:
    case show_page_key: {
        const bool on = key == disable_page_key || key == hide_page_key;
        const uint32_t page_key = (key == disable_page_key || key == enable_page_key) ? disable_page_key : hide_page_key;
        set_page_property(value.get_unsigned_long(), page_key, TYPED_VALUE::construct_bool(on));
        return true;
    }
    case title_key:
        if (outer && outer != this)
            return outer->set_property(key, value);
        return GROUP_BOX::set_property(key, value);
    default:
        return GROUP_BOX::set_property(key, value);
    }
}

bool MULTI_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case change_event_key:
        if (!change_event)
            return false;
        value = TYPED_VALUE::construct_property_list(*change_event);
        return true;
    case selected_key:
    case state_key:
        value = TYPED_VALUE::construct_unsigned_long(selected);
        return true;
    default:
        return GROUP_BOX::get_property(key, value);
    }
}
