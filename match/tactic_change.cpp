/*
 * Writes, reads, creates and orders the queued changes of a match. Writing is done by the record
 * itself: each kind puts out the base header and then its own part. Reading is split, because the
 * kind must be known before the right record can be made: read_record takes the header, create
 * picks the class, and the record's unpack takes the rest. A new kind therefore needs a case in
 * create as well as its own pack and unpack.
 */
#include "match/tactic_change.h"

#include "foundation/data_stream.h"

#include <memory>
#include <new>

namespace {

// The team instructions and the set-piece roles travel as their own objects after the
// header: one body for both.
bool pack_with_object(const TACTIC_CHANGE &record, const DATA_STREAM_CLIENT &object, DATA_STREAM &stream)
{
    // The qualified call runs the base version. A plain record.pack would go back to the override
    // that called this and never end.
    return record.TACTIC_CHANGE::pack(stream) && object.pack(stream);
}

bool unpack_object(DATA_STREAM_CLIENT &object, DATA_STREAM &stream)
{
    return object.unpack(stream);
}

} // namespace

bool TACTIC_CHANGE::pack(DATA_STREAM &stream) const
{
    // One byte, four and one: the six of header_size.
    return stream.write_char(kind) && stream.write_long(tick) && stream.write_char(side);
}

bool TACTIC_CHANGE::unpack(DATA_STREAM &stream)
{
    return stream.read_char(kind) && stream.read_long(tick) && stream.read_char(side);
}

void TACTIC_CHANGE::copy_header(const TACTIC_CHANGE *other)
{
    if (!other)
        return;
    kind = other->kind;
    tick = other->tick;
    side = other->side;
}

// The caller owns the record. None also comes back when memory runs out, so the result needs a
// check even for a known kind.
TACTIC_CHANGE *TACTIC_CHANGE::create(uint8_t kind)
{
    switch (kind) {
    case tactic_change_kinds::player_tactics:
        return new (std::nothrow) PLAYER_TACTICS_CHANGE;
    case tactic_change_kinds::team_tactics:
        return new (std::nothrow) TEAM_TACTICS_CHANGE;
    case tactic_change_kinds::substitution:
        return new (std::nothrow) SUBSTITUTION;
    case tactic_change_kinds::roles:
        return new (std::nothrow) TACTIC_ROLES_CHANGE;
    case tactic_change_kinds::player_injured:
        return new (std::nothrow) PLAYER_INJURED;
    default:
        return nullptr;
    }
}

bool TACTIC_CHANGE::read_record(DATA_STREAM &stream, TACTIC_CHANGE *&record, bool &ended)
{
    record = nullptr;
    ended = false;
    TACTIC_CHANGE header;
    if (!header.unpack(stream)) {
        ended = true;
        return false;
    }
    // The smart pointer frees the record if its own part cannot be read.
    std::unique_ptr<TACTIC_CHANGE> made(create(header.kind));
    // A kind without a record has no known length: nothing after it can be read.
    if (!made || !made->unpack(stream))
        return false;
    // The new record knows only its kind so far; its tick is still -1 and its side 255 until the
    // header is copied.
    made->copy_header(&header);
    // From here the caller owns the record and must delete it.
    record = made.release();
    return true;
}

bool PLAYER_TACTICS_CHANGE::pack(DATA_STREAM &stream) const
{
    return TACTIC_CHANGE::pack(stream) && stream.write_char(position) && player_tactics.pack(stream);
}

// Expects the header to have been read already; called at the start of a record, it would take the
// kind byte for the position.
bool PLAYER_TACTICS_CHANGE::unpack(DATA_STREAM &stream)
{
    return stream.read_char(position) && player_tactics.unpack(stream);
}

bool TEAM_TACTICS_CHANGE::pack(DATA_STREAM &stream) const
{
    return pack_with_object(*this, team_tactics, stream);
}

bool TEAM_TACTICS_CHANGE::unpack(DATA_STREAM &stream)
{
    return unpack_object(team_tactics, stream);
}

bool SUBSTITUTION::pack(DATA_STREAM &stream) const
{
    return TACTIC_CHANGE::pack(stream) && stream.write_char(player_off) && stream.write_char(player_on);
}

bool SUBSTITUTION::unpack(DATA_STREAM &stream)
{
    return stream.read_char(player_off) && stream.read_char(player_on);
}

bool TACTIC_ROLES_CHANGE::pack(DATA_STREAM &stream) const
{
    return pack_with_object(*this, roles, stream);
}

bool TACTIC_ROLES_CHANGE::unpack(DATA_STREAM &stream)
{
    return unpack_object(roles, stream);
}

bool PLAYER_INJURED::pack(DATA_STREAM &stream) const
{
    return TACTIC_CHANGE::pack(stream) && stream.write_char(player);
}

bool PLAYER_INJURED::unpack(DATA_STREAM &stream)
{
    return stream.read_char(player);
}

// Ticks 300 and 900 give -1. They are compared, not subtracted, as a difference could overflow.
// Equal ticks give 0 whatever the kind or side, so this function sets no order between them.
int compare_tactic_changes(const TACTIC_CHANGE *a, const TACTIC_CHANGE *b)
{
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);
    if (a->tick != b->tick)
        return a->tick < b->tick ? -1 : 1;
    return 0;
}
