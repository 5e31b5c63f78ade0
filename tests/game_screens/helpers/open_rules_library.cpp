// The test association's open rules as a rule library file, for the game program a test
// starts: a game the test made with those rules loads there only with them.
#include "open_test_rules.h"

extern "C" {

__attribute__((visibility("default"))) RULE_GROUP_SETTINGS *tst_get_settings()
{
    return open_test_rules::get_settings();
}

__attribute__((visibility("default"))) TRANSFER_RULES *tst_setup_transfer_rules()
{
    return open_test_rules::setup_transfer_rules();
}

__attribute__((visibility("default"))) void tst_setup_comps(RULE_GROUP *group, uint8_t kind)
{
    open_test_rules::setup_comps(group, kind);
}

__attribute__((visibility("default"))) void tst_get_minimum_division_teams(uint8_t level, DIVISION_MIN_COUNTS *counts)
{
    open_test_rules::get_minimum_division_teams(level, counts);
}
}
