// The importer chain: which file of a name a load reads, and which types can be written.
#include "platform/gif_importer.h"
#include "platform/image.h"
#include "platform/jpeg_importer.h"
#include "platform/own_picture_formats.h"
#include "platform/png_importer.h"
#include "picture_files.h"
#include "picture_writers.h"

#include <gtest/gtest.h>

using namespace picture_files;
using namespace picture_writers;

namespace {

std::string one_pixel_png(uint8_t r, uint8_t g, uint8_t b)
{
    PNG_PICTURE picture;
    // PNG colour type 2 is truecolour without alpha, so three samples are one whole pixel. It
    // loads as opaque: (200, 10, 20) becomes 0xFFC80A14.
    picture.colour_type = 2;
    picture.samples = {r, g, b};
    return png_bytes(picture);
}

std::string one_pixel_gif(uint8_t r, uint8_t g, uint8_t b)
{
    GIF_PICTURE picture;
    // A GIF colour table holds at least two entries, so black fills the second. The frame's single
    // index 0 picks the first entry, the colour asked for.
    picture.global_map = {r, g, b, 0, 0, 0};
    picture.frames.push_back(GIF_FRAME{});
    picture.frames.back().indexes = {0};
    return gif_bytes(picture);
}

} // namespace

TEST(ImageImporters, TheChainAsksPngRgnJpegGifPcxWbmpInTurn)
{
    IMAGE image;
    image.add_default_importers();
    IMAGE_IMPORTER_LIST &list = image.get_importers();
    // The count is asserted first so that the fixed positions below exist. dynamic_cast gives null
    // for another type, so each line checks both the type and its place, and the place decides
    // which file wins when several share a name.
    ASSERT_EQ(list.get_count(), 6);
    EXPECT_NE(dynamic_cast<IMAGE_IMPORTER_PNG *>(list.get(0)), nullptr);
    EXPECT_NE(dynamic_cast<IMAGE_IMPORTER_RGN *>(list.get(1)), nullptr);
    EXPECT_NE(dynamic_cast<IMAGE_IMPORTER_JPEG *>(list.get(2)), nullptr);
    EXPECT_NE(dynamic_cast<IMAGE_IMPORTER_GIF *>(list.get(3)), nullptr);
    EXPECT_NE(dynamic_cast<IMAGE_IMPORTER_PCX *>(list.get(4)), nullptr);
    EXPECT_NE(dynamic_cast<IMAGE_IMPORTER_WBMP *>(list.get(5)), nullptr);
}

TEST(ImageImporters, TheFirstTypeOfTheChainThatReadsItsFileWins)
{
    PICTURE_FOLDER files;
    const PROPERTY_LIST none;
    // A JPEG and a PCX file, written by their own exporters.
    IMAGE blue, white;
    blue.create(1, 1, COLOUR(0xFF0000FFu));
    white.create(1, 1, COLOUR(0xFFFFFFFFu));
    // Each name sets up one contest. "both" starts as a JPEG (place 2 in the chain) and later
    // gains a PNG (place 0); "pair" starts as a PCX (place 4) and later gains a GIF (place 3).
    // "pcx_only" never gets a rival, so it shows that the PCX importer is reached at all.
    ASSERT_TRUE(IMAGE_IMPORTER_JPEG().export_image(files.folder, FILE_NAME("both"), blue, none));
    ASSERT_TRUE(IMAGE_IMPORTER_PCX().export_image(files.folder, FILE_NAME("pair"), white, none));
    ASSERT_TRUE(IMAGE_IMPORTER_PCX().export_image(files.folder, FILE_NAME("pcx_only"), white, none));

    // Alone, each loads.
    IMAGE image;
    ASSERT_TRUE(image.load(files.folder, FILE_NAME("both"), import_flags::natural_size, none));
    // JPEG is lossy, so blue is recognised by a red channel below 0x10, not by an exact value. The
    // PNG written later has red 200 (0xC8), so the two files cannot be confused.
    EXPECT_LT(pixel_at(image, 0, 0) & 0x00FF0000u, 0x00100000u) << std::hex << pixel_at(image, 0, 0);
    ASSERT_TRUE(image.load(files.folder, FILE_NAME("pcx_only"), 0, none));
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFFFFFFFFu);

    // With a PNG of the same name the PNG is read, with a GIF the GIF.
    files.write("both.png", one_pixel_png(200, 10, 20));
    // The GIF is written after the PCX of the same name, so its win below comes from the order of
    // the chain and not from the order of writing.
    files.write("pair.gif", one_pixel_gif(10, 200, 30));
    ASSERT_TRUE(image.load(files.folder, FILE_NAME("both"), import_flags::natural_size, none));
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFFC80A14u);
    ASSERT_TRUE(image.load(files.folder, FILE_NAME("pair"), 0, none));
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFF0AC81Eu);

    // A PNG picture saved as ".jpg" is only offered to the JPEG importer, which fails.
    files.write("disguised.jpg", one_pixel_png(1, 2, 3));
    EXPECT_FALSE(image.load(files.folder, FILE_NAME("disguised"), import_flags::natural_size, none));
}

TEST(ImageImporters, AWbmpFileAloneLoadsNothing)
{
    PICTURE_FOLDER files;
    const PROPERTY_LIST none;
    IMAGE picture;
    picture.create(3, 2, COLOUR(0xFFFFFFFFu));
    ASSERT_TRUE(IMAGE_IMPORTER_WBMP().export_image(files.folder, FILE_NAME("mono"), picture, none));
    // With the file known to be there, the failed load below cannot be put down to a missing file.
    ASSERT_TRUE(files.exists("mono.wbm"));
    IMAGE image;
    // A recognisable 1 by 1 picture stands in the target, so the checks after the load show that a
    // failure leaves both size and pixels as they were.
    image.create(1, 1, COLOUR(0xFF010203u));
    EXPECT_FALSE(image.load(files.folder, FILE_NAME("mono"), 0, none));
    EXPECT_EQ(image.get_width(), 1);
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFF010203u);
}

TEST(ImageImporters, OnlyJpegPcxAndWbmpWriteFiles)
{
    PICTURE_FOLDER files;
    const PROPERTY_LIST none;
    IMAGE picture;
    picture.create(2, 2, COLOUR(0xFF808080u));
    // The table holds owning raw pointers: each importer is made here with new and deleted at the
    // end of its own turn in the loop. The checks in between are EXPECT, not ASSERT, so a failed
    // one does not skip the delete.
    const struct
    {
        IMAGE_IMPORTER *importer;
        const char *file;
        bool writes;
    } cases[] = {
        {new IMAGE_IMPORTER_PNG, "out.png", false},  {new IMAGE_IMPORTER_RGN, "out.rgn", false},
        {new IMAGE_IMPORTER_GIF, "out.gif", false},  {new IMAGE_IMPORTER_JPEG, "out.jpg", true},
        {new IMAGE_IMPORTER_PCX, "out.pcx", true},   {new IMAGE_IMPORTER_WBMP, "out.wbm", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.importer->export_image(files.folder, FILE_NAME("out"), picture, none), c.writes) << c.file;
        // The folder must agree with the answer: an importer that refuses to write may not leave
        // an empty or partial file behind.
        EXPECT_EQ(files.exists(c.file), c.writes) << c.file;
        delete c.importer;
    }
}

TEST(ImageImporters, AMissingFileIsFalseForEveryType)
{
    PICTURE_FOLDER files;
    IMAGE image;
    // The importers are added by hand because the loop below walks the list before any load; with
    // an empty list it would check nothing.
    image.add_default_importers();
    const PROPERTY_LIST none;
    // Each importer is called directly, so one that wrongly answers true is named by its index.
    // The load afterwards checks the same through the whole chain.
    for (int16_t i = 0; i < image.get_importers().get_count(); ++i)
        EXPECT_FALSE(image.get_importers().get(i)->import(files.folder, FILE_NAME("absent"), image, 0, none)) << i;
    EXPECT_FALSE(image.load(files.folder, FILE_NAME("absent"), 0, none));
}
