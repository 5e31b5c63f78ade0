// Why a manager fined or warned a player, as the fine service and its news name it.
#pragma once

#include <cstdint>

class RAW_STRING;

// output := the reason's text (1 unprofessional behaviour, 2 dismissal in the prior match,
// 3 violent behaviour, 4 poor performance, any other none), in lower case or capitalised.
void FINE_REASON_TEXT(uint8_t reason, RAW_STRING &output, bool capitalised);
