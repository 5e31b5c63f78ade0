/*
 * Joins a scroll bar and an edit box so that moving either one moves the other. On 'init' each
 * child is given an event to raise when it scrolls; handle_event takes these back and copies the
 * value to the other child as a property. The bar's range comes from the text's line count and is
 * taken again after a layout, on a validate event and when a new text is set. The children must
 * exist before a property can be passed on, so set_property makes them first, and the other
 * methods allow for a missing child.
 */
#include "widgets/edit_control.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"
#include "widgets/widget_flags.h"

#include <algorithm>

namespace {

constexpr uint32_t sizing_key = 0x737A6E67u;  // 'szng'

} // namespace

PERSISTENT *EDIT_CONTROL::CLASS_INFO::create() const
{
    return new EDIT_CONTROL;
}

const PERSISTANT_CLASS_INFO &EDIT_CONTROL::get_static_class_info()
{
    // Built on the first call and never deleted, so the reference stays valid to the end of the
    // program.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void EDIT_CONTROL::make_children()
{
    // One existing child is enough to stop here, so a second call, from 'new ' after an early
    // property, adds no duplicates.
    if (scroll_bar || edit_box)
        return;
    // Both class infos are built before their codes are used below. A child of another class would
    // leave its pointer null through the dynamic_cast.
    SCROLL_BAR::get_static_class_info();
    EDIT_BOX::get_static_class_info();
    scroll_bar = dynamic_cast<SCROLL_BAR *>(create_child_by_code(SCROLL_BAR::class_code));
    edit_box = dynamic_cast<EDIT_BOX *>(create_child_by_code(EDIT_BOX::class_code));
}

bool EDIT_CONTROL::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case new_type:
        make_children();
        break;
    case init_type: {
        // The group box handles 'init' before the children get their settings, and its answer is
        // the one returned.
        const bool handled = GROUP_BOX::handle_event(type, event);
        if (edit_box)
            edit_box->set_property(EDIT_BOX::scroll_event_key,
                                   TYPED_VALUE::construct_property_list(EVENT(text_scrolled_type)));
        if (scroll_bar) {
            scroll_bar->set_property(SCROLL_BAR::change_event_key,
                                     TYPED_VALUE::construct_property_list(EVENT(bar_moved_type)));
            // The bar's id is also the key under which get_scroll_state saves its value.
            scroll_bar->set_property(id_key, TYPED_VALUE::construct_unsigned_long(bar_id));
            scroll_bar->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(0));
        }
        return handled;
    }
    case layout_type:
        // A layout marked 'szng' moves nothing. Either way the event ends here and does not reach
        // the group box.
        if (!event.get_value(sizing_key).get_bool())
            place_children();
        return true;
    case bar_moved_type:
        if (scroll_bar && edit_box) {
            TYPED_VALUE value;
            scroll_bar->get_property(SCROLL_BAR::value_key, value);
            edit_box->set_property(EDIT_BOX::top_line_key, value);
        }
        return true;
    // The reverse of the case above: the edit box has scrolled and the bar follows. This event
    // also goes on to the group box.
    case text_scrolled_type:
        if (scroll_bar && edit_box) {
            TYPED_VALUE value;
            edit_box->get_property(EDIT_BOX::top_line_key, value);
            scroll_bar->set_property(SCROLL_BAR::value_key, value);
        }
        break;
    case EDIT_BOX::validate_type:
        update_scroll_range();
        break;
    case EVENT::wheel_type:
        // The wheel goes straight to the bar wherever in the control it was turned. With the bar
        // hidden, the group box gets it.
        if (scroll_bar && scroll_bar->has_flags(WIDGET_FLAGS::visible))
            return scroll_bar->handle_event(type, event);
        break;
    default:
        break;
    }
    return GROUP_BOX::handle_event(type, event);
}

void EDIT_CONTROL::place_children()
{
    if (!scroll_bar || !edit_box)
        return;
    // The bar keeps its own width at the right edge, and the edit box gets the rest less a 5-pixel
    // gap. At width 200 with a bar of 16, the bar starts at left + 184 and the edit box is 179
    // wide.
    const RECTANGLE r = get_rectangle();
    const int16_t bar = scroll_bar->get_width();
    scroll_bar->set_property(SCROLL_BAR::unit_key, TYPED_VALUE::construct_long(1));
    scroll_bar->set_rectangle(RECTANGLE(int16_t(r.left + r.width - bar), r.top, bar, r.height));
    // Without the lower bound of 0, a control narrower than the bar and the gap would give a
    // negative width.
    edit_box->set_rectangle(RECTANGLE(r.left, r.top, int16_t(std::max(0, r.width - bar - 5)), r.height));
    // Taken last, since the number of lines that fit has to be that of the new rectangle.
    update_scroll_range();
}

void EDIT_CONTROL::update_scroll_range()
{
    if (!scroll_bar || !edit_box)
        return;
    const int32_t fitting = edit_box->visible_line_count();
    // The lines that do not fit are also the highest top line. With 30 lines and 12 fitting, the
    // maximum is 18 and the page 12; with 10 lines the difference is -2, so the bar is disabled
    // and its maximum is 0.
    const int32_t over = edit_box->get_editable_text().get_line_count() - fitting;
    scroll_bar->set_property(disabled_key, TYPED_VALUE::construct_bool(over <= 0));
    scroll_bar->set_property(SCROLL_BAR::maximum_key, TYPED_VALUE::construct_long(over > 0 ? over : 0));
    // When no line fits, the bar keeps its earlier page rather than getting one of 0.
    if (fitting > 0)
        scroll_bar->set_property(SCROLL_BAR::page_key, TYPED_VALUE::construct_long(fitting));
}

void EDIT_CONTROL::get_scroll_state(PROPERTY_LIST &out) const
{
    if (!scroll_bar)
        return;
    TYPED_VALUE value;
    scroll_bar->get_property(SCROLL_BAR::value_key, value);
    out.set_value(bar_id, TYPED_VALUE::construct_long(value.get_long()));
}

void EDIT_CONTROL::set_scroll_state(const PROPERTY_LIST &state)
{
    if (!scroll_bar || !state.has_property(bar_id))
        return;
    const int32_t saved = state.get_value(bar_id).get_long();
    if (saved < 0 || saved > 32767)
        return;
    TYPED_VALUE maximum;
    scroll_bar->get_property(SCROLL_BAR::maximum_key, maximum);
    // The maximum goes up before the value is set, so the value does not exceed it: with a maximum
    // of 0 and a saved 40, both become 40. The next update_scroll_range puts the text's own
    // maximum back.
    if (maximum.get_long() < saved)
        scroll_bar->set_property(SCROLL_BAR::maximum_key, TYPED_VALUE::construct_long(saved));
    scroll_bar->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(saved));
}

bool EDIT_CONTROL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    make_children();
    if (key == state_key) {
        // A state of another type is ignored but still counts as handled, and 'stat' is not passed
        // to the edit box.
        if (value.get_type() == TYPED_VALUE::type_property_list)
            set_scroll_state(value.get_property_list());
        return true;
    }
    if (edit_box) {
        edit_box->set_property(key, value);
        // A new text raises no check of its own, so its range is taken here.
        if (key == WIDGET::text_key || key == EDIT_BOX::value_key)
            update_scroll_range();
    }
    // Keys other than 'stat' are also set on the control itself, and that result is the one
    // returned, not the edit box's.
    return CONTAINER::set_property(key, value);
}

bool EDIT_CONTROL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == state_key) {
        PROPERTY_LIST state;
        get_scroll_state(state);
        value = TYPED_VALUE::construct_property_list(state);
        return true;
    }
    // Being const, this cannot make the children, so before they exist every key but 'stat' gives
    // false.
    return edit_box && edit_box->get_property(key, value);
}
