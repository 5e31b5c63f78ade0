/*
 * Keeps the list of open windows, the pointer to the current application object and the two
 * console flags. The constructor asks for the instance lock and then makes the object reachable
 * through get_control. The destructor withdraws that pointer and frees the list along with the
 * mouse pointers, language table, string heaps and run folder. It leaves the instance lock alone,
 * which close_single_instance_mutex gives up.
 */
#include "platform/control.h"

#include "foundation/error_reporter.h"
#include "foundation/language_text.h"
#include "foundation/folder.h"
#include "foundation/string_heap.h"
#include "platform/mouse_pointer.h"
#include "platform/qv_window.h"
#include "platform/windows_mouse_pointer.h"
#include "platform/host/host_system.h"

#include <new>

namespace {

CONTROL *the_control = nullptr;
bool console_server = false;
bool console_listening = true;

} // namespace

CONTROL::CONTROL(const char *application_name) : windows(nullptr), count(0)
{
    if (the_control)
        report_error(false, "Second CONTROL class declared.", 0);
    const RAW_STRING given(application_name ? application_name : "");
    // A null or empty name fails here as well, since create_single_instance_mutex refuses it
    // without asking the host.
    if (!create_single_instance_mutex(given)) {
        RAW_STRING message(given);
        message.append(RAW_STRING().translate(
            "<This string is appended to the application name> is already running.", 0));
        report_error_string(false, message, 0);
    }
    the_control = this;
    name = given;
}

CONTROL::~CONTROL()
{
    // Another object may have taken over the pointer since, and then it must stay.
    if (the_control == this)
        the_control = nullptr;
    delete[] windows;
    windows = nullptr;
    count = 0;
    release_mouse_pointers();
    free_language_table();
    release_string_heaps();
    FOLDER::remove_run_folder();
}

int16_t CONTROL::add_window(QV_WINDOW *window)
{
    for (int16_t i = 0; i < count; ++i)
        if (windows[i] == window)
            return i;
    // The index is 16 bits wide, so one more window would push the count past its range.
    if (count == INT16_MAX)
        return -1;
    // The new array is filled before the old one is freed, so a failed allocation leaves the list
    // as it was.
    QV_WINDOW **longer = new (std::nothrow) QV_WINDOW *[count + 1];
    if (!longer)
        return -1;
    for (int16_t i = 0; i < count; ++i)
        longer[i] = windows[i];
    longer[count] = window;
    delete[] windows;
    windows = longer;
    return count++;
}

void CONTROL::remove_window(QV_WINDOW *window)
{
    for (int16_t i = 0; i < count; ++i) {
        if (windows[i] != window)
            continue;
        // Taking B out of A, B, C moves C from index 2 to 1, so an index kept by a caller may go
        // stale. The array keeps its size and the window itself is not deleted.
        for (int16_t j = i; j + 1 < count; ++j)
            windows[j] = windows[j + 1];
        --count;
        return;
    }
}

bool CONTROL::has_no_windows() const
{
    return count == 0 && !console_server;
}

void CONTROL::update_windows()
{
    // The count is read again at every step: presenting may close a window.
    for (int16_t i = 0; i < count; ++i)
        if (!windows[i]->is_manual_present())
            windows[i]->present();
}

CONTROL *get_control()
{
    return the_control;
}

void set_console_server(bool server)
{
    console_server = server;
}

bool is_console_server()
{
    return console_server;
}

void set_console_listening(bool listening)
{
    console_listening = listening;
}

bool is_console_listening()
{
    return console_listening;
}

bool create_single_instance_mutex(const RAW_STRING &name)
{
    if (name.is_empty())
        return false;
    return host::acquire_instance_lock(name.get_text());
}

void close_single_instance_mutex()
{
    host::release_instance_lock();
}

void start_up_platform()
{
    set_up_mouse_pointers();
}
