// Screen 4, the new-game screen: the nations to model, their league depths and the date
// the game begins. The automatic set-up chooses its start by the screen's own rule.
#pragma once

#include "foundation/qv_date.h"
#include "screen_framework/screen.h"

class RULE_GROUP;

class START_NEW_GAME_SCREEN : public SCREEN
{
public:
    // The day a game begins when it starts with the group's first season: the group's
    // season start in 2003 for a start in January to June, else in 2002, kept on the
    // weekday of the stored start, less the group's lead-in days. Day 0 of 1900 for none.
    static QV_SHORT_DATE get_group_start_date(const RULE_GROUP *group);
};
