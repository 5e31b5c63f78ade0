#include "database/clubs/division_min_counts.h"

bool DIVISION_MIN_COUNTS::claim_division_places(const CLUB *club)
{
    return false;
}
