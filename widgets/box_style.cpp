/*
 * Draws a box background in layers from the outside in. draw_box draws the outline, then the
 * border, then the fill and last the pattern, and each layer shrinks the rectangle that the next
 * one gets, so their order cannot be changed freely. The two divider shapes replace the whole
 * sequence. Border masks and the grass texture are kept in file-level variables shared by every
 * box, so they are not fetched or built again at each drawing.
 */
#include "widgets/box_style.h"

#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "platform/image.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"

namespace {

const FLAG_NAME names[] = {
    {"outlined", BOX_STYLE_FLAGS::outlined},
    {"thick_border", BOX_STYLE_FLAGS::thick_border},
    {"thin_border", BOX_STYLE_FLAGS::thin_border},
    {"right_border", BOX_STYLE_FLAGS::right_border},
    {"no_border", BOX_STYLE_FLAGS::no_border},
    {"tinted", BOX_STYLE_FLAGS::tinted},
    {"darkened", BOX_STYLE_FLAGS::darkened},
    {"grassy", BOX_STYLE_FLAGS::grassy},
    {"transparent", BOX_STYLE_FLAGS::transparent},
    {"textured_light", BOX_STYLE_FLAGS::textured_light},
    {"textured_heavy", BOX_STYLE_FLAGS::textured_heavy},
    {"gridded", BOX_STYLE_FLAGS::gridded},
    {"indented", BOX_STYLE_FLAGS::indented},
    {"up_divider", BOX_STYLE_FLAGS::up_divider},
    // Layouts spell it so.
    {"down_diveder", BOX_STYLE_FLAGS::down_divider},
    {"detached", BOX_STYLE_FLAGS::detached},
};

// The border masks, normal and indented for each kind, each held from the first time it
// is found to the end of the run.
enum BORDER : int32_t
{
    // These values index border_names, border_bands and border_pictures, so a new kind goes before
    // border_count and needs a row at the same place in both tables.
    thick,
    thin,
    right,
    standard,
    border_count
};

const char *const border_names[border_count][2] = {
    {"borders/thick_border_normal", "borders/thick_border_indented"},
    {"borders/thin_border_normal", "borders/thin_border_indented"},
    {"borders/right_border_normal", "borders/right_border_indented"},
    {"borders/standard_border_normal", "borders/standard_border_indented"},
};
// The pixels each border takes from the inside: from all four sides, or for the right border from
// the width alone.
const int16_t border_bands[border_count] = {10, 2, 5, 4};

PICTURE_RESOURCE_IMP *border_pictures[border_count][2] = {};

IMAGE *border_mask(BORDER border, bool indented)
{
    // A reference to the table's own slot, so that a picture found below is kept there for the
    // next box.
    PICTURE_RESOURCE_IMP *&held = border_pictures[border][indented ? 1 : 0];
    if (!held)
        held = get_picture(RAW_STRING(border_names[border][indented ? 1 : 0]), -1, -1, 1);
    return held ? held->get_image() : nullptr;
}

IMAGE grass_picture;
bool grass_picture_tried = false;
IMAGE grass_texture;
int32_t grass_builds = 0;

IMAGE &grass_texture_for(int16_t width, int16_t height)
{
    if (!grass_picture_tried) {
        // Set before the load, so a missing folder or picture is looked for once and not at every
        // drawing.
        grass_picture_tried = true;
        grass_picture.add_default_importers();
        FOLDER textures(FOLDER::platform_data_folder);
        if (textures.enter_subfolder("textures"))
            grass_picture.load_file(textures, RAW_STRING("grass3"), 1);
    }
    // One texture serves every grassy box. Boxes of two sizes drawn in turn build it again each
    // time, and the returned reference shows the new contents after such a call. The count of 0
    // forces the first build whatever size the empty image reports.
    if (grass_builds == 0 || grass_texture.get_width() != width || grass_texture.get_height() != height) {
        grass_texture.create(width, height, COLOUR(0xFF000000u));
        grass_texture.scatter_image(RECTANGLE(0, 0, width, height), grass_picture, 8, 8);
        ++grass_builds;
    }
    return grass_texture;
}

// Both ends belong to the span: left 3 and right 5 fill three pixels. A span whose ends have
// crossed draws nothing, which the narrow rows of a divider rely on.
void black_span(IMAGE_BASE &image, int32_t left, int32_t right, int32_t row)
{
    if (right >= left)
        image.fill_rectangle(RECTANGLE(int16_t(left), int16_t(row), int16_t(right - left + 1), 1), colour_black, 255);
}

void dark_span(IMAGE_BASE &image, int32_t left, int32_t right, int32_t row)
{
    if (right >= left)
        image.darken_rectangle(RECTANGLE(int16_t(left), int16_t(row), int16_t(right - left + 1), 1));
}

// Rows narrow by a pixel on each side for every three rows away from the wide edge; up
// counts them from the bottom row, down from the top one.
void draw_divider(IMAGE_BASE &image, const RECTANGLE &r, bool up, bool detached)
{
    const int32_t x = r.left;
    const int32_t right = r.get_right();
    const int32_t height = r.height;
    for (int32_t n = 0; n < height; ++n) {
        const int32_t row = up ? r.get_bottom() - n : r.top + n;
        // Rows 0 to 2 are at full width, rows 3 to 5 a pixel narrower on each side. In a divider
        // 10 rows high, the last row, n = 9, is 3 pixels in at either end.
        const int32_t g = n / 3;
        if (detached) {
            if (n == 0)
                black_span(image, x, right, row);
            else
                dark_span(image, x + g, right - g, row);
        } else if (n == height - 1) {
            // The narrow end is closed by a solid line, set in by the same n / 3 as its row. A
            // detached divider has its solid line at the wide edge instead, and no black sides.
            black_span(image, x + (height - 1) / 3, right - (height - 1) / 3, row);
        } else {
            black_span(image, x + g, x + g + 1, row);
            black_span(image, right - g - 1, right - g, row);
            dark_span(image, x + g + 2, right - g - 2, row);
        }
    }
}

void shrink(RECTANGLE &r, int16_t by)
{
    // The corner moves by the full amount even when the size runs out: a width of 15 shrunk by 10
    // becomes 0, not -5.
    r.left = int16_t(r.left + by);
    r.top = int16_t(r.top + by);
    r.width = int16_t(r.width > 2 * by ? r.width - 2 * by : 0);
    r.height = int16_t(r.height > 2 * by ? r.height - 2 * by : 0);
}

void draw_lines(IMAGE_BASE &image, const RECTANGLE &r, COLOUR colour, uint8_t alpha)
{
    // Every third row gets a line: a height of 10 has them at rows 0, 3, 6 and 9.
    for (int32_t y = 0; y < r.height; y += 3)
        image.fill_rectangle(RECTANGLE(r.left, int16_t(r.top + y), r.width, 1), colour, alpha);
}

} // namespace

int32_t BOX_STYLE_FLAGS::get_names(const FLAG_NAME *&table) const
{
    table = names;
    return static_cast<int32_t>(sizeof names / sizeof names[0]);
}

int32_t get_grass_texture_builds()
{
    return grass_builds;
}

void draw_box(IMAGE_BASE &image, const RECTANGLE &rectangle, const BOX_STYLE_FLAGS &style, COLOUR colour,
              double opacity, int16_t *inset)
{
    // Written first, because the divider shapes return early and the caller still needs a value.
    if (inset)
        *inset = 0;
    const uint32_t bits = style.get_value();
    if (bits & BOX_STYLE_FLAGS::up_divider) {
        draw_divider(image, rectangle, true, bits & BOX_STYLE_FLAGS::detached);
        return;
    }
    if (bits & BOX_STYLE_FLAGS::down_divider) {
        draw_divider(image, rectangle, false, bits & BOX_STYLE_FLAGS::detached);
        return;
    }
    if (bits & BOX_STYLE_FLAGS::tinted)
        opacity = 0.98;
    // An opacity past 1 would wrap the alpha byte.
    if (!(opacity >= 0.0))
        opacity = 0.0;
    if (opacity > 1.0)
        opacity = 1.0;
    // The fraction is cut, so the tinted 0.98 gives 249. The negated comparison above has also
    // turned a value that is not a number into 0, which a plain test for less than 0 would let
    // through.
    const uint8_t alpha = static_cast<uint8_t>(opacity * 255.0);
    int16_t moved = 0;
    RECTANGLE r = rectangle;

    if (bits & BOX_STYLE_FLAGS::outlined) {
        image.draw_rectangle(r, 1, colour_black, 255);
        shrink(r, 1);
        moved = int16_t(moved + 1);
    }

    // When several border flags are set, the first in this order wins, so a thick border overrides
    // "no_border". With none of them set the box gets the standard border.
    int32_t border = -1;
    if (bits & BOX_STYLE_FLAGS::thick_border)
        border = thick;
    else if (bits & BOX_STYLE_FLAGS::thin_border)
        border = thin;
    else if (bits & BOX_STYLE_FLAGS::right_border)
        border = right;
    else if (!(bits & BOX_STYLE_FLAGS::no_border))
        border = standard;
    if (border >= 0) {
        const int16_t band = border_bands[border];
        if (IMAGE *mask = border_mask(BORDER(border), bits & BOX_STYLE_FLAGS::indented))
            image.draw_tinted_frame(r, *mask, band, colour, alpha);
        if (border == right) {
            r.width = int16_t(r.width > band ? r.width - band : 0);
        } else {
            shrink(r, band);
        }
        // An outlined box with a thick border reports 1 + 10 = 11. If it was 100 pixels wide, its
        // inside is now 78.
        moved = int16_t(moved + band);
    }

    // Darkening wins over grass, and both win over "transparent", which merely leaves out the
    // plain fill. The patterns further down are drawn in each case.
    if (bits & BOX_STYLE_FLAGS::darkened) {
        image.darken_rectangle(r);
    } else if (bits & BOX_STYLE_FLAGS::grassy) {
        // An inside shrunk to nothing is skipped, which also keeps it from replacing the shared
        // texture with an empty one.
        if (r.width > 0 && r.height > 0)
            image.draw_image(r.left, r.top, grass_texture_for(r.width, r.height), draw_modes::blend, 255);
    } else if (!(bits & BOX_STYLE_FLAGS::transparent)) {
        image.fill_rectangle(r, colour, alpha);
    }

    // This comes after the fill, so it moves just the pattern, off the first row and column. It is
    // not counted in the inset.
    if (bits & BOX_STYLE_FLAGS::indented) {
        r.left = int16_t(r.left + 1);
        r.top = int16_t(r.top + 1);
        r.width = int16_t(r.width > 0 ? r.width - 1 : 0);
        r.height = int16_t(r.height > 0 ? r.height - 1 : 0);
    }

    if (bits & BOX_STYLE_FLAGS::textured_light) {
        draw_lines(image, r, COLOUR::adjust_lightness(colour, -3, false), alpha);
    } else if (bits & BOX_STYLE_FLAGS::textured_heavy) {
        draw_lines(image, r, COLOUR::adjust_lightness(colour, -9, false), alpha);
    } else if (bits & BOX_STYLE_FLAGS::gridded) {
        // This one dark blue has a grid colour of its own; for any other colour the lines are the
        // box's colour made lighter by 25.
        const COLOUR lines =
            colour.get_value() == 0xFF001040u ? COLOUR(0xFF102060u) : COLOUR::adjust_lightness(colour, 25, false);
        image.draw_grid(r, 8, 8, 1, lines, alpha);
    }

    if (inset)
        *inset = moved;
}
