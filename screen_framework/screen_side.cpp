// The screens' side of the kernel, entered as the program starts.
#include "kernel/screen_side.h"

#include "foundation/raw_string.h"
#include "kernel/process.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/skin_manager.h"
#include "widgets/state_image_set.h"

namespace {

void start_screens(const RAW_STRING &skin, const SCREEN_GEOMETRY &settings, SCREEN_FACTORY factory)
{
    SKIN_MANAGER::get_instance()->load_skin(skin, false);
    SCREEN_SETTINGS::store(settings, factory);
    // A kernel without a factory (the tools' and the tests') leaves what the processes
    // were given.
    if (factory)
        if (auto *server =
                dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server)))
            server->set_screen_factory(factory);
}

void open_window(SCREEN *screen)
{
    if (auto *manager = dynamic_cast<SCREEN_CLIENT_MANAGER *>(
            PROCESS_TABLE::find_process(process_ids::screen_client_manager)))
        manager->open_window(screen);
}

void release_screens()
{
    unload_all_state_images();
    clear_resources();
}

[[maybe_unused]] const bool entered =
    (enter_screen_side({start_screens, open_window, release_screens}), true);

} // namespace
