#include "game_screens/setup_screen.h"

#include "foundation/typed_value.h"

SETUP_SCREEN::SETUP_SCREEN() : GLOBAL_SCREEN(screen_id)
{
    set_property(file_key, TYPED_VALUE::construct_text("setup"));
}

SETUP_SCREEN::SETUP_SCREEN(MESSAGE &arguments) : SETUP_SCREEN()
{
    // The opening screen keeps no arguments of its own.
    (void)arguments;
}
