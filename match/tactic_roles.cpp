/*
 * Stores, edits, streams and compares a team's set-piece takers, captain and slot roles. The
 * takers sit in one list per kind, and the kind is used directly as the array index, so each
 * look-up or edit checks it before touching a list. The place in a list is the order of choice,
 * which is why edits keep the order and comparison takes it into account. Reading starts from the
 * cleared state and appends to the lists.
 */
#include "match/tactic_roles.h"

#include "database/database_record.h"
#include "foundation/error_reporter.h"

namespace {

// The kind is signed, so both ends need testing: -1 would index before the first list and 7 just
// past the last.
bool is_kind(int8_t kind)
{
    return kind >= 0 && kind < set_piece_kinds::count;
}

void report_invalid_kind()
{
    report_error(true, "TACTIC_ROLES::get_set_piece_taker_index - Invalid set piece type", 0);
}

} // namespace

// Each list goes out as a 16-bit count and then 32-bit indices, with empty lists still writing
// their count. With no takers at all that is 14 bytes of counts, 4 for the captain and 11 roles,
// 29 in all.
bool TACTIC_ROLES::pack(DATA_STREAM &stream) const
{
    for (const ARRAY<int32_t, int16_t> &list : takers) {
        if (!stream.write_short(list.get_count()))
            return false;
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (!stream.write_long(*list.get_element_address(i)))
                return false;
    }
    if (!stream.write_long(captain))
        return false;
    for (uint8_t role : roles)
        if (!stream.write_char(role))
            return false;
    return true;
}

bool TACTIC_ROLES::unpack(DATA_STREAM &stream)
{
    // The lists are filled by appending, so without this the old takers would stay in front of the
    // new ones. It also means a failed read has already lost the former contents.
    clear();
    for (ARRAY<int32_t, int16_t> &list : takers) {
        int16_t count = 0;
        // The lists come from tactic files and messages: a count the stream cannot hold
        // is damage, not a reason to grow a list by it.
        if (!stream.read_short(count) || count < 0 || !stream_holds(stream, int64_t(count) * 4))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            int32_t person_index = -1;
            if (!stream.read_long(person_index) || list.add(person_index) < 0)
                return false;
        }
    }
    if (!stream.read_long(captain))
        return false;
    for (uint8_t &role : roles)
        if (!stream.read_char(role))
            return false;
    return true;
}

int32_t TACTIC_ROLES::get_set_piece_taker_index(int8_t kind, int16_t n) const
{
    if (!is_kind(kind) || n < 0) {
        report_invalid_kind();
        return -1;
    }
    // An n past the end yields no address, which becomes -1 like any other missing taker.
    const int32_t *entry = takers[kind].get_element_address(n);
    return entry ? *entry : -1;
}

int16_t TACTIC_ROLES::get_set_piece_taker_count(int8_t kind) const
{
    if (!is_kind(kind)) {
        report_invalid_kind();
        return -1;
    }
    return takers[kind].get_count();
}

// Both an absent person and a bad kind give -1; only the bad kind is reported.
int16_t TACTIC_ROLES::find_set_piece_taker(int8_t kind, int32_t person_index) const
{
    if (!is_kind(kind)) {
        report_invalid_kind();
        return -1;
    }
    const ARRAY<int32_t, int16_t> &list = takers[kind];
    for (int16_t i = 0; i < list.get_count(); ++i)
        if (*list.get_element_address(i) == person_index)
            return i;
    return -1;
}

bool TACTIC_ROLES::insert_set_piece_taker(int8_t kind, int16_t position, int32_t person_index)
{
    if (!is_kind(kind)) {
        report_invalid_kind();
        return false;
    }
    ARRAY<int32_t, int16_t> &list = takers[kind];
    const int16_t count = list.get_count();
    // In a list of three, position 1 makes the person second choice, while 3 or -1 puts him
    // fourth. Nothing looks for the person first, so he can be listed twice.
    if (position < 0 || position >= count)
        return list.add(person_index) >= 0;
    list.insert(person_index, position);
    // A longer list is the sign that the insert took place.
    return list.get_count() > count;
}

bool TACTIC_ROLES::remove_set_piece_taker(int8_t kind, int16_t n)
{
    if (!is_kind(kind) || n < 0) {
        report_error(true, "TACTIC_ROLES::get_set_piece_taker_index - Invalid set piece type or index", 0);
        return false;
    }
    ARRAY<int32_t, int16_t> &list = takers[kind];
    if (n >= list.get_count())
        return false;
    list.remove(n, false, true);
    return true;
}

// Brings back the values a new object starts with: no takers, captain -1 and each role 255.
void TACTIC_ROLES::clear()
{
    for (ARRAY<int32_t, int16_t> &list : takers)
        list.clear(false, false);
    captain = -1;
    for (uint8_t &role : roles)
        role = 255;
}

bool TACTIC_ROLES::takers_differ(const TACTIC_ROLES &other) const
{
    for (int32_t kind = 0; kind < set_piece_kinds::count; ++kind) {
        const ARRAY<int32_t, int16_t> &mine = takers[kind];
        const ARRAY<int32_t, int16_t> &theirs = other.takers[kind];
        // Equal counts must be settled first, as the loop below uses one index for both lists. The
        // same persons in another order count as different.
        if (mine.get_count() != theirs.get_count())
            return true;
        for (int32_t i = 0; i < mine.get_count(); ++i)
            if (*mine.get_element_address(i) != *theirs.get_element_address(i))
                return true;
    }
    return false;
}

bool TACTIC_ROLES::operator==(const TACTIC_ROLES &other) const
{
    if (takers_differ(other) || captain != other.captain)
        return false;
    for (int32_t i = 0; i < role_count; ++i)
        if (roles[i] != other.roles[i])
            return false;
    return true;
}
