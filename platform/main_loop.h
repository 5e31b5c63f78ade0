// The platform's half of every turn of the main loop: present the windows and handle
// what the system has queued for them. Long operations (a send in pieces) run it from
// inside themselves so that windows are updated and input handled while they are under way.
#pragma once

#include <cstdint>

class CONTROL;

// Only for the program's own application object; any other control is left alone.
void main_loop_step(CONTROL *control);
// Tests watch the steps that long operations run: the observer is called with the control
// at the start of every main_loop_step. Null removes it.
using MAIN_LOOP_STEP_OBSERVER = void (*)(CONTROL *control);
void set_main_loop_step_observer(MAIN_LOOP_STEP_OBSERVER observer);
// One platform pass; 0 when the control is not the program's own and nothing was done.
uint8_t message_pump(CONTROL *control);
// The application's step of the main loop (its run_step); the passes run from inside it
// are nested ones. False ends the loop.
bool run_application_step(CONTROL *control);

// Set by a pass that finds no window left; the main loop ends at its next check.
bool is_quit_pending();
void clear_quit_pending();
