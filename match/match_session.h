// One live match served to the clients that watch it.
#pragma once

#include <cstdint>

class MATCH;
class MATCH_TACTIC_EDIT_SESSION;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class MATCH_SESSION
{
public:
    MATCH_SESSION() = default;
    MATCH_SESSION(const MATCH_SESSION &) = delete;
    MATCH_SESSION &operator=(const MATCH_SESSION &) = delete;
    virtual ~MATCH_SESSION() = default;

    // The match being served; none before it is made.
    virtual MATCH *get_match() const { return nullptr; }
    // The requesting client's working copy for the side, made on first use; none when the
    // client may not edit the side.
    virtual MATCH_TACTIC_EDIT_SESSION *get_tactic_edit_session(TEAM_BASE *team, const SELECT_SCREEN_INFO &request)
    {
        return nullptr;
    }
};
