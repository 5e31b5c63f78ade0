/*
 * Finds games through signed datagrams on the discovery port and makes a hosted game findable in
 * the same way. A host answers queries from start_listening until stop_listening; a searcher sends
 * a query, and poll then gathers the answers into found_games. Each poll takes at most one
 * datagram and afterwards pings the listed games and removes those silent too long, so it has to
 * be called regularly. games_changed is raised when the list or an entry's state changes, and
 * get_game_list lowers it while handing out a copy.
 */
#include "kernel/game_discovery.h"

#include "foundation/message.h"
#include "kernel/name_lookup.h"
#include "platform/host/host.h"

#include <cstring>

// Shared by all instances, so two of them in one process do not give out the same ping number.
uint32_t GAME_DISCOVERY::ping_counter = 0;

namespace {

// The game-database servers that list games on the internet. This system runs none of its
// own, so the names are reserved ones that never resolve; only this table names them.
const char *const game_database_servers[3] = {
    "games1.benchwright.invalid",
    "games2.benchwright.invalid",
    "games3.benchwright.invalid",
};

constexpr int32_t header_length = QVOS_MSG::kernel_header_length;

// Each server's name is resolved once a run, off the main loop; until its answer is in,
// that server is simply not sent to.
NAME_LOOKUP &server_lookup(int index)
{
    // Built on the first call and then shared by all instances. The index must be 0 to 2.
    static NAME_LOOKUP lookups[3] = {NAME_LOOKUP(game_database_servers[0]), NAME_LOOKUP(game_database_servers[1]),
                                     NAME_LOOKUP(game_database_servers[2])};
    return lookups[index];
}

} // namespace

// A null application name becomes an empty one. receive_one accepts only datagrams carrying the
// same name, so both ends have to be constructed with equal names.
GAME_DISCOVERY::GAME_DISCOVERY(int16_t connection_slots, int16_t listening_groups, int16_t datagram_groups,
                               int16_t buffer_size, const char *application_name, uint16_t discovery_port)
    : NETWORK(connection_slots, listening_groups, datagram_groups, buffer_size),
      application_name(application_name ? application_name : ""), discovery_port(discovery_port)
{
}

GAME_DISCOVERY::~GAME_DISCOVERY()
{
    found_games.clear(true, true);
}

// Starts the body with the signature, the application name and the type, the order in which
// receive_one checks them. The caller appends the fields of that type afterwards.
void GAME_DISCOVERY::begin_datagram(QVOS_MSG &message, uint8_t type) const
{
    message.reset();
    message.write_bytes(signature, signature_length);
    application_name.pack(message);
    message.write_char(type);
}

void GAME_DISCOVERY::send_message(uint16_t local_port, QVOS_MSG &message, const RAW_STRING &address,
                                  uint16_t port)
{
    // Written last, since the receiver compares the header's length and checksum with the finished
    // body. Both numbers are 0 because receive_one ignores a datagram with any other target or
    // source.
    message.write_header(0, 0);
    // Header and body go out as one block starting at the header, which relies on the body
    // following it directly in memory.
    send_datagram(local_port, message.get_header(), header_length + message.get_length(), address, port);
}

void GAME_DISCOVERY::send_to_servers(QVOS_MSG &message)
{
    for (int i = 0; i < 3; ++i) {
        // The socket layer takes dotted addresses only.
        const RAW_STRING address = server_lookup(i).get_address();
        if (!address.is_empty())
            send_message(discovery_port, message, address, server_port);
    }
}

// State 1 says the game has opened and 0 that it is closing. The name and port are read from the
// members, so they must still be set when this is called.
void GAME_DISCOVERY::send_announcement(uint8_t state)
{
    QVOS_MSG message;
    begin_datagram(message, type_announcement);
    message.write_char(state);
    hosted_game_name.pack(message);
    message.write_unsigned_short(game_port);
    send_to_servers(message);
}

bool GAME_DISCOVERY::start_listening(uint16_t port, const RAW_STRING &game_name, bool announce)
{
    if (game_name.is_empty())
        return false;
    // Stored before anything is sent, because send_reply stays silent while the name is empty and
    // both messages below carry the name and port.
    hosted_game_name = game_name;
    game_port = port;
    announced = false;
    // A port left open by an earlier search or game is closed first, so that it is opened again
    // with this call's announce setting.
    if (datagram_open)
        close_datagram(discovery_port);
    datagram_open = false;
    if (discovery_port != no_discovery_port) {
        if (!open_datagram(discovery_port, announce))
            return false;
        datagram_open = true;
    }
    if (!listen(port))
        return false;
    if (datagram_open) {
        // Machines already searching on the local network see the game at once.
        send_reply(discovery_port, RAW_STRING(), discovery_port);
    }
    if (announce) {
        send_announcement(1);
        announced = true;
    }
    return true;
}

void GAME_DISCOVERY::stop_listening(uint16_t port)
{
    // The closing announcement goes first, as it needs both the game name and the open port that
    // are given up below.
    if (announced && datagram_open) {
        send_announcement(0);
        announced = false;
    }
    hosted_game_name.clear();
    close_listeners(port);
    if (datagram_open)
        close_datagram(0);
    datagram_open = false;
}

// Bit 1 of the flags asks the game-database servers and bit 2 the local network, so 3 asks both.
// The call only sends the query; the games appear later, as poll takes in the answers.
void GAME_DISCOVERY::search(uint8_t flags)
{
    // Discovery is off without a discovery port: nothing is opened and nobody asked, so
    // the search finds nothing, and its list starts afresh like any other's.
    if (discovery_port == no_discovery_port) {
        found_games.clear(true, false);
        games_changed = true;
        return;
    }
    if (datagram_open)
        close_datagram(discovery_port);
    datagram_open = open_datagram(discovery_port, (flags & 1) != 0);
    // If the port cannot be opened, the earlier list stays as it was.
    if (!datagram_open)
        return;
    QVOS_MSG message;
    begin_datagram(message, type_query);
    if (flags & 1)
        send_to_servers(message);
    if (flags & 2)
        send_message(discovery_port, message, RAW_STRING(), discovery_port);
    found_games.clear(true, false);
    games_changed = true;
}

// Carries no address, because the receiver takes that of the sender for a local game. The fields
// must stay in the order take_answer reads them.
void GAME_DISCOVERY::send_reply(uint16_t local_port, const RAW_STRING &address, uint16_t port)
{
    if (hosted_game_name.is_empty())
        return;
    QVOS_MSG message;
    begin_datagram(message, type_answer);
    message.write_char(NETWORK_GAME::kind_local);
    hosted_game_name.pack(message);
    message.write_unsigned_short(game_port);
    message.write_char(NETWORK_GAME::flag_answers);
    send_message(local_port, message, address, port);
}

// Counts replies in windows of one second, with queries and pings drawing on the same allowance. A
// window begun at tick 5000 lasts through 5999, and a call at 6000 starts a new one with the count
// at zero. The unsigned difference stays right when the tick counter wraps.
bool GAME_DISCOVERY::may_reply(uint32_t now)
{
    if (now - reply_window_start >= 1000) {
        reply_window_start = now;
        replies_in_window = 0;
    }
    if (replies_in_window >= max_replies_per_second)
        return false;
    ++replies_in_window;
    return true;
}

bool GAME_DISCOVERY::poll()
{
    const uint32_t now = host::get_tick_count();
    const bool received = receive_one(now);
    // Runs after receiving and with the same time, so a ping answer just read counts before its
    // game is judged silent.
    check_games(now);
    return received;
}

// False means that nothing was waiting. A datagram that is ignored still gives true, so the caller
// can tell that one was taken from the queue.
bool GAME_DISCOVERY::receive_one(uint32_t now)
{
    // One byte more than a datagram may have, so a longer one is seen and ignored rather
    // than read cut short.
    uint8_t buffer[max_datagram_length + 1];
    RAW_STRING sender;
    uint16_t sender_port = 0;
    uint16_t local_port = 0;
    const int32_t received = receive_datagram(buffer, sizeof(buffer), sender, sender_port, local_port);
    if (received <= 0)
        return false;
    // Anything shorter than a header has no complete length field to read.
    if (received < header_length || received > max_datagram_length)
        return true;
    // The announced length must be exactly what came, before any room is made for it.
    const uint32_t body_length = MESSAGE::get_announced_length(buffer);
    if (body_length != static_cast<uint32_t>(received - header_length))
        return true;
    QVOS_MSG message;
    if (!message.take_received_header(buffer))
        return true;
    std::memcpy(message.get_body(), buffer + header_length, body_length);
    if (!message.check_header_checksum() || message.read_header_target() != 0 || message.read_header_source() != 0)
        return true;
    message.seek(0);

    char read_signature[signature_length];
    if (!message.read_bytes(read_signature, signature_length) ||
        std::memcmp(read_signature, signature, signature_length) != 0)
        return true;
    RAW_STRING name;
    uint8_t type = 0;
    if (!name.unpack(message) || !name.equals(application_name) || !message.read_char(type))
        return true;

    switch (type) {
    case type_query:
        // The hosting test comes first, so queries that get no answer anyway do not use up the
        // reply allowance.
        if (is_hosting() && may_reply(now))
            send_reply(local_port, sender, sender_port);
        break;
    case type_answer:
        // A host collects no games, which also keeps it from listing its own announcement.
        if (!is_hosting())
            take_answer(message, sender, sender_port, now);
        break;
    case type_ping: {
        uint32_t id = 0;
        if (message.read_unsigned_long(id) && may_reply(now)) {
            QVOS_MSG answer;
            begin_datagram(answer, type_ping_answer);
            answer.write_unsigned_long(id);
            send_message(local_port, answer, sender, sender_port);
        }
        break;
    }
    case type_ping_answer:
        take_ping_answer(message, sender, now);
        break;
    default:
        break;
    }
    return true;
}

// Reads the fields send_reply writes; an entry of kind_server has the game's address after them,
// since its sender is the server and not the game.
void GAME_DISCOVERY::take_answer(QVOS_MSG &message, const RAW_STRING &sender, uint16_t sender_port, uint32_t now)
{
    uint8_t kind = 0;
    RAW_STRING game_name;
    uint16_t port = 0;
    uint8_t flags = 0;
    if (!message.read_char(kind) || !game_name.unpack(message) || !message.read_short(port) ||
        !message.read_char(flags))
        return;
    if (kind != NETWORK_GAME::kind_server && kind != NETWORK_GAME::kind_local)
        return;
    RAW_STRING address = sender;
    uint16_t ping_port = sender_port;
    if (kind == NETWORK_GAME::kind_server) {
        if (!address.unpack(message))
            return;
        // The sender's port belongs to the listing server here, so the game is pinged on the
        // discovery port this side uses itself.
        ping_port = discovery_port;
    }
    for (int32_t i = 0; i < found_games.get_count(); ++i) {
        const NETWORK_GAME *game = found_games.get(i);
        // A repeated answer changes nothing, not even last_heard: only ping answers keep a listed
        // game alive.
        if (game->game_port == port && game->game_name.equals(game_name) && game->address.equals(address))
            return;
    }
    if (found_games.get_count() >= max_found_games)
        return;
    NETWORK_GAME *game = new NETWORK_GAME;
    game->kind = kind;
    game->flags = flags;
    game->game_name = game_name;
    game->address = address;
    game->game_port = port;
    game->ping_port = ping_port;
    game->last_heard = now;
    found_games.add(game);
    games_changed = true;
}

void GAME_DISCOVERY::take_ping_answer(QVOS_MSG &message, const RAW_STRING &sender, uint32_t now)
{
    uint32_t id = 0;
    if (!message.read_unsigned_long(id))
        return;
    for (int32_t i = 0; i < found_games.get_count(); ++i) {
        NETWORK_GAME *game = found_games.get(i);
        // Only the game itself can vouch that it is still there.
        if (game->ping_id != id || !game->address.equals(sender))
            continue;
        game->last_heard = now;
        // Kept in 16 bits and raised from 0 to 1, so a measured time is never zero.
        const uint16_t round_trip = static_cast<uint16_t>(now - game->last_ping);
        game->round_trip = round_trip != 0 ? round_trip : 1;
        game->flags |= NETWORK_GAME::flag_answers;
        game->silent_spells = 0;
        games_changed = true;
    }
}

void GAME_DISCOVERY::check_games(uint32_t now)
{
    for (int32_t i = 0; i < found_games.get_count();) {
        NETWORK_GAME *game = found_games.get(i);
        // The first test covers a tick counter that has wrapped below the last ping, which makes a
        // new ping due at once.
        if (now < game->last_ping || now - game->last_ping > ping_interval) {
            game->last_ping = now;
            game->ping_id = ping_counter++;
            QVOS_MSG ping;
            begin_datagram(ping, type_ping);
            ping.write_unsigned_long(game->ping_id);
            send_message(discovery_port, ping, game->address, game->ping_port);
        }
        if (now - game->last_heard > silence_limit) {
            games_changed = true;
            // A local game goes at its first silence, others only after repeated ones. With a
            // limit of 3, for example, silent_spells goes from 0 to 1 and then to 2, and the third
            // silence removes the game.
            const bool drop = game->kind == NETWORK_GAME::kind_local ||
                              (game->flags & NETWORK_GAME::flag_drop_when_silent) != 0 ||
                              game->silent_spells + 1 >= max_silent_spells;
            if (drop) {
                // The next entry moves into this place and is looked at next.
                found_games.remove(i, true, true);
                continue;
            }
            ++game->silent_spells;
            // Zero makes the next ping due as soon as the tick count exceeds ping_interval, and
            // the new last_heard grants another full silence_limit to answer it.
            game->last_ping = 0;
            game->last_heard = now;
            game->flags &= static_cast<uint8_t>(~NETWORK_GAME::flag_answers);
        }
        ++i;
    }
}

// Hands out copies, because a later poll may remove the entries themselves. The caller owns the
// array and returns it through free_game_list; an empty list gives a null pointer and a count of
// 0.
void GAME_DISCOVERY::get_game_list(int16_t &count, NETWORK_GAME *&games)
{
    count = 0;
    games = nullptr;
    games_changed = false;
    const int32_t total = found_games.get_count();
    if (total == 0)
        return;
    games = new NETWORK_GAME[static_cast<size_t>(total)];
    for (int32_t i = 0; i < total; ++i)
        games[i] = *found_games.get(i);
    count = static_cast<int16_t>(total);
}

void GAME_DISCOVERY::free_game_list(NETWORK_GAME *games)
{
    delete[] games;
}
