#include "platform/sound_player.h"

uint8_t play_sounds_flag = 1;
