// Discovery datagrams from a peer on the loopback interface, into a machine that hosts a
// game and one that searches, each reading them through its own poll. The input is a run
// of steps, each a control byte and a datagram (its length in two bytes, low byte first):
// bit 0 of the control byte sends it to the host rather than the searcher, and the other
// seven bits let that many tenths of a second pass first. The searcher is made afresh for
// every input, so what it keeps depends on the input alone.
//
// Beyond not crashing: the host keeps no found games; the searcher's list stays within
// its bound, holds no game twice, and a local-network game carries the address it came
// from; the copy given to the join screen matches the list.
//
// No datagram may leave this machine: time passes only while every game found answered
// from the loopback address (a game-database answer can name any address, and found games
// are pinged once time has passed), and every poll that takes a datagram runs at a time
// when a game just found is not pinged yet.
#include "fuzz_support.h"

#include "foundation/raw_string.h"
#include "kernel/game_discovery.h"
#include "platform/host/host.h"
#include "platform/host/host_socket.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const char *const application = "Benchwright Fuzz";
constexpr uint32_t loopback = 0x0100007F;
constexpr uint32_t delivery_time = 1000;
constexpr int32_t largest_step = 2048;

std::vector<uint32_t> no_local_addresses()
{
    return {};
}

uint16_t find_free_datagram_port()
{
    const int socket = host::open_datagram_socket(loopback, 0, 0);
    const uint16_t port = host::get_local_port(socket);
    host::close_socket(socket);
    return port;
}

struct MACHINES
{
    MACHINES()
    {
        fuzz::prepare();
        host::set_local_address_lister(no_local_addresses);
        peer = host::open_datagram_socket(loopback, 0, 0);
        host_port = find_free_datagram_port();
        search_port = find_free_datagram_port();
        // No discovery port of its own, so that hosting sends nothing to the network at
        // large; its datagram socket is opened by hand.
        hosting = std::make_unique<GAME_DISCOVERY>(8, 1, 1, 2048, application, GAME_DISCOVERY::no_discovery_port);
        fuzz::check(hosting->start_listening(0, RAW_STRING("Fuzz Host"), false), "the host listens");
        fuzz::check(hosting->open_datagram(host_port, false), "the host takes datagrams");
        fuzz::check(peer != host::NO_SOCKET && host_port && search_port, "loopback sockets");
    }

    int peer = host::NO_SOCKET;
    uint16_t host_port = 0;
    uint16_t search_port = 0;
    std::unique_ptr<GAME_DISCOVERY> hosting;
};

// One to four dotted numbers of 0-255, the first 127: the socket layer's own address form,
// on the loopback network. Anything else might be a name, which is looked up and may lie
// anywhere.
bool is_loopback_address(const RAW_STRING &address)
{
    const std::string text(address.get_text(), static_cast<size_t>(address.get_length()));
    int parts = 0;
    size_t at = 0;
    for (;;) {
        int number = 0;
        size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && number <= 255) {
            number = number * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || number > 255 || (parts == 0 && number != 127) || ++parts > 4)
            return false;
        if (at == text.size())
            return true;
        if (text[at++] != '.')
            return false;
    }
}

// Time may pass (and found games be pinged) only while every game found answered from the
// loopback network itself. A game a server named is pinged at the discovery port, so on
// loopback the searcher would ping itself, and a datagram of the peer could then wait in its
// queue to be read only after time has passed: a game it names would be pinged at once.
bool time_may_pass(const GAME_DISCOVERY &searcher)
{
    for (int32_t i = 0; i < searcher.get_found_game_count(); ++i) {
        const NETWORK_GAME *game = searcher.get_found_game(i);
        if (game->kind != NETWORK_GAME::kind_local || !is_loopback_address(game->address))
            return false;
    }
    return true;
}

void drain(int socket)
{
    uint8_t buffer[2048];
    uint32_t address = 0;
    uint16_t port = 0;
    while (host::receive_datagram_from(socket, buffer, sizeof(buffer), address, port) >= 0) {
    }
}

void check_lists(const MACHINES &machines, GAME_DISCOVERY &searcher)
{
    fuzz::check(machines.hosting->get_found_game_count() == 0, "a host keeps no found games");
    const int32_t count = searcher.get_found_game_count();
    fuzz::check(count <= GAME_DISCOVERY::max_found_games, "the found games stay within their bound");
    for (int32_t i = 0; i < count; ++i) {
        const NETWORK_GAME *game = searcher.get_found_game(i);
        fuzz::check(game->kind == NETWORK_GAME::kind_local || game->kind == NETWORK_GAME::kind_server,
                    "a found game is local or named by a server");
        fuzz::check(game->kind != NETWORK_GAME::kind_local || game->address.equals(RAW_STRING("127.0.0.1")),
                    "a local game has the address it answered from");
        for (int32_t j = 0; j < i; ++j) {
            const NETWORK_GAME *other = searcher.get_found_game(j);
            fuzz::check(!(other->game_port == game->game_port && other->game_name.equals(game->game_name) &&
                          other->address.equals(game->address)),
                        "no game is listed twice");
        }
    }
    int16_t copied = 0;
    NETWORK_GAME *games = nullptr;
    searcher.get_game_list(copied, games);
    fuzz::check(copied == count && (count == 0) == (games == nullptr) && !searcher.games_changed,
                "the join screen's copy matches the list");
    for (int32_t i = 0; i < copied; ++i)
        fuzz::check(games[i].game_name.equals(searcher.get_found_game(i)->game_name), "the copy keeps the order");
    GAME_DISCOVERY::free_game_list(games);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MACHINES machines;
    GAME_DISCOVERY searcher(8, 1, 1, 2048, application, machines.search_port);
    fuzz::check(searcher.open_datagram(machines.search_port, false), "the searcher takes datagrams");
    host::set_manual_ticks(delivery_time);

    size_t at = 0;
    while (size - at >= 3) {
        const uint8_t control = data[at];
        const int32_t length = data[at + 1] | (data[at + 2] << 8);
        at += 3;
        if (length > largest_step || static_cast<size_t>(length) > size - at)
            break;
        const uint32_t pause = (control >> 1) * 100u;
        if (pause != 0 && time_may_pass(searcher)) {
            host::set_manual_ticks(delivery_time + pause);
            searcher.poll();
            machines.hosting->poll();
            host::set_manual_ticks(delivery_time);
        }
        const uint16_t port = (control & 1) ? machines.host_port : machines.search_port;
        host::send_datagram_to(machines.peer, data + at, length, loopback, port);
        at += static_cast<size_t>(length);
        if (control & 1)
            machines.hosting->poll();
        else
            searcher.poll();
        drain(machines.peer);
        check_lists(machines, searcher);
    }
    return 0;
}
