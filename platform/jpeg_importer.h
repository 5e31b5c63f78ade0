// JPEG pictures, read and written by libjpeg: read at their own size or scaled to a
// requested one by nearest neighbour, written with a quality and as a baseline or
// progressive file.
#pragma once

#include "platform/image_importer.h"

class IMAGE_IMPORTER_JPEG : public IMAGE_IMPORTER
{
public:
    bool import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                const PROPERTY_LIST &properties) override;
    bool export_image(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image,
                      const PROPERTY_LIST &properties) override;

    // Flag 1 keeps the picture's size; otherwise 'widt' and 'heig' ask for one (a missing
    // or non-positive size is the picture's own in that direction), flag 4 keeping the
    // proportions. Three components give colour, any other count grey; opaque.
    static bool decode(FILE_STREAM &stream, IMAGE_BASE &image, uint32_t flags, const PROPERTY_LIST &properties);
    // 'qual' (100 when absent) and 'prog' (false when absent); the alpha is dropped.
    static bool encode(FILE_STREAM &stream, IMAGE_BASE &image, const PROPERTY_LIST &properties);
};
