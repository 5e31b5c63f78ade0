// The program's window seen as a drawable surface: a 32-bit back buffer that the
// primitives, the fonts and the widget tree draw into as into any IMAGE, with the dirty
// rectangle that every lock widens and presenting copies to the screen. The window also
// keeps the record of its input (pointer, buttons, wheel, typed character, key code,
// modifiers and a list of pending event properties), which its screen reads and clears
// once per step: the window itself only records.
#pragma once

#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "platform/image_base.h"
#include "platform/mouse_pointer.h"

#include <cstdint>

// Creation flags of a window.
namespace window_flags {
constexpr uint8_t windowed = 1;
constexpr uint8_t maximized = 2;
constexpr uint8_t full_screen = 4;
constexpr uint8_t restore_placement = 8;
// The requested mode wins over the saved one.
constexpr uint8_t requested_mode = 0x10;
} // namespace window_flags

// Platform result codes of the window operations (and the picture codes 1 to 10).
namespace platform_results {
constexpr int16_t ok = 0;
constexpr int16_t no_back_buffer = 11;
constexpr int16_t no_window = 12;
constexpr int16_t no_full_screen = 13;
constexpr int16_t desktop_too_small = 14;
} // namespace platform_results

// The fixed text of a platform result code; an empty text for a code without one.
const char *get_platform_result_text(int16_t code);

// Modifier bits of the input record.
namespace modifier_bits {
constexpr uint8_t shift = 1;
constexpr uint8_t control = 2;
constexpr uint8_t alt = 4;
} // namespace modifier_bits

// MOUSE_BUTTON_STATE bits.
namespace mouse_buttons {
constexpr uint32_t left = 1;
constexpr uint32_t right = 2;
constexpr uint32_t middle = 4;
} // namespace mouse_buttons

// The window's record of the mouse.
struct MOUSE_STATE : MOUSE_POINTER_HOLDER
{
    // Client coordinates of the last position; -1, -1 once the mouse has left.
    int16_t x = 0;
    int16_t y = 0;
    uint32_t buttons = 0;
    // The running total of wheel steps, forward positive.
    int32_t wheel = 0;
    // Shift and Control as they were at the last button or wheel message.
    uint8_t button_modifiers = 0;
    // A reader that finds it set clears the buttons let go before it read them, and the
    // byte.
    uint8_t release = 0;
    // Buttons pressed since the screen last read the record.
    uint32_t unread_presses = 0;
    // Those of them let go before the screen read the record: a press and its release
    // within one step are seen held once, then up, so that a quick click still counts.
    uint32_t late_releases = 0;
};

class QV_WINDOW : public IMAGE_BASE
{
public:
    QV_WINDOW();
    ~QV_WINDOW() override;

    // The back buffer follows the window: these change nothing.
    void create(int16_t width, int16_t height, COLOUR colour) override {}
    void set_size(int16_t width, int16_t height) override {}
    void release() override {}
    int16_t get_width() const override { return image_width; }
    int16_t get_height() const override { return image_height; }
    // Widens the dirty rectangle by the rectangle's first and last pixels, kept inside
    // the buffer, whatever the mode; none without a back buffer.
    uint32_t *lock(const RECTANGLE &rectangle, int32_t mode, int16_t &stride) override;
    void unlock() override {}

    // Flags as window_flags. A platform result code.
    virtual int16_t create_window(int16_t index, int16_t width, int16_t height, uint8_t flags,
                                  int16_t minimum_height, int16_t maximum_height, int16_t minimum_width,
                                  int16_t maximum_width) = 0;
    virtual void close_window() = 0;
    // Shows the dirty rectangle and clears it.
    virtual void present() = 0;
    virtual void set_title(const RAW_STRING &text) = 0;
    // Left and top of the outer window on the desktop, width and height of the client area.
    virtual void get_window_rectangle(RECTANGLE &rectangle) = 0;
    virtual bool is_maximized() = 0;
    virtual bool is_minimized() = 0;
    virtual void blit(int16_t left, int16_t top, int16_t right, int16_t bottom) = 0;
    // The presents made between these reach the screen together, when the group ends:
    // a frame presented piece by piece shows once, whole.
    virtual void begin_present_group() {}
    virtual void end_present_group() {}

    // Joins the application object's window list and creates the window; it is presented
    // even after a failure. A platform result code (12 without an application object).
    int16_t open(int16_t width, int16_t height, uint8_t flags, int16_t minimum_height, int16_t maximum_height,
                 int16_t minimum_width, int16_t maximum_width, uint8_t manual_present);
    // 0, or 11 when no buffer could be had (the window is then left without one).
    int16_t resize_back_buffer(int16_t width, int16_t height);
    // False for a point outside the buffer.
    bool mark_dirty(int16_t x, int16_t y);
    // Fades the picture in (steps above 0) or out (below 0), one presented frame a step.
    void fade(int16_t steps);
    void save_placement();
    // True when all six saved values were there and the saved size is a size.
    bool load_placement(RECTANGLE &rectangle, bool &full_screen, bool &maximized);
    // Stored under 'actn' in the pending-event list, replacing a pending one.
    void post_action(uint32_t code);

    // The input record, which the screen reads and clears.
    MOUSE_STATE &get_mouse_state() { return mouse; }
    uint8_t get_typed_character() const { return typed_character; }
    uint32_t get_key_code() const { return key_code; }
    uint8_t get_modifier_bits() const { return modifiers; }
    void clear_typed_input();
    PROPERTY_LIST &get_pending_events() { return pending_events; }

    const uint32_t *get_back_buffer() const { return back_buffer; }
    int16_t get_row_stride() const { return row_stride; }
    // Null before the first creation.
    const RAW_STRING *get_section_name() const { return section_name; }
    bool needs_full_redraw() const { return full_redraw != 0; }
    void clear_full_redraw() { full_redraw = 0; }
    uint8_t get_screen_byte() const { return screen_byte; }
    void set_screen_byte(uint8_t screen) { screen_byte = screen; }
    bool is_size_change_allowed() const { return size_change_allowed != 0; }
    virtual void set_size_change_allowed(bool allowed) { size_change_allowed = allowed ? 1 : 0; }
    bool is_manual_present() const { return manual_present != 0; }
    void set_manual_present(bool manual) { manual_present = manual ? 1 : 0; }
    // Left, right, top and bottom; all -1 when nothing is dirty.
    void get_dirty_rectangle(int16_t &left, int16_t &top, int16_t &right, int16_t &bottom) const;
    int16_t get_client_width() const { return client_width; }
    int16_t get_client_height() const { return client_height; }
    void get_size_limits(int16_t &minimum_width, int16_t &minimum_height, int16_t &maximum_width,
                         int16_t &maximum_height) const;
    void get_work_area(int16_t &width, int16_t &height) const;

protected:
    // Widens the dirty rectangle by one point; the caller keeps it inside the buffer.
    void widen_dirty(int16_t x, int16_t y);
    void clear_dirty();
    // Frees the back buffer; the window then has no pixels.
    void free_back_buffer();

    MOUSE_STATE mouse;
    uint8_t typed_character = 0;
    uint32_t key_code = 0;
    uint8_t modifiers = 0;
    PROPERTY_LIST pending_events;
    uint32_t *back_buffer = nullptr;
    RAW_STRING *section_name = nullptr;
    uint8_t full_redraw = 0;
    int16_t row_stride = 0;
    uint8_t screen_byte = 0;
    uint8_t size_change_allowed = 1;
    int16_t dirty_left = -1;
    int16_t dirty_right = -1;
    int16_t dirty_top = -1;
    int16_t dirty_bottom = -1;
    int16_t client_width = 0;
    int16_t client_height = 0;
    int16_t minimum_width = -1;
    int16_t minimum_height = -1;
    int16_t maximum_width = -1;
    int16_t maximum_height = -1;
    int16_t frame_height = 0;
    int16_t frame_width = 0;
    int16_t caption_height = 0;
    int16_t work_area_width = 0;
    int16_t work_area_height = 0;
    int16_t image_width = 0;
    int16_t image_height = 0;
    uint8_t manual_present = 0;
};

// The application object's window list loses the window (when there is an application
// object), then the window is closed. Its owner calls this before deleting it.
void close_and_unregister_window(QV_WINDOW *window);

// The process-wide state of the windows, set by the platform window.
// True while the display shows a window full screen.
bool is_full_screen();
void set_full_screen_flag(bool full_screen);
// True while a window is being created: the message pump, painting and the full-screen
// switch on activation wait for it.
bool is_window_being_created();
void set_window_being_created(bool creating);
