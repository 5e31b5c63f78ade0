// A stream over a block of bytes in memory that grows as it is written: a file's whole
// contents built before the file is written in one go, or read whole and taken apart.
// Local, as a file is.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>
#include <memory>
#include <vector>

class MEMORY_STREAM : public DATA_STREAM
{
public:
    // In the order a file stream writes (the machine's own) unless told.
    explicit MEMORY_STREAM(int32_t byte_order = get_native_byte_order());

    bool at_end() const override { return position >= static_cast<int64_t>(bytes->size()); }
    // Anywhere from 0 to the end; a position outside is not taken.
    void seek(int32_t to) override;
    int32_t tell() const override { return static_cast<int32_t>(position); }
    bool holds(int64_t count) override { return count <= static_cast<int64_t>(bytes->size()) - position; }
    bool read(void *buffer, int32_t length, int32_t &count_read) override;
    // At the position, over what is there and on past the end.
    bool write(const void *buffer, int32_t length, int32_t &count_written) override;

    const uint8_t *get_bytes() const { return bytes->data(); }
    int32_t get_size() const { return static_cast<int32_t>(bytes->size()); }
    // The block as it is now, for others to keep reading after the stream is gone: a
    // later write to the stream goes to a copy of its own, never to what was shared.
    std::shared_ptr<const std::vector<uint8_t>> share() const { return bytes; }
    // Room for count more bytes at the end, to be filled by the caller; the position moves
    // past them. Null when the block would grow past what a position can name.
    uint8_t *append_space(int32_t count);
    // Empty again, keeping the room the block had.
    void clear();
    // Room for a block of that size, so that it grows without copies (beyond what a
    // position can name, nothing is reserved).
    void reserve(int64_t size);

private:
    // The block, first copied when it is shared.
    std::vector<uint8_t> &own();

    std::shared_ptr<std::vector<uint8_t>> bytes = std::make_shared<std::vector<uint8_t>>();
    int64_t position = 0;
};
