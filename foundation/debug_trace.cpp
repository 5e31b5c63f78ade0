/*
 * Accepts trace texts and discards them, so calls change nothing.
 */
#include "foundation/debug_trace.h"

void debug_trace(const RAW_STRING &text)
{
    (void)text;
}

void debug_trace(const char *text)
{
    (void)text;
}
