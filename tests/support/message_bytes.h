// Byte-exact forms for tests of what records write into files and messages.
#pragma once

#include "foundation/message.h"
#include "foundation/raw_string.h"

#include "../foundation/byte_stream.h"

#include <cstdint>
#include <vector>

using BYTES = std::vector<uint8_t>;

// A message holding the bytes, read from its start: every message takes the network form.
inline void fill_message(QVOS_MSG &message, const BYTES &bytes)
{
    if (!bytes.empty())
        message.write_bytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    message.seek(0);
}

inline BYTES body_of(const QVOS_MSG &message)
{
    return BYTES(message.get_body(), message.get_body() + message.get_length());
}

// A text as a stream writes it.
inline BYTES text_bytes(const char *text)
{
    BYTE_STREAM stream;
    RAW_STRING(text).pack(stream);
    return stream.bytes;
}
