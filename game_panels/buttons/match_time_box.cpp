/*
 * Shows a running match's period and minutes in two labels that the constructor creates. Update
 * events drive it: an event naming the controller property makes the box visible and sends it to
 * the current screen for the controller, from which it reaches the match and rewrites the labels.
 * The period label is rewritten only when the period code changes, the minutes on every such
 * update.
 */
#include "game_panels/buttons/match_time_box.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_screens/match_controller.h"
#include "match/match.h"
#include "screen_framework/screen.h"
#include "widgets/arrange_attachment.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/stick_to_sides_attachment.h"

namespace {

constexpr uint32_t style_key = 0x73706563u;     // the font record's style flags
constexpr int32_t centred = 3;

WIDGET *add_label(CONTAINER &box, uint32_t id, int16_t height, uint32_t style, const char *text)
{
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
    // A height of 0 leaves the key out, so the label keeps whatever height it gets by itself; the
    // minutes label is made this way.
    if (height > 0)
        properties.set_value(WIDGET::height_key, TYPED_VALUE::construct_short(height));
    properties.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(centred));
    properties.set_value(style_key, TYPED_VALUE::construct_unsigned_long(style));
    properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_text(text));
    return box.create_child(LABEL::class_code, &properties);
}

} // namespace

PERSISTENT *MATCH_TIME_BOX::CLASS_INFO::create() const
{
    return new MATCH_TIME_BOX;
}

const PERSISTANT_CLASS_INFO &MATCH_TIME_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

MATCH_TIME_BOX::MATCH_TIME_BOX()
{
    // The labels stacked from the top, each spanning the box's width.
    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::top | LAYOUT_FLAGS::extend), 4, 4), true);
    attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), true, 0), true);
    // Registration comes last: if either label cannot be made, the box never asks for updates here
    // and stays as built.
    if (!add_label(*this, period_id, 24, 0x204, "First Half"))
        return;
    if (add_label(*this, minutes_id, 0, 0x101, "40"))
        register_for_updates();
}

int32_t MATCH_TIME_BOX::minutes_played(int32_t counter)
{
    // Integer division drops the part minute: 12800 gives 40, while 12799 still gives 39.
    return counter / 320;
}

bool MATCH_TIME_BOX::handle_event(uint32_t type, EVENT &event)
{
    // Update events end here and are not passed to CONTAINER; other types are.
    if (type == update_type) {
        update_from_screen(event);
        return true;
    }
    return CONTAINER::handle_event(type, event);
}

void MATCH_TIME_BOX::update_from_screen(const EVENT &event)
{
    // The event only tells that the property is there; the controller itself is read from the
    // current screen below.
    if (event.has_property(MATCH_CONTROLLER::screen_key)) {
        show();
        TYPED_VALUE value;
        const MATCH_CONTROLLER *controller = nullptr;
        if (SCREEN::get_current_screen_property(MATCH_CONTROLLER::screen_key, value) &&
            value.get_type() == TYPED_VALUE::type_pointer)
            controller = static_cast<const MATCH_CONTROLLER *>(value.get_pointer());
        if (!controller)
            return;
        const MATCH *shown = controller->get_match_object();
        if (!shown)
            return;
        const MATCH &match = *shown;
        const uint8_t period = match.get_period_code();
        // shown_period starts at 255, so the first match period with any other code writes the
        // label over the built-in "First Half".
        if (period != shown_period) {
            shown_period = period;
            RAW_STRING text;
            MATCH::get_period_name(period, text);
            set_child_property(period_id, value_key, TYPED_VALUE::construct_string(text));
        }
        RAW_STRING minutes;
        minutes.assign_number(minutes_played(match.clock));
        set_child_property(minutes_id, value_key, TYPED_VALUE::construct_string(minutes));
        return;
    }
    // An update without the controller hides the box only when it is marked as covering
    // everything; a partial one leaves the box as it is.
    if (event.get_bool(SCREEN_UPDATE::all_key))
        hide();
}

namespace {

const CLASS_INFO_ENTRY entered_match_time_box(class_entry_kinds::widgets,
                                              &MATCH_TIME_BOX::get_static_class_info);

} // namespace
