// Pictures of what the tests drew, for a person to look at: a surface written as a PNG
// file. A copy also goes to the folder BW4_TEST_PICTURES names, when it is set, because
// the test's own temporary folder goes with the test.
#pragma once

#include <filesystem>

class IMAGE_BASE;

// True when the file was written; the surface's 0xAARRGGBB pixels become RGBA.
bool write_png(const std::filesystem::path &file, IMAGE_BASE &surface);
