/*
 * Frames C heap blocks with a header in front and two guard bytes behind, and notes them in a
 * table so that one sweep can free whatever is left. The table entry points at the header and the
 * header holds the entry's index; resizing and releasing check that the two agree. Failures go
 * through fail, which jumps to error_exit, so that must be armed with setjmp after create and
 * before any call that can raise. The reusable buffers are ordinary blocks kept between uses and
 * found by slot number.
 */
#include "platform/scaler_memory.h"

#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr uint32_t start_stamp_value = 0x5343414Du; // "SCAM"
constexpr uint32_t end_stamp_value = 0x4D454E44u;   // "MEND"
constexpr uint32_t ready_value = 0x52454459u;       // "REDY"
constexpr uint32_t failed_value = 0x4641494Cu;      // "FAIL"
constexpr uint32_t block_stamp_value = 0x424C4B53u; // "BLKS"
constexpr uint8_t guard_bytes[2] = {0xA5, 0x5A};

// Sixteen bytes, so that the caller's bytes keep the C heap's alignment.
struct BLOCK_HEADER
{
    uint32_t stamp;
    uint32_t size;
    // The table entry that points back here; -1 until allocate has found one.
    int32_t index;
    uint32_t unused;
};

BLOCK_HEADER *header_of(void *block)
{
    return reinterpret_cast<BLOCK_HEADER *>(static_cast<uint8_t *>(block) - sizeof(BLOCK_HEADER));
}

uint8_t *caller_bytes(BLOCK_HEADER *header)
{
    return reinterpret_cast<uint8_t *>(header) + sizeof(BLOCK_HEADER);
}

// The size must already be in the header, since it places the guards: for 10 bytes they sit at
// offsets 26 and 27 from the header.
void write_guards(BLOCK_HEADER *header)
{
    std::memcpy(caller_bytes(header) + header->size, guard_bytes, sizeof(guard_bytes));
}

// The stamp is compared first, so the size locates the guards only in a header that carries the
// stamp.
bool is_intact(BLOCK_HEADER *header)
{
    return header->stamp == block_stamp_value &&
           std::memcmp(caller_bytes(header) + header->size, guard_bytes, sizeof(guard_bytes)) == 0;
}

size_t heap_size(uint32_t size)
{
    return sizeof(BLOCK_HEADER) + static_cast<size_t>(size) + sizeof(guard_bytes);
}

} // namespace

SCALER_MEMORY *SCALER_MEMORY::create(int32_t &error)
{
    error = 0;
    SCALER_MEMORY *memory = static_cast<SCALER_MEMORY *>(std::calloc(1, sizeof(SCALER_MEMORY)));
    void **table = static_cast<void **>(std::calloc(table_capacity, sizeof(void *)));
    if (!memory || !table) {
        std::free(memory);
        std::free(table);
        error = scaler_heap_exhausted;
        return nullptr;
    }
    // Value-initialising sets block_count and next_slot to 0; done any later, it would wipe the
    // fields filled in below.
    new (memory) SCALER_MEMORY{};
    memory->start_stamp = start_stamp_value;
    memory->capacity = table_capacity;
    memory->block_table = table;
    // A zeroed slot would read as in use, and get_buffer would never keep a buffer in it.
    for (SCALER_BUFFER &slot : memory->buffers)
        slot = SCALER_BUFFER{nullptr, 0, true};
    memory->state_stamp = ready_value;
    memory->end_stamp = end_stamp_value;
    return memory;
}

void SCALER_MEMORY::destroy(SCALER_MEMORY *memory)
{
    // The reusable buffers are blocks of the table like any other, so freeing the table's
    // blocks frees them too; a block its owner forgot is not lost either.
    release_all(memory);
}

void *SCALER_MEMORY::allocate(SCALER_MEMORY *memory, uint32_t size)
{
    if (!memory) {
        report_missing_handler("SCALER_MEMORY::allocate()");
        return nullptr;
    }
    BLOCK_HEADER *header = static_cast<BLOCK_HEADER *>(std::malloc(heap_size(size)));
    if (!header)
        fail(memory, scaler_heap_exhausted);
    header->stamp = block_stamp_value;
    header->size = size;
    header->index = -1;
    header->unused = 0;
    write_guards(header);
    // The new allocation is in no table entry yet: the exit would not free it.
    if (memory->block_count >= memory->capacity) {
        std::free(header);
        fail(memory, scaler_block_table_full);
    }
    // The search starts at the entry filled last and wraps: after entry 500 of 501 it goes on at
    // 0.
    int32_t index = memory->next_slot;
    for (int32_t step = 0; step < memory->capacity; ++step, index = (index + 1) % memory->capacity) {
        if (memory->block_table[index])
            continue;
        memory->block_table[index] = header;
        header->index = index;
        ++memory->block_count;
        memory->next_slot = index;
        return caller_bytes(header);
    }
    std::free(header);
    fail(memory, scaler_no_empty_entry);
}

void *SCALER_MEMORY::reallocate(SCALER_MEMORY *memory, void *block, uint32_t size)
{
    if (!block)
        return nullptr;
    if (!memory) {
        report_missing_handler("SCALER_MEMORY::reallocate()");
        return nullptr;
    }
    BLOCK_HEADER *header = header_of(block);
    if (!is_intact(header))
        fail(memory, scaler_damaged_block);
    if (memory->block_count <= 0 || memory->block_count > memory->capacity)
        fail(memory, scaler_bad_block_count);
    // An entry holding another block would lose that block when overwritten below.
    const int32_t index = header->index;
    if (index < 0 || index >= memory->capacity || memory->block_table[index] != header)
        fail(memory, scaler_block_entry_mismatch);
    // realloc carries the header along with the caller's bytes, so stamp and index survive a move;
    // size and guards describe the old length until rewritten below.
    BLOCK_HEADER *moved = static_cast<BLOCK_HEADER *>(std::realloc(header, heap_size(size)));
    // A failed resize leaves the old block whole and in its entry, for the exit to free.
    if (!moved)
        fail(memory, scaler_resize_failed);
    // Stored before the next check, which may take the exit: release_all must find the new
    // address.
    memory->block_table[index] = moved;
    if (moved->stamp != block_stamp_value)
        fail(memory, scaler_damaged_block);
    moved->size = size;
    write_guards(moved);
    return caller_bytes(moved);
}

void SCALER_MEMORY::release(SCALER_MEMORY *memory, void *block)
{
    if (!block)
        return;
    if (!memory) {
        report_missing_handler("SCALER_MEMORY::release()");
        return;
    }
    BLOCK_HEADER *header = header_of(block);
    if (!is_intact(header))
        fail(memory, scaler_damaged_block);
    const int32_t index = header->index;
    if (index < 0 || index >= memory->capacity || memory->block_table[index] != header)
        fail(memory, scaler_block_entry_mismatch);
    // Emptied before the free, so that release_all cannot free the block a second time.
    memory->block_table[index] = nullptr;
    --memory->block_count;
    std::free(header);
}

void *SCALER_MEMORY::get_buffer(SCALER_MEMORY *memory, uint32_t size, int32_t slot)
{
    SCALER_BUFFER &buffer = memory->buffers[slot];
    if (!buffer.free)
        return allocate(memory, size);
    // A kept buffer is replaced only by a larger one: 100 bytes asked after 300 get the same
    // 300-byte block, old contents included. Replacing it drops the contents.
    if (!buffer.buffer || buffer.size < size) {
        // Forgotten before the allocation, which may take the exit.
        void *old = buffer.buffer;
        buffer = SCALER_BUFFER{nullptr, 0, true};
        release(memory, old);
        buffer.buffer = allocate(memory, size);
        buffer.size = size;
    }
    buffer.free = false;
    return buffer.buffer;
}

void SCALER_MEMORY::give_back_buffer(SCALER_MEMORY *memory, void *buffer, int32_t slot)
{
    if (!buffer)
        return;
    // The address tells the slot's own buffer from an ordinary block handed out while the slot was
    // busy.
    if (buffer == memory->buffers[slot].buffer)
        memory->buffers[slot].free = true;
    else
        release(memory, buffer);
}

void SCALER_MEMORY::release_buffers(SCALER_MEMORY *memory)
{
    // Buffers still in use go too, so pointers got from get_buffer for them are dead afterwards.
    for (SCALER_BUFFER &slot : memory->buffers) {
        void *old = slot.buffer;
        slot = SCALER_BUFFER{nullptr, 0, true};
        release(memory, old);
    }
}

void SCALER_MEMORY::fail(SCALER_MEMORY *memory, int32_t code)
{
    // Marked first, since the jump does not return. The code must not be 0, which longjmp would
    // deliver as 1.
    memory->state_stamp = failed_value;
    std::longjmp(memory->error_exit, static_cast<int>(code));
}

void SCALER_MEMORY::release_all(SCALER_MEMORY *memory)
{
    if (!memory)
        return;
    // Entries hold the header addresses the C heap gave, and free ignores the null ones. The table
    // goes before the handler that points to it.
    for (int32_t index = 0; index < memory->capacity; ++index)
        std::free(memory->block_table[index]);
    std::free(memory->block_table);
    memory->~SCALER_MEMORY();
    std::free(memory);
}

bool SCALER_MEMORY::is_ready(const SCALER_MEMORY *memory)
{
    return memory && memory->state_stamp == ready_value;
}

void SCALER_MEMORY::report_missing_handler(const char *operation)
{
    RAW_STRING text(operation);
    text.append_text(" - Called without a memory handler.");
    report_error_string(false, text, static_cast<int16_t>(scaler_called_without_handler));
}
