// The program started for real on SDL's offscreen driver, with the game's processes and
// the authored data: the opening screen shows inside the global panels, and the window's
// own keys toggle full screen and end the program.
#include "foundation/error_reporter.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "game_screens/setup_screen.h"
#include "kernel/game_discovery.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "platform/command_line.h"
#include "platform/control.h"
#include "platform/host/host_window.h"
#include "platform/main_loop.h"
#include "platform/program_entry.h"
#include "platform/qv_window_platform.h"
#include "png_writer.h"
#include "pushed_clicks.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_processes.h"
#include "temp_folder.h"
#include "foundation/typed_value.h"
#include "widgets/dialog.h"
#include "widgets/event.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// Each id packs four ASCII characters into 32 bits, the first in the highest byte: 'r' is 0x72, so
// 'root' begins 0x72.
constexpr uint32_t root_id = 0x726F6F74u;   // 'root'
constexpr uint32_t panels_id = 0x706E6C73u; // 'pnls'
constexpr uint32_t screen_id = 0x7363726Eu; // 'scrn'
constexpr uint32_t table_id = 0x7461626Cu;  // 'tabl'
constexpr uint32_t resume_id = 0x72736C67u; // 'rslg'
constexpr uint32_t title_id = 0x6E616D65u;  // 'name'
constexpr uint32_t quit_id = 0x71756974u;   // 'quit'

// The watcher's findings, taken while the window exists and checked after the program has
// returned. The flags start false, so a stage that did not run fails its check.
struct OPENING_RUN
{
    int passes = 0;
    int stage = 0;
    bool tree = false;
    bool screen_fills_its_place = false;
    int ink_inside = 0;
    int ink_outside = 0;
    bool full_before = false;
    bool full_after = false;
    bool plain_fills_its_place = false;
    bool running_after_escape = false;
    std::filesystem::path picture;
};

// Set before the program starts, because the observer reads it on every pass without a null check.
OPENING_RUN *opening = nullptr;

void push_key(const QV_WINDOW_PLATFORM *window, SDL_Keycode key, SDL_Keymod modifiers)
{
    // The modifiers are put both into SDL's global state and into the event, so code that reads
    // either sees the same keys held. The global state stays set until the next call or until
    // TearDown clears it.
    SDL_SetModState(modifiers);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = host::get_window_id(window->get_handle());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = static_cast<uint16_t>(modifiers);
    SDL_PushEvent(&event);
}

// Any pixel of the area that is not the ground beneath the screen (the far corner's of the
// screen's place, inside the bars).
int count_ink(const QV_WINDOW_PLATFORM &window, const RECTANGLE &area)
{
    CONTAINER *root = SCREEN::get_global_panels();
    const WIDGET *place = root ? root->find_container(panels_id) : nullptr;
    // The ground's colour is sampled two pixels in from the far corner of the screen's place.
    // Without the panels, the window's own corner is used.
    const int x = place ? place->get_rectangle().get_right() - 2 : window.get_width() - 2;
    const int y = place ? place->get_rectangle().get_bottom() - 2 : window.get_height() - 2;
    // The buffer holds one 32-bit value per pixel and the stride counts pixels, so a pixel is
    // found at y * stride + x.
    const uint32_t ground = window.get_back_buffer()[y * window.get_row_stride() + x];
    int ink = 0;
    // Right and bottom are the last pixels inside the area, so both loops include them. Pixels
    // beyond the window are skipped, which lets the caller pass a band that reaches over its edge.
    for (int y = area.top; y <= area.get_bottom(); ++y)
        for (int x = area.left; x <= area.get_right(); ++x)
            if (x >= 0 && y >= 0 && x < window.get_width() && y < window.get_height() &&
                window.get_back_buffer()[y * window.get_row_stride() + x] != ground)
                ++ink;
    return ink;
}

// Runs once per pass of the main loop and takes one step of the script when the program is ready
// for it. Input is only queued here, so its effect is read in a later stage, after the loop has
// handled it.
void watch_opening(CONTROL *control)
{
    OPENING_RUN &run = *opening;
    // A limit on the passes turns a run that hangs into an error report, and the test counts any
    // report as a failure.
    if (++run.passes > 400) {
        report_error(false, "The opening screen's run did not end.", 0);
        return;
    }
    SCREEN_CLIENT *client = first_window();
    // The first passes can come before a window exists; they count towards the limit but do
    // nothing else.
    if (!client || !client->get_window())
        return;
    QV_WINDOW_PLATFORM *window = client->get_window();
    // Null once another screen is current. Only the first stage needs the opening screen itself;
    // the later ones work through the client.
    auto *shown = dynamic_cast<SETUP_SCREEN *>(client->get_current());
    switch (run.stage) {
    case 0: {
        // Shown and drawn once.
        if (!shown || !client->was_shown() || shown->count_dirty_rectangles() != 0)
            return;
        CONTAINER *root = SCREEN::get_global_panels();
        CONTAINER *place = root ? root->find_container(panels_id) : nullptr;
        // The same screen has to be reached two ways: as the child of the panels' place and by its
        // id from the root.
        run.tree = root && root->get_id() == root_id && place && shown->get_parent_container() == place &&
                   shown->get_id() == screen_id && root->find_child(screen_id) == shown &&
                   shown->find_child(table_id) && shown->find_child(resume_id);
        if (place) {
            // The screen keeps its inset inside its place, which reaches the window's right
            // edge beside the menu bar.
            const RECTANGLE outer = place->get_rectangle();
            const RECTANGLE inner = shown->get_rectangle();
            // Eight pixels are left free on each side, so the size shrinks by 16: a place 800 wide
            // holds a screen 784 wide that starts 8 pixels in.
            run.screen_fills_its_place = inner.left == outer.left + 8 && inner.top == outer.top + 8 &&
                                         inner.width == outer.width - 16 && inner.height == outer.height - 16 &&
                                         outer.get_right() == window->get_width() - 1;
        }
        if (WIDGET *title = shown->find_child(title_id)) {
            const RECTANGLE area = title->get_rectangle();
            run.ink_inside = count_ink(*window, area);
            // The bands just around the title: above, below, and right of it.
            run.ink_outside = count_ink(*window, RECTANGLE(area.left, static_cast<int16_t>(area.top - 6),
                                                           area.width, 6)) +
                              count_ink(*window, RECTANGLE(static_cast<int16_t>(area.get_right() + 1), area.top,
                                                           6, area.height));
        }
        write_png(run.picture, *window);
        // Read before the key is pushed, to have a state to compare with on the next stage.
        run.full_before = is_full_screen();
        push_key(window, SDLK_m, KMOD_LCTRL);
        run.stage = 1;
        return;
    }
    case 1: {
        // One pass later the loop has handled Control and M, so this is the state after the
        // toggle.
        run.full_after = is_full_screen();
        // A screen of no layout and no contents of its own comes next.
        EVENT next(WIDGET::goto_type, 0);
        // The number 40 is how the next stage recognises this screen, as it has no contents to
        // look for.
        next.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(new SCREEN(40)));
        client->go_to(next);
        run.stage = 2;
        return;
    }
    case 2: {
        SCREEN *plain = client->get_current();
        // The change of screen may take more than one pass, so the stage waits until the new
        // screen is the current one.
        if (!plain || plain->get_screen_id() != 40)
            return;
        CONTAINER *place = SCREEN::get_global_panels()->find_container(panels_id);
        const RECTANGLE outer = place->get_rectangle();
        const RECTANGLE inner = plain->get_rectangle();
        // Besides the inset, the place must hold exactly one child, which shows that the opening
        // screen has left it.
        run.plain_fills_its_place = plain->get_parent_container() == place && inner.left == outer.left + 8 &&
                                    inner.top == outer.top + 8 && inner.width == outer.width - 16 &&
                                    inner.height == outer.height - 16 && place->count_children() == 1;
        // Escape without Shift must not end the program; the next stage checks that it is still
        // running.
        push_key(window, SDLK_ESCAPE, KMOD_NONE);
        run.stage = 3;
        return;
    }
    case 3:
        run.running_after_escape = client->get_status() == SCREEN_CLIENT::running;
        // With Shift held the same key ends the program. The last stage has no work, so nothing
        // interferes while it closes.
        push_key(window, SDLK_ESCAPE, KMOD_LSHIFT);
        run.stage = 4;
        return;
    default:
        return;
    }
}

// The opening screen's buttons drawn, then a click on Quit and one on the question's Yes,
// each press spread over passes of the loop as a hand would make it.
struct QUIT_RUN
{
    int passes = 0;
    int stage = 0;
    // The progress of the click in hand. click_step advances it and returns true when the press is
    // complete.
    int wait = 0;
    // The number of different colours found on the resume button, as a simple proof that more than
    // a flat area was drawn.
    int colours_inside_resume = 0;
    bool asked = false;
    std::filesystem::path picture;
    std::filesystem::path question_picture;
};

QUIT_RUN *quitting = nullptr;

// Looks exactly two levels below the root, at the children of its containers, and returns the
// first dialog there. It gives null as long as no question is open.
DIALOG *find_question(CONTAINER &root)
{
    for (int32_t i = 0; i < root.count_children(); ++i)
        if (auto *layer = dynamic_cast<CONTAINER *>(root.get_child(i)))
            for (int32_t k = 0; k < layer->count_children(); ++k)
                if (auto *dialog = dynamic_cast<DIALOG *>(layer->get_child(k)))
                    return dialog;
    return nullptr;
}

void watch_quit(CONTROL *control)
{
    QUIT_RUN &run = *quitting;
    if (++run.passes > 600) {
        report_error(false, "The quit run did not end.", 0);
        return;
    }
    SCREEN_CLIENT *client = first_window();
    if (!client || !client->get_window())
        return;
    QV_WINDOW_PLATFORM *window = client->get_window();
    auto *shown = dynamic_cast<SETUP_SCREEN *>(client->get_current());
    // The opening screen stays the current one while the question is open, so this check does not
    // hold up the later stages.
    if (!shown)
        return;
    switch (run.stage) {
    case 0: {
        if (!client->was_shown() || shown->count_dirty_rectangles() != 0)
            return;
        if (WIDGET *resume = shown->find_child(resume_id)) {
            const RECTANGLE area = resume->get_rectangle();
            std::set<uint32_t> colours;
            // The set stops growing at 64 colours, which is far more than the three the test asks
            // for and keeps a colourful button from filling it.
            for (int y = area.top; y <= area.get_bottom(); ++y)
                for (int x = area.left; x <= area.get_right(); ++x)
                    if (colours.size() < 64)
                        colours.insert(window->get_back_buffer()[y * window->get_row_stride() + x]);
            run.colours_inside_resume = static_cast<int>(colours.size());
        }
        write_png(run.picture, *window);
        run.stage = 1;
        return;
    }
    case 1:
        // The stage changes only when the whole press has been made; until then each pass carries
        // it one step further.
        if (WIDGET *quit = shown->find_child(quit_id); quit && click_step(run.wait, window, quit->get_rectangle()))
            run.stage = 2;
        return;
    case 2: {
        // The search starts at the window's root because the question lies in a layer of the
        // window and not among the screen's own children.
        DIALOG *question = find_question(*shown->get_window_root());
        if (!question)
            return;
        TYPED_VALUE title;
        RAW_STRING text;
        if (question->get_property(TITLED_BOX::title_key, title))
            text.assign_value(title);
        // The title is accepted only once the screen has nothing left to redraw, so the picture
        // shows the question complete.
        if (!run.asked && shown->count_dirty_rectangles() == 0) {
            run.asked = text.equals(RAW_STRING("Exit Game?"));
            write_png(run.question_picture, *window);
        }
        WIDGET *yes = question->find_child(DIALOG::yes_id);
        // Yes is pressed only after the question was recognised and its picture written, since the
        // click ends both. The button must also be shown and have a width, or there would be no
        // rectangle to hit.
        if (run.asked && yes && yes->is_shown() && yes->get_width() > 0 && click_step(run.wait, window, yes->get_rectangle()))
            run.stage = 3;
        return;
    }
    default:
        return;
    }
}

// Handed to run_program_entry as a function, so the kernel is created inside the program's start
// and not by the test.
CONTROL *start_the_game()
{
    return create_kernel();
}

class OpeningScreen : public testing::Test
{
protected:
    // Members are initialised in the order they are declared, so the temporary folder exists
    // before config and runtime take their paths from it.
    OpeningScreen()
        : program("BW4_PROGRAM_FOLDER", std::filesystem::path(BW4_DATA_FOLDER).parent_path().string()),
          config("XDG_CONFIG_HOME", (temp.path / "config").string()),
          runtime("XDG_RUNTIME_DIR", temp.path.string()),
          discovery("BW4_DISCOVERY_PORT", std::to_string(GAME_DISCOVERY::no_discovery_port))
    {
    }
    void TearDown() override
    {
        // SDL keeps the modifiers for the whole process. The first test ends with Shift held,
        // which would otherwise carry over into the next test's keys.
        SDL_SetModState(KMOD_NONE);
        // The observer is removed before the pointer it reads is cleared; the other order would
        // leave a watcher that follows null.
        set_main_loop_step_observer(nullptr);
        opening = nullptr;
        const char *const none[] = {"bw4"};
        keep_program_arguments(1, none);
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE program;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    SCOPED_VARIABLE discovery;
    // Declared after the variables, so the environment is in place when the processes are
    // constructed and is still there when they are destroyed.
    SCREEN_PROCESSES screen_processes;
    GAME_PROCESSES processes;
};

} // namespace

TEST_F(OpeningScreen, ShowsInThePanelsAndEndsOnEscapeWithShift)
{
    OPENING_RUN run;
    run.picture = temp.path / "opening_screen.png";
    opening = &run;
    set_main_loop_step_observer(watch_opening);
    const char *arguments[] = {"bw4"};
    // Returns only when the program has ended, so all the steps above happen inside this call. The
    // cast is needed because the entry takes the arguments as plain char pointers, as main does.
    EXPECT_EQ(run_program_entry(1, const_cast<char **>(arguments), start_the_game), 0);
    // Each captured report becomes a failure with its own text, and that includes the watcher's
    // report when the passes run out.
    for (const CAPTURED_REPORT &report : get_captured_reports())
        ADD_FAILURE() << report.caption << ": " << report.body;
    // Stage 4 is set together with the push of Shift and Escape, so it shows that every earlier
    // step was completed.
    EXPECT_EQ(run.stage, 4);
    EXPECT_TRUE(run.tree);
    EXPECT_TRUE(run.screen_fills_its_place);
    // More than 20 pixels differing from the ground show that the title was drawn; none in the
    // bands beside it show that it kept to its rectangle.
    EXPECT_GT(run.ink_inside, 20);
    EXPECT_EQ(run.ink_outside, 0);
    EXPECT_TRUE(std::filesystem::exists(run.picture));
    // Control and M left full screen; Escape alone changed nothing.
    EXPECT_TRUE(run.full_before);
    EXPECT_FALSE(run.full_after);
    // The screen without a layout took the place of the opening screen and fills it.
    EXPECT_TRUE(run.plain_fills_its_place);
    EXPECT_TRUE(run.running_after_escape);
    // Guards against a run that ended only by reaching the watcher's limit.
    EXPECT_LT(run.passes, 400);
}

TEST_F(OpeningScreen, ItsButtonsDrawAndQuitAsksBeforeTheProgramEnds)
{
    QUIT_RUN run;
    run.picture = temp.path / "opening_buttons.png";
    run.question_picture = temp.path / "exit_question.png";
    quitting = &run;
    set_main_loop_step_observer(watch_quit);
    const char *arguments[] = {"bw4"};
    EXPECT_EQ(run_program_entry(1, const_cast<char **>(arguments), start_the_game), 0);
    // The run is a local of this test and TearDown clears only the other pointer, so this one is
    // cleared here.
    quitting = nullptr;
    for (const CAPTURED_REPORT &report : get_captured_reports())
        ADD_FAILURE() << report.caption << ": " << report.body;
    EXPECT_TRUE(std::filesystem::exists(run.picture));
    // The face, its edges and the label's ink.
    EXPECT_GE(run.colours_inside_resume, 3);
    EXPECT_TRUE(run.asked);
    // Stage 3 follows the completed click on Yes. Together with the exit code of 0 it shows that
    // the program ended by way of the question.
    EXPECT_EQ(run.stage, 3);
}
