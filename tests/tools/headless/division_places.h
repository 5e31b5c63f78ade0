// The division tables and the roll check of the headless tool, with a roll whose failed
// checks are the test's failures.
#pragma once

#include "tools/headless/division_places.h"

#include <gtest/gtest.h>

#include <string>

class DIVISION_ROLL : public ROLL_SNAPSHOT
{
public:
    // After the roll, once the new season's tables exist (non-fatal failures).
    void check_after(const std::string &code, RULE_GROUP *group) const
    {
        for (const std::string &failure : ROLL_SNAPSHOT::check_after(code, group))
            ADD_FAILURE() << code << " " << get_season_year() << ": " << failure;
    }
};
