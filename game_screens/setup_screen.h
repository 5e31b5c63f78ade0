// Screen 2, the opening screen: start a new game, resume or load a saved one, join a
// network game. Its layout is "setup".
#pragma once

#include "game_screens/global_screen.h"

class MESSAGE;

class SETUP_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 2;

    // The opening screen in its initial state, as the first window shows it.
    SETUP_SCREEN();
    // The screen with the arguments it was saved with.
    explicit SETUP_SCREEN(MESSAGE &arguments);
};
