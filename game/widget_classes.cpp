#include "game/widget_classes.h"

void register_widget_classes()
{
    // Each game widget class adds its record here as the widget classes arrive; there
    // is none to register before the widget toolkit exists.
}
