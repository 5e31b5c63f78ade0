// Squad numbers and the dates by which clubs register their squads.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class FIXTURE_RULES;
class FOLDER;
class RESULT;

class SQUAD_MANAGER
{
public:
    SQUAD_MANAGER() = default;
    SQUAD_MANAGER(const SQUAD_MANAGER &) = delete;
    SQUAD_MANAGER &operator=(const SQUAD_MANAGER &) = delete;

    // Called by the rule-group manager once every rule group's registration sets exist.
    void setup() {}
    void daily_step() {}
    void process_result(RESULT &result) {}

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // The squad-registration table: each registration's rule set, by its number. The rule
    // groups own the sets. A full table refuses the set and answers -1.
    int8_t add_registration(FIXTURE_RULES *rules);
    // None for a number the table lacks.
    FIXTURE_RULES *get_registration(int8_t number) const
    {
        return number >= 0 && number < registrations.get_count() ? registrations.get(number) : nullptr;
    }

private:
    STEP_ARRAY<FIXTURE_RULES *, int8_t, 4> registrations;
};
