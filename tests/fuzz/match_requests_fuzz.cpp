// Requests of the match and latest-scores screens as the match server's dispatcher reads
// them, with a live session and a replay session open and the day's latest scores built
// over the seeded fixture and a played one, the league's first stage keeping a table. The
// input is a run of records: a code byte (the request code, codes above 15 folded down,
// 255 for -1), a byte choosing the requester (its two low bits modulo 3: the local screen
// or one of two network screens) and a length byte, then that many bytes of the request's
// body. Handles are counted for the whole run, so the requester byte's bit 2 puts a
// session's handle in the body's first four bytes (with bit 3 the replay's, else the live
// one's), and bit 4 the requester's client handle in that session in the next four; in a
// join bit 2 names the replay's fixture instead.
//
// Beyond not crashing: the counts a session keeps agree with its clients, no session
// grows beyond the screens that asked, no step goes past the match end or back before
// kick-off, and a stored match goes to the local screen only.
#include "fuzz_support.h"

#include "../match/match_server_world.h"

#include "competitions/league_stage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t replay_date_key = 0x7e90b01u;
// Where the stop times the harness gives the live session end the match.
constexpr int32_t harness_end = 2000;

void put_u32(std::vector<uint8_t> &body, size_t at, uint32_t value)
{
    std::memcpy(body.data() + at, &value, sizeof value);
}

struct HARNESS
{
    SEEDED_MATCH_SERVER server;
    SCREEN_SERVER screens;
    const SELECT_SCREEN_INFO requesters[3] = {
        {nullptr, -1, 21, 1, MATCH_SERVER::match_screen_id, 0},
        {nullptr, 4, 22, 1, MATCH_SERVER::match_screen_id, 0},
        {nullptr, 5, 23, 1, MATCH_SERVER::match_screen_id, 0},
    };

    HARNESS()
    {
        screens.set_screen_factory(forward_to_match_server);
        server.watches_fixture = true;
        server.rights[4] = {server.sides[0]};
        server.rights[-1] = {server.sides[0], server.sides[1]};
        // The league's first stage keeps a table of the two sides, for request 13's.
        ARRAY<TEAM *, int16_t> both;
        both.add(server.sides[0]);
        both.add(server.sides[1]);
        server.world.league->add_stage(new LEAGUE_STAGE(0, both, nullptr), false);
        // Each screen says hello once, so the screen server knows it.
        for (const SELECT_SCREEN_INFO &requester : requesters) {
            QVOS_MSG hello;
            start_request(hello, requester.client_key, -1);
            hello.seek(0);
            screens.receive_message(hello, process_ids::screen_client_manager, requester.connection);
        }
    }

    void patch_handles(uint8_t code, uint8_t who, const SELECT_SCREEN_INFO &requester, std::vector<uint8_t> &body,
                       int32_t got)
    {
        if (!(who & 4) || got < 8)
            return;
        MATCH_SESSION *session = (who & 8) ? server.get_replay_sessions().get(0) : server.get_live_sessions().get(0);
        if (code == match_requests::join) {
            put_u32(body, 0, replay_date_key);
            put_u32(body, 4, static_cast<uint32_t>(server.sides[1]->get_index()));
            return;
        }
        if (!session)
            return;
        put_u32(body, 0, session->get_handle());
        if (const MATCH_CLIENT *client = (who & 16) ? session->find_client_of(requester) : nullptr)
            put_u32(body, 4, client->handle);
    }

    // A live session without advance play, given stop times of every kind, and a replay.
    void open_sessions()
    {
        server.clear_sessions();
        server.clear_latest_scores();
        DEL_STEP_ARRAY<FIXTURE *, int16_t, 100> day;
        day.add(new FIXTURE(MATCH_WORLD::make_fixture(server.world.league, server.sides[0], server.sides[1],
                                                      server.grounds[0])));
        day.add(new FIXTURE(MATCH_WORLD::make_fixture(server.world.league, server.sides[1], server.sides[0],
                                                      server.grounds[1])));
        ARRAY<ACTUAL_COMP *, int16_t> comps;
        comps.add(server.world.league);
        server.build_latest_scores(day, comps);
        MATCH_STATS played;
        played.result.competition = server.world.league;
        played.result.home_team = server.sides[1];
        for (const uint8_t kind : {1, 4, 2, 1, 3, 9})
            played.add_incident(kind % 2, 3, kind, static_cast<uint8_t>(kind * 20), kind * 1000, -1, -1);
        server.add_final_score(played);
        MATCH_SESSION *live = server.open_session(server.fixture, false);
        fuzz::check(live != nullptr, "the seeded match makes a live session");
        if (live) {
            const MATCH_STOP_TIME stops[] = {{1, stop_kinds::jump, 0, 0},
                                             {400, stop_kinds::changes, 1, 1},
                                             {900, stop_kinds::break_in_play, 0, 0},
                                             {1200, stop_kinds::jump, 0, 0},
                                             {1500, stop_kinds::changes, 0, 1},
                                             {harness_end, stop_kinds::match_end, 0, 0}};
            for (const MATCH_STOP_TIME &stop : stops)
                live->get_stops().add(stop);
            live->end_tick = harness_end;
        }
        auto *statistics = new MATCH_STATS;
        statistics->result.home_team = server.sides[1];
        statistics->result.away_team = server.sides[0];
        server.add_replay_session(new MATCH_SESSION(server, FIXTURE_ID(replay_date_key, server.sides[1]->get_index()),
                                                    server.make_handle(), statistics, 42));
    }
};

void check_session(const MATCH_SESSION *session)
{
    if (!session)
        return;
    int32_t ready = 0, counted = 0;
    const MATCH_CLIENT_LIST &clients = session->get_clients();
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        ready += clients.get(i)->ready;
        counted += clients.get(i)->counted;
    }
    fuzz::check(ready == session->ready_count, "the ready count is the clients' ready flags");
    fuzz::check(counted == session->counted_clients, "the counted clients are those joined counted");
    fuzz::check(clients.get_count() <= 3, "only the screens that asked are clients");
    fuzz::check(session->current_tick >= 0 && session->current_tick <= std::max(session->end_tick, 0),
                "steps stay within the match");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    // Gone before the statics its first matches made (the engine keeps pools of its own).
    static HARNESS &harness = *[] {
        static HARNESS *made = nullptr;
        made = new HARNESS;
        made->open_sessions();
        std::atexit([] { delete made; });
        return made;
    }();
    harness.open_sessions();
    harness.server.take_replies();

    fuzz::BYTES_STREAM input(data, size);
    // Every record takes at least its three bytes: the input bounds the walk.
    while (!input.at_end()) {
        uint8_t code = 0, who = 0, length = 0;
        if (!input.read_char(code) || !input.read_char(who) || !input.read_char(length))
            break;
        std::vector<uint8_t> body(length);
        int32_t got = 0;
        if (length > 0 && !input.read(body.data(), length, got))
            break;
        const SELECT_SCREEN_INFO &requester = harness.requesters[(who & 3) % 3];
        harness.patch_handles(code, who, requester, body, got);
        QVOS_MSG message;
        start_request(message, requester.client_key, code == 255 ? -1 : int32_t(code % 16));
        if (got > 0)
            message.write_bytes(body.data(), got);
        message.seek(0);
        harness.screens.receive_message(message, process_ids::screen_client_manager, requester.connection);
        for (const SENT_REPLY &reply : harness.server.take_replies())
            fuzz::check(reply.code != latest_scores_replies::stored_match || reply.connection == -1,
                        "a stored match goes only to the local screen");
        for (int32_t i = 0; i < harness.server.get_live_sessions().get_count(); ++i)
            check_session(harness.server.get_live_sessions().get(i));
        for (int32_t i = 0; i < harness.server.get_replay_sessions().get_count(); ++i)
            check_session(harness.server.get_replay_sessions().get(i));
        fuzz::check(harness.server.get_session_count() <= 1, "only the seeded fixture opens a session");
        fuzz::check(harness.server.get_replay_sessions().get_count() <= 1, "no request adds replay sessions");
    }
    return 0;
}
