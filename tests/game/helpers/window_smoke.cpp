// Starts the real program under a virtual X display whose screen is kept in a file, waits
// a bounded time until that file shows the opening screen's title on the skin's ground and
// its first button, then ends the display and the program together. Passes when both were
// seen.
//
// Usage: bw4_window_smoke <path of bw4>

#include "tests/helpers/child_process.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace child_process;

// The layout's title box and a place of plain ground, in screen pixels (the first start
// is full screen at the display's size): the screen lies right of the menu bar and under
// the title bar.
constexpr int title_left = 190, title_top = 110, title_width = 360, title_height = 40;
// The first button, "Resume Last Game", below it.
constexpr int button_left = 200, button_top = 174, button_width = 230, button_height = 24;
constexpr int ground_x = 900, ground_y = 600;

uint32_t big_endian(const std::string &bytes, size_t at)
{
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// The display's screen as the dump file holds it (a window dump: a header of 32-bit
// big-endian fields, a colour table, then the rows).
struct SCREEN_DUMP
{
    std::string bytes;
    uint32_t width = 0, height = 0, bytes_per_line = 0, bits_per_pixel = 0, byte_order = 0;
    size_t pixels = 0;

    bool read(const std::filesystem::path &path)
    {
        bytes = read_all(path);
        if (bytes.size() < 100)
            return false;
        const uint32_t header = big_endian(bytes, 0);
        width = big_endian(bytes, 16);
        height = big_endian(bytes, 20);
        byte_order = big_endian(bytes, 28);
        bits_per_pixel = big_endian(bytes, 44);
        bytes_per_line = big_endian(bytes, 48);
        const uint32_t colours = big_endian(bytes, 76);
        pixels = size_t(header) + size_t(colours) * 12;
        return bits_per_pixel == 32 && width >= 1024 && height >= 768 &&
               pixels + size_t(bytes_per_line) * height <= bytes.size();
    }
    // Red, green and blue of a pixel.
    void colour(int x, int y, int &red, int &green, int &blue) const
    {
        const size_t at = pixels + size_t(y) * bytes_per_line + size_t(x) * 4;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint32_t byte = uint8_t(bytes[at + i]);
            value |= byte_order == 0 ? byte << (8 * i) : byte << (8 * (3 - i));
        }
        red = (value >> 16) & 0xFF;
        green = (value >> 8) & 0xFF;
        blue = value & 0xFF;
    }
};

// The title's dark ink on the light ground.
bool shows_title(const SCREEN_DUMP &dump)
{
    int red, green, blue;
    dump.colour(ground_x, ground_y, red, green, blue);
    if (red < 200 || green < 200 || blue < 200)
        return false;
    int ink = 0;
    for (int y = title_top; y < title_top + title_height; ++y)
        for (int x = title_left; x < title_left + title_width; ++x) {
            dump.colour(x, y, red, green, blue);
            ink += red < 100 && green < 100 && blue < 100;
        }
    return ink > 20;
}

// The button's face, lighter than its dark label and edges and bluer than the ground, and
// its label's ink.
bool shows_button(const SCREEN_DUMP &dump)
{
    int face = 0;
    int ink = 0;
    int red, green, blue;
    for (int y = button_top; y < button_top + button_height; ++y)
        for (int x = button_left; x < button_left + button_width; ++x) {
            dump.colour(x, y, red, green, blue);
            face += blue > red + 8 && red > 150;
            ink += red < 100 && green < 100 && blue < 100;
        }
    return face > 1000 && ink > 20;
}

int fail(const char *reason, const std::filesystem::path &log)
{
    std::fprintf(stderr, "window smoke test: %s\n", reason);
    std::fprintf(stderr, "--- the run's output ---\n%s", read_all(log).c_str());
    return 1;
}

// The display and the program in a process group of their own, so that both end together.
pid_t start_group(const std::vector<std::string> &arguments, const std::filesystem::path &log)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setpgid(0, 0);
    if (std::FILE *file = std::fopen(log.c_str(), "a")) {
        dup2(fileno(file), STDOUT_FILENO);
        dup2(fileno(file), STDERR_FILENO);
    }
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void stop_group(pid_t pid)
{
    kill(-pid, SIGTERM);
    int status = 0;
    if (within_seconds(3, [&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
        kill(-pid, SIGKILL);
        return;
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bw4_window_smoke <path of bw4>\n");
        return 2;
    }
    char pattern[] = "/tmp/bw4_window_smoke_XXXXXX";
    if (!mkdtemp(pattern))
        return 2;
    const std::filesystem::path folder(pattern);
    const std::filesystem::path frames = folder / "frames";
    std::filesystem::create_directories(frames);
    std::filesystem::create_directories(folder / "config");
    const std::filesystem::path log = folder / "run.log";
    const std::filesystem::path program = std::filesystem::absolute(argv[1]);

    // The program's own data beside it; its preferences and run files in the scratch folder.
    setenv("BW4_PROGRAM_FOLDER", program.parent_path().c_str(), 1);
    setenv("BW4_DISCOVERY_PORT", "65535", 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    const pid_t pid = start_group({"xvfb-run", "-a", "-s", "-screen 0 1024x768x24 -fbdir " + frames.string(),
                                   program.string()},
                                  log);
    if (pid < 0)
        return fail("xvfb-run could not be started", log);

    SCREEN_DUMP dump;
    bool seen = false;
    const bool in_time = within_seconds(60, [&] {
        if (!still_running(pid))
            return true;
        seen = dump.read(frames / "Xvfb_screen0") && shows_title(dump) && shows_button(dump);
        return seen;
    });
    const bool ran_on = still_running(pid);
    stop_group(pid);
    int result = 0;
    if (!in_time)
        result = fail("the title and the first button did not show within a minute", log);
    else if (!ran_on && !seen)
        result = fail("the program or its display ended before the title and the first button showed", log);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
