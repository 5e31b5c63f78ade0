// The long operations of the game (load, save, join, loading the world for a new game,
// creating it) are not run where they are asked for: they are scheduled on the game
// process, which runs them a few idle calls later, once the clients have drawn the
// progress display that announces them.
#pragma once

#include <cstdint>

namespace deferred_commands {
constexpr uint8_t none = 0;
constexpr uint8_t load_game = 1;
// One step of a save on every idle call until the save is done.
constexpr uint8_t save_step = 2;
constexpr uint8_t join_game = 3;
constexpr uint8_t load_database = 4;
constexpr uint8_t create_game = 5;
// Idle calls from scheduling to running: the command runs on the fifth.
constexpr uint8_t schedule_countdown = 5;
// A ready change puts a pending command this many idle calls off.
constexpr uint8_t ready_change_countdown = 3;
} // namespace deferred_commands

// The titles the screens show over a progress display.
namespace progress_kinds {
constexpr uint8_t saving_game = 0;
constexpr uint8_t initialising_leagues = 1;
constexpr uint8_t creating_game = 2;
constexpr uint8_t creating_shortlists = 3;
constexpr uint8_t loading_database = 4;
constexpr uint8_t initialising_shortlists = 5;
constexpr uint8_t loading_game = 6;
constexpr uint8_t loading_client_database = 7;
constexpr uint8_t adding_manager = 9;
constexpr uint8_t generating_match_report = 10;
// No progress display.
constexpr uint8_t none = 255;
} // namespace progress_kinds

// Whether a progress text sent now reaches a display: only a game with a local window
// shows one or tells its remote clients of one, so work done only for the text can be
// left undone without one.
bool has_progress_display();
