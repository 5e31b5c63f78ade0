// South Africa's leagues: the top league of 16 and the first division, played as two
// regional leagues of 16 and 14 under one parent that shares its clubs out each season.
#pragma once

#include "competitions/parent_comp.h"

namespace rsa_ids {
constexpr int32_t top_league = 131234;
constexpr int32_t first_division = 131235;
// The first division's regions, in their parent's order.
constexpr int32_t regions[] = {136513, 136514};
// The level below, which no class plays: it holds clubs for the big cup and the relegated.
constexpr int32_t third_level = 136519;
constexpr int32_t cup = 136517;
constexpr int32_t charity_cup = 136515;
constexpr int32_t top8_cup = 136516;
constexpr int32_t safa_cup = 146958;
constexpr int32_t sponsors_challenge = 148289;
// The two clubs the sponsors' challenge always invites.
constexpr int32_t challenge_hosts[] = {1643, 1645};
// The two continental competitions whose clubs the challenge invites as guests.
constexpr int32_t first_guest_comp = 127299;
constexpr int32_t second_guest_comp = 131244;
} // namespace rsa_ids

class RSA_PREM : public ACTUAL_COMP
{
public:
    RSA_PREM();
    void create_first_stages(bool start) override;
    // Stage 0 only: sixteen clubs, the last two down into the first division.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

// One region of the first division: its champion up, its last down to the level below.
class RSA_FIRST_REGION : public CHILD_COMP
{
public:
    explicit RSA_FIRST_REGION(int32_t unique_id);
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The table's end does nothing of its own.
    void on_stage_finished(STAGE *stage) override {}
};

// The first division: its two regions, with no bounds of their own, so that the season's
// share-out keeps each club in its region while there is room.
class RSA_FIRST : public PARENT_COMP
{
public:
    RSA_FIRST();
};
