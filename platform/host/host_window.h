// The host layer's windows over SDL: one SDL window each, with a renderer and one
// streaming 32-bit texture that a present fills from the program's back buffer, and the
// pump that turns SDL's events into the window messages the platform layer records.
// Plain C++ with no game types, like host.h.
#pragma once

#include <cstdint>

namespace host {

// The keys as virtual-key codes, the neutral key identity the platform layer translates:
// letters and digits are their upper-case characters; every other key is 0.
namespace virtual_keys {
constexpr int32_t back = 0x08;
constexpr int32_t tab = 0x09;
constexpr int32_t return_key = 0x0D;
constexpr int32_t escape = 0x1B;
constexpr int32_t prior = 0x21;
constexpr int32_t next = 0x22;
constexpr int32_t end = 0x23;
constexpr int32_t home = 0x24;
constexpr int32_t left = 0x25;
constexpr int32_t up = 0x26;
constexpr int32_t right = 0x27;
constexpr int32_t down = 0x28;
constexpr int32_t insert = 0x2D;
constexpr int32_t delete_key = 0x2E;
constexpr int32_t numpad_0 = 0x60; // to numpad 9 at 0x69
constexpr int32_t multiply = 0x6A;
constexpr int32_t add = 0x6B;
constexpr int32_t subtract = 0x6D;
constexpr int32_t decimal = 0x6E;
constexpr int32_t divide = 0x6F;
constexpr int32_t f1 = 0x70; // to F12 at 0x7B
constexpr int32_t num_lock = 0x90;
} // namespace virtual_keys

enum class WINDOW_MESSAGE_KIND : uint8_t
{
    moved,
    // first, second: the new client size (never sent while full screen).
    resized,
    minimized,
    // first: 1 activated, 0 deactivated.
    activated,
    // The window's picture must be shown again.
    exposed,
    close_requested,
    // first: the virtual-key code.
    key_down,
    // first: a Windows-1252 character; Control and a letter give 1 to 26, Backspace,
    // Tab, Return and Escape 8, 9, 13 and 27.
    character,
    // first, second: the position in the back buffer's pixels.
    mouse_moved,
    // first: 0 left, 1 right, 2 middle.
    button_down,
    button_up,
    // first: the turn in units of 120 a notch, forward positive.
    wheel,
    mouse_left,
};

struct WINDOW_MESSAGE
{
    WINDOW_MESSAGE_KIND kind = WINDOW_MESSAGE_KIND::moved;
    int32_t first = 0;
    int32_t second = 0;
};

// Receives every message for a window with the owner it was created with; answers
// whether the message was handled.
using WINDOW_MESSAGE_HANDLER = bool (*)(void *owner, const WINDOW_MESSAGE &message);
void set_window_message_handler(WINDOW_MESSAGE_HANDLER handler);

struct WINDOW;

// SDL's video part, started on first use; false when there is no display to open.
bool start_video();
// Changes whenever SDL's video part starts: what SDL made in an earlier run (cursors)
// went when that run stopped.
uint32_t get_video_session();
// The first display's usable area (its size when it has no task bars).
bool get_work_area(int32_t &width, int32_t &height);
// The window manager's borders of a window: left and right, bottom, and top with the
// title bar; all 0 while they are not known (before the window is first shown, or on a
// system that does not tell).
struct FRAME_SIZES
{
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};
void get_frame_sizes(const WINDOW *window, FRAME_SIZES &sizes);

// A hidden window with its client area at (x, y) and of that size; the caption is
// Windows-1252. Null when SDL could not make it.
WINDOW *create_window(const char *caption, int32_t x, int32_t y, int32_t width, int32_t height,
                      bool resizable, void *owner);
// For a window made again in another mode: hidden, out of full screen and restored, then
// given the new border and moved, nothing repainted.
void restyle_window(WINDOW *window, bool resizable, int32_t x, int32_t y, int32_t width, int32_t height);
void show_window(WINDOW *window, bool maximized);
void minimize_window(WINDOW *window);
// Desktop full screen, without a change of display mode: the back buffer keeps its size
// and is scaled to the display with bars. False when SDL did not make it full screen.
bool set_full_screen(WINDOW *window, bool full_screen);
// Client sizes; a limit of 0 or less is none.
void set_size_limits(WINDOW *window, int32_t minimum_width, int32_t minimum_height, int32_t maximum_width,
                     int32_t maximum_height);
void get_size_limits(const WINDOW *window, int32_t &minimum_width, int32_t &minimum_height,
                     int32_t &maximum_width, int32_t &maximum_height);
void get_client_size(const WINDOW *window, int32_t &width, int32_t &height);
void get_client_position(const WINDOW *window, int32_t &x, int32_t &y);
bool is_maximized(const WINDOW *window);
bool is_minimized(const WINDOW *window);
bool is_full_screen(const WINDOW *window);
void set_window_title(WINDOW *window, const char *caption);
// Shows the part left..right, top..bottom (inclusive) of the buffer; only what lies
// inside the buffer is taken. False when nothing could be shown.
bool present_window(WINDOW *window, const uint32_t *pixels, int32_t stride, int32_t width, int32_t height,
                    int32_t left, int32_t top, int32_t right, int32_t bottom);
void destroy_window(WINDOW *window);
// While held, a present that comes within a few milliseconds of the window's last flip
// takes the picture in and leaves the flip for later; flush_windows flips what was left.
// Presents made while not held flip at once, as do those after a long enough gap.
void hold_close_flips(bool held);
void flush_windows();
// Between a begin and its end every present only takes its picture in; the end of the
// outermost group flips what was left.
void group_flips(bool begin);

// Shift 1, Control 2, Alt 4, from SDL's keyboard state.
uint8_t get_modifier_bits();
// Hands at most limit waiting events to the handler; answers how many were taken.
int32_t pump_window_messages(int32_t limit);

// What the tests look at: SDL's id of the window (the events they push name it), the
// buffer rectangle the last present updated (all -1 before any), how often the window
// was flipped to the screen, and every present.
uint32_t get_window_id(const WINDOW *window);
void get_last_update(const WINDOW *window, int32_t &left, int32_t &top, int32_t &right, int32_t &bottom);
uint32_t get_flip_count(const WINDOW *window);
using PRESENT_OBSERVER = void (*)(const WINDOW *window, const uint32_t *pixels, int32_t stride,
                                  void *context);
// Null removes it.
void set_present_observer(PRESENT_OBSERVER observer, void *context);

} // namespace host
