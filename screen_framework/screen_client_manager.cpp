#include "screen_framework/screen_client_manager.h"

#include "platform/control.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"

SCREEN_CLIENT_MANAGER::CLIENT_RECORD::~CLIENT_RECORD()
{
    delete client;
    delete screen;
}

SCREEN_CLIENT_MANAGER::SCREEN_CLIENT_MANAGER() : PROCESS(process_ids::screen_client_manager)
{
    // Before any layout is built.
    register_toolkit_classes();
}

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
    if (!is_console_server())
        record->client = new SCREEN_CLIENT(this, screen, SCREEN_SETTINGS::get_geometry());
}

int32_t SCREEN_CLIENT_MANAGER::tick()
{
    for (int32_t i = 0; i < clients.get_count();) {
        SCREEN_CLIENT *client = clients.get(i)->client;
        if (!client) {
            ++i;
            continue;
        }
        int32_t result = client->tick();
        if (result == 0)
            result = client->get_status();
        if (result == SCREEN_CLIENT::close_window) {
            // The record that takes its place is stepped next.
            clients.remove(i, true, true);
            continue;
        }
        if (result == SCREEN_CLIENT::quit_program)
            return tick_results::end_program;
        ++i;
    }
    return tick_results::go_on;
}
