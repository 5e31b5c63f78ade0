// The match officials: the referee and the two linesmen, figures without a database
// person or a side.
#pragma once

#include "match/match_person.h"

class MATCH_OFFICIAL : public MATCH_PERSON
{
public:
    // Binds the official to the match and the person (none for every official of a match
    // set up from a fixture), without a side.
    void setup(MATCH *new_match, PERSON *new_person);
};

class MATCH_REFEREE : public MATCH_OFFICIAL
{
public:
    void setup(MATCH *new_match) { MATCH_OFFICIAL::setup(new_match, nullptr); }
};

class MATCH_LINESMAN : public MATCH_OFFICIAL
{
public:
    void setup(MATCH *new_match) { MATCH_OFFICIAL::setup(new_match, nullptr); }
};
