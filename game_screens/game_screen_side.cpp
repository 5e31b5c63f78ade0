// The global screen's side of the game, entered as the program starts.
#include "game/game_screen_side.h"

#include "game_screens/global_screen.h"
#include "game_screens/person_actions.h"
#include "game_screens/setup_screen.h"

#include <new>

namespace {

// Tells the game side whether a screen is up, by way of the table below.
bool shows_a_screen()
{
    return SCREEN::get_current_screen() != nullptr;
}

SCREEN *make_opening_screen()
{
    // Gives null instead of throwing when memory runs out.
    return new (std::nothrow) SETUP_SCREEN();
}

// The comma expression makes the call during static initialisation and then yields true for a
// variable that nothing reads. The entries are positional, so their order must match the
// structure's.
[[maybe_unused]] const bool entered =
    (enter_game_screen_side({&shows_a_screen, &GLOBAL_SCREEN::show_progress, &GLOBAL_SCREEN::step_progress,
                             &GLOBAL_SCREEN::end_progress, &GLOBAL_SCREEN::show_join,
                             &GLOBAL_SCREEN::show_game_status_after_load,
                             &GLOBAL_SCREEN::show_game_status_after_new_game,
                             &GLOBAL_SCREEN::show_start_new_game, &reset_client_state, &make_opening_screen,
                             &is_person_action_request, &handle_person_action_request}),
     true);

} // namespace
