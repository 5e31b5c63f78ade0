// What the picture file targets share: the input written as a picture file of the data
// folder and read by one importer into an off-screen image and into a surface whose size
// is its own, as a window's back buffer is.
//
// Beyond not crashing: a picture read has sizes of 1 to 32,767 within the pixel limit;
// a surface of its own size is never written past it (the sanitizers see that) and
// keeps its size; a failed read is no report.
#pragma once

#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "platform/image.h"
#include "platform/image_importer.h"

#include <filesystem>
#include <string>

namespace picture_fuzz {

class OWN_SIZE_SURFACE : public IMAGE
{
public:
    OWN_SIZE_SURFACE() { IMAGE::set_size(7, 5); }
    void set_size(int16_t, int16_t) override {}
};

inline void read_picture(IMAGE_IMPORTER &importer, const char *type, const uint8_t *data, size_t size,
                         uint32_t flags, const PROPERTY_LIST &properties)
{
    static const std::string run = fuzz::prepare();
    const std::filesystem::path file = std::filesystem::path(run) / "root" / "a" / "b" / "data" / (std::string("fuzz") + type);
    fuzz::check(fuzz::write_file(file.string(), data, size), "the picture file is written");
    const FOLDER folder(FOLDER::data_folder);
    const int32_t reports = fuzz::get_report_count();

    IMAGE image;
    if (importer.import(folder, FILE_NAME("fuzz"), image, flags, properties)) {
        const int64_t width = image.get_width(), height = image.get_height();
        fuzz::check(width >= 1 && height >= 1 && width * height <= IMAGE_BASE::max_stream_pixels,
                    "a picture read has a size within the limits");
    }
    OWN_SIZE_SURFACE surface;
    importer.import(folder, FILE_NAME("fuzz"), surface, flags, properties);
    fuzz::check(surface.get_width() == 7 && surface.get_height() == 5, "the surface keeps its own size");
    fuzz::check(fuzz::get_report_count() == reports, "a picture is read or refused without a report");
    std::filesystem::remove(file);
}

} // namespace picture_fuzz
