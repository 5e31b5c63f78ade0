// A team's entry in a competition's statistics, which the team also finds through its
// links.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class TEAM;

// A run of games of one kind in a row: its length and the dates it began and last grew.
struct TEAM_RUN
{
    int32_t length = 0;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
};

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
    // A fifth position byte, read with the four above.
    uint8_t fifth_position = 0;
    int8_t games = 0;
    // League goals scored and conceded in those games.
    int16_t goals_for = 0;
    int16_t goals_against = 0;

    TEAM_RUN get_winning_run() const { return winning_run; }
    TEAM_RUN get_unbeaten_run() const { return unbeaten_run; }
    TEAM_RUN get_losing_run() const { return losing_run; }
    TEAM_RUN get_winless_run() const { return winless_run; }

    TEAM_RUN winning_run;
    TEAM_RUN unbeaten_run;
    TEAM_RUN losing_run;
    TEAM_RUN winless_run;
};
