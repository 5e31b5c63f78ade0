#include "match/match_official.h"

void MATCH_OFFICIAL::setup(MATCH *new_match, PERSON *new_person)
{
    team = nullptr;
    opposition = nullptr;
    set_person(new_match, new_person);
}
