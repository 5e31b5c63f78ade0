#include "screen_framework/resources.h"

void release_layout_caches()
{
    // Layouts cache nothing until they are read from their files.
}
