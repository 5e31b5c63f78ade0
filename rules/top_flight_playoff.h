// The two-legged play-off between the top division's play-off club and the first
// division's, which a summer league of the north adds to its top division as stage 1 once
// both leagues have ended. The later of the two builds it: the first to end finds the other
// still playing and builds nothing.
#pragma once

#include "rules/association_recipes.h"

#include <cstdint>

class ACTUAL_COMP;
class CUP_SETTINGS;
class CUP_STAGE;
class STAGE;

namespace top_flight_playoff {

constexpr int8_t stage_index = 1;
// The stage name of the play-off's one round.
constexpr int32_t round_stage_name = 21;

// How the two leagues send their clubs to the play-off.
struct LEAGUE_LINK
{
    int32_t first_division;
    // The next stages the top division's and the first division's play-off places lead to.
    int32_t top_stage_name;
    int32_t first_stage_name;
    // While the first division runs its club heads the list; otherwise the top division's
    // always does.
    bool first_division_listed_first;
};

// The league's stage 0 has just finished and it has no stage besides.
bool is_table_just_finished(const ACTUAL_COMP &comp, const STAGE *stage);

// Built once on the top division, by whichever league ends last: the two play-off clubs
// and, with the first division running, the same stage shown there too. With the first
// division not running its two best-known first teams are listed to come up and the third
// plays off. Answers the stage made; none when it was not (or not yet) built.
CUP_STAGE *create_play_off(ACTUAL_COMP &top, const LEAGUE_LINK &link);

// The days and kick-offs of the play-off's one round, in the template year.
struct ROUND_TIMES
{
    association_recipes::TEMPLATE_DAY draw;
    association_recipes::TEMPLATE_DAY first_leg;
    int16_t first_leg_kick_off;
    // The first leg from two days after the stage is set up, on to the weekday.
    bool first_leg_from_today;
    int16_t second_leg_kick_off;
    // How the first division's fate actions reach its table.
    uint8_t first_division_through_children;
};

// One round of two clubs over two legs four days apart, level on aggregate settled by the
// second leg's rules: the winner plays in the top division next season, the loser in the
// first. A count of -1 becomes 2, written back.
CUP_SETTINGS *create_settings(ACTUAL_COMP &comp, int32_t top_division, int32_t first_division,
                              const ROUND_TIMES &times, int16_t &team_count);

} // namespace top_flight_playoff
