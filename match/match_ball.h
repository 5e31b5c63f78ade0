// A ball of a match: the one in play and the spare on which kicks are tried before they
// are made. A kick plots the ball's whole flight ahead, one entry a tick: its curl, its
// height, every bounce, the wind's drift and what happens at the goal; everyone then
// reads where it is at any tick. It has no stream form: a match read back places its
// balls again.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class MATCH;
class MATCH_PERSON;
class MATCH_TEAM;

// The ball at one tick of its plot: its pace is the kick's speed value as it decays
// bounce by bounce, 0 at rest.
struct BALL_POS
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t height = 0;
    int32_t pace = 0;
};

// The ball's plot, one entry a tick. It knows how far in it has been written since it was
// last cleared: every entry from there on is as a cleared table holds it, so clearing it
// for a new kick and taking another ball's plot touch only the entries before. Changing an
// entry in place counts it as written.
class BALL_PLOT
{
public:
    static constexpr int32_t size = 1000;

    BALL_PLOT() = default;
    BALL_PLOT(const BALL_PLOT &other) { *this = other; }
    BALL_PLOT &operator=(const BALL_PLOT &other);

    BALL_POS &operator[](int32_t index)
    {
        if (index >= touched)
            touched = index + 1;
        return items[index];
    }
    const BALL_POS &operator[](int32_t index) const { return items[index]; }
    // Every entry back as a new table holds it.
    void clear();
    const BALL_POS *data() const { return items; }

private:
    BALL_POS items[size];
    int32_t touched = 0;
};

// What a kick, header, throw or drop asks of the ball.
struct BALL_KICK
{
    int32_t target_x = 0;
    int32_t target_y = 0;
    // The height at which the first flight ends.
    int32_t target_height = 0;
    // The kick's pace value; the ball covers an eighth of half of it a tick.
    int32_t speed = 0;
    // Height gained a tick up to the middle of the first flight; 0 or less: straight.
    int32_t lift = 0;
    // Percent of the distance the path bends by; the sign gives the side.
    int32_t curl = 0;
    int32_t tag = -1;
    // Only the first flight, no bounces.
    uint8_t one_segment = 0;
    // The ball stays where it is until this tick; -1 none.
    int32_t hold_until = -1;
    // Plotted without goal, frame, side-netting and out-of-play checks.
    uint8_t no_checks = 0;
    // Every entry at this height, and no wind; -1 none.
    int32_t fixed_height = -1;
};

class MATCH_BALL : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t entry_count = BALL_PLOT::size;
    static constexpr int32_t bounce_tick_count = 4;
    // The bar's height; the posts stand 40 either side of centre x.
    static constexpr int32_t bar_height = 27;
    static constexpr int32_t post_offset = 40;
    static constexpr int32_t no_margin = -1000;
    static constexpr int32_t no_crossing = -10000;

    MATCH_BALL() { reset(); }

    bool pack(DATA_STREAM &stream) const override { return true; }
    bool unpack(DATA_STREAM &stream) override { return true; }

    // Nothing plotted: no ticks, no bounces, no goal, no margin, not out.
    void reset();
    // For the match: at the centre spot on the ground, its bounce taken from the
    // playing conditions.
    void setup(MATCH *new_match);
    // Plots the kick from where the ball is now and answers the plot's end tick. A
    // second kick in one tick replaces the first.
    int32_t plot_kick(const BALL_KICK &kick);

    // ---- Placing ----

    // A one-entry plot at the spot from now.
    void place(int32_t at_x, int32_t at_y, int32_t at_height);
    // At the figure's position, or without one at the feet of the player in possession
    // (unchanged, with a warning, when nobody has the ball).
    void set_coords_to_ball_player(int32_t at_height, const MATCH_PERSON *figure);
    // 15 ahead of the figure along its facing, at the match's ball height; answers now.
    int32_t place_ahead_of(const MATCH_PERSON &figure);
    void mark_received();

    // ---- Where it is ----

    // At a tick: with the player in possession, at his feet (at the restart spot while he
    // steps to a set piece); otherwise from the plot, held to it.
    void get_position_at(int32_t &at_x, int32_t &at_y, int32_t &at_height, int32_t &at_pace,
                         int32_t tick) const;
    // Now: a player in possession holds it at 20 or 10 high, or has it at his feet at
    // half the match's ball height.
    void get_position_now(int32_t &at_x, int32_t &at_y, int32_t &at_height, int32_t &at_pace) const;
    int32_t get_y_at(int32_t tick) const;
    // The next recorded bounce (the last recorded one left out) from now on; else now.
    int32_t get_next_bounce_tick() const;
    int32_t get_flight_end_tick() const;
    int32_t get_plot_end_tick() const { return plot_end_tick; }
    // The tick the plotted ball enters the goal; -1 when it does not.
    int32_t get_goal_line_tick() const { return scoring_side ? out_of_play_tick : -1; }
    // While the ball is in play brings a spot onto the pitch and answers what it crossed:
    // 0 nothing, 1 the line y = 0, 2 the far goal line, 3 a touchline, 4 and 5 the goal
    // lines into a goal. Otherwise nothing changes and the answer is 0.
    int32_t clip_to_pitch(int32_t &at_x, int32_t &at_y) const;

    // ---- The pitch's areas seen from a side ----

    bool is_in_own_penalty_area(const MATCH_TEAM &side) const;
    bool is_in_attacking_penalty_area(const MATCH_TEAM &side) const;
    bool is_point_in_own_penalty_area(const MATCH_TEAM &side, int32_t at_x, int32_t at_y) const;
    bool is_point_in_attacking_penalty_area(const MATCH_TEAM &side, int32_t at_x, int32_t at_y) const;
    bool is_in_defensive_third(const MATCH_TEAM &side) const;
    // The ball lies now within 300 of the goal line the side attacks.
    bool is_in_attacking_third(const MATCH_TEAM &side) const;
    bool is_point_in_attacking_third(const MATCH_TEAM &side, int32_t at_y) const;
    bool is_in_own_half(const MATCH_TEAM &side, int32_t at_y) const;
    bool is_on_wing(int32_t at_x) const;

    const BALL_POS &get_entry(int32_t index) const
    {
        return entries[index < 0 ? 0 : (index >= entry_count ? entry_count - 1 : index)];
    }

    int32_t plot_start_tick = -1;
    int32_t plot_end_tick = -1;
    // When the first flight of the last kick ends.
    int32_t first_landing_tick = -1;
    // When the plotted ball leaves the field or enters the goal; -1 none.
    int32_t out_of_play_tick = -1;
    int32_t kick_x = -1;
    int32_t kick_y = -1;
    int32_t kick_height = -1;
    int32_t pitch_max_y = 1099;
    int32_t pitch_max_x = 749;
    int32_t centre_x = 375;
    int32_t centre_y = 550;
    int32_t target_x = -1;
    int32_t target_y = -1;
    int32_t target_height = -1;
    int32_t rest_x = -1;
    int32_t rest_y = -1;
    int32_t rest_height = -1;
    // Where it last crossed a goal line near the goal.
    int32_t crossing_x = no_crossing;
    int32_t crossing_y = no_crossing;
    int32_t crossing_height = no_crossing;
    MATCH *match = nullptr;
    BALL_PLOT entries;
    int32_t bounce_ticks[bounce_tick_count] = {};
    int16_t bounce_count = 0;
    int16_t kick_direction = 0;
    MATCH_TEAM *scoring_side = nullptr;
    // How clearly it crossed inside the goal frame; no_margin none.
    int32_t margin = no_margin;
    int32_t frame_hit_tick = -1;
    MATCH_TEAM *bar_side = nullptr;
    MATCH_TEAM *post_side = nullptr;
    int16_t rebound_direction = 0;
    uint8_t out = 0;
    // Plotting stopped early: far out, in the back of the net or the table full.
    uint8_t stopped = 0;
    // A draw at every kick for the decisions' use.
    int32_t kick_draw = 0;
    // The x of the side netting it runs along; -1 none.
    int32_t side_netting_x = -1;
    int32_t kick_tag = -1;
    // Per mille kept at each bounce.
    int32_t distance_kept = 334;
    int32_t pace_kept = 500;
    int32_t lift_kept = 334;
    int32_t received_tick = -1;

private:
    struct FLIGHT;
    // One flight from start_height to end_height over the ticks; false when it does not
    // fit the table, with a warning.
    bool plot_bounce(FLIGHT &flight, int32_t start_height, int32_t end_height, int32_t ticks, int32_t &lift,
                     int32_t pace, int32_t distance);
    // The goal line tests of one entry: held on the line, a goal, or a hit on the frame
    // from which the flight restarts at the line.
    void test_goal_line(FLIGHT &flight, BALL_POS &position, bool far_line);
    void set_one_entry_plot();
    bool is_plays_up(const MATCH_TEAM &side) const;
    int32_t get_now() const;
    MATCH_TEAM *get_side_attacking(bool far_line) const;

    int32_t written = 0;
};
