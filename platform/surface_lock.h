// A surface's pixels locked for the life of a block: the lock is always paired with its
// unlock, also on the paths that leave early.
#pragma once

#include "platform/image_base.h"

#include <cstdint>

class SURFACE_LOCK
{
public:
    SURFACE_LOCK(IMAGE_BASE &surface, const RECTANGLE &rectangle, int32_t mode)
        : surface(surface), pixels(surface.lock(rectangle, mode, stride))
    {
    }
    ~SURFACE_LOCK() { surface.unlock(); }
    SURFACE_LOCK(const SURFACE_LOCK &) = delete;
    SURFACE_LOCK &operator=(const SURFACE_LOCK &) = delete;

    // The row'th row of the locked rectangle.
    uint32_t *row(int32_t row) const { return pixels + static_cast<int64_t>(row) * stride; }

private:
    IMAGE_BASE &surface;

public:
    int16_t stride = 0;
    // Null when the surface has no pixels.
    uint32_t *const pixels;
};
