/*
 * Keeps the game's list of client windows and turns changes in the game into messages for them.
 * Requests arrive with a SELECT_SCREEN_INFO key; find_window looks it up by binary search, so the
 * list has to stay sorted by compare_keys, and add_window sorts after it adds. Messages to windows
 * go through send_to_window to send_to_link, which puts the reply head before the body. A closed
 * link ends in connection_lost, which deletes windows, so link_closed only queues the connection
 * while sends_under_way is above zero; handle_lost_connections or link_opened deals with it later.
 */
#include "game/client_window.h"

#include "database/persons/human_non_player.h"
#include "foundation/config_file.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "game/client_state_writer.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "match/match_server.h"
#include "match/matchday_manager.h"
#include "screen_framework/screen_server.h"

#include <new>

namespace {

// Continue codes of -987.
constexpr int32_t continue_code_none = -1;
constexpr int32_t continue_code_prepare_match = -2;
constexpr int32_t continue_code_match_playing = -7;
constexpr int32_t continue_code_watching_match = -11;

} // namespace

CLIENT_WINDOW::CLIENT_WINDOW(const SELECT_SCREEN_INFO &key) : link(key) {}

// The wildcard works only within one connection: (3, 0) equals (3, 10) and (3, 20), but (3, 10) is
// less than (3, 20) and (4, 0) is greater than them all. A window stored with identifier 0
// therefore answers for every key of its client.
int32_t CLIENT_WINDOW::compare_keys(const SELECT_SCREEN_INFO &a, const SELECT_SCREEN_INFO &b)
{
    if (a.connection != b.connection)
        return a.connection < b.connection ? -1 : 1;
    if (a.client_key == 0 || b.client_key == 0 || a.client_key == b.client_key)
        return 0;
    return a.client_key < b.client_key ? -1 : 1;
}

int CLIENT_WINDOW::compare_slots(const void *a, const void *b)
{
    // The list holds pointers, so a slot is the address of a pointer and has to be dereferenced
    // once to reach the window.
    const CLIENT_WINDOW *first = *static_cast<CLIENT_WINDOW *const *>(a);
    const CLIENT_WINDOW *second = *static_cast<CLIENT_WINDOW *const *>(b);
    return compare_keys(first->link, second->link);
}

int CLIENT_WINDOW::compare_key_with_slot(const void *key, const void *slot)
{
    const CLIENT_WINDOW *window = *static_cast<CLIENT_WINDOW *const *>(slot);
    return compare_keys(*static_cast<const SELECT_SCREEN_INFO *>(key), window->link);
}

// Connection and client key are left alone because the list is sorted by them: changing them here
// would put the window out of order and break the binary search in find_window.
void CLIENT_WINDOW::update_from(const SELECT_SCREEN_INFO &key)
{
    link.screen_serial = key.screen_serial;
    link.screen_id = key.screen_id;
}

bool CLIENT_WINDOW::has_human(const HUMAN_NON_PLAYER *human) const
{
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (humans.get(i) == human)
            return true;
    return false;
}

bool CLIENT_WINDOW::add_human(HUMAN_NON_PLAYER *human)
{
    if (!human || has_human(human))
        return false;
    // The list indexes with uint8_t, so its failure value of -1 is 255. Without the cast the
    // comparison would be between 255 and the int -1, which are never equal.
    return humans.add(human) != static_cast<uint8_t>(-1);
}

void CLIENT_WINDOW::remove_human(const HUMAN_NON_PLAYER *human)
{
    // Counts down because a removal moves the later entries forward; counting up would skip the
    // one after it. current_human is not changed here.
    for (int32_t i = humans.get_count() - 1; i >= 0; --i)
        if (humans.get(i) == human)
            humans.remove(i, false, true);
}

bool CLIENT_WINDOW::are_all_humans_ready() const
{
    if (humans.get_count() == 0)
        return false;
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (!humans.get(i)->continue_ready)
            return false;
    return true;
}

int32_t GAME::get_window_count() const
{
    return windows.get_count();
}

CLIENT_WINDOW *GAME::get_window(int32_t index) const
{
    return windows.get(index);
}

// Searches for the pointer itself, not for its key, so a window with a merely equal key is not
// taken for this one. Gives -1 when the window is not in the list.
int32_t GAME::find_window_index(const CLIENT_WINDOW *window) const
{
    for (int32_t i = 0; i < windows.get_count(); ++i)
        if (windows.get(i) == window)
            return i;
    return -1;
}

CLIENT_WINDOW *GAME::find_window(const SELECT_SCREEN_INFO &key) const
{
    CLIENT_WINDOW **slot = windows.binary_search(&key, CLIENT_WINDOW::compare_key_with_slot);
    if (!slot)
        return nullptr;
    // Equal keys lie side by side: a key without a window identifier takes the
    // client's first window.
    int32_t index = static_cast<int32_t>(slot - windows.get_element_address(0));
    // With windows (3, 10), (3, 20) and (3, 30), the key (3, 0) equals all three and the search
    // may stop at (3, 20); this steps back to (3, 10) and ends there because index is 0.
    while (index > 0 && CLIENT_WINDOW::compare_keys(key, windows.get(index - 1)->get_link()) == 0)
        --index;
    return windows.get(index);
}

void GAME::send_to_window(CLIENT_WINDOW *window, int32_t code, const MESSAGE *body)
{
    if (window)
        send_to_link(window->get_link(), code, body);
}

// A null or empty body sends the reply head alone, which is enough for codes such as refresh. If
// the head or the body cannot be written, nothing is sent and the caller is not told.
void GAME::send_to_link(const SELECT_SCREEN_INFO &link, int32_t code, const MESSAGE *body)
{
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, code, link))
        return;
    if (body && body->get_length() > 0 && !reply.write_bytes(body->get_body(), body->get_length()))
        return;
    // A link that names a server process is answered by that process; otherwise the game is the
    // sender.
    PROCESS *sender = link.server ? link.server : this;
    SEND_GUARD guard(*this);
    sender->send(reply, process_ids::screen_client_manager, link.connection);
}

void GAME::refresh_game_status_windows()
{
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (window->get_screen_id() == game_status_screen_id)
            send_to_window(window, game_server_codes::refresh, nullptr);
    }
}

void GAME::add_or_update_window(const SELECT_SCREEN_INFO &key)
{
    if (CLIENT_WINDOW *window = find_window(key))
        window->update_from(key);
    else
        add_window(key);
}

// Does nothing when the key already finds a window, so a key with identifier 0 adds one only for a
// client that has none. From the add onwards the list owns the window, and connection_lost deletes
// it.
void GAME::add_window(const SELECT_SCREEN_INFO &key, bool new_player)
{
    if (find_window(key))
        return;
    CLIENT_WINDOW *window = new (std::nothrow) CLIENT_WINDOW(key);
    if (!window)
        return;

    HUMAN_NON_PLAYERS *registry = get_human_registry();
    if (key.connection == HUMAN_NON_PLAYER::local_client && registry) {
        // The local window takes every human who plays on this machine without a
        // password; the others must attach themselves.
        for (int32_t i = 0; i < registry->get_count(); ++i) {
            HUMAN_NON_PLAYER *human = registry->get_human(i);
            if (human->client_id != HUMAN_NON_PLAYER::local_client || human->has_password()) {
                // Marking him absent releases a human whose client number does not belong to a
                // window that holds him; get_client_window then finds none for him.
                human->client_id = HUMAN_NON_PLAYER::absent_client;
                continue;
            }
            window->add_human(human);
            // The first active human in registry order is the one shown; later ones join the
            // window without replacing him.
            if (!window->current_human && human->is_active())
                window->current_human = human;
        }
    }
    // Every new window learns its state at once, a remote one too: until it attaches a
    // manager that is a state without one.
    send_client_state(window, 0);

    if (windows.add(window) < 0) {
        delete window;
        return;
    }
    // Must come before anything looks a window up by key, as find_window relies on the order.
    windows.sort(CLIENT_WINDOW::compare_slots);
    running = 0;
    recount_humans();
    send_game_state();

    // Only the first window can start the automatic run. When it does, the competition list and
    // the new manager's form are skipped.
    if (windows.get_count() == 1 && apply_auto_setup_holiday())
        return;

    QVOS_MSG competitions;
    if (write_competition_data(competitions))
        for (int32_t i = 0; i < windows.get_count(); ++i)
            send_to_window(windows.get(i), game_server_codes::competition_list, &competitions);

    // The player of a new game on this machine has no manager yet: he is made one, and his
    // window shows the form for his details at once.
    if (new_player && key.connection == HUMAN_NON_PLAYER::local_client && registry && registry->get_count() == 0)
        add_new_manager(key);
}

// Gives true only when auto_setup is set, a window exists and the HOLIDAY value of the auto_setup
// file contains "Yes". A missing value counts as no.
bool GAME::apply_auto_setup_holiday()
{
    if (!auto_setup || windows.get_count() == 0)
        return false;
    CONFIG_FILE file(FILE_NAME("auto_setup"));
    RAW_STRING value;
    if (!file.get_value(RAW_STRING("HOLIDAY"), value) || value.find(RAW_STRING("Yes"), 0, false) < 0)
        return false;
    set_window_ready(windows.get(0), 1);
    // The start event is left out on purpose: the automatic run starts by itself.
    running = 1;
    // Set on the field directly, so the value is not stored as a preference, as
    // set_continue_game_timeout would do.
    continue_game_timeout = 2;
    return true;
}

HUMAN_NON_PLAYER *GAME::get_human_for_client(const SELECT_SCREEN_INFO &key) const
{
    const CLIENT_WINDOW *window = find_window(key);
    return window ? window->current_human : nullptr;
}

// Both tests are needed: a client may have several windows, so the client number alone does not
// tell which of them holds the human.
CLIENT_WINDOW *GAME::get_client_window(const HUMAN_NON_PLAYER *human) const
{
    if (!human || !human->is_present())
        return nullptr;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (window->get_client_number() == human->client_id && window->has_human(human))
            return window;
    }
    return nullptr;
}

// Looks only among the humans of the window the key finds, and takes the first active one in
// attach order who manages the team. He need not be the window's current human.
HUMAN_NON_PLAYER *GAME::find_team_human(const SELECT_SCREEN_INFO &key, const TEAM_BASE *team) const
{
    const CLIENT_WINDOW *window = find_window(key);
    if (!window)
        return nullptr;
    for (int32_t i = 0; i < window->get_human_count(); ++i) {
        HUMAN_NON_PLAYER *human = window->get_human(i);
        if (human->manages_team(team) && human->is_active())
            return human;
    }
    return nullptr;
}

// The body is the flag byte followed by the client state. The continue state follows as a message
// of its own; if the body cannot be written, neither is sent.
void GAME::send_client_state(CLIENT_WINDOW *window, uint8_t flag)
{
    if (!window)
        return;
    if (window->current_human)
        window->current_human->state_sent = 1;
    QVOS_MSG body;
    if (!body.write_char(flag) || !write_client_state(*window, body))
        return;
    send_to_window(window, game_server_codes::client_state, &body);
    send_continue_state(window);
}

// The order of the tests decides the code. A window without an active human, or whose human the
// matchday manager holds, gets none before any match is looked at. Without a viewed fixture the
// code depends on a watched session while the game is paused. With one, a started session gives
// match playing until it is finished; before the start, only a human who manages a side is asked
// to prepare.
int32_t GAME::get_continue_code(const CLIENT_WINDOW *window) const
{
    const HUMAN_NON_PLAYER *human = window ? window->current_human : nullptr;
    if (!human || !human->is_active())
        return continue_code_none;
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (matchday && matchday->holds_human(human))
        return continue_code_none;
    VIEWED_FIXTURE_HUMAN *watcher = nullptr;
    const VIEWED_FIXTURE *match = matchday ? matchday->get_viewed_fixture(human, &watcher) : nullptr;
    if (!match || !watcher) {
        const MATCH_SERVER *server = get_match_server();
        return server && server->has_watched_session() && paused ? continue_code_watching_match
                                                              : continue_code_none;
    }
    if (match->session_started)
        return match->finished ? continue_code_none : continue_code_match_playing;
    return watcher->interest == interest_kinds::manages_side ? continue_code_prepare_match : continue_code_none;
}

void GAME::send_continue_state(CLIENT_WINDOW *window)
{
    if (!window)
        return;
    QVOS_MSG body;
    body.write_long(get_continue_code(window));
    send_to_window(window, game_server_codes::continue_state, &body);
}

void GAME::send_continue_state_to_all()
{
    for (int32_t i = 0; i < windows.get_count(); ++i)
        send_continue_state(windows.get(i));
}

// Goes by client number alone, so windows of that client which show another human get their state
// too.
void GAME::send_client_state_to_client(const HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (window->get_client_number() == human->client_id)
            send_client_state(window, 0);
    }
}

// Both filters are optional: a null human means every client and a screen_id of 0 means every
// screen. With both given, a window must show that human and that screen.
void GAME::send_screen_message(int32_t code, uint32_t screen_id, const MESSAGE *body,
                               const HUMAN_NON_PLAYER *human)
{
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (human && (window->get_client_number() != human->client_id || window->current_human != human))
            continue;
        if (screen_id != 0 && window->get_screen_id() != screen_id)
            continue;
        send_to_window(window, code, body);
    }
}

// True means that at least one window has him as its current human, not that the message arrived,
// since send_to_link reports no failure. A null or inactive human gives false.
bool GAME::send_to_human_windows(int32_t code, const MESSAGE *body, const HUMAN_NON_PLAYER *human)
{
    if (!human || !human->is_active())
        return false;
    bool sent = false;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (window->get_client_number() == human->client_id && window->current_human == human) {
            send_to_window(window, code, body);
            sent = true;
        }
    }
    return sent;
}

// Compares the client number and the screen, not current_human, so a screen opened for another
// human of the same client counts as well.
bool GAME::is_window_showing(const HUMAN_NON_PLAYER *human, uint32_t screen_id) const
{
    if (!human)
        return false;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        const CLIENT_WINDOW *window = windows.get(i);
        if (window->get_client_number() == human->client_id && window->get_screen_id() == screen_id)
            return true;
    }
    return false;
}

// Bit 1 is away or absent, 2 present but not ready, 4 on the asking client, 8 absent. Someone
// present and unready on the asking client gives 2 + 4 = 6, or 7 if he is also away; 2 and 8 never
// occur together.
uint8_t GAME::human_status_flags(const HUMAN_NON_PLAYER *human, const SELECT_SCREEN_INFO &key) const
{
    if (!human)
        return 0;
    uint8_t flags = 0;
    if (!human->is_present())
        flags = 8;
    else if (!human->continue_ready)
        flags = 2;
    if (human->client_id == key.connection)
        flags |= 4;
    if (human->is_away() || !human->is_present())
        flags |= 1;
    return flags;
}

void GAME::send_property_message(const SELECT_SCREEN_INFO &key, int32_t value,
                                 const PROPERTY_LIST &properties)
{
    QVOS_MSG body;
    if (body.write_long(value) && properties.pack(body))
        send_to_link(key, game_server_codes::property_message, &body);
}

void GAME::send_property_message(const SELECT_SCREEN_INFO &key, int32_t value, uint32_t property_key,
                                 const TYPED_VALUE &property_value)
{
    send_property_message(key, value, PROPERTY_LIST(property_key, property_value));
}

void GAME::link_closed(int16_t connection)
{
    // A send may be running inside a loop over the windows, and connection_lost would delete the
    // window that loop is using. The connection waits in the list instead, entered once however
    // often its closing is reported.
    if (sends_under_way > 0) {
        if (lost_connections.find_index(EQUALITY_FINDER<int16_t>(connection)) < 0)
            lost_connections.add(connection);
        return;
    }
    connection_lost(connection);
}

// A number still waiting in lost_connections belongs to the earlier link. Its windows are cleared
// first, so that the new link does not take them over.
void GAME::link_opened(int16_t connection)
{
    const int32_t index = lost_connections.find_index(EQUALITY_FINDER<int16_t>(connection));
    if (index < 0 || sends_under_way > 0)
        return;
    lost_connections.remove(index, false, true);
    connection_lost(connection);
}

void GAME::handle_lost_connections()
{
    while (lost_connections.get_count() > 0) {
        const int16_t connection = lost_connections.get(0);
        // Taken out before it is handled, because connection_lost sends messages itself and
        // further connections may be queued meanwhile; the loop reads the count afresh each time.
        lost_connections.remove(0, false, true);
        connection_lost(connection);
    }
}

void GAME::connection_lost(int16_t client_number)
{
    // Both loops count down because they remove entries as they go. A client may have several
    // windows, so the search does not stop at the first.
    for (int32_t i = windows.get_count() - 1; i >= 0; --i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (window->get_client_number() != client_number)
            continue;
        set_window_ready(window, 0);
        // acknowledged_windows counts the windows with this flag, so it has to drop with the
        // window or it would count one that is gone.
        if (window->acknowledged) {
            window->acknowledged = 0;
            --acknowledged_windows;
        }
        windows.remove(i, false, true);
        for (int32_t h = window->get_human_count() - 1; h >= 0; --h) {
            HUMAN_NON_PLAYER *human = window->get_human(h);
            // A human already in the game keeps his record and becomes absent and away, so he can
            // attach again; one who is not yet in it is removed altogether.
            if (human->in_game) {
                human->client_id = HUMAN_NON_PLAYER::absent_client;
                human->away = 1;
            } else {
                window->remove_human(human);
                remove_human(human);
            }
        }
        delete window;
    }
    recount_humans();
    send_continue_state_to_all();
    refresh_game_status_windows();
    // The lost window may have been the only one the others waited for: with two windows left and
    // ready_windows at 2, the game goes on. An empty list is excluded, as 0 would equal 0.
    if (windows.get_count() > 0 && ready_windows == windows.get_count())
        set_running(true);
}
