// A team's entry in a competition's statistics, which the team also finds through its
// links.
#pragma once

#include <cstdint>

class TEAM;

// The kinds of a team's position in a competition.
namespace position_kinds {
constexpr int32_t predicted = 0;
constexpr int32_t best_possible = 1;
constexpr int32_t worst_possible = 2;
constexpr int32_t current = 3;
constexpr int32_t count = 4;
} // namespace position_kinds

class TEAM_COMP_STATS
{
public:
    // A position not yet known.
    static constexpr uint8_t no_position = 255;

    TEAM_COMP_STATS() = default;
    TEAM_COMP_STATS(const TEAM_COMP_STATS &) = delete;
    TEAM_COMP_STATS &operator=(const TEAM_COMP_STATS &) = delete;

    // None for a placeholder kept for an entrant still to come.
    TEAM *team = nullptr;
    // The team's reputation when the entry was made.
    int16_t strength = 0;
    // 0 first; by position_kinds.
    uint8_t positions[position_kinds::count] = {no_position, no_position, no_position, no_position};
    int8_t games = 0;
    // League goals scored and conceded in those games.
    int16_t goals_for = 0;
    int16_t goals_against = 0;
};
