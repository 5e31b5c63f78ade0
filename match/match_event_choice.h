// The commentary events a player's kicks, shots and fouls are described by: the table the
// kick's flags word is read through, and every id the choice can give.
#pragma once

#include <cstdint>

// What describes a kick: its flags word, made from the kick and where it goes.
namespace kick_event_flags {
constexpr uint32_t length_medium = 0x1;
constexpr uint32_t length_long = 0x2;
constexpr uint32_t short_class = 0x4;
constexpr uint32_t middle_class = 0x8;
constexpr uint32_t long_class = 0x10;
constexpr uint32_t no_receiver = 0x20;
constexpr uint32_t header = 0x40;
constexpr uint32_t cross = 0x80;
constexpr uint32_t high = 0x100;
constexpr uint32_t low_and_slow = 0x200;
constexpr uint32_t near_post = 0x400;
constexpr uint32_t far_post = 0x800;
constexpr uint32_t first_time = 0x1000;
constexpr uint32_t left_side = 0x2000;
constexpr uint32_t right_side = 0x4000;
constexpr uint32_t keeper_receiver = 0x8000;
constexpr uint32_t receiver_ahead = 0x10000;
constexpr uint32_t receiver_behind = 0x20000;
constexpr uint32_t receiver_square = 0x40000;
constexpr uint32_t switch_of_play = 0x80000;
constexpr uint32_t corner = 0x100000;
constexpr uint32_t one_two = 0x200000;
constexpr uint32_t to_attacking_third = 0x400000;
constexpr uint32_t to_middle_third = 0x800000;
constexpr uint32_t to_defensive_third = 0x1000000;
constexpr uint32_t out_of_play = 0x2000000;
} // namespace kick_event_flags

// The first rule whose masked bits equal its value names the kick's event.
struct KICK_EVENT_RULE
{
    uint32_t mask = 0;
    uint32_t value = 0;
    int32_t event_id = 0;
};

// The rules in their order; the last matches every word.
const KICK_EVENT_RULE *get_kick_event_rules(int32_t &count);
// Every event id the choice of a kick's, a shot's or a foul's event can give.
const int32_t *get_player_event_ids(int32_t &count);
