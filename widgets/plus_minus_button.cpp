#include "widgets/plus_minus_button.h"

#include "foundation/typed_value.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <algorithm>

namespace {

constexpr uint32_t plus_code = 0x2B2D7062u;  // '+-pb'
constexpr uint32_t minus_code = 0x2B2D6D62u; // '+-mb'
constexpr uint32_t label_code = 0x6C61626Cu; // 'labl'
constexpr uint32_t value_key = 0x76616C75u;  // 'valu'

STATE_IMAGE_SET &look_named(const char *name)
{
    // One shared set per look, made on first use and kept for the run.
    static STATE_IMAGE_SET *plus = new STATE_IMAGE_SET(RAW_STRING("selection/plus"), true, true, true);
    static STATE_IMAGE_SET *minus = new STATE_IMAGE_SET(RAW_STRING("selection/minus"), true, true, true);
    return RAW_STRING(name).equals(plus->get_name()) ? *plus : *minus;
}

template <uint32_t CODE> class STEP_KIND : public PLUS_MINUS_BUTTON::STEP_BUTTON
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(CODE, widget_category,
                                    CODE == plus_code ? "PLUS_MINUS_BUTTON::PLUS_BUTTON"
                                                      : "PLUS_MINUS_BUTTON::MINUS_BUTTON")
        {
        }
        PERSISTENT *create() const override { return new STEP_KIND; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    STEP_KIND() : STEP_BUTTON(CODE, CODE == plus_code ? "selection/plus" : "selection/minus") {}
};

} // namespace

PLUS_MINUS_BUTTON::STEP_BUTTON::STEP_BUTTON(uint32_t code, const char *look_name) : look(look_named(look_name)) {}

int16_t PLUS_MINUS_BUTTON::STEP_BUTTON::get_preferred_width() const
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
    return STEP_KIND<plus_code>::get_static_class_info();
}

const PERSISTANT_CLASS_INFO &PLUS_MINUS_BUTTON::get_minus_class_info()
{
    return STEP_KIND<minus_code>::get_static_class_info();
}

void PLUS_MINUS_BUTTON::register_classes()
{
    get_plus_class_info();
    get_minus_class_info();
}

PLUS_MINUS_BUTTON::PLUS_MINUS_BUTTON(uint32_t middle_class)
    : middle_class(middle_class), plus_class(plus_code), minus_class(minus_code)
{
    register_classes();
}

bool PLUS_MINUS_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case step_type: {
        const bool handled = apply_step(event);
        update_buttons();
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
    default:
        return CONTAINER::set_property(key, value);
    }
}

bool PLUS_MINUS_BUTTON::apply_step(EVENT &event)
{
    TYPED_VALUE value;
    if (middle && middle->get_property(value_key, value))
        middle->set_property(value_key, TYPED_VALUE::construct_long(value.get_long() + event.get_value(value_key).get_long()));
    return true;
}

void PLUS_MINUS_BUTTON::create_parts()
{
    if (middle || minus || plus)
        return;
    middle = create_child_by_code(middle_class);
    minus = create_child_by_code(minus_class);
    plus = create_child_by_code(plus_class);
    if (!middle || !minus || !plus)
        return;
    // No target: the clicks rise to this container.
    EVENT down(step_type);
    down.set_value(value_key, TYPED_VALUE::construct_long(-step));
    minus->set_property(BASIC_BUTTON::click_event_key, TYPED_VALUE::construct_property_list(down));
    EVENT up(step_type);
    up.set_value(value_key, TYPED_VALUE::construct_long(step));
    plus->set_property(BASIC_BUTTON::click_event_key, TYPED_VALUE::construct_property_list(up));
    RECTANGLE r = get_rectangle();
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
    const int16_t middle_width = int16_t(std::max(0, r.width - minus_width - plus_width));
    middle->set_rectangle(RECTANGLE(r.left, r.top, middle_width, r.height));
    minus->set_rectangle(RECTANGLE(int16_t(r.left + middle_width), r.top, minus_width, r.height));
    plus->set_rectangle(RECTANGLE(int16_t(r.left + middle_width + minus_width), r.top, plus_width, r.height));
}
