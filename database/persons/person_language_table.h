// The languages persons speak beyond their nation's own: one link per person and
// language, all in one list the world database owns, kept in link order.
#pragma once

#include "foundation/array.h"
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
    bool read_table(DATA_STREAM &stream);
    // The same values; -1 for a missing person or language.
    bool write_table(DATA_STREAM &stream) const;
    // The indices a load read become the person and the language they name.
    bool resolve_table(const DATABASE &database);
    // The person's link for the language, or none; the table is in link order.
    PERSON_LANGUAGE_LINK *find_link(const PERSON *person, const LANGUAGE *language) const;
    // Drops the links without a person or whose person has left the table, frees the
    // spare storage and puts the rest in link order.
    void purge();

    // Link order: by the person's index, a link without a person last; then by the
    // language's index, a link without a language first among those of its person.
    static int compare_links(const void *a, const void *b);

    // Makes a link unless he has no nationality or the language is his native one; the
    // level is held to 10. Sorted when asked.
    void add_link(PERSON *person, LANGUAGE *language, int8_t level, bool sort_table);
    // Raises his link by the step, up to 10, or makes one of that level (sorted).
    void raise_link(PERSON *person, LANGUAGE *language, int8_t step);
    // His native language (unless weak only), then his links' languages in table order:
    // with fluent only those above 5, with weak only those of 5 or less; at most 101.
    void collect_languages(const PERSON *person, ARRAY<LANGUAGE *, int32_t> &list, bool fluent_only,
                           bool weak_only) const;
    // How readily he picks the language up: 1000, 500, 300 or 0.
    static int32_t natural_affinity(const PERSON *person, const LANGUAGE *language);
    // Links him, at a new game, to each language of the world he has an affinity for.
    void assign_natural_languages(const DATABASE &database, PERSON *person);
    // Drops every link of a person with his unique id.
    void remove_links_of(const PERSON *person);
};
