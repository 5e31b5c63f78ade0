// What the scripted player starts: Xvfb on a free display and the game's programs, each
// with the environment it is given, each leading a process group of its own. Every
// process started is remembered by its id and ended by that id with its group (a polite
// signal, then a hard one) when asked, when the driver ends, and when the driver itself
// is interrupted; nothing else is ever signalled.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CHILD_PROCESSES
{
public:
    CHILD_PROCESSES();
    ~CHILD_PROCESSES();
    CHILD_PROCESSES(const CHILD_PROCESSES &) = delete;
    CHILD_PROCESSES &operator=(const CHILD_PROCESSES &) = delete;

    // The program with the arguments, the variables set over the driver's own, its output
    // and errors in the log; -1 (with the reason) when it could not start.
    int32_t start(const std::string &program, const std::vector<std::string> &arguments,
                  const std::vector<std::pair<std::string, std::string>> &variables, const std::string &log,
                  std::string &failure);
    // Xvfb with -displayfd on a screen of the size, no TCP; answers the display number it
    // chose, or -1 when it did not tell one within the seconds.
    // A screen of the given size in pixels, 24 bits deep.
    int32_t start_xvfb(const std::string &log, double seconds, int32_t width, int32_t height,
                       std::string &failure);
    // False once the process has ended (it is collected then).
    bool is_running(int32_t pid);
    // Waits at most the seconds for the process to end by itself.
    bool wait_for_end(int32_t pid, double seconds);
    // Ends the process: SIGTERM, then SIGKILL after the seconds.
    void stop(int32_t pid, double seconds);
    // Every process still running, newest first.
    void stop_all();
    int32_t count_running();

    // Ends what every live CHILD_PROCESSES started, hard, from a signal handler: only
    // kill() by the remembered ids.
    static void kill_all_from_signal();
    // SIGINT, SIGTERM and SIGHUP end the driver's processes, then the driver.
    static void handle_signals();

private:
    void forget(int32_t pid);
    std::vector<int32_t> pids;
};

// A TCP or UDP port on 127.0.0.1 that nothing held a moment ago; 0 when none was found.
uint16_t free_loopback_port(bool udp);
