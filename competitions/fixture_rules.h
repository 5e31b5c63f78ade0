// One numbered player-registration rule set of a rule group; competitions and cup rounds
// name a set by its index. Its registration dates, deadlines and squad rules come with
// squad registration.
#pragma once

#include <cstdint>

class COMP;
class PLAYER;
class TEAM_BASE;

class FIXTURE_RULES
{
public:
    // A registration whose players are not barred by a club's refusal to register them.
    static constexpr uint8_t ignores_barred_players = 0x08;

    explicit FIXTURE_RULES(uint8_t index) : index(index) {}
    virtual ~FIXTURE_RULES() = default;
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
    bool keeps_totals() const { return totals != 0; }
    void set_keeps_totals(bool value) { totals = value ? 1 : 0; }
    // Match eligibility flags 1 and 2.
    uint8_t get_flags() const { return flags; }
    void set_flags(uint8_t value) { flags = value; }
    // Whether the set keeps the player out of the team's matches in the competition; no
    // set refuses anyone until squad registration decides it.
    virtual bool refuses_player(const PLAYER *player, const TEAM_BASE *team, const COMP *comp) const
    {
        return false;
    }

private:
    uint8_t index;
    uint8_t squad_numbers = 0;
    uint8_t registration_options = 0;
    uint8_t registration_index = 255;
    uint8_t totals = 0;
    uint8_t flags = 0;
};
