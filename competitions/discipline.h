// Bookings, bans and appeals under the discipline rule sets of every rule group. It keeps
// no file: the bans are the players', and the rule sets the groups'.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class COMP;
class DISCIPLINE_RULES;
class PLAYER_BAN;
class QV_SHORT_DATE;
class RESULT;

class DISCIPLINE
{
public:
    DISCIPLINE() = default;
    DISCIPLINE(const DISCIPLINE &) = delete;
    DISCIPLINE &operator=(const DISCIPLINE &) = delete;

    // New game: the list is emptied and collected again.
    void setup();
    // Every set of every rule group with sets, in the groups' order, each stamped with its
    // place in the list and its group. Bans and booking counts name sets by that place,
    // so the groups must come in the same order every time.
    void collect_rules();
    void daily_step();
    void process_pending_appeals(const QV_SHORT_DATE &date) {}
    void process_match(RESULT &result) {}

    const ARRAY<DISCIPLINE_RULES *, int8_t> &get_rules() const { return rules; }
    // Whether the ban covers the competition on the date: from its start date on, under a
    // rule set of the list, and within its scope.
    bool ban_applies(const PLAYER_BAN &ban, const COMP *comp, const QV_SHORT_DATE &date) const;

private:
    // The rule groups own the sets.
    STEP_ARRAY<DISCIPLINE_RULES *, int8_t, 10> rules;
};

// The current game's discipline manager, or none.
DISCIPLINE *get_discipline();
