// The skin's pictures drawn into any rectangle: the form a name offers is found from the
// pieces the skin has, ends are placed unscaled and middles tiled.
#include "widgets/composite_image.h"

#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"

#include "foundation/file_fixture.h"
#include "foundation/typed_value.h"
#include "image_pixels.h"
#include "platform/control.h"
#include "platform/image.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// A fixture picture holds its width, height and colour as text: "3 4 FFFF0000".
bool read_plain_picture(IMAGE &image, const FOLDER &folder, const FILE_NAME &name, uint32_t, const PROPERTY_LIST &)
{
    const fs::path path(folder.build_path(name, FILE_TYPE(".png")).get_text());
    std::ifstream in(path, std::ios::binary);
    int w = 0, h = 0;
    std::string colour;
    if (!(in >> w >> h >> colour))
        return false;
    image.create(int16_t(w), int16_t(h), COLOUR(uint32_t(std::stoul(colour, nullptr, 16))));
    return true;
}

class PIECES_CONTROL : public CONTROL
{
public:
    PIECES_CONTROL() : CONTROL("Composite Test") {}
    bool run_step() override { return false; }
};

constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t red = 0xFFFF0000u;
constexpr uint32_t blue = 0xFF0000FFu;
constexpr uint32_t grey = 0xFFC8C8C8u;


class CompositeImages : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        config.emplace("XDG_CONFIG_HOME", (root / "config").string());
        runtime.emplace("XDG_RUNTIME_DIR", root.string());
        control = std::make_unique<PIECES_CONTROL>();
        const fs::path graphics = program / "data" / "graphics";
        write_file(graphics / "bar_left.png", "3 4 FFFF0000");
        write_file(graphics / "bar_middle.png", "2 4 FF00FF00");
        write_file(graphics / "bar_right.png", "3 4 FF0000FF");
        // Two of a bar's pieces and the single picture.
        write_file(graphics / "half_left.png", "3 4 FFFF0000");
        write_file(graphics / "half_middle.png", "2 4 FF00FF00");
        write_file(graphics / "half.png", "5 6 FF0000FF");
        write_file(graphics / "column_top.png", "4 2 FFFF0000");
        write_file(graphics / "column_middle.png", "4 1 FF00FF00");
        write_file(graphics / "column_bottom.png", "4 3 FF0000FF");
        const char *rows[] = {"top", "middle", "bottom"};
        const char *columns[] = {"left", "middle", "right"};
        for (int32_t r = 0; r < 3; ++r)
            for (int32_t c = 0; c < 3; ++c)
                write_file(graphics / ("frame_" + std::string(rows[r]) + "_" + columns[c] + ".png"),
                           std::to_string(c == 1 ? 1 : 2) + " " + std::to_string(r == 1 ? 1 : 2 + r) +
                               (r == 1 && c == 1 ? " FF00FF00" : " FFFF0000"));
        write_file(graphics / "styled.xml",
                   "<properties><integer id=\"mode\" value=\"1\"/><string id=\"styl\" value=\"thin_border\"/>"
                   "<colour id=\"colr\" red=\"0\" green=\"0\" blue=\"255\"/></properties>");
        write_file(graphics / "faint.png", "2 2 FFC8C8C8");
        write_file(graphics / "faint.xml", "<properties><real id=\"tran\" value=\"0.5\"/></properties>");
        write_file(graphics / "loud.png", "2 2 FFC8C8C8");
        write_file(graphics / "loud.xml", "<properties><real id=\"tran\" value=\"2.0\"/></properties>");
        set_picture_reader(read_plain_picture);
        scan_base_folders();
        target.create(20, 12, COLOUR(white));
    }
    void TearDown() override
    {
        clear_resources();
        set_picture_reader(nullptr);
        control.reset();
        close_single_instance_mutex();
        runtime.reset();
        config.reset();
        FILE_FIXTURE::TearDown();
    }

    // The colours of one row or one column of the target, as a text of letters.
    std::string row(int16_t y, int16_t from, int16_t to)
    {
        std::string seen;
        for (int16_t x = from; x <= to; ++x)
            seen += letter(pixel_at(target, x, y));
        return seen;
    }
    std::string column(int16_t x, int16_t from, int16_t to)
    {
        std::string seen;
        for (int16_t y = from; y <= to; ++y)
            seen += letter(pixel_at(target, x, y));
        return seen;
    }
    // By its strong channels: a blended piece may come out a level darker.
    static char letter(uint32_t pixel)
    {
        const bool r = ((pixel >> 16) & 0xFF) > 0xF0, g = ((pixel >> 8) & 0xFF) > 0xF0, b = (pixel & 0xFF) > 0xF0;
        const int32_t strong = int32_t(r) + int32_t(g) + int32_t(b);
        if (strong == 3)
            return '.';
        if (strong != 1)
            return '?';
        return r ? 'r' : g ? 'g' : 'b';
    }

    std::optional<SCOPED_VARIABLE> config, runtime;
    std::unique_ptr<PIECES_CONTROL> control;
    IMAGE target;
};

} // namespace

TEST_F(CompositeImages, TheSkinsPiecesChooseTheForm)
{
    const struct
    {
        const char *name;
        int32_t mode;
        int32_t pieces;
        int16_t preferred_width;
        int16_t preferred_height;
    } cases[] = {
        {"bar", COMPOSITE_IMAGE::horizontal_bar, 3, 8, 4},
        // A row test that fails part-way leaves none of its pieces behind.
        {"half", COMPOSITE_IMAGE::single_picture, 1, 5, 6},
        {"column", COMPOSITE_IMAGE::vertical_bar, 3, 4, 6},
        // A frame's preferred size is its largest piece, not a sum.
        {"frame", COMPOSITE_IMAGE::nine_pieces, 9, 2, 4},
        {"styled", COMPOSITE_IMAGE::box, 0, 0, 0},
        {"missing", COMPOSITE_IMAGE::nothing, 0, 0, 0},
    };
    for (const auto &c : cases) {
        COMPOSITE_IMAGE image;
        image.load(RAW_STRING(c.name));
        EXPECT_EQ(image.mode, c.mode) << c.name;
        EXPECT_EQ(image.count_pieces(), c.pieces) << c.name;
        EXPECT_EQ(image.preferred_width(), c.preferred_width) << c.name;
        EXPECT_EQ(image.preferred_height(), c.preferred_height) << c.name;
    }
}

TEST_F(CompositeImages, ABarKeepsItsEndsAndTilesItsMiddle)
{
    COMPOSITE_IMAGE image;
    image.load(RAW_STRING("bar"));
    image.draw(target, RECTANGLE(1, 1, 15, 4));
    EXPECT_EQ(row(2, 0, 16), ".rrrgggggggggbbb.");
    EXPECT_EQ(row(5, 0, 16), std::string(17, '.'));
    // Narrower than its ends: they overlap and no middle is drawn.
    target.create(20, 12, COLOUR(white));
    image.draw(target, RECTANGLE(0, 0, 5, 4));
    EXPECT_EQ(row(0, 0, 5), "rrbbb.");
    // Nothing at all into an empty rectangle.
    target.create(20, 12, COLOUR(white));
    image.draw(target, RECTANGLE(0, 0, 0, 4));
    EXPECT_EQ(row(0, 0, 5), "......");
}

TEST_F(CompositeImages, AColumnsBottomLeavesTheLastRowAsItWas)
{
    COMPOSITE_IMAGE image;
    image.load(RAW_STRING("column"));
    image.draw(target, RECTANGLE(2, 0, 4, 10));
    // Top 2 rows, the middle tiled over rows 2 to 6, the bottom over it from row 10 - 3 - 1.
    EXPECT_EQ(column(3, 0, 10), "rrggggbbb..");
}

TEST_F(CompositeImages, AFrameTilesItsSidesAndCentre)
{
    COMPOSITE_IMAGE image;
    image.load(RAW_STRING("frame"));
    image.draw(target, RECTANGLE(0, 0, 8, 10));
    EXPECT_EQ(row(5, 0, 8), "rrggggrr.");
    EXPECT_EQ(column(4, 0, 10), "rrggggrrrr.");
}

TEST_F(CompositeImages, ADescriptionWithoutPicturesGivesAStyledBox)
{
    COMPOSITE_IMAGE image;
    image.load(RAW_STRING("styled"));
    ASSERT_EQ(image.mode, COMPOSITE_IMAGE::box);
    EXPECT_EQ(image.box_style.get_value(), uint32_t(BOX_STYLE_FLAGS::thin_border));
    TYPED_VALUE kept;
    EXPECT_TRUE(image.get_property(code("styl"), kept));
    image.draw(target, RECTANGLE(0, 0, 12, 12));
    // Inside the thin border the box is filled with its colour.
    EXPECT_EQ(pixel_at(target, 6, 6), blue);
}

TEST_F(CompositeImages, OpacityIsHeldToZeroToOne)
{
    auto drawn_over_black = [this](COMPOSITE_IMAGE &image) {
        target.create(4, 4, COLOUR(0xFF000000u));
        image.draw(target, RECTANGLE(0, 0, 2, 2));
        return pixel_at(target, 0, 0);
    };
    auto reference = [](uint8_t alpha) {
        IMAGE piece, ground;
        piece.create(2, 2, COLOUR(grey));
        ground.create(2, 2, COLOUR(0xFF000000u));
        ground.draw_image(0, 0, piece, draw_modes::blend, alpha);
        return pixel_at(ground, 0, 0);
    };
    ASSERT_NE(reference(127), reference(128));

    COMPOSITE_IMAGE faint, loud;
    faint.load(RAW_STRING("faint"));
    loud.load(RAW_STRING("loud"));
    EXPECT_EQ(faint.opacity, 0.5);
    EXPECT_EQ(drawn_over_black(faint), reference(127));
    // 2.0 would give an alpha of 510, 254 in a byte.
    EXPECT_EQ(loud.opacity, 1.0);
    EXPECT_EQ(drawn_over_black(loud), reference(255));

    // The same through the look's key, and the cached copy is drawn at the same alpha.
    faint.set_property(code("btrn"), TYPED_VALUE::construct_double(-3.0));
    EXPECT_EQ(faint.opacity, 0.0);
    EXPECT_EQ(drawn_over_black(faint), 0xFF000000u);
    faint.set_property(code("btrn"), TYPED_VALUE::construct_double(0.5));
    faint.set_cached(true);
    EXPECT_EQ(drawn_over_black(faint), reference(127));
    EXPECT_TRUE(faint.has_cache());
}

TEST_F(CompositeImages, RecolouringLeavesTheSharedPiecesAlone)
{
    COMPOSITE_IMAGE first, second;
    first.load(RAW_STRING("bar"));
    second.load(RAW_STRING("bar"));
    first.recolour(COLOUR(0xFF808080u), 1);
    first.draw(target, RECTANGLE(0, 0, 8, 4));
    const uint32_t recoloured = pixel_at(target, 0, 0);
    EXPECT_NE(recoloured, red);
    second.draw(target, RECTANGLE(0, 5, 8, 4));
    EXPECT_EQ(pixel_at(target, 0, 5), red);
}

TEST_F(CompositeImages, ABoxTheSkinDescribedGoesWithTheSkin)
{
    STATE_IMAGE_SET described(RAW_STRING("styled"), false, false, false);
    STATE_IMAGE_SET coded(BOX_STYLE_FLAGS::thin_border, 0, 0, 0);
    ASSERT_EQ(described.image_for(WIDGET_FLAGS::enabled).mode, COMPOSITE_IMAGE::box);
    described.unload();
    coded.unload();
    // Another skin without the description: the box is not kept, the coded one is.
    clear_resources();
    EXPECT_EQ(described.image_for(WIDGET_FLAGS::enabled).mode, COMPOSITE_IMAGE::nothing);
    EXPECT_EQ(coded.image_for(WIDGET_FLAGS::enabled).mode, COMPOSITE_IMAGE::box);
}
