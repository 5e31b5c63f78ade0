// A human manager's work on one transfer deal, kept as an edit session keyed by the
// offering team's and the player's table indices. So far it carries the answer to a
// counter-proposal and the draft pick.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class TRANSFER_OFFER_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 1;
    // The actions: nothing left to do, cancel (the answer "no bid" to a counter-proposal)
    // and make the offer (a new bid, or the draft pick).
    static constexpr uint8_t no_action = 0;
    static constexpr uint8_t no_bid_action = 4;
    static constexpr uint8_t new_bid_action = 5;

    TRANSFER_OFFER_EDIT_SESSION(int32_t team_index, int32_t player_index, uint8_t action)
        : team_index(team_index), player_index(player_index), action(action)
    {
    }
    // For the team and the person (none: the team's club passes in a draft), with no
    // further keys.
    TRANSFER_OFFER_EDIT_SESSION(TEAM_BASE *team, PERSON *person);

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override { return team_index; }
    int32_t get_key2() const override { return player_index; }
    uint8_t get_action() const { return action; }
    uint8_t get_offer_kind() const { return offer_kind; }

    // The session becomes the team's pick in the current draft and is applied for real at
    // once: the draft offer is registered (which records the pick), or without a person
    // the club passes.
    void submit_draft_pick();
    // A draft pick is spent once applied for real; the commit pass does nothing with it.
    bool apply(bool for_real) override;

    // The keys, the action and the offer kind.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

private:
    void apply_draft_pick();

    int32_t team_index = -1;
    int32_t player_index = -1;
    uint8_t action = no_action;
    // The kind of offer the session makes; 0 none yet.
    uint8_t offer_kind = 0;
};
