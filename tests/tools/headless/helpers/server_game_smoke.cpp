// The default game served for real: in a scratch program folder the world builder writes
// a tiny world, the headless command makes "server_game" from it, and the game program
// started there as a console server on a free port loads it and takes a connection. Every
// program is stopped by its process id, whatever happens.
//
// Usage: bw4_server_game_smoke <bw4> <headless> <world_builder>

#include "kernel/loopback_peer.h"
#include "platform/host/host_socket.h"
#include "platform/host/host_system.h"
#include "tests/helpers/child_process.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace child_process;

namespace fs = std::filesystem;

int fail(const char *reason, const fs::path &log)
{
    std::fprintf(stderr, "server game smoke test: %s\n--- output ---\n%s", reason, read_all(log).c_str());
    return 1;
}

int run(const char *bw4, const char *headless, const char *world_builder, const fs::path &scratch)
{
    const fs::path log = scratch / "run.log";
    const fs::path program = scratch / "program";
    fs::create_directories(program / "data");
    fs::create_directories(program / "config");
    fs::create_directories(program / "run");
    const uint16_t port = loopback::find_free_port();
    set_console_server_environment(program, port);

    if (run_bounded(world_builder,
                    {"world_builder", "--preset", "tiny", "--seed", "1", "--size", "1", "--out",
                     (scratch / "database" / "data").string()},
                    log, 60) != 0)
        return fail("the world builder failed", log);
    if (run_bounded(headless, {"headless", "-program", program.string(), "-create", "-save", "server_game"}, log,
                    60) != 0)
        return fail("the headless command failed", log);
    if (!fs::exists(program / "data" / "server_game.bw4"))
        return fail("no server_game.bw4 in the data folder", log);

    const int pid = start_logged(bw4, {"bw4", "-console_server"}, log);
    if (pid < 0)
        return fail("the game program could not be started", log);
    host::set_connect_time_limit(500);
    int connection = host::NO_SOCKET;
    // Tries for 20 seconds, or until the server has ended.
    const auto reach_server = [&] {
        return within_seconds(20,
                              [&] {
                                  connection = host::open_stream_connection(loopback::address, port, 0);
                                  return connection != host::NO_SOCKET || !still_running(pid);
                              }) &&
               connection != host::NO_SOCKET;
    };
    if (!reach_server()) {
        stop(pid);
        return fail("no connection to the server's port", log);
    }
    // The load runs a few passes after the listener opens and closes the port while it
    // reads; once loaded the server listens again, or players could never reach it.
    host::close_socket(connection);
    connection = host::NO_SOCKET;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const bool reconnected = reach_server();
    // The person who started it is told when players can join.
    const std::string ready = "Ready: the game is loaded and players can join it on TCP port " + std::to_string(port);
    const bool told_ready = within_seconds(20, [&] { return read_all(log).find(ready) != std::string::npos; });
    const bool running = still_running(pid);
    if (connection != host::NO_SOCKET)
        host::close_socket(connection);
    stop(pid);
    const std::string output = read_all(log);
    if (output.find("Load Failed") != std::string::npos)
        return fail("the server could not load its game", log);
    if (!running)
        return fail("the server did not keep running", log);
    if (!reconnected)
        return fail("no connection to the server's port once its game was loaded", log);
    if (output.find("Loading the saved game \"server_game\"...") == std::string::npos || !told_ready)
        return fail("the server did not say what it loads and when it is ready", log);
    std::printf("console server loaded server_game and listened on port %u\n", port);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <bw4> <headless> <world_builder>\n", argv[0]);
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "bw4_server_game_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "server game smoke test: no scratch folder\n");
        return 1;
    }
    const fs::path scratch(pattern);
    const int result = run(argv[1], argv[2], argv[3], scratch);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return result;
}
