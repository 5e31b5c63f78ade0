// Screen 56: a passing screen that makes one change of the manager a window plays, adding
// a new human manager ('ADDM') or switching to another of the game's ('CPLY', the manager
// named by the event's 'pers'). Its first build tells the game and leaves the window's
// history, so going back never returns to it; it shows nothing of its own, the game's
// answer decides what the window shows next.
#pragma once

#include "game_screens/global_screen.h"
#include "widgets/event.h"

#include <cstdint>

class MESSAGE;

class HUMAN_CHANGE_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 56;
    static constexpr uint32_t add_manager_code = 0x4144444Du;    // 'ADDM'
    static constexpr uint32_t change_manager_code = 0x43504C59u; // 'CPLY'
    static constexpr uint32_t no_code = 0x6E6F6E65u;             // 'none'
    static constexpr int32_t add_manager_request = -972;
    static constexpr int32_t change_manager_request = -974;

    // The change and a copy of the event that asked for it.
    HUMAN_CHANGE_SCREEN(uint32_t code, const EVENT &event);
    // A screen rebuilt from the history has nothing left to do.
    explicit HUMAN_CHANGE_SCREEN(MESSAGE &message);

    // Makes the change the first time; every later build does nothing.
    void build_contents() override;

    uint32_t get_code() const { return code; }
    const EVENT &get_event() const { return event; }

private:
    void change_manager();

    uint32_t code;
    EVENT event;
};
