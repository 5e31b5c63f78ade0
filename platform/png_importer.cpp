#include "platform/png_importer.h"

#include "foundation/file_stream.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

// libpng leaves through a long jump. Each jump lands in a function below that holds
// nothing with a destructor; the row table and any buffer belong to its caller.

namespace {

constexpr double default_screen_gamma = 2.2;
// The gamma of a file that states none, and of an sRGB file.
constexpr double standard_file_gamma = 0.45455;

// The library's texts go nowhere: importers show nothing.
void leave(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void say_nothing(png_structp, png_const_charp) {}

struct READING
{
    std::FILE *file = nullptr;
    double screen_gamma = default_screen_gamma;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
};

// Up to the transformations: answers the picture's size in the record.
bool read_header(READING *r)
{
    r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave, say_nothing);
    if (!r->png)
        return false;
    r->info = png_create_info_struct(r->png);
    if (!r->info) {
        png_destroy_read_struct(&r->png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(r->png)))
        return false;
    png_init_io(r->png, r->file);
    // The first four bytes of the signature are read already.
    png_set_sig_bytes(r->png, 4);
    png_read_info(r->png, r->info);
    int bit_depth = 0, colour_type = 0, interlace = 0;
    png_get_IHDR(r->png, r->info, &r->width, &r->height, &bit_depth, &colour_type, &interlace, nullptr, nullptr);
    png_set_strip_16(r->png);
    png_set_packing(r->png);
    if (colour_type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(r->png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8)
        png_set_expand_gray_1_2_4_to_8(r->png);
    const bool transparency = png_get_valid(r->png, r->info, PNG_INFO_tRNS) != 0;
    if (transparency)
        png_set_tRNS_to_alpha(r->png);
    // Every colour type ends as four bytes a pixel: grey is spread to colour and a
    // picture without alpha gets an opaque one.
    if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(r->png);
    if (!(colour_type & PNG_COLOR_MASK_ALPHA) && !transparency)
        png_set_filler(r->png, 0xFF, PNG_FILLER_AFTER);
    int intent = 0;
    double file_gamma = standard_file_gamma;
    if (!png_get_sRGB(r->png, r->info, &intent) && !png_get_gAMA(r->png, r->info, &file_gamma))
        file_gamma = standard_file_gamma;
    png_set_gamma(r->png, r->screen_gamma, file_gamma);
    png_set_swap(r->png);
    png_set_bgr(r->png);
    png_set_interlace_handling(r->png);
    png_read_update_info(r->png, r->info);
    // Anything but four bytes a pixel would not fill the rows it is given.
    return png_get_rowbytes(r->png, r->info) == static_cast<size_t>(r->width) * 4;
}

bool read_rows(READING *r, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(r->png)))
        return false;
    png_read_image(r->png, rows);
    png_read_end(r->png, nullptr);
    return true;
}

} // namespace

bool IMAGE_IMPORTER_PNG::import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t,
                                const PROPERTY_LIST &properties)
{
    FILE_STREAM stream;
    if (!open_picture_file(stream, folder, name, ".png", FILE_STREAM::read_binary))
        return false;
    const bool decoded = decode(stream, image, properties);
    stream.close();
    return decoded;
}

bool IMAGE_IMPORTER_PNG::decode(FILE_STREAM &stream, IMAGE_BASE &image, const PROPERTY_LIST &properties)
{
    stream.flush_buffer();
    std::FILE *file = stream.get_file();
    png_byte signature[4] = {};
    if (!file || std::fread(signature, 1, sizeof(signature), file) != sizeof(signature) ||
        png_sig_cmp(signature, 0, sizeof(signature)) != 0)
        return false;
    READING reading;
    reading.file = file;
    if (properties.has_property(import_properties::gamma))
        reading.screen_gamma = properties.get_value(import_properties::gamma).get_double();
    const bool readable = read_header(&reading) && is_picture_size_allowed(reading.width, reading.height);
    bool decoded = false;
    if (readable) {
        const int16_t width = static_cast<int16_t>(reading.width);
        const int16_t height = static_cast<int16_t>(reading.height);
        image.set_size(width, height);
        int16_t stride = 0;
        uint32_t *pixels = image.lock(RECTANGLE(0, 0, width, height), 2, stride);
        // A surface of another size than the picture's (a window keeps its own) is given
        // the part it holds from a picture decoded aside.
        const bool direct = pixels && image.get_width() == width && image.get_height() == height;
        std::vector<uint32_t> aside;
        std::vector<png_bytep> rows;
        if (pixels) {
            if (!direct)
                aside.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
            rows.resize(static_cast<size_t>(height));
            for (int32_t y = 0; y < height; ++y)
                rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(
                    direct ? pixels + static_cast<int64_t>(y) * stride
                           : aside.data() + static_cast<size_t>(y) * static_cast<size_t>(width));
            decoded = read_rows(&reading, rows.data());
        }
        if (pixels && !direct) {
            const int32_t shown_width = width < image.get_width() ? width : image.get_width();
            const int32_t shown_height = height < image.get_height() ? height : image.get_height();
            for (int32_t y = 0; y < shown_height; ++y)
                std::memcpy(pixels + static_cast<int64_t>(y) * stride,
                            aside.data() + static_cast<size_t>(y) * static_cast<size_t>(width),
                            static_cast<size_t>(shown_width > 0 ? shown_width : 0) * 4);
        }
        image.unlock();
    }
    if (reading.png)
        png_destroy_read_struct(&reading.png, reading.info ? &reading.info : nullptr, nullptr);
    return decoded;
}
