// Screen 44: the human manager's notes on one person.
#pragma once

#include "screen_framework/screen.h"

class PERSON;

class NOTES_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 44;

    explicit NOTES_SCREEN(PERSON *person) : person(person) {}

    uint32_t get_screen_id() const override { return screen_id; }
    PERSON *get_person() const { return person; }

private:
    PERSON *person;
};
