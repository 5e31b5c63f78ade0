// One player's entry in the display-name pass of a match's statistics: who he is, his
// surname and the form byte the pass marks in his statistics. The pass decides for every
// player of the match whether his surname alone tells him apart: form 0 it does, 1 a
// namesake has other initials, 2 a namesake has the same ones.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class PERSON;

class MATCH_PLAYER_NAME
{
public:
    PERSON *person = nullptr;
    STRING surname;
    uint8_t *display_name_form = nullptr;
};
