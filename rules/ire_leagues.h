// Ireland's two leagues, the Premier Division and the First Division, and the play-off
// between the Premier Division's relegation play-off club and three First Division clubs.
// The 2002 season runs from summer to winter, every later one within a calendar year.
#pragma once

#include "competitions/actual_comp.h"

namespace ire_ids {
constexpr int32_t premier_division = 129372;
constexpr int32_t first_division = 129373;
constexpr int32_t senior_cup = 129375;
constexpr int32_t league_cup = 129374;
constexpr int32_t first_division_cup = 561426;
constexpr int32_t president_cup = 130905;
constexpr int32_t munster_cup = 558118;
constexpr int32_t leinster_cup = 558119;
// The leagues below the two played ones that the cups take clubs from.
constexpr int32_t regional_league_a = 129377;
constexpr int32_t regional_league_b = 129387;
constexpr int32_t regional_league_c = 129386;
constexpr int32_t regional_league_d = 129388;
// Where the play-off final, the Senior Cup final and the super cup are played.
constexpr int32_t national_ground = 1300913;
constexpr int32_t munster_ground = 1300907;
// The first season; every later one is a calendar year.
constexpr uint16_t first_season = 2002;
} // namespace ire_ids

class IRE_LEAGUE : public ACTUAL_COMP
{
public:
    // Stage 0 of every club of the league, in random order.
    void create_first_stages(bool start) override;
    // The calendar-year window from the second season on.
    void adjust_season_window() override;

protected:
    IRE_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, int8_t stage_count, uint8_t first_month,
               uint8_t later_last_month);

private:
    int8_t stage_count;
    uint8_t later_last_month;
};

class IRE_PREM : public IRE_LEAGUE
{
public:
    IRE_PREM();
    // Stage 0 the league, stage 1 the play-off; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    // The national ground.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;

    // Once the Premier Division's table and, while it runs, the First Division's have
    // finished: the play-off as stage 1, and its proxy in the First Division. Without a
    // First Division its strongest club goes up and the next three play. Nothing before,
    // nor a second time.
    void build_playoff();

private:
    STAGE_SETTINGS *create_playoff_settings(int16_t &team_count);
};

class IRE_FIRST : public IRE_LEAGUE
{
public:
    IRE_FIRST();
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Builds the play-off in the Premier Division when this table finishes last.
    void on_stage_finished(STAGE *stage) override;
};

// The stadium of that id as the fixture's venue; false when the world has none.
bool ire_choose_ground(FIXTURE *fixture, int32_t stadium_id);
