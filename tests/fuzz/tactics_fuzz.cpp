// A tactic or a team's set-piece takers as a message or a saved game may carry them, damaged
// or hostile: a choice byte (even a TACTICS, odd a TACTIC_ROLES), then the stream form.
//
// Beyond not crashing: a tactic read has a natural code in every slot that has a code and
// an option chosen in every group that must have one; its target positions, computed
// afresh, stay on the pitch; a read holds no more takers than its bytes could carry; and
// what either writes reads again to the same bytes.
#include "fuzz_support.h"

#include "match/tactic_roles.h"
#include "match/tactics.h"

namespace {

template <class T> void check_round_trip(const T &read)
{
    fuzz::BYTES_STREAM written;
    if (!read.pack(written))
        return;
    T again;
    fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
    fuzz::check(again.unpack(reread), "what was written reads");
    fuzz::BYTES_STREAM rewritten;
    fuzz::check(again.pack(rewritten) && rewritten.bytes == written.bytes,
                "a read and a write keep the bytes");
}

void read_tactics(fuzz::BYTES_STREAM &input)
{
    TACTICS tactics;
    if (!tactics.unpack(input))
        return;
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        fuzz::check(tactics.get_position_flags(slot) == 0 || tactics.get_natural_position_flags(slot) != 0,
                    "a slot with a position has a natural position");
        fuzz::check(tactics.has_player_instruction(slot, 0x1F) &&
                        tactics.has_player_instruction(slot, 0x7800) &&
                        tactics.has_set_piece_instruction(slot, 0x7F),
                    "empty option groups get their default");
    }
    check_round_trip(tactics);
    tactics.version = 9;
    tactics.update_positions();
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        PLAYER_TACTICS player;
        tactics.get_player_tactics(slot, player);
        for (const TACTICS_POSITIONS &position : player.positions)
            fuzz::check(position.x >= 10 && position.x <= 110 && position.y <= 117,
                        "target positions stay on the pitch");
    }
}

void read_roles(fuzz::BYTES_STREAM &input, size_t size)
{
    TACTIC_ROLES roles;
    if (!roles.unpack(input))
        return;
    size_t takers = 0;
    for (int8_t kind = 0; kind < set_piece_kinds::count; ++kind)
        takers += static_cast<size_t>(roles.get_set_piece_taker_count(kind));
    fuzz::check(takers * 4 <= size, "no more takers than the bytes carry");
    check_round_trip(roles);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size == 0)
        return 0;
    fuzz::BYTES_STREAM input(data + 1, size - 1);
    if (data[0] % 2 == 0)
        read_tactics(input);
    else
        read_roles(input, size - 1);
    return 0;
}
