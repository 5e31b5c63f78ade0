/*
 * Draws wrapped text and turns pointer events over its hot spots into events for the widget's
 * target. Mouse moves record the hot spot under the pointer, and the click, double-click and
 * context events then act on that record without searching again. The record points into the
 * wrapped text, so whatever may wrap it anew, be it a layout, a changed property, a height query
 * or drawing, drops the pointer first.
 */
#include "widgets/text.h"

#include "foundation/class_info.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"

PERSISTENT *TEXT::CLASS_INFO::create() const
{
    return new TEXT;
}

const PERSISTANT_CLASS_INFO &TEXT::get_static_class_info()
{
    // Created on first use and not deleted, so the reference stays good until the program ends.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TEXT::TEXT()
{
    add_flags(WIDGET_FLAGS::context_menu | WIDGET_FLAGS::mouse_sensitive);
    text.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text | FONT_SPEC_FLAGS::large));
    text.set_line_spacing(2);
    text.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left));
    text.set_shortens_to_box(true);
}

bool TEXT::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case layout_type:
        // While the widget is still being sized the wrap is left alone; it is done once for the
        // final rectangle.
        if (!event.get_bool(sizing_key)) {
            hot_spot = nullptr;
            text.update_wrapping(get_rectangle());
        }
        return WIDGET::handle_event(type, event);
    case EVENT::mouse_move_type: {
        const POINT at = event.get_value(position_key).get_coordinate();
        const HOT_SPOT *found = text.find_hot_spot(at, POINT(get_x(), get_y()));
        // Only a change of hot spot updates the pointer and redraws, so moving within one link
        // costs just the search.
        if (found != hot_spot) {
            hot_spot = found;
            request_pointer_update();
            if (underline_hot_spot)
                invalidate();
        }
        return true;
    }
    case EVENT::mouse_exit_type:
        hot_spot = nullptr;
        invalidate();
        return true;
    case EVENT::click_type:
        return send_hot_spot_event(click_event_key, event);
    case EVENT::double_click_type:
        send_hot_spot_event(double_click_event_key, event);
        return hot_spot != nullptr;
    case EVENT::context_type:
        return send_hot_spot_event(context_event_key, event);
    default:
        return WIDGET::handle_event(type, event);
    }
}

bool TEXT::send_hot_spot_event(uint32_t key, const EVENT &incoming)
{
    if (!hot_spot)
        return false;
    const PROPERTY_LIST &spot = hot_spot->properties;
    // A click or context event the hot spot does not define is reported as not handled; a
    // double-click goes on, to be sent as action 0.
    if (key != double_click_event_key && !spot.has_property(key))
        return false;
    // The shared properties go in first and the event's own are added to them, so all events of a
    // hot spot can carry common values.
    PROPERTY_LIST sent_properties;
    if (spot.has_property(shared_key))
        sent_properties = spot.get_value(shared_key).get_property_list();
    const TYPED_VALUE &value = spot.get_value(key);
    if (value.get_type() == TYPED_VALUE::type_property_list) {
        sent_properties.add_properties(value.get_property_list());
    } else {
        // A missing double-click event is action 0.
        sent_properties.add_properties(ACTION_EVENT(value.get_unsigned_long()));
    }
    if (key == context_event_key)
        sent_properties.set_value(items_key, incoming.get_value(items_key));
    EVENT sent(sent_properties);
    // The event was built from a bare property list, so its own fields are loaded from there
    // before it is routed.
    sent.reload_from_properties();
    route_event_to_target(sent);
    return true;
}

bool TEXT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    if (!text.set_property(key, value, changed))
        return WIDGET::set_property(key, value);
    if (changed) {
        hot_spot = nullptr;
        // A new layout is asked for only if the height follows the text and would differ;
        // otherwise a redraw is enough.
        if (has_flags(WIDGET_FLAGS::automatic_height) && get_height() != get_preferred_height())
            request_layout();
        else
            invalidate();
    }
    return true;
}

bool TEXT::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (text.get_property(key, value))
        return true;
    switch (key) {
    case hint_key:
        // A text cut at its box's foot shows the whole of it as its hint.
        if (WIDGET::get_property(key, value))
            return true;
        if (!text.is_cut(get_rectangle()))
            return false;
        {
            STRING whole(text.get_text());
            whole.strip_link_markup();
            value = TYPED_VALUE::construct_string(whole);
        }
        return true;
    case cursor_key:
        value = TYPED_VALUE::construct_long(hot_spot ? 1 : 0);
        return true;
    case visible_lines_key: {
        // The last line needs no spacing below it, so one spacing is added to the height: 58
        // pixels with lines of 18 and spacing 2 give (58 + 2) / 20 = 3 lines, where 58 / 20 would
        // give 2.
        const int32_t pitch = text.get_font_line_height() + text.get_line_spacing();
        value = TYPED_VALUE::construct_long(pitch > 0 ? (get_height() + text.get_line_spacing()) / pitch : 0);
        return true;
    }
    default:
        return WIDGET::get_property(key, value);
    }
}

int16_t TEXT::get_preferred_height() const
{
    hot_spot = nullptr;
    text.update_wrapping(get_rectangle());
    // An empty text still takes the height of one line.
    if (text.get_line_count() == 0)
        return static_cast<int16_t>(text.get_font_line_height());
    return static_cast<int16_t>(text.get_height());
}

void TEXT::draw(IMAGE_BASE &image)
{
    // A new wrap makes the hot spots again.
    if (text.needs_wrapping(get_rectangle()))
        hot_spot = nullptr;
    if (underline_hot_spot && hot_spot) {
        const RECTANGLE &r = hot_spot->rectangle;
        const int32_t y = get_y() + r.top + text.get_ascent() - text.get_line_spacing();
        image.draw_straight_line(RECTANGLE(static_cast<int16_t>(get_x() + r.left), static_cast<int16_t>(y), r.width, 1),
                                 1, SKIN_MANAGER::get_instance()->get_highlight_colour(), 255);
    }
    text.draw(&image, get_rectangle(), is_enabled(), nullptr);
}

namespace {

const CLASS_INFO_ENTRY entered_text(class_entry_kinds::widgets, &TEXT::get_static_class_info);

} // namespace
