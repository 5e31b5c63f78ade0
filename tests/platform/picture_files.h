// What the picture importers' tests share: picture files written into a temporary folder
// that a FOLDER names, read back as bytes, and surfaces to read them into.
#pragma once

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "platform_fixture.h"
#include "image_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace picture_files {

class PICTURE_FOLDER
{
public:
    PICTURE_FOLDER()
    {
        const platform_fixture::SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", temp.path.string());
        folder = FOLDER(FOLDER::program_folder);
    }

    void write(const std::string &file, const std::string &bytes) const
    {
        platform_fixture::write_file(temp.path / file, bytes);
    }
    std::string read(const std::string &file) const { return platform_fixture::read_file(temp.path / file); }
    bool exists(const std::string &file) const { return std::filesystem::exists(temp.path / file); }

    platform_fixture::TEMP_FOLDER temp;
    FOLDER folder;
};

// The pixels of a surface row by row.
inline std::vector<uint32_t> pixels_of(IMAGE_BASE &image)
{
    std::vector<uint32_t> out;
    const int16_t width = image.get_width(), height = image.get_height();
    int16_t stride = 0;
    const uint32_t *pixels = image.lock(RECTANGLE(0, 0, width, height), 1, stride);
    if (pixels)
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                out.push_back(pixels[static_cast<int64_t>(y) * stride + x]);
    image.unlock();
    return out;
}

inline PROPERTY_LIST sizes(int32_t width, int32_t height)
{
    PROPERTY_LIST list;
    list.set_value(0x77696474u, TYPED_VALUE::construct_long(width));  // 'widt'
    list.set_value(0x68656967u, TYPED_VALUE::construct_long(height)); // 'heig'
    return list;
}

// An image of its own size that a decoder cannot resize, as a window's back buffer is.
class FIXED_SURFACE : public IMAGE
{
public:
    FIXED_SURFACE(int16_t width, int16_t height)
    {
        IMAGE::set_size(width, height);
        fill_rectangle(RECTANGLE(0, 0, width, height), COLOUR(0xFF123456u), 255);
    }
    void set_size(int16_t, int16_t) override {}
};

// Every cut of the bytes shorter than the whole: what a truncated file holds.
inline std::vector<std::string> truncations(const std::string &bytes)
{
    std::vector<std::string> cuts;
    for (size_t n = 0; n < bytes.size(); ++n)
        cuts.push_back(bytes.substr(0, n));
    return cuts;
}

} // namespace picture_files
