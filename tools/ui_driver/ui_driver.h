// The scripted player: plays a step file in the game's real windows on its own X
// display. Each program it starts gets its own homes, ports and widget map in the run's
// temporary folder, and a program folder with a tiny world of a fixed seed; every click
// and wait is found on the program's widget map, every wait is bounded, and a step over
// its bound fails with a picture of the screen as it stood.
#pragma once

#include "tools/ui_driver/child_processes.h"
#include "tools/ui_driver/step_file.h"
#include "tools/ui_driver/widget_map_file.h"
#include "tools/ui_driver/x_display.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A clock's reading at its stop: what it measured, its seconds and its target.
struct CLOCK_FIGURE
{
    std::string label;
    double seconds = 0;
    double target_seconds = 0;
};

struct UI_DRIVER_OPTIONS
{
    std::string game_program;
    std::string headless_program;
    std::string world_builder_program;
    std::string data_folder;     // copied into the program folder as "data"
    std::string training_folder; // copied as "training"
    // A rule library file copied as each code's "<CODE>.DLL"; when given, the programs
    // start with -rule_libraries.
    std::string rules_library;
    std::vector<std::string> rule_codes = {"ENG", "USA"};
    std::string world_preset = "tiny";
    int32_t world_seed = 1;
    // The clock reading each program's new game is seeded from (BW4_NEW_GAME_TICKS), so
    // that the same steps make the same game.
    uint32_t new_game_ticks = 1000000;
    std::string out_folder; // pictures and logs
    std::string display;    // an X display to use; empty starts Xvfb
    // The started Xvfb's screen. On one smaller than the game's design size (1024 by 768)
    // each program starts with -small_screen and its first window fills the screen
    // unframed, as on a small screen the player sized it to; on a larger one it opens full
    // screen, as at a first start.
    int32_t screen_width = 1024;
    int32_t screen_height = 768;
    bool keep_run_folder = false;
    double default_bound = 20;
};

class UI_DRIVER
{
public:
    explicit UI_DRIVER(const UI_DRIVER_OPTIONS &options);
    // Ends every process it started, then removes the run's folder unless kept.
    ~UI_DRIVER();
    UI_DRIVER(const UI_DRIVER &) = delete;
    UI_DRIVER &operator=(const UI_DRIVER &) = delete;

    // The display (Xvfb started when none was given) and the run's folder.
    bool open();
    // A program the caller started, known by the name from now on and used.
    void add_program(const std::string &name, int32_t pid, const std::string &map_path);
    // Each step in turn; false at the first that fails (see get_failure).
    bool run(const STEP_FILE &steps);
    // Seconds each step took, as "line N verb: seconds".
    const std::vector<std::pair<std::string, double>> &get_timings() const { return timings; }
    // Each clock stopped, in the order of its stops.
    const std::vector<CLOCK_FIGURE> &get_figures() const { return figures; }
    const std::string &get_failure() const { return failure; }
    // The picture written when a step failed; empty otherwise.
    const std::string &get_failure_picture() const { return failure_picture; }
    const std::string &get_display_name() const { return display_name; }
    CHILD_PROCESSES &get_children() { return children; }
    X_DISPLAY &get_x_display() { return x; }

    // Where a point of a program's buffer lies on the root window, given where its window
    // stands and the buffer's size (the buffer is fitted into the window, keeping its
    // shape, centred).
    static void buffer_to_root(const WINDOW_PLACE &place, int32_t buffer_width, int32_t buffer_height,
                               int32_t x, int32_t y, int32_t &root_x, int32_t &root_y);

private:
    struct PROGRAM
    {
        int32_t pid = -1;
        std::string map_path;
        uint16_t server_port = 0;
    };

    bool run_step(const STEP &step);
    bool fail(const STEP &step, const std::string &reason);
    double bound_of(const STEP &step) const;
    PROGRAM *current_program(std::string &reason);
    // Reads the current program's map until the test holds, at most the seconds.
    bool wait_for(const STEP &step, const std::function<bool(const WIDGET_MAP_FILE &)> &holds,
                  const std::string &what);
    // Waits for the widget (shown and enabled) and the window, and answers the point at the
    // fractions of its rectangle (its centre by default) on the root window.
    bool locate(const STEP &step, const std::function<const MAPPED_WIDGET *(const WIDGET_MAP_FILE &)> &pick,
                const std::string &what, int32_t &x, int32_t &y, double across = 0.5, double down = 0.5);
    bool prepare_program_folder(std::string &reason);
    bool is_small_screen() const;
    // The game's preferences under the configuration home, unless it has them: its first
    // window placed at the screen's corner, of the screen's size, not full screen.
    bool write_window_placement(const std::string &config_home, std::string &reason) const;
    bool start_program(const STEP &step, const std::string &name, const std::vector<std::string> &arguments);
    std::string expand(const std::string &text) const;

    UI_DRIVER_OPTIONS options;
    CHILD_PROCESSES children;
    X_DISPLAY x;
    std::string display_name;
    std::string run_folder;
    std::string program_folder;
    uint16_t discovery_port = 0;
    std::map<std::string, PROGRAM> programs;
    std::string current;
    double bound = 20;
    std::string failure;
    std::string failure_picture;
    std::vector<std::pair<std::string, double>> timings;
    // The driver's own monotonic clock, not the game's.
    std::map<std::string, std::chrono::steady_clock::time_point> clocks;
    std::vector<CLOCK_FIGURE> figures;
    // The texts the remember steps read off the screen, by their names.
    std::map<std::string, std::string> remembered;
};
