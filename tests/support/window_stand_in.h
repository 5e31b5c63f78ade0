// Process 2 in a window's place, for tests of a screen's game side: every reply the game
// sends a window for the screen watched is kept, its code and its body after the code.
#pragma once

#include "message_bytes.h"

#include "foundation/message.h"
#include "kernel/process.h"

#include <cstdint>
#include <vector>

struct SCREEN_REPLY
{
    int32_t code = 0;
    BYTES body;
};

class WINDOW_STAND_IN : public PROCESS
{
public:
    explicit WINDOW_STAND_IN(uint32_t screen) : PROCESS(process_ids::screen_client_manager), screen(screen) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    // The game's messages to the window that are not the watched screen's replies are
    // passed over.
    void receive_message(MESSAGE &message, uint8_t, int16_t) override
    {
        message.seek(0);
        uint32_t key = 0;
        uint32_t serial = 0;
        uint32_t shown = 0;
        SCREEN_REPLY reply;
        if (!message.read_unsigned_long(key) || !message.read_unsigned_long(serial) ||
            !message.read_unsigned_long(shown) || !message.read_long(reply.code) || shown != screen)
            return;
        for (uint8_t byte = 0; message.read_char(byte);)
            reply.body.push_back(byte);
        (reply.code == recent_items_code ? recent_lists : replies).push_back(reply);
    }

    // The manager's recent people or teams, which the game sends back under the screen's
    // header when the screen shows him one: kept apart from the screen's own replies.
    static constexpr int32_t recent_items_code = -982;

    std::vector<SCREEN_REPLY> replies;
    std::vector<SCREEN_REPLY> recent_lists;
    uint32_t screen;
};
