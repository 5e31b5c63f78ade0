#include "game_screens/setup_screen.h"

SETUP_SCREEN::SETUP_SCREEN() = default;

SETUP_SCREEN::SETUP_SCREEN(MESSAGE &arguments)
{
    // The opening screen keeps no arguments of its own.
    (void)arguments;
}
