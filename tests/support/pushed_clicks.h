// Clicks pushed through SDL's event queue into a window of the running program, as a
// player's mouse gives them, for tests that drive the real start-up from its main loop.
#pragma once

#include "kernel/process.h"
#include "platform/host/host_window.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_client_manager.h"
#include "foundation/rectangle_base.h"

#include <SDL2/SDL.h>

#include <cstdint>

// The program's first window, once its client exists.
inline SCREEN_CLIENT *first_window()
{
    auto *manager = dynamic_cast<SCREEN_CLIENT_MANAGER *>(
        PROCESS_TABLE::find_process(process_ids::screen_client_manager));
    return manager && manager->get_client_count() > 0 ? manager->get_client(0)->client : nullptr;
}

inline void push_mouse(const QV_WINDOW_PLATFORM *window, uint32_t type, int32_t x, int32_t y)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = host::get_window_id(window->get_handle());
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = host::get_window_id(window->get_handle());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// A click on the middle of the area in four events, one every third pass, counted in
// wait; true once the last is pushed (wait is then 0 again).
inline bool click_step(int &wait, const QV_WINDOW_PLATFORM *window, const RECTANGLE &area)
{
    const int32_t x = area.left + area.width / 2;
    const int32_t y = area.top + area.height / 2;
    const int step = wait++;
    if (step % 3 != 0)
        return false;
    switch (step / 3) {
    case 0: push_mouse(window, SDL_MOUSEMOTION, x, y); return false;
    case 1: push_mouse(window, SDL_MOUSEMOTION, x + 1, y); return false;
    case 2: push_mouse(window, SDL_MOUSEBUTTONDOWN, x + 1, y); return false;
    default: push_mouse(window, SDL_MOUSEBUTTONUP, x + 1, y); wait = 0; return true;
    }
}
