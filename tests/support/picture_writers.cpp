/*
 * Encodes small pictures and sounds into file bytes held in a std::string. PNG and GIF data reach
 * the string through write callbacks that the libraries call as they encode, while JPEG data is
 * built in a buffer of libjpeg's and copied out afterwards. The RGN, PCX and wave writers lay down
 * their headers field by field, low byte first, and append the pixels, body or samples as given.
 * The PNG and GIF encoders return an empty string when a library call they check fails, so partial
 * output does not reach the caller.
 */
#include "picture_writers.h"

#include <gif_lib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace picture_writers {

namespace {

void append_png(png_structp png, png_bytep data, png_size_t length)
{
    // The pointer libpng gives back here is the string that write_png passed to png_set_write_fn.
    static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), length);
}

void flush_nothing(png_structp) {}

// Samples per pixel. A palette picture counts as one, since its samples are indexes and not
// colours.
int32_t channels_of(int32_t colour_type)
{
    switch (colour_type) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
        return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    default:
        return 4;
    }
}

bool write_png(const PNG_PICTURE &p, std::string &out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const int32_t channels = channels_of(p.colour_type);
    // Rows packed to the bit depth, 16-bit samples high byte first.
    const size_t row_bytes = (static_cast<size_t>(p.width) * channels * p.bit_depth + 7) / 8;
    // Rows start zeroed because samples below 8 bits are ORed in; the unused bits at a row's end
    // stay 0.
    std::vector<std::vector<png_byte>> rows(static_cast<size_t>(p.height), std::vector<png_byte>(row_bytes));
    for (int32_t y = 0; y < p.height; ++y)
        for (int32_t i = 0; i < p.width * channels; ++i) {
            // Samples run on across rows without padding; those missing at the end of a short list
            // are written as 0.
            const size_t at = static_cast<size_t>(y) * p.width * channels + i;
            const uint32_t v = at < p.samples.size() ? p.samples[at] : 0;
            std::vector<png_byte> &row = rows[static_cast<size_t>(y)];
            if (p.bit_depth == 16) {
                row[i * 2] = static_cast<png_byte>(v >> 8);
                row[i * 2 + 1] = static_cast<png_byte>(v);
            } else if (p.bit_depth == 8) {
                row[i] = static_cast<png_byte>(v);
            } else {
                // Samples below 8 bits fill each byte from its high end. At depth 2, sample 5
                // starts at bit 10, so it goes into byte 1 shifted left by 8 - 2 - 2 = 4, and a
                // value of 3 sets 0x30.
                const int32_t bit = i * p.bit_depth;
                row[bit / 8] |= static_cast<png_byte>((v & ((1u << p.bit_depth) - 1)) << (8 - p.bit_depth - bit % 8));
            }
        }
    std::vector<png_bytep> table;
    for (auto &row : rows)
        table.push_back(row.data());
    std::vector<png_color> palette;
    // Takes whole triples only; one or two bytes left over at the end are dropped.
    for (size_t i = 0; i + 2 < p.palette.size(); i += 3)
        palette.push_back(png_color{p.palette[i], p.palette[i + 1], p.palette[i + 2]});
    // libpng reports an error in the calls below by jumping back to this point. The string may
    // already hold part of a file by then, which png_bytes discards on false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append_png, flush_nothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), p.bit_depth,
                 p.colour_type, p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    std::vector<png_byte> alphas;
    png_color_16 colour{};
    if (!p.transparency.empty()) {
        if (p.colour_type == PNG_COLOR_TYPE_PALETTE) {
            for (uint32_t a : p.transparency)
                alphas.push_back(static_cast<png_byte>(a));
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        } else {
            // libpng reads gray for a grey picture and the other three for a colour one, so a
            // single value is enough for grey and colour needs three.
            colour.gray = static_cast<png_uint_16>(p.transparency[0]);
            if (p.transparency.size() >= 3) {
                colour.red = static_cast<png_uint_16>(p.transparency[0]);
                colour.green = static_cast<png_uint_16>(p.transparency[1]);
                colour.blue = static_cast<png_uint_16>(p.transparency[2]);
            }
            png_set_tRNS(png, info, nullptr, 0, &colour);
        }
    }
    if (p.gamma > 0)
        png_set_gAMA(png, info, p.gamma);
    if (p.srgb)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // The png_set calls above only store their values; this writes the header chunks, so the
    // palette, transparency, gamma and sRGB must be set before it.
    png_write_info(png, info);
    png_write_image(png, table.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

int append_gif(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<std::string *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), static_cast<size_t>(length));
    // giflib takes any count other than the length it asked for as a failed write.
    return length;
}

// Null means no map, both for fewer than three bytes and when giflib refuses the count: it accepts
// powers of two only, so 12 bytes make a map of 4 entries and 9 bytes make none.
ColorMapObject *make_map(const std::vector<uint8_t> &colours)
{
    if (colours.size() < 3)
        return nullptr;
    const int count = static_cast<int>(colours.size() / 3);
    ColorMapObject *map = GifMakeMapObject(count, nullptr);
    if (!map)
        return nullptr;
    for (int i = 0; i < count; ++i)
        map->Colors[i] = GifColorType{colours[i * 3], colours[i * 3 + 1], colours[i * 3 + 2]};
    return map;
}

} // namespace

std::string png_bytes(const PNG_PICTURE &picture)
{
    std::string out;
    return write_png(picture, out) ? out : std::string();
}

std::vector<uint8_t> transparency_control(bool transparent, uint8_t index)
{
    // Bit 0 of the first byte switches transparency on; the index is written either way and
    // ignored by readers when the bit is clear.
    return {static_cast<uint8_t>(transparent ? 1 : 0), 0, 0, index};
}

std::string gif_bytes(const GIF_PICTURE &picture)
{
    std::string out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out, append_gif, &error);
    if (!gif)
        return std::string();
    ColorMapObject *global = make_map(picture.global_map);
    bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, global) == GIF_OK;
    for (const GIF_FRAME &frame : picture.frames) {
        if (!ok)
            break;
        // The control block applies to the image that follows it, so it goes out before the image
        // descriptor.
        if (!frame.control.empty())
            ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(frame.control.size()),
                                  frame.control.data()) == GIF_OK;
        ColorMapObject *local = make_map(frame.local_map);
        ok = ok && EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced,
                                    local) == GIF_OK;
        // giflib keeps its own copy of a map, so this one is released here whether or not the
        // descriptor was written.
        GifFreeMapObject(local);
        std::vector<int32_t> order;
        if (frame.interlaced) {
            // giflib stores lines in the order they are handed over, so the four passes are made
            // here. For a height of 10 the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
            const int32_t starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
            for (int32_t pass = 0; pass < 4; ++pass)
                for (int32_t y = starts[pass]; y < frame.height; y += steps[pass])
                    order.push_back(y);
        } else {
            for (int32_t y = 0; y < frame.height; ++y)
                order.push_back(y);
        }
        for (int32_t y : order) {
            std::vector<GifPixelType> line(static_cast<size_t>(frame.width));
            for (int32_t x = 0; x < frame.width; ++x) {
                const size_t at = static_cast<size_t>(y) * frame.width + x;
                line[static_cast<size_t>(x)] = at < frame.indexes.size() ? frame.indexes[at] : 0;
            }
            ok = ok && EGifPutLine(gif, line.data(), frame.width) == GIF_OK;
        }
    }
    GifFreeMapObject(global);
    // Closing writes the file's trailer through append_gif, so the string is complete only after
    // this call.
    EGifCloseFile(gif, &error);
    return ok ? out : std::string();
}

namespace {

// Must stay in place while in use: info points at errors, and libjpeg at memory and size. The null
// buffer makes libjpeg allocate one.
struct JPEG_WRITING
{
    jpeg_error_mgr errors;
    jpeg_compress_struct info;
    unsigned char *memory = nullptr;
    unsigned long size = 0;
};

bool write_grey_jpeg(JPEG_WRITING *w, int32_t width, int32_t height, const uint8_t *values)
{
    // The error manager goes in first, since creating the compressor can already report an error.
    w->info.err = jpeg_std_error(&w->errors);
    jpeg_create_compress(&w->info);
    jpeg_mem_dest(&w->info, &w->memory, &w->size);
    w->info.image_width = static_cast<JDIMENSION>(width);
    w->info.image_height = static_cast<JDIMENSION>(height);
    w->info.input_components = 1;
    w->info.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on the input colour space, so that is set before this call, and the
    // quality after it.
    jpeg_set_defaults(&w->info);
    jpeg_set_quality(&w->info, 100, TRUE);
    jpeg_start_compress(&w->info, TRUE);
    for (int32_t y = 0; y < height; ++y) {
        // libjpeg's row type is not const, but compression only reads the row.
        JSAMPROW row = const_cast<JSAMPROW>(values + static_cast<size_t>(y) * width);
        jpeg_write_scanlines(&w->info, &row, 1);
    }
    jpeg_finish_compress(&w->info);
    jpeg_destroy_compress(&w->info);
    return true;
}

// Low byte first: 0x1234 becomes 34 12. Bits above the low 16 are dropped.
void put16(std::string &out, uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string &out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

std::string grey_jpeg_bytes(int32_t width, int32_t height, const std::vector<uint8_t> &values)
{
    // Too few values give an empty string; extra ones are ignored.
    if (values.size() < static_cast<size_t>(width) * height)
        return std::string();
    JPEG_WRITING writing;
    write_grey_jpeg(&writing, width, height, values.data());
    std::string out(reinterpret_cast<const char *>(writing.memory), writing.size);
    // The buffer libjpeg allocated belongs to the caller, and the string has its own copy by now.
    std::free(writing.memory);
    return out;
}

std::string rgn_bytes(uint32_t width, uint32_t height, uint32_t green_mask, const std::vector<uint16_t> &pixels)
{
    std::string out;
    put32(out, width);
    put32(out, height);
    out.append(8, '\0');
    // Eight fields of 4 bytes, 32 in all. The masks 0xF800 and 0x1F take the top and bottom five
    // bits of a pixel, leaving the middle six for green: 0x7E0 uses all of them, 0x3E0 five.
    const uint32_t format[8] = {32, 0x40, 0, 16, 0xF800, green_mask, 0x1F, 0};
    for (uint32_t field : format)
        put32(out, field);
    for (uint16_t pixel : pixels)
        put16(out, pixel);
    return out;
}

std::string pcx_bytes(uint16_t xmax, uint16_t ymax, uint16_t bytes_per_line, const std::string &body, uint8_t planes,
                      uint8_t version)
{
    std::string out;
    out += static_cast<char>(10);
    out += static_cast<char>(version);
    out += static_cast<char>(1);
    out += static_cast<char>(8);
    put16(out, 0);
    put16(out, 0);
    // The limits are inclusive and the minimums above are 0, so a picture 10 pixels wide has an
    // xmax of 9.
    put16(out, xmax);
    put16(out, ymax);
    put16(out, 0);
    put16(out, 0);
    out.append(48, '\0');
    out += '\0';
    out += static_cast<char>(planes);
    put16(out, bytes_per_line);
    put16(out, 1);
    put16(out, 0);
    put16(out, 0);
    out.append(54, '\0');
    return out + body;
}

std::string wave_bytes(const WAVE &wave)
{
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the samples. It follows the
    // real data even when stated_length differs.
    put32(out, static_cast<uint32_t>(36 + wave.data.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, wave.format_tag);
    put16(out, wave.channels);
    put32(out, wave.rate);
    put32(out, wave.rate * wave.block_align);
    put16(out, wave.block_align);
    put16(out, wave.bits);
    out += "data";
    // A stated length of 0 is written as 0; only a negative one falls back to the real size.
    put32(out, static_cast<uint32_t>(wave.stated_length >= 0 ? wave.stated_length : static_cast<int64_t>(wave.data.size())));
    return out + wave.data;
}

} // namespace picture_writers
