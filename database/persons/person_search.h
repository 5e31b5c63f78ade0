// A human manager's search for persons: his shortlist, a player or staff search, a scout's
// assignment or the draft list.
#pragma once

#include <cstdint>

class HUMAN_NON_PLAYER;

class PERSON_SEARCH
{
public:
    // The kinds of search.
    static constexpr uint8_t shortlist = 0;
    static constexpr uint8_t player_search = 1;
    static constexpr uint8_t staff_search = 2;
    static constexpr uint8_t scout_search = 3;
    static constexpr uint8_t draft = 4;

    PERSON_SEARCH(uint8_t kind, HUMAN_NON_PLAYER *owner) : owner(owner), kind(kind) {}
    PERSON_SEARCH(const PERSON_SEARCH &) = delete;
    PERSON_SEARCH &operator=(const PERSON_SEARCH &) = delete;

    uint8_t get_kind() const { return kind; }

    HUMAN_NON_PLAYER *owner;
    // Tells the search from its owner's others.
    uint8_t search_id = 0;

private:
    uint8_t kind;
};
