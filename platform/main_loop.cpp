#include "platform/main_loop.h"

#include "platform/control.h"

void main_loop_step(CONTROL *control)
{
    // There are no windows or input queue yet, so a step has nothing to do.
    (void)control;
}
