/*
 * Lets a manager set which duties the assistant and other staff take on, with one panel for each
 * of the manager's teams. On the game side MANAGER_OPTIONS_HELPER finds or makes an edit session
 * for the manager and team, sends the staff with the initial and current options, and checks
 * options that come back before they enter the session. On the window side the widgets are built
 * once from the staff data, show_values copies the current options into them, and handle_action
 * writes clicks back into those options. Panel positions and staff list positions link widgets,
 * events and option entries.
 */
#include "game_screens/manager_options_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "platform/colour.h"
#include "widgets/arrange_attachment.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/text.h"

#include <new>

namespace {

constexpr uint8_t index_only = 0;
constexpr uint32_t auto_size_key = 0x6173697Au;   // 'asiz'
constexpr uint32_t text_style_key = 0x73706563u;  // the text's style
constexpr uint32_t event_type_key = 0x65766964u;  // 'evid'
// A panel's position is also its index into the options' team entries, so no more panels may be
// built than there are entries.
constexpr int32_t most_panels = STAFF_OPTIONS::team_count;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The options arrive as bytes from a message, where a flag could hold any value up to 255;
// manager_options_offered uses this to accept 0 and 1 alone.
bool is_flag(uint8_t value)
{
    return value == 0 || value == 1;
}

// A click or selection that reaches the screen as the action, with the panel's position.
PROPERTY_LIST screen_action(uint32_t action, int32_t position)
{
    PROPERTY_LIST event;
    event.set_value(event_type_key, TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    event.set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(action));
    event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    // A negative position leaves the team value out. The form buttons and the assistant's two
    // boxes use this, as their actions belong to no single panel.
    if (position >= 0)
        event.set_value(MANAGER_OPTIONS_SCREEN::team_key, TYPED_VALUE::construct_long(position));
    return event;
}

WIDGET *add_check_box(CONTAINER &parent, uint32_t id, const char *text, uint32_t action, int32_t position)
{
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
    properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(translated(text)));
    properties.set_value(WIDGET::click_event_key,
                         TYPED_VALUE::construct_property_list(screen_action(action, position)));
    if (position >= 0)
        properties.set_value(MANAGER_OPTIONS_SCREEN::team_key, TYPED_VALUE::construct_long(position));
    WIDGET *box = parent.create_child(CHECK_BOX::class_code, &properties);
    // The box can be null when its creation fails; callers pass the result to enable_widget, which
    // accepts null.
    if (box)
        box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), false, 4), true);
    return box;
}

void set_selected(CONTAINER &parent, uint32_t id, bool on)
{
    // A missing box is passed over without error. show_values depends on this, since a first
    // team's panel has no control or tactics box.
    if (WIDGET *box = parent.find_child(id))
        box->set_property(CHECK_BOX::value_key, TYPED_VALUE::construct_long(on ? CHECK_BOX::on : CHECK_BOX::off));
}

void enable_widget(WIDGET *widget, bool enabled)
{
    if (!widget)
        return;
    if (enabled)
        widget->enable();
    else
        widget->disable();
}

int32_t staff_position(const MANAGER_OPTIONS_STAFF &staff, int32_t index)
{
    // The result is a place in the people list, not a person's index: if the third member has
    // index 812, asking for 812 gives 2. Null members are skipped but still count as places, which
    // keeps the result equal to the item ids of the staff list.
    for (int32_t i = 0; i < staff.people.get_count(); ++i)
        if (const PERSON *member = staff.people.get(i); member && member->get_index() == index)
            return i;
    return -1;
}

// The check box's state as its click gives it; absent is none.
bool event_state(const EVENT &event, bool &on)
{
    // When the click carries no state, the caller's value is left alone and false tells it so;
    // handle_action then leaves most panel flags unchanged.
    if (!event.has_property(CHECK_BOX::value_key))
        return false;
    on = event.get_value(CHECK_BOX::value_key).get_long() == CHECK_BOX::on;
    return true;
}

} // namespace

// ---- the game side

bool manager_options_offered(const STAFF_OPTIONS &options, const STAFF_OPTIONS &original,
                             const MANAGER_OPTIONS_STAFF &staff)
{
    // Every flag must be exactly 0 or 1, here and for each team below; one bad byte refuses the
    // whole set of options.
    if (!is_flag(options.assistant_handles_training) || !is_flag(options.assistant_arranges_friendlies))
        return false;
    for (int32_t i = 0; i < STAFF_OPTIONS::team_count; ++i) {
        const STAFF_OPTIONS::TEAM_ENTRY &entry = options.team[i];
        if (!is_flag(entry.renewals_by_assistant) || !is_flag(entry.coach_takes_friendlies) ||
            !is_flag(entry.human_controls) || !is_flag(entry.use_current_tactics))
            return false;
        // A staff index passes if it is -1, if it is the one the session began with, or if it
        // belongs to a listed person. So an original 40 who is not in the list may be sent back
        // unchanged, while 41, also unlisted, is refused.
        if (entry.staff != -1 && entry.staff != original.team[i].staff && staff_position(staff, entry.staff) < 0)
            return false;
    }
    return true;
}

MANAGER_OPTIONS_EDIT_SESSION *MANAGER_OPTIONS_HELPER::get_session() const
{
    // The base holds the session as a general type. The cast gives null both when none is open and
    // when it is of another kind, and the methods below turn either into a failure.
    return dynamic_cast<MANAGER_OPTIONS_EDIT_SESSION *>(session);
}

bool MANAGER_OPTIONS_HELPER::open_session(MESSAGE &request)
{
    DATABASE *database = get_database();
    TEAM_BASE *team = nullptr;
    if (!database || !sessions || !database->read_team_reference(team, request) || !team)
        return false;
    // The refusal is asked before the search, so a manager who may not edit this team cannot reach
    // a session opened earlier either.
    if (MANAGER_OPTIONS_EDIT_SESSION::get_refusal(human, team))
        return false;
    // A session already open for this manager and team is used again, with the changes it holds.
    // One found under this type that is not a manager options session counts as a failure.
    session = sessions->find_edit_session(human, edit_session_types::manager_options, team->get_index(), -1);
    if (session)
        return get_session() != nullptr;
    auto *made = new (std::nothrow) MANAGER_OPTIONS_EDIT_SESSION(human, team);
    // Until the session manager accepts it, the new session belongs to this method and is deleted
    // on failure. The member is set only after that, so it never points at a deleted session.
    if (!made || !sessions->add_edit_session(human, made)) {
        delete made;
        return false;
    }
    session = made;
    return true;
}

bool MANAGER_OPTIONS_HELPER::write_extras(MESSAGE &reply)
{
    const DATABASE *database = get_database();
    // The staff sent here is the session's own list, the same one take_options checks against, so
    // the choices on the screen and the accepted ones agree.
    return database && get_session() && get_session()->staff.write(reply, *database);
}

bool MANAGER_OPTIONS_HELPER::write_original(MESSAGE &reply)
{
    // The initial and the current options are written apart, so a screen opened on a running
    // session can show earlier edits and still tell that something changed.
    return get_session() && get_session()->initial.write(reply);
}

bool MANAGER_OPTIONS_HELPER::write_current(MESSAGE &reply)
{
    return get_session() && get_session()->current.write(reply);
}

bool MANAGER_OPTIONS_HELPER::take_options(MESSAGE &request)
{
    MANAGER_OPTIONS_EDIT_SESSION *options = get_session();
    MANAGER_OPTIONS_STATE sent;
    // The options are read into a separate state and compared with the session's initial ones, not
    // its current ones. A short or refused message therefore leaves the current options untouched.
    if (!options || !sent.read(request) ||
        !manager_options_offered(sent.options, options->initial.options, options->staff))
        return false;
    options->current.copy(sent);
    return true;
}

void MANAGER_OPTIONS_HELPER::commit(MESSAGE &request)
{
    // Options the form could not have sent leave the session open as it was.
    if (take_options(request))
        sessions->commit_edit_session(session, true, false, false);
}

void MANAGER_OPTIONS_HELPER::discard(MESSAGE &request)
{
    // The options in the request are not read, since they are about to be dropped.
    if (session)
        sessions->discard_edit_session(human, session);
}

void MANAGER_OPTIONS_HELPER::update(MESSAGE &request)
{
    // The result is ignored on purpose of the flow: refused options simply leave the session's
    // current ones in place, and the session stays open.
    take_options(request);
}

bool MANAGER_OPTIONS_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    // The helper lives for one request. What has to last between requests is kept in the edit
    // session, which open_session finds again by manager and team.
    MANAGER_OPTIONS_HELPER helper;
    return SIMPLE_FORM_SERVER_HELPER::server_receive(message, request, helper);
}

// ---- the window side

MANAGER_OPTIONS_SCREEN::MANAGER_OPTIONS_SCREEN(TEAM_BASE *for_team) : SIMPLE_FORM_SCREEN(screen_id), team(for_team) {}

MANAGER_OPTIONS_SCREEN::MANAGER_OPTIONS_SCREEN(MESSAGE &message) : SIMPLE_FORM_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    TEAM_BASE *read = nullptr;
    if (database && database->read_team_reference(read, message))
        team = read;
}

void MANAGER_OPTIONS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_string(RAW_STRING("manager options"));
}

void MANAGER_OPTIONS_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    // A screen without a team writes -1, so the argument is present either way.
    arguments.set_value(team_key, TYPED_VALUE::construct_long(team ? team->get_index() : -1));
}

bool MANAGER_OPTIONS_SCREEN::write_form_key(MESSAGE &message)
{
    return DATABASE::write_team_reference(team, message, index_only, false);
}

bool MANAGER_OPTIONS_SCREEN::read_extras(MESSAGE &message)
{
    DATABASE *database = get_database();
    return database && staff.read(message, *database);
}

CONTAINER *MANAGER_OPTIONS_SCREEN::panels()
{
    // The flag is separate from the pointer so that a layout without this container is searched
    // once and not at each call. It holds for one widget tree only; handle_event clears it when a
    // new one is built.
    if (!panels_looked_up) {
        panels_looked_up = true;
        panel_container = find_container(panels_id);
    }
    return panel_container;
}

CONTAINER *MANAGER_OPTIONS_SCREEN::assistant_box()
{
    if (!assistant_looked_up) {
        assistant_looked_up = true;
        assistant_container = find_container(assistant_id);
    }
    return assistant_container;
}

void MANAGER_OPTIONS_SCREEN::show_titles()
{
    SCREEN_TITLE title;
    title.text = translated("<%person#1> (<%team#1-short>)");
    // Both inserts use number 1 because the text numbers its people and its teams separately: one
    // fills the person's mark and the other the team's.
    title.text.insert_client(1, staff.manager);
    title.text.insert_client(1, team);
    // The title takes its colours from the first listed team, which need not be the team this
    // screen was opened for; an empty list falls back on fixed colours.
    const TEAM_BASE *first = staff.teams.get_count() > 0 ? staff.teams.get(0) : nullptr;
    title.background = COLOUR(first ? first->get_background_colour(0) : 0xFF000000u);
    title.text_colour = COLOUR(first ? first->get_foreground_colour(0) : 0xFFFFFFFFu);
    title.outline = COLOUR(0u);
    set_title(title);
    set_subtitle(translated("Manager Options"));
}

void MANAGER_OPTIONS_SCREEN::build_assistant_box(CONTAINER &box)
{
    RAW_STRING line = translated(staff.assistant
                                     ? "<%person#1> is currently employed as the assistant manager of <%team#1-short>"
                                     : "<%team#1-short> do not currently have an assistant manager employed");
    // Without an assistant a null person is inserted, which is harmless to the wording because
    // that text has no person mark.
    line.insert_client(1, staff.assistant, 0);
    line.insert_client(1, team, 0);
    PROPERTY_LIST text;
    text.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(line));
    text.set_value(auto_size_key, TYPED_VALUE::construct_long(12));
    text.set_value(text_style_key, TYPED_VALUE::construct_long(4));
    if (WIDGET *shown = box.create_child(TEXT::class_code, &text))
        shown->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), false, 0), true);
    WIDGET *training = add_check_box(box, training_box_id, "Handle training", training_action, -1);
    WIDGET *friendlies = add_check_box(box, friendlies_box_id, "Arrange friendly matches", friendlies_action, -1);
    // Without an assistant there is nobody to take these duties, so the boxes are still shown but
    // cannot be clicked.
    if (!staff.assistant) {
        enable_widget(training, false);
        enable_widget(friendlies, false);
        box.disable();
    }
}

void MANAGER_OPTIONS_SCREEN::build_panel(CONTAINER &parent, int32_t position, TEAM_BASE *side)
{
    RAW_STRING name = translated(side && side->get_kind() == TEAM_BASE::first_team ? "<%team#1> First Team" : "<%team#1>");
    name.insert_client(1, side);
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(panel_ids[position]));
    properties.set_value(TITLED_BOX::title_key, TYPED_VALUE::construct_string(name));
    auto *panel = dynamic_cast<CONTAINER *>(parent.create_child(COLLAPSABLE_BOX::class_code, &properties));
    if (!panel)
        return;
    panel->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::vertical | LAYOUT_FLAGS::fill), false, 4), true);
    panel->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::top), 4, 4), true);
    panel->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), false, 0), true);

    // Only a team other than the first can be handed to staff, so the control box, the staff list
    // and the tactics box are left out for a first team, and for a null one.
    if (side && side->get_kind() != TEAM_BASE::first_team) {
        // This box sends the same action as the staff list below; handle_action tells them apart
        // by whether the event carries an item id.
        add_check_box(*panel, control_box_id, "Control team", staff_action, position);
        if (auto *row = dynamic_cast<CONTAINER *>(panel->create_child(GROUP_BOX::class_code, nullptr))) {
            auto *line = new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::left), 8, 0);
            line->set_property(ARRANGE_LINE_ATTACHMENT::sizes_key, TYPED_VALUE::construct_text("140, 300"));
            row->attach(line, true);
            row->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), false, 4), true);
            row->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::vertical), false, 0), true);
            PROPERTY_LIST label;
            label.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(staff_label_id));
            label.set_value(LABEL::text_key, TYPED_VALUE::construct_string(translated("Staff assigned to")));
            enable_widget(row->create_child(LABEL::class_code, &label), false);
            PROPERTY_LIST list;
            list.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(staff_list_id));
            auto *choices = dynamic_cast<SELECTION_LIST *>(row->create_child(SELECTION_LIST::class_code, &list));
            if (choices) {
                // Each item's id is the member's place in the people list, and handle_action uses
                // it to look the member up again: the third item has id 2 and gives people.get(2).
                // The order must not change while the list is shown.
                for (int32_t i = 0; i < staff.people.get_count(); ++i) {
                    PERSON *member = staff.people.get(i);
                    RAW_STRING item = translated(member && member == staff.assistant ? "<%person#1> (Assistant Manager)"
                                                                                    : "<%person#1>");
                    item.insert_client(1, member);
                    if (MENU_ITEM *entry = choices->add_item(item, uint32_t(i), 0))
                        entry->set_value(team_key, TYPED_VALUE::construct_long(position));
                }
                // The choice reaches the screen with the item's position and the panel's.
                if (POPUP_BUTTON *popup = choices->get_popup())
                    popup->set_property(POPUP_BUTTON::select_event_key,
                                        TYPED_VALUE::construct_property_list(screen_action(staff_action, position)));
                // The list starts disabled, like its label; show_values enables both when the
                // manager does not control the team.
                choices->disable();
            }
        }
        add_check_box(*panel, tactics_box_id, "Use current match tactics", tactics_action, position);
    }
    add_check_box(*panel, team_friendlies_box_id, "Assistant manager/coach takes control of friendly matches",
                  team_friendlies_action, position);
    // Whether this box can be clicked depends on having an assistant and is settled here;
    // show_values later changes its tick but not this.
    enable_widget(add_check_box(*panel, renewals_box_id, "Contract renewals handled by assistant manager",
                              renewals_action, position),
                staff.assistant != nullptr);
}

void MANAGER_OPTIONS_SCREEN::prepare_widgets()
{
    // Building twice would add a second set of boxes and panels to the same containers, so it
    // happens once for each widget tree. The staff data must have been read by then, as the texts,
    // panels and list items come from it.
    if (choices_built)
        return;
    choices_built = true;
    if (CONTAINER *box = assistant_box()) {
        build_assistant_box(*box);
        box->request_layout();
    }
    if (CONTAINER *container = panels()) {
        // The staff data may list more teams than the options have entries for; the extra ones get
        // no panel.
        const int32_t count = staff.teams.get_count() < most_panels ? staff.teams.get_count() : most_panels;
        for (int32_t i = 0; i < count; ++i)
            build_panel(*container, i, staff.teams.get(i));
        container->request_layout();
    }
}

void MANAGER_OPTIONS_SCREEN::show_values()
{
    const STAFF_OPTIONS &options = current.options;
    if (CONTAINER *box = assistant_box()) {
        set_selected(*box, training_box_id, options.assistant_handles_training != 0);
        set_selected(*box, friendlies_box_id, options.assistant_arranges_friendlies != 0);
    }
    CONTAINER *container = panels();
    // The loop tries every possible position and skips those without a panel, so it works for any
    // number of teams and also before the panels are built.
    for (int32_t i = 0; container && i < most_panels; ++i) {
        auto *panel = dynamic_cast<CONTAINER *>(container->find_child(panel_ids[i]));
        if (!panel)
            continue;
        const STAFF_OPTIONS::TEAM_ENTRY &entry = options.team[i];
        set_selected(*panel, control_box_id, entry.human_controls != 0);
        // Control by the manager and by staff exclude each other: ticking the control box disables
        // the staff label, the list and the tactics box, and clearing it enables them.
        for (const uint32_t id : {staff_label_id, staff_list_id, tactics_box_id})
            enable_widget(panel->find_child(id), entry.human_controls == 0);
        if (WIDGET *choices = panel->find_child(staff_list_id); choices && entry.staff != -1) {
            // The person's index is turned back into an item id. Someone at place 2 selects item
            // 2, and someone no longer in the list selects no item.
            const int32_t at = staff_position(staff, entry.staff);
            choices->set_property(POPUP_BUTTON::selected_key,
                                  TYPED_VALUE::construct_unsigned_long(at < 0 ? MENU_ITEM::no_id : uint32_t(at)));
        }
        set_selected(*panel, tactics_box_id, entry.use_current_tactics != 0);
        set_selected(*panel, team_friendlies_box_id, entry.coach_takes_friendlies != 0);
        set_selected(*panel, renewals_box_id, entry.renewals_by_assistant != 0);
    }
}

void MANAGER_OPTIONS_SCREEN::update_buttons()
{
    SIMPLE_FORM_SCREEN::update_buttons();
    // The set button needs only a ready form, so unchanged options can be confirmed too; reverting
    // also needs a difference from the original options.
    const bool ready = form_state == form_ready;
    const bool changed = !current.compare(original);
    enable_widget(find_child(set_button_id), ready);
    enable_widget(find_child(revert_button_id), ready && changed);
    enable_widget(find_child(discard_button_id), ready);
}

bool MANAGER_OPTIONS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type) {
        // A new tree: its containers are looked up and filled again.
        panels_looked_up = false;
        assistant_looked_up = false;
        panel_container = nullptr;
        assistant_container = nullptr;
        choices_built = false;
        // The form's three buttons get their events here because a new tree brings new button
        // widgets. Their actions are not among those handle_action deals with itself, so it passes
        // them on to the base class.
        const struct {
            uint32_t id;
            uint32_t action;
        } buttons[] = {{set_button_id, offer_action}, {revert_button_id, revert_action}, {discard_button_id, discard_action}};
        for (const auto &button : buttons)
            if (WIDGET *widget = find_child(button.id))
                widget->set_property(WIDGET::click_event_key,
                                     TYPED_VALUE::construct_property_list(screen_action(button.action, -1)));
    }
    return SIMPLE_FORM_SCREEN::handle_event(type, event);
}

bool MANAGER_OPTIONS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    STAFF_OPTIONS &options = current.options;
    const bool panel_action = action == renewals_action || action == team_friendlies_action ||
                              action == staff_action || action == tactics_action;
    // Actions that are not about an option go to the base class; from here on the action is known
    // to change the current options.
    if (action != training_action && action != friendlies_action && !panel_action)
        return SIMPLE_FORM_SCREEN::handle_action(action, event);
    bool on = false;
    const bool stated = event_state(event, on);
    if (action == training_action || action == friendlies_action) {
        (action == training_action ? options.assistant_handles_training : options.assistant_arranges_friendlies) =
            on ? 1 : 0;
        update_buttons();
        return true;
    }
    // A panel action without a team value gets -1. That or a position past the last entry is taken
    // as handled but changes nothing, which keeps the index below in range.
    const int32_t position = event.has_property(team_key) ? event.get_value(team_key).get_long() : -1;
    if (position < 0 || position >= STAFF_OPTIONS::team_count)
        return true;
    STAFF_OPTIONS::TEAM_ENTRY &entry = options.team[position];
    switch (action) {
    case renewals_action:
        if (stated)
            entry.renewals_by_assistant = on ? 1 : 0;
        break;
    case team_friendlies_action:
        if (stated) {
            entry.coach_takes_friendlies = on ? 1 : 0;
            // Giving the friendlies away also names who takes them: the assistant's index when
            // there is one, otherwise -1. Clearing the box sets -1 as well.
            entry.staff = on && staff.assistant ? staff.assistant->get_index() : -1;
        }
        break;
    case tactics_action:
        if (stated)
            entry.use_current_tactics = on ? 1 : 0;
        break;
    default:
        // The staff action has two sources. An event with an item id is a choice from the list and
        // sets the person; one without comes from the control box and sets who controls the team.
        if (event.has_property(WIDGET::id_key)) {
            const uint32_t at = event.get_value(WIDGET::id_key).get_unsigned_long();
            // The id is compared unsigned, so one past the end of the list is ignored and the
            // entry keeps its earlier person.
            if (at < uint32_t(staff.people.get_count()))
                if (const PERSON *member = staff.people.get(int32_t(at)))
                    entry.staff = member->get_index();
        } else {
            entry.human_controls = on ? 1 : 0;
        }
        // The other widgets of the panel depend on this choice, so the values are shown again; the
        // other actions change nothing but their own box.
        show_values();
        break;
    }
    update_buttons();
    return true;
}

namespace {

// The object's construction at start-up enters the screen by its id. Without a message the screen
// is made with a null team, and the answering function drops the result of server_receive.
const SCREEN_REGISTRY::ENTERED entered_manager_options_screen(
    MANAGER_OPTIONS_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new MANAGER_OPTIONS_SCREEN(*message)
                       : new MANAGER_OPTIONS_SCREEN(static_cast<TEAM_BASE *>(nullptr));
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        MANAGER_OPTIONS_SCREEN::server_receive(message, request);
    });

} // namespace
