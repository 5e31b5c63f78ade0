// A GIF picture file from outside, decoded by giflib.
#include "picture_fuzz.h"

#include "platform/gif_importer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IMAGE_IMPORTER_GIF importer;
    picture_fuzz::read_picture(importer, ".gif", data, size, 0, PROPERTY_LIST());
    return 0;
}
