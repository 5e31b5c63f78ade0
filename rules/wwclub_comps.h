// The worldwide club cups: the pan-American cup of 32 clubs of the Americas from August to
// December, and the intercontinental match of the South American and European holders in
// December.
#pragma once

#include "competitions/actual_comp.h"

namespace wwclub_comp_ids {
constexpr int32_t panamericana = 315970;
constexpr int32_t intercontinental_cup = 1301393;
} // namespace wwclub_comp_ids

class WWCLUB_PANAMERICANA : public ACTUAL_COMP
{
public:
    static constexpr int16_t entry_count = 32;

    // August to December.
    WWCLUB_PANAMERICANA();
    // North and Central America and South America.
    int16_t list_continents(ARRAY<CONTINENT *, int8_t> &list) const override;
    // The holder, the big nations' clubs and the others' to sixteen, then sixteen more of
    // the north and the rest; each half drawn apart. Without a club the season is not
    // played.
    void create_first_stages(bool start) override;
    // Five two-legged rounds from the last 32.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;

    // Appends n clubs of the nation: a played Argentina or Brazil sends its clubs of the
    // best last league positions that play in no continental cup, whatever their division;
    // every other nation its best clubs not yet listed. Answers how many it appended.
    int32_t add_nation_teams(int32_t nation_id, int32_t n, ARRAY<TEAM *, int16_t> &list);
};

// Played in December, as soon as its season is set up.
class WWCLUB_INTERCONTINENTAL_CUP : public ACTUAL_COMP
{
public:
    WWCLUB_INTERCONTINENTAL_CUP();
    // The South American holder at home to the European; without both the season is not
    // played.
    void create_first_stages(bool start) override;
    // One match on the Friday nearest 5 December, at a ground found for it.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
