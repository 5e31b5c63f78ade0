/*
 * Keeps the global table of processes and passes their messages on to the kernel. Constructing a
 * PROCESS stores it at its id and destroying it clears that entry; the table is made on the first
 * entry and deleted once no entry is left. Sending and broadcasting look the kernel up in the
 * table on each call, so they do nothing without one.
 */
#include "kernel/process.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "kernel/kept_process.h"
#include "kernel/kernel.h"

uint32_t process_table_changes = 0;

namespace {

// Null before any constructor runs, so processes that are static objects can enter in whatever
// order their files are initialised.
ARRAY<PROCESS *, int32_t> *process_table = nullptr;

KERNEL *find_kernel()
{
    return dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
}

} // namespace

ARRAY<PROCESS *, int32_t> *PROCESS_TABLE::get_table()
{
    return process_table;
}

int32_t PROCESS_TABLE::get_count()
{
    return process_table ? process_table->get_count() : 0;
}

PROCESS *PROCESS_TABLE::get_process(int32_t id)
{
    if (id >= 0 && id < process_ids::count)
        return find_process(id);
    // The fixed ids, 0 to 40, were answered above, so a missing manager gives null without a
    // warning; -1, or 41 in a table of 41 entries, is reported.
    if (id < 0 || id >= get_count()) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return process_table->get(id);
}

PROCESS *PROCESS_TABLE::find_process(int32_t id)
{
    if (!process_table)
        return nullptr;
    PROCESS *const *entry = process_table->get_element_address(id);
    return entry ? *entry : nullptr;
}

void PROCESS_TABLE::enter(PROCESS *process)
{
    ++process_table_changes;
    if (!process_table) {
        process_table = new ARRAY<PROCESS *, int32_t>;
        // Room for every fixed id at once: the managers enter one by one as their files
        // are initialised, and none of them should move the others' entries.
        process_table->reserve(process_ids::count, true);
    }
    process_table->set(process, process->get_id(), false);
}

void PROCESS_TABLE::leave(PROCESS *process)
{
    if (!process_table)
        return;
    ++process_table_changes;
    const int32_t id = process->get_id();
    // A process that was replaced at its id must not take its successor out of the table.
    if (find_process(id) == process)
        process_table->set(nullptr, id, false);
    for (int32_t i = 0; i < process_table->get_count(); ++i)
        if (find_process(i))
            return;
    delete process_table;
    process_table = nullptr;
}

PROCESS::PROCESS(uint8_t id) : id(id)
{
    // The derived part is not built yet, so enter may use only the pointer and the id, and must
    // call no virtual method.
    PROCESS_TABLE::enter(this);
}

PROCESS::~PROCESS()
{
    PROCESS_TABLE::leave(this);
}

int32_t PROCESS::send(MESSAGE &message, uint8_t target, int16_t connection)
{
    KERNEL *kernel = find_kernel();
    if (!kernel)
        return 0;
    return kernel->post(message, id, target, connection);
}

void PROCESS::broadcast_event(int32_t kind, MESSAGE *message)
{
    KERNEL *kernel = find_kernel();
    if (kernel)
        kernel->broadcast(kind, message);
}

bool PROCESS::read_request_header(MESSAGE &message, uint8_t source, int16_t connection, SELECT_SCREEN_INFO &info)
{
    (void)source;
    info.server = PROCESS_TABLE::find_process(process_ids::screen_server);
    info.connection = connection;
    message.seek(0);
    // The order of the reads is the layout of the body. They stop at the first failure, and the
    // later fields then keep what the caller had in them.
    return message.read_unsigned_long(info.client_key) && message.read_unsigned_long(info.screen_serial) &&
           message.read_unsigned_long(info.screen_id) && message.read_long(info.request_code);
}
