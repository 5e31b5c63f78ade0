// The outline scaler's memory handler: every allocation of one font's scaler objects goes
// through it, and it carries the error exit. Each scaler entry point arms the exit in its
// own frame; any failure below it long-jumps back there, and the entry frees the handler
// with every block still allocated through it. Code below an entry therefore holds nothing
// that needs a destructor: the jump runs none.
#pragma once

#include <csetjmp>
#include <cstdint>

// The scaler's numbered failures, answered through an entry point's error variable.
enum : int32_t
{
    scaler_no_memory_handler = 10000,
    scaler_no_matrix = 10001,
    scaler_bad_resolution = 10002,
    scaler_bad_grey_level = 10003,
    scaler_no_glyph = 10005,
    scaler_damaged_scaler = 10007,
    scaler_heap_exhausted = 10008,
    scaler_damaged_block = 10009,
    // A read, a window or a table beyond the bytes that hold it, or a count those bytes
    // cannot hold: the font file is damaged or hostile.
    scaler_font_data_out_of_bounds = 10010,
    scaler_called_without_handler = 10011,
    scaler_block_table_full = 10012,
    scaler_bad_block_count = 10013,
    scaler_resize_failed = 10014,
    scaler_block_entry_mismatch = 10015,
    scaler_no_empty_entry = 10017,
    scaler_handler_failed = 10019,
    scaler_unknown_character_map = 10021,
};

// The users of the reusable buffers, one slot each: per-glyph storage that would otherwise
// be allocated for every glyph.
enum : int32_t
{
    scaler_slot_glyph_record = 0,
    scaler_slot_glyph_points = 1,
    scaler_slot_window_record = 2,
    scaler_slot_instructions = 3,
    scaler_slot_scan_converter = 4,
    scaler_slot_coverage = 5,
    scaler_slot_count = 6,
};

struct SCALER_BUFFER
{
    void *buffer;
    uint32_t size;
    bool free;
};

struct SCALER_MEMORY
{
    static constexpr int32_t table_capacity = 501;

    uint32_t start_stamp;
    int32_t block_count;
    int32_t capacity;
    void **block_table;
    std::jmp_buf error_exit;
    SCALER_BUFFER buffers[scaler_slot_count];
    int32_t next_slot;
    uint32_t state_stamp;
    uint32_t end_stamp;

    // A new handler; none and 10008 when the C heap is exhausted.
    static SCALER_MEMORY *create(int32_t &error);
    // Frees the reusable buffers, any block still allocated, the block table and the
    // handler. It arms no exit, so it checks nothing that could fail.
    static void destroy(SCALER_MEMORY *memory);

    // size bytes; raises 10008, 10012 or 10017.
    static void *allocate(SCALER_MEMORY *memory, uint32_t size);
    // None for no block; otherwise the block resized in place or moved, keeping its table
    // entry. Raises 10009, 10013, 10014 or 10015.
    static void *reallocate(SCALER_MEMORY *memory, void *block, uint32_t size);
    // Nothing for no block; raises 10009 or 10015.
    static void release(SCALER_MEMORY *memory, void *block);

    // A buffer of at least size bytes for the slot's user; an ordinary block when the
    // slot's own buffer is already in use.
    static void *get_buffer(SCALER_MEMORY *memory, uint32_t size, int32_t slot);
    // Gives back what get_buffer handed out: the slot's own buffer is only marked free,
    // anything else is released.
    static void give_back_buffer(SCALER_MEMORY *memory, void *buffer, int32_t slot);
    static void release_buffers(SCALER_MEMORY *memory);

    // The error exit: marks the handler failed and jumps to the armed entry with the code.
    [[noreturn]] static void fail(SCALER_MEMORY *memory, int32_t code);
    // Frees every block in the table, the table and the handler.
    static void release_all(SCALER_MEMORY *memory);

    // True while the handler has not failed.
    static bool is_ready(const SCALER_MEMORY *memory);

    // An entry point called without a handler has no exit to take: a program error,
    // reported through the error reporter (which does not come back).
    static void report_missing_handler(const char *operation);
};
