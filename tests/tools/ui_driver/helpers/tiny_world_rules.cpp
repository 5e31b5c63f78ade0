// Rules for the tiny world's two nations as one rule library file, copied beside the game
// program as ENG.DLL and USA.DLL, which the program loads with -rule_libraries: each
// nation's top league with any number of teams, every transfer date open, no
// competition. The shipped rules ask for far larger leagues than the tiny world has.
#include "open_test_rules.h"
#include "tools/world_builder/world_manifest.h"

class DISCIPLINE_RULES;

namespace {

RULE_GROUP_SETTINGS *settings_with_league(int32_t league)
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->add_league_id(league);
    return settings;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) RULE_GROUP_SETTINGS *eng_get_settings()
{
    return settings_with_league(world_ids::english_top_division);
}

__attribute__((visibility("default"))) RULE_GROUP_SETTINGS *usa_get_settings()
{
    return settings_with_league(world_ids::united_states_league);
}

__attribute__((visibility("default"))) TRANSFER_RULES *eng_setup_transfer_rules()
{
    return open_test_rules::setup_transfer_rules();
}

__attribute__((visibility("default"))) TRANSFER_RULES *usa_setup_transfer_rules()
{
    return open_test_rules::setup_transfer_rules();
}

__attribute__((visibility("default"))) void eng_setup_comps(RULE_GROUP *group, uint8_t kind) {}
__attribute__((visibility("default"))) void usa_setup_comps(RULE_GROUP *group, uint8_t kind) {}
__attribute__((visibility("default"))) void eng_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}
__attribute__((visibility("default"))) void usa_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}
__attribute__((visibility("default"))) void eng_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *) {}
__attribute__((visibility("default"))) void usa_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *) {}
}
