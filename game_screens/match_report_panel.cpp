/*
 * Fills a titled box with clickable rows made from the match controller's incidents, and turns
 * clicks back into replays. The box is built once on new_type; refresh then shows the report or
 * starts a wait on idle events, and idle_step makes one more attempt when that wait is over. The
 * content pointer ties these together: it stays null until build has made the whole chain of
 * containers, and refreshing, waiting and row building do nothing without it. Rows and menu
 * choices come back through handle_action, which hands them to the controller's replay_incident.
 */
#include "game_screens/match_report_panel.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_screens/match_controller.h"
#include "match/match_key_incident.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/layout_flags.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/scrolling_box.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/text.h"

namespace {

constexpr uint32_t style_key = 0x73706563u;        // the font record's style flags
constexpr uint32_t fixed_key = 0x66697865u;        // 'fixe'
constexpr uint32_t select_event_key = 0x73656C65u; // 'sele'

// These numbers serve both as the popup's item ids and as the modes given to is_shown_in_mode and
// replay_incident, so a changed value must stay within the 0 to 4 that replay_incident accepts.
constexpr uint8_t goals_mode = 4;
constexpr uint8_t key_mode = 2;
constexpr uint8_t extended_mode = 1;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

} // namespace

PERSISTENT *MATCH_REPORT_PANEL::CLASS_INFO::create() const
{
    return new MATCH_REPORT_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_REPORT_PANEL::get_static_class_info()
{
    // Made on the first call and not deleted, so the reference stays good even while other statics
    // are being destroyed at exit.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Related event types share a colour, as 8142, 8143 and 8468 do. A type not listed gets the
// default white, so its text still shows.
uint32_t MATCH_REPORT_PANEL::entry_colour(int32_t event_type)
{
    switch (event_type) {
    case 8022:
        return 0xFFFF7000u;
    case 8142:
    case 8143:
    case 8468:
        return 0xFF60C0FFu;
    case 8144:
        return 0xFF008030u;
    case 8181:
    case 8182:
    case 8184:
        return 0xFFE00000u;
    case 8183:
    case 8185:
        return 0xFFFFF000u;
    default:
        return 0xFFFFFFFFu;
    }
}

bool MATCH_REPORT_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == idle_type) {
        idle_step();
        return true;
    }
    if (type == new_type) {
        build();
        return true;
    }
    if (type == MATCH_CONTROLLER::panels_update_type) {
        refresh();
        return true;
    }
    // Unlike the events above, this one goes on to MATCH_PANEL after the refresh, so the base
    // class sees it too.
    if (type == shown_type)
        refresh();
    return MATCH_PANEL::handle_event(type, event);
}

bool MATCH_REPORT_PANEL::handle_action(uint32_t action, EVENT &event)
{
    MATCH_CONTROLLER *controller = get_controller();
    if (action == view_all_action) {
        // The id of the chosen menu item is the mode itself, and -1 leaves it to the controller to
        // find the first incident of that mode. Choosing "Key" thus calls replay_incident(-1, 2).
        if (controller)
            controller->replay_incident(-1,
                                        static_cast<int32_t>(event.get_value(id_key).get_unsigned_long()));
        return true;
    }
    if (action == view_one_action) {
        const int32_t index = event.get_value(MENU_ITEM::info_1_key).get_long();
        // The index was stored when the row was built, so it is checked against the list as it is
        // now. The mode of -1 plays this incident alone, with none to follow.
        if (controller && index >= 0 && index < controller->count_incidents())
            controller->replay_incident(index, -1);
        return true;
    }
    return false;
}

// Each container is the parent of the next, so a failed creation ends the build there. A failure
// before the group box is made leaves content null, which turns the later steps into no-ops.
void MATCH_REPORT_PANEL::build()
{
    PROPERTY_LIST box_properties;
    box_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(box_id));
    auto *box = dynamic_cast<CONTAINER *>(create_child(TITLED_BOX::class_code, &box_properties));
    if (!box)
        return;
    // The attachment attached last runs first: the box takes its place before it
    // arranges its children.
    box->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(72), 4, 4), true);
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    scroller = dynamic_cast<CONTAINER *>(box->create_child(SCROLLING_BOX::class_code, nullptr));
    if (!scroller)
        return;
    scroller->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    content = dynamic_cast<CONTAINER *>(scroller->create_child(GROUP_BOX::class_code, nullptr));
    if (!content)
        return;
    // Read from the bottom up for the order in which these run: the group takes its place at the
    // sides, its rows are arranged, and the two fits then size it to the rows as placed.
    content->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(44), false, 4), true);
    content->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
    content->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(4), 2, 4), true);
    content->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 0), true);

    PROPERTY_LIST popup_properties;
    popup_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(view_menu_id));
    popup_properties.set_value(text_key, TYPED_VALUE::construct_string(translated("View Highlights")));
    popup_properties.set_value(fixed_key, TYPED_VALUE::construct_long(1));
    popup_properties.set_value(auto_size_key, TYPED_VALUE::construct_long(3));
    // A choice from the popup arrives in handle_action as view_all_action.
    popup_properties.set_value(select_event_key, TYPED_VALUE::construct_unsigned_long(view_all_action));
    if (auto *popup =
            dynamic_cast<POPUP_BUTTON *>(box->create_child(POPUP_BUTTON::class_code, &popup_properties))) {
        popup->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(2), false, 4), true);
        popup->add_item(translated("Goals"), goals_mode, 0);
        popup->add_item(translated("Key"), key_mode, 0);
        popup->add_item(translated("Extended"), extended_mode, 0);
    }
}

// Has three outcomes: the rows are built, nothing is done because there is no match and none was
// asked for, or the waiting title is set and idle events are counted. It can be called repeatedly,
// since build_report adds rows to an empty group only and a new wait starts from zero.
void MATCH_REPORT_PANEL::refresh()
{
    MATCH_CONTROLLER *controller = get_controller();
    if (!controller || !content)
        return;
    if (!controller->get_match_object()) {
        // Asking once is enough for a stored match: later refreshes find the report asked for and
        // go on to wait.
        if (!controller->is_report_asked())
            controller->prepare_report();
        if (!controller->get_match_object() && !controller->is_report_asked()) {
            // There was nothing to ask for.
            if (controller->count_incidents() > 0)
                build_report();
            return;
        }
    }
    if (controller->count_incidents() > 0) {
        build_report();
        return;
    }
    set_child_property(box_id, TITLED_BOX::title_key,
                       TYPED_VALUE::construct_string(translated("Waiting for match report...")));
    // With a match already in hand, prepare_report is left to idle_step, because it may play the
    // whole match through before it returns. The waiting title is set before that happens.
    register_for_idle();
    idle_count = 0;
}

void MATCH_REPORT_PANEL::idle_step()
{
    MATCH_CONTROLLER *controller = get_controller();
    if (!controller || !content)
        return;
    // With idle_wait at 5, the counter values 0 to 4 return here and the sixth idle event goes on.
    if (idle_count++ < idle_wait)
        return;
    // Stops the idle events before the attempt, so each wait makes one attempt. If the match has
    // still not come, the waiting title stays and a later panels_update_type event refreshes the
    // panel.
    unregister_for_idle();
    controller->prepare_report();
    if (controller->count_incidents() > 0) {
        build_report();
    } else if (controller->is_full_match_loaded()) {
        set_child_property(box_id, TITLED_BOX::title_key,
                           TYPED_VALUE::construct_string(translated("There is no match report available.")));
        set_child_property(view_menu_id, hidden_key, TYPED_VALUE::construct_long(1));
    }
}

void MATCH_REPORT_PANEL::build_report()
{
    MATCH_CONTROLLER *controller = get_controller();
    if (!controller || !content)
        return;
    set_child_property(box_id, TITLED_BOX::title_key,
                       TYPED_VALUE::construct_string(translated("Match Report")));
    // Rows already there are kept, so a repeated refresh changes the title at most and does not
    // double the report.
    if (content->count_children() > 0)
        return;
    bool goals = false;
    bool key = false;
    bool any = false;
    // Makes an empty row at the end of the content, or returns null when it cannot be created. The
    // caller adds the children in column order: first the minute or a blank, then the commentary.
    const auto new_row = [this]() -> CONTAINER * {
        auto *row = dynamic_cast<CONTAINER *>(content->create_child(GROUP_BOX::class_code, nullptr));
        if (!row)
            return nullptr;
        auto *line = new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(1), 4, 0);
        line->set_property(ARRANGE_LINE_ATTACHMENT::sizes_key, TYPED_VALUE::construct_text("100, -1"));
        row->attach(line, true);
        // As wide as the report and as high as its lines, so that it shows.
        row->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 0), true);
        row->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 0), true);
        return row;
    };
    const int16_t count = controller->count_incidents();
    for (int16_t i = 0; i < count; ++i) {
        const MATCH_KEY_INCIDENT *incident = controller->get_incident(i);
        if (!incident)
            continue;
        CONTAINER *row = new_row();
        if (!row)
            break;
        ACTION_EVENT replay(view_one_action);
        // The row carries the incident's index in the controller's list, not its place on screen.
        // If incident 2 is null and skipped, the next row still carries 3.
        replay.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(i));
        RAW_STRING minute;
        minute.translate("<%number#1> min", 0);
        // For an incident in minute 37 the label reads "37 min".
        minute.insert_number(1, incident->minute);
        PROPERTY_LIST minute_properties;
        minute_properties.set_value(text_key, TYPED_VALUE::construct_string(minute));
        minute_properties.set_value(auto_size_key, TYPED_VALUE::construct_long(12));
        if (WIDGET *label = row->create_child(STANDARD_COLUMN_LABEL::class_code, &minute_properties))
            label->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&replay));
        else
            break;
        // Carries a failed creation out of the inner loop. The incident in progress still counts
        // towards the menu flags below before the outer loop ends.
        bool stopped = false;
        for (int8_t j = 0; j < incident->events.get_count(); ++j) {
            const MATCH_INCIDENT_EVENTS *entry = incident->events.get(j);
            if (!entry)
                continue;
            // The first entry shares the row of the minute. Each later one gets a row of its own
            // with a blank text in the first column, which keeps the commentary lined up: three
            // entries make three rows with one minute.
            if (j > 0) {
                row = new_row();
                if (!row || !row->create_child(TEXT::class_code, nullptr)) {
                    stopped = true;
                    break;
                }
            }
            PROPERTY_LIST entry_properties;
            entry_properties.set_value(text_key, TYPED_VALUE::construct_string(entry->text));
            entry_properties.set_value(auto_size_key, TYPED_VALUE::construct_long(12));
            entry_properties.set_value(style_key, TYPED_VALUE::construct_long(4));
            entry_properties.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(6));
            entry_properties.set_value(
                WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(entry_colour(entry->event_type))));
            WIDGET *label = row->create_child(STANDARD_COLUMN_LABEL::class_code, &entry_properties);
            if (!label) {
                stopped = true;
                break;
            }
            // The minute and all the commentary labels of an incident get the same event, so a
            // click on any of them replays it.
            label->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&replay));
        }
        // A goal does not set the key flag, as the menu step below lets goals enable "Key" as
        // well. A match whose incidents are all goals therefore has all three levels enabled.
        if (incident->is_shown_in_mode(goals_mode))
            goals = true;
        else if (incident->is_shown_in_mode(key_mode))
            key = true;
        any = true;
        if (stopped)
            break;
    }
    if (auto *popup = dynamic_cast<POPUP_BUTTON *>(find_child(view_menu_id))) {
        MENU_ITEM_REF items;
        popup->get_menu_source(items);
        const auto enable = [&items](uint32_t id, bool enabled) {
            // An item that cannot be found is passed over. Both states are written, so an item
            // disabled before is enabled again when its level has incidents.
            if (MENU_ITEM *item = items ? items->find_item_by_id(id, false) : nullptr)
                item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(enabled ? 0 : 1));
        };
        enable(goals_mode, goals);
        enable(key_mode, goals || key);
        enable(extended_mode, any);
    }
    content->request_layout();
}

namespace {

// Constructed at program start. It is given the getter rather than the object, so it does not
// depend on CLASS_INFO having been built before it.
const CLASS_INFO_ENTRY entered_match_report_panel(class_entry_kinds::widgets,
                                                  &MATCH_REPORT_PANEL::get_static_class_info);

} // namespace
