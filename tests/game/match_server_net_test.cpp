// A remote match screen over loopback: it joins a live session through the game's screen
// factory, builds its own copy of the match from the start message, plays it along each
// step it is sent, and ends with the result the session's advance play found.
#include "../kernel/kernel_fixture.h"
#include "../match/match_server_world.h"

#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "game/screen_factory.h"
#include "match/match_key_incident.h"
#include "match/match_server_game.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t client_key = 31;

struct ARRIVED
{
    int32_t code = 0;
    std::vector<uint8_t> body;
};

class MatchServerNet : public kernel_fixture::KERNEL_TEST
{
protected:
    void SetUp() override
    {
        KERNEL_TEST::SetUp();
        ASSERT_TRUE(server.world.templates_written);
        server.deliver = true;
        SCREEN_GEOMETRY geometry;
        geometry.design_width = 1024;
        geometry.design_height = 768;
        // The game's own factory, which hands the match screen's requests to the server.
        kernel = new KERNEL(application_name, 0, geometry, create_screen, GAME_DISCOVERY::no_discovery_port);
    }
    void TearDown() override
    {
        if (peer != host::NO_SOCKET)
            host::close_socket(peer);
        KERNEL_TEST::TearDown();
    }

    bool send(int32_t code, const std::function<void(MESSAGE &)> &write)
    {
        QVOS_MSG message;
        start_request(message, client_key, code);
        write(message);
        message.write_header(process_ids::screen_client_manager, process_ids::screen_server);
        return loopback::write_all(peer, message.get_header(), QVOS_MSG::kernel_header_length + message.get_length());
    }

    std::vector<ARRIVED> take()
    {
        std::vector<ARRIVED> arrived;
        while (host::wait_until_readable(peer, 0)) {
            uint8_t header[QVOS_MSG::kernel_header_length];
            if (!loopback::read_exactly(peer, header, sizeof(header)))
                break;
            const uint32_t length = MESSAGE::get_announced_length(header);
            if (length < 16 || length > MESSAGE::max_received_length)
                break;
            ARRIVED one;
            one.body = loopback::read_bytes(peer, static_cast<int32_t>(length));
            if (one.body.size() != length)
                break;
            QVOS_MSG message;
            message.write_bytes(one.body.data(), static_cast<int32_t>(length));
            message.seek(12);
            message.read_long(one.code);
            one.body.erase(one.body.begin(), one.body.begin() + 16);
            arrived.push_back(std::move(one));
        }
        return arrived;
    }

    SEEDED_MATCH_SERVER server;
    SCREEN_SERVER screens;
    int peer = host::NO_SOCKET;
};

TEST_F(MatchServerNet, ARemoteScreenWatchesTheWholeMatchAndEndsWithItsResult)
{
    int16_t slot = -1;
    peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);
    ASSERT_GE(slot, 0);

    ASSERT_TRUE(send(match_requests::join, [&](MESSAGE &m) { server.fixture.pack(m); }));
    std::unique_ptr<MATCH> copy;
    uint32_t session = 0, client = 0;
    int32_t steps = 0, breaks = 0;
    bool ended = false;
    const auto answer = [&](const ARRIVED &arrived) {
        QVOS_MSG body;
        if (!arrived.body.empty())
            body.write_bytes(arrived.body.data(), static_cast<int32_t>(arrived.body.size()));
        body.seek(0);
        if (arrived.code == match_replies::session_start) {
            MATCH_SESSION_START head;
            ASSERT_TRUE(head.read(body));
            ASSERT_EQ(head.has_match, 1);
            EXPECT_EQ(head.counted_clients, 1);
            session = head.session;
            client = head.client;
            int32_t zero = -1;
            ASSERT_TRUE(body.read_long(zero));
            EXPECT_EQ(zero, 0);
            // The packed match runs to the stored match number, which ends the body.
            const int32_t packed = body.get_length() - body.tell() - 4;
            ASSERT_GT(packed, 0);
            std::vector<uint8_t> bytes(static_cast<size_t>(packed));
            ASSERT_TRUE(body.read_bytes(bytes.data(), packed));
            QVOS_MSG start;
            start.write_bytes(bytes.data(), packed);
            start.seek(0);
            copy = std::make_unique<MATCH>();
            ASSERT_TRUE(copy->unpack(start));
            copy->prepare_kick_off(0, true);
            send(match_requests::client_state, [&](MESSAGE &m) {
                m.write_unsigned_long(session);
                m.write_unsigned_long(client);
                m.write_unsigned_long(client_states::play);
            });
            send(match_requests::ready, [&](MESSAGE &m) {
                m.write_unsigned_long(session);
                m.write_unsigned_long(client);
                m.write_char(0);
                m.write_long(0);
                m.write_long(0);
            });
        } else if (arrived.code == match_replies::step) {
            MATCH_KEY_INCIDENT incident;
            MATCH_STEP_MESSAGE step;
            ASSERT_TRUE(step.read(body, incident));
            ASSERT_NE(copy, nullptr);
            ++steps;
            if (step.target_tick > copy->now)
                copy->run(run_modes::run_through, 0, 0, 0, step.target_tick);
            send(match_requests::ready, [&](MESSAGE &m) {
                m.write_unsigned_long(session);
                m.write_unsigned_long(client);
                m.write_char(0);
                m.write_long(copy->now);
                m.write_long(0);
            });
        } else if (arrived.code == match_replies::state) {
            MATCH_STATE_MESSAGE state;
            ASSERT_TRUE(state.read(body));
            if (state.stop_kind == stop_kinds::break_in_play) {
                ++breaks;
                send(match_requests::client_state, [&](MESSAGE &m) {
                    m.write_unsigned_long(session);
                    m.write_unsigned_long(client);
                    m.write_unsigned_long(client_states::play);
                });
            }
            ended = ended || state.stop_kind == stop_kinds::match_end;
        }
    };
    // The session's last step follows its end message. A whole match is played on both
    // sides, so the bound counts rounds of the loop rather than the clock, which a loaded
    // machine running the sanitizers would outrun.
    int32_t after_end = 0;
    bool finished = false;
    for (int32_t round = 0; round < 20000 && !finished; ++round) {
        for (int32_t pass = 0; pass < 50 && !finished; ++pass) {
            kernel->tick();
            for (const ARRIVED &arrived : take())
                answer(arrived);
            finished = ended && ++after_end > 20;
        }
        if (!finished)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(finished);
    ASSERT_TRUE(ended);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(server.results.size(), 1u);
    EXPECT_GT(steps, 20);
    EXPECT_GT(breaks, 0);
    EXPECT_EQ(server.finished, 1);
    // The screen's copy, stepped along, is the match the session played in advance.
    EXPECT_TRUE(copy->state_flags & match_states::finished);
    EXPECT_EQ(copy->now, server.results[0].last_tick);
    EXPECT_EQ(copy->stats->result.home.goals, server.results[0].home_goals);
    EXPECT_EQ(copy->stats->result.away.goals, server.results[0].away_goals);
    EXPECT_EQ(copy->get_event_handler()->get_count(), server.results[0].events);

    // Once the connection closes its client is gone.
    kernel->disconnect(slot);
    ASSERT_EQ(server.get_session_count(), 1);
    EXPECT_EQ(server.get_live_sessions().get(0)->get_clients().get_count(), 0);
}

// The latest-scores screen's requests over loopback, through the game's factory: the day's
// scores (0x16), a replay (0x19), a stage's scores (0x1b) and its table (0x1a) arrive as
// the server wrote them, and a table asked of a stage the competition does not keep gets
// nothing.
TEST_F(MatchServerNet, ARemoteLatestScoresScreenGetsItsRepliesByteForByte)
{
    int16_t slot = -1;
    peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);

    // The league's first stage is a league of the two sides.
    ARRAY<TEAM *, int16_t> both;
    both.add(server.sides[0]);
    both.add(server.sides[1]);
    auto *league = new LEAGUE_STAGE(0, both, nullptr);
    ASSERT_TRUE(server.world.league->add_stage(league, false));
    DEL_STEP_ARRAY<FIXTURE *, int16_t, 100> day;
    day.add(new FIXTURE(
        MATCH_WORLD::make_fixture(server.world.league, server.sides[0], server.sides[1], server.grounds[0])));
    day.get(0)->stage_index = 0;
    ARRAY<ACTUAL_COMP *, int16_t> comps;
    comps.add(server.world.league);
    server.build_latest_scores(day, comps);
    MATCH_STATS played;
    played.result.competition = server.world.league;
    played.result.home_team = server.sides[0];
    played.add_incident(0, 3, 1, 12, 700, -1, -1);
    played.add_incident(1, 5, 1, 95, 5700, -1, -1);
    server.add_final_score(played);

    // A latest-scores request: the head as the screen sends it, then the body.
    const auto send_scores = [&](int32_t code, const std::function<void(MESSAGE &)> &write) {
        QVOS_MSG message;
        message.write_unsigned_long(client_key);
        message.write_unsigned_long(1);
        message.write_unsigned_long(MATCH_SERVER::latest_scores_screen_id);
        message.write_long(code);
        write(message);
        message.write_header(process_ids::screen_client_manager, process_ids::screen_server);
        return loopback::write_all(peer, message.get_header(), QVOS_MSG::kernel_header_length + message.get_length());
    };
    const auto arrive = [&](size_t count) {
        std::vector<ARRIVED> arrived;
        loopback::retry([&] {
            for (int32_t pass = 0; pass < 50 && arrived.size() < count; ++pass) {
                kernel->tick();
                for (ARRIVED &one : take())
                    arrived.push_back(std::move(one));
            }
            return arrived.size() >= count;
        });
        return arrived;
    };
    const auto write_comp = [&](MESSAGE &m, const COMP *comp) { EXPECT_TRUE(get_database()->write_comp_reference(comp, m)); };

    ASSERT_TRUE(send_scores(match_requests::latest_scores, [&](MESSAGE &m) {
        m.write_long(-1);
        write_comp(m, server.world.league);
        write_comp(m, nullptr);
        m.write_char(1);
        m.write_short(0);
        m.write_short(0);
    }));
    ASSERT_TRUE(send_scores(match_requests::replay, [&](MESSAGE &m) { server.fixture.pack(m); }));
    ASSERT_TRUE(send_scores(match_requests::stage_scores, [&](MESSAGE &m) {
        m.write_long(6000);
        m.write_char(0);
        m.write_long(-1);
        write_comp(m, server.world.league);
        m.write_char(day.get(0)->stage_index);
        m.write_char(day.get(0)->group_index);
    }));
    // A table of a stage the competition does not keep: no reply at all.
    ASSERT_TRUE(send_scores(match_requests::stage_scores, [&](MESSAGE &m) {
        m.write_long(6000);
        m.write_char(1);
        m.write_long(-1);
        write_comp(m, server.world.league);
        m.write_char(9);
        m.write_char(9);
    }));
    // The league stage's table, then its scores.
    ASSERT_TRUE(send_scores(match_requests::stage_scores, [&](MESSAGE &m) {
        m.write_long(6000);
        m.write_char(1);
        m.write_long(-1);
        write_comp(m, server.world.league);
        m.write_char(0);
        m.write_char(255);
    }));
    const std::vector<ARRIVED> arrived = arrive(5);
    const std::vector<SENT_REPLY> written = server.take_replies();
    ASSERT_EQ(arrived.size(), 5u);
    ASSERT_EQ(written.size(), 5u);
    const int32_t codes[] = {latest_scores_replies::latest_scores, latest_scores_replies::replay,
                             latest_scores_replies::stage_scores, latest_scores_replies::stage_table,
                             latest_scores_replies::stage_scores};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(arrived[i].code, codes[i]);
        EXPECT_EQ(written[i].code, codes[i]);
        EXPECT_EQ(arrived[i].body, written[i].body) << i;
    }
    // The replay: none for a fixture the calendar holds no result of.
    EXPECT_EQ(arrived[1].body, std::vector<uint8_t>{0});
    // The stage's scores at tick 6000: 1-0 by minute 90, 1-1 in all.
    QVOS_MSG stage;
    stage.write_bytes(arrived[2].body.data(), static_cast<int32_t>(arrived[2].body.size()));
    stage.seek(0);
    int32_t tick = 0;
    TEAM_BASE *home = nullptr;
    TEAM_BASE *away = nullptr;
    uint8_t goals[4] = {};
    ASSERT_TRUE(stage.read_long(tick));
    EXPECT_EQ(tick, 6000);
    ASSERT_TRUE(get_database()->read_team_reference(home, stage));
    ASSERT_TRUE(get_database()->read_team_reference(away, stage));
    for (uint8_t &value : goals)
        ASSERT_TRUE(stage.read_char(value));
    EXPECT_EQ(home, server.sides[0]);
    EXPECT_EQ(away, server.sides[1]);
    EXPECT_EQ(std::vector<uint8_t>(goals, goals + 4), (std::vector<uint8_t>{1, 0, 1, 1}));
    ASSERT_TRUE(get_database()->read_team_reference(home, stage));
    EXPECT_EQ(home, nullptr);
    EXPECT_TRUE(stage.at_end());
    EXPECT_EQ(arrived[4].body, arrived[2].body);

    // The table reads back on the screen's side as the stage keeps it: its two rows.
    QVOS_MSG table;
    table.write_bytes(arrived[3].body.data(), static_cast<int32_t>(arrived[3].body.size()));
    table.seek(0);
    ARRAY<TEAM *, int16_t> none;
    LEAGUE_STAGE shown(0, none, nullptr);
    ASSERT_TRUE(shown.unpack_table(table));
    EXPECT_TRUE(table.at_end());
    ASSERT_EQ(shown.get_team_count(), 2);
    EXPECT_EQ(shown.get_row(0)->team, server.sides[0]);
    EXPECT_EQ(shown.get_row(1)->team, server.sides[1]);
}

} // namespace
