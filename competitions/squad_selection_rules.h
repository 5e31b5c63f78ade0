// The rules a squad is picked under (at most so many players of a kind, at least so many
// of another) and the values one player counts towards each of them.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class DATA_STREAM;
class PLAYER;
class TEAM_BASE;

struct SQUAD_SELECTION_RULE
{
    static constexpr int8_t at_most = -1;
    static constexpr int8_t at_least = 1;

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

// One value per rule of a list: what a player counts under each, or the sum over a squad.
class SQUAD_SELECTION_PLAYER_VALUES
{
public:
    // Answered by get_replacement_cost for a holder who cannot help the rule.
    static constexpr int32_t no_replacement_cost = 10000000;

    bool add_value(int32_t value);
    int32_t get_count() const { return values.get_count(); }
    // 0 past the end, so a short vector counts nothing under the later rules.
    int32_t get_value(int32_t i) const { return i >= 0 && i < values.get_count() ? values.get(i) : 0; }
    void clear() { values.clear(false, false); }

    // An 8-bit count, then each value in 32 bits; a load replaces what was held. A count the
    // stream cannot hold fails the read before anything is kept.
    bool load(DATA_STREAM &stream);
    bool save(DATA_STREAM &stream) const;

    // The player's value under each rule's kind for the team, with the weekly wage as the
    // rule's parameter; empty without rules. False when a value does not fit.
    bool setup(const PLAYER *player, const TEAM_BASE *team, const SQUAD_SELECTION_RULES *rules, int32_t wage);
    // Adds the vectors element by element; empty entries are passed by.
    bool add_all(const SQUAD_SELECTION_PLAYER_VALUES *const *list, int32_t count);
    // The incoming vector is added and the outgoing one taken off; either may be absent.
    bool swap_player(const SQUAD_SELECTION_PLAYER_VALUES *outgoing, const SQUAD_SELECTION_PLAYER_VALUES *incoming);
    // On the squad totals: what giving up a holder with value a under rule r, whose slot
    // scored s, costs among c slots; the lowest cost goes first.
    int32_t get_replacement_cost(int32_t a, int32_t s, int32_t r, const SQUAD_SELECTION_RULES &rules,
                                 int32_t c) const;
    // On a candidate's vector: whether he may take the holder's place, making none of the
    // first n rules worse and the last of them strictly better.
    bool is_better_replacement(const SQUAD_SELECTION_PLAYER_VALUES &holder, const SQUAD_SELECTION_RULES &rules,
                               int32_t n) const;

private:
    // Adds the other vector times the sign, growing this one to its length.
    bool add_scaled(const SQUAD_SELECTION_PLAYER_VALUES &other, int32_t sign);

    STEP_ARRAY<int32_t, uint8_t, 4> values;
};
