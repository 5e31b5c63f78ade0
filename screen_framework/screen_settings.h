// The screen framework's process-wide settings: the window geometry every window opens
// with and the screen factory that turns a screen id into a screen. The kernel stores
// both at start-up, after every process has been set up.
#pragma once

#include <cstdint>

class MESSAGE;
struct SELECT_SCREEN_INFO;

// The screen settings the game's start-up hands to the kernel, passed on unchanged.
struct SCREEN_GEOMETRY
{
    // The size every layout is made for.
    int16_t design_width = 0;
    int16_t design_height = 0;
    int16_t minimum_width = 0;
    int16_t maximum_width = 0;
    int16_t minimum_height = 0;
    int16_t maximum_height = 0;
    // 8 restore the saved placement, 4 full screen.
    uint8_t window_options = 0;
    // 0: what is drawn is presented at once.
    uint8_t present_option = 0;
};

// Modes of a screen factory call.
namespace screen_factory_modes {
constexpr int32_t ask = 0;
constexpr int32_t server = 1;
constexpr int32_t client = 2;
} // namespace screen_factory_modes

// (screen id, mode, message, request record) -> a flag in mode 0, 0 in mode 1, the new
// screen or none in mode 2. The message and the record may be null.
using SCREEN_FACTORY = intptr_t (*)(uint32_t screen_id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *request);

class SCREEN_SETTINGS
{
public:
    static void store(const SCREEN_GEOMETRY &geometry, SCREEN_FACTORY factory);
    static const SCREEN_GEOMETRY &get_geometry();
    // Null until the kernel has stored one.
    static SCREEN_FACTORY get_factory();
};
