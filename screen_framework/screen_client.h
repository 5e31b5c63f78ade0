// The host of one window: it opens the window with the screen settings the kernel was
// given, owns the screen it shows (the current one), the screen waiting to replace it (the
// pending one, shown once it has its data) and the window's histories of visited screens.
// It steps the current screen once a pass, turns 'goto' events into screens (new ones,
// entries of the history, or ones handed over ready-made), and handles the program's own
// keys, the quit and full-screen actions. A window that joins a remote game starts a
// history of its own and comes back to the local one when it leaves.
#pragma once

#include "foundation/del_array.h"
#include "screen_framework/screen_settings.h"
#include "widgets/event_handler.h"

#include <cstdint>

class EVENT;
class OS_MENU;
class QV_WINDOW_PLATFORM;
class RAW_STRING;
class SCREEN;
class SCREEN_CLIENT_MANAGER;
class SCREEN_HISTORY;

class SCREEN_CLIENT : public ATTACHABLE_EVENT_HANDLER
{
public:
    static constexpr uint32_t category_code = 0x73637263u; // 'scrc'

    // What the client asks of the manager after a step.
    enum : uint8_t
    {
        running = 0,
        close_window = 1,
        quit_program = 2,
    };

    // The local history is made; the screen becomes the pending one (shown at once when it
    // needs no data) and is opened, and the window opens; a window that cannot be opened
    // at all is an error.
    SCREEN_CLIENT(SCREEN_CLIENT_MANAGER *manager, SCREEN *screen, const SCREEN_GEOMETRY &settings,
                  OS_MENU *history_menu);
    ~SCREEN_CLIENT() override;

    // 'actn', 'goto', 'keyp', 'whlm' and the menu label of 'mupi'; nothing else.
    bool handle_event(uint32_t type, EVENT &event) override;
    uint32_t get_category() const override { return category_code; }
    // 'QUIT' and 'exit' end the program, 'full' toggles full screen; any other code is
    // offered to the current screen as a link ('next' and 'prev' step the history).
    bool handle_action(uint32_t code, EVENT &event);
    bool handle_key(EVENT &event);
    // With Shift the wheel steps through the history.
    bool handle_wheel(EVENT &event);

    // Once a pass: 1 when the window is gone, else 0 (the status tells the rest). A
    // pending screen that has its data replaces the current one and enters the history.
    int32_t tick();
    uint8_t get_status() const { return status; }
    QV_WINDOW_PLATFORM *get_window() const { return window; }
    // The screen shown, or none.
    SCREEN *get_current() const { return current; }
    // The screen waiting for its data, or none.
    SCREEN *get_pending() const { return pending; }
    // The screen the event names ('scrn' ready-made, 'scid' new or found in the history by
    // 'hist', 'scin' an entry of the history) becomes the pending one, a pending one before
    // it abandoned; with 'neww' it opens in a new window. The current screen runs on until
    // the new one is ready. False, nothing changed, when the event names no screen.
    bool go_to(EVENT &event);
    // Reopens the window full screen or not; before the window was shown only a beep.
    void set_full_screen(bool full);
    void mark_shown() { shown = true; }
    bool was_shown() const { return shown; }

    // The window's requests go to the game at the host, in a history of its own; false,
    // the window as it was, when no connection could be made.
    bool connect(const RAW_STRING &host, uint16_t port, bool use_proxy);
    // Closes the window's connection and goes back to the local history.
    void disconnect();
    // Back to the local game after the connection has gone: the remote screens and
    // histories go, and the local history's screen is shown again.
    void return_to_local_history();
    bool is_on_local_history() const { return histories.get_count() > 0 && history == histories.get(0); }
    int32_t get_history_count() const { return histories.get_count(); }
    // The history in use.
    SCREEN_HISTORY *get_history() const { return history; }
    // The first history after the local one with the key becomes the one in use, made when
    // there is none.
    void select_history(uint32_t key);
    OS_MENU *get_history_menu() const { return history_menu; }
    // The settings the window was opened with, the flags of a retry included.
    const SCREEN_GEOMETRY &get_settings() const { return settings; }

private:
    // The window layer's result of opening the window with the flags; the first opening
    // tries full screen once more and reports a second failure.
    int16_t open_window(uint8_t flags, bool report);
    // The screen becomes current in the window, its events rising to this client.
    void show(SCREEN *screen);
    // The pending screen replaces the current one.
    void show_pending();
    void delete_current();
    void delete_pending(bool abandoned);
    // Without a screen the input recorded since the last step is read and cleared here.
    void read_input();
    bool is_active_window() const;
    // A 'goto' to the history entry ('scin').
    bool go_to_entry(int32_t index);
    // An action to the current screen's focus.
    void route_action(uint32_t code);

    SCREEN_CLIENT_MANAGER *manager;
    SCREEN_GEOMETRY settings;
    SCREEN_FACTORY screen_factory;
    QV_WINDOW_PLATFORM *window = nullptr;
    SCREEN *current = nullptr;
    SCREEN *pending = nullptr;
    OS_MENU *history_menu;
    DEL_ARRAY<SCREEN_HISTORY *, int16_t> histories;
    SCREEN_HISTORY *history = nullptr;
    uint8_t status = running;
    bool shown = false;
};
