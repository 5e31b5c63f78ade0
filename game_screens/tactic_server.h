// Process 31, the game side of the tactics screen: it decodes the screen's four requests
// (cancel, update, fetch, in-match change) and answers them. Where a team's tactic lives
// outside a match is the derived server's business; in this class those operations do
// nothing. Changes to a side in a live match (a session handle with view index -1) go to
// the match server's session instead.
#pragma once

#include "kernel/process.h"
#include "match/match_session.h"

#include <cstdint>

class MATCH;
class MESSAGE;
class TACTICS_INFO;
class TEAM_BASE;
class TS_SUBSTITUTION;
struct SELECT_SCREEN_INFO;

namespace tactic_requests {
constexpr int32_t cancel = 0;
constexpr int32_t update = 1;
constexpr int32_t fetch = 2;
constexpr int32_t match_change = 3;
} // namespace tactic_requests

namespace tactic_replies {
constexpr int32_t match_change = 4;
constexpr int32_t update = 5;
constexpr int32_t cancel = 6;
constexpr int32_t tactic = 7;
} // namespace tactic_replies

class TACTIC_SERVER : public PROCESS
{
public:
    static constexpr int32_t substitution_count = 11;

    TACTIC_SERVER();
    ~TACTIC_SERVER() override = default;

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // Store an edited tactic. None when it is taken or dropped; else the text that says
    // why it was refused, which the reply carries.
    virtual const char *update_tactic(TEAM_BASE *team, const TACTICS_INFO &info, const TS_SUBSTITUTION *substitutions,
                                      int32_t count, const SELECT_SCREEN_INFO &request)
    {
        return nullptr;
    }
    virtual void cancel_tactic(TEAM_BASE *team, const SELECT_SCREEN_INFO &request) {}
    // Fill info with the team's tactic for the screen, and say whether it may only look.
    virtual bool begin_tactic(TEAM_BASE *team, TACTICS_INFO &info, const SELECT_SCREEN_INFO &request,
                              uint8_t &read_only)
    {
        return false;
    }
    // The data of a view index of 0 or more; the base writes none.
    virtual bool write_view_data(MESSAGE &reply) { return true; }

    // One request of the tactics screen, the message positioned after the request code.
    // A request that cannot be read whole is dropped without a reply; a code other than
    // 0-3 is ignored.
    void handle_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // What a working copy changes of the team's side in the session's live match, as the
    // records the match takes, stamped with the match's tick: each pitch position's
    // instructions, the team instructions, the substitutions and removals in entry order,
    // then the roles. Nothing without a live match or for a team that plays in neither
    // side. The copy is the client's: a position that names no cell of the grid keeps the
    // side's; a substitution is taken only between places of the side's list, for a man
    // in play (or gone off hurt) and one on the bench, neither of them in an earlier entry,
    // up to the substitutions the side has left; a removal only of a man in play; the
    // roles lose every person outside the side's list.
    void build_tactic_changes(const TACTICS_INFO &info, const TS_SUBSTITUTION *substitutions,
                              MATCH_SESSION *session, TEAM_BASE *team, TACTIC_CHANGE_LIST &changes) const;
    // The in-match body of the tactic reply for the team: the handle, the side, its
    // substitutions left, the match's statistics, then the client's working copy with the
    // changes queued at the match's tick, or, for a client who may not act for the team,
    // the side's state in the match, read-only. A handle of no live session, a session
    // without a match and a team that plays in neither side write nothing and leave the
    // reply read-only.
    bool write_match_tactics(MESSAGE &reply, TEAM_BASE *team, uint32_t handle, const SELECT_SCREEN_INFO &request,
                             uint8_t &read_only) const;

private:
    void send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request);
    void handle_cancel(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    void handle_update(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    void handle_fetch(TEAM_BASE *team, uint32_t handle, int32_t view, const SELECT_SCREEN_INFO &request);
    void handle_match_change(MESSAGE &message, const SELECT_SCREEN_INFO &request);
};

// The tactic server, or none while it does not exist.
TACTIC_SERVER *get_tactic_server();
