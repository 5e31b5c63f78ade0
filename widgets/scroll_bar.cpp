/*
 * Lays out, draws and drives a scroll bar made of two end buttons, a thumb and the two stretches
 * of track beside it. layout_bar measures the looks and sets the track and the thumb's length;
 * place_thumb then turns the position into rectangles in parts, which both drawing and hit testing
 * use. Mouse moves record the part under the pointer, and press acts on that part. Input and the
 * value property alike go through set_position, which limits the position, moves the thumb and
 * sends the change event. A new page or range asks for a layout, because the thumb's length
 * depends on both.
 */
#include "widgets/scroll_bar.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <algorithm>

namespace {

// Read from the wheel event: how far the wheel turned, and the modifier bits held with it.
constexpr uint32_t delta_key = 0x646C7461u;     // 'dlta'
constexpr uint32_t modifiers_key = 0x6D6F6473u; // 'mods'
constexpr uint32_t target_first_key = 0x65767466u;  // 'evtf'

// The mouse pointer's roles over the thumb.
constexpr int32_t dragging_pointer = 4;
constexpr int32_t draggable_pointer = 3;

// The four pictures one bar is drawn from. They are kept together so that a set is made in one go
// and the look functions just pick a member.
struct LOOKS
{
    STATE_IMAGE_SET less;
    STATE_IMAGE_SET more;
    STATE_IMAGE_SET thumb;
    STATE_IMAGE_SET body;

    LOOKS()
        : less(RAW_STRING("scrollbar/vertical/less"), true, false, false),
          more(RAW_STRING("scrollbar/vertical/more"), true, false, false),
          thumb(RAW_STRING("scrollbar/vertical/thumb"), true, false, false),
          body(RAW_STRING("scrollbar/vertical/body"), false, true, true)
    {
    }
};

// Shared by every bar, made once and kept to the end of the run.
LOOKS &vertical_looks()
{
    static LOOKS *looks = new LOOKS;
    return *looks;
}

LOOKS &horizontal_looks()
{
    static LOOKS *looks = new LOOKS;
    return *looks;
}

// Limits instead of wrapping, so a part pushed past the 16-bit range stays at its edge and does
// not jump to the other side.
int16_t to_short(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

int32_t to_long(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The right and bottom edges are outside: a left of 10 and a width of 5 holds 10 to 14. A
// rectangle with no width or height, or a negative one, therefore holds no point.
bool holds(const RECTANGLE &r, POINT p)
{
    return p.x >= r.left && p.y >= r.top && p.x < r.left + r.width && p.y < r.top + r.height;
}

} // namespace

PERSISTENT *SCROLL_BAR::CLASS_INFO::create() const
{
    return new SCROLL_BAR;
}

const PERSISTANT_CLASS_INFO &SCROLL_BAR::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// The event starts with this_target as its target, so it has a destination before any property is
// set.
SCROLL_BAR::SCROLL_BAR() : change_event(std::make_unique<EVENT>(changed_type))
{
    change_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(this_target));
    add_flags(WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive);
}

SCROLL_BAR::~SCROLL_BAR() = default;

STATE_IMAGE_SET &SCROLL_BAR::less_look() const
{
    return is_horizontal() ? horizontal_looks().less : vertical_looks().less;
}

STATE_IMAGE_SET &SCROLL_BAR::more_look() const
{
    return is_horizontal() ? horizontal_looks().more : vertical_looks().more;
}

STATE_IMAGE_SET &SCROLL_BAR::thumb_look() const
{
    return is_horizontal() ? horizontal_looks().thumb : vertical_looks().thumb;
}

STATE_IMAGE_SET &SCROLL_BAR::body_look() const
{
    return is_horizontal() ? horizontal_looks().body : vertical_looks().body;
}

// Taken from the body look's borders in the enabled state, not from the widget's present
// rectangle.
int16_t SCROLL_BAR::get_bar_width() const
{
    return body_look().get_borders(WIDGET_FLAGS::enabled).width;
}

// Lets the layout be worked out once in terms of along and across. An along of 14, across of 100
// and lengths of 39 and 10 give a left of 14 and a width of 39 when horizontal, and a top of 14
// and a height of 39 when vertical.
RECTANGLE SCROLL_BAR::oriented(int32_t along, int32_t across, int32_t along_length, int32_t across_length) const
{
    if (is_horizontal())
        return RECTANGLE(to_short(along), to_short(across), to_short(along_length), to_short(across_length));
    return RECTANGLE(to_short(across), to_short(along), to_short(across_length), to_short(along_length));
}

// An unchanged position returns early, so no event is sent for a press at either end. The limits
// need a range that is not negative, as std::clamp requires ordered bounds; set_property sees to
// that.
void SCROLL_BAR::set_position(int32_t value)
{
    value = std::clamp(value, 0, range);
    if (value == position)
        return;
    position = value;
    place_thumb();
    invalidate();
    if (!change_event)
        return;
    // The id is filled in at each sending, so it is the bar's present one. The position is stored
    // and the thumb placed before the event goes out, so a receiver that reads the bar back gets
    // the new value.
    change_event->set_value(id_key, TYPED_VALUE::construct_unsigned_long(get_id()));
    change_event->set_value(value_key, TYPED_VALUE::construct_long(position));
    route_event_to_target(*change_event);
}

// Needs the bar's final rectangle. In a bar 200 long starting at 0, with buttons of 16 and inner
// borders of 2, the track is 200 - 16 - 16 + 2 + 2 = 172 long and starts at 14. The looks are
// loaded first because their borders are measured right after.
void SCROLL_BAR::layout_bar()
{
    const bool horizontal = is_horizontal();
    // Along the bar and across it: for a horizontal bar x and width run along it.
    const int32_t start = horizontal ? get_x() : get_y();
    const int32_t length = horizontal ? get_width() : get_height();
    const int32_t side = horizontal ? get_y() : get_x();
    const int32_t thickness = horizontal ? get_height() : get_width();

    STATE_IMAGE_SET &less = less_look();
    STATE_IMAGE_SET &more = more_look();
    STATE_IMAGE_SET &knob = thumb_look();
    less.ensure_loaded();
    more.ensure_loaded();
    knob.ensure_loaded();
    const COMPOSITE_IMAGE::BORDERS &lb = less.get_borders(WIDGET_FLAGS::enabled);
    const COMPOSITE_IMAGE::BORDERS &mb = more.get_borders(WIDGET_FLAGS::enabled);
    const int32_t hl = horizontal ? lb.width : lb.height;
    const int32_t bl = horizontal ? lb.right : lb.bottom;
    const int32_t hm = horizontal ? mb.width : mb.height;
    const int32_t tm = horizontal ? mb.left : mb.top;

    // The track runs under the buttons' inner borders.
    const int32_t track = length - hl - hm + bl + tm;
    track_length = to_short(track);
    track_start = to_short(start + hl - bl);

    // The visible share of the whole; with nothing to share the thumb fills the track.
    const int64_t whole = int64_t(range) + page;
    // With a range of 300, a page of 100 and a track of 172, the share is 100 * 172 / 400 = 43.
    // The 64-bit sum keeps a large range plus page from overflowing, and the test avoids a
    // division by zero.
    int64_t share = whole > 0 ? int64_t(page) * track / whole : track;
    const int32_t least = horizontal ? knob.preferred_width(WIDGET_FLAGS::enabled)
                                     : knob.preferred_height(WIDGET_FLAGS::enabled);
    // A small page in a long range would give a thumb too short to draw or catch, so the look's
    // preferred size is the least.
    share = std::max<int64_t>(share, least);

    parts[less_button] = oriented(start, side, hl, thickness);
    parts[more_button] = oriented(start + length - hm, side, hm, thickness);

    // The thumb inside its look's borders, centred across the bar.
    const COMPOSITE_IMAGE::BORDERS &kb = knob.get_borders(WIDGET_FLAGS::enabled);
    const int32_t before = horizontal ? kb.left : kb.top;
    const int32_t after = horizontal ? kb.right : kb.bottom;
    const int32_t inner_across = thickness - (horizontal ? kb.top + kb.bottom : kb.left + kb.right);
    // A share of 43 with borders of 2 at both ends gives a length of 39. It can reach 0 or less
    // when the borders take up the whole share; draw then leaves the thumb out.
    thumb_length = to_short(share - before - after);
    // The place along the bar is provisional. place_thumb sets it next, and keeps the place across
    // and both lengths given here.
    parts[thumb] = oriented(track_start, side + thickness / 2 - inner_across / 2, thumb_length, inner_across);
    place_thumb();
}

// Depends on the track and thumb length from the last layout. With a track of 172 from 14, a thumb
// of 39 and position 150 of 300, the travel is 133, the offset 66 and the thumb starts at 80.
// Position 0 puts it at the track's start, and position equal to range at its end.
void SCROLL_BAR::place_thumb()
{
    const bool horizontal = is_horizontal();
    const int32_t side = horizontal ? get_y() : get_x();
    const int32_t thickness = horizontal ? get_height() : get_width();
    // A thumb longer than the track stays at its start.
    const int64_t travel = std::max<int32_t>(track_length - thumb_length, 0);
    thumb_offset = range > 0 ? to_short(travel * position / range) : 0;
    const int32_t first = track_start + thumb_offset;
    RECTANGLE &knob = parts[thumb];
    if (horizontal)
        knob.left = to_short(first);
    else
        knob.top = to_short(first);
    // Each stretch reaches one pixel under the thumb. In the same example this one covers 14 to
    // 80, and the one after the thumb starts at 118, the thumb's last pixel, and runs to the
    // track's end at 186.
    parts[page_less] = oriented(track_start, side, int32_t(thumb_offset) + 1, thickness);
    const int32_t last = first + thumb_length - 1;
    const int32_t end = int32_t(track_start) + track_length;
    parts[page_more] = oriented(last, side, end - last, thickness);
}

void SCROLL_BAR::draw(IMAGE_BASE &image)
{
    const uint32_t enabled = is_enabled() ? WIDGET_FLAGS::enabled : 0;
    const bool horizontal = is_horizontal();
    const RECTANGLE &less_area = parts[page_less];
    const RECTANGLE &more_area = parts[page_more];
    // From the start of the first stretch to the end of the second, which together is the whole
    // track, the part under the thumb included.
    const RECTANGLE body = horizontal
                               ? RECTANGLE(less_area.left, less_area.top,
                                           to_short(int32_t(more_area.left) + more_area.width - less_area.left),
                                           less_area.height)
                               : RECTANGLE(less_area.left, less_area.top, less_area.width,
                                           to_short(int32_t(more_area.top) + more_area.height - less_area.top));
    body_look().draw(image, body, enabled);
    // Pressed wins over the mouse being over a part, and a disabled bar shows neither.
    auto state_of = [&](int32_t part) {
        uint32_t flags = enabled;
        if (enabled && pressed_part == part)
            flags |= WIDGET_FLAGS::pressed;
        else if (enabled && hover_part == part)
            flags |= WIDGET_FLAGS::mouse_over;
        return flags;
    };
    // Drawn after the body, because the track runs on under the buttons' inner borders.
    more_look().draw(image, parts[more_button], state_of(more_button));
    less_look().draw(image, parts[less_button], state_of(less_button));
    if (thumb_length > 0)
        thumb_look().draw(image, parts[thumb], state_of(thumb));
}

// The stretches overlap the thumb by a pixel at each end, so the order of the part numbers decides
// there: the lowest number wins.
int32_t SCROLL_BAR::part_at(POINT point) const
{
    for (int32_t part = 0; part < part_count; ++part)
        if (holds(parts[part], point))
            return part;
    return no_part;
}

// Runs for the first press and again for each held event, which is what repeats a button or page
// step. Until the thumb is caught, the pressed part follows the pointer, and off every part
// nothing moves. Once caught, the thumb stays pressed until the button is released, even when the
// pointer leaves it.
void SCROLL_BAR::press(const EVENT &event)
{
    const POINT at = event.get_value(position_key).get_coordinate();
    const bool horizontal = is_horizontal();
    const int32_t along = horizontal ? at.x : at.y;
    if (pressed_part != thumb && hover_part != pressed_part) {
        pressed_part = hover_part;
        if (pressed_part == thumb)
            grab_offset = to_short(along - (horizontal ? parts[thumb].left : parts[thumb].top));
        invalidate();
    }
    switch (pressed_part) {
    case more_button:
        set_position(to_long(int64_t(position) + unit));
        break;
    case page_more:
        set_position(to_long(int64_t(position) + page));
        break;
    case thumb: {
        // A thumb as long as the track has nowhere to go.
        const int32_t travel = track_length - thumb_length;
        if (travel > 0)
            set_position(to_long((int64_t(along) - grab_offset - track_start) * range / travel));
        break;
    }
    case page_less:
        set_position(to_long(int64_t(position) - page));
        break;
    case less_button:
        set_position(to_long(int64_t(position) - unit));
        break;
    default:
        break;
    }
}

bool SCROLL_BAR::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_type: {
        RECTANGLE size = get_rectangle();
        // A body without pictures has no size to give.
        if (body_look().get_preferred_size(size, WIDGET_FLAGS::enabled) && size.width > 0 && size.height > 0)
            set_rectangle(size);
        return WIDGET::handle_event(type, event);
    }
    case layout_type:
        layout_bar();
        return WIDGET::handle_event(type, event);
    case EVENT::mouse_down_type:
    case EVENT::mouse_held_type:
        press(event);
        return true;
    case EVENT::mouse_move_type:
    case EVENT::mouse_enter_type: {
        const int32_t part = part_at(event.get_value(position_key).get_coordinate());
        if (part != hover_part) {
            hover_part = part;
            request_pointer_update();
            invalidate();
        }
        return true;
    }
    case EVENT::mouse_exit_type:
        // The pressed part is kept, so a thumb drag goes on outside the bar.
        hover_part = no_part;
        invalidate();
        return true;
    case EVENT::mouse_up_type:
    case EVENT::mouse_up_outside_type:
        if (pressed_part != no_part) {
            pressed_part = no_part;
            invalidate();
        }
        return true;
    case EVENT::wheel_type: {
        // The lowest modifier bit selects page steps. A positive delta moves towards 0: from 50, a
        // delta of 2 with a unit of 10 gives 30.
        const int32_t step = (event.get_value(modifiers_key).get_long() & 1) ? page : unit;
        set_position(to_long(int64_t(position) - int64_t(event.get_value(delta_key).get_long()) * step));
        return true;
    }
    case EVENT::click_type:
    case EVENT::double_click_type:
        // Taken here and not passed on, since the press has already done the work.
        return true;
    default:
        return WIDGET::handle_event(type, event);
    }
}

bool SCROLL_BAR::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case value_key:
    case state_key:
        set_position(value.get_long());
        return true;
    case unit_key:
        // Neither layout nor redraw is needed, as the unit only sets how far a step goes.
        unit = value.get_long();
        return true;
    case page_key: {
        // A negative page or range, from a layout or a reply, counts as none.
        const int32_t read = std::max(value.get_long(), 0);
        if (read != page) {
            page = read;
            request_layout();
        }
        return true;
    }
    case maximum_key: {
        const int32_t read = std::max(value.get_long(), 0);
        if (read != range) {
            range = read;
            // The position is lowered directly and not through set_position, so no change event is
            // sent for it. The thumb is placed at once with its old length; the layout asked for
            // below gives it the new one.
            if (position > range) {
                position = range;
                place_thumb();
            }
            request_layout();
        }
        return true;
    }
    case change_event_key:
        set_event_from_value(change_event, value);
        return true;
    case target_first_key:
        // This key replaces the event's target in any case, while the plain target key below fills
        // it in only when the event has none. Both also go on to WIDGET.
        if (change_event)
            change_event->set_value(EVENT::target_key, value);
        return WIDGET::set_property(key, value);
    case EVENT::target_key:
        if (change_event && !change_event->has_property(EVENT::target_key))
            change_event->set_value(EVENT::target_key, value);
        return WIDGET::set_property(key, value);
    default:
        return WIDGET::set_property(key, value);
    }
}

bool SCROLL_BAR::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case value_key:
    case state_key:
        value = TYPED_VALUE::construct_long(position);
        return true;
    case unit_key:
        value = TYPED_VALUE::construct_long(unit);
        return true;
    case page_key:
        value = TYPED_VALUE::construct_long(page);
        return true;
    case maximum_key:
        value = TYPED_VALUE::construct_long(range);
        return true;
    case change_event_key:
        if (!change_event)
            return false;
        value = TYPED_VALUE::construct_property_list(*change_event);
        return true;
    case cursor_key:
        // The pointer depends on the part under the mouse, which is why a change of hover_part
        // calls request_pointer_update.
        if (hover_part == thumb) {
            value = TYPED_VALUE::construct_long(pressed_part == thumb ? dragging_pointer : draggable_pointer);
            return true;
        }
        return WIDGET::get_property(key, value);
    default:
        return WIDGET::get_property(key, value);
    }
}

// Adds the offset to the widget's present place and keeps its size, so a second visit with the
// same offset moves it again.
bool WIDGET_SCROLLER::visit(WIDGET &widget)
{
    const RECTANGLE r = widget.get_rectangle();
    widget.set_rectangle(RECTANGLE(static_cast<int16_t>(r.left + dx), static_cast<int16_t>(r.top + dy), r.width,
                                   r.height));
    return false;
}

namespace {

// Built during static initialisation. It is given the function and not the class info itself, and
// the function makes the info at its first call, so the order in which files are initialised does
// not matter.
const CLASS_INFO_ENTRY entered_scroll_bar(class_entry_kinds::widgets, &SCROLL_BAR::get_static_class_info);

} // namespace
