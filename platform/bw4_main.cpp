#include "competitions/rule_group_manager.h"
#include "database/database.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "game/startup.h"
#include "kernel/kernel.h"
#include "managers/virtual_manager.h"
#include "platform/command_line.h"
#include "platform/host/host.h"
#include "platform/program_entry.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_server.h"

#include <cstdio>

namespace {

// The program's processes, each entered in the process table at its fixed id before the
// entry runs; only the kernel is made later, by the start-up.
SCREEN_SERVER screen_server;
SCREEN_CLIENT_MANAGER screen_client_manager;
DATABASE database;
GAME game;
RULE_GROUP_MANAGER rule_group_manager;
VIRTUAL_MANAGER virtual_manager;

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
