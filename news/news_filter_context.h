// The context in which a human manager's news filter judges an item: the manager himself,
// for the rules whose answer depends on who reads the news. Built on the stack for one
// test.
#pragma once

#include "foundation/filterable.h"

class PERSON;

class NEWS_FILTER_CONTEXT : public FILTER_CONTEXT
{
public:
    explicit NEWS_FILTER_CONTEXT(PERSON *person) : person(person) {}

    PERSON *get_person() const { return person; }

private:
    PERSON *person;
};
