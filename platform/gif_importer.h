// GIF pictures, decoded by giflib: the first image of the file over its logical screen.
#pragma once

#include "platform/image_importer.h"

class IMAGE_IMPORTER_GIF : public READ_ONLY_IMAGE_IMPORTER
{
public:
    bool import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                const PROPERTY_LIST &properties) override;

    // The whole file must decode; the image takes the logical screen's size and the
    // first image's pixels inside its own rectangle, the transparent index as 0x00000000.
    // Pixels of the screen outside that rectangle are not written.
    static bool decode(FILE_STREAM &stream, IMAGE_BASE &image);
};
