// What the kernel asks of the program's screens. The screens' side enters it when the
// program starts (screen_framework/screen_side.cpp); a program built without the screens
// leaves it empty, and the kernel then loads no skin, opens no window and frees no screen
// resources.
#pragma once

#include "screen_framework/screen_settings.h"

class RAW_STRING;
class SCREEN;

struct SCREEN_SIDE
{
    // At the kernel's start, after every process has been set up: loads the skin of that
    // name, keeps the window's settings and the factory, and gives a factory to the screen
    // server.
    void (*start)(const RAW_STRING &skin, const SCREEN_GEOMETRY &settings, SCREEN_FACTORY factory) = nullptr;
    // The first screen, in a window of the local client.
    void (*open_window)(SCREEN *screen) = nullptr;
    // At the kernel's end: frees the widgets' state pictures and the screens' resources.
    void (*release)() = nullptr;
};

void enter_screen_side(const SCREEN_SIDE &side);
const SCREEN_SIDE &get_screen_side();
