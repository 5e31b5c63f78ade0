// One numbered discipline rule set of a rule group: how bookings are counted, when they
// ban, and what a sending-off costs. The group's discipline entry point fills it.
#pragma once

#include "foundation/array.h"

#include <cstdint>
#include <initializer_list>

class RULE_GROUP;

class DISCIPLINE_RULES
{
public:
    DISCIPLINE_RULES() = default;
    DISCIPLINE_RULES(const DISCIPLINE_RULES &) = delete;
    DISCIPLINE_RULES &operator=(const DISCIPLINE_RULES &) = delete;

    // The booking kind and threshold scheme, then the ban length of each step in order;
    // the list ends at its first -1 or at its end, whichever comes first.
    void set_booking_rule(uint8_t kind, uint8_t threshold_scheme, std::initializer_list<int32_t> ban_lengths);
    void set_dismissal_options(uint8_t first_option, uint8_t option);
    void set_second_ban_period(uint8_t first_value, uint8_t second_value);
    void set_booking_ban_period(uint8_t period_kind, uint8_t ban_scope_kind);

    uint8_t get_index() const { return index; }
    void set_index(uint8_t value) { index = value; }
    RULE_GROUP *get_rule_group() const { return rule_group; }
    void set_rule_group(RULE_GROUP *group) { rule_group = group; }
    uint8_t get_booking_kind() const { return booking_kind; }
    // The kind of count record a player keeps under the set's booking kind.
    uint8_t get_booking_count_kind() const;
    uint8_t get_scheme() const { return scheme; }
    const ARRAY<uint8_t, int8_t> &get_ban_lengths() const { return ban_lengths; }
    uint8_t get_first_dismissal_option() const { return first_dismissal_option; }
    uint8_t get_dismissal_option() const { return dismissal_option; }
    uint8_t get_second_pair_first() const { return second_pair[0]; }
    uint8_t get_second_pair_second() const { return second_pair[1]; }
    uint8_t get_ban_period_kind() const { return ban_period_kind; }
    uint8_t get_scope_kind() const { return scope_kind; }

private:
    uint8_t index = 0;
    RULE_GROUP *rule_group = nullptr;
    uint8_t booking_kind = 0;
    uint8_t scheme = 3;
    STEP_ARRAY<uint8_t, int8_t, 4> ban_lengths;
    uint8_t first_dismissal_option = 1;
    uint8_t dismissal_option = 0;
    uint8_t second_pair[2] = {0, 3};
    uint8_t ban_period_kind = 0;
    uint8_t scope_kind = 3;
};
