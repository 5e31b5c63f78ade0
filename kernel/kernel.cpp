#include "kernel/kernel.h"

#include "foundation/class_info.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "platform/dynlib.h"
#include "platform/preferences.h"
#include "platform/program_entry.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/skin_manager.h"
#include "widgets/state_image_set.h"

struct KERNEL::QUEUED_MESSAGE
{
    QVOS_MSG message;
    uint8_t target = 0;
    uint8_t source = 0;
    QUEUED_MESSAGE *next = nullptr;
    QUEUED_MESSAGE *previous = nullptr;
};

struct KERNEL::PENDING_SEND
{
    int16_t connection = -1;
    QVOS_MSG message;
};

namespace {

constexpr int32_t header_length = QVOS_MSG::kernel_header_length;

// Stops a disconnect started from inside a link_closed handler of another one.
bool disconnect_running = false;

} // namespace

KERNEL::KERNEL(const char *application_name, uint8_t console, const SCREEN_GEOMETRY &settings,
               SCREEN_FACTORY screen_factory, uint16_t discovery_port)
    : CONTROL(application_name), PROCESS(process_ids::kernel),
      GAME_DISCOVERY(message_slots + 1, 1, 1, socket_buffer_size, application_name, discovery_port)
{
    set_console_server(console != 0);
    start_up_platform();

    const int32_t count = PROCESS_TABLE::get_count();
    for (int32_t id = 0; id < count; ++id)
        if (PROCESS *process = PROCESS_TABLE::find_process(id))
            process->run_setup();

    RAW_STRING skin;
    if (!read_preference(RAW_STRING("Screen"), RAW_STRING("Skin"), skin))
        skin = "retro";
    SKIN_MANAGER::get_instance()->load_skin(skin, false);

    SCREEN_SETTINGS::store(settings, screen_factory);
}

KERNEL::~KERNEL()
{
    stop_listening(0);
    disconnect(-1);

    CLASS_INFO_LIST::delete_list();
    release_cached_images();
    release_layout_caches();
    DYNLIB::release_registrations();

    for (int32_t id = PROCESS_TABLE::get_count() - 1; id >= 0; --id)
        if (PROCESS *process = PROCESS_TABLE::find_process(id))
            process->clear();

    // Local messages not delivered yet are lost.
    empty_queue();
    pending_sends.clear(true, true);
}

bool KERNEL::run_step()
{
    if (startup_callback) {
        if (!startup_callback())
            startup_callback = nullptr;
        return true;
    }
    const int32_t count = PROCESS_TABLE::get_count();
    if (count == 0)
        return false;
    for (int32_t id = 0; id < count; ++id) {
        PROCESS *process = PROCESS_TABLE::find_process(id);
        if (!process)
            continue;
        const int32_t result = process->tick();
        if (result == tick_results::end_program)
            return false;
        if (result == tick_results::restart_program)
            restart_program(this);
    }
    return true;
}

int32_t KERNEL::tick()
{
    int16_t slot = -1;
    uint16_t port = 0;
    if (accept(slot, port))
        tell_link_opened(slot);
    for (int16_t connection = 0; connection < message_slots; ++connection)
        read_connection(connection);
    deliver_local_queue();
    poll();
    return tick_results::go_on;
}

void KERNEL::tell_link_opened(int16_t connection)
{
    const int32_t count = PROCESS_TABLE::get_count();
    for (int32_t id = 0; id < count; ++id)
        if (PROCESS *process = PROCESS_TABLE::find_process(id))
            process->link_opened(connection);
}

void KERNEL::tell_link_closed(int16_t connection)
{
    const int32_t count = PROCESS_TABLE::get_count();
    for (int32_t id = 0; id < count; ++id)
        if (PROCESS *process = PROCESS_TABLE::find_process(id))
            process->link_closed(connection);
}

void KERNEL::refuse_connection(int16_t slot, const char *reason)
{
    report_error(true, reason, 0);
    header_received[slot] = false;
    close(slot);
    tell_link_closed(slot);
}

void KERNEL::read_connection(int16_t slot)
{
    if (!is_open(slot)) {
        header_received[slot] = false;
        return;
    }
    if (!header_received[slot]) {
        const int32_t received = receive_exactly(slot, header_buffers[slot], header_length);
        if (received < 0) {
            tell_link_closed(slot);
            return;
        }
        if (received != header_length)
            return;
        header_received[slot] = true;
    }

    // The length comes from the peer: it is bounded before anything is allocated for it.
    const uint32_t body_length = MESSAGE::get_announced_length(header_buffers[slot]);
    if (body_length > max_body_length) {
        refuse_connection(slot, "KERNEL::tick() - A message too long to take arrived; its connection was closed.");
        return;
    }
    QVOS_MSG message;
    if (!message.take_received_header(header_buffers[slot])) {
        refuse_connection(slot, "KERNEL::tick() - A message could not be taken; its connection was closed.");
        return;
    }
    if (body_length > 0) {
        const int32_t received = receive_exactly(slot, message.get_body(), static_cast<int32_t>(body_length));
        if (received < 0) {
            header_received[slot] = false;
            tell_link_closed(slot);
            return;
        }
        // Nothing of the body yet: the header waits in its buffer for a later pass.
        if (received == 0)
            return;
    }
    header_received[slot] = false;

    if (!message.check_header_checksum())
        return;
    PROCESS *target = PROCESS_TABLE::find_process(message.read_header_target());
    if (!target)
        return;
    message.seek(0);
    target->receive_message(message, message.read_header_source(), slot);
}

void KERNEL::append_to_queue(QUEUED_MESSAGE *node)
{
    node->previous = local_queue.last;
    node->next = nullptr;
    if (local_queue.last)
        local_queue.last->next = node;
    else
        local_queue.first = node;
    local_queue.last = node;
    ++local_queue.count;
}

void KERNEL::unlink_from_queue(QUEUED_MESSAGE *node)
{
    if (node->previous)
        node->previous->next = node->next;
    else
        local_queue.first = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        local_queue.last = node->previous;
    node->next = nullptr;
    node->previous = nullptr;
    --local_queue.count;
}

void KERNEL::empty_queue()
{
    while (QUEUED_MESSAGE *node = local_queue.first) {
        unlink_from_queue(node);
        delete node;
    }
    local_queue.cursor = nullptr;
}

void KERNEL::deliver_local_queue()
{
    // Messages posted while these are delivered join the end and wait for a later pass.
    const int32_t count = local_queue.count;
    for (int32_t i = 0; i < count && local_queue.first; ++i) {
        QUEUED_MESSAGE *node = local_queue.first;
        local_queue.cursor = node;
        if (PROCESS *target = PROCESS_TABLE::get_process(node->target))
            target->receive_message(node->message, node->source, -1);
        unlink_from_queue(node);
        local_queue.cursor = nullptr;
        delete node;
    }
}

int32_t KERNEL::post(MESSAGE &message, uint8_t source, uint8_t target, int16_t connection)
{
    if (message.get_header_length() != header_length) {
        report_error(true, "KERNEL::post() - The message has no kernel header.", 0);
        return -1;
    }
    message.write_header(source, target);

    if (connection == -1) {
        QUEUED_MESSAGE *node = new QUEUED_MESSAGE;
        node->message.MESSAGE::operator=(message);
        node->target = target;
        node->source = source;
        append_to_queue(node);
        return 0;
    }
    return send_over_connection(message, connection);
}

int32_t KERNEL::send_over_connection(const MESSAGE &message, int16_t connection)
{
    const int32_t total = header_length + message.get_length();
    if (connection < 0 || connection >= get_slot_count()) {
        tell_link_closed(connection);
        return -1;
    }
    // A send runs the main loop's step between its pieces, and whatever runs there may send
    // on the same connection: that message waits its turn, so two never interleave.
    if (sending[connection]) {
        PENDING_SEND *pending = new PENDING_SEND;
        pending->connection = connection;
        pending->message.MESSAGE::operator=(message);
        pending_sends.add(pending);
        return total;
    }
    sending[connection] = true;
    const int32_t result = send_all(connection, message.get_header(), total);
    int32_t failure = result < 0 ? result : 0;
    for (;;) {
        int32_t index = -1;
        for (int32_t i = 0; i < pending_sends.get_count(); ++i) {
            if (pending_sends.get(i)->connection == connection) {
                index = i;
                break;
            }
        }
        if (index < 0)
            break;
        PENDING_SEND *pending = pending_sends.get(index);
        pending_sends.remove(index, false, true);
        if (failure == 0) {
            const int32_t sent = send_all(connection, pending->message.get_header(),
                                          header_length + pending->message.get_length());
            if (sent < 0)
                failure = sent;
        }
        // After a failure the connection is gone: what waited for it is dropped.
        delete pending;
    }
    sending[connection] = false;
    if (failure < 0)
        tell_link_closed(connection);
    return result;
}

void KERNEL::broadcast(int32_t kind, MESSAGE *message)
{
    const int32_t count = PROCESS_TABLE::get_count();
    for (int32_t id = 0; id < count; ++id) {
        PROCESS *process = PROCESS_TABLE::find_process(id);
        if (!process)
            continue;
        if (message)
            message->seek(0);
        process->receive_process_event(kind, message);
    }
}

void KERNEL::start_ui(SCREEN *screen)
{
    if (!screen)
        return;
    auto *manager =
        dynamic_cast<SCREEN_CLIENT_MANAGER *>(PROCESS_TABLE::find_process(process_ids::screen_client_manager));
    if (manager)
        manager->open_client(screen);
}

void KERNEL::disconnect(int16_t connection)
{
    if (disconnect_running)
        return;
    disconnect_running = true;
    if (connection == -1) {
        for (int16_t slot = 0; slot < message_slots; ++slot)
            if (is_open(slot))
                tell_link_closed(slot);
    } else {
        tell_link_closed(connection);
    }
    close(connection);
    disconnect_running = false;
}
