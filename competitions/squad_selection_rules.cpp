#include "competitions/squad_selection_rules.h"

#include "database/database_record.h"
#include "database/persons/player.h"
#include "foundation/data_stream.h"

#include <cmath>
#include <limits>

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
    clear();
    uint8_t count = 0;
    if (!stream.read_char(count) || !stream_holds(stream, int64_t(count) * 4))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t value = 0;
        if (!stream.read_long(value) || !add_value(value))
            return false;
    }
    return true;
}

bool SQUAD_SELECTION_PLAYER_VALUES::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(uint8_t(values.get_count())))
        return false;
    for (int32_t i = 0; i < values.get_count(); ++i) {
        if (!stream.write_long(values.get(i)))
            return false;
    }
    return true;
}

bool SQUAD_SELECTION_PLAYER_VALUES::setup(const PLAYER *player, const TEAM_BASE *team,
                                          const SQUAD_SELECTION_RULES *rules, int32_t wage)
{
    clear();
    for (int32_t i = 0; rules && player && i < rules->get_count(); ++i) {
        if (!add_value(player->is_eligible_under_rule(rules->get_rule(i)->kind, team, wage)))
            return false;
    }
    return true;
}

bool SQUAD_SELECTION_PLAYER_VALUES::add_scaled(const SQUAD_SELECTION_PLAYER_VALUES &other, int32_t sign)
{
    for (int32_t i = 0; i < other.get_count(); ++i) {
        if (i >= values.get_count() && !add_value(0))
            return false;
        // Totals wrap as 32-bit sums do rather than overflow.
        const int64_t sum = int64_t(values.get(i)) + int64_t(sign) * other.values.get(i);
        values.set(int32_t(uint32_t(uint64_t(sum))), i, false);
    }
    return true;
}

bool SQUAD_SELECTION_PLAYER_VALUES::add_all(const SQUAD_SELECTION_PLAYER_VALUES *const *list, int32_t count)
{
    for (int32_t i = 0; list && i < count; ++i) {
        if (list[i] && !add_scaled(*list[i], 1))
            return false;
    }
    return true;
}

bool SQUAD_SELECTION_PLAYER_VALUES::swap_player(const SQUAD_SELECTION_PLAYER_VALUES *outgoing,
                                                const SQUAD_SELECTION_PLAYER_VALUES *incoming)
{
    return (!incoming || add_scaled(*incoming, 1)) && (!outgoing || add_scaled(*outgoing, -1));
}

int32_t SQUAD_SELECTION_PLAYER_VALUES::get_replacement_cost(int32_t a, int32_t s, int32_t r,
                                                            const SQUAD_SELECTION_RULES &rules, int32_t c) const
{
    if (c == 0)
        return s;
    const SQUAD_SELECTION_RULE *rule = rules.get_rule(r);
    const double x = double(get_value(r)) / c;
    double cost = no_replacement_cost;
    if (rule && rule->direction == SQUAD_SELECTION_RULE::at_most && a != 0)
        cost = x / a * s;
    else if (rule && rule->direction == SQUAD_SELECTION_RULE::at_least && x != 0)
        cost = a / x * s;
    // A cost past the 32-bit range would not convert; it is held at the range's ends.
    cost = std::trunc(cost);
    if (cost >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (cost <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(cost);
}

bool SQUAD_SELECTION_PLAYER_VALUES::is_better_replacement(const SQUAD_SELECTION_PLAYER_VALUES &holder,
                                                          const SQUAD_SELECTION_RULES &rules, int32_t n) const
{
    for (int32_t i = 0; i < n && i < rules.get_count(); ++i) {
        const int8_t direction = rules.get_rule(i)->direction;
        const int32_t mine = get_value(i);
        const int32_t theirs = holder.get_value(i);
        if (direction == SQUAD_SELECTION_RULE::at_most && mine > theirs)
            return false;
        if (direction == SQUAD_SELECTION_RULE::at_least && mine < theirs)
            return false;
        if (i == n - 1 && mine == theirs)
            return false;
    }
    return true;
}
