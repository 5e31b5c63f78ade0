// A picture read from a stream (its sizes, then its pixels), into an off-screen image and
// into a surface whose size is its own, as a window's back buffer is.
//
// Beyond not crashing: a read that succeeds with both sizes given makes an image of
// exactly those sizes whose stream form is the bytes read; a read that meets a zero size
// leaves the image as it was; a surface of its own size is never written past it (the
// sanitizers see that) and keeps its size.
#include "fuzz_support.h"

#include "platform/image.h"

#include <cstring>

namespace {

class OWN_SIZE_SURFACE : public IMAGE
{
public:
    OWN_SIZE_SURFACE() { IMAGE::set_size(7, 5); }
    void set_size(int16_t, int16_t) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!data)
        return 0;
    IMAGE image;
    image.create(1, 1, COLOUR(0xFF010203u));
    fuzz::BYTES_STREAM stream(data, size);
    const bool read = image.unpack(stream);
    int16_t width = 0, height = 0;
    const bool sized = size >= 4 && (std::memcpy(&width, data, 2), std::memcpy(&height, data + 2, 2), true);
    if (read && sized && width != 0 && height != 0) {
        fuzz::check(image.get_width() == width && image.get_height() == height,
                    "the image takes the sizes read");
        fuzz::BYTES_STREAM written;
        fuzz::check(image.pack(written), "the image read is written");
        fuzz::check(written.bytes.size() == static_cast<size_t>(stream.tell()) &&
                        std::memcmp(written.bytes.data(), data, written.bytes.size()) == 0,
                    "the image writes the bytes it read");
    } else if (read) {
        fuzz::check(image.get_width() == 1 && image.get_height() == 1, "a zero size leaves the image alone");
    }

    OWN_SIZE_SURFACE surface;
    fuzz::BYTES_STREAM again(data, size);
    surface.unpack(again);
    fuzz::check(surface.get_width() == 7 && surface.get_height() == 5, "the surface keeps its own size");
    return 0;
}
