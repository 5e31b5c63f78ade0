/*
 * Checks picture sizes, opens picture files as raw bytes and fills the image's importer list with
 * the built-in importers.
 */
#include "platform/image_importer.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "platform/gif_importer.h"
#include "platform/image.h"
#include "platform/jpeg_importer.h"
#include "platform/own_picture_formats.h"
#include "platform/png_importer.h"

#include <new>

bool READ_ONLY_IMAGE_IMPORTER::export_image(const FOLDER &, const FILE_NAME &, IMAGE_BASE &, const PROPERTY_LIST &)
{
    return false;
}

bool is_picture_size_allowed(int64_t width, int64_t height)
{
    // The sides are tested before the product, which is then at most 32767 * 32767 = 1,073,676,289
    // and cannot overflow 64 bits.
    return width >= 1 && height >= 1 && width <= max_picture_side && height <= max_picture_side &&
           width * height <= IMAGE_BASE::max_stream_pixels;
}

bool open_picture_file(FILE_STREAM &stream, const FOLDER &folder, const FILE_NAME &name, const char *type,
                       int32_t mode)
{
    return stream.open_without_header(folder, name, FILE_TYPE(type), 0, mode);
}

void IMAGE::add_default_importers()
{
    // The order in which a name's files are tried: the first type that reads wins.
    IMAGE_IMPORTER *const made[] = {
        new (std::nothrow) IMAGE_IMPORTER_PNG,  new (std::nothrow) IMAGE_IMPORTER_RGN,
        new (std::nothrow) IMAGE_IMPORTER_JPEG, new (std::nothrow) IMAGE_IMPORTER_GIF,
        new (std::nothrow) IMAGE_IMPORTER_PCX,  new (std::nothrow) IMAGE_IMPORTER_WBMP,
    };
    IMAGE_IMPORTER_LIST &list = get_importers();
    // An importer that could not be allocated is null and is skipped, leaving the others in order.
    // A negative result from add means the list did not take the object, so it is deleted here.
    for (IMAGE_IMPORTER *importer : made)
        if (importer && list.add(importer) < 0)
            delete importer;
}
