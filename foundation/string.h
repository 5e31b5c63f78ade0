// A RAW_STRING that the screens draw: one line in a box, placed by an alignment, in a
// font of the font table, with an optional outline and an optional shrink to fit.
#pragma once

#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "platform/font_cell_callback.h"

#include <cstdint>

class COLOUR;
class FONT_SPEC;
class IMAGE_BASE;
class TEXT_ALIGN_FLAGS;

class STRING : public RAW_STRING
{
public:
    using RAW_STRING::RAW_STRING;
    STRING() = default;
    STRING(const STRING &other) = default;
    STRING(const RAW_STRING &other);

    STRING &operator=(const STRING &other);
    STRING &operator=(const RAW_STRING &other);
    STRING &operator=(const char *text);

    // draw_with_font in the font record's font, sizes and colours.
    virtual void draw(IMAGE_BASE *image, const RECTANGLE &box, const TEXT_ALIGN_FLAGS &alignment,
                      const FONT_SPEC &font, FONT_CELL_CALLBACK callback, int16_t *out_x,
                      int16_t *out_y) const;
    // Draws the text in the box; the place it was drawn at goes to the out parameters
    // that are given. With "can_scale" a size above 10 shrinks, a point at a time and
    // never below 10, until the text fits the box's width. An outline is the text drawn
    // eight times around its place in the outline colour, then once more one pixel right
    // and down with the style's shadow bit (0x80), then the text itself on top.
    virtual void draw_with_font(IMAGE_BASE *image, const RECTANGLE &box, const TEXT_ALIGN_FLAGS &alignment,
                                int32_t font, uint8_t style, uint8_t horizontal_size, uint8_t vertical_size,
                                const COLOUR &colour, FONT_CELL_CALLBACK callback, int16_t *out_x,
                                int16_t *out_y, const COLOUR *outline_colour) const;
};
