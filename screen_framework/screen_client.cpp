/*
 * Runs one window: it opens the window, then swaps screens in it as navigation events arrive.
 * Whatever names a screen ends in go_to, which makes that screen pending while the current one
 * keeps running; tick polls the pending screen and, once it is ready, show_pending deletes the old
 * one and shows it. Keys, wheel and actions either become such moves or are routed to the current
 * screen's focus. The history in use is a pointer into the list of histories, with the local one
 * at index 0, so switching must move the pointer before entries are removed.
 */
#include "screen_framework/screen_client.h"

#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/mouse_pointer.h"
#include "platform/program_entry.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_history.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/widget.h"

namespace {

// Codes are four characters packed with the first in the highest byte, so they can serve as case
// labels and compare equal to what code_of builds.
constexpr uint32_t quit_action = 0x51554954u;  // 'QUIT'
constexpr uint32_t exit_action = 0x65786974u;  // 'exit'
constexpr uint32_t full_action = 0x66756C6Cu;  // 'full'
constexpr uint32_t next_action = 0x6E657874u;  // 'next'
constexpr uint32_t previous_action = 0x70726576u; // 'prev'

constexpr uint32_t menu_opens_type = 0x6D757069u; // 'mupi'

constexpr uint32_t code_key = 0x636F6465u;      // 'code'
constexpr uint32_t character_key = 0x6B657920u; // 'key '
constexpr uint32_t modifiers_key = 0x6D6F6473u; // 'mods'
constexpr uint32_t delta_key = 0x646C7461u;     // 'dlta'
constexpr uint32_t screen_id_key = 0x73636964u; // 'scid'
constexpr uint32_t history_key = 0x68697374u;   // 'hist'
constexpr uint32_t new_window_key = 0x6E657777u; // 'neww'
constexpr uint32_t first_value_key = 0x696E6631u;  // 'inf1'
constexpr uint32_t second_value_key = 0x696E6632u; // 'inf2'
constexpr uint32_t caching_menu = 0x71766462u;  // 'qvdb'
constexpr uint32_t caching_item = 0x44726C78u;  // 'Drlx'

// Key codes of the window's input record.
constexpr uint32_t escape_key = 1;
constexpr uint32_t tab_key = 2;
constexpr uint32_t insert_key = 5;
constexpr uint32_t delete_key = 6;
// The function keys are consecutive, which lets handle_key turn a key into an offset of 0 to 9 by
// subtracting this one.
constexpr uint32_t f1_key = 31;
constexpr uint32_t f10_key = 40;

// Modifiers are bits, so Shift and Control held together arrive as 3 and each is tested with a
// mask.
constexpr uint8_t shift = 1;
constexpr uint8_t control = 2;

// The window busy while the next screen is built.
constexpr int32_t busy_pointer = 7;

// The text needs at least four characters, which is why shorter codes are padded with a space, as
// in "cut ". Each character passes through uint8_t first so that a negative char cannot spread its
// sign into the higher bytes. "copy" gives 0x636F7079.
uint32_t code_of(const char *text)
{
    return (static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8) | static_cast<uint8_t>(text[3]);
}

} // namespace

SCREEN_CLIENT::SCREEN_CLIENT(SCREEN_CLIENT_MANAGER *manager, SCREEN *screen, const SCREEN_GEOMETRY &settings,
                             OS_MENU *history_menu)
    : manager(manager), settings(settings), screen_factory(SCREEN_SETTINGS::get_factory()),
      history_menu(history_menu)
{
    // The history has to exist before show_pending can run at the end of this constructor, because
    // show enters the screen into it.
    history = new SCREEN_HISTORY(0);
    histories.add(history);
    pending = screen;
    if (pending) {
        pending->set_client(this);
        pending->open();
    }
    // When both attempts fail the window is null afterwards; the pending screen is then kept but
    // not shown, and the first tick returns 1.
    open_window(this->settings.window_options, true);
    if (window)
        select_mouse_pointer(window->get_mouse_state(), pointer_roles::system);
    // The first screen needs no pass of waiting when it has what it shows.
    if (window && pending && pending->ensure_data_requested())
        show_pending();
}

SCREEN_CLIENT::~SCREEN_CLIENT()
{
    // The history goes with the window, so the screen shown keeps no state; and at the
    // program's end the records its arguments name may already be gone.
    if (current)
        current->discard_state();
    delete_current();
    // Both screens go before the window, since the current one holds a pointer to it until
    // delete_current detaches it.
    delete_pending(false);
    SCREEN::forget_client(this);
    close_and_unregister_window(window);
    delete window;
    window = nullptr;
    history = nullptr;
    histories.clear(true, true);
}

void SCREEN_CLIENT::delete_current()
{
    if (!current)
        return;
    SCREEN *gone = current;
    // The member is cleared before the screen is closed, so code reached from close finds no
    // current screen rather than one half torn down.
    current = nullptr;
    gone->close();
    gone->set_window(nullptr);
    delete gone;
    SCREEN::make_no_screen_current();
}

void SCREEN_CLIENT::delete_pending(bool abandoned)
{
    SCREEN *gone = pending;
    pending = nullptr;
    if (!gone)
        return;
    // The event tells a screen that another navigation displaced it; teardown and history switches
    // pass false and delete it silently.
    if (abandoned)
        gone->send_event(SCREEN::abandoned_type);
    delete gone;
}

// With report set, a failed opening is retried full screen, and a second failure destroys the
// window object and reports the error. Without it the object survives a failure, so
// set_full_screen can try again with other flags.
int16_t SCREEN_CLIENT::open_window(uint8_t flags, bool report)
{
    if (!window)
        window = create_platform_window();
    int16_t result = platform_results::no_window;
    if (window) {
        auto open = [this](uint8_t options) {
            return window->open(settings.design_width, settings.design_height, options, settings.minimum_height,
                                settings.maximum_height, settings.minimum_width, settings.maximum_width,
                                settings.present_option);
        };
        result = open(flags);
        if (result == platform_results::ok) {
            // Flags are stored only after a successful opening, so the settings describe the mode
            // really in use and set_full_screen can build on them.
            settings.window_options = flags;
        } else if (report) {
            // Once more full screen, the wish for the requested mode kept.
            flags = static_cast<uint8_t>((flags & window_flags::requested_mode) | window_flags::full_screen);
            result = open(flags);
            if (result == platform_results::ok)
                settings.window_options = flags;
        }
    }
    if (result != platform_results::ok && report) {
        close_and_unregister_window(window);
        delete window;
        window = nullptr;
        report_error(false, get_platform_result_text(result), 0);
    }
    return result;
}

void SCREEN_CLIENT::set_full_screen(bool full)
{
    if (!shown || !window) {
        beep();
        return;
    }
    // The remaining options are carried over unchanged; only the full-screen bit is decided by the
    // argument.
    const uint8_t others = settings.window_options & static_cast<uint8_t>(~window_flags::full_screen);
    const uint8_t flags = static_cast<uint8_t>((full ? window_flags::full_screen : 0) | others |
                                               window_flags::requested_mode);
    if (open_window(flags, false) == platform_results::ok)
        return;
    // The requested mode could not be opened, so the exclusive-or flips just the full-screen bit
    // and the window is reopened the other way round. Only if that fails too is an error reported.
    const uint8_t opposite = static_cast<uint8_t>(flags ^ window_flags::full_screen);
    const int16_t result = open_window(opposite, false);
    if (result != platform_results::ok)
        report_error(false, get_platform_result_text(result), 0);
}

void SCREEN_CLIENT::show_pending()
{
    // The screen is taken out of pending first, so from here on it is owned by the local variable
    // and then by current, and delete_pending can no longer reach it.
    SCREEN *next = pending;
    pending = nullptr;
    if (window)
        select_mouse_pointer(window->get_mouse_state(), busy_pointer);
    delete_current();
    show(next);
}

void SCREEN_CLIENT::show(SCREEN *screen)
{
    current = screen;
    if (!current)
        return;
    // Client and window are attached before the rebuild, which is the first work the screen does
    // as the current one.
    current->set_client(this);
    current->set_window(window);
    shown = true;
    history->enter(*current);
    current->rebuild();
}

// Sources are tried in a fixed order: a ready-made screen, then an id, then a history index. An id
// with arguments that match no entry creates nothing new but still falls through to the index.
bool SCREEN_CLIENT::go_to(EVENT &event)
{
    SCREEN *screen = static_cast<SCREEN *>(event.get_value(WIDGET::screen_key).get_pointer());
    if (!screen && event.has_property(screen_id_key)) {
        const uint32_t id = event.get_value(screen_id_key).get_unsigned_long();
        if (event.has_property(history_key)) {
            // Arguments that are not a property list count as not found, giving the same -1 as a
            // failed search.
            const TYPED_VALUE &arguments = event.get_value(history_key);
            const int32_t found = arguments.get_type() == TYPED_VALUE::type_property_list
                                      ? history->find(id, arguments.get_property_list())
                                      : -1;
            if (found >= 0)
                screen = history->recreate(found, screen_factory);
        } else if (screen_factory) {
            MESSAGE empty(0);
            // Only the low 16 bits of the id reach the factory: 0x00010203 asks for 0x0203.
            screen = reinterpret_cast<SCREEN *>(
                screen_factory(id & 0xFFFFu, screen_factory_modes::client, &empty, nullptr));
        }
    }
    if (!screen && event.has_property(WIDGET::history_index_key)) {
        const int32_t index = event.get_value(WIDGET::history_index_key).get_long();
        if (index != -1)
            screen = history->recreate(index, screen_factory);
    }
    if (!screen)
        return false;
    // Without a manager the wish for a new window is ignored and the screen opens in this one.
    if (event.get_value(new_window_key).get_bool() && manager) {
        manager->open_window(screen);
        return true;
    }
    // The earlier pending screen is dropped only now that a replacement exists, so an event naming
    // no screen leaves it waiting.
    delete_pending(true);
    pending = screen;
    pending->set_client(this);
    pending->open();
    // The screen shown runs on until the pending one is ready.
    if (current)
        current->make_current();
    else
        SCREEN::make_no_screen_current();
    return true;
}

bool SCREEN_CLIENT::go_to_entry(int32_t index)
{
    // History moves are wrapped in an event so that they take the same path through go_to as every
    // other navigation.
    EVENT event(WIDGET::goto_type, 0);
    event.set_value(WIDGET::history_index_key, TYPED_VALUE::construct_long(index));
    return go_to(event);
}

bool SCREEN_CLIENT::connect(const RAW_STRING &host, uint16_t port, bool use_proxy)
{
    // Only a connection of its own is left first: leaving the local game would close every
    // other window's connection too.
    if (!is_on_local_history())
        disconnect();
    if (!manager || !manager->connect_client(this, host, port, use_proxy))
        return false;
    history = new SCREEN_HISTORY(0);
    histories.add(history);
    // A screen still waiting belongs to the game just left, so it must not appear under the new
    // history.
    delete_pending(false);
    return true;
}

void SCREEN_CLIENT::disconnect()
{
    if (manager)
        manager->disconnect_client(this);
    // Harmless if the window is already back on the local history, as the call then returns at
    // once.
    return_to_local_history();
}

void SCREEN_CLIENT::return_to_local_history()
{
    if (histories.get_count() == 0 || history == histories.get(0))
        return;
    history = histories.get(0);
    // Removal runs from the end so that index 0 is untouched: with three histories, index 2 goes,
    // then index 1.
    while (histories.get_count() > 1)
        histories.remove(histories.get_count() - 1, true, true);
    delete_pending(false);
    delete_current();
    // The local game's screen comes back.
    go_to_entry(history->get_current_index());
}

void SCREEN_CLIENT::select_history(uint32_t key)
{
    // The search starts at 1, so the local history is never selected here, even if its key
    // matches.
    for (int16_t i = 1; i < histories.get_count(); ++i) {
        if (histories.get(i)->get_key() == key) {
            history = histories.get(i);
            return;
        }
    }
    history = new SCREEN_HISTORY(key);
    histories.add(history);
}

bool SCREEN_CLIENT::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case ACTION_EVENT::action_type:
        return handle_action(event.get_value(ACTION_EVENT::action_key).get_unsigned_long(), event);
    case WIDGET::goto_type:
        return go_to(event);
    case EVENT::key_type:
        return handle_key(event);
    case EVENT::wheel_type:
        return handle_wheel(event);
    case menu_opens_type: {
        if (event.get_value(WIDGET::id_key).get_unsigned_long() != caching_menu ||
            !event.has_property(MENU_ITEM::items_key))
            return false;
        // The label is rewritten each time the menu opens, so it follows the current caching
        // state. A missing item is tolerated and the event still counts as handled.
        auto *items = static_cast<MENU_ITEM_SOURCE *>(event.get_value(MENU_ITEM::items_key).get_pointer());
        if (MENU_ITEM *item = items ? items->find_item_by_id(caching_item, false) : nullptr) {
            const char *label = is_xml_caching_on() ? "Disable XML Caching" : "Enable XML Caching";
            item->set_value(MENU_ITEM::text_key, TYPED_VALUE::construct_text(label));
        }
        return true;
    }
    default:
        return false;
    }
}

bool SCREEN_CLIENT::handle_action(uint32_t code, EVENT &event)
{
    if (code == quit_action || code == exit_action) {
        // Nothing is closed here; the request is only recorded for whoever reads get_status.
        status = quit_program;
        return true;
    }
    if (code == full_action) {
        set_full_screen(!is_full_screen());
        return true;
    }
    SCREEN_LINK link;
    link.action = code;
    link.first = event.get_value(first_value_key).get_long();
    link.second = event.get_value(second_value_key).get_long();
    // The current screen is asked first, so it can give 'next' and 'prev' a meaning of its own;
    // the history moves only when it follows no link.
    if (SCREEN *followed = current ? current->follow_link(link) : nullptr) {
        EVENT move(WIDGET::goto_type, 0);
        move.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(followed));
        go_to(move);
    } else if (code == next_action) {
        go_to_entry(SCREEN_HISTORY::next_entry);
    } else if (code == previous_action) {
        go_to_entry(SCREEN_HISTORY::previous_entry);
    }
    return true;
}

void SCREEN_CLIENT::route_action(uint32_t code)
{
    if (!current)
        return;
    ACTION_EVENT action(code);
    current->route_to_focus(action);
}

bool SCREEN_CLIENT::handle_key(EVENT &event)
{
    const uint32_t key = event.get_value(code_key).get_unsigned_long();
    const uint8_t modifiers = static_cast<uint8_t>(event.get_value(modifiers_key).get_long());
    uint8_t character = static_cast<uint8_t>(event.get_value(character_key).get_long());
    // Letters are folded to lower case so that the Control shortcuts work whatever the state of
    // Shift or Caps Lock.
    if (character >= 'A' && character <= 'Z')
        character = static_cast<uint8_t>(character - 'A' + 'a');
    const bool with_shift = (modifiers & shift) != 0;
    const bool with_control = (modifiers & control) != 0;
    if (key == escape_key) {
        // Escape closes the window only together with a modifier; alone it is swallowed.
        if (modifiers != 0)
            status = close_window;
        return true;
    }
    if (key == tab_key) {
        if (current)
            current->focus_next(with_shift);
        return true;
    }
    if (key == insert_key && (with_shift || with_control)) {
        // Shift wins when both modifiers are held, so that combination pastes.
        route_action(with_shift ? code_of("past") : code_of("copy"));
        return true;
    }
    if (key == delete_key && with_shift) {
        route_action(code_of("cut "));
        return true;
    }
    if (key >= f1_key && key <= f10_key && with_shift) {
        // Shift+F1 names the newest entry and later keys go further back: with 12 entries F1 gives
        // index 11, F3 gives 9 and F10 gives 2.
        go_to_entry(history->get_count() - 1 - static_cast<int32_t>(key - f1_key));
        return true;
    }
    if (with_control) {
        switch (character) {
        case 'a':
            route_action(code_of("all "));
            return true;
        case 'c':
            route_action(code_of("copy"));
            return true;
        case 'v':
            route_action(code_of("past"));
            return true;
        case 'x':
            route_action(code_of("cut "));
            return true;
        case 'z':
            route_action(code_of("undo"));
            return true;
        case 'm':
            set_full_screen(!is_full_screen());
            return true;
        default:
            break;
        }
    }
    return false;
}

bool SCREEN_CLIENT::handle_wheel(EVENT &event)
{
    if (!(event.get_value(modifiers_key).get_long() & shift))
        return false;
    // A delta of zero counts as a step back, since only positive values move forward.
    go_to_entry(event.get_value(delta_key).get_long() > 0 ? SCREEN_HISTORY::next_entry
                                                          : SCREEN_HISTORY::previous_entry);
    return true;
}

bool SCREEN_CLIENT::is_active_window() const
{
    // A lone window is always the active one.
    CONTROL *control_object = get_control();
    if (!control_object || control_object->window_count() <= 1)
        return true;
    return get_active_window_handle() == window->get_handle();
}

int32_t SCREEN_CLIENT::tick()
{
    // The user closed the window.
    if (!window || !window->get_handle())
        return 1;
    if (window->needs_full_redraw()) {
        if (current) {
            current->make_current();
            current->layout_pass();
            current->invalidate_window();
        } else {
            const RECTANGLE whole(0, 0, window->get_width(), window->get_height());
            window->set_clip_rectangle(whole);
            window->fill_rectangle(whole, colour_black, 255);
        }
        window->clear_full_redraw();
    }
    // A screen in an inactive window skips update but still gets its idle_update below.
    if (current && is_active_window())
        current->update();
    else if (!current)
        read_input();
    // Polled after the update, so a screen requested during this pass can already be shown in it,
    // and the idle step then goes to the new screen.
    if (pending && pending->ensure_data_requested())
        show_pending();
    if (current)
        current->idle_update();
    if (history)
        history->update_menu(history_menu);
    return 0;
}

void SCREEN_CLIENT::read_input()
{
    if (window->get_typed_character() != 0 || window->get_key_code() != 0)
        window->clear_typed_input();
    PROPERTY_LIST &recorded = window->get_pending_events();
    if (recorded.get_count() == 0)
        return;
    // The properties are copied before the record is cleared, so the event keeps its values and
    // input recorded while it is handled is not wiped.
    PROPERTY_LIST properties(recorded);
    recorded.clear();
    // A record without a type is treated as an action.
    if (!properties.has_property(EVENT::type_key))
        properties.set_value(EVENT::type_key,
                             TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    EVENT event(properties);
    post_event(event);
}
