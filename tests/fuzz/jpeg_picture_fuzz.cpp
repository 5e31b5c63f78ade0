// A JPEG picture file from outside, decoded by libjpeg at its own size and scaled to a
// requested one with and without its proportions.
#include "picture_fuzz.h"

#include "foundation/typed_value.h"
#include "platform/jpeg_importer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IMAGE_IMPORTER_JPEG importer;
    PROPERTY_LIST sizes;
    sizes.set_value(import_properties::width, TYPED_VALUE::construct_long(9));
    sizes.set_value(import_properties::height, TYPED_VALUE::construct_long(3));
    picture_fuzz::read_picture(importer, ".jpg", data, size, import_flags::natural_size, PROPERTY_LIST());
    picture_fuzz::read_picture(importer, ".jpg", data, size, 0, sizes);
    picture_fuzz::read_picture(importer, ".jpg", data, size, import_flags::keep_aspect, sizes);
    return 0;
}
