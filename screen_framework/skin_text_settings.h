// What the current skin says about running text beyond its text styles: the colour of the
// alternative (disabled) text and the style byte texts take unless they keep their own.
// Both are zero until a skin sets them.
#pragma once

#include "platform/colour.h"

#include <cstdint>

struct SKIN_TEXT_SETTINGS
{
    COLOUR alternative_colour{0};
    uint8_t text_style = 0;
};

// The one set of the program, which the skins fill.
SKIN_TEXT_SETTINGS &get_skin_text_settings();
