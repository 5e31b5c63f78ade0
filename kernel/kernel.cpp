#include "kernel/kernel.h"

#include "foundation/class_info.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "kernel/screen_side.h"
#include "platform/dynlib.h"
#include "platform/host/host.h"
#include "platform/main_loop.h"
#include "platform/preferences.h"
#include "platform/program_entry.h"

#include <cstring>
#include <deque>
#include <vector>

struct KERNEL::QUEUED_MESSAGE
{
    QVOS_MSG message;
    uint8_t target = 0;
    uint8_t source = 0;
    QUEUED_MESSAGE *next = nullptr;
    QUEUED_MESSAGE *previous = nullptr;
};

struct KERNEL::SLOT_STATE
{
    // Bytes of the header so far; the header itself is in header_buffers.
    int32_t header_fill = 0;
    uint32_t body_length = 0;
    // Grows as the body arrives, so a header announcing a long body costs nothing until
    // its bytes come.
    std::vector<uint8_t> body;
    // When the message under way last made progress.
    uint32_t receive_since = 0;
    // Bytes a peer has not taken yet, oldest first; the first has sent_of_first gone.
    std::deque<std::vector<uint8_t>> waiting;
    int32_t sent_of_first = 0;
    int64_t waiting_bytes = 0;
    // When the waiting bytes last made progress.
    uint32_t send_since = 0;
    // A send is under way: what is posted meanwhile waits behind it.
    bool sending = false;
    // Changes whenever the slot's connection ends, so work begun for one connection never
    // touches the next one in the slot.
    uint32_t generation = 0;
    // The processes are being told that the connection has ended: nothing more is sent to
    // it, or a process answering the news by sending would be told again, and again.
    bool closing = false;
    // The end of the slot's last connection has been told; a new connection clears it.
    bool close_told = false;
    // Counts the connections placed in the slot.
    uint32_t connection_number = 0;
    // An incoming connection that has not yet given a whole message, and since when it is
    // open.
    bool awaiting_first = false;
    uint32_t opened_at = 0;
};

namespace {

constexpr int32_t header_length = QVOS_MSG::kernel_header_length;
// The most taken from one connection in one receive.
constexpr int32_t receive_piece = 4096;

// Stops a disconnect started from inside a link_closed handler of another one.
bool disconnect_running = false;

} // namespace

KERNEL::KERNEL(const char *application_name, uint8_t console, const SCREEN_GEOMETRY &settings,
               SCREEN_FACTORY screen_factory, uint16_t discovery_port)
    : CONTROL(application_name), PROCESS(process_ids::kernel),
      GAME_DISCOVERY(message_slots + 1, 1, 1, socket_buffer_size, application_name, discovery_port)
{
    slot_states = new SLOT_STATE[static_cast<size_t>(get_slot_count() > 0 ? get_slot_count() : 1)];
    set_console_server(console != 0);
    start_up_platform();

    const int32_t count = PROCESS_TABLE::get_count();
    for (int32_t id = 0; id < count; ++id)
        if (PROCESS *process = PROCESS_TABLE::find_process(id))
            process->run_setup();

    RAW_STRING skin;
    if (!read_preference(RAW_STRING("Screen"), RAW_STRING("Skin"), skin))
        skin = "retro";
    if (get_screen_side().start)
        get_screen_side().start(skin, settings, screen_factory);
}

KERNEL::~KERNEL()
{
    stop_listening(0);
    disconnect(-1);

    CLASS_INFO_LIST::delete_list();
    if (get_screen_side().release)
        get_screen_side().release();
    DYNLIB::release_registrations();

    for (int32_t id = PROCESS_TABLE::get_count() - 1; id >= 0; --id)
        if (PROCESS *process = PROCESS_TABLE::find_process(id))
            process->clear();

    // Local messages not delivered yet are lost.
    empty_queue();
    delete[] slot_states;
    slot_states = nullptr;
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
    pass_busy = false;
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
    // A console server has no window to draw: a pass with nothing to do waits for a peer
    // instead of turning round at once, and the next byte or connection ends the wait.
    // Messages the processes queued in this pass are work for the next one.
    if (is_console_server() && !pass_busy && local_queue.count == 0 && !has_process_work()) {
        bool *flags = new bool[static_cast<size_t>(get_slot_count() > 0 ? get_slot_count() : 1)];
        for (int16_t slot = 0; slot < get_slot_count(); ++slot)
            flags[slot] = slot_states[slot].waiting_bytes > 0;
        wait_for_activity(idle_wait, flags);
        ++idle_wait_count;
        delete[] flags;
    }
    return true;
}

bool KERNEL::has_process_work() const
{
    const int32_t count = PROCESS_TABLE::get_count();
    for (int32_t id = 1; id < count; ++id)
        if (const PROCESS *process = PROCESS_TABLE::find_process(id))
            if (process->has_work())
                return true;
    return false;
}

int32_t KERNEL::tick()
{
    int16_t slot = -1;
    uint16_t port = 0;
    if (accept(slot, port)) {
        pass_busy = true;
        start_connection(slot, true);
        tell_link_opened(slot);
    }
    for (int16_t connection = 0; connection < message_slots; ++connection)
        read_connection(connection);
    flush_connections();
    if (local_queue.count > 0)
        pass_busy = true;
    deliver_local_queue();
    if (poll())
        pass_busy = true;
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

void KERNEL::clear_slot(int16_t slot)
{
    if (slot < 0 || slot >= get_slot_count())
        return;
    SLOT_STATE &state = slot_states[slot];
    if (slot < message_slots)
        header_received[slot] = false;
    state.header_fill = 0;
    state.body_length = 0;
    std::vector<uint8_t>().swap(state.body);
    state.waiting.clear();
    state.sent_of_first = 0;
    state.waiting_bytes = 0;
    ++state.generation;
}

void KERNEL::start_connection(int16_t slot, bool incoming)
{
    if (slot < 0 || slot >= get_slot_count())
        return;
    clear_slot(slot);
    SLOT_STATE &state = slot_states[slot];
    ++state.connection_number;
    state.closing = false;
    state.close_told = false;
    state.awaiting_first = incoming && slot < message_slots;
    state.opened_at = host::get_tick_count();
}

void KERNEL::tell_link_closed_once(int16_t slot)
{
    if (slot < 0 || slot >= get_slot_count())
        return;
    SLOT_STATE &state = slot_states[slot];
    if (state.closing || state.close_told)
        return;
    const uint32_t connection_number = state.connection_number;
    state.closing = true;
    tell_link_closed(slot);
    // A process may have opened a new connection in the slot meanwhile: that one is not
    // closed.
    if (state.connection_number == connection_number) {
        state.closing = false;
        state.close_told = true;
    }
}

void KERNEL::lose_connection(int16_t slot)
{
    close(slot);
    clear_slot(slot);
    tell_link_closed_once(slot);
}

void KERNEL::report_refusal(const char *reason)
{
    const uint32_t now = host::get_tick_count();
    if (reason == last_refusal && now - last_refusal_tick < refusal_report_interval)
        return;
    last_refusal = reason;
    last_refusal_tick = now;
    report_error(true, reason, 0);
}

void KERNEL::refuse_connection(int16_t slot, const char *reason)
{
    report_refusal(reason);
    lose_connection(slot);
}

int32_t KERNEL::count_wanted_bytes(int16_t slot) const
{
    const SLOT_STATE &state = slot_states[slot];
    const int64_t wanted = header_received[slot]
                               ? static_cast<int64_t>(state.body_length) - static_cast<int64_t>(state.body.size())
                               : header_length - state.header_fill;
    return wanted < receive_piece ? static_cast<int32_t>(wanted) : receive_piece;
}

void KERNEL::read_connection(int16_t slot)
{
    SLOT_STATE &state = slot_states[slot];
    if (!is_open(slot)) {
        if (header_received[slot] || state.header_fill > 0 || state.waiting_bytes > 0)
            clear_slot(slot);
        return;
    }
    const uint32_t generation = state.generation;
    uint8_t buffer[receive_piece];
    // What has arrived, never more than the message under way needs: a connection gives
    // at most one message a pass, and nothing here waits for bytes still to come.
    for (;;) {
        const int32_t wanted = count_wanted_bytes(slot);
        const int32_t received = wanted > 0 ? receive(slot, buffer, wanted) : 0;
        if (received < 0) {
            lose_connection(slot);
            return;
        }
        if (received == 0)
            break;
        pass_busy = true;
        take_arrived_bytes(slot, buffer, received);
        // Delivered, or the connection ended while its message was handled.
        if (state.generation != generation || (state.header_fill == 0 && !header_received[slot]))
            return;
    }
    // A message that stops coming would hold the slot for good, and so would a peer that
    // opens a connection and says nothing.
    const uint32_t now = host::get_tick_count();
    const bool under_way = state.header_fill > 0 || header_received[slot];
    if (under_way && now - state.receive_since >= get_stall_limit())
        lose_connection(slot);
    else if (state.awaiting_first && now - state.opened_at >= first_message_limit)
        lose_connection(slot);
}

void KERNEL::take_arrived_bytes(int16_t slot, const uint8_t *bytes, int32_t count)
{
    if (slot < 0 || slot >= message_slots || !bytes || count <= 0)
        return;
    SLOT_STATE &state = slot_states[slot];
    const uint32_t generation = state.generation;
    state.receive_since = host::get_tick_count();
    // Whatever brought these bytes stands behind the slot now: when it ends, that is told
    // too, so that no window it asks for outlives it.
    state.close_told = false;
    while (count > 0 && state.generation == generation) {
        if (!header_received[slot]) {
            const int32_t room = header_length - state.header_fill;
            const int32_t take = count < room ? count : room;
            std::memcpy(header_buffers[slot] + state.header_fill, bytes, static_cast<size_t>(take));
            state.header_fill += take;
            bytes += take;
            count -= take;
            if (state.header_fill < header_length)
                return;
            header_received[slot] = true;
            // The length comes from the peer: it is bounded before anything is kept for it.
            state.body_length = MESSAGE::get_announced_length(header_buffers[slot]);
            if (state.body_length > max_body_length) {
                refuse_connection(slot, "KERNEL::tick() - A message too long to take arrived; its connection was closed.");
                return;
            }
            state.body.clear();
        }
        const uint32_t missing = state.body_length - static_cast<uint32_t>(state.body.size());
        const int32_t take = static_cast<uint32_t>(count) < missing ? count : static_cast<int32_t>(missing);
        if (!make_room(slot, static_cast<uint32_t>(state.body.size()) + static_cast<uint32_t>(take)))
            return;
        state.body.insert(state.body.end(), bytes, bytes + take);
        bytes += take;
        count -= take;
        if (state.body.size() < state.body_length)
            return;
        deliver_received(slot);
    }
}

bool KERNEL::make_room(int16_t slot, uint32_t needed)
{
    SLOT_STATE &state = slot_states[slot];
    const int64_t held = static_cast<int64_t>(state.body.capacity());
    if (needed <= held)
        return true;
    // Doubling keeps the copies few; a body never holds more than its announced length.
    int64_t wanted = held * 2 > needed ? held * 2 : needed;
    if (wanted > state.body_length)
        wanted = state.body_length;
    const uint32_t generation = state.generation;
    for (;;) {
        const int64_t total = get_partial_message_bytes() - held + wanted;
        if (total <= max_partial_message_bytes)
            break;
        // The connection holding most of a message goes: the likeliest flood, and the one
        // whose loss frees the most. This one goes when it would hold the most.
        int16_t largest = slot;
        int64_t largest_held = wanted;
        for (int16_t other = 0; other < message_slots; ++other)
            if (other != slot && static_cast<int64_t>(slot_states[other].body.capacity()) > largest_held) {
                largest = other;
                largest_held = static_cast<int64_t>(slot_states[other].body.capacity());
            }
        refuse_connection(largest, "KERNEL::tick() - The messages under way held too much; the connection "
                                   "holding the most was closed.");
        if (state.generation != generation)
            return false;
    }
    state.body.reserve(static_cast<size_t>(wanted));
    return true;
}

void KERNEL::deliver_received(int16_t slot)
{
    SLOT_STATE &state = slot_states[slot];
    QVOS_MSG message;
    const bool taken = message.take_received_header(header_buffers[slot]);
    if (taken && state.body_length > 0)
        std::memcpy(message.get_body(), state.body.data(), state.body_length);
    header_received[slot] = false;
    state.header_fill = 0;
    state.body_length = 0;
    state.awaiting_first = false;
    std::vector<uint8_t>().swap(state.body);
    if (!taken) {
        refuse_connection(slot, "KERNEL::tick() - A message could not be taken; its connection was closed.");
        return;
    }

    if (!message.check_header_checksum())
        return;
    PROCESS *target = PROCESS_TABLE::find_process(message.read_header_target());
    if (!target)
        return;
    message.seek(0);
    target->receive_message(message, message.read_header_source(), slot);
}

int64_t KERNEL::get_partial_message_bytes() const
{
    int64_t total = 0;
    for (int16_t slot = 0; slot < message_slots; ++slot)
        total += slot_states[slot].header_fill + static_cast<int64_t>(slot_states[slot].body.capacity());
    return total;
}

int64_t KERNEL::get_waiting_send_bytes(int16_t connection) const
{
    if (connection < 0 || connection >= get_slot_count())
        return 0;
    return slot_states[connection].waiting_bytes;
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
    if (connection < 0 || connection >= get_slot_count() || slot_states[connection].closing)
        return -1;
    if (!is_open(connection)) {
        lose_connection(connection);
        return -1;
    }
    SLOT_STATE &state = slot_states[connection];
    // A peer that takes nothing while more and more is sent to it is given up.
    if (state.waiting_bytes + total > max_waiting_send_bytes) {
        lose_connection(connection);
        return -2;
    }
    // A send runs the main loop's step between its pieces, and whatever runs there may send
    // on the same connection: that message waits its turn, so two never interleave.
    const uint32_t generation = state.generation;
    if (state.sending || state.waiting_bytes > 0) {
        queue_send(connection, message.get_header(), total, false);
        flush_connection(connection);
        return state.generation == generation ? total : -2;
    }
    state.sending = true;
    const int32_t sent = send_what_fits(connection, message.get_header(), total);
    state.sending = false;
    if (state.generation != generation)
        return -2;
    if (sent < 0) {
        lose_connection(connection);
        return sent;
    }
    // The rest goes ahead of whatever was posted while this part went out.
    if (sent < total)
        queue_send(connection, message.get_header() + sent, total - sent, true);
    flush_connection(connection);
    return state.generation == generation ? total : -2;
}

int32_t KERNEL::send_what_fits(int16_t connection, const uint8_t *bytes, int32_t length)
{
    SLOT_STATE &state = slot_states[connection];
    const uint32_t generation = state.generation;
    int32_t done = 0;
    while (done < length) {
        const int32_t piece_left = send_piece_size - done % send_piece_size;
        const int32_t want = length - done < piece_left ? length - done : piece_left;
        const int32_t sent = send_some(connection, bytes + done, want);
        if (sent < 0)
            return -2;
        if (sent == 0)
            break;
        done += sent;
        state.send_since = host::get_tick_count();
        if (done % send_piece_size == 0 || done == length) {
            main_loop_step(get_control());
            if (state.generation != generation)
                return -2;
        }
    }
    return done;
}

void KERNEL::queue_send(int16_t connection, const uint8_t *bytes, int32_t length, bool first)
{
    SLOT_STATE &state = slot_states[connection];
    if (state.waiting_bytes == 0)
        state.send_since = host::get_tick_count();
    std::vector<uint8_t> copy(bytes, bytes + length);
    if (first) {
        state.waiting.push_front(std::move(copy));
        state.sent_of_first = 0;
    } else {
        state.waiting.push_back(std::move(copy));
    }
    state.waiting_bytes += length;
}

void KERNEL::flush_connection(int16_t connection)
{
    SLOT_STATE &state = slot_states[connection];
    if (state.sending)
        return;
    const uint32_t generation = state.generation;
    state.sending = true;
    while (!state.waiting.empty()) {
        const std::vector<uint8_t> &first = state.waiting.front();
        const int32_t left = static_cast<int32_t>(first.size()) - state.sent_of_first;
        const int32_t sent = send_what_fits(connection, first.data() + state.sent_of_first, left);
        if (state.generation != generation)
            return;
        if (sent < 0) {
            state.sending = false;
            lose_connection(connection);
            return;
        }
        state.waiting_bytes -= sent;
        if (sent < left) {
            state.sent_of_first += sent;
            break;
        }
        state.waiting.pop_front();
        state.sent_of_first = 0;
    }
    state.sending = false;
}

void KERNEL::flush_connections()
{
    for (int16_t connection = 0; connection < get_slot_count(); ++connection) {
        SLOT_STATE &state = slot_states[connection];
        if (state.waiting_bytes == 0)
            continue;
        if (!is_open(connection)) {
            clear_slot(connection);
            continue;
        }
        flush_connection(connection);
        // A peer that stops reading would keep its bytes here for good.
        if (state.waiting_bytes > 0 && host::get_tick_count() - state.send_since >= get_stall_limit())
            lose_connection(connection);
    }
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
    if (get_screen_side().open_window)
        get_screen_side().open_window(screen);
}

void KERNEL::disconnect(int16_t connection)
{
    if (disconnect_running)
        return;
    disconnect_running = true;
    if (connection == -1) {
        for (int16_t slot = 0; slot < message_slots; ++slot)
            if (is_open(slot))
                tell_link_closed_once(slot);
    } else {
        tell_link_closed_once(connection);
    }
    close(connection);
    if (connection == -1) {
        for (int16_t slot = 0; slot < get_slot_count(); ++slot)
            clear_slot(slot);
    } else {
        clear_slot(connection);
    }
    disconnect_running = false;
}

int16_t KERNEL::connect(const RAW_STRING &host, uint16_t port, bool through_proxy)
{
    const int16_t slot = NETWORK::connect(host, port, through_proxy);
    // A server may well say nothing until asked: only incoming connections must speak first.
    start_connection(slot, false);
    return slot;
}
