// The one competition of a game that carries every single friendly and every tour match.
// It has no stages; a friendly of it that is called off tells the sides.
#pragma once

#include "competitions/actual_comp.h"

class FRIENDLY_COMP : public ACTUAL_COMP
{
public:
    static constexpr int32_t unique_id = 104551;

    FRIENDLY_COMP();

    void create_first_stages(bool start) override {}
    // A friendly called off by a human, a clash or a clash of its tour's block. With the
    // block's sides (organiser, other side, the host nation's side) the rest of a tour
    // goes too.
    void on_friendly_clash(FIXTURE *cancelled, FIXTURE *displacing, TEAM **teams) override;
};
