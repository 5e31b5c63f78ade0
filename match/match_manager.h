// The figure on the touchline who stands for a side's manager: bound to the person who
// manages the team (none for a team without one), he names the match squad.
#pragma once

#include "match/match_person.h"

#include <cstdint>

class TACTICS;
class TEAM_BASE;

class MATCH_MANAGER : public MATCH_PERSON
{
public:
    static constexpr int32_t squad_slots = 23;

    // Binds him to the match and the person and fills the side's squad places from the
    // team's player list in its order, up to the match's list size.
    void setup(MATCH *new_match, PERSON *new_person);
    // The per-match set-up: his side, its opponent, his place on the touchline, and his
    // person index in the side's statistics.
    void prepare_for_match(MATCH *new_match, bool home);

    // The tactic in use; none until the side's tactics are kept here.
    TACTICS *get_tactics() const { return tactics; }

    // How many of the chosen squad are full player records.
    uint8_t player_count = 0;
    // The captain's place among the players on the pitch, -1 none.
    int8_t captain_slot = -1;
    int16_t slot_codes[squad_slots] = {};
    int16_t second_codes[squad_slots] = {};

private:
    TACTICS *tactics = nullptr;
};
