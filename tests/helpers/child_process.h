// Programs the smoke and loopback tests start: started with their output in a log, polled,
// stopped, and their log read back.
#pragma once

#include "platform/host/host_system.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace child_process {

inline bool still_running(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

// Asks the program to end, then ends it after two seconds.
inline void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

inline std::string read_all(const std::filesystem::path &path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Polls the condition for at most the seconds given.
template <class CONDITION> bool within_seconds(int seconds, CONDITION condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Points a console server started from this process at the program folder: its server on
// the port, no discovery socket (65535 opens none), the user folders inside the program folder.
inline void set_console_server_environment(const std::filesystem::path &program, uint16_t port)
{
    setenv("BW4_PROGRAM_FOLDER", program.c_str(), 1);
    setenv("BW4_SERVER_PORT", std::to_string(port).c_str(), 1);
    setenv("BW4_DISCOVERY_PORT", "65535", 1);
    setenv("XDG_CONFIG_HOME", (program / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (program / "run").c_str(), 1);
    setenv("XDG_CACHE_HOME", (program / "run").c_str(), 1);
}

// Starts the program with its output in the log; -1 when it could not start.
inline int start_logged(const char *program, const std::vector<std::string> &arguments,
                        const std::filesystem::path &log)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const int saved_out = dup(STDOUT_FILENO);
    const int saved_err = dup(STDERR_FILENO);
    std::FILE *file = std::fopen(log.c_str(), "a");
    if (!file || saved_out < 0 || saved_err < 0)
        return -1;
    dup2(fileno(file), STDOUT_FILENO);
    dup2(fileno(file), STDERR_FILENO);
    const int pid = host::start_program(program, arguments);
    dup2(saved_out, STDOUT_FILENO);
    dup2(saved_err, STDERR_FILENO);
    close(saved_out);
    close(saved_err);
    std::fclose(file);
    return pid;
}

// Runs a program to its end within the time; its exit status, or -1 when it could not
// start or had to be stopped.
inline int run_bounded(const char *program, const std::vector<std::string> &arguments,
                       const std::filesystem::path &log, int seconds)
{
    const int pid = start_logged(program, arguments, log);
    if (pid < 0)
        return -1;
    int status = 0;
    if (!within_seconds(seconds, [&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
        stop(pid);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace child_process
