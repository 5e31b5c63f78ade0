// Given each character cell (x, y, width, height) while a text is drawn; true keeps the
// cell's glyph from being painted.
#pragma once

#include <cstdint>

using FONT_CELL_CALLBACK = bool (*)(int16_t x, int16_t y, int16_t width, int16_t height);
