/*
 * Reads and writes a growable byte block at one common position, which stays between 0 and the
 * block's end. The methods that change the block go through own() first, so a block handed out by
 * share() is copied before it changes and its holders keep the bytes they were given.
 */
#include "foundation/memory_stream.h"

#include <cstring>

MEMORY_STREAM::MEMORY_STREAM(int32_t byte_order) : DATA_STREAM(byte_order, true) {}

std::vector<uint8_t> &MEMORY_STREAM::own()
{
    if (bytes.use_count() > 1)
        bytes = std::make_shared<std::vector<uint8_t>>(*bytes);
    return *bytes;
}

void MEMORY_STREAM::seek(int32_t to)
{
    if (to >= 0 && to <= static_cast<int64_t>(bytes->size()))
        position = to;
}

bool MEMORY_STREAM::read(void *buffer, int32_t length, int32_t &count_read)
{
    count_read = 0;
    if (length < 0 || (!buffer && length > 0))
        return false;
    // A short read still delivers what is left and moves the position: with 3 bytes left, a
    // request for 8 copies 3, sets count_read to 3 and returns false.
    const int64_t left = static_cast<int64_t>(bytes->size()) - position;
    count_read = static_cast<int32_t>(length < left ? length : left);
    if (count_read > 0)
        std::memcpy(buffer, bytes->data() + position, static_cast<size_t>(count_read));
    position += count_read;
    return count_read == length;
}

bool MEMORY_STREAM::write(const void *buffer, int32_t length, int32_t &count_written)
{
    count_written = 0;
    if (length < 0 || (!buffer && length > 0))
        return false;
    // A block's size stays within what a 32-bit position can name.
    if (position + length > INT32_MAX)
        return false;
    std::vector<uint8_t> &block = own();
    const size_t end = static_cast<size_t>(position + length);
    if (end > block.size())
        block.resize(end);
    if (length > 0)
        std::memcpy(block.data() + position, buffer, static_cast<size_t>(length));
    position += length;
    count_written = length;
    return true;
}

void MEMORY_STREAM::clear()
{
    own().clear();
    position = 0;
}

void MEMORY_STREAM::reserve(int64_t size)
{
    if (size > 0 && size <= INT32_MAX)
        own().reserve(static_cast<size_t>(size));
}

uint8_t *MEMORY_STREAM::append_space(int32_t count)
{
    const int64_t start = static_cast<int64_t>(bytes->size());
    if (count < 0 || start + count > INT32_MAX)
        return nullptr;
    std::vector<uint8_t> &block = own();
    block.resize(static_cast<size_t>(start + count));
    position = start + count;
    // The address is taken after the resize, which may move the block, and it holds only until the
    // block next grows.
    return block.data() + start;
}
