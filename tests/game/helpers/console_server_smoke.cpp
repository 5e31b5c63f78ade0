// Starts the real program as a console server in a scratch program folder, on ports
// free at that moment, connects to it as a player would and stops it by its process
// id. Passes when the server listens, reports the missing saved game and runs on, and when
// its chat manager has written its default lists (the servers' file for its owner only)
// without opening a socket of its own.
//
// Usage: bw4_console_smoke <path of bw4>

#include "kernel/loopback_peer.h"
#include "platform/host/host_socket.h"
#include "platform/host/host_system.h"
#include "tests/helpers/child_process.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace child_process;

int fail(const char *reason, const std::filesystem::path &log)
{
    std::fprintf(stderr, "console server smoke test: %s\n", reason);
    std::fprintf(stderr, "--- server's error output ---\n%s", read_all(log).c_str());
    return 1;
}

// The socket inodes the process holds open.
std::set<std::string> socket_inodes(int pid)
{
    std::set<std::string> inodes;
    std::error_code error;
    const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.rfind("socket:[", 0) == 0)
            inodes.insert(target.substr(8, target.size() - 9));
    }
    return inodes;
}

// Empty when every TCP socket of the process listens or is a player's connection to the
// server's port and it has no datagram socket; else what else it holds. The sockets that
// listen or serve are counted, so a table that could not be read is no clean bill.
std::string other_sockets(int pid, uint16_t port, int &expected)
{
    expected = 0;
    const std::set<std::string> inodes = socket_inodes(pid);
    char port_text[8];
    std::snprintf(port_text, sizeof(port_text), ":%04X", port);
    std::string found;
    for (const char *table : {"tcp", "tcp6", "udp", "udp6"}) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/net/" + table);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            if (!inodes.count(inode))
                continue;
            const bool tcp = table[0] == 't';
            const bool served = local.size() >= 5 && local.compare(local.size() - 5, 5, port_text) == 0;
            if (!tcp || (state != "0A" && !served))
                found += std::string(table) + " " + local + " -> " + remote + "\n";
            else
                ++expected;
        }
    }
    return found;
}

int run(const char *program, const std::filesystem::path &scratch)
{
    const std::filesystem::path log = scratch / "server.log";
    std::filesystem::create_directories(scratch / "program" / "data");
    std::filesystem::create_directories(scratch / "config");
    std::filesystem::create_directories(scratch / "run");
    // The authored chat defaults beside the program, as the program's own data folder has them.
    std::error_code copied;
    std::filesystem::copy_file(std::filesystem::path(program).parent_path() / "data" / "irc_defaults.cfg",
                               scratch / "program" / "data" / "irc_defaults.cfg", copied);
    const uint16_t port = loopback::find_free_port();
    setenv("BW4_PROGRAM_FOLDER", (scratch / "program").c_str(), 1);
    setenv("BW4_SERVER_PORT", std::to_string(port).c_str(), 1);
    // 65535 opens no discovery socket, so the server sends no answer to the broadcast
    // address, which would leave this machine.
    setenv("BW4_DISCOVERY_PORT", "65535", 1);
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (scratch / "run").c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch / "run").c_str(), 1);

    // The server's reports go to its stderr: keep them in the log.
    std::fflush(stderr);
    const int saved_stderr = dup(STDERR_FILENO);
    std::FILE *log_file = std::fopen(log.c_str(), "w");
    if (!log_file || saved_stderr < 0)
        return fail("cannot make the log", log);
    dup2(fileno(log_file), STDERR_FILENO);
    const int pid = host::start_program(program, {"bw4", "-console_server"});
    dup2(saved_stderr, STDERR_FILENO);
    close(saved_stderr);
    std::fclose(log_file);
    if (pid < 0)
        return fail("the program could not be started", log);

    host::set_connect_time_limit(500);
    int connection = host::NO_SOCKET;
    const bool connected = within_seconds(20,
                                          [&] {
                                              connection =
                                                  host::open_stream_connection(loopback::address, port, 0);
                                              return connection != host::NO_SOCKET || !still_running(pid);
                                          }) &&
                           connection != host::NO_SOCKET;
    if (!connected) {
        stop(pid);
        return fail("no connection to the server's port", log);
    }
    const bool reported = within_seconds(
        10, [&] { return read_all(log).find("The save game could not be loaded") != std::string::npos; });
    const bool running = still_running(pid);
    int serving_sockets = 0;
    const std::string sockets = other_sockets(pid, port, serving_sockets);
    host::close_socket(connection);
    stop(pid);
    if (!reported)
        return fail("the missing saved game was not reported", log);
    if (!running)
        return fail("the server did not keep running", log);
    if (copied)
        return fail("the chat defaults are not beside the program", log);
    const std::filesystem::path data = scratch / "program" / "data";
    struct stat info;
    if (stat((data / "irc_servers.cfg").c_str(), &info) != 0 || (info.st_mode & 0777) != 0600 ||
        read_all(data / "irc_channels.cfg").find("0 Name\n\t#gafwick\n") == std::string::npos)
        return fail("the chat manager did not write its default lists", log);
    if (read_all(log).find("IRC") != std::string::npos)
        return fail("the chat manager reported a fault", log);
    if (serving_sockets < 2)
        return fail("the server's listener and player connection were not seen among its sockets", log);
    if (!sockets.empty())
        return fail(("the server holds sockets it was not asked for:\n" + sockets).c_str(), log);
    std::printf("console server listened on port %u and ran on without its saved game\n", port);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path of bw4>\n", argv[0]);
        return 2;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "bw4_smoke_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "console server smoke test: no scratch folder\n");
        return 1;
    }
    const std::filesystem::path scratch(pattern);
    const int result = run(argv[1], scratch);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return result;
}
