// Look-ups of running competitions the season checks share.
#pragma once

#include <cstdint>

class ACTUAL_COMP;
class COMP;
class RULE_GROUP_SETTINGS;

// The running competition of a database id, none when there is none.
ACTUAL_COMP *running(int32_t id);

// Whether the competition is a top or lower league.
bool is_league(const ACTUAL_COMP *comp);

// Complete as the season's roll asks it: a league whose clubs go on into another's
// play-off is over once its own table is.
bool is_over(ACTUAL_COMP *comp);

// A competition's unique id, -1 for none.
int32_t id_of(const COMP *comp);

// Whether a group's season may roll at the start of the day of the year given: its
// season's first day, or any day while the roll waits for its leagues.
bool roll_may_fall_on(const RULE_GROUP_SETTINGS *settings, int32_t day_of_year);
