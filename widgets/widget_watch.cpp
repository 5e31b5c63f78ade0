#include "widgets/widget_watch.h"

namespace {

// The watches alive, newest first.
WIDGET_WATCH *&first_watch()
{
    static WIDGET_WATCH *first = nullptr;
    return first;
}

} // namespace

WIDGET_WATCH::WIDGET_WATCH(WIDGET *widget) : watched(widget)
{
    WIDGET_WATCH *&first = first_watch();
    next = first;
    if (first)
        first->previous = this;
    first = this;
}

WIDGET_WATCH::~WIDGET_WATCH()
{
    if (previous)
        previous->next = next;
    else
        first_watch() = next;
    if (next)
        next->previous = previous;
}

void WIDGET_WATCH::widget_gone(const WIDGET *widget)
{
    for (WIDGET_WATCH *watch = first_watch(); watch; watch = watch->next)
        if (watch->watched == widget)
            watch->watched = nullptr;
}
