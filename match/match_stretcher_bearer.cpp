/*
 * Readies a stretcher bearer for one match and stands him at his waiting spot.
 */
#include "match/match_stretcher_bearer.h"

void MATCH_STRETCHER_BEARER::place(MATCH *new_match, int32_t at_x, int32_t at_y)
{
    setup(new_match);
    x = at_x;
    y = at_y;
    home_x = at_x;
    home_y = at_y;
    figure_kind = figure_kinds::stretcher_bearer;
    place(at_x, at_y, 90);
}
