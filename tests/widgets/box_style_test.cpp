// Boxes drawn from a style word with the authored border masks of the data folder.
#include "widgets/box_style.h"

#include "platform/control.h"
#include "platform/image.h"
#include "scoped_variable.h"
#include "screen_framework/resources.h"
#include "png_writer.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// The smallest control that can be created. Its step does no work, as the tests need the control
// to exist but never to run.
class BOX_CONTROL : public CONTROL
{
public:
    BOX_CONTROL() : CONTROL("Box Test") {}
    bool run_step() override { return false; }
};

// The built data folder is the program's, its pictures registered as the skin's would be.
class BoxStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The environment is set before the control is created and the folders are scanned, so
        // both see the temporary home and the built data folder. The program folder is the parent
        // of the data folder.
        config.emplace("XDG_CONFIG_HOME", (home.path / "config").string().c_str());
        runtime.emplace("XDG_RUNTIME_DIR", home.path.string().c_str());
        program.emplace("BW4_PROGRAM_FOLDER", std::filesystem::path(BW4_DATA_FOLDER).parent_path().string().c_str());
        control = std::make_unique<BOX_CONTROL>();
        scan_base_folders();
    }
    void TearDown() override
    {
        // The resources are cleared while the control still exists; then the control goes, and the
        // single instance mutex is closed last.
        clear_resources();
        control.reset();
        close_single_instance_mutex();
    }

    // Locks just the one pixel and copies it before unlocking, since the pointer is good only
    // while the lock is held. A failed lock reads as 0, which no check here expects.
    static uint32_t pixel(IMAGE &image, int16_t x, int16_t y)
    {
        int16_t stride = 0;
        const uint32_t *p = image.lock(RECTANGLE(x, y, 1, 1), 1, stride);
        const uint32_t value = p ? *p : 0;
        image.unlock();
        return value;
    }
    static int32_t brightness(uint32_t p) { return int32_t(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)); }

    TEMP_FOLDER home;
    // These are optional because their values depend on the home folder and are set in SetUp. They
    // are declared after it and therefore destroyed before it, so the variables do not outlast the
    // folder they point to.
    std::optional<SCOPED_VARIABLE> config, runtime, program;
    std::unique_ptr<BOX_CONTROL> control;
};

} // namespace

TEST_F(BoxStyles, OutlineAndBorderMoveTheInsideIn)
{
    const struct
    {
        uint32_t style;
        // The parts add up: an outline alone takes 1, so outlined with a thick border gives 1 + 10
        // = 11. A divider gives 0 even when a thick border is asked for as well.
        int16_t inset;
    } cases[] = {
        {0, 4},
        {BOX_STYLE_FLAGS::outlined | BOX_STYLE_FLAGS::thick_border, 11},
        {BOX_STYLE_FLAGS::thin_border | BOX_STYLE_FLAGS::indented, 2},
        {BOX_STYLE_FLAGS::right_border, 5},
        {BOX_STYLE_FLAGS::outlined | BOX_STYLE_FLAGS::no_border, 1},
        {BOX_STYLE_FLAGS::up_divider | BOX_STYLE_FLAGS::thick_border, 0},
    };
    for (const auto &c : cases) {
        IMAGE image;
        image.create(40, 30, COLOUR(0xFFFFFFFFu));
        // Starts at -1 because 0 is a real answer, the one for dividers; an inset that was never
        // written then shows up as a failure.
        int16_t inset = -1;
        draw_box(image, RECTANGLE(0, 0, 40, 30), BOX_STYLE_FLAGS(c.style), COLOUR(0xFF3060A0u), 1.0, &inset);
        EXPECT_EQ(inset, c.inset) << std::hex << c.style;
    }
}

TEST_F(BoxStyles, TheStandardBorderIsShadedFromTheColourAroundTheFill)
{
    const uint32_t colour = 0xFF5070A0u;
    // A darker shade scales every channel of the colour alike by i / 128; a lighter one
    // keeps its hue, here blue over green over red. A grey or a ground showing through is
    // neither.
    const auto is_shade = [&](uint32_t p) {
        if (brightness(p) < brightness(colour)) {
            // For example i = 64 halves each channel: 0x50, 0x70 and 0xA0 become 0x28, 0x38 and
            // 0x50, so 0xFF283850 counts as a shade. A pixel matching no i has another hue.
            for (uint32_t i = 0; i < 128; ++i)
                if (p == (0xFF000000u | (((i * 0x50u) >> 7) << 16) | (((i * 0x70u) >> 7) << 8) | ((i * 0xA0u) >> 7)))
                    return true;
            return false;
        }
        // A pixel as bright as the colour comes here too, so the colour itself passes. The strict
        // order of the channels rules out grey, where they are equal.
        return (p >> 24) == 0xFFu && ((p >> 16) & 0xFF) < ((p >> 8) & 0xFF) && ((p >> 8) & 0xFF) < (p & 0xFF);
    };
    for (const bool indented : {false, true}) {
        const BOX_STYLE_FLAGS style(indented ? uint32_t(BOX_STYLE_FLAGS::indented) : 0u);
        // The band covers the ground wholly: on black and on green it is the same.
        IMAGE on_black, on_green;
        // Two grounds are needed because one cannot show it: a border pixel that lets some black
        // through could pass for a darker shade.
        on_black.create(40, 30, COLOUR(0xFF000000u));
        on_green.create(40, 30, COLOUR(0xFF40A040u));
        draw_box(on_black, RECTANGLE(0, 0, 40, 30), style, COLOUR(colour), 1.0);
        draw_box(on_green, RECTANGLE(0, 0, 40, 30), style, COLOUR(colour), 1.0);
        int32_t band = 0, through = 0, unshaded = 0;
        std::string first_wrong;
        for (int16_t y = 0; y < 30; ++y)
            for (int16_t x = 0; x < 40; ++x) {
                // Skips the fill, columns 4 to 35 and rows 4 to 25, so that only the 4 wide band
                // is examined.
                if (x >= 4 && x < 36 && y >= 4 && y < 26)
                    continue;
                ++band;
                const uint32_t p = pixel(on_black, x, y);
                const bool shows_ground = p != pixel(on_green, x, y);
                through += shows_ground;
                unshaded += !is_shade(p);
                // Keeps only the first bad pixel for the message; the counts tell how many there
                // are.
                if ((shows_ground || !is_shade(p)) && first_wrong.empty()) {
                    char text[32];
                    std::snprintf(text, sizeof(text), "%d,%d: %08X", x, y, unsigned(p));
                    first_wrong = text;
                }
            }
        // 1200 - 704 = 496 pixels. This guards the loop itself: if the skipped part were wrong,
        // the zero counts below would prove little.
        EXPECT_EQ(band, 40 * 30 - 32 * 22);
        EXPECT_EQ(through, 0) << indented << " first at " << first_wrong;
        EXPECT_EQ(unshaded, 0) << indented << " first at " << first_wrong;
        // The first and last pixel of the fill have exactly the given colour, so the border ends
        // where the inset of 4 says.
        EXPECT_EQ(pixel(on_black, 4, 4), colour);
        EXPECT_EQ(pixel(on_black, 35, 25), colour);

        // Raised: light along the top and left, dark along the bottom and right; indented,
        // the other way round.
        const int32_t plain = brightness(colour);
        // The sign turns the comparisons round for an indented box, so the same four checks serve
        // both cases.
        const int32_t sign = indented ? -1 : 1;
        EXPECT_GT(sign * (brightness(pixel(on_black, 0, 15)) - plain), 0) << indented;
        EXPECT_GT(sign * (brightness(pixel(on_black, 20, 0)) - plain), 0) << indented;
        EXPECT_LT(sign * (brightness(pixel(on_black, 39, 15)) - plain), 0) << indented;
        EXPECT_LT(sign * (brightness(pixel(on_black, 20, 29)) - plain), 0) << indented;
        // Black would pass as a shade with i = 0 and also as darker than the colour, so it is
        // ruled out here.
        EXPECT_NE(pixel(on_black, 20, 29), 0xFF000000u) << indented;
    }
}

TEST_F(BoxStyles, PatternsWithoutBorderOrFill)
{
    IMAGE image;
    const uint32_t ground = 0xFF00FF00u;
    image.create(20, 20, COLOUR(ground));
    // Without border and fill only the grid is painted, and the ground must stay visible between
    // the lines. The pixels checked lie on column 0, column 8 and row 16, with (3, 3) between
    // lines.
    const BOX_STYLE_FLAGS grid(BOX_STYLE_FLAGS::no_border | BOX_STYLE_FLAGS::transparent | BOX_STYLE_FLAGS::gridded);
    draw_box(image, RECTANGLE(0, 0, 20, 20), grid, COLOUR(0xFF001040u), 1.0);
    EXPECT_EQ(pixel(image, 0, 0), 0xFF102060u);
    EXPECT_EQ(pixel(image, 8, 3), 0xFF102060u);
    EXPECT_EQ(pixel(image, 3, 16), 0xFF102060u);
    EXPECT_EQ(pixel(image, 3, 3), ground);

    // Another colour grids in its own lighter shade.
    image.create(20, 20, COLOUR(ground));
    // This colour differs from the one before by a single step of blue, yet its grid is worked out
    // by lightness, while 0xFF001040 has a grid colour of its own.
    draw_box(image, RECTANGLE(0, 0, 20, 20), grid, COLOUR(0xFF001041u), 1.0);
    EXPECT_EQ(pixel(image, 0, 0), COLOUR::adjust_lightness(COLOUR(0xFF001041u), 25, false).get_value());

    // Light lines every third row, in the colour made darker.
    image.create(20, 20, COLOUR(ground));
    draw_box(image, RECTANGLE(0, 0, 20, 20),
             BOX_STYLE_FLAGS(BOX_STYLE_FLAGS::no_border | BOX_STYLE_FLAGS::transparent | BOX_STYLE_FLAGS::textured_light),
             COLOUR(0xFF8080C0u), 1.0);
    // The lines are 3 darker than the colour given. Rows 0 and 3 carry them and row 1 keeps the
    // ground.
    const uint32_t line = COLOUR::adjust_lightness(COLOUR(0xFF8080C0u), -3, false).get_value();
    EXPECT_EQ(pixel(image, 5, 0), line);
    EXPECT_EQ(pixel(image, 5, 1), ground);
    EXPECT_EQ(pixel(image, 5, 3), line);
}

TEST_F(BoxStyles, OpacityGivesTheAlphaAndIsClamped)
{
    const struct
    {
        uint32_t style;
        double opacity;
        // The ground is black and the box white, so each colour channel shows directly how much of
        // the box was laid over it. The tinted row is given 0.5 and still comes out at 0.98: that
        // style uses its own opacity.
        uint32_t inside;
    } cases[] = {
        // 0.98 x 255 = 249.9, taken as 249: white over opaque black at 249 gives 248
        // (and the alpha byte 254).
        {BOX_STYLE_FLAGS::tinted, 0.5, 0xFEF8F8F8u},
        {0, 1.0, 0xFFFFFFFFu},
        // Past 1 the alpha would wrap to 254.
        {0, 2.0, 0xFFFFFFFFu},
        {0, -1.0, 0xFE000000u},
    };
    for (const auto &c : cases) {
        IMAGE image;
        image.create(10, 10, COLOUR(0xFF000000u));
        draw_box(image, RECTANGLE(0, 0, 10, 10), BOX_STYLE_FLAGS(c.style | BOX_STYLE_FLAGS::no_border),
                 COLOUR(0xFFFFFFFFu), c.opacity);
        EXPECT_EQ(pixel(image, 5, 5), c.inside) << c.opacity;
    }
}

TEST_F(BoxStyles, DividersNarrowByAPixelEveryThreeRows)
{
    for (const bool up : {false, true}) {
        IMAGE image;
        image.create(20, 10, COLOUR(0xFFFFFFFFu));
        draw_box(image, RECTANGLE(0, 0, 20, 10),
                 BOX_STYLE_FLAGS(up ? BOX_STYLE_FLAGS::up_divider : BOX_STYLE_FLAGS::down_divider), COLOUR(0xFF3060A0u),
                 1.0);
        // The narrowing is n / 3 in whole numbers, counted from the wide edge. At n = 9 it is 3,
        // so the sides stand at columns 3 and 16.
        const int16_t narrowing[10] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
        for (int16_t n = 0; n < 10; ++n) {
            // An up divider is the down divider turned over: its wide edge is the bottom row, so n
            // = 0 reads row 9.
            const int16_t row = up ? int16_t(9 - n) : n;
            const int16_t g = narrowing[n];
            // At the wide edge the side is on column 0 and there is no pixel to its left to check.
            if (g > 0) {
                EXPECT_EQ(pixel(image, int16_t(g - 1), row), 0xFFFFFFFFu) << up << " " << n;
            }
            EXPECT_EQ(pixel(image, g, row), 0xFF000000u) << up << " " << n;
            EXPECT_EQ(pixel(image, int16_t(19 - g), row), 0xFF000000u) << up << " " << n;
            // Between the sides the body is darkened; the closing row is all black.
            EXPECT_EQ(pixel(image, 10, row), n == 9 ? 0xFF000000u : 0xFF7F7F7Fu) << up << " " << n;
        }
    }

    // Detached: a black wide edge over a darkened body without sides.
    IMAGE image;
    image.create(20, 10, COLOUR(0xFFFFFFFFu));
    draw_box(image, RECTANGLE(0, 0, 20, 10), BOX_STYLE_FLAGS(BOX_STYLE_FLAGS::down_divider | BOX_STYLE_FLAGS::detached),
             COLOUR(0xFF3060A0u), 1.0);
    EXPECT_EQ(pixel(image, 0, 0), 0xFF000000u);
    // Column 3 is where a side would stand in the last row. Detached, it shows the darkened body,
    // white halved to 0x7F, and column 2 beside it is untouched.
    EXPECT_EQ(pixel(image, 3, 9), 0xFF7F7F7Fu);
    EXPECT_EQ(pixel(image, 2, 9), 0xFFFFFFFFu);
}

TEST_F(BoxStyles, GrassIsScatteredAgainOnlyForANewSize)
{
    IMAGE image;
    image.create(40, 30, COLOUR(0xFFFFFFFFu));
    const BOX_STYLE_FLAGS grassy(BOX_STYLE_FLAGS::grassy | BOX_STYLE_FLAGS::no_border);
    draw_box(image, RECTANGLE(0, 0, 40, 30), grassy, COLOUR(0xFF3060A0u), 1.0);
    // The count is read after the first draw and compared only with itself, so textures built by
    // earlier tests do not matter.
    const int32_t builds = get_grass_texture_builds();
    // The authored grass is opaque green.
    const uint32_t grass = pixel(image, 20, 15);
    EXPECT_EQ(grass >> 24, 0xFFu);
    EXPECT_GT((grass >> 8) & 0xFF, (grass >> 16) & 0xFF);

    // The box is moved but keeps its size, so the texture is used again. It now reaches past the
    // image's edge, which must not count as another size either.
    draw_box(image, RECTANGLE(2, 2, 40, 30), grassy, COLOUR(0xFF3060A0u), 1.0);
    EXPECT_EQ(get_grass_texture_builds(), builds);
    // Ten pixels less in width are enough for a new texture, and exactly one is built.
    draw_box(image, RECTANGLE(0, 0, 30, 30), grassy, COLOUR(0xFF3060A0u), 1.0);
    EXPECT_EQ(get_grass_texture_builds(), builds + 1);
}

TEST_F(BoxStyles, ASheetOfBoxesToLookAt)
{
    IMAGE sheet;
    sheet.create(400, 120, COLOUR(0xFFE0E0E0u));
    // The loop below counts to 8 by itself, so a style added here is not drawn until that number
    // is raised too.
    const uint32_t styles[] = {0,
                               BOX_STYLE_FLAGS::indented,
                               BOX_STYLE_FLAGS::outlined | BOX_STYLE_FLAGS::thick_border,
                               BOX_STYLE_FLAGS::thin_border | BOX_STYLE_FLAGS::textured_light,
                               BOX_STYLE_FLAGS::right_border | BOX_STYLE_FLAGS::gridded,
                               BOX_STYLE_FLAGS::grassy,
                               BOX_STYLE_FLAGS::up_divider,
                               BOX_STYLE_FLAGS::down_divider | BOX_STYLE_FLAGS::detached};
    // Four boxes to a row, 96 apart across and 55 down; at 86 by 45 this leaves 10 between them.
    // Box 5 lands at (106, 65). Box 4, the gridded one, gets the colour that has its own grid
    // shade.
    for (int16_t i = 0; i < 8; ++i)
        draw_box(sheet, RECTANGLE(int16_t(10 + (i % 4) * 96), int16_t(10 + (i / 4) * 55), 86, 45),
                 BOX_STYLE_FLAGS(styles[i]), COLOUR(i == 4 ? 0xFF001040u : 0xFF5070A0u), 1.0);
    // Only the writing is checked; the look of the boxes is left to whoever opens the picture.
    EXPECT_TRUE(write_png(home.path / "boxes.png", sheet));
}
