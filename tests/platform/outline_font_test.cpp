#include "platform/outline_font.h"

#include "font_writer.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "png_writer.h"
#include "report_capture.h"
#include "scaler_under_test.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace test_fonts;
namespace fs = std::filesystem;

namespace {

// The build's copies of the DejaVu files.
const fs::path font_folder = BW4_FONT_FOLDER;

// A folder by its path: the program's folder while the variable points there.
FOLDER folder_at(const fs::path &path)
{
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", path.string());
    return FOLDER(FOLDER::program_folder);
}

std::vector<uint8_t> file_bytes(const fs::path &path)
{
    std::vector<uint8_t> bytes(fs::file_size(path));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void write_file(const fs::path &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A DejaVu font loaded from the build's fonts folder.
class DEJAVU_FONT
{
public:
    explicit DEJAVU_FONT(const char *file = "DejaVuSans") : file(file)
    {
        loaded = font.load(folder_at(font_folder), FILE_NAME(file));
    }

    // The glyph the scaler renders for a character at the font's style and sizes, the
    // Windows Unicode map chosen: what the font object must have cached for its byte.
    RENDERED_GLYPH scaled(uint32_t code, const SCALER_MATRIX &size,
                          uint32_t command = GLYPH_SCALER::scan_convert)
    {
        SCALER_UNDER_TEST scaler(file_bytes(font_folder / (std::string(file) + ".ttf")));
        scaler.set_size(size);
        return scaler.render(code, command);
    }

    const char *file;
    OUTLINE_FONT font;
    bool loaded = false;
};

bool same_glyph(const GLYPH_IMAGE &glyph, const RENDERED_GLYPH &rendered)
{
    const size_t size = static_cast<size_t>(glyph.row_bytes) * glyph.height;
    const std::vector<uint8_t> pixels =
        glyph.pixels ? std::vector<uint8_t>(glyph.pixels.get(), glyph.pixels.get() + size)
                     : std::vector<uint8_t>();
    return glyph.left == rendered.left && glyph.top == rendered.top && glyph.width == rendered.width &&
           glyph.height == rendered.height && glyph.advance == rendered.advance_x &&
           pixels == rendered.coverage;
}

std::vector<uint32_t> pixels_of(IMAGE &image)
{
    int16_t stride = 0;
    const uint32_t *pixels =
        image.lock(RECTANGLE(0, 0, image.get_width(), image.get_height()), lock_modes::read, stride);
    std::vector<uint32_t> copy;
    for (int32_t row = 0; row < image.get_height(); ++row)
        copy.insert(copy.end(), pixels + row * stride, pixels + row * stride + image.get_width());
    image.unlock();
    return copy;
}

struct INK
{
    int32_t pixels = 0;
    int32_t left = 32767;
    int32_t right = -1;
    int32_t top = 32767;
    int32_t bottom = -1;
};

// Where pixels of rows of that width differ from their background.
INK ink_of(const std::vector<uint32_t> &pixels, int32_t width, uint32_t background)
{
    INK ink;
    for (int32_t row = 0; row < static_cast<int32_t>(pixels.size()) / width; ++row)
        for (int32_t column = 0; column < width; ++column)
            if (pixels[static_cast<size_t>(row * width + column)] != background) {
                ++ink.pixels;
                ink.left = std::min(ink.left, column);
                ink.right = std::max(ink.right, column);
                ink.top = std::min(ink.top, row);
                ink.bottom = std::max(ink.bottom, row);
            }
    return ink;
}

INK ink_of(IMAGE &image, uint32_t background)
{
    return ink_of(pixels_of(image), image.get_width(), background);
}

// A font of one glyph, "A": the triangle below the diagonal of a square whose side is 10
// pixels at 10 points, so that the diagonal crosses pixel centres and cuts those pixels in
// half (coverage 63).
TEST_FONT triangle_font()
{
    TEST_FONT font;
    font.glyphs = {{{}, 1024, 0}, {simple_glyph({{{0, 0}, {1575, 1575}, {1575, 0}}}), 1600, 0}};
    font.cmap = cmap_table({{3, 1, cmap_format4({{0x41, 0x41, static_cast<int16_t>(1 - 0x41), {}}})}});
    return font;
}

// Loads a written font from a folder of its own.
class WRITTEN_FONT_FILE
{
public:
    explicit WRITTEN_FONT_FILE(const TEST_FONT &written)
    {
        write_file(temp.path / "written.ttf", written.write().bytes);
        loaded = font.load(folder_at(temp.path), FILE_NAME("written"));
    }
    TEMP_FOLDER temp;
    OUTLINE_FONT font;
    bool loaded = false;
};

// The cells a callback was given, and what it answers.
struct CELL
{
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
    bool operator==(const CELL &other) const = default;
};
std::vector<CELL> cells;
bool cover_cells = false;
bool note_cell(int16_t x, int16_t y, int16_t width, int16_t height)
{
    cells.push_back({x, y, width, height});
    return cover_cells;
}

} // namespace

TEST(OutlineFont, MeasuresDejaVuSansByTheScalersIntegerSteps)
{
    DEJAVU_FONT dejavu;
    ASSERT_TRUE(dejavu.loaded);
    OUTLINE_FONT &font = dejavu.font;
    EXPECT_TRUE(font.is_loaded());
    // Loaded at style 0, 10 by 10 points: 13.33 pixels per em, y scaled by 426 (16.16).
    // The ascender 1901 is 12 pixels; with the descender 483 the line is 15.997 pixels,
    // which rounds down to 15 (a rounded scale would give 16).
    EXPECT_EQ(font.ascent(), 12);
    EXPECT_EQ(font.line_height(), 15);
    // x by (16 + 13 v) >> 5, advances rounded to whole pixels: "A" (1401 units) 569 -> 576,
    // 9 pixels; a space (651) 264 -> 256, 4; the composite e acute (1260) 512, 8.
    const struct
    {
        const char *text;
        uint8_t whole_advances;
        int16_t width;
    } cases[] = {
        {"A", 1, 9}, {" ", 1, 4}, {"\xE9", 1, 8}, {"A A", 1, 22}, {"", 1, 0}, {"", 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(font.text_width(RAW_STRING(c.text), c.whole_advances), c.width) << c.text;

    // Without whole advances a lone character measures to the right edge of its ink.
    const GLYPH_IMAGE *a = font.get_glyph('A');
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->pixels, nullptr);
    EXPECT_EQ(font.text_width(RAW_STRING("A"), 0), a->width + a->left / 64);
    EXPECT_EQ(font.text_width(RAW_STRING("AA"), 0), 9 + a->width + a->left / 64);
    const GLYPH_IMAGE *stop = font.get_glyph('.');
    EXPECT_EQ(font.text_width(RAW_STRING("."), 0), stop->width + stop->left / 64);
    EXPECT_LT(font.text_width(RAW_STRING("."), 0), font.text_width(RAW_STRING("."), 1));

    // Other sizes follow the same steps.
    font.set_style(0, 24, 24);
    // 24 points: y scaled by 1023, 32 pixels per em for the outline.
    EXPECT_EQ(font.ascent(), 30);
    EXPECT_EQ(font.text_width(RAW_STRING("A"), 1), 22);
}

TEST(OutlineFont, DrawsTextBytesAsWindows1252)
{
    DEJAVU_FONT dejavu;
    ASSERT_TRUE(dejavu.loaded);
    const SCALER_MATRIX ten = size_matrix(10, 10);
    const struct
    {
        uint8_t byte;
        uint32_t character;
    } cases[] = {
        {0x80, 0x20AC}, {0x92, 0x2019}, {0x96, 0x2013}, {0x9F, 0x0178},
        {0xE9, 0x00E9}, {'A', 'A'},     {0x81, 0x0081},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OUTLINE_FONT::character_of(c.byte), c.character) << int(c.byte);
        const GLYPH_IMAGE *glyph = dejavu.font.get_glyph(c.byte);
        ASSERT_NE(glyph, nullptr);
        EXPECT_TRUE(same_glyph(*glyph, dejavu.scaled(c.character, ten))) << int(c.byte);
    }
    // Every one of them drawn, none the missing-glyph box (glyph 0).
    const RENDERED_GLYPH missing =
        dejavu.scaled(0, ten, GLYPH_SCALER::scan_convert | GLYPH_SCALER::by_glyph_index);
    for (const uint8_t byte : {0x80, 0x92, 0x96, 0x9F, 0xE9})
        EXPECT_FALSE(same_glyph(*dejavu.font.get_glyph(byte), missing)) << int(byte);
    EXPECT_TRUE(same_glyph(*dejavu.font.get_glyph(0x81), missing));

    // 0xE9 is e acute by the Windows Unicode map (glyph 171, a composite with its accent
    // above the x-height), not the Macintosh map's glyph 138 (E grave).
    const GLYPH_IMAGE *e_acute = dejavu.font.get_glyph(0xE9);
    const RENDERED_GLYPH grave =
        dejavu.scaled(138, ten, GLYPH_SCALER::scan_convert | GLYPH_SCALER::by_glyph_index);
    EXPECT_FALSE(same_glyph(*e_acute, grave));
    EXPECT_GT(e_acute->top, dejavu.font.get_glyph('x')->top);
}

TEST(OutlineFont, StylesChooseTheBoldSlantAndBlur)
{
    DEJAVU_FONT dejavu;
    ASSERT_TRUE(dejavu.loaded);
    OUTLINE_FONT &font = dejavu.font;
    const auto glyph_in = [&](uint8_t style) {
        font.set_style(style, 10, 10);
        return font.get_glyph('H');
    };
    const auto pixels_of = [](const GLYPH_IMAGE *glyph) {
        return std::vector<uint8_t>(
            glyph->pixels.get(), glyph->pixels.get() + static_cast<size_t>(glyph->row_bytes) * glyph->height);
    };
    const GLYPH_IMAGE *plain = glyph_in(0);
    const GLYPH_IMAGE *bold = glyph_in(font_styles::bold);
    const GLYPH_IMAGE *heavier = glyph_in(font_styles::heavier_bold);
    const GLYPH_IMAGE *both = glyph_in(font_styles::bold | font_styles::heavier_bold);
    // The 1.25 bold widens an advance by 84 font units, the 1.5 by 170: H (1540) is 10, 10
    // and 11 pixels.
    EXPECT_EQ(plain->advance, 10 << 16);
    EXPECT_EQ(bold->advance, 10 << 16);
    EXPECT_EQ(heavier->advance, 11 << 16);
    EXPECT_EQ(pixels_of(both), pixels_of(bold));
    EXPECT_NE(pixels_of(bold), pixels_of(plain));
    EXPECT_NE(pixels_of(heavier), pixels_of(bold));

    const GLYPH_IMAGE *slanted = glyph_in(font_styles::oblique);
    const GLYPH_IMAGE *steep = glyph_in(font_styles::steep_oblique);
    const GLYPH_IMAGE *both_slants = glyph_in(font_styles::oblique | font_styles::steep_oblique);
    EXPECT_EQ(slanted->advance, plain->advance);
    EXPECT_GT(slanted->width, plain->width);
    EXPECT_GT(steep->width, slanted->width);
    EXPECT_EQ(pixels_of(both_slants), pixels_of(slanted));

    // The blur is 4 larger each way, at the sharp glyph's place.
    const GLYPH_IMAGE *soft = glyph_in(font_styles::blurred);
    EXPECT_EQ(soft->width, plain->width + 4);
    EXPECT_EQ(soft->height, plain->height + 4);
    EXPECT_EQ(soft->left, plain->left);
    EXPECT_EQ(soft->top, plain->top);
    for (int32_t column = 0; column < soft->width; ++column)
        EXPECT_EQ(soft->pixels[static_cast<size_t>(soft->row_bytes + column)], 0);
    // The stem's middle column, two pixels on: the mean of a 5 by 5 window.
    const int32_t row = plain->height / 2;
    int32_t sum = 0;
    for (int32_t r = row - 2; r <= row + 2; ++r)
        for (int32_t c = 0; c <= 2; ++c)
            sum += plain->pixels[static_cast<size_t>(r * plain->row_bytes + c)];
    EXPECT_EQ(soft->pixels[static_cast<size_t>((row + 2) * soft->row_bytes + 2)], sum / 25);

    // Painting styles render nothing new.
    const int32_t cached = font.get_glyph_count();
    for (const uint8_t style : {0x20, 0x40, 0x80, 0xE0})
        EXPECT_EQ(glyph_in(style), plain) << int(style);
    EXPECT_EQ(font.get_glyph_count(), cached);
    // A space has an advance and no pixels.
    font.set_style(0, 10, 10);
    EXPECT_EQ(font.get_glyph(' ')->pixels, nullptr);
    EXPECT_EQ(font.get_glyph(' ')->advance, 4 << 16);
}

TEST(OutlineFont, ControlBytesAreMeasuredByTheirGlyphs)
{
    DEJAVU_FONT dejavu;
    ASSERT_TRUE(dejavu.loaded);
    const int16_t box = dejavu.font.text_width(RAW_STRING("\x01"), 1);
    EXPECT_GT(box, 0);
    EXPECT_EQ(dejavu.font.text_width(RAW_STRING("A\x01"
                                                "A"),
                                     1),
              18 + box);
}

TEST(OutlineFont, AFileThatCannotBeReadLeavesTheFontNotLoaded)
{
    TEMP_FOLDER temp;
    write_file(temp.path / "empty.ttf", {});
    write_file(temp.path / "garbage.ttf", std::vector<uint8_t>(4000, 0x5A));
    // A font whose directory names tables past its end.
    std::vector<uint8_t> cut = small_font().write().bytes;
    cut.resize(cut.size() / 2);
    write_file(temp.path / "cut.ttf", cut);
    // Past 32 MB a file is not read at all.
    write_file(temp.path / "huge.ttf", small_font().write().bytes);
    fs::resize_file(temp.path / "huge.ttf", 33u * 1024 * 1024);
    const FOLDER folder = folder_at(temp.path);
    for (const char *name : {"missing", "empty", "garbage", "cut", "huge"}) {
        OUTLINE_FONT font;
        EXPECT_FALSE(font.load(folder, FILE_NAME(name))) << name;
        EXPECT_FALSE(font.is_loaded());
        font.set_style(0, 12, 12);
        EXPECT_EQ(font.ascent(), 0);
        EXPECT_EQ(font.line_height(), 0);
        EXPECT_EQ(font.text_width(RAW_STRING("Aa"), 1), 0);
        EXPECT_EQ(font.get_glyph('A'), nullptr);
    }

    // The compressed ".t2k" form is tried after ".ttf".
    write_file(temp.path / "compressed.t2k", small_compressed_font().write().bytes);
    OUTLINE_FONT compressed;
    EXPECT_TRUE(compressed.load(folder, FILE_NAME("compressed")));
    EXPECT_EQ(compressed.text_width(RAW_STRING("A"), 1), 6);
    // Loading again starts afresh: a failed load leaves nothing of the old font.
    EXPECT_FALSE(compressed.load(folder, FILE_NAME("garbage")));
    EXPECT_EQ(compressed.text_width(RAW_STRING("A"), 1), 0);
}

TEST(OutlineFont, ADamagedGlyphBlanksOnlyItself)
{
    // "B" maps to glyph 2, whose second contour's end point comes before its first's.
    TEST_FONT damaged = small_font();
    damaged.glyphs[2].data[13] = 1;
    TEMP_FOLDER temp;
    write_file(temp.path / "damaged.ttf", damaged.write().bytes);
    OUTLINE_FONT font;
    ASSERT_TRUE(font.load(folder_at(temp.path), FILE_NAME("damaged")));
    const int16_t a = font.text_width(RAW_STRING("A"), 1);
    const int16_t c = font.text_width(RAW_STRING("C"), 1);
    EXPECT_EQ(font.text_width(RAW_STRING("ABC"), 1), a + c);
    EXPECT_TRUE(font.is_loaded());
    const GLYPH_IMAGE *b = font.get_glyph('B');
    EXPECT_EQ(b->pixels, nullptr);
    EXPECT_EQ(b->advance, 0);
    // Glyphs after it render from the rebuilt scaler.
    EXPECT_NE(font.get_glyph('D')->pixels, nullptr);
    font.set_style(font_styles::bold, 20, 20);
    EXPECT_NE(font.get_glyph('C')->pixels, nullptr);
    EXPECT_GT(font.ascent(), 0);
}

TEST(FontTable, KeepsItsNamesAndDrawsThemFromTheDejaVuFiles)
{
    const struct
    {
        int32_t index;
        const char *name;
        const char *file;
    } cases[] = {
        {0, "tt0699m_", "DejaVuSans"},         {3, "andalemo", "DejaVuSansMono"},
        {8, "trebucbi", "DejaVuSans-Bold"},    {11, "georgiai", "DejaVuSerif"},
        {12, "georgiaz", "DejaVuSerif-Bold"},  {19, "ariblk", "DejaVuSans-Bold"},
        {21, "arial", "DejaVuSans"},           {26, "timesbd", "DejaVuSerif-Bold"},
        {32, "courbi", "DejaVuSansMono-Bold"}, {34, "TT1212M_", "DejaVuSans"},
        {38, "JunEB", "DejaVuSans-Bold"},
    };
    for (const auto &c : cases) {
        EXPECT_STREQ(FONT_TABLE::get_file_name(c.index), c.name);
        EXPECT_STREQ(FONT_TABLE::get_font_file(c.index), c.file);
    }
    EXPECT_EQ(FONT_TABLE::get_font_file(-1), nullptr);
    EXPECT_EQ(FONT_TABLE::get_font_file(FONT_TABLE::font_count), nullptr);
    // Every name's file is one the build placed.
    for (int32_t index = 0; index < FONT_TABLE::font_count; ++index)
        EXPECT_TRUE(fs::exists(font_folder / (std::string(FONT_TABLE::get_font_file(index)) + ".ttf")))
            << index;

    // The table loads its fonts from "fonts" of the data folder.
    TEMP_FOLDER temp;
    fs::create_directories(temp.path / "bin" / "data");
    fs::copy(font_folder, temp.path / "bin" / "data" / "fonts");
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", (temp.path / "bin").string());
    OUTLINE_FONT *times = FONT_TABLE::get_font(25);
    OUTLINE_FONT *courier = FONT_TABLE::get_font(29);
    ASSERT_TRUE(times->is_loaded());
    ASSERT_TRUE(courier->is_loaded());
    // DejaVu Serif's "A" is 1479 units, 9 pixels at 10 points; every mono glyph 1233, 8.
    EXPECT_EQ(times->text_width(RAW_STRING("A"), 1), 9);
    EXPECT_EQ(courier->text_width(RAW_STRING("il"), 1), 16);
}

TEST(OutlineFont, PaintsEachPixelByItsCoverage)
{
    WRITTEN_FONT_FILE file(triangle_font());
    ASSERT_TRUE(file.loaded);
    OUTLINE_FONT &font = file.font;
    const GLYPH_IMAGE &glyph = *font.get_glyph('A');
    ASSERT_EQ(glyph.width, 11);
    // The map's top left pixel in the image, drawn at (5, 5): the baseline lies at the
    // ascender less the descender below the line's top, (1638 - 410) x 426 in 16.16.
    const int32_t left = 5 + glyph.left / 64;
    const int32_t top =
        5 + static_cast<int32_t>((int64_t{1228 * 426} + 0x8000 - int64_t{glyph.top} * 1024) >> 16);
    const auto coverage = [&](int32_t column, int32_t row) -> uint32_t {
        const int32_t c = column - left;
        const int32_t r = row - top;
        if (c < 0 || c >= glyph.width || r < 0 || r >= glyph.height)
            return 0;
        return glyph.pixels[static_cast<size_t>(r * glyph.row_bytes + c)];
    };
    const auto grey = [](uint32_t level) { return 0xFF000000u | level * 0x010101u; };

    const struct
    {
        const char *what;
        uint8_t style;
        uint32_t colour;
        uint32_t background;
        uint32_t (*expected)(uint32_t d, uint32_t h, uint32_t k, uint32_t colour, uint32_t shade);
    } modes[] = {
        // Full coverage writes the colour word as it is, alpha and all.
        {"normal", 0, 0x80FFFFFF, 0xFF000000,
         [](uint32_t d, uint32_t h, uint32_t k, uint32_t colour, uint32_t) {
             return h == 126 ? colour : 0xFF000000u | ((d * (126 - h) + k * h) / 126) * 0x010101u;
         }},
        {"half-transparent", font_styles::half_transparent, 0xFFFFFFFF, 0xFF000000,
         [](uint32_t d, uint32_t h, uint32_t k, uint32_t, uint32_t) {
             return 0xFF000000u | ((d * (126 - h) + (d + k) / 2 * h) / 126) * 0x010101u;
         }},
        // Lighter by 7/5 where covered, and darker by 3/5 up and left of a covered pixel
        // by that pixel's coverage; the colour is not used.
        {"emboss", font_styles::emboss | font_styles::half_transparent, 0xFF0000FF, 0xFF646464,
         [](uint32_t d, uint32_t h, uint32_t, uint32_t, uint32_t shade) {
             uint32_t e = h ? (std::min(255u, d * 7 / 5) * h + d * (126 - h)) / 126 : d;
             if (shade)
                 e = (e * 3 / 5 * shade + e * (126 - shade)) / 126;
             return 0xFF000000u | e * 0x010101u;
         }},
    };
    for (const auto &mode : modes) {
        IMAGE image;
        image.create(24, 24, COLOUR(mode.background));
        font.set_style(mode.style, 10, 10);
        EXPECT_TRUE(font.draw_text(&image, 5, 5, COLOUR(mode.colour), RAW_STRING("A"), nullptr));
        const std::vector<uint32_t> pixels = pixels_of(image);
        int32_t halves = 0;
        int32_t fulls = 0;
        for (int32_t row = 0; row < 24; ++row)
            for (int32_t column = 0; column < 24; ++column) {
                const uint32_t h = coverage(column, row);
                // A covered pixel in the map's first row or column shades nothing.
                const uint32_t shade = mode.style & font_styles::emboss && column >= left && row >= top
                                           ? coverage(column + 1, row + 1)
                                           : 0;
                const uint32_t expected =
                    h == 0 && shade == 0
                        ? mode.background
                        : mode.expected(mode.background & 0xFF, h, mode.colour & 0xFF, mode.colour, shade);
                EXPECT_EQ(pixels[static_cast<size_t>(row * 24 + column)], expected)
                    << mode.what << " " << column << ", " << row << " coverage " << h;
                halves += h == 63;
                fulls += h == 126;
            }
        EXPECT_GT(halves, 5) << mode.what;
        EXPECT_GT(fulls, 5) << mode.what;
    }
    // Half of white over opaque black is 0xFF7F7F7F.
    EXPECT_EQ(modes[0].expected(0, 63, 255, 0xFFFFFFFF, 0), 0xFF7F7F7Fu);
    EXPECT_EQ(grey(0x7F), 0xFF7F7F7Fu);

    // A glyph cut by the clip rectangle paints, and shades, nothing outside it.
    IMAGE image;
    image.create(24, 24, COLOUR(0xFF646464));
    image.set_clip_rectangle(
        RECTANGLE(static_cast<int16_t>(left + 3), static_cast<int16_t>(top + 3), 24, 24));
    font.set_style(font_styles::emboss, 10, 10);
    font.draw_text(&image, 5, 5, COLOUR(0xFFFFFFFF), RAW_STRING("A"), nullptr);
    const INK ink = ink_of(image, 0xFF646464);
    EXPECT_GT(ink.pixels, 20);
    EXPECT_EQ(ink.left, left + 3);
    EXPECT_EQ(ink.top, top + 3);
}

TEST(OutlineFont, DrawsGlyphsAlongThePenAndGivesEachItsCell)
{
    DEJAVU_FONT dejavu;
    ASSERT_TRUE(dejavu.loaded);
    OUTLINE_FONT &font = dejavu.font;
    const auto drawn = [&](const char *text, int16_t clip_width = 100) {
        IMAGE image;
        image.create(100, 30, COLOUR(0xFFFFFFFF));
        image.set_clip_rectangle(RECTANGLE(0, 0, clip_width, 30));
        font.draw_text(&image, 5, 7, COLOUR(0xFF000000), RAW_STRING(text), nullptr);
        return pixels_of(image);
    };
    // Control bytes draw nothing and leave the pen where it was.
    EXPECT_EQ(drawn("A\x01\x1F"
                    "A"),
              drawn("AA"));
    EXPECT_NE(drawn("AA"), drawn("A"));
    // A 0 byte ends the text.
    EXPECT_EQ(drawn("A\0A"), drawn("A"));

    // Without a callback the text stops at the first pen position past the clip: "B" ends
    // at 23, past the clip's right edge, 19, so "C" is never rendered.
    const int32_t cached = font.get_glyph_count();
    drawn("ABCDEFGH", 20);
    EXPECT_EQ(font.get_glyph_count(), cached + 1);

    // With one, every glyph's cell is given, then the cell after the text; the cells run
    // from the descender to the ascender around the line's top.
    IMAGE image;
    image.create(100, 30, COLOUR(0xFFFFFFFF));
    image.set_clip_rectangle(RECTANGLE(0, 0, 20, 30));
    cells.clear();
    cover_cells = false;
    EXPECT_FALSE(font.draw_text(&image, 5, 7, COLOUR(0xFF000000),
                                RAW_STRING("A\x01"
                                           "AB CDEFGH"),
                                note_cell));
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells[0], (CELL{5, 4, 10, 16}));
    EXPECT_EQ(cells[1], (CELL{14, 4, 10, 16}));
    EXPECT_EQ(cells.back().width, 1);
    EXPECT_EQ(cells.back().x, 5 + font.text_width(RAW_STRING("AAB CDEFGH"), 1));
    EXPECT_EQ(font.get_glyph_count(), cached + 8);
    // A callback that answers true keeps every glyph from being painted.
    IMAGE blank;
    blank.create(100, 30, COLOUR(0xFFFFFFFF));
    cover_cells = true;
    EXPECT_TRUE(font.draw_text(&blank, 5, 7, COLOUR(0xFF000000), RAW_STRING("AB"), note_cell));
    EXPECT_EQ(ink_of(blank, 0xFFFFFFFF).pixels, 0);
    cover_cells = false;

    // A space paints nothing.
    EXPECT_EQ(drawn("  "), drawn(""));
}

TEST(OutlineFont, AShadowIsTheTextBlurredInBlackBeneathIt)
{
    DEJAVU_FONT dejavu;
    ASSERT_TRUE(dejavu.loaded);
    OUTLINE_FONT &font = dejavu.font;
    const auto drawn = [&](const std::vector<uint8_t> &styles) {
        IMAGE image;
        image.create(60, 30, COLOUR(0xFFC0C0C0));
        for (const uint8_t style : styles) {
            font.set_style(style, 14, 14);
            font.draw_text(&image, 4, 4, COLOUR(style & font_styles::blurred ? 0 : 0xFFFFFFFF),
                           RAW_STRING("Ab"), nullptr);
        }
        return pixels_of(image);
    };
    const std::vector<uint32_t> shadowed = drawn({font_styles::shadow | font_styles::bold});
    EXPECT_EQ(shadowed, drawn({font_styles::blurred | font_styles::half_transparent | font_styles::bold,
                               font_styles::bold}));
    const INK with = ink_of(shadowed, 60, 0xFFC0C0C0);
    const INK without = ink_of(drawn({font_styles::bold}), 60, 0xFFC0C0C0);
    EXPECT_GT(with.pixels, without.pixels);
    EXPECT_GE(with.right, without.right + 2);
    EXPECT_GE(with.bottom, without.bottom + 2);
}

TEST(OutlineFont, BrokenFontsDrawWhatTheyCan)
{
    TEST_FONT damaged = small_font();
    damaged.glyphs[2].data[13] = 1;
    WRITTEN_FONT_FILE file(damaged);
    ASSERT_TRUE(file.loaded);
    const auto drawn = [&](const char *text) {
        IMAGE image;
        image.create(60, 30, COLOUR(0xFFFFFFFF));
        file.font.draw_text(&image, 2, 2, COLOUR(0xFF000000), RAW_STRING(text), nullptr);
        return pixels_of(image);
    };
    // "B" is damaged: it draws nothing and takes no room; "A" and "C" are drawn.
    const std::vector<uint32_t> with_b = drawn("ABC");
    EXPECT_EQ(with_b, drawn("AC"));
    EXPECT_GT(ink_of(with_b, 60, 0xFFFFFFFF).pixels, ink_of(drawn("A"), 60, 0xFFFFFFFF).pixels);

    OUTLINE_FONT unloaded;
    IMAGE image;
    image.create(10, 10, COLOUR(0xFFFFFFFF));
    cells.clear();
    EXPECT_FALSE(unloaded.draw_text(&image, 0, 0, COLOUR(0xFF000000), RAW_STRING("A"), note_cell));
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(ink_of(image, 0xFFFFFFFF).pixels, 0);
}

TEST(OutlineFont, SeenBenchwright4InPlainAndBold)
{
    // The game's name at 10, 14 and 24 points, plain and bold, for a person to look at.
    DEJAVU_FONT dejavu;
    ASSERT_TRUE(dejavu.loaded);
    OUTLINE_FONT &font = dejavu.font;
    const RAW_STRING name("Benchwright 4");
    IMAGE image;
    image.create(600, 140, COLOUR(0xFFFFFFFF));
    int16_t y = 4;
    for (const uint8_t size : {10, 14, 24}) {
        int16_t x = 6;
        for (const uint8_t style : {uint8_t{0}, font_styles::bold}) {
            font.set_style(style, size, size);
            IMAGE line;
            line.create(600, 40, COLOUR(0xFFFFFFFF));
            ASSERT_TRUE(font.draw_text(&line, x, 2, COLOUR(0xFF000000), name, nullptr));
            // The ink lies within the measured width, out to its last column.
            const INK ink = ink_of(line, 0xFFFFFFFF);
            const int16_t width = font.text_width(name, 0);
            EXPECT_GE(ink.left, x) << int(size) << " " << int(style);
            EXPECT_LE(ink.right, x + width - 1) << int(size) << " " << int(style);
            EXPECT_GE(ink.right, x + width - 2) << int(size) << " " << int(style);
            EXPECT_LT(ink.bottom, 2 + font.line_height());
            font.draw_text(&image, x, y, COLOUR(0xFF000000), name, nullptr);
            x = static_cast<int16_t>(x + font.text_width(name, 1) + 20);
        }
        y = static_cast<int16_t>(y + font.line_height() + 10);
    }
    TEMP_FOLDER temp;
    EXPECT_TRUE(write_png(temp.path / "benchwright_4.png", image));
}

// A font file that is missing or damaged is named in a warning, once for all the fonts drawn
// from it; the others load.
TEST(FontTable, AMissingOrDamagedFileIsNamedOnce)
{
    clear_captured_reports();
    TEMP_FOLDER temp;
    const fs::path fonts = temp.path / "bin" / "data" / "fonts";
    fs::create_directories(fonts.parent_path());
    fs::copy(font_folder, fonts);
    // The window's sans font cut in half, its tables running past its end; no serif at all.
    std::vector<uint8_t> cut = file_bytes(font_folder / "DejaVuSans.ttf");
    cut.resize(cut.size() / 2);
    write_file(fonts / "DejaVuSans.ttf", cut);
    fs::remove(fonts / "DejaVuSerif.ttf");
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", (temp.path / "bin").string());
    FONT_TABLE::unload_all();

    // 1, 13 and 21 are all drawn from the sans file; 25 from the serif.
    EXPECT_FALSE(FONT_TABLE::get_font(1)->is_loaded());
    EXPECT_FALSE(FONT_TABLE::get_font(13)->is_loaded());
    EXPECT_FALSE(FONT_TABLE::get_font(21)->is_loaded());
    EXPECT_FALSE(FONT_TABLE::get_font(25)->is_loaded());
    EXPECT_TRUE(FONT_TABLE::get_font(14)->is_loaded());
    ASSERT_EQ(get_captured_reports().size(), 2u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Warning");
    EXPECT_EQ(count_captured_reports((fonts / "DejaVuSans.ttf").string().c_str()), 1);
    EXPECT_EQ(count_captured_reports((fonts / "DejaVuSerif.ttf").string().c_str()), 1);
    EXPECT_EQ(count_captured_reports("is missing or damaged"), 2);
    FONT_TABLE::unload_all();
}
