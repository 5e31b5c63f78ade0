#include "kernel/screen_side.h"

namespace {

// Constant-initialised, so that it is empty before any static object of the program
// enters the screens' side.
SCREEN_SIDE entered_side;

} // namespace

void enter_screen_side(const SCREEN_SIDE &side)
{
    entered_side = side;
}

const SCREEN_SIDE &get_screen_side()
{
    return entered_side;
}
