#include "widgets/scroll_bar.h"

#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"

#include <algorithm>

namespace {

constexpr uint32_t state_key = 0x73746174u;     // 'stat'
constexpr uint32_t delta_key = 0x646C7461u;     // 'dlta'
constexpr uint32_t modifiers_key = 0x6D6F6473u; // 'mods'
constexpr uint32_t wheel_type = 0x77686C6Du;    // 'whlm'
constexpr uint32_t click_type = 0x636C6963u;    // 'clic'
constexpr uint32_t target_first_key = 0x65767466u; // 'evtf'

constexpr int16_t plain_width = 14;
constexpr int32_t least_thumb = 12;
constexpr uint32_t track_colour = 0xFFE2E2DCu;
constexpr uint32_t edge_colour = 0xFFA8A8A0u;
constexpr uint32_t thumb_colour = 0xFF8C94A4u;
constexpr uint32_t disabled_thumb_colour = 0xFFC8C8C0u;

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

SCROLL_BAR::SCROLL_BAR() : change_event(std::make_unique<EVENT>(changed_type))
{
    change_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(this_target));
    add_flags(WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive);
}

SCROLL_BAR::~SCROLL_BAR() = default;

int16_t SCROLL_BAR::get_bar_width() const
{
    return plain_width;
}

void SCROLL_BAR::set_position(int32_t value)
{
    value = std::clamp(value, 0, std::max(range, 0));
    if (value == position)
        return;
    position = value;
    invalidate();
    if (!change_event)
        return;
    change_event->set_value(id_key, TYPED_VALUE::construct_unsigned_long(get_id()));
    change_event->set_value(value_key, TYPED_VALUE::construct_long(position));
    route_event_to_target(*change_event);
}

void SCROLL_BAR::get_thumb(int32_t &offset, int32_t &length) const
{
    const int32_t track = get_height();
    const int32_t total = std::max(range, 0) + std::max(page, 1);
    length = std::clamp(int32_t(int64_t(track) * std::max(page, 1) / total), std::min(least_thumb, track), track);
    offset = range > 0 ? int32_t(int64_t(track - length) * position / range) : 0;
}

bool SCROLL_BAR::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case wheel_type: {
        const int32_t step = (event.get_value(modifiers_key).get_long() & 1) ? page : unit;
        set_position(int32_t(std::clamp<int64_t>(
            position - int64_t(event.get_value(delta_key).get_long()) * step, INT32_MIN, INT32_MAX)));
        return true;
    }
    case click_type: {
        // A press beside the thumb moves a page toward it.
        int32_t offset = 0;
        int32_t length = 0;
        get_thumb(offset, length);
        const int32_t y = event.get_value(position_key).get_coordinate().y - get_y();
        if (y < offset)
            set_position(position - page);
        else if (y >= offset + length)
            set_position(position + page);
        return true;
    }
    default:
        return WIDGET::handle_event(type, event);
    }
}

void SCROLL_BAR::draw(IMAGE_BASE &image)
{
    const RECTANGLE bar = get_rectangle();
    image.fill_rectangle(bar, COLOUR(edge_colour), 255);
    image.fill_rectangle(RECTANGLE(int16_t(bar.left + 1), bar.top, int16_t(bar.width - 1), bar.height),
                         COLOUR(track_colour), 255);
    int32_t offset = 0;
    int32_t length = 0;
    get_thumb(offset, length);
    image.fill_rectangle(RECTANGLE(int16_t(bar.left + 3), int16_t(bar.top + offset + 1), int16_t(bar.width - 5),
                                   int16_t(std::max(length - 2, 0))),
                         COLOUR(is_enabled() ? thumb_colour : disabled_thumb_colour), 255);
}

bool SCROLL_BAR::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case value_key:
    case state_key:
        set_position(value.get_long());
        return true;
    case unit_key:
        unit = value.get_long();
        return true;
    case page_key:
        if (value.get_long() != page) {
            page = value.get_long();
            request_layout();
        }
        return true;
    case maximum_key:
        if (value.get_long() != range) {
            range = value.get_long();
            position = std::min(position, std::max(range, 0));
            request_layout();
        }
        return true;
    case change_event_key:
        set_event_from_value(change_event, value);
        return true;
    case target_first_key:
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
    default:
        return WIDGET::get_property(key, value);
    }
}
