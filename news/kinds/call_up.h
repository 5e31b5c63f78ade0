// One national side's call-up of players from one club: the side, its manager, the players
// called up (best known first) and the sides they are to face. The club's call-up notice
// keeps its own copies of these records.
#pragma once

#include "foundation/array.h"
#include "news/kinds/national_news_support.h"

#include <cstdint>

class DATA_STREAM;
class PERSON;
class TEAM_BASE;

class CALL_UP
{
public:
    // The players travel behind an 8-bit count.
    static constexpr int32_t player_limit = 127;

    CALL_UP() = default;
    CALL_UP(const CALL_UP &) = delete;
    CALL_UP &operator=(const CALL_UP &) = delete;

    // The side, the manager (kind 0), the players, the opponents; false at the first element
    // that fails. A read appends to the two lists and refuses more players than a count
    // can carry or more than three opponents.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
    // This record becomes a copy of the other; its lists are replaced.
    void copy(const CALL_UP &other);

    TEAM_BASE *national_team = nullptr;
    PERSON *manager = nullptr;
    STEP_ARRAY<PERSON *, int32_t, 4> players;
    national_news::OPPONENT_LIST opponents;
};
