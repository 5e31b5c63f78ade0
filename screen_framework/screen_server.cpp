/*
 * Receives the windows' screen requests on the game's side and remembers which windows have asked.
 * A request from a new window adds a record to a sorted table, within a limit for each connection,
 * and the request then goes to the screen factory in server mode. The broadcasts go through the
 * same table to reach the windows, and link_closed takes a connection's records out of it. The
 * caches, kept by screen id, are told of closed connections and process events.
 */
#include "screen_framework/screen_server.h"

#include "foundation/error_reporter.h"
#include "foundation/finder.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"

SCREEN_SERVER::SCREEN_SERVER() : PROCESS(process_ids::screen_server) {}

SCREEN_SERVER::~SCREEN_SERVER()
{
    // The records were made with new in receive_message and belong to the table.
    clients.clear(true, true);
}

void SCREEN_SERVER::receive_message(MESSAGE &message, uint8_t source, int16_t connection)
{
    // Until a screen factory is set, requests are dropped without being recorded.
    if (source != process_ids::screen_client_manager || !screen_factory)
        return;
    SELECT_SCREEN_INFO request;
    // A body too short for the head is no request.
    if (!read_request_header(message, source, connection, request))
        return;
    // Set before the record is copied into the table, so the stored copy names the server too.
    request.server = this;
    // The table's elements are pointers and the comparison works on slots, so the key is passed as
    // the address of a pointer.
    SELECT_SCREEN_INFO *key = &request;
    if (!clients.binary_search(&key, SELECT_SCREEN_INFO::compare_slots)) {
        if (count_clients(connection) >= max_clients_per_connection) {
            // The warning is given once for a connection, however many further clients it asks
            // for, until link_closed forgets it.
            if (warned_connections.find_index(EQUALITY_FINDER<int16_t>(connection)) < 0) {
                warned_connections.add(connection);
                report_error(true, "SCREEN_SERVER::receive_message() - A connection asked for more clients than "
                                   "allowed; the further ones are refused.", 0);
            }
            // Only new clients are refused; those already in the table skip this branch and are
            // still served.
            return;
        }
        clients.add(new SELECT_SCREEN_INFO(request));
        // The binary search above relies on this order, so it is restored after each addition; a
        // single record needs no sorting.
        if (clients.get_count() >= 2)
            clients.sort(SELECT_SCREEN_INFO::compare_slots);
    }
    // request is a local variable, so the pointer given to the factory holds only for this call.
    screen_factory(request.screen_id, screen_factory_modes::server, &message, &request);
}

int32_t SCREEN_SERVER::count_clients(int16_t connection) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < clients.get_count(); ++i)
        if (clients.get(i)->connection == connection)
            ++count;
    return count;
}

void SCREEN_SERVER::link_closed(int16_t connection)
{
    // Local windows stay for the whole run.
    if (connection == -1)
        return;
    // A later connection may get the same number, and forgetting the warning lets that one be
    // reported as well.
    const int32_t warned = warned_connections.find_index(EQUALITY_FINDER<int16_t>(connection));
    if (warned >= 0)
        warned_connections.remove(warned, false, true);
    // Walked from the end, so a removal does not shift the records still to be checked.
    for (int32_t i = clients.get_count() - 1; i >= 0; --i)
        if (clients.get(i)->connection == connection)
            clients.remove(i, true, true);
    // The caches hear of it after the table has already lost the connection's clients.
    for (const auto &entry : caches)
        entry.second->link_closed(connection);
}

void SCREEN_SERVER::receive_process_event(int32_t kind, MESSAGE *message)
{
    for (const auto &entry : caches)
        entry.second->receive_process_event(kind, message);
}

SCREEN_SERVER_CACHE *SCREEN_SERVER::get_cache(uint32_t screen_id) const
{
    for (const auto &entry : caches)
        if (entry.first == screen_id)
            return entry.second.get();
    return nullptr;
}

void SCREEN_SERVER::set_cache(uint32_t screen_id, SCREEN_SERVER_CACHE *cache)
{
    for (auto &entry : caches)
        if (entry.first == screen_id) {
            // The server owns its caches: the one set earlier for this id is deleted here, and
            // pointers got from get_cache for it are no longer valid.
            entry.second.reset(cache);
            return;
        }
    caches.emplace_back(screen_id, std::unique_ptr<SCREEN_SERVER_CACHE>(cache));
}

bool SCREEN_SERVER::start_child_reply(MESSAGE &request, MESSAGE &reply, int32_t event_code,
                                      const SELECT_SCREEN_INFO &record)
{
    uint32_t child_id = 0;
    // Reading the id moves the request on to what follows it. The reply repeats the id behind its
    // head, followed by the event code.
    if (!request.read_unsigned_long(child_id))
        return false;
    return start_reply(reply, code_child_event, record) && reply.write_unsigned_long(child_id) &&
           reply.write_long(event_code);
}

bool SCREEN_SERVER::broadcast_code(int32_t code, bool include_local)
{
    return send_to_clients(nullptr, code, include_local);
}

bool SCREEN_SERVER::broadcast_message(const MESSAGE &payload, int32_t code, bool include_local)
{
    return send_to_clients(&payload, code, include_local);
}

bool SCREEN_SERVER::send_to_clients(const MESSAGE *data, int32_t code, bool include_local)
{
    // A send that fails closes its connection, and the table loses that connection's
    // clients while the walk is under way: walk a copy.
    ARRAY<SELECT_SCREEN_INFO, int32_t> targets;
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        const SELECT_SCREEN_INFO *client = clients.get(i);
        // Connection -1 marks local windows, which are reached only when the caller includes them.
        if (client->connection != -1 || include_local)
            targets.add(*client);
    }
    bool all_built = true;
    for (int32_t i = 0; i < targets.get_count(); ++i) {
        const SELECT_SCREEN_INFO target = targets.get(i);
        QVOS_MSG message;
        // The head is made for one target, so the message is built anew for each; a null or empty
        // payload leaves the head alone.
        bool built = start_reply(message, code, target);
        if (built && data && data->get_length() > 0)
            built = message.write_bytes(data->get_body(), data->get_length());
        if (!built) {
            // One failure does not keep the message from the remaining targets. The result speaks
            // of building only, so a failed send does not show in it, and with no targets it is
            // true.
            all_built = false;
            continue;
        }
        send(message, process_ids::screen_client_manager, target.connection);
    }
    return all_built;
}
