// A window on SDL's offscreen driver showing one screen, driven by pushed pointer and key
// events: each push is followed by two passes of the main loop, since the events of one
// pass are drawn on the next. The clock is the host's settable tick source.
#pragma once

#include "scoped_variable.h"
#include "temp_folder.h"

#include "foundation/rectangle_base.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/host/host_window.h"
#include "platform/main_loop.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class OFFSCREEN_WINDOW_CONTROL : public CONTROL
{
public:
    OFFSCREEN_WINDOW_CONTROL() : CONTROL("Window Test") {}
    bool run_step() override { return false; }
};

class OFFSCREEN_WINDOW
{
public:
    OFFSCREEN_WINDOW()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str()),
          program("BW4_PROGRAM_FOLDER", std::filesystem::path(BW4_DATA_FOLDER).parent_path().string().c_str())
    {
        // Set before the test makes its widgets, whose timers start as they are made.
        host::set_manual_ticks(10000);
    }
    ~OFFSCREEN_WINDOW()
    {
        close();
        host::clear_manual_ticks();
    }

    // The window takes the design size and owns the screen from now on. A program that
    // runs already (a headless game's kernel) is the window's control too.
    void open(SCREEN *shown, int16_t width, int16_t height)
    {
        if (!get_control())
            control = std::make_unique<OFFSCREEN_WINDOW_CONTROL>();
        manager = std::make_unique<SCREEN_CLIENT_MANAGER>();
        SCREEN_GEOMETRY settings;
        settings.design_width = width;
        settings.design_height = height;
        settings.minimum_width = width;
        settings.minimum_height = height;
        settings.maximum_width = 1600;
        settings.maximum_height = 1200;
        settings.window_options = window_flags::windowed | window_flags::requested_mode;
        SCREEN_SETTINGS::store(settings, client_factory);
        manager->open_window(shown);
        window = manager->get_client(0)->client->get_window();
    }
    void close()
    {
        if (!manager)
            return;
        manager.reset();
        control.reset();
        SCREEN_SETTINGS::store(SCREEN_GEOMETRY(), nullptr);
    }

    void step()
    {
        message_pump(get_control());
        manager->tick();
    }
    void move(int32_t x, int32_t y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = host::get_window_id(window->get_handle());
        event.motion.x = x;
        event.motion.y = y;
        push(event);
    }
    void press(bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = host::get_window_id(window->get_handle());
        event.button.button = SDL_BUTTON_LEFT;
        push(event);
    }
    void click_at(int32_t x, int32_t y)
    {
        move(x, y);
        move(x + 1, y);
        press(true);
        press(false);
    }
    void key(SDL_Keycode sym)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = host::get_window_id(window->get_handle());
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = sym;
        push(event);
    }
    // Typed text, as the system delivers it after the key presses that made it.
    void type(const char *text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = host::get_window_id(window->get_handle());
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        push(event);
    }
    uint32_t pixel(int32_t x, int32_t y) const
    {
        return window->get_back_buffer()[y * window->get_row_stride() + x];
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    SCOPED_VARIABLE program;
    std::unique_ptr<OFFSCREEN_WINDOW_CONTROL> control;
    std::unique_ptr<SCREEN_CLIENT_MANAGER> manager;
    // What the window's history rebuilds the screens it goes back to with; none unless a
    // test sets it before open.
    SCREEN_FACTORY client_factory = nullptr;
    QV_WINDOW_PLATFORM *window = nullptr;

private:
    void push(SDL_Event &event)
    {
        SDL_PushEvent(&event);
        step();
        step();
    }
};
