// The sound player's program-wide switch: 1 (the start) plays the program's sounds,
// 0 keeps it silent.
#pragma once

#include <cstdint>

extern uint8_t play_sounds_flag;
