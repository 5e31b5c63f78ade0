// PNG pictures, decoded by libpng with gamma correction into 0xAARRGGBB pixels whatever
// the file's colour type: grey becomes grey colour, pictures without alpha are opaque,
// 16-bit channels keep their high bytes.
#pragma once

#include "platform/image_importer.h"

class IMAGE_IMPORTER_PNG : public READ_ONLY_IMAGE_IMPORTER
{
public:
    bool import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                const PROPERTY_LIST &properties) override;

    // 'gmma' is the screen's gamma (2.2 when absent). A file that does not begin with the
    // PNG signature is refused before libpng is set up.
    static bool decode(FILE_STREAM &stream, IMAGE_BASE &image, const PROPERTY_LIST &properties);
};
