// The mouse cursors over SDL: a colour cursor made from a 32 by 32 picture with its hot
// spot, or one of the system's arrow, I-beam and wait cursors. SDL's cursors live only
// while its video part runs, and that part starts with the first window and stops with
// the last; so a cursor keeps what it was asked for and SDL makes it when it is shown,
// again after each restart. Plain C++ with no game types, like host.h.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

enum class SYSTEM_CURSOR : uint8_t
{
    arrow,
    i_beam,
    wait,
};

// The side of a cursor picture.
constexpr int32_t cursor_side = 32;

struct CURSOR;

// A cursor of the picture (32 by 32 pixels 0xAARRGGBB, rows 32 apart) with its hot spot;
// the system cursor stands in when the picture's cannot be made. Without pixels, the
// system cursor alone. Null only when there is no memory.
CURSOR *create_cursor(const uint32_t *pixels, int32_t hot_x, int32_t hot_y, SYSTEM_CURSOR fallback);
void destroy_cursor(CURSOR *cursor);
// Makes it the visible cursor; false, with the shown cursor unchanged, when SDL makes
// neither the picture's cursor nor the system one (its offscreen driver makes none).
bool show_cursor(CURSOR *cursor);
void hide_cursor();

// What a cursor was asked to be, for the tests.
struct CURSOR_REQUEST
{
    // Empty without a picture.
    std::vector<uint32_t> pixels;
    int32_t hot_x = 0;
    int32_t hot_y = 0;
    SYSTEM_CURSOR fallback = SYSTEM_CURSOR::arrow;
};
void get_cursor_request(const CURSOR *cursor, CURSOR_REQUEST &request);
// The cursor last given to show_cursor, shown or not; null after hide_cursor, and once
// it is destroyed.
const CURSOR *get_requested_cursor();

} // namespace host
