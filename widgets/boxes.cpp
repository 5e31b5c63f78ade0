#include "widgets/boxes.h"

#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/state_image_set.h"

namespace {

constexpr uint32_t click_type = 0x636C6963u;        // 'clic'
constexpr uint32_t double_click_type = 0x64636C63u; // 'dclc'
constexpr uint32_t context_type = 0x636E7478u;      // 'cntx'
constexpr uint32_t mouse_move_type = 0x6D736D76u;   // 'msmv'
constexpr uint32_t mouse_exit_type = 0x6D736578u;   // 'msex'
constexpr uint32_t click_event_key = 0x636C6B65u;   // 'clke'
constexpr uint32_t double_click_event_key = 0x64636C65u; // 'dcle'
constexpr uint32_t context_event_key = 0x636F6E78u; // 'conx'
constexpr uint32_t items_key = 0x69746D73u;         // 'itms'

} // namespace

PERSISTENT *GROUP_BOX::CLASS_INFO::create() const
{
    return new GROUP_BOX;
}

const PERSISTANT_CLASS_INFO &GROUP_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *PLAIN_BOX::CLASS_INFO::create() const
{
    return new PLAIN_BOX;
}

const PERSISTANT_CLASS_INFO &PLAIN_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PLAIN_BOX::PLAIN_BOX() : look(std::make_unique<STATE_IMAGE_SET>(RAW_STRING("boxes/plain"), false, false, false)) {}

PLAIN_BOX::~PLAIN_BOX() = default;

void PLAIN_BOX::draw(IMAGE_BASE &image)
{
    look->draw(image, get_rectangle(), get_flags().get_value());
}

void PLAIN_BOX::get_client_rectangle(RECTANGLE &out) const
{
    out = get_rectangle();
    look->get_client_rectangle(out, get_flags().get_value(), true);
}

void PLAIN_BOX::set_client_rectangle(const RECTANGLE &rectangle)
{
    RECTANGLE whole = rectangle;
    look->get_client_rectangle(whole, get_flags().get_value(), false);
    GROUP_BOX::set_client_rectangle(whole);
}

bool PLAIN_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // 'file' names the panel layout the box is filled from at 'new ', never its look.
    if (key == file_key)
        return GROUP_BOX::set_property(key, value);
    bool changed = false;
    if (look->set_property(key, value, changed)) {
        if (changed)
            invalidate();
        return true;
    }
    return GROUP_BOX::set_property(key, value);
}

bool PLAIN_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key)
        return GROUP_BOX::get_property(key, value);
    if (look->get_property(key, value))
        return true;
    return GROUP_BOX::get_property(key, value);
}

PERSISTENT *TITLED_BOX::CLASS_INFO::create() const
{
    return new TITLED_BOX;
}

const PERSISTANT_CLASS_INFO &TITLED_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TITLED_BOX::TITLED_BOX()
{
    add_flags(WIDGET_FLAGS::context_menu | WIDGET_FLAGS::mouse_sensitive);
    title.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left));
    bool changed = false;
    title.set_property(0x6D6C7469u /* 'mlti' */, TYPED_VALUE::construct_bool(false), changed);
    title.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::title | FONT_SPEC_FLAGS::small));
    title.get_font().colour = SKIN_MANAGER::get_instance()->get_selection_colour();
}

bool TITLED_BOX::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case click_type:
        return click_title(event);
    case double_click_type:
        return double_click_title(event);
    case context_type:
        return context_title(event);
    case mouse_move_type:
        return track_title(event);
    case mouse_exit_type:
        hot_spot = nullptr;
        return true;
    default:
        return PLAIN_BOX::handle_event(type, event);
    }
}

bool TITLED_BOX::track_title(EVENT &event)
{
    const POINT at = event.get_value(position_key).get_coordinate();
    RECTANGLE frame, patch;
    get_title_frame(frame, patch);
    // The title's links lie where it was last wrapped and drawn: in its patch.
    const HOT_SPOT *found = title.find_hot_spot(at, POINT(patch.left, patch.top));
    if (found != hot_spot) {
        hot_spot = found;
        request_pointer_update();
        invalidate();
    }
    return true;
}

bool TITLED_BOX::send_title_event(uint32_t key)
{
    if (!hot_spot || !hot_spot->properties.has_property(key))
        return false;
    const TYPED_VALUE &value = hot_spot->properties.get_value(key);
    if (value.get_type() == TYPED_VALUE::type_property_list) {
        EVENT sent(value.get_property_list());
        route_event_to_target(sent);
    } else {
        ACTION_EVENT action(value.get_unsigned_long());
        post_event(action);
    }
    return true;
}

bool TITLED_BOX::click_title(EVENT &event)
{
    return send_title_event(click_event_key);
}

bool TITLED_BOX::double_click_title(EVENT &event)
{
    return send_title_event(double_click_event_key);
}

bool TITLED_BOX::context_title(EVENT &event)
{
    if (!hot_spot || !hot_spot->properties.has_property(context_event_key))
        return false;
    std::unique_ptr<EVENT> sent;
    set_event_from_value(sent, hot_spot->properties.get_value(context_event_key));
    if (!sent)
        return false;
    sent->set_value(items_key, event.get_value(items_key));
    route_event_to_target(*sent);
    return true;
}

void TITLED_BOX::get_client_rectangle(RECTANGLE &out) const
{
    PLAIN_BOX::get_client_rectangle(out);
    const int16_t s = title.get_font().horizontal_size;
    out.left = static_cast<int16_t>(out.left + 12);
    out.top = static_cast<int16_t>(out.top + s + 12);
    out.width = static_cast<int16_t>(out.width - 24);
    out.height = static_cast<int16_t>(out.height - s - 16);
}

void TITLED_BOX::set_client_rectangle(const RECTANGLE &rectangle)
{
    const int16_t s = title.get_font().horizontal_size;
    PLAIN_BOX::set_client_rectangle(RECTANGLE(static_cast<int16_t>(rectangle.left - 12),
                                              static_cast<int16_t>(rectangle.top - s - 12),
                                              static_cast<int16_t>(rectangle.width + 24),
                                              static_cast<int16_t>(rectangle.height + s + 16)));
}

bool TITLED_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    if (title.set_property(key, value, changed)) {
        if (changed) {
            hot_spot = nullptr;
            invalidate();
        }
        return true;
    }
    if (key == title_key) {
        title.set_text(value.get_string());
        hot_spot = nullptr;
        invalidate();
        return true;
    }
    return PLAIN_BOX::set_property(key, value);
}

bool TITLED_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (title.get_property(key, value))
        return true;
    switch (key) {
    case cursor_key:
        value = TYPED_VALUE::construct_long(hot_spot ? 1 : 0);
        return true;
    case title_key:
        value = TYPED_VALUE::construct_string(title.get_text());
        return true;
    default:
        return PLAIN_BOX::get_property(key, value);
    }
}

void TITLED_BOX::get_title_frame(RECTANGLE &frame, RECTANGLE &patch) const
{
    const RECTANGLE box = get_rectangle();
    const int16_t h = static_cast<int16_t>(title.get_height());
    const int16_t half = static_cast<int16_t>(h / 2);
    PLAIN_BOX::get_client_rectangle(frame);
    frame.left = static_cast<int16_t>(frame.left + 2);
    frame.top = static_cast<int16_t>(frame.top + 2 + half);
    frame.width = static_cast<int16_t>(frame.width - 4);
    frame.height = static_cast<int16_t>(frame.height - 4 - half);

    patch = RECTANGLE(static_cast<int16_t>(frame.left + 8), static_cast<int16_t>(frame.top - half),
                      static_cast<int16_t>(title.get_width() + 8), h);
    const uint32_t align = title.get_alignment().get_value();
    if (align & TEXT_ALIGN_FLAGS::right)
        patch.left = static_cast<int16_t>(box.left + box.width - patch.width);
    else if (align & TEXT_ALIGN_FLAGS::centre_x)
        patch.left = static_cast<int16_t>(box.left + (box.width - patch.width) / 2);
}

void TITLED_BOX::draw(IMAGE_BASE &image)
{
    PLAIN_BOX::draw(image);
    if (!image.overlaps_clip_rectangle(get_rectangle()))
        return;
    RECTANGLE frame, patch;
    get_title_frame(frame, patch);

    // What lies under the title is kept, so that the frame stops behind it.
    RECTANGLE kept = patch;
    int16_t dx = 0, dy = 0, kept_width = 0, kept_height = 0;
    IMAGE saved;
    const bool has_patch = image.clip_to_clip_rectangle(kept, dx, dy, kept_width, kept_height);
    if (has_patch)
        saved.copy_region(image, RECTANGLE(kept.left, kept.top, kept_width, kept_height));

    const COMPOSITE_IMAGE &normal = get_look().image_for(WIDGET_FLAGS::enabled);
    double opacity = normal.opacity;
    if (!(opacity >= 0.0))
        opacity = 0.0;
    if (opacity > 1.0)
        opacity = 1.0;
    const uint8_t alpha = static_cast<uint8_t>(opacity * 255.0);
    const RECTANGLE etched(static_cast<int16_t>(frame.left - 1), static_cast<int16_t>(frame.top - 1), frame.width,
                           frame.height);
    image.draw_rectangle(etched, 1, COLOUR::adjust_lightness(normal.colour, -10, false), alpha);
    image.draw_rectangle(frame, 1, COLOUR::adjust_lightness(normal.colour, 10, false), alpha);
    if (has_patch)
        image.copy_image(kept.left, kept.top, saved);

    const TEXT_ALIGN_FLAGS own = title.get_alignment();
    title.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre_x | TEXT_ALIGN_FLAGS::centre_y));
    title.draw(&image, patch, is_enabled(), nullptr);
    title.set_alignment(own);
}
