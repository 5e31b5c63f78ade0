#include "kernel/socks5.h"

#include "loopback_peer.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

BYTES bytes_of(const std::string &text)
{
    return BYTES(text.begin(), text.end());
}

BYTES joined(std::initializer_list<BYTES> parts)
{
    BYTES all;
    for (const BYTES &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A proxy that takes one connection, reads what each step expects and answers the step's
// reply, then waits for the client to close.
class FAKE_PROXY
{
public:
    struct STEP
    {
        int32_t read;
        BYTES reply;
    };

    FAKE_PROXY()
        : listener(host::open_stream_listener(loopback::address, 0, 4, 0)),
          port(host::get_local_port(listener))
    {
    }
    ~FAKE_PROXY()
    {
        finish();
        host::close_socket(listener);
    }

    void run(std::vector<STEP> steps, uint32_t accept_wait = loopback::wait_limit)
    {
        thread = std::thread([this, steps, accept_wait] {
            const int socket = loopback::accept_waiting(listener, accept_wait);
            accepted = socket != host::NO_SOCKET;
            if (!accepted)
                return;
            for (const STEP &step : steps) {
                const BYTES got = loopback::read_bytes(socket, step.read);
                received.insert(received.end(), got.begin(), got.end());
                if (got.empty())
                    break;
                if (!step.reply.empty())
                    loopback::write_all(socket, step.reply.data(), static_cast<int32_t>(step.reply.size()));
            }
            closed_by_client = loopback::sees_close(socket);
            host::close_socket(socket);
        });
    }
    void finish()
    {
        if (thread.joinable())
            thread.join();
    }

    int listener;
    uint16_t port;
    BYTES received;
    bool accepted = false;
    bool closed_by_client = false;

private:
    std::thread thread;
};

class NetSocks5 : public testing::Test
{
protected:
    void SetUp() override
    {
        host::clear_manual_ticks();
        TCPIP::set_stall_limit(2000);
    }
    void TearDown() override
    {
        TCPIP::set_stall_limit(15000);
        NETWORK::set_proxy("", 0, "", "");
    }
};

} // namespace

TEST_F(NetSocks5, ConnectsThroughTheProxyAndHandsTheConnectionOver)
{
    const BYTES ipv6_reply = joined({{5, 0, 0, 4}, BYTES(16, 0xAB), {0x1F, 0x90}});
    const std::string long_name(255, 'n');
    const struct
    {
        const char *user;
        const char *password;
        std::string host;
        uint16_t port;
        BYTES login;   // what the proxy should read after the greeting; empty without login
        BYTES request; // the CONNECT request
        BYTES reply;   // the proxy's answer to it
    } cases[] = {
        {"",
         "",
         "10.1.2.3",
         0x1F2E,
         {},
         {5, 1, 0, 1, 10, 1, 2, 3, 0x1F, 0x2E},
         {5, 0, 0, 1, 1, 2, 3, 4, 0, 80}},
        {"alice", "secret", "game.example", 0x1234,
         joined({{1, 5}, bytes_of("alice"), {6}, bytes_of("secret")}),
         joined({{5, 1, 0, 3, 12}, bytes_of("game.example"), {0x12, 0x34}}),
         joined({{5, 0, 0, 3, 5}, bytes_of("relay"), {0x12, 0x34}})},
        {"", "", "10.1.2.3", 0x0102, {}, {5, 1, 0, 1, 10, 1, 2, 3, 1, 2}, ipv6_reply},
        {"",
         "",
         long_name,
         0x0102,
         {},
         joined({{5, 1, 0, 3, 255}, bytes_of(long_name), {1, 2}}),
         {5, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host.substr(0, 20));
        NETWORK network(201, 1, 1, 2048);
        FAKE_PROXY proxy;
        NETWORK::set_proxy("127.0.0.1", proxy.port, c.user, c.password);
        const bool login = !c.login.empty();
        const BYTES greeting = login ? BYTES{5, 2, 0, 2} : BYTES{5, 1, 0};
        std::vector<FAKE_PROXY::STEP> steps{
            {static_cast<int32_t>(greeting.size()), {5, uint8_t(login ? 2 : 0)}}};
        if (login)
            steps.push_back({static_cast<int32_t>(c.login.size()), {1, 0}});
        // The game's first bytes follow the reply at once: they must not be taken as part of it.
        steps.push_back({static_cast<int32_t>(c.request.size()), joined({c.reply, bytes_of("GAME")})});
        proxy.run(steps);

        const int16_t slot = network.connect(c.host.c_str(), c.port, true);
        ASSERT_EQ(slot, 0);
        char buffer[4] = {};
        int32_t got = 0;
        EXPECT_TRUE(loopback::retry([&] { return (got = network.receive_exactly(slot, buffer, 4)) != 0; }));
        EXPECT_EQ(got, 4);
        EXPECT_EQ(std::string(buffer, 4), "GAME");
        network.close(slot);
        proxy.finish();
        EXPECT_EQ(proxy.received, joined({greeting, c.login, c.request}));
    }
}

TEST_F(NetSocks5, RefusalsAnswerMinusOneAndCloseTheConnection)
{
    const struct
    {
        const char *what;
        const char *user;
        std::vector<FAKE_PROXY::STEP> steps;
    } cases[] = {
        {"no acceptable method", "", {{3, {5, 0xFF}}}},
        {"login refused", "u", {{4, {5, 2}}, {5, {1, 1}}}},
        {"connect refused", "", {{3, {5, 0}}, {10, {5, 5, 0, 1, 0, 0, 0, 0, 0, 0}}}},
        {"unknown address type", "", {{3, {5, 0}}, {10, {5, 0, 0, 9, 0}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        NETWORK network(201, 1, 1, 2048);
        FAKE_PROXY proxy;
        NETWORK::set_proxy("127.0.0.1", proxy.port, c.user, "p");
        proxy.run(c.steps);
        EXPECT_EQ(network.connect("10.1.2.3", 80, true), -1);
        proxy.finish();
        EXPECT_TRUE(proxy.closed_by_client);
        EXPECT_FALSE(network.is_open(0));
    }
}

TEST_F(NetSocks5, OverlongNamesAreRefusedBeforeAnythingIsSent)
{
    const std::string too_long(256, 'x');
    const struct
    {
        std::string user;
        std::string password;
        std::string host;
    } cases[] = {{too_long, "p", "10.1.2.3"}, {"u", too_long, "10.1.2.3"}, {"", "", too_long}};
    for (const auto &c : cases) {
        NETWORK network(201, 1, 1, 2048);
        FAKE_PROXY proxy;
        NETWORK::set_proxy("127.0.0.1", proxy.port, c.user.c_str(), c.password.c_str());
        proxy.run({{3, {5, 0}}}, 200);
        EXPECT_EQ(network.connect(c.host.c_str(), 80, true), -1);
        proxy.finish();
        EXPECT_FALSE(proxy.accepted);
    }
}

TEST_F(NetSocks5, WithoutAProxyHostTheConnectionIsDirect)
{
    NETWORK network(201, 1, 1, 2048);
    const int listener = host::open_stream_listener(loopback::address, 0, 4, 0);
    const int16_t slot = network.connect("127.0.0.1", host::get_local_port(listener), true);
    EXPECT_EQ(slot, 0);
    const int peer = loopback::accept_waiting(listener);
    ASSERT_NE(peer, host::NO_SOCKET);
    EXPECT_FALSE(host::wait_until_readable(peer, 100)) << "no greeting on a direct connection";
    host::close_socket(peer);
    host::close_socket(listener);
}

TEST_F(NetSocks5, UdpAssociationRelaysDatagramsBothWays)
{
    // The relay address as the proxy gives it: dotted, as 0.0.0.0 (the proxy's own
    // address) and as a name.
    const BYTES relay_addresses[] = {
        {1, 127, 0, 0, 1}, {1, 0, 0, 0, 0}, joined({{3, 9}, bytes_of("localhost")})};
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        NETWORK network(201, 1, 1, 2048);
        FAKE_PROXY proxy;
        NETWORK::set_proxy("127.0.0.1", proxy.port, "", "");
        const int relay = host::open_datagram_socket(loopback::address, 0, 0);
        const uint16_t relay_port = host::get_local_port(relay);
        const int destination = host::open_datagram_socket(loopback::address, 0, 0);
        const uint16_t destination_port = host::get_local_port(destination);
        const uint16_t local = loopback::find_free_port(true);

        const BYTES reply =
            joined({{5, 0, 0}, relay_addresses[variant], {uint8_t(relay_port >> 8), uint8_t(relay_port)}});
        proxy.run({{3, {5, 0}}, {10, reply}});
        ASSERT_TRUE(network.open_datagram(local, true));
        EXPECT_TRUE(network.open_datagram(local, true));
        EXPECT_FALSE(host::wait_until_readable(proxy.listener, 100)) << "one association per port";

        // Out: wrapped to the relay only, never also straight to the destination.
        network.send_datagram(local, "ping", 4, "127.0.0.1", destination_port);
        uint32_t sender = 0;
        uint16_t sender_port = 0;
        EXPECT_EQ(
            loopback::read_datagram(relay, sender, sender_port),
            joined({{0, 0, 0, 1, 127, 0, 0, 1, uint8_t(destination_port >> 8), uint8_t(destination_port)},
                    bytes_of("ping")}));
        EXPECT_EQ(sender_port, local);
        EXPECT_TRUE(loopback::read_datagram(destination, sender, sender_port, 100).empty());

        // The relay header and the datagram share the request buffer: 10 + 1164 bytes fit.
        BYTES large(1165, 7);
        network.send_datagram(local, large.data(), 1165, "127.0.0.1", destination_port);
        EXPECT_TRUE(loopback::read_datagram(relay, sender, sender_port, 100).empty());
        network.send_datagram(local, large.data(), 1164, "127.0.0.1", destination_port);
        EXPECT_EQ(loopback::read_datagram(relay, sender, sender_port).size(), 1174u);

        // In: unwrapped, with the sender the relay names; others pass as they came.
        const BYTES wrapped = joined({{0, 0, 0, 1, 10, 1, 2, 3, 0x23, 0x45}, bytes_of("pong")});
        ASSERT_TRUE(
            host::send_datagram_to(relay, wrapped.data(), int32_t(wrapped.size()), loopback::address, local));
        char buffer[64] = {};
        RAW_STRING address;
        uint16_t port = 0;
        uint16_t local_port = 0;
        int32_t length = 0;
        EXPECT_TRUE(loopback::retry(
            [&] { return (length = network.receive_datagram(buffer, 64, address, port, local_port)) != 0; }));
        EXPECT_EQ(length, 4);
        EXPECT_EQ(std::string(buffer, 4), "pong");
        EXPECT_STREQ(address.get_text(), "10.1.2.3");
        EXPECT_EQ(port, 0x2345);
        EXPECT_EQ(local_port, local);
        ASSERT_TRUE(host::send_datagram_to(destination, "raw", 3, loopback::address, local));
        EXPECT_TRUE(loopback::retry(
            [&] { return (length = network.receive_datagram(buffer, 64, address, port, local_port)) != 0; }));
        EXPECT_EQ(std::string(buffer, 3), "raw");
        EXPECT_EQ(port, destination_port);

        // Closing the port (or every port) ends the association and its control connection.
        network.close_datagram(variant == 1 ? 0 : local);
        proxy.finish();
        EXPECT_EQ(proxy.received, (BYTES{5, 1, 0, 5, 3, 0, 1, 0, 0, 0, 0, 0, 0}));
        EXPECT_TRUE(proxy.closed_by_client);
        EXPECT_FALSE(network.is_open(200));
        host::close_socket(relay);
        host::close_socket(destination);
    }
}

TEST_F(NetSocks5, RefusedAssociationLeavesNothingOpen)
{
    NETWORK network(201, 1, 1, 2048);
    FAKE_PROXY proxy;
    NETWORK::set_proxy("127.0.0.1", proxy.port, "", "");
    proxy.run({{3, {5, 0}}, {10, {5, 1, 0, 1, 0, 0, 0, 0, 0, 0}}});
    const uint16_t local = loopback::find_free_port(true);
    EXPECT_FALSE(network.open_datagram(local, true));
    proxy.finish();
    EXPECT_TRUE(proxy.closed_by_client);
    // The port is free: nothing holds it.
    const int probe = host::open_datagram_socket(loopback::address, local, 0);
    EXPECT_NE(probe, host::NO_SOCKET);
    host::close_socket(probe);
}

TEST_F(NetSocks5, AssociationControlTakesTheKeptSlot)
{
    // Every slot for messages is busy; the association still gets the last one.
    NETWORK network(3, 1, 1, 2048);
    const int listener = host::open_stream_listener(loopback::address, 0, 4, 0);
    const uint16_t port = host::get_local_port(listener);
    ASSERT_EQ(network.connect("127.0.0.1", port, false), 0);
    ASSERT_EQ(network.connect("127.0.0.1", port, false), 1);
    FAKE_PROXY proxy;
    NETWORK::set_proxy("127.0.0.1", proxy.port, "", "");
    EXPECT_EQ(network.connect("127.0.0.1", port, true), -1);
    proxy.run({{3, {5, 0}}, {10, {5, 0, 0, 1, 127, 0, 0, 1, 0, 9}}});
    EXPECT_TRUE(network.open_datagram(loopback::find_free_port(true), true));
    EXPECT_TRUE(network.is_open(2));
    network.close_datagram(0);
    proxy.finish();
    host::close_socket(listener);
}
