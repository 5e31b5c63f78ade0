// The match viewer's replies as a network screen gets them from a real live session of the
// match tests' seeded fixture: the list of live matches, the join reply with the packed
// match, the session states and the steps of the first minutes of play. The seeds of the
// viewer's fuzz target are these replies; the target reads them over the same world.
//
// An input is a run of records: a code byte (14 and the byte modulo 11, so every reply the
// viewer reads), a 32-bit length (held to what is left) and that many bytes of the reply's
// body after its head.
#pragma once

#include "../match/match_server_world.h"

#include <cstdint>
#include <string>
#include <vector>

namespace match_viewer {

constexpr int16_t connection = 4;
constexpr uint32_t client_key = 41;
constexpr int32_t first_reply = 14;
constexpr int32_t reply_kinds = 11;

inline std::string record(int32_t code, const std::vector<uint8_t> &body)
{
    std::string out(1, static_cast<char>(code - first_reply));
    const uint32_t length = static_cast<uint32_t>(body.size());
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((length >> shift) & 0xFF);
    out.append(body.begin(), body.end());
    return out;
}

// The replies of a session watched for the given number of ready reports after play began.
inline std::vector<SENT_REPLY> watch_seeded_session(SEEDED_MATCH_SERVER &server, int reports)
{
    SCREEN_SERVER screens;
    screens.set_screen_factory(forward_to_match_server);
    std::vector<SENT_REPLY> seen;
    const auto send = [&](QVOS_MSG &message) {
        message.seek(0);
        screens.receive_message(message, process_ids::screen_client_manager, connection);
        for (SENT_REPLY &reply : server.take_replies())
            if (reply.client_key == client_key && reply.connection == connection)
                seen.push_back(reply);
    };
    QVOS_MSG message;
    start_request(message, client_key, -1);
    send(message);
    start_request(message, client_key, match_requests::probe);
    send(message);
    start_request(message, client_key, match_requests::join);
    server.fixture.pack(message);
    message.write_char(1);
    send(message);
    MATCH_SESSION_START head;
    QVOS_MSG body;
    if (seen.empty() || seen.back().code != match_replies::session_start)
        return seen;
    seen.back().fill(body);
    if (!head.read(body))
        return seen;
    const auto session_request = [&](int32_t code) {
        start_request(message, client_key, code);
        message.write_unsigned_long(head.session);
        message.write_unsigned_long(head.client);
    };
    session_request(match_requests::ready);
    message.write_char(1);
    send(message);
    session_request(match_requests::client_state);
    message.write_unsigned_long(client_states::play);
    send(message);
    for (int i = 0; i < reports; ++i) {
        session_request(match_requests::ready);
        message.write_char(0);
        message.write_long(server.get_live_sessions().get(0) ? server.get_live_sessions().get(0)->current_tick : 0);
        message.write_long(0);
        send(message);
    }
    return seen;
}

} // namespace match_viewer
