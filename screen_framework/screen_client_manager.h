// Process 2, the user-interface side of the screen protocol: one client record per window,
// each with the connection its requests travel on (-1 while it talks to the local game).
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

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

        // The window's host; none for a console server, which has no windows.
        SCREEN_CLIENT *client = nullptr;
        // The screen the window shows first, owned by the record; the window's client
        // shows it and is deleted before it.
        SCREEN *screen = nullptr;
        int16_t connection = -1;
    };

    SCREEN_CLIENT_MANAGER();
    ~SCREEN_CLIENT_MANAGER() override;

    void clear() override;
    // Steps every window: a window that is gone loses its record, one that asks to quit
    // ends the program.
    int32_t tick() override;

    // A client of the local connection showing the screen, in a window of its own
    // unless the program is a console server.
    void open_client(SCREEN *screen);

    int32_t get_client_count() const { return clients.get_count(); }
    const CLIENT_RECORD *get_client(int32_t index) const { return clients.get(index); }

private:
    DEL_ARRAY<CLIENT_RECORD *, int32_t> clients;
};
