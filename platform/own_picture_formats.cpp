/*
 * Moves pictures between files and 32-bit surfaces: PCX in both directions, RGN by reading and
 * WBMP by writing. The import and export methods open the file under the format's extension, hand
 * the stream to decode or encode and close it whatever the outcome. A decoder checks the header,
 * asks the surface for the picture's size and then works with the size it really got, reading and
 * dropping the pixels that do not fit. Pixels are stored as they arrive, so a file that ends early
 * gives false but leaves its first part in the surface.
 */
#include "platform/own_picture_formats.h"

#include "foundation/file_stream.h"
#include "platform/image_base.h"

#include <algorithm>

namespace {

// These five values are what encode writes and what decode insists on: run-length coded pictures
// with three planes of 8 bits.
constexpr uint8_t pcx_manufacturer = 10;
constexpr uint8_t pcx_version = 5;
constexpr uint8_t pcx_run_length = 1;
constexpr uint8_t pcx_bits_per_plane = 8;
constexpr uint8_t pcx_planes = 3;
// Sixteen colours of three bytes. The table is read and written to keep the layout, and its
// contents are not used.
constexpr int32_t pcx_palette_size = 48;
// Brings the header to the 128 bytes of the format: the fields before it take 74.
constexpr int32_t pcx_filler_size = 54;

// The 5-6-5 green mask, as written on either kind of machine.
constexpr uint32_t rgn_green_mask_565 = 0x000007E0u;
// The mask is stored as the bytes E0 07 00 00 in one byte order, which the other order reads as
// this number.
constexpr uint32_t rgn_green_mask_565_swapped = 0xE0070000u;

// The fields stand in file order but are transferred one by one, so padding in the struct has no
// effect on the file. The zero defaults let encode set just the fields that matter.
struct PCX_HEADER
{
    uint8_t manufacturer = 0;
    uint8_t version = 0;
    uint8_t encoding = 0;
    uint8_t bits_per_plane = 0;
    uint16_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    uint16_t horizontal_resolution = 0, vertical_resolution = 0;
    uint8_t palette[pcx_palette_size] = {};
    uint8_t reserved = 0;
    uint8_t planes = 0;
    uint16_t bytes_per_line = 0;
    uint16_t palette_information = 0;
    uint16_t horizontal_screen = 0, vertical_screen = 0;
    uint8_t filler[pcx_filler_size] = {};
};

bool read_pcx_header(FILE_STREAM &s, PCX_HEADER &h)
{
    // The chain stops at the first failed read, leaving the later fields 0. The order of the calls
    // is the file layout and must match write_pcx_header.
    return s.read_char(h.manufacturer) && s.read_char(h.version) && s.read_char(h.encoding) &&
           s.read_char(h.bits_per_plane) && s.read_short(h.xmin) && s.read_short(h.ymin) && s.read_short(h.xmax) &&
           s.read_short(h.ymax) && s.read_short(h.horizontal_resolution) && s.read_short(h.vertical_resolution) &&
           s.read_exactly(h.palette, pcx_palette_size) && s.read_char(h.reserved) && s.read_char(h.planes) &&
           s.read_short(h.bytes_per_line) && s.read_short(h.palette_information) &&
           s.read_short(h.horizontal_screen) && s.read_short(h.vertical_screen) &&
           s.read_exactly(h.filler, pcx_filler_size);
}

bool write_pcx_header(FILE_STREAM &s, const PCX_HEADER &h)
{
    return s.write_char(h.manufacturer) && s.write_char(h.version) && s.write_char(h.encoding) &&
           s.write_char(h.bits_per_plane) && s.write_unsigned_short(h.xmin) && s.write_unsigned_short(h.ymin) &&
           s.write_unsigned_short(h.xmax) && s.write_unsigned_short(h.ymax) &&
           s.write_unsigned_short(h.horizontal_resolution) && s.write_unsigned_short(h.vertical_resolution) &&
           s.write_exactly(h.palette, pcx_palette_size) && s.write_char(h.reserved) && s.write_char(h.planes) &&
           s.write_unsigned_short(h.bytes_per_line) && s.write_unsigned_short(h.palette_information) &&
           s.write_unsigned_short(h.horizontal_screen) && s.write_unsigned_short(h.vertical_screen) &&
           s.write_exactly(h.filler, pcx_filler_size);
}

// The part of a picture that the sized surface holds: a window keeps its own size
// whatever it is asked, and nothing is written beyond it.
int32_t kept(int32_t picture, int16_t surface)
{
    // A picture 640 wide on a surface of 320 keeps 320; a negative surface size gives 0.
    return std::max<int32_t>(0, std::min<int32_t>(picture, surface));
}

} // namespace

bool IMAGE_IMPORTER_PCX::import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                                const PROPERTY_LIST &)
{
    FILE_STREAM stream;
    if (!open_picture_file(stream, folder, name, ".pcx", FILE_STREAM::read_binary))
        return false;
    // The result is held back so that the stream is closed after a failure too.
    const bool decoded = decode(stream, image, flags);
    stream.close();
    return decoded;
}

bool IMAGE_IMPORTER_PCX::export_image(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image,
                                      const PROPERTY_LIST &)
{
    FILE_STREAM stream;
    if (!open_picture_file(stream, folder, name, ".pcx", FILE_STREAM::write_binary))
        return false;
    // Closing comes first in the return below, so the file is closed even when encoding failed,
    // and both must succeed.
    const bool encoded = encode(stream, image);
    // A write the disk refused shows only at the close.
    return stream.close() && encoded;
}

bool IMAGE_IMPORTER_PCX::decode(FILE_STREAM &stream, IMAGE_BASE &image, uint32_t flags)
{
    PCX_HEADER header;
    if (!read_pcx_header(stream, header))
        return false;
    // Other kinds of PCX are refused before the surface is touched.
    if (header.manufacturer != pcx_manufacturer || header.version != pcx_version ||
        header.encoding != pcx_run_length || header.bits_per_plane != pcx_bits_per_plane ||
        header.planes != pcx_planes)
        return false;
    // The sizes are 16-bit differences, as the format has them.
    const int16_t width = static_cast<int16_t>(header.xmax - header.xmin + 1);
    // The maximum is inclusive: ymin 0 and ymax 99 make 100 rows.
    const int16_t height = static_cast<int16_t>(header.ymax - header.ymin + 1);
    if (!is_picture_size_allowed(width, height))
        return false;
    image.set_size(width, height);
    // Read back after set_size, because the surface may not have taken the size asked for. The
    // lock and the writes below stay within these limits.
    const int32_t shown_width = kept(width, image.get_width());
    const int32_t shown_height = kept(height, image.get_height());
    int16_t stride = 0;
    uint32_t *pixels = image.lock(RECTANGLE(0, 0, static_cast<int16_t>(shown_width),
                                            static_cast<int16_t>(shown_height)),
                                  2, stride);
    const bool masks = (flags & import_flags::mask_pixels) != 0;
    // Bytes that fill up a plane's line in the file: 102 bytes per line for a width of 101 leave 1
    // to drop after each plane. Zero or less drops none.
    const int32_t padding = header.bytes_per_line - width;
    bool whole = pixels != nullptr;
    for (int32_t y = 0; whole && y < height; ++y) {
        // Rows below the surface have no target, yet their bytes are still read: the result says
        // whether the file held the whole picture.
        uint32_t *row = y < shown_height ? pixels + static_cast<int64_t>(y) * stride : nullptr;
        // A row comes as three lines, red, green and blue, so a pixel is complete after the third
        // pass over it.
        for (int32_t plane = 0; whole && plane < 3; ++plane) {
            for (int32_t x = 0; x < width; ++x) {
                uint8_t value = 0;
                if (!stream.read_packed_byte(value)) {
                    whole = false;
                    break;
                }
                // The byte has been taken from the stream by now, which keeps the position right
                // for pixels outside the surface.
                if (!row || x >= shown_width)
                    continue;
                uint32_t &pixel = row[x];
                // Red 0x40 and blue 0x80 give 0x00004080. The red plane assigns and so clears the
                // old pixel; the alpha byte stays 0.
                if (masks) {
                    // The red plane lands in the green byte, the blue plane in the blue
                    // byte; the green plane is read and dropped.
                    if (plane == 0)
                        pixel = static_cast<uint32_t>(value) << 8;
                    else if (plane == 2)
                        pixel |= value;
                } else if (plane == 0) {
                    // Assigned, not merged: this wipes the surface's old pixel and sets the alpha,
                    // and the two later planes can then be merged in. 0x10, 0x20 and 0x30 end as
                    // 0xFF102030.
                    pixel = 0xFF000000u | static_cast<uint32_t>(value) << 16;
                } else {
                    pixel |= static_cast<uint32_t>(value) << (plane == 1 ? 8 : 0);
                }
            }
            // The padding is packed like the pixels, so it has to go through the same reader to
            // keep the run state in step.
            for (int32_t k = 0; whole && k < padding; ++k) {
                uint8_t dropped = 0;
                whole = stream.read_packed_byte(dropped);
            }
        }
    }
    image.unlock();
    return whole;
}

bool IMAGE_IMPORTER_PCX::encode(FILE_STREAM &stream, IMAGE_BASE &image)
{
    const int16_t width = image.get_width();
    const int16_t height = image.get_height();
    PCX_HEADER header;
    header.manufacturer = pcx_manufacturer;
    header.version = pcx_version;
    header.encoding = pcx_run_length;
    header.bits_per_plane = pcx_bits_per_plane;
    // The corner is inclusive and the minimum stays 0. A width of 0 is stored as 65535, from which
    // decode gets 65536, which is 0 in 16 bits.
    header.xmax = static_cast<uint16_t>(width - 1);
    header.ymax = static_cast<uint16_t>(height - 1);
    header.planes = pcx_planes;
    // Equal to the width, so decode finds no padding to drop.
    header.bytes_per_line = static_cast<uint16_t>(width);
    header.palette_information = 1;
    if (!write_pcx_header(stream, header))
        return false;
    // A picture without pixels is its header.
    if (width <= 0 || height <= 0)
        return true;
    int16_t stride = 0;
    const uint32_t *pixels = image.lock(RECTANGLE(0, 0, width, height), 1, stride);
    // Cleared by a failed lock or a refused byte; the loops test it and fall through to the
    // unlock.
    bool written = pixels != nullptr;
    for (int32_t y = 0; written && y < height; ++y) {
        const uint32_t *row = pixels + static_cast<int64_t>(y) * stride;
        // Shifts 16, 8 and 0 write the red, green and blue lines in the order decode expects. The
        // alpha byte is not stored.
        for (int32_t shift = 16; written && shift >= 0; shift -= 8) {
            for (int32_t x = 0; written && x < width; ++x)
                written = stream.write_packed_byte(static_cast<uint8_t>(row[x] >> shift));
            // Runs never cross a plane line.
            stream.flush_packed();
        }
    }
    image.unlock();
    return written;
}

bool IMAGE_IMPORTER_WBMP::import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &, uint32_t,
                                 const PROPERTY_LIST &)
{
    FILE_STREAM stream;
    if (open_picture_file(stream, folder, name, ".wbm", FILE_STREAM::read_binary))
        stream.close();
    // The picture is not decoded: the surface stays untouched and the answer is false whether or
    // not the file opened.
    return false;
}

bool IMAGE_IMPORTER_WBMP::export_image(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image,
                                       const PROPERTY_LIST &)
{
    FILE_STREAM stream;
    if (!open_picture_file(stream, folder, name, ".wbm", FILE_STREAM::write_binary))
        return false;
    const bool encoded = encode(stream, image);
    // As with PCX, the close is evaluated first so that it happens in either case.
    return stream.close() && encoded;
}

bool IMAGE_IMPORTER_WBMP::encode(FILE_STREAM &stream, IMAGE_BASE &image)
{
    const int16_t width = image.get_width();
    const int16_t height = image.get_height();
    // The sizes are single bytes.
    if (width >= 256 || height >= 256 || width < 0 || height < 0)
        return false;
    // Two zero bytes for the type and the fixed header, then the sizes. The range check above
    // keeps the casts from cutting them.
    if (!stream.write_char(0) || !stream.write_char(0) || !stream.write_char(static_cast<uint8_t>(width)) ||
        !stream.write_char(static_cast<uint8_t>(height)))
        return false;
    // Rows without pixels have no bytes: a picture of width 0 is its header.
    if (height == 0 || width == 0)
        return true;
    for (int16_t y = 0; y < height; ++y) {
        // Bits start as 1, which is white, and black pixels clear theirs.
        uint8_t byte = 0xFF;
        for (int16_t x = 0; x < width; ++x) {
            if (x % 8 == 0)
                byte = 0xFF;
            // Pixels are locked one at a time and unlocked before any byte is written, so the
            // early returns leave nothing locked.
            int16_t stride = 0;
            const uint32_t *pixel = image.lock(RECTANGLE(x, y, 1, 1), 1, stride);
            // Black means that all three colour bytes are 0, whatever the alpha; 0x00000001
            // already counts as white. A pixel that cannot be locked counts as black.
            const bool black = !pixel || (*pixel & 0x00FFFFFFu) == 0;
            image.unlock();
            // The leftmost pixel has the top bit: x = 2 clears bit 5 and turns 0xFF into 0xDF.
            if (black)
                byte = static_cast<uint8_t>(byte & ~(1u << (7 - x % 8)));
            if (x % 8 == 7 && !stream.write_char(byte))
                return false;
        }
        // Rows start on a byte boundary. A width of 10 writes a second byte with two pixels in its
        // top bits and the other six left at 1.
        if (width % 8 != 0 && !stream.write_char(byte))
            return false;
    }
    return true;
}

bool IMAGE_IMPORTER_RGN::import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t,
                                const PROPERTY_LIST &)
{
    FILE_STREAM stream;
    if (!open_picture_file(stream, folder, name, ".rgn", FILE_STREAM::read_binary))
        return false;
    // Kept until after the close, as in the PCX import.
    const bool decoded = decode(stream, image);
    stream.close();
    return decoded;
}

bool IMAGE_IMPORTER_RGN::decode(FILE_STREAM &stream, IMAGE_BASE &image)
{
    uint32_t width = 0, height = 0;
    // A size of 0 is refused here, before the rest of the header is read.
    if (!stream.read_unsigned_long(width) || !stream.read_unsigned_long(height) || width == 0 || height == 0)
        return false;
    // Eight bytes with no use here; they are read to reach the pixel format behind them.
    uint8_t skipped[8];
    // With the sizes and the skipped bytes these 32 bytes make a 48-byte header, and the pixels
    // follow directly.
    uint32_t format[8];
    if (!stream.read_exactly(skipped, sizeof(skipped)))
        return false;
    for (uint32_t &field : format)
        if (!stream.read_unsigned_long(field))
            return false;
    // The sizes are 32-bit in the file and 16-bit in a surface.
    if (!is_picture_size_allowed(width, height))
        return false;
    // Size, flags, four-character code, bit count, then the red and the green mask.
    const uint32_t green_mask = format[5];
    // The green mask alone picks the layout; anything other than these two values is read as
    // 5-5-5.
    const bool six_bit_green = green_mask == rgn_green_mask_565 || green_mask == rgn_green_mask_565_swapped;
    image.set_size(static_cast<int16_t>(width), static_cast<int16_t>(height));
    // The casts cannot change the sizes, which passed the size check above.
    const int32_t shown_width = kept(static_cast<int32_t>(width), image.get_width());
    const int32_t shown_height = kept(static_cast<int32_t>(height), image.get_height());
    int16_t stride = 0;
    uint32_t *pixels = image.lock(RECTANGLE(0, 0, static_cast<int16_t>(shown_width),
                                            static_cast<int16_t>(shown_height)),
                                  2, stride);
    // A failed lock ends the decoding before the first read and gives false.
    bool whole = pixels != nullptr;
    for (int32_t y = 0; whole && y < static_cast<int32_t>(height); ++y)
        for (int32_t x = 0; x < static_cast<int32_t>(width); ++x) {
            uint16_t v = 0;
            // Read before the bounds test, so pixels outside the surface still move the stream on.
            if (!stream.read_short(v)) {
                whole = false;
                break;
            }
            if (y >= shown_height || x >= shown_width)
                continue;
            uint32_t red, green, blue;
            if (six_bit_green) {
                // Red is the top five bits and green the middle six, moved to the top of their
                // bytes with the low bits left 0. 0x07E0 gives red 0 and green 0xFC; 0xFFFF ends
                // as 0xFFF8FCF8.
                red = (v >> 8) & 0xF8u;
                green = (v >> 3) & 0xFCu;
            } else {
                // One bit lower for red, and green has five bits: 0x7C00 gives red 0xF8 and 0x03E0
                // gives green 0xF8. The top bit is dropped.
                red = (v >> 7) & 0xF8u;
                green = (v >> 2) & 0xF8u;
            }
            // The low five bits in both layouts; the mask cuts off the green and red bits shifted
            // up with them.
            blue = (static_cast<uint32_t>(v) << 3) & 0xFFu;
            pixels[static_cast<int64_t>(y) * stride + x] = 0xFF000000u | red << 16 | green << 8 | blue;
        }
    image.unlock();
    return whole;
}
