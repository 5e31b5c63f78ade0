// A human manager's answer on the transfer-offer screen, kept as a committed edit session
// keyed by the offering team's and the player's table indices.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>

class TRANSFER_OFFER_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 1;
    // The actions that answer a counter-proposal.
    static constexpr uint8_t no_bid_action = 4;
    static constexpr uint8_t new_bid_action = 5;

    TRANSFER_OFFER_EDIT_SESSION(int32_t team_index, int32_t player_index, uint8_t action)
        : team_index(team_index), player_index(player_index), action(action)
    {
    }

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override { return team_index; }
    int32_t get_key2() const override { return player_index; }
    uint8_t get_action() const { return action; }

private:
    int32_t team_index;
    int32_t player_index;
    uint8_t action;
};
