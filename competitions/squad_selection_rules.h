// The rules a squad is picked under (at most so many players of a kind, at least so many
// of another) and the values one player counts towards each of them.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class DATA_STREAM;

struct SQUAD_SELECTION_RULE
{
    uint8_t kind = 0;
    // -1 at most, 1 at least.
    int8_t direction = 0;
    int32_t limit = 0;
};

class SQUAD_SELECTION_RULES
{
public:
    // A national side's squad size.
    static constexpr uint8_t squad_size_rule = 9;

    // False when the list, counted in a byte, is full.
    bool add_rule(uint8_t kind, int32_t limit, int8_t direction);
    int32_t get_count() const { return rules.get_count(); }
    const SQUAD_SELECTION_RULE *get_rule(int32_t i) const { return rules.get_element_address(i); }

private:
    STEP_ARRAY<SQUAD_SELECTION_RULE, uint8_t, 4> rules;
};

class SQUAD_SELECTION_PLAYER_VALUES
{
public:
    bool add_value(int32_t value);
    int32_t get_count() const { return values.get_count(); }
    // An 8-bit count, then each value in 32 bits. A count the stream cannot hold fails the
    // read before anything is kept.
    bool load(DATA_STREAM &stream);
    bool save(DATA_STREAM &stream) const;
    int32_t get_value(int32_t i) const { return values.get(i); }

private:
    STEP_ARRAY<int32_t, uint8_t, 4> values;
};
