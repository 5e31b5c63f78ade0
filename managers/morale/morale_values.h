// The values of persons and contracts under the names the morale rules use. The eight
// personality values run 1 to 20: seven come from the person's personal data,
// determination from a player's playing data.
#pragma once

#include "database/persons/contract.h"
#include "database/persons/person.h"

#include <cstdint>

inline int32_t adaptability(const PERSON *person)
{
    return person->get_attribute_1();
}

inline int32_t ambition(const PERSON *person)
{
    return person->get_attribute_2();
}

inline int32_t loyalty(const PERSON *person)
{
    return person->get_attribute_3();
}

inline int32_t pressure(const PERSON *person)
{
    return person->get_attribute_4();
}

inline int32_t professionalism(const PERSON *person)
{
    return person->get_attribute_5();
}

inline int32_t sportsmanship(const PERSON *person)
{
    return person->get_attribute_6();
}

inline int32_t temperament(const PERSON *person)
{
    return person->get_attribute_7();
}

inline int32_t determination(const PERSON *person)
{
    return person->get_kind_attribute();
}

// The matches in a row a player has played under the contract, and those he has been left
// out of while fit; both kept by the match processing.
inline int32_t consecutive_appearances(const CONTRACT *contract)
{
    return contract->spare_a;
}

inline int32_t consecutive_misses(const CONTRACT *contract)
{
    return contract->spare_b;
}

// How far his share of the matches under the contract runs ahead of (or behind) what he
// expects.
inline int32_t playing_time_balance(const CONTRACT *contract)
{
    return contract->status_standing;
}
