// A human manager's working copy of his side's tactic in a live match, kept by the match
// session so that a tactics screen reopened during the same match gets it back.
#pragma once

#include "match/tactics_info.h"
#include "match/ts_player.h"
#include "match/ts_substitution.h"

#include <cstdint>

class MATCH_SESSION;
class PERSON;
class TEAM_BASE;

class MATCH_TACTIC_EDIT_SESSION
{
public:
    static constexpr int32_t substitution_count = 11;

    MATCH_TACTIC_EDIT_SESSION() = default;
    // From the session's match: the side the manager manages (the home side unless its
    // manager is another), its match manager's tactic and roles, and each of its squad's
    // players with his summary; slots beyond the squad stay empty. The starting set is a
    // copy of the current one. Without a match only the manager and the value are kept.
    MATCH_TACTIC_EDIT_SESSION(PERSON *manager, MATCH_SESSION *session, int32_t value);

    void set_substitutions(const TS_SUBSTITUTION *pairs);

    PERSON *manager = nullptr;
    // A value of the request that made the record.
    int32_t value = 0;
    TEAM_BASE *team = nullptr;
    // The link of the client that edits the side.
    int16_t link = -1;
    // The side's set when the record was made, and the copy being edited.
    TACTICS_INFO starting;
    TACTICS_INFO working;
    TS_PLAYER players[TACTICS_INFO::selection_count];
    TS_SUBSTITUTION substitutions[substitution_count];
    // Set when the match asks the client to confirm; cleared once sent.
    uint8_t confirmation_request = 0;
    uint8_t spare_byte = 0;
};
