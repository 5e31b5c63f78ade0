#include "game/startup.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game/startup_logos.h"
#include "game/widget_classes.h"
#include "game_screens/setup_screen.h"
#include "kernel/kernel.h"
#include "platform/command_line.h"
#include "platform/machine_facts.h"
#include "platform/program_entry.h"
#include "screen_framework/screen_settings.h"

#include <cstdlib>
#include <new>

namespace {

const char *const application_name = "Benchwright 4";
constexpr uint16_t discovery_port = 9091;
constexpr uint16_t server_game_port = 9092;

// A port from the environment variable, or the given one when the variable is unset or
// not a port number. Tests point the ports elsewhere so that runs never collide.
uint16_t port_setting(const char *variable, uint16_t shipped)
{
    const char *text = std::getenv(variable);
    if (!text || !*text)
        return shipped;
    int32_t value = 0;
    for (const char *c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return shipped;
        value = value * 10 + (*c - '0');
        if (value > 65535)
            return shipped;
    }
    return value > 0 ? static_cast<uint16_t>(value) : shipped;
}

} // namespace

uint16_t get_server_game_port()
{
    return port_setting("BW4_SERVER_PORT", server_game_port);
}

SCREEN_GEOMETRY make_screen_geometry(bool small_screen)
{
    SCREEN_GEOMETRY geometry;
    geometry.design_width = 1024;
    geometry.design_height = 768;
    geometry.minimum_width = small_screen ? 800 : 1024;
    geometry.maximum_width = 1600;
    geometry.minimum_height = small_screen ? 600 : 768;
    geometry.maximum_height = 1200;
    // Restore the saved placement, full screen when none is saved.
    geometry.window_options = 12;
    geometry.present_option = 0;
    return geometry;
}

KERNEL *create_kernel()
{
    register_filter_classes();
    register_widget_classes();
    const bool console = find_command_line_switch(RAW_STRING("-console_server"));
    const bool small_screen = find_command_line_switch(RAW_STRING("-small_screen"));
    const SCREEN_GEOMETRY geometry = make_screen_geometry(small_screen);

    KERNEL *kernel = new (std::nothrow) KERNEL(application_name, console ? 1 : 0, geometry, create_screen,
                                               port_setting("BW4_DISCOVERY_PORT", discovery_port));
    if (!kernel)
        return nullptr;
    if (!console) {
        kernel->set_startup_callback(show_startup_logos);
        kernel->start_ui(new (std::nothrow) SETUP_SCREEN());
    }

    GAME *game = get_game();
    uint32_t physical = 0;
    uint32_t virtual_memory = 0;
    get_free_memory(physical, virtual_memory);
    if (game)
        game->set_memory_info(physical, virtual_memory);
    if (!console)
        return kernel;

    // The saved game loads a few idle steps from now, inside the main loop.
    const FOLDER data_folder(FOLDER::data_folder);
    const FILE_NAME server_game("server_game");
    if (!game || !game->load_game(&data_folder, &server_game, true, false))
        return kernel;
    if (!kernel->start_listening(get_server_game_port(),
                                 RAW_STRING(application_name), false)) {
        show_message_box(RAW_STRING("Error"), RAW_STRING("Unable to start listening"));
        destroy_kernel(kernel);
        return nullptr;
    }
    return kernel;
}

void destroy_kernel(KERNEL *kernel)
{
    delete kernel;
}
