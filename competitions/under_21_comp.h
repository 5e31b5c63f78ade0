// The competition of the under-21 national sides' friendlies.
#pragma once

#include "competitions/actual_comp.h"

class UNDER_21_COMP : public ACTUAL_COMP
{
public:
    static constexpr int32_t unique_id = 114554;

    UNDER_21_COMP();

    // Its matches are friendlies filed one at a time; it has no stages.
    void create_first_stages(bool start) override {}
};
