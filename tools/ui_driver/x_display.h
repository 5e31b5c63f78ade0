// The scripted player's hands and eyes on its X display: the window a program shows
// (found by the program's id in _NET_WM_PID), the pointer moved, pressed and dragged and
// keys typed through the XTest extension, and the whole screen written as a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

struct WINDOW_PLACE
{
    uint64_t window = 0;
    int32_t left = 0; // on the root window
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class X_DISPLAY
{
public:
    X_DISPLAY() = default;
    ~X_DISPLAY();
    X_DISPLAY(const X_DISPLAY &) = delete;
    X_DISPLAY &operator=(const X_DISPLAY &) = delete;

    // False (with the reason) without the display or its XTest extension.
    bool open(const std::string &name, std::string &failure);
    void close();
    _XDisplay *get_handle() const { return display; }

    // The shown top-level window of the process; false while it has none.
    bool find_window(int32_t pid, WINDOW_PLACE &place);
    // A shown box (a window of the dialog type) whose title holds the text; any box with
    // an empty text.
    bool find_box(const std::string &title, WINDOW_PLACE &place);
    // Raised above the others and given the keyboard.
    void bring_forward(const WINDOW_PLACE &place);
    // Asked to close, as a window manager asks when its close button is pressed
    // (WM_DELETE_WINDOW); false when the display cannot send it.
    bool ask_to_close(const WINDOW_PLACE &place);

    // Root-window positions.
    void move(int32_t x, int32_t y);
    void click(int32_t x, int32_t y, int32_t count);
    void drag(int32_t from_x, int32_t from_y, int32_t to_x, int32_t to_y);
    // Each character of the text (printable ASCII) as its key, shifted where it asks.
    bool type(const std::string &text, std::string &failure);
    // An X key name ("Return", "Escape", "F5").
    bool press_key(const std::string &name, std::string &failure);

    // The root window as an RGB PNG.
    bool capture(const std::string &path, std::string &failure);

private:
    void press_code(uint32_t keycode, bool shifted);
    _XDisplay *display = nullptr;
};
