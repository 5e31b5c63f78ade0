// GIF pictures through giflib: the first frame over the logical screen.
#include "platform/gif_importer.h"

#include "picture_files.h"
#include "picture_writers.h"

#include <gtest/gtest.h>

using namespace picture_files;
using namespace picture_writers;

namespace {

// Goes through a real file: the bytes are written as picture.gif in a fresh folder, and the
// importer gets the folder and the name without its extension. The result is the importer's own
// success flag.
bool import_gif(const std::string &file_bytes, IMAGE_BASE &image)
{
    PICTURE_FOLDER files;
    files.write("picture.gif", file_bytes);
    return IMAGE_IMPORTER_GIF().import(files.folder, FILE_NAME("picture"), image, 0, PROPERTY_LIST());
}

// Red, green, blue and white.
const std::vector<uint8_t> four_colours = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

// The indexes run row by row from the top left, width times height of them. Control block, local
// map and interlacing keep their defaults, so a test sets these on the returned frame.
GIF_FRAME frame(int32_t left, int32_t top, int32_t width, int32_t height, std::vector<uint8_t> indexes)
{
    GIF_FRAME f;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.indexes = std::move(indexes);
    return f;
}

// 3 by 2, one frame covering it: red green blue / white red green.
GIF_PICTURE three_by_two()
{
    GIF_PICTURE picture;
    picture.width = 3;
    picture.height = 2;
    picture.global_map = four_colours;
    picture.frames.push_back(frame(0, 0, 3, 2, {0, 1, 2, 3, 0, 1}));
    return picture;
}

// Pixels compare as alpha, red, green, blue from the high byte down, and the names stand for map
// entries 0 to 3 in that order.
constexpr uint32_t red = 0xFFFF0000u, green = 0xFF00FF00u, blue = 0xFF0000FFu, white = 0xFFFFFFFFu;
// Matches no map colour, nor black or clear, so a pixel still holding it was not written.
constexpr uint32_t untouched = 0xFF010203u;

} // namespace

TEST(GifImporter, ReadsTheFirstFrameOfTheFile)
{
    IMAGE image;
    ASSERT_TRUE(import_gif(gif_bytes(three_by_two()), image));
    EXPECT_EQ(pixels_of(image), (std::vector<uint32_t>{red, green, blue, white, red, green}));

    // A second frame is read through and not drawn.
    GIF_PICTURE animated = three_by_two();
    // All white, so drawing this frame over the first would change every pixel that is not white
    // already.
    animated.frames.push_back(frame(0, 0, 3, 2, {3, 3, 3, 3, 3, 3}));
    ASSERT_TRUE(import_gif(gif_bytes(animated), image));
    EXPECT_EQ(pixels_of(image), (std::vector<uint32_t>{red, green, blue, white, red, green}));
}

TEST(GifImporter, AFrameFillsOnlyItsRectangleClippedToTheScreen)
{
    GIF_PICTURE picture;
    picture.width = 4;
    picture.height = 3;
    picture.global_map = four_colours;
    // In the 4 by 3 screen the frame covers x 1 to 2 of row 1, which are entries 5 and 6 of the
    // expected pixels.
    picture.frames.push_back(frame(1, 1, 2, 1, {2, 3}));
    IMAGE image;
    // Created at the screen's size beforehand, so that pixels outside the frame can be seen to
    // keep their old value.
    image.create(4, 3, COLOUR(untouched));
    ASSERT_TRUE(import_gif(gif_bytes(picture), image));
    EXPECT_EQ(pixels_of(image), (std::vector<uint32_t>{untouched, untouched, untouched, untouched, //
                                                       untouched, blue, white, untouched,             //
                                                       untouched, untouched, untouched, untouched}));

    // A frame reaching beyond the screen is cut at its edge.
    GIF_PICTURE beyond;
    beyond.width = 2;
    beyond.height = 2;
    beyond.global_map = four_colours;
    // Only the frame's top left pixel, index 0, lands on the 2 by 2 screen, at (1, 1); the other
    // eight fall outside.
    beyond.frames.push_back(frame(1, 1, 3, 3, {0, 1, 2, 1, 2, 3, 2, 3, 0}));
    image.create(2, 2, COLOUR(untouched));
    ASSERT_TRUE(import_gif(gif_bytes(beyond), image));
    EXPECT_EQ(pixels_of(image), (std::vector<uint32_t>{untouched, untouched, untouched, red}));
}

TEST(GifImporter, TheTransparentIndexIsClearAndTheLocalMapWins)
{
    GIF_PICTURE picture = three_by_two();
    // Index 1 is green in the map, yet its pixels must come out as zero in all four channels, not
    // as green with alpha 0.
    picture.frames[0].control = transparency_control(true, 1);
    IMAGE image;
    ASSERT_TRUE(import_gif(gif_bytes(picture), image));
    EXPECT_EQ(pixels_of(image), (std::vector<uint32_t>{red, 0x00000000u, blue, white, red, 0x00000000u}));

    // Neither control block may make index 1 clear. The second has the transparency bit set in its
    // first byte but is one byte short of the four that reach the index.
    const struct
    {
        const char *what;
        std::vector<uint8_t> control;
    } opaque[] = {
        {"the flag clear", transparency_control(false, 1)},
        {"a block of 3 bytes", {1, 0, 0}},
    };
    for (const auto &c : opaque) {
        GIF_PICTURE p = three_by_two();
        p.frames[0].control = c.control;
        ASSERT_TRUE(import_gif(gif_bytes(p), image)) << c.what;
        EXPECT_EQ(pixel_at(image, 1, 0), green) << c.what;
    }

    // The frame's own map, of two entries: indexes 2 and 3 lie beyond it and read black.
    GIF_PICTURE local = three_by_two();
    local.frames[0].local_map = {10, 20, 30, 40, 50, 60};
    ASSERT_TRUE(import_gif(gif_bytes(local), image));
    EXPECT_EQ(pixels_of(image), (std::vector<uint32_t>{0xFF0A141Eu, 0xFF28323Cu, 0xFF000000u, 0xFF000000u,
                                                       0xFF0A141Eu, 0xFF28323Cu}));

    // With no map at all nothing is drawn: the screen's map flag cleared and its map taken
    // out (giflib writes no such file).
    std::string mapless = gif_bytes(three_by_two());
    // Byte 10 follows the six-byte signature and the screen's width and height; its top bit
    // announces the global map.
    mapless[10] = static_cast<char>(mapless[10] & 0x7F);
    // The map starts at 6 + 7 = 13 and takes 4 entries of 3 bytes. Left in place with the flag
    // clear, its bytes would be read as records.
    mapless.erase(13, 12);
    image.create(3, 2, COLOUR(untouched));
    ASSERT_TRUE(import_gif(mapless, image));
    EXPECT_EQ(pixel_at(image, 0, 0), untouched);
}

TEST(GifImporter, InterlacedRowsComeInFourPasses)
{
    GIF_PICTURE picture;
    picture.width = 1;
    picture.height = 10;
    picture.global_map = four_colours;
    // The indexes are in picture order, top to bottom. Interlacing stores the rows as 0, 8, then
    // 4, then 2, 6, then 1, 3, 5, 7, 9, so ten rows give every pass at least one. Rows taken in
    // stored order would put row 8's red where row 1's green belongs.
    GIF_FRAME f = frame(0, 0, 1, 10, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1});
    f.interlaced = true;
    picture.frames.push_back(f);
    IMAGE image;
    ASSERT_TRUE(import_gif(gif_bytes(picture), image));
    EXPECT_EQ(pixels_of(image),
              (std::vector<uint32_t>{red, green, blue, white, red, green, blue, white, red, green}));
}

TEST(GifImporter, DamagedFilesAreRefused)
{
    const std::string whole = gif_bytes(three_by_two());
    // The cases below patch bytes at fixed offsets, which an empty string does not have.
    ASSERT_FALSE(whole.empty());
    std::vector<std::pair<std::string, std::string>> cases;
    for (const std::string &cut : truncations(whole))
        cases.push_back({"cut at " + std::to_string(cut.size()), cut});
    GIF_PICTURE no_frame = three_by_two();
    no_frame.frames.clear();
    cases.push_back({"no image", gif_bytes(no_frame)});
    std::string signature = whole;
    signature[0] = 'J';
    cases.push_back({"not GIF", signature});
    // The logical screen's width and the frame's at their limits.
    const auto with_short = [&](size_t at, uint16_t value) {
        // Patches a copy, low byte first as GIF stores its 16-bit fields, so each case differs
        // from the whole file in one field.
        std::string bytes = whole;
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>(value >> 8);
        return bytes;
    };
    cases.push_back({"screen width 0", with_short(6, 0)});
    cases.push_back({"screen height 0", with_short(8, 0)});
    cases.push_back({"screen width 65,535", with_short(6, 0xFFFF)});
    // The image descriptor follows the header, the screen and the global map of 4 entries.
    const size_t descriptor = 6 + 7 + 4 * 3;
    // Offset 25 must hold the image separator, which shows that no extension block comes before
    // it. Width and height then lie 5 and 7 bytes on, after the separator, left and top.
    ASSERT_EQ(whole[descriptor], ',');
    cases.push_back({"frame width 0", with_short(descriptor + 5, 0)});
    cases.push_back({"frame height 0", with_short(descriptor + 7, 0)});
    // The product of the sides, 4,294,836,225, exceeds a signed 32-bit integer.
    cases.push_back({"frame 65,535 by 65,535", with_short(descriptor + 7, 0xFFFF).replace(descriptor + 5, 2, "\xFF\xFF")});
    // 3 by 200 asks for 600 pixels where the data holds 6.
    cases.push_back({"frame longer than its data", with_short(descriptor + 7, 200)});
    std::string record = whole;
    // A record opens with a comma for an image, an exclamation mark for an extension or a
    // semicolon for the end.
    record[descriptor] = 'x';
    cases.push_back({"an unknown record", record});
    for (const auto &[what, bytes] : cases) {
        IMAGE image;
        // One pixel, unlike the 3 by 2 picture, so a resize shows as well as a write.
        image.create(1, 1, COLOUR(untouched));
        EXPECT_FALSE(import_gif(bytes, image)) << what;
        // The whole file decodes before the image is touched.
        EXPECT_EQ(image.get_width(), 1) << what;
        EXPECT_EQ(pixel_at(image, 0, 0), untouched) << what;
    }
}

TEST(GifImporter, ASurfaceOfItsOwnSizeIsWrittenOnlyInside)
{
    // Smaller than the picture both ways: the import still succeeds, and only the first two pixels
    // of the top row are kept.
    FIXED_SURFACE small(2, 1);
    ASSERT_TRUE(import_gif(gif_bytes(three_by_two()), small));
    EXPECT_EQ(pixels_of(small), (std::vector<uint32_t>{red, green}));
}
