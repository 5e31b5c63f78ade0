// Process 2, the user-interface side of the screen protocol: one client record per window,
// each with the connection its requests travel on (-1 while it talks to the local game)
// and the key that names the window in every request. It sends the screens' requests,
// hands every reply to the screen that asked, steps every window once a pass and keeps the
// "Screen History" menu.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

class KERNEL;
class OS_MENU;
class RAW_STRING;
class SCREEN;
class SCREEN_CLIENT;

class SCREEN_CLIENT_MANAGER : public PROCESS
{
public:
    struct CLIENT_RECORD
    {
        CLIENT_RECORD() = default;
        CLIENT_RECORD(const CLIENT_RECORD &) = delete;
        CLIENT_RECORD &operator=(const CLIENT_RECORD &) = delete;
        ~CLIENT_RECORD();

        // The screen the window shows, else the one it waits to show; without a window the
        // kept one.
        SCREEN *get_screen() const;

        // The window's host, which owns its screens; none for a console server, which has
        // no windows.
        SCREEN_CLIENT *client = nullptr;
        // Without a window the screen it would have shown, owned by the record.
        SCREEN *screen = nullptr;
        int16_t connection = -1;
        // Issued from a counter: never 0 and never used twice in a run.
        uint32_t client_key = 0;
    };

    SCREEN_CLIENT_MANAGER();
    ~SCREEN_CLIENT_MANAGER() override;

    // The "Screen History" menu, the kernel, and the toolkit's classes before any layout
    // is built.
    void setup() override;
    // Every window closes, and the menu goes.
    void clear() override;
    // Steps every window: a window that is gone loses its record, one that asks to quit
    // goes back to the local game first and ends the program.
    int32_t tick() override;
    // A reply for a window: data and child events to the screen that asked, when it is
    // still the window's current or pending screen; server messages to the current screen,
    // else the pending one. Anything else is dropped.
    void receive_message(MESSAGE &message, uint8_t source, int16_t connection) override;
    // The windows of the connection go back to the local game.
    void link_closed(int16_t connection) override;

    // A window of the local game showing the screen once it has its data (a console server
    // opens none and only keeps the screen). Null does nothing.
    void open_window(SCREEN *screen);
    // Empties the message and writes the head of a request of the window's screen: its key,
    // the serial number, the screen id and the code. False for a client of no record, or
    // when a write fails.
    bool begin_message(const SCREEN_CLIENT *client, uint32_t serial, uint32_t screen_id, int32_t code,
                       MESSAGE &message);
    // Sends a begun message to the process over the connection of the window its key
    // names. False when the key cannot be read or names no window.
    bool send(MESSAGE &message, uint8_t target);
    // The window's requests go to the game at the host from now on; false (the window as
    // it was) when the kernel cannot connect.
    bool connect_client(SCREEN_CLIENT *client, const RAW_STRING &host, uint16_t port, bool use_proxy);
    // Closes the window's connection; for a window of the local game every connection of
    // the program.
    void disconnect_client(SCREEN_CLIENT *client);

    int32_t get_client_count() const { return clients.get_count(); }
    // The records that have a window.
    int32_t count_windows() const;
    const CLIENT_RECORD *get_client(int32_t index) const { return clients.get(index); }
    // The record of the key, or none.
    const CLIENT_RECORD *find_client(uint32_t client_key) const;
    OS_MENU *get_history_menu() const { return history_menu; }

private:
    CLIENT_RECORD *find_record(const SCREEN_CLIENT *client) const;
    CLIENT_RECORD *find_record(uint32_t client_key) const;

    OS_MENU *history_menu = nullptr;
    KERNEL *kernel = nullptr;
    DEL_ARRAY<CLIENT_RECORD *, int32_t> clients;
    uint32_t last_client_key = 0;
};
