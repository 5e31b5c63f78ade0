// The game side of the friendly screens. The arrangement lives in the manager's friendly
// edit session for the team: each request of the form updates it and is answered with the
// whole arrangement; the date screen asks for the team's fixtures, the state of a range of
// days and toggles a day.
#pragma once

#include <cstdint>

class MESSAGE;
struct SELECT_SCREEN_INFO;

namespace friendly_codes {
// The form (screen 42).
constexpr int32_t state_request = 1;
constexpr int32_t state_reply = 2;
constexpr int32_t discard_request = 3;
// A request with this kind carries nothing after it.
constexpr uint8_t no_kind = 255;
// The last byte of the form's reply.
constexpr uint8_t nothing_asked = 0;
constexpr uint8_t team_unavailable = 6;
constexpr uint8_t may_confirm = 7;
constexpr uint8_t committed = 8;
// The date screen (screen 43).
constexpr int32_t fixtures_request = 1;
constexpr int32_t fixtures_reply = 2;
constexpr int32_t days_request = 3;
constexpr int32_t days_reply = 4;
constexpr int32_t toggle_request = 5;
// Days are counted from today; a friendly is arranged at most this far ahead.
constexpr int32_t last_day_offset = 365;
// The match rules a friendly may have: bit 1 extra time, 2 penalties, 0x20 golden goal.
constexpr uint16_t extra_time = 1;
constexpr uint16_t penalties = 2;
constexpr uint16_t golden_goal = 0x21;
bool is_known_rules(uint16_t rules);

// What the form must hold before it is confirmed, in the order it is checked; the form
// shows the first fault, and the game side commits nothing the form would refuse.
namespace faults {
constexpr uint8_t none = 0;
constexpr uint8_t no_date = 1;
constexpr uint8_t no_name = 2;
constexpr uint8_t no_tour_country = 3;
constexpr uint8_t no_opponent = 4;
constexpr uint8_t too_few_opponents = 5;
constexpr uint8_t no_penalties = 9;
} // namespace faults
// The slots filled are counted among the first of the slots asked for.
uint8_t find_confirm_fault(uint8_t kind, int32_t date_count, bool has_name, uint16_t rules, bool has_tour_country,
                           int32_t filled_slots, int32_t slots);
} // namespace friendly_codes

// The message positioned after the request code. The answer goes to the requesting
// client; a request that cannot be read, or one for a team that is not the client's
// manager's, gets none.
void handle_friendly_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);
void handle_friendly_date_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);
