// England's cups: the FA Cup, the League Cup, the Charity Shield and, when the lower
// levels are played, the Vans Trophy and the FA Trophy.
#pragma once

#include "competitions/actual_comp.h"

class ENG_CUP : public ACTUAL_COMP
{
protected:
    // A window from the 28th of the first month to the 28th of the last, each in the
    // season year plus its offset.
    ENG_CUP(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
            int8_t last_offset);
};

class ENG_FA_CUP : public ENG_CUP
{
public:
    ENG_FA_CUP();
    // The non-league clubs (the Conference, last season's Trophy finalists and the pool
    // making 60), then the Third, Second, First Division and the Premier League.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

class ENG_LEAGUE_CUP : public ENG_CUP
{
public:
    // The clubs playing in a continental competition enter late, no more than this many.
    static constexpr uint8_t max_late_entrants = 12;

    // Set up on 1 July of each season.
    ENG_LEAGUE_CUP();
    // The 92 league clubs, those in a continental competition moved to the end.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool save_parent_link(DATA_STREAM &stream) const override;
    // A count above the cap is refused with a report.
    bool load_parent_link(DATA_STREAM &stream) override;

    uint8_t get_late_entrants() const { return late_entrants; }

private:
    // The clubs entering in the third round for their continental competition.
    uint8_t late_entrants = 0;
};

class ENG_CHARITY : public ENG_CUP
{
public:
    ENG_CHARITY();
    // The FA Cup's holder against the champion, or the runner-up when the holder is both.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class ENG_VANS_TROPHY : public ENG_CUP
{
public:
    // Two regional sections and the final between their winners.
    ENG_VANS_TROPHY();
    // The Second and Third Division and the Conference's best making 64, split north and
    // south by their grounds.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once both sections have finished, their winners meet in the final.
    void on_stage_finished(STAGE *stage) override;
    // The trophy's seven finishing places, from the winner to the first round's losers.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

class ENG_FA_TROPHY : public ENG_CUP
{
public:
    ENG_FA_TROPHY();
    // The best first teams of the feeder leagues, then the Conference.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
