// A season played as two short championships within one year, each with a champion of its
// own: each half has its own stages, its deciding stage records its champion when it ends,
// and tables that add the halves together are league stages without fixtures of their own,
// fed through the feeding stages' linked stage. What the year's table decides (relegation,
// the remaining continental places) is copied back into the halves' tables.
#pragma once

#include "competitions/actual_comp.h"

#include <cstdint>

class LEAGUE_SETTINGS;
class LEAGUE_STAGE;

class SPLIT_SEASON_COMP : public ACTUAL_COMP
{
public:
    using ACTUAL_COMP::ACTUAL_COMP;

    // The season's end records no champion: each half's deciding stage has recorded one.
    bool records_champion() const override { return false; }
    // While a half's champion is being recorded: the winner and runner-up of its deciding
    // cup stage and the best-placed other club of the half's table. False otherwise.
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) override;

protected:
    // The half whose deciding cup stage has ended goes into the competition history with
    // its winner, runner-up and third (the half's table stage gives the third; -1 none).
    // Answers the champion; none when the stage has no winner.
    TEAM *record_half_champion(int8_t deciding_stage, int8_t half_table);

private:
    int8_t recording_stage = -1;
    int8_t recording_table = -1;
};

namespace split_season {

// A table without fixtures of its own that adds up what its feeding stages send it: the
// team count, the rounds each team counts (its rows' per-round record holds no more) and
// the stage it passes everything on to (255 none) with its link mode.
LEAGUE_SETTINGS *aggregate_table(int16_t team_count, uint8_t rounds, uint8_t linked_stage, uint8_t link_mode);

// The team is given a place in the continental competition at that entry stage; nothing
// without the team or while the world holds no such competition.
void give_continental_place(TEAM *team, int32_t continental_id, uint8_t entry_stage);

// Walks the table from the top: teams already holding a continental place (of any
// competition) count, and those without one are given a place in the competition, in table
// order, until that many teams of the table hold one or the table ends. Answers how many
// places it gave.
int32_t fill_continental_places(LEAGUE_STAGE &table, int32_t continental_id, uint8_t entry_stage,
                                int32_t holders);

} // namespace split_season
