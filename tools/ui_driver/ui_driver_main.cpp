// ui_driver: plays step files in the game's windows on a display of its own.
//
//   ui_driver --game BW4 --headless HEADLESS --world-builder BUILDER --data FOLDER
//             --training FOLDER [--rules LIBRARY] [--preset tiny|world] [--seed N]
//             [--out FOLDER] [--display :N] [--screen WxH] [--keep] STEPS...
//
// Prints each step's time and the whole run's, and each clock the steps stopped as
// "STEPS clock LABEL: SECONDS s, target TARGET s" (with "OVER its target" when it is);
// exits 1 at the first step that fails, naming it and the picture of the screen as it
// stood. The world is the builder's preset (tiny) from its seed (1); the Xvfb started
// has a screen of 1024 by 768 unless --screen names another size.
#include "tools/ui_driver/ui_driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool read_seed(const char *text, int32_t &seed)
{
    char *end = nullptr;
    const long long read = std::strtoll(text, &end, 10);
    if (!text[0] || *end || read < 0 || read > 2147483647)
        return false;
    seed = static_cast<int32_t>(read);
    return true;
}

// "WIDTHxHEIGHT", each 320 to 4096 pixels.
bool read_screen_size(const char *text, int32_t &width, int32_t &height)
{
    char *end = nullptr;
    const long long across = std::strtoll(text, &end, 10);
    if (end == text || *end != 'x')
        return false;
    const char *rest = end + 1;
    const long long down = std::strtoll(rest, &end, 10);
    if (end == rest || *end || across < 320 || across > 4096 || down < 320 || down > 4096)
        return false;
    width = static_cast<int32_t>(across);
    height = static_cast<int32_t>(down);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    UI_DRIVER_OPTIONS options;
    options.out_folder = "ui_driver_out";
    std::vector<std::string> step_files;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool has_value = i + 1 < argc;
        if (word == "--keep")
            options.keep_run_folder = true;
        else if (has_value && word == "--game")
            options.game_program = argv[++i];
        else if (has_value && word == "--headless")
            options.headless_program = argv[++i];
        else if (has_value && word == "--world-builder")
            options.world_builder_program = argv[++i];
        else if (has_value && word == "--data")
            options.data_folder = argv[++i];
        else if (has_value && word == "--training")
            options.training_folder = argv[++i];
        else if (has_value && word == "--rules")
            options.rules_library = argv[++i];
        else if (has_value && word == "--preset")
            options.world_preset = argv[++i];
        else if (has_value && word == "--seed" && read_seed(argv[i + 1], options.world_seed))
            ++i;
        else if (has_value && word == "--out")
            options.out_folder = argv[++i];
        else if (has_value && word == "--display")
            options.display = argv[++i];
        else if (has_value && word == "--screen" &&
                 read_screen_size(argv[i + 1], options.screen_width, options.screen_height))
            ++i;
        else if (!word.empty() && word[0] != '-')
            step_files.push_back(word);
        else {
            std::fprintf(stderr, "ui_driver: unknown or incomplete option %s\n", word.c_str());
            return 2;
        }
    }
    if (step_files.empty() || options.game_program.empty() || options.world_builder_program.empty()) {
        std::fprintf(stderr,
                     "usage: ui_driver --game BW4 --headless HEADLESS --world-builder BUILDER --data FOLDER "
                     "--training FOLDER [--rules LIBRARY] [--preset tiny|world] [--seed N] [--out FOLDER] "
                     "[--display :N] [--screen WxH] [--keep] STEPS...\n");
        return 2;
    }
    CHILD_PROCESSES::handle_signals();
    for (const std::string &path : step_files) {
        STEP_FILE steps;
        std::string failure;
        if (!steps.read(path, failure)) {
            std::fprintf(stderr, "ui_driver: %s: %s\n", path.c_str(), failure.c_str());
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        UI_DRIVER driver(options);
        const bool passed = driver.open() && driver.run(steps);
        for (const auto &[step, seconds] : driver.get_timings())
            std::printf("%s %s: %.2f s\n", path.c_str(), step.c_str(), seconds);
        for (const CLOCK_FIGURE &figure : driver.get_figures())
            std::printf("%s clock %s: %.3f s, target %g s%s\n", path.c_str(), figure.label.c_str(),
                        figure.seconds, figure.target_seconds,
                        figure.seconds > figure.target_seconds ? "  OVER its target" : "");
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!passed) {
            std::fprintf(stderr, "ui_driver: %s: %s\n", path.c_str(), driver.get_failure().c_str());
            if (!driver.get_failure_picture().empty())
                std::fprintf(stderr, "ui_driver: the screen as it stood: %s\n",
                             driver.get_failure_picture().c_str());
            return 1;
        }
        std::printf("%s: passed in %.1f s\n", path.c_str(), total);
    }
    return 0;
}
