// The host of one window: it opens the window with the screen settings the kernel was
// given, shows its screen in it and steps the screen once a pass, and closes the window
// again. Events no widget of the screen takes rise to the client, which ends the program
// on the quit action.
#pragma once

#include "screen_framework/screen_settings.h"
#include "widgets/event_handler.h"

#include <cstdint>

class QV_WINDOW_PLATFORM;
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

    // Opens the window and shows the screen in it (its owner keeps it and deletes it after
    // the client); a window that cannot be opened at all is an error.
    SCREEN_CLIENT(SCREEN_CLIENT_MANAGER *manager, SCREEN *screen, const SCREEN_GEOMETRY &settings);
    ~SCREEN_CLIENT() override;

    // 'actn' goes to handle_action; nothing else is taken.
    bool handle_event(uint32_t type, EVENT &event) override;
    uint32_t get_category() const override { return category_code; }
    // 'QUIT' and 'exit' end the program.
    bool handle_action(uint32_t code, EVENT &event);

    // Once a pass: 1 when the window is gone, else 0 (the status tells the rest).
    int32_t tick();
    uint8_t get_status() const { return status; }
    QV_WINDOW_PLATFORM *get_window() const { return window; }
    // The screen shown, or none.
    SCREEN *get_current() const { return current; }
    // The settings the window was opened with, the flags of a retry included.
    const SCREEN_GEOMETRY &get_settings() const { return settings; }

private:
    void open_window();
    // The screen becomes current in the window, its events rising to this client.
    void show(SCREEN *screen);
    // Without a screen the input recorded since the last step is read and cleared here.
    void read_input();

    SCREEN_CLIENT_MANAGER *manager;
    SCREEN_GEOMETRY settings;
    QV_WINDOW_PLATFORM *window = nullptr;
    SCREEN *current = nullptr;
    uint8_t status = running;
};
