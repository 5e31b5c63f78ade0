// Brazil's state championships, played in the first months of the year by the clubs whose
// second competition is the state's league: one parent over a league per state, each built
// from its state's record as a first phase (one league or groups) and a second phase (a
// short league or a knock-out).
#pragma once

#include "competitions/parent_comp.h"

#include <cstdint>

class DATA_STREAM;

// How a state plays its championship.
struct BRA_STATE_RECORD
{
    // Five bytes, three 32-bit values and a byte, in this order.
    static constexpr int32_t stream_bytes = 5 + 3 * 4 + 1;

    uint8_t teams = 0;
    // 1: one league.
    uint8_t groups = 1;
    uint8_t meetings = 1;
    // Over all groups together.
    uint8_t qualifiers = 0;
    uint8_t relegation_places = 0;
    int32_t first_amount = 0;
    int32_t second_amount = 0;
    // The competition the relegated clubs go to.
    int32_t relegation_target = -1;
    // 1: the second phase is a league; 0 a knock-out.
    uint8_t second_phase_league = 0;

    // The state's record; false, leaving the record alone, for an id that is no state's.
    bool fill(int32_t state_id);
    // Groups, teams and places a championship can be played with: at least one group, at
    // least two teams a group, the qualifiers two or four a group at most and no more
    // relegated than a group holds once its qualifiers are taken.
    bool is_playable() const;
    bool save(DATA_STREAM &stream) const;
    // False on a short stream or a record no championship can be played with.
    bool load(DATA_STREAM &stream);
};

namespace bra_state_ids {
// Every state's league, in the order the parent creates them.
constexpr int32_t all[] = {107186, 107185, 313192, 302207, 309678, 313194, 313196, 313198, 302205,
                           309680, 313200, 313204, 313202, 309682, 313220, 313206, 309686, 309684,
                           313208, 313210, 102424, 313212, 313214, 309688, 102426, 313216, 313218};
// The two played at every depth but the deepest.
constexpr int32_t largest[] = {102424, 102426};
} // namespace bra_state_ids

class BRA_STATE_LEAGUE : public CHILD_COMP
{
public:
    explicit BRA_STATE_LEAGUE(int32_t unique_id);
    // The clubs linked to the state: one league or the groups, stage 0.
    void create_first_stages(bool start) override;
    // Stage 0 (the first phase) and stage 1 (the second); none for any other index.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The state's record after the competition's own data.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    const BRA_STATE_RECORD &get_record() const { return record; }
    // The per-position code the first phase's tables start from.
    int32_t get_position_count() const;

private:
    BRA_STATE_RECORD record;
};

// The state championships; with all_states every state's league, otherwise the two largest.
class BRA_STATE : public PARENT_COMP
{
public:
    explicit BRA_STATE(bool all_states);
    // A state's moves change the clubs' second competition, never their division: the
    // state makes them itself once its championship is over.
    int16_t list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &moves) override { return 0; }
    // The state's relegated clubs leave for its relegation target, and the state is made up
    // to its count from the target's clubs, then from the nation's first teams of no state,
    // best-reputed first. Nothing a second time: only clubs still linked to it leave.
    void child_season_complete(CHILD_COMP *child) override;
};
