// A picture from the skin that fits any rectangle: a box, a bar, a frame, a button face.
// Given a skin name N it finds which form the skin offers: nothing (mode 0), a box drawn
// from a style word (1), a dotted line (2), one picture N (3), a bar of N_left, N_middle
// and N_right (4), a column of N_top, N_middle and N_bottom (5) or a frame of nine pieces
// N_top_left ... N_bottom_right (6). Nothing is stretched: ends and corners keep their
// size and the middle pieces are tiled. The property text "graphics/" + N, when the skin
// has one, sets the mode, box style, colour, opacity and line style and is kept for the
// widget look's questions (its borders, its flags).
#pragma once

#include "foundation/del_array.h"
#include "foundation/property_list.h"
#include "foundation/rectangle_base.h"
#include "foundation/reference_array.h"
#include "foundation/text_align_flags.h"
#include "platform/colour.h"
#include "widgets/box_style.h"

#include <cstdint>
#include <memory>

class IMAGE;
class IMAGE_BASE;
class PICTURE_RESOURCE_IMP;
class RAW_STRING;
class TYPED_VALUE;

using PICTURE_ARRAY = REFERENCE_ARRAY<PICTURE_RESOURCE_IMP, int32_t, 5>;
using IMAGE_BASE_ARRAY = DEL_STEP_ARRAY<IMAGE *, int32_t, 4>;

class COMPOSITE_IMAGE
{
public:
    enum MODE : int32_t
    {
        nothing = 0,
        box = 1,
        line = 2,
        single_picture = 3,
        horizontal_bar = 4,
        vertical_bar = 5,
        nine_pieces = 6,
    };

    // Left, right, top and bottom as the look gives them, then the widest and the tallest
    // piece when they were set.
    struct BORDERS
    {
        int16_t left = 0;
        int16_t right = 0;
        int16_t top = 0;
        int16_t bottom = 0;
        int16_t width = 0;
        int16_t height = 0;
    };

    COMPOSITE_IMAGE();
    COMPOSITE_IMAGE(const COMPOSITE_IMAGE &) = delete;
    COMPOSITE_IMAGE &operator=(const COMPOSITE_IMAGE &) = delete;
    virtual ~COMPOSITE_IMAGE();

    // Builds the composite again from the skin name. Only the size's width and height
    // count: both non-zero ask for the single picture at that size, read scaled when
    // scaled is set. A name the skin has no picture for keeps the mode it had.
    void load(const RAW_STRING &name, const RECTANGLE &size, bool scaled);
    void load(const RAW_STRING &name);
    // No piece, no cache pixels, no border record, none of what the skin described, mode 0.
    void clear();

    // The style, colour and opacity of the box, and mode 1 when nothing was set yet.
    void set_box(const BOX_STYLE_FLAGS &style, COLOUR colour, double opacity);
    void draw(IMAGE_BASE &target, const RECTANGLE &rectangle);
    // The piece's size in mode 3 with a piece, else the cache's, else all 0.
    RECTANGLE natural_size() const;
    int16_t widest_piece() const;
    int16_t tallest_piece() const;
    // A bar asks for its pieces side by side, a column for them one above the other;
    // every other form for its largest piece.
    int16_t preferred_width() const;
    int16_t preferred_height() const;
    int32_t count_pieces() const { return pictures.get_count(); }
    // True after a load that found a description or a piece in the skin, until clear: such
    // a form belongs to the skin and is read again after a change of skin.
    bool is_from_skin() const { return from_skin; }

    // On keeps a prerendered copy, drawn again only after invalidate_cache; off drops it.
    void set_cached(bool on);
    bool has_cache() const;
    void invalidate_cache();

    // Recolours a private copy of every piece by its brightness; the skin's pictures stay.
    void recolour(COLOUR colour, uint8_t threshold);

    // 'imod', 'bsty', 'bcol', 'btrn' and 'lsty' change the drawing; every key is kept for
    // get_property.
    void set_property(uint32_t key, const TYPED_VALUE &value);
    void set_properties(const PROPERTY_LIST &list);
    bool get_property(uint32_t key, TYPED_VALUE &value) const;

    void set_borders(int16_t left, int16_t top, int16_t right, int16_t bottom);
    // Null until set_borders, and again after clear.
    const BORDERS *get_borders() const { return borders.get(); }

    // Opacities come from skins a user may have made: outside 0 to 1 they are held to it,
    // as the alpha byte would wrap.
    static double clamp_opacity(double opacity);

    int32_t mode = nothing;
    BOX_STYLE_FLAGS box_style;
    TEXT_ALIGN_FLAGS line_style{TEXT_ALIGN_FLAGS::centre_x};
    COLOUR colour = colour_black;
    int16_t line_thickness = 1;
    double opacity = 1.0;

private:
    IMAGE *piece(int32_t index) const;
    void release_pieces();
    void remove_pieces_from(int32_t first);
    bool add_piece(const RAW_STRING &name);
    bool try_row(const RAW_STRING &name, const char *first, const char *middle, const char *last);
    void apply_description(const PROPERTY_LIST &list);
    void place(IMAGE_BASE &target, int32_t index, int32_t x, int32_t y, int32_t mode_of_drawing);
    void tile(IMAGE_BASE &target, int32_t index, int32_t x, int32_t y, int32_t width, int32_t height,
              int32_t mode_of_drawing);
    void draw_row(IMAGE_BASE &target, int32_t first, int32_t x, int32_t y, int32_t width, int32_t mode_of_drawing);
    void render(IMAGE_BASE &target, const RECTANGLE &rectangle, bool blend);

    std::unique_ptr<IMAGE> cache;
    PICTURE_ARRAY pictures;
    IMAGE_BASE_ARRAY own_copies;
    std::unique_ptr<BORDERS> borders;
    PROPERTY_LIST description;
    bool from_skin = false;
};
