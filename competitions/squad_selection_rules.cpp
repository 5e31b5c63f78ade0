#include "competitions/squad_selection_rules.h"

#include "database/database_record.h"
#include "foundation/data_stream.h"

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

bool SQUAD_SELECTION_PLAYER_VALUES::load(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(count) || !stream_holds(stream, int64_t(count) * 4))
        return false;
    values.clear(false, true);
    for (int32_t i = 0; i < count; ++i) {
        int32_t value = 0;
        if (!stream.read_long(value) || !add_value(value))
            return false;
    }
    return true;
}

bool SQUAD_SELECTION_PLAYER_VALUES::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(static_cast<uint8_t>(values.get_count())))
        return false;
    for (int32_t i = 0; i < values.get_count(); ++i)
        if (!stream.write_long(values.get(i)))
            return false;
    return true;
}
