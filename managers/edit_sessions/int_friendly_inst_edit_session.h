// A club manager's instructions to the national sides for his players called up to an
// international friendly: none, at most 45 minutes a game, or withdrawn from the squad.
// The instruction screen holds the choices here while it is open; it never commits the
// session but carries the instructions out itself and throws the session away.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>
#include <vector>

class PERSON;

class INT_FRIENDLY_INST_ES : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 21;
    // The instructions; any other value releases the player without one.
    static constexpr uint8_t no_instruction = 1;
    static constexpr uint8_t half_game = 2;
    static constexpr uint8_t withdraw = 3;
    // The lists travel behind 8-bit counts.
    static constexpr int32_t most_players = 255;

    // Entry i of the instructions is player i's; the lists are copied, the longer cut to
    // the shorter.
    INT_FRIENDLY_INST_ES(const std::vector<PERSON *> &players, const std::vector<uint8_t> &instructions,
                         int32_t news_id);

    // Null when the human may give the instructions: every player of his club and the
    // call-up notice in his inbox. Else the text the screen shows.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const std::vector<PERSON *> &players,
                                   int32_t news_id);

    uint16_t get_type() const override { return type; }
    // Both the first player's unique id; with no players the out-of-bounds warning and -1.
    int32_t get_key1() const override;
    int32_t get_key2() const override { return get_key1(); }

    // Carries out each player's instruction, then answers the call-up notice with the
    // players limited and those withdrawn. Players not of the owner's club are passed by.
    void apply_instructions();

    std::vector<PERSON *> players;
    std::vector<uint8_t> instructions;
    int32_t news_id = 0;
};
