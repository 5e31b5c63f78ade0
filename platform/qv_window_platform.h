// The program's window on this system: a host window, windowed or full screen, whose
// placement is kept in the preferences and whose messages become the window's input
// record.
#pragma once

#include "platform/qv_window.h"

#include <cstdint>

namespace host {
struct WINDOW;
struct WINDOW_MESSAGE;
} // namespace host

class QV_WINDOW_PLATFORM : public QV_WINDOW
{
public:
    QV_WINDOW_PLATFORM() = default;
    // Closes a host window its owner left open, so that no message can reach the object
    // after it is gone.
    ~QV_WINDOW_PLATFORM() override;

    int16_t create_window(int16_t index, int16_t width, int16_t height, uint8_t flags, int16_t minimum_height,
                          int16_t maximum_height, int16_t minimum_width, int16_t maximum_width) override;
    void close_window() override;
    void present() override;
    // An empty text changes nothing.
    void set_title(const RAW_STRING &text) override;
    void get_window_rectangle(RECTANGLE &rectangle) override;
    bool is_maximized() override;
    bool is_minimized() override;
    // Nothing when any argument is -1 or there is no back buffer.
    void blit(int16_t left, int16_t top, int16_t right, int16_t bottom) override;
    void begin_present_group() override;
    void end_present_group() override;
    // The host window takes the limits that go with it.
    void set_size_change_allowed(bool allowed) override;

    // One message of the host window; true when it was handled.
    bool handle_window_message(const host::WINDOW_MESSAGE &message);

    // Null while no host window exists.
    host::WINDOW *get_handle() const { return handle; }
    // The flags the last creation went by, after the saved placement had its say.
    uint8_t get_creation_flags() const { return creation_flags; }

private:
    // The size limits of the window as the host applies them to the client area.
    void apply_size_limits();
    void clamp_window_rectangle(RECTANGLE &rectangle, bool move) const;
    void paint();
    void close_requested();
    void activate(bool active);

    host::WINDOW *handle = nullptr;
    uint8_t creation_flags = 0;
};

// A window object without a host window yet.
QV_WINDOW_PLATFORM *create_platform_window();
// The window of the host's messages; the owner is the window object the host window was
// made for.
bool window_procedure(void *owner, const host::WINDOW_MESSAGE &message);
// The program key code of a virtual-key code (0 for any key without one).
uint32_t translate_key(int32_t virtual_key);
// The host window activated last, or null.
host::WINDOW *get_active_window_handle();
