// How many teams each league must keep when a smaller world is chosen for a new game, so
// that the clubs a league needs are kept with it.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class CLUB;
class DATABASE;
class NATION;
class TEAM_BASE;

struct DIVISION_MIN_COUNT
{
    // The fewest teams the league must keep; -1 none.
    int16_t minimum = -1;
    // The most it may have; negative for no limit.
    int16_t maximum = -1;
    // The teams counted or claimed so far.
    int16_t count = 0;
};

class DIVISION_MIN_COUNTS
{
public:
    // The teams outside every league are counted per nation under this competition.
    static constexpr int32_t outside_leagues_comp_id = 1301432;
    // A maximum given as this is the minimum.
    static constexpr int16_t maximum_is_minimum = -2;

    // One entry per competition and per nation of the world, each cleared, then every team
    // of the world counted: in its division (its nation's entry for the teams outside the
    // leagues) and in its extra competition. Answers the number of teams looked at.
    int32_t count_division_teams(const DATABASE &database);
    // The league's limits as its rule group gives them; the nation names the entry of the
    // teams outside the leagues. None, changing nothing, for a competition or nation
    // without an entry. out_of_range is set when the count already breaks the limits.
    DIVISION_MIN_COUNT *set_division_limits(int32_t comp_id, const NATION *nation, int16_t minimum,
                                            int16_t maximum);
    // Whether one of the club's teams fills a place its league still needs, claiming it.
    // A league without a minimum never needs a place.
    bool claim_division_places(const CLUB *club);

    // By the competition's table index.
    ARRAY<DIVISION_MIN_COUNT, int16_t> by_comp;
    // By the nation's table index, for the teams outside every league.
    ARRAY<DIVISION_MIN_COUNT, int16_t> by_nation;
    // Set when a minimum or maximum just recorded disagrees with the count.
    uint8_t out_of_range = 0;

private:
    // The entry a team's division counts in; none for a team outside both arrays.
    DIVISION_MIN_COUNT *division_entry(const TEAM_BASE *team);
    DIVISION_MIN_COUNT *extra_comp_entry(const TEAM_BASE *team);

    const DATABASE *database = nullptr;
};
