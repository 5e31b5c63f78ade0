// A PNG picture file from outside, decoded by libpng.
#include "picture_fuzz.h"

#include "platform/png_importer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IMAGE_IMPORTER_PNG importer;
    picture_fuzz::read_picture(importer, ".png", data, size, 0, PROPERTY_LIST());
    return 0;
}
