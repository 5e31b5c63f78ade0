// Picture and sound files as bytes, for the importers' tests and the fuzz seeds: PNG
// files of every colour type through libpng, GIF files through giflib, greyscale JPEG
// files through libjpeg, RGN and PCX files and wave files field by field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picture_writers {

struct PNG_PICTURE
{
    int32_t width = 1;
    int32_t height = 1;
    // libpng's colour types: 0 grey, 2 colour, 3 palette, 4 grey with alpha, 6 colour with alpha.
    int32_t colour_type = 6;
    int32_t bit_depth = 8;
    bool interlaced = false;
    // Row by row, one value per channel of every pixel (one index for a palette picture).
    std::vector<uint32_t> samples;
    // Red, green and blue of each palette entry.
    std::vector<uint8_t> palette;
    // A palette picture's alpha per entry, or a grey or colour picture's transparent
    // value (one sample per channel); none when empty.
    std::vector<uint32_t> transparency;
    // 0 for none.
    double gamma = 0;
    bool srgb = false;
};
std::string png_bytes(const PNG_PICTURE &picture);

struct GIF_FRAME
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 1;
    int32_t height = 1;
    bool interlaced = false;
    // Red, green and blue of each entry; none when empty. A power of two entries.
    std::vector<uint8_t> local_map;
    // Row by row, top to bottom (written in the interlaced order when asked).
    std::vector<uint8_t> indexes;
    // The graphic-control block before the frame: none when empty.
    std::vector<uint8_t> control;
};
struct GIF_PICTURE
{
    int32_t width = 1;
    int32_t height = 1;
    std::vector<uint8_t> global_map;
    std::vector<GIF_FRAME> frames;
};
std::string gif_bytes(const GIF_PICTURE &picture);
// A graphic-control block: flags, a delay of 0 and the transparent index.
std::vector<uint8_t> transparency_control(bool transparent, uint8_t index);

// A baseline greyscale JPEG file at quality 100.
std::string grey_jpeg_bytes(int32_t width, int32_t height, const std::vector<uint8_t> &values);

// The RGN dump: sizes, 8 unread bytes, the pixel-format block with that green mask, pixels.
std::string rgn_bytes(uint32_t width, uint32_t height, uint32_t green_mask, const std::vector<uint16_t> &pixels);

// A 24-bit PCX header (128 bytes) and the body as given.
std::string pcx_bytes(uint16_t xmax, uint16_t ymax, uint16_t bytes_per_line, const std::string &body,
                      uint8_t planes = 3, uint8_t version = 5);

struct WAVE
{
    uint16_t format_tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 44100;
    uint16_t block_align = 2;
    uint16_t bits = 16;
    std::string data;
    // The data length the header states; the data's own when negative.
    int64_t stated_length = -1;
};
// The canonical 44-byte header and the samples.
std::string wave_bytes(const WAVE &wave);

} // namespace picture_writers
