// A human manager's pending change: a screen keeps it open while he works, he commits it,
// and the edit-session manager applies it.
#pragma once

#include <cstdint>

class HUMAN_NON_PLAYER;

class EDIT_SESSION
{
public:
    EDIT_SESSION() = default;
    EDIT_SESSION(const EDIT_SESSION &) = delete;
    EDIT_SESSION &operator=(const EDIT_SESSION &) = delete;
    virtual ~EDIT_SESSION() = default;

    // The kind's type id.
    virtual uint16_t get_type() const = 0;
    // The keys say what the session is about (a record's table index, a small number;
    // -1 none), so that a screen finds its open session again.
    virtual bool matches(int32_t key1, int32_t key2) const { return key1 == get_key1() && key2 == get_key2(); }
    virtual int32_t get_key1() const { return -1; }
    virtual int32_t get_key2() const { return -1; }

    // Null until the session is attached to a manager.
    HUMAN_NON_PLAYER *owner = nullptr;
};
