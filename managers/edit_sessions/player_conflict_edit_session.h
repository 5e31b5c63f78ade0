// Type 24: the manager's public answer to a player's grievance, chosen on the player
// conflict screen. Applying it marks the news item it answers: a player morale item
// (kind 1) or a player conflict item (kind 3), found by serial id in the owner's inbox.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class PERSON;
class TEAM_BASE;

class PLAYER_CONFLICT_EDIT_SESSION : public EDIT_SESSION
{
public:
    // The complaint kinds: a first answer to a player's grievance, an answer to his reply.
    static constexpr uint8_t grievance_answer = 1;
    static constexpr uint8_t reply_answer = 3;

    // Empty, for loading.
    PLAYER_CONFLICT_EDIT_SESSION() = default;
    // The open answers come from the morale manager for the kind and the grievance, and so
    // does the answer his assistant expects.
    PLAYER_CONFLICT_EDIT_SESSION(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                                 int32_t news_id, uint8_t kind, uint16_t extra);

    uint16_t get_type() const override { return edit_session_types::player_conflict; }
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    // Null when he may answer the complaint; else the text the screen shows. Only a player
    // of his club, through an item of his own inbox.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team, const PERSON *player,
                                   int32_t news_id);

    // Both ways alike: the answer goes to the item with the news id only when the item is
    // of the kind's news type (409 for kind 1, 401 for kind 3) and the player is still
    // under contract with the team; otherwise nothing changes. Applied for real, the
    // morale manager then plays out the player's reaction. Always true.
    bool apply(bool for_real) override;
    // The grievance's two masks travel as one 64-bit value, the first in the low half.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *team = nullptr;
    PERSON *player = nullptr;
    // The flag byte of his contract with the team when the session was made.
    uint8_t contract_flags = 0;
    uint32_t mask_1 = 0;
    uint32_t mask_2 = 0;
    uint16_t allowed_answers = 0;
    uint16_t answer = 0;
    // The answer the club's assistant manager would give.
    uint16_t reaction = 0;
    int32_t news_id = 0;
    uint8_t kind = 0;
    uint16_t extra = 0;
};
