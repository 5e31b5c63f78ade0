// The program's window on SDL's offscreen driver, which the test program chooses: one
// display of 1024 by 768 whose work area is all of it, no border sizes (so every frame
// is 0), desktop full screen that works; it never maximizes or minimizes a window and
// keeps none on the display, so the placement rules seen here are the window's own.
#include "platform/qv_window_platform.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/host/host_preferences.h"
#include "platform/host/host_system.h"
#include "platform/host/host_window.h"
#include "platform/main_loop.h"
#include "platform/preferences.h"
#include "platform/program_entry.h"
#include "platform_fixture.h"
#include "png_writer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using platform_fixture::SCOPED_VARIABLE;
using platform_fixture::TEMP_FOLDER;

namespace {

// The control is built with this name and the preference helpers below use it too. They must
// agree, or a window would not find the placement a test saves for it.
constexpr const char *application = "Window Test";
constexpr uint32_t action_key = 0x6163746Eu; // 'actn'
constexpr uint32_t target_key = 0x65767467u; // 'evtg'

// A control whose application step is supplied by the test. Most tests leave the step empty and
// drive the message pump directly.
class TEST_CONTROL : public CONTROL
{
public:
    TEST_CONTROL() : CONTROL(application) {}
    // Calling an empty std::function throws, so a control without a step answers false instead.
    bool run_step() override { return step ? step() : false; }
    std::function<bool()> step;
};

using PLACEMENT = std::map<std::string, std::string>;

// Builds the preference entries of one window as the strings they are stored as. An empty
// PLACEMENT in its place stands for a first start, with nothing saved.
PLACEMENT saved_window(const char *full_screen, int32_t x, int32_t y, int32_t width, int32_t height,
                       const char *maximized)
{
    return {{"Fullscreen", full_screen},      {"X", std::to_string(x)},           {"Y", std::to_string(y)},
            {"Width", std::to_string(width)}, {"Height", std::to_string(height)}, {"Maximized", maximized}};
}

// Heights come before widths, in the order open() takes them; all are int16_t, so a swapped pair
// would compile unnoticed. -1 means no limit.
struct LIMITS
{
    int16_t minimum_height, maximum_height, minimum_width, maximum_width;
};

// Gives each test its own configuration and runtime folder, a control and a list of windows.
// Windows are made by new_window() and opened by the test; input reaches them as SDL events that
// are pushed and then handed over by message_pump(). Preferences are written and read behind the
// window's back, through the host functions, so a test can prepare a placement before open() and
// check what was stored after it.
class Window : public testing::Test
{
protected:
    // The variables are set while the fixture is constructed, before SetUp() creates the control,
    // so preferences are looked for in the temporary folder from the start.
    Window()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string()),
          runtime("XDG_RUNTIME_DIR", temp.path.string())
    {
    }

    void SetUp() override { control = std::make_unique<TEST_CONTROL>(); }
    // The order matters: windows are unregistered while the control that counts them still exists,
    // then deleted, and only then does the control go. It also runs after tests that have already
    // closed their windows or dropped the control, so each step has to bear being repeated.
    void TearDown() override
    {
        for (auto &window : windows)
            close_and_unregister_window(window.get());
        windows.clear();
        control.reset();
        close_single_instance_mutex();
        SDL_SetModState(KMOD_NONE);
        // The observer's context is a local variable of the test body, which is gone by now; a
        // later present must not reach it.
        host::set_present_observer(nullptr, nullptr);
        host::clear_manual_ticks();
    }

    // Creates a window without opening it. The list owns it through a pointer, so the returned
    // reference stays valid when further windows make the vector grow.
    QV_WINDOW_PLATFORM &new_window()
    {
        windows.emplace_back(create_platform_window());
        return *windows.back();
    }

    // Writes to the section of the first window, so it only serves a test's window number one, and
    // must run before open() reads the placement.
    static void save(const PLACEMENT &placement)
    {
        for (const auto &[name, value] : placement)
            host::write_preference_value(application, "Window 1", name.c_str(), value.c_str());
    }

    // Answers "(none)" for a missing entry, which keeps it apart from one stored as an empty
    // string.
    static std::string saved(const char *name)
    {
        std::string value;
        return host::read_preference_value(application, "Window 1", name, value) ? value : "(none)";
    }

    // SDL copies the event into its queue, and answers 1 only if it was really added. A failed
    // assertion here returns from this helper but does not stop the calling test.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    // The window must be open, since the event is addressed by the id taken from its handle.
    static SDL_Event window_event(const QV_WINDOW_PLATFORM &window, uint8_t kind)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = host::get_window_id(window.get_handle());
        event.window.event = kind;
        return event;
    }

    // Must stay declared before the two variables: members are initialised in this order, and both
    // take their value from its path.
    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    std::unique_ptr<TEST_CONTROL> control;
    std::vector<std::unique_ptr<QV_WINDOW_PLATFORM>> windows;
};

} // namespace

// Runs a table of openings. Every case closes and unregisters its window before the next one,
// which is why each new window is again number one and uses the section "Window 1".
TEST_F(Window, OpensWhereTheSavedPlacementAndTheRequestSay)
{
    // The size limits: minimum and maximum height, minimum and maximum width.
    const LIMITS large{768, 1200, 1024, 1600};
    // Lets the saved 900 by 700 through unchanged, while a saved width of 300 is raised to 800.
    const LIMITS small{600, 1200, 800, 1600};
    const LIMITS none{-1, -1, -1, -1};
    // Each axis is corrected by itself. A window at x 50, y 900 keeps its x, and its y becomes 768
    // - 700 = 68. At x -100 a width of 900 still reaches column 799, so that window is not moved.
    // A centred 500 by 300 lands at (1024 - 500) / 2 = 262 and (768 - 300) / 2 = 234.
    const struct
    {
        const char *what;
        PLACEMENT placement;
        // The requested mode. With 12 the saved placement decides, and full screen is used if
        // there is no usable one; with 0x19 the window is opened windowed whatever was saved.
        uint8_t flags;
        int16_t width, height;
        LIMITS limits;
        // What open() returns: 0 when the window opened, otherwise an error number. The columns
        // after it are not checked for a failed opening.
        int16_t result;
        // The mode really chosen: 1 for a window, 2 for a maximized one, 4 for full screen.
        uint8_t opened_flags;
        int16_t client_width, client_height;
        int16_t x, y; // of the outer window, for a windowed one
    } cases[] = {
        {"first start: full screen", {}, 12, 1024, 768, large, 0, 4, 1024, 768, 0, 0},
        {"saved window", saved_window("0", 100, 50, 900, 700, "0"), 12, 1024, 768, small, 0, 1, 900, 700, 100,
         50},
        {"saved maximized", saved_window("0", 100, 50, 900, 700, "1"), 12, 1024, 768, small, 0, 2, 900, 700,
         100, 50},
        {"raised to the minimum", saved_window("0", 0, 0, 300, 700, "0"), 12, 1024, 768, small, 0, 1, 800,
         700, 0, 0},
        {"width -5 is none", saved_window("0", 100, 50, -5, 700, "0"), 12, 1024, 768, small, 0, 4, 1024, 768,
         0, 0},
        {"wholly off: moved back", saved_window("0", -2000, -1500, 900, 700, "0"), 12, 1024, 768, small, 0, 1,
         900, 700, 0, 0},
        // A window wholly below the desktop has its bottom on the last row.
        {"wholly below", saved_window("0", 50, 900, 900, 700, "0"), 12, 1024, 768, small, 0, 1, 900, 700, 50,
         68},
        {"partly on: stays", saved_window("0", -100, 700, 900, 700, "0"), 12, 1024, 768, small, 0, 1, 900,
         700, -100, 700},
        // The requested mode wins over a saved full screen.
        {"requested mode", saved_window("1", 10, 20, 900, 700, "0"), 0x19, 1024, 768, small, 0, 1, 900, 700,
         10, 20},
        {"requested window, none saved: at 0, 0", {}, 0x19, 900, 700, small, 0, 1, 900, 700, 0, 0},
        {"a minimum wider than the work area", {}, 1, 1100, 700, {600, 1200, 1100, 1600}, 14, 1, 0, 0, 0, 0},
        {"cut to the work area", {}, 1, 1200, 900, small, 0, 1, 1024, 768, 0, 0},
        // Without a maximum a window keeps its size and is never maximized; it is centred.
        {"no maximum", {}, 3, 500, 300, none, 0, 1, 500, 300, 262, 234},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // open() stores the placement it arrived at, so without this each case would start from
        // the values the one before left behind.
        std::filesystem::remove_all(temp.path / "config");
        save(c.placement);
        QV_WINDOW_PLATFORM &window = new_window();
        const int16_t result =
            window.open(c.width, c.height, c.flags, c.limits.minimum_height, c.limits.maximum_height,
                        c.limits.minimum_width, c.limits.maximum_width, 0);
        EXPECT_EQ(result, c.result);
        // Checked before the result is looked at, because the mark has to be taken back after a
        // failed opening too.
        EXPECT_FALSE(is_window_being_created());
        ASSERT_NE(window.get_section_name(), nullptr);
        EXPECT_STREQ(window.get_section_name()->get_text(), "Window 1");
        if (c.result != 0) {
            // A window that failed to open is still registered. Left alone it would keep its
            // number, and the next case would get "Window 2".
            close_and_unregister_window(&window);
            continue;
        }
        EXPECT_EQ(window.get_creation_flags(), c.opened_flags);
        EXPECT_EQ(window.get_width(), c.client_width);
        EXPECT_EQ(window.get_height(), c.client_height);
        ASSERT_NE(window.get_back_buffer(), nullptr);
        EXPECT_TRUE(window.needs_full_redraw());
        const bool full_screen = c.opened_flags == 4;
        // The program-wide answer and the host's answer for this window are kept separately and
        // have to agree.
        EXPECT_EQ(is_full_screen(), full_screen);
        EXPECT_EQ(host::is_full_screen(window.get_handle()), full_screen);
        // Read while the window is still open, so the entry comes from opening and not from
        // closing. In the first case nothing had been saved before.
        EXPECT_EQ(saved("Fullscreen"), full_screen ? "1" : "0");
        if (!full_screen) {
            RECTANGLE where;
            window.get_window_rectangle(where);
            // With no frame the outer rectangle has the size of the client area, so the client
            // columns serve for both.
            EXPECT_EQ(where, RECTANGLE(c.x, c.y, c.client_width, c.client_height));
            EXPECT_EQ(saved("X"), std::to_string(c.x));
            EXPECT_EQ(saved("Width"), std::to_string(c.client_width));
            // What is stored is the state the window really has. Even the case saved as maximized
            // ends with "0", since the driver does not maximize.
            EXPECT_EQ(saved("Maximized"), "0");
        }
        close_and_unregister_window(&window);
        EXPECT_FALSE(is_full_screen());
        EXPECT_EQ(window.get_handle(), nullptr);
        EXPECT_EQ(window.get_back_buffer(), nullptr);
    }
    EXPECT_EQ(control->window_count(), 0);
}

// The first window takes full screen because nothing is saved. The second asks for it outright and
// is refused with 13; it gets no handle, but it keeps its number and its registration, so the
// control counts two.
TEST_F(Window, OnlyTheFirstWindowMayBeFullScreen)
{
    QV_WINDOW_PLATFORM &first = new_window();
    ASSERT_EQ(first.open(1024, 768, 12, 768, 1200, 1024, 1600, 0), 0);
    ASSERT_TRUE(is_full_screen());
    QV_WINDOW_PLATFORM &second = new_window();
    EXPECT_EQ(second.open(1024, 768, window_flags::full_screen, 768, 1200, 1024, 1600, 0), 13);
    EXPECT_EQ(second.get_handle(), nullptr);
    // The second window's caption and section carry its number.
    EXPECT_STREQ(second.get_section_name()->get_text(), "Window 2");
    EXPECT_EQ(control->window_count(), 2);
}

// Follows the dirty rectangle from lock() through present(). Its edges are inclusive, and four
// times -1 means that nothing is dirty. A present shows just that rectangle and then empties it.
TEST_F(Window, LocksWidenTheDirtyRectangleAndPresentShowsExactlyThat)
{
    // A window without a back buffer answers no pixels, and nothing draws into it.
    QV_WINDOW_PLATFORM unopened;
    int16_t stride = 0;
    EXPECT_EQ(unopened.lock(RECTANGLE(0, 0, 10, 10), lock_modes::write, stride), nullptr);
    unopened.fill_rectangle(RECTANGLE(0, 0, 10, 10), colour_white, 255);
    EXPECT_FALSE(unopened.mark_dirty(0, 0));

    QV_WINDOW_PLATFORM &window = new_window();
    ASSERT_EQ(window.open(1024, 768, 12, 768, 1200, 1024, 1600, 0), 0);
    // Widens the 16-bit edges to 32 bits, so they can be compared with the same expected lists as
    // the host's last update.
    auto dirty = [&] {
        int16_t left, top, right, bottom;
        window.get_dirty_rectangle(left, top, right, bottom);
        return std::vector<int32_t>{left, top, right, bottom};
    };
    auto last_update = [&] {
        int32_t left, top, right, bottom;
        host::get_last_update(window.get_handle(), left, top, right, bottom);
        return std::vector<int32_t>{left, top, right, bottom};
    };
    // Opening presents the new buffer whole.
    EXPECT_EQ(last_update(), (std::vector<int32_t>{0, 0, 1023, 767}));
    EXPECT_EQ(dirty(), (std::vector<int32_t>{-1, -1, -1, -1}));

    const struct
    {
        // The area asked for, as left, top, width and height. 10, 20, 5, 5 therefore ends at
        // column 10 + 5 - 1 = 14 and row 20 + 5 - 1 = 24.
        RECTANGLE locked;
        int32_t mode;
        // Whether lock() answers a pointer. With the corner at -5, -5 there is none, yet the part
        // inside the buffer, 0 to 4 on both axes, still becomes dirty.
        bool pixels;
        std::vector<int32_t> shown;
    } cases[] = {
        {RECTANGLE(10, 20, 5, 5), lock_modes::write, true, {10, 20, 14, 24}},
        // Reading widens it too.
        {RECTANGLE(0, 0, 1, 1), lock_modes::read, true, {0, 0, 0, 0}},
        // Past the buffer: only the inside is shown.
        {RECTANGLE(1000, 700, 100, 100), lock_modes::write, true, {1000, 700, 1023, 767}},
        {RECTANGLE(-5, -5, 10, 10), lock_modes::write, false, {0, 0, 4, 4}},
    };
    for (const auto &c : cases) {
        uint32_t *pixels = window.lock(c.locked, c.mode, stride);
        // Called even when lock() gave no pixels. Unlocking leaves the dirty rectangle as it is;
        // only the present below empties it.
        window.unlock();
        EXPECT_EQ(pixels != nullptr, c.pixels) << c.locked.left;
        EXPECT_EQ(stride, 1024);
        EXPECT_EQ(dirty(), c.shown) << c.locked.left;
        window.present();
        EXPECT_EQ(last_update(), c.shown) << c.locked.left;
        EXPECT_EQ(dirty(), (std::vector<int32_t>{-1, -1, -1, -1}));
    }

    // The platform pass presents what was drawn, unless the window presents itself.
    window.set_clip_rectangle(RECTANGLE(0, 0, 1024, 768));
    // Columns 100 to 149 and rows 100 to 119 become dirty. The first pump must leave them so, and
    // the second, with manual presenting off, shows the same area.
    window.fill_rectangle(RECTANGLE(100, 100, 50, 20), colour_white, 255);
    window.set_manual_present(true);
    message_pump(control.get());
    EXPECT_EQ(dirty(), (std::vector<int32_t>{100, 100, 149, 119}));
    window.set_manual_present(false);
    message_pump(control.get());
    EXPECT_EQ(last_update(), (std::vector<int32_t>{100, 100, 149, 119}));
    // Valid columns are 0 to 1023, so 1024 is the first one refused.
    EXPECT_FALSE(window.mark_dirty(1024, 0));
    EXPECT_TRUE(window.mark_dirty(1023, 767));
}

// Feeds SDL events through the pump and compares the window's input record. One window serves all
// cases, so everything a case may leave behind is reset before the next.
TEST_F(Window, TheInputRecordTakesWhatThePumpHandsOver)
{
    QV_WINDOW_PLATFORM &window = new_window();
    ASSERT_EQ(window.open(1024, 768, 12, 768, 1200, 1024, 1600, 0), 0);
    // Handles whatever opening the window queued, so that it cannot disturb the first case.
    message_pump(control.get());
    const uint32_t id = host::get_window_id(window.get_handle());
    // Carries no modifiers of its own: the cases set them in SDL's keyboard state instead, which
    // is where the window takes them from.
    auto key = [id](SDL_Keycode sym) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = id;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = sym;
        return event;
    };
    // Text arrives as UTF-8 in a fixed array inside the event; SDL_strlcpy cuts a longer string to
    // fit and terminates it.
    auto text = [id](const char *utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = id;
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
        return event;
    };
    auto button = [id](uint8_t which, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = id;
        event.button.button = which;
        return event;
    };
    auto wheel = [id](int32_t y) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = id;
        event.wheel.y = y;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        return event;
    };
    auto motion = [id](int32_t x, int32_t y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = id;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    };
    // Combining two enumerators gives an int, which C++ does not turn back into the enumeration
    // without a cast.
    const SDL_Keymod control_shift = static_cast<SDL_Keymod>(KMOD_LCTRL | KMOD_LSHIFT);
    // Three presses, then the right button's release, all handled by one pump. The expected 7 has
    // all three button bits set: the release is held back until the press has been read.
    const std::vector<SDL_Event> buttons = {button(SDL_BUTTON_LEFT, true), button(SDL_BUTTON_RIGHT, true),
                                            button(SDL_BUTTON_MIDDLE, true), button(SDL_BUTTON_RIGHT, false)};
    const SDL_Event leave = window_event(window, SDL_WINDOWEVENT_LEAVE);
    const struct
    {
        const char *what;
        SDL_Keymod mods;
        std::vector<SDL_Event> events;
        // The last character typed, in Windows-1252, or 0 for none. The UTF-8 bytes C3 A9 become
        // E9. There is room for one character only, so "xy" leaves 'y'.
        uint8_t character;
        // The number of a key that is not a letter, or 0. Function keys run upwards from F1 at 31,
        // so F12 is 31 + 11 = 42; keypad digits run from 21 to 30.
        uint32_t key_code;
        int16_t x, y;
        uint32_t buttons;
        int32_t wheel;
        // The modifiers held when a button or the wheel was used: 1 for Shift, 2 for Control. Key
        // and text cases leave it at 0 even with Control down.
        uint8_t button_modifiers;
    } cases[] = {
        {"Control and A: the lower-case letter", KMOD_LCTRL, {key(SDLK_a)}, 97, 0, 5, 5, 0, 0, 0},
        {"Control, Shift and B", control_shift, {key(SDLK_b)}, 98, 0, 5, 5, 0, 0, 0},
        {"a letter's key has no key code", KMOD_NONE, {key(SDLK_a)}, 0, 0, 5, 5, 0, 0, 0},
        {"typed text", KMOD_NONE, {text("a")}, 97, 0, 5, 5, 0, 0, 0},
        {"typed text in Windows-1252", KMOD_NONE, {text("\xC3\xA9")}, 0xE9, 0, 5, 5, 0, 0, 0},
        {"a character Windows-1252 lacks is dropped", KMOD_NONE, {text("\xE4\xB8\xAD")}, 0, 0, 5, 5, 0, 0, 0},
        {"the last of several characters", KMOD_NONE, {text("xy")}, 'y', 0, 5, 5, 0, 0, 0},
        {"F12", KMOD_NONE, {key(SDLK_F12)}, 0, 42, 5, 5, 0, 0, 0},
        {"F1", KMOD_NONE, {key(SDLK_F1)}, 0, 31, 5, 5, 0, 0, 0},
        {"keypad 0", KMOD_NONE, {key(SDLK_KP_0)}, 0, 21, 5, 5, 0, 0, 0},
        {"keypad 9", KMOD_NONE, {key(SDLK_KP_9)}, 0, 30, 5, 5, 0, 0, 0},
        {"keypad divide", KMOD_NONE, {key(SDLK_KP_DIVIDE)}, 0, 16, 5, 5, 0, 0, 0},
        {"Escape types 27", KMOD_NONE, {key(SDLK_ESCAPE)}, 27, 1, 5, 5, 0, 0, 0},
        {"Return types 13", KMOD_NONE, {key(SDLK_RETURN)}, 13, 4, 5, 5, 0, 0, 0},
        {"Backspace types 8", KMOD_NONE, {key(SDLK_BACKSPACE)}, 8, 3, 5, 5, 0, 0, 0},
        {"Page Down", KMOD_NONE, {key(SDLK_PAGEDOWN)}, 0, 10, 5, 5, 0, 0, 0},
        {"Left", KMOD_NONE, {key(SDLK_LEFT)}, 0, 11, 5, 5, 0, 0, 0},
        {"Num Lock", KMOD_NONE, {key(SDLK_NUMLOCKCLEAR)}, 0, 15, 5, 5, 0, 0, 0},
        {"a wheel turned two notches back", KMOD_LSHIFT, {wheel(-2)}, 0, 0, 5, 5, 0, -2, 1},
        // The right button's press is not read yet: it is seen held once.
        {"buttons held and one let go at once", KMOD_LCTRL, buttons, 0, 0, 5, 5, 7, 0, 2},
        {"the pointer moves", KMOD_NONE, {motion(300, 200)}, 0, 0, 300, 200, 0, 0, 0},
        {"the pointer leaves", KMOD_NONE, {leave}, 0, 0, -1, -1, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        window.clear_typed_input();
        // A reference to the window's own record, so the checks after the pump see what the pump
        // wrote.
        MOUSE_STATE &mouse = window.get_mouse_state();
        // A position that no case sends, so an untouched pointer can be told from a moved one and
        // from the -1, -1 of a pointer that left.
        mouse.x = mouse.y = 5;
        mouse.buttons = 0;
        mouse.unread_presses = 0;
        // The case with several buttons ends with a release still held back. If it were kept, it
        // would act on the buttons of the next case.
        mouse.late_releases = 0;
        mouse.release = 0;
        mouse.wheel = 0;
        mouse.button_modifiers = 0;
        // Must come before the pump, which reads the keyboard state while it handles the messages.
        SDL_SetModState(c.mods);
        for (const SDL_Event &event : c.events)
            push(event);
        message_pump(control.get());
        EXPECT_EQ(window.get_typed_character(), c.character);
        EXPECT_EQ(window.get_key_code(), c.key_code);
        EXPECT_EQ(mouse.x, c.x);
        EXPECT_EQ(mouse.y, c.y);
        EXPECT_EQ(mouse.buttons, c.buttons);
        EXPECT_EQ(mouse.wheel, c.wheel);
        EXPECT_EQ(mouse.button_modifiers, c.button_modifiers);
        // The modifiers are those of SDL's keyboard state at the last message.
        const uint8_t expected_modifiers = ((c.mods & KMOD_SHIFT) ? 1 : 0) | ((c.mods & KMOD_CTRL) ? 2 : 0);
        EXPECT_EQ(window.get_modifier_bits(), expected_modifiers);
    }

    // The activated window is the active one; events of no known window are dropped.
    push(window_event(window, SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event stray = key(SDLK_F5);
    // An id that belongs to no window here. The key itself is one that would leave a key code if
    // the event were accepted.
    stray.key.windowID = id + 1000;
    push(stray);
    window.clear_typed_input();
    message_pump(control.get());
    EXPECT_EQ(get_active_window_handle(), window.get_handle());
    EXPECT_EQ(window.get_key_code(), 0u);
}

// Closing the last window is only a request: the window stays open and the pending events receive
// the action and its target. With another window open, the one addressed closes during the pump
// and no request is queued.
TEST_F(Window, ClosingTheOnlyWindowAsksTheGameAndOneOfTwoClosesAtOnce)
{
    QV_WINDOW_PLATFORM &first = new_window();
    ASSERT_EQ(first.open(640, 480, window_flags::windowed, -1, -1, -1, -1, 0), 0);
    push(window_event(first, SDL_WINDOWEVENT_CLOSE));
    message_pump(control.get());
    // The window must still be open, as the rest of the test needs it to be one of two.
    ASSERT_NE(first.get_handle(), nullptr);
    const PROPERTY_LIST &pending = first.get_pending_events();
    EXPECT_EQ(pending.get_count(), 2);
    EXPECT_EQ(pending.get_value(action_key).get_type(), TYPED_VALUE::type_unsigned);
    EXPECT_EQ(pending.get_value(action_key).get_unsigned_long(), 0x51554954u); // 'QUIT'
    EXPECT_EQ(pending.get_value(target_key).get_unsigned_long(), 0x7363726Eu); // 'scrn'

    QV_WINDOW_PLATFORM &second = new_window();
    ASSERT_EQ(second.open(320, 200, window_flags::windowed, -1, -1, -1, -1, 0), 0);
    push(window_event(second, SDL_WINDOWEVENT_CLOSE));
    message_pump(control.get());
    EXPECT_EQ(second.get_handle(), nullptr);
    EXPECT_EQ(second.get_pending_events().get_count(), 0);
    EXPECT_NE(first.get_handle(), nullptr);
    std::string value;
    // The second window has a section of its own, and its size is still stored there after
    // closing.
    EXPECT_TRUE(host::read_preference_value(application, "Window 2", "Width", value));
    EXPECT_EQ(value, "320");
}

// Follows two size changes, one larger and one smaller, through the buffer, the redraw mark, the
// saved size and the clip rectangle.
TEST_F(Window, ASizeChangeMakesANewBufferAndIsSaved)
{
    QV_WINDOW_PLATFORM &window = new_window();
    ASSERT_EQ(window.open(640, 480, window_flags::windowed, 300, 1200, 400, 1600, 0), 0);
    // Opening sets this mark. Cleared here, it can only be found set below if the size change set
    // it again.
    window.clear_full_redraw();
    int32_t minimum_width, minimum_height, maximum_width, maximum_height;
    // The host takes widths before heights, the other way round from open(). The requested maximum
    // of 1600 by 1200 comes back as the display's 1024 by 768, while the minimum is kept.
    host::get_size_limits(window.get_handle(), minimum_width, minimum_height, maximum_width, maximum_height);
    EXPECT_EQ(minimum_width, 400);
    EXPECT_EQ(minimum_height, 300);
    EXPECT_EQ(maximum_width, 1024);
    EXPECT_EQ(maximum_height, 768);

    SDL_SetWindowSize(SDL_GetWindowFromID(host::get_window_id(window.get_handle())), 700, 500);
    // The change event is pushed by hand, so the test does not depend on the driver sending one.
    push(window_event(window, SDL_WINDOWEVENT_SIZE_CHANGED));
    message_pump(control.get());
    EXPECT_EQ(window.get_width(), 700);
    EXPECT_EQ(window.get_height(), 500);
    EXPECT_EQ(window.get_row_stride(), 700);
    EXPECT_TRUE(window.needs_full_redraw());
    EXPECT_EQ(saved("Width"), "700");
    EXPECT_EQ(saved("Height"), "500");

    // A clip rectangle set for the larger buffer is cut to the smaller one, so that drawing
    // by it stays inside.
    window.set_clip_rectangle(RECTANGLE(0, 0, 700, 500));
    SDL_SetWindowSize(SDL_GetWindowFromID(host::get_window_id(window.get_handle())), 500, 400);
    push(window_event(window, SDL_WINDOWEVENT_SIZE_CHANGED));
    message_pump(control.get());
    // Asserted because the buffer is indexed further down: if it still had another width, that
    // index would mean another pixel.
    ASSERT_EQ(window.get_width(), 500);
    EXPECT_EQ(window.get_clip_rectangle(), RECTANGLE(0, 0, 500, 400));
    window.fill_rectangle(RECTANGLE(0, 0, 700, 500), colour_white, 255);
    // The last of the 200000 pixels. The fill asks for 700 by 500, far more than the buffer holds,
    // and only the cut clip rectangle keeps it inside.
    EXPECT_EQ(window.get_back_buffer()[500 * 400 - 1], 0xFFFFFFFFu);

    // Without size changes the window keeps the size it has.
    window.set_size_change_allowed(false);
    host::get_size_limits(window.get_handle(), minimum_width, minimum_height, maximum_width, maximum_height);
    // Minimum and maximum both become the current size, so the minimum is 500 here and no longer
    // the 400 given to open().
    EXPECT_EQ(minimum_width, 500);
    EXPECT_EQ(maximum_width, 500);
    EXPECT_EQ(maximum_height, 400);
}

namespace {

// Filled by note_frame() with one entry in each list per presented frame, so the length of either
// list is the number of frames.
struct FADE_FRAMES
{
    std::vector<uint32_t> lit;   // a pixel that was grey
    std::vector<uint32_t> black; // a pixel that was 0
};

// Copies two pixels of the frame: the one at 1, 1, which lies one row plus one pixel into the
// buffer, and the one at 0, 0. The context must be a FADE_FRAMES that outlives its registration.
void note_frame(const host::WINDOW *, const uint32_t *pixels, int32_t stride, void *context)
{
    auto *frames = static_cast<FADE_FRAMES *>(context);
    frames->lit.push_back(pixels[stride + 1]);
    frames->black.push_back(pixels[0]);
}

} // namespace

// A negative count fades out, a positive one fades in, and zero does nothing. The starting picture
// counts as a frame as well, so 50 steps give 51 frames and 70 give 71.
TEST_F(Window, FadesPresentOneFrameAStep)
{
    QV_WINDOW_PLATFORM &window = new_window();
    ASSERT_EQ(window.open(64, 48, window_flags::windowed, -1, -1, -1, -1, 0), 0);
    window.set_clip_rectangle(RECTANGLE(0, 0, 64, 48));
    window.fill_rectangle(RECTANGLE(0, 0, 64, 48), COLOUR(0x80C86432u), 255);
    // Only the pixel at 0, 0 is set to 0. It must stay entirely 0 in every frame, its alpha
    // included, whereas the faded pixel ends as opaque black, 0xFF000000.
    window.fill_rectangle(RECTANGLE(0, 0, 1, 1), COLOUR(0), 255);
    // Presented before the observer is registered, so this frame is not counted among those of the
    // fade.
    window.present();

    FADE_FRAMES out;
    host::set_present_observer(note_frame, &out);
    // Presented even while the window presents itself.
    window.set_manual_present(true);
    window.fade(-50);
    ASSERT_EQ(out.lit.size(), 51u);
    EXPECT_EQ(out.lit.front(), 0xFFC86432u);
    // Frame 25 of 50 halves each colour channel: C8, 64 and 32 become 64, 32 and 19. Alpha stays
    // FF.
    EXPECT_EQ(out.lit[25], 0xFF643219u); // 50 %
    EXPECT_EQ(out.lit.back(), 0xFF000000u);
    EXPECT_EQ(std::count(out.black.begin(), out.black.end(), 0u), 51);

    // Fading in runs from black to the picture drawn meanwhile.
    window.fill_rectangle(RECTANGLE(1, 1, 63, 47), COLOUR(0xFF204080u), 255);
    FADE_FRAMES in;
    // Takes the place of the first observer, so the first list no longer grows.
    host::set_present_observer(note_frame, &in);
    window.fade(70);
    ASSERT_EQ(in.lit.size(), 71u);
    EXPECT_EQ(in.lit.front(), 0xFF000000u);
    // Frame 35 of 70: the channels 20, 40 and 80 are at 10, 20 and 40.
    EXPECT_EQ(in.lit[35], 0xFF102040u); // 50 %
    EXPECT_EQ(in.lit.back(), 0xFF204080u);
    EXPECT_EQ(std::count(in.black.begin(), in.black.end(), 0u), 71);
    window.fade(0);
    EXPECT_EQ(in.lit.size(), 71u);

    TEMP_FOLDER pictures;
    EXPECT_TRUE(write_png(pictures.path / "faded_window.png", window));
}

// Counts flips against presents. A present inside the application step flips only if the last flip
// is long enough ago; otherwise its picture waits for a later pass. The observer is called for
// each present, flipped or not, so its count runs ahead of the flips.
TEST_F(Window, PassesInsideTheApplicationStepShareTheScreensFlips)
{
    QV_WINDOW_PLATFORM &window = new_window();
    ASSERT_EQ(window.open(64, 48, window_flags::windowed, -1, -1, -1, -1, 0), 0);
    window.set_clip_rectangle(RECTANGLE(0, 0, 64, 48));
    // From here time stands still unless the test moves it, so the distance between flips is
    // exact.
    host::set_manual_ticks(1000);
    window.fill_rectangle(RECTANGLE(0, 0, 64, 48), colour_black, 255);
    window.present();
    const host::WINDOW *handle = window.get_handle();
    // Opening and the first present have flipped already, so all later counts are relative to this
    // one.
    const uint32_t first = host::get_flip_count(handle);
    EXPECT_GE(first, 1u);

    // Five sends of one step, each with its own drawing, in the same millisecond: the
    // first flips (the last flip is long gone), the others only take their picture in,
    // and the main loop's own pass flips the last of them.
    int observed = 0;
    // The observer is a plain function pointer, which only a lambda without captures converts to;
    // the counter therefore travels as the context.
    host::set_present_observer([](const host::WINDOW *, const uint32_t *, int32_t, void *context) {
        ++*static_cast<int *>(context);
    }, &observed);
    host::advance_manual_ticks(100);
    // Captures the test's locals by reference and stays in the control after it has run, so it may
    // only be run while this test body is active.
    control->step = [&] {
        for (int16_t i = 0; i < 5; ++i) {
            window.fill_rectangle(RECTANGLE(i, i, 2, 2), colour_white, 255);
            main_loop_step(control.get());
        }
        return true;
    };
    ASSERT_TRUE(run_application_step(control.get()));
    EXPECT_EQ(observed, 5);
    EXPECT_EQ(host::get_flip_count(handle), first + 1);
    int32_t left, top, right, bottom;
    host::get_last_update(handle, left, top, right, bottom);
    // The last of the five squares, drawn at 4, 4 with a size of 2, reaches to 5, 5.
    EXPECT_EQ((std::vector<int32_t>{left, top, right, bottom}), (std::vector<int32_t>{4, 4, 5, 5}));
    // A pass outside the step flips the waiting picture. It does not present anew, which is why
    // the observer's count stays at 5.
    main_loop_step(control.get());
    EXPECT_EQ(host::get_flip_count(handle), first + 2);
    main_loop_step(control.get());
    EXPECT_EQ(host::get_flip_count(handle), first + 2) << "nothing was left to flip";

    // A send long enough after the last flip flips at once.
    control->step = [&] {
        host::advance_manual_ticks(16);
        window.fill_rectangle(RECTANGLE(10, 10, 2, 2), colour_white, 255);
        main_loop_step(control.get());
        return true;
    };
    ASSERT_TRUE(run_application_step(control.get()));
    EXPECT_EQ(host::get_flip_count(handle), first + 3);

    // Outside the step every present flips, however close together.
    for (int16_t i = 0; i < 3; ++i) {
        window.fill_rectangle(RECTANGLE(20 + i, 20, 1, 1), colour_white, 255);
        window.present();
    }
    EXPECT_EQ(host::get_flip_count(handle), first + 6);
    // Five from the first step, one from the second, and these three.
    EXPECT_EQ(observed, 9);

    // A frame presented area by area, in a group (a group within it too), flips once at
    // its end, the outer one.
    window.begin_present_group();
    for (int16_t i = 0; i < 3; ++i) {
        // Groups nest, and ending an inner one flips nothing. All three presents still reach the
        // observer, which takes its count from 9 to 12.
        window.begin_present_group();
        window.fill_rectangle(RECTANGLE(30 + i, 30, 1, 1), colour_white, 255);
        window.present();
        window.end_present_group();
    }
    EXPECT_EQ(host::get_flip_count(handle), first + 6);
    window.end_present_group();
    EXPECT_EQ(host::get_flip_count(handle), first + 7);
    EXPECT_EQ(observed, 12);
}

namespace {

// The paint test's run, step by step inside the program entry: painting waits for the
// main loop.
struct PAINT_RUN
{
    // A plain pointer: build_paint_control() creates the window and the destructor of
    // PAINT_CONTROL deletes it.
    QV_WINDOW_PLATFORM *window = nullptr;
    int steps = 0;
    bool kept_before_paint = false;
    bool dropped_by_paint = false;
    bool shown_whole = false;
};

// Neither the builder nor the step function has a parameter for the run, so both find it here. It
// must be set before the program entry is called and stay set until the control is destroyed, as
// the destructor reads it too.
PAINT_RUN *paint_run = nullptr;

class PAINT_CONTROL : public TEST_CONTROL
{
public:
    // Runs before the CONTROL part is destroyed, so the window can still unregister from a living
    // control.
    ~PAINT_CONTROL() override
    {
        close_and_unregister_window(paint_run->window);
        delete paint_run->window;
    }
};

// Does one stage per call. What a stage queues is handled by the main loop before the next call,
// so each stage checks the effect of the one before it. Returning false ends the run, either after
// the last stage or at once if the window does not open.
bool paint_step()
{
    PAINT_RUN &run = *paint_run;
    QV_WINDOW_PLATFORM &window = *run.window;
    SDL_Event event{};
    switch (++run.steps) {
    case 1:
        // Nothing is painted before the screen has drawn the new buffer.
        if (window.open(200, 100, window_flags::windowed, -1, -1, -1, -1, 0) != 0)
            return false;
        window.clear_full_redraw();
        return true;
    case 2:
        event.type = SDL_TEXTINPUT;
        event.text.windowID = host::get_window_id(window.get_handle());
        SDL_strlcpy(event.text.text, "q", sizeof(event.text.text));
        SDL_PushEvent(&event);
        // Emptied before reuse, so nothing of the text event remains in the fields the button
        // event shares with it.
        event = SDL_Event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.windowID = host::get_window_id(window.get_handle());
        event.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&event);
        return true;
    case 3:
        // The pump has delivered both inputs and no paint has come yet, so they must still be
        // there. This has to be noted before the paint is asked for below.
        run.kept_before_paint = window.get_typed_character() == 'q' && window.get_mouse_state().buttons == 1;
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = host::get_window_id(window.get_handle());
        event.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&event);
        return true;
    default: {
        run.dropped_by_paint = window.get_typed_character() == 0 && window.get_mouse_state().buttons == 0;
        int32_t left, top, right, bottom;
        host::get_last_update(window.get_handle(), left, top, right, bottom);
        // A window of 200 by 100 ends at column 199 and row 99. Nothing was drawn since the last
        // stage, so an update of the whole area can only come from the paint.
        run.shown_whole = left == 0 && top == 0 && right == 199 && bottom == 99;
        return false;
    }
    }
}

// Called by the program entry. The window is only created here; opening it is left to the first
// step, when the main loop is already running.
CONTROL *build_paint_control()
{
    auto *control = new PAINT_CONTROL;
    paint_run->window = create_platform_window();
    control->step = paint_step;
    return control;
}

} // namespace

TEST_F(Window, APaintShowsTheBufferAgainAndDropsPendingInput)
{
    // The program entry builds a control of its own, so the fixture's control and its hold on the
    // single instance are given up first. TearDown() then finds no control.
    control.reset();
    close_single_instance_mutex();
    PAINT_RUN run;
    paint_run = &run;
    const char *arguments[] = {"bw4"};
    EXPECT_EQ(run_program_entry(1, const_cast<char **>(arguments), build_paint_control), 0);
    // The run is a local of this test, so the pointer must not outlast it.
    paint_run = nullptr;
    // Four steps show that the window opened and every stage was reached; a failed opening would
    // have stopped at one.
    EXPECT_EQ(run.steps, 4);
    EXPECT_TRUE(run.kept_before_paint);
    EXPECT_TRUE(run.dropped_by_paint);
    EXPECT_TRUE(run.shown_whole);
}
