// The requests the match and latest-scores screens send to the match server, and the
// replies and messages it sends back. Every body follows the screen-request head (client
// key, screen serial number, screen id, code); the values are written and read field by
// field through the message streams.
#pragma once

#include <cstdint>

class DATA_STREAM;
class MATCH_KEY_INCIDENT;

namespace match_requests {
constexpr int32_t join = 0;
constexpr int32_t client_state = 1;
constexpr int32_t ready = 2;
constexpr int32_t leave = 3;
constexpr int32_t seek = 4;
constexpr int32_t probe = 5;
constexpr int32_t speed = 6;
constexpr int32_t side_action = 7;
constexpr int32_t seed = 8;
constexpr int32_t latest_scores = 9;
constexpr int32_t stored_match = 10;
constexpr int32_t replay = 11;
constexpr int32_t highlight_mode = 12;
constexpr int32_t stage_scores = 13;
} // namespace match_requests

namespace match_replies {
constexpr int32_t session_start = 0x0e;
constexpr int32_t join_refused = 0x0f;
constexpr int32_t state = 0x11;
constexpr int32_t step = 0x12;
constexpr int32_t probe = 0x13;
constexpr int32_t side_acknowledged = 0x14;
constexpr int32_t side = 0x15;
} // namespace match_replies

namespace session_states {
constexpr int32_t paused = 3;
constexpr int32_t running = 4;
constexpr int32_t finished = 5;
} // namespace session_states

namespace client_states {
constexpr uint32_t none = 0;
constexpr uint32_t play = 1;
constexpr uint32_t pause = 2;
} // namespace client_states

namespace step_kinds {
constexpr uint8_t explicit_length = 0;
constexpr uint8_t play = 1;
constexpr uint8_t skip = 2;
constexpr uint8_t play_to_resume = 3;
} // namespace step_kinds

namespace side_requests {
constexpr uint8_t none = 0;
constexpr uint8_t refused = 1;
constexpr uint8_t granted = 2;
} // namespace side_requests

// The body of a step message (0x12) after its head.
struct MATCH_STEP_MESSAGE
{
    // None writes the empty incident.
    const MATCH_KEY_INCIDENT *incident = nullptr;
    int32_t from_tick = 0;
    int32_t target_tick = 0;
    uint8_t highlight_mode = 1;
    uint8_t kind = step_kinds::play;
    double speed = 1.0;
    uint8_t finished = 0;
    uint8_t not_advancing = 0;
    int32_t incident_id = -1;

    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream, MATCH_KEY_INCIDENT &read_incident);
};

// The body of a state message (0x11) after its head.
struct MATCH_STATE_MESSAGE
{
    int32_t session_state = 0;
    uint32_t client_state = 0;
    uint8_t stop_kind = 0;

    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
};

// The fixed part of a session-start message (0x0e) after its head, up to the has-statistics
// byte; the match or statistics part and the stored match number follow it.
struct MATCH_SESSION_START
{
    uint32_t date_key = 0xFFFFFFFFu;
    int32_t team_index = -1;
    uint32_t session = 0;
    uint32_t client = 0;
    int32_t counted_clients = 0;
    uint8_t league_table_flag = 0;
    uint8_t session_state = 0;
    uint8_t has_match = 0;
    uint8_t has_statistics = 0;

    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
};
