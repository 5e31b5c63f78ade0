// One of the two stretcher bearers who wait beside the pitch to carry an injured player
// off.
#pragma once

#include "match/match_person.h"

class MATCH_STRETCHER_BEARER : public MATCH_PERSON
{
};
