// The user interface's resources: the pictures and texts of the skins and layouts, found
// by name and cached under the symbols of their names.
#pragma once

// Drops every cached image, property and XML entry kept for layouts.
void release_layout_caches();
