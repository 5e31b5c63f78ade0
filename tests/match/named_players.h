// Players of a small world who answer to the names they are given, for the tests of the
// texts that name them.
#pragma once

#include "match_world.h"

#include "database/persons/person_name.h"

#include <memory>
#include <vector>

struct NAMED_PLAYERS
{
    MATCH_WORLD world;
    std::vector<std::unique_ptr<PERSON_NAME>> names;

    PERSON_NAME *name(const char *text)
    {
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(RAW_STRING(text));
        return names.back().get();
    }

    // A player of the world's person table.
    PERSON *add(const char *first, const char *surname)
    {
        PERSON *person = world.add_person(person_kinds::actual_player);
        person->set_first_name(name(first));
        person->set_second_name(name(surname));
        return person;
    }
};
