#include "game/startup.h"

#include "foundation/raw_string.h"
#include "game/screen_factory.h"
#include "kernel/kernel.h"
#include "platform/command_line.h"
#include "platform/program_entry.h"
#include "screen_framework/screen_settings.h"

namespace {

const char *const application_name = "Benchwright 4";
constexpr uint16_t discovery_port = 9091;
constexpr uint16_t server_game_port = 9092;

} // namespace

KERNEL *create_kernel()
{
    const bool console = find_command_line_switch(RAW_STRING("-console_server"));
    const bool small_screen = find_command_line_switch(RAW_STRING("-small_screen"));

    SCREEN_GEOMETRY geometry;
    geometry.design_width = 1024;
    geometry.design_height = 768;
    geometry.minimum_width = small_screen ? 800 : 1024;
    geometry.maximum_width = 1600;
    geometry.minimum_height = small_screen ? 600 : 768;
    geometry.maximum_height = 1200;
    geometry.window_options = 12;
    geometry.present_option = 0;

    KERNEL *kernel = new KERNEL(application_name, console ? 1 : 0, geometry, create_screen, discovery_port);
    if (!console) {
        // The start-up logos and the opening screen are started here once screens exist.
        return kernel;
    }
    // The console server loads its saved game through the game process once that exists.
    if (!kernel->start_listening(server_game_port, RAW_STRING(application_name), false)) {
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
