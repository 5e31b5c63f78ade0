// A stream over a byte vector for the stream tests: it delivers what it holds, and
// can be told to take only so many bytes so that a failing write shows.
#pragma once

#include "foundation/data_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class BYTE_STREAM : public DATA_STREAM
{
public:
    explicit BYTE_STREAM(int32_t order = 1, std::vector<uint8_t> initial = {})
        : DATA_STREAM(order, true), bytes(std::move(initial))
    {
    }

    bool at_end() const override { return position >= static_cast<int32_t>(bytes.size()); }
    void seek(int32_t p) override { position = p; }
    int32_t tell() const override { return position; }

    bool read(void *buffer, int32_t length, int32_t &count_read) override
    {
        count_read = std::max(0, std::min(length, static_cast<int32_t>(bytes.size()) - position));
        if (count_read == 0)
            return false;
        std::memcpy(buffer, bytes.data() + position, count_read);
        position += count_read;
        return true;
    }

    bool write(const void *buffer, int32_t length, int32_t &count_written) override
    {
        count_written = std::max(0, std::min(length, write_limit - static_cast<int32_t>(bytes.size())));
        if (count_written == 0)
            return false;
        const uint8_t *b = static_cast<const uint8_t *>(buffer);
        bytes.insert(bytes.end(), b, b + count_written);
        return true;
    }

    std::vector<uint8_t> bytes;
    int32_t position = 0;
    int32_t write_limit = INT32_MAX;
};

// The stream form of a fixed text: each character as a sign-extended 16-bit value, low
// byte first, the slots past the text zero.
inline std::vector<uint8_t> characters_as_shorts(const std::string &text, size_t slots)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < slots; ++i) {
        const uint8_t c = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
        bytes.push_back(c);
        bytes.push_back(c >= 0x80 ? 0xFF : 0x00);
    }
    return bytes;
}
