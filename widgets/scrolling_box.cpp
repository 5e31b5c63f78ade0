/*
 * Shows one child through a viewport and moves it as the scroll bars' positions change. The
 * initialisation event has build take the box's first child as the content and put it into a
 * viewport created beside two bars. A layout event measures the content, decides whether the
 * vertical bar shows and places the parts; between layouts a bar's change event leads to resync,
 * which shifts the widgets in the viewport by the difference. Both paths share the two offsets,
 * which hold the bars' positions negated. An id to bring into view waits in pending for an idle
 * event.
 */
#include "widgets/scrolling_box.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "widgets/event.h"
#include "widgets/modal_menu.h"
#include "widgets/scroll_bar.h"
#include "widgets/widget_flags.h"

namespace {

constexpr uint32_t id_key = 0x69642020u;        // 'id  '

// Holds a sum to the 16-bit range instead of letting it wrap: 40000 becomes 32767, where a plain
// cast would turn it negative.
int16_t to_short(int32_t value)
{
    return static_cast<int16_t>(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

// A bar that could not be created counts as one at 0, so the offset worked out from it stays 0.
int32_t value_of(const SCROLL_BAR *bar)
{
    return bar ? bar->get_position() : 0;
}

} // namespace

PERSISTENT *SCROLLING_BOX::CLASS_INFO::create() const
{
    return new SCROLLING_BOX;
}

const PERSISTANT_CLASS_INFO &SCROLLING_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void SCROLLING_BOX::build()
{
    horizontal_offset = 0;
    vertical_offset = 0;
    // The records of the classes the box makes its parts of.
    SCROLL_BAR::get_static_class_info();
    GROUP_BOX::get_static_class_info();
    EVENT scrolled(scrolled_type, 0);
    // The content is taken out before the parts are created and goes back in below. The removal
    // must leave it alive, since the pointer is used again.
    if (count_children() > 0) {
        content = get_child(0);
        remove_child(0, false);
    }
    // Both bars get a change event of the same type, so either one leads handle_event to resync,
    // which reads both positions. Only the id is replaced for the second bar.
    PROPERTY_LIST bar(SCROLL_BAR::change_event_key, TYPED_VALUE::construct_pointer(&scrolled));
    bar.set_value(id_key, TYPED_VALUE::construct_unsigned_long(horizontal_bar_id));
    horizontal_bar = dynamic_cast<SCROLL_BAR *>(create_child(SCROLL_BAR::class_code, &bar));
    bar.set_value(id_key, TYPED_VALUE::construct_unsigned_long(vertical_bar_id));
    vertical_bar = dynamic_cast<SCROLL_BAR *>(create_child(SCROLL_BAR::class_code, &bar));
    const PROPERTY_LIST port(id_key, TYPED_VALUE::construct_unsigned_long(viewport_id));
    viewport = dynamic_cast<GROUP_BOX *>(create_child(GROUP_BOX::class_code, &port));
    // Without a viewport the content returns to the box as a plain child. With both pointers null,
    // layout_box and bring_into_view return at once.
    if (!viewport) {
        if (content)
            add_child(content, true, -1);
        content = nullptr;
        return;
    }
    if (content)
        viewport->add_child(content, true, -1);
    else
        content = viewport->create_child(GROUP_BOX::class_code, nullptr);
}

void SCROLLING_BOX::size_content(const RECTANGLE &place, int16_t &width, int16_t &height)
{
    content->set_layout_rectangle(place);
    // Sized anew whatever an earlier pass left.
    content->clear_flags(WIDGET_FLAGS::sized);
    content->request_own_layout();
    width = content->get_width();
    height = content->get_height();
}

void SCROLLING_BOX::layout_box()
{
    if (!viewport || !content)
        return;
    const RECTANGLE box = get_rectangle();
    const int16_t bar_width = vertical_bar ? vertical_bar->get_width() : 0;
    RECTANGLE port = box;
    RECTANGLE place = box;
    // Room for the bar and a gap of 5 pixels.
    place.width = to_short(box.width - bar_width - 5);
    int16_t width = 0, height = 0;
    // This pass already leaves room for the bar, so its height holds if the bar turns out to be
    // needed: a box 200 wide with a bar of 15 measures its content at 180.
    size_content(place, width, height);
    const bool needed = height > box.height;
    // With no bar to show, the reserved room is added back to the width the content settled on:
    // 180 + 15 + 5 makes 200 again. The height is taken anew, as it may change with the width.
    if (!needed) {
        place.width = to_short(width + bar_width + 5);
        size_content(place, width, height);
    }
    if (vertical_bar) {
        if (needed) {
            vertical_bar->show();
            vertical_bar->set_property(SCROLL_BAR::unit_key, TYPED_VALUE::construct_long(box.height / 5));
            vertical_bar->set_property(SCROLL_BAR::page_key, TYPED_VALUE::construct_long(box.height));
            vertical_bar->set_layout_rectangle(
                RECTANGLE(to_short(box.left + box.width - bar_width), box.top, bar_width, box.height));
            // The range is what does not fit: a height of 500 in a box of 300 gives 200. The
            // position is read only after this, so that the offset follows what the bar holds
            // under its new range.
            vertical_bar->set_property(SCROLL_BAR::maximum_key, TYPED_VALUE::construct_long(height - box.height));
            vertical_offset = to_short(-vertical_bar->get_position());
            port.width = to_short(box.width - bar_width);
        } else {
            // Hiding is not enough: a position left above 0 would have the next resync shift
            // content that fits.
            vertical_bar->hide();
            vertical_bar->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(0));
            vertical_offset = 0;
        }
    }
    if (horizontal_bar) {
        horizontal_bar->hide();
        horizontal_bar->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(0));
        horizontal_offset = 0;
    }
    viewport->set_layout_rectangle(port);
    // An id still waiting is looked up once the widgets have their new places.
    if (pending != no_id)
        register_for_idle();
    // Placed outright from the offsets, not shifted: with the port's top at 100 and the bar at 40
    // the content starts at 60.
    content->set_layout_rectangle(RECTANGLE(to_short(port.left + horizontal_offset),
                                            to_short(port.top + vertical_offset), width, height));
}

void SCROLLING_BOX::resync()
{
    const int16_t vertical = to_short(-value_of(vertical_bar));
    const int16_t horizontal = to_short(-value_of(horizontal_bar));
    if (vertical == vertical_offset && horizontal == horizontal_offset)
        return;
    // The content moves against the bar: a position going from 10 to 30 takes the offset from -10
    // to -30, so dy is -20 and the widgets move up.
    const int16_t dx = to_short(horizontal - horizontal_offset);
    const int16_t dy = to_short(vertical - vertical_offset);
    horizontal_offset = horizontal;
    vertical_offset = vertical;
    invalidate();
    if (viewport) {
        WIDGET_SCROLLER scroller(dx, dy);
        // The walk has to reach every depth, because the scroller moves a widget without its
        // children.
        viewport->iterate(scroller, CONTAINER::walk_recursive);
    }
}

void SCROLLING_BOX::bring_into_view(WIDGET &descendant)
{
    if (!viewport || !content || !vertical_bar)
        return;
    const int32_t cy = descendant.get_y();
    const int32_t ch = descendant.get_height();
    const int32_t vy = viewport->get_y();
    const int32_t vh = viewport->get_height();
    const int32_t top = content->get_y();
    int32_t value = 0;
    // A descendant above the viewport, or too tall for it, is aligned by its top. With the
    // viewport at 100, the content at 60 and the descendant at 80, the value is 20; the content
    // then starts at 80 and the descendant at 100.
    if (ch > vh || cy < vy)
        value = cy - top;
    else if (cy + ch - 1 <= vy + vh - 1)
        return;
    else
        value = (cy + ch - 1) - vh - top;
    if (value == -1)
        return;
    vertical_bar->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(value));
    // Moves the content at once. If the bar's change event leads here as well, the offsets already
    // agree and nothing moves twice.
    resync();
}

void SCROLLING_BOX::get_scroll_state(PROPERTY_LIST &out) const
{
    out.set_value(horizontal_bar_id, TYPED_VALUE::construct_long(value_of(horizontal_bar)));
    out.set_value(vertical_bar_id, TYPED_VALUE::construct_long(value_of(vertical_bar)));
}

void SCROLLING_BOX::set_scroll_state(const PROPERTY_LIST &state)
{
    for (SCROLL_BAR *bar : {horizontal_bar, vertical_bar}) {
        if (!bar || !state.has_property(bar->get_id()))
            continue;
        const int32_t value = state.get_value(bar->get_id()).get_long();
        if (value < 0 || value > largest_offset)
            continue;
        // A bar starts with a range of 0, so a position restored before the first layout would be
        // held to 0 without this.
        if (bar->get_range() < value)
            bar->set_property(SCROLL_BAR::maximum_key, TYPED_VALUE::construct_long(value));
        bar->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(value));
    }
}

bool SCROLLING_BOX::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_type: {
        const bool handled = GROUP_BOX::handle_event(type, event);
        build();
        return handled;
    }
    case scrolled_type:
        resync();
        return true;
    case idle_type:
        if (pending != no_id && viewport)
            if (WIDGET *found = viewport->find_child(pending))
                bring_into_view(*found);
        // Cleared even when no widget has the id; otherwise each later layout would register for
        // idle again.
        pending = no_id;
        unregister_for_idle();
        return GROUP_BOX::handle_event(type, event);
    case MODAL_MENU::selected_type: {
        const PROPERTY_LIST &chosen = event.get_value(select_key).get_property_list();
        if (chosen.has_property(id_key)) {
            pending = chosen.get_value(id_key).get_unsigned_long();
            register_for_idle();
        }
        return GROUP_BOX::handle_event(type, event);
    }
    case layout_type:
        if (!event.get_bool(sizing_key))
            layout_box();
        return GROUP_BOX::handle_event(type, event);
    case EVENT::wheel_type:
        // A hidden bar gets no wheel events, so a box whose content fits leaves them to the base
        // class.
        if (vertical_bar && vertical_bar->is_shown())
            return vertical_bar->handle_event(type, event);
        if (horizontal_bar && horizontal_bar->is_shown())
            return horizontal_bar->handle_event(type, event);
        return GROUP_BOX::handle_event(type, event);
    default:
        return GROUP_BOX::handle_event(type, event);
    }
}

bool SCROLLING_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case select_key:
        // Only noted here; the idle event does the search, as it does for a choice from a menu.
        pending = value.get_unsigned_long();
        register_for_idle();
        return true;
    case state_key:
        set_scroll_state(value.get_property_list());
        return true;
    default:
        return GROUP_BOX::set_property(key, value);
    }
}

bool SCROLLING_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == state_key) {
        PROPERTY_LIST state;
        get_scroll_state(state);
        value = TYPED_VALUE::construct_property_list(state);
        return true;
    }
    return GROUP_BOX::get_property(key, value);
}
