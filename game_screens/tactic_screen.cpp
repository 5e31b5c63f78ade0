/*
 * Fetches a team's tactic through messages to the screen server, shares one working copy with the
 * panels that edit it, and sends that copy back. The first call for data sends a fetch; its reply
 * fills details, sets the copies that changes are measured against and asks for a rebuild, after
 * which the init and built events publish the copy and set up the widgets. Leaving runs through
 * handle_confirm_action, which may send at once or put up a question whose answer arrives as
 * another action. The flag left is set before a tactic is sent, so that neither a later step back
 * nor the destructor sends it a second time.
 */
#include "game_screens/tactic_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_screens/tactic_server.h"
#include "kernel/process.h"
#include "match/match_stats.h"
#include "match/tactic_change.h"
#include "match/tactical_change_description.h"
#include "match/tactics.h"
#include "match/ts_tactics_details.h"
#include "platform/colour.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/file_select_dialog.h"
#include "widgets/menu_item.h"
#include "widgets/multi_box.h"
#include "widgets/popup_button.h"

#include <memory>

namespace {

constexpr uint32_t info_key = 0x696E666Fu;        // 'info'
constexpr uint32_t folder_key = 0x73666F6Cu;      // 'sfol'
constexpr uint32_t file_key = 0x7366696Cu;        // 'sfil'
constexpr uint32_t store_event = 0x65737469u;     // 'esti'
constexpr uint32_t refresh_event = 0x65746368u;   // 'etch'
// Serves both as the history index a goto event must carry to start the confirmation and as the
// step taken once a reply lets the screen go, so the two uses have to agree.
constexpr int32_t going_back = -3;
constexpr uint8_t free_slot = 255;
// The most queued changes one reply carries: far more than a match makes in one tick.
constexpr int32_t queued_change_limit = 1000;
// These panels are told to store their pending edits before the working copy is sent or written to
// a file.
constexpr uint32_t instruction_panels[] = {TACTIC_SCREEN::team_panel_id, TACTIC_SCREEN::team_set_pieces_id,
                                           TACTIC_SCREEN::player_panel_id, TACTIC_SCREEN::player_set_pieces_id};

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

} // namespace

TACTIC_SCREEN::TACTIC_SCREEN(TEAM_BASE *team, uint32_t session, int32_t view_index)
    : XML_BASED_SCREEN(screen_id), team(team), session(session), view_index(view_index)
{
    // Both constructors register, because the undo state is refreshed in answer to the update
    // events that handle_event receives.
    register_for_updates();
}

TACTIC_SCREEN::TACTIC_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    register_for_updates();
    DATABASE *database = get_database();
    TEAM_BASE *saved_team = nullptr;
    if (!database || !database->read_team_reference(saved_team, arguments))
        return;
    team = saved_team;
    // The four values go into locals and are copied only when all of them were read. A record cut
    // short therefore leaves session, view and panel at their defaults together, while the team
    // read before them is kept.
    uint32_t saved_session = 0;
    int32_t saved_index = -1;
    uint32_t saved_view = no_view;
    int32_t saved_panel = -1;
    if (!arguments.read_unsigned_long(saved_session) || !arguments.read_long(saved_index) ||
        !arguments.read_unsigned_long(saved_view) || !arguments.read_long(saved_panel))
        return;
    session = saved_session;
    view_index = saved_index;
    selected_view = saved_view;
    selected_panel = saved_panel;
}

TACTIC_SCREEN::~TACTIC_SCREEN()
{
    // Nothing is sent when left is set, no details exist, the view index is 0 or more, or the copy
    // is read-only. Details and widgets can still be used here, since members and the base class
    // are destroyed only after this body.
    commit_changes();
}

bool TACTIC_SCREEN::in_match() const
{
    // This is false until a reply has made details, even when session is not 0, which is why
    // handle_init tests the session as well.
    return details && details->is_match_mode();
}

void TACTIC_SCREEN::publish(uint32_t key, const TYPED_VALUE &value)
{
    // The first call acts on whichever screen is current, so it is used only when that is this
    // one; otherwise the value is set on this object and does not land on another screen.
    if (get_current_screen() == this)
        set_current_screen_property(key, value);
    else
        set_property(key, value);
}

// Requests ---------------------------------------------------------------------------

void TACTIC_SCREEN::write_key(MESSAGE &message) const
{
    DATABASE::write_team_reference(team, message, 0, false);
    message.write_unsigned_long(session);
    message.write_long(view_index);
}

bool TACTIC_SCREEN::send_request(int32_t code)
{
    QVOS_MSG message;
    if (!begin_message(message, code))
        return false;
    write_key(message);
    return send_message(message, process_ids::screen_server);
}

bool TACTIC_SCREEN::send_tactic(int32_t code)
{
    QVOS_MSG message;
    if (!details || !begin_message(message, code))
        return false;
    write_key(message);
    const TS_TACTICS_DETAILS_INFO &working = details->working;
    if (!working.info.pack(message))
        return false;
    if (code == requests::apply_in_match) {
        // The substitutions the match has already made are not sent again.
        const TS_SUBSTITUTION empty;
        // Pairs already counted go out as empty ones instead of being left out, so the message
        // holds pair_count entries and each pair keeps its index. With substitutions_counted at 2,
        // slots 0 and 1 are empty and the working pairs start at slot 2.
        for (int32_t i = 0; i < TS_TACTICS_DETAILS_INFO::pair_count; ++i)
            if (!(i < working.substitutions_counted ? empty : working.substitutions[i]).pack(message))
                return false;
    } else if (in_match()) {
        // A commit made while in a match, as when the screen is destroyed unconfirmed, carries the
        // pairs as they stand, the counted ones included. Outside a match nothing follows the
        // info.
        for (const TS_SUBSTITUTION &pair : working.substitutions)
            if (!pair.pack(message))
                return false;
    }
    return send_message(message, process_ids::screen_server);
}

void TACTIC_SCREEN::request_refresh()
{
    send_request(requests::fetch);
}

bool TACTIC_SCREEN::ensure_data_requested()
{
    // The flag goes up before the reply arrives, so repeated calls while waiting send no second
    // fetch. The result stays false until read_tactic_reply has set data_ready; a direct
    // request_refresh sends another fetch and leaves both flags alone.
    if (!data_requested) {
        data_requested = true;
        request_refresh();
    }
    return data_ready;
}

void TACTIC_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    // Session 7 with view index -1 gives true; session 7 with view index 0 gives false.
    arguments.set_value(info_key, TYPED_VALUE::construct_bool(session != 0 && view_index == -1));
}

void TACTIC_SCREEN::write_request(MESSAGE &message)
{
    // show_panel does not record the page it switches to, so the page is read back from the box
    // here. Without the box the earlier selected_panel is written. The fields below go out in the
    // order the message constructor reads them.
    if (const auto *pages = dynamic_cast<const MULTI_BOX *>(find_child(pages_id)))
        selected_panel = int32_t(pages->get_selected());
    // A record that cannot be written whole stops where it failed; the reader keeps the
    // defaults for what is missing.
    if (!DATABASE::write_team_reference(team, message, 0, false) || !message.write_unsigned_long(session) ||
        !message.write_long(view_index) || !message.write_unsigned_long(selected_view))
        return;
    message.write_long(selected_panel);
}

void TACTIC_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("tactics");
}

// Replies ----------------------------------------------------------------------------

void TACTIC_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    switch (code) {
    case replies::committed: {
        // The game may refuse the tactic (a man of another club picked) and say why: he
        // is told, and stays to put it right.
        RAW_STRING refusal;
        // The text is optional: a reply that is already at its end, or whose text is empty or
        // unreadable, counts as an acceptance.
        if (!message.at_end() && refusal.unpack(message) && refusal.get_length() > 0) {
            // commit_changes set the flag when it sent the tactic. Clearing it lets him confirm
            // again, and lets the destructor commit the copy if he leaves some other way.
            left = false;
            show_ok_dialog(translated("Tactics"), translated(refusal.get_text()), 0);
            break;
        }
        // The flag must be up before the history moves, because handle_event answers a goto event
        // of this step with a new confirmation while left is false.
        left = true;
        goto_history_screen(going_back);
        break;
    }
    // cancel_changes can send a discard without setting left, so it is set here before the history
    // moves.
    case replies::applied:
    case replies::discarded:
        left = true;
        goto_history_screen(going_back);
        break;
    case replies::tactic:
        read_tactic_reply(message);
        break;
    default:
        break;
    }
}

TS_TACTICS_DETAILS &TACTIC_SCREEN::make_details()
{
    // The object is made once and later replies are read into it, so the pointer published under
    // details_key stays good for as long as the screen lives.
    if (!details) {
        details = std::make_unique<TS_TACTICS_DETAILS>(this);
        details->lock_value = view_index;
    }
    return *details;
}

void TACTIC_SCREEN::read_tactic_reply(MESSAGE &message)
{
    DATABASE *database = get_database();
    TEAM_BASE *sent_team = nullptr;
    PERSON *sent_adviser = nullptr;
    int32_t sent_view = -1;
    uint32_t sent_session = 0;
    // Nothing on the screen changes unless all four leading fields are read. The view index in the
    // reply only picks the kind of body below; it does not replace view_index.
    if (!database || !database->read_team_reference(sent_team, message) ||
        !database->read_person_reference(sent_adviser, message) || !message.read_long(sent_view) ||
        !message.read_unsigned_long(sent_session))
        return;
    team = sent_team;
    adviser = sent_adviser;
    session = sent_session;
    // This has to be taken before the readers below run, since each of them calls make_details and
    // would make it false.
    const bool first = !details;
    bool confirm_requested = false;
    bool with_record = false;
    // A view index of 0 or more wins over the session: view 1 with session 7 is read as a view,
    // view -1 with session 7 as a match, and view -1 with session 0 as a plain tactic.
    if (sent_view >= 0) {
        read_view_data(message);
    } else if (sent_session != 0) {
        with_record = read_match_data(message, confirm_requested);
    } else {
        read_tactic_data(message);
    }
    TS_TACTICS_DETAILS &held = make_details();
    // The byte after the body marks the copy read-only when it is not 0. If it cannot be read, the
    // mark already held stays.
    uint8_t read_only = held.mark;
    if (message.read_char(read_only))
        held.mark = read_only;
    if (!held.mark)
        held.complete_as_shown();
    // Undo, cancel and the confirmation outside a match compare working with this copy. It is
    // taken after unavailable players were dropped and the copy was completed, so those
    // adjustments do not pass for the manager's own changes.
    held.second = held.working;
    // The match baseline is what the manager's pending changes are counted from: the
    // copy as it stood before this reply, or on the first reply the copy as read with
    // the match's queued changes, so that an untouched tactic reports no change.
    if (sent_view < 0 && (sent_session == 0 || (with_record && first)))
        held.confirmed = held.working;
    // A confirmation asked for by the match comes last, when both comparison copies are in place,
    // because handle_confirm_action measures the changes against them.
    data_ready = true;
    request_rebuild(true);
    if (confirm_requested)
        handle_confirm_action(false);
}

bool TACTIC_SCREEN::read_view_data(MESSAGE &message)
{
    TS_TACTICS_DETAILS &held = make_details();
    DATABASE *database = get_database();
    // Each side is stored as soon as it is read, so a failure on the second leaves the new first
    // team beside the old second one.
    for (TEAM_BASE *&side : view_teams) {
        TEAM_BASE *read = nullptr;
        if (!database || !database->read_team_reference(read, message))
            return false;
        side = read;
    }
    return message.read_char(held.side) && message.read_char(held.spare_byte);
}

bool TACTIC_SCREEN::read_players(MESSAGE &message)
{
    // Details must exist already; both callers make them first. The array fixes how many players
    // are read, and a failure keeps those unpacked so far.
    for (TS_PLAYER &player : details->working.players)
        if (!player.unpack(message))
            return false;
    return true;
}

bool TACTIC_SCREEN::read_tactic_data(MESSAGE &message)
{
    TS_TACTICS_DETAILS &held = make_details();
    const bool whole = held.working.info.unpack(message) && read_players(message);
    // This runs even after a read that failed part way, because working may already hold some of
    // the new players.
    held.drop_unavailable_players();
    return whole;
}

bool TACTIC_SCREEN::read_match_data(MESSAGE &message, bool &confirm_requested)
{
    TS_TACTICS_DETAILS &held = make_details();
    if (!message.read_char(held.side) || !message.read_char(held.substitutions_allowed))
        return false;
    if (!match_stats)
        match_stats = std::make_unique<MATCH_STATS>();
    if (!match_stats->unpack(message))
        return false;
    // The screen owns the statistics and details only borrows the pointer. Later replies unpack
    // into the same object, so the pointer does not change.
    held.set_match_stats(match_stats.get());
    uint8_t record = 0;
    uint8_t confirmation = 0;
    // The confirmation byte is present only when record is 1; reading it in other cases would
    // shift everything that follows by one byte.
    if (!message.read_char(record) || (record == 1 && !message.read_char(confirmation)))
        return false;
    // This must come before the unpack below overwrites working. On the first reply there is no
    // earlier tactic to keep, so read_tactic_reply sets the baseline again once the info and
    // players have been read whole.
    if (record == 1)
        held.confirmed = held.working;
    bool whole = held.working.info.unpack(message) && read_players(message);
    // Each queued change is announced by a byte of 1, and another value or a failed read ends the
    // list. The limit ends the loop whatever the message holds.
    for (int32_t n = 0; whole && n < queued_change_limit; ++n) {
        uint8_t more = 0;
        if (!message.read_char(more) || more != 1)
            break;
        TACTIC_CHANGE *change = nullptr;
        bool ended = false;
        // A kind nobody knows has no length to skip by: the rest of the list cannot be
        // told apart from it, so the reading ends there.
        if (!TACTIC_CHANGE::read_record(message, change, ended))
            break;
        // The record is handed over as a raw pointer and owned here, so it is deleted at the end
        // of each turn, after it has been applied. Changes are applied in the order they arrive,
        // on top of the tactic just read.
        std::unique_ptr<TACTIC_CHANGE> owned(change);
        held.process_tactical_change(owned.get());
    }
    held.drop_unavailable_players();
    confirm_requested = record == 1 && confirmation == 1;
    // A queue that ends early does not turn this false: it speaks only for the record flag and for
    // the info and players.
    return record == 1 && whole;
}

// Events and actions -----------------------------------------------------------------

bool TACTIC_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case goto_type:
        // Only a step of going_back is held up, and only while nothing has been sent or discarded.
        // Taking the event stops the move until the question is answered.
        if (!left && event.has_property(history_index_key) &&
            event.get_value(history_index_key).get_long() == going_back && handle_confirm_action(true))
            return true;
        break;
    case idle_type:
        handle_idle();
        break;
    case init_type:
        handle_init();
        break;
    case built_type:
        // The global build step sets the frame's title; the team's goes over it.
        set_titles();
        // Before a panel was chosen the chooser names the page the box shows first.
        if (const auto *pages = dynamic_cast<const MULTI_BOX *>(find_child(pages_id)); pages && selected_panel < 0)
            set_child_property(panel_chooser_id, WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(pages->get_selected()));
        break;
    case update_type: {
        bool changed = false;
        for (uint32_t key : changed_keys)
            changed = changed || event.has_property(key);
        if (changed) {
            // The widgets are not touched here. handle_idle does the refresh, so several edits
            // before the next idle event cost one refresh.
            undo_state_dirty = true;
            register_for_idle();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool TACTIC_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    // False from the confirmation means there is nothing to wait for, and the base class carries
    // the action out.
    case actions::continue_game:
    case actions::previous:
        if (handle_confirm_action(true))
            return true;
        break;
    case 0x43504C59u: // 'CPLY'
    case 0x5253474Eu: // 'RSGN'
    case 0x52544952u: // 'RTIR'
    case 0x5341563Fu: // 'SAV?'
        // Neither playing on, resigning, retiring nor saving the game while a tactic is
        // being edited.
        return true;
    case actions::discard:
        // Whatever happens to the screen now, nothing it holds is committed.
        left = true;
        send_request(requests::discard);
        return true;
    case actions::cancel:
        cancel_changes();
        return true;
    case actions::confirm: {
        // This is asked first because the confirmation may itself step back and so change the
        // answer. If it only puts up a question, left is still false and return_to_match does
        // nothing.
        const bool history = can_go_back();
        handle_confirm_action(false);
        if (!history)
            return_to_match();
        return true;
    }
    // The "yes" of both confirmation questions arrives here, so the changes are sent without
    // asking again.
    case actions::send: {
        const bool history = can_go_back();
        send_changes(true);
        if (!history)
            return_to_match();
        return true;
    }
    case actions::file_menu:
        if (handle_file_menu(event))
            return true;
        break;
    case actions::open_file:
        if (handle_open_tactic(event))
            return true;
        break;
    case actions::save_file:
        if (handle_save_tactic(event))
            return true;
        break;
    case actions::show_panel:
        return show_panel(event);
    case actions::undo:
        undo_change();
        return true;
    // The action goes on to the base class after the view has been switched, unlike most cases
    // above.
    case actions::view:
        select_view(event);
        break;
    default:
        break;
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

void TACTIC_SCREEN::handle_init()
{
    // A view restored from the history is kept. Otherwise session 7 with view index -1 starts on
    // 'vrat', and session 0 with no match in the details starts on 'vpos'.
    if (selected_view == no_view)
        selected_view = in_match() || (session != 0 && view_index < 0) ? 0x76726174u /* 'vrat' */
                                                                      : 0x76706F73u /* 'vpos' */;
    set_titles();
    tick_view_menu();
    // Panels get a plain pointer to the screen's own copy and edit it in place; the screen remains
    // its owner.
    publish(details_key, TYPED_VALUE::construct_pointer(details.get()));
    publish(view_key, TYPED_VALUE::construct_unsigned_long(selected_view));
    const bool read_only = details && details->mark != 0;
    // Both directions are set, because a later reply can change the read-only mark and the widgets
    // would otherwise keep their old state.
    for (uint32_t id : {file_menu_id, panel_chooser_id})
        if (WIDGET *widget = find_child(id)) {
            if (read_only)
                widget->disable();
            else
                widget->enable();
        }
    // With no panel chosen, -1 is shown as 0 for now; the built event then puts in the page the
    // box really shows.
    set_child_property(panel_chooser_id, WIDGET::select_key,
                       TYPED_VALUE::construct_unsigned_long(uint32_t(selected_panel < 0 ? 0 : selected_panel)));
    // The page shown when the history left the screen comes back with it.
    if (selected_panel > 0)
        set_child_property(pages_id, MULTI_BOX::selected_key, TYPED_VALUE::construct_unsigned_long(uint32_t(selected_panel)));
}

void TACTIC_SCREEN::set_titles()
{
    SCREEN_TITLE title;
    if (team) {
        title.text.translate("<%team#1-short> Tactics", 0);
        title.text.insert_client(1, team);
        title.background = COLOUR(team->get_background_colour(0));
        title.text_colour = COLOUR(team->get_foreground_colour(0));
        title.outline = COLOUR(team->get_trim_colour(0));
    } else {
        title.text = RAW_STRING("Green Park Rangers");
        get_default_title_colours(title.text_colour, title.background, title.outline);
    }
    set_title(title);
    // The subtitle is rebuilt with the title, so the modified mark is worked out again from the
    // undo count.
    show_tactic_name(details && details->get_undo_count() > 0);
}

void TACTIC_SCREEN::show_tactic_name(bool modified)
{
    if (!details)
        return;
    RAW_STRING text(details->working.info.tactic.name);
    if (modified)
        text.append(modified_mark());
    set_subtitle(text);
}

RAW_STRING TACTIC_SCREEN::modified_mark()
{
    RAW_STRING mark = translated(" [<%string#1>]");
    mark.insert_string(1, translated("Modified"));
    return mark;
}

void TACTIC_SCREEN::tick_view_menu()
{
    auto *button = dynamic_cast<POPUP_BUTTON *>(find_child(view_menu_id));
    if (!button)
        return;
    MENU_ITEM_REF menu;
    button->get_menu_source(menu);
    if (!menu)
        return;
    const bool read_only = details && details->mark != 0;
    // An item's id is the code of the view it selects, so an item is ticked when its id equals
    // selected_view and unticked otherwise.
    const auto tick = [this](MENU_ITEM &item) {
        item.set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(item.get_id() == selected_view));
    };
    for (int32_t i = 0; i < menu->count_items(); ++i) {
        MENU_ITEM *item = menu->get_item(i);
        if (!item)
            continue;
        // An item that is itself a source of items is a submenu. It gets no tick of its own: it is
        // disabled for a read-only tactic, and otherwise the items directly inside it are ticked.
        auto *sub_menu = dynamic_cast<MENU_ITEM_SOURCE *>(item);
        if (!sub_menu) {
            tick(*item);
            continue;
        }
        sub_menu->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(read_only));
        for (int32_t k = 0; !read_only && k < sub_menu->count_items(); ++k)
            if (MENU_ITEM *inner = sub_menu->get_item(k))
                tick(*inner);
    }
}

void TACTIC_SCREEN::handle_idle()
{
    if (undo_state_dirty) {
        undo_state_dirty = false;
        // One undo step is enough to enable both undo and cancel and to mark the subtitle as
        // modified; without details both are disabled.
        const bool empty = !details || details->get_undo_count() == 0;
        for (uint32_t id : {actions::undo, actions::cancel})
            set_action_property(id, MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(empty), false);
        show_tactic_name(!empty);
    }
    // One idle event serves all the updates before it. The next changed key registers again.
    unregister_for_idle();
}

void TACTIC_SCREEN::undo_change()
{
    // Nothing is undone on a read-only copy, nor when working already equals the copy taken at the
    // last reply, even if undo steps remain.
    if (!details || details->mark != 0 || details->working == details->second || details->get_undo_count() == 0)
        return;
    if (!details->undo()) {
        report_error(true, "Could not undo..?", 0);
        return;
    }
    // The key is also one of changed_keys, so an update event carrying it sets off the idle
    // refresh, which brings cancel into line as well.
    publish(undone_key, TYPED_VALUE::construct_unsigned_char(1));
    const bool empty = details->get_undo_count() == 0;
    set_action_property(actions::undo, MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(empty), false);
    if (empty)
        show_tactic_name(false);
}

void TACTIC_SCREEN::cancel_changes()
{
    if (!details || details->mark != 0)
        return;
    // With nothing changed there is nothing to ask, and the discard goes out at once. The screen
    // stays until the reply to it arrives.
    if (details->working == details->second) {
        send_request(requests::discard);
        return;
    }
    // "Yes" raises the discard action; "no" raises none, so he goes on editing.
    show_yes_no_dialog(translated("Cancel Changes?"), translated("Do you want to discard all your changes?"),
                       actions::discard, 0);
}

bool TACTIC_SCREEN::handle_confirm_action(bool no_discards)
{
    // The tactic has been sent or given up already, so the step goes ahead without a second
    // question.
    if (left)
        return false;
    if (!details) {
        report_error(true, "TACTIC_SCREEN::handle_confirm_action - Handling confirm action with no tactics details.",
                     0);
        return false;
    }
    TS_TACTICS_DETAILS &held = *details;
    // The warning is spoken by the adviser. When the reply named none, this check is passed over
    // and the ones below still run.
    if (!held.has_goalkeeper() && adviser) {
        RAW_STRING text = translated("<%person#1> points out that you have not selected a goalkeeper.");
        text.insert_client(1, adviser);
        show_ok_dialog(translated("No Goalkeeper<COMMENT: Dialog title warning when there is no goalkeeper.>"), text,
                       0);
        return false;
    }
    // The statistics are set only by a match reply, so their presence separates the two kinds of
    // confirmation.
    if (held.match_stats) {
        if (session == 0 || view_index >= 0)
            return false;
        // Injured players hold matters up only while a substitution can still be made; otherwise
        // he could not act on the warning.
        if (!held.injured_players_replaced() && held.can_substitute()) {
            RAW_STRING text;
            if (adviser) {
                text = translated("<%person#1> whispers in your ear that you have injured players still on the pitch.");
                text.insert_client(1, adviser);
            } else {
                text = translated("Someone behind the dugout shouts that an injured player is still on the pitch.");
            }
            show_ok_dialog(
                translated("Injured Players<COMMENT: dialog title warning when there are injured players not taken "
                           "off yet."),
                text, 0);
            return false;
        }
        // Injured players who have gone off, or who have a planned substitution, are taken off in
        // the copy now, before the comparison, so the description and the tactic sent both include
        // it.
        for (int32_t slot = 0; slot < TS_TACTICS_DETAILS::slot_count; ++slot) {
            const auto s = uint8_t(slot);
            if (held.is_injured(s) && (held.has_been_taken_off(s) || held.find_planned_substitution(s) >= 0))
                held.take_off_injured(s);
        }
        RAW_STRING description;
        // The baseline's own pairs are compared too: substitutions already made are not
        // the manager's new changes.
        if (held.mark == 0 &&
            describe_tactical_changes(held.confirmed.info, held.confirmed.substitutions,
                                      TS_TACTICS_DETAILS_INFO::pair_count, held.working.info,
                                      held.working.substitutions, TS_TACTICS_DETAILS_INFO::pair_count, &description)) {
            description.append_text("\n\n");
            description.append(translated("Do you want to keep these changes and return to the match?"));
            // "Yes" sends the changes and "no" raises no action, so he stays in the editor.
            // no_discards plays no part during a match.
            if (WIDGET *dialog = show_yes_no_dialog(translated("Return to match?"), description, actions::send, 0)) {
                dialog->set_property(width_key, TYPED_VALUE::construct_long(500));
                dialog->set_property(height_key, TYPED_VALUE::construct_long(400));
            }
            return true;
        }
        // There is no change to ask about, or the copy is read-only. In a match the copy is sent
        // all the same, which sets left, so the step back made there is not questioned.
        send_changes(true);
        return false;
    }
    // An unchanged copy is committed without a question; for a read-only one commit_changes sends
    // nothing.
    if (held.working == held.second || held.mark != 0) {
        send_changes(false);
        return false;
    }
    // The callers that leave the screen pass true, so "no" means leaving without the changes. The
    // confirm action passes false, so "no" only closes the question.
    show_yes_no_dialog(translated("Confirm Changes?"), translated("Do you want to keep the current changes?"),
                       actions::send, no_discards ? actions::discard : 0);
    return true;
}

void TACTIC_SCREEN::store_instruction_panels()
{
    for (uint32_t id : instruction_panels)
        if (WIDGET *panel = find_child(id))
            panel->send_event(store_event);
}

void TACTIC_SCREEN::send_changes(bool go_back_after)
{
    // go_back_after has no effect outside a match: the step back waits for the committed reply,
    // because that reply may be a refusal.
    if (!in_match()) {
        commit_changes();
        return;
    }
    // Edits still held in the panels must reach working before send_tactic packs it. left is set
    // before go_back, whose goto event could otherwise start another confirmation.
    store_instruction_panels();
    left = true;
    send_tactic(requests::apply_in_match);
    if (go_back_after)
        go_back();
}

void TACTIC_SCREEN::return_to_match()
{
    // Opened where the history holds no screen before it, stepping back after the changes
    // went to the match leads nowhere: the window goes back to the match as the continue
    // button ("Back To Match") takes it.
    if (!left || !in_match() || session == 0)
        return;
    EVENT back(ACTION_EVENT::action_type, 0);
    back.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(actions::continue_game));
    // The base class is called directly, so the action does not pass through this screen's own
    // confirmation again.
    XML_BASED_SCREEN::handle_action(actions::continue_game, back);
}

void TACTIC_SCREEN::commit_changes()
{
    // Views and read-only copies are not committed. left also makes a second call harmless, as
    // when the destructor follows a confirmation.
    if (left || !details || view_index >= 0 || details->mark != 0)
        return;
    store_instruction_panels();
    left = true;
    send_tactic(requests::commit);
}

bool TACTIC_SCREEN::show_panel(EVENT &event)
{
    WIDGET *pages = find_child(pages_id);
    if (!pages)
        return false;
    publish(shown_key, TYPED_VALUE::construct_unsigned_char(1));
    // The box receives a new list holding only the choice, not the other properties of the menu's
    // event.
    PROPERTY_LIST chosen;
    chosen.set_value(WIDGET::select_key, event.get_value(WIDGET::select_key));
    pages->send_event_with_properties(MULTI_BOX::chosen_type, chosen);
    return true;
}

void TACTIC_SCREEN::select_view(EVENT &event)
{
    // A menu item names its view by its id when it carries no choice of its own.
    if (!event.has_property(WIDGET::select_key))
        event.set_value(WIDGET::select_key, event.get_value(WIDGET::id_key));
    // The choice was filled in above, before the sheet is handed the event, so the sheet and this
    // screen work from the same value.
    if (WIDGET *sheet = find_child(sheet_id))
        sheet->handle_action(actions::view, event);
    selected_view = event.get_value(WIDGET::select_key).get_unsigned_long();
    // selected_view is set before both calls, because the ticks are worked out from it.
    publish(view_key, TYPED_VALUE::construct_unsigned_long(selected_view));
    tick_view_menu();
}

// Tactic files -----------------------------------------------------------------------

bool TACTIC_SCREEN::get_tactics_folder(FOLDER &folder)
{
    // Not the data folder itself: the formations every match reads live there, and a
    // tactic saved over one would change every side that plays it.
    folder = FOLDER(FOLDER::database_folder);
    return folder.create_subfolder("tactics", true);
}

bool TACTIC_SCREEN::handle_file_menu(EVENT &event)
{
    const uint32_t choice =
        event.has_property(WIDGET::select_key) ? event.get_value(WIDGET::select_key).get_unsigned_long() : event.get_value(WIDGET::id_key).get_unsigned_long();
    if (choice != actions::open_choice && choice != actions::save_choice)
        return false;
    // Opening does not use this folder, but the call makes it when it is absent, so it is there to
    // be listed in the dialog.
    FOLDER folder;
    get_tactics_folder(folder);
    if (choice == actions::open_choice) {
        // Opening starts among the game's formations, the folder of his own tactics
        // listed first among them.
        FOLDER formations(FOLDER::database_folder);
        // The answer comes back as the open_file action, with the folder and name that chosen_file
        // reads; saving returns as save_file in the same way.
        show_file_open_dialog(STRING(translated("Choose a tactic to open")), formations, FILE_TYPE(".tac"),
                              actions::open_file);
    } else {
        // handle_save_tactic writes the working copy, so edits still held in the panels have to be
        // stored in it first.
        store_instruction_panels();
        show_file_save_dialog(STRING(translated("Choose file to save tactic")), folder, FILE_NAME(""),
                              FILE_TYPE(".tac"), actions::save_file);
    }
    return true;
}

namespace {

// The folder and plain file name a file dialog's answer carries; false, reported, when it
// lacks either.
bool chosen_file(const EVENT &event, FOLDER &folder, RAW_STRING &name)
{
    const TYPED_VALUE &folder_value = event.get_value(folder_key);
    const TYPED_VALUE &name_value = event.get_value(file_key);
    // Both presence and type are checked before a value is taken out, so an answer of another
    // shape leaves folder and name untouched.
    if (!event.has_property(folder_key) || !event.has_property(file_key) ||
        folder_value.get_type() != TYPED_VALUE::type_folder || name_value.get_type() != TYPED_VALUE::type_string) {
        report_error(true, "TACTIC_SCREEN::handle_open_tactic - Event did not have expected properties.", 0);
        return false;
    }
    folder = folder_value.get_folder();
    name.assign_value(name_value);
    return true;
}

bool is_plain_name(const RAW_STRING &name)
{
    // A position at or past the length means the character was not found. In "a/b" the slash is at
    // 1, which is less than 3, so the name is rejected; "442.tac" passes. This keeps the file
    // inside the chosen folder.
    return !name.is_empty() && !name.equals(RAW_STRING(".")) && !name.equals(RAW_STRING("..")) &&
           name.find_char(0, '/') >= name.get_length() && name.find_char(0, '\\') >= name.get_length();
}

} // namespace

bool TACTIC_SCREEN::handle_open_tactic(EVENT &event)
{
    FOLDER folder;
    RAW_STRING name;
    if (!chosen_file(event, folder, name))
        return false;
    if (!details) {
        report_error(true, "TACTIC_SCREEN::handle_open_tactic - tactic details or tactics NULL.", 0);
        return false;
    }
    // Read into a copy: a file that fails half way leaves the working tactic as it was.
    TACTICS loaded = details->working.info.tactic;
    // The name is checked before the disk is touched. The action counts as handled even when
    // nothing was loaded, so the base class does not see it.
    if (!is_plain_name(name) || !loaded.load(folder, FILE_NAME(name)))
        return true;
    // The snapshot has to be taken before the tactic is replaced, or undoing would bring back the
    // opened one.
    details->push_undo();
    details->set_tactics(loaded);
    // The file's name, marked as a change until it is confirmed, cancelled or undone: the
    // side on the pitch is no longer the one the club holds.
    RAW_STRING subtitle(name);
    subtitle.append(modified_mark());
    set_subtitle(subtitle);
    for (uint32_t id : {pitch_id, sheet_id})
        if (WIDGET *panel = find_child(id))
            panel->send_event(refresh_event);
    // The opened tactic is a change like any other: it can be undone or cancelled.
    for (uint32_t id : {actions::undo, actions::cancel})
        set_action_property(id, MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(false), false);
    return true;
}

bool TACTIC_SCREEN::handle_save_tactic(EVENT &event)
{
    FOLDER folder;
    RAW_STRING name;
    if (!chosen_file(event, folder, name))
        return false;
    if (!details) {
        report_error(true, "TACTIC_SCREEN::handle_open_tactic - tactic details or tactics NULL.", 0);
        return false;
    }
    TACTICS &tactic = details->working.info.tactic;
    // The new name is set before the save so that the tactic is saved carrying it, and the old one
    // is kept for the case where the save fails.
    const STRING kept = tactic.name;
    tactic.name = STRING(name);
    if (!is_plain_name(name) || !tactic.save(folder, FILE_NAME(name))) {
        // A file that was not written does not name the tactic.
        tactic.name = kept;
        report_error(true, "TACTIC_SCREEN::handle_save_tactic - Could not save the tactic.", 0);
        return true;
    }
    // The plain name is shown without the modified mark, but a file is not a commit: the undo
    // steps and comparison copies are untouched, so leaving can still ask about the changes.
    set_subtitle(name);
    return true;
}

namespace {

// This object is built during static initialisation and ties the screen's id to two functions: one
// that makes the screen and one that answers its requests.
const SCREEN_REGISTRY::ENTERED entered_tactic_screen(
    TACTIC_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        // A message holds a screen saved by the history. Without one the screen starts with no
        // team and no session, and takes both from the first reply.
        return message ? new TACTIC_SCREEN(*message) : new TACTIC_SCREEN(nullptr, 0, -1);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        // Without a tactic server the request is dropped and no reply is made here, so a screen
        // waiting for its first data stays not ready.
        if (TACTIC_SERVER *tactic_server = get_tactic_server())
            tactic_server->handle_request(message, request);
    });

} // namespace
