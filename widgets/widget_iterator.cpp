#include "widgets/widget_iterator.h"

#include "widgets/container.h"

bool WIDGET_FINDER::visit(WIDGET &widget)
{
    if (widget.get_id() != id)
        return false;
    found = &widget;
    return true;
}

bool CONTAINER_FINDER::visit(WIDGET &widget)
{
    if (widget.get_id() != id || !dynamic_cast<CONTAINER *>(&widget))
        return false;
    found = &widget;
    return true;
}

bool NEXT_WIDGET_FINDER::visit(WIDGET &widget)
{
    if (!widget.has_flags(mask))
        return false;
    if (passed_start) {
        found = &widget;
        return true;
    }
    // The first candidate is kept for the wrap past the last one.
    if (!found)
        found = &widget;
    if (&widget == start)
        passed_start = true;
    return false;
}
