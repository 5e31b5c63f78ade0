#include "foundation/raw_string.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "kernel/kernel.h"
#include "platform/command_line.h"
#include "platform/host/host.h"
#include "platform/program_entry.h"
#include "screen_framework/screen_processes.h"
#include "screen_framework/widget_map.h"

namespace {

// Nobody sits at a console server to close a box: what it would show goes to the log.
void log_instead_of_box(const char *caption, const char *body, void *)
{
    write_to_log(RAW_STRING(caption ? caption : ""), RAW_STRING(body ? body : ""));
}

// The program's processes, each entered in the process table at its fixed id before the
// entry runs; only the kernel is made later, by the start-up.
SCREEN_PROCESSES screen_processes;
GAME_PROCESSES processes;

// The entry sees the application object; the game builds it as its kernel.
CONTROL *build_game()
{
    if (find_command_line_switch(RAW_STRING("-console_server")))
        host::set_message_box_sink(log_instead_of_box, nullptr);
    // A scripted player finds the widgets through the map BW4_WIDGET_MAP names.
    WIDGET_MAP::start_from_environment();
    return create_kernel();
}

} // namespace

int main(int argc, char **argv)
{
    return run_program_entry(argc, argv, build_game);
}
