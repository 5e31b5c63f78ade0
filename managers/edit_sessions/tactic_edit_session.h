// A human manager's working copy of one team's tactic while the tactics screen edits it.
// The tactic server opens it, copies each change the screen sends into it and commits
// it; applying stores the copy as the team's current set. A session left open when game
// time starts is committed then, so a tactic left on screen is still kept.
#pragma once

#include "managers/edit_session.h"
#include "match/tactics_info.h"

#include <cstdint>

class TEAM_BASE;

class TACTIC_EDIT_SESSION : public EDIT_SESSION
{
public:
    // The working copy starts as the team's current set; without a team, or while the team
    // has no stored set, it stays an empty sheet.
    explicit TACTIC_EDIT_SESSION(TEAM_BASE *team = nullptr);

    // The team's current set again, so that changes committed meanwhile show.
    void reload();

    uint16_t get_type() const override { return edit_session_types::tactic; }
    // The store ignores for_real: the copy is stored at commit and again when applied.
    bool apply(bool for_real) override;
    // Never without a team; keys -1, -1 find any of his sessions with one; else the team's
    // index decides and the second key is not looked at.
    bool matches(int32_t key1, int32_t key2) const override;
    int32_t get_key1() const override;
    int32_t get_key2() const override { return -1; }
    bool commit_at_step() const override { return true; }
    // Team, second team, the tactic, the withdrawn byte.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *get_team() const { return team; }

    // Carried through the stream unchanged.
    TEAM_BASE *second_team = nullptr;
    TACTICS_INFO tactic;
    // Set, the session stores nothing.
    uint8_t withdrawn = 0;

private:
    TEAM_BASE *team = nullptr;
};
