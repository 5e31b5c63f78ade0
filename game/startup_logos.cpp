#include "game/startup_logos.h"

bool show_startup_logos()
{
    // The logos are drawn into the first window; without a window layer there is
    // nothing to show them in, so the sequence is over at once.
    return false;
}
