// England's five leagues: the Premier League, the three divisions of the Football League
// and the Conference. Each plays a double round robin; all but the Premier League follow
// it with a four-team play-off for their last promotion place.
#pragma once

#include "competitions/actual_comp.h"

namespace association_recipes {
struct LEAGUE_RECIPE;
}

namespace eng_ids {
constexpr int32_t nation = 765;
constexpr int32_t premier_league = 11;
constexpr int32_t first_division = 12;
constexpr int32_t second_division = 13;
constexpr int32_t third_division = 14;
constexpr int32_t conference = 109201;
constexpr int32_t fa_cup = 1301426;
constexpr int32_t league_cup = 1301427;
constexpr int32_t charity_shield = 1301428;
constexpr int32_t vans_trophy = 1301429;
constexpr int32_t fa_trophy = 109202;
// The Conference's play-off final ground while it has one of its own.
constexpr int32_t conference_final_ground = 100076;
// The Third Division club that starts the 2002 season four points down.
constexpr int32_t club_with_deduction = 615;
} // namespace eng_ids

class ENG_LEAGUE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    // Stage 0 the league, stage 1 the play-off where the league has one; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    // The league's figure per place, times the places between the two.
    int32_t get_merit_money(uint8_t final_place, uint8_t places) override;
    // A league with a play-off: the table's first three, as the play-off's places would
    // otherwise share the first two with them.
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) override;

protected:
    ENG_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, const association_recipes::LEAGUE_RECIPE &recipe,
               int32_t merit_per_place);

    // The draw of the play-off final: 1 Sunday, 2 Monday.
    virtual int8_t get_final_draw_weekday() const { return 1; }
    // Where the play-off final is played.
    virtual uint8_t get_final_venue_code() const { return 2; }

private:
    STAGE_SETTINGS *create_playoff_settings(int16_t &team_count);

    const association_recipes::LEAGUE_RECIPE &recipe;
    int32_t merit_per_place;
};

class ENG_PRM : public ENG_LEAGUE
{
public:
    ENG_PRM();
    int32_t get_tv_money(TEAM *team) override;
};

class ENG_FIRST : public ENG_LEAGUE
{
public:
    ENG_FIRST();
    // More for a club going up to the Premier League.
    int32_t get_tv_money(TEAM *team) override;
};

class ENG_SECOND : public ENG_LEAGUE
{
public:
    ENG_SECOND();
    int32_t get_tv_money(TEAM *team) override;

protected:
    int8_t get_final_draw_weekday() const override { return 2; }
};

class ENG_THIRD : public ENG_LEAGUE
{
public:
    ENG_THIRD();
    // The 2002 table starts with its one points deduction.
    void create_first_stages(bool start) override;
    int32_t get_tv_money(TEAM *team) override;

protected:
    int8_t get_final_draw_weekday() const override { return 2; }
};

class ENG_CONF : public ENG_LEAGUE
{
public:
    ENG_CONF();
    int32_t get_tv_money(TEAM *team) override;
    // The play-off final's own ground; false, for the home club's ground, without it.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;

protected:
    uint8_t get_final_venue_code() const override;
};
