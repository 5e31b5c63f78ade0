/*
 * Turns a game object into a clickable piece of text. The object and the format arrive through
 * set_object or as properties; update_text fills the label from them, and update_link asks the
 * object for its click and link events. Both do nothing before initialisation, so 'init' runs them
 * again. A context request is answered by sending the stored link event with the menu source in
 * it. The button owns the link event but not the object, which must stay alive while the button
 * refers to it.
 */
#include "widgets/embeddable_button.h"

#include "foundation/property_list.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_template.h"
#include "foundation/typed_value.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/menu_item.h"
#include "widgets/state_image_set.h"

namespace {

constexpr uint32_t multi_line_key = 0x6D6C7469u;   // 'mlti'
constexpr uint32_t target_first_key = 0x65767466u; // 'evtf'

STATE_IMAGE_SET &embeddable_look()
{
    // One look shared by all these buttons, made on first use and never deleted.
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("embeddable"), true, false, false);
    return *set;
}

} // namespace

EMBEDDABLE_BUTTON::EMBEDDABLE_BUTTON()
{
    add_flags(WIDGET_FLAGS::context_menu);
    get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text));
    get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y));
    bool changed = false;
    get_label().set_property(multi_line_key, TYPED_VALUE::construct_unsigned_char(0), changed);
}

EMBEDDABLE_BUTTON::~EMBEDDABLE_BUTTON()
{
    link_event.reset();
}

STATE_IMAGE_SET &EMBEDDABLE_BUTTON::get_default_state_images() const
{
    return embeddable_look();
}

void EMBEDDABLE_BUTTON::set_items(MENU_ITEM_SOURCE *items)
{
    // Without a link there is nobody to fill the menu, so nothing is sent.
    if (!link_event)
        return;
    link_event->set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items));
    route_event_to_target(*link_event);
}

void EMBEDDABLE_BUTTON::set_object(const STRING_CLIENT *new_object, const RAW_STRING &new_format)
{
    object = new_object;
    format = new_format;
    update_text();
    update_link();
}

void EMBEDDABLE_BUTTON::update_text()
{
    // An empty format leaves the label alone, so a text set directly as a property survives.
    if (format.get_length() == 0 || !is_initialised())
        return;
    RAW_STRING text(format);
    // Without an object the template is shown as it stands.
    if (object)
        text.insert_client(1, object, -1);
    // The base's version is called by name, so the text goes straight to the label's handling and
    // not through this class's switch.
    LABELLED_BUTTON::set_property(text_key, TYPED_VALUE::construct_string(text));
    invalidate();
}

void EMBEDDABLE_BUTTON::update_link()
{
    // Without an object, or when it has no link to give, the present events stay as they are.
    if (!object || !is_initialised())
        return;
    PROPERTY_LIST link;
    if (!object->get_link_properties(link, -1))
        return;
    // A click event set beforehand takes precedence over the object's; the link event is taken
    // from the object regardless.
    if (!get_click_event())
        LABELLED_BUTTON::set_property(click_event_key, link.get_value(click_event_key));
    set_event_from_value(link_event, link.get_value(link_event_key));
}

bool EMBEDDABLE_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::context_type:
        set_items(static_cast<MENU_ITEM_SOURCE *>(event.get_pointer(MENU_ITEM::items_key)));
        return true;
    case init_type: {
        // The base goes first, because both updates return at once until is_initialised() holds.
        const bool handled = LABELLED_BUTTON::handle_event(type, event);
        update_link();
        update_text();
        return handled;
    }
    default:
        return LABELLED_BUTTON::handle_event(type, event);
    }
}

bool EMBEDDABLE_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case link_event_key:
        set_event_from_value(link_event, value);
        return true;
    // 'evtf' replaces the link event's target, while 'evtg' below only fills in a missing one.
    // With 'evtf' = A and 'evtg' = B the link goes to A, whichever is set first. Only a link event
    // that already exists is changed.
    case target_first_key:
        if (link_event)
            link_event->set_value(EVENT::target_key, value);
        return LABELLED_BUTTON::set_property(key, value);
    case EVENT::target_key:
        if (link_event && !link_event->has_property(EVENT::target_key))
            link_event->set_value(EVENT::target_key, value);
        return LABELLED_BUTTON::set_property(key, value);
    case format_key: {
        const RAW_STRING text = value.get_string();
        // An unchanged format costs no new label and no redraw.
        if (text.differs(format)) {
            format = text;
            update_text();
        }
        return true;
    }
    case object_key: {
        const auto *new_object = static_cast<const STRING_CLIENT *>(value.get_pointer());
        // Only a different pointer counts as a change. If the same object's contents change,
        // update_text has to be called to show it.
        if (new_object != object) {
            object = new_object;
            update_text();
            update_link();
        }
        return true;
    }
    default:
        return LABELLED_BUTTON::set_property(key, value);
    }
}

bool EMBEDDABLE_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case link_event_key:
        if (link_event)
            value = TYPED_VALUE::construct_property_list(*link_event);
        return true;
    case format_key:
        value = TYPED_VALUE::construct_string(format);
        return true;
    case object_key:
        // The const is dropped only to fit the property's pointer type; set_property casts it back
        // to a const object.
        value = TYPED_VALUE::construct_pointer(const_cast<STRING_CLIENT *>(object));
        return true;
    default:
        return LABELLED_BUTTON::get_property(key, value);
    }
}
