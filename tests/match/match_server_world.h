// The game's match server over a small world: it builds one seeded league match for the
// fixture of its home side, lets a connection act for the teams it is given, and keeps every reply
// and message it would send. A screen server stands in front of it, so requests take the
// path they take in the game: the screen server records the client, then hands the
// request over.
#pragma once

#include "match_world.h"

#include "competitions/fixture_reference.h"
#include "foundation/message.h"
#include "foundation/random.h"
#include "foundation/select_screen_info.h"
#include "match/match.h"
#include "match/match_event_handler.h"
#include "match/match_key_incidents.h"
#include "match/match_protocol.h"
#include "match/match_server_game.h"
#include "match/match_session.h"
#include "match/match_stats.h"
#include "match/tactic_change.h"
#include "screen_framework/screen_server.h"

#include <map>
#include <set>
#include <vector>

#include <cstdint>

struct SENT_REPLY
{
    int16_t connection = -1;
    uint32_t client_key = 0;
    int32_t code = 0;
    // After the head.
    std::vector<uint8_t> body;

    void fill(QVOS_MSG &message) const
    {
        message.reset();
        if (!body.empty())
            message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
        message.seek(0);
    }
};

struct PLAYED_RESULT
{
    int32_t home_goals = 0;
    int32_t away_goals = 0;
    int32_t last_tick = 0;
    int32_t events = 0;
};

class SEEDED_MATCH_SERVER : public MATCH_SERVER_GAME
{
public:
    SEEDED_MATCH_SERVER()
    {
        grounds[0] = world.add_ground(world.cities[0], 170);
        grounds[1] = world.add_ground(world.cities[1], 171);
        for (int i = 0; i < 2; ++i)
            sides[i] = world.add_club_side(world.nations[0], grounds[i], 20);
        fixture = FIXTURE_ID(0x7e90a01u, sides[0]->get_index());
    }

    // The seed every match of the fixture is played from; a test that needs a match with
    // something in it picks its own before the first request.
    RANDOM_SEED seed = RANDOM_SEED(31, 77);

    // The match of the fixture: a fresh one, with the queued changes the test gives.
    MATCH *build_match() const
    {
        FIXTURE played = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
        auto *match = new MATCH;
        match->setup_from_fixture(played, seed, false, true);
        if (!match->is_usable()) {
            delete match;
            return nullptr;
        }
        return match;
    }

    MATCH *create_live_match(const FIXTURE_ID &asked) override
    {
        ++builds;
        if (refuse_builds || asked.get_team_index() != fixture.get_team_index() ||
            asked.get_date_key() != fixture.get_date_key())
            return nullptr;
        return build_match();
    }
    bool write_probe_reply(MESSAGE &) override { return true; }
    bool get_watched_fixture(const SELECT_SCREEN_INFO &request, FIXTURE_ID &watched) override
    {
        if (!watches_fixture) {
            watched = FIXTURE_ID();
            return true;
        }
        watched = fixture;
        return true;
    }
    bool may_act_for_team(const SELECT_SCREEN_INFO &request, const TEAM_BASE *team, PERSON **manager) override
    {
        if (manager)
            *manager = nullptr;
        const auto found = rights.find(request.connection);
        return found != rights.end() && found->second.count(team) > 0;
    }
    void session_finished(MATCH_SESSION *) override { ++finished; }
    void store_speed(double speed, const SELECT_SCREEN_INFO &) override { stored_speeds.push_back(speed); }
    void store_highlight_mode(uint8_t mode, const SELECT_SCREEN_INFO &) override { stored_modes.push_back(mode); }
    void add_pre_played_result(MATCH &match) override
    {
        PLAYED_RESULT result;
        result.home_goals = match.stats->result.home.goals;
        result.away_goals = match.stats->result.away.goals;
        result.last_tick = match.now;
        result.events = match.get_event_handler() ? match.get_event_handler()->get_count() : 0;
        results.push_back(result);
    }
    void send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &context) override
    {
        SENT_REPLY sent;
        sent.connection = context.connection;
        reply.seek(0);
        uint32_t serial = 0, screen = 0;
        reply.read_unsigned_long(sent.client_key);
        reply.read_unsigned_long(serial);
        reply.read_unsigned_long(screen);
        reply.read_long(sent.code);
        const int32_t head = reply.tell();
        sent.body.assign(reply.get_body() + head, reply.get_body() + reply.get_length());
        if (reply.get_length() == 16)
            sent.body.clear();
        replies.push_back(sent);
        if (deliver)
            MATCH_SERVER::send_reply(reply, context);
    }

    std::vector<SENT_REPLY> take_replies()
    {
        std::vector<SENT_REPLY> out;
        out.swap(replies);
        return out;
    }

    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
    FIXTURE_ID fixture;
    bool refuse_builds = false;
    // A join that names no fixture watches the seeded one.
    bool watches_fixture = false;
    int32_t builds = 0;
    int32_t finished = 0;
    std::vector<double> stored_speeds;
    std::vector<uint8_t> stored_modes;
    std::vector<PLAYED_RESULT> results;
    std::vector<SENT_REPLY> replies;
    std::map<int16_t, std::set<const TEAM_BASE *>> rights;
    // Replies also go out through the process that delivered the request.
    bool deliver = false;
};

// The screen server in front of the match server: every request of the match screen goes
// to the match server, as the game's screen factory hands it.
inline intptr_t forward_to_match_server(uint32_t screen_id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *request)
{
    if (mode == screen_factory_modes::server && message && request && request->request_code >= 0 &&
        (screen_id == MATCH_SERVER::match_screen_id || screen_id == MATCH_SERVER::latest_scores_screen_id))
        if (MATCH_SERVER *server = get_match_server())
            server->handle_request(*message, *request);
    return 0;
}

// A request as a client screen sends it: the head, then the body.
inline void start_request(QVOS_MSG &message, uint32_t client_key, int32_t code)
{
    message.reset();
    message.write_unsigned_long(client_key);
    message.write_unsigned_long(1);
    message.write_unsigned_long(MATCH_SERVER::match_screen_id);
    message.write_long(code);
}
