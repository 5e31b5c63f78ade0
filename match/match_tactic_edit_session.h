// A client's working copy of one side's tactic in a live match, kept by the match session
// so that a tactics screen reopened during the same match gets it back.
#pragma once

#include "match/tactics_info.h"
#include "match/ts_player.h"
#include "match/ts_substitution.h"

#include <cstdint>

class TEAM_BASE;

class MATCH_TACTIC_EDIT_SESSION
{
public:
    static constexpr int32_t substitution_count = 11;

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
};
