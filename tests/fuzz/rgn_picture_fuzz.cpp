// An RGN picture dump from outside.
#include "picture_fuzz.h"

#include "platform/own_picture_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IMAGE_IMPORTER_RGN importer;
    picture_fuzz::read_picture(importer, ".rgn", data, size, 0, PROPERTY_LIST());
    return 0;
}
