// The two processes of the screen protocol a program with windows holds beside the game's
// own (game/game_processes.h): the game side of the screens (process 1) and the clients'
// side (process 2), each entered in the process table at its fixed id when made. A program
// without windows holds neither, and the game's processes then answer no screen and show
// no progress.
#pragma once

#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_server.h"

struct SCREEN_PROCESSES
{
    SCREEN_SERVER screen_server;
    SCREEN_CLIENT_MANAGER screen_client_manager;
};
