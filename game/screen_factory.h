// The game's screen factory: the one place that turns a screen id into a screen class,
// for both sides of the screen protocol. It looks each id up in the screen registry, which
// every screen's own file enters.
#pragma once

#include <cstdint>

class MESSAGE;
struct SELECT_SCREEN_INFO;

// Mode 0 answers 1 for a known screen id; mode 1 serves a request (message positioned
// after the request code) and answers 0; mode 2 answers a new screen built from the
// message, or none. Unknown ids and modes answer 0.
intptr_t create_screen(uint32_t screen_id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *request);
