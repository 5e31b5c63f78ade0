#include "game/game_screen_side.h"

namespace {

// Constant-initialised, so that it is empty before any static object of the program
// enters the screens' side.
GAME_SCREEN_SIDE entered_side;

} // namespace

void enter_game_screen_side(const GAME_SCREEN_SIDE &side)
{
    entered_side = side;
}

const GAME_SCREEN_SIDE &get_game_screen_side()
{
    return entered_side;
}
