// Screen 48: a club's training. The manager edits the training schedules, gives each player
// his schedule and new position, sets the three squad groups' default schedules, hands his
// coaches their schedules and sets the training options; everything stays on the screen
// until he confirms, which sends it all back at once. The game side, in
// training_screen_server.cpp, works on the training manager itself: there is no edit
// session to commit.
#pragma once

#include <cstdint>

class MESSAGE;
struct SELECT_SCREEN_INFO;

class TRAINING_SCREEN
{
public:
    static constexpr uint32_t screen_id = 48;

    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;
    static constexpr int32_t save_request = 3;
    static constexpr int32_t export_request = 4;

    // The column pairs a data request may name; the screen names 17.
    static constexpr int32_t most_columns = 32;
    // The most schedules a save may carry: more than any list the screens can make.
    static constexpr int32_t most_schedules = 1000;
    // Position training names positions and sides only.
    static constexpr uint16_t position_training_bits = 0x0FFF;

    // The game side. A request from a window without a human manager, one naming a team
    // whose club (or, for a national side, the team itself) he does not run, and one that
    // does not read whole is dropped: nothing changes and nothing is answered.
    // 1 answers 2 with the training data; 3 saves the screen's lists; 4 writes a schedule
    // file, for the game's own window only.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // The rating 1 (best) to 6 of a club's training facilities, from their level and the
    // club's reputation.
    static uint8_t get_facilities_rating(int32_t level, int32_t reputation);
};
