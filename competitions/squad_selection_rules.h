// The rules a squad is picked under (at most so many players of a kind, at least so many
// of another) and the values one player counts towards each of them.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class DATA_STREAM;
class PLAYER;
class RAW_STRING;
class TEAM_BASE;

// The kinds of rule; each counts what the player's get_squad_selection_value gives.
namespace squad_rule_kinds {
constexpr uint8_t salary_cap = 0;
constexpr uint8_t senior_internationals = 1;
constexpr uint8_t foreign_in_match_squad = 2;
constexpr uint8_t non_eu_in_match_squad = 5;
constexpr uint8_t over_23 = 8;
constexpr uint8_t squad_size = 9;
constexpr uint8_t discovery_players = 10;
constexpr uint8_t discovery_signings = 11;
constexpr uint8_t loan_signings = 12;
constexpr uint8_t loan_players = 13;
constexpr uint8_t same_division_loans = 14;
constexpr uint8_t first_option_taken = 15;
constexpr uint8_t under_21 = 16;
constexpr uint8_t over_21 = 17;
constexpr uint8_t non_eu_in_squad = 18;
constexpr uint8_t home_grown_under_24 = 19;
constexpr uint8_t home_grown_under_21 = 20;
constexpr uint8_t foreign_in_squad = 21;
constexpr uint8_t under_22 = 22;
constexpr uint8_t under_23 = 23;
constexpr uint8_t over_19 = 24;
constexpr uint8_t last = 24;
} // namespace squad_rule_kinds

struct SQUAD_SELECTION_RULE
{
    static constexpr int8_t at_most = -1;
    static constexpr int8_t at_least = 1;

    uint8_t kind = 0;
    // -1 at most, 1 at least.
    int8_t direction = 0;
    int32_t limit = 0;

    // The restriction text for the team (none speaks of "the squad"); a current value of
    // 0 or more is shown after it. False, writing nothing, for a kind that does not exist.
    bool get_description(RAW_STRING &output, const TEAM_BASE *team, int32_t current) const;
};

class SQUAD_SELECTION_RULES
{
public:
    // A national side's squad size.
    static constexpr uint8_t squad_size_rule = squad_rule_kinds::squad_size;
    // Option flags: players aged 21 or under play unregistered; nobody needs registering.
    static constexpr uint8_t under_22_play_unregistered = 0x04;
    static constexpr uint8_t no_registration_needed = 0x08;

    // The new rule, or none when the list, counted in a signed byte, is full.
    SQUAD_SELECTION_RULE *add_rule(uint8_t kind, int32_t limit, int8_t direction);
    int32_t get_count() const { return rules.get_count(); }
    const SQUAD_SELECTION_RULE *get_rule(int32_t i) const { return rules.get_element_address(i); }
    // The first rule of the kind and its position; none and position 255 when absent.
    const SQUAD_SELECTION_RULE *find_rule(uint8_t kind, uint8_t &position) const;
    bool has_foreign_rule() const;
    bool has_non_eu_rule() const;
    bool has_over_age_rule() const;
    uint8_t get_options() const { return options; }
    void set_options(uint8_t value) { options = value; }
    // This list becomes a copy of the other, options included.
    void copy(const SQUAD_SELECTION_RULES &other);

    // The rule count, each rule's kind, direction and limit, then the options. A load
    // replaces what was held; a count beyond what a signed byte indexes fails it.
    bool load(DATA_STREAM &stream);
    bool save(DATA_STREAM &stream) const;

private:
    bool has_kind(uint8_t first, uint8_t last, uint8_t other) const;

    STEP_ARRAY<SQUAD_SELECTION_RULE, int8_t, 4> rules;
    uint8_t options = 0;
};

// One value per rule of a list: what a player counts under each, or the sum over a squad.
class SQUAD_SELECTION_PLAYER_VALUES
{
public:
    // Answered by get_replacement_cost for a player whose going cannot help the rule.
    static constexpr int32_t never_dropped = 10000000;

    bool add_value(int32_t value);
    int32_t get_count() const { return values.get_count(); }
    // 0 past the end, so a short vector counts nothing under the later rules.
    int32_t get_value(int32_t i) const { return i >= 0 && i < values.get_count() ? values.get(i) : 0; }
    void clear() { values.clear(false, false); }
    // One zero per rule.
    bool resize(const SQUAD_SELECTION_RULES *rules);
    bool copy(const SQUAD_SELECTION_PLAYER_VALUES &other);

    // An 8-bit count, then each value in 32 bits; a load replaces what was held. A count
    // no rule list can have, or one the stream cannot hold, fails the read before
    // anything is kept.
    bool load(DATA_STREAM &stream);
    bool save(DATA_STREAM &stream) const;

    // One entry per rule: the player's value under each rule's kind for the team and
    // weekly wage, zero without a player; empty without rules. False when the vector
    // could not be made.
    bool setup(const PLAYER *player, const TEAM_BASE *team, const SQUAD_SELECTION_RULES *rules, int32_t wage);
    // Adds the vectors element by element; empty entries are passed by.
    bool add_all(const SQUAD_SELECTION_PLAYER_VALUES *const *list, int32_t count);
    // The incoming vector is added and the outgoing one taken off; either may be absent.
    bool swap_player(const SQUAD_SELECTION_PLAYER_VALUES *outgoing,
                     const SQUAD_SELECTION_PLAYER_VALUES *incoming);
    // On summed totals: every rule holds, an at-least rule with the tolerance's help. A
    // vector that is not the list's length answers true.
    bool meets_rules(const SQUAD_SELECTION_RULES &rules, int32_t tolerance) const;
    // On the squad totals: how readily a player with value a under rule r, whose
    // selection rating is s, goes from a squad of n; the lowest score goes first.
    int32_t get_replacement_cost(int32_t a, int32_t s, int32_t r, const SQUAD_SELECTION_RULES &rules,
                                 int32_t n) const;
    // On a candidate's vector: whether he may take the holder's place, making none of the
    // first n rules worse and the last of them strictly better. An n past the vector's
    // end answers false.
    bool is_better_replacement(const SQUAD_SELECTION_PLAYER_VALUES &holder,
                               const SQUAD_SELECTION_RULES &rules, int32_t n) const;

private:
    // Adds the other vector times the sign, growing this one to its length.
    bool add_scaled(const SQUAD_SELECTION_PLAYER_VALUES &other, int32_t sign);

    STEP_ARRAY<int32_t, int8_t, 4> values;
};
