// The words the tactics screen shows when a manager confirms his changes during a match:
// the substitutions he has planned, his captain, his set-piece takers, or else that his
// tactics have changed.
#pragma once

#include <cstdint>

class RAW_STRING;
class TACTICS_INFO;
class TS_SUBSTITUTION;

// Compares the new set and its planned pairs with the old ones and answers whether
// anything changed, with the whole message in the text when one is given. Persons are
// named by the new set's slots. A new set without a captain is given the player of its
// first slot; nothing else of it changes.
bool describe_tactical_changes(const TACTICS_INFO &old_set, const TS_SUBSTITUTION *old_pairs, uint8_t old_count,
                               TACTICS_INFO &new_set, const TS_SUBSTITUTION *new_pairs, uint8_t new_count,
                               RAW_STRING *output);
