/*
 * Keeps the clip rectangle that bounds drawing and turns surfaces into their stream form and back.
 * Setting the rectangle clamps it to the surface's current size, intersecting narrows it, and
 * clip_for_drawing then cuts a target rectangle to it and yields the matching offsets into the
 * source. pack and unpack reach the pixels through the virtual lock, so they depend on no
 * particular kind of surface, and they unlock on every way out after it.
 */
#include "platform/image_base.h"

#include <vector>

IMAGE_BASE::~IMAGE_BASE()
{
    importers.clear(true, true);
}

namespace {

// One axis of the clip rectangle clamped into a surface of the given size. The sums are
// worked out wide: a position far beyond a small surface must not wrap.
void clamp_clip_axis(int16_t &position, int16_t &length, int32_t size)
{
    // On an axis of 100 pixels, position -5 with length 20 becomes 0 with 15. Position 150 with
    // length 10 moves to 99 with length 61, which the far-edge test below cuts to 1.
    int32_t x = position;
    int32_t w = length;
    if (x < 0) {
        w = w > -x ? w + x : 0;
        x = 0;
    } else if (x > size - 1) {
        // The far edge stays where it was.
        w = w + (x - (size - 1));
        x = size - 1;
    }
    // Position -30 with length 10 arrives here as 0 with length 0, so right is -1 and the length
    // becomes 1.
    const int32_t right = x + w - 1;
    if (right > size - 1)
        w = size - x;
    else if (right < 0)
        w = 1 - x;
    position = static_cast<int16_t>(x);
    length = static_cast<int16_t>(w);
}

} // namespace

void IMAGE_BASE::set_clip_rectangle(const RECTANGLE &rectangle)
{
    clip = rectangle;
    clamp_clip_axis(clip.left, clip.width, get_width());
    clamp_clip_axis(clip.top, clip.height, get_height());
}

bool IMAGE_BASE::overlaps_clip_rectangle(const RECTANGLE &rectangle) const
{
    // Edges are inclusive, so sharing one pixel is enough. A zero-width rectangle inside the clip
    // passes too, its right edge being left - 1, which is why clip_for_drawing checks the sizes
    // again.
    return rectangle.get_right() >= clip.left && rectangle.left <= clip.get_right() &&
           rectangle.get_bottom() >= clip.top && rectangle.top <= clip.get_bottom();
}

void IMAGE_BASE::intersect_clip_rectangle(const RECTANGLE &rectangle)
{
    if (!overlaps_clip_rectangle(rectangle)) {
        // With width and height 0, clip_to_clip_rectangle can yield at most an empty result, which
        // clip_for_drawing turns down.
        clip = RECTANGLE(0, 0, 0, 0);
        return;
    }
    const int32_t left = rectangle.left > clip.left ? rectangle.left : clip.left;
    const int32_t top = rectangle.top > clip.top ? rectangle.top : clip.top;
    const int32_t right = rectangle.get_right() < clip.get_right() ? rectangle.get_right() : clip.get_right();
    const int32_t bottom =
        rectangle.get_bottom() < clip.get_bottom() ? rectangle.get_bottom() : clip.get_bottom();
    clip = RECTANGLE(static_cast<int16_t>(left), static_cast<int16_t>(top),
                     static_cast<int16_t>(right - left + 1), static_cast<int16_t>(bottom - top + 1));
}

bool IMAGE_BASE::clip_to_clip_rectangle(RECTANGLE &rectangle, int16_t &dx, int16_t &dy, int16_t &width,
                                        int16_t &height) const
{
    // An empty surface needs its own test: clamping position 0 and length 0 to size 0 gives -1 and
    // 2, which can still overlap. On false, neither the rectangle nor the outputs have been
    // written.
    if (get_width() == 0 || clip.width == -1 || !overlaps_clip_rectangle(rectangle))
        return false;
    // The offsets have to be taken before the corner moves. With a clip from 10 to 59, left 4 and
    // width 100 give dx 6, then left 10 and width 94, and the right edge cuts that to 50.
    dx = rectangle.left < clip.left ? static_cast<int16_t>(clip.left - rectangle.left) : 0;
    dy = rectangle.top < clip.top ? static_cast<int16_t>(clip.top - rectangle.top) : 0;
    int32_t w = rectangle.width;
    int32_t h = rectangle.height;
    if (rectangle.left < clip.left) {
        w -= clip.left - rectangle.left;
        if (w < 0)
            w = 0;
        rectangle.left = clip.left;
    }
    if (rectangle.left + w - 1 > clip.get_right())
        w = clip.get_right() + 1 - rectangle.left;
    if (rectangle.top < clip.top) {
        h -= clip.top - rectangle.top;
        if (h < 0)
            h = 0;
        rectangle.top = clip.top;
    }
    if (rectangle.top + h - 1 > clip.get_bottom())
        h = clip.get_bottom() + 1 - rectangle.top;
    rectangle.width = static_cast<int16_t>(w);
    rectangle.height = static_cast<int16_t>(h);
    width = rectangle.width;
    height = rectangle.height;
    return true;
}

bool IMAGE_BASE::clip_for_drawing(RECTANGLE &rectangle, int16_t &dx, int16_t &dy, int16_t &width,
                                  int16_t &height) const
{
    return clip_to_clip_rectangle(rectangle, dx, dy, width, height) && width > 0 && height > 0;
}

bool IMAGE_BASE::pack(DATA_STREAM &stream) const
{
    const int16_t width = get_width();
    const int16_t height = get_height();
    if (!stream.write_short(width) || !stream.write_short(height))
        return false;
    if (width == 0 || height == 0)
        return true;
    // Writing reads the pixels only, but the surface's own lock is what reaches them.
    IMAGE_BASE &surface = const_cast<IMAGE_BASE &>(*this);
    int16_t stride = 0;
    const uint32_t *pixels = surface.lock(RECTANGLE(0, 0, width, height), lock_modes::read, stride);
    if (!pixels) {
        surface.unlock();
        return false;
    }
    std::vector<uint16_t> row(static_cast<size_t>(width) * 2);
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t *line = pixels + static_cast<int64_t>(y) * stride;
        for (int32_t x = 0; x < width; ++x) {
            // The low half goes first: 0xFF102030 is written as 0x2030, then 0xFF10.
            row[static_cast<size_t>(x) * 2] = static_cast<uint16_t>(line[x]);
            row[static_cast<size_t>(x) * 2 + 1] = static_cast<uint16_t>(line[x] >> 16);
        }
        if (!stream.write_short_array(row.data(), width * 2)) {
            surface.unlock();
            return false;
        }
    }
    surface.unlock();
    return true;
}

bool IMAGE_BASE::unpack(DATA_STREAM &stream)
{
    int16_t width = 0;
    int16_t height = 0;
    if (!stream.read_short(width) || !stream.read_short(height))
        return false;
    if (width == 0 || height == 0)
        return true;
    // The sizes come from outside: nothing is allocated for a size no surface can have.
    if (width < 0 || height < 0 || static_cast<int32_t>(width) * height > max_stream_pixels)
        return false;
    set_size(width, height);
    // A surface whose size follows something else (a window) keeps its own: the rows are
    // read whole and only what lies inside it is stored.
    const int16_t own_width = get_width() < width ? get_width() : width;
    const int16_t own_height = get_height() < height ? get_height() : height;
    int16_t stride = 0;
    uint32_t *pixels = lock(RECTANGLE(0, 0, own_width, own_height), lock_modes::write, stride);
    std::vector<uint16_t> row(static_cast<size_t>(width) * 2);
    for (int32_t y = 0; y < height; ++y) {
        if (!stream.read_short_array(row.data(), width * 2)) {
            unlock();
            return false;
        }
        // Rows that cannot be stored are still read, so that the stream ends up behind this
        // picture for whoever reads next.
        if (!pixels || y >= own_height)
            continue;
        uint32_t *line = pixels + static_cast<int64_t>(y) * stride;
        for (int32_t x = 0; x < own_width; ++x)
            line[x] = row[static_cast<size_t>(x) * 2] |
                      static_cast<uint32_t>(row[static_cast<size_t>(x) * 2 + 1]) << 16;
    }
    unlock();
    return true;
}
