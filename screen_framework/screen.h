// The base of every screen: what a window shows, built from its layout and kept up to
// date through requests to the game server.
#pragma once

#include <cstdint>

class MESSAGE;

class SCREEN
{
public:
    SCREEN() = default;
    virtual ~SCREEN() = default;
    SCREEN(const SCREEN &) = delete;
    SCREEN &operator=(const SCREEN &) = delete;

    // The number that names the screen's kind in its requests; 0 for a screen that makes
    // none.
    virtual uint32_t get_screen_id() const { return 0; }

    // Empties the message and writes a request's header: the window's client key, the
    // screen's serial number, its screen id and the code. False when a write fails.
    bool begin_message(MESSAGE &message, int32_t code) const;
    // Sends a begun message from the window's side to the process on the server side;
    // false when the window's side is not running.
    virtual bool send_message(MESSAGE &message, uint8_t target);

    uint32_t get_client_key() const { return client_key; }
    uint32_t get_screen_serial() const { return screen_serial; }

private:
    // The window the screen is shown in; 0 until it is shown.
    uint32_t client_key = 0;
    uint32_t screen_serial = 0;
};
