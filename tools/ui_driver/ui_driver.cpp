/*
 * Plays a scenario against running programs: it starts them, sends input to their windows and
 * reads what they show from widget map files. open comes first, since it makes the run folder, the
 * display and the discovery port that later steps use. run walks the steps and handles repeat and
 * until itself; the other verbs go to run_step. Map conditions are waited for in wait_for, points
 * to click are found by locate, and a failed step passes through fail, which words the reason and
 * takes a picture. The current program, the bound, clocks and remembered texts last from step to
 * step.
 */
#include "tools/ui_driver/ui_driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using CLOCK = std::chrono::steady_clock;

// How often a wait reads the map again.
constexpr auto poll_interval = std::chrono::milliseconds(50);
// Making a game for a console server plays nothing: a few seconds, bounded well above.
constexpr double headless_bound = 600;
constexpr double world_builder_bound = 600;

// %g leaves out needless zeros: 20 becomes "20 s" and 0.5 becomes "0.5 s".
std::string seconds_text(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

double seconds_since(CLOCK::time_point start)
{
    return std::chrono::duration<double>(CLOCK::now() - start).count();
}

} // namespace

// bound starts at the default; a "bound" step replaces it for the steps after it.
UI_DRIVER::UI_DRIVER(const UI_DRIVER_OPTIONS &options) : options(options), bound(options.default_bound) {}

UI_DRIVER::~UI_DRIVER()
{
    // The display's connection goes before the server does, or Xlib ends the driver.
    x.close();
    children.stop_all();
    // The folder goes only after the programs have been stopped, as their homes, maps and program
    // files lie in it. An empty name means that open never made one.
    if (!run_folder.empty() && !options.keep_run_folder) {
        std::error_code ignored;
        fs::remove_all(run_folder, ignored);
    }
}

bool UI_DRIVER::open()
{
    std::error_code failed;
    fs::create_directories(options.out_folder, failed);
    if (failed) {
        failure = "cannot make the folder " + options.out_folder;
        return false;
    }
    // mkdtemp writes the final name over the six X characters, so it needs a string of its own.
    // run_folder is set only when that worked, and the destructor therefore removes nothing but a
    // folder made here.
    std::string pattern = (fs::temp_directory_path() / "bw4_ui_driver_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        failure = "cannot make the run's temporary folder";
        return false;
    }
    run_folder = pattern;
    // A display named in the options is used as it is. Otherwise Xvfb is started and gets 20
    // seconds to tell its number; 7 becomes ":7".
    display_name = options.display;
    if (display_name.empty()) {
        const int32_t number = children.start_xvfb(options.out_folder + "/xvfb.log", 20, options.screen_width,
                                                   options.screen_height, failure);
        if (number < 0)
            return false;
        display_name = ":" + std::to_string(number);
    }
    if (!x.open(display_name, failure))
        return false;
    // One UDP port for the whole run: start_program hands the same number to each program, while
    // the game port differs from program to program.
    discovery_port = free_loopback_port(true);
    return true;
}

// Registers a program by its id and map without starting anything. It becomes the current one, has
// 0 as its game port and replaces an entry of the same name.
void UI_DRIVER::add_program(const std::string &name, int32_t pid, const std::string &map_path)
{
    programs[name] = PROGRAM{pid, map_path, 0};
    current = name;
}

bool UI_DRIVER::run(const STEP_FILE &steps)
{
    // Each open repeat's passes left, by the repeat's index.
    std::map<int32_t, int32_t> passes_left;
    const int32_t count = static_cast<int32_t>(steps.steps.size());
    for (int32_t index = 0; index < count; ++index) {
        const STEP &step = steps.steps[static_cast<size_t>(index)];
        const CLOCK::time_point start = CLOCK::now();
        if (step.verb == "repeat") {
            // Playing the block again does not come back to this step, so the count is not
            // refilled between passes. It is erased when the until is done, so a nested repeat
            // starts with its full count on each pass of the outer one.
            passes_left.emplace(index, step.count);
            continue;
        }
        if (step.verb == "until") {
            // The condition is tried once at the end of each pass, with the until's bound. For
            // "repeat 3" and a condition that never holds, left goes from 3 to 2, 1 and 0, and the
            // run fails after the third pass.
            const STEP condition = until_condition(step);
            const bool held = run_step(condition);
            timings.emplace_back("line " + std::to_string(step.line) + " until", seconds_since(start));
            int32_t &left = passes_left[step.partner];
            if (held || --left <= 0) {
                passes_left.erase(step.partner);
                // The text is put together from the condition's own failure before fail overwrites
                // that member, so the final message holds both.
                if (!held)
                    return fail(step, "not so after " +
                                          std::to_string(steps.steps[static_cast<size_t>(step.partner)].count) +
                                          " passes: " + failure);
                continue;
            }
            // Another pass: the condition's failure and picture were not the run's.
            if (!failure_picture.empty()) {
                std::error_code ignored;
                fs::remove(failure_picture, ignored);
            }
            failure.clear();
            failure_picture.clear();
            // The loop's ++index moves on from here, so play resumes at the step after the repeat.
            index = step.partner;
            continue;
        }
        if (!run_step(step))
            return false;
        // Other steps are timed only when they succeed, whereas an until adds an entry for every
        // pass.
        timings.emplace_back("line " + std::to_string(step.line) + " " + step.verb, seconds_since(start));
    }
    return true;
}

// "within 0" counts as a bound of its own; only a negative value falls back to the current one.
double UI_DRIVER::bound_of(const STEP &step) const
{
    return step.bound_seconds >= 0 ? step.bound_seconds : bound;
}

// The result is always false, so a caller can return it directly. failure_picture is set only when
// the picture was written, and run deletes that file again when an until gets another pass.
bool UI_DRIVER::fail(const STEP &step, const std::string &reason)
{
    failure = "line " + std::to_string(step.line) + " (" + step.verb + (step.rest.empty() ? "" : " ") +
              step.rest + "): " + reason;
    // A program that has gone explains a step that waited in vain.
    for (const auto &[name, program] : programs)
        if (!children.is_running(program.pid))
            failure += " (the program " + name + " has ended)";
    const std::string picture = options.out_folder + "/failed_line_" + std::to_string(step.line) + ".png";
    std::string not_written;
    if (x.capture(picture, not_written))
        failure_picture = picture;
    else
        failure += " (and " + not_written + ")";
    return false;
}

// The pointer leads into the programs map and holds until that entry is erased. Stopping the
// current program erases its entry but leaves its name in current, so the steps that need a
// program fail here until the next "use" or "start".
UI_DRIVER::PROGRAM *UI_DRIVER::current_program(std::string &reason)
{
    const auto found = programs.find(current);
    if (found == programs.end()) {
        reason = "no program started yet";
        return nullptr;
    }
    return &found->second;
}

// Reads the current program's map again and again until the condition holds, the program has ended
// or the bound is over. The condition is called from inside this method only, so callers may
// capture their locals by reference. The text in what completes the messages "no ... within" and
// "ended while waiting for ...".
bool UI_DRIVER::wait_for(const STEP &step, const std::function<bool(const WIDGET_MAP_FILE &)> &holds,
                         const std::string &what)
{
    std::string reason;
    PROGRAM *program = current_program(reason);
    if (!program)
        return fail(step, reason);
    const CLOCK::time_point end = CLOCK::now() + std::chrono::duration_cast<CLOCK::duration>(
                                                     std::chrono::duration<double>(bound_of(step)));
    WIDGET_MAP_FILE map;
    std::string last = "no map read";
    for (;;) {
        // The map is looked at before the process and the clock. A bound of 0 therefore still gets
        // one look, and a program that wrote the wanted state and then ended still satisfies the
        // step.
        if (map.read(program->map_path, last) && holds(map))
            return true;
        // The driver's own id and ids that are not positive are left out: waitpid knows no child
        // under the driver's id, and is_running would report it as ended.
        if (program->pid > 0 && program->pid != getpid() && !children.is_running(program->pid))
            return fail(step, "the program " + current + " ended while waiting for " + what);
        if (CLOCK::now() >= end) {
            // No widgets together with screen 0 is taken to mean that no map was read, and the
            // reader's reason is told. Otherwise the message names the screen that was shown
            // instead.
            const std::string seen = map.widgets.empty() && map.screen_id == 0
                                         ? last
                                         : "screen " + code_text(map.screen_id) + " was shown";
            return fail(step, "no " + what + " within " + seconds_text(bound_of(step)) + "; " + seen);
        }
        std::this_thread::sleep_for(poll_interval);
    }
}

// Turns a point of the program's buffer into one of the root window, for a buffer scaled to fit
// its window with its proportions kept and centred. A buffer of 800 by 600 in a window of 1600 by
// 1000 is shown 1333 wide and 1000 high with 133 pixels to its left; the point 400,300 becomes
// 666,500 and lands at 799,500 from the window's corner. A buffer of the window's size, or of size
// 0, is not scaled.
void UI_DRIVER::buffer_to_root(const WINDOW_PLACE &place, int32_t buffer_width, int32_t buffer_height,
                               int32_t x, int32_t y, int32_t &root_x, int32_t &root_y)
{
    int32_t left = 0, top = 0, width = place.width, height = place.height;
    if (buffer_width > 0 && buffer_height > 0 &&
        (buffer_width != place.width || buffer_height != place.height)) {
        // The proportions are compared by cross-multiplying, which avoids the rounding of a
        // division; 64 bits keep the products from overflowing. When the window is the narrower
        // shape its width decides the scale, else its height.
        if (static_cast<int64_t>(place.width) * buffer_height <
            static_cast<int64_t>(place.height) * buffer_width)
            height = static_cast<int32_t>(static_cast<int64_t>(buffer_height) * place.width / buffer_width);
        else
            width = static_cast<int32_t>(static_cast<int64_t>(buffer_width) * place.height / buffer_height);
        left = (place.width - width) / 2;
        top = (place.height - height) / 2;
        x = static_cast<int32_t>(static_cast<int64_t>(x) * width / buffer_width);
        y = static_cast<int32_t>(static_cast<int64_t>(y) * height / buffer_height);
    }
    root_x = place.left + left + x;
    root_y = place.top + top + y;
}

// Waits until the picked widget is there, enabled and has an area, then finds the program's
// window, brings it forward and gives the root coordinates of the point. across and down are
// fractions of the widget's width and height. A false return has already gone through fail.
bool UI_DRIVER::locate(const STEP &step,
                       const std::function<const MAPPED_WIDGET *(const WIDGET_MAP_FILE &)> &pick,
                       const std::string &what, int32_t &x_out, int32_t &y_out, double across, double down)
{
    MAPPED_WIDGET widget;
    int32_t buffer_width = 0, buffer_height = 0;
    const auto holds = [&](const WIDGET_MAP_FILE &map) {
        const MAPPED_WIDGET *found = pick(map);
        if (!found || !found->enabled || found->width <= 0 || found->height <= 0)
            return false;
        // Copied out because the map lives inside wait_for and is gone when that returns, while
        // the position is needed further down.
        widget = *found;
        buffer_width = map.buffer_width;
        buffer_height = map.buffer_height;
        return true;
    };
    if (!wait_for(step, holds, "enabled " + what))
        return false;
    std::string reason;
    // No null test is needed: wait_for has just succeeded, which it does only with a current
    // program.
    PROGRAM *program = current_program(reason);
    WINDOW_PLACE place;
    // The window gets the bound anew, so the step may take up to twice its bound in all.
    const CLOCK::time_point end = CLOCK::now() + std::chrono::duration_cast<CLOCK::duration>(
                                                     std::chrono::duration<double>(bound_of(step)));
    while (!x.find_window(program->pid, place)) {
        if (CLOCK::now() >= end)
            return fail(step, "the program " + current + " shows no window");
        std::this_thread::sleep_for(poll_interval);
    }
    x.bring_forward(place);
    // A point on the far edge is taken one pixel inside the rectangle.
    const int32_t inside_x = std::min(static_cast<int32_t>(widget.width * across), widget.width - 1);
    // With a height of 20, the fraction 0.5 gives 10, and 1 gives 20, which is brought down to 19.
    const int32_t inside_y = std::min(static_cast<int32_t>(widget.height * down), widget.height - 1);
    buffer_to_root(place, buffer_width, buffer_height, widget.x + inside_x, widget.y + inside_y, x_out,
                   y_out);
    return true;
}

// Two passes over the text: ports first, then remembered texts. A name that neither pass knows
// stays as it is written.
std::string UI_DRIVER::expand(const std::string &text) const
{
    // "${port:NAME}": the game port of the program so named.
    std::string out = text;
    for (size_t at = out.find("${port:"); at != std::string::npos; at = out.find("${port:", at + 1)) {
        const size_t close = out.find('}', at);
        if (close == std::string::npos)
            break;
        // The 7 is the length of "${port:". A program that is not registered leaves its mark in
        // place, and the search goes on one character further.
        const auto found = programs.find(out.substr(at + 7, close - at - 7));
        if (found == programs.end())
            continue;
        out.replace(at, close - at + 1, std::to_string(found->second.server_port));
    }
    // "${NAME}": the text a remember step kept; one not kept yet stays as it is written,
    // for a remember step to match.
    for (size_t at = out.find("${"); at != std::string::npos;) {
        const size_t close = out.find('}', at);
        if (close == std::string::npos)
            break;
        const auto found = remembered.find(out.substr(at + 2, close - at - 2));
        if (found == remembered.end()) {
            at = out.find("${", at + 2);
            continue;
        }
        out.replace(at, close - at + 1, found->second);
        // The search goes on behind the inserted text, so a remembered text that itself holds "${"
        // is not expanded again. With club kept as "Rovers", "text ${club} win" becomes "text
        // Rovers win".
        at = out.find("${", at + found->second.size());
    }
    return out;
}

// Builds the folder that the started programs share, on the first "start" or "serve".
// program_folder is set only at the very end, so a value in it means that the copies and the world
// are complete.
bool UI_DRIVER::prepare_program_folder(std::string &reason)
{
    if (!program_folder.empty())
        return true;
    // The depth matters to relative paths: seen from bin, the world lies at
    // ../../../database/data.
    const fs::path bin = fs::path(run_folder) / "program" / "a" / "b" / "bin";
    const fs::path world = fs::path(run_folder) / "program" / "database" / "data";
    std::error_code failed;
    fs::create_directories(bin, failed);
    fs::create_directories(world, failed);
    // Each call that takes the error code sets it anew, so the copies run only while it is clear;
    // otherwise a later success would wipe out the first error and its message.
    if (!failed && !options.data_folder.empty())
        fs::copy(options.data_folder, bin / "data", fs::copy_options::recursive, failed);
    if (!failed && !options.training_folder.empty())
        fs::copy(options.training_folder, bin / "training", fs::copy_options::recursive, failed);
    // The same library is copied once for each rule code, under that code's name.
    for (const std::string &code : options.rule_codes)
        if (!failed && !options.rules_library.empty())
            fs::copy_file(options.rules_library, bin / (code + ".DLL"), failed);
    if (failed) {
        reason = "the program folder could not be made: " + failed.message();
        return false;
    }
    const int32_t builder =
        children.start(options.world_builder_program,
                       {"--preset", options.world_preset, "--seed", std::to_string(options.world_seed),
                        "--size", "1", "--out", world.string()},
                       {}, options.out_folder + "/world_builder.log", reason);
    if (builder < 0)
        return false;
    // Success is judged by the world's file and not by the builder's exit status. The stop matters
    // only when the time ran out; it returns at once for a builder that has ended.
    if (!children.wait_for_end(builder, world_builder_bound) || !fs::exists(world / "server_db.dat")) {
        children.stop(builder, 1);
        reason = "the world builder made no world; see " + options.out_folder + "/world_builder.log";
        return false;
    }
    program_folder = bin.string();
    return true;
}

// Applies only to a screen the driver makes itself, as the size of a display named in the options
// is not looked at. Falling short in one direction is enough: 1280 by 720 is small, 1024 by 768 is
// not.
bool UI_DRIVER::is_small_screen() const
{
    return options.display.empty() && (options.screen_width < 1024 || options.screen_height < 768);
}

// Writes a preferences file that places the window at the top left corner in the size of the
// screen, neither fullscreen nor maximised.
bool UI_DRIVER::write_window_placement(const std::string &config_home, std::string &reason) const
{
    const fs::path folder = fs::path(config_home) / "Quillmoor Ltd" / "Benchwright 4";
    std::error_code failed;
    // A program started again keeps what the one before it stored (its last game among it).
    if (fs::exists(folder / "preferences", failed))
        return true;
    fs::create_directories(folder, failed);
    FILE *file = failed ? nullptr : std::fopen((folder / "preferences").c_str(), "wb");
    if (!file) {
        reason = "the preferences in " + folder.string() + " could not be written";
        return false;
    }
    const int written = std::fprintf(file, "[Window 1]\nFullscreen=0\nMaximized=0\nX=0\nY=0\nWidth=%d\nHeight=%d\n",
                                     options.screen_width, options.screen_height);
    // fclose stands first in the test so that the file is closed even after a failed write.
    // Buffered text may reach the disk only now, so its result counts as well.
    if (std::fclose(file) != 0 || written < 0) {
        reason = "the preferences in " + folder.string() + " could not be written";
        return false;
    }
    return true;
}

// Gives the program homes, a map file and a game port of its own, puts its variables and arguments
// together and starts it as the current program.
bool UI_DRIVER::start_program(const STEP &step, const std::string &name,
                              const std::vector<std::string> &arguments)
{
    std::string reason;
    // A name is free again once "stop" or "exited" has removed it. The homes are found by name, so
    // a program started again under it finds what was stored there before.
    if (programs.count(name))
        return fail(step, "a program named " + name + " was started already");
    if (!prepare_program_folder(reason))
        return fail(step, reason);
    const fs::path homes = fs::path(run_folder) / "homes" / name;
    std::error_code failed;
    for (const char *folder : {"home", "config", "run", "cache", "share"})
        fs::create_directories(homes / folder, failed);
    fs::create_directories(fs::path(run_folder) / "maps", failed);
    if (failed)
        return fail(step, "the homes of " + name + " could not be made");
    PROGRAM program;
    program.map_path = (fs::path(run_folder) / "maps" / (name + ".map")).string();
    // A TCP port for this program alone; "${port:NAME}" in later steps reads it from the entry.
    program.server_port = free_loopback_port(false);
    std::vector<std::pair<std::string, std::string>> variables = {
        {"DISPLAY", display_name},
        {"HOME", (homes / "home").string()},
        {"XDG_CONFIG_HOME", (homes / "config").string()},
        {"XDG_RUNTIME_DIR", (homes / "run").string()},
        {"XDG_CACHE_HOME", (homes / "cache").string()},
        {"XDG_DATA_HOME", (homes / "share").string()},
        {"BW4_PROGRAM_FOLDER", program_folder},
        {"BW4_SERVER_PORT", std::to_string(program.server_port)},
        {"BW4_DISCOVERY_PORT", std::to_string(discovery_port)},
        {"BW4_WIDGET_MAP", program.map_path},
        {"BW4_NEW_GAME_TICKS", std::to_string(options.new_game_ticks)},
    };
    std::vector<std::string> expanded;
    // The driver's own switches come before the arguments of the step.
    if (!options.rules_library.empty())
        expanded.push_back("-rule_libraries");
    if (is_small_screen()) {
        expanded.push_back("-small_screen");
        // This is the folder handed over as XDG_CONFIG_HOME above, and it has to be written before
        // the program starts.
        if (!write_window_placement(homes / "config", reason))
            return fail(step, reason);
    }
    for (const std::string &argument : arguments) {
        // "BW4_NAME=VALUE" sets one of the program's own variables instead.
        const size_t equals = argument.find('=');
        // Both conditions are needed: an argument that only contains "=", or starts with "BW4_"
        // but has no value, is passed on as an ordinary argument.
        if (argument.rfind("BW4_", 0) == 0 && equals != std::string::npos) {
            // Inside this block name is the variable's name and hides the program's.
            const std::string name = argument.substr(0, equals);
            const std::string value = expand(argument.substr(equals + 1));
            bool replaced = false;
            for (auto &variable : variables)
                if (variable.first == name) {
                    variable.second = value;
                    replaced = true;
                }
            if (!replaced)
                variables.emplace_back(name, value);
            // The entry has to follow the override, or "${port:NAME}" would give the port picked
            // above. If host has 40123, "BW4_SERVER_PORT=${port:host}" sets the variable to
            // "40123" and server_port to 40123.
            if (name == "BW4_SERVER_PORT")
                program.server_port = static_cast<uint16_t>(std::strtoul(value.c_str(), nullptr, 10));
            continue;
        }
        expanded.push_back(expand(argument));
    }
    program.pid = children.start(options.game_program, expanded, variables,
                                 options.out_folder + "/" + name + ".log", reason);
    // A negative id covers a log that cannot be written, too many programs or a failed fork. A
    // program file that cannot be executed shows only later, as a program that has ended.
    if (program.pid < 0)
        return fail(step, reason);
    // Entered only now, so a "${port:NAME}" with the program's own new name is left as written in
    // its arguments.
    programs[name] = program;
    current = name;
    return true;
}

// Plays one step by its verb and returns false only through fail. The words are used without
// checking their number, because STEP_FILE::parse has refused lines that hold too few for their
// verb. repeat and until do not come here; run passes an until's condition as a step of its own.
bool UI_DRIVER::run_step(const STEP &step)
{
    const std::string &verb = step.verb;
    std::string reason;
    if (verb == "bound") {
        bound = std::strtod(step.words[0].c_str(), nullptr);
        return true;
    }
    if (verb == "pause") {
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(std::strtod(step.words[0].c_str(), nullptr)));
        return true;
    }
    if (verb == "clock") {
        const std::string &name = step.words[1];
        if (step.words[0] == "start") {
            clocks[name] = CLOCK::now();
            return true;
        }
        // Needed although parse checks the order of the lines: a stop erases its clock, so a stop
        // inside a repeated block finds none on the second pass unless the block starts it again.
        const auto found = clocks.find(name);
        if (found == clocks.end())
            return fail(step, "the clock " + name + " was not started");
        CLOCK_FIGURE figure;
        figure.seconds = seconds_since(found->second);
        figure.target_seconds = std::strtod(step.words[2].c_str(), nullptr);
        // "clock stop load 5 New game" gives a target of 5 seconds and the label "New game";
        // without further words the label is "load".
        for (size_t word = 3; word < step.words.size(); ++word)
            figure.label += (figure.label.empty() ? "" : " ") + step.words[word];
        if (figure.label.empty())
            figure.label = name;
        clocks.erase(found);
        figures.push_back(figure);
        return true;
    }
    if (verb == "start")
        return start_program(step, step.words[0],
                             std::vector<std::string>(step.words.begin() + 1, step.words.end()));
    if (verb == "serve") {
        if (!prepare_program_folder(reason))
            return fail(step, reason);
        std::vector<std::string> making = {"-program", program_folder, "-create", "-save", "server_game"};
        if (!options.rules_library.empty())
            making.push_back("-rule_libraries");
        // The headless program saves a game into the shared program folder and has to end before
        // the server is started on it.
        const int32_t maker = children.start(
            options.headless_program, making,
            {{"BW4_PROGRAM_FOLDER", program_folder}}, options.out_folder + "/headless.log", reason);
        if (maker < 0)
            return fail(step, reason);
        if (!children.wait_for_end(maker, headless_bound)) {
            children.stop(maker, 1);
            return fail(step, "the headless driver made no game within its bound");
        }
        // Only the step's first word, the name, is used, and the server gets this single argument.
        return start_program(step, step.words[0], {"-console_server"});
    }
    if (verb == "use") {
        if (!programs.count(step.words[0]))
            return fail(step, "no program named " + step.words[0]);
        current = step.words[0];
        return true;
    }
    // "stop" gives the program five seconds after SIGTERM before it is killed, whatever the step's
    // bound is. "exited" sends nothing and waits for the step's bound.
    if (verb == "stop" || verb == "exited") {
        const auto found = programs.find(step.words[0]);
        if (found == programs.end())
            return fail(step, "no program named " + step.words[0]);
        if (verb == "stop")
            children.stop(found->second.pid, 5);
        else if (!children.wait_for_end(found->second.pid, bound_of(step)))
            return fail(step, "the program did not end within " + seconds_text(bound_of(step)));
        // With the entry gone, the name can be started again and fail no longer mentions the
        // program as ended.
        programs.erase(found);
        return true;
    }
    if (verb == "box" || verb == "boxes" || verb == "settle") {
        // "boxes" answers each box that shows until none has shown for two seconds;
        // "settle" needs no box to show.
        const bool every = verb != "box";
        // The number of boxes that must be answered before quiet ends the step: "boxes" waits for
        // a first one up to its bound, while "settle" may end with none.
        const int32_t fewest = verb == "settle" ? 0 : 1;
        const std::string title = every ? std::string() : step.rest;
        const CLOCK::time_point end = CLOCK::now() + std::chrono::duration_cast<CLOCK::duration>(
                                                         std::chrono::duration<double>(bound_of(step)));
        for (int32_t answered = 0;; ++answered) {
            WINDOW_PLACE place;
            // The two quiet seconds start again after every answered box, while the bound covers
            // the whole step. A "settle" with a bound under two seconds therefore runs into the
            // bound before it can count as quiet.
            CLOCK::time_point quiet_end = CLOCK::now() + std::chrono::seconds(2);
            while (!x.find_box(title, place)) {
                if (every && answered >= fewest && CLOCK::now() >= quiet_end)
                    return true;
                if (CLOCK::now() >= end)
                    return every && answered > 0
                               ? fail(step, "boxes went on showing past the bound")
                               : fail(step, "no box within " + seconds_text(bound_of(step)));
                std::this_thread::sleep_for(poll_interval);
            }
            // Pointed at, raised and given the keyboard, the box takes Return as its default.
            x.move(place.left + place.width / 2, place.top + place.height / 2);
            x.bring_forward(place);
            if (!x.press_key("Return", reason))
                return fail(step, reason);
            // A box with the same title but another window is already the next one, so the window
            // is compared too. Only the box just answered has to go.
            WINDOW_PLACE still;
            CLOCK::time_point again = CLOCK::now() + std::chrono::seconds(3);
            while (x.find_box(title, still) && still.window == place.window) {
                if (CLOCK::now() >= end)
                    return fail(step, "the box stayed after its answer");
                // A key that came before the box took the keyboard is lost: it is
                // pointed at, raised and answered again.
                if (CLOCK::now() >= again) {
                    x.move(still.left + still.width / 2, still.top + still.height / 2);
                    x.bring_forward(still);
                    if (!x.press_key("Return", reason))
                        return fail(step, reason);
                    again = CLOCK::now() + std::chrono::seconds(3);
                }
                std::this_thread::sleep_for(poll_interval);
            }
            if (!every)
                return true;
        }
    }
    if (verb == "no_box") {
        // One look without waiting: a box that appears a moment later is not noticed by this step.
        WINDOW_PLACE place;
        if (x.find_box("", place))
            return fail(step, "a box shows that the steps did not expect");
        return true;
    }
    if (verb == "capture") {
        if (!x.capture(options.out_folder + "/" + step.words[0] + ".png", reason))
            return fail(step, reason);
        // The current program's map beside its picture, for reading what the step saw.
        if (const PROGRAM *program = current_program(reason)) {
            // The picture alone decides the step. A map that does not exist or cannot be copied is
            // passed over.
            std::error_code ignored;
            fs::copy_file(program->map_path, options.out_folder + "/" + step.words[0] + ".map",
                          fs::copy_options::overwrite_existing, ignored);
        }
        return true;
    }
    if (verb == "screen") {
        uint32_t id = 0;
        if (!parse_code(step.words[0], id))
            return fail(step, "not a screen id");
        return wait_for(
            step, [id](const WIDGET_MAP_FILE &map) { return map.screen_id == id; },
            "screen " + code_text(id));
    }
    // These verbs share one wait and differ only in what they ask of the widget once it is found.
    if (verb == "widget" || verb == "enabled" || verb == "disabled" || verb == "reads" || verb == "reads_not" ||
        verb == "filled") {
        uint32_t id = 0;
        int32_t index = 0;
        bool by_class = false;
        if (!parse_widget_name(step.words[0], id, index, by_class))
            return fail(step, "not a widget name");
        // The text is what follows the name, which may itself hold the text ("reads
        // class:sclb#4 :").
        std::string text;
        if (verb == "reads" || verb == "reads_not") {
            // The part after the name is cut from rest and not joined from words, so the spacing
            // inside the text is kept.
            const std::string after = step.rest.substr(step.rest.find(step.words[0]) + step.words[0].size());
            text = expand(after.substr(after.find_first_not_of(" \t")));
        }
        return wait_for(
            step,
            [&](const WIDGET_MAP_FILE &map) {
                const MAPPED_WIDGET *widget = map.find(id, index, by_class);
                // A widget that is not listed satisfies none of these verbs, "disabled" and
                // "reads_not" included; the wait goes on until it is there.
                if (!widget)
                    return false;
                if (verb == "enabled")
                    return widget->enabled;
                if (verb == "disabled")
                    return !widget->enabled;
                if (verb == "reads")
                    return text_holds(widget->text, text);
                if (verb == "reads_not")
                    return !text_holds(widget->text, text);
                // A text of blanks alone counts as empty.
                if (verb == "filled")
                    return widget->text.find_first_not_of(' ') != std::string::npos;
                return true;
            },
            verb == "reads"       ? "widget " + step.words[0] + " reading \"" + text + "\""
            : verb == "reads_not" ? "widget " + step.words[0] + " not reading \"" + text + "\""
            : verb == "filled"    ? "widget " + step.words[0] + " showing a text"
                            : verb + " widget " + step.words[0]);
    }
    // Holds when none of the marks is found on the widget's row, which takes a widget that is
    // listed: a missing one keeps the step waiting.
    if (verb == "row_without") {
        // "same:NAME": every widget of NAME's class that reads what NAME reads, NAME itself
        // and at least one more (a place of the side and the row of the man who fills it).
        const std::string same_prefix = "same:";
        const bool same = step.words[0].rfind(same_prefix, 0) == 0;
        const std::string name = same ? step.words[0].substr(same_prefix.size()) : step.words[0];
        uint32_t id = 0;
        int32_t index = 0;
        bool by_class = false;
        if (!parse_widget_name(name, id, index, by_class))
            return fail(step, "not a widget name");
        const std::vector<std::string> marks(step.words.begin() + 1, step.words.end());
        std::string marks_text;
        for (const std::string &mark : marks)
            marks_text += (marks_text.empty() ? "\"" : ", \"") + mark + "\"";
        return wait_for(
            step,
            [&](const WIDGET_MAP_FILE &map) {
                const MAPPED_WIDGET *widget = map.find(id, index, by_class);
                if (!widget)
                    return false;
                if (!same)
                    return !map.find_on_row(*widget, marks);
                // The count includes the named widget itself. If a place of the side reads a man's
                // name and his squad row reads it too, rows comes to 2 and both rows were free of
                // the marks. With 1, the other widget is not listed yet and the wait goes on.
                int32_t rows = 0;
                for (const MAPPED_WIDGET &other : map.widgets) {
                    if (other.class_code != widget->class_code || other.text != widget->text)
                        continue;
                    if (map.find_on_row(other, marks))
                        return false;
                    ++rows;
                }
                return rows >= 2;
            },
            (same ? "rows of the widgets of " + name + "'s class reading its text (two at least)"
                  : "row of widget " + name) +
                " free of " + marks_text);
    }
    if (verb == "remember" || verb == "remember_text" || verb == "remember_row") {
        // The pattern is the rest of the line after the widget's name and the row's mark.
        const size_t skipped = verb == "remember_text" ? 0 : verb == "remember" ? 1 : 2;
        // Walks over the skipped words inside rest, so the pattern keeps its spacing. Each search
        // starts where the last one ended, so a mark is not found inside the widget's name. For
        // "class:ptbt GK ${keeper}" at goes from 0 to 11 and then to 14, where the pattern starts.
        size_t at = 0;
        for (size_t word = 0; word < skipped; ++word)
            at = step.rest.find_first_not_of(" \t", step.rest.find(step.words[word], at) + step.words[word].size());
        // Names kept earlier are filled in first, so the pattern is left with only the new ones to
        // match.
        const std::string pattern = at == std::string::npos ? std::string() : expand(step.rest.substr(at));
        uint32_t id = 0;
        int32_t index = 0;
        bool by_class = false;
        if (verb != "remember_text" && !parse_widget_name(step.words[0], id, index, by_class))
            return fail(step, "not a widget name");
        // "!GK" asks for a row without "GK". A single "!" is too short for that and is taken as
        // the mark itself.
        const bool row_lacks = verb == "remember_row" && step.words[1].size() > 1 && step.words[1][0] == '!';
        const std::vector<std::string> marks = {verb == "remember_row" ? step.words[1].substr(row_lacks ? 1 : 0)
                                                                       : std::string()};
        std::map<std::string, std::string> found;
        const auto holds = [&](const WIDGET_MAP_FILE &map) {
            // The map is read many times, and what an earlier reading left behind must not mix
            // with this one.
            found.clear();
            if (verb == "remember") {
                const MAPPED_WIDGET *widget = map.find(id, index, by_class);
                return widget && text_matches(widget->text, pattern, found);
            }
            int32_t seen = 0;
            for (const MAPPED_WIDGET &widget : map.widgets) {
                if (verb == "remember_row") {
                    // seen grows only for widgets of the right id or class, because the first test
                    // cuts the second short. With index 3 only the third of them is tried; with
                    // index 0 all are.
                    if ((by_class ? widget.class_code : widget.id) != id || (index > 0 && ++seen != index))
                        continue;
                    // Skips a row that has the mark when it should lack it, and a row that lacks
                    // the mark when it should have it.
                    if ((map.find_on_row(widget, marks) != nullptr) == row_lacks)
                        continue;
                }
                if (text_matches(widget.text, pattern, found))
                    return true;
            }
            return false;
        };
        const std::string what = verb == "remember_row"
                                     ? "widget " + step.words[0] + " on a row " + (row_lacks ? "without " : "with ") +
                                           "\"" + marks[0] + "\" reading \"" + pattern + "\""
                                 : verb == "remember" ? "widget " + step.words[0] + " reading \"" + pattern + "\""
                                                      : "widget reading \"" + pattern + "\"";
        if (!wait_for(step, holds, what))
            return false;
        // The texts are stored only after the wait has succeeded, so a failed step changes nothing
        // kept before. A name that is already there takes the new text.
        for (const auto &[name, text] : found)
            remembered[name] = text;
        return true;
    }
    if (verb == "text") {
        const std::string text = expand(step.rest);
        return wait_for(
            step, [&](const WIDGET_MAP_FILE &map) { return map.find_text_part(text) != nullptr; },
            "widget reading \"" + text + "\"");
    }
    if (verb == "click" || verb == "double" || verb == "click_text" || verb == "drag") {
        std::function<const MAPPED_WIDGET *(const WIDGET_MAP_FILE &)> pick;
        uint32_t id = 0;
        int32_t index = 0;
        double across = 0.5, down = 0.5;
        if (verb == "click_text") {
            const std::string text = expand(step.rest);
            // The text is captured by value because it ends with this block, while pick is called
            // later from locate.
            pick = [text](const WIDGET_MAP_FILE &map) { return map.find_text(text); };
        } else {
            bool by_class = false;
            std::string name;
            if (!split_widget_point(step.words[0], name, across, down) ||
                !parse_widget_name(name, id, index, by_class))
                return fail(step, "not a widget name");
            pick = [id, index, by_class](const WIDGET_MAP_FILE &map) {
                return map.find(id, index, by_class);
            };
        }
        int32_t from_x = 0, from_y = 0;
        if (!locate(step, pick, verb == "click_text" ? "\"" + step.rest + "\"" : step.words[0], from_x,
                    from_y, across, down))
            return false;
        if (verb != "drag") {
            x.click(from_x, from_y, verb == "double" ? 2 : 1);
            return true;
        }
        // id and index are used again for the target. That does not disturb the start, which is
        // already turned into coordinates.
        bool to_class = false;
        std::string to_name;
        if (!split_widget_point(step.words[1], to_name, across, down) ||
            !parse_widget_name(to_name, id, index, to_class))
            return fail(step, "not a widget name");
        int32_t to_x = 0, to_y = 0;
        const auto target = [id, index, to_class](const WIDGET_MAP_FILE &map) {
            return map.find(id, index, to_class);
        };
        // Each end is waited for with its own bound, and the drag is sent only when both points
        // are known.
        if (!locate(step, target, step.words[1], to_x, to_y, across, down))
            return false;
        x.drag(from_x, from_y, to_x, to_y);
        return true;
    }
    if (verb == "close") {
        PROGRAM *program = current_program(reason);
        if (!program)
            return fail(step, reason);
        WINDOW_PLACE place;
        // Looked for once, unlike in locate, so a program whose window has not come up yet fails
        // the step at once.
        if (!x.find_window(program->pid, place))
            return fail(step, "the program " + current + " shows no window");
        return x.ask_to_close(place) || fail(step, "the window could not be asked to close");
    }
    if (verb == "type" || verb == "key") {
        PROGRAM *program = current_program(reason);
        if (!program)
            return fail(step, reason);
        WINDOW_PLACE place;
        // No widget is waited for: the keys go to whatever has the focus in the program's window.
        // A scenario that needs a certain field or screen has to wait for it in a step before.
        if (!x.find_window(program->pid, place))
            return fail(step, "the program " + current + " shows no window");
        x.bring_forward(place);
        // Remembered texts and ports are filled in for "type" only; "key" takes its word as
        // written.
        const bool done =
            verb == "type" ? x.type(expand(step.rest), reason) : x.press_key(step.words[0], reason);
        return done || fail(step, reason);
    }
    // parse refuses a verb missing from its table, so this is reached by one that has an entry
    // there but no branch here. A new verb needs both, and one that an until may wait on must also
    // be added to the list of conditions.
    return fail(step, "no such step");
}
