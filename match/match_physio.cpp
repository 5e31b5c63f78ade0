/*
 * Binds a physio to one side of a match, index 0 when at home, and stands him at x -20 on the
 * halfway line.
 */
#include "match/match_physio.h"

#include "match/match.h"

void MATCH_PHYSIO::setup(MATCH *new_match)
{
    set_person(new_match, nullptr);
}

void MATCH_PHYSIO::prepare_for_match(MATCH *new_match, bool home)
{
    MATCH_PERSON::setup(new_match);
    side = home ? 0 : 1;
    team = new_match->teams[side];
    opposition = new_match->teams[1 - side];
    figure_kind = figure_kinds::physio;
    place(-20, centre_y, 90);
    home_x = -20;
    home_y = centre_y;
}
