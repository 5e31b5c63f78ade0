/*
 * Drives a match server through a screen server with packed request messages, then checks the
 * replies it queues and the state its session is left in. A join comes first: it opens or finds
 * the session and stores the session and client handles in the WATCHER, which the later requests
 * write after their header. Replies pile up in the server until take_replies fetches them, so
 * tests drain them before the exchange they want to check. The watch helper closes the loop by
 * answering steps and breaks until no replies are left. Rights, stored settings, results and build
 * counts are read from the seeded server directly.
 */
#include "match_server_world.h"

#include "report_capture.h"

#include "database/database.h"
#include "game_screens/tactic_server.h"
#include "match/match_key_incident.h"
#include "match/match_tactic_edit_session.h"
#include "match/tactics_info.h"
#include "match/ts_substitution.h"
#include "match/match_event_handler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Identity of one client. The connection and client key address the screen and are set by the
// test; the two handles stay 0 until join copies them from a session start reply.
struct WATCHER
{
    int16_t connection = 5;
    uint32_t client_key = 11;
    uint32_t session = 0;
    uint32_t client = 0;
};

class MatchServer : public testing::Test
{
protected:
    void SetUp() override
    {
        // Several tests end by requiring that no report was captured, so reports left from an
        // earlier test must go first.
        clear_captured_reports();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a world
        // without its templates.
        ASSERT_TRUE(server.world.templates_written);
        // This is the one link between the two servers: requests given to screens reach the match
        // server through this factory.
        screens.set_screen_factory(forward_to_match_server);
    }

    // Sends the request through the screen server, as a client's request arrives.
    void send(const WATCHER &watcher, QVOS_MSG &message)
    {
        // The message has just been written and stands at its end; reading must start at the
        // header.
        message.seek(0);
        screens.receive_message(message, process_ids::screen_client_manager, watcher.connection);
    }

    // Joins the fixture and returns the replies it caused. A negative counted leaves the counted
    // byte out of the request, while 0 or 1 is written. The replies are taken here, so a caller
    // that wants them must use the return value.
    std::vector<SENT_REPLY> join(WATCHER &watcher, int counted = -1, FIXTURE_ID fixture = FIXTURE_ID(0, 0))
    {
        // FIXTURE_ID(0, 0) serves as "not given" and is replaced by the seeded fixture, so this
        // helper cannot ask for a fixture with both parts 0.
        if (fixture.get_team_index() == 0 && fixture.get_date_key() == 0)
            fixture = server.fixture;
        QVOS_MSG message;
    start_request(message, watcher.client_key, match_requests::join);
        fixture.pack(message);
        // The byte is the last field and optional; the server counts a client whose request ends
        // without it.
        if (counted >= 0)
            message.write_char(static_cast<uint8_t>(counted));
        send(watcher, message);
        std::vector<SENT_REPLY> replies = server.take_replies();
        // The handles come from the start reply sent to this watcher's connection. A refused join
        // has no such reply and leaves the handles as they were.
        for (const SENT_REPLY &reply : replies)
            if (reply.code == match_replies::session_start && reply.connection == watcher.connection) {
                QVOS_MSG body;
        reply.fill(body);
                MATCH_SESSION_START head;
                // Just the head is read; the match or handle that follows it is left for tests
                // that look at the reply themselves.
                if (head.read(body)) {
                    watcher.session = head.session;
                    watcher.client = head.client;
                }
            }
        return replies;
    }

    // Asks for a client state such as play or pause. Both handles must come from an earlier join,
    // because they name the client whose state changes.
    void send_state(const WATCHER &watcher, uint32_t state)
    {
        QVOS_MSG message;
    start_request(message, watcher.client_key, match_requests::client_state);
        message.write_unsigned_long(watcher.session);
        message.write_unsigned_long(watcher.client);
        message.write_unsigned_long(state);
        send(watcher, message);
    }

    // Tells the server which tick the client has shown, which lets the session move on. A length
    // of 0 leaves the size of the next step to the server; a positive one asks for a step of that
    // many ticks.
    void send_ready(const WATCHER &watcher, int32_t shown_tick, int32_t length = 0)
    {
        QVOS_MSG message;
    start_request(message, watcher.client_key, match_requests::ready);
        message.write_unsigned_long(watcher.session);
        message.write_unsigned_long(watcher.client);
        // 0 marks a normal ready request, with the shown tick and the length behind it.
        message.write_char(0);
        message.write_long(shown_tick);
        message.write_long(length);
        send(watcher, message);
    }

    // Asks for the current step once more. The byte 1 takes the place of the 0 in send_ready, and
    // no tick or length follows.
    void send_ready_again(const WATCHER &watcher)
    {
        QVOS_MSG message;
    start_request(message, watcher.client_key, match_requests::ready);
        message.write_unsigned_long(watcher.session);
        message.write_unsigned_long(watcher.client);
        message.write_char(1);
        send(watcher, message);
    }

    // Seeks to a tick or to a clock reading. The tests pass tick -1 when period, minute and second
    // are to decide, and zeros for those three when the tick decides.
    void send_seek(const WATCHER &watcher, int32_t tick, int32_t period, int32_t minute, int32_t second)
    {
        QVOS_MSG message;
    start_request(message, watcher.client_key, match_requests::seek);
        message.write_unsigned_long(watcher.session);
        message.write_unsigned_long(watcher.client);
        // The order of the list is the order of the fields in the request.
        for (const int32_t value : {tick, period, minute, second})
            message.write_long(value);
        send(watcher, message);
    }

    void send_mode(const WATCHER &watcher, uint8_t mode)
    {
        QVOS_MSG message;
    start_request(message, watcher.client_key, match_requests::highlight_mode);
        message.write_unsigned_long(watcher.session);
        message.write_unsigned_long(watcher.client);
        message.write_char(mode);
        send(watcher, message);
    }

    // The first live session. Clients that join the same fixture share one session, so the tests
    // need no other index.
    MATCH_SESSION *session() const { return server.get_live_sessions().get(0); }

    // A step reply flattened for comparison, with two fields of its incident. Outside a highlight
    // the incident id is -1.
    struct STEP
    {
        int32_t from = 0;
        int32_t target = 0;
        uint8_t kind = 0;
        uint8_t not_advancing = 0;
        int32_t incident_id = 0;
        int16_t incident_type = 0;
        int32_t incident_start = 0;
    };

    // Unpacks a step reply and returns false if it is cut short or has bytes left over; step is
    // then unchanged.
    static bool read_step(const SENT_REPLY &reply, STEP &step)
    {
        QVOS_MSG body;
        reply.fill(body);
        MATCH_KEY_INCIDENT incident;
        MATCH_STEP_MESSAGE message;
        // The read has to come first, since at_end tells something only after the fields have been
        // consumed.
        if (!message.read(body, incident) || !body.at_end())
            return false;
        // The values are assigned by position, so they must stay in the order in which STEP
        // declares its members.
        step = {message.from_tick,    message.target_tick, message.kind, message.not_advancing, message.incident_id,
                incident.event_type, incident.start_tick};
        return true;
    }

    static MATCH_STATE_MESSAGE read_state(const SENT_REPLY &reply)
    {
        QVOS_MSG body;
        reply.fill(body);
        MATCH_STATE_MESSAGE state;
        // An ASSERT cannot be used in a function that returns a value, so a bad body is recorded
        // as a failure and the state is returned anyway.
        EXPECT_TRUE(state.read(body));
        return state;
    }

    // Every watcher plays and answers each step once shown, confirming every break,
    // until the match ends; the steps the first watcher got, in order.
    struct WATCHED
    {
        std::vector<STEP> steps;
        // Counted for the first watcher alone, so two watchers at one break do not double it.
        int32_t breaks = 0;
        // Gets an entry from each watcher told of the match end, in order of arrival; with two
        // watchers a complete run gives two entries.
        std::vector<int16_t> end_states;
    };

    // Needs watchers that have joined. The limit bounds the rounds, so a session that kept
    // replying without ending could not hang the test.
    WATCHED watch(std::vector<WATCHER> &watchers, int32_t limit = 100000)
    {
        WATCHED out;
        // Play goes out for all watchers before the first ready, because the session runs only
        // once its counted clients have all asked for it.
        for (const WATCHER &watcher : watchers)
            send_state(watcher, client_states::play);
        for (const WATCHER &watcher : watchers)
            send_ready(watcher, 0);
        for (int32_t round = 0; round < limit; ++round) {
            std::vector<SENT_REPLY> replies = server.take_replies();
            // With no replies there is nothing left to answer: the match has ended or play has
            // stalled. The caller tells the two apart by the session's state.
            if (replies.empty())
                break;
            for (const SENT_REPLY &reply : replies) {
                for (const WATCHER &watcher : watchers) {
                    // Both the connection and the client key must match, so a watcher never
                    // answers a reply meant for another.
                    if (reply.connection != watcher.connection || reply.client_key != watcher.client_key)
                        continue;
                    if (reply.code == match_replies::step) {
                        STEP step;
                        EXPECT_TRUE(read_step(reply, step));
                        // Comparing addresses works because the loop takes references into the
                        // same vector.
                        if (&watcher == &watchers[0])
                            out.steps.push_back(step);
                        // The target is the tick the client stands at once the step has been
                        // shown, so it is what the next ready reports.
                        send_ready(watcher, step.target);
                    } else if (reply.code == match_replies::state) {
                        const MATCH_STATE_MESSAGE state = read_state(reply);
                        // Other stop kinds get no answer. A break does: play is paused there, and
                        // without a new play request the match would not go on.
                        if (state.stop_kind == stop_kinds::break_in_play) {
                            if (&watcher == &watchers[0])
                                ++out.breaks;
                            send_state(watcher, client_states::play);
                        } else if (state.stop_kind == stop_kinds::match_end) {
                            out.end_states.push_back(static_cast<int16_t>(state.session_state));
                        }
                    }
                }
            }
        }
        return out;
    }

    // Declared before screens, so it is built first and destroyed last; the screen server forwards
    // requests to it.
    SEEDED_MATCH_SERVER server;
    SCREEN_SERVER screens;
};

// The whole match is played during the join, which gives one result, yet the clients start from
// tick 0. The later joins show that one session with one built match serves them all.
TEST_F(MatchServer, AJoinPlaysTheMatchInAdvanceAndSendsTheStartMessage)
{
    WATCHER network;
    const std::vector<SENT_REPLY> replies = join(network);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, match_replies::session_start);
    ASSERT_EQ(server.get_session_count(), 1);
    ASSERT_EQ(server.results.size(), 1u);
    MATCH_SESSION *live = session();
    ASSERT_NE(live->get_match(), nullptr);
    // The live copy is back at kick-off, and the lists end with the match.
    EXPECT_EQ(live->get_match()->now, 0);
    ASSERT_GT(live->get_stops().get_count(), 0);
    EXPECT_EQ(live->get_stops().get(live->get_stops().get_count() - 1).kind, stop_kinds::match_end);
    // The session's end and the recorded result come from the same advance play and must name the
    // same tick.
    EXPECT_EQ(live->end_tick, server.results[0].last_tick);

    // Without the counted byte the client is counted; the packed match follows the head.
    QVOS_MSG body;
    replies[0].fill(body);
    MATCH_SESSION_START head;
    ASSERT_TRUE(head.read(body));
    EXPECT_EQ(head.date_key, server.fixture.get_date_key());
    EXPECT_EQ(head.team_index, server.fixture.get_team_index());
    EXPECT_EQ(head.session, live->get_handle());
    EXPECT_NE(head.client, 0u);
    // The two handles travel side by side in requests, so differing values let a mix-up be
    // noticed.
    EXPECT_NE(head.client, head.session);
    EXPECT_EQ(head.counted_clients, 1);
    EXPECT_EQ(head.session_state, session_states::paused);
    EXPECT_EQ(head.has_match, 1);
    EXPECT_EQ(head.has_statistics, 0);
    // Starts at -1 so that a read which left it untouched could not pass for the expected 0.
    int32_t zero = -1;
    ASSERT_TRUE(body.read_long(zero));
    // This 0 stands where a local client's reply has the session handle, and here the packed match
    // follows it.
    EXPECT_EQ(zero, 0);
    const MESSAGE &start = live->get_start_message();
    ASSERT_GT(start.get_length(), 0);
    // No length is read from the body before the packed match; the size comes from the session's
    // own start message.
    std::vector<uint8_t> packed(static_cast<size_t>(start.get_length()));
    ASSERT_TRUE(body.read_bytes(packed.data(), start.get_length()));
    EXPECT_EQ(packed, std::vector<uint8_t>(start.get_body(), start.get_body() + start.get_length()));
    int32_t number = 0;
    ASSERT_TRUE(body.read_long(number));
    // One more long closes the reply after the packed match. Reading it first lets at_end prove
    // that nothing else was added.
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(body.at_end());

    // A local screen that joins uncounted gets a handle in place of the packed match; the
    // same session serves it, and nothing is played again.
    WATCHER local{-1, 12};
    const std::vector<SENT_REPLY> local_replies = join(local, 0);
    ASSERT_EQ(local_replies.size(), 1u);
    QVOS_MSG local_body;
    local_replies[0].fill(local_body);
    ASSERT_TRUE(head.read(local_body));
    // Still 1: the local screen joined with a counted byte of 0, so the session has two clients of
    // which one is counted.
    EXPECT_EQ(head.counted_clients, 1);
    uint32_t handle = 0;
    ASSERT_TRUE(local_body.read_unsigned_long(handle));
    EXPECT_EQ(handle, live->get_handle());
    ASSERT_TRUE(local_body.read_long(number));
    EXPECT_TRUE(local_body.at_end());
    // The local screen is given the live match itself, not a second copy.
    EXPECT_EQ(server.get_session_match(live), live->get_match());
    EXPECT_EQ(server.builds, 1);
    EXPECT_EQ(live->get_clients().get_count(), 2);

    // Joining again keeps the client and its counted flag.
    join(network, 0);
    EXPECT_EQ(live->get_clients().get_count(), 2);
    // The second join wrote 0, but the client was counted at its first join and stays so.
    EXPECT_EQ(live->counted_clients, 1);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchServer, JoinsThatFindOrOpenNoSessionAreRefused)
{
    // Each case spoils one thing and must end in the same refusal. FIXTURE_ID(0, 0) here means the
    // seeded fixture, as join replaces it.
    const struct
    {
        const char *what;
        bool refuse_builds;
        FIXTURE_ID fixture;
        bool known_screen;
    } cases[] = {
        {"the match cannot be built", true, FIXTURE_ID(0, 0), true},
        {"a fixture nobody plays", false, FIXTURE_ID(5, 99), true},
        {"the fixture the requester watches, which is none", false, FIXTURE_ID(0xFFFFFFFFu, -1), true},
        {"a screen the screen server does not know", false, FIXTURE_ID(0, 0), false},
    };
    for (const auto &c : cases) {
        // Set anew for each case, so the refusal asked for by the first does not leak into the
        // others.
        server.refuse_builds = c.refuse_builds;
        const int32_t builds = server.builds;
        WATCHER watcher{7, 70};
        std::vector<SENT_REPLY> replies;
        if (c.known_screen) {
            replies = join(watcher, 1, c.fixture);
        } else {
            // Straight to the match server, past the screen server's records.
            QVOS_MSG message;
    start_request(message, watcher.client_key, match_requests::join);
            server.fixture.pack(message);
            // This path does not go through send, so the message has to be rewound here before its
            // header is read.
            message.seek(0);
            SELECT_SCREEN_INFO request;
            ASSERT_TRUE(server.read_request_header(message, 2, 9, request));
            server.handle_request(message, request);
            replies = server.take_replies();
            // The unknown screen is turned away before a match is built, so the count from the
            // start of the case must not move.
            EXPECT_EQ(server.builds, builds) << c.what;
        }
        ASSERT_EQ(replies.size(), 1u) << c.what;
        EXPECT_EQ(replies[0].code, match_replies::join_refused) << c.what;
        // A refusal is the bare reply code without any body.
        EXPECT_TRUE(replies[0].body.empty()) << c.what;
        // A join that fails must not leave a half-opened session behind, even when the build was
        // tried.
        EXPECT_EQ(server.get_session_count(), 0) << c.what;
    }
}

TEST_F(MatchServer, TheSessionRunsWhenItsCountedClientsAllAskToPlay)
{
    WATCHER first{5, 11}, second{6, 12}, watcher{8, 13};
    // Joins with a counted byte of 0, which leaves the session without counted clients for the
    // first part of the test.
    join(first, 0);
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    server.take_replies();
    // Nobody counted: any client that asks to play runs it.
    send_state(first, client_states::play);
    EXPECT_EQ(live->state, session_states::running);
    // The client is told, with the last stop kind (4 before any stop).
    std::vector<SENT_REPLY> told = server.take_replies();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].code, match_replies::state);
    EXPECT_EQ(read_state(told[0]).stop_kind, 4);
    EXPECT_EQ(read_state(told[0]).client_state, client_states::play);
    send_state(first, client_states::pause);
    EXPECT_EQ(live->state, session_states::paused);

    // From here two counted clients decide. The first client's pause no longer matters, since it
    // is not counted.
    join(second, 1);
    join(watcher, 1);
    server.take_replies();
    send_state(second, client_states::play);
    // One of the two counted clients has asked to play, which is not enough.
    EXPECT_EQ(live->state, session_states::paused);
    send_state(watcher, client_states::play);
    EXPECT_EQ(live->state, session_states::running);
    // Every client is told each time.
    told = server.take_replies();
    // Two state requests, each reported to three clients, give 2 * 3 = 6 replies.
    ASSERT_EQ(told.size(), 6u);
    EXPECT_EQ(read_state(told[5]).session_state, session_states::running);

    // A counted client that leaves pauses; one that is not counted goes.
    QVOS_MSG leave;
    start_request(leave, second.client_key, match_requests::leave);
    leave.write_unsigned_long(second.session);
    leave.write_unsigned_long(second.client);
    send(second, leave);
    EXPECT_EQ(live->state, session_states::paused);
    // The counted client that left keeps its place in the list, so the count is still 3 while play
    // pauses.
    EXPECT_EQ(live->get_clients().get_count(), 3);
    QVOS_MSG leave_first;
    start_request(leave_first, first.client_key, match_requests::leave);
    leave_first.write_unsigned_long(first.session);
    leave_first.write_unsigned_long(first.client);
    send(first, leave_first);
    // The uncounted client is removed: 3 becomes 2.
    EXPECT_EQ(live->get_clients().get_count(), 2);
    // A closed connection takes its clients with it.
    server.link_closed(watcher.connection);
    // Unlike a leave request, a closed connection removes even a counted client. What remains is
    // the second client, which left but is still counted.
    EXPECT_EQ(live->get_clients().get_count(), 1);
    EXPECT_EQ(live->counted_clients, 1);
}

TEST_F(MatchServer, RequestsNamingAnotherScreensClientOrCutShortAreIgnored)
{
    WATCHER owner{5, 11}, other{6, 12};
    join(owner);
    join(other);
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    server.take_replies();
    // The other screen names the owner's client handle.
    WATCHER forged = other;
    // The rest stays the other screen's own: connection, client key and the session handle both
    // share. Only the client handle is wrong.
    forged.client = owner.client;
    send_state(forged, client_states::pause);
    send_seek(forged, 100, 0, 0, 0);
    QVOS_MSG leave;
    start_request(leave, other.client_key, match_requests::leave);
    leave.write_unsigned_long(owner.session);
    leave.write_unsigned_long(owner.client);
    send(other, leave);
    EXPECT_TRUE(server.take_replies().empty());
    EXPECT_EQ(live->get_clients().get_count(), 2);
    // The owner joined first and so has index 0. It has asked for no state yet, so the forged
    // pause would show here.
    EXPECT_EQ(live->get_clients().get(0)->state, client_states::none);

    // Cut anywhere before its last field, a ready request does nothing.
    QVOS_MSG ready;
    start_request(ready, owner.client_key, match_requests::ready);
    ready.write_unsigned_long(owner.session);
    ready.write_unsigned_long(owner.client);
    ready.write_char(0);
    ready.write_long(40);
    // The message ends after the shown tick; the length field was never written, so even the whole
    // of it would be incomplete.
    const int32_t whole = ready.get_length();
    // The cuts run from 16 bytes to one byte short of whole, each sent in a fresh message.
    for (int32_t cut = 16; cut < whole; ++cut) {
        QVOS_MSG part;
        part.write_bytes(ready.get_body(), cut);
        send(owner, part);
    }
    EXPECT_EQ(live->ready_count, 0);
    EXPECT_TRUE(server.take_replies().empty());

    // Speeds that are not finite or not above 0 are no speed.
    for (const double speed : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity(), 2.5}) {
        QVOS_MSG message;
    start_request(message, owner.client_key, match_requests::speed);
        message.write_unsigned_long(owner.session);
        message.write_unsigned_long(owner.client);
        message.write_double(speed);
        send(owner, message);
    }
    // Five speeds are sent and one is kept. Infinity is above 0 and NaN fails every ordered
    // comparison, so a plain test against 0 or below would not catch both.
    EXPECT_EQ(server.stored_speeds, std::vector<double>{2.5});
    // The session's own speed still reads 1.0 after 2.5 has been stored.
    EXPECT_EQ(live->speed, 1.0);
    send_mode(owner, 0);
    EXPECT_EQ(server.stored_modes, std::vector<uint8_t>{0});
    EXPECT_EQ(live->highlight_mode, 0);
}

TEST_F(MatchServer, InModeZeroAWatcherSeesTheWholeMatchInShortStepsWithTheBreaksAndTheEnd)
{
    std::vector<WATCHER> watchers = {{5, 11}, {6, 12}};
    join(watchers[0]);
    join(watchers[1]);
    server.take_replies();
    for (const WATCHER &watcher : watchers)
        send_mode(watcher, 0);
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    const WATCHED watched = watch(watchers);
    ASSERT_FALSE(watched.steps.empty());
    int32_t jumps = 0;
    // Holds the end of the last step. If one step ends at 400 and the next starts at 450, that
    // counts as one jump.
    int32_t tick = 0;
    for (const STEP &step : watched.steps) {
        EXPECT_LE(step.target - step.from, MATCH_SESSION::play_step);
        EXPECT_GE(step.target, step.from);
        // A step starts where the last ended, or at a jump stop beyond it.
        EXPECT_GE(step.from, tick);
        if (step.from > tick)
            ++jumps;
        tick = step.target;
    }
    // Without at least one jump and one break the run would not have exercised the stops at all.
    EXPECT_GT(jumps, 0);
    EXPECT_GT(watched.breaks, 0);
    // No ticks may be missing at the end: the last step reaches the end tick itself.
    EXPECT_EQ(tick, live->end_tick);
    EXPECT_EQ(live->state, session_states::finished);
    EXPECT_EQ(live->ended, 1);
    // The end is handled once for the session, not once for each of its two watchers.
    EXPECT_EQ(server.finished, 1);
    // Both watchers heard of the end.
    EXPECT_EQ(watched.end_states, (std::vector<int16_t>{session_states::finished, session_states::finished}));
    EXPECT_FALSE(server.has_watched_session());
}

TEST_F(MatchServer, InModeTwoTheSessionSkipsBetweenHighlightsAndJumpsToTheirEnds)
{
    std::vector<WATCHER> watchers = {{5, 11}};
    join(watchers[0]);
    server.take_replies();
    send_mode(watchers[0], 2);
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    // Two parallel lists: the same index gives the start and the end of one highlight. They are
    // filled before play begins.
    std::vector<int32_t> starts, ends;
    for (int32_t i = 0; i < live->get_incidents().get_count(); ++i) {
        starts.push_back(live->get_incidents().get(i)->start_tick);
        ends.push_back(live->get_incidents().get(i)->end_tick);
    }
    ASSERT_FALSE(starts.empty());
    const WATCHED watched = watch(watchers);
    ASSERT_FALSE(watched.steps.empty());
    bool skipped_to_an_end = false;
    for (const STEP &step : watched.steps) {
        // An id of -1 marks a step between highlights, the part that is skipped in this mode.
        if (step.incident_id == -1) {
            EXPECT_LE(step.target - step.from, MATCH_SESSION::skip_step);
            // Never past the start of a highlight still to come.
            for (const int32_t start : starts) {
                // A start equal to from is left out, because the step then begins at that
                // highlight. With a highlight at 900, a step from 880 may go to 900 at most, while
                // one from 900 is not held by it.
                if (start > step.from) {
                    EXPECT_LE(step.target, start) << step.from;
                }
            }
        }
        for (size_t i = 0; i < starts.size(); ++i)
            if (step.kind == step_kinds::skip && step.incident_id != -1 && step.target == ends[i])
                skipped_to_an_end = true;
    }
    // Either a highlight too small for mode 2 was skipped whole, or none was that small.
    bool small = false;
    // Incidents that are event_only are left out, as they are not expected to cause a skip to
    // their end.
    for (int32_t i = 0; i < live->get_incidents().get_count(); ++i)
        small = small || (!live->get_incidents().get(i)->is_shown_in_mode(2) && !live->get_incidents().get(i)->event_only);
    // The comparison works both ways: a small highlight must give such a skip, and without one
    // there must be none. The test thus holds whatever the seeded match contains.
    EXPECT_EQ(skipped_to_an_end, small);
    EXPECT_EQ(live->state, session_states::finished);
}

TEST_F(MatchServer, AStepAskedAgainRepeatsTheCurrentTickWithoutAdvancing)
{
    WATCHER watcher;
    join(watcher);
    server.take_replies();
    send_state(watcher, client_states::play);
    send_ready(watcher, 0);
    server.take_replies();
    // Taken after the first ready has moved the session on, so the repeated step is compared with
    // where it stands now.
    const int32_t tick = session()->current_tick;
    send_ready_again(watcher);
    const std::vector<SENT_REPLY> replies = server.take_replies();
    ASSERT_EQ(replies.size(), 1u);
    STEP step;
    ASSERT_TRUE(read_step(replies[0], step));
    EXPECT_EQ(step.from, tick);
    EXPECT_EQ(step.target, tick);
    EXPECT_EQ(step.kind, step_kinds::skip);
    EXPECT_EQ(step.incident_id, -1);
    EXPECT_EQ(step.not_advancing, 1);
    EXPECT_EQ(step.incident_type, -1);
    EXPECT_EQ(step.incident_start, -1);
    // The reply alone could claim not to advance; this checks the session itself.
    EXPECT_EQ(session()->current_tick, tick);

    // A step length goes that far, held to the match end.
    send_ready(watcher, tick, 100);
    std::vector<SENT_REPLY> stepped = server.take_replies();
    ASSERT_FALSE(stepped.empty());
    // The step is looked for in the last reply, since others may come before it.
    ASSERT_TRUE(read_step(stepped.back(), step));
    EXPECT_EQ(step.kind, step_kinds::explicit_length);
    // An upper bound and not an equality, because the step may be cut short.
    EXPECT_LE(step.target, tick + 100);
    // Adding this length to a tick above 0 would overflow 32 bits, so the step must be held to the
    // match end without trusting that sum.
    send_ready(watcher, step.target, std::numeric_limits<int32_t>::max());
    stepped = server.take_replies();
    ASSERT_FALSE(stepped.empty());
    EXPECT_LE(session()->current_tick, session()->end_tick);
}

TEST_F(MatchServer, AClientAllowedBothSidesAtAStopIsToldTheHomeSideFirst)
{
    WATCHER watcher;
    server.rights[watcher.connection] = {server.sides[0], server.sides[1]};
    join(watcher);
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    // A point where both sides must act, a little way in.
    MATCH_STOP_TIME_LIST &stops = live->get_stops();
    // Finds the first stop at tick 300 or later so that the insertion keeps the list in tick
    // order. With stops at 120, 280 and 450 the new one goes in at index 2.
    int32_t at = 0;
    while (at < stops.get_count() && stops.get(at).tick < 300)
        ++at;
    MATCH_STOP_TIME changes;
    changes.tick = 300;
    changes.kind = stop_kinds::changes;
    changes.home_must_act = changes.away_must_act = 1;
    stops.insert(changes, at);
    send_state(watcher, client_states::play);
    // Drops the reply to the play request, so the loop below sees what the ready requests cause.
    server.take_replies();

    std::vector<uint8_t> sides;
    // Ends as soon as a side has been told; 40 rounds bound the wait if none ever is.
    for (int32_t round = 0; round < 40 && sides.empty(); ++round) {
        send_ready(watcher, live->current_tick);
        for (const SENT_REPLY &reply : server.take_replies())
            if (reply.code == match_replies::side)
                sides.push_back(reply.body.at(0));
    }
    // The step that passed the stop makes the side action due; the next one pauses.
    ASSERT_EQ(sides, std::vector<uint8_t>{0});
    EXPECT_EQ(live->state, session_states::paused);
    // A step may run past the stop, so the session can stand beyond 300 when it pauses.
    EXPECT_GE(live->current_tick, 300);
    // The away side follows at the next request for the step again.
    send_ready_again(watcher);
    std::vector<SENT_REPLY> replies = server.take_replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, match_replies::side);
    EXPECT_EQ(replies[0].body, std::vector<uint8_t>{1});
    // A side the client may not act for is refused at once.
    server.rights[watcher.connection] = {};
    QVOS_MSG ask;
    start_request(ask, watcher.client_key, match_requests::side_action);
    ask.write_unsigned_long(watcher.session);
    ask.write_unsigned_long(watcher.client);
    ask.write_char(1);
    send(watcher, ask);
    replies = server.take_replies();
    ASSERT_EQ(replies.size(), 1u);
    // The refusal carries the same reply code as the side messages above, so the code alone does
    // not tell them apart.
    EXPECT_EQ(replies[0].code, match_replies::side);
}

TEST_F(MatchServer, SeekingStopsAtTheClockReadingOrTheMatchEndAndRestartsEveryClient)
{
    WATCHER first{5, 11}, second{6, 12};
    join(first);
    join(second);
    server.take_replies();
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    // The second half (period code 3), 46:00 on the clock.
    send_seek(first, -1, 3, 46, 0);
    const MATCH *match = live->get_match();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->get_period_code(), 3);
    // Scaled by 3/2, the clock has 480 units to a minute and 8 to a second. A clock of 14720 gives
    // 22080, which is minute 46 and second 2760 % 60 = 0. The 64-bit cast keeps the product from
    // overflowing.
    EXPECT_EQ(int64_t(match->clock) * 3 / 2 / 480, 46);
    EXPECT_EQ(int64_t(match->clock) * 3 / 2 / 8 % 60, 0);
    EXPECT_EQ(live->current_tick, match->now);
    EXPECT_EQ(live->state, session_states::paused);
    std::vector<SENT_REPLY> replies = server.take_replies();
    // Only the first client asked for the seek, but both get a new start message because the match
    // has moved under both.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].code, match_replies::session_start);
    EXPECT_EQ(replies[1].code, match_replies::session_start);
    // The indices point at what comes after.
    if (live->incident_index < live->get_incidents().get_count()) {
        // The guard above is needed because the index equals the count once no highlight is left.
        EXPECT_GE(live->get_incidents().get(live->incident_index)->start_tick, live->current_tick);
    }

    // A reading that never comes, and a tick beyond the end, stop at the end.
    send_seek(first, -1, 2, 200, 0);
    // The flag is one bit among others in state_flags, so it is tested with a mask.
    EXPECT_TRUE(live->get_match()->state_flags & match_states::finished);
    EXPECT_EQ(live->current_tick, live->end_tick);
    send_seek(first, 1 << 30, 0, 0, 0);
    EXPECT_EQ(live->current_tick, live->end_tick);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchServer, ATacticChangeReplaysTheRestOfTheMatchAsAFreshPlayWithTheChangeWould)
{
    // The session's copy was replayed to the change without recording: the rest of the
    // match must still be recorded as a recording from kick-off finds it, neither the old
    // events rated again nor the later ones judged against nothing.
    WATCHER watcher;
    join(watcher);
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    // The highlights and stops before tick 5000 are noted now, because the lists are rewritten
    // when the change is applied.
    std::vector<int32_t> kept_starts;
    for (int32_t i = 0; i < live->get_incidents().get_count(); ++i)
        if (live->get_incidents().get(i)->start_tick < 5000)
            kept_starts.push_back(live->get_incidents().get(i)->start_tick);
    int32_t kept_stops = 0;
    for (int32_t i = 0; i < live->get_stops().get_count(); ++i)
        kept_stops += live->get_stops().get(i).tick < 5000 ? 1 : 0;
    send_seek(watcher, 5000, 0, 0, 0);
    // The change below carries tick 5000, so the live match must stand exactly there before it is
    // applied.
    ASSERT_EQ(live->get_match()->now, 5000);
    server.take_replies();

    // The home side's manager changes his team instructions at tick 5000.
    const auto make_change = [] {
        // Each call makes a new object. The one put in the list is handed over when it is applied,
        // and the fresh match further down needs its own.
        auto *change = new TEAM_TACTICS_CHANGE;
        change->tick = 5000;
        change->side = 0;
        change->team_tactics.instructions = 0x5a5a5a5au;
        return change;
    };
    TACTIC_CHANGE_LIST changes;
    changes.add(make_change());
    server.apply_tactic_changes(live, changes);
    // The list comes back empty: the changes now belong to the match side and must not be used or
    // freed here.
    EXPECT_EQ(changes.get_count(), 0);
    // Applying the change plays the rest of the match at once, which adds a second result.
    ASSERT_EQ(server.results.size(), 2u);
    // The start message must now hold more than its kick-off part, since a client joining from it
    // has to learn of the change too.
    EXPECT_GT(live->get_start_message().get_length(), live->get_kick_off_length());
    // What came before the change stays; every client starts again.
    int32_t now_kept = 0;
    for (int32_t i = 0; i < live->get_incidents().get_count(); ++i)
        if (live->get_incidents().get(i)->start_tick < 5000) {
            // Fails before the index could run past the saved list if the replay had added a
            // highlight before the change.
            ASSERT_LT(size_t(now_kept), kept_starts.size());
            EXPECT_EQ(live->get_incidents().get(i)->start_tick, kept_starts[size_t(now_kept++)]);
        }
    EXPECT_EQ(size_t(now_kept), kept_starts.size());
    int32_t stops_before = 0;
    for (int32_t i = 0; i < live->get_stops().get_count(); ++i)
        stops_before += live->get_stops().get(i).tick < 5000 ? 1 : 0;
    EXPECT_EQ(stops_before, kept_stops);
    EXPECT_EQ(live->get_stops().get(live->get_stops().get_count() - 1).kind, stop_kinds::match_end);
    const std::vector<SENT_REPLY> replies = server.take_replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, match_replies::session_start);
    // The replay ran to the end for the result, but the live match stands at the change again for
    // its watchers.
    EXPECT_EQ(live->get_match()->now, 5000);

    // A fresh match with the same change, played through, ends the same way.
    MATCH *fresh = server.build_match();
    ASSERT_NE(fresh, nullptr);
    // Queued before kick-off with tick 5000, so the fresh match plays the same first part and
    // takes the change at the same point.
    fresh->queue_tactic_change(make_change());
    fresh->prepare_kick_off(0, true);
    MATCH_STOP_TIME_LIST stops;
    MATCH_INCIDENT_LIST incidents;
    // Uses the session's own incident level and the commentary texts; with other settings the two
    // lists could not be compared entry by entry.
    record_key_incidents(*fresh, &stops, incidents, MATCH_SESSION::incident_level, incident_texts::commentary,
                         nullptr);
    EXPECT_EQ(fresh->now, server.results[1].last_tick);
    EXPECT_EQ(fresh->stats->result.home.goals, server.results[1].home_goals);
    EXPECT_EQ(fresh->stats->result.away.goals, server.results[1].away_goals);
    // Recording the events before the change a second time would make this count too high.
    EXPECT_EQ(fresh->get_event_handler()->get_count(), server.results[1].events);
    // There must be highlights after the change, or the comparison below would cover just the part
    // that was kept.
    ASSERT_GT(incidents.get_count(), now_kept);
    // Must be fatal, because the loop uses one list's indices on both.
    ASSERT_EQ(incidents.get_count(), live->get_incidents().get_count());
    for (int32_t i = 0; i < incidents.get_count(); ++i) {
        const MATCH_KEY_INCIDENT &expected = *incidents.get(i);
        const MATCH_KEY_INCIDENT &got = *live->get_incidents().get(i);
        EXPECT_EQ(got.start_tick, expected.start_tick) << i;
        EXPECT_EQ(got.end_tick, expected.end_tick) << i;
        EXPECT_EQ(got.key_event, expected.key_event) << i;
        EXPECT_EQ(got.event_type, expected.event_type) << i;
        EXPECT_EQ(got.importance, expected.importance) << i;
    }
    ASSERT_EQ(stops.get_count(), live->get_stops().get_count());
    for (int32_t i = 0; i < stops.get_count(); ++i) {
        EXPECT_EQ(live->get_stops().get(i).tick, stops.get(i).tick) << i;
        EXPECT_EQ(live->get_stops().get(i).kind, stops.get(i).kind) << i;
    }
    delete fresh;
}

TEST_F(MatchServer, TheTacticsScreensInMatchCommitKeepsACopyOnlyForASideTheRequesterMayActFor)
{
    WATCHER watcher;
    // The requester may act for the home side alone, which is what separates the first two cases
    // from the third.
    server.rights[watcher.connection] = {server.sides[0]};
    join(watcher);
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    TACTIC_SERVER tactics;
    // Builds the tactics screen's request by hand and gives it straight to the tactic server. An
    // ASSERT that fails in here leaves the lambda, not the test.
    const auto commit = [&](TEAM *side, uint32_t handle) {
        QVOS_MSG message;
        ASSERT_TRUE(DATABASE::write_team_reference(side, message, 0, false));
        message.write_unsigned_long(handle);
        message.write_long(-1);
        TACTICS_INFO info;
        // A marker value: finding 42 in the kept copy later proves that the sent tactics were
        // stored.
        info.set_selected_player(0, 42);
        ASSERT_TRUE(info.pack(message));
        // All substitution slots are written, empty ones too, since the request has a fixed number
        // of them.
        for (int32_t i = 0; i < TACTIC_SERVER::substitution_count; ++i)
            ASSERT_TRUE(TS_SUBSTITUTION().pack(message));
        message.seek(0);
        SELECT_SCREEN_INFO request;
        request.connection = watcher.connection;
        request.client_key = watcher.client_key;
        request.screen_id = 25;
        request.request_code = tactic_requests::match_change;
        tactics.handle_request(message, request);
    };
    const struct
    {
        const char *what;
        TEAM *side;
        uint32_t handle;
        // The total expected after the case, not an increase, so the order matters: the first case
        // makes the copy and the others must leave the count at 1.
        int32_t edits;
    } cases[] = {
        {"the side he may act for", server.sides[0], live->get_handle(), 1},
        {"the same side again keeps one copy", server.sides[0], live->get_handle(), 1},
        {"the other side", server.sides[1], live->get_handle(), 1},
        {"a handle of no session", server.sides[0], live->get_handle() + 1000, 1},
    };
    for (const auto &c : cases) {
        commit(c.side, c.handle);
        EXPECT_EQ(live->get_tactic_edit_count(), c.edits) << c.what;
    }
    const MATCH_TACTIC_EDIT_SESSION *copy = live->get_tactic_edit_session(server.sides[0], {});
    ASSERT_EQ(copy, nullptr) << "a request of no connection may not act";
    // The connection is the one field filled in, which is enough to find the rights set at the top
    // of the test.
    SELECT_SCREEN_INFO own;
    own.connection = watcher.connection;
    copy = live->get_tactic_edit_session(server.sides[0], own);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->working.get_selected_player(0), 42);
    // An advancing step discards the copies.
    send_state(watcher, client_states::play);
    send_ready(watcher, 0);
    EXPECT_EQ(live->get_tactic_edit_count(), 0);
}

} // namespace

// A break is confirmed once: a change made during it replays the rest of the match, and
// the stop the watcher has already confirmed does not stop him a second time.
TEST_F(MatchServer, AChangeAtABreakDoesNotStopTheWatcherAtItAgain)
{
    WATCHER watcher;
    join(watcher);
    MATCH_SESSION *live = session();
    ASSERT_NE(live, nullptr);
    server.take_replies();
    // Play to the first break.
    send_state(watcher, client_states::play);
    int32_t breaks = 0;
    for (int32_t round = 0; round < 5000 && breaks == 0; ++round) {
        // Reports the session's own tick as shown, which plays forward without reading the steps.
        send_ready(watcher, live->current_tick);
        for (const SENT_REPLY &reply : server.take_replies())
            if (reply.code == match_replies::state && read_state(reply).stop_kind == stop_kinds::break_in_play)
                ++breaks;
    }
    ASSERT_EQ(breaks, 1);
    // Kept for the change's tick and for the check that play got away from this point.
    const int32_t at_break = live->current_tick;

    // The change acts from the tick play stands at, as the tactics screen's commit gives it.
    auto *change = new TEAM_TACTICS_CHANGE;
    change->tick = at_break;
    change->side = 0;
    change->team_tactics.instructions = 0x5a5a5a5au;
    TACTIC_CHANGE_LIST changes;
    changes.add(change);
    server.apply_tactic_changes(live, changes);
    // Drops the replies caused by the change, so the loop below judges only what comes after the
    // new play request.
    server.take_replies();

    // Play on: one Play carries the watcher past the break.
    send_state(watcher, client_states::play);
    int32_t stopped_at = -1;
    for (int32_t round = 0; round < 40 && stopped_at == -1; ++round) {
        send_ready(watcher, live->current_tick);
        // A state reply names the last stop kind even while play runs, so the break counts as a
        // second stop only if the session is paused as well.
        for (const SENT_REPLY &reply : server.take_replies())
            if (reply.code == match_replies::state && read_state(reply).stop_kind == stop_kinds::break_in_play &&
                read_state(reply).session_state == session_states::paused)
                stopped_at = live->current_tick;
    }
    EXPECT_EQ(stopped_at, -1) << "the break at " << at_break << " stopped play again";
    // Not being stopped is not enough, since a session standing still would pass that too; it must
    // have moved more than 40 ticks on.
    EXPECT_GT(live->current_tick, at_break + 40);
    EXPECT_EQ(live->state, session_states::running);
}

