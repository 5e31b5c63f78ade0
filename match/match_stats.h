// The statistics and result of one match: where the ball was, the notable incidents,
// and both sides with their twenty-three players. The record is handed on whole to the
// stored match statistics, the player statistics, awards, the media and the screens,
// so its stream form is both a file format (the stored statistics' fixed-size records)
// and a wire format.
//
// Side 0 is home, 1 away. A player index is the place 0-22 in the side's match squad
// (0-10 the starting eleven, 11-22 the named substitutes). A period index is 0 for the
// whole match, 1 and 2 the halves, 3 and 4 the halves of extra time.
#pragma once

#include "competitions/fixture.h"
#include "foundation/data_stream.h"
#include "platform/colour.h"

#include <cstdint>

namespace match_periods {
constexpr int32_t count = 5;
} // namespace match_periods

// The period selectors of the share operations, as the match screens give them.
namespace share_selectors {
constexpr uint8_t first_half = 1;
constexpr uint8_t second_half = 2;
constexpr uint8_t extra_time = 3;
constexpr uint8_t whole_match = 4;
} // namespace share_selectors

class MATCH_INCIDENT : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t stream_size = 16;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    void clear() { *this = MATCH_INCIDENT(); }

    bool is_goal() const { return kind == 1 || kind == 3; }
    bool is_shoot_out_kick() const { return kind == 7 || kind == 8; }

    uint8_t side = 255;
    int8_t player = -1;
    uint8_t kind = 0;
    int32_t tick = 0;
    uint8_t minute = 0;
    int32_t value_1 = -1;
    int32_t value_2 = -1;
};

// A player's last action, kept by each match player for the players' decisions.
class MATCH_PLAYER_ACTION : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    void clear();
    void set(uint8_t code, uint8_t actor, uint8_t other, uint8_t flag, uint8_t value_1, uint8_t value_2,
             uint8_t value_3, uint8_t value_4);

    uint8_t code = 255;
    uint8_t actor = 255;
    uint8_t other = 255;
    uint8_t flag = 0;
    uint8_t values[4] = {};
};

class MATCH_PLAYER_STATS : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t stream_size = 72;
    static constexpr int32_t stat_count = 20;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    void clear() { *this = MATCH_PLAYER_STATS(); }
    // One of the twenty statistics by its index; the condition keeps its sign, every
    // other value is an unsigned byte; 0 outside 0-19.
    int16_t get_stat(int32_t index) const;
    bool took_part(int32_t player_index) const { return player_index < 11 || minute_brought_on != 0; }

    int32_t person = -1;
    int32_t spare_values[3] = {-1, -1, -1};
    uint8_t squad_number = 0;
    uint8_t spare_bytes[3] = {};
    int8_t condition = 0;
    int32_t spare_values_2[2] = {-1, -1};
    // From goals to rating, in the stream's order.
    uint8_t goals = 0;
    uint8_t goals_conceded = 0;
    uint8_t penalties_taken = 0;
    uint8_t penalties_scored = 0;
    uint8_t shots = 0;
    uint8_t shots_on_target = 0;
    uint8_t assists = 0;
    uint8_t runs_past_opponent = 0;
    uint8_t fouls_made = 0;
    uint8_t fouls_against = 0;
    uint8_t offsides = 0;
    uint8_t yellow_cards = 0;
    uint8_t red_cards = 0;
    uint8_t first_booking_reason = 0;
    uint8_t second_booking_reason = 0;
    uint8_t minute_taken_off = 0;
    uint8_t spare_byte = 0;
    uint8_t minute_brought_on = 0;
    uint8_t minute_injured = 0;
    uint8_t minute_sent_off = 0;
    uint8_t rating = 0;
    int16_t counters[3] = {};
    int32_t tactical_value = 0;
    // The crosses he has tried and those that found a team-mate.
    uint8_t crosses_attempted = 0;
    uint8_t crosses_completed = 0;
    uint8_t pass_attempts = 0;
    uint8_t passes_completed = 0;
    uint8_t key_passes = 0;
    uint8_t tackles_attempted = 0;
    uint8_t tackles_won = 0;
    uint8_t key_tackles = 0;
    uint8_t headers_attempted = 0;
    uint8_t headers_won = 0;
    uint8_t key_headers = 0;
    uint8_t interceptions = 0;
    // Set by the display-name pass; never streamed.
    uint8_t display_name_form = 0;
    // What the match day applies after the match (never streamed): a substitute counts
    // only when named, and his reputations after the match in the order second, third,
    // first (0 leaves one as it was).
    uint8_t named = 0;
    int16_t new_reputations[3] = {};
};

class MATCH_TEAM_STATS : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t player_count = 23;
    static constexpr int32_t stream_size = 180 + player_count * MATCH_PLAYER_STATS::stream_size;

    MATCH_TEAM_STATS() = default;
    MATCH_TEAM_STATS(const MATCH_TEAM_STATS &other) { *this = other; }
    // Every field but colour 3, which stays the target's.
    MATCH_TEAM_STATS &operator=(const MATCH_TEAM_STATS &other);

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    void clear();
    // Possession row 0-3 (possession, own defending, middle, attacking third) for a
    // period index; 0 for any other row or period.
    int32_t get_period_counter(int32_t row, int32_t period) const;
    bool is_on_pitch(int32_t player_index) const;

    int32_t team_index = -1;
    // From goals for to red cards, in the stream's order.
    uint8_t goals_for = 0;
    uint8_t shoot_out_goals = 0;
    uint8_t goals_against = 0;
    uint8_t penalties_taken = 0;
    uint8_t penalties_scored = 0;
    uint8_t goals_from_corners = 0;
    uint8_t goals_from_free_kicks = 0;
    uint8_t direct_free_kick_goals = 0;
    uint8_t shots = 0;
    uint8_t shots_on_target = 0;
    uint8_t corners = 0;
    uint8_t free_kicks = 0;
    uint8_t throw_ins = 0;
    uint8_t fouls = 0;
    uint8_t offsides = 0;
    uint8_t yellow_cards = 0;
    uint8_t red_cards = 0;
    // Kept in memory only.
    int16_t crosses_attempted = 0;
    int16_t crosses_completed = 0;
    int16_t interceptions = 0;
    int16_t passes_attempted = 0;
    int16_t passes_completed = 0;
    int16_t tackles_attempted = 0;
    int16_t tackles_won = 0;
    int16_t headers_attempted = 0;
    int16_t headers_won = 0;
    int16_t players_count = 0;
    // The quick simulation's attacks, in all and by kick-off number; kept in memory only.
    int16_t attacks = 0;
    int16_t kick_off_attacks[match_periods::count] = {};
    int32_t possession[match_periods::count] = {};
    int32_t possession_defending[match_periods::count] = {};
    int32_t possession_middle[match_periods::count] = {};
    int32_t possession_attacking[match_periods::count] = {};
    COLOUR colour_1{0};
    // The kit trim: not streamed and not copied.
    COLOUR colour_3{0};
    COLOUR colour_2{0};
    uint8_t spare_flag = 0;
    int16_t first_positions[11] = {};
    int16_t second_positions[11] = {};
    int32_t spare_value = 0;
    int32_t manager = -1;
    int16_t manager_reputations[3] = {};
    int16_t team_rating = 0;
    // The team's reputation after the match, 0 for unchanged; applied by the match day
    // and never streamed.
    int16_t new_team_reputation = 0;
    MATCH_PLAYER_STATS players[player_count];

private:
    void copy_fields(const MATCH_TEAM_STATS &other);
};

class MATCH_STATS : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t incident_capacity = 50;
    // The bytes after the result in the stream form.
    static constexpr int32_t fixed_stream_size = 4598;

    MATCH_STATS();
    MATCH_STATS(const MATCH_STATS &other);
    // Every field but the marker.
    MATCH_STATS &operator=(const MATCH_STATS &other);

    // The size of one stored record, measured once per run by writing a cleared record
    // to a scratch file; 0 with a warning when that file cannot be opened (and -1 from
    // then on), -1 while no world is loaded to write the record's result against.
    static int32_t initialise();

    // Every field back to its default but the weather; with reset_result the result's
    // fixture too. The home side's result code becomes undecided either way.
    void clear(bool reset_result);
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // With fifty incidents recorded, later ones are not kept.
    void add_incident(uint8_t side, uint8_t player, uint8_t kind, uint8_t minute, int32_t tick, int32_t value_1,
                      int32_t value_2);
    // Percentages of the ball-in-third counters for a selector, adding up to 100; false
    // (and all 0) when there is nothing to share or the selector is unknown.
    bool get_third_shares(uint8_t selector, uint8_t &defending, uint8_t &middle, uint8_t &attacking) const;
    // The home side's percentage of a possession row; 50 when neither side has any.
    uint8_t get_team_share(uint8_t selector, int32_t row) const;
    // The number the store filed the record under, in the record and in its result.
    void set_match_number(int32_t number);
    // Marks each player whose surname another player of the match shares: form 1 when
    // their reversed-initial names differ, 2 when those are the same too. Forms are only
    // raised; empty slots and persons the world does not hold stay 0. Run once the
    // record is complete.
    void set_display_names();
    int32_t get_match_number() const { return match_number; }

    RESULT result;
    int32_t home_defending_third[match_periods::count] = {};
    int32_t middle_third[match_periods::count] = {};
    int32_t home_attacking_third[match_periods::count] = {};
    int32_t spare_thirds[match_periods::count] = {};
    int32_t attendance = 0;
    int32_t gate_receipts = 0;
    int32_t man_of_the_match = -1;
    int32_t spare_indices[3] = {-1, -1, -1};
    uint8_t full_match = 1;
    int16_t final_minute = 90;
    int16_t spare_minutes[2] = {};
    uint8_t spare_byte = 0;
    uint8_t marker = 1;
    MATCH_INCIDENT incidents[incident_capacity];
    int8_t incident_count = 0;
    MATCH_TEAM_STATS sides[2];
    // Level, kind, temperature (signed), a fourth byte.
    uint8_t weather[4] = {0, 0, 3, 0};
    int16_t playing_conditions = 0;
    int16_t wind_direction = -1;
    int8_t squad_size = 11;
    int32_t match_number = -1;
};
