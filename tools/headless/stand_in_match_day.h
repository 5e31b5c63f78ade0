// A stand-in for the match day while no match is played: at each fixture's kick-off slot
// it settles the fixture by a result rule, files the match's statistics in the store as a
// quick-simulated match's (each side's first eleven from its squad, the goals, a rating
// each) and hands the result, which names them, to the competition manager; the
// competitions then end their stages for the day, so that seasons run their course. It
// takes the match day's place in the process table.
#pragma once

#include "match/matchday_manager.h"

#include <cstdint>

class RESULT;

// Sets the goals of normal time of a result made from its fixture; the stand-in settles a
// level tie that needs a winner by the fixture's match rules afterwards.
using RESULT_RULE = void (*)(RESULT &result);

class STAND_IN_MATCH_DAY : public MATCHDAY_MANAGER
{
public:
    explicit STAND_IN_MATCH_DAY(RESULT_RULE rule = higher_id_wins);

    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The side with the higher unique id wins 1-0.
    static void higher_id_wins(RESULT &result);
    // Every match ends 0-0.
    static void goalless_draws(RESULT &result);

    // Settles every unplayed fixture that kicks off at the current slot.
    void settle_current_slot();
    int32_t get_settled_count() const { return settled; }

private:
    RESULT_RULE rule;
    int32_t settled = 0;
};
