// The host of one window: it opens the window with the screen settings the kernel was
// given, owns the screen it shows (the current one) and the screen waiting to replace it
// (the pending one, shown once it has its data), steps the current screen once a pass,
// and closes the window again. Events no widget of the screen takes rise to the client,
// which ends the program on the quit action. A window that joins a remote game starts a
// history of its own and comes back to the local one when it leaves.
#pragma once

#include "screen_framework/screen_settings.h"
#include "widgets/event_handler.h"

#include <cstdint>

class EVENT;
class OS_MENU;
class QV_WINDOW_PLATFORM;
class RAW_STRING;
class SCREEN;
class SCREEN_CLIENT_MANAGER;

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

    // The screen becomes the pending one (shown at once when it needs no data), and the
    // window opens; a window that cannot be opened at all is an error.
    SCREEN_CLIENT(SCREEN_CLIENT_MANAGER *manager, SCREEN *screen, const SCREEN_GEOMETRY &settings,
                  OS_MENU *history_menu);
    ~SCREEN_CLIENT() override;

    // 'actn' goes to handle_action; nothing else is taken.
    bool handle_event(uint32_t type, EVENT &event) override;
    uint32_t get_category() const override { return category_code; }
    // 'QUIT' and 'exit' end the program.
    bool handle_action(uint32_t code, EVENT &event);

    // Once a pass: 1 when the window is gone, else 0 (the status tells the rest). A
    // pending screen that has its data replaces the current one.
    int32_t tick();
    uint8_t get_status() const { return status; }
    QV_WINDOW_PLATFORM *get_window() const { return window; }
    // The screen shown, or none.
    SCREEN *get_current() const { return current; }
    // The screen waiting for its data, or none.
    SCREEN *get_pending() const { return pending; }
    // The screen the event names in 'scrn' becomes the pending one, a pending one before it
    // deleted; the current screen runs on until it is ready. False without a screen.
    bool go_to(EVENT &event);

    // The window's requests go to the game at the host, in a history of its own; false,
    // the window as it was, when no connection could be made.
    bool connect(const RAW_STRING &host, uint16_t port, bool use_proxy);
    // Closes the window's connection and goes back to the local history.
    void disconnect();
    // Back to the local game after the connection has gone: the remote screens go.
    void return_to_local_history();
    bool is_on_local_history() const { return history == 0; }
    int32_t get_history_count() const { return history_count; }
    OS_MENU *get_history_menu() const { return history_menu; }
    // The settings the window was opened with, the flags of a retry included.
    const SCREEN_GEOMETRY &get_settings() const { return settings; }

private:
    void open_window();
    // The screen becomes current in the window, its events rising to this client.
    void show(SCREEN *screen);
    // The pending screen replaces the current one.
    void show_pending();
    void delete_current();
    // Without a screen the input recorded since the last step is read and cleared here.
    void read_input();

    SCREEN_CLIENT_MANAGER *manager;
    SCREEN_GEOMETRY settings;
    QV_WINDOW_PLATFORM *window = nullptr;
    SCREEN *current = nullptr;
    SCREEN *pending = nullptr;
    OS_MENU *history_menu;
    // The histories the window has (the local one first) and the one in use; the screens'
    // histories themselves arrive with the window's hosting.
    int32_t history_count = 1;
    int32_t history = 0;
    uint8_t status = running;
};
