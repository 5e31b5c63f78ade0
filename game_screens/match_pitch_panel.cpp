/*
 * Builds a pitch widget that fills the panel and lends it to the match controller to draw on. The
 * pitch is made on the creation event and offered on layout passes. A reset empties it, and a
 * later update event offers it again. Both the pitch and the controller can be missing, so each
 * use checks for null.
 */
#include "game_screens/match_pitch_panel.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game_screens/match_controller.h"
#include "widgets/event.h"
#include "widgets/layout_flags.h"
#include "widgets/pitch.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/widget.h"

PERSISTENT *MATCH_PITCH_PANEL::CLASS_INFO::create() const
{
    return new MATCH_PITCH_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_PITCH_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void MATCH_PITCH_PANEL::build_pitch()
{
    // The panel fills its parent.
    attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 0), true);
    pitch = dynamic_cast<PITCH_WITH_PLAYERS *>(create_child(PITCH_WITH_PLAYERS::class_code, nullptr));
    if (!pitch) {
        // Reached when the class code gives no pitch of this type. The new pitch belongs to this
        // function until add_child accepts it; if refused it is deleted and the member stays null.
        auto *made = new PITCH_WITH_PLAYERS;
        if (add_child(made, true, -1))
            pitch = made;
        else
            delete made;
    }
    if (pitch) {
        pitch->set_property(id_key, TYPED_VALUE::construct_unsigned_long(pitch_id));
        pitch->set_property(PITCH::vertical_key, TYPED_VALUE::construct_long(0));
        // Discs a little larger than the pitch's own, so that the shirt numbers read.
        pitch->set_property(PITCH_WITH_PLAYERS::person_radius_key, TYPED_VALUE::construct_double(figure_radius));
        pitch->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 0), true);
    }
}

bool MATCH_PITCH_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type) {
        build_pitch();
        return true;
    }
    MATCH_CONTROLLER *controller = get_controller();
    // Passes that carry the sizing key do not hand the pitch over; they go straight to the base.
    if (type == layout_type && !event.has_property(WIDGET::sizing_key)) {
        if (controller) {
            controller->set_pitch(pitch);
            if (!controller->get_pitch())
                controller->set_pitch(pitch);
        }
    } else if (type == MATCH_CONTROLLER::panels_reset_type) {
        // Only the icons go, the widget stays. Its icon count of zero is what lets the next update
        // event hand it over again.
        if (pitch)
            pitch->remove_all_icons();
        return true;
    } else if (type == MATCH_CONTROLLER::panels_update_type) {
        // A pitch a reset emptied is filled again as well.
        if (controller && (!controller->get_pitch() || (controller->get_pitch() == pitch && pitch &&
                                                         pitch->count_icons() == 0)))
            controller->set_pitch(pitch);
        return true;
    }
    return MATCH_PANEL::handle_event(type, event);
}

bool MATCH_PITCH_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // The key is consumed even without a pitch, and the value is then dropped, not kept for a
    // pitch built later.
    if (key == PITCH::vertical_key) {
        if (pitch)
            pitch->set_property(PITCH::vertical_key, value);
        return true;
    }
    return MATCH_PANEL::set_property(key, value);
}

namespace {

const CLASS_INFO_ENTRY entered_match_pitch_panel(class_entry_kinds::widgets,
                                                 &MATCH_PITCH_PANEL::get_static_class_info);

} // namespace
