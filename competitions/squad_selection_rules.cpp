#include "competitions/squad_selection_rules.h"

bool SQUAD_SELECTION_RULES::add_rule(uint8_t kind, int32_t limit, int8_t direction)
{
    SQUAD_SELECTION_RULE rule;
    rule.kind = kind;
    rule.direction = direction;
    rule.limit = limit;
    return rules.add(rule) != UINT8_MAX;
}

bool SQUAD_SELECTION_PLAYER_VALUES::add_value(int32_t value)
{
    return values.add(value) != UINT8_MAX;
}
