/*
 * Builds and runs a highlights view: a group box holding a pitch and, under it, a row of replay
 * controls that stays hidden while no incident is being replayed. The widgets are made once, on
 * the new event, and afterwards found again by id. The panel stores no replay state of its own
 * here: the buttons and the speed list send actions that change the match controller, and
 * refresh() copies the controller's replay index, speed and pause state back into the widgets.
 * Since refresh() addresses children by id, the ids given in build() and those used there must
 * stay in step.
 */
#include "game_screens/match_highlights_panel.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/action_button.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_pitch_panel.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/layout_flags.h"
#include "widgets/menu_item.h"
#include "widgets/pitch.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"
#include "widgets/stick_to_sides_attachment.h"

namespace {

constexpr uint32_t select_event_key = 0x73656C65u; // 'sele'
constexpr uint32_t take_extent_key = 0x746B6578u;  // 'tkex'
constexpr uint32_t title_key = 0x7469746Cu;        // 'titl'

const char *const speed_names[] = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
// Speeds count from 1, so 3 names speed_names[2], "Normal".
constexpr uint8_t normal_speed = 3;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// An id of 0 leaves the button without one, so set_child_property() cannot reach it later; a null
// text leaves the label to be set afterwards. The action becomes the button's click event and
// comes back through handle_action().
WIDGET *add_button(CONTAINER &row, uint32_t id, const char *text, uint32_t action)
{
    PROPERTY_LIST properties;
    if (id)
        properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
    if (text)
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(translated(text)));
    properties.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_unsigned_long(action));
    properties.set_value(WIDGET::auto_size_key, TYPED_VALUE::construct_long(3));
    return row.create_child(ACTION_BUTTON::class_code, &properties);
}

} // namespace

PERSISTENT *MATCH_HIGHLIGHTS_PANEL::CLASS_INFO::create() const
{
    return new MATCH_HIGHLIGHTS_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_HIGHLIGHTS_PANEL::get_static_class_info()
{
    // Made on the first call and never deleted, so references handed out stay valid until the
    // program ends.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool MATCH_HIGHLIGHTS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type)
        return build();
    if (type == MATCH_CONTROLLER::panels_update_type) {
        refresh();
        return true;
    }
    // Refreshes and then still passes the event on, unlike the update event above, which ends
    // here.
    if (type == shown_type)
        refresh();
    return MATCH_PANEL::handle_event(type, event);
}

// Returns true even when a child cannot be made: the event counts as handled and the panel keeps
// whatever was built up to then.
bool MATCH_HIGHLIGHTS_PANEL::build()
{
    PROPERTY_LIST box_properties;
    box_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(box_id));
    box_properties.set_value(text_key, TYPED_VALUE::construct_string(translated("Highlights")));
    auto *box = dynamic_cast<CONTAINER *>(create_child(GROUP_BOX::class_code, &box_properties));
    if (!box)
        return true;
    // The attachment attached last runs first: the box takes its place before it
    // arranges its children.
    box->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(72), 4, 4), true);
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 0), true);

    PROPERTY_LIST pitch_properties;
    pitch_properties.set_value(PITCH::vertical_key, TYPED_VALUE::construct_long(0));
    WIDGET *pitch = box->create_child(MATCH_PITCH_PANEL::class_code, &pitch_properties);
    if (!pitch)
        return true;
    pitch->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 0), true);

    PROPERTY_LIST row_properties;
    row_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(controls_id));
    // Hidden from the start, as nothing is being replayed yet; refresh() shows the row once the
    // controller has a replay index other than -1.
    row_properties.set_value(hidden_key, TYPED_VALUE::construct_long(1));
    auto *row = dynamic_cast<CONTAINER *>(box->create_child(GROUP_BOX::class_code, &row_properties));
    if (!row)
        return true;
    // Lined up, fitted round its buttons, then centred where the box's arrangement put it.
    row->attach(new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(3)), true);
    row->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(35), false, 4), true);
    row->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
    row->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(1), 6, 4), true);

    add_button(*row, 0, "Replay", replay_action);
    add_button(*row, previous_id, "<< Previous", previous_action);
    add_button(*row, next_id, "Next >", next_action);
    PROPERTY_LIST speed_properties;
    speed_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(speed_id));
    speed_properties.set_value(text_key, TYPED_VALUE::construct_string(translated("Speed")));
    speed_properties.set_value(select_event_key, TYPED_VALUE::construct_unsigned_long(speed_action));
    speed_properties.set_value(width_key, TYPED_VALUE::construct_long(170));
    speed_properties.set_value(take_extent_key, TYPED_VALUE::construct_long(1));
    if (auto *speeds = dynamic_cast<SELECTION_LIST *>(
            row->create_child(SELECTION_LIST::class_code, &speed_properties))) {
        // The choice's event goes to the list's pop-up, which exists once the list is made.
        speeds->set_property(select_event_key, TYPED_VALUE::construct_unsigned_long(speed_action));
        // Each item's id is the speed itself, 1 to 5, and its name sits one lower in the table.
        // The speed action and refresh() both rely on id and speed being the same number.
        for (uint8_t speed = 1; speed <= 5; ++speed) {
            MENU_ITEM *item = speeds->add_item(translated(speed_names[speed - 1]), speed, 0);
            if (item && speed == normal_speed)
                item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
        }
        if (POPUP_BUTTON *popup = speeds->get_popup())
            popup->select_by_id(normal_speed, true, false);
    }
    // Made without a label: refresh() writes "Play" or "Pause" to match the controller's state.
    add_button(*row, pause_id, nullptr, pause_action);
    return true;
}

bool MATCH_HIGHLIGHTS_PANEL::handle_action(uint32_t action, EVENT &event)
{
    MATCH_CONTROLLER *controller = get_controller();
    switch (action) {
    case replay_action:
        if (!controller || controller->get_replay_index() == -1)
            return false;
        controller->replay_incident(controller->get_replay_index(), controller->get_highlight_mode());
        return true;
    case previous_action:
    case next_action: {
        if (!controller || controller->get_replay_index() == -1)
            return true;
        const bool forwards = action == next_action;
        // The search starts beside the current incident, so the one being replayed is not found
        // again. From index 4, next starts at 5 and previous at 3.
        const int32_t from = controller->get_replay_index() + (forwards ? 1 : -1);
        // At index 0 previous gives -1, which is taken as nothing found without asking the
        // controller. The replay then stays where it is.
        const int32_t found = from < 0 ? -1 : controller->find_shown_incident(from, forwards);
        if (found != -1)
            controller->replay_incident(found, controller->get_highlight_mode());
        return true;
    }
    case pause_action:
        if (controller) {
            controller->set_replay_paused(!controller->is_replay_paused());
            // Changes the button's label at once instead of at the next panels update.
            refresh();
        }
        return true;
    case speed_action:
        // The event's id value is the id of the chosen list item, hence the speed to set.
        if (controller)
            controller->set_replay_speed(static_cast<uint8_t>(event.get_value(id_key).get_unsigned_long()));
        return true;
    default:
        return false;
    }
}

void MATCH_HIGHLIGHTS_PANEL::refresh()
{
    MATCH_CONTROLLER *controller = get_controller();
    if (!controller)
        return;
    // The title is translated and set again only when update_period() returns true; the controls
    // below are brought up to date on every call.
    if (update_period()) {
        RAW_STRING period;
        RAW_STRING title;
        if (get_period_text(period)) {
            // The marker in angle brackets is slot 1, which insert_string() fills with the
            // period's name: "First Half" gives "First Half Highlights".
            title.translate("<%string#1 - Match period, e.g.First Half> Highlights", 0);
            title.insert_string(1, period);
        } else {
            title = translated("Highlights");
        }
        set_child_property(box_id, title_key, TYPED_VALUE::construct_string(title));
    }
    const int32_t replayed = controller->get_replay_index();
    set_child_property(controls_id, hidden_key, TYPED_VALUE::construct_long(replayed == -1 ? 1 : 0));
    // With no replay the row is hidden, so its buttons need no update. This also keeps -1 out of
    // the searches below.
    if (replayed == -1)
        return;
    // These are the same searches the previous and next actions make, so a button is enabled just
    // when its action would find an incident. At index 0 there is no earlier one and the search is
    // skipped.
    const bool earlier = replayed > 0 && controller->find_shown_incident(replayed - 1, false) != -1;
    const bool later = controller->find_shown_incident(replayed + 1, true) != -1;
    set_child_property(previous_id, disabled_key, TYPED_VALUE::construct_long(earlier ? 0 : 1));
    set_child_property(next_id, disabled_key, TYPED_VALUE::construct_long(later ? 0 : 1));
    // Selects by item id, which works because the ids are the speeds; a change of speed made
    // elsewhere thus shows in the list too.
    set_child_property(speed_id, WIDGET::select_key,
                       TYPED_VALUE::construct_unsigned_long(controller->get_replay_speed()));
    set_child_property(
        pause_id, text_key,
        TYPED_VALUE::construct_string(translated(controller->is_replay_paused() ? "Play" : "Pause")));
}

namespace {

// Constructed during static initialisation, this enters the class among the widgets by its getter.
const CLASS_INFO_ENTRY entered_match_highlights_panel(class_entry_kinds::widgets,
                                                      &MATCH_HIGHLIGHTS_PANEL::get_static_class_info);

} // namespace
