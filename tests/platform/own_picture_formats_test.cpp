// PCX read and written, WBMP written and RGN read, field by field.
#include "platform/own_picture_formats.h"

#include "picture_files.h"
#include "picture_writers.h"

#include <gtest/gtest.h>

using namespace picture_files;
using namespace picture_writers;

namespace {

// Takes ints so that values above 127, such as 0xC2, can be written without casts. Appending one
// char at a time also keeps zero bytes, which the binary headers are full of.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// Each call writes into a temporary folder of its own, so no earlier picture can be found by
// mistake. The importer gets the name without an extension, so type has to be the extension it
// looks for.
template <class IMPORTER>
bool import_bytes(const std::string &file_bytes, IMAGE_BASE &image, uint32_t flags, const char *type)
{
    PICTURE_FOLDER files;
    files.write(std::string("picture.") + type, file_bytes);
    IMPORTER importer;
    return importer.import(files.folder, FILE_NAME("picture"), image, flags, PROPERTY_LIST());
}

bool import_pcx(const std::string &file_bytes, IMAGE_BASE &image, uint32_t flags = 0)
{
    return import_bytes<IMAGE_IMPORTER_PCX>(file_bytes, image, flags, "pcx");
}

bool import_rgn(const std::string &file_bytes, IMAGE_BASE &image)
{
    return import_bytes<IMAGE_IMPORTER_RGN>(file_bytes, image, 0, "rgn");
}

// The result is an empty string both when no file was written and when the file is empty, because
// reading a missing file yields no bytes. Pass answer where the exporter's own verdict matters.
// The type must match the extension the exporter gives its file.
template <class IMPORTER> std::string exported(IMAGE_BASE &image, bool *answer = nullptr, const char *type = "pcx")
{
    PICTURE_FOLDER files;
    IMPORTER importer;
    const bool written = importer.export_image(files.folder, FILE_NAME("out"), image, PROPERTY_LIST());
    if (answer)
        *answer = written;
    return files.read(std::string("out.") + type);
}

// A 2 by 2 PCX picture: per row the red, green and blue plane lines.
std::string two_by_two_pcx()
{
    // The arguments are xmax, ymax and the bytes in a plane line. Row 0 is red 10 11, green 20 21,
    // blue 30 31, which makes pixels 102030 and 112131. The last blue line is coded as a run: 0xC2
    // means two copies of the next byte, so 0x60 0x60.
    return pcx_bytes(1, 1, 2, bytes({0x10, 0x11, 0x20, 0x21, 0x30, 0x31, 0x40, 0x41, 0x50, 0x51, 0xC2, 0x60}));
}

} // namespace

TEST(PcxFormat, RefusesHeadersItDoesNotRead)
{
    std::string manufacturer = two_by_two_pcx();
    manufacturer[0] = 11;
    std::string encoding = two_by_two_pcx();
    encoding[2] = 0;
    std::string bits = two_by_two_pcx();
    bits[3] = 4;
    // Twelve bytes are what 2 columns, 2 rows and 3 planes need, so the 2 by 2 cases are refused
    // for their header field and not for lack of data.
    const std::string body(12, '\x01');
    // Width is xmax - xmin + 1, so an xmax of 0xFFFF, read as -1, gives 0, and 32,767 gives
    // 32,768, one more than int16_t holds. For 4,097 by 4,097 each side fits, but the product,
    // 16,785,409, is just above 4,096 squared.
    const struct
    {
        const char *what;
        std::string file;
    } cases[] = {
        {"one plane (palette PCX)", pcx_bytes(1, 1, 2, body, 1)},
        {"version 3", pcx_bytes(1, 1, 2, body, 3, 3)},
        {"manufacturer 11", manufacturer},
        {"no run-length coding", encoding},
        {"4 bits a plane", bits},
        {"xmax below xmin: width 0", pcx_bytes(0xFFFF, 1, 2, body)},
        {"height 0", pcx_bytes(1, 0xFFFF, 2, body)},
        {"width 32,768: beyond 16 bits", pcx_bytes(32767, 0, 2, body)},
        {"4,097 by 4,097: beyond the pixel limit", pcx_bytes(4096, 4096, 4097, body)},
    };
    for (const auto &c : cases) {
        IMAGE image;
        image.create(1, 1, COLOUR(0xFF010203u));
        EXPECT_FALSE(import_pcx(c.file, image)) << c.what;
        // A refused header leaves the image untouched.
        EXPECT_EQ(image.get_width(), 1) << c.what;
        EXPECT_EQ(pixel_at(image, 0, 0), 0xFF010203u) << c.what;
    }
}

TEST(PcxFormat, DecodesPlaneLinesWithRunsAndPadding)
{
    // Bytes of 0xC0 and above carry a run length in their low six bits; lower ones stand for
    // themselves. In the second case 0xC3 0x05 fills the red line with 05 05 and puts the third 05
    // first in the green line, giving green 05 06 and blue 07 08. In the mask case the green
    // plane, 0x20 0x21, is read past but used nowhere.
    const struct
    {
        const char *what;
        std::string file;
        uint32_t flags;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"plane lines of red, green and blue, row by row", two_by_two_pcx(), 0,
         {0xFF102030u, 0xFF112131u, 0xFF405060u, 0xFF415160u}},
        {"a run goes on into the next plane line", pcx_bytes(1, 0, 2, bytes({0xC3, 0x05, 0x06, 0x07, 0x08})), 0,
         {0xFF050507u, 0xFF050608u}},
        {"0xC3 0x80 is three 0x80, 0x80 alone one",
         pcx_bytes(2, 0, 3, bytes({0xC3, 0x80, 0x80, 0x01, 0x02, 0x10, 0x20, 0x30})), 0,
         {0xFF808010u, 0xFF800120u, 0xFF800230u}},
        {"a padding byte ends every plane line",
         pcx_bytes(0, 1, 2, bytes({0x0A, 0x77, 0x0B, 0x77, 0x0C, 0x77, 0x1A, 0x77, 0x1B, 0x77, 0x1C, 0x77})), 0,
         {0xFF0A0B0Cu, 0xFF1A1B1Cu}},
        {"mask pixels: red plane as green byte, blue plane as blue byte",
         pcx_bytes(1, 0, 2, bytes({0x10, 0x11, 0x20, 0x21, 0x30, 0x31})), import_flags::mask_pixels,
         {0x00001030u, 0x00001131u}},
    };
    for (const auto &c : cases) {
        IMAGE image;
        ASSERT_TRUE(import_pcx(c.file, image, c.flags)) << c.what;
        EXPECT_EQ(pixels_of(image), c.pixels) << c.what;
    }
}

TEST(PcxFormat, WritesRunsPerPlaneLine)
{
    // All six body bytes are 0xC0, yet the writer must start a new run at each plane line: three
    // times 0xC2 0xC0, not 0xC6 0xC0.
    IMAGE grey;
    grey.create(2, 1, COLOUR(0xFFC0C0C0u));
    const std::string two = exported<IMAGE_IMPORTER_PCX>(grey);
    ASSERT_EQ(two.size(), 128u + 6);
    EXPECT_EQ(two.substr(128), bytes({0xC2, 0xC0, 0xC2, 0xC0, 0xC2, 0xC0}));
    // The header: 10, version 5, run-length, 8 bits; xmax 1, ymax 0; 3 planes of 2 bytes;
    // palette information 1.
    EXPECT_EQ(two.substr(0, 12), bytes({10, 5, 1, 8, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(two.substr(65, 5), bytes({3, 2, 0, 1, 0}));
    // With the two checks above, these zero ranges cover the whole header: 12 + 53 = 65, 65 + 5 =
    // 70 and 70 + 58 = 128.
    EXPECT_EQ(two.substr(12, 53), std::string(53, '\0'));
    EXPECT_EQ(two.substr(70), std::string(58, '\0') + two.substr(128));

    // Values below 0xC0 are written bare, without a count. Three body bytes also show that a
    // picture of odd width gets no padding byte.
    IMAGE one;
    one.create(1, 1, COLOUR(0xFF0A0B0Cu));
    EXPECT_EQ(exported<IMAGE_IMPORTER_PCX>(one).substr(128), bytes({0x0A, 0x0B, 0x0C}));
}

TEST(PcxFormat, AWrittenPictureReadsBackPixelForPixel)
{
    // Runs longer than 63, single bytes above 191 and runs of them.
    IMAGE picture;
    picture.set_size(70, 3);
    {
        int16_t stride = 0;
        // The stride counts pixels, not bytes, since it is used to index a uint32_t pointer. Alpha
        // is set to 0xFF throughout because PCX pictures load opaque and the comparison at the end
        // includes alpha.
        uint32_t *p = picture.lock(RECTANGLE(0, 0, 70, 3), 2, stride);
        // Row 0 has 70 equal bytes a plane, more than one count of at most 63 can hold. In row 1,
        // column 6, red is 6 * 37 + 1 = 223, which needs a run of one because its bare byte would
        // read as a count.
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 70; ++x)
                p[y * stride + x] = 0xFF000000u | (y == 0 ? 0x00C8C8C8u
                                                          : static_cast<uint32_t>((x * 37 + y) & 0xFF) << 16 |
                                                                static_cast<uint32_t>(x < 35 ? 0xF0 : x) << 8 | 0x05u);
        picture.unlock();
    }
    bool written = false;
    const std::string file = exported<IMAGE_IMPORTER_PCX>(picture, &written);
    ASSERT_TRUE(written);
    IMAGE back;
    ASSERT_TRUE(import_pcx(file, back));
    EXPECT_EQ(back.get_width(), 70);
    EXPECT_EQ(back.get_height(), 3);
    EXPECT_EQ(pixels_of(back), pixels_of(picture));
}

TEST(PcxFormat, ATruncatedFileIsRefused)
{
    // The file has 128 header bytes and 12 of body. The longest cut, 139 bytes, ends right after
    // the count 0xC2, so a run without its value has to be refused too.
    const std::string whole = two_by_two_pcx();
    for (const std::string &cut : truncations(whole)) {
        IMAGE image;
        image.create(1, 1, COLOUR(0xFF010203u));
        EXPECT_FALSE(import_pcx(cut, image)) << cut.size();
        // Within the header nothing is touched; within the body the image has its size.
        EXPECT_EQ(image.get_width(), cut.size() < 128 ? 1 : 2) << cut.size();
    }
}

TEST(PcxFormat, ASurfaceOfItsOwnSizeIsWrittenOnlyInside)
{
    // The surface ignores set_size, so the importer must clip to the size it really has. Leaving
    // out pixels that do not fit still counts as success.
    FIXED_SURFACE small(1, 1);
    EXPECT_TRUE(import_pcx(two_by_two_pcx(), small));
    EXPECT_EQ(pixels_of(small), std::vector<uint32_t>{0xFF102030u});
    FIXED_SURFACE large(3, 3);
    EXPECT_TRUE(import_pcx(two_by_two_pcx(), large));
    EXPECT_EQ(pixel_at(large, 1, 1), 0xFF415160u);
    EXPECT_EQ(pixel_at(large, 2, 0), 0xFF123456u);
    EXPECT_EQ(pixel_at(large, 0, 2), 0xFF123456u);
}

TEST(WbmpFormat, WritesOneBitAPixelWithRowsEndingOnAByte)
{
    // Only the first pixel differs from black, and only by 1 in blue, yet it becomes a set bit.
    // The ten pixels give 1000 0000 and 00, and the six unused bits of the last byte are filled
    // with ones, hence 0x3F.
    IMAGE picture;
    picture.create(10, 1, COLOUR(0xFF000000u));
    picture.fill_rectangle(RECTANGLE(0, 0, 1, 1), COLOUR(0xFF000001u), 255);
    bool written = false;
    EXPECT_EQ(exported<IMAGE_IMPORTER_WBMP>(picture, &written, "wbm"), bytes({0x00, 0x00, 0x0A, 0x01, 0x80, 0x3F}));
    EXPECT_TRUE(written);

    // Alpha plays no part; two rows of 9 take two bytes each.
    IMAGE two_rows;
    two_rows.create(9, 2, COLOUR(0x00FFFFFFu));
    // The ninth pixel of the second row is the top bit of its second byte: 0 followed by seven
    // filling ones is 0x7F.
    two_rows.fill_rectangle(RECTANGLE(8, 1, 1, 1), COLOUR(0xFF000000u), 255);
    EXPECT_EQ(exported<IMAGE_IMPORTER_WBMP>(two_rows, nullptr, "wbm"),
              bytes({0x00, 0x00, 0x09, 0x02, 0xFF, 0xFF, 0xFF, 0x7F}));
}

TEST(WbmpFormat, SizesOf256FailAndWidth0IsTheHeaderAlone)
{
    IMAGE wide;
    wide.create(256, 1, COLOUR(0xFFFFFFFFu));
    // Starts as true so that the false below can come only from the exporter. The header spends
    // one byte on each size, and 256 does not fit in one.
    bool written = true;
    EXPECT_EQ(exported<IMAGE_IMPORTER_WBMP>(wide, &written, "wbm"), "");
    EXPECT_FALSE(written);
    IMAGE tall;
    tall.create(1, 256, COLOUR(0xFFFFFFFFu));
    exported<IMAGE_IMPORTER_WBMP>(tall, &written, "wbm");
    EXPECT_FALSE(written);

    IMAGE empty;
    empty.set_size(0, 5);
    ASSERT_EQ(empty.get_height(), 5);
    EXPECT_EQ(exported<IMAGE_IMPORTER_WBMP>(empty, &written, "wbm"), bytes({0, 0, 0, 5}));
    EXPECT_TRUE(written);
}

TEST(RgnFormat, TheGreenMaskTellsSixBitGreenFromFive)
{
    // A pixel of 0xFFFF has all bits set, so the low bits left at zero show each channel's width:
    // five bits give 0xF8, six give 0xFC. 0xE0070000 is 0x7E0 with its bytes reversed and must
    // mean the same. A mask of 0 counts as five-bit green.
    const struct
    {
        uint32_t mask;
        uint32_t pixel;
    } cases[] = {
        {0x000007E0u, 0xFFF8FCF8u},
        {0xE0070000u, 0xFFF8FCF8u},
        {0x000003E0u, 0xFFF8F8F8u},
        {0u, 0xFFF8F8F8u},
    };
    for (const auto &c : cases) {
        IMAGE image;
        ASSERT_TRUE(import_rgn(rgn_bytes(1, 1, c.mask, {0xFFFF}), image)) << std::hex << c.mask;
        EXPECT_EQ(pixel_at(image, 0, 0), c.pixel) << std::hex << c.mask;
    }
    // Channels come from their own bits: 5-6-5 red 0x1F, green 0, blue 1.
    IMAGE image;
    // Pixels with all bits set cannot reveal swapped channels, so these two differ by channel:
    // blue 1 shifted up by three is 0x08.
    ASSERT_TRUE(import_rgn(rgn_bytes(2, 1, 0x7E0, {0xF801, 0x07E0}), image));
    EXPECT_EQ(pixels_of(image), (std::vector<uint32_t>{0xFFF80008u, 0xFF00FC00u}));
}

TEST(RgnFormat, RefusesSizesAndCutFiles)
{
    const struct
    {
        const char *what;
        uint32_t width, height;
    } sizes[] = {
        {"width 0", 0, 1},
        {"height 0", 1, 0},
        {"width 32,768", 32768, 1},
        {"height 0xFFFFFFFF", 1, 0xFFFFFFFFu},
        {"4,096 by 4,097", 4096, 4097},
    };
    // The unchanged width shows that the sizes are refused before the image is resized.
    for (const auto &c : sizes) {
        IMAGE image;
        image.create(1, 1, COLOUR(0xFF010203u));
        EXPECT_FALSE(import_rgn(rgn_bytes(c.width, c.height, 0x7E0, {1, 2, 3, 4}), image)) << c.what;
        EXPECT_EQ(image.get_width(), 1) << c.what;
    }
    // From 48 bytes on, the image has already been resized when the missing pixels are noticed, so
    // a refusal there leaves it 2 wide.
    const std::string whole = rgn_bytes(2, 2, 0x7E0, {1, 2, 3, 4});
    for (const std::string &cut : truncations(whole)) {
        IMAGE image;
        image.create(1, 1, COLOUR(0xFF010203u));
        EXPECT_FALSE(import_rgn(cut, image)) << cut.size();
        EXPECT_EQ(image.get_width(), cut.size() < 48 ? 1 : 2) << cut.size();
    }
    FIXED_SURFACE small(1, 1);
    EXPECT_TRUE(import_rgn(whole, small));
    EXPECT_EQ(pixels_of(small), std::vector<uint32_t>{0xFF000008u});
}
