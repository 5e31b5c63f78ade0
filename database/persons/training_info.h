// Training works on eleven categories. TRAINING_CATEGORIES holds one value for each (an
// activity's weights, a day's change, what a player has built up); every real player
// carries his training values in a PLAYER_TRAINING_INFO.
#pragma once

#include "database/persons/position_mask.h"
#include "foundation/data_stream.h"

#include <cstdint>

class DATABASE;

class TRAINING_CATEGORIES : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t count = 11;
    // Old files lack the last two categories.
    static constexpr int32_t old_count = 9;

    TRAINING_CATEGORIES() = default;
    TRAINING_CATEGORIES(const TRAINING_CATEGORIES &other) = default;
    TRAINING_CATEGORIES &operator=(const TRAINING_CATEGORIES &other);

    void clear();
    // Null outside 0-10.
    int8_t *get_value_ptr(int32_t index);

    // Eleven bytes; a load clears the values first and reads nine without the full format.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int8_t values[count] = {};
    uint8_t full_format = 1;
};

class PLAYER_TRAINING_INFO
{
public:
    // The schedule codes that stand for the club's defaults.
    static constexpr int32_t club_default_schedule = -3;

    PLAYER_TRAINING_INFO() = default;

    // In the layout of the version being read; always written in the newest. False at
    // the first failure.
    bool load(DATA_STREAM &stream, DATABASE &database);
    bool save(DATA_STREAM &stream) const;

    int32_t schedule_code = club_default_schedule;
    int32_t last_training_day = 0;
    // Two points make one attribute step.
    TRAINING_CATEGORIES accumulated;
    TRAINING_CATEGORIES last_change;
    POSITION_MASK position_target;
    // 15 or more completes the course.
    int16_t position_progress = 0;
    int16_t position_rate = 0;
    // Set when the progress moved; never stored.
    int16_t position_changed = 0;
    uint8_t extra_flag = 0;
};
