// PNG pictures through libpng: every colour type ends as 0xAARRGGBB pixels.
#include "platform/png_importer.h"

#include "picture_files.h"
#include "picture_writers.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace picture_files;
using namespace picture_writers;

namespace {

// Flags are fixed at 0 here; the property list is what a test can vary, as the gamma test does.
bool import_png(const std::string &file_bytes, IMAGE_BASE &image, const PROPERTY_LIST &properties = PROPERTY_LIST())
{
    PICTURE_FOLDER files;
    files.write("picture.png", file_bytes);
    return IMAGE_IMPORTER_PNG().import(files.folder, FILE_NAME("picture"), image, 0, properties);
}

// Samples run row by row with a pixel's channels side by side, one entry each whatever the bit
// depth, so their number must be width * height * channels: 2 * 2 * 4 = 16 for the picture with
// alpha below.
PNG_PICTURE picture(int32_t width, int32_t height, int32_t colour_type, int32_t bit_depth,
                    std::vector<uint32_t> samples)
{
    PNG_PICTURE p;
    p.width = width;
    p.height = height;
    p.colour_type = colour_type;
    p.bit_depth = bit_depth;
    p.samples = std::move(samples);
    return p;
}

// The palette holds three bytes an entry: red, green, blue. The alphas go by palette index, and
// without them the entries load opaque.
PNG_PICTURE with_palette(PNG_PICTURE p, std::vector<uint8_t> palette, std::vector<uint32_t> alphas = {})
{
    p.palette = std::move(palette);
    p.transparency = std::move(alphas);
    return p;
}

PNG_PICTURE interlaced(PNG_PICTURE p)
{
    p.interlaced = true;
    return p;
}

// Uses the same field as the palette alphas, but here it names the one colour that turns
// transparent: one entry for grey, three for red, green and blue.
PNG_PICTURE transparent(PNG_PICTURE p, std::vector<uint32_t> value)
{
    p.transparency = std::move(value);
    return p;
}

// A 2 by 2 colour picture with alpha.
PNG_PICTURE small_rgba()
{
    return picture(2, 2, 6, 8, {10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0, 255, 255, 255, 255});
}

} // namespace

TEST(PngImporter, EveryColourTypeEndsAsAlphaRedGreenBlue)
{
    // Nine 2-bit samples take 18 bits, so every row ends inside a byte. A 9 by 9 picture also has
    // pixels in all seven interlace passes, and the interlaced case must give the same result as
    // the plain one.
    std::vector<uint32_t> checker;
    for (int32_t i = 0; i < 9 * 9; ++i)
        checker.push_back(static_cast<uint32_t>((i * 7) % 4));
    std::vector<uint32_t> checker_pixels;
    // A 2-bit value v spreads to v * 0x55, so 1 becomes 0x55 and 3 becomes full white.
    const uint32_t four[] = {0xFF000000u, 0xFF555555u, 0xFFAAAAAAu, 0xFFFFFFFFu};
    for (uint32_t v : checker)
        checker_pixels.push_back(four[v]);
    // Sixteen-bit samples are cut, not rounded: 0x7FFF becomes 0x7F. Transparent pixels keep their
    // colour and lose only alpha, so grey 9 ends as 0x00090909.
    const struct
    {
        const char *what;
        PNG_PICTURE png;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"colour with alpha", small_rgba(), {0xFF0A141Eu, 0x8028323Cu, 0x0046505Au, 0xFFFFFFFFu}},
        {"16-bit colour with alpha keeps the high bytes",
         picture(1, 1, 6, 16, {0x1234, 0xABCD, 0x00FF, 0x80FF}), {0x8012AB00u}},
        {"colour loads opaque", picture(2, 1, 2, 8, {1, 2, 3, 250, 251, 252}), {0xFF010203u, 0xFFFAFBFCu}},
        {"16-bit colour", picture(1, 1, 2, 16, {0xFFFF, 0x0100, 0x7FFF}), {0xFFFF017Fu}},
        {"grey loads opaque grey", picture(2, 1, 0, 8, {0, 200}), {0xFF000000u, 0xFFC8C8C8u}},
        {"2-bit grey spreads to 8 bits", picture(9, 9, 0, 2, checker), checker_pixels},
        {"1-bit grey", picture(3, 1, 0, 1, {1, 0, 1}), {0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu}},
        {"grey with alpha", picture(1, 1, 4, 8, {100, 50}), {0x32646464u}},
        {"grey with a transparent value", transparent(picture(2, 1, 0, 8, {7, 9}), {9}),
         {0xFF070707u, 0x00090909u}},
        {"colour with a transparent value", transparent(picture(2, 1, 2, 8, {1, 2, 3, 4, 5, 6}), {4, 5, 6}),
         {0xFF010203u, 0x00040506u}},
        {"palette", with_palette(picture(3, 1, 3, 8, {2, 0, 1}), {255, 0, 0, 0, 255, 0, 0, 0, 255}),
         {0xFF0000FFu, 0xFFFF0000u, 0xFF00FF00u}},
        {"4-bit palette with alphas",
         with_palette(picture(2, 1, 3, 4, {0, 1}), {1, 2, 3, 4, 5, 6}, {0x40, 0xFF}), {0x40010203u, 0xFF040506u}},
        {"interlaced", interlaced(picture(9, 9, 0, 2, checker)), checker_pixels},
    };
    for (const auto &c : cases) {
        const std::string file = png_bytes(c.png);
        // An empty string means the test's own writer produced nothing; stopping here keeps that
        // from looking like an importer failure.
        ASSERT_FALSE(file.empty()) << c.what;
        IMAGE image;
        ASSERT_TRUE(import_png(file, image)) << c.what;
        EXPECT_EQ(image.get_width(), c.png.width) << c.what;
        EXPECT_EQ(image.get_height(), c.png.height) << c.what;
        EXPECT_EQ(pixels_of(image), c.pixels) << c.what;
    }
}

TEST(PngImporter, GammaCorrectsBetweenTheFileAndTheScreen)
{
    // The low byte is blue, which is enough because all three channels of a grey pixel are equal.
    // EXPECT_TRUE is used because ASSERT_TRUE returns without a value and would not compile in a
    // lambda that returns one.
    const auto grey_of = [](const PNG_PICTURE &p, const PROPERTY_LIST &properties) {
        IMAGE image;
        EXPECT_TRUE(import_png(png_bytes(p), image, properties));
        return pixel_at(image, 0, 0) & 0xFF;
    };
    // Gamma leaves 0 and 255 where they are, so only a middle grey can show the correction.
    const PNG_PICTURE plain = picture(1, 1, 0, 8, {128});
    PROPERTY_LIST linear_screen;
    linear_screen.set_value(0x676D6D61u, TYPED_VALUE::construct_double(1.0)); // 'gmma'
    PNG_PICTURE linear_file = plain;
    linear_file.gamma = 1.0;
    PNG_PICTURE srgb = plain;
    srgb.srgb = true;
    // A file without gamma, or an sRGB one, is taken as made for the default screen.
    EXPECT_EQ(grey_of(plain, PROPERTY_LIST()), 128u);
    EXPECT_EQ(grey_of(srgb, PROPERTY_LIST()), 128u);
    // A linear file is brightened for the screen; a linear screen darkens a standard file.
    EXPECT_GT(grey_of(linear_file, PROPERTY_LIST()), 170u);
    // For example, an exponent of 2.2 takes 128 down to about 56, and its inverse takes it up to
    // about 186. The bounds check the direction and a clear distance, not an exact curve.
    EXPECT_LT(grey_of(plain, linear_screen), 80u);
    EXPECT_EQ(grey_of(linear_file, linear_screen), 128u);
}

TEST(PngImporter, DamagedFilesAreRefused)
{
    const std::string whole = png_bytes(small_rgba());
    std::vector<std::pair<std::string, std::string>> cases;
    // The longest cut lacks only the file's last byte, so the importer has to read through the end
    // chunk and not stop after the last row.
    for (const std::string &cut : truncations(whole))
        cases.push_back({"cut at " + std::to_string(cut.size()), cut});
    // Overwrites as many bytes as it is given, so the length and all later offsets stay the same.
    const auto changed = [&](size_t at, const std::string &bytes) {
        std::string file = whole;
        file.replace(at, bytes.size(), bytes);
        return file;
    };
    cases.push_back({"first byte", changed(0, "\x88")});
    cases.push_back({"fourth byte", changed(3, "H")});
    // The header chunk's check sum starts at 29: 8 signature bytes, 4 of length, 4 of type and 13
    // of data.
    cases.push_back({"a damaged header check", changed(29, "\x01")});
    // The header's sizes at 16 and 20, high byte first, with its check sum made again.
    const auto sized = [&](uint32_t width, uint32_t height) {
        std::string file = whole;
        for (int32_t k = 0; k < 4; ++k) {
            file[16 + k] = static_cast<char>(width >> (24 - 8 * k));
            file[20 + k] = static_cast<char>(height >> (24 - 8 * k));
        }
        // The sum covers the chunk type and data, 4 + 13 = 17 bytes from offset 12. Left stale, it
        // would get the file refused for its check sum and the sizes would never be tested.
        const uLong sum = crc32(0, reinterpret_cast<const Bytef *>(file.data() + 12), 17);
        for (int32_t k = 0; k < 4; ++k)
            file[29 + k] = static_cast<char>(sum >> (24 - 8 * k));
        return file;
    };
    // Rewriting the true size must give a file that loads; otherwise the refusals below could come
    // from a wrongly made check sum.
    ASSERT_TRUE([&] {
        IMAGE image;
        return import_png(sized(2, 2), image);
    }());
    cases.push_back({"width 0", sized(0, 2)});
    cases.push_back({"height 0", sized(2, 0)});
    cases.push_back({"width 32,768", sized(32768, 1)});
    cases.push_back({"height 32,768", sized(1, 32768)});
    cases.push_back({"4,096 by 4,097", sized(4096, 4097)});
    cases.push_back({"width 2^31", sized(0x80000000u, 1)});
    // The header promises three rows while the data holds two.
    cases.push_back({"rows longer than the data", sized(2, 3)});
    // Only the refusal is checked; what the image holds afterwards is left open.
    for (const auto &[what, bytes] : cases) {
        IMAGE image;
        image.create(1, 1, COLOUR(0xFF010203u));
        EXPECT_FALSE(import_png(bytes, image)) << what;
    }
}

TEST(PngImporter, ASurfaceOfItsOwnSizeIsWrittenOnlyInside)
{
    const std::string file = png_bytes(small_rgba());
    // One column of two fits, so the result is the first pixel of each row. The second pixel of a
    // row must be skipped and not spill into the next one.
    FIXED_SURFACE small(1, 2);
    ASSERT_TRUE(import_png(file, small));
    EXPECT_EQ(pixels_of(small), (std::vector<uint32_t>{0xFF0A141Eu, 0x0046505Au}));
    FIXED_SURFACE large(3, 3);
    ASSERT_TRUE(import_png(file, large));
    EXPECT_EQ(pixel_at(large, 1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixel_at(large, 2, 2), 0xFF123456u);
}
