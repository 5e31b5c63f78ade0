#include "screen_framework/screen_client.h"

#include "foundation/error_reporter.h"
#include "foundation/typed_value.h"
#include "platform/mouse_pointer.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "widgets/event.h"
#include "widgets/widget.h"

namespace {

constexpr uint32_t quit_action = 0x51554954u; // 'QUIT'
constexpr uint32_t exit_action = 0x65786974u; // 'exit'

} // namespace

SCREEN_CLIENT::SCREEN_CLIENT(SCREEN_CLIENT_MANAGER *manager, SCREEN *screen, const SCREEN_GEOMETRY &settings,
                             OS_MENU *history_menu)
    : manager(manager), settings(settings), history_menu(history_menu)
{
    pending = screen;
    if (pending)
        pending->set_client(this);
    open_window();
    // The first screen needs no pass of waiting when it has what it shows.
    if (pending && pending->ensure_data_requested())
        show_pending();
}

SCREEN_CLIENT::~SCREEN_CLIENT()
{
    delete_current();
    delete pending;
    pending = nullptr;
    close_and_unregister_window(window);
    delete window;
    window = nullptr;
}

void SCREEN_CLIENT::delete_current()
{
    if (!current)
        return;
    // The screen leaves the program's current screen as it goes.
    SCREEN *gone = current;
    current = nullptr;
    gone->set_next_handler(nullptr);
    gone->set_window(nullptr);
    delete gone;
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

void SCREEN_CLIENT::show_pending()
{
    SCREEN *next = pending;
    pending = nullptr;
    delete_current();
    show(next);
}

bool SCREEN_CLIENT::go_to(EVENT &event)
{
    auto *screen = static_cast<SCREEN *>(event.get_value(WIDGET::screen_key).get_pointer());
    if (!screen)
        return false;
    delete pending;
    pending = screen;
    pending->set_client(this);
    if (current)
        current->make_current();
    return true;
}

bool SCREEN_CLIENT::connect(const RAW_STRING &host, uint16_t port, bool use_proxy)
{
    // Only a connection of its own is left first: leaving the local game would close every
    // other window's connection too.
    if (!is_on_local_history())
        disconnect();
    if (!manager || !manager->connect_client(this, host, port, use_proxy))
        return false;
    history = history_count++;
    delete pending;
    pending = nullptr;
    return true;
}

void SCREEN_CLIENT::disconnect()
{
    if (manager)
        manager->disconnect_client(this);
    return_to_local_history();
}

void SCREEN_CLIENT::return_to_local_history()
{
    if (history == 0)
        return;
    history = 0;
    history_count = 1;
    // The remote game's screens go; the local history's own screen is shown again by the
    // window's hosting.
    delete pending;
    pending = nullptr;
    delete_current();
}

void SCREEN_CLIENT::show(SCREEN *screen)
{
    current = screen;
    if (!current)
        return;
    current->set_client(this);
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
    if (pending && pending->ensure_data_requested())
        show_pending();
    return 0;
}

void SCREEN_CLIENT::read_input()
{
    if (window->get_typed_character() != 0 || window->get_key_code() != 0)
        window->clear_typed_input();
    PROPERTY_LIST &recorded = window->get_pending_events();
    if (recorded.get_count() == 0)
        return;
    PROPERTY_LIST properties(recorded);
    recorded.clear();
    if (!properties.has_property(EVENT::type_key))
        properties.set_value(EVENT::type_key,
                             TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    EVENT event(properties);
    post_event(event);
}
