#include "platform/host/host_system.h"

#include <csignal>
#include <spawn.h>
#include <sys/types.h>

extern char **environ;

namespace host {

int start_program(const char *path, const std::vector<std::string> &arguments)
{
    if (!path || !*path || arguments.empty())
        return -1;
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // This program ignores broken pipes; the one started gets the usual behaviour back.
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return -1;
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int result = posix_spawn(&child, path, nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0)
        return -1;
    return static_cast<int>(child);
}

void ignore_broken_pipe_signal()
{
    std::signal(SIGPIPE, SIG_IGN);
}

bool start_this_program_again(const std::vector<std::string> &arguments)
{
    return start_program("/proc/self/exe", arguments) > 0;
}

} // namespace host
