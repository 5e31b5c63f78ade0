#include "screen_framework/screen_client.h"

#include "foundation/error_reporter.h"
#include "foundation/typed_value.h"
#include "platform/mouse_pointer.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t quit_action = 0x51554954u; // 'QUIT'
constexpr uint32_t exit_action = 0x65786974u; // 'exit'

} // namespace

SCREEN_CLIENT::SCREEN_CLIENT(SCREEN_CLIENT_MANAGER *manager, SCREEN *screen, const SCREEN_GEOMETRY &settings)
    : manager(manager), settings(settings)
{
    open_window();
    show(screen);
}

SCREEN_CLIENT::~SCREEN_CLIENT()
{
    // The screen outlives its client: it must not reach the client or the window again.
    if (current) {
        current->set_next_handler(nullptr);
        current->set_window(nullptr);
        current = nullptr;
    }
    close_and_unregister_window(window);
    delete window;
    window = nullptr;
}

void SCREEN_CLIENT::open_window()
{
    window = create_platform_window();
    int16_t result = platform_results::no_window;
    if (window) {
        auto open = [this] {
            return window->open(settings.design_width, settings.design_height, settings.window_options,
                                settings.minimum_height, settings.maximum_height, settings.minimum_width,
                                settings.maximum_width, settings.present_option);
        };
        result = open();
        if (result != platform_results::ok) {
            // Once more full screen, the wish for the requested mode kept.
            settings.window_options = static_cast<uint8_t>(
                (settings.window_options & window_flags::requested_mode) | window_flags::full_screen);
            result = open();
        }
    }
    if (result != platform_results::ok) {
        close_and_unregister_window(window);
        delete window;
        window = nullptr;
        report_error(false, get_platform_result_text(result), 0);
        return;
    }
    select_mouse_pointer(window->get_mouse_state(), pointer_roles::system);
}

void SCREEN_CLIENT::show(SCREEN *screen)
{
    current = screen;
    if (!current)
        return;
    current->set_window(window);
    current->set_next_handler(this);
    current->make_current();
    current->send_init();
    current->add_screen_flags(SCREEN::layout_flag);
    current->invalidate_window();
}

bool SCREEN_CLIENT::handle_event(uint32_t type, EVENT &event)
{
    if (type == ACTION_EVENT::action_type)
        return handle_action(event.get_value(ACTION_EVENT::action_key).get_unsigned_long(), event);
    return false;
}

bool SCREEN_CLIENT::handle_action(uint32_t code, EVENT &event)
{
    if (code != quit_action && code != exit_action)
        return false;
    status = quit_program;
    return true;
}

int32_t SCREEN_CLIENT::tick()
{
    // The user closed the window.
    if (!window || !window->get_handle())
        return 1;
    if (window->needs_full_redraw()) {
        // Black beneath whatever the screen draws: no screen paints a background of its
        // own yet.
        const RECTANGLE whole(0, 0, window->get_width(), window->get_height());
        window->set_clip_rectangle(whole);
        window->fill_rectangle(whole, colour_black, 255);
        if (current) {
            current->make_current();
            current->layout_pass();
            current->invalidate_window();
        }
        window->clear_full_redraw();
    }
    if (current)
        current->update();
    else
        read_input();
    return 0;
}

void SCREEN_CLIENT::read_input()
{
    if (window->get_typed_character() != 0 || window->get_key_code() != 0)
        window->clear_typed_input();
    PROPERTY_LIST &pending = window->get_pending_events();
    if (pending.get_count() == 0)
        return;
    PROPERTY_LIST properties(pending);
    pending.clear();
    if (!properties.has_property(EVENT::type_key))
        properties.set_value(EVENT::type_key,
                             TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    EVENT event(properties);
    post_event(event);
}
