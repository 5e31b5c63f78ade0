// A ball of a match: the one in play and the spare on which kicks are tried before they
// are made. It has no stream form: a match read back places its balls again.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class MATCH_TEAM;

class MATCH_BALL : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override { return true; }
    bool unpack(DATA_STREAM &stream) override { return true; }

    // The ball's position at a tick; where it lies while nothing is plotted.
    void get_position_at(int32_t tick, int32_t &at_x, int32_t &at_y, int32_t &at_z) const;
    int32_t get_plot_end_tick() const { return plot_end_tick; }
    // The ball lies now within 300 of the goal line the side attacks.
    bool is_in_attacking_third(const MATCH_TEAM &side) const;

    int32_t plot_start_tick = -1;
    int32_t plot_end_tick = -1;
    int32_t first_bounce_tick = -1;
    int32_t x = 375;
    int32_t y = 550;
    int32_t z = 0;
};
