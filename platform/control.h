// The application object: one per program, the first base of the kernel. It carries
// the application's name, refuses a second running copy of the program, keeps the
// list of the program's open windows, and its run step is the application's work.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>

class QV_WINDOW;

class CONTROL
{
public:
    explicit CONTROL(const char *application_name);
    virtual ~CONTROL();
    CONTROL(const CONTROL &) = delete;
    CONTROL &operator=(const CONTROL &) = delete;

    // One step of the application; false ends the main loop.
    virtual bool run_step() = 0;

    // The window's index; a window already listed keeps its index. -1 when the list cannot grow.
    int16_t add_window(QV_WINDOW *window);
    // The windows after it move down by one, in unchanged order.
    void remove_window(QV_WINDOW *window);
    int16_t window_count() const { return count; }
    // No range check: callers stay below the count.
    QV_WINDOW *get_window(int16_t index) const { return windows[index]; }
    // True when no window is open, unless the program runs as a console server.
    bool has_no_windows() const;
    // Presents every window that does not present itself.
    void update_windows();

    const RAW_STRING &get_application_name() const { return name; }

private:
    QV_WINDOW **windows;
    int16_t count;
    RAW_STRING name;
};

// The program's application object, null before it is built and after it is gone.
CONTROL *get_control();

// Set by the kernel from its console argument: a console server runs with no windows.
void set_console_server(bool console_server);
bool is_console_server();
// A console server listens for its players again after every load of a game; a console
// kernel that serves nobody (the headless driver's) turns that off. On by default.
void set_console_listening(bool listening);
bool is_console_listening();

// The single running copy, held by the name from the application object's building
// until the program entry ends or restarts. False when the name is empty or another
// copy holds it.
bool create_single_instance_mutex(const RAW_STRING &name);
void close_single_instance_mutex();

// The platform's share of start-up, called by the kernel once its CONTROL exists.
void start_up_platform();
