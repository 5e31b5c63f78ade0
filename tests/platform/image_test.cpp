#include "platform/image.h"

#include "../foundation/byte_stream.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "platform_fixture.h"
#include "image_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform_fixture::SCOPED_VARIABLE;
using platform_fixture::TEMP_FOLDER;
using platform_fixture::write_file;

namespace {

// An image of the given width whose pixels are listed row by row.
void fill_image(IMAGE &image, int16_t width, const std::vector<uint32_t> &values)
{
    image.set_size(width, static_cast<int16_t>(values.size() / width));
    for (size_t i = 0; i < values.size(); ++i)
        set_pixel(image, static_cast<int16_t>(i % width), static_cast<int16_t>(i / width), values[i]);
}

} // namespace

TEST(Image, SizesClipAndTheSingleColour)
{
    IMAGE image;
    EXPECT_EQ(image.get_width(), 0);
    EXPECT_EQ(image.get_clip_rectangle(), RECTANGLE(0, 0, 0, 0));
    int16_t stride = -1;
    EXPECT_EQ(image.lock(RECTANGLE(0, 0, 1, 1), lock_modes::read, stride), nullptr);
    image.unlock();

    image.set_size(3, 2);
    EXPECT_EQ(image.get_width(), 3);
    EXPECT_EQ(image.get_height(), 2);
    EXPECT_NE(image.lock(RECTANGLE(0, 0, 3, 2), lock_modes::read, stride), nullptr);
    image.unlock();
    EXPECT_EQ(stride, 3);
    EXPECT_EQ(image.get_clip_rectangle(), RECTANGLE(0, 0, 3, 2));

    image.create(2, 2, COLOUR(0xFF102030u));
    for (int16_t y = 0; y < 2; ++y)
        for (int16_t x = 0; x < 2; ++x)
            EXPECT_EQ(pixel_at(image, x, y), 0xFF102030u);
    image.find_single_colour();
    EXPECT_TRUE(image.is_single_colour());
    COLOUR kept;
    image.get_single_colour(kept);
    EXPECT_EQ(kept.get_value(), 0xFF102030u);
    set_pixel(image, 1, 1, 0xFF000000u);
    image.find_single_colour();
    EXPECT_FALSE(image.is_single_colour());

    // Growing keeps the old pixels at the start of the buffer.
    image.set_size(4, 2);
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFF102030u);
    EXPECT_EQ(pixel_at(image, 3, 0), 0xFF000000u);

    // A negative size makes the image empty, and an empty image has no single colour.
    image.create(1, 1, COLOUR(0xFF0000FFu));
    image.find_single_colour();
    ASSERT_TRUE(image.is_single_colour());
    image.set_size(-3, 4);
    EXPECT_EQ(image.get_width(), 0);
    EXPECT_EQ(image.get_height(), 0);
    EXPECT_EQ(image.lock(RECTANGLE(0, 0, 1, 1), lock_modes::write, stride), nullptr);
    image.unlock();
    image.find_single_colour();
    EXPECT_FALSE(image.is_single_colour());
    image.create(2, 2, colour_white);
    image.release();
    EXPECT_EQ(image.get_width(), 0);
    EXPECT_EQ(image.lock(RECTANGLE(0, 0, 1, 1), lock_modes::read, stride), nullptr);
    image.unlock();
}

TEST(Image, TintAndColouriseWorkChannelByChannel)
{
    const struct
    {
        const char *what;
        uint32_t pixel;
        bool tint;
        uint32_t colour;
        uint8_t threshold;
        uint32_t expected;
    } cases[] = {
        // (255 x 255) >> 8 = 254 in every channel, alpha included.
        {"tint white by white", 0xFFFFFFFFu, true, 0xFFFFFFFFu, 0, 0xFEFEFEFEu},
        {"tint by half", 0x80804020u, true, 0xFF808080u, 0, 0x7F402010u},
        // Brightness exactly at the threshold: the base colour, the pixel's own alpha.
        {"threshold brightness", 0x40808080u, false, 0xFF204060u, 128, 0x40204060u},
        // Brightness 255: a = 255, (255 x 255 + base x 0) >> 8 = 254.
        {"white", 0xFFFFFFFFu, false, 0xFF204060u, 128, 0xFFFEFEFEu},
        // Brightness 0 below 128: a = 255, every channel (base x 0) >> 8 = 0.
        {"black", 0xC0000000u, false, 0xFF204060u, 128, 0xC0000000u},
        // Brightness 64: a = 64 x 255 / 128 = 127, red (0x20 x 128) >> 8 = 16.
        {"dark grey", 0xFF404040u, false, 0xFF204060u, 128, 0xFF102030u},
    };
    for (const auto &c : cases) {
        IMAGE image;
        image.create(1, 1, COLOUR(c.pixel));
        if (c.tint)
            image.tint(COLOUR(c.colour));
        else
            image.colourise(COLOUR(c.colour), c.threshold);
        EXPECT_EQ(pixel_at(image, 0, 0), c.expected) << c.what;
    }

    // A single-coloured image's kept colour is tinted too, and colourising finds it again.
    IMAGE image;
    image.create(2, 1, colour_white);
    image.find_single_colour();
    image.tint(COLOUR(0xFF808080u));
    COLOUR kept;
    image.get_single_colour(kept);
    EXPECT_EQ(kept.get_value(), 0xFE7F7F7Fu);
    image.colourise(COLOUR(0xFF204060u), 127);
    image.get_single_colour(kept);
    EXPECT_EQ(kept.get_value(), pixel_at(image, 0, 0));
    EXPECT_TRUE(image.is_single_colour());
}

TEST(Image, CopyRegionIsCutToTheSource)
{
    IMAGE source;
    fill_image(source, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const struct
    {
        RECTANGLE rectangle;
        int16_t width;
        int16_t height;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {RECTANGLE(1, 1, 2, 2), 2, 2, {6, 7, 10, 11}},
        {RECTANGLE(2, 1, 10, 10), 2, 2, {7, 8, 11, 12}},
        {RECTANGLE(-1, -1, 2, 2), 1, 1, {1}},
        {RECTANGLE(-5, -5, 2, 2), 0, 0, {}},
        {RECTANGLE(4, 0, 1, 1), 0, 0, {}},
    };
    for (const auto &c : cases) {
        IMAGE copy;
        copy.copy_region(source, c.rectangle);
        ASSERT_EQ(copy.get_width(), c.width) << c.rectangle.left << "," << c.rectangle.top;
        ASSERT_EQ(copy.get_height(), c.height);
        for (size_t i = 0; i < c.pixels.size(); ++i)
            EXPECT_EQ(pixel_at(copy, static_cast<int16_t>(i % c.width), static_cast<int16_t>(i / c.width)),
                      c.pixels[i]);
    }
}

TEST(ImageStream, SizesThenEachPixelLowHalfFirst)
{
    IMAGE image;
    fill_image(image, 2, {0x11223344u, 0xAABBCCDDu});
    BYTE_STREAM written;
    ASSERT_TRUE(image.pack(written));
    const std::vector<uint8_t> expected = {0x02, 0x00, 0x01, 0x00, 0x44, 0x33,
                                           0x22, 0x11, 0xDD, 0xCC, 0xBB, 0xAA};
    EXPECT_EQ(written.bytes, expected);

    IMAGE read;
    BYTE_STREAM source(1, expected);
    ASSERT_TRUE(read.unpack(source));
    EXPECT_EQ(read.get_width(), 2);
    EXPECT_EQ(pixel_at(read, 1, 0), 0xAABBCCDDu);

    // A 0 by 0 image is just two zeros, and reading them leaves an image as it was.
    IMAGE empty;
    BYTE_STREAM zeros;
    ASSERT_TRUE(empty.pack(zeros));
    EXPECT_EQ(zeros.bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
    zeros.seek(0);
    ASSERT_TRUE(read.unpack(zeros));
    EXPECT_EQ(read.get_width(), 2);
    EXPECT_EQ(pixel_at(read, 0, 0), 0x11223344u);

    // A write that fails ends the write.
    BYTE_STREAM short_of_room;
    short_of_room.write_limit = 6;
    EXPECT_FALSE(image.pack(short_of_room));
}

TEST(ImageStream, OutsideSizesAreRefusedAndAShortReadKeepsWhatCame)
{
    const struct
    {
        const char *what;
        std::vector<uint8_t> bytes;
        bool read;
        int16_t width, height; // of the image afterwards
        uint32_t first_pixel;
    } cases[] = {
        {"negative width", {0xFF, 0xFF, 0x01, 0x00, 0, 0, 0, 0}, false, 1, 1, 0xFF010203u},
        {"negative height", {0x01, 0x00, 0x00, 0x80, 0, 0, 0, 0}, false, 1, 1, 0xFF010203u},
        // 32,767 by 32,767 is far above the pixel limit: nothing is allocated for it.
        {"too many pixels", {0xFF, 0x7F, 0xFF, 0x7F}, false, 1, 1, 0xFF010203u},
        {"size cut short", {0x02}, false, 1, 1, 0xFF010203u},
        // Rows come whole: the first is kept, the second was cut short.
        {"second row cut short",
         {0x01, 0x00, 0x02, 0x00, 0x44, 0x33, 0x22, 0x11, 0xDD},
         false,
         1,
         2,
         0x11223344u},
    };
    for (const auto &c : cases) {
        IMAGE image;
        image.create(1, 1, COLOUR(0xFF010203u));
        BYTE_STREAM stream(1, c.bytes);
        EXPECT_EQ(image.unpack(stream), c.read) << c.what;
        EXPECT_EQ(image.get_width(), c.width) << c.what;
        EXPECT_EQ(image.get_height(), c.height) << c.what;
        EXPECT_EQ(pixel_at(image, 0, 0), c.first_pixel) << c.what;
    }
}

namespace {

// An importer for one extension that reads a file holding one 32-bit pixel value as
// hexadecimal text, and writes down every name it was asked for.
class TEST_IMPORTER : public IMAGE_IMPORTER
{
public:
    TEST_IMPORTER(const char *type, std::vector<std::string> &asked) : type(type), asked(asked) {}

    bool import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                const PROPERTY_LIST &properties) override
    {
        asked.push_back(std::string(name.get_text()) + type);
        const std::string path = folder.build_path(name, FILE_TYPE(type)).get_text();
        const std::string text = platform_fixture::read_file(path);
        if (text.empty())
            return false;
        image.create(1, 1, COLOUR(static_cast<uint32_t>(std::stoul(text, nullptr, 16))));
        seen_flags = flags;
        return true;
    }
    bool export_image(const FOLDER &, const FILE_NAME &, IMAGE_BASE &, const PROPERTY_LIST &) override
    {
        return false;
    }

    const char *type;
    std::vector<std::string> &asked;
    uint32_t seen_flags = 0;
};

} // namespace

TEST(ImageLoad, ImportersAreAskedInTurnAndTheFirstThatReadsWins)
{
    TEMP_FOLDER temp;
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", temp.path.string());
    write_file(temp.path / "ball.jpg", "FF0000FF");
    write_file(temp.path / "ball.gif", "FF00FF00");
    // A folder of alternatives: none of its files can be read.
    write_file(temp.path / "crowd" / "a.bmp", "FF000000");
    write_file(temp.path / "crowd" / "b.bmp", "FF000000");
    write_file(temp.path / "crowd" / "c.bmp", "FF000000");
    // And one of which one file can be read.
    write_file(temp.path / "flags" / "red.gif", "FFFF0000");
    write_file(temp.path / "flags" / "blue.bmp", "FF0000FF");
    const FOLDER folder(FOLDER::program_folder);

    std::vector<std::string> asked;
    IMAGE image;
    for (const char *type : {".png", ".jpg", ".gif"})
        image.get_importers().add(new TEST_IMPORTER(type, asked));

    PROPERTY_LIST properties;
    EXPECT_TRUE(image.load(folder, FILE_NAME("ball"), 5, properties));
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(asked, (std::vector<std::string>{"ball.png", "ball.jpg"}));
    EXPECT_EQ(static_cast<TEST_IMPORTER *>(image.get_importers().get(1))->seen_flags, 5u);

    asked.clear();
    EXPECT_FALSE(image.load(folder, FILE_NAME("crowd"), 0, properties));
    // The name itself first, then each file of the folder once, with every importer.
    ASSERT_EQ(asked.size(), 12u);
    for (const char *name : {"a", "b", "c"})
        for (const char *type : {".png", ".jpg", ".gif"})
            EXPECT_EQ(std::count(asked.begin(), asked.end(), std::string(name) + type), 1) << name << type;

    asked.clear();
    EXPECT_TRUE(image.load_file(folder, RAW_STRING("flags"), 0));
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "red.gif"), 1);

    asked.clear();
    EXPECT_FALSE(image.load(folder, FILE_NAME("missing"), 0, properties));
    EXPECT_EQ(asked, (std::vector<std::string>{"missing.png", "missing.jpg", "missing.gif"}));

    // An image with no importers of its own takes the default ones first.
    IMAGE plain;
    EXPECT_FALSE(plain.load_file(folder, RAW_STRING("ball"), 0));
}
