// JPEG pictures through libjpeg: read at their own or a requested size, and written.
#include "platform/jpeg_importer.h"

#include "picture_files.h"
#include "picture_writers.h"

#include <gtest/gtest.h>

using namespace picture_files;
using namespace picture_writers;

namespace {

// Writes the bytes to a folder of its own and calls the JPEG importer directly, without the chain,
// so the answer is that of this importer alone. The target is an IMAGE_BASE so that surfaces of a
// fixed size can be passed as well as images.
bool import_jpeg(const std::string &file_bytes, IMAGE_BASE &image, uint32_t flags,
                 const PROPERTY_LIST &properties = PROPERTY_LIST())
{
    PICTURE_FOLDER files;
    files.write("picture.jpg", file_bytes);
    return IMAGE_IMPORTER_JPEG().import(files.folder, FILE_NAME("picture"), image, flags, properties);
}

// Returns the bytes of the written file so that tests can look at its markers. The exporter's own
// answer is handed out only when a pointer is given.
std::string export_jpeg(IMAGE_BASE &image, const PROPERTY_LIST &properties, bool *answer = nullptr)
{
    PICTURE_FOLDER files;
    const bool written = IMAGE_IMPORTER_JPEG().export_image(files.folder, FILE_NAME("out"), image, properties);
    if (answer)
        *answer = written;
    return files.read("out.jpg");
}

// A grey picture whose pixels all differ, so that each target pixel names its source.
std::string grey_picture(int32_t width, int32_t height)
{
    std::vector<uint8_t> values;
    // The values climb from 20 and stay below 220, so they fit a byte. For 3 by 3 they are 20, 42,
    // 64 and so on up to 197, steps of about 22, wide enough to tell neighbours apart after lossy
    // compression.
    for (int32_t i = 0; i < width * height; ++i)
        values.push_back(static_cast<uint8_t>(20 + i * 200 / (width * height)));
    return grey_jpeg_bytes(width, height, values);
}

// The marker's offset in the file, or npos.
size_t marker(const std::string &file, uint8_t code)
{
    // A JPEG marker is 0xFF followed by its code. The casts matter where char is signed, as 0xFF
    // would otherwise compare as -1. Writing the bound as i + 1 keeps an empty file from wrapping
    // size() - 1 around. The first match is returned.
    for (size_t i = 0; i + 1 < file.size(); ++i)
        if (static_cast<uint8_t>(file[i]) == 0xFF && static_cast<uint8_t>(file[i + 1]) == code)
            return i;
    return std::string::npos;
}

} // namespace

TEST(JpegImporter, TheSizeIsThePicturesOwnOrTheOneAskedFor)
{
    IMAGE four_by_two;
    four_by_two.create(4, 2, COLOUR(0xFF808080u));
    const std::string file = export_jpeg(four_by_two, PROPERTY_LIST());
    // The source is 4 by 2, so keeping the aspect gives height = width x 2 / 4: 8 wide gives 4, 2
    // wide gives 1, and 1 wide gives 0, which is raised to 1. The height asked for plays no part
    // in these cases. Refused cases expect 1 by 1, the size the target had before the import.
    const struct
    {
        const char *what;
        uint32_t flags;
        PROPERTY_LIST properties;
        bool read;
        int16_t width, height;
    } cases[] = {
        {"own size: the sizes asked for are ignored", import_flags::natural_size, sizes(8, 8), true, 4, 2},
        {"as asked", 0, sizes(8, 8), true, 8, 8},
        {"wider than high: the height follows the width", import_flags::keep_aspect, sizes(8, 8), true, 8, 4},
        {"shrunk in proportion", import_flags::keep_aspect, sizes(2, 40), true, 2, 1},
        {"no sizes given: its own", 0, PROPERTY_LIST(), true, 4, 2},
        {"non-positive sizes: its own in that direction", 0, sizes(0, -3), true, 4, 2},
        {"only a width", 0, sizes(6, 0), true, 6, 2},
        {"a thin result keeps a row", import_flags::keep_aspect, sizes(1, 1), true, 1, 1},
        {"a size beyond 32,767 is refused", 0, sizes(40000, 2), false, 1, 1},
        {"more pixels than a picture may have", 0, sizes(32767, 32767), false, 1, 1},
    };
    for (const auto &c : cases) {
        IMAGE image;
        image.create(1, 1, COLOUR(0xFF010203u));
        EXPECT_EQ(import_jpeg(file, image, c.flags, c.properties), c.read) << c.what;
        EXPECT_EQ(image.get_width(), c.width) << c.what;
        EXPECT_EQ(image.get_height(), c.height) << c.what;
    }
}

TEST(JpegImporter, ScalingRepeatsOrDropsWholeRowsAndColumns)
{
    // Target pixel (x, y) of each case comes from source pixel (columns[x], rows[y]).
    const struct
    {
        const char *what;
        int32_t width, height, target_width, target_height;
        // The expected indices follow x * (source - 1) / (target - 1), rounded down, so the first
        // and last source pixels land on the target's edges. From 5 to 3 columns this is x * 4 / 2
        // = 0, 2, 4; from 4 to 7 it is x * 3 / 6 = 0, 0, 1, 1, 2, 2, 3.
        std::vector<int32_t> columns, rows;
    } cases[] = {
        {"3 by 3 to 5 by 5", 3, 3, 5, 5, {0, 0, 1, 1, 2}, {0, 0, 1, 1, 2}},
        {"5 by 5 to 3 by 3 keeps the first of each", 5, 5, 3, 3, {0, 2, 4}, {0, 2, 4}},
        {"4 by 2 to 7 by 3", 4, 2, 7, 3, {0, 0, 1, 1, 2, 2, 3}, {0, 0, 1}},
        {"one pixel wide: its column serves every column", 1, 3, 4, 3, {0, 0, 0, 0}, {0, 1, 2}},
        {"one pixel high: its row serves every row", 3, 1, 3, 4, {0, 1, 2}, {0, 0, 0, 0}},
        {"one pixel", 1, 1, 2, 3, {0, 0}, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        const std::string file = grey_picture(c.width, c.height);
        // Both pictures are decoded from the same bytes and so carry the same compression loss.
        // That lets scaled pixels be compared exactly with natural ones, without a tolerance.
        IMAGE natural, scaled;
        ASSERT_TRUE(import_jpeg(file, natural, import_flags::natural_size)) << c.what;
        ASSERT_TRUE(import_jpeg(file, scaled, 0, sizes(c.target_width, c.target_height))) << c.what;
        // The sizes are asserted before the loops, which read pixels up to the target size.
        ASSERT_EQ(scaled.get_width(), c.target_width) << c.what;
        ASSERT_EQ(scaled.get_height(), c.target_height) << c.what;
        for (int16_t y = 0; y < c.target_height; ++y)
            for (int16_t x = 0; x < c.target_width; ++x)
                EXPECT_EQ(pixel_at(scaled, x, y),
                          pixel_at(natural, static_cast<int16_t>(c.columns[x]), static_cast<int16_t>(c.rows[y])))
                    << c.what << " at " << x << ", " << y;
    }
}

TEST(JpegImporter, GreyPicturesAreOpaqueGrey)
{
    IMAGE image;
    ASSERT_TRUE(import_jpeg(grey_jpeg_bytes(2, 1, {0x40, 0xC0}), image, import_flags::natural_size));
    // Alpha must be full, and red and green must each equal blue, which makes the pixel a pure
    // grey whatever its brightness.
    for (uint32_t pixel : pixels_of(image)) {
        EXPECT_EQ(pixel >> 24, 0xFFu);
        EXPECT_EQ((pixel >> 16) & 0xFF, pixel & 0xFF);
        EXPECT_EQ((pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // The brightness may be off by 2, since even a good JPEG does not keep values exactly.
    EXPECT_NEAR(static_cast<int>(pixel_at(image, 0, 0) & 0xFF), 0x40, 2);
    EXPECT_NEAR(static_cast<int>(pixel_at(image, 1, 0) & 0xFF), 0xC0, 2);
}

TEST(JpegImporter, WritesQualityAndProgressionAsAsked)
{
    IMAGE picture;
    picture.create(16, 8, COLOUR(0xFF204080u));
    // The left 8 columns get a second colour with half alpha. The pixels read back later, (2, 2)
    // and (12, 4), lie well away from the edge at column 8, where compression would blur the two
    // colours.
    picture.fill_rectangle(RECTANGLE(0, 0, 8, 8), COLOUR(0x80F0E0D0u), 255);

    // No properties: quality 100 (every quantization value 1), baseline.
    bool written = false;
    const std::string plain = export_jpeg(picture, PROPERTY_LIST(), &written);
    ASSERT_TRUE(written);
    const size_t tables = marker(plain, 0xDB);
    ASSERT_NE(tables, std::string::npos);
    // The values start 5 bytes after the marker's offset: two for the marker, two for the length
    // and one for precision and table number. A table has 64 of them.
    for (size_t k = 0; k < 64; ++k)
        EXPECT_EQ(static_cast<uint8_t>(plain[tables + 5 + k]), 1) << k;
    // 0xC0 opens a baseline frame and 0xC2 a progressive one, so one must be present and the other
    // absent.
    EXPECT_NE(marker(plain, 0xC0), std::string::npos);
    EXPECT_EQ(marker(plain, 0xC2), std::string::npos);

    // The picture reads back close to itself, without its alpha.
    IMAGE back;
    ASSERT_TRUE(import_jpeg(plain, back, import_flags::natural_size));
    EXPECT_EQ(pixel_at(back, 12, 4) >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((pixel_at(back, 12, 4) >> 16) & 0xFF), 0x20, 3);
    EXPECT_NEAR(static_cast<int>(pixel_at(back, 2, 2) & 0xFF), 0xD0, 3);

    PROPERTY_LIST progressive;
    progressive.set_value(0x70726F67u, TYPED_VALUE::construct_bool(true)); // 'prog'
    const std::string stepped = export_jpeg(picture, progressive);
    EXPECT_NE(marker(stepped, 0xC2), std::string::npos);
    EXPECT_EQ(marker(stepped, 0xC0), std::string::npos);

    PROPERTY_LIST quality;
    quality.set_value(0x7175616Cu, TYPED_VALUE::construct_long(50)); // 'qual'
    // Lower quality means larger divisors in the quantization table, so its first value rises
    // above 1 and the file gets smaller than the one written at quality 100.
    const std::string lower = export_jpeg(picture, quality);
    const size_t lower_tables = marker(lower, 0xDB);
    ASSERT_NE(lower_tables, std::string::npos);
    EXPECT_GT(static_cast<uint8_t>(lower[lower_tables + 5]), 1);
    EXPECT_LT(lower.size(), plain.size());
}

TEST(JpegImporter, DamagedFilesAreRefused)
{
    const std::string whole = grey_picture(4, 3);
    std::vector<std::pair<std::string, std::string>> cases;
    for (const std::string &cut : truncations(whole))
        cases.push_back({"cut at " + std::to_string(cut.size()), cut});
    // The frame header is searched for because its offset depends on the segments before it. The
    // asserted result also keeps the patches below from writing at an offset built on npos.
    const size_t frame = marker(whole, 0xC0);
    ASSERT_NE(frame, std::string::npos);
    // The frame header: length, precision, then height and width, high byte first.
    const auto with_size = [&](size_t at, uint16_t value) {
        std::string bytes = whole;
        bytes[frame + at] = static_cast<char>(value >> 8);
        bytes[frame + at + 1] = static_cast<char>(value & 0xFF);
        return bytes;
    };
    // Offsets count from the marker's 0xFF: two marker bytes, two of length and one of precision
    // put the height at 5 and the width at 7.
    cases.push_back({"height 0", with_size(5, 0)});
    cases.push_back({"width 0", with_size(7, 0)});
    // 32,767 is the largest int16_t, so 32,768 is the first width an image's size cannot hold.
    cases.push_back({"width 32,768", with_size(7, 32768)});
    cases.push_back({"width 65,535", with_size(7, 65535)});
    // Each side is small enough, but the product is one row more than 4,096 by 4,096, or
    // 16,781,312 pixels. The bytes 0x10 0x00 are the width 4,096; the length 2 is given because a
    // plain literal would end at the zero byte.
    cases.push_back({"4,096 by 4,097", with_size(5, 4097).replace(frame + 7, 2, std::string("\x10\x00", 2))});
    // A complete JPEG follows the eight bytes of the PNG signature, so the importer must insist on
    // the JPEG start at the very beginning and not search for it.
    cases.push_back({"not a JPEG file", std::string("\x89PNG\r\n\x1A\n", 8) + whole});
    for (const auto &[what, bytes] : cases) {
        IMAGE image;
        EXPECT_FALSE(import_jpeg(bytes, image, import_flags::natural_size)) << what;
    }
}

TEST(JpegImporter, ASurfaceOfItsOwnSizeIsWrittenOnlyInside)
{
    const std::string file = grey_picture(3, 3);
    IMAGE natural;
    ASSERT_TRUE(import_jpeg(file, natural, import_flags::natural_size));
    FIXED_SURFACE small(2, 2);
    ASSERT_TRUE(import_jpeg(file, small, 0, sizes(5, 5)));
    // Scaling follows the 5 by 5 asked for, not the surface's 2 by 2: target column 1 comes from 1
    // * 2 / 4 = 0. Fitted to the surface, the picture would have its last pixel (2, 2) here.
    EXPECT_EQ(pixel_at(small, 1, 1), pixel_at(natural, 0, 0));
    FIXED_SURFACE large(6, 6);
    ASSERT_TRUE(import_jpeg(file, large, import_flags::natural_size));
    EXPECT_EQ(pixel_at(large, 2, 2), pixel_at(natural, 2, 2));
    // Only the 3 by 3 corner belongs to the picture; a pixel beyond it must still have the
    // surface's former value.
    EXPECT_EQ(pixel_at(large, 5, 5), 0xFF123456u);
}
