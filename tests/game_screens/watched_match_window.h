// A match screen in a window on SDL's offscreen driver, watching a live session of the
// match tests' seeded fixture on the local connection: the screen's requests go through
// the screen server to the match server, and the fixture hands the replies back to the
// screen between window passes, as the game's client would.
#pragma once

#include "game_screen_window.h"
#include "png_writer.h"
#include "report_capture.h"

#include "game/widget_classes.h"
#include "game_screens/match_screen.h"
#include "match/match_server_world.h"
#include "platform/host/host.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The screen's requests go straight to the screen server, on the local connection.
class WATCHED_MATCH_SCREEN : public MATCH_SCREEN
{
public:
    WATCHED_MATCH_SCREEN(SCREEN_SERVER &screens, uint32_t key, int32_t first, int32_t second)
        : MATCH_SCREEN(first, second, 1, 0), screens(screens), key(key)
    {
    }
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(key) && message.write_unsigned_long(get_screen_serial()) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    bool send_message(MESSAGE &message, uint8_t) override
    {
        // The request's code follows the key, the serial and the screen's id.
        message.seek(12);
        int32_t code = -1;
        if (message.read_long(code))
            sent_codes.push_back(code);
        message.seek(0);
        screens.receive_message(message, process_ids::screen_client_manager, -1);
        return true;
    }
    SCREEN_SERVER &screens;
    uint32_t key;
    // The code of every request sent, in order.
    std::vector<int32_t> sent_codes;
};

class WATCHED_MATCH_WINDOW : public testing::Test
{
protected:
    // The window of the size given, the seeded match server and the client's greeting
    // under its key.
    void open_window(int width, int height, uint32_t client_key)
    {
        key = client_key;
        clear_captured_reports();
        register_widget_classes();
        window = std::make_unique<GAME_SCREEN_WINDOW>(true, width, height);
        server = std::make_unique<SEEDED_MATCH_SERVER>();
        ASSERT_TRUE(server->world.templates_written);
        screens.set_screen_factory(forward_to_match_server);
        QVOS_MSG hello;
        start_request(hello, key, -1);
        hello.seek(0);
        screens.receive_message(hello, process_ids::screen_client_manager, -1);
    }
    void TearDown() override
    {
        window.reset();
        server.reset();
    }

    // The match screen on the seeded fixture, shown and given its first replies.
    void open_screen()
    {
        window->settle(2);
        screen = new WATCHED_MATCH_SCREEN(screens, key, static_cast<int32_t>(server->fixture.get_date_key()),
                                          server->fixture.get_team_index());
        SCREEN::get_current_screen()->goto_screen(screen);
        run(12);
        ASSERT_EQ(SCREEN::get_current_screen(), screen);
    }

    // Window passes with the match server's replies handed to the screen between them.
    void run(int passes, uint32_t step_ms = 0)
    {
        for (int i = 0; i < passes; ++i) {
            for (int round = 0; round < 20; ++round) {
                std::vector<SENT_REPLY> replies = server->take_replies();
                if (replies.empty())
                    break;
                for (const SENT_REPLY &reply : replies)
                    if (screen && reply.client_key == key) {
                        QVOS_MSG body;
                        reply.fill(body);
                        screen->make_current();
                        screen->read_data(reply.code, body);
                    }
            }
            if (step_ms)
                host::advance_manual_ticks(step_ms);
            window->settle(1);
        }
    }

    void picture(const char *name)
    {
        screen->invalidate_window();
        window->settle(2);
        EXPECT_TRUE(write_png(window->offscreen.temp.path / name, *window->offscreen.window));
    }

    void press_continue()
    {
        ACTION_EVENT action(0x434F4E54u); // 'CONT'
        screen->handle_action(0x434F4E54u, action);
    }

    std::unique_ptr<GAME_SCREEN_WINDOW> window;
    std::unique_ptr<SEEDED_MATCH_SERVER> server;
    SCREEN_SERVER screens;
    WATCHED_MATCH_SCREEN *screen = nullptr;
    uint32_t key = 0;
};
