/*
 * Keeps one number as a button's choice, picks shared pictures by it and moves the label aside for
 * the box picture. A click on a check box works out the new state, writes it into the held click
 * event, stores it and then passes the click to the base. A radio button instead switches its
 * group through the property keys before passing the click on. Both ways end in set_state, which
 * redraws on a change.
 */
#include "widgets/check_box.h"

#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "screen_framework/skin_manager.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/state_image_set.h"

namespace {

constexpr uint32_t state_key = 0x73746174u; // 'stat'

// Pressing, and the pointer's roles over an enabled box.
constexpr int32_t pressing_pointer = 2;
constexpr int32_t pointing_pointer = 1;

// The parts are joined as they are: "checkbox" and "/on" give "checkbox/on".
RAW_STRING look_name(const char *area, const char *state)
{
    RAW_STRING name(area);
    name.append_text(state);
    return name;
}

// The looks of one kind in the states off, on and mixed; shared, kept to the end of the run.
struct STATE_LOOKS
{
    STATE_IMAGE_SET off;
    STATE_IMAGE_SET on;
    STATE_IMAGE_SET mixed;

    explicit STATE_LOOKS(const char *area)
        : off(look_name(area, "/off"), true, false, false), on(look_name(area, "/on"), true, false, false),
          mixed(look_name(area, "/mixed"), true, false, false)
    {
    }
    STATE_IMAGE_SET &of(int32_t state)
    {
        if (state == CHECK_BOX::on)
            return on;
        if (state == CHECK_BOX::mixed)
            return mixed;
        return off;
    }
};

STATE_LOOKS &check_looks()
{
    // Built at the first request and never deleted, so check boxes share these three sets and
    // references to them stay valid.
    static STATE_LOOKS *looks = new STATE_LOOKS("checkbox");
    return *looks;
}

STATE_LOOKS &radio_looks()
{
    static STATE_LOOKS *looks = new STATE_LOOKS("radio");
    return *looks;
}

STATE_IMAGE_SET &option_look()
{
    static STATE_IMAGE_SET *look = new STATE_IMAGE_SET(RAW_STRING("option/button"), true, false, true);
    return *look;
}

} // namespace

PERSISTENT *CHECK_BOX::CLASS_INFO::create() const
{
    return new CHECK_BOX;
}

const PERSISTANT_CLASS_INFO &CHECK_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

CHECK_BOX::CHECK_BOX()
{
    get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text));
    get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left));
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    RECTANGLE r = get_rectangle();
    r.width = skin.get_default_control_width();
    r.height = skin.get_default_control_height();
    set_rectangle(r);
}

STATE_IMAGE_SET &CHECK_BOX::get_default_state_images() const
{
    return check_looks().of(state);
}

int16_t CHECK_BOX::box_space() const
{
    // Measured with the enabled picture whatever the widget's own flags are, so pressing or
    // disabling the box does not move the label.
    return static_cast<int16_t>(box_spacing + get_state_images().get_width(WIDGET_FLAGS::enabled));
}

int16_t CHECK_BOX::get_preferred_width() const
{
    return static_cast<int16_t>(LABELLED_BUTTON::get_preferred_width() + box_space());
}

void CHECK_BOX::get_label_rectangle(RECTANGLE &out) const
{
    LABELLED_BUTTON::get_label_rectangle(out);
    // With a picture 16 wide the space is 4 + 16 = 20, so a label area at 10 and 100 wide becomes
    // 30 and 80. get_preferred_width adds the same amount; the two must stay in step.
    const int16_t space = box_space();
    out.left = static_cast<int16_t>(out.left + space);
    out.width = static_cast<int16_t>(out.width - space);
}

void CHECK_BOX::set_state(int32_t value)
{
    // Any number is kept as given and read back the same; an equal one causes no redraw.
    if (value == state)
        return;
    state = value;
    invalidate();
}

bool CHECK_BOX::on_click(EVENT &event)
{
    // Off, mixed and any other value all turn on.
    const int32_t now = state == on ? off : on;
    // The event has to carry the new state before the base's on_click runs below. Without a held
    // event the state still changes.
    if (EVENT *click = edit_click_event()) {
        click->set_value(value_key, TYPED_VALUE::construct_long(now));
        click->set_value(select_key, TYPED_VALUE::construct_long(0));
    }
    set_state(now);
    invalidate();
    return BASIC_BUTTON::on_click(event);
}

bool CHECK_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case value_key:
    case select_key:
    case state_key:
        set_state(value.get_long());
        return true;
    case selected_key:
        // False leaves a mixed box mixed, since mixed already counts as not selected; true turns
        // it on.
        if (value.get_bool() != (state == on))
            set_state(value.get_bool() ? on : off);
        return true;
    default:
        return LABELLED_BUTTON::set_property(key, value);
    }
}

bool CHECK_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case value_key:
    case select_key:
    case state_key:
        value = TYPED_VALUE::construct_long(state);
        return true;
    case selected_key:
        value = TYPED_VALUE::construct_bool(state == on);
        return true;
    case cursor_key:
        // A disabled box reports no cursor and leaves the output untouched.
        if (!is_enabled())
            return false;
        value = TYPED_VALUE::construct_long(has_flags(WIDGET_FLAGS::pressed) ? pressing_pointer : pointing_pointer);
        return true;
    default:
        return LABELLED_BUTTON::get_property(key, value);
    }
}

PERSISTENT *RADIO_BUTTON::CLASS_INFO::create() const
{
    return new RADIO_BUTTON;
}

const PERSISTANT_CLASS_INFO &RADIO_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

STATE_IMAGE_SET &RADIO_BUTTON::get_default_state_images() const
{
    return radio_looks().of(get_state());
}

bool RADIO_BUTTON::on_click(EVENT &event)
{
    // CHECK_BOX::on_click is bypassed, so a second click does not turn the button off, and the new
    // state is not written into the click event.
    if (get_state() != on)
        select_in_group();
    return BASIC_BUTTON::on_click(event);
}

void RADIO_BUTTON::select_in_group()
{
    CONTAINER *group = get_parent_container();
    if (!group)
        return;
    // The others go off before this one goes on, so switching never adds a second selected button,
    // even for a moment.
    for (int32_t i = 0; i < group->count_children(); ++i) {
        auto *other = dynamic_cast<RADIO_BUTTON *>(group->get_child(i));
        if (!other || other == this)
            continue;
        other->set_property(value_key, TYPED_VALUE::construct_long(off));
        other->set_property(select_key, TYPED_VALUE::construct_long(off));
    }
    // In CHECK_BOX both keys reach set_state, so the second call finds the state already set.
    set_property(value_key, TYPED_VALUE::construct_long(on));
    set_property(select_key, TYPED_VALUE::construct_long(on));
}

PERSISTENT *OPTION_BUTTON::CLASS_INFO::create() const
{
    return new OPTION_BUTTON;
}

const PERSISTANT_CLASS_INFO &OPTION_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

OPTION_BUTTON::OPTION_BUTTON()
{
    get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control | FONT_SPEC_FLAGS::large));
    get_label().get_font().colour = SKIN_MANAGER::get_instance()->get_text_style(SKIN_MANAGER::text_style).colour;
}

STATE_IMAGE_SET &OPTION_BUTTON::get_default_state_images() const
{
    return option_look();
}
