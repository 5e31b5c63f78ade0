// The four pictures of a skinned widget (normal, under the mouse, pressed, disabled),
// kept in one process-wide list of sets.
#pragma once

// Releases the four images of every cached set and marks each set unloaded.
void release_cached_images();
