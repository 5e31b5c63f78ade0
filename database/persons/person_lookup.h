// The person at an index of the person table, for records that keep persons by index.
#pragma once

#include <cstdint>

class PERSON;

// None without a database, for a negative index and for one past the table's end.
PERSON *find_person_at(int32_t index);
