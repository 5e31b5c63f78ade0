#include "screen_framework/screen_client_manager.h"

#include "screen_framework/screen.h"

SCREEN_CLIENT_MANAGER::CLIENT_RECORD::~CLIENT_RECORD()
{
    delete screen;
}

SCREEN_CLIENT_MANAGER::SCREEN_CLIENT_MANAGER() : PROCESS(process_ids::screen_client_manager) {}

SCREEN_CLIENT_MANAGER::~SCREEN_CLIENT_MANAGER()
{
    clients.clear(true, true);
}

void SCREEN_CLIENT_MANAGER::clear()
{
    clients.clear(true, true);
}

void SCREEN_CLIENT_MANAGER::open_client(SCREEN *screen)
{
    CLIENT_RECORD *record = new CLIENT_RECORD;
    record->screen = screen;
    record->connection = -1;
    clients.add(record);
}
