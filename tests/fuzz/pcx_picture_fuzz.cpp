// A PCX picture file from outside, read as pixels and as mask pixels.
#include "picture_fuzz.h"

#include "platform/own_picture_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IMAGE_IMPORTER_PCX importer;
    const PROPERTY_LIST none;
    picture_fuzz::read_picture(importer, ".pcx", data, size, 0, none);
    picture_fuzz::read_picture(importer, ".pcx", data, size, import_flags::mask_pixels, none);
    return 0;
}
