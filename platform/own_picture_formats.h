// The picture formats read or written by the program's own code: 24-bit PCX (read and
// written; its mask variant gives the mask pixels a tinted frame reads), WBMP (written
// only: one bit a pixel) and RGN, the raw 16-bit picture dump (read only). Every
// multi-byte field is little-endian.
#pragma once

#include "platform/image_importer.h"

class IMAGE_IMPORTER_PCX : public IMAGE_IMPORTER
{
public:
    bool import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                const PROPERTY_LIST &properties) override;
    bool export_image(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image,
                      const PROPERTY_LIST &properties) override;

    // The 128-byte header, then per row the red, green and blue plane lines, run-length
    // coded. A header that is not 8-bit, 3-plane, run-length version 5 leaves the image
    // untouched; a body that ends early leaves the rows decoded so far.
    static bool decode(FILE_STREAM &stream, IMAGE_BASE &image, uint32_t flags);
    static bool encode(FILE_STREAM &stream, IMAGE_BASE &image);
};

class IMAGE_IMPORTER_WBMP : public IMAGE_IMPORTER
{
public:
    // There is no reader: the file is opened and closed, and the answer is false.
    bool import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                const PROPERTY_LIST &properties) override;
    bool export_image(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image,
                      const PROPERTY_LIST &properties) override;

    // Type 0, both sizes below 256: a black pixel (red, green and blue 0) is bit 0,
    // every other bit 1; each row ends on a byte boundary, padded with 1 bits.
    static bool encode(FILE_STREAM &stream, IMAGE_BASE &image);
};

class IMAGE_IMPORTER_RGN : public READ_ONLY_IMAGE_IMPORTER
{
public:
    bool import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                const PROPERTY_LIST &properties) override;

    // 32-bit sizes, the pixel-format block whose green mask tells 5-6-5 from 5-5-5
    // pixels, then the 16-bit pixels row by row.
    static bool decode(FILE_STREAM &stream, IMAGE_BASE &image);
};
