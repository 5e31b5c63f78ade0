// The game's tactic server (process 31): outside a match a team's tactic is edited in the
// human manager's tactic edit session. Opening the tactics screen opens or refreshes it,
// each change the screen sends is copied into it and committed, and a cancel discards it;
// the committed session stores the edited set in the tactics manager.
#pragma once

#include "game_screens/tactic_server.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class TACTIC_EDIT_SESSION;

class TACTIC_SERVER_GAME : public TACTIC_SERVER
{
public:
    TACTIC_SERVER_GAME() = default;
    ~TACTIC_SERVER_GAME() override = default;

    // Only his own team's session takes a change, and only a sheet of his own players:
    // the session keeps its team and manager whatever the client sends. A change without
    // an open session is dropped.
    const char *update_tactic(TEAM_BASE *team, const TACTICS_INFO &info, const TS_SUBSTITUTION *substitutions,
                              int32_t count, const SELECT_SCREEN_INFO &request) override;
    void cancel_tactic(TEAM_BASE *team, const SELECT_SCREEN_INFO &request) override;
    // His own team: his session, opened or refreshed, editable. Another human's team: its
    // stored set, to look at. False for a client without a human manager and for a team
    // with no stored set that he does not manage.
    bool begin_tactic(TEAM_BASE *team, TACTICS_INFO &info, const SELECT_SCREEN_INFO &request,
                      uint8_t &read_only) override;

    // Why the sheet may not be stored for the team; none when it may. Every slot holds -1
    // or a player of the team's club (of the nation, for a national side), no player is in
    // two slots, and the captain and every set-piece taker are -1 or picked in the 23.
    static const char *get_selection_refusal(const TEAM_BASE *team, const TACTICS_INFO &info);

    // The number the game draws at start-up; kept for the whole run.
    void set_start_number(int32_t number) { start_number = number; }
    int32_t get_start_number() const { return start_number; }

private:
    static HUMAN_NON_PLAYER *get_human(const SELECT_SCREEN_INFO &request);
    static TACTIC_EDIT_SESSION *find_session(HUMAN_NON_PLAYER *human, const TEAM_BASE *team);

    int32_t start_number = 0;
};

// The tactic server, or null while it does not exist.
TACTIC_SERVER_GAME *get_tactic_server_game();
