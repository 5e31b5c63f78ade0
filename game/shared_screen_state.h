// The state every screen of the server side shares: the progress display under way,
// and whether client windows are registered with the game as their requests arrive
// (from the moment a game status screen is built).
#pragma once

#include <cstdint>

// No progress display, no client tracking; called when the game's data is cleared.
void reset_shared_screen_state();

bool is_client_tracking_on();
void set_client_tracking(bool on);

// 255 while no progress display is shown.
uint8_t get_progress_kind();
void set_progress_kind(uint8_t kind);
