/*
 * Builds the typed transfers on the raw operations that a derived stream supplies. Single values
 * go through read_ordered and write_ordered, 16-bit arrays through read_shorts and write_shorts,
 * and both end in an exact transfer that counts a short one as a failure. Bytes are turned round
 * after reading or before writing, and only when the stream reverses.
 */
#include "foundation/data_stream.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Swaps inside each pair only: 34 12 78 56 becomes 12 34 56 78. Reversing the whole block would
// also change the order of the values.
void reverse_shorts(uint8_t *bytes, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        std::swap(bytes[2 * i], bytes[2 * i + 1]);
}

} // namespace

// Reversing twice restores the value, so one routine serves both reading and writing.
void DATA_STREAM::order_value(void *value, int32_t size, bool reversing)
{
    if (reversing) {
        uint8_t *bytes = static_cast<uint8_t *>(value);
        std::reverse(bytes, bytes + size);
    }
}

// Nothing to move is a success that asks nothing of the stream beneath.
bool DATA_STREAM::read_exactly_through(void *buffer, int32_t length)
{
    if (length <= 0)
        return length == 0;
    int32_t count = 0;
    // A read may succeed and still move too little: 5 bytes of 8 count as a failure, though those
    // 5 may already be in the buffer.
    return read(buffer, length, count) && count == length;
}

bool DATA_STREAM::write_exactly(const void *buffer, int32_t length)
{
    if (length <= 0)
        return length == 0;
    int32_t count = 0;
    return write(buffer, length, count) && count == length;
}

bool DATA_STREAM::holds(int64_t bytes)
{
    if (bytes <= 0)
        return true;
    const int32_t here = tell();
    // The last wanted byte must have a 32-bit position. From 100, 2147483548 bytes just fit,
    // ending at 2147483647. Subtracting on the right keeps a huge count from overflowing the sum.
    if (here < 0 || bytes - 1 > INT32_MAX - int64_t(here))
        return false;
    // A stream that refuses the move leaves its position elsewhere, which says no as well.
    const int32_t last = static_cast<int32_t>(here + bytes - 1);
    // For 4 bytes from position 10 this goes to 13, not 14, which can be the end of a stream that
    // holds them all.
    seek(last);
    const bool held = tell() == last && !at_end();
    seek(here);
    return held;
}

// The bytes land in the destination first and are turned round there.
bool DATA_STREAM::read_ordered(void *value, int32_t size)
{
    if (!read_exactly(value, size))
        return false;
    order_value(value, size, is_reversing());
    return true;
}

// Works on a copy, so the caller's variable is never changed.
bool DATA_STREAM::write_ordered(const void *value, int32_t size)
{
    // Room for the widest values written, a double or a 64-bit integer; size must not exceed it.
    uint8_t bytes[8];
    std::memcpy(bytes, value, size);
    order_value(bytes, size, is_reversing());
    return write_exactly(bytes, size);
}

bool DATA_STREAM::write_char(uint8_t value)
{
    return write_exactly(&value, 1);
}

bool DATA_STREAM::write_short(int16_t value)
{
    return write_ordered(&value, 2);
}

bool DATA_STREAM::write_unsigned_short(uint16_t value)
{
    return write_ordered(&value, 2);
}

bool DATA_STREAM::write_long(int32_t value)
{
    return write_ordered(&value, 4);
}

bool DATA_STREAM::write_unsigned_long(uint32_t value)
{
    return write_ordered(&value, 4);
}

bool DATA_STREAM::write_float(float value)
{
    return write_ordered(&value, 4);
}

bool DATA_STREAM::write_double(double value)
{
    return write_ordered(&value, 8);
}

bool DATA_STREAM::write_int64(int64_t value)
{
    return write_ordered(&value, 8);
}

bool DATA_STREAM::read_shorts(void *values, int32_t count)
{
    // Keeps count * 2 within 32 bits: the largest count, 1073741823, makes 2147483646 bytes.
    if (count < 0 || count > INT32_MAX / 2)
        return false;
    if (!read_exactly(values, count * 2))
        return false;
    if (is_reversing())
        reverse_shorts(static_cast<uint8_t *>(values), count);
    return true;
}

bool DATA_STREAM::write_shorts(const void *values, int32_t count)
{
    if (count < 0 || count > INT32_MAX / 2)
        return false;
    // In native order the values go straight from the caller's memory, with no copy.
    if (!is_reversing())
        return write_exactly(values, count * 2);
    // The caller's block stays as it is: the turned values go through a block of our own.
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[static_cast<size_t>(count) * 2 + 1]);
    // Without memory the write fails before any byte reaches the stream.
    if (!block)
        return false;
    std::memcpy(block.get(), values, static_cast<size_t>(count) * 2);
    reverse_shorts(block.get(), count);
    return write_exactly(block.get(), count * 2);
}

// Signed and unsigned arrays share one path, since only the places of the bytes change.
bool DATA_STREAM::read_short_array(int16_t *values, int32_t count)
{
    return read_shorts(values, count);
}

bool DATA_STREAM::read_short_array(uint16_t *values, int32_t count)
{
    return read_shorts(values, count);
}

bool DATA_STREAM::write_short_array(const int16_t *values, int32_t count)
{
    return write_shorts(values, count);
}

bool DATA_STREAM::write_short_array(const uint16_t *values, int32_t count)
{
    return write_shorts(values, count);
}

bool DATA_STREAM::read_bytes(void *buffer, int32_t length)
{
    return read_exactly(buffer, length);
}

// No length is stored with the block, so a reader must know how many bytes to ask for.
bool DATA_STREAM::write_bytes(const void *buffer, int32_t length)
{
    return write_exactly(buffer, length);
}
