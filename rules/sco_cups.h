// Scotland's cups: the Scottish Cup, the League Cup and, when the lower levels are played,
// the Challenge Cup. Their seasons are set here; their draws are still to come.
#pragma once

#include "competitions/actual_comp.h"

class SCO_CUP_BASE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override {}

protected:
    // A window from the 28th of the first month to the 28th of the last, each in the
    // season year plus its offset.
    SCO_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
                 int8_t last_offset);
};

class SCO_CUP : public SCO_CUP_BASE
{
public:
    SCO_CUP();
};

class SCO_LEAGUE_CUP : public SCO_CUP_BASE
{
public:
    // Set up on 30 June of each season.
    SCO_LEAGUE_CUP();
    // The one byte of Scottish clubs in a continental competition this season.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;
    uint8_t get_late_entrants() const { return late_entrants; }

private:
    uint8_t late_entrants = 0;
};

class SCO_CHAL_CUP : public SCO_CUP_BASE
{
public:
    SCO_CHAL_CUP();
};
