// Hosting a network game and finding one: the host listens for players on a TCP port and
// answers discovery datagrams on a UDP port; a machine that wants to join asks the local
// network and the game-database servers, keeps the games that answer and measures each
// one's round trip by pinging it. The kernel is a GAME_DISCOVERY and polls it every pass.
#pragma once

#include "foundation/raw_string.h"
#include "kernel/socks5.h"

#include <cstdint>

class QVOS_MSG;

// One game found.
class NETWORK_GAME
{
public:
    // How the game came to be known.
    static constexpr uint8_t kind_server = 1;
    static constexpr uint8_t kind_local = 2;
    // flags
    static constexpr uint8_t flag_answers = 1;
    static constexpr uint8_t flag_drop_when_silent = 2;

    uint8_t kind = 0;
    uint8_t flags = 0;
    RAW_STRING game_name;
    // "%d.%d.%d.%d"
    RAW_STRING address;
    uint16_t game_port = 0;
    uint16_t ping_port = 0;
    // Milliseconds, at least 1 once answered; 0 before.
    uint16_t round_trip = 0;
    // Tick counts; last_ping 0 is none.
    uint32_t last_ping = 0;
    uint32_t last_heard = 0;
    uint32_t ping_id = 0;
    // Silent spells in a row of a game that is kept when it falls silent.
    uint8_t silent_spells = 0;
};

class GAME_DISCOVERY : public NETWORK
{
public:
    // The signature every discovery datagram begins with (no terminating zero).
    static constexpr const char *signature = "QV Network Solution";
    static constexpr int32_t signature_length = 19;
    // The whole datagram, header included.
    static constexpr int32_t max_datagram_length = 1024;
    // discovery_port 0xFFFF: discovery is off; neither hosting nor a search opens a
    // datagram socket.
    static constexpr uint16_t no_discovery_port = 0xFFFF;
    static constexpr uint16_t server_port = 4000;
    static constexpr uint32_t ping_interval = 5000;
    static constexpr uint32_t silence_limit = 8000;
    // A game kept through silence (one a server named) is dropped after this many silent
    // spells in a row, so a game that never answers is not pinged for ever.
    static constexpr uint8_t max_silent_spells = 3;
    // More games than a join screen can show are not taken.
    static constexpr int32_t max_found_games = 64;
    // Queries and pings answered per second at most, so this machine cannot be made to
    // flood the network by a stream of them.
    static constexpr int32_t max_replies_per_second = 20;

    // Datagram types.
    static constexpr uint8_t type_query = 1;
    static constexpr uint8_t type_answer = 2;
    static constexpr uint8_t type_ping = 3;
    static constexpr uint8_t type_ping_answer = 4;
    static constexpr uint8_t type_announcement = 5;

    GAME_DISCOVERY(int16_t connection_slots, int16_t listening_groups, int16_t datagram_groups,
                   int16_t buffer_size, const char *application_name, uint16_t discovery_port);
    ~GAME_DISCOVERY();

    // Hosts a game under the name on the TCP port; announce also tells the game-database
    // servers. False for an empty name, or when a socket cannot be opened.
    bool start_listening(uint16_t port, const RAW_STRING &game_name, bool announce);
    // port 0 closes every listening port.
    void stop_listening(uint16_t port);
    // Bit 0 asks the game-database servers, bit 1 the local network; empties the list,
    // unless the discovery socket cannot be opened. With discovery off it asks nobody.
    void search(uint8_t flags);
    // One step of discovery: at most one datagram, then the pings and the silence checks.
    // True when a datagram came.
    bool poll();
    // An answer about the hosted game, while there is one.
    void send_reply(uint16_t local_port, const RAW_STRING &address, uint16_t port);
    // A copy of the found games (free it with free_game_list), null and 0 when none; clears
    // games_changed.
    void get_game_list(int16_t &count, NETWORK_GAME *&games);
    static void free_game_list(NETWORK_GAME *games);

    bool is_hosting() const { return !hosted_game_name.is_empty(); }
    uint16_t get_discovery_port() const { return discovery_port; }
    int32_t get_found_game_count() const { return found_games.get_count(); }
    const NETWORK_GAME *get_found_game(int32_t index) const { return found_games.get(index); }

    // The found-games list changed since it was last copied out; the join screen rebuilds
    // when it sees it set.
    bool games_changed = false;

private:
    // Resets the message and writes the signature, the application name and the type.
    void begin_datagram(QVOS_MSG &message, uint8_t type) const;
    void send_message(uint16_t local_port, QVOS_MSG &message, const RAW_STRING &address, uint16_t port);
    void send_to_servers(QVOS_MSG &message);
    void send_announcement(uint8_t state);
    bool may_reply(uint32_t now);
    bool receive_one(uint32_t now);
    void take_answer(QVOS_MSG &message, const RAW_STRING &sender, uint16_t sender_port, uint32_t now);
    void take_ping_answer(QVOS_MSG &message, const RAW_STRING &sender, uint32_t now);
    void check_games(uint32_t now);

    RAW_STRING application_name;
    RAW_STRING hosted_game_name;
    uint16_t game_port = 0;
    uint16_t discovery_port;
    bool datagram_open = false;
    bool announced = false;
    DEL_ARRAY<NETWORK_GAME *, int32_t> found_games;
    uint32_t reply_window_start = 0;
    int32_t replies_in_window = 0;

    static uint32_t ping_counter;
};
