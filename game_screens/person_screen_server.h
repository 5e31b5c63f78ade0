// The game side of the person screen (screen 12): the reply that carries everything the
// screen shows of one person, as the requesting manager may see him. The pieces are
// exposed so that the tests and the fuzz target can drive them without a window.
#pragma once

#include <cstdint>

class HUMAN_NON_PLAYER;
class MESSAGE;
class PERSON;
struct SELECT_SCREEN_INFO;

namespace person_screen_codes {
constexpr uint32_t screen_id = 12;
constexpr int32_t request = 1;
constexpr int32_t reply = 2;
constexpr int32_t attribute_count = 42;
constexpr int32_t form_count = 5;
constexpr int32_t staff_attribute_count = 12;
constexpr int32_t staff_style_count = 6;
constexpr int32_t stats_categories = 6;
// The pages the request may name; any other gets the common part only.
constexpr uint32_t profile_page = 0;
constexpr uint32_t staff_page = 1;
constexpr uint32_t information_page = 2;
constexpr uint32_t option_page = 3;
constexpr uint32_t history_page = 4;
// Each language list stops growing once it holds more than this many.
constexpr int32_t language_limit = 100;
} // namespace person_screen_codes

// The fitness-status word's bits.
namespace person_fitness_bits {
constexpr uint16_t jaded = 0x0001;
constexpr uint16_t fitness_low = 0x0002;
constexpr uint16_t fitness_short = 0x0004;
constexpr uint16_t tired = 0x0008;
constexpr uint16_t very_tired = 0x0010;
constexpr uint16_t unfit = 0x0040;
constexpr uint16_t slow_recovery = 0x0080;
constexpr uint16_t quick_recovery = 0x0100;
constexpr uint16_t weak_type = 0x0200;
constexpr uint16_t strong_type = 0x0400;
constexpr uint16_t pre_season = 0x0800;
constexpr uint16_t fully_fit = 0x1000;
constexpr uint16_t keeper = 0x2000;
constexpr uint16_t strained = 0x4000;
} // namespace person_fitness_bits

// What the fitness-status word is worked out from; condition and fitness on 0-10000.
struct PERSON_FITNESS_FACTS
{
    int32_t condition = 10000;
    int32_t fitness = 10000;
    int32_t fatigue = 0;
    int32_t natural_fitness = 10;
    int32_t type_byte = 0;
    int32_t attribute_0 = 0;
    bool before_season_start = false;
    bool has_injury_status = false;
    int32_t status_byte = 0;
    int32_t status_short = 0;
};

uint16_t person_fitness_status(const PERSON_FITNESS_FACTS &facts);

// The reply's fields after its header for the request read from after its code, as the
// window's own manager (none without one) asks it. False, with nothing worth sending, when
// the request is to be dropped: no person, a board member who is no player (unless set at
// the new game), a manager still being added, a retired person, an unreadable viewer, or a
// viewer other than the window's own manager. With the request's context, the person,
// now the newest of the manager's recent people, is sent back in that list too.
bool write_person_screen_reply(MESSAGE &request, MESSAGE &reply, HUMAN_NON_PLAYER *own,
                               const SELECT_SCREEN_INFO *context = nullptr);
