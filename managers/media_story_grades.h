// How the press grade a competition win: its kind and number from the competition's past
// winners, and the achievement the surprise of it makes against the team's standing.
#pragma once

#include "competitions/actual_comp.h"
#include "foundation/array.h"

#include <cstdint>

namespace media_story_grades {

// From the past winners, most recent first: 2 with the run's length counting this win
// when the team won the last editions; 3 with the year of its previous win when more than
// four other teams won since; else 1 with 0.
void get_win_kind(const ARRAY<COMP_WINNER, int16_t> &history, const TEAM_BASE *team, uint8_t &kind,
                  int16_t &number);

// The surprise grade corrected by d, the team's level less the competition's, held to at
// most 4; below 1 the win is no story.
int32_t get_achievement_grade(int32_t surprise, int32_t d);

} // namespace media_story_grades
