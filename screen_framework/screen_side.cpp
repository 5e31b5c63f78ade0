// The screens' side of the kernel, entered as the program starts.
#include "kernel/screen_side.h"

#include "foundation/raw_string.h"
#include "kernel/process.h"
#include "screen_framework/local_progress.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/skin_manager.h"
#include "widgets/dialog.h"
#include "widgets/state_image_set.h"

namespace {

// Loads the skin without a reload, so resources already held stay, then stores the settings and
// last gives the factory to the screen server, if there is one.
void start_screens(const RAW_STRING &skin, const SCREEN_GEOMETRY &settings, SCREEN_FACTORY factory)
{
    SKIN_MANAGER::get_instance()->load_skin(skin, false);
    // Stored even when null: get_factory then returns null, while the screen server keeps the
    // factory it had.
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

// Takes the client manager's record 0 as the local window. The count is tested first, so an empty
// table gives null instead of being indexed.
const SCREEN_CLIENT_MANAGER::CLIENT_RECORD *find_local_window()
{
    const auto *manager = dynamic_cast<SCREEN_CLIENT_MANAGER *>(
        PROCESS_TABLE::find_process(process_ids::screen_client_manager));
    if (!manager || manager->get_client_count() == 0)
        return nullptr;
    return manager->get_client(0);
}

SCREEN_SERVER *find_screen_server()
{
    return dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server));
}

bool has_local_window()
{
    return find_local_window() != nullptr;
}

// Narrower than has_local_window: a window whose record has no screen yet counts there but not
// here.
bool local_window_shows_screen()
{
    const SCREEN_CLIENT_MANAGER::CLIENT_RECORD *local = find_local_window();
    return local && local->get_screen();
}

// A null payload sends the bare code. Local clients are left out either way, and a message that
// could not be built is not reported to the caller.
void broadcast(const MESSAGE *payload, int32_t code)
{
    if (SCREEN_SERVER *server = find_screen_server()) {
        if (payload)
            server->broadcast_message(*payload, code, false);
        else
            server->broadcast_code(code, false);
    }
}

// Both values must match, since a client key only counts within its connection: with key 7 known
// on connection 3, asking for key 7 on connection 4 gives false.
bool knows_client(int16_t connection, uint32_t client_key)
{
    const SCREEN_SERVER *server = find_screen_server();
    if (!server)
        return false;
    const ARRAY<SELECT_SCREEN_INFO *, int32_t> &known = server->get_clients();
    for (int32_t i = 0; i < known.get_count(); ++i) {
        const SELECT_SCREEN_INFO *record = known.get(i);
        if (record && record->connection == connection && record->client_key == client_key)
            return true;
    }
    return false;
}

std::unique_ptr<PROCESS> make_screen_server()
{
    return std::make_unique<SCREEN_SERVER>();
}

std::unique_ptr<PROCESS> make_screen_client_manager()
{
    return std::make_unique<SCREEN_CLIENT_MANAGER>();
}

void show_ok_box(const RAW_STRING &title, const RAW_STRING &text)
{
    show_ok_dialog(title, text, 0);
}

// Initialising this constant makes the call; the comma operator drops its result and yields true.
// The functions are matched by position, so their order must be that of the kernel's structure:
// swapping two of the same signature, such as has_local_window and local_window_shows_screen,
// would still compile.
[[maybe_unused]] const bool entered =
    (enter_screen_side({make_screen_server, make_screen_client_manager, start_screens, open_window,
                        release_screens, has_local_window, local_window_shows_screen, show_local_progress,
                        step_local_progress, end_local_progress, broadcast, knows_client, show_ok_box}),
     true);

} // namespace
