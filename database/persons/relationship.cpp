/*
 * Reads, writes, resolves and edits the typed links a person or side has to other records. A link
 * is read with only its target's table index; resolve_list later turns the indices into record
 * pointers and drops the links that lead nowhere. Searches by target compare those pointers, so
 * they find a loaded link only after it was resolved. Links added during play receive their
 * pointer and index together through set_target.
 */
#include "database/persons/relationship.h"

#include "database/database.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"

namespace {

// The table of each target type; -1 for a type that names none.
int32_t table_of(uint8_t target_type)
{
    switch (target_type) {
    case relationship_targets::club:
        return table_ids::clubs;
    case relationship_targets::nation:
        return table_ids::nations;
    case relationship_targets::person:
        return table_ids::persons;
    case relationship_targets::team:
        return table_ids::teams;
    case relationship_targets::stadium:
        return table_ids::stadiums;
    default:
        return -1;
    }
}

// The numbered club links, kinds 25-29, fall between these ranges and so survive when the
// surroundings are dropped.
bool is_club_surrounding(uint8_t kind)
{
    return (kind >= 16 && kind <= 20) || (kind >= 30 && kind <= 43) || (kind >= 60 && kind <= 66) ||
           (kind >= 80 && kind <= 82) || (kind >= 85 && kind <= 88);
}

// The flag a link of kinds 60-66 gives, in kind order.
constexpr uint8_t person_link_flags[7] = {0x04, 0x10, 0x20, 0x80, 0x01, 0x08, 0x40};

} // namespace

bool RELATIONSHIP::read(DATA_STREAM &stream)
{
    // The level is signed but read as a raw byte: a stored 255 becomes -1. The field order has to
    // stay the same as in write.
    uint8_t stored_level = 0;
    if (!stream.read_char(target_type) || !stream.read_char(kind) || !stream.read_char(stored_level) ||
        !stream.read_char(extra) || !stream.read_long(target_index))
        return false;
    level = static_cast<int8_t>(stored_level);
    target = nullptr;
    return true;
}

bool RELATIONSHIP::write(DATA_STREAM &stream) const
{
    // A resolved link is written with its record's present index, which may differ from the one it
    // was read with; an unresolved link keeps the index as read.
    const int32_t index = target ? target->get_index() : target_index;
    return stream.write_char(target_type) && stream.write_char(kind) && stream.write_char(uint8_t(level)) &&
           stream.write_char(extra) && stream.write_long(index);
}

bool RELATIONSHIP::resolve(DATABASE &database)
{
    target = nullptr;
    const int32_t table_id = table_of(target_type);
    // Returning true keeps a link of a targetless type in the list, as resolve_list removes
    // whatever answers false.
    if (table_id < 0)
        return true;
    const DATABASE_TABLE *table = database.get_table(table_id);
    // An index of -1 with a type that has a table leaves the target null, so the link counts as
    // failed and is dropped.
    if (table && target_index != -1)
        target = table->get_record(target_index);
    if (target)
        target->note_named();
    return target != nullptr;
}

// A null record is allowed and stores -1. If the type names a table, such a link does not survive
// being written, read and resolved again.
void RELATIONSHIP::set_target(DATABASE_RECORD *record)
{
    target = record;
    target_index = record ? record->get_index() : -1;
    if (record)
        record->note_named();
}

bool RELATIONSHIP_LIST::read_list(DATA_STREAM &stream)
{
    uint8_t stored_count = 0;
    // The stored byte can reach 255, beyond what the list's signed 8-bit index can address, so the
    // count is checked before any link is read. Links added before a later failure stay in the
    // list.
    if (!stream.read_char(stored_count) || stored_count > max_count)
        return false;
    for (int32_t i = 0; i < stored_count; ++i) {
        RELATIONSHIP link;
        if (!link.read(stream) || add(link) == not_found)
            return false;
    }
    return true;
}

bool RELATIONSHIP_LIST::write_list(DATA_STREAM &stream) const
{
    if (!stream.write_char(uint8_t(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!items[i].write(stream))
            return false;
    return true;
}

void RELATIONSHIP_LIST::resolve_list(DATABASE &database)
{
    // Going backwards, a removal can only move links that were already checked, so none is
    // skipped.
    for (int32_t i = count - 1; i >= 0; --i)
        if (!items[i].resolve(database))
            remove(i, false, true);
}

void RELATIONSHIP_LIST::remove_club_surroundings()
{
    for (int32_t i = count - 1; i >= 0; --i)
        if (is_club_surrounding(items[i].kind))
            remove(i, false, true);
}

// The target type has to name the table the target lies in, because after loading the index is
// looked up in that table.
bool RELATIONSHIP_LIST::add_link(uint8_t kind, uint8_t target_type, int8_t level, DATABASE_RECORD *target)
{
    RELATIONSHIP link;
    link.kind = kind;
    link.target_type = target_type;
    link.level = level;
    link.set_target(target);
    return add(link) != not_found;
}

// The first match wins. A null target finds a link of the kind that has no target or is not yet
// resolved.
int32_t RELATIONSHIP_LIST::find_link(uint8_t kind, const DATABASE_RECORD *target) const
{
    for (int32_t i = 0; i < count; ++i)
        if (items[i].kind == kind && items[i].target == target)
            return i;
    return -1;
}

bool RELATIONSHIP_LIST::raise_link(uint8_t kind, DATABASE_RECORD *target, int8_t level)
{
    const int32_t found = find_link(kind, target);
    if (found >= 0) {
        // A link at level 3 raised with 5 becomes 5; raised with 2 it stays at 3, and the answer
        // is true both times.
        if (items[found].level < level)
            items[found].level = level;
        return true;
    }
    const uint8_t target_type = kind <= 2 ? relationship_targets::person : relationship_targets::club;
    return add_link(kind, target_type, level, target);
}

void RELATIONSHIP_LIST::remove_link(uint8_t kind, const DATABASE_RECORD *target)
{
    const int32_t found = find_link(kind, target);
    if (found >= 0)
        remove(found, false, true);
}

void RELATIONSHIP_LIST::remove_favourite_club(const DATABASE_RECORD *club)
{
    remove_link(3, club);
}

int8_t RELATIONSHIP_LIST::get_level(uint8_t kind, const DATABASE_RECORD *target) const
{
    const int32_t found = find_link(kind, target);
    // A link whose own level is 0 gives the same answer as no link at all.
    return found >= 0 ? items[found].level : 0;
}

const RELATIONSHIP *RELATIONSHIP_LIST::find_kind(uint8_t kind) const
{
    for (int32_t i = 0; i < count; ++i)
        if (items[i].kind == kind)
            return &items[i];
    return nullptr;
}

bool RELATIONSHIP_LIST::add_nation_link(uint8_t kind, int8_t level, DATABASE_RECORD *nation)
{
    return add_link(kind, relationship_targets::nation, level, nation);
}

// Any flag other than 1 comes back from get_team_link as code 16, not as the value given here.
bool RELATIONSHIP_LIST::add_team_link(DATABASE_RECORD *team, int8_t level, uint8_t flag)
{
    return add_link(flag == 1 ? 11 : 12, relationship_targets::team, level, team);
}

DATABASE_RECORD *RELATIONSHIP_LIST::get_team_link(int32_t n, uint8_t &code) const
{
    int32_t seen = 0;
    for (int32_t i = 0; i < count; ++i) {
        const RELATIONSHIP &link = items[i];
        if (link.kind != 11 && link.kind != 12)
            continue;
        // n counts from 0 over team links alone: in a list of kinds 11, 3 and 12, n = 1 answers
        // the third link. The code is left untouched when there is no such link.
        if (seen++ == n) {
            code = link.kind == 11 ? 1 : 16;
            return link.target;
        }
    }
    return nullptr;
}

int32_t RELATIONSHIP_LIST::count_team_links() const
{
    int32_t links = 0;
    for (int32_t i = 0; i < count; ++i)
        if (items[i].kind == 11 || items[i].kind == 12)
            ++links;
    return links;
}

bool RELATIONSHIP_LIST::has_kind_10() const
{
    return find_kind(10) != nullptr;
}

bool RELATIONSHIP_LIST::has_nationality_link_to(int32_t nation_id) const
{
    // The comparison uses the nation's unique id, not its table index, and links without a target
    // are passed over.
    for (int32_t i = 0; i < count; ++i)
        if (items[i].is_nationality_link() && items[i].target &&
            items[i].target->get_unique_id() == nation_id)
            return true;
    return false;
}

// Flags of several links add up: kinds 60 and 63 to the same person give 0x84.
uint8_t RELATIONSHIP_LIST::get_person_flags(const DATABASE_RECORD *person) const
{
    uint8_t flags = 0;
    for (int32_t i = 0; i < count; ++i)
        if (items[i].kind >= 60 && items[i].kind <= 66 && items[i].target == person)
            flags |= person_link_flags[items[i].kind - 60];
    return flags;
}

// Unlike get_person_flags this answers a single flag, and the order of the tests is the priority.
// With mask 0x6 and links of kinds 62 and 63, the second group answers 0x20 and kind 63 is not
// reached.
uint8_t RELATIONSHIP_LIST::test_person_flags(uint32_t mask, const DATABASE_RECORD *person) const
{
    const auto links = [&](uint8_t kind) { return find_link(kind, person) >= 0; };
    if (mask & (0x1 | 0x100)) {
        if (links(60))
            return 0x04;
        if (links(64))
            return 0x01;
    }
    if (mask & 0x2) {
        if (links(61))
            return 0x10;
        if (links(62))
            return 0x20;
        if (links(65))
            return 0x08;
    }
    if (mask & (0x4 | 0x10)) {
        if (links(63))
            return 0x80;
        if (links(66))
            return 0x40;
    }
    return 0;
}

bool RELATIONSHIP_LIST::set_numbered_club_link(DATABASE_RECORD *club, int8_t number, uint8_t kind)
{
    for (int32_t i = 0; i < count; ++i) {
        RELATIONSHIP &link = items[i];
        // Any kind from 25 to 29 matches, so a link already marked ended (27) is taken over when
        // its number is used again.
        if (link.is_numbered_club_link() && link.level == number) {
            link.kind = kind;
            link.set_target(club);
            link.extra = 0;
            return true;
        }
    }
    return add_link(kind, relationship_targets::club, number, club);
}

void RELATIONSHIP_LIST::end_numbered_club_links(const DATABASE_RECORD *club, int8_t number, int8_t flag)
{
    // The walk runs backwards because links may be removed on the way. A null club lets every club
    // with the number match.
    for (int32_t i = count - 1; i >= 0; --i) {
        RELATIONSHIP &link = items[i];
        if (!link.is_numbered_club_link() || link.level != number || (club && link.target != club))
            continue;
        if (flag == -1)
            remove(i, false, true);
        else
            link.kind = 27;
    }
}
