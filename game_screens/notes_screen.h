// Screen 44: the human manager's notes on one person. The game side answers the screen's
// two requests for the requesting window's own manager only: the person's notes with the
// dates a reminder may follow, and the save of the changed and deleted notes.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class MESSAGE;
class PERSON;
struct SELECT_SCREEN_INFO;

class NOTES_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 44;
    // The requests: the notes and dates, and the save; the reply to the first.
    static constexpr int32_t refresh_request = 1;
    static constexpr int32_t save_request = 3;
    static constexpr int32_t data_reply = 2;

    explicit NOTES_SCREEN(PERSON *person) : person(person) {}

    uint32_t get_screen_id() const override { return screen_id; }
    PERSON *get_person() const { return person; }

    // One request, positioned after its code. A request that names another manager than
    // the window's own, or that does not read whole, changes and sends nothing.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    PERSON *person;
};
