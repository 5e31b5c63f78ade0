#include "widgets/clickable_text.h"

void CLICKABLE_TEXT::add_hot_spot(const RECTANGLE &rectangle, const PROPERTY_LIST &properties)
{
    hot_spots.push_back({rectangle, properties});
}

const HOT_SPOT *CLICKABLE_TEXT::find_hot_spot(int16_t x, int16_t y) const
{
    for (const HOT_SPOT &spot : hot_spots) {
        const RECTANGLE &r = spot.rectangle;
        if (x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height)
            return &spot;
    }
    return nullptr;
}
