// Screen 51: every person the human manager keeps notes on. The game side answers the
// list for the requesting window's own manager and deletes his notes on the persons the
// save names.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class MESSAGE;
struct SELECT_SCREEN_INFO;

class NOTES_LIST_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 51;
    static constexpr int32_t refresh_request = 1;
    static constexpr int32_t save_request = 3;
    static constexpr int32_t data_reply = 2;

    NOTES_LIST_SCREEN() = default;

    uint32_t get_screen_id() const override { return screen_id; }

    // One request, positioned after its code; a window without a manager, or a request
    // that does not read whole, changes and sends nothing.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
};
