// The drawable surface every picture, widget drawing, glyph and mouse pointer passes
// through: an off-screen IMAGE or a window's back buffer alike. A surface carries the
// clip rectangle that bounds all drawing into it and the list of importers through which
// pictures are read into it, and it draws with the primitives below.
//
// Pixels are 32-bit 0xAARRGGBB values, not premultiplied, alpha 255 opaque. Every
// primitive clips to the clip rectangle, locks the surfaces it touches (mode 1 for a
// source it reads, mode 2 for the surface it writes), works on the raw pixels and
// unlocks again; a surface that answers no pixels to a lock is left alone. Primitives
// report nothing: what falls outside the clip rectangle simply is not drawn.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/rectangle_base.h"
#include "platform/colour.h"
#include "platform/image_importer.h"

#include <cstdint>

using IMAGE_IMPORTER_LIST = DEL_STEP_ARRAY<IMAGE_IMPORTER *, int16_t, 10>;

namespace lock_modes {
constexpr int32_t read = 1;
constexpr int32_t write = 2;
} // namespace lock_modes

// Modes of IMAGE_BASE::draw_image and IMAGE_BASE::tile_image.
namespace draw_modes {
constexpr int32_t copy = 0;
constexpr int32_t blend = 1;
} // namespace draw_modes

class IMAGE_BASE : public DATA_STREAM_CLIENT
{
public:
    // The most pixels a surface read from a stream may have: the sizes come from outside
    // and are refused above this before anything is allocated (4096 by 4096).
    static constexpr int32_t max_stream_pixels = 4096 * 4096;
    // The largest outer radius a circle may have: the supersample grid holds no more.
    static constexpr int32_t max_circle_radius = 132;

    IMAGE_BASE() = default;
    IMAGE_BASE(const IMAGE_BASE &) = delete;
    IMAGE_BASE &operator=(const IMAGE_BASE &) = delete;
    // Deletes every importer of the list.
    ~IMAGE_BASE() override;

    // The stream form: width and height (16-bit each), then, when both are non-zero, the
    // pixels row by row from the top, each as two 16-bit units, green and blue first,
    // then alpha and red. A read that meets a zero size succeeds and leaves the surface
    // as it was; a failed read keeps the pixels read so far.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // set_size, then every pixel becomes the colour.
    virtual void create(int16_t width, int16_t height, COLOUR colour) = 0;
    // New pixels have no defined value; the clip rectangle becomes the whole surface.
    virtual void set_size(int16_t width, int16_t height) = 0;
    virtual void release() = 0;
    virtual int16_t get_width() const = 0;
    virtual int16_t get_height() const = 0;
    // Surfaces that keep no single colour do nothing, answer false and give 0.
    virtual void find_single_colour() {}
    virtual bool is_single_colour() const { return false; }
    virtual void get_single_colour(COLOUR &colour) const { colour = COLOUR(0); }
    virtual void set_single_colour(COLOUR colour) {}
    // The address of the rectangle's top-left pixel, with the row stride in pixels; the
    // caller walks width by height pixels from there. Null when the surface has no
    // pixels. Every lock is paired with an unlock, also after a read.
    virtual uint32_t *lock(const RECTANGLE &rectangle, int32_t mode, int16_t &stride) = 0;
    virtual void unlock() = 0;

    // Clipping. Setting the clip rectangle clamps it into the surface (a rectangle
    // beside the surface becomes a one-pixel strip at its nearest edge); a width of -1
    // disables all drawing.
    void set_clip_rectangle(const RECTANGLE &rectangle);
    const RECTANGLE &get_clip_rectangle() const { return clip; }
    // Their intersection when the two meet (edges inclusive), else (0, 0, 0, 0).
    void intersect_clip_rectangle(const RECTANGLE &rectangle);
    bool overlaps_clip_rectangle(const RECTANGLE &rectangle) const;
    // Cuts the rectangle to the clip rectangle; dx and dy are the offsets into a source
    // drawn at the rectangle's unclipped corner. False when nothing of it is inside.
    bool clip_to_clip_rectangle(RECTANGLE &rectangle, int16_t &dx, int16_t &dy, int16_t &width,
                                int16_t &height) const;

    IMAGE_IMPORTER_LIST &get_importers() { return importers; }

    // Images. Mode 1 blends, any other mode copies.
    void draw_image(int16_t x, int16_t y, IMAGE_BASE &source, int32_t mode, uint8_t opacity);
    // By the source's own alpha times the opacity; a single-coloured source fills with
    // its colour instead.
    void blend_image(int16_t x, int16_t y, IMAGE_BASE &source, uint8_t opacity);
    void copy_image(int16_t x, int16_t y, IMAGE_BASE &source);
    // Source pixels equal to the key leave the destination as it was.
    void copy_image_keyed(int16_t x, int16_t y, IMAGE_BASE &source, COLOUR key);
    // Copies of the source laid edge to edge from the rectangle's top-left; mode 0 copies,
    // mode 1 blends, other modes draw nothing.
    void tile_image(const RECTANGLE &rectangle, IMAGE_BASE &source, int32_t mode);
    // Pixels or blocks taken from random places of the source, as a texture.
    void scatter_image(const RECTANGLE &rectangle, IMAGE_BASE &source, int16_t block_width,
                       int16_t block_height);
    // Only the band of the border width inside the rectangle's edges, from a mask
    // picture stretched to the rectangle and shaded from the tint.
    void draw_tinted_frame(const RECTANGLE &rectangle, IMAGE_BASE &mask, int16_t border, COLOUR tint,
                           uint8_t opacity);

    // Filled shapes.
    void fill_rectangle(const RECTANGLE &rectangle, COLOUR colour, uint8_t opacity);
    // Red, green and blue halved, alpha kept.
    void darken_rectangle(const RECTANGLE &rectangle);
    void fill_circle(int16_t centre_x, int16_t centre_y, int16_t radius, COLOUR colour, uint8_t opacity);

    // Lines and outlines.
    // Horizontal when the rectangle is one pixel high, else vertical.
    void draw_straight_line(const RECTANGLE &rectangle, int16_t thickness, COLOUR colour, uint8_t opacity);
    // Thicker outlines are centred on the rectangle's edge.
    void draw_rectangle(const RECTANGLE &rectangle, int16_t thickness, COLOUR colour, uint8_t opacity);
    void draw_grid(const RECTANGLE &rectangle, int16_t horizontal_spacing, int16_t vertical_spacing,
                   int16_t thickness, COLOUR colour, uint8_t opacity);
    // From the rectangle's top-left corner to its bottom-right one, the colour stored
    // as it is.
    void draw_line(const RECTANGLE &rectangle, COLOUR colour, int16_t thickness, bool dashed);
    void draw_horizontal_line(const RECTANGLE &rectangle, COLOUR colour, bool dashed);
    void draw_vertical_line(const RECTANGLE &rectangle, COLOUR colour, bool dashed);
    // Both ends included.
    void draw_line_between(POINT a, POINT b, COLOUR colour, bool dashed);
    void draw_ring(int16_t centre_x, int16_t centre_y, int16_t radius, int16_t thickness, COLOUR colour,
                   uint8_t opacity);

private:
    // Clips and answers false as well when the clipped rectangle holds no pixel.
    bool clip_for_drawing(RECTANGLE &rectangle, int16_t &dx, int16_t &dy, int16_t &width,
                          int16_t &height) const;
    // The source placed at (x, y), clipped: hands draw both locked surfaces with the
    // clipped width and height, and does nothing when either has no pixels.
    template <typename DRAW> void draw_source_at(int16_t x, int16_t y, IMAGE_BASE &source, DRAW draw);
    void draw_circle(int16_t centre_x, int16_t centre_y, int32_t outer_radius, int16_t thickness,
                     COLOUR colour, uint8_t opacity, bool ring);

    RECTANGLE clip;
    IMAGE_IMPORTER_LIST importers;
};

// Pixel blocks in locked memory; widths, heights and strides in pixels.
// Rows copied unchanged.
void copy_pixels(int16_t width, int16_t height, const uint32_t *source, int16_t source_stride,
                 uint32_t *destination, int16_t destination_stride);
// Each channel: (destination x (256 - a) + source x a) >> 8, a being the source's alpha,
// scaled by the opacity below 255.
void blend_pixels(int16_t width, int16_t height, const uint32_t *source, int16_t source_stride,
                  uint32_t *destination, int16_t destination_stride, uint8_t opacity);
// Alpha 255 stores the colour; otherwise each channel (destination x (255 - a) + colour x a) >> 8.
void fill_pixels(int16_t width, int16_t height, COLOUR colour, uint8_t alpha, uint32_t *destination,
                 int16_t stride);
// The colour's own alpha scaled by the opacity (255 when the opacity is 255), then fill_pixels.
void fill_pixels_with_colour(int16_t width, int16_t height, COLOUR colour, uint32_t *destination,
                             int16_t stride, uint8_t opacity);
