// A screen whose widgets a test makes before the screen is shown: they wait in a holder
// and take their places when the screen builds its contents in code.
#pragma once

#include "screen_framework/screen.h"
#include "widgets/boxes.h"

class STAGED_SCREEN : public SCREEN
{
public:
    using SCREEN::SCREEN;

    // The screen owns the widget from now on; once it is built the widget joins it at once.
    void stage(WIDGET *widget)
    {
        if (is_initialised())
            add_child(widget, true, -1);
        else
            staged.add_child(widget, false, -1);
    }
    void build_contents() override
    {
        while (staged.count_children() > 0) {
            WIDGET *widget = staged.get_child(0);
            staged.remove_child(0, false);
            add_child(widget, true, -1);
        }
    }

private:
    GROUP_BOX staged;
};
