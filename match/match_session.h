// One match served live to the clients that watch it. The session has played its match
// once in advance, noting the key incidents and the stop times, and then plays it again
// from kick-off in steps its clients pace: once every client is ready it works out the
// next step (normal play, a highlight, a skip between highlights) and sends it to them.
// A replay session serves a stored match's statistics and has no match.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/del_array.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "match/match_key_incident.h"
#include "match/match_protocol.h"
#include "match/match_stop_time.h"

#include <cstdint>
#include <vector>

class MATCH;
class MATCH_SERVER;
class MATCH_SESSION;
class MATCH_STATS;
class MATCH_TACTIC_EDIT_SESSION;
class PERSON;
class TACTIC_CHANGE;
class TEAM_BASE;

using TACTIC_CHANGE_LIST = DEL_STEP_ARRAY<TACTIC_CHANGE *, int16_t, 10>;

// One watching screen: who it is (its request context, refreshed at every join) and how
// far it has got.
class MATCH_CLIENT
{
public:
    MATCH_CLIENT(const SELECT_SCREEN_INFO &context, MATCH_SESSION *session, uint32_t handle, uint8_t counted);

    // The client's screen, by its connection and client key.
    bool is_screen(const SELECT_SCREEN_INFO &requester) const;
    bool is_local() const { return context.connection == -1; }

    // The session-start message (0x0e): the fixture, the handles, the session's state and
    // its match: packed for a network client, a handle for the local one.
    void send_session_start(uint8_t league_table_flag);
    // The side message (0x15).
    void send_side();

    SELECT_SCREEN_INFO context;
    MATCH_SESSION *session = nullptr;
    uint32_t handle = 0;
    uint8_t counted = 0;
    uint8_t ready = 0;
    uint32_t state = 0;
    double speed = 1.0;
    uint8_t side_request = 0;
    uint8_t side = 0;
    uint8_t second_side_due = 0;
    uint8_t highlight_mode = 1;
};

using MATCH_CLIENT_LIST = DEL_STEP_ARRAY<MATCH_CLIENT *, int16_t, 5>;

// A viewer in the session's own program that draws the session's match itself rather
// than a copy. The session replaces its match when it plays it again (a change of
// tactics, a seek) and deletes it when it ends, as the match day files the result while
// the viewer may still show the final whistle: a borrower is told each time, before the
// match it holds is deleted, so that it never holds a match that is gone.
class MATCH_BORROWER
{
public:
    virtual ~MATCH_BORROWER() = default;
    // The session's match is now the replacement (none when it could not be rebuilt).
    virtual void match_replaced(MATCH *replacement) = 0;
    // The session ends: the first borrower is handed the match to keep and delete, every
    // other is told none.
    virtual void match_handed_over(MATCH *kept) = 0;
};

class MATCH_SESSION
{
public:
    // The most ticks of normal play one step covers, and of a skip between highlights.
    static constexpr int32_t play_step = 40;
    static constexpr int32_t skip_step = 480;
    // Key incidents above this importance are kept.
    static constexpr uint8_t incident_level = 2;

    // A live session: builds the fixture's match through the server and, with advance
    // play, plays it once to its end. Without a match (the server could not build one)
    // the session is of no use and its maker discards it.
    MATCH_SESSION(MATCH_SERVER &server, const FIXTURE_ID &fixture, uint32_t handle, bool advance_play);
    // A replay session of a stored match: its statistics (taken) and match number.
    MATCH_SESSION(MATCH_SERVER &server, const FIXTURE_ID &fixture, uint32_t handle, MATCH_STATS *statistics,
                  int32_t match_number);
    MATCH_SESSION(const MATCH_SESSION &) = delete;
    MATCH_SESSION &operator=(const MATCH_SESSION &) = delete;
    virtual ~MATCH_SESSION();

    // The match being served; none for a replay.
    virtual MATCH *get_match() const { return match; }
    // The requester's working copy of the team's tactic, made on first use; none when the
    // server does not let the requester act for the team.
    virtual MATCH_TACTIC_EDIT_SESSION *get_tactic_edit_session(TEAM_BASE *team, const SELECT_SCREEN_INFO &request);

    // A request of codes 1, 2, 4, 6, 7, 8 or 12 after the session handle. A request that
    // names no client of this session, or whose fields cannot be read, is ignored.
    void handle_request(int32_t code, MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // The client of the handle when it is one of this session's and belongs to the
    // requester's connection and client key; none otherwise.
    MATCH_CLIENT *find_client(uint32_t handle, const SELECT_SCREEN_INFO &requester) const;
    MATCH_CLIENT *find_client_of(const SELECT_SCREEN_INFO &requester) const;
    // A screen already watching gets the new context and keeps its counted flag.
    MATCH_CLIENT *add_client(const SELECT_SCREEN_INFO &context, uint8_t counted);
    void remove_client(MATCH_CLIENT *client);
    void remove_clients_of(int16_t connection);
    void set_client_state(MATCH_CLIENT *client, uint32_t value);
    // With advance a new step for every client (or one); without, the one client (or all)
    // is sent the current step again. A length of 0 or below is none.
    void step(bool advance, MATCH_CLIENT *client, int32_t length);
    void seek(int32_t target_tick, int32_t period, int32_t minute, int32_t second);
    // The changes leave the list; the rest of the match is played again with them.
    void apply_tactic_changes(TACTIC_CHANGE_LIST &changes);
    // Runs the session's match on to the current tick the clients have been sent.
    void catch_up_match();
    // A new match unpacked from the start message; none when that fails. Borrowers are
    // given the new match before the old one is deleted.
    void rebuild_kick_off_match();
    // A borrower of the match is told of its replacement and of the session's end until
    // it ends the loan; lending twice to the same borrower lends once.
    void lend_match(MATCH_BORROWER &borrower);
    void end_loan(MATCH_BORROWER &borrower);
    // The match at kick-off with the changes made since, new and the caller's; none when
    // the start message does not read.
    MATCH *unpack_start_message();
    // A replay session turns to other statistics (taken) and their match number, letting
    // go of the whole match it kept for the old ones.
    void set_replay(MATCH_STATS *new_statistics, int32_t new_match_number);
    // A replay session's whole match, read from the store when a viewer first asks for it
    // and kept (taken) for the next; none before. It is never played: the viewer plays
    // its own copy to build the report.
    MATCH *get_stored_match() const { return stored_match; }
    void keep_stored_match(MATCH *kept);
    void play_in_advance(bool fresh_lists);
    // The 0x11 state message to every client.
    void send_state();
    // Clients whose side request is not 0 and at most the level are told their side.
    bool announce_side_actions(uint8_t level);
    void request_side_action(MATCH_CLIENT *client, uint8_t side);

    // The team playing as the side, from the match or the stored statistics.
    TEAM_BASE *get_side_team(uint8_t side) const;
    uint32_t get_handle() const { return handle; }
    MATCH_SERVER &get_server() const { return server; }
    const FIXTURE_ID &get_fixture() const { return fixture; }
    const MESSAGE &get_start_message() const { return start_message; }
    int32_t get_kick_off_length() const { return kick_off_length; }
    const MATCH_STATS *get_statistics() const { return statistics; }
    int32_t get_match_number() const { return match_number; }
    const MATCH_CLIENT_LIST &get_clients() const { return clients; }
    const MATCH_INCIDENT_LIST &get_incidents() const { return incidents; }
    const MATCH_STOP_TIME_LIST &get_stops() const { return stops; }
    MATCH_STOP_TIME_LIST &get_stops() { return stops; }
    int32_t get_tactic_edit_count() const { return tactic_edits.get_count(); }

    int32_t state = 3;
    int32_t ready_count = 0;
    int32_t current_tick = 0;
    int32_t counted_clients = 0;
    int16_t incident_index = 0;
    int32_t stop_index = 0;
    uint8_t ended = 0;
    double speed = 1.0;
    uint8_t highlight_mode = 1;
    uint8_t side_action_requested = 0;
    uint8_t side_action_due = 0;
    uint8_t pausable = 1;
    int32_t viewer_tick = 0;
    uint8_t last_stop_kind = 4;
    // The last tick of the match as the advance play found it.
    int32_t end_tick = 0;

private:
    void set_ready(MATCH_CLIENT *client, bool ready);
    bool all_ready() const;
    void compute_step(int32_t length, int32_t &from, int32_t &target, uint8_t &kind, int32_t &incident_id,
                      const MATCH_KEY_INCIDENT *&incident);
    uint8_t pass_stop_times(int32_t &from, int32_t &target);
    bool examine_side_actions(MATCH_STOP_TIME &stop);
    bool may_act(const MATCH_CLIENT &client, uint8_t side, PERSON **manager) const;
    void set_indices_from(int32_t tick);
    void send_session_starts();
    void send_step(MATCH_CLIENT &client, const MATCH_STEP_MESSAGE &body);
    int32_t hold_to_end(int64_t tick) const;

    MATCH_SERVER &server;
    uint32_t handle;
    MATCH *match = nullptr;
    std::vector<MATCH_BORROWER *> borrowers;
    QVOS_MSG start_message;
    // Where the match built for the session found its formation files: every match
    // unpacked from the start message reads them there too.
    FOLDER database_folder;
    bool database_folder_kept = false;
    int32_t kick_off_length = 0;
    MATCH_STATS *statistics = nullptr;
    int32_t match_number = -1;
    MATCH *stored_match = nullptr;
    MATCH_CLIENT_LIST clients;
    MATCH_INCIDENT_LIST incidents;
    MATCH_STOP_TIME_LIST stops;
    FIXTURE_ID fixture;
    DEL_STEP_ARRAY<MATCH_TACTIC_EDIT_SESSION *, int16_t, 10> tactic_edits;
};
