// The base of the screens whose widget tree comes wholly from a layout: 'file' always
// answers the screen's own layout name, which is never stored among its properties, so a
// rebuild that empties them loads the same layout again. A layout that yields no widgets
// leaves the screen to build its menus and contents in code.
#pragma once

#include "game_screens/global_screen.h"

class XML_BASED_SCREEN : public GLOBAL_SCREEN
{
public:
    explicit XML_BASED_SCREEN(uint32_t screen_id) : GLOBAL_SCREEN(screen_id) {}

    // The layout under "screens/".
    virtual void get_layout_name(TYPED_VALUE &value) const = 0;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
};
