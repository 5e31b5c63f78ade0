// The alignment bits of a wrapped text.
#pragma once

#include "widgets/flags.h"

#include <cstdint>

class TEXT_ALIGN_FLAGS : public FLAGS
{
public:
    enum : uint32_t
    {
        centre_x = 0x01,
        centre_y = 0x02,
        centre = 0x03,
        left = 0x04,
        right = 0x08,
        top = 0x10,
        bottom = 0x20,
        can_scale = 0x40,
    };

    TEXT_ALIGN_FLAGS() = default;
    explicit TEXT_ALIGN_FLAGS(uint32_t value) : FLAGS(value) {}

    // "centre", "centre_x", "centre_y", "left", "right", "top", "bottom", "can_scale".
    int32_t get_names(const FLAG_NAME *&table) const override;
};
