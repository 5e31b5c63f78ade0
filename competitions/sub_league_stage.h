// A league table over a chosen few teams, built from results already played, which a
// group stage uses to rank teams across its groups by their record against the other
// top teams of their own group. It lives for one ranking only.
#pragma once

#include "competitions/league_stage.h"

#include <cstdint>

class SUB_LEAGUE_STAGE : public LEAGUE_STAGE
{
public:
    // The settings' team count of rows, team i in row i (a row stays empty when the list
    // runs out); the settings are borrowed. Every result of the list between two teams
    // of the table is booked, then the table is sorted.
    SUB_LEAGUE_STAGE(const ARRAY<TEAM *, int16_t> &teams, LEAGUE_SETTINGS *settings,
                     const ARRAY<FIXTURE *, int16_t> &results);

    void daily_step() override {}
};
