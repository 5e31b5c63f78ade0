#include "foundation/raw_string.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "kernel/kernel.h"
#include "platform/command_line.h"
#include "platform/host/host.h"
#include "platform/program_entry.h"

#include <cstdio>

namespace {

// The program's processes, each entered in the process table at its fixed id before the
// entry runs; only the kernel is made later, by the start-up.
GAME_PROCESSES processes;

// The entry sees the application object; the game builds it as its kernel.
CONTROL *build_game()
{
    if (find_command_line_switch(RAW_STRING("-console_server"))) {
        // Nobody sits at a console server to close a box: its reports go to stderr.
        host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
    } else {
        std::fputs("Benchwright 4 has no window layer yet, so it cannot open its window. "
                   "Run it as a game server with -console_server.\n",
                   stderr);
    }
    return create_kernel();
}

} // namespace

int main(int argc, char **argv)
{
    return run_program_entry(argc, argv, build_game);
}
