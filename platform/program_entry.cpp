#include "platform/program_entry.h"

#include "foundation/raw_string.h"
#include "foundation/string_heap.h"
#include "platform/control.h"
#include "platform/host/host.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool main_loop_running = false;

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

void show_message_box(const RAW_STRING &caption, const RAW_STRING &text)
{
    if (caption.is_empty() || text.is_empty())
        return;
    host::show_message_box(caption.get_text(), text.get_text());
}

void beep()
{
    host::beep();
}

int run_program_entry(int argc, char **argv, KERNEL_BUILDER build)
{
    (void)argc;
    (void)argv;
    CONTROL *control = build ? build() : nullptr;
    main_loop_running = true;
    if (control) {
        try {
            while (control->run_step()) {
            }
        } catch (const ERROR_EXIT &) {
            // The error has been shown; leave the loop and shut down in order.
        }
    }
    main_loop_running = false;
    delete control;
    release_string_heaps();
    return 0;
}
