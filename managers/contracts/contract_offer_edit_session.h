// A human manager's work on the contract-offer screen, kept as a committed edit session
// keyed by the team's and the person's table indices; its outcome says how the talks went.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>

class CONTRACT_OFFER_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 2;
    // The outcomes the news follows: a new offer made, or the talks ended.
    static constexpr uint8_t new_offer_outcome = 1;
    static constexpr uint8_t talks_ended_outcome = 5;

    CONTRACT_OFFER_EDIT_SESSION(int32_t team_index, int32_t person_index, uint8_t outcome)
        : team_index(team_index), person_index(person_index), outcome(outcome)
    {
    }

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override { return team_index; }
    int32_t get_key2() const override { return person_index; }
    uint8_t get_outcome() const { return outcome; }

private:
    int32_t team_index;
    int32_t person_index;
    uint8_t outcome;
};
