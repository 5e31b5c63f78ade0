// A human manager's pending change: a screen keeps it open while he works, he commits it,
// and the edit-session manager applies it.
#pragma once

#include <cstdint>

class DATA_STREAM;
class HUMAN_NON_PLAYER;

// The kinds' type ids, which saved games store. 13 has no kind.
namespace edit_session_types {
constexpr int16_t add_manager = 0;
constexpr int16_t transfer_offer = 1;
constexpr int16_t contract_offer = 2;
constexpr int16_t tactic = 3;
constexpr int16_t media_response = 4;
constexpr int16_t set_transfer_status = 5;
constexpr int16_t news = 6;
constexpr int16_t apply_for_job = 7;
constexpr int16_t team_selection = 8;
constexpr int16_t set_player_squad = 9;
constexpr int16_t nation_callup = 10;
constexpr int16_t squad_selection = 11;
constexpr int16_t person_search = 12;
constexpr int16_t hold_talks = 14;
constexpr int16_t friendly = 15;
constexpr int16_t manager_speculation_response = 16;
constexpr int16_t training = 17;
constexpr int16_t squad_numbers = 18;
constexpr int16_t free_transfer = 19;
constexpr int16_t cancel_friendly = 20;
constexpr int16_t int_friendly_instructions = 21;
constexpr int16_t terminate_loan = 22;
constexpr int16_t manager_options = 23;
constexpr int16_t player_conflict = 24;
} // namespace edit_session_types

class EDIT_SESSION
{
public:
    EDIT_SESSION() = default;
    EDIT_SESSION(const EDIT_SESSION &) = delete;
    EDIT_SESSION &operator=(const EDIT_SESSION &) = delete;
    virtual ~EDIT_SESSION() = default;

    // The kind's type id.
    virtual uint16_t get_type() const = 0;
    // For real false is the provisional effect, run when the session is committed; true
    // the real one, run when game time next starts. The manager ignores the answer.
    virtual bool apply(bool for_real) { return false; }
    // The keys say what the session is about (a record's table index, a small number;
    // -1 none), so that a screen finds its open session again and an equal queued one
    // can be replaced.
    virtual bool matches(int32_t key1, int32_t key2) const { return key1 == get_key1() && key2 == get_key2(); }
    virtual int32_t get_key1() const { return -1; }
    virtual int32_t get_key2() const { return -1; }
    // A session still open when game time starts is committed and applied instead of
    // being thrown away.
    virtual bool commit_at_step() const { return false; }
    // The kind's own members, after the manager's record framing. A kind without any
    // answers false, and cannot be kept with a saved game.
    virtual bool write(DATA_STREAM &stream) const { return false; }
    virtual bool read(DATA_STREAM &stream) { return false; }

    // Null until the session is attached to a manager; stays null in the edit-session
    // manager's own queue.
    HUMAN_NON_PLAYER *owner = nullptr;
};
