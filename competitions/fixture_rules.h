// One numbered player-registration rule set of a rule group; competitions and cup rounds
// name a set by its index. It carries the squad rules its matches are played under.
#pragma once

#include <cstdint>

class ACTUAL_COMP;
class PLAYER;
class SQUAD_SELECTION_RULES;
class TEAM_BASE;

class FIXTURE_RULES
{
public:
    // A registration whose players are not barred by a club's refusal to register them.
    static constexpr uint8_t ignores_barred_players = 0x08;
    // Match eligibility flags: trial players stay out of competitive matches; a B team
    // fields nobody over 24.
    static constexpr uint8_t no_trial_players = 0x01;
    static constexpr uint8_t b_team_age_limit = 0x02;

    explicit FIXTURE_RULES(uint8_t index) : index(index) {}
    virtual ~FIXTURE_RULES();
    FIXTURE_RULES(const FIXTURE_RULES &) = delete;
    FIXTURE_RULES &operator=(const FIXTURE_RULES &) = delete;

    // Run once the rule group's entry point has filled the set.
    void complete() {}

    uint8_t get_index() const { return index; }
    bool uses_squad_numbers() const { return squad_numbers != 0; }
    void set_uses_squad_numbers(bool value) { squad_numbers = value ? 1 : 0; }
    // 1: appearances of registered players are counted (cup-tying).
    uint8_t get_registration_options() const { return registration_options; }
    void set_registration_options(uint8_t value) { registration_options = value; }
    // The program-wide index of the set's registration; 255 none.
    uint8_t get_registration_index() const { return registration_index; }
    void set_registration_index(uint8_t value) { registration_index = value; }
    bool keeps_totals() const { return totals != 0; }
    void set_keeps_totals(bool value) { totals = value ? 1 : 0; }
    // Match eligibility flags 1 and 2.
    uint8_t get_flags() const { return flags; }
    void set_flags(uint8_t value) { flags = value; }
    // The squad rules, none until a set is given; the set takes the list over and deletes
    // the one it held.
    SQUAD_SELECTION_RULES *get_rule_list() const { return rule_list; }
    void set_rule_list(SQUAD_SELECTION_RULES *rules);

    // Whether the player may play for the team in a match of the competition (none for a
    // match outside one) under this set.
    bool is_player_eligible(const PLAYER *player, const TEAM_BASE *team, const ACTUAL_COMP *comp) const;

private:
    uint8_t index;
    uint8_t squad_numbers = 0;
    uint8_t registration_options = 0;
    uint8_t registration_index = 255;
    SQUAD_SELECTION_RULES *rule_list = nullptr;
    uint8_t totals = 0;
    uint8_t flags = 0;
};
