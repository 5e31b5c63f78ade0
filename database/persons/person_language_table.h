// The languages persons speak beyond their nation's own: one link per person and
// language, all in one list the world database owns, kept in link order.
#pragma once

#include "foundation/del_array.h"

#include <cstdint>

class DATA_STREAM;
class DATABASE;
class LANGUAGE;
class PERSON;

struct PERSON_LANGUAGE_LINK
{
    PERSON *person = nullptr;
    LANGUAGE *language = nullptr;
    int8_t level = 0;
    // The table indices a load read, until the links are resolved; -1 none.
    int32_t person_index = -1;
    int32_t language_index = -1;
};

class PERSON_LANGUAGE_TABLE : public DEL_STEP_ARRAY<PERSON_LANGUAGE_LINK *, int32_t, 100>
{
public:
    // The count, then per link the person's index, the language's index and the level,
    // each link placed at its position. False at the first failed read, and for a count
    // that is negative or more than the stream still holds (nothing grows then).
    bool load(DATA_STREAM &stream);
    // The same values; -1 for a missing person or language.
    bool save(DATA_STREAM &stream) const;
    // The indices a load read become the person and the language they name.
    bool resolve(const DATABASE &database);
    // The person's link for the language, or none; the table is in link order.
    PERSON_LANGUAGE_LINK *find_link(const PERSON *person, const LANGUAGE *language) const;
    // Drops the links without a person or whose person has left the table, frees the
    // spare storage and puts the rest in link order.
    void tidy();

    // Link order: by the person's index, a link without a person last; then by the
    // language's index, a link without a language equal to any of the same person.
    static int compare_links(const void *a, const void *b);
};
