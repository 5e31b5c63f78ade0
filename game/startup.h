// The game's start-up: builds the running system for the program entry.
#pragma once

#include "screen_framework/screen_settings.h"

#include <cstdint>

class KERNEL;

// The screen settings every window opens with: designed for 1024 by 768, at least that
// (800 by 600 with small_screen), at most 1600 by 1200.
SCREEN_GEOMETRY make_screen_geometry(bool small_screen);

// Reads the game's switches, builds the kernel with the screen geometry, the screen
// factory and the discovery port, and starts the program in windowed or console-server
// mode: a console server schedules the loading of "server_game" and listens for
// players at once. None when the kernel could not be started.
KERNEL *create_kernel();
// The TCP port a hosted game listens on for players: 9092, or the port the variable
// BW4_SERVER_PORT names.
uint16_t get_server_game_port();
// None is ignored.
void destroy_kernel(KERNEL *kernel);
