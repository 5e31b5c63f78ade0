// One step of the main loop, run from inside long operations (a send in pieces) so that
// windows are updated and input handled while they are under way.
#pragma once

class CONTROL;

// Only for the program's own application object; any other control is left alone.
void main_loop_step(CONTROL *control);
