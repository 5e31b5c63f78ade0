#include "game/startup.h"
#include "kernel/kernel.h"
#include "platform/program_entry.h"

namespace {

// The entry sees the application object; the game builds it as its kernel.
CONTROL *build_game()
{
    return create_kernel();
}

} // namespace

int main(int argc, char **argv)
{
    return run_program_entry(argc, argv, build_game);
}
