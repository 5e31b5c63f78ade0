// An offscreen window over the game the test runs, in the retro skin, whose screens reach
// the game side through the game's own screen factory (the server's earlier factory comes
// back when the window goes), and the passes that let their requests and replies through.
#pragma once

#include "offscreen_window.h"
#include "staged_screen.h"

#include "foundation/raw_string.h"
#include "game/screen_factory.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/skin_manager.h"

#include <cstdint>

struct GAME_SCREEN_WINDOW
{
    // With scan, the data folder's resources are looked up first. With history, going
    // back rebuilds the earlier screens with the game's factory.
    explicit GAME_SCREEN_WINDOW(bool scan, int16_t width = 800, int16_t height = 600, bool history = false)
    {
        if (scan)
            scan_base_folders();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
        if (history)
            offscreen.client_factory = create_screen;
        first = new STAGED_SCREEN;
        offscreen.open(first, width, height);
        kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
        server = dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server));
        if (server) {
            served = server->get_screen_factory();
            server->set_screen_factory(create_screen);
        }
        settle();
    }
    ~GAME_SCREEN_WINDOW()
    {
        if (server)
            server->set_screen_factory(served);
    }
    GAME_SCREEN_WINDOW(const GAME_SCREEN_WINDOW &) = delete;
    GAME_SCREEN_WINDOW &operator=(const GAME_SCREEN_WINDOW &) = delete;

    void settle(int32_t passes = 6)
    {
        for (int32_t i = 0; i < passes; ++i) {
            offscreen.step();
            if (kernel)
                kernel->tick();
        }
    }

    OFFSCREEN_WINDOW offscreen;
    STAGED_SCREEN *first = nullptr;
    KERNEL *kernel = nullptr;
    SCREEN_SERVER *server = nullptr;
    SCREEN_FACTORY served = nullptr;
};
