// The day a new game begins when it starts with a rule group's first season: a rule of the
// game, which the new-game screen shows and the game's set-up and the headless driver use.
#pragma once

#include "foundation/qv_date.h"

class RULE_GROUP;

// The group's season start in 2003 for a start in January to June, else in 2002, kept on
// the weekday of the stored start, less the group's lead-in days. Day 0 of 1900 for none.
QV_SHORT_DATE group_start_date(const RULE_GROUP *group);
