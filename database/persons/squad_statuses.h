// A contract's squad status: where the player stands in his club's plans.
#pragma once

#include <cstdint>

namespace squad_statuses {

constexpr uint8_t key_player = 1;
constexpr uint8_t first_team = 2;
constexpr uint8_t rotation = 3;
constexpr uint8_t backup = 4;
constexpr uint8_t hot_prospect = 5;
constexpr uint8_t youngster = 6;
constexpr uint8_t not_needed = 7;

} // namespace squad_statuses
