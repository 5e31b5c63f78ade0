#include "platform/program_entry.h"

#include "foundation/error_reporter.h"
#include "foundation/language_text.h"
#include "foundation/raw_string.h"
#include "foundation/string_heap.h"
#include "platform/command_line.h"
#include "platform/control.h"
#include "platform/dynlib.h"
#include "platform/host/host.h"
#include "platform/host/host_preferences.h"
#include "platform/host/host_system.h"
#include "platform/host/host_window.h"
#include "platform/main_loop.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool main_loop_running = false;

// Every turn is the application's step first, then the platform pass; nothing waits.
// The loop ends when a step answers false or a pass finds no window left.
void run_main_loop(CONTROL *control)
{
    if (!run_application_step(control))
        return;
    while (!is_quit_pending()) {
        main_loop_step(control);
        if (!run_application_step(control))
            return;
    }
}

} // namespace

bool is_main_loop_running()
{
    return main_loop_running;
}

void raise_error_exit()
{
    if (main_loop_running && get_control())
        throw ERROR_EXIT{};
    std::fflush(nullptr);
    std::exit(-1);
}

void restart_program(CONTROL *control)
{
    if (!control || control != get_control())
        return;
    delete control;
    close_single_instance_mutex();
    std::fflush(nullptr);
    if (!host::start_this_program_again(get_program_arguments())) {
        report_error(true, "restart_program() - Could not start the program again.", 0);
        std::fflush(nullptr);
        std::exit(-1);
    }
    std::exit(0);
}

void show_message_box(const RAW_STRING &caption, const RAW_STRING &text)
{
    if (caption.is_empty() || text.is_empty())
        return;
    // What a person was shown is in the log as well, for him to look up afterwards.
    host::MESSAGE_BOX_SINK sink = nullptr;
    void *context = nullptr;
    host::get_message_box_sink(sink, context);
    if (!sink)
        write_to_log(caption, text);
    // The box stops the main loop: the windows show their latest picture behind it.
    host::flush_windows();
    host::show_message_box(caption.get_text(), text.get_text());
}

void write_to_log(const RAW_STRING &caption, const RAW_STRING &text)
{
    if (caption.is_empty() || text.is_empty())
        return;
    // Reports made before the application object exists, or by a tool without one, go
    // to the game's own log.
    const CONTROL *control = get_control();
    const char *application = control ? control->get_application_name().get_text() : "Benchwright 4";
    host::write_log_line(application, caption.get_text(), text.get_text());
}

void write_console_line(const RAW_STRING &text)
{
    if (is_console_server())
        host::write_standard_output_line(text.get_text());
}

void beep()
{
    host::beep();
}

int run_program_entry(int argc, char **argv, KERNEL_BUILDER build)
{
    // A peer or a reader of standard error that has gone must never end the program.
    host::ignore_broken_pipe_signal();
    keep_program_arguments(argc, argv);
    DYNLIB::set_library_files_allowed(find_command_line_switch("-rule_libraries"));
    clear_quit_pending();
    // An error during start-up ends the process here, before the loop, with -1.
    CONTROL *control = build ? build() : nullptr;
    main_loop_running = true;
    if (control) {
        try {
            run_main_loop(control);
        } catch (const ERROR_EXIT &) {
            // The error has been shown; leave the loop and shut down in order.
        }
    }
    main_loop_running = false;
    delete control;
    free_language_table();
    release_string_heaps();
    close_single_instance_mutex();
    return 0;
}
