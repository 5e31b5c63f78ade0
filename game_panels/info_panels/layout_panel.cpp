/*
 * Carries a panel's children along by the same offset whenever setting a property moves the
 * panel's own corner.
 */
#include "game_panels/info_panels/layout_panel.h"

bool LAYOUT_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    const int32_t x = get_x();
    const int32_t y = get_y();
    const bool handled = CONTAINER::set_property(key, value);
    const int32_t dx = get_x() - x;
    const int32_t dy = get_y() - y;
    if (dx == 0 && dy == 0)
        return handled;
    // Each child carries its own descendants along.
    for (int32_t i = 0; i < count_children(); ++i) {
        WIDGET *child = get_child(i);
        RECTANGLE r = child->get_rectangle();
        // If the panel goes from x 10 to 25, dx is 15 and a child at 40 moves to 55.
        r.left = int16_t(r.left + dx);
        r.top = int16_t(r.top + dy);
        child->set_layout_rectangle(r);
    }
    return handled;
}
