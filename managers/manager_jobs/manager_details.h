// The job record the manager-jobs process keeps for every club: how far the board and
// the supporters trust the club's manager and what they expect of the team this season.
#pragma once

#include <cstdint>

class CLUB;

// One side's confidence in the manager: the overall figure and its components.
struct CONFIDENCE_BLOCK
{
    // 0..10000.
    int16_t confidence = 5000;
    // Components 4, 1, 2, 3 and 5, each -10000..10000.
    int16_t transfers = 0;
    int16_t results = 0;
    int16_t component_2 = 0;
    int16_t component_3 = 0;
    int16_t finances = 0;
    // The kind of place expected in the club's league.
    int8_t expectation_kind = 0;
    uint8_t reserved = 0;
    // The league position expected at the season's end, 0 first.
    int8_t expected_position = 0;
};

struct MANAGER_DETAILS
{
    CLUB *club = nullptr;
    // The league position predicted at the last season set-up, 0 first; 255 until set.
    int8_t predicted_position = -1;
    CONFIDENCE_BLOCK board;
    CONFIDENCE_BLOCK supporters;
};
