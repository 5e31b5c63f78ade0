/*
 * Exercises the scaler's memory handler: its table of live blocks, its checks for damage and its
 * reusable buffers. Each test makes a handler and runs the operations inside call_scaler, which
 * arms the handler's exit and returns 0 or the failure's code. After a 0 the handler still exists
 * and the test must destroy it. After a failure call_scaler has already released it with all its
 * blocks, so it must not be touched again. Results leave the call through captured variables of
 * the test.
 */
#include "platform/scaler_memory.h"

#include "platform/host/host.h"
#include "scaler_call.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

// The error starts at -1, so creation must really store the 0. The check is a non-fatal one
// because a fatal one can't be used in a function that returns a value.
SCALER_MEMORY *new_handler()
{
    int32_t error = -1;
    SCALER_MEMORY *memory = SCALER_MEMORY::create(error);
    EXPECT_EQ(error, 0);
    return memory;
}

// Exit tests match what the child process writes to standard error, so the report's body is sent
// there without its caption.
void print_report(const char *caption, const char *body, void *)
{
    std::fprintf(stderr, "%s\n", body);
}

} // namespace

TEST(ScalerMemory, NoBlockIsReleasedOrReallocatedAsNone)
{
    SCALER_MEMORY *memory = new_handler();
    ASSERT_TRUE(memory);
    // Starts as a pointer that is not null, so the null checked below must come from the call.
    // Unlike realloc, reallocating no block allocates nothing, and the count stays at 0.
    void *reallocated = memory;
    EXPECT_EQ(call_scaler(memory,
                          [&] {
                              SCALER_MEMORY::release(memory, nullptr);
                              reallocated = SCALER_MEMORY::reallocate(memory, nullptr, 64);
                          }),
              0);
    EXPECT_EQ(reallocated, nullptr);
    EXPECT_EQ(memory->block_count, 0);
    SCALER_MEMORY::destroy(memory);
}

TEST(ScalerMemory, ReallocationKeepsTheBytesAndTheTableEntry)
{
    SCALER_MEMORY *memory = new_handler();
    // One byte longer than the text and zeroed, so the four copied bytes end as a string.
    char kept[5] = {};
    int32_t count_after = 0;
    ASSERT_EQ(call_scaler(memory,
                          [&] {
                              uint8_t *block = static_cast<uint8_t *>(SCALER_MEMORY::allocate(memory, 4));
                              std::memcpy(block, "kick", 4);
                              block =
                                  static_cast<uint8_t *>(SCALER_MEMORY::reallocate(memory, block, 100000));
                              // Touches the last byte of the new size, so the block must really
                              // have grown from 4 to 100000 bytes.
                              block[99999] = 1;
                              std::memcpy(kept, block, 4);
                              // Still 1 when read: the grown block takes over the old one's table
                              // entry instead of adding its own.
                              count_after = memory->block_count;
                              SCALER_MEMORY::release(memory, block);
                          }),
              0);
    EXPECT_STREQ(kept, "kick");
    EXPECT_EQ(count_after, 1);
    EXPECT_EQ(memory->block_count, 0);
    SCALER_MEMORY::destroy(memory);
}

// Each failure takes the exit, which frees the handler with every block still in it; the
// leak check at the end of the run sees anything left behind.
TEST(ScalerMemory, DamageAndExhaustionTakeTheExit)
{
    const struct
    {
        const char *what;
        // The lambdas capture nothing, which lets them convert to plain function pointers in this
        // table.
        void (*damage)(SCALER_MEMORY *memory);
        int32_t code;
    } cases[] = {
        {"two bytes written past a block, then released",
         [](SCALER_MEMORY *memory) {
             uint8_t *block = static_cast<uint8_t *>(SCALER_MEMORY::allocate(memory, 10));
             // Ten bytes were asked for, so 10 and 11 are the first two indexes past the end. The
             // writes themselves go unnoticed; the release finds them.
             block[10] = 0;
             block[11] = 0;
             SCALER_MEMORY::release(memory, block);
         },
         scaler_damaged_block},
        {"the stamp before a block overwritten, then reallocated",
         [](SCALER_MEMORY *memory) {
             uint8_t *block = static_cast<uint8_t *>(SCALER_MEMORY::allocate(memory, 10));
             // The stamp starts 16 bytes before the block. Flipping all the bits of one byte
             // changes it whatever it held.
             block[-16] ^= 0xFF;
             SCALER_MEMORY::reallocate(memory, block, 20);
         },
         scaler_damaged_block},
        {"the 502nd live block",
         [](SCALER_MEMORY *memory) {
             // Nothing is released, so every block stays live and the table runs out within the
             // loop.
             for (int32_t block = 0; block < 502; ++block)
                 SCALER_MEMORY::allocate(memory, 8);
         },
         scaler_block_table_full},
        {"a table entry holding another block",
         [](SCALER_MEMORY *memory) {
             void *first = SCALER_MEMORY::allocate(memory, 8);
             SCALER_MEMORY::allocate(memory, 8);
             // Both blocks are intact; only their entries are exchanged. The release must notice
             // that the entry for the first block holds the second.
             std::swap(memory->block_table[0], memory->block_table[1]);
             SCALER_MEMORY::release(memory, first);
         },
         scaler_block_entry_mismatch},
        {"a block count of 0 with a block live",
         [](SCALER_MEMORY *memory) {
             void *block = SCALER_MEMORY::allocate(memory, 8);
             memory->block_count = 0;
             SCALER_MEMORY::reallocate(memory, block, 16);
         },
         scaler_bad_block_count},
        {"an explicit failure", [](SCALER_MEMORY *memory) { SCALER_MEMORY::fail(memory, 10005); }, 10005},
    };
    for (const auto &c : cases) {
        // A new handler for each case, because the exit has freed the one before. For the same
        // reason no destroy follows the call.
        SCALER_MEMORY *memory = new_handler();
        EXPECT_EQ(call_scaler(memory, [&] { c.damage(memory); }), c.code) << c.what;
    }
}

TEST(ScalerMemory, ABusyReusableSlotHandsOutAnOrdinaryBlock)
{
    SCALER_MEMORY *memory = new_handler();
    void *first = nullptr;
    void *second = nullptr;
    void *again = nullptr;
    int32_t while_both = 0;
    int32_t after_second = 0;
    ASSERT_EQ(call_scaler(memory,
                          [&] {
                              first = SCALER_MEMORY::get_buffer(memory, 100, scaler_slot_glyph_points);
                              // The slot is still held by the first buffer, so this request gets a
                              // block of its own, which makes two in the table.
                              second = SCALER_MEMORY::get_buffer(memory, 50, scaler_slot_glyph_points);
                              while_both = memory->block_count;
                              // Giving back the ordinary block really frees it, so the count falls
                              // to 1. The slot's own buffer is only marked free and keeps its
                              // table entry.
                              SCALER_MEMORY::give_back_buffer(memory, second, scaler_slot_glyph_points);
                              after_second = memory->block_count;
                              SCALER_MEMORY::give_back_buffer(memory, first, scaler_slot_glyph_points);
                              // A free slot big enough is handed out again as it is.
                              again = SCALER_MEMORY::get_buffer(memory, 80, scaler_slot_glyph_points);
                              SCALER_MEMORY::give_back_buffer(memory, again, scaler_slot_glyph_points);
                          }),
              0);
    EXPECT_NE(first, second);
    EXPECT_EQ(while_both, 2);
    EXPECT_EQ(after_second, 1);
    EXPECT_EQ(again, first);
    // The one block left is the slot's 100-byte buffer, which also served the request for 80. It
    // goes only when the buffers are released.
    EXPECT_EQ(memory->block_count, 1);
    EXPECT_TRUE(memory->buffers[scaler_slot_glyph_points].free);
    EXPECT_EQ(call_scaler(memory, [&] { SCALER_MEMORY::release_buffers(memory); }), 0);
    EXPECT_EQ(memory->block_count, 0);
    SCALER_MEMORY::destroy(memory);
}

// One slot buffer and one ordinary block are deliberately left in use, and destroy must free both.
TEST(ScalerMemory, DestroyFreesTheBuffersAndAnyBlockLeft)
{
    SCALER_MEMORY *memory = new_handler();
    ASSERT_EQ(call_scaler(memory,
                          [&] {
                              SCALER_MEMORY::get_buffer(memory, 64, scaler_slot_coverage);
                              SCALER_MEMORY::allocate(memory, 32);
                          }),
              0);
    EXPECT_EQ(memory->block_count, 2);
    SCALER_MEMORY::destroy(memory);
}

// With no handler there is no exit to jump to, so the error is reported and ends the process with
// 255. The sink is set inside the statement, which runs in the child process, so other tests keep
// theirs.
TEST(ScalerMemoryDeathTest, AllocationWithoutAHandlerIsReportedAsAProgramError)
{
    EXPECT_EXIT(
        {
            host::set_message_box_sink(print_report, nullptr);
            SCALER_MEMORY::allocate(nullptr, 8);
        },
        testing::ExitedWithCode(255),
        "0x271B: SCALER_MEMORY::allocate\\(\\) - Called without a memory handler\\.");
}
