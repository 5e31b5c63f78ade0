// One pixel of an image read or written through the image's own lock, for tests that set
// up a picture pixel by pixel and check what a drawing left.
#pragma once

#include "platform/image_base.h"

#include <cstdint>

// The pixel at (x, y), or 0xDEADBEEF when the image gives no pixels.
inline uint32_t pixel_at(IMAGE_BASE &image, int16_t x, int16_t y)
{
    int16_t stride = 0;
    const uint32_t *pixels = image.lock(RECTANGLE(x, y, 1, 1), lock_modes::read, stride);
    const uint32_t value = pixels ? *pixels : 0xDEADBEEFu;
    image.unlock();
    return value;
}

inline void set_pixel(IMAGE_BASE &image, int16_t x, int16_t y, uint32_t value)
{
    int16_t stride = 0;
    uint32_t *pixels =
        image.lock(RECTANGLE(0, 0, image.get_width(), image.get_height()), lock_modes::write, stride);
    pixels[y * stride + x] = value;
    image.unlock();
}
