/*
 * Keeps the links between persons and languages in one array, with a list beside it of the records
 * they name. A load fills in indices, resolve_table turns them into pointers, and purge or a
 * sorted add_link gives the link order that the searches by halves rely on. Edits such as add_link
 * and remove_links_of call LINKS or move the items directly and adjust the list themselves, while
 * the overridden array operations drop it. Since records can change index and unique id on their
 * own, catch_up or build_named runs before the list or in_order is relied on.
 */
#include "database/persons/person_language_table.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A link on a stream: two 32-bit indices and the level byte.
constexpr int64_t link_bytes = 9;
constexpr int8_t max_level = 10;

// None becomes -1, which a load turns back into none and which sorts before the index of any
// language in its table.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

// A negative index stands for none, so it is answered before the table is asked.
DATABASE_RECORD *record_at(const DATABASE &database, int32_t table_id, int32_t index)
{
    if (index < 0)
        return nullptr;
    const DATABASE_TABLE *table = database.get_table(table_id);
    return table ? table->get_record(index) : nullptr;
}

// A person of the table by his record's own answer, without the full cast.
PERSON *person_at(const DATABASE &database, int32_t index)
{
    if (index < 0)
        return nullptr;
    const DATABASE_TABLE *table = database.get_table(table_ids::persons);
    return table ? table->get_person(index) : nullptr;
}

} // namespace

bool PERSON_LANGUAGE_TABLE::read_table(DATA_STREAM &stream)
{
    int32_t links = 0;
    if (!stream.read_long(links) || links < 0)
        return false;
    // The product is taken in 64 bits because link_bytes is int64_t, so a large count cannot
    // overflow before it is compared.
    if (!stream_holds(stream, links * link_bytes)) {
        report_error(true, "PERSON_LANGUAGE_TABLE::read_table() - The link count is more than the file holds.", 0);
        return false;
    }
    // Setting the last slot first brings the table to its full length before the loop fills it. A
    // count of 0 never gets here, so the index is not negative.
    if (links > get_count())
        set(nullptr, links - 1, true);
    for (int32_t d = 0; d < links; ++d) {
        int32_t person_index = 0;
        int32_t language_index = 0;
        int8_t level = 0;
        // All three values are read before the link is made, so a failed read leaves no
        // half-filled link; those set earlier stay in the table.
        if (!stream.read_long(person_index) || !stream.read_long(language_index) || !stream.read_char(level))
            return false;
        PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
        // Only the indices are known here. The pointers stay null until resolve_table, as the
        // records they name need not be loaded yet.
        link->person_index = person_index;
        link->language_index = language_index;
        link->level = level;
        set(link, d, true);
    }
    return true;
}

bool PERSON_LANGUAGE_TABLE::write_table(DATA_STREAM &stream) const
{
    if (!stream.write_long(get_count()))
        return false;
    for (int32_t i = 0; i < get_count(); ++i) {
        const PERSON_LANGUAGE_LINK *link = get(i);
        // The indices come from the records, not from the ones a load left in the link, so a table
        // written before it is resolved gives -1 for its persons and languages.
        const int32_t person_index = link ? index_of(link->person) : -1;
        const int32_t language_index = link ? index_of(link->language) : -1;
        const int8_t level = link ? link->level : 0;
        // An empty slot is still written, as -1, -1 and 0, because the count at the head includes
        // it.
        if (!stream.write_long(person_index) || !stream.write_long(language_index) ||
            !stream.write_char(static_cast<uint8_t>(level)))
            return false;
    }
    return true;
}

bool PERSON_LANGUAGE_TABLE::resolve_table(const DATABASE &database)
{
    drop_named();
    for (int32_t i = 0; i < get_count(); ++i) {
        PERSON_LANGUAGE_LINK *link = get(i);
        if (!link)
            continue;
        // An index that finds no record leaves the pointer null; purge later removes a link
        // without a person but keeps one without a language.
        link->person = person_at(database, link->person_index);
        link->language =
            dynamic_cast<LANGUAGE *>(record_at(database, table_ids::languages, link->language_index));
        if (link->person)
            link->person->add_list_marks(language_mark(link->language));
    }
    // Set after the loop, since drop_named cleared it. The marks now cover the links although the
    // list itself is not built, so find_link can already use them.
    persons_marked = true;
    return true;
}

// A search by halves for the lower bound, valid only in link order. An empty slot or a link
// without a person counts as not below, as such links lie last. With persons 3, 5, 5, 9 an index
// of 5 gives slot 1, and 6 gives slot 3, the slot of 9, so callers must check the index they land
// on.
int32_t PERSON_LANGUAGE_TABLE::first_link_at(int32_t person_index) const
{
    int32_t low = 0;
    int32_t high = get_count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const PERSON_LANGUAGE_LINK *link = get(middle);
        if (link && link->person && link->person->get_index() < person_index)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Without a language, the person's first link is returned whatever its language. The method is
// const and cannot catch up or sort, so the caller must have the table in link order.
PERSON_LANGUAGE_LINK *PERSON_LANGUAGE_TABLE::find_link(const PERSON *person, const LANGUAGE *language) const
{
    if (!person)
        return nullptr;
    // Most persons asked about have no link for the language, and their records tell them
    // whatever the order.
    if (persons_marked && (person->get_list_marks() & (language ? language_mark(language) : ~0u)) == 0)
        return nullptr;
    // The person's links lie together; the first is found in halves, the language among
    // them by the record itself, as languages outside their table share an index.
    const int32_t index = person->get_index();
    // The run ends at the first other index. Within it the person is compared by record too, since
    // persons outside their table can share an index.
    for (int32_t i = first_link_at(index); i < get_count(); ++i) {
        PERSON_LANGUAGE_LINK *link = get(i);
        if (!link || !link->person || link->person->get_index() != index)
            break;
        if (link->person == person && (!language || link->language == language))
            return link;
    }
    return nullptr;
}

void PERSON_LANGUAGE_TABLE::purge()
{
    // The links of persons gone are deleted from the last to the first as before, each
    // leaving its slot empty, and the rest close up once, in one pass, instead of the whole
    // tail moving down for each.
    for (int32_t i = count - 1; i >= 0; --i) {
        // A negative index marks a person who has left his table.
        const PERSON_LANGUAGE_LINK *link = items[i];
        if (link && (!link->person || link->person->get_index() < 0))
            delete_item(&items[i]);
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i)
        if (items[i])
            items[kept++] = items[i];
    // The vacated tail is cleared so that no link is held by two slots of an array that deletes
    // its items.
    for (int32_t i = kept; i < count; ++i)
        items[i] = nullptr;
    count = kept;
    reserve(get_count(), false);
    // The links are in order now, under the indices the list takes from them.
    drop_named();
    // Built before the sort because building clears in_order, which may be set only once the sort
    // is done.
    build_named();
    LINKS::sort(compare_links);
    in_order = true;
}

// The arguments point to slots, and both slots must hold a link, which is why purge closes the
// gaps before sorting.
int PERSON_LANGUAGE_TABLE::compare_links(const void *a, const void *b)
{
    const PERSON_LANGUAGE_LINK *first = *static_cast<PERSON_LANGUAGE_LINK *const *>(a);
    const PERSON_LANGUAGE_LINK *second = *static_cast<PERSON_LANGUAGE_LINK *const *>(b);
    if (!first->person || !second->person) {
        if (first->person)
            return -1;
        return second->person ? 1 : 0;
    }
    // The indices are compared rather than subtracted, so no pair of values can overflow.
    const int32_t first_person = first->person->get_index();
    const int32_t second_person = second->person->get_index();
    if (first_person != second_person)
        return first_person < second_person ? -1 : 1;
    // A link without a language counts as index -1: equal only to another such link, so
    // the order stays strict and weak and a sort over it is sound.
    const int32_t first_language = index_of(first->language);
    const int32_t second_language = index_of(second->language);
    return first_language < second_language ? -1 : first_language > second_language ? 1 : 0;
}

// No search is made for a link he already has, so a second call for the same pair makes a second
// link; raise_link searches first.
void PERSON_LANGUAGE_TABLE::add_link(PERSON *person, LANGUAGE *language, int8_t level, bool sort_table)
{
    const NATION *nation = person ? person->get_nationality() : nullptr;
    if (!nation || !language || nation->get_first_language() == language)
        return;
    PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
    link->person = person;
    link->language = language;
    link->level = level > max_level ? max_level : level;
    // Must come before in_order is read: catching up may clear it, and a list built anew starts
    // with it false, so the first sorted add takes the full sort below.
    if (!catch_up())
        build_named();
    if (sort_table && in_order) {
        // A stable sort of the table in order with the link behind it puts the link after
        // every link that is not above it.
        int32_t low = 0;
        int32_t high = count;
        while (low < high) {
            const int32_t middle = low + (high - low) / 2;
            // Going on past equal links gives the stable place. With persons 2, 5, 5, 8 and one
            // language, a new link for 5 goes to slot 3, before 8.
            if (compare_links(&items[middle], &link) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        // The insert returns nothing, so an unchanged count is the sign that the link was not
        // taken and still has to be deleted here.
        const int32_t before = count;
        LINKS::insert(link, low);
        if (count == before) {
            delete link;
            return;
        }
    } else {
        // A link put at the end keeps the order when the last one is not above it, so adding in
        // ascending order needs no sort.
        const bool stays_in_order = in_order && (count == 0 || compare_links(&items[count - 1], &link) <= 0);
        if (LINKS::add(link) < 0) {
            delete link;
            return;
        }
        if (sort_table)
            LINKS::sort(compare_links);
        in_order = sort_table || stays_in_order;
    }
    // Noted only once the array holds the link, so a failed add leaves no count or pointer in the
    // list.
    note_link(link);
}

void PERSON_LANGUAGE_TABLE::raise_link(PERSON *person, LANGUAGE *language, int8_t step)
{
    if (PERSON_LANGUAGE_LINK *link = find_link(person, language)) {
        // The sum is made in 32 bits and then capped: level 8 with step 5 gives 13, stored as 10.
        const int32_t raised = int32_t(link->level) + step;
        link->level = static_cast<int8_t>(raised > max_level ? max_level : raised);
        return;
    }
    // The new link is sorted in because the next find_link depends on the order. For his native
    // language or a person without a nationality, add_link makes nothing.
    add_link(person, language, step, true);
}

// Level 5 counts as weak and 6 as fluent. With both flags set the list stays empty, since each
// shuts out what the other lets through.
void PERSON_LANGUAGE_TABLE::collect_languages(const PERSON *person, ARRAY<LANGUAGE *, int32_t> &list,
                                              bool fluent_only, bool weak_only) const
{
    list.clear(false, false);
    if (!person)
        return;
    const NATION *nation = person->get_nationality();
    if (!weak_only && nation && nation->get_first_language())
        list.add(nation->get_first_language());
    // Reads the whole table, so it does not depend on link order.
    for (int32_t i = 0; i < get_count() && list.get_count() <= 100; ++i) {
        const PERSON_LANGUAGE_LINK *link = get(i);
        if (!link || link->person != person || !link->language)
            continue;
        if ((fluent_only && link->level <= 5) || (weak_only && link->level > 5))
            continue;
        list.add(link->language);
    }
}

// The tests run from the strongest claim down and the first to match decides, so their order is
// part of the result.
int32_t PERSON_LANGUAGE_TABLE::natural_affinity(const PERSON *person, const LANGUAGE *language)
{
    const NATION *nation = person ? person->get_nationality() : nullptr;
    if (!nation || !language)
        return 0;
    // The club team comes first; the national team counts only when he has no club team.
    const TEAM_BASE *side = person->get_club_team() ? person->get_club_team() : person->get_national_team();
    const NATION *working = side ? side->get_nation() : nullptr;
    if (working && working->get_first_language() == language && person->is_non_player() &&
        working->get_first_language() != nation->get_first_language())
        return 1000;
    const int32_t language_id = language->get_unique_id();
    const auto is_one_of = [language_id](int32_t a, int32_t b) { return language_id == a || language_id == b; };
    // A case that does not match breaks instead of returning 0, so the nation's second and third
    // languages still get their turn below.
    switch (nation->get_unique_id()) {
    case 797:
        if (is_one_of(22, 32))
            return 500;
        break;
    case 786:
        if (is_one_of(30, 32))
            return 500;
        break;
    case 764:
        if (is_one_of(22, 30))
            return 500;
        break;
    case 757:
        if (language_id == 7)
            return 1000;
        break;
    default:
        break;
    }
    if (nation->get_second_language() == language)
        return 500;
    if (nation->get_third_language() == language)
        return 300;
    // The first other nationality found settles the answer, even with 0: a person with both 797
    // and 757 gets 0 for language 7, as 757 is no longer asked.
    if (person->has_other_nationality_id(797))
        return is_one_of(22, 32) ? 300 : 0;
    if (person->has_other_nationality_id(786))
        return is_one_of(30, 32) ? 300 : 0;
    if (person->has_other_nationality_id(764))
        return is_one_of(22, 30) ? 300 : 0;
    if (person->has_other_nationality_id(757))
        return language_id == 7 ? 500 : 0;
    return 0;
}

void PERSON_LANGUAGE_TABLE::assign_natural_languages(const DATABASE &database, PERSON *person)
{
    if (!person)
        return;
    const int32_t attribute = person->get_attribute_1();
    const DATABASE_TABLE *languages = database.get_table(table_ids::languages);
    for (int32_t i = 0; languages && i < languages->get_count(); ++i) {
        // A record that is no language becomes null here, and natural_affinity answers 0 for it.
        LANGUAGE *language = dynamic_cast<LANGUAGE *>(languages->get_record(i));
        const int32_t affinity = natural_affinity(person, language);
        // Zero is tested apart because an attribute above 20 makes the bound negative, and 0 would
        // then pass it.
        if (affinity == 0 || affinity <= 200 - 10 * attribute)
            continue;
        // The attribute shifts the affinity before the scaling: 500 with attribute 10 gives 400 /
        // 75, level 5, and 1000 with attribute 20 gives 13, held to 10.
        const int32_t level = (affinity + 10 * attribute - 200) / 75;
        add_link(person, language, static_cast<int8_t>(level > max_level ? max_level : level), true);
    }
}

void PERSON_LANGUAGE_TABLE::remove_links_of(const PERSON *person)
{
    if (!person)
        return;
    // Asked for every person removed, of a table holding every person's links: the links
    // of the persons with his unique id are found through the list beside the table, in
    // halves by their index while the table is in order, then go from the last to the
    // first as before, and the rest close up once, in one pass.
    const int32_t unique_id = person->get_unique_id();
    if (!catch_up())
        build_named();
    // Copied out first, because forget_link takes persons off persons_by_id and would invalidate
    // the range being walked.
    std::vector<const PERSON *> speakers;
    const auto named_by_id = persons_by_id.equal_range(unique_id);
    for (auto entry = named_by_id.first; entry != named_by_id.second; ++entry)
        speakers.push_back(entry->second);
    // The slots of the links gone.
    std::vector<int32_t> gone;
    if (in_order) {
        for (const PERSON *speaker : speakers) {
            const int32_t index = speaker->get_index();
            for (int32_t i = first_link_at(index); i < count; ++i) {
                const PERSON_LANGUAGE_LINK *link = items[i];
                if (!link || !link->person || link->person->get_index() != index)
                    break;
                if (link->person == speaker)
                    gone.push_back(i);
            }
        }
    } else if (speakers.size() == 1) {
        const PERSON *speaker = speakers.front();
        for (int32_t i = 0; i < count; ++i) {
            const PERSON_LANGUAGE_LINK *link = items[i];
            if (link && link->person == speaker)
                gone.push_back(i);
        }
    } else if (!speakers.empty()) {
        // Several records share the unique id and the order is not known, so each link's person is
        // looked up among them.
        for (int32_t i = 0; i < count; ++i) {
            const PERSON_LANGUAGE_LINK *link = items[i];
            if (link && link->person &&
                std::find(speakers.begin(), speakers.end(), link->person) != speakers.end())
                gone.push_back(i);
        }
    }
    if (!gone.empty()) {
        // From the last to the first.
        std::sort(gone.begin(), gone.end(), std::greater<int32_t>());
        for (const int32_t slot : gone) {
            // Must precede the deletion, as it reads the person and language from the link.
            forget_link(items[slot]);
            delete_item(&items[slot]);
        }
        // The runs of links kept between the slots gone move down whole.
        int32_t kept = gone.back();
        // The slots are in descending order, so walking backwards starts at the lowest. With 8
        // links and slots 2 and 5 gone, links 3 and 4 move to 2 and 3, links 6 and 7 to 4 and 5,
        // and the count becomes 6.
        for (auto slot = gone.rbegin(); slot != gone.rend(); ++slot) {
            const int32_t from = *slot + 1;
            const int32_t to = std::next(slot) != gone.rend() ? *std::next(slot) : count;
            if (to > from) {
                std::move(items + from, items + to, items + kept);
                kept += to - from;
            }
        }
        std::fill(items + kept, items + count, nullptr);
        // The links kept hold their relative order, so in_order stays as it was.
        count = kept;
    }
    reserve(get_count(), false);
}

void PERSON_LANGUAGE_TABLE::build_named()
{
    drop_named();
    // Earlier changes can be skipped, since the list takes the index and unique id the records
    // have now.
    changes_seen = DATABASE_RECORD::get_watched_change_count();
    named.reserve(static_cast<std::size_t>(count));
    persons_by_id.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        if (items[i])
            note_link(items[i]);
    named_built = true;
    persons_marked = true;
}

bool PERSON_LANGUAGE_TABLE::catch_up()
{
    if (!named_built)
        return false;
    const uint64_t changes = DATABASE_RECORD::get_watched_change_count();
    for (; changes_seen < changes; ++changes_seen) {
        DATABASE_RECORD *record = DATABASE_RECORD::get_watched_change(changes_seen);
        // The log no longer reaches back to this change, so the list cannot be mended; false tells
        // the caller to build it again.
        if (!record) {
            drop_named();
            return false;
        }
        // The record is used only as a key until it is found, so one the list does not name is
        // passed over unread.
        const auto found = named.find(record);
        if (found == named.end())
            continue;
        NAMED_RECORD &entry = found->second;
        if (record->get_index() != entry.index) {
            // The order the links were put in no longer holds for certain.
            entry.index = record->get_index();
            in_order = false;
        }
        const int32_t unique_id = record->get_unique_id();
        // The person is filed under the old id, so that id is needed to take him off before the
        // entry is updated. Languages have no person here and are not filed.
        if (entry.person && unique_id != entry.unique_id) {
            unfile_person(entry.unique_id, entry.person);
            persons_by_id.emplace(unique_id, entry.person);
        }
        entry.unique_id = unique_id;
    }
    return true;
}

void PERSON_LANGUAGE_TABLE::drop_named()
{
    // Asked for every link a load or a tool files; an empty list's clear would still wipe
    // all its buckets each time, so the storage goes once with the list.
    if (named_built || !named.empty() || !persons_by_id.empty()) {
        std::unordered_map<const DATABASE_RECORD *, NAMED_RECORD>().swap(named);
        std::unordered_multimap<int32_t, const PERSON *>().swap(persons_by_id);
    }
    // Cleared even when both maps are empty, because resolve_table can set persons_marked without
    // a list.
    named_built = false;
    in_order = false;
    persons_marked = false;
}

uint32_t PERSON_LANGUAGE_TABLE::language_mark(const LANGUAGE *language)
{
    const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(language));
    // The shift leaves the top five bits of the product, a number from 0 to 31. Languages may
    // share a bit, so a set bit proves nothing and only a clear one is an answer. The bit depends
    // on the record's address, so it has no meaning beyond this run.
    return uint32_t(1) << ((address * 0x9E3779B97F4A7C15ull) >> 59);
}

void PERSON_LANGUAGE_TABLE::note_link(const PERSON_LANGUAGE_LINK *link)
{
    if (link->person) {
        // A link without a language leaves a mark too, so a search for any link does not turn its
        // person away.
        link->person->add_list_marks(language_mark(link->language));
        name_record(link->person, link->person);
    }
    if (link->language)
        name_record(link->language, nullptr);
}

// The counterpart of note_link: the link must still name the same records as when it was noted, or
// the counts go wrong. The marks stay.
void PERSON_LANGUAGE_TABLE::forget_link(const PERSON_LANGUAGE_LINK *link)
{
    if (link->person)
        unname_record(link->person);
    if (link->language)
        unname_record(link->language);
}

void PERSON_LANGUAGE_TABLE::name_record(DATABASE_RECORD *record, const PERSON *person)
{
    const auto [found, fresh] = named.try_emplace(record);
    NAMED_RECORD &entry = found->second;
    // Only the first link naming a record starts the watch and files the person; later ones just
    // raise the count, so three links of one person make one entry with links at 3.
    if (fresh) {
        record->watch_changes();
        entry.person = person;
        entry.index = record->get_index();
        entry.unique_id = record->get_unique_id();
        if (person)
            persons_by_id.emplace(entry.unique_id, person);
    }
    ++entry.links;
}

void PERSON_LANGUAGE_TABLE::unname_record(const DATABASE_RECORD *record)
{
    const auto found = named.find(record);
    // The entry stays while other links name the record. Its watch is not ended with it, and
    // catch_up ignores the changes logged afterwards.
    if (found == named.end() || --found->second.links > 0)
        return;
    if (const PERSON *person = found->second.person)
        unfile_person(found->second.unique_id, person);
    named.erase(found);
}

void PERSON_LANGUAGE_TABLE::unfile_person(int32_t unique_id, const PERSON *person)
{
    // Persons may share a unique id, so the one meant is picked by pointer. Erasing invalidates
    // the iterator, hence the return at once.
    const auto same_id = persons_by_id.equal_range(unique_id);
    for (auto other = same_id.first; other != same_id.second; ++other)
        if (other->second == person) {
            persons_by_id.erase(other);
            return;
        }
}

bool PERSON_LANGUAGE_TABLE::is_known_in_order()
{
    // Catching up comes first because it can clear in_order.
    return catch_up() && in_order;
}

int32_t PERSON_LANGUAGE_TABLE::add(PERSON_LANGUAGE_LINK *const &link)
{
    // Dropped before the array changes, so the list never outlives a link it was built from.
    // Methods that keep the list current call LINKS::add instead.
    drop_named();
    return LINKS::add(link);
}

void PERSON_LANGUAGE_TABLE::insert(PERSON_LANGUAGE_LINK *const &link, int32_t index)
{
    drop_named();
    LINKS::insert(link, index);
}

void PERSON_LANGUAGE_TABLE::set(PERSON_LANGUAGE_LINK *const &link, int32_t index, bool delete_old)
{
    // read_table comes through here for each link, so a load ends with no list.
    drop_named();
    LINKS::set(link, index, delete_old);
}

int32_t PERSON_LANGUAGE_TABLE::remove(int32_t index, bool delete_link, bool keep_order)
{
    drop_named();
    return LINKS::remove(index, delete_link, keep_order);
}

void PERSON_LANGUAGE_TABLE::remove_range(int32_t first, int32_t last, bool delete_links)
{
    drop_named();
    LINKS::remove_range(first, last, delete_links);
}

void PERSON_LANGUAGE_TABLE::clear(bool delete_links, bool free_storage)
{
    drop_named();
    LINKS::clear(delete_links, free_storage);
}

void PERSON_LANGUAGE_TABLE::sort(int (*compare)(const void *a, const void *b))
{
    // The links stay the same; only a sort in link order under the list's indices leaves
    // the table known to be in order.
    const bool known = catch_up();
    LINKS::sort(compare);
    // Without a current list even a sort in link order does not count, as there are no noted
    // indices to vouch for it later.
    in_order = known && compare == compare_links;
}

void PERSON_LANGUAGE_TABLE::swap(int32_t i, int32_t j)
{
    // The same links remain, so the list and the marks still hold and only the order is given up.
    in_order = false;
    LINKS::swap(i, j);
}
