// Process 30, the match server: serves live matches and stored ones to the client screens
// that watch them. Its hooks to the game's data (building a fixture's match, permissions,
// preferences, the latest scores) are virtual; the game registers the server that fills
// them.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"
#include "match/match_session.h"

#include <cstdint>

class FIXTURE;
class FIXTURE_ID;
class MATCH;
class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

using MATCH_SESSION_LIST = DEL_STEP_ARRAY<MATCH_SESSION *, int16_t, 5>;

class MATCH_SERVER : public PROCESS
{
public:
    // The screens whose requests reach the server.
    static constexpr uint32_t match_screen_id = 22;
    static constexpr uint32_t latest_scores_screen_id = 54;

    MATCH_SERVER();
    ~MATCH_SERVER() override;

    void clear() override { clear_sessions(); }
    int32_t tick() override { return tick_results::go_on; }
    // Every session forgets the clients of the connection.
    void link_closed(int16_t connection) override;

    // A request of the match or latest-scores screen with a code of 0 or more, after its
    // head. Unknown codes, and requests whose fields cannot be read, are ignored.
    virtual void handle_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    virtual int32_t get_game_value() const { return 0; }
    // A live session of the fixture, with advance play when asked; none when its match
    // cannot be built.
    virtual MATCH_SESSION *open_session(const FIXTURE_ID &fixture, bool advance_play);
    virtual void clear_sessions();
    // The fixture the requester watches; this server knows of none and clears it.
    virtual bool get_watched_fixture(const SELECT_SCREEN_INFO &request, FIXTURE_ID &fixture);
    // The fixture's match, set up for play in full; none when it cannot be built.
    virtual MATCH *create_live_match(const FIXTURE_ID &fixture) = 0;
    virtual bool write_probe_reply(MESSAGE &message) = 0;
    virtual MATCH_SESSION *find_replay_session(const FIXTURE_ID &fixture, const SELECT_SCREEN_INFO &request)
    {
        return nullptr;
    }
    // Whether the requester may act for the team, and as which manager (none when no one
    // in particular).
    virtual bool may_act_for_team(const SELECT_SCREEN_INFO &request, const TEAM_BASE *team, PERSON **manager);
    virtual void session_finished(MATCH_SESSION *session) {}
    virtual uint8_t get_league_table_flag(const MATCH_SESSION *session) const { return 0; }
    virtual void store_speed(double speed, const SELECT_SCREEN_INFO &request) {}
    virtual void store_highlight_mode(uint8_t mode, const SELECT_SCREEN_INFO &request) {}
    virtual void set_live_match_watched(bool watched) {}
    // The match the advance play finished.
    virtual void add_pre_played_result(MATCH &match) {}
    // Sends a reply or message to the client of the context, through the process that
    // delivered its request.
    virtual void send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &context);

    // The live session of the fixture, or none.
    MATCH_SESSION *find_session(const FIXTURE_ID &fixture) const;
    MATCH_SESSION *find_session_of_fixture(const FIXTURE &fixture) const;
    // The live session a handle names (the tactics screen's in-match requests); none for
    // a handle of no live session.
    virtual MATCH_SESSION *find_session_by_handle(uint32_t handle) const;
    // Live or replay.
    MATCH_SESSION *find_any_session_by_handle(uint32_t handle) const;
    // The session of the list in which the requester's screen watches, latest first; that
    // client gets the new context.
    MATCH_SESSION *find_replay_session_of(const SELECT_SCREEN_INFO &request, const MATCH_SESSION_LIST &list) const;
    // A live or replay session leaves its list and is deleted.
    void remove_session(MATCH_SESSION *session);
    // Replay sessions no screen watches any more are deleted.
    void drop_unwatched_replays();
    // Some live session that is not finished has a client.
    virtual bool has_watched_session() const;
    int16_t get_session_count() const { return live_sessions.get_count(); }
    const MATCH_SESSION_LIST &get_live_sessions() const { return live_sessions; }
    const MATCH_SESSION_LIST &get_replay_sessions() const { return replay_sessions; }
    // Takes a replay session into the server's list.
    bool add_replay_session(MATCH_SESSION *session);
    // The session's match when the session is one of the server's; none otherwise.
    MATCH *get_session_match(const MATCH_SESSION *session) const;
    // A client's changes to his side, for the session's match; the records the session
    // takes leave the list. Nothing for a session that is not one of the server's live ones.
    virtual void apply_tactic_changes(MATCH_SESSION *session, TACTIC_CHANGE_LIST &changes);

    // A new handle for a session or a client: never 0, never given twice in a run.
    uint32_t make_handle();

protected:
    // The screen server holds a record of the requester's screen.
    static bool is_known_screen(const SELECT_SCREEN_INFO &request);

private:
    void join(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    void leave(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    void refuse_join(const SELECT_SCREEN_INFO &request);
    MATCH_SESSION *find_replay_session_of_fixture(const FIXTURE_ID &fixture) const;

    MATCH_SESSION_LIST live_sessions;
    MATCH_SESSION_LIST replay_sessions;
    uint32_t last_handle = 0;
};

// The match server, or null while it does not exist.
MATCH_SERVER *get_match_server();
