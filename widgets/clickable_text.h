// A wrapped text with hot spots: rectangles within the text, each with the properties of
// the events a click on it sends. Code fills the hot spots.
#pragma once

#include "foundation/multi_line_string.h"
#include "foundation/property_list.h"
#include "foundation/rectangle_base.h"

#include <cstdint>
#include <vector>

struct HOT_SPOT
{
    // Relative to the text's box.
    RECTANGLE rectangle;
    PROPERTY_LIST properties;
};

class CLICKABLE_TEXT : public MULTI_LINE_STRING
{
public:
    void add_hot_spot(const RECTANGLE &rectangle, const PROPERTY_LIST &properties);
    void clear_hot_spots() { hot_spots.clear(); }
    int32_t count_hot_spots() const { return static_cast<int32_t>(hot_spots.size()); }
    // The first hot spot holding the point (relative to the text's box), or null. The
    // answer lasts until the hot spots change.
    const HOT_SPOT *find_hot_spot(int16_t x, int16_t y) const;

private:
    std::vector<HOT_SPOT> hot_spots;
};
