// The trace of diagnostics meant for a developer only: texts that name a class and an
// operation (a refused move of a person, for instance). Nothing is shown or kept, so a
// refusal a player could never act on never interrupts the game.
#pragma once

class RAW_STRING;

// Takes a finished text and does nothing with it.
void debug_trace(const RAW_STRING &text);
void debug_trace(const char *text);
// Whether a trace is kept at all: a caller that must compose its text from records first
// (names, numbers) asks, and spares the work while nothing keeps it.
inline bool is_debug_trace_on()
{
    return false;
}
