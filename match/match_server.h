// Process 30, the match server: serves live matches and latest scores to the clients
// that watch them.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

class MATCH_SESSION;
class TACTIC_CHANGE;

using TACTIC_CHANGE_LIST = DEL_STEP_ARRAY<TACTIC_CHANGE *, int16_t, 10>;

class MATCH_SERVER : public PROCESS
{
public:
    MATCH_SERVER();
    ~MATCH_SERVER() override = default;

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // A session that has not ended is being watched by at least one client.
    virtual bool is_serving_match() const;
    // The live session a client names by its handle; none for a handle of no session.
    virtual MATCH_SESSION *find_session(uint32_t handle) const;
    // A client's changes to his side, for the session's match; the records the session
    // takes leave the list.
    virtual void apply_tactic_changes(MATCH_SESSION *session, TACTIC_CHANGE_LIST &changes) {}
};

// The match server, or null while it does not exist.
MATCH_SERVER *get_match_server();
