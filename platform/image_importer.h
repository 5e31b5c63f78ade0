// The interface through which pictures are read from files into any drawable surface
// and, for some file types, written back out. One importer object serves one file type;
// an image keeps the importers it loads through in its own list.
#pragma once

#include <cstdint>

class FILE_NAME;
class FILE_STREAM;
class FOLDER;
class IMAGE_BASE;
class PROPERTY_LIST;

// Import flags, handed through unchanged from the caller of the load.
namespace import_flags {
// JPEG: the picture's own size; the requested sizes are ignored.
constexpr uint32_t natural_size = 1;
// PCX: mask pixels, the red and blue planes as green and blue bytes, red and alpha 0.
constexpr uint32_t mask_pixels = 2;
// JPEG: with requested sizes, the picture keeps its proportions.
constexpr uint32_t keep_aspect = 4;
} // namespace import_flags

// The properties the importers read.
namespace import_properties {
constexpr uint32_t width = 0x77696474u;       // 'widt', JPEG import: requested width
constexpr uint32_t height = 0x68656967u;      // 'heig', JPEG import: requested height
constexpr uint32_t gamma = 0x676D6D61u;       // 'gmma', PNG import: the screen's gamma
constexpr uint32_t quality = 0x7175616Cu;     // 'qual', JPEG export: 0-100
constexpr uint32_t progressive = 0x70726F67u; // 'prog', JPEG export
} // namespace import_properties

class IMAGE_IMPORTER
{
public:
    IMAGE_IMPORTER() = default;
    IMAGE_IMPORTER(const IMAGE_IMPORTER &) = delete;
    IMAGE_IMPORTER &operator=(const IMAGE_IMPORTER &) = delete;
    virtual ~IMAGE_IMPORTER() = default;

    // True when the file of that name, with the importer's own extension, was read into
    // the image. The flags and properties come unchanged from the caller of the load.
    // Failures are never reported: the load goes on to the next importer.
    virtual bool import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                        const PROPERTY_LIST &properties) = 0;
    // True when the image was written to the file of that name with the importer's
    // extension.
    virtual bool export_image(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image,
                              const PROPERTY_LIST &properties) = 0;
};

// The importers of the types that are read but never written: every export answers false
// and makes no file.
class READ_ONLY_IMAGE_IMPORTER : public IMAGE_IMPORTER
{
public:
    bool export_image(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image,
                      const PROPERTY_LIST &properties) override;
};

// The largest side a picture read from a file may have: surface sizes are 16-bit.
constexpr int32_t max_picture_side = 32767;

// True when a picture of that size may be read: both sides 1 to 32,767 and no more
// pixels than a surface read from outside may have. Every decoder asks before the
// surface is sized, as the sizes come from the file.
bool is_picture_size_allowed(int64_t width, int64_t height);

// Opens the picture file of the name and type (".png") in the folder as raw bytes, multi-byte
// fields little-endian: mode 3 to read it ("rb"), mode 4 to write it ("wb").
bool open_picture_file(FILE_STREAM &stream, const FOLDER &folder, const FILE_NAME &name, const char *type,
                       int32_t mode);
