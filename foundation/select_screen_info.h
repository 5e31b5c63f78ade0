// The routing header of one screen request, and one entry of the screen server's client
// table: who asked (the window's key and screen) and on which connection, so a reply or a
// later broadcast reaches that very screen.
#pragma once

#include <cstdint>

class PROCESS;

struct SELECT_SCREEN_INFO
{
    // The process that received the request; replies are sent through it.
    PROCESS *server = nullptr;
    // -1 is the local connection.
    int16_t connection = -1;
    uint32_t client_key = 0;
    uint32_t screen_serial = 0;
    uint32_t screen_id = 0;
    int32_t request_code = 0;

    // The client table's order: by connection (signed), then by the client keys as signed
    // values. A key of 0 on either side matches any key on the same connection,
    // so a window that has not been given a key yet finds the entry of its connection.
    // Takes the addresses of two table slots (pointers to records), as sort and bisection do.
    static int compare_slots(const void *a, const void *b);
    static int32_t compare(const SELECT_SCREEN_INFO &a, const SELECT_SCREEN_INFO &b);
};
