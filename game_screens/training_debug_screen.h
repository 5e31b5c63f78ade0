// Screen 50: a developer's view of one team's training. The game side, in
// training_debug_screen_server.cpp, answers the screen's data request with the training
// manager's activities and schedules, the manager's coaches and one row of values per player
// of the team, and keeps the manager's training session (which changes nothing) open while
// the screen is up. Request 5 runs the daily training days ahead, for the game's own window
// only. Its layout is "training debug".
#pragma once

#include <cstdint>

class MESSAGE;
struct SELECT_SCREEN_INFO;

class TRAINING_DEBUG_SCREEN
{
public:
    static constexpr uint32_t screen_id = 50;

    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;
    static constexpr int32_t commit_request = 3;
    static constexpr int32_t discard_request = 4;
    static constexpr int32_t run_ahead_request = 5;

    // The column pairs a data request may name; the screen names at most 15.
    static constexpr int32_t most_columns = 32;
    // The days a run ahead may cover: at most a year.
    static constexpr int32_t most_days_ahead = 366;

    // The game side of a request from the screen: false when it is not one of the screen's
    // or no human manager runs the asking window.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
};
