// The values of persons and contracts under the names the morale rules use. The eight
// personality values run 1 to 20: seven come from the person's personal data,
// determination from a player's playing data.
#pragma once

#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "managers/morale/kept_character.h"

#include <cstdint>

// Personal value n of the person: the kept one while he is the one looked at.
template <int32_t n, uint8_t (PERSON::*read)() const> int32_t personal_value(const PERSON *person)
{
    const KEPT_CHARACTER *kept = kept_character;
    return kept && kept->person == person ? kept->values[n] : (person->*read)();
}

inline int32_t adaptability(const PERSON *person)
{
    return personal_value<1, &PERSON::get_attribute_1>(person);
}

inline int32_t ambition(const PERSON *person)
{
    return personal_value<2, &PERSON::get_attribute_2>(person);
}

inline int32_t loyalty(const PERSON *person)
{
    return personal_value<3, &PERSON::get_attribute_3>(person);
}

inline int32_t pressure(const PERSON *person)
{
    return personal_value<4, &PERSON::get_attribute_4>(person);
}

inline int32_t professionalism(const PERSON *person)
{
    return personal_value<5, &PERSON::get_attribute_5>(person);
}

inline int32_t sportsmanship(const PERSON *person)
{
    return personal_value<6, &PERSON::get_attribute_6>(person);
}

inline int32_t temperament(const PERSON *person)
{
    return personal_value<7, &PERSON::get_attribute_7>(person);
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
