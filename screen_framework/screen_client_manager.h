// Process 2, the user-interface side of the screen protocol: one client record per window,
// each with the connection its requests travel on (-1 while it talks to the local game).
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

class SCREEN;

class SCREEN_CLIENT_MANAGER : public PROCESS
{
public:
    struct CLIENT_RECORD
    {
        CLIENT_RECORD() = default;
        CLIENT_RECORD(const CLIENT_RECORD &) = delete;
        CLIENT_RECORD &operator=(const CLIENT_RECORD &) = delete;
        ~CLIENT_RECORD();

        // The screen the window shows first. Until windows exist the record owns it; the
        // window that shows it will take it over.
        SCREEN *screen = nullptr;
        int16_t connection = -1;
    };

    SCREEN_CLIENT_MANAGER();
    ~SCREEN_CLIENT_MANAGER() override;

    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // A client of the local connection showing the screen.
    void open_client(SCREEN *screen);

    int32_t get_client_count() const { return clients.get_count(); }
    const CLIENT_RECORD *get_client(int32_t index) const { return clients.get(index); }

private:
    DEL_ARRAY<CLIENT_RECORD *, int32_t> clients;
};
