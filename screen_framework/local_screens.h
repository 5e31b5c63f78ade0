// Screens the game itself opens on the local window, the first client of the screen
// client manager. Without a local window (a console server) none opens.
#pragma once

// The new-game screen (4), once the world for a new game is loaded.
void open_new_game_screen();
// The game status screen (6), once a new game is made: the state every screen shares is
// reset first.
void reset_and_open_game_status_screen();
// The join screen (17), from which a network game is joined once the client world is
// loaded.
void open_join_screen();
