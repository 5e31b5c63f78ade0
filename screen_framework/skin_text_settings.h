// What the current skin says about text: its text styles and the look of disabled text,
// which the skin manager keeps here and the font specifications read without it, and for
// running text the colour of the alternative (disabled) text and the style byte texts take
// unless they keep their own.
#pragma once

#include "platform/colour.h"

#include <cstdint>

// One of the skin's text styles: a font of the font table, its style byte, the small,
// normal and large sizes in points and the colour.
struct SKIN_TEXT_STYLE
{
    int32_t font = 1;
    uint8_t style = 0;
    uint8_t small_size = 8;
    uint8_t normal_size = 10;
    uint8_t large_size = 12;
    COLOUR colour = colour_black;
};

// The text styles, by SKIN_MANAGER::TEXT_STYLE: title, control, menu, text, hint.
constexpr int32_t skin_text_style_count = 5;

struct SKIN_TEXT_SETTINGS
{
    // The built-in looks until a skin replaces them: bold titles, plain sans for controls,
    // menus and text, and small grey hints, in the font table's first sans (1) and a bold
    // sans (14).
    SKIN_TEXT_STYLE styles[skin_text_style_count] = {
        {14, 0, 10, 12, 16, COLOUR(0xFF101830u)}, {1, 0, 8, 10, 12, colour_black},
        {1, 0, 8, 10, 12, colour_black},          {1, 0, 8, 10, 12, colour_black},
        {1, 0, 8, 8, 8, COLOUR(0xFF404040u)},
    };
    // The colour and style byte of disabled text.
    COLOUR disabled_colour{0xFF808080u};
    uint8_t disabled_style = 0;
    // Running text's: zero until a skin sets them.
    COLOUR alternative_colour{0};
    uint8_t text_style = 0;
};

// The one set of the program, which the skins fill.
SKIN_TEXT_SETTINGS &get_skin_text_settings();
