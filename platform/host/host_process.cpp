#include "platform/host/host_system.h"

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
    pid_t child = -1;
    if (posix_spawn(&child, path, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return static_cast<int>(child);
}

bool start_this_program_again(const std::vector<std::string> &arguments)
{
    return start_program("/proc/self/exe", arguments) > 0;
}

} // namespace host
