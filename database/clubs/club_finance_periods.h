// The rules of the finances' weekly, monthly and season steps that stand on their own,
// and the one maker of the generators those steps draw from.
#pragma once

#include <cstdint>

class RANDOM;
class RANDOM_SEED;
class STADIUM;

namespace club_finance_rules {

// Each step makes a fresh generator here. With a seed set, every one starts from it, so
// a test sees the same draws each time; without, each takes a fresh pair.
void set_seed(const RANDOM_SEED *seed);
RANDOM make_random();

// The weekly upkeep of a ground; a club without one pays the most.
int32_t ground_maintenance_cost(const STADIUM *stadium);
// The monthly cost of the training facilities of that level.
int32_t training_facilities_cost(int32_t level, int32_t reputation, uint8_t status);
// The monthly cost per seat of a professional club's own ground.
double stadium_cost_factor(int32_t capacity, uint8_t receivership);

} // namespace club_finance_rules
