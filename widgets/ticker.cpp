/*
 * Scrolls a label from right to left inside a button's frame, driven by idle events. Each idle
 * step polls the timer and moves the offset, and draw_label shifts the text by it within the
 * label's clip. A text width of 0 means the text is not yet measured: changing the text or asking
 * for a font property sets it to 0, and the next idle step measures again and starts from the
 * right.
 */
#include "widgets/ticker.h"

#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"

namespace {

constexpr COLOUR ticker_green{0xFF00C800u};

// One set of frame images shared by all tickers, made on first use and not deleted.
STATE_IMAGE_SET &frame_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("ticker/frame"), false, false, true);
    return *set;
}

bool is_font_key(uint32_t key)
{
    switch (key) {
    case 0x666E7473u: // 'fnts'
    case 0x666F6E74u: // 'font'
    case 0x73697A65u: // 'size'
    case 0x73706563u: // the style flags
    case 0x7374796Cu: // 'styl'
        return true;
    default:
        return false;
    }
}

} // namespace

PERSISTENT *TICKER::CLASS_INFO::create() const
{
    return new TICKER;
}

const PERSISTANT_CLASS_INFO &TICKER::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TICKER::TICKER()
{
    add_flags(WIDGET_FLAGS::mouse_sensitive);
    get_label().get_font().colour = ticker_green;
    get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y));
    frame_look().set_caching(true);
    timer.start_with_period(TICK_TIMER::catch_up, default_period);
}

STATE_IMAGE_SET &TICKER::get_default_state_images() const
{
    return frame_look();
}

void TICKER::update_idle_registration()
{
    // All four must hold, so an empty, hidden or disabled ticker takes no idle time. Call this
    // again after one of them changes, as registration does not follow by itself.
    const bool runs = get_label().get_text().get_length() > 0 && is_initialised() && is_shown() && is_enabled();
    if (runs)
        register_for_idle();
    else
        unregister_for_idle();
}

void TICKER::idle_step()
{
    if (text_width == 0) {
        text_width = get_label().get_width();
        offset = get_width();
        // Time that passed before the text was measured must not count as movement.
        timer.restart();
        return;
    }
    const int32_t before = offset;
    // Several ticks may have passed since the last poll, so the text can move by more than one
    // pixel.
    offset -= timer.poll();
    if (offset == before)
        return;
    // With a width of 200 and a text of 80, the offset runs from 200 down to -80, where the text
    // has just left the box; anything below starts again at 200.
    if (offset < -text_width)
        offset = get_width();
    invalidate();
}

bool TICKER::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case idle_type:
        idle_step();
        return LABELLED_BUTTON::handle_event(type, event);
    case hidden_type:
    case CONTAINER::hidden_parent_type:
        unregister_for_idle();
        return LABELLED_BUTTON::handle_event(type, event);
    case init_type: {
        // The base class handles the event first, so that the state asked about afterwards
        // includes its work.
        const bool handled = LABELLED_BUTTON::handle_event(type, event);
        update_idle_registration();
        return handled;
    }
    case shown_type:
    case CONTAINER::shown_parent_type: {
        const bool handled = LABELLED_BUTTON::handle_event(type, event);
        update_idle_registration();
        return handled;
    }
    default:
        return LABELLED_BUTTON::handle_event(type, event);
    }
}

void TICKER::draw_label(IMAGE_BASE &image)
{
    RECTANGLE box;
    get_label_rectangle(box);
    const RECTANGLE saved = image.get_clip_rectangle();
    image.intersect_clip_rectangle(box);
    RECTANGLE moved = box;
    // The sum is made in 64 bits and then held to the 16-bit range, so a far offset cannot wrap
    // round to the other side.
    const int64_t left = int64_t(box.left) + offset;
    moved.left = int16_t(left < INT16_MIN ? INT16_MIN : left > INT16_MAX ? INT16_MAX : left);
    // The run is as wide as the text, so no line is wrapped short.
    moved.width = int16_t(text_width > box.width ? (text_width < INT16_MAX ? text_width : INT16_MAX) : box.width);
    MULTI_LINE_STRING &label = get_label();
    if (is_enabled()) {
        label.draw(&image, moved, true, nullptr);
    } else {
        // The disabled style is applied to the label's own font, so the font is saved and put back
        // after drawing.
        const FONT_SPEC own = label.get_font();
        label.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::disabled));
        label.draw(&image, moved, true, nullptr);
        label.get_font() = own;
    }
    image.set_clip_rectangle(saved);
}

bool TICKER::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == speed_key) {
        const int32_t period = value.get_long();
        if (period != timer.period)
            timer.set_period(period);
        return true;
    }
    if (key == WIDGET::text_key || key == WIDGET::value_key) {
        // Setting the same text again leaves a running ticker where it is instead of restarting
        // it.
        if (value.get_string().equals(get_label().get_text()))
            return true;
        LABELLED_BUTTON::set_property(WIDGET::text_key, value);
        offset = 0;
        text_width = 0;
        update_idle_registration();
        return true;
    }
    return LABELLED_BUTTON::set_property(key, value);
}

bool TICKER::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == speed_key) {
        value = TYPED_VALUE::construct_long(timer.period);
        return true;
    }
    // The next idle step measures the text anew, since a changed font would make the old width
    // wrong.
    if (is_font_key(key)) {
        // Whoever asks for the font may be about to change it.
        offset = 0;
        text_width = 0;
    }
    return LABELLED_BUTTON::get_property(key, value);
}
