/*
 * Empties an event type; its destructor runs the same code.
 */
#include "match/event_type.h"

void EVENT_TYPE::clear()
{
    texts.clear(true, true);
    b0 = silent = b2 = flash = lead_in = b5 = b6 = b7 = 0;
    total_weight = 0;
}
