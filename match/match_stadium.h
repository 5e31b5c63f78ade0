// The ground of one match: the pitch size every figure and the ball take their bounds
// from, the depth of the goal nets, the roof, the playing conditions the weather makes,
// the crowd, and which side plays at its own ground. Units are tenths of a yard.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class FIXTURE;
class MATCH;
class MATCH_TEAM;
class STADIUM;

// The playing-conditions flags the weather sets on an open ground.
namespace playing_conditions {
constexpr uint16_t showers = 1;
constexpr uint16_t wet = 2;
constexpr uint16_t warm = 4;
constexpr uint16_t downpour = 8;
constexpr uint16_t near_freezing = 16;
constexpr uint16_t snow = 32;
constexpr uint16_t mild = 64;
} // namespace playing_conditions

class MATCH_STADIUM : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t pitch_length = 1100;
    static constexpr int32_t pitch_width = 750;
    // The capacity joined the stream after this version of the match's data.
    static constexpr uint16_t last_version_without_capacity = 103;

    // Fills the ground from the fixture and answers the side playing at its own ground,
    // none at a neutral ground or without one.
    MATCH_TEAM *setup(MATCH *new_match, const FIXTURE &fixture);
    // Stores the match and works out the playing conditions from its weather.
    void set_weather_flags(MATCH *new_match);
    // Under a roof 0; otherwise the flags the weather kind and temperature give.
    static uint16_t compute_weather_flags(bool roofed, uint8_t weather_kind, int8_t temperature);

    // The ground reference, the pitch, the roof, the crowd and (after version 103 of the
    // match's data) the capacity. The playing conditions are worked out again at kick-off.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    STADIUM *stadium = nullptr;
    int32_t length = pitch_length;
    int32_t width = pitch_width;
    int32_t centre_x = pitch_width / 2;
    int32_t centre_y = pitch_length / 2;
    int32_t second_length = pitch_length;
    uint8_t roof = 0;
    uint16_t conditions = 0;
    // How far behind the goal lines the nets reach.
    int32_t goal_depth = 15;
    int32_t attendance = 0;
    int32_t home_attendance = 0;
    int32_t away_attendance = 0;
    int32_t capacity = 0;
    MATCH *match = nullptr;

private:
    MATCH_TEAM *find_home_ground_side(const FIXTURE &fixture) const;
    uint16_t get_data_version() const;
};
