// What the European club seeding reads of the years before the game: each European
// nation's five yearly coefficient values and each European club's last league finish.
#pragma once

#include <cstdint>
#include <vector>

class COMP;
class DATABASE;
class TEAM;

namespace world_european_pasts {

// The number of yearly values every European nation starts with.
constexpr int32_t coefficient_years = 5;

// Gives every nation of Europe its yearly values, the stronger nations the higher, and
// every first team of a European club its league as its last competition and its place
// there by reputation. Draws come from the seed and the nation's id alone. True: nothing
// can fail.
bool fill(DATABASE &database, uint32_t seed);

// Gives the teams the league as their last competition, placed by reputation, the best
// known first (equals keep their order).
void place_by_reputation(COMP *league, std::vector<TEAM *> &members);

} // namespace world_european_pasts
