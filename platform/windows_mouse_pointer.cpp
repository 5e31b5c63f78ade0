/*
 * Builds one host cursor per pointer role and registers it under the role's index.
 * set_up_mouse_pointers asks once whether picture cursors can be used, and that answer picks the
 * constructor for the whole table. The picture constructor imports the PNG into a 32 by 32 image,
 * lets make_cursor_bitmaps copy the pixels and find the hot spot, and passes both to
 * host::create_cursor. Where a step fails, null pixels are passed and the system cursor stands in.
 * Each object owns its cursor and destroys it in the destructor.
 */
#include "platform/windows_mouse_pointer.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "platform/image.h"
#include "platform/machine_facts.h"
#include "platform/png_importer.h"

#include <new>

namespace {

// Alpha from which a pixel is taken as the point of the pointer.
constexpr int32_t opaque_enough = 200;

struct ROLE
{
    const char *picture;
    int32_t resource;
    host::SYSTEM_CURSOR system_cursor;
};

// Indexed by role. Resources 104 and 12345 are no cursor resources, so the I-beam and the
// wait cursor are the system's wherever the pictures are not used.
const ROLE roles[] = {
    {"system", 101, host::SYSTEM_CURSOR::arrow},    {"clickable", 103, host::SYSTEM_CURSOR::arrow},
    {"clicked", 103, host::SYSTEM_CURSOR::arrow},   {"draggable", 103, host::SYSTEM_CURSOR::arrow},
    {"dragging", 103, host::SYSTEM_CURSOR::arrow},  {"editable", 103, host::SYSTEM_CURSOR::arrow},
    {"editing", 12345, host::SYSTEM_CURSOR::i_beam}, {"busy", 104, host::SYSTEM_CURSOR::wait},
};

} // namespace

WINDOWS_MOUSE_POINTER::WINDOWS_MOUSE_POINTER(void *, int32_t, host::SYSTEM_CURSOR system_cursor)
    : cursor(host::create_cursor(nullptr, 0, 0, system_cursor))
{
}

WINDOWS_MOUSE_POINTER::WINDOWS_MOUSE_POINTER(const char *picture_name, host::SYSTEM_CURSOR system_cursor)
{
    FOLDER folder(FOLDER::qvos_data_folder);
    // Only the pointers' own folder: a picture of the name elsewhere is no pointer.
    bool found = folder.enter_subfolder("graphics") && folder.enter_subfolder("cursors");
    IMAGE image;
    image.create(host::cursor_side, host::cursor_side, COLOUR(0xFF000000u));
    const PROPERTY_LIST no_properties;
    found = found && IMAGE_IMPORTER_PNG().import(folder, FILE_NAME(picture_name), image, 1, no_properties);
    // Zeroed, because make_cursor_bitmaps writes only the picture's own area: what lies beyond a
    // smaller picture must stay transparent.
    uint32_t colour[host::cursor_side * host::cursor_side] = {};
    // make_cursor_bitmaps has to run before create_cursor, as it sets hot_x and hot_y. If it is
    // not reached, the hot spot keeps its default (6, 6).
    if (found && make_cursor_bitmaps(image, colour))
        cursor = host::create_cursor(colour, hot_x, hot_y, system_cursor);
    else
        cursor = host::create_cursor(nullptr, 0, 0, system_cursor);
}

WINDOWS_MOUSE_POINTER::~WINDOWS_MOUSE_POINTER()
{
    host::destroy_cursor(cursor);
    cursor = nullptr;
}

void WINDOWS_MOUSE_POINTER::show()
{
    if (cursor)
        host::show_cursor(cursor);
}

void WINDOWS_MOUSE_POINTER::hide()
{
    host::hide_cursor();
}

bool WINDOWS_MOUSE_POINTER::make_cursor_bitmaps(IMAGE_BASE &image, uint32_t *colour)
{
    width = image.get_width() < host::cursor_side ? image.get_width() : static_cast<int16_t>(host::cursor_side);
    height = image.get_height() < host::cursor_side ? image.get_height() : static_cast<int16_t>(host::cursor_side);
    int16_t stride = 0;
    const uint32_t *pixels = image.lock(RECTANGLE(0, 0, width, height), 1, stride);
    if (!pixels) {
        // The unlock is paired with the lock even when the lock gave no pixels, as SURFACE_LOCK
        // does.
        image.unlock();
        return false;
    }
    hot_x = hot_y = 0;
    uint32_t highest = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t pixel = pixels[static_cast<int64_t>(y) * stride + x];
            colour[y * host::cursor_side + x] = pixel;
            const uint32_t alpha = pixel >> 24;
            // The comparison is strict, so the first of equal alphas wins, and once highest
            // reaches 200 the hot spot is fixed while the copying goes on. Alphas 90, 150, 210,
            // 255 in reading order move it to 150 and then to 210; 255 is ignored.
            if (alpha > highest && highest < opaque_enough) {
                hot_x = static_cast<int16_t>(x);
                hot_y = static_cast<int16_t>(y);
                highest = alpha;
            }
        }
    image.unlock();
    return true;
}

void set_up_mouse_pointers()
{
    const bool pictures = is_os_feature_available(nullptr, os_version_running);
    for (int32_t role = 0; role < static_cast<int32_t>(sizeof(roles) / sizeof(roles[0])); ++role) {
        const ROLE &r = roles[role];
        MOUSE_POINTER *pointer = pictures ? new (std::nothrow) WINDOWS_MOUSE_POINTER(r.picture, r.system_cursor)
                                          : new (std::nothrow) WINDOWS_MOUSE_POINTER(nullptr, r.resource, r.system_cursor);
        register_mouse_pointer(role, pointer);
    }
}
