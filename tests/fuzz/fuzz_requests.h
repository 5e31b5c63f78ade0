// The requests a target replays to a process: each a selector byte, a length byte and that
// many body bytes, the last body cut at the end of the input, at most a bounded number.
#pragma once

#include "foundation/message.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace fuzz {

struct REQUEST
{
    uint8_t selector = 0;
    const uint8_t *body = nullptr;
    int32_t length = 0;

    // The body after whatever the target wrote first, and the message rewound for reading.
    void append_to(QVOS_MSG &message) const
    {
        if (length > 0)
            message.write_bytes(body, length);
        message.seek(0);
    }
};

class REQUEST_READER
{
public:
    REQUEST_READER(const uint8_t *data, size_t size, int32_t most) : data(data), size(size), most(most) {}

    bool next(REQUEST &request)
    {
        if (taken >= most || at + 2 > size)
            return false;
        ++taken;
        request.selector = data[at];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        at += 2;
        request.body = data + at;
        request.length = static_cast<int32_t>(length);
        at += length;
        return true;
    }

private:
    const uint8_t *data;
    size_t size;
    int32_t most;
    int32_t taken = 0;
    size_t at = 0;
};

} // namespace fuzz
