// What the kernel and the game ask of the program's screens. The screens' side enters it
// when the program starts (screen_framework/screen_side.cpp); a program built without the
// screens leaves it empty, and the kernel then loads no skin, opens no window and frees no
// screen resources, and the game has no local window to show progress in and no client to
// tell anything.
#pragma once

#include "screen_framework/screen_settings.h"

#include <cstdint>
#include <memory>

class MESSAGE;
class PROCESS;
class RAW_STRING;
class SCREEN;

struct SCREEN_SIDE
{
    // The screens' two processes, for a driver that holds the game's processes itself and
    // serves windows when it has them: the screen server (process 1) and the screen client
    // manager (process 2), each entered in the process table at its id when made.
    std::unique_ptr<PROCESS> (*make_screen_server)() = nullptr;
    std::unique_ptr<PROCESS> (*make_screen_client_manager)() = nullptr;
    // At the kernel's start, after every process has been set up: loads the skin of that
    // name, keeps the window's settings and the factory, and gives a factory to the screen
    // server.
    void (*start)(const RAW_STRING &skin, const SCREEN_GEOMETRY &settings, SCREEN_FACTORY factory) = nullptr;
    // The first screen, in a window of the local client.
    void (*open_window)(SCREEN *screen) = nullptr;
    // At the kernel's end: frees the widgets' state pictures and the screens' resources.
    void (*release)() = nullptr;
    // Whether the program has a local window (the screen client manager's first client),
    // and whether that window shows a screen.
    bool (*has_local_window)() = nullptr;
    bool (*local_window_shows_screen)() = nullptr;
    // The local window's own record of a long operation's progress.
    void (*show_local_progress)(uint8_t kind, const RAW_STRING &text, int32_t done, int32_t total) = nullptr;
    void (*step_local_progress)() = nullptr;
    void (*end_local_progress)() = nullptr;
    // Sends the code to every remote client of the screen server, each message followed by
    // the whole body of the payload when there is one.
    void (*broadcast)(const MESSAGE *payload, int32_t code) = nullptr;
    // Whether the screen server knows the client of that key on that connection.
    bool (*knows_client)(int16_t connection, uint32_t client_key) = nullptr;
    // Tells the player in an OK box of the current screen.
    void (*show_ok_box)(const RAW_STRING &title, const RAW_STRING &text) = nullptr;
};

void enter_screen_side(const SCREEN_SIDE &side);
const SCREEN_SIDE &get_screen_side();
