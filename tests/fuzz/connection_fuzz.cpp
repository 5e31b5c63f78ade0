// A peer's byte stream on a connection, handed to the kernel piece by piece as a receive
// would hand it, with no socket: through the kernel's delivery to the screen server's
// request decoding and on to the game's handling of window requests. The input is a run of
// steps, each a control byte, a length byte and that many bytes: the low two bits of the
// control byte pick the connection slot (0, 1, 2 or 199, the last one the kernel reads), bit 2
// runs a pass of the kernel and the game's idle step after the piece, bit 3 closes the
// slot's connection first. Every input starts from slots with nothing under way and no
// window known.
//
// The slots are never opened, as no socket stands behind them: a reply to a window fails
// and its connection is lost, as a peer that has gone is. Beyond not crashing: what the
// kernel holds of messages under way never passes what came, by much; the screen server
// keeps its bound of clients per connection; the game's ready count is the number of its
// windows that are ready; once the game has handled its lost connections, no window
// belongs to a connection that is not open; and once a connection is closed, neither its
// screen clients nor its windows are left, nor does any ready window of it count.
#include "fuzz_support.h"

#include "database/database.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game/shared_screen_state.h"
#include "kernel/kernel.h"
#include "screen_framework/screen_server.h"

#include <memory>

namespace {

constexpr int16_t slots[] = {0, 1, 2, KERNEL::message_slots - 1};

struct SYSTEM
{
    SYSTEM()
    {
        fuzz::prepare();
        server.set_screen_factory(create_screen);
        SCREEN_GEOMETRY geometry;
        geometry.design_width = 1024;
        geometry.design_height = 768;
        kernel.reset(new KERNEL("Benchwright Fuzz", 0, geometry, create_screen, GAME_DISCOVERY::no_discovery_port));
        // A game that shows its status screen notes every window that asks.
        set_client_tracking(true);
    }
    ~SYSTEM() { kernel.reset(); }

    SCREEN_SERVER server;
    DATABASE database;
    GAME game;
    std::unique_ptr<KERNEL> kernel;
};

int32_t count_server_clients(const SCREEN_SERVER &server, int16_t connection)
{
    int32_t count = 0;
    for (int32_t i = 0; i < server.get_clients().get_count(); ++i)
        if (server.get_clients().get(i)->connection == connection)
            ++count;
    return count;
}

void check_counts(SYSTEM &system)
{
    int32_t ready = 0;
    for (int32_t i = 0; i < system.game.get_window_count(); ++i)
        if (system.game.get_window(i)->ready)
            ++ready;
    fuzz::check(ready == system.game.get_ready_windows(), "the ready count is the windows that are ready");
    for (const int16_t slot : slots)
        fuzz::check(count_server_clients(system.server, slot) <= SCREEN_SERVER::max_clients_per_connection,
                    "a connection's screen clients stay within their bound");
}

// After the game's idle step, which ends the windows of the connections lost meanwhile
// (a reply to a window on a slot that is not open loses its connection).
void check_windows_connected(SYSTEM &system)
{
    for (int32_t i = 0; i < system.game.get_window_count(); ++i) {
        const int16_t connection = system.game.get_window(i)->get_client_number();
        fuzz::check(connection == -1 || system.kernel->is_open(connection), "every window has its connection");
    }
}

// The connection has just been closed and the game has taken its idle step: nothing of
// it is left anywhere.
void check_closed(SYSTEM &system, int16_t slot)
{
    fuzz::check(count_server_clients(system.server, slot) == 0, "a closed connection has no screen clients");
    for (int32_t i = 0; i < system.game.get_window_count(); ++i)
        fuzz::check(system.game.get_window(i)->get_client_number() != slot, "a closed connection has no windows");
    check_counts(system);
}

void close_all(SYSTEM &system)
{
    for (const int16_t slot : slots)
        system.kernel->disconnect(slot);
    system.game.tick();
    fuzz::check(system.kernel->get_partial_message_bytes() == 0, "a closed slot keeps nothing under way");
    for (const int16_t slot : slots)
        check_closed(system, slot);
    fuzz::check(system.game.get_ready_windows() == 0, "no window is ready once every connection has closed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static SYSTEM system;
    close_all(system);

    int64_t arrived = 0;
    size_t at = 0;
    while (size - at >= 2) {
        const uint8_t control = data[at];
        const size_t length = data[at + 1];
        at += 2;
        if (length > size - at)
            break;
        const int16_t slot = slots[control & 3];
        if (control & 8) {
            system.kernel->disconnect(slot);
            system.game.tick();
            check_closed(system, slot);
        }
        system.kernel->take_arrived_bytes(slot, data + at, static_cast<int32_t>(length));
        at += length;
        arrived += static_cast<int64_t>(length);
        // A body grows as its bytes come, never ahead of them (a header's length alone
        // reserves nothing).
        fuzz::check(system.kernel->get_partial_message_bytes() <= 2 * arrived + 3 * QVOS_MSG::kernel_header_length,
                    "what is under way stays within what came");
        check_counts(system);
        if (control & 4) {
            system.kernel->tick();
            system.game.tick();
            check_counts(system);
            check_windows_connected(system);
        }
    }
    system.game.tick();
    check_counts(system);
    check_windows_connected(system);
    close_all(system);
    return 0;
}
