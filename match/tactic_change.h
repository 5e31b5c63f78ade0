// A change a manager makes to his side during a match, queued until the tick it is
// applied on: a player's instructions, the team instructions, a substitution, the
// set-piece roles and captain, or an injured player leaving without a replacement.
//
// Stream form: the kind byte, the tick (signed 32-bit) and the side byte, then the
// kind's own part. There is no length: a reader reads the three header fields into a
// bare record first, makes a record of the kind they name, lets it read its own part
// and copies the header across.
#pragma once

#include "match/player_tactics.h"
#include "match/tactic_roles.h"
#include "match/team_tactics.h"

#include <cstdint>

class DATA_STREAM;

namespace tactic_change_kinds {
constexpr uint8_t none = 0;
constexpr uint8_t player_tactics = 2;
constexpr uint8_t team_tactics = 3;
constexpr uint8_t substitution = 4;
constexpr uint8_t roles = 5;
constexpr uint8_t player_injured = 6;
} // namespace tactic_change_kinds

class TACTIC_CHANGE
{
public:
    static constexpr int32_t header_size = 6;
    static constexpr uint8_t no_side = 255;

    explicit TACTIC_CHANGE(uint8_t kind = tactic_change_kinds::none) : kind(kind) {}
    virtual ~TACTIC_CHANGE() = default;
    TACTIC_CHANGE(const TACTIC_CHANGE &) = default;
    TACTIC_CHANGE &operator=(const TACTIC_CHANGE &) = default;

    // The base writes and reads its header; each kind writes the header and its own part,
    // and reads only its own part.
    virtual bool pack(DATA_STREAM &stream) const;
    virtual bool unpack(DATA_STREAM &stream);

    // Kind, tick and side from the other record; nothing for none.
    void copy_header(const TACTIC_CHANGE *other);

    // An empty record of the kind, or none for a kind outside 2 to 6.
    static TACTIC_CHANGE *create(uint8_t kind);
    // One whole record: the header, then the kind's part. False with none for a stream
    // that ends inside the header (ended set) or inside the part, and for a kind outside
    // 2 to 6, whose length nobody can tell (ended clear).
    static bool read_record(DATA_STREAM &stream, TACTIC_CHANGE *&record, bool &ended);

    uint8_t kind;
    // The match's absolute tick the change takes effect at.
    int32_t tick = -1;
    // 0 home, 1 away.
    uint8_t side = no_side;
};

class PLAYER_TACTICS_CHANGE : public TACTIC_CHANGE
{
public:
    PLAYER_TACTICS_CHANGE() : TACTIC_CHANGE(tactic_change_kinds::player_tactics) {}
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // The formation slot, 0-10.
    uint8_t position = 0;
    PLAYER_TACTICS player_tactics;
};

class TEAM_TACTICS_CHANGE : public TACTIC_CHANGE
{
public:
    TEAM_TACTICS_CHANGE() : TACTIC_CHANGE(tactic_change_kinds::team_tactics) {}
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    TEAM_TACTICS team_tactics;
};

class SUBSTITUTION : public TACTIC_CHANGE
{
public:
    SUBSTITUTION() : TACTIC_CHANGE(tactic_change_kinds::substitution) {}
    SUBSTITUTION(uint8_t off, uint8_t on) : TACTIC_CHANGE(tactic_change_kinds::substitution), player_off(off), player_on(on)
    {
    }
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Places in the side's list, 0-22.
    uint8_t player_off = 0;
    uint8_t player_on = 0;
};

class TACTIC_ROLES_CHANGE : public TACTIC_CHANGE
{
public:
    TACTIC_ROLES_CHANGE() : TACTIC_CHANGE(tactic_change_kinds::roles) {}
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    TACTIC_ROLES roles;
};

class PLAYER_INJURED : public TACTIC_CHANGE
{
public:
    PLAYER_INJURED() : TACTIC_CHANGE(tactic_change_kinds::player_injured) {}
    explicit PLAYER_INJURED(uint8_t player) : TACTIC_CHANGE(tactic_change_kinds::player_injured), player(player) {}
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // His place in the side's list, 0-22.
    uint8_t player = 0;
};

// The queue's order: a missing record before a present one, then by tick; -1, 0 or 1.
int compare_tactic_changes(const TACTIC_CHANGE *a, const TACTIC_CHANGE *b);
