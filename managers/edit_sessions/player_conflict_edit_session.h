// Type 24: the manager's public answer to a player's grievance, chosen on the player
// conflict screen. Applying it marks the news item it answers: a player morale item
// (kind 1) or a player conflict item (kind 3), found by serial id in the owner's inbox.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class PLAYER_CONFLICT_EDIT_SESSION : public EDIT_SESSION
{
public:
    // The complaint kinds: a first answer to a player's grievance, an answer to his reply.
    static constexpr uint8_t grievance_answer = 1;
    static constexpr uint8_t reply_answer = 3;

    // The open answers come from the morale manager for the kind and the grievance.
    PLAYER_CONFLICT_EDIT_SESSION(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                                 int32_t news_id, uint8_t kind, uint16_t extra);

    uint16_t get_type() const override { return edit_session_types::player_conflict; }
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    // Both ways alike: the answer goes to the item with the news id only when the item is
    // of the kind's news type (409 for kind 1, 401 for kind 3) and the player is still
    // under contract with the team; otherwise nothing changes.
    bool apply(bool for_real) override;

    TEAM_BASE *team = nullptr;
    PERSON *player = nullptr;
    uint32_t mask_1 = 0;
    uint32_t mask_2 = 0;
    uint16_t allowed_answers = 0;
    uint16_t answer = 0;
    int32_t news_id = 0;
    uint8_t kind = 0;
    uint16_t extra = 0;
};
