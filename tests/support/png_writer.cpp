/*
 * Saves a surface as a PNG file: the pixels are copied out under a read lock, reordered to RGBA
 * bytes, and written through libpng's simplified interface once the surface is unlocked. When
 * BW4_TEST_PICTURES names a folder, a second copy goes there.
 */
#include "png_writer.h"

#include "platform/image_base.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool write_file(const std::filesystem::path &file, const std::vector<uint8_t> &rgba, int32_t width,
                int32_t height)
{
    FILE *out = std::fopen(file.c_str(), "wb");
    if (!out)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_stdio(&image, out, 0, rgba.data(), width * 4, nullptr) != 0;
    png_image_free(&image);
    // Closing comes first so that it happens even after a failed write; it also flushes, so a
    // failure there counts too.
    return std::fclose(out) == 0 && written;
}

} // namespace

bool write_png(const std::filesystem::path &file, IMAGE_BASE &surface)
{
    const int16_t width = surface.get_width();
    const int16_t height = surface.get_height();
    if (width <= 0 || height <= 0)
        return false;
    int16_t stride = 0;
    const uint32_t *pixels = surface.lock(RECTANGLE(0, 0, width, height), lock_modes::read, stride);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    if (pixels)
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                // The stride counts pixels, not bytes, and may differ from the width. A pixel of
                // 0x80FF4000 becomes the bytes FF 40 00 80.
                const uint32_t p = pixels[static_cast<int64_t>(y) * stride + x];
                uint8_t *to = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                to[0] = static_cast<uint8_t>(p >> 16);
                to[1] = static_cast<uint8_t>(p >> 8);
                to[2] = static_cast<uint8_t>(p);
                to[3] = static_cast<uint8_t>(p >> 24);
            }
    surface.unlock();
    if (!pixels || !write_file(file, rgba, width, height))
        return false;
    // The copy's result is ignored, and equal file names overwrite each other there.
    if (const char *folder = std::getenv("BW4_TEST_PICTURES"); folder && *folder)
        write_file(std::filesystem::path(folder) / file.filename(), rgba, width, height);
    return true;
}
