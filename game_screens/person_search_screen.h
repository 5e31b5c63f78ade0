// Screen 36: the human manager's person search, opened in a mode; mode 4 shows the
// players of the draft being held.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class PERSON_SEARCH_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 36;
    static constexpr int32_t draft_mode = 4;

    explicit PERSON_SEARCH_SCREEN(int32_t mode) : mode(mode) {}

    uint32_t get_screen_id() const override { return screen_id; }
    int32_t get_mode() const { return mode; }

private:
    int32_t mode;
};
