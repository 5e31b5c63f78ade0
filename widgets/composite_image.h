// A picture from the skin that fits any rectangle: nothing (mode 0), a box drawn from a
// style word (mode 1) or one picture placed unscaled (mode 3). It keeps the border
// measures its widget look gives it and the properties its look sets on it.
#pragma once

#include "foundation/property_list.h"
#include "foundation/rectangle_base.h"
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

class COMPOSITE_IMAGE
{
public:
    enum MODE : int32_t
    {
        nothing = 0,
        box = 1,
        single_picture = 3,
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

    // The picture "graphics/" + name becomes the one piece (mode 3); when the skin has no
    // such picture the mode stays as it was.
    void load(const RAW_STRING &name);
    // No piece, no cache pixels, no border record, mode 0.
    void clear();

    // The style, colour and opacity of the box, and mode 1 when nothing was set yet.
    void set_box(const BOX_STYLE_FLAGS &style, COLOUR colour, double opacity);
    void draw(IMAGE_BASE &target, const RECTANGLE &rectangle);
    // The piece's size in mode 3 with a piece, else the cache's, else all 0.
    RECTANGLE natural_size() const;
    int16_t widest_piece() const;
    int16_t tallest_piece() const;
    // The size the picture asks for: its widest and its tallest piece, as no kind here
    // lays pieces side by side.
    int16_t preferred_width() const { return widest_piece(); }
    int16_t preferred_height() const { return tallest_piece(); }

    // On keeps a prerendered copy, drawn again only after invalidate_cache; off drops it.
    void set_cached(bool on);
    void invalidate_cache();

    // Recolours a private copy of the piece by its brightness; the skin's picture stays.
    void recolour(COLOUR colour, uint8_t threshold);

    // 'imod', 'bsty', 'bcol', 'btrn' and 'lsty' change the drawing; every key is kept for
    // get_property.
    void set_property(uint32_t key, const TYPED_VALUE &value);
    void set_properties(const PROPERTY_LIST &list);
    bool get_property(uint32_t key, TYPED_VALUE &value) const;

    void set_borders(int16_t left, int16_t top, int16_t right, int16_t bottom);
    // Null until set_borders, and again after clear.
    const BORDERS *get_borders() const { return borders.get(); }

    int32_t mode = nothing;
    BOX_STYLE_FLAGS box_style;
    TEXT_ALIGN_FLAGS line_style{TEXT_ALIGN_FLAGS::centre_x};
    COLOUR colour = colour_black;
    double opacity = 1.0;

private:
    IMAGE *piece_image() const;
    void release_piece();
    void render(IMAGE_BASE &target, const RECTANGLE &rectangle, bool blend);

    PICTURE_RESOURCE_IMP *picture = nullptr;
    std::unique_ptr<IMAGE> own_copy;
    std::unique_ptr<IMAGE> cache;
    std::unique_ptr<BORDERS> borders;
    PROPERTY_LIST description;
};
