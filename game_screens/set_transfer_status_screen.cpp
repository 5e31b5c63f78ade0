/*
 * Runs both halves of a form that edits one player's squad status, listings, asking price and
 * answers to offers. On the game side a helper made for each message finds or makes the edit
 * session of the asking human, writes its values out and takes the edited state back; the session
 * outlives the helper. On the window side clicks come back as actions that change only 'current',
 * and the show methods copy that state into the widgets. The halves meet in the messages, so a
 * writer and its reader must keep the same fields in the same order.
 */
#include "game_screens/set_transfer_status_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/cash_selection_list.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "platform/colour.h"
#include "widgets/basic_button.h"
#include "widgets/check_box.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/layout_flags.h"
#include "widgets/stick_to_sides_attachment.h"

#include <new>

namespace {

constexpr uint8_t index_only = 0;
constexpr uint32_t event_type_key = 0x65766964u; // 'evid'
// Statuses run from 1 to 7 and each number is also the id of its radio button; 0 has no button.
constexpr uint8_t squad_status_count = 7;
constexpr uint8_t hot_prospect = 5;
constexpr uint8_t decent_youngster = 6;

// The check boxes in the order shown, each with its sentence.
struct FLAG_CHOICE
{
    // The bit in transfer_status. It is also the check box's widget id, so the id in a click names
    // the bit to change.
    uint8_t flag;
    const char *text;
};
// price_is_value has no entry because its own action switches it, not flag_action.
constexpr FLAG_CHOICE flag_choices[] = {
    {SET_TRANSFER_STATUS_SCREEN::listed, "This player is transfer listed"},
    {SET_TRANSFER_STATUS_SCREEN::listed_by_request, "This player is transfer listed by request"},
    {SET_TRANSFER_STATUS_SCREEN::loan_listed, "This player is available for loan"},
    {SET_TRANSFER_STATUS_SCREEN::not_for_sale, "The club do not wish to sell this player"},
    {SET_TRANSFER_STATUS_SCREEN::not_for_loan, "The club do not wish to loan this player"},
};

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// A click that reaches the screen as the action, naming the choice by its id.
PROPERTY_LIST screen_action(uint32_t action, int32_t id = -1)
{
    PROPERTY_LIST event;
    event.set_value(event_type_key, TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    event.set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(action));
    event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    // A negative id is left out of the event. handle_action ignores a status or flag click that
    // has no id, so those choices must pass one; a policy choice needs none, as its action already
    // names it.
    if (id >= 0)
        event.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(id));
    return event;
}

void enable_widget(WIDGET *widget, bool enabled)
{
    // Lets callers pass the result of a lookup straight in when the layout may lack the widget.
    if (!widget)
        return;
    if (enabled)
        widget->enable();
    else
        widget->disable();
}

WIDGET *add_choice(CONTAINER &parent, uint32_t class_code, int32_t id, const RAW_STRING &text, bool offered,
                   uint32_t action)
{
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(id));
    properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    // A choice that is not offered gets no click event and is disabled below, so it has no action
    // to send even if something enables it later.
    if (offered)
        properties.set_value(WIDGET::click_event_key,
                             TYPED_VALUE::construct_property_list(screen_action(action, id)));
    WIDGET *choice = parent.create_child(class_code, &properties);
    if (!choice)
        return nullptr;
    choice->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), false, 4), true);
    if (!offered)
        choice->disable();
    return choice;
}

void set_ticked(WIDGET *box, bool on)
{
    if (box)
        box->set_property(CHECK_BOX::value_key, TYPED_VALUE::construct_long(on ? CHECK_BOX::on : CHECK_BOX::off));
}

} // namespace

// Row i belongs to widget slot first_choice_slot + i, so widget_at and prepare_widgets depend on
// this order and on choice_count. The last row has policy 0, which stands for no policy set.
const SET_TRANSFER_STATUS_SCREEN::POLICY_CHOICE SET_TRANSFER_STATUS_SCREEN::policy_choices[choice_count] = {
    {0x61616F66u, 0x61636361u, 1}, // 'aaof' 'acca'
    {0x61616F61u, 0x6161686Fu, 2}, // 'aaoa' 'aaho'
    {0x72616F66u, 0x72656A61u, 3}, // 'raof' 'reja'
    {0x72616F62u, 0x72616C6Fu, 4}, // 'raob' 'ralo'
    {0x6C6F7777u, 0x61616872u, 5}, // 'loww' 'aahr'
    {0x68696777u, 0x72616C61u, 6}, // 'higw' 'rala'
    {0x6E6F6E65u, no_policy_action, 0}, // 'none' 'noin'
};

// ---- the game side

SET_TRANSFER_STATUS_EDIT_SESSION *SET_TRANSFER_STATUS_HELPER::get_session() const
{
    // The cast gives null both for no session and for a session of another type, so callers need
    // only one test.
    return dynamic_cast<SET_TRANSFER_STATUS_EDIT_SESSION *>(session);
}

bool SET_TRANSFER_STATUS_HELPER::open_session(MESSAGE &request)
{
    DATABASE *database = get_database();
    // Reads the person and then the team, the order in which write_form_key writes them. The
    // pointers are tested as well as the reads because their indices are used below.
    if (!database || !sessions || !database->read_person_reference(person, request) ||
        !database->read_team_reference(team, request) || !person || !team)
        return false;
    // Asked before the lookup, so a draft kept from earlier is refused too once the human may no
    // longer edit this player.
    if (SET_TRANSFER_STATUS_EDIT_SESSION::get_refusal(human, team, person))
        return false;
    // The draft is found by human, kind, team index and person index. Opening the form again for
    // the same player therefore finds the same session with its edits, and not a fresh copy.
    session = sessions->find_edit_session(human, edit_session_types::set_transfer_status, team->get_index(),
                                          person->get_index());
    if (session)
        return get_session() != nullptr;
    auto *made = new (std::nothrow) SET_TRANSFER_STATUS_EDIT_SESSION(team, person);
    // The session belongs to the manager only once it has been added. Until then it is ours, so a
    // failed add deletes it; deleting null after a failed allocation does nothing.
    if (!made || !sessions->add_edit_session(human, made)) {
        delete made;
        return false;
    }
    session = made;
    return true;
}

bool SET_TRANSFER_STATUS_HELPER::write_extras(MESSAGE &reply)
{
    const SET_TRANSFER_STATUS_EDIT_SESSION *draft = get_session();
    // The value, the age and the reasons go out in the order and widths that read_extras takes
    // them: long, char, 64-bit. The chain stops at the first write that fails.
    return draft && person && reply.write_long(draft->value_at_opening) && reply.write_char(person->get_age(nullptr)) &&
           reply.write_int64(static_cast<int64_t>(draft->unhappiness_reasons));
}

bool SET_TRANSFER_STATUS_HELPER::write_original(MESSAGE &reply)
{
    return get_session() && get_session()->opening.write(reply);
}

bool SET_TRANSFER_STATUS_HELPER::write_current(MESSAGE &reply)
{
    return get_session() && get_session()->edited.write(reply);
}

bool SET_TRANSFER_STATUS_HELPER::take_state(MESSAGE &request)
{
    // Read into a local first, so that a message that ends early leaves the draft's edited state
    // as it was.
    SET_TRANSFER_STATUS_STATE sent;
    if (!get_session() || !sent.read(request))
        return false;
    get_session()->edited.copy(sent);
    return true;
}

void SET_TRANSFER_STATUS_HELPER::update(MESSAGE &request)
{
    take_state(request);
}

void SET_TRANSFER_STATUS_HELPER::commit(MESSAGE &request)
{
    // A state cut short commits nothing, not even the last one kept.
    SET_TRANSFER_STATUS_EDIT_SESSION *draft = get_session();
    // take_state also fails without a session, so draft cannot be null below this point.
    if (!take_state(request))
        return;
    if (const char *refusal = draft->get_commit_refusal()) {
        // The form has already left: he learns on his windows why nothing was set.
        QVOS_MSG alert;
        const RAW_STRING text = translated(refusal);
        // The alert goes out only if its text was packed. The return that follows skips the
        // commit, so the session stays in the manager with the state just taken.
        if (game && text.pack(alert))
            game->send_to_human_windows(game_server_codes::alert, &alert, human);
        return;
    }
    sessions->commit_edit_session(draft, false, false, false);
}

void SET_TRANSFER_STATUS_HELPER::discard(MESSAGE &request)
{
    if (session)
        sessions->discard_edit_session(human, session);
    // Cleared so that get_session gives null afterwards and the other methods of this helper find
    // no draft.
    session = nullptr;
}

bool SET_TRANSFER_STATUS_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    // The helper lives for this one message. What must last between messages is kept in the
    // session, which open_session looks up again.
    SET_TRANSFER_STATUS_HELPER helper;
    return SIMPLE_FORM_SERVER_HELPER::server_receive(message, request, helper);
}

// ---- the window side

SET_TRANSFER_STATUS_SCREEN::SET_TRANSFER_STATUS_SCREEN(TEAM_BASE *team, PERSON *player)
    : SIMPLE_FORM_SCREEN(screen_id), player(player), team(team)
{
}

SET_TRANSFER_STATUS_SCREEN::SET_TRANSFER_STATUS_SCREEN(MESSAGE &message) : SIMPLE_FORM_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    // Both references are read into locals and stored together, so the screen has either both
    // player and team or neither.
    PERSON *read_player = nullptr;
    TEAM_BASE *read_team = nullptr;
    if (database && database->read_person_reference(read_player, message) &&
        database->read_team_reference(read_team, message)) {
        player = read_player;
        team = read_team;
    }
}

void SET_TRANSFER_STATUS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_string(RAW_STRING("set transfer status"));
}

bool SET_TRANSFER_STATUS_SCREEN::write_form_key(MESSAGE &message)
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(player, message, index_only) &&
           DATABASE::write_team_reference(team, message, index_only, false);
}

bool SET_TRANSFER_STATUS_SCREEN::read_extras(MESSAGE &message)
{
    // The fields are set only after all three reads succeed, so a short message cannot mix a new
    // value with an old age.
    int32_t value = 0;
    uint8_t age = 0;
    int64_t reasons = 0;
    if (!message.read_long(value) || !message.read_char(age) || !message.read_int64(reasons))
        return false;
    player_value = value;
    player_age = age;
    unhappiness = static_cast<uint64_t>(reasons);
    return true;
}

WIDGET *SET_TRANSFER_STATUS_SCREEN::widget_at(int32_t slot)
{
    if (slot < 0 || slot >= slot_count)
        return nullptr;
    // looked_up is kept apart from the pointer so that a widget the layout lacks is searched for
    // once, not on every call; its slot then keeps returning null.
    if (!looked_up[slot]) {
        looked_up[slot] = true;
        uint32_t id = 0;
        switch (slot) {
        case price_slot:
            id = asking_price_id;
            break;
        case value_slot:
            id = value_text_id;
            break;
        case status_slot:
            id = squad_status_id;
            break;
        case flags_slot:
            id = transfer_flags_id;
            break;
        default:
            // The slots from first_choice_slot on follow the table: with first_choice_slot at 4,
            // slot 6 takes the id of row 2, 'raof'.
            id = policy_choices[slot - first_choice_slot].id;
            break;
        }
        widgets[slot] = find_child(id);
    }
    return widgets[slot];
}

CONTAINER *SET_TRANSFER_STATUS_SCREEN::container_at(int32_t slot)
{
    // Null when the layout lacks the widget and also when the widget under that id is no
    // container.
    return dynamic_cast<CONTAINER *>(widget_at(slot));
}

void SET_TRANSFER_STATUS_SCREEN::show_titles()
{
    SCREEN_TITLE title;
    title.text = RAW_STRING("<%person#1>");
    title.text.insert_client(1, player, -1);
    title.background = COLOUR(team ? team->get_background_colour(0) : 0xFF000000u);
    title.text_colour = COLOUR(team ? team->get_foreground_colour(0) : 0xFFFFFFFFu);
    title.outline = COLOUR(0u);
    set_title(title);
}

void SET_TRANSFER_STATUS_SCREEN::prepare_widgets()
{
    // Stands before the choices_built test, so the sentence is made again with the present
    // player_value each time this runs.
    if (WIDGET *sentence = widget_at(value_slot)) {
        RAW_STRING text = translated("<%person#1> is currently valued at <%cash#1-long-roundlarge>.");
        text.insert_client(1, player, -1);
        // The amount in the sentence is itself a link. Its click carries the value along, and
        // handle_action copies that number into the asking price under value_action.
        PROPERTY_LIST click = screen_action(value_action);
        click.set_value(WIDGET::value_key, TYPED_VALUE::construct_long(player_value));
        PROPERTY_LIST link;
        link.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
        text.insert_cash(1, CASH(player_value), &link);
        sentence->set_property(WIDGET::value_key, TYPED_VALUE::construct_string(text));
    }
    // The policy widgets belong to the layout and are only given their click here, while the
    // status and flag choices below are created by the form.
    for (int32_t i = 0; i < choice_count; ++i)
        if (WIDGET *choice = widget_at(first_choice_slot + i))
            choice->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(
                                                              screen_action(policy_choices[i].action)));
    show_policies();
    if (choices_built)
        return;
    // Set before building, as a second run on the same tree would add every radio button and check
    // box again. handle_event clears it when a new tree is built.
    choices_built = true;
    if (CONTAINER *statuses = container_at(status_slot)) {
        for (uint8_t status = 1; status <= squad_status_count; ++status) {
            RAW_STRING sentence;
            squad_status_text(static_cast<int8_t>(status), sentence, true);
            // At 23 all seven statuses are offered; at 24 statuses 5 and 6 are still shown but
            // disabled. The age is used only while building, so a later change of player_age does
            // not alter the buttons.
            const bool offered =
                player_age < young_player_age || (status != hot_prospect && status != decent_youngster);
            add_choice(*statuses, RADIO_BUTTON::class_code, status, sentence, offered, squad_status_action);
        }
        statuses->request_layout();
    }
    if (CONTAINER *flags = container_at(flags_slot)) {
        for (const FLAG_CHOICE &entry : flag_choices) {
            // The request box appears only if the player was listed by request in the original
            // state; show_transfer_flags skips a box that was not built.
            if (entry.flag == listed_by_request && (original.transfer_status & listed_by_request) == 0)
                continue;
            add_choice(*flags, CHECK_BOX::class_code, entry.flag, translated(entry.text), true, flag_action);
        }
        flags->request_layout();
    }
}

void SET_TRANSFER_STATUS_SCREEN::show_policies()
{
    bool none_chosen = true;
    for (int32_t number = 1; number <= SET_TRANSFER_STATUS_STATE::policy_count; ++number)
        if (current.policy(number) == 1)
            none_chosen = false;
    for (int32_t i = 0; i < choice_count; ++i) {
        WIDGET *choice = widget_at(first_choice_slot + i);
        if (!choice)
            continue;
        const POLICY_CHOICE &entry = policy_choices[i];
        // The 'none' row has no policy of its own and is ticked only when no policy holds 1. With
        // policy 3 set, 'raof' is ticked and 'none' is not.
        const bool chosen = entry.policy == 0 ? none_chosen : current.policy(entry.policy) == 1;
        choice->set_property(CHECK_BOX::value_key, TYPED_VALUE::construct_long(chosen ? 1 : 0));
    }
}

void SET_TRANSFER_STATUS_SCREEN::show_price()
{
    // Nothing is shown if the layout has no widget under this id or one of another class.
    if (auto *spinner = dynamic_cast<CASH_SELECTION_LIST *>(widget_at(price_slot))) {
        spinner->set_property(CASH_SELECTION_LIST::amount_key, TYPED_VALUE::construct_long(current.asking_price));
        spinner->setup_amounts(-1);
    }
}

void SET_TRANSFER_STATUS_SCREEN::show_values()
{
    if (CONTAINER *statuses = container_at(status_slot))
        for (int32_t i = 0; i < statuses->count_children(); ++i)
            if (auto *button = dynamic_cast<RADIO_BUTTON *>(statuses->get_child(i)))
                set_ticked(button, button->get_id() == current.squad_status);
    show_transfer_flags();
    show_price();
    // The answers to offers as well: a revert or a state sent again shows the one held.
    show_policies();
}

void SET_TRANSFER_STATUS_SCREEN::show_transfer_flags()
{
    CONTAINER *flags = container_at(flags_slot);
    if (!flags)
        return;
    const uint8_t now = current.transfer_status;
    // Both conditions are needed: a player listed by request whose reasons are gone has his boxes
    // free again. With bits 0x09 and reasons left, the two listing boxes and not-for-sale are
    // locked.
    const bool locked = (now & listed_by_request) != 0 && unhappiness != 0;
    for (const FLAG_CHOICE &entry : flag_choices) {
        WIDGET *box = flags->find_child(entry.flag);
        if (!box)
            continue;
        set_ticked(box, (now & entry.flag) != 0);
        switch (entry.flag) {
        case listed:
        case listed_by_request:
            enable_widget(box, !locked);
            break;
        case not_for_sale:
            enable_widget(box, !locked && (now & listed) == 0);
            break;
        case not_for_loan:
            enable_widget(box, (now & loan_listed) == 0);
            break;
        // The loan listing box has no case, so it stays enabled whatever the other bits are.
        default:
            break;
        }
    }
}

bool SET_TRANSFER_STATUS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type) {
        // A new tree: its widgets are looked up and its choices built again.
        for (int32_t slot = 0; slot < slot_count; ++slot) {
            looked_up[slot] = false;
            widgets[slot] = nullptr;
        }
        choices_built = false;
    }
    return SIMPLE_FORM_SCREEN::handle_event(type, event);
}

bool SET_TRANSFER_STATUS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // The policy actions come from the table, not from constants, so they are matched here before
    // the switch.
    for (const POLICY_CHOICE &entry : policy_choices) {
        if (action != entry.action)
            continue;
        // A radio choice: choosing it always selects it, whatever the click says.
        for (int32_t number = 1; number <= SET_TRANSFER_STATUS_STATE::policy_count; ++number)
            current.policy(number) = number == entry.policy ? 1 : 0;
        update_buttons();
        return true;
    }
    switch (action) {
    case squad_status_action:
        if (event.has_property(WIDGET::id_key)) {
            const int32_t status = event.get_value(WIDGET::id_key).get_long();
            // An id outside 1 to 7 leaves the status as it was.
            if (status >= 1 && status <= squad_status_count)
                current.squad_status = static_cast<uint8_t>(status);
            update_buttons();
        }
        return true;
    case flag_action:
        if (event.has_property(WIDGET::id_key)) {
            const int32_t flag = event.get_value(WIDGET::id_key).get_long();
            for (const FLAG_CHOICE &entry : flag_choices) {
                if (entry.flag != flag)
                    continue;
                // The event's value is the state wanted for the box. Taking listed off 0x05 gives
                // 0x04, so price_is_value survives.
                if (event.get_value(WIDGET::value_key).get_long() == CHECK_BOX::on)
                    current.transfer_status |= entry.flag;
                else
                    current.transfer_status &= static_cast<uint8_t>(~entry.flag);
            }
            // One box decides whether another may be changed, so all of them are refreshed after
            // each click: setting listed, for one, disables not-for-sale.
            show_transfer_flags();
            update_buttons();
        }
        return true;
    case price_is_value_action:
        if (current.transfer_status & price_is_value) {
            current.transfer_status &= static_cast<uint8_t>(~price_is_value);
        } else {
            current.transfer_status |= price_is_value;
            // Switching the bit on also takes the present value as the price; switching it off
            // keeps the price as it stands.
            current.asking_price = player_value;
        }
        update_buttons();
        return true;
    case price_action:
        // A price picked by hand is no longer tied to the value, so the bit goes: 0x05 becomes
        // 0x01.
        current.transfer_status &= static_cast<uint8_t>(~price_is_value);
        current.asking_price = static_cast<int32_t>(event.get_value(WIDGET::select_key).get_unsigned_long());
        update_buttons();
        return true;
    case value_action:
        current.asking_price = event.get_value(WIDGET::value_key).get_long();
        update_buttons();
        // This price came from the sentence and not from the spinner, so the spinner has to be
        // told.
        show_price();
        return true;
    default:
        return SIMPLE_FORM_SCREEN::handle_action(action, event);
    }
}

namespace {

// Constructing this object at program start enters the two functions for the screen id: the first
// makes the window side, the second answers on the game side. Without a message the form has
// neither player nor team.
const SCREEN_REGISTRY::ENTERED entered_set_transfer_status_screen(
    SET_TRANSFER_STATUS_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new SET_TRANSFER_STATUS_SCREEN(*message)
                       : new SET_TRANSFER_STATUS_SCREEN(nullptr, nullptr);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        SET_TRANSFER_STATUS_SCREEN::server_receive(message, request);
    });

} // namespace
