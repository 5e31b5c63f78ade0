// The world's starting figures of the national sides' world ranking: each continent's
// ranking weight and each nation's rating, so that a new game's first ranking has no ties.
#pragma once

#include <cstdint>
#include <vector>

class NATION;

namespace world_rankings {

// Between 0.5 and 1.0, by the strength of the continent's football; each a whole number of
// eighths, so that the ranking's points work out exactly.
float continent_weight(int32_t continent_id);
// Ratings in the order of the nations' reputations, the best highest; equal reputations in
// the order given. Each nation also gets the past year's internationals before the first
// season (the June of the start year) as ranking points on its rating's scale.
void rate_nations(const std::vector<NATION *> &nations, int32_t start_year);

} // namespace world_rankings
