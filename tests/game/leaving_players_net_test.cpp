// Players of a console server who leave: clients over loopback that each send one request
// of the game's screen and close at once, beside a player who stays. The replies that
// register a window meet a closed socket, and the news that the link has ended makes the
// game and the match server send again to every window, the dead one too.
#include "game_fixture.h"

#include "game/screen_factory.h"
#include "game/shared_screen_state.h"
#include "match/match_server_game.h"
#include "screen_framework/screen_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using game_fixture::window_key;

namespace {

constexpr uint32_t game_screen = 6;

class NetLeavingPlayers : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start();
        screens.set_screen_factory(create_screen);
        set_client_tracking(true);
        port = loopback::find_free_port();
        ASSERT_TRUE(kernel->listen(port));
    }

    // The game screen's request for the competition list, as a client window sends it.
    static std::vector<uint8_t> request(uint32_t window)
    {
        QVOS_MSG message;
        message.write_unsigned_long(window);
        message.write_unsigned_long(1);
        message.write_unsigned_long(game_screen);
        message.write_long(game_request_codes::competition_data);
        message.write_header(process_ids::screen_client_manager, process_ids::screen_server);
        const uint8_t *bytes = message.get_header();
        return std::vector<uint8_t>(bytes, bytes + QVOS_MSG::kernel_header_length + message.get_length());
    }

    int join(uint32_t window)
    {
        const int peer = host::open_stream_connection(loopback::address, port, 0);
        const std::vector<uint8_t> bytes = request(window);
        if (peer != host::NO_SOCKET && !loopback::write_all(peer, bytes.data(), static_cast<int32_t>(bytes.size()))) {
            host::close_socket(peer);
            return host::NO_SOCKET;
        }
        return peer;
    }

    int count_open_slots() const
    {
        int open = 0;
        for (int16_t slot = 0; slot < KERNEL::message_slots; ++slot)
            open += kernel->is_open(slot) ? 1 : 0;
        return open;
    }

    // Takes what has come for the staying player; false once his connection has ended.
    bool drain(int peer, std::vector<uint8_t> &arrived)
    {
        uint8_t buffer[4096];
        for (;;) {
            const int32_t received = host::receive_bytes(peer, buffer, sizeof(buffer));
            if (received == host::SOCKET_WOULD_BLOCK)
                return true;
            if (received <= 0)
                return false;
            arrived.insert(arrived.end(), buffer, buffer + received);
        }
    }

    // The reply codes of whole messages, read off the front of the bytes.
    static std::vector<int32_t> reply_codes(std::vector<uint8_t> &arrived)
    {
        std::vector<int32_t> codes;
        size_t at = 0;
        while (arrived.size() - at >= QVOS_MSG::kernel_header_length) {
            const uint32_t length = MESSAGE::get_announced_length(&arrived[at]);
            if (arrived.size() - at < QVOS_MSG::kernel_header_length + length)
                break;
            if (length >= 16) {
                const uint8_t *code = &arrived[at + QVOS_MSG::kernel_header_length + 12];
                codes.push_back(static_cast<int32_t>(code[0] | code[1] << 8 | code[2] << 16 |
                                                     static_cast<uint32_t>(code[3]) << 24));
            }
            at += QVOS_MSG::kernel_header_length + length;
        }
        arrived.erase(arrived.begin(), arrived.begin() + static_cast<std::ptrdiff_t>(at));
        return codes;
    }

    uint16_t port = 0;
    SCREEN_SERVER screens;
    MATCH_SERVER_GAME matches;
};

} // namespace

TEST_F(NetLeavingPlayers, ClientsThatAskAndCloseLeaveTheServerAndTheStayingPlayer)
{
    const int staying = join(1);
    ASSERT_NE(staying, host::NO_SOCKET);
    std::vector<uint8_t> arrived;
    ASSERT_TRUE(loopback::retry([&] {
        kernel->tick();
        return game.get_window_count() == 1 && drain(staying, arrived) && !reply_codes(arrived).empty();
    }));
    const int16_t staying_connection = game.get_window(0)->get_client_number();

    for (int leaving : {2, 50}) {
        // Each asks and closes before the server has read a byte of it.
        for (int i = 0; i < leaving; ++i) {
            const int peer = join(static_cast<uint32_t>(100 + i));
            ASSERT_NE(peer, host::NO_SOCKET) << leaving;
            host::close_socket(peer);
        }
        int passes = 0;
        bool connected = true;
        int game_states = 0;
        // Every one is taken, answered and let go; the staying player hears of each.
        ASSERT_TRUE(loopback::retry([&] {
            for (int i = 0; i < 20; ++i, ++passes) {
                kernel->tick();
                game.tick();
                connected = connected && drain(staying, arrived);
                for (int32_t code : reply_codes(arrived))
                    game_states += code == game_server_codes::game_state ? 1 : 0;
            }
            return !connected || (passes > 2 * leaving && game.get_window_count() == 1 && count_open_slots() == 1);
        })) << leaving;
        ASSERT_TRUE(connected) << leaving;
        // Each was served a window before its socket was found closed.
        EXPECT_GE(game_states, leaving) << leaving;
        EXPECT_EQ(game.get_window_count(), 1) << leaving;
        EXPECT_NE(game.find_window(window_key(staying_connection, 1)), nullptr) << leaving;
        for (int16_t slot = 0; slot < KERNEL::message_slots; ++slot)
            EXPECT_EQ(kernel->is_open(slot), slot == staying_connection) << leaving << " slot " << slot;

        // He is still served.
        const std::vector<uint8_t> again = request(1);
        ASSERT_TRUE(loopback::write_all(staying, again.data(), static_cast<int32_t>(again.size())));
        std::vector<int32_t> codes;
        ASSERT_TRUE(loopback::retry([&] {
            kernel->tick();
            connected = connected && drain(staying, arrived);
            for (int32_t code : reply_codes(arrived))
                codes.push_back(code);
            return !connected || std::find(codes.begin(), codes.end(), game_server_codes::competition_list) !=
                                     codes.end();
        })) << leaving;
        EXPECT_TRUE(connected) << leaving;
    }
    host::close_socket(staying);
}
