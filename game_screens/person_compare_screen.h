// Screen 62: one person set beside another, or alone until a second is chosen.
#pragma once

#include "screen_framework/screen.h"

class PERSON;

class PERSON_COMPARE_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 62;

    PERSON_COMPARE_SCREEN(PERSON *first, PERSON *second) : first(first), second(second) {}

    uint32_t get_screen_id() const override { return screen_id; }
    PERSON *get_first() const { return first; }
    PERSON *get_second() const { return second; }

private:
    PERSON *first;
    PERSON *second;
};
