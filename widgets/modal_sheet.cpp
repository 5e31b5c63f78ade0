#include "widgets/modal_sheet.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t target_first_key = 0x65767466u;  // 'evtf'
constexpr uint32_t covered_area_key = 0x61726374u;  // 'arct'

} // namespace

PERSISTENT *MODAL_SHEET::CLASS_INFO::create() const
{
    return new MODAL_SHEET;
}

const PERSISTANT_CLASS_INFO &MODAL_SHEET::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

MODAL_SHEET::MODAL_SHEET()
{
    add_flags(WIDGET_FLAGS::mouse_sensitive);
}

MODAL_SHEET::~MODAL_SHEET() = default;

bool MODAL_SHEET::send(const std::unique_ptr<EVENT> &stored, const EVENT &incoming)
{
    // Only the sheet's own clicks count; those rising from its children stop here.
    if (stored && incoming.get_handler(EVENT::target_key) == this) {
        PROPERTY_LIST merged(incoming);
        merged.add_properties(*stored);
        EVENT sent(merged, stored->get_flags());
        route_event_to_target(sent);
    }
    // A click on the sheet never reaches the screen below.
    return true;
}

bool MODAL_SHEET::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case layout_type:
        if (const CONTAINER *parent = get_parent_container())
            set_rectangle(parent->get_rectangle());
        return CONTAINER::handle_event(type, event);
    case EVENT::click_type:
        return send(click_event, event);
    case EVENT::double_click_type:
        return send(double_click_event, event);
    case EVENT::mouse_up_type:
        return send(mouse_up_event, event);
    case EVENT::mouse_move_type:
    case EVENT::wheel_type:
        return true;
    default:
        return CONTAINER::handle_event(type, event);
    }
}

void MODAL_SHEET::draw(IMAGE_BASE &image)
{
    if (dark)
        image.darken_rectangle(get_rectangle());
}

bool MODAL_SHEET::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case click_event_key:
        set_event_from_value(click_event, value);
        return true;
    case double_click_event_key:
        set_event_from_value(double_click_event, value);
        return true;
    case mouse_up_event_key:
        set_event_from_value(mouse_up_event, value);
        return true;
    case dark_key: {
        const uint8_t wanted = value.get_bool() ? 1 : 0;
        if (wanted != dark) {
            dark = wanted;
            invalidate();
        }
        return true;
    }
    case target_first_key:
    case EVENT::target_key:
        for (EVENT *stored : {click_event.get(), double_click_event.get(), mouse_up_event.get()})
            if (stored && (key == target_first_key || !stored->has_property(EVENT::target_key)))
                stored->set_value(EVENT::target_key, value);
        return CONTAINER::set_property(key, value);
    default:
        return CONTAINER::set_property(key, value);
    }
}

bool MODAL_SHEET::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case dark_key:
        value = TYPED_VALUE::construct_bool(dark != 0);
        return true;
    case covered_area_key:
        // The sheet lies over the panels and takes no room from them: a panel that fills
        // the space its siblings leave keeps its place while a menu or dialog is open.
        value = TYPED_VALUE::construct_rectangle(RECTANGLE(0, 0, 0, 0));
        return true;
    case click_event_key:
    case double_click_event_key:
    case mouse_up_event_key: {
        const EVENT *stored = key == click_event_key ? click_event.get()
                              : key == double_click_event_key ? double_click_event.get()
                                                              : mouse_up_event.get();
        if (stored)
            value = TYPED_VALUE::construct_property_list(*stored);
        return true;
    }
    default:
        return CONTAINER::get_property(key, value);
    }
}

namespace {

const CLASS_INFO_ENTRY entered_modal_sheet(class_entry_kinds::widgets, &MODAL_SHEET::get_static_class_info);

} // namespace
