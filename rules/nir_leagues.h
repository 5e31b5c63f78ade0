// Northern Ireland's two leagues. The premier division of 2002 plays 33 rounds, then splits
// into a top and a bottom six whose five further rounds count in the full table; from 2003
// it plays a double round robin of 16. Each season its second-last club meets the first
// division's play-off club over two legs, and from 2003 the first division's second-last
// club meets a club of the unplayed division below it.
#pragma once

#include "competitions/actual_comp.h"

class CUP_STAGE;

namespace nir_ids {
constexpr int32_t nation = 785;
constexpr int32_t premier_division = 130023;
constexpr int32_t first_division = 130024;
// Never played: its clubs are relegated into it and promoted out of it by strength.
constexpr int32_t unplayed_division = 130025;
constexpr int32_t irish_cup = 130026;
constexpr int32_t league_cup = 130027;
constexpr int32_t ulster_cup = 414225;
constexpr int32_t antrim_shield = 130028;
// The semi-finals' and final's ground.
constexpr int32_t national_ground = 1300842;
// The season of the first formats: a split premier division of 12 and a first division of 8.
constexpr uint16_t first_format_year = 2002;
} // namespace nir_ids

class NIR_LEAGUE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;

protected:
    NIR_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level);
    bool is_first_format() const { return get_season_year() == nir_ids::first_format_year; }
    // The two-legged play-off of that stage index: its winners (side 0) and losers take the
    // fates given in this league and in the other one.
    STAGE_SETTINGS *create_playoff_settings(int16_t &team_count, int32_t other_league) const;
};

class NIR_PREM : public NIR_LEAGUE
{
public:
    NIR_PREM();
    void create_first_stages(bool start) override;
    // 2002: 0 the full league, 1 and 2 its two sixes, 3 the play-off. Otherwise the
    // league at 0 and the play-off at 1, where it is added, or 3.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    // Four more clubs at the end of the 2002 season.
    int8_t get_team_count_change() const override;

    // The play-off of this league's second-last club and the first division's play-off
    // club, once both tables are done; nothing when it exists or either is not. Without a
    // first division season, its second-best club plays and its best comes straight up.
    void add_playoff_stage();

private:
    void split_table();
};

class NIR_FIRST : public NIR_LEAGUE
{
public:
    NIR_FIRST();
    // 0 the league, 1 its own play-off from 2003.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    // Six more clubs at the end of the 2002 season.
    int8_t get_team_count_change() const override;
    // Six particular clubs of the unplayed division come up first.
    bool check_team_list(ARRAY<TEAM *, int16_t> &teams) override;

private:
    // A winner of the first division's play-off from the division below joins the clubs
    // that come up at the season end.
    void take_up_playoff_winner(CUP_STAGE *playoff);
    // From 2003: this league's second-last club against the unplayed division's
    // second-best, whose best comes straight up; once, when the table is done.
    void add_playoff_stage();
};
