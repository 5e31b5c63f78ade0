#include "widgets/state_image_set.h"

void release_cached_images()
{
    // No set has loaded an image before skinned widgets exist.
}
