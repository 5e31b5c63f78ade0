#include "platform/gif_importer.h"

#include "foundation/file_stream.h"
#include "platform/image_base.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int graphic_control_code = 0xF9;

// giflib reads through this from the stream's C file, which stays the stream's: closing
// the decoder does not close it.
int read_from_file(GifFileType *gif, GifByteType *bytes, int length)
{
    if (length <= 0)
        return 0;
    return static_cast<int>(std::fread(bytes, 1, static_cast<size_t>(length), static_cast<std::FILE *>(gif->UserData)));
}

struct DECODER
{
    explicit DECODER(std::FILE *file)
    {
        int error = 0;
        gif = DGifOpen(file, read_from_file, &error);
    }
    ~DECODER()
    {
        if (gif) {
            int error = 0;
            DGifCloseFile(gif, &error);
        }
    }
    DECODER(const DECODER &) = delete;
    DECODER &operator=(const DECODER &) = delete;

    GifFileType *gif = nullptr;
};

struct FIRST_IMAGE
{
    bool seen = false;
    bool transparent = false;
    int transparent_index = -1;
};

// An interlaced image's rows come in four passes: every eighth row from 0, every eighth
// from 4, every fourth from 2, every second from 1. The picture row of the line'th line
// of the file.
int32_t interlaced_row(int32_t line, int32_t height)
{
    const int32_t starts[] = {0, 4, 2, 1};
    const int32_t steps[] = {8, 8, 4, 2};
    for (int32_t pass = 0; pass < 4; ++pass) {
        const int32_t rows = starts[pass] < height ? (height - starts[pass] + steps[pass] - 1) / steps[pass] : 0;
        if (line < rows)
            return starts[pass] + line * steps[pass];
        line -= rows;
    }
    return -1;
}

// The last graphic-control block before the first image decides its transparency; one
// too short to hold the index gives none.
bool read_extension(GifFileType *gif, FIRST_IMAGE &first)
{
    int code = 0;
    GifByteType *block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK)
        return false;
    if (!first.seen && code == graphic_control_code) {
        first.transparent = false;
        if (block && block[0] >= 4) {
            first.transparent = (block[1] & 1) != 0;
            first.transparent_index = block[4];
        }
    }
    // Every further sub-block is read for the next record to begin where it should.
    while (block)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    return true;
}

// The first image's pixels inside the logical screen, kept until the whole file has
// decoded: a file that fails leaves the surface untouched.
struct FRAME
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    // False when neither the image nor the screen has a colour map: nothing is written.
    bool coloured = false;
    std::vector<uint32_t> pixels;
};

// Decodes one image's lines; the first is kept, clipped to the screen, every later one is
// only read through.
bool read_image(GifFileType *gif, FIRST_IMAGE &first, FRAME &frame)
{
    if (DGifGetImageDesc(gif) != GIF_OK)
        return false;
    const GifImageDesc &desc = gif->Image;
    if (!is_picture_size_allowed(desc.Width, desc.Height) || desc.Left < 0 || desc.Top < 0)
        return false;
    std::vector<GifPixelType> line(static_cast<size_t>(desc.Width));
    const bool kept = !first.seen;
    const ColorMapObject *map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (kept) {
        frame.left = desc.Left;
        frame.top = desc.Top;
        frame.width = std::max(0, std::min(desc.Width, gif->SWidth - desc.Left));
        frame.height = std::max(0, std::min(desc.Height, gif->SHeight - desc.Top));
        frame.coloured = map && map->Colors && map->ColorCount > 0;
        if (frame.coloured)
            frame.pixels.assign(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height), 0xFF000000u);
    }
    for (int32_t k = 0; k < desc.Height; ++k) {
        if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK)
            return false;
        if (!kept || !frame.coloured)
            continue;
        const int32_t y = desc.Interlace ? interlaced_row(k, desc.Height) : k;
        if (y < 0 || y >= frame.height)
            continue;
        uint32_t *row = frame.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(frame.width);
        for (int32_t x = 0; x < frame.width; ++x) {
            const int index = line[static_cast<size_t>(x)];
            if (first.transparent && index == first.transparent_index) {
                row[x] = 0;
            } else if (index < map->ColorCount) {
                const GifColorType &c = map->Colors[index];
                row[x] = 0xFF000000u | static_cast<uint32_t>(c.Red) << 16 | static_cast<uint32_t>(c.Green) << 8 |
                         c.Blue;
            } else {
                // An index the map does not hold reads as opaque black.
                row[x] = 0xFF000000u;
            }
        }
    }
    first.seen = true;
    return true;
}

// Every record takes bytes of the file, so the records end with it. The file is read
// record by record rather than slurped whole, so that no image's raster is allocated at
// a size the file names before that size is checked.
bool read_records(GifFileType *gif, FIRST_IMAGE &first, FRAME &frame)
{
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK)
            return false;
        if (type == TERMINATE_RECORD_TYPE)
            return true;
        if (type == EXTENSION_RECORD_TYPE) {
            if (!read_extension(gif, first))
                return false;
        } else if (type != IMAGE_DESC_RECORD_TYPE || !read_image(gif, first, frame)) {
            return false;
        }
    }
}

} // namespace

bool IMAGE_IMPORTER_GIF::import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t,
                                const PROPERTY_LIST &)
{
    FILE_STREAM stream;
    if (!open_picture_file(stream, folder, name, ".gif", FILE_STREAM::read_binary))
        return false;
    const bool decoded = decode(stream, image);
    stream.close();
    return decoded;
}

bool IMAGE_IMPORTER_GIF::decode(FILE_STREAM &stream, IMAGE_BASE &image)
{
    stream.flush_buffer();
    std::FILE *file = stream.get_file();
    if (!file)
        return false;
    DECODER decoder(file);
    GifFileType *gif = decoder.gif;
    if (!gif || !is_picture_size_allowed(gif->SWidth, gif->SHeight))
        return false;
    FIRST_IMAGE first;
    FRAME frame;
    // A file without an image is no picture.
    if (!read_records(gif, first, frame) || !first.seen)
        return false;
    image.set_size(static_cast<int16_t>(gif->SWidth), static_cast<int16_t>(gif->SHeight));
    const int32_t shown_width = std::min<int32_t>(gif->SWidth, std::max<int16_t>(image.get_width(), 0));
    const int32_t shown_height = std::min<int32_t>(gif->SHeight, std::max<int16_t>(image.get_height(), 0));
    int16_t stride = 0;
    uint32_t *pixels =
        image.lock(RECTANGLE(0, 0, static_cast<int16_t>(shown_width), static_cast<int16_t>(shown_height)), 2, stride);
    if (pixels && frame.coloured)
        for (int32_t y = 0; y < frame.height && frame.top + y < shown_height; ++y)
            for (int32_t x = 0; x < frame.width && frame.left + x < shown_width; ++x)
                pixels[static_cast<int64_t>(frame.top + y) * stride + frame.left + x] =
                    frame.pixels[static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)];
    image.unlock();
    return pixels != nullptr;
}
