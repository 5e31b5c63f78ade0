// The languages persons speak beyond their nation's own: one link per person and
// language, all in one list the world database owns, kept in link order.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"

#include <cstdint>
#include <unordered_map>

class DATA_STREAM;
class DATABASE;
class DATABASE_RECORD;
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

// Beside the links the table keeps, for the persons and languages they name, each one's
// index and unique id and how many links name it, with the persons by unique id. With it a
// removal finds a person's links without reading every link's person, and a link made in
// a table known to be in link order goes straight to the place a sort would give it. The
// records watch their changes of index and unique id, so the list catches up before each
// use; any change of the links made through the array's own operations drops it, and it
// is built anew from the links when next wanted.
//
// Each link the list notes, and each a load resolves, marks its person's record with its
// language's bit (one of 32, by a hash of the language record), and the marks stay: while
// they are known to cover every link (from a load's resolving or the list's building until
// the list is next dropped), a person without the language's bit has no link for it, and
// a search for his link ends there. Marks are only ever added, so several tables may share
// them and no drop of the list touches a record, some of which may be gone by then.
class PERSON_LANGUAGE_TABLE : public DEL_STEP_ARRAY<PERSON_LANGUAGE_LINK *, int32_t, 100>
{
    using LINKS = DEL_STEP_ARRAY<PERSON_LANGUAGE_LINK *, int32_t, 100>;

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

    // The array's own changes, as the loads and tools make them, leave the list beside the
    // links to be built anew.
    int32_t add(PERSON_LANGUAGE_LINK *const &link) override;
    void insert(PERSON_LANGUAGE_LINK *const &link, int32_t index) override;
    void set(PERSON_LANGUAGE_LINK *const &link, int32_t index, bool delete_old) override;
    int32_t remove(int32_t index, bool delete_link, bool keep_order) override;
    void remove_range(int32_t first, int32_t last, bool delete_links) override;
    void clear(bool delete_links, bool free_storage) override;
    void sort(int (*compare)(const void *a, const void *b)) override;
    void swap(int32_t i, int32_t j) override;

    // Whether the table is known to be in link order under its records' present indices, so
    // that a new link goes to its place without a sort; for the tests.
    bool is_known_in_order();

private:
    struct NAMED_RECORD
    {
        const PERSON *person = nullptr; // null for a language
        int32_t index = -1;
        int32_t unique_id = -1;
        int32_t links = 0;
    };

    // The first slot whose link is not below the person index in link order.
    int32_t first_link_at(int32_t person_index) const;
    // The bit a link for the language leaves on its person; a link without one has its own.
    static uint32_t language_mark(const LANGUAGE *language);
    // Builds the list from the links.
    void build_named();
    // Catches the list up with the records' logged changes; false when there is no list or
    // the log has moved past the changes it has not seen.
    bool catch_up();
    void drop_named();
    void note_link(const PERSON_LANGUAGE_LINK *link);
    void forget_link(const PERSON_LANGUAGE_LINK *link);
    void name_record(DATABASE_RECORD *record, const PERSON *person);
    void unname_record(const DATABASE_RECORD *record);
    // Takes the person off the list of those with the unique id.
    void unfile_person(int32_t unique_id, const PERSON *person);

    std::unordered_map<const DATABASE_RECORD *, NAMED_RECORD> named;
    std::unordered_multimap<int32_t, const PERSON *> persons_by_id;
    bool named_built = false;
    // The links are in link order under the indices the list holds.
    bool in_order = false;
    uint64_t changes_seen = 0;
    // Every link's person carries its language's mark.
    bool persons_marked = false;
};
