// The mouse pointers of the roles: each a cursor made from a small picture with
// transparency (its hot spot found in the picture), or from the program's cursor
// resources, with one of the system's standard cursors when that fails.
#pragma once

#include "platform/host/host_cursor.h"
#include "platform/mouse_pointer.h"

#include <cstdint>

class IMAGE_BASE;

class WINDOWS_MOUSE_POINTER : public MOUSE_POINTER
{
public:
    // From the program's cursor resource of that id: this program carries none, so the
    // system cursor. Size 32 by 32, hot spot (6, 6).
    WINDOWS_MOUSE_POINTER(void *instance, int32_t resource_id, host::SYSTEM_CURSOR system_cursor);
    // From the ".png" picture of that name in "graphics/cursors" of the platform's data
    // folder; the system cursor when it cannot be read or made into a cursor.
    WINDOWS_MOUSE_POINTER(const char *picture_name, host::SYSTEM_CURSOR system_cursor);
    ~WINDOWS_MOUSE_POINTER() override;

    // Nothing without a cursor.
    void show() override;
    void hide() override;
    void get_hot_spot(POINT &hot_spot) const override { hot_spot = POINT(hot_x, hot_y); }
    void get_size(POINT &size) const override { size = POINT(width, height); }

    // Null only when none could be had.
    const host::CURSOR *get_cursor() const { return cursor; }

    // The picture's top-left 32 by 32 pixels into the cursor's colour pixels (32 by 32,
    // rows 32 apart, left clear beyond the picture), the pointer's size (the picture's,
    // at most 32 each) and the hot spot: the first pixel in reading order whose alpha is
    // 200 or more, else the first of the highest alpha, (0, 0) when all are clear. False
    // when the picture cannot be locked.
    bool make_cursor_bitmaps(IMAGE_BASE &image, uint32_t *colour);

private:
    host::CURSOR *cursor = nullptr;
    int16_t width = 32;
    int16_t height = 32;
    int16_t hot_x = 6;
    int16_t hot_y = 6;
};

// Builds the pointer of every role, from the pictures where the system shows them, and
// registers each under its role. Called once, as the application object's kernel is built.
void set_up_mouse_pointers();
