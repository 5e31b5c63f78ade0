#include "kernel/socket.h"

#include "foundation/raw_string.h"
#include "loopback_peer.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<uint32_t> no_local_addresses()
{
    return {};
}

// Two addresses of their own (one given twice) and the loopback address, all on this machine.
std::vector<uint32_t> two_local_addresses()
{
    return {0x0200007F, 0x0300007F, 0x0200007F, 0x0100007F};
}

// The network tests keep to the loopback interface and give up within a few seconds.
class NetSocket : public testing::Test
{
protected:
    void SetUp() override
    {
        host::clear_manual_ticks();
        host::set_local_address_lister(no_local_addresses);
        TCPIP::set_stall_limit(2000);
    }
    void TearDown() override
    {
        host::clear_manual_ticks();
        host::set_local_address_lister(nullptr);
        TCPIP::set_stall_limit(15000);
    }
};

// A connection from a fresh TCPIP to a listener of the test; the test holds the far end.
struct CONNECTED_PAIR
{
    int listener = host::NO_SOCKET;
    int peer = host::NO_SOCKET;
    int16_t slot = -1;

    explicit CONNECTED_PAIR(TCPIP &tcp)
    {
        listener = host::open_stream_listener(loopback::address, 0, 4, 0);
        slot = tcp.connect("127.0.0.1", host::get_local_port(listener));
        peer = loopback::accept_waiting(listener);
    }
    ~CONNECTED_PAIR()
    {
        host::close_socket(peer);
        host::close_socket(listener);
    }
};

} // namespace

TEST(SocketAddress, ParsesDottedTextsOnly)
{
    const struct
    {
        const char *text;
        uint32_t address;
    } cases[] = {
        {"10.1.2.3", 0x0302010A},
        {"192.168.0.1", 0x0100A8C0},
        {"255.255.255.255", 0xFFFFFFFF},
        {"10.1", 0x0000010A}, // missing numbers count as 0
        {"", 0},
        {"localhost", 0},
        {"3com.example", 0}, // a host name that begins with digits
        {"10.1.2.3x", 0},
        {"256.1.1.1", 0},
        {"1.2.3.4.5", 0},
        {"1..2.3", 0},
        {"-1.2.3.4", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parse_address(c.text), c.address) << c.text;

    RAW_STRING text;
    format_address(0x0302010A, text);
    EXPECT_STREQ(text.get_text(), "10.1.2.3");
    format_address(0xFFFFFFFF, text);
    EXPECT_STREQ(text.get_text(), "255.255.255.255");
    EXPECT_EQ(parse_address(text), 0xFFFFFFFFu);
}

TEST_F(NetSocket, AcceptKeepsTheLastSlotAndClosesWhatDoesNotFit)
{
    TCPIP tcp(201, 1, 1, 2048);
    const uint16_t port = loopback::find_free_port();
    ASSERT_TRUE(tcp.listen(port));

    std::vector<int> clients;
    int16_t slot = -1;
    uint16_t accepted_port = 0;
    for (int16_t i = 0; i < 200; ++i) {
        clients.push_back(host::open_stream_connection(loopback::address, port, 0));
        ASSERT_NE(clients.back(), host::NO_SOCKET);
        ASSERT_TRUE(loopback::retry([&] { return tcp.accept(slot, accepted_port); })) << i;
        EXPECT_EQ(slot, i);
        EXPECT_EQ(accepted_port, port);
    }

    // Slots 0-199 are busy: a further connection is taken and closed again.
    const int extra = host::open_stream_connection(loopback::address, port, 0);
    ASSERT_NE(extra, host::NO_SOCKET);
    bool placed = false;
    EXPECT_TRUE(loopback::retry([&] {
        placed = placed || tcp.accept(slot, accepted_port);
        return host::wait_until_readable(extra, 0);
    }));
    EXPECT_FALSE(placed);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(accepted_port, 0);
    EXPECT_TRUE(loopback::sees_close(extra));
    EXPECT_FALSE(tcp.is_open(200));

    // The last slot is kept for a relay's control connection, which the message reader
    // does not need to see; a connection for messages never lands there.
    EXPECT_EQ(tcp.connect("127.0.0.1", port), -1);
    EXPECT_EQ(tcp.connect_control("127.0.0.1", port), 200);
    EXPECT_TRUE(tcp.is_open(200));

    host::close_socket(extra);
    for (int client : clients)
        host::close_socket(client);
}

TEST_F(NetSocket, ReceiveAnswersWouldBlockThenPeerCloseThenBadSlot)
{
    TCPIP tcp(4, 1, 1, 2048);
    CONNECTED_PAIR pair(tcp);
    ASSERT_EQ(pair.slot, 0);
    ASSERT_NE(pair.peer, host::NO_SOCKET);

    char buffer[16] = {};
    EXPECT_EQ(tcp.receive(pair.slot, buffer, sizeof(buffer)), 0);
    EXPECT_EQ(tcp.receive_exactly(pair.slot, buffer, 4), 0);

    ASSERT_TRUE(loopback::write_all(pair.peer, "abc", 3));
    int32_t received = 0;
    ASSERT_TRUE(
        loopback::retry([&] { return (received = tcp.receive(pair.slot, buffer, sizeof(buffer))) != 0; }));
    EXPECT_EQ(received, 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");

    host::close_socket(pair.peer);
    pair.peer = host::NO_SOCKET;
    ASSERT_TRUE(
        loopback::retry([&] { return (received = tcp.receive(pair.slot, buffer, sizeof(buffer))) != 0; }));
    EXPECT_EQ(received, -2);
    EXPECT_FALSE(tcp.is_open(pair.slot));
    EXPECT_EQ(tcp.receive(pair.slot, buffer, sizeof(buffer)), -1);
    EXPECT_EQ(tcp.send(pair.slot, "x", 1), -1);
}

TEST_F(NetSocket, BadArgumentsChangeNothing)
{
    TCPIP tcp(4, 1, 1, 2048);
    CONNECTED_PAIR pair(tcp);
    ASSERT_EQ(pair.slot, 0);
    char buffer[4];
    const struct
    {
        int16_t slot;
        bool bytes;
        int32_t length;
    } cases[] = {{-1, true, 4}, {4, true, 4}, {1, true, 4}, {0, false, 4}, {0, true, 0}, {0, true, -3}};
    for (const auto &c : cases) {
        EXPECT_EQ(tcp.send(c.slot, c.bytes ? buffer : nullptr, c.length), -1) << c.slot << " " << c.length;
        EXPECT_EQ(tcp.receive(c.slot, c.bytes ? buffer : nullptr, c.length), -1) << c.slot << " " << c.length;
    }
    EXPECT_EQ(tcp.send_all(0, buffer, 0), 0);
    EXPECT_TRUE(tcp.is_open(0));
    EXPECT_FALSE(tcp.is_open(-1));
    EXPECT_FALSE(tcp.is_open(4));
}

TEST_F(NetSocket, ReceiveExactlyWaitsForTheRestOnceBytesHaveCome)
{
    TCPIP tcp(4, 1, 1, 2048);
    CONNECTED_PAIR pair(tcp);
    ASSERT_NE(pair.peer, host::NO_SOCKET);

    std::thread writer([&] {
        loopback::write_all(pair.peer, "abc", 3);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        loopback::write_all(pair.peer, "defgh", 5);
    });
    char buffer[8] = {};
    int32_t result = 0;
    EXPECT_TRUE(loopback::retry([&] { return (result = tcp.receive_exactly(pair.slot, buffer, 8)) != 0; }));
    writer.join();
    EXPECT_EQ(result, 8);
    EXPECT_EQ(std::string(buffer, 8), "abcdefgh");
}

TEST_F(NetSocket, StalledTransfersCloseTheirConnection)
{
    host::set_manual_ticks(5000);
    TCPIP::set_stall_limit(0);
    TCPIP tcp(4, 1, 1, 2048);

    // A peer that sends part of a message and then falls silent.
    CONNECTED_PAIR silent(tcp);
    ASSERT_NE(silent.peer, host::NO_SOCKET);
    ASSERT_TRUE(loopback::write_all(silent.peer, "abc", 3));
    char buffer[8];
    int32_t result = 0;
    ASSERT_TRUE(loopback::retry([&] { return (result = tcp.receive_exactly(silent.slot, buffer, 8)) != 0; }));
    EXPECT_EQ(result, -2);
    EXPECT_FALSE(tcp.is_open(silent.slot));

    // A peer that never reads.
    CONNECTED_PAIR deaf(tcp);
    ASSERT_NE(deaf.peer, host::NO_SOCKET);
    std::vector<uint8_t> big(8 * 1024 * 1024, 0x5A);
    EXPECT_EQ(tcp.send(deaf.slot, big.data(), static_cast<int32_t>(big.size())), -2);
    EXPECT_FALSE(tcp.is_open(deaf.slot));
}

TEST_F(NetSocket, SendAllDeliversALongMessageWhole)
{
    TCPIP tcp(4, 1, 1, 2048);
    CONNECTED_PAIR pair(tcp);
    ASSERT_NE(pair.peer, host::NO_SOCKET);

    std::vector<uint8_t> message(120000);
    for (size_t i = 0; i < message.size(); ++i)
        message[i] = static_cast<uint8_t>(i * 7 + i / 256);
    std::vector<uint8_t> received;
    std::thread reader(
        [&] { received = loopback::read_bytes(pair.peer, static_cast<int32_t>(message.size())); });
    EXPECT_EQ(tcp.send_all(pair.slot, message.data(), static_cast<int32_t>(message.size())), 120000);
    reader.join();
    EXPECT_TRUE(received == message);
}

TEST_F(NetSocket, ListensOnEachLocalAddressOnceAndOnLoopback)
{
    host::set_local_address_lister(two_local_addresses);
    TCPIP tcp(8, 1, 1, 2048);
    const uint16_t port = loopback::find_free_port();
    ASSERT_TRUE(tcp.listen(port));
    EXPECT_FALSE(tcp.listen(static_cast<uint16_t>(port + 1))) << "only one listening group";

    const uint32_t addresses[] = {0x0200007F, 0x0300007F, 0x0100007F};
    std::vector<int> clients;
    for (uint32_t address : addresses) {
        clients.push_back(host::open_stream_connection(address, port, 0));
        EXPECT_NE(clients.back(), host::NO_SOCKET) << std::hex << address;
    }
    // Nothing listens on an address the host does not have.
    EXPECT_EQ(host::open_stream_connection(0x0400007F, port, 0), host::NO_SOCKET);

    int16_t slot = -1;
    uint16_t accepted_port = 0;
    for (int16_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(loopback::retry([&] { return tcp.accept(slot, accepted_port); }));
        EXPECT_EQ(slot, i);
        EXPECT_EQ(accepted_port, port);
    }

    tcp.close_listeners(static_cast<uint16_t>(port + 1));
    const int still = host::open_stream_connection(loopback::address, port, 0);
    EXPECT_NE(still, host::NO_SOCKET);
    tcp.close_listeners(0);
    EXPECT_EQ(host::open_stream_connection(loopback::address, port, 0), host::NO_SOCKET);
    EXPECT_TRUE(tcp.listen(port)) << "the group is free again";

    host::close_socket(still);
    for (int client : clients)
        host::close_socket(client);
}

TEST_F(NetSocket, DatagramsCarryTheirSenderAndLocalPort)
{
    EXPECT_FALSE(TCPIP::are_sockets_started());
    {
        TCPIP tcp(2, 1, 1, 2048);
        EXPECT_FALSE(TCPIP::are_sockets_started());
        const uint16_t local = loopback::find_free_port(true);
        ASSERT_TRUE(tcp.open_datagram(local));
        EXPECT_TRUE(TCPIP::are_sockets_started());
        EXPECT_FALSE(tcp.open_datagram(static_cast<uint16_t>(local + 1))) << "only one datagram group";

        const int peer = host::open_datagram_socket(loopback::address, 0, 0);
        const uint16_t peer_port = host::get_local_port(peer);
        ASSERT_TRUE(host::send_datagram_to(peer, "hello", 5, loopback::address, local));

        char buffer[64] = {};
        RAW_STRING address;
        uint16_t port = 0;
        uint16_t local_port = 0;
        int32_t length = 0;
        ASSERT_TRUE(loopback::retry([&] {
            return (length = tcp.receive_datagram(buffer, sizeof(buffer), address, port, local_port)) != 0;
        }));
        EXPECT_EQ(length, 5);
        EXPECT_EQ(std::string(buffer, 5), "hello");
        EXPECT_STREQ(address.get_text(), "127.0.0.1");
        EXPECT_EQ(port, peer_port);
        EXPECT_EQ(local_port, local);

        // A datagram longer than the buffer is dropped whole rather than handed on cut.
        std::vector<uint8_t> big(200, 1);
        ASSERT_TRUE(host::send_datagram_to(peer, big.data(), 200, loopback::address, local));
        ASSERT_TRUE(host::send_datagram_to(peer, "next", 4, loopback::address, local));
        std::vector<int32_t> lengths;
        loopback::retry([&] {
            length = tcp.receive_datagram(buffer, sizeof(buffer), address, port, local_port);
            if (length != 0)
                lengths.push_back(length);
            return length == 4;
        });
        EXPECT_EQ(lengths, std::vector<int32_t>{4});

        uint32_t sender = 0;
        uint16_t sender_port = 0;
        tcp.send_datagram(local, "back", 4, "127.0.0.1", peer_port);
        EXPECT_EQ(loopback::read_datagram(peer, sender, sender_port),
                  (std::vector<uint8_t>{'b', 'a', 'c', 'k'}));
        EXPECT_EQ(sender_port, local);

        // A name is no address: nothing is sent rather than something to 0.0.0.0.
        tcp.send_datagram(local, "lost", 4, "localhost", peer_port);
        EXPECT_TRUE(loopback::read_datagram(peer, sender, sender_port, 200).empty());

        tcp.close_datagram(0);
        EXPECT_TRUE(tcp.open_datagram(local)) << "the group is free again";
        host::close_socket(peer);
    }
    // The last TCPIP has gone; the next one starts the sockets again when it first needs them.
    EXPECT_FALSE(TCPIP::are_sockets_started());
    TCPIP again(2, 1, 1, 2048);
    EXPECT_FALSE(TCPIP::are_sockets_started());
    const int listener = host::open_stream_listener(loopback::address, 0, 1, 0);
    EXPECT_EQ(again.connect("127.0.0.1", host::get_local_port(listener)), 0);
    EXPECT_TRUE(TCPIP::are_sockets_started());
    host::close_socket(listener);
}

TEST_F(NetSocket, ConnectFailsForNamesAndForAbsentPeers)
{
    TCPIP tcp(3, 1, 1, 2048);
    const uint16_t port = loopback::find_free_port();
    EXPECT_EQ(tcp.connect("127.0.0.1", port), -1);
    // An unresolved name must not become 0.0.0.0, which reaches this very machine.
    const int listener = host::open_stream_listener(loopback::address, port, 4, 0);
    ASSERT_NE(listener, host::NO_SOCKET);
    EXPECT_EQ(tcp.connect("name.invalid", port), -1);
    EXPECT_EQ(tcp.connect("127.0.0.1", port), 0);
    EXPECT_EQ(tcp.connect("127.0.0.1", port), 1);
    EXPECT_EQ(tcp.connect("127.0.0.1", port), -1);
    EXPECT_EQ(tcp.connect_control("127.0.0.1", port), 2);

    // A table of one slot (a chat server connection) uses it for messages.
    TCPIP single(1, 1, 0, 2048);
    EXPECT_EQ(single.connect("127.0.0.1", port), 0);
    host::close_socket(listener);
}

TEST_F(NetSocket, ConnectGivesUpAtTheTimeLimit)
{
    // A listener whose queue is full leaves further connections unanswered.
    const int listener = host::open_stream_listener(loopback::address, 0, 1, 0);
    const uint16_t port = host::get_local_port(listener);
    const uint32_t saved = host::get_connect_time_limit();
    host::set_connect_time_limit(200);
    std::vector<int> queued;
    for (int i = 0; i < 8; ++i) {
        const int socket = host::open_stream_connection(loopback::address, port, 0);
        if (socket == host::NO_SOCKET)
            break;
        queued.push_back(socket);
    }
    EXPECT_LT(queued.size(), 8u);
    TCPIP tcp(2, 1, 1, 2048);
    EXPECT_EQ(tcp.connect("127.0.0.1", port), -1);
    EXPECT_FALSE(tcp.is_open(0));
    host::set_connect_time_limit(saved);
    for (int socket : queued)
        host::close_socket(socket);
    host::close_socket(listener);
}
