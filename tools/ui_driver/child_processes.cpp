/*
 * Starts programs as leaders of their own process groups, waits for them, ends them, and finds
 * free loopback ports. A started id is kept twice: in the object's list, which the ordinary
 * methods walk, and in a fixed table, which is all the signal handler reads. start adds to both,
 * and forget takes an id out of both once the process has been collected. start_xvfb goes through
 * start and then reads the display number from a pipe. handle_signals has to be called before an
 * interrupt of the driver reaches the started groups.
 */
#include "tools/ui_driver/child_processes.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The ids the signal handler may end: a fixed table, so the handler touches no heap.
constexpr int most_children = 64;
// Zero marks a free slot. sig_atomic_t lets the handler read a slot while ordinary code writes it
// without seeing half a value, and volatile keeps those accesses in place.
volatile sig_atomic_t child_ids[most_children];

void remember_for_signal(int32_t pid)
{
    for (auto &slot : child_ids)
        if (slot == 0) {
            slot = pid;
            return;
        }
}

void forget_for_signal(int32_t pid)
{
    for (auto &slot : child_ids)
        if (slot == pid)
            slot = 0;
}

// The groups are killed first, because _exit runs no destructors and so stop_all would not be
// reached. The status follows the shell's custom: SIGINT is 2 and gives 130.
void on_signal(int number)
{
    CHILD_PROCESSES::kill_all_from_signal();
    _exit(128 + number);
}

void pause_briefly()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

} // namespace

CHILD_PROCESSES::CHILD_PROCESSES() = default;

CHILD_PROCESSES::~CHILD_PROCESSES()
{
    stop_all();
}

int32_t CHILD_PROCESSES::start(const std::string &program, const std::vector<std::string> &arguments,
                               const std::vector<std::pair<std::string, std::string>> &variables,
                               const std::string &log, std::string &failure)
{
    // The list is held to the size of the signal table, since an id beyond it could find no slot
    // there.
    if (pids.size() >= static_cast<size_t>(most_children)) {
        failure = "too many programs started";
        return -1;
    }
    // Close-on-exec keeps this handle out of the started program, which gets the log only as the
    // two dup2 copies; such copies do not inherit the flag.
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        failure = "cannot write the log " + log + ": " + std::strerror(errno);
        return -1;
    }
    // argv points into these strings, so it is filled only once words is complete: a vector that
    // still grew would move them and leave the pointers dangling.
    std::vector<std::string> words;
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // A group of its own, led by this id: what the program starts in turn ends with it.
        setpgid(0, 0);
        for (const auto &[name, value] : variables)
            setenv(name.c_str(), value.c_str(), 1);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0)
            dup2(nothing, STDIN_FILENO);
        // execv comes back only when it failed. The parent already holds a valid id by then, so a
        // program that cannot be executed is not reported by start but ends at once with status
        // 127.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out);
    if (pid < 0) {
        failure = std::string("cannot start ") + program + ": " + std::strerror(errno);
        return -1;
    }
    pids.push_back(pid);
    remember_for_signal(pid);
    return pid;
}

int32_t CHILD_PROCESSES::start_xvfb(const std::string &log, double seconds, int32_t width, int32_t height,
                                    std::string &failure)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        failure = std::string("no pipe for Xvfb: ") + std::strerror(errno);
        return -1;
    }
    // Only the writing end goes to Xvfb: it loses close-on-exec there alone.
    fcntl(pipe_ends[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const int32_t pid = start("/usr/bin/Xvfb",
                              {"-displayfd", std::to_string(pipe_ends[1]), "-screen", "0", screen, "-nolisten",
                               "tcp", "-noreset"},
                              {}, log, failure);
    // With the parent's writing end left open, the pipe would never reach its end if Xvfb died,
    // and the loop below would sit out the whole bound.
    close(pipe_ends[1]);
    if (pid < 0) {
        close(pipe_ends[0]);
        return -1;
    }
    std::string told;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The number may arrive in pieces, such as "1" and then "2" with the newline, so reading goes
    // on to the newline. The time left is worked out anew on each pass, which makes the seconds a
    // bound on the whole loop.
    while (told.find('\n') == std::string::npos && told.size() < 16) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd wait{pipe_ends[0], POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[16];
        const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        told.append(buffer, static_cast<size_t>(got));
    }
    close(pipe_ends[0]);
    int32_t display = 0;
    bool digits = false;
    for (const char c : told) {
        if (c < '0' || c > '9')
            break;
        display = display * 10 + (c - '0');
        digits = true;
    }
    // Digits without the newline may be only the start of a longer number, so they count as no
    // answer and Xvfb is stopped again.
    if (!digits || told.find('\n') == std::string::npos) {
        failure = "Xvfb told no display within its bound; see " + log;
        stop(pid, 1);
        return -1;
    }
    return display;
}

// waitpid with WNOHANG gives 0 while the child runs and its id when it is collected. ECHILD means
// there is no such child any more, so asking again about an ended process answers false too.
bool CHILD_PROCESSES::is_running(int32_t pid)
{
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno == ECHILD)) {
        forget(pid);
        return false;
    }
    return true;
}

bool CHILD_PROCESSES::wait_for_end(int32_t pid, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (is_running(pid)) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        pause_briefly();
    }
    return true;
}

// A negative id addresses the whole group. After SIGKILL the process gets up to five more seconds
// to be collected, so that it does not stay behind as a zombie.
void CHILD_PROCESSES::stop(int32_t pid, double seconds)
{
    if (!is_running(pid))
        return;
    kill(-pid, SIGTERM);
    if (!wait_for_end(pid, seconds)) {
        kill(-pid, SIGKILL);
        wait_for_end(pid, 5);
    }
    // Whatever the program started and left behind goes with its group.
    kill(-pid, SIGKILL);
}

void CHILD_PROCESSES::stop_all()
{
    while (!pids.empty()) {
        const int32_t pid = pids.back();
        stop(pid, 3);
        // Normally stop has dropped the id already. Dropping it here as well makes the list shrink
        // even if the process could not be collected, so the loop ends.
        forget(pid);
    }
}

int32_t CHILD_PROCESSES::count_running()
{
    int32_t running = 0;
    // The loop runs over a copy because is_running erases ended ids from pids.
    for (const int32_t pid : std::vector<int32_t>(pids))
        running += is_running(pid) ? 1 : 0;
    return running;
}

void CHILD_PROCESSES::forget(int32_t pid)
{
    for (size_t i = 0; i < pids.size(); ++i)
        if (pids[i] == pid) {
            pids.erase(pids.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    forget_for_signal(pid);
}

void CHILD_PROCESSES::kill_all_from_signal()
{
    // The test for a positive id matters: with 0, kill would signal the driver's own group.
    for (auto &slot : child_ids)
        if (slot > 0)
            kill(-slot, SIGKILL);
}

void CHILD_PROCESSES::handle_signals()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);
}

uint16_t free_loopback_port(bool udp)
{
    const int handle = socket(AF_INET, (udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
    if (handle < 0)
        return 0;
    // The port is left at 0, which lets the system choose a free one at bind; getsockname then
    // tells which. The socket is closed before the return, so the port is not reserved for the
    // caller.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    uint16_t port = 0;
    if (bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        getsockname(handle, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(handle);
    return port;
}
