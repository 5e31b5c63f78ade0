// The older headerless form of a tactic file, as files of that time hold it: a first byte
// 0, the type ".tac" one byte a character, the version, an ignored byte, the texts as 8-bit
// characters, and every value most significant byte first. The tests and the fuzz seeds
// write their old files with it.
#pragma once

#include "../foundation/byte_stream.h"
#include "match/tactics.h"

#include <cstdint>
#include <cstring>
#include <vector>

inline void write_old_tactic_text(BYTE_STREAM &out, const char *text)
{
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    out.write_long(length);
    if (length > 0)
        out.write_bytes(text, length + 1);
}

// first and type let a test write what the old form is not.
inline std::vector<uint8_t> write_old_tactic_file(const TACTICS &tactics, uint16_t version, uint8_t first = 0,
                                                  const char *type = ".tac")
{
    BYTE_STREAM out(0);
    out.write_char(first);
    out.write_bytes(type, 4);
    out.write_unsigned_short(version);
    out.write_char(0xA5);
    write_old_tactic_text(out, tactics.name.get_text());
    write_old_tactic_text(out, tactics.tag.get_text());
    write_old_tactic_text(out, tactics.description.get_text());
    out.write_long(tactics.stored_value);
    out.write_char(tactics.stored_byte);
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        PLAYER_TACTICS player;
        tactics.get_player_tactics(slot, player);
        player.pack(out);
    }
    TEAM_TACTICS team;
    tactics.get_team_tactics(team);
    team.pack(out);
    return out.bytes;
}
