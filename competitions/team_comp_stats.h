// A team's entry in a competition's statistics, which the team also finds through its
// links, and a player's entry in the same statistics.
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

// The places of a team's last results, newest first.
constexpr int32_t form_length = 5;

class TEAM_COMP_STATS
{
public:
    // A position not yet known.
    static constexpr uint8_t no_position = 255;

    TEAM_COMP_STATS() = default;
    TEAM_COMP_STATS(const TEAM_COMP_STATS &) = delete;
    TEAM_COMP_STATS &operator=(const TEAM_COMP_STATS &) = delete;

    // The value of a team statistics category (1-19); 0 for none or another number.
    static float get_category_value(const TEAM_COMP_STATS *entry, int32_t category);

    TEAM_RUN get_winning_run() const { return winning_run; }
    TEAM_RUN get_unbeaten_run() const { return unbeaten_run; }
    TEAM_RUN get_losing_run() const { return losing_run; }
    TEAM_RUN get_winless_run() const { return winless_run; }

    // None for a placeholder kept for an entrant still to come.
    TEAM *team = nullptr;
    // The team's reputation when the entry was made, until the odds replace it.
    int16_t strength = 0;
    // 0 first; by position_kinds.
    uint8_t positions[position_kinds::count] = {no_position, no_position, no_position, no_position};
    // Counts stop at 127 rather than wrap over a long season.
    int8_t games = 0;
    int8_t home_games = 0;
    int32_t attendance_total = 0;
    // Result codes (3 win, 2 score draw, 1 goalless draw, -3 defeat, 0 none), newest first.
    int8_t form[form_length] = {};
    int8_t home_form[form_length] = {};
    int8_t away_form[form_length] = {};
    TEAM_RUN winning_run;
    TEAM_RUN losing_run;
    TEAM_RUN unbeaten_run;
    TEAM_RUN winless_run;
    int8_t goals_for = 0;
    int8_t goals_against = 0;
    int8_t penalty_goals = 0;
    int8_t fifth_goal_count = 0;
    int8_t corner_goals = 0;
    int8_t indirect_free_kick_goals = 0;
    int8_t direct_free_kick_goals = 0;
    int8_t yellow_cards = 0;
    int8_t red_cards = 0;
};

// A player's figures in one competition. Eight-bit counts stop at 255 and sixteen-bit ones
// at 32,767.
struct PERSON_COMP_STATS
{
    int32_t person_id = -1;
    // The team he last played for.
    int32_t team_id = -1;
    uint8_t appearances = 0;
    uint8_t substitute_appearances = 0;
    uint8_t goals = 0;
    uint8_t goals_conceded = 0;
    uint8_t penalties_taken = 0;
    uint8_t penalty_goals = 0;
    uint8_t assists = 0;
    uint8_t team_goals = 0;
    uint8_t team_conceded = 0;
    uint8_t games_won = 0;
    uint8_t games_lost = 0;
    uint8_t yellow_cards = 0;
    uint8_t red_cards = 0;
    uint8_t man_of_the_match = 0;
    int16_t rating_sum = 0;
    // From the result of his latest match.
    uint8_t result_byte = 0;
    int16_t passes_attempted = 0;
    int16_t passes_completed = 0;
    int16_t tackles = 0;
    int16_t dribbles = 0;
    int16_t shots = 0;
    int16_t shots_on_target = 0;
    int32_t minutes = 0;
};
