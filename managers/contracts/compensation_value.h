// The steps of the compensation a club asks for a player whose contract runs out, each
// answerable on its own.
#pragma once

#include <cstdint>

namespace compensation {

// The seven playing-data bytes the figure reads, as stored.
struct PLAYER_BYTES
{
    int32_t goalkeeper = 0;
    int32_t finishing = 0;
    int32_t vision = 0;
    int32_t flair = 0;
    int32_t pace = 0;
    int32_t leadership = 0;
    int32_t injury_proneness = 0;
};

// 1 at 29, above 1 for younger players and falling to 0 at 35 (negative later).
float age_factor(int32_t age);
// The player's quality for the figure; a goalkeeper's is his age factor alone.
float quality(const PLAYER_BYTES &bytes, float age_factor);
// The quality within its ceiling from the world reputation; 0.01 for almost none.
double quality_factor(float quality, int32_t world_reputation);
// The standing bonus of an estimate: 50 each, held in 16 bits, 0 when negative.
int32_t estimate_bonus(int32_t estimate);
// The standing v of a player with an employer.
int32_t standing(int32_t national_reputation, int32_t bonus, double factor);
double base_value(int32_t standing);
// The share of the base an effective age keeps, in percent.
int32_t age_curve(int32_t effective_age);

} // namespace compensation
