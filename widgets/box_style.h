// Box backgrounds: a border shaded from a skin mask, a fill, a texture or a pattern, or
// the tab-like divider shapes, all chosen by one word of style flags with a colour and an
// opacity.
#pragma once

#include "foundation/rectangle_base.h"
#include "platform/colour.h"
#include "widgets/flags.h"

#include <cstdint>

class IMAGE_BASE;

class BOX_STYLE_FLAGS : public FLAGS
{
public:
    enum : uint32_t
    {
        outlined = 0x1,
        thick_border = 0x2,
        thin_border = 0x4,
        // Only the inside's width shrinks.
        right_border = 0x8,
        no_border = 0x10,
        // Drawn at opacity 0.98 whatever the box's own.
        tinted = 0x20,
        darkened = 0x40,
        grassy = 0x80,
        transparent = 0x100,
        textured_light = 0x200,
        textured_heavy = 0x400,
        gridded = 0x800,
        indented = 0x1000,
        up_divider = 0x2000,
        down_divider = 0x4000,
        detached = 0x8000,
    };

    BOX_STYLE_FLAGS() = default;
    explicit BOX_STYLE_FLAGS(uint32_t value) : FLAGS(value) {}

    int32_t get_names(const FLAG_NAME *&table) const override;
};

// Draws the box, or with "up_divider" or "down_diveder" the divider shape, into the
// image within its clip rectangle. The opacity is clamped to 0-1. When inset is given it
// receives the pixels by which outline and border moved the left edge in. A border whose
// mask picture cannot be found is not drawn, but still takes its band; the look-up is
// tried again on the next box.
void draw_box(IMAGE_BASE &image, const RECTANGLE &rectangle, const BOX_STYLE_FLAGS &style, COLOUR colour,
              double opacity, int16_t *inset = nullptr);

// How many times the grass texture has been built this run; it is built again only for an
// inside of another size.
int32_t get_grass_texture_builds();
