/*
 * Opens a few fixed screens on the local window by their ids. Each opener finds the client manager
 * in the process table, has the screen factory build the screen in client mode and hands it to the
 * manager as a window. Without a manager that has a client, an opener does nothing at all.
 */
#include "screen_framework/local_screens.h"

#include "foundation/message.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/shared_screen_state.h"

#include <cstdint>

namespace {

constexpr uint32_t new_game_screen_id = 4;
constexpr uint32_t game_status_screen_id = 6;
constexpr uint32_t join_screen_id = 17;

SCREEN_CLIENT_MANAGER *find_local_client_manager()
{
    // The cast gives null for a missing process as well as for one of another type, so one test
    // covers both.
    auto *manager =
        dynamic_cast<SCREEN_CLIENT_MANAGER *>(PROCESS_TABLE::find_process(process_ids::screen_client_manager));
    return manager && manager->get_client_count() > 0 ? manager : nullptr;
}

// The screen as the factory builds it without saved arguments; a screen id the factory
// builds nothing for opens nothing.
void open_local_screen(SCREEN_CLIENT_MANAGER &manager, uint32_t screen_id)
{
    const SCREEN_FACTORY factory = SCREEN_SETTINGS::get_factory();
    if (!factory)
        return;
    QVOS_MSG arguments;
    auto *screen = reinterpret_cast<SCREEN *>(factory(screen_id, screen_factory_modes::client, &arguments, nullptr));
    if (screen)
        manager.open_window(screen);
}

} // namespace

void open_new_game_screen()
{
    if (SCREEN_CLIENT_MANAGER *manager = find_local_client_manager())
        open_local_screen(*manager, new_game_screen_id);
}

void reset_and_open_game_status_screen()
{
    SCREEN_CLIENT_MANAGER *manager = find_local_client_manager();
    if (!manager)
        return;
    // Stays behind the manager check: without a local window the shared state is left as it is.
    reset_shared_screen_state();
    open_local_screen(*manager, game_status_screen_id);
}

void open_join_screen()
{
    if (SCREEN_CLIENT_MANAGER *manager = find_local_client_manager())
        open_local_screen(*manager, join_screen_id);
}
