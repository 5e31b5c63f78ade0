/*
 * Answers file_key through the derived screen's get_layout_name and hands other keys to
 * GLOBAL_SCREEN.
 */
#include "game_screens/xml_based_screen.h"

#include "foundation/typed_value.h"

bool XML_BASED_SCREEN::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        get_layout_name(value);
        return true;
    }
    return GLOBAL_SCREEN::get_property(key, value);
}
