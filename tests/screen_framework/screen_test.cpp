// The current screen in a window on SDL's offscreen driver: what the window recorded
// becomes widget events once a step, and what was invalidated is drawn and presented.
#include "png_writer.h"
#include "recording_widgets.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "staged_screen.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/host/host_window.h"
#include "platform/main_loop.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"
#include "widgets/drag_record.h"
#include "widgets/menu_item.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class TEST_CONTROL : public CONTROL
{
public:
    TEST_CONTROL() : CONTROL("Screen Test") {}
    bool run_step() override { return false; }
};

// Mouse events every step sends, left out where the test looks at the others.
const std::set<uint32_t> moves = {code("msmv"), code("msov")};

class Screen : public testing::Test
{
protected:
    Screen()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str())
    {
    }

    void SetUp() override
    {
        host::set_manual_ticks(10000);
        control = std::make_unique<TEST_CONTROL>();
        manager = std::make_unique<SCREEN_CLIENT_MANAGER>();
        SCREEN_GEOMETRY settings;
        settings.design_width = 640;
        settings.design_height = 480;
        settings.minimum_width = 400;
        settings.minimum_height = 300;
        settings.maximum_width = 1600;
        settings.maximum_height = 1200;
        settings.window_options = window_flags::windowed | window_flags::requested_mode;
        SCREEN_SETTINGS::store(settings, nullptr);

        screen = new STAGED_SCREEN;
        clickable = add(RECTANGLE(20, 20, 100, 60), 0xFF0000FFu, WIDGET_FLAGS::accepts_focus);
        draggable = add(RECTANGLE(200, 20, 100, 60), 0xFF00FF00u, WIDGET_FLAGS::draggable);
        manager->open_window(screen);
        window = manager->get_client(0)->client->get_window();
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override
    {
        manager.reset();
        control.reset();
        SCREEN_SETTINGS::store(SCREEN_GEOMETRY(), nullptr);
        host::clear_manual_ticks();
    }

    RECORDING_WIDGET *add(const RECTANGLE &rectangle, uint32_t colour, uint32_t flags)
    {
        auto *widget = new RECORDING_WIDGET;
        widget->set_rectangle(rectangle);
        widget->colour = COLOUR(colour);
        widget->add_flags(WIDGET_FLAGS::mouse_sensitive | flags);
        screen->stage(widget);
        return widget;
    }

    void push(SDL_Event event) { SDL_PushEvent(&event); }
    // One pass of the main loop: the platform's, then the client's.
    void step()
    {
        message_pump(control.get());
        manager->tick();
    }
    void move(int32_t x, int32_t y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = host::get_window_id(window->get_handle());
        event.motion.x = x;
        event.motion.y = y;
        push(event);
        step();
    }
    void button(bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = host::get_window_id(window->get_handle());
        event.button.button = SDL_BUTTON_LEFT;
        push(event);
        step();
    }
    void forget_events()
    {
        clickable->seen.clear();
        draggable->seen.clear();
    }
    uint32_t pixel(int32_t x, int32_t y) const
    {
        return window->get_back_buffer()[y * window->get_row_stride() + x];
    }
    // What the screen paints beneath its widgets.
    static uint32_t ground() { return SKIN_MANAGER::get_instance()->get_background_colour().get_value(); }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    std::unique_ptr<TEST_CONTROL> control;
    std::unique_ptr<SCREEN_CLIENT_MANAGER> manager;
    STAGED_SCREEN *screen = nullptr;
    QV_WINDOW_PLATFORM *window = nullptr;
    RECORDING_WIDGET *clickable = nullptr;
    RECORDING_WIDGET *draggable = nullptr;
};

} // namespace

TEST_F(Screen, DrawsItsWidgetsAndRedrawsWhatWasInvalidated)
{
    EXPECT_EQ(SCREEN::get_current_screen(), screen);
    EXPECT_TRUE(clickable->is_initialised());
    step();
    EXPECT_EQ(pixel(70, 50), 0xFF0000FFu);
    EXPECT_EQ(pixel(250, 50), 0xFF00FF00u);
    EXPECT_EQ(pixel(150, 50), ground());
    EXPECT_EQ(screen->count_dirty_rectangles(), 0);
    const std::filesystem::path picture = temp.path / "two_widgets.png";
    ASSERT_TRUE(write_png(picture, *window));

    // Invalidated, the widget is drawn again and presented within the next step, and only
    // its area, grown by 4 pixels, is.
    const int draws = draggable->draws;
    clickable->colour = COLOUR(0xFFFF0000u);
    clickable->invalidate();
    step();
    EXPECT_EQ(pixel(70, 50), 0xFFFF0000u);
    EXPECT_EQ(draggable->draws, draws);
    int32_t left, top, right, bottom;
    host::get_last_update(window->get_handle(), left, top, right, bottom);
    EXPECT_EQ(left, 16);
    EXPECT_EQ(top, 16);
    EXPECT_EQ(right, 123);
    EXPECT_EQ(bottom, 83);

    // A rectangle at the corner is grown by 4 pixels and cut to the window; one that meets
    // it is merged into it.
    screen->add_dirty_rectangle(RECTANGLE(0, 0, 10, 10));
    ASSERT_EQ(screen->count_dirty_rectangles(), 1);
    EXPECT_EQ(*screen->get_dirty_rectangle(0), RECTANGLE(0, 0, 14, 14));
    screen->add_dirty_rectangle(RECTANGLE(16, 0, 10, 10));
    screen->add_dirty_rectangle(RECTANGLE(300, 300, 10, 10));
    screen->add_dirty_rectangle(RECTANGLE(630, 470, 0, 10));
    ASSERT_EQ(screen->count_dirty_rectangles(), 2);
    EXPECT_EQ(*screen->get_dirty_rectangle(0), RECTANGLE(0, 0, 30, 14));
    EXPECT_EQ(*screen->get_dirty_rectangle(1), RECTANGLE(296, 296, 18, 18));
    screen->add_dirty_rectangle(RECTANGLE(630, 470, 20, 20));
    EXPECT_EQ(*screen->get_dirty_rectangle(2), RECTANGLE(626, 466, 14, 14));
    // Areas wholly outside the window are dropped.
    screen->add_dirty_rectangle(RECTANGLE(700, 100, 10, 10));
    screen->add_dirty_rectangle(RECTANGLE(-40, -40, 20, 20));
    EXPECT_EQ(screen->count_dirty_rectangles(), 3);
    step();
    EXPECT_EQ(screen->count_dirty_rectangles(), 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(Screen, TurnsThePointerAndTheButtonIntoMouseEvents)
{
    step();
    screen->set_focus(nullptr);
    forget_events();
    move(50, 40);
    // Entered, then idle over it with the hint delay still running.
    ASSERT_EQ(clickable->types(), (std::vector<std::string>{"msen", "msov"}));
    EXPECT_EQ(clickable->seen[0].get_value(code("posn")).get_coordinate(), POINT(50, 40));
    move(52, 41);
    EXPECT_EQ(clickable->count(code("msmv")), 1);

    forget_events();
    button(true);
    button(false);
    // Pressed, it took the focus; released inside it, it was clicked where it was pressed.
    EXPECT_EQ(clickable->types(moves), (std::vector<std::string>{"focg", "msdn", "msup", "clic"}));
    EXPECT_EQ(clickable->last(code("clic"))->get_value(code("posn")).get_coordinate(), POINT(52, 41));
    EXPECT_EQ(clickable->last(code("msdn"))->get_value(code("buts")).get_unsigned_long(), 1u);
    EXPECT_EQ(screen->get_focus(), clickable);

    // A second click within the interval is a double click, one after it a click again.
    forget_events();
    host::advance_manual_ticks(200);
    button(true);
    button(false);
    EXPECT_EQ(clickable->types(moves), (std::vector<std::string>{"msdn", "msup", "dclc"}));
    host::advance_manual_ticks(SCREEN::double_click_interval + 1);
    forget_events();
    button(true);
    button(false);
    EXPECT_EQ(clickable->types(moves), (std::vector<std::string>{"msdn", "msup", "clic"}));

    // Pressed and let go between two steps, as on a busy machine: held for one step, then
    // up, so the click still counts; a button held meanwhile stays held.
    host::advance_manual_ticks(SCREEN::double_click_interval + 1);
    forget_events();
    const auto quick_click = [this](uint8_t which) {
        SDL_Event quick{};
        quick.button.windowID = host::get_window_id(window->get_handle());
        quick.button.button = which;
        quick.type = SDL_MOUSEBUTTONDOWN;
        push(quick);
        quick.type = SDL_MOUSEBUTTONUP;
        push(quick);
        step();
    };
    quick_click(SDL_BUTTON_LEFT);
    EXPECT_EQ(clickable->types(moves), (std::vector<std::string>{"msdn"}));
    step();
    EXPECT_EQ(clickable->types(moves), (std::vector<std::string>{"msdn", "msup", "clic"}));
    EXPECT_EQ(window->get_mouse_state().buttons, 0u);
    host::advance_manual_ticks(SCREEN::double_click_interval + 1);
    forget_events();
    button(true);
    quick_click(SDL_BUTTON_RIGHT);
    step();
    EXPECT_EQ(window->get_mouse_state().buttons, 1u);
    button(false);
    EXPECT_EQ(clickable->count(code("clic")), 1);

    // Released elsewhere: no click; the pressed widget hears of it.
    forget_events();
    button(true);
    move(150, 40);
    button(false);
    EXPECT_EQ(clickable->types(moves), (std::vector<std::string>{"msdn", "msex", "msuo"}));

    // The wheel goes to the widget under the pointer, then on to the focus.
    forget_events();
    move(60, 40);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = host::get_window_id(window->get_handle());
    wheel.wheel.y = 2;
    push(wheel);
    step();
    const EVENT *turned = clickable->last(code("whlm"));
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->get_value(code("dlta")).get_long(), 2);
    EXPECT_EQ(turned->get_value(code("posn")).get_long(), 2);
}

TEST_F(Screen, APressMovedFurtherThanTwoPixelsDragsADraggableWidget)
{
    step();
    // Two pixels: a click, no drag.
    move(250, 50);
    button(true);
    move(252, 50);
    step();
    button(false);
    EXPECT_EQ(draggable->count(DRAG_RECORD::start_type), 0);
    EXPECT_EQ(draggable->count(code("clic")), 1);

    // Three: the drag starts, follows the pointer over the widget itself and drops on it.
    forget_events();
    host::advance_manual_ticks(1000);
    move(250, 50);
    button(true);
    move(253, 50);
    step();
    EXPECT_EQ(screen->get_mouse_state(), SCREEN::mouse_dragging);
    ASSERT_NE(screen->get_drag(), nullptr);
    step();
    move(150, 50);
    button(false);
    EXPECT_EQ(draggable->types(moves),
              (std::vector<std::string>{"msdn", "drgs", "drgd", "dgen", "msex", "drgd", "dgex"}));
    EXPECT_EQ(screen->get_drag(), nullptr);
    EXPECT_EQ(screen->get_mouse_state(), SCREEN::mouse_idle);

    // Dropped over a widget: it is told.
    forget_events();
    move(250, 50);
    button(true);
    move(256, 50);
    step();
    move(60, 50);
    step();
    // The translucent picture of the dragged widget lies over the one under the pointer.
    const uint32_t covered = pixel(60, 50);
    EXPECT_NE(covered & 0xFF00u, 0u);
    EXPECT_NE(covered & 0xFFu, 0u);
    EXPECT_EQ(pixel(5, 50), ground());
    ASSERT_TRUE(write_png(temp.path / "dragging.png", *window));
    button(false);
    EXPECT_EQ(clickable->count(code("dgen")), 1);
    EXPECT_EQ(clickable->count(code("dgdp")), 1);
    EXPECT_EQ(clickable->last(code("dgdp"))->get_value(code("posn")).get_coordinate(), POINT(60, 50));
    EXPECT_EQ(draggable->count(code("clic")), 0);
    EXPECT_EQ(screen->get_drag(), nullptr);
    // Its area is drawn again without it.
    step();
    EXPECT_EQ(pixel(60, 50), 0xFF0000FFu);
}

TEST_F(Screen, AHeldButtonRepeatsAndARestingPointerShowsTheHintInsideTheWindow)
{
    step();
    screen->set_focus(nullptr);
    move(50, 40);
    forget_events();
    // The first repeat after the skin's delay (400 ms), the next ones at its interval (80).
    button(true);
    host::advance_manual_ticks(399);
    step();
    EXPECT_EQ(clickable->count(code("mssd")), 0);
    host::advance_manual_ticks(2);
    step();
    ASSERT_EQ(clickable->count(code("mssd")), 1);
    EXPECT_EQ(clickable->count(code("msdv")), 1);
    host::advance_manual_ticks(79);
    step();
    EXPECT_EQ(clickable->count(code("mssd")), 1);
    host::advance_manual_ticks(2);
    step();
    EXPECT_EQ(clickable->count(code("mssd")), 2);
    button(false);

    // Resting past the hint delay (800 ms): 'mshv' once, and the widget's hint shows.
    clickable->set_property(code("hint"), TYPED_VALUE::construct_text("A hint"));
    host::advance_manual_ticks(801);
    step();
    step();
    EXPECT_EQ(clickable->count(code("mshv")), 1);
    EXPECT_EQ(text_of(screen->get_hint().get_text()), "A hint");
    const RECTANGLE shown = screen->get_hint_rectangle();
    EXPECT_EQ(shown.width, 200);
    EXPECT_GT(shown.height, 0);
    EXPECT_EQ(shown.left, 0); // centred on 50, moved inside the left edge
    // Moving takes it away; so does a turn of the wheel, which scrolls what lies under
    // the pointer, and a press, which starts a click or a drag, with the pointer still.
    move(52, 40);
    EXPECT_EQ(screen->get_hint_rectangle().width, 0);
    const auto rest = [&] {
        host::advance_manual_ticks(801);
        step();
        step();
        ASSERT_GT(screen->get_hint_rectangle().width, 0);
    };
    rest();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = host::get_window_id(window->get_handle());
    wheel.wheel.y = 1;
    push(wheel);
    step();
    step();
    EXPECT_EQ(screen->get_hint_rectangle().width, 0) << "after the wheel";
    rest();
    button(true);
    EXPECT_EQ(screen->get_hint_rectangle().width, 0) << "after a press";
    button(false);

    // Near the right edge it is moved inside the window; near the foot it keeps its whole
    // height and goes above the pointer; empty, it goes.
    screen->set_hint(RAW_STRING("At the corner"), POINT(300, 200));
    const int32_t whole = screen->get_hint_rectangle().height;
    screen->set_hint(RAW_STRING(), POINT(300, 200));
    screen->set_hint(RAW_STRING("At the corner"), POINT(630, 475));
    const RECTANGLE corner = screen->get_hint_rectangle();
    EXPECT_EQ(corner.left, 640 - 200);
    EXPECT_EQ(corner.height, whole) << "no line cut at the window's foot";
    EXPECT_EQ(corner.top + corner.height, 475) << "above the pointer";
    step();
    EXPECT_NE(pixel(corner.left + 1, corner.top), ground());
    screen->set_hint(RAW_STRING(), POINT(630, 475));
    EXPECT_EQ(screen->get_hint_rectangle().width, 0);
    EXPECT_EQ(screen->get_hint_rectangle().height, 0);
}

TEST_F(Screen, AWidgetDeletedWhileInUseIsForgottenEverywhere)
{
    step();
    // Clicked last, on both receiver lists, hovered and dragged when it goes.
    move(250, 50);
    button(true);
    button(false);
    ASSERT_EQ(screen->get_last_clicked(), draggable);
    draggable->register_for_idle();
    draggable->register_for_updates();
    button(true);
    move(260, 50);
    step();
    ASSERT_NE(screen->get_drag(), nullptr);
    ASSERT_EQ(screen->get_hover(), draggable);
    screen->remove_child(1, false);
    delete draggable;
    draggable = nullptr;
    EXPECT_EQ(screen->get_hover(), nullptr);
    EXPECT_EQ(screen->get_last_clicked(), nullptr);
    EXPECT_EQ(SCREEN::count_idle_receivers(), 0);
    EXPECT_EQ(SCREEN::count_update_receivers(), 0);
    // The drag ends with the next frame; nothing touches the freed widget.
    step();
    EXPECT_EQ(screen->get_drag(), nullptr);
    button(false);
    EXPECT_EQ(screen->get_mouse_state(), SCREEN::mouse_idle);
}

namespace {

// On 'idle' or 'updg' it deletes the widget it is given, or leaves the list itself.
class DELETING_WIDGET : public RECORDING_WIDGET
{
public:
    bool handle_event(uint32_t type, EVENT &event) override
    {
        RECORDING_WIDGET::handle_event(type, event);
        if (type == code("idle") || type == code("updg")) {
            if (victim) {
                WIDGET *gone = victim;
                victim = nullptr;
                delete gone;
            } else if (leaves) {
                unregister_for_idle();
                unregister_for_updates();
            }
        }
        return true;
    }
    WIDGET *victim = nullptr;
    bool leaves = false;
};

} // namespace

TEST_F(Screen, AReceiverThatDeletesAnotherOrLeavesSkipsNoOneOfTheWalk)
{
    step();
    // For each list: the first receiver deletes the one after next, the second leaves, and
    // every receiver still there is reached once.
    for (const bool idle : {true, false}) {
        auto *first = new DELETING_WIDGET;
        auto *second = new DELETING_WIDGET;
        auto *third = new RECORDING_WIDGET;
        auto *fourth = new RECORDING_WIDGET;
        for (WIDGET *widget : std::initializer_list<WIDGET *>{first, second, third, fourth}) {
            screen->add_child(widget, true, -1);
            if (idle)
                widget->register_for_idle();
            else
                widget->register_for_updates();
        }
        first->victim = third;
        second->leaves = true;
        SCREEN::set_current_screen_property(code("what"), TYPED_VALUE::construct_long(1));
        step();
        const uint32_t type = idle ? code("idle") : code("updg");
        EXPECT_EQ(first->count(type), 1) << idle;
        EXPECT_EQ(second->count(type), 1) << idle;
        EXPECT_EQ(fourth->count(type), 1) << idle;
        EXPECT_EQ(idle ? SCREEN::count_idle_receivers() : SCREEN::count_update_receivers(), 2) << idle;
        delete first;
        delete second;
        delete fourth;
        EXPECT_EQ(SCREEN::count_idle_receivers() + SCREEN::count_update_receivers(), 0);
    }
}

TEST_F(Screen, RoutesKeysAndWindowEventsToTheFocus)
{
    step();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = host::get_window_id(window->get_handle());
    key.key.keysym.sym = SDLK_F3;
    push(key);
    step();
    EXPECT_EQ(window->get_key_code(), 0u);
    // Without a focus the screen had it; now the focused widget has the next one.
    screen->set_focus(clickable);
    push(key);
    step();
    const EVENT *pressed = clickable->last(code("keyp"));
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->get_value(code("code")).get_unsigned_long(), 33u);
    EXPECT_EQ(pressed->get_value(code("key ")).get_unsigned_char(), 0);
    EXPECT_TRUE(pressed->has_property(code("mods")));

    // An action the window holds reaches the focus and, not taken, ends the program.
    window->post_action(code("QUIT"));
    EXPECT_EQ(manager->tick(), tick_results::end_program);
    EXPECT_EQ(clickable->count(code("actn")), 1);
    EXPECT_EQ(window->get_pending_events().get_count(), 0);
}

TEST_F(Screen, KeepsItsIdleAndUpdateReceiversAndItsDeferredDeletions)
{
    step();
    clickable->register_for_idle();
    clickable->register_for_idle();
    draggable->register_for_updates();
    EXPECT_EQ(SCREEN::count_idle_receivers(), 1);
    SCREEN::set_current_screen_property(code("what"), TYPED_VALUE::construct_long(4));
    step();
    EXPECT_EQ(clickable->count(code("idle")), 1);
    const EVENT *update = draggable->last(code("updg"));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->get_value(code("what")).get_long(), 1);
    TYPED_VALUE value;
    ASSERT_TRUE(SCREEN::get_current_screen_property(code("what"), value));
    EXPECT_EQ(value.get_long(), 4);
    step();
    EXPECT_EQ(clickable->count(code("idle")), 2);
    EXPECT_EQ(draggable->count(code("updg")), 1);

    // A removed widget leaves the lists with its deletion at the next step.
    clickable->remove_from_parent();
    EXPECT_EQ(screen->count_children(), 1);
    step();
    EXPECT_EQ(SCREEN::count_idle_receivers(), 0);
    clickable = nullptr;
    draggable->unregister_for_updates();
    EXPECT_EQ(SCREEN::count_update_receivers(), 0);
}

TEST_F(Screen, MovesTheFocusAndTheSelectionTellingTheWidgetsOnBothSides)
{
    // Built, the screen focused its first focusable widget.
    EXPECT_EQ(screen->get_focus(), clickable);
    screen->set_focus(nullptr);
    clickable->seen.clear();
    step();
    clickable->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("clik")));
    RECORDING_WIDGET *third = add(RECTANGLE(20, 200, 100, 60), 0xFFFFFF00u,
                                  WIDGET_FLAGS::accepts_focus | WIDGET_FLAGS::highlightable);
    third->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("thrd")));

    // The focusable widgets in turn, round again after the last; the new owner learns the
    // old one's id.
    ASSERT_TRUE(screen->focus_next(false));
    EXPECT_EQ(screen->get_focus(), clickable);
    EXPECT_EQ(clickable->last(code("focg"))->get_value(code("id  ")).get_unsigned_long(), null_code);
    EXPECT_TRUE(clickable->has_flags(WIDGET_FLAGS::focused));
    ASSERT_TRUE(screen->focus_next(false));
    EXPECT_EQ(screen->get_focus(), third);
    EXPECT_EQ(clickable->count(code("focl")), 1);
    EXPECT_FALSE(clickable->has_flags(WIDGET_FLAGS::focused));
    EXPECT_EQ(third->last(code("focg"))->get_value(code("id  ")).get_unsigned_long(), code("clik"));
    ASSERT_TRUE(screen->focus_next(false));
    EXPECT_EQ(screen->get_focus(), clickable);
    ASSERT_TRUE(screen->focus_next(true));
    EXPECT_EQ(screen->get_focus(), third);
    screen->focus_child(code("clik"));
    EXPECT_EQ(screen->get_focus(), clickable);
    // A widget that takes no focus leaves it where it is.
    screen->set_focus(draggable);
    EXPECT_EQ(screen->get_focus(), clickable);
    EXPECT_EQ(draggable->count(code("focg")), 0);

    // Pressed, a highlightable widget becomes the selection; a press on one that is not
    // leaves it selected and tells it of the press elsewhere.
    forget_events();
    third->seen.clear();
    move(70, 230);
    button(true);
    button(false);
    EXPECT_EQ(screen->get_selection(), third);
    EXPECT_EQ(third->count(code("sel+")), 1);
    EXPECT_TRUE(third->has_flags(WIDGET_FLAGS::highlighted));
    move(70, 50);
    button(true);
    button(false);
    EXPECT_EQ(screen->get_selection(), third);
    EXPECT_EQ(third->count(code("sel-")), 0);
    const EVENT *elsewhere = third->last(code("msdo"));
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(elsewhere->get_handler(code("item")), static_cast<EVENT_HANDLER *>(clickable));
    screen->set_selection(nullptr);
    EXPECT_EQ(third->count(code("sel-")), 1);
    EXPECT_FALSE(third->has_flags(WIDGET_FLAGS::highlighted));
}

TEST_F(Screen, OpensALayerOnTopAndDrawsAWidgetAtOnce)
{
    step();
    RECORDING_WIDGET::get_static_class_info();
    move(70, 50);
    screen->set_focus(clickable);
    PROPERTY_LIST properties;
    properties.set_value(code("rect"), TYPED_VALUE::construct_rectangle(RECTANGLE(300, 200, 50, 50)));
    WIDGET *layer = screen->open_on_top(code("twid"), properties);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(screen->get_top_layer(), layer);
    EXPECT_EQ(screen->count_layers(), 1);
    EXPECT_EQ(static_cast<RECORDING_WIDGET *>(layer)->types(), (std::vector<std::string>{"new ", "init"}));
    // The mouse tracking was dropped: the pointer left its widget, and the focus went.
    EXPECT_EQ(screen->get_hover(), nullptr);
    EXPECT_EQ(clickable->count(code("msex")), 1);
    EXPECT_EQ(screen->get_focus(), nullptr);
    // The container form answers only a container; no class, no widget.
    EXPECT_EQ(screen->open_container_on_top(code("twid"), properties), nullptr);
    EXPECT_EQ(screen->count_children(), 4);
    EXPECT_EQ(screen->open_on_top(code("none"), properties), nullptr);
    EXPECT_EQ(screen->count_children(), 4);

    // A layout pass gives the root the window's size and reaches the shown widgets.
    forget_events();
    draggable->hide();
    screen->layout_pass();
    EXPECT_EQ(screen->get_width(), window->get_width());
    EXPECT_EQ(screen->get_height(), window->get_height());
    EXPECT_EQ(clickable->count(code("layo")), 1);
    EXPECT_EQ(draggable->count(code("layo")), 0);

    // Drawn at once, without waiting for the step, and only its own area presented.
    clickable->colour = COLOUR(0xFFFF00FFu);
    clickable->redraw_now();
    EXPECT_EQ(pixel(70, 50), 0xFFFF00FFu);
    int32_t left, top, right, bottom;
    host::get_last_update(window->get_handle(), left, top, right, bottom);
    EXPECT_EQ(left, 20);
    EXPECT_EQ(top, 20);
    EXPECT_EQ(right, 119);
    EXPECT_EQ(bottom, 79);
}

namespace {

// A widget whose context menu offers one item; it takes the 'cntx' only when asked to fill,
// and with later keeps the menu to fill it afterwards, as an answer from a server does.
class CONTEXT_WIDGET : public RECORDING_WIDGET
{
public:
    bool fills = true;
    bool later = false;
    MENU_ITEM_REF kept;
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type == code("cntx")) {
            seen.push_back(event);
            auto *source = static_cast<MENU_ITEM_SOURCE *>(event.get_value(MENU_ITEM::items_key).get_pointer());
            if (later) {
                kept = source;
                SCREEN::get_current_screen()->hold_context_menu();
                return true;
            }
            if (!fills)
                return true;
            if (source)
                source->add_item(RAW_STRING("Details"), code("detl"));
            return true;
        }
        return RECORDING_WIDGET::handle_event(type, event);
    }
    void fill_kept()
    {
        if (kept)
            kept->add_item(RAW_STRING("Details"), code("detl"));
        kept = nullptr;
    }
};

} // namespace

TEST_F(Screen, ARightPressOnAWidgetWithAContextMenuOpensItsItemsAndOnOthersIsAPress)
{
    auto *with_menu = new CONTEXT_WIDGET;
    with_menu->set_rectangle(RECTANGLE(20, 120, 100, 60));
    with_menu->colour = COLOUR(0xFFFF0000u);
    with_menu->add_flags(WIDGET_FLAGS::mouse_sensitive | WIDGET_FLAGS::context_menu);
    screen->add_child(with_menu, true, -1);
    step();
    const int32_t layers = screen->count_layers();
    auto right = [&](bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = host::get_window_id(window->get_handle());
        event.button.button = SDL_BUTTON_RIGHT;
        push(event);
        step();
    };

    // Held on the widget, the menu is asked for where it was pressed and opens on top.
    move(50, 140);
    right(true);
    step();
    const EVENT *asked = with_menu->last(code("cntx"));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->get_value(code("posn")).get_coordinate(), POINT(50, 140));
    EXPECT_EQ(screen->count_layers(), layers + 1);
    right(false);
    // Released without a choice the menu stays open, as a menu opened by a press does.
    if (screen->count_layers() > layers)
        screen->queue_delete(screen->get_top_layer());
    step();
    step();
    ASSERT_EQ(screen->count_layers(), layers);

    // A menu left empty opens nothing.
    with_menu->fills = false;
    with_menu->seen.clear();
    right(true);
    step();
    EXPECT_EQ(with_menu->count(code("cntx")), 1);
    EXPECT_EQ(screen->count_layers(), layers);
    right(false);

    // A menu whose items come later opens where it was asked for once they are there...
    with_menu->later = true;
    right(true);
    step();
    right(false);
    EXPECT_EQ(screen->count_layers(), layers);
    ASSERT_TRUE(screen->has_held_context_menu());
    with_menu->fill_kept();
    EXPECT_TRUE(screen->open_held_context_menu());
    EXPECT_EQ(screen->count_layers(), layers + 1);
    EXPECT_FALSE(screen->has_held_context_menu());
    if (screen->count_layers() > layers)
        screen->queue_delete(screen->get_top_layer());
    step();
    step();
    ASSERT_EQ(screen->count_layers(), layers);
    // ... unless the pointer was pressed somewhere meanwhile.
    right(true);
    step();
    right(false);
    ASSERT_TRUE(screen->has_held_context_menu());
    move(50, 40);
    button(true);
    button(false);
    with_menu->fill_kept();
    EXPECT_FALSE(screen->open_held_context_menu());
    EXPECT_EQ(screen->count_layers(), layers);
    with_menu->later = false;
    move(50, 140);

    // Without the flag a right press is a press like any other: no menu is asked for.
    forget_events();
    move(50, 40);
    right(true);
    right(false);
    EXPECT_EQ(clickable->count(code("cntx")), 0);
    EXPECT_EQ(clickable->count(code("msdn")), 1);
    EXPECT_EQ(screen->count_layers(), layers);
}
