// Process 1, the game side of the screen protocol. It hands every screen request to the
// screen factory in server mode and remembers, for each pair of connection and client key, where that
// client's screen lives, so the game can later send every client a message unasked.
#pragma once

#include "foundation/del_array.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "kernel/process.h"
#include "screen_framework/screen_settings.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// What a screen's game side keeps of its clients between their requests (a search's last
// result). The screen server owns it and passes on what bears on it: a connection gone,
// a person about to leave the world. It goes with the game, so it never outlives the
// records it names.
class SCREEN_SERVER_CACHE
{
public:
    virtual ~SCREEN_SERVER_CACHE() = default;
    virtual void link_closed(int16_t connection) {}
    virtual void receive_process_event(int32_t kind, MESSAGE *message) {}
};

class SCREEN_SERVER : public PROCESS
{
public:
    // Codes the game sends to every client during and at the end of a long operation.
    static constexpr int32_t code_progress_step = -991;
    static constexpr int32_t code_progress_end = -990;
    // A reply that carries an event for one child widget of the screen.
    static constexpr int32_t code_child_event = -1000;
    static constexpr int32_t code_goto_screen = -999;
    // Client keys one connection may have; a request with a further key is refused, so a
    // peer inventing keys cannot grow the table.
    static constexpr int32_t max_clients_per_connection = 32;

    SCREEN_SERVER();
    ~SCREEN_SERVER() override;

    // The screens' caches go with the game's data.
    void clear() override { caches.clear(); }
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *message) override;
    // Serves a request forwarded by the screen client manager (process 2).
    void receive_message(MESSAGE &message, uint8_t source, int16_t connection) override;
    // Forgets every client of the connection, and so do the screens' caches.
    void link_closed(int16_t connection) override;

    // The cache a screen id keeps here, none before the screen sets one; set_cache takes
    // the cache, in place of any the id had.
    SCREEN_SERVER_CACHE *get_cache(uint32_t screen_id) const;
    void set_cache(uint32_t screen_id, SCREEN_SERVER_CACHE *cache);

    // Requests are ignored until the kernel stores the factory, which serves them.
    void set_screen_factory(SCREEN_FACTORY factory) { screen_factory = factory; }
    SCREEN_FACTORY get_screen_factory() const { return screen_factory; }

    // Sends the code to every client (the local ones only with include_local). False when a
    // message could not be built for some client; the others are sent all the same.
    bool broadcast_code(int32_t code, bool include_local);
    // As broadcast_code, each message followed by the whole body of the payload.
    bool broadcast_message(const MESSAGE &payload, int32_t code, bool include_local);
    // Resets the reply and writes the client's head with the code: client key, screen serial
    // number, screen id, code. False at the first failed write. Written here, so that the
    // game's processes that answer screens start their replies without the server's code.
    static bool start_reply(MESSAGE &reply, int32_t code, const SELECT_SCREEN_INFO &record)
    {
        reply.reset();
        return reply.write_unsigned_long(record.client_key) &&
               reply.write_unsigned_long(record.screen_serial) &&
               reply.write_unsigned_long(record.screen_id) && reply.write_long(code);
    }
    // Reads the child's id from the request, then starts the reply with the child-event
    // code, the child id and the event code.
    static bool start_child_reply(MESSAGE &request, MESSAGE &reply, int32_t event_code,
                                  const SELECT_SCREEN_INFO &record);

    // The client table, sorted by connection and client key.
    const ARRAY<SELECT_SCREEN_INFO *, int32_t> &get_clients() const { return clients; }

private:
    bool send_to_clients(const MESSAGE *data, int32_t code, bool include_local);
    int32_t count_clients(int16_t connection) const;


    SCREEN_FACTORY screen_factory = nullptr;
    DEL_STEP_ARRAY<SELECT_SCREEN_INFO *, int32_t, 20> clients;
    // Connections already warned of a refused key, so each is warned once.
    ARRAY<int16_t, int32_t> warned_connections;
    std::vector<std::pair<uint32_t, std::unique_ptr<SCREEN_SERVER_CACHE>>> caches;
};
