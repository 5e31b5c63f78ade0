// The test association's rules for a test that plays no competition: its season turns on
// 1 February, every transfer date is open, and no division asks for a least number of
// teams. Register them with DYNLIB::register_table({"TST", open_test_rules::entry_points, 4}).
#pragma once

#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DIVISION_MIN_COUNTS;
class RULE_GROUP;

namespace open_test_rules {

class OPEN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t) override {}
};

inline RULE_GROUP_SETTINGS *get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(1, 2);
    return settings;
}

inline TRANSFER_RULES *setup_transfer_rules()
{
    return new OPEN_TRANSFER_RULES;
}

inline void setup_comps(RULE_GROUP *, uint8_t) {}

inline void get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

inline const DYNLIB::ENTRY_POINT entry_points[] = {
    {"tst_get_settings", entry(get_settings)},
    {"tst_setup_transfer_rules", entry(setup_transfer_rules)},
    {"tst_setup_comps", entry(setup_comps)},
    {"tst_get_minimum_division_teams", entry(get_minimum_division_teams)},
};

} // namespace open_test_rules
