// The screen clients' windows on SDL's offscreen driver (one display of 1024 by 768), and
// the program itself opening its window and ending when it is closed.
#include "screen_framework/screen_client.h"

#include "foundation/error_reporter.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "kernel/game_discovery.h"
#include "kernel/kernel.h"
#include "platform/command_line.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/host/host_preferences.h"
#include "platform/host/host_system.h"
#include "platform/host/host_window.h"
#include "platform/main_loop.h"
#include "platform/mouse_pointer.h"
#include "platform/program_entry.h"
#include "platform/qv_window_platform.h"
#include "png_writer.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_processes.h"
#include "screen_framework/skin_manager.h"
#include "temp_folder.h"
#include "foundation/typed_value.h"
#include "widgets/dialog.h"
#include "widgets/event.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The least a control needs to exist, so that windows have one to be counted in. The tests call
// message_pump and the manager's tick themselves instead of running a loop.
class TEST_CONTROL : public CONTROL
{
public:
    TEST_CONTROL() : CONTROL("Screen Client Test") {}
    bool run_step() override { return false; }
};

// Counts how often it is shown, so a test can tell that opening a window puts the pointer up
// exactly once.
class COUNTED_POINTER : public MOUSE_POINTER
{
public:
    void show() override { ++shown; }
    void hide() override {}
    void get_hot_spot(POINT &hot_spot) const override { hot_spot = POINT(0, 0); }
    void get_size(POINT &size) const override { size = POINT(32, 32); }
    int32_t shown = 0;
};

// The design size is the size asked for and the minimum is the smallest the window may have. The
// maximum is fixed at 1600 by 1200, above every size used here.
SCREEN_GEOMETRY geometry(uint8_t flags, int16_t width, int16_t height, int16_t minimum_width,
                         int16_t minimum_height)
{
    SCREEN_GEOMETRY settings;
    settings.design_width = width;
    settings.design_height = height;
    settings.minimum_width = minimum_width;
    settings.minimum_height = minimum_height;
    settings.maximum_width = 1600;
    settings.maximum_height = 1200;
    settings.window_options = flags;
    return settings;
}

// Only queues the request. message_pump must run to bring it to the window, and the manager's tick
// to act on it. The window id is what directs the event to this window and not to another.
void push_close(const QV_WINDOW_PLATFORM *window)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = host::get_window_id(window->get_handle());
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);
}

// Gives every test its own configuration and runtime folders. A test opens windows through the
// manager, pushes SDL events, pumps them and then ticks the manager. The folder is declared before
// the two variables because their values are built from its path.
class ScreenClient : public testing::Test
{
protected:
    ScreenClient()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string()),
          runtime("XDG_RUNTIME_DIR", temp.path.string())
    {
    }
    void SetUp() override { control = std::make_unique<TEST_CONTROL>(); }
    void TearDown() override
    {
        // The manager goes before the control, since its windows are counted in the control. The
        // rest puts process-wide state back for the next test.
        manager.reset();
        control.reset();
        close_single_instance_mutex();
        set_console_server(false);
        SCREEN_SETTINGS::store(SCREEN_GEOMETRY(), nullptr);
    }

    // Stores the geometry first, because the window takes its settings from there. The result is
    // null when no window was made, even though the manager may have added a record.
    QV_WINDOW_PLATFORM *open(const SCREEN_GEOMETRY &settings)
    {
        SCREEN_SETTINGS::store(settings, nullptr);
        manager->open_window(new SCREEN);
        const SCREEN_CLIENT *client = manager->get_client(manager->get_client_count() - 1)->client;
        return client ? client->get_window() : nullptr;
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    std::unique_ptr<TEST_CONTROL> control;
    std::unique_ptr<SCREEN_CLIENT_MANAGER> manager = std::make_unique<SCREEN_CLIENT_MANAGER>();
};

} // namespace

TEST_F(ScreenClient, OpensItsWindowPaintsTheGroundAndQuitsWhenItIsClosed)
{
    auto *system_pointer = new COUNTED_POINTER;
    // Registered before the window opens, because opening is what shows it and the count is
    // checked straight afterwards.
    register_mouse_pointer(pointer_roles::system, system_pointer);
    QV_WINDOW_PLATFORM *window = open(geometry(12, 1024, 768, 1024, 768));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(is_full_screen());
    EXPECT_EQ(window->get_width(), 1024);
    EXPECT_EQ(system_pointer->shown, 1);
    EXPECT_EQ(window->get_mouse_state().role, pointer_roles::system);
    EXPECT_EQ(control->window_count(), 1);

    // The first step paints the new buffer in the skin's ground.
    ASSERT_TRUE(window->needs_full_redraw());
    EXPECT_EQ(manager->tick(), tick_results::go_on);
    EXPECT_FALSE(window->needs_full_redraw());
    const uint32_t ground = SKIN_MANAGER::get_instance()->get_background_colour().get_value();
    EXPECT_EQ(window->get_back_buffer()[0], ground);
    // The last pixel, index 786431, is checked along with the first to show that the paint covers
    // the buffer from end to end.
    EXPECT_EQ(window->get_back_buffer()[1024 * 768 - 1], ground);

    // What was typed is read and cleared at the next step.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = host::get_window_id(window->get_handle());
    key.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&key);
    // The pump turns the queued F3 press into the window's key code, 33. It stays readable until
    // the tick, which resets it to 0.
    message_pump(control.get());
    EXPECT_EQ(window->get_key_code(), 33u);
    EXPECT_EQ(manager->tick(), tick_results::go_on);
    EXPECT_EQ(window->get_key_code(), 0u);

    // The closed window's request to quit ends the program.
    push_close(window);
    // The pump leaves two events waiting in the window and decides nothing. The tick empties the
    // queue and, with the only window closed, reports the end of the program.
    message_pump(control.get());
    EXPECT_EQ(window->get_pending_events().get_count(), 2);
    EXPECT_EQ(manager->tick(), tick_results::end_program);
    EXPECT_EQ(window->get_pending_events().get_count(), 0);

    // Released here rather than in TearDown so that the window count and the full-screen state can
    // be checked once the window has gone. The pointer is released after the window that used it.
    manager.reset();
    EXPECT_EQ(control->window_count(), 0);
    EXPECT_FALSE(is_full_screen());
    release_mouse_pointers();
}

TEST_F(ScreenClient, AFailedOpeningIsTriedAgainFullScreen)
{
    // The display is 1024 wide and the minimum is 1100, so a windowed opening cannot fit. Each row
    // gives the flags asked for and those the client's settings must hold after the second
    // attempt.
    const struct
    {
        uint8_t flags;
        uint8_t retried;
    } cases[] = {{window_flags::windowed, 4}, {window_flags::windowed | window_flags::requested_mode, 0x14}};
    for (const auto &c : cases) {
        // A minimum wider than the work area: 14, then full screen at the requested size.
        QV_WINDOW_PLATFORM *window = open(geometry(c.flags, 1100, 700, 1100, 600));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(is_full_screen());
        EXPECT_EQ(window->get_width(), 1100);
        EXPECT_EQ(window->get_height(), 700);
        EXPECT_EQ(manager->get_client(0)->client->get_settings().window_options, c.retried);
        // Empties the list so that the next case opens a first window again: only that one may be
        // full screen, and the checks above look at record 0.
        manager->clear();
    }
    // The first attempt's failure is recovered from silently; nothing is reported to the player.
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(ScreenClient, AClosedWindowOfTwoLosesItsRecord)
{
    const SCREEN_GEOMETRY windowed = geometry(0x11, 640, 480, 400, 300);
    QV_WINDOW_PLATFORM *first = open(windowed);
    QV_WINDOW_PLATFORM *second = open(windowed);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->get_client_count(), 2);
    push_close(second);
    message_pump(control.get());
    // While another window is left, closing one yields go_on instead of end_program. The same tick
    // takes out the closed window's record, leaving the first window as record 0.
    EXPECT_EQ(manager->tick(), tick_results::go_on);
    ASSERT_EQ(manager->get_client_count(), 1);
    EXPECT_EQ(manager->get_client(0)->client->get_window(), first);
    EXPECT_EQ(control->window_count(), 1);
}

TEST_F(ScreenClient, AConsoleServerOpensNoWindow)
{
    set_console_server(true);
    // The record is still added, so the count is 1, but there is no window behind it. Ticking such
    // a record must work and must not end the program.
    EXPECT_EQ(open(geometry(12, 1024, 768, 1024, 768)), nullptr);
    set_console_server(false);
    EXPECT_EQ(manager->get_client_count(), 1);
    EXPECT_EQ(manager->tick(), tick_results::go_on);
    EXPECT_EQ(control->window_count(), 0);
}

TEST_F(ScreenClient, AWindowThatCannotOpenAtAllIsAnError)
{
    // The block runs in a child process, so the exit, the open windows and the changed message box
    // sink do not touch this one. The sink sends the error text to stderr, where the pattern is
    // matched, and it must be set before the opening that fails.
    EXPECT_EXIT(
        {
            host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
            open(geometry(12, 1024, 768, 1024, 768));
            // Only the first window may be full screen.
            open(geometry(12, 1024, 768, 1024, 768));
        },
        testing::ExitedWithCode(255), "^Error: Unable to open fullscreen mode\n$");
}

namespace {

// The program's run, watched at every pass of its main loop.
struct PROGRAM_RUN
{
    // Serves as the run's clock as well as its limit: the checks are made in the third pass, and
    // the exit question is looked for after it.
    int passes = 0;
    bool presented = false;
    // The closed window's Quit asked whether to exit, and was answered Yes.
    bool asked = false;
    // The limits as the window keeps them and as the host window has them, so that a test can tell
    // whether the first were passed on to the second.
    int16_t minimum_width = 0, minimum_height = 0;
    int32_t host_minimum_width = 0, host_minimum_height = 0;
    // Must be set before the run starts, since the picture is written during the third pass.
    std::filesystem::path picture;
};

// The observer is handed only the control, so the run it reports to is kept here. It must be set
// before the observer is installed.
PROGRAM_RUN *program_run = nullptr;

// Plays the user. The third pass inspects the window and asks it to close; later passes look for
// the exit question and answer it, which lets the loop end.
void watch_pass(CONTROL *control)
{
    PROGRAM_RUN &run = *program_run;
    // A loop that does not end when its window is closed fails the test instead of
    // hanging it.
    if (++run.passes > 500)
        report_error(false, "The window was closed but the program ran on.", 0);
    // The close is pushed in pass 3, so the question can appear from pass 4 on. Once it has been
    // recognised, the search stops for the rest of the run.
    if (run.passes > 3 && !run.asked) {
        SCREEN *shown = SCREEN::get_current_screen();
        CONTAINER *root = shown ? shown->get_window_root() : nullptr;
        // Dialogs sit two levels down: the root's children are layers, and a layer's children
        // include the dialogs. Without a screen or a root the loop does not start, and the next
        // pass tries again.
        for (int32_t i = 0; root && i < root->count_children() && !run.asked; ++i)
            if (auto *layer = dynamic_cast<CONTAINER *>(root->get_child(i)))
                for (int32_t k = 0; k < layer->count_children(); ++k)
                    if (auto *question = dynamic_cast<DIALOG *>(layer->get_child(k))) {
                        TYPED_VALUE title;
                        RAW_STRING text;
                        if (question->get_property(TITLED_BOX::title_key, title))
                            text.assign_value(title);
                        // Set by comparing the title, not by merely finding a dialog, so a
                        // different question leaves it false and the test's check on it fails.
                        run.asked = text.equals(RAW_STRING("Exit Game?"));
                        // Yes answers 'exit'.
                        ACTION_EVENT yes(0x65786974u);
                        shown->post_event(yes);
                        break;
                    }
    }
    // The first step only ends the start-up sequence; the second draws the opening screen
    // on the skin's ground, which the second pass presents.
    if (run.passes != 3 || control->window_count() != 1)
        return;
    auto *window = static_cast<QV_WINDOW_PLATFORM *>(control->get_window(0));
    int32_t left, top, right, bottom;
    // The corners are inclusive: a window 1024 wide that was updated in full reports 0 to 1023.
    // Together with the ground colour in the first pixel, this shows that the painted buffer
    // reached the screen.
    host::get_last_update(window->get_handle(), left, top, right, bottom);
    run.presented = left == 0 && top == 0 && right == window->get_width() - 1 &&
                    bottom == window->get_height() - 1 &&
                    window->get_back_buffer()[0] == SKIN_MANAGER::get_instance()->get_background_colour().get_value();
    int16_t maximum_width, maximum_height;
    window->get_size_limits(run.minimum_width, run.minimum_height, maximum_width, maximum_height);
    int32_t host_maximum_width, host_maximum_height;
    host::get_size_limits(window->get_handle(), run.host_minimum_width, run.host_minimum_height,
                          host_maximum_width, host_maximum_height);
    write_png(run.picture, *window);
    // Comes last, after the measurements and the picture. It happens once, because only pass 3
    // gets this far.
    push_close(window);
}

CONTROL *start_the_game()
{
    return create_kernel();
}

// Runs the whole program from its entry point in a throwaway installation: a program folder with
// copied data, its own preferences and runtime folder, and a port setting that keeps game
// discovery off.
class GameWindow : public testing::Test
{
protected:
    GameWindow()
        : program("BW4_PROGRAM_FOLDER", (temp.path / "program").string()),
          config("XDG_CONFIG_HOME", (temp.path / "config").string()),
          runtime("XDG_RUNTIME_DIR", temp.path.string()),
          discovery("BW4_DISCOVERY_PORT", std::to_string(GAME_DISCOVERY::no_discovery_port))
    {
        // The folders are made first because copy_file does not create missing parents.
        std::filesystem::create_directories(temp.path / "program" / "data");
        // The program's data folder holds its authored chat defaults and its fonts, as an
        // installed one does.
        std::filesystem::copy_file(std::filesystem::path(BW4_DATA_FOLDER) / "irc_defaults.cfg",
                                   temp.path / "program" / "data" / "irc_defaults.cfg");
        // Without the recursive option this copies the files directly inside the fonts folder and
        // leaves out any subfolders.
        std::filesystem::copy(std::filesystem::path(BW4_DATA_FOLDER) / "fonts",
                              temp.path / "program" / "data" / "fonts");
    }
    void TearDown() override
    {
        // The observer is removed before the pointer it reads is cleared, as watch_pass uses that
        // pointer without checking it.
        set_main_loop_step_observer(nullptr);
        program_run = nullptr;
        const char *const none[] = {"bw4"};
        // Puts the arguments back to the bare program name, so that an option such as
        // -small_screen does not carry over into a later test.
        keep_program_arguments(1, none);
    }

    // Puts the program name in front, where argv[0] belongs, so callers list only the options. The
    // watched record must outlive the call, as the observer writes to it during the run.
    int run(std::vector<const char *> arguments, PROGRAM_RUN &watched)
    {
        arguments.insert(arguments.begin(), "bw4");
        program_run = &watched;
        set_main_loop_step_observer(watch_pass);
        return run_program_entry(static_cast<int>(arguments.size()), const_cast<char **>(arguments.data()),
                                 start_the_game);
    }

    static std::string saved(const char *name)
    {
        std::string value;
        // A missing value reads as (none), which keeps it apart from one that was saved empty.
        return host::read_preference_value("Benchwright 4", "Window 1", name, value) ? value : "(none)";
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE program;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    SCOPED_VARIABLE discovery;
    // The processes the program holds.
    SCREEN_PROCESSES screen_processes;
    GAME_PROCESSES processes;
};

} // namespace

TEST_F(GameWindow, TheProgramOpensItsWindowAndEndsWhenItIsClosed)
{
    PROGRAM_RUN first;
    first.picture = temp.path / "first_window.png";
    EXPECT_EQ(run({}, first), 0);
    EXPECT_TRUE(get_captured_reports().empty());
    EXPECT_TRUE(first.presented);
    // The close handled in the third pass asks whether to exit; the answer ends the loop
    // within a few passes.
    EXPECT_TRUE(first.asked);
    // Three passes lead up to the close, which leaves at most five for the question, its answer
    // and the end of the loop.
    EXPECT_LE(first.passes, 8);
    // The first start is full screen, and says so for the next one.
    EXPECT_EQ(saved("Fullscreen"), "1");
    // A full-screen run saves no position, so the value is still missing, not zero.
    EXPECT_EQ(saved("X"), "(none)");
    // The control has to be gone by now, because the second run starts the program again in the
    // same process.
    EXPECT_EQ(get_control(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(first.picture));

    // A window left where the player put it, with the small screen's minimum.
    for (const auto &[name, value] : std::vector<std::pair<const char *, const char *>>{{"Fullscreen", "0"},
                                                                                        {"X", "20"},
                                                                                        {"Y", "30"},
                                                                                        {"Width", "900"},
                                                                                        {"Height", "650"},
                                                                                        {"Maximized", "0"}})
        host::write_preference_value("Benchwright 4", "Window 1", name, value);
    PROGRAM_RUN second;
    second.picture = temp.path / "second_window.png";
    // Uses the same configuration folder as the first run, so it starts from the values just
    // written. The option lowers the minimum to 800 by 600, which the saved 900 by 650 satisfies.
    EXPECT_EQ(run({"-small_screen"}, second), 0);
    EXPECT_TRUE(get_captured_reports().empty());
    EXPECT_TRUE(second.presented);
    EXPECT_TRUE(second.asked);
    EXPECT_EQ(second.minimum_width, 800);
    EXPECT_EQ(second.minimum_height, 600);
    EXPECT_EQ(second.host_minimum_width, 800);
    EXPECT_EQ(second.host_minimum_height, 600);
    EXPECT_EQ(saved("Fullscreen"), "0");
    // The size and position come back unchanged, so opening and closing the window neither moved
    // nor resized what was saved.
    EXPECT_EQ(saved("Width"), "900");
    EXPECT_EQ(saved("X"), "20");
}
