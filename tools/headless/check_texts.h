// What the run's checks print of the records they name, and the persons they count as
// gone from the world.
#pragma once

#include "foundation/raw_string.h"

#include <string>

class DATABASE;
class PERSON;

namespace check_texts {

// The person's label in quotes with his table index, none_text without one.
std::string describe_person(const PERSON *person, const char *none_text);

// A club, team, nation or award by its name in quotes, "none" without one.
template <class RECORD> std::string describe_named(const RECORD *record)
{
    if (!record)
        return "none";
    RAW_STRING text;
    record->get_text(text, "");
    return "\"" + std::string(text.get_text()) + "\"";
}

// A person no longer in the world: a retired record, or a record the person table no
// longer holds at his index.
bool is_gone(const DATABASE &database, const PERSON *person);

} // namespace check_texts
