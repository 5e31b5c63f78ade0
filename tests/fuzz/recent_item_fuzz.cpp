// A recently viewed item as a stream carries it: items one after another until one fails.
//
// Beyond not crashing: an item read whole and written again gives the same bytes.
#include "fuzz_support.h"

#include "foundation/message.h"
#include "managers/human_managers/recent_items_manager.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size > 4096)
        return 0;
    QVOS_MSG in;
    if (size > 0)
        in.write_bytes(data, static_cast<int32_t>(size));
    in.seek(0);
    for (int32_t i = 0; i < 1024; ++i) {
        const int32_t at = in.tell();
        RECENT_ITEM item;
        if (!item.unpack(in))
            break;
        QVOS_MSG out;
        fuzz::check(item.pack(out), "an item read is written");
        fuzz::check(out.get_length() == in.tell() - at &&
                        std::memcmp(out.get_body(), in.get_body() + at, static_cast<size_t>(out.get_length())) == 0,
                    "an item written again gives the bytes read");
    }
    return 0;
}
