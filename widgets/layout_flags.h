// The sides and axes a layout rule works on, as layouts name them. An axis counts as
// named only when both its sides are: "left" alone is no horizontal axis.
#pragma once

#include "widgets/flags.h"

#include <cstdint>

class LAYOUT_FLAGS : public FLAGS
{
public:
    static constexpr uint32_t left = 0x1;
    static constexpr uint32_t right = 0x2;
    static constexpr uint32_t top = 0x4;
    static constexpr uint32_t bottom = 0x8;
    static constexpr uint32_t horizontal = left | right;
    static constexpr uint32_t vertical = top | bottom;
    static constexpr uint32_t all = horizontal | vertical;
    static constexpr uint32_t middle = 0x10;
    static constexpr uint32_t fill = 0x20;
    static constexpr uint32_t extend = 0x40;

    LAYOUT_FLAGS() = default;
    explicit LAYOUT_FLAGS(uint32_t value) : FLAGS(value) {}

    int32_t get_names(const FLAG_NAME *&table) const override;

    bool names_horizontal() const { return (get_value() & horizontal) == horizontal; }
    bool names_vertical() const { return (get_value() & vertical) == vertical; }
};
