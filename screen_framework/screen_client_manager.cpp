/*
 * Pairs each window's client with a key and a connection, and routes screen messages by the two. A
 * request starts in begin_message, which puts the window's key at its head; send reads that key
 * back to pick the connection, and receive_message uses the key of an incoming message to find the
 * window again. connect_client and link_closed change the connection in the record, so a window
 * moves between games while its key stays the same. tick drives the windows and drops the records
 * of those that close.
 */
#include "screen_framework/screen_client_manager.h"

#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "kernel/kernel.h"
#include "platform/control.h"
#include "platform/os_menu.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"

namespace {

KERNEL *find_kernel()
{
    // The cast gives null when the process at that id is not a KERNEL, so the connecting and
    // disconnecting methods test the result.
    return dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
}

} // namespace

SCREEN_CLIENT_MANAGER::CLIENT_RECORD::~CLIENT_RECORD()
{
    // open_window fills one of the two pointers, and deleting the null one does nothing.
    delete client;
    delete screen;
}

SCREEN *SCREEN_CLIENT_MANAGER::CLIENT_RECORD::get_screen() const
{
    if (!client)
        return screen;
    // Still null when the client has neither a current nor a pending screen.
    return client->get_current() ? client->get_current() : client->get_pending();
}

SCREEN_CLIENT_MANAGER::SCREEN_CLIENT_MANAGER() : PROCESS(process_ids::screen_client_manager)
{
    // Layouts may be built before the kernel sets the processes up.
    register_toolkit_classes();
}

SCREEN_CLIENT_MANAGER::~SCREEN_CLIENT_MANAGER()
{
    // The windows go before the menu, because each client was given the menu's pointer when it was
    // made.
    clients.clear(true, true);
    SCREEN::delete_global_panels();
    delete history_menu;
}

void SCREEN_CLIENT_MANAGER::setup()
{
    // The menu is made when there is none, so a repeated setup keeps it and a setup after clear
    // makes a new one.
    if (!history_menu) {
        history_menu = new OS_MENU;
        RAW_STRING title;
        title.translate("Screen History", 0);
        history_menu->set_title(title);
    }
    // Kept to spare later lookups; connect_client and disconnect_client look the kernel up
    // themselves while this is null.
    kernel = find_kernel();
    register_toolkit_classes();
}

void SCREEN_CLIENT_MANAGER::clear()
{
    clients.clear(true, true);
    SCREEN::delete_global_panels();
    delete history_menu;
    // Null makes the destructor's delete harmless and lets setup build the menu again.
    history_menu = nullptr;
}

void SCREEN_CLIENT_MANAGER::open_window(SCREEN *screen)
{
    if (!screen)
        return;
    CLIENT_RECORD *record = new CLIENT_RECORD;
    // The key only has to tell the live records apart; 0 is never one.
    if (++last_client_key == 0)
        ++last_client_key;
    record->client_key = last_client_key;
    record->connection = -1;
    clients.add(record);
    // The record's client pointer is set once the SCREEN_CLIENT constructor has returned. Until
    // then find_record does not find the client, and begin_message answers false for it.
    if (is_console_server())
        record->screen = screen;
    else
        record->client = new SCREEN_CLIENT(this, screen, SCREEN_SETTINGS::get_geometry(), history_menu);
}

// A null client must match nothing: the records of a console server hold a null client and would
// otherwise be taken for it.
SCREEN_CLIENT_MANAGER::CLIENT_RECORD *SCREEN_CLIENT_MANAGER::find_record(const SCREEN_CLIENT *client) const
{
    // While the records are being deleted, a closing screen may still ask for its own.
    for (int32_t i = 0; client && i < clients.get_count(); ++i)
        if (clients.get(i) && clients.get(i)->client == client)
            return clients.get(i);
    return nullptr;
}

SCREEN_CLIENT_MANAGER::CLIENT_RECORD *SCREEN_CLIENT_MANAGER::find_record(uint32_t client_key) const
{
    for (int32_t i = 0; i < clients.get_count(); ++i)
        if (clients.get(i) && clients.get(i)->client_key == client_key)
            return clients.get(i);
    return nullptr;
}

const SCREEN_CLIENT_MANAGER::CLIENT_RECORD *SCREEN_CLIENT_MANAGER::find_client(uint32_t client_key) const
{
    return find_record(client_key);
}

bool SCREEN_CLIENT_MANAGER::begin_message(const SCREEN_CLIENT *client, uint32_t serial, uint32_t screen_id,
                                          int32_t code, MESSAGE &message)
{
    const CLIENT_RECORD *record = find_record(client);
    if (!record)
        return false;
    message.reset();
    // The key goes first because send reads it back from the start of the message. The && chain
    // stops at the first write that fails.
    return message.write_unsigned_long(record->client_key) && message.write_unsigned_long(serial) &&
           message.write_unsigned_long(screen_id) && message.write_long(code);
}

bool SCREEN_CLIENT_MANAGER::send(MESSAGE &message, uint8_t target)
{
    message.seek(0);
    uint32_t client_key = 0;
    if (!message.read_unsigned_long(client_key))
        return false;
    // The window is looked up again by key, so a message begun for a window whose record has since
    // been removed is not sent.
    const CLIENT_RECORD *record = find_record(client_key);
    if (!record)
        return false;
    PROCESS::send(message, target, record->connection);
    return true;
}

void SCREEN_CLIENT_MANAGER::receive_message(MESSAGE &message, uint8_t source, int16_t connection)
{
    message.seek(0);
    uint32_t client_key = 0;
    uint32_t serial = 0;
    uint32_t screen_id = 0;
    int32_t code = 0;
    if (!message.read_unsigned_long(client_key) || !message.read_unsigned_long(serial) ||
        !message.read_unsigned_long(screen_id) || !message.read_long(code))
        return;
    const CLIENT_RECORD *record = find_record(client_key);
    // A reply comes on the connection its window talks over: no peer reaches the windows
    // of another game by naming their keys.
    if (!record || !record->client || record->connection != connection)
        return;
    SCREEN *current = record->client->get_current();
    SCREEN *pending = record->client->get_pending();
    SCREEN *target = nullptr;
    // Data and child events belong to one particular screen and must carry its serial. With
    // current serial 7 and pending serial 8, a reply marked 8 goes to the pending screen and one
    // marked 6 is dropped. The other negative codes do not look at the serial.
    if (code >= 0 || code == SCREEN_SERVER::code_child_event) {
        if (current && current->get_screen_serial() == serial)
            target = current;
        else if (pending && pending->get_screen_serial() == serial)
            target = pending;
    } else {
        target = current ? current : pending;
    }
    if (!target)
        return;
    target->make_current();
    // Either handler takes the message over just behind the four head values read above.
    if (code >= 0)
        target->read_data(code, message);
    else
        target->receive_server_message(code, message);
}

void SCREEN_CLIENT_MANAGER::link_closed(int16_t connection)
{
    // -1 marks the windows of the local game, so matching it would treat all of them as cut off.
    if (connection == -1)
        return;
    // The walk goes on after a match, since more than one record can hold the same connection.
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        CLIENT_RECORD *record = clients.get(i);
        if (record->connection != connection)
            continue;
        // The number is the kernel's to give to the next connection.
        record->connection = -1;
        // The connection is already -1 here, so whatever the client sends during this call goes
        // out as local.
        if (record->client)
            record->client->return_to_local_history();
    }
}

bool SCREEN_CLIENT_MANAGER::connect_client(SCREEN_CLIENT *client, const RAW_STRING &host, uint16_t port,
                                           bool use_proxy)
{
    CLIENT_RECORD *record = find_record(client);
    KERNEL *network = kernel ? kernel : find_kernel();
    if (!record || !network)
        return false;
    const int16_t connection = network->connect(host, port, use_proxy);
    if (connection == -1)
        return false;
    // From here on send uses this number for the window, and receive_message accepts only messages
    // that arrive on it.
    record->connection = connection;
    return true;
}

void SCREEN_CLIENT_MANAGER::disconnect_client(SCREEN_CLIENT *client)
{
    CLIENT_RECORD *record = find_record(client);
    KERNEL *network = kernel ? kernel : find_kernel();
    // The record keeps its number here; link_closed is what sets it back to -1.
    if (record && network)
        network->disconnect(record->connection);
}

int32_t SCREEN_CLIENT_MANAGER::count_windows() const
{
    int32_t windows = 0;
    for (int32_t i = 0; i < clients.get_count(); ++i)
        if (clients.get(i)->client)
            ++windows;
    return windows;
}

int32_t SCREEN_CLIENT_MANAGER::tick()
{
    for (int32_t i = 0; i < clients.get_count();) {
        SCREEN_CLIENT *client = clients.get(i)->client;
        if (!client) {
            ++i;
            continue;
        }
        // The client's status counts only when its tick answered 0, so a result from the tick
        // itself comes first.
        int32_t result = client->tick();
        if (result == 0)
            result = client->get_status();
        // The last window closing ends the program: without one it would run on unseen,
        // with no way left to quit it.
        if (result == SCREEN_CLIENT::close_window && count_windows() == 1)
            result = SCREEN_CLIENT::quit_program;
        // count_windows still includes the closing window, so with two windows the first to close
        // is counted as 2 and just loses its record, while the second is counted as 1 and ends the
        // program above.
        if (result == SCREEN_CLIENT::close_window) {
            // The record that takes its place is stepped next.
            clients.remove(i, true, true);
            continue;
        }
        if (result == SCREEN_CLIENT::quit_program) {
            if (!client->is_on_local_history())
                client->disconnect();
            // Returning at once leaves the later windows unstepped in this pass; the records stay
            // until clear or the destructor deletes them.
            return tick_results::end_program;
        }
        ++i;
    }
    return tick_results::go_on;
}
