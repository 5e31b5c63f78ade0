// The codes by which the awards of the world are classified when a new game is set up
// (DATABASE::classify_awards) and by which the award manager runs them.
#pragma once

#include <cstdint>

namespace award_kinds {
constexpr uint8_t unclassified = 0;
constexpr uint8_t team = 1;
constexpr uint8_t fair_play = 2;
constexpr uint8_t manager = 3;
constexpr uint8_t goalscorer = 4;
constexpr uint8_t of_the_match = 5;
constexpr uint8_t player = 6;
constexpr uint8_t goalkeeper = 7;
constexpr uint8_t sweeper = 8;
constexpr uint8_t full_back = 9;
constexpr uint8_t defender = 10;
constexpr uint8_t midfielder = 11;
constexpr uint8_t striker = 12;
constexpr uint8_t foreign_player = 13;
constexpr uint8_t personality = 14;
constexpr uint8_t not_run = 255;
} // namespace award_kinds

namespace award_periods {
constexpr uint8_t week = 1;
constexpr uint8_t month = 2;
constexpr uint8_t year = 3;
// A competition's award that names no period.
constexpr uint8_t competition = 4;
constexpr uint8_t none = 5;
} // namespace award_periods

namespace award_voters {
constexpr uint8_t not_given = 0;
constexpr uint8_t public_vote = 2;
constexpr uint8_t players = 3;
} // namespace award_voters

// The age limit of youth awards; 255 (-1 signed) is none. Stored limits from 16 to 40 stand.
constexpr int8_t youth_age_limit = 21;
constexpr uint8_t no_age_limit = 255;
// The formation a team award's team is picked in when the data gives none.
constexpr uint8_t default_award_formation = 3;
