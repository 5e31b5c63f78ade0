// The rules of the finances' weekly, monthly and season steps that stand on their own,
// and the one maker of the generators those steps draw from.
#pragma once

#include <cstdint>

class CLUB;
class NON_PLAYER;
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

// A set-up club keeps only 15% of its debt beyond 35 million.
int32_t limit_starting_debt(int32_t balance);
// The set-up's starting balance before noise, by the reputation band.
int32_t starting_balance_base(int32_t reputation);

// What the rules read of the club and its nation; without a club or nation each reads
// as none (0), which the rules treat as their lowest case.
int32_t club_attendance(const CLUB *club);
int32_t club_training_facilities(const CLUB *club);
bool is_public_company(const CLUB *club);
struct NATION_LEVELS
{
    int32_t football_standard = 0;
    int32_t commercial_level = 0;
    int32_t club_wealth_level = 0;
    int32_t wage_level = 0;
};
NATION_LEVELS nation_levels(const CLUB *club);
// The nation's unique id, -1 without a nation.
int32_t nation_id(const CLUB *club);

// The club's chairman, whose character shapes its money; none without a club.
const NON_PLAYER *club_chairman(const CLUB *club);
// The figures of his that the rules read: his staff attributes 1 and 11 as stored (both
// on the plain 1-20 scale) and his second personal attribute.
struct CHAIRMAN_FIGURES
{
    int32_t attribute_1 = 0;
    int32_t attribute_11 = 0;
    int32_t personal_2 = 0;
};
CHAIRMAN_FIGURES chairman_figures(const NON_PLAYER &chairman);

} // namespace club_finance_rules
