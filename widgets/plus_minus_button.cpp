/*
 * Joins a middle widget, a minus button and a plus button into one control for stepping a number.
 * The new event creates the three parts by class code; a click on a button sends a step event that
 * rises to the container, which adds the signed step to the middle widget's value. Properties that
 * are not the container's own pass through to the middle, so it can be set and read from outside.
 * Holding a button repeats its click, paced by one timer that the buttons share.
 */
#include "widgets/plus_minus_button.h"

#include "foundation/typed_value.h"
#include "platform/timers.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint32_t label_code = 0x6C61626Cu; // 'labl'

// Packs four characters into a code, the first in the highest byte: "sdst" becomes 0x73647374.
// Going through uint8_t keeps a negative char from spreading its sign bits over the others.
constexpr uint32_t key(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 |
           uint32_t(uint8_t(text[2])) << 8 | uint32_t(uint8_t(text[3]));
}

struct STEP_KIND_ROW
{
    uint32_t code;
    const char *class_name;
    const char *look_name;
};

// The row index is the kind number used below: get_plus_class_info relies on plus being 0 and
// get_minus_class_info on minus being 1. A new row also needs its own case in kind_info, whose
// default stands for kind 5.
constexpr STEP_KIND_ROW step_kinds[] = {
    {PLUS_MINUS_BUTTON::plus_code, "PLUS_MINUS_BUTTON::PLUS_BUTTON", "selection/plus"},
    {PLUS_MINUS_BUTTON::minus_code, "PLUS_MINUS_BUTTON::MINUS_BUTTON", "selection/minus"},
    {PLUS_MINUS_BUTTON::right_code, "PLUS_MINUS_BUTTON::RIGHT_BUTTON", "selection/right"},
    {PLUS_MINUS_BUTTON::left_code, "PLUS_MINUS_BUTTON::LEFT_BUTTON", "selection/left"},
    {PLUS_MINUS_BUTTON::down_code, "PLUS_MINUS_BUTTON::DOWN_BUTTON", "selection/down"},
    {PLUS_MINUS_BUTTON::up_code, "PLUS_MINUS_BUTTON::UP_BUTTON", "selection/up"},
};
constexpr int kind_count = int(sizeof step_kinds / sizeof step_kinds[0]);

// One shared look per kind, made on first use and kept for the run.
STATE_IMAGE_SET &kind_look(int kind)
{
    static STATE_IMAGE_SET *looks[kind_count] = {};
    if (!looks[kind])
        looks[kind] = new STATE_IMAGE_SET(RAW_STRING(step_kinds[kind].look_name), true, true, true);
    return *looks[kind];
}

template <int KIND> class STEP_KIND : public PLUS_MINUS_BUTTON::INTERNAL_BUTTON
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(step_kinds[KIND].code, widget_category, step_kinds[KIND].class_name) {}
        PERSISTENT *create() const override { return new STEP_KIND; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    STEP_KIND() : INTERNAL_BUTTON(kind_look(KIND)) {}
};

const PERSISTANT_CLASS_INFO &kind_info(int kind)
{
    switch (kind) {
    case 0: return STEP_KIND<0>::get_static_class_info();
    case 1: return STEP_KIND<1>::get_static_class_info();
    case 2: return STEP_KIND<2>::get_static_class_info();
    case 3: return STEP_KIND<3>::get_static_class_info();
    case 4: return STEP_KIND<4>::get_static_class_info();
    default: return STEP_KIND<5>::get_static_class_info();
    }
}

// The keys the container keeps for itself when set; read, 'id  ' is the middle widget's.
bool is_container_key(uint32_t k)
{
    // The parameter is called k because one named key would hide the key() function that the case
    // labels call.
    switch (k) {
    case WIDGET::id_key:
    case WIDGET::rectangle_key:
    case key("sdst"):
    case key("scst"):
    case key("csta"):
    case key("defs"):
    case WIDGET::hidden_key:
    case WIDGET::disabled_key:
    case CONTAINER::file_key:
    case WIDGET::width_key:
    case WIDGET::height_key:
        return true;
    default:
        return false;
    }
}

} // namespace

TICK_TIMER &PLUS_MINUS_BUTTON::INTERNAL_BUTTON::get_repeat_timer()
{
    static TICK_TIMER *timer = [] {
        auto *made = new TICK_TIMER;
        made->start(0);
        return made;
    }();
    return *timer;
}

bool PLUS_MINUS_BUTTON::INTERNAL_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    TICK_TIMER &timer = get_repeat_timer();
    switch (type) {
    // A quick second click arrives as a double click and still has to count as a step.
    case EVENT::double_click_type:
        return LABELLED_BUTTON::handle_event(EVENT::click_type, event);
    case EVENT::mouse_down_type:
        timer.set_period(int32_t(skin.get_step_repeat_delay()));
        timer.restart();
        break;
    case EVENT::mouse_held_type:
        // The press sets the delay before the first repeat, and from then on the interval applies:
        // with a delay of 400 and an interval of 100, repeats come at 400, 500 and 600. One click
        // is sent however large the result of poll() is.
        if (timer.poll() > 0) {
            timer.set_period(int32_t(skin.get_step_repeat_interval()));
            return LABELLED_BUTTON::handle_event(EVENT::click_type, event);
        }
        break;
    default:
        break;
    }
    return LABELLED_BUTTON::handle_event(type, event);
}

int16_t PLUS_MINUS_BUTTON::INTERNAL_BUTTON::get_preferred_width() const
{
    // A skin without the step pictures still gives square buttons.
    const int16_t width = LABELLED_BUTTON::get_preferred_width();
    return width > 0 ? width : get_height();
}

PERSISTENT *PLUS_MINUS_BUTTON::CLASS_INFO::create() const
{
    return new PLUS_MINUS_BUTTON(label_code);
}

const PERSISTANT_CLASS_INFO &PLUS_MINUS_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

const PERSISTANT_CLASS_INFO &PLUS_MINUS_BUTTON::get_plus_class_info()
{
    return kind_info(0);
}

const PERSISTANT_CLASS_INFO &PLUS_MINUS_BUTTON::get_minus_class_info()
{
    return kind_info(1);
}

const PERSISTANT_CLASS_INFO *PLUS_MINUS_BUTTON::get_step_class_info(uint32_t code)
{
    for (int kind = 0; kind < kind_count; ++kind)
        if (step_kinds[kind].code == code)
            return &kind_info(kind);
    return nullptr;
}

void PLUS_MINUS_BUTTON::register_classes()
{
    // Asking for an info constructs it on the first call and merely returns it later, so every
    // constructed container can run this loop.
    for (int kind = 0; kind < kind_count; ++kind)
        kind_info(kind);
}

// Stores only class codes; the parts are made at the new event. The plus and minus class
// properties have to be set before that, as a later value is stored without replacing the button.
PLUS_MINUS_BUTTON::PLUS_MINUS_BUTTON(uint32_t middle_class)
    : middle_class(middle_class), plus_class(plus_code), minus_class(minus_code)
{
    register_classes();
}

bool PLUS_MINUS_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    // A step ends here, while the other events do their part and then go on to CONTAINER.
    // value_changed() runs even if the value was already at its limit.
    case step_type: {
        const bool handled = apply_step(event);
        value_changed();
        return handled;
    }
    case new_type:
        create_parts();
        break;
    case layout_type:
        arrange_parts();
        break;
    case disabled_type:
    case enabled_type:
        for (WIDGET *part : {middle, minus, plus}) {
            if (!part)
                continue;
            if (type == disabled_type)
                part->disable();
            else
                part->enable();
        }
        break;
    default:
        break;
    }
    return CONTAINER::handle_event(type, event);
}

bool PLUS_MINUS_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case plus_class_key:
        plus_class = value.get_unsigned_long();
        return true;
    case minus_class_key:
        minus_class = value.get_unsigned_long();
        return true;
    case state_key:
        if (middle && middle->set_property(WIDGET::value_key, value))
            value_changed();
        return true;
    default:
        if (is_container_key(key) || !middle)
            return CONTAINER::set_property(key, value);
        if (!middle->set_property(key, value))
            return false;
        value_changed();
        return true;
    }
}

bool PLUS_MINUS_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == state_key)
        return middle && middle->get_property(WIDGET::value_key, value);
    // The id is set on the container but read from the middle widget, or from the container while
    // there is no middle.
    if ((is_container_key(key) && key != WIDGET::id_key) || !middle)
        return CONTAINER::get_property(key, value);
    return middle->get_property(key, value);
}

bool PLUS_MINUS_BUTTON::apply_step(EVENT &event)
{
    TYPED_VALUE value;
    if (middle && middle->get_property(WIDGET::value_key, value)) {
        // Adding in 64 bits lets the sum be clamped instead of overflowing: 2147483647 plus 1
        // stays 2147483647. Any tighter range is left to the middle widget.
        const int64_t sum =
            int64_t(value.get_long()) + int64_t(event.get_value(WIDGET::value_key).get_long());
        const int64_t bounded = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max());
        middle->set_property(WIDGET::value_key, TYPED_VALUE::construct_long(int32_t(bounded)));
    }
    return true;
}

void PLUS_MINUS_BUTTON::create_parts()
{
    // A second new event must not add a second set of children. If one of the three cannot be
    // made, the click events are not set and arrange_parts does nothing either.
    if (middle || minus || plus)
        return;
    middle = create_child_by_code(middle_class);
    minus = create_child_by_code(minus_class);
    plus = create_child_by_code(plus_class);
    if (!middle || !minus || !plus)
        return;
    // No target: the clicks rise to this container.
    EVENT down(step_type);
    down.set_value(WIDGET::value_key, TYPED_VALUE::construct_long(-step));
    minus->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(down));
    EVENT up(step_type);
    up.set_value(WIDGET::value_key, TYPED_VALUE::construct_long(step));
    plus->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(up));
    RECTANGLE r = get_rectangle();
    // The container grows to its tallest part and does not shrink: a height of 20 with parts of
    // 18, 22 and 22 becomes 22.
    r.height = std::max({r.height, middle->get_height(), minus->get_height(), plus->get_height()});
    set_rectangle(r);
}

void PLUS_MINUS_BUTTON::arrange_parts()
{
    if (!middle || !minus || !plus)
        return;
    const RECTANGLE r = get_rectangle();
    const int16_t minus_width = minus->get_preferred_width() > 0 ? minus->get_preferred_width() : r.height;
    const int16_t plus_width = plus->get_preferred_width() > 0 ? plus->get_preferred_width() : r.height;
    // The middle takes what the buttons leave, but not less than 0. With left 10, width 100 and
    // buttons 20 wide, the middle gets 60 from 10, minus starts at 70 and plus at 90, ending at
    // 110.
    const int16_t middle_width = int16_t(std::max(0, r.width - minus_width - plus_width));
    middle->set_rectangle(RECTANGLE(r.left, r.top, middle_width, r.height));
    minus->set_rectangle(RECTANGLE(int16_t(r.left + middle_width), r.top, minus_width, r.height));
    plus->set_rectangle(RECTANGLE(int16_t(r.left + middle_width + minus_width), r.top, plus_width, r.height));
}
