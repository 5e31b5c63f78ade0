/*
 * Holds a window's picture in a back buffer of 32-bit pixels and tracks the changed part as one
 * dirty rectangle. lock and mark_dirty widen that rectangle, and open and fade end in present;
 * lock gives pixels only after resize_back_buffer has succeeded. Two flags, for full screen and
 * for a window being created, are shared by all windows. A window with a section name can also
 * keep its placement in the preferences and read it back.
 */
#include "platform/qv_window.h"

#include "foundation/event_codes.h"
#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/preferences.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

bool full_screen_flag = false;
bool creating_window = false;

// A result code is the index into this table, so the order of the texts must follow the codes: 0
// is the success text, and the last of the 15 is code 14.
const char *const result_texts[] = {
    "Platform function completed OK",
    "Graphics function called before graphics opened",
    "Unable to allocate memory for image data",
    "Image function called with no image data",
    "Unbale to open a file from disk",
    "Unable to write data to file",
    "Unable to read data from file",
    "Unkown PCX file format",
    "Internal JPEG library error",
    "Unable to allocate pattern buffer",
    "Inavlid pattern",
    "Unable to allocate memory for back buffer",
    "Unable to open window",
    "Unable to open fullscreen mode",
    "Desktop is too small for requested window",
};

// A pixel of the fade: red, green and blue at p percent, opaque.
uint32_t scale_pixel(uint32_t value, int32_t percent)
{
    uint32_t out = 0xFF000000u;
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        // The division rounds down: a channel of 255 at 50 percent gives 12750 / 100 = 127. The
        // cap matters only above 100 percent, which would otherwise spill into the next channel.
        // The pixel's own alpha is dropped for the opaque one set above.
        uint32_t c = ((value >> shift) & 0xFFu) * static_cast<uint32_t>(percent) / 100;
        if (c > 255)
            c = 255;
        out |= c << shift;
    }
    return out;
}

} // namespace

const char *get_platform_result_text(int16_t code)
{
    // Codes outside the table, negative ones included, get an empty text and not a null pointer,
    // so the answer can be printed unchecked.
    if (code < 0 || code >= static_cast<int16_t>(sizeof(result_texts) / sizeof(result_texts[0])))
        return "";
    return result_texts[code];
}

bool is_full_screen()
{
    return full_screen_flag;
}

void set_full_screen_flag(bool full_screen)
{
    full_screen_flag = full_screen;
}

bool is_window_being_created()
{
    return creating_window;
}

void set_window_being_created(bool creating)
{
    creating_window = creating;
}

QV_WINDOW::QV_WINDOW()
{
    // The flag belongs to the program and not to this object, so constructing any window resets
    // it.
    full_screen_flag = false;
}

QV_WINDOW::~QV_WINDOW()
{
    // The window owns its section name, which must therefore come from new.
    delete section_name;
    section_name = nullptr;
    free_back_buffer();
}

uint32_t *QV_WINDOW::lock(const RECTANGLE &rectangle, int32_t mode, int16_t &stride)
{
    stride = row_stride;
    if (!back_buffer)
        return nullptr;
    // Kept inside the buffer, so that -1 only ever means that nothing is dirty.
    auto inside = [](int32_t value, int32_t size) {
        return static_cast<int16_t>(value < 0 ? 0 : (value >= size ? size - 1 : value));
    };
    // Two opposite corners are enough to take in the whole rectangle. In a buffer 640 wide, a left
    // of -5 counts as 0 and a right of 700 as 639.
    widen_dirty(inside(rectangle.left, client_width), inside(rectangle.top, client_height));
    widen_dirty(inside(rectangle.get_right(), client_width), inside(rectangle.get_bottom(), client_height));
    // The corner is tested unclamped, since the address below is built from it. The dirty
    // rectangle has been widened by now even when the answer is null.
    if (rectangle.left < 0 || rectangle.top < 0 || rectangle.left >= client_width ||
        rectangle.top >= client_height)
        return nullptr;
    // The stride counts pixels, not bytes: with a stride of 640, left 10 and top 2 lie 1290 pixels
    // into the buffer.
    return back_buffer + static_cast<int64_t>(row_stride) * rectangle.top + rectangle.left;
}

int16_t QV_WINDOW::open(int16_t width, int16_t height, uint8_t flags, int16_t minimum_height_limit,
                        int16_t maximum_height_limit, int16_t minimum_width_limit,
                        int16_t maximum_width_limit, uint8_t manual)
{
    CONTROL *control = get_control();
    if (!control)
        return platform_results::no_window;
    manual_present = manual;
    const int16_t index = control->add_window(this);
    // Without a place in the control's list no platform window is created, as create_window needs
    // the index.
    if (index == -1)
        return platform_results::no_window;
    const int16_t result = create_window(index, width, height, flags, minimum_height_limit,
                                         maximum_height_limit, minimum_width_limit, maximum_width_limit);
    // Without a back buffer this shows nothing.
    present();
    return result;
}

int16_t QV_WINDOW::resize_back_buffer(int16_t width, int16_t height)
{
    if (width <= 0 || height <= 0)
        return platform_results::no_back_buffer;
    // An unchanged size keeps the buffer, its pixels and the dirty rectangle, and asks for no full
    // redraw.
    if (back_buffer && width == image_width && height == image_height) {
        client_width = image_width = width;
        client_height = image_height = height;
        return platform_results::ok;
    }
    // This comes before the new sizes are set because it zeroes them. If the allocation below
    // fails, the client size stays 0 and mark_dirty refuses every point.
    free_back_buffer();
    row_stride = width;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    back_buffer = static_cast<uint32_t *>(std::calloc(pixels, 4));
    if (!back_buffer)
        return platform_results::no_back_buffer;
    full_redraw = 1;
    client_width = image_width = width;
    client_height = image_height = height;
    // The new buffer is all zero and nothing of it has been shown, so all of it becomes dirty: 640
    // by 480 gives 0, 0 to 639, 479.
    clear_dirty();
    widen_dirty(0, 0);
    widen_dirty(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
    // Drawers set the clip rectangle; one set for a larger buffer must not reach past
    // this one.
    const RECTANGLE &clip = get_clip_rectangle();
    if (clip.get_right() >= width || clip.get_bottom() >= height)
        set_clip_rectangle(clip);
    return platform_results::ok;
}

void QV_WINDOW::free_back_buffer()
{
    std::free(back_buffer);
    back_buffer = nullptr;
    row_stride = 0;
    client_width = client_height = 0;
    image_width = image_height = 0;
    clear_dirty();
}

bool QV_WINDOW::mark_dirty(int16_t x, int16_t y)
{
    if (x < 0 || y < 0 || x >= client_width || y >= client_height)
        return false;
    widen_dirty(x, y);
    return true;
}

void QV_WINDOW::widen_dirty(int16_t x, int16_t y)
{
    // Each side takes the new value when it is -1, meaning none yet, or when the point lies
    // further out. Points (10, 20) and (5, 30) give left 5, top 20, right 10, bottom 30. Both
    // edges are inclusive.
    dirty_left = dirty_left == -1 || x < dirty_left ? x : dirty_left;
    dirty_top = dirty_top == -1 || y < dirty_top ? y : dirty_top;
    dirty_right = dirty_right == -1 || x > dirty_right ? x : dirty_right;
    dirty_bottom = dirty_bottom == -1 || y > dirty_bottom ? y : dirty_bottom;
}

void QV_WINDOW::clear_dirty()
{
    dirty_left = dirty_right = dirty_top = dirty_bottom = -1;
}

void QV_WINDOW::get_dirty_rectangle(int16_t &left, int16_t &top, int16_t &right, int16_t &bottom) const
{
    left = dirty_left;
    top = dirty_top;
    right = dirty_right;
    bottom = dirty_bottom;
}

void QV_WINDOW::fade(int16_t steps)
{
    if (steps == 0 || !back_buffer)
        return;
    const size_t count = static_cast<size_t>(client_height) * static_cast<size_t>(row_stride);
    auto *copy = static_cast<uint32_t *>(std::malloc(count * 4));
    if (!copy)
        return;
    // Each step scales from this untouched copy. Scaling the buffer in place would add up the
    // rounding, and a picture once at 0 percent could not come back.
    std::memcpy(copy, back_buffer, count * 4);
    const int32_t n = steps < 0 ? -static_cast<int32_t>(steps) : steps;
    for (int32_t k = 0; k <= n; ++k) {
        // Positive steps fade in, negative ones fade out, and both ends are shown, so n steps
        // present n + 1 pictures. With 4 the percentages are 0, 25, 50, 75, 100; with -4 they run
        // the other way.
        const int32_t percent = steps > 0 ? 100 * k / n : 100 * (n - k) / n;
        // The window may lose its buffer while it is presented.
        if (!back_buffer)
            break;
        // Black stays as it is: only pixels of some other value are written.
        for (size_t i = 0; i < count; ++i)
            if (copy[i] != 0)
                back_buffer[i] = scale_pixel(copy[i], percent);
        // Every step changes pixels all over the picture, so the whole client area is marked again
        // before each present.
        widen_dirty(0, 0);
        widen_dirty(static_cast<int16_t>(client_width - 1), static_cast<int16_t>(client_height - 1));
        present();
    }
    std::free(copy);
}

void QV_WINDOW::save_placement()
{
    if (!section_name)
        return;
    const RAW_STRING &section = *section_name;
    write_bool_preference(section, RAW_STRING("Fullscreen"), full_screen_flag);
    // A full-screen or maximized window writes only its state. The position and size stored
    // earlier stay as they were, ready for the return to a normal window.
    if (full_screen_flag)
        return;
    const bool maximized = is_maximized();
    write_bool_preference(section, RAW_STRING("Maximized"), maximized);
    if (maximized || is_minimized())
        return;
    RECTANGLE rectangle;
    get_window_rectangle(rectangle);
    write_short_preference(section, RAW_STRING("X"), rectangle.left);
    write_short_preference(section, RAW_STRING("Y"), rectangle.top);
    write_short_preference(section, RAW_STRING("Width"), rectangle.width);
    write_short_preference(section, RAW_STRING("Height"), rectangle.height);
}

bool QV_WINDOW::load_placement(RECTANGLE &rectangle, bool &full_screen, bool &maximized)
{
    full_screen = false;
    maximized = false;
    if (!section_name)
        return false;
    const RAW_STRING &section = *section_name;
    int16_t x = 0, y = 0, width = 0, height = 0;
    // Reading stops at the first missing value, and rectangle is set only when all are there.
    // full_screen is read first, so it can be true although the answer is false, as when only that
    // flag was ever saved.
    if (!read_bool_preference(section, RAW_STRING("Fullscreen"), full_screen) ||
        !read_short_preference(section, RAW_STRING("X"), x) ||
        !read_short_preference(section, RAW_STRING("Y"), y) ||
        !read_short_preference(section, RAW_STRING("Width"), width) ||
        !read_short_preference(section, RAW_STRING("Height"), height) ||
        !read_bool_preference(section, RAW_STRING("Maximized"), maximized))
        return false;
    // The user's file names the client size: a size that is none counts as missing.
    if (width < 1 || height < 1)
        return false;
    rectangle = RECTANGLE(x, y, width, height);
    return true;
}

void QV_WINDOW::post_action(uint32_t code)
{
    pending_events.set_value(event_codes::action, TYPED_VALUE::construct_unsigned_long(code));
}

void QV_WINDOW::clear_typed_input()
{
    typed_character = 0;
    key_code = 0;
    modifiers = 0;
}

void QV_WINDOW::get_size_limits(int16_t &minimum_w, int16_t &minimum_h, int16_t &maximum_w,
                                int16_t &maximum_h) const
{
    minimum_w = minimum_width;
    minimum_h = minimum_height;
    maximum_w = maximum_width;
    maximum_h = maximum_height;
}

void QV_WINDOW::get_work_area(int16_t &width, int16_t &height) const
{
    width = work_area_width;
    height = work_area_height;
}

void close_and_unregister_window(QV_WINDOW *window)
{
    if (!window)
        return;
    // The window leaves the control's list before it is closed, and is closed even when there is
    // no control. The object itself is not deleted here.
    if (CONTROL *control = get_control())
        control->remove_window(window);
    window->close_window();
}
