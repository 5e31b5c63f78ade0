/*
 * Drives GAME_DISCOVERY over loopback sockets, with hand-built datagrams on one side and a polled
 * object on the other. The fixture's peer socket plays the other machine: tests send bytes to the
 * discovery port, poll the object under test, then look at its list of found games or at what the
 * peer received. Time is a manual tick count that stands still until a test moves it, so limits
 * are checked to the exact tick. Where a datagram must be ignored, a second one that has a visible
 * effect is sent after it, and its effect shows that the first has been handled.
 */
#include "kernel/game_discovery.h"

#include "kernel_fixture.h"
#include "loopback_peer.h"
#include "platform/host/host.h"
#include "platform/host/host_socket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both the objects under test and the datagrams built here carry this name, and the two must match
// for a datagram to be accepted. Its 14 characters take 34 bytes on the wire: 4 of length, 28 of
// text, 2 of closing zero.
const char *const application = "Discovery Test";

// A discovery datagram as it travels: the 16-byte header (byte order 1, body length,
// source, target, checksum), then the signature, the application name and the type.
class DATAGRAM
{
public:
    DATAGRAM(uint8_t type, const std::string &name = application)
    {
        // The signature goes in as plain 8-bit characters with no length and no closing zero,
        // unlike the name after it. With the default name, signature, name and type come to 19 +
        // 34 + 1 = 54 bytes, the offset at which the fields start.
        const std::string signature = "QV Network Solution";
        body.insert(body.end(), signature.begin(), signature.end());
        text(name);
        byte(type);
    }
    void byte(uint8_t value) { body.push_back(value); }
    void word(uint16_t value)
    {
        // Low byte first: port 7000, 0x1B58, travels as 58 1B.
        byte(static_cast<uint8_t>(value));
        byte(static_cast<uint8_t>(value >> 8));
    }
    void number(uint32_t value)
    {
        word(static_cast<uint16_t>(value));
        word(static_cast<uint16_t>(value >> 16));
    }
    // Length, then each character widened to 16 bits with its sign, then a zero.
    void text(const std::string &value)
    {
        // The length counts characters, not bytes, and leaves out the closing zero: "Derby" is
        // sent as 5 and takes 4 + 10 + 2 = 16 bytes. An empty text is the zero length alone.
        number(static_cast<uint32_t>(value.size()));
        if (value.empty())
            return;
        // Going through signed char gives the same bytes whether or not the platform's plain char
        // is signed: 0xE9 becomes 0xFFE9.
        for (char c : value)
            word(static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(c))));
        word(0);
    }
    std::vector<uint8_t> bytes(int checksum_change = 0, int length_change = 0, uint8_t source = 0,
                               uint8_t target = 0) const
    {
        // The header is built afresh from the current body on each call, so a test may edit the
        // body first. The two changes spoil the header on purpose; note that the ids come first
        // here but last in the parameters of bytes().
        return kernel_fixture::wire_message_with(source, target, body, checksum_change, length_change);
    }

    std::vector<uint8_t> body;
};

// Builds a game announcement: kind, name, port, flags and, for kind 1 alone, the game's address as
// text. With other kinds the address argument is left out of the datagram, and the receiver takes
// the sender's address instead.
DATAGRAM answer(const std::string &game, uint16_t port, uint8_t kind = 2, uint8_t flags = 1,
                const std::string &address = "")
{
    DATAGRAM d(GAME_DISCOVERY::type_answer);
    d.byte(kind);
    d.text(game);
    d.word(port);
    d.byte(flags);
    if (kind == 1)
        d.text(address);
    return d;
}

// Serves for a ping and for its answer, which share one layout; the answer has to repeat the id of
// the ping.
DATAGRAM ping(uint8_t type, uint32_t id)
{
    DATAGRAM d(type);
    d.number(id);
    return d;
}

// What a received datagram says.
struct READ_DATAGRAM
{
    bool valid = false;
    uint8_t type = 0;
    std::vector<uint8_t> fields;
    uint16_t sender_port = 0;
};

// Swaps the process-wide clock and address lister for test versions and puts them back afterwards,
// so that other tests in the same program are not affected.
class NetDiscovery : public testing::Test
{
protected:
    void SetUp() override
    {
        host::set_local_address_lister(kernel_fixture::no_local_addresses);
        host::set_manual_ticks(10000);
        port = loopback::find_free_port(true);
        // Local port 0 lets the system choose a free port, which is then read back, because a
        // locally announced game is pinged at the port its answer came from.
        peer = host::open_datagram_socket(loopback::address, 0, 0);
        peer_port = host::get_local_port(peer);
    }
    void TearDown() override
    {
        host::close_socket(peer);
        host::clear_manual_ticks();
        host::set_local_address_lister(nullptr);
    }

    // A machine that searches: its datagram socket open on the discovery port. A port
    // another test took in the meantime is given up for another.
    std::unique_ptr<GAME_DISCOVERY> make_client()
    {
        // The member port moves along with each retry, so send() still aims at the port that was
        // really opened.
        for (int tries = 0; tries < 10; ++tries, port = loopback::find_free_port(true)) {
            auto discovery = std::make_unique<GAME_DISCOVERY>(201, 1, 1, 2048, application, port);
            if (discovery->open_datagram(port, false))
                return discovery;
        }
        ADD_FAILURE() << "no discovery port could be opened";
        // ADD_FAILURE marks the test failed but lets it run on, so the caller still gets an object
        // it can dereference, though its socket is not open.
        return std::make_unique<GAME_DISCOVERY>(201, 1, 1, 2048, application, port);
    }

    void send(const std::vector<uint8_t> &bytes, int from = -1)
    {
        // A failed ASSERT leaves this helper only; the test that called it goes on, already marked
        // as failed.
        ASSERT_TRUE(host::send_datagram_to(from >= 0 ? from : peer, bytes.data(), static_cast<int32_t>(bytes.size()),
                                           loopback::address, port));
    }

    // Polls until the condition holds.
    bool poll_until(GAME_DISCOVERY &discovery, const std::function<bool()> &condition)
    {
        return loopback::retry([&] {
            discovery.poll();
            return condition();
        });
    }

    bool has_game(GAME_DISCOVERY &discovery, const char *name)
    {
        for (int32_t i = 0; i < discovery.get_found_game_count(); ++i)
            if (discovery.get_found_game(i)->game_name.equals(RAW_STRING(name)))
                return true;
        return false;
    }

    // The next datagram the peer receives, within the wait.
    READ_DATAGRAM receive(uint32_t milliseconds = loopback::wait_limit)
    {
        // The result stays invalid on a timeout and also for a datagram that is too short or has
        // another head, so callers need only look at valid.
        READ_DATAGRAM result;
        uint32_t sender = 0;
        const std::vector<uint8_t> bytes = loopback::read_datagram(peer, sender, result.sender_port, milliseconds);
        DATAGRAM expected_head(0);
        // The placeholder type byte is taken off, leaving 53 bytes to compare. A datagram
        // therefore needs at least 16 + 53 + 1 = 70 bytes, and this size check must come before
        // the bytes are indexed.
        const size_t head = expected_head.body.size() - 1;
        if (bytes.size() < 16 + head + 1 || bytes[0] != 1 || bytes[8] != 0 || bytes[9] != 0)
            return result;
        if (!std::equal(expected_head.body.begin(), expected_head.body.begin() + static_cast<long>(head),
                        bytes.begin() + 16))
            return result;
        result.valid = true;
        result.type = bytes[16 + head];
        result.fields.assign(bytes.begin() + 16 + static_cast<long>(head) + 1, bytes.end());
        return result;
    }

    static uint32_t number_at(const std::vector<uint8_t> &bytes, size_t at)
    {
        // Reads the number low byte first, the reverse of DATAGRAM::number: 1F 00 00 00 gives 31.
        // Four bytes must be present from the position given, as nothing here checks the size.
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    }

    uint16_t port = 0;
    int peer = host::NO_SOCKET;
    uint16_t peer_port = 0;
};

} // namespace

TEST_F(NetDiscovery, AHostAnswersQueriesAndIgnoresAnswers)
{
    // No discovery port of its own: hosting then sends nothing to the broadcast address, and
    // the test opens the socket the queries come to.
    GAME_DISCOVERY host_machine(201, 1, 1, 2048, application, GAME_DISCOVERY::no_discovery_port);
    const uint16_t game_port = loopback::find_free_port();
    // A game without a name is refused, and the same call with a name then succeeds.
    EXPECT_FALSE(host_machine.start_listening(game_port, RAW_STRING(), false));
    ASSERT_TRUE(host_machine.start_listening(game_port, RAW_STRING("Cup Final"), false));
    ASSERT_TRUE(host_machine.is_hosting());
    ASSERT_TRUE(host_machine.open_datagram(port, false));

    send(DATAGRAM(GAME_DISCOVERY::type_query).bytes());
    READ_DATAGRAM reply;
    // Each round polls once and waits only 10 ms for the reply, so a query that arrives after one
    // poll is picked up by the next.
    ASSERT_TRUE(loopback::retry([&] {
        host_machine.poll();
        reply = receive(10);
        return reply.valid;
    }));
    EXPECT_EQ(reply.type, GAME_DISCOVERY::type_answer);
    EXPECT_EQ(reply.sender_port, port);
    DATAGRAM expected = answer("Cup Final", game_port);
    // Here the type byte is counted in, 54 bytes in all, because reply.fields starts after the
    // type.
    const size_t head = DATAGRAM(0).body.size();
    EXPECT_EQ(reply.fields, std::vector<uint8_t>(expected.body.begin() + static_cast<long>(head), expected.body.end()));

    // The foreign answer goes ahead of the ping, so by the time the ping is answered the host has
    // already passed over it and the empty list means something.
    send(answer("Other Game", 9999).bytes());
    send(ping(GAME_DISCOVERY::type_ping, 31).bytes());
    ASSERT_TRUE(loopback::retry([&] {
        host_machine.poll();
        reply = receive(10);
        return reply.valid;
    }));
    EXPECT_EQ(reply.type, GAME_DISCOVERY::type_ping_answer);
    EXPECT_EQ(number_at(reply.fields, 0), 31u);
    EXPECT_EQ(host_machine.get_found_game_count(), 0);

    host_machine.stop_listening(0);
    EXPECT_FALSE(host_machine.is_hosting());
}

TEST_F(NetDiscovery, AMachineHostingNoGameAnswersPingsButNotQueries)
{
    auto client = make_client();
    // The query is sent first: were it answered, that reply would reach the peer before the ping's
    // answer and the type check below would fail.
    send(DATAGRAM(GAME_DISCOVERY::type_query).bytes());
    send(ping(GAME_DISCOVERY::type_ping, 0xCAFE).bytes());
    READ_DATAGRAM reply;
    ASSERT_TRUE(loopback::retry([&] {
        client->poll();
        reply = receive(10);
        return reply.valid;
    }));
    EXPECT_EQ(reply.type, GAME_DISCOVERY::type_ping_answer);
    EXPECT_EQ(number_at(reply.fields, 0), 0xCAFEu);
}

TEST_F(NetDiscovery, TheSameGameAnsweringTwiceGivesOneEntry)
{
    auto client = make_client();
    // Address, name and port are the same in the first two, while the third differs in its port
    // alone and so counts as another game.
    send(answer("League Night", 7000).bytes());
    send(answer("League Night", 7000).bytes());
    send(answer("League Night", 7001).bytes());
    ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game_count() == 2; }));
    // A count of 2 could also be a wrongly listed duplicate with the third datagram still waiting;
    // the extra polls would then bring it to 3.
    for (int i = 0; i < 5; ++i)
        client->poll();
    ASSERT_EQ(client->get_found_game_count(), 2);

    const NETWORK_GAME *game = client->get_found_game(0);
    EXPECT_EQ(game->kind, NETWORK_GAME::kind_local);
    EXPECT_EQ(game->flags, NETWORK_GAME::flag_answers);
    // The datagram carried no address for this kind, so both this and the ping port come from its
    // sender.
    EXPECT_STREQ(game->address.get_text(), "127.0.0.1");
    EXPECT_EQ(game->game_port, 7000);
    EXPECT_EQ(game->ping_port, peer_port);
    EXPECT_EQ(game->last_heard, 10000u);

    EXPECT_TRUE(client->games_changed);
    int16_t count = 0;
    NETWORK_GAME *games = nullptr;
    // Fetching the list clears games_changed. The caller owns the array and must hand it back to
    // free_game_list.
    client->get_game_list(count, games);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(games[1].game_name.get_text(), "League Night");
    EXPECT_EQ(games[1].game_port, 7001);
    EXPECT_FALSE(client->games_changed);
    GAME_DISCOVERY::free_game_list(games);
}

TEST_F(NetDiscovery, GamesArePingedEveryFiveSecondsAndDroppedAfterEightSilent)
{
    auto client = make_client();
    send(answer("Derby", 7000).bytes());
    ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game_count() == 1; }));

    // The first ping goes at once; answered at once, the round trip counts as 1.
    READ_DATAGRAM first = receive();
    ASSERT_TRUE(first.valid);
    ASSERT_EQ(first.type, GAME_DISCOVERY::type_ping);
    EXPECT_EQ(first.sender_port, port);
    // The clock has not moved since the ping, so the measured time is 0, but a round trip of 0
    // stands for a game that has not answered yet.
    send(ping(GAME_DISCOVERY::type_ping_answer, number_at(first.fields, 0)).bytes());
    ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game(0)->round_trip != 0; }));
    EXPECT_EQ(client->get_found_game(0)->round_trip, 1);

    // The first ping went at 10000. Exactly 5000 ticks later none is due; at 15001 one is.
    host::set_manual_ticks(15000);
    client->poll();
    EXPECT_FALSE(receive(50).valid);
    host::set_manual_ticks(15001);
    client->poll();
    READ_DATAGRAM second = receive();
    ASSERT_TRUE(second.valid);
    EXPECT_EQ(second.type, GAME_DISCOVERY::type_ping);
    EXPECT_NE(number_at(second.fields, 0), number_at(first.fields, 0));

    // Heard last at 10000, when its ping was answered.
    host::set_manual_ticks(18000);
    client->poll();
    EXPECT_EQ(client->get_found_game_count(), 1);
    // Cleared so that the flag checked below can only come from the drop. The second ping was left
    // unanswered, so 18000 is 8000 ticks of silence and still allowed, and 18001 is one too many.
    client->games_changed = false;
    host::set_manual_ticks(18001);
    client->poll();
    EXPECT_EQ(client->get_found_game_count(), 0);
    EXPECT_TRUE(client->games_changed);
}

TEST_F(NetDiscovery, APingAnswerCountsOnlyFromTheGamesOwnAddress)
{
    auto client = make_client();
    send(answer("Derby", 7000).bytes());
    ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game_count() == 1; }));
    READ_DATAGRAM first = receive();
    ASSERT_TRUE(first.valid);

    // The address is in network byte order as a little-endian machine stores it, bytes 7F 00 00
    // 02, which is 127.0.0.2. The id sent from there is the right one, so only the sender's
    // address can make the answer fail.
    const int stranger = host::open_datagram_socket(0x0200007F, 0, 0);
    ASSERT_NE(stranger, host::NO_SOCKET);
    send(ping(GAME_DISCOVERY::type_ping_answer, number_at(first.fields, 0)).bytes(), stranger);
    // Once this game is listed, the stranger's earlier answer has been handled. It is added behind
    // "Derby", which keeps index 0.
    send(answer("Marker", 1).bytes());
    ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game_count() == 2; }));
    EXPECT_EQ(client->get_found_game(0)->round_trip, 0);
    host::close_socket(stranger);
}

TEST_F(NetDiscovery, ServerListedGamesOutliveSilenceButNotForEver)
{
    auto client = make_client();
    // A game a server named: its own address comes in the answer, and it is pinged on the
    // discovery port. Nobody answers at 127.0.0.2 here.
    send(answer("Far Away", 7000, NETWORK_GAME::kind_server, 1, "127.0.0.2").bytes());
    ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game_count() == 1; }));
    const NETWORK_GAME *game = client->get_found_game(0);
    EXPECT_STREQ(game->address.get_text(), "127.0.0.2");
    EXPECT_EQ(game->ping_port, port);

    uint32_t now = 10000;
    // Each jump is one tick past the limit. The entry survives but loses flag_answers, and its
    // last_heard moves up to now, so the next silence is measured from there and the five polls at
    // one tick count as a single spell.
    for (int spell = 1; spell < GAME_DISCOVERY::max_silent_spells; ++spell) {
        now += GAME_DISCOVERY::silence_limit + 1;
        host::set_manual_ticks(now);
        for (int i = 0; i < 5; ++i)
            client->poll();
        ASSERT_EQ(client->get_found_game_count(), 1) << spell;
        EXPECT_EQ(client->get_found_game(0)->flags & NETWORK_GAME::flag_answers, 0);
        EXPECT_EQ(client->get_found_game(0)->last_heard, now);
    }
    // This is spell number max_silent_spells, the one that removes the game.
    now += GAME_DISCOVERY::silence_limit + 1;
    host::set_manual_ticks(now);
    client->poll();
    EXPECT_EQ(client->get_found_game_count(), 0);

    // Asked to be dropped when silent, it goes after one silence.
    send(answer("Far Away", 7000, NETWORK_GAME::kind_server, 3, "127.0.0.2").bytes());
    ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game_count() == 1; }));
    host::set_manual_ticks(now + GAME_DISCOVERY::silence_limit + 1);
    client->poll();
    EXPECT_EQ(client->get_found_game_count(), 0);
}

TEST_F(NetDiscovery, AWrappedTickCountPingsAtOnce)
{
    host::set_manual_ticks(0xFFFFF000u);
    auto client = make_client();
    send(answer("Late Game", 7000).bytes());
    ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game_count() == 1; }));
    ASSERT_TRUE(receive().valid);
    // From 0xFFFFF000 through the wrap to 0x100 is 0x1100, or 4352 ticks, less than the five
    // seconds between pings. The new ping is thus due to the count having gone backwards, not to
    // the interval.
    host::set_manual_ticks(0x100);
    client->poll();
    READ_DATAGRAM again = receive();
    ASSERT_TRUE(again.valid);
    EXPECT_EQ(again.type, GAME_DISCOVERY::type_ping);
    EXPECT_EQ(client->get_found_game(0)->last_ping, 0x100u);
}

TEST_F(NetDiscovery, DamagedOrForeignDatagramsAreIgnored)
{
    auto client = make_client();
    const DATAGRAM good = answer("Target", 7000);
    std::vector<uint8_t> changed_signature = good.body;
    // Flipping this bit turns the N of the signature into n, so the comparison has to heed case.
    changed_signature[3] ^= 0x20;
    DATAGRAM signature_case(0);
    signature_case.body = changed_signature;
    const size_t head = DATAGRAM(0).body.size();
    // This name is as long as the right one and differs in its last letter only, so the fields
    // copied behind it sit at their usual offset of 54.
    DATAGRAM other_application(GAME_DISCOVERY::type_answer, "Discovery Tesu");
    other_application.body.insert(other_application.body.end(), good.body.begin() + static_cast<long>(head),
                                  good.body.end());
    // The 600 characters take 1206 bytes as text, and the whole datagram comes to 1280.
    DATAGRAM long_name = answer(std::string(600, 'x'), 7000);
    DATAGRAM unknown_kind = answer("Target", 7000, 3);
    const std::vector<uint8_t> whole = good.bytes();
    // Twelve bytes end inside the 16-byte header, before any body.
    const std::vector<uint8_t> header_only(whole.begin(), whole.begin() + 12);

    const struct
    {
        const char *what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"signature byte", signature_case.bytes()},
        {"application name", other_application.bytes()},
        {"checksum", good.bytes(1)},
        {"length one short", good.bytes(0, -1)},
        {"length one over", good.bytes(0, 1)},
        {"source id", good.bytes(0, 0, 2, 0)},
        {"target id", good.bytes(0, 0, 0, 4)},
        {"over 1024 bytes", long_name.bytes()},
        {"unknown kind", unknown_kind.bytes()},
        {"header cut short", header_only},
    };
    // Each case gets a marker name of its own, as a repeated one would already be in the list and
    // end the wait too early. The marker also shows that the object still accepts good datagrams
    // after the bad one.
    int marker = 0;
    for (const auto &c : cases) {
        send(c.bytes);
        const std::string name = "Marker " + std::to_string(++marker);
        send(answer(name, 1).bytes());
        ASSERT_TRUE(poll_until(*client, [&] { return has_game(*client, name.c_str()); })) << c.what;
        EXPECT_FALSE(has_game(*client, "Target")) << c.what;
        EXPECT_FALSE(has_game(*client, std::string(600, 'x').c_str())) << c.what;
    }
    EXPECT_GT(long_name.bytes().size(), 1024u);
}

TEST_F(NetDiscovery, RepliesAreRationedAndTheListBounded)
{
    auto client = make_client();
    // One at a time: the discovery socket's small buffer holds only a few datagrams.
    int answered = 0;
    // The clock stays at 10000, so all these pings fall into one second. No game is listed yet, so
    // there is none for the client to ping, and what the peer receives are answers.
    for (int i = 0; i < GAME_DISCOVERY::max_replies_per_second; ++i) {
        send(ping(GAME_DISCOVERY::type_ping, static_cast<uint32_t>(i)).bytes());
        if (loopback::retry([&] {
                client->poll();
                return receive(10).valid;
            }))
            ++answered;
    }
    EXPECT_EQ(answered, GAME_DISCOVERY::max_replies_per_second);
    for (int i = 0; i < 5; ++i) {
        send(ping(GAME_DISCOVERY::type_ping, static_cast<uint32_t>(100 + i)).bytes());
        // Polling three times gives each ping the chance to be read, so the silence comes from the
        // spent allowance and not from a datagram still waiting.
        for (int j = 0; j < 3; ++j) {
            client->poll();
            EXPECT_FALSE(receive(20).valid) << i;
        }
    }

    // One second later replies are allowed again. The id 999 shows that the five refused pings
    // were dropped, not kept for later.
    host::set_manual_ticks(11000);
    send(ping(GAME_DISCOVERY::type_ping, 999).bytes());
    READ_DATAGRAM reply;
    ASSERT_TRUE(loopback::retry([&] {
        client->poll();
        reply = receive(10);
        return reply.valid;
    }));
    EXPECT_EQ(number_at(reply.fields, 0), 999u);

    // Up to the limit each game is awaited before the next is sent. The six beyond it cannot raise
    // the count, so they just get a few polls.
    for (int i = 0; i < GAME_DISCOVERY::max_found_games + 6; ++i) {
        send(answer("Game " + std::to_string(i), 7000).bytes());
        if (i < GAME_DISCOVERY::max_found_games)
            ASSERT_TRUE(poll_until(*client, [&] { return client->get_found_game_count() == i + 1; })) << i;
        else
            for (int j = 0; j < 3; ++j)
                client->poll();
    }
    EXPECT_EQ(client->get_found_game_count(), GAME_DISCOVERY::max_found_games);
    EXPECT_FALSE(has_game(*client, "Game 64"));
}

TEST_F(NetDiscovery, ASearchStartsTheListAfreshUnlessItsSocketCannotOpen)
{
    // Flags 0 ask nobody, so nothing leaves this machine.
    GAME_DISCOVERY client(201, 1, 1, 2048, application, port);
    // No socket was opened by hand here, so the answer sent next can arrive only if the search
    // opened one itself.
    client.search(0);
    send(answer("First", 7000).bytes());
    ASSERT_TRUE(poll_until(client, [&] { return client.get_found_game_count() == 1; }));
    client.games_changed = false;
    client.search(0);
    EXPECT_EQ(client.get_found_game_count(), 0);
    EXPECT_TRUE(client.games_changed);
    // The socket is open again on the discovery port.
    send(answer("Second", 7000).bytes());
    ASSERT_TRUE(poll_until(client, [&] { return client.get_found_game_count() == 1; }));

    // Its one datagram group taken by another port: the search cannot open its socket.
    GAME_DISCOVERY busy(201, 1, 1, 2048, application, loopback::find_free_port(true));
    ASSERT_TRUE(busy.open_datagram(loopback::find_free_port(true), false));
    busy.search(2);
    // The flag would be set had the list been started afresh, as the second search above did.
    EXPECT_FALSE(busy.games_changed);
}

TEST_F(NetDiscovery, WithDiscoveryOffASearchAsksNobodyYetStartsTheListAfresh)
{
    // No discovery port: the one datagram group is opened by hand, so a search that tried
    // to open a socket of its own would find no group left and keep the list.
    GAME_DISCOVERY off(201, 1, 1, 2048, application, GAME_DISCOVERY::no_discovery_port);
    ASSERT_TRUE(off.open_datagram(port, false));
    send(answer("First", 7000).bytes());
    ASSERT_TRUE(poll_until(off, [&] { return off.get_found_game_count() == 1; }));
    off.games_changed = false;
    off.search(3);
    EXPECT_EQ(off.get_found_game_count(), 0);
    EXPECT_TRUE(off.games_changed);
    // The socket opened by hand still takes the answers.
    send(answer("Second", 7000).bytes());
    ASSERT_TRUE(poll_until(off, [&] { return off.get_found_game_count() == 1; }));
    // With a count of 1, finding this name also shows that "First" has not come back.
    EXPECT_TRUE(has_game(off, "Second"));
}
