// The kinds of match event: what the commentary may say about an event of each id, read
// from the match events configuration in the game's language.
#pragma once

#include "foundation/del_array.h"
#include "foundation/raw_string.h"

#include <cstdint>

// One way of telling an event, live and in the match report.
class EVENT_TEXT
{
public:
    // While the file is read the rarity written there (1 the most frequent); once its
    // event is complete the weight it is drawn with.
    int16_t weight = 0;
    // Milliseconds the viewer shows a line of it at normal speed.
    int16_t display_time = 0;
    // The match sound played with it; -1 none.
    int32_t sound_row = -1;
    // 0 the subject team's crowd, 2 the whole crowd, 1 anything else.
    uint8_t crowd_scope = 1;
    RAW_STRING game_text;
    RAW_STRING report_text;
};

class EVENT_TYPE
{
public:
    EVENT_TYPE() = default;
    ~EVENT_TYPE() { clear(); }
    EVENT_TYPE(const EVENT_TYPE &) = delete;
    EVENT_TYPE &operator=(const EVENT_TYPE &) = delete;

    // Deletes the texts and zeroes every byte and the total weight.
    void clear();

    uint8_t b0 = 0;
    // Nonzero: the commentary says nothing of events of this type.
    uint8_t silent = 0;
    uint8_t b2 = 0;
    // Nonzero: every line of it reaches the viewer flashing.
    uint8_t flash = 0;
    // The earlier log entries that belong to a key incident of this type.
    uint8_t lead_in = 0;
    uint8_t b5 = 0;
    uint8_t b6 = 0;
    uint8_t b7 = 0;
    DEL_ARRAY<EVENT_TEXT *, int16_t> texts;
    // While the file is read the largest rarity of its texts; once complete the sum of
    // their weights.
    int32_t total_weight = 0;
};
