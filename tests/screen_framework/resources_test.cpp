// The resource registry over fixture folders: the game data folder "bin/data" beside the
// program, the framework data folder "a/qvos/data" above it, skins inside both.
#include "screen_framework/resources.h"

#include "foundation/property_list.h"
#include "foundation/symbol.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/jpeg_importer.h"
#include "platform/own_picture_formats.h"
#include "platform/preferences.h"
#include "report_capture.h"
#include "resource_fixture.h"
#include "screen_framework/resource_proxy.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// What the picture reader was asked for: the file it read (below the fixture's root),
// the mode and the size options.
struct PICTURE_READ
{
    std::string file;
    uint32_t mode;
    int32_t width;
    int32_t height;
};

std::vector<PICTURE_READ> picture_reads;

// Reads a fixture picture: the first of the importers' types that exists, holding its
// width and height as text ("bad" reads as no picture). The image is one pixel of the
// file's size wide when a width is asked for, so that two sizes tell apart.
bool read_fixture_picture(IMAGE &image, const FOLDER &folder, const FILE_NAME &name, uint32_t mode,
                          const PROPERTY_LIST &options)
{
    for (const char *type : {".png", ".rgn", ".jpg", ".gif", ".pcx", ".wbm"}) {
        const fs::path path(folder.build_path(name, FILE_TYPE(type)).get_text());
        if (!fs::is_regular_file(path))
            continue;
        const int32_t width = options.has_property(code("widt")) ? options.get_value(code("widt")).get_long() : -1;
        const int32_t height = options.has_property(code("heig")) ? options.get_value(code("heig")).get_long() : -1;
        std::ifstream in(path, std::ios::binary);
        const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        picture_reads.push_back({path.filename().string() + " " + contents, mode, width, height});
        int w = 0;
        int h = 0;
        if (std::sscanf(contents.c_str(), "%d %d", &w, &h) != 2)
            return false;
        image.create(static_cast<int16_t>(width > 0 ? width : w), static_cast<int16_t>(height > 0 ? height : h),
                     COLOUR(0xFF000000u));
        return true;
    }
    return false;
}

class Resources : public RESOURCE_FIXTURE
{
protected:
    void SetUp() override
    {
        RESOURCE_FIXTURE::SetUp();
        picture_reads.clear();
        set_picture_reader(read_fixture_picture);
    }
    void TearDown() override
    {
        clear_resources();
        set_picture_reader(nullptr);
        RESOURCE_FIXTURE::TearDown();
    }

    // The text of that name as the registry gives it; "(none)" when there is none.
    static std::string text(const char *name)
    {
        TEXT_RESOURCE_IMP *resource = get_text(RAW_STRING(name));
        if (!resource)
            return "(none)";
        const char *bytes = nullptr;
        int32_t size = 0;
        resource->get_data(bytes, size);
        std::string result(bytes ? bytes : "", static_cast<size_t>(size));
        resource->release();
        return result;
    }

    static bool registered(const char *name)
    {
        SYMBOL symbol;
        return SYMBOL::find_symbol(RAW_STRING(name), symbol) && symbol.has_property(code(".xml"));
    }

    static TEXT_PROXY *proxy_of(const char *name)
    {
        SYMBOL symbol;
        if (!SYMBOL::find_symbol(RAW_STRING(name), symbol))
            return nullptr;
        return static_cast<TEXT_PROXY *>(symbol.get_property(code(".xml")).get_pointer());
    }

};

} // namespace

// The skin manager's order: the skin in the framework and then the game data folder, then
// the game data folder, then the framework data folder. The first file of a name wins.
TEST_F(Resources, NamesAreFoundInTheOrderOfScanning)
{
    write_file(framework_data / "skins" / "retro" / "screens" / "club.xml", "<skin-club/>");
    write_file(game_data / "skins" / "retro" / "screens" / "club.xml", "<game-skin-club/>");
    write_file(game_data / "skins" / "retro" / "screens" / "news.xml", "<game-skin-news/>");
    write_file(game_data / "screens" / "club.xml", "<base-club/>");
    write_file(game_data / "screens" / "deep" / "er" / "table.xml", "<table/>");
    write_file(game_data / "top.xml", "<top/>");
    write_file(framework_data / "screens" / "news.xml", "<framework-news/>");
    write_file(framework_data / "panels" / "bar.xml", "<framework-bar/>");
    // Not a text: another type, and the configuration of its folder.
    write_file(game_data / "screens" / "notes.txt", "notes");
    write_file(game_data / "screens" / "Config.XML", "<record/>");

    scan_skin_folders(RAW_STRING("retro"));
    scan_base_folders();
    EXPECT_EQ(text("screens/club"), "<skin-club/>");
    EXPECT_EQ(text("screens/news"), "<game-skin-news/>");
    EXPECT_EQ(text("screens/deep/er/table"), "<table/>");
    EXPECT_EQ(text("top"), "<top/>");
    EXPECT_EQ(text("panels/bar"), "<framework-bar/>");
    EXPECT_EQ(text("screens/notes"), "(none)");
    EXPECT_EQ(text("screens/Config"), "(none)");
    EXPECT_EQ(text("screens/absent"), "(none)");
    // The base scan also goes through the skins folder below it, under its own names.
    EXPECT_EQ(text("skins/retro/screens/news"), "<game-skin-news/>");

    // A skin without a folder adds nothing, not the folder above it.
    clear_resources();
    scan_skin_folders(RAW_STRING("missing"));
    EXPECT_FALSE(registered("screens/news"));
    EXPECT_FALSE(registered("skins/retro/screens/news"));

    // Cleared, every name is gone.
    scan_base_folders();
    EXPECT_TRUE(registered("screens/club"));
    clear_resources();
    EXPECT_FALSE(registered("screens/club"));
    EXPECT_EQ(text("screens/club"), "(none)");
    EXPECT_TRUE(get_captured_reports().empty());
}

// With no framework data folder the game data folder serves for both, scanned once: its
// broken settings are reported once.
TEST_F(Resources, OneDataFolderIsScannedOnce)
{
    fs::remove_all(root / "a" / "qvos");
    write_file(game_data / "screens" / "club.xml", "<club/>");
    write_file(game_data / "config.xml", "<record>");
    scan_base_folders();
    EXPECT_EQ(text("screens/club"), "<club/>");
    EXPECT_EQ(get_captured_reports().size(), 1u);
}

TEST_F(Resources, FolderSettingsHoldForTheFolderAndBelow)
{
    write_file(game_data / "hidden" / "config.xml", "<record><true id=\"dscn\"/></record>");
    write_file(game_data / "hidden" / "a.xml", "<a/>");
    write_file(game_data / "hidden" / "below" / "b.xml", "<b/>");
    write_file(game_data / "flat" / "config.xml", "<record drec=\"1\"/>");
    write_file(game_data / "flat" / "c.xml", "<c/>");
    write_file(game_data / "flat" / "below" / "d.xml", "<d/>");
    write_file(game_data / "lazy" / "config.xml", "<record dpre=\"yes\"/>");
    write_file(game_data / "lazy" / "e.xml", "<e/>");
    // Inherited, and set back by a folder's own settings.
    write_file(game_data / "lazy" / "below" / "f.xml", "<f/>");
    write_file(game_data / "lazy" / "eager" / "config.xml", "<record><false id=\"dpre\"/></record>");
    write_file(game_data / "lazy" / "eager" / "g.xml", "<g/>");
    // A settings file that does not parse is reported and leaves the inherited settings.
    write_file(game_data / "lazy" / "broken" / "config.xml", "<record dpre=\"0\">");
    write_file(game_data / "lazy" / "broken" / "h.xml", "<h/>");
    write_file(game_data / "plain.xml", "<plain/>");
    scan_base_folders();

    EXPECT_FALSE(registered("hidden/a"));
    EXPECT_FALSE(registered("hidden/below/b"));
    EXPECT_TRUE(registered("flat/c"));
    EXPECT_FALSE(registered("flat/below/d"));
    const struct
    {
        const char *name;
        bool kept;
    } cases[] = {
        {"plain", true}, {"lazy/e", false}, {"lazy/below/f", false}, {"lazy/eager/g", true}, {"lazy/broken/h", false},
    };
    for (const auto &c : cases) {
        ASSERT_NE(proxy_of(c.name), nullptr) << c.name;
        EXPECT_EQ(proxy_of(c.name)->is_kept(), c.kept) << c.name;
        // A preloaded text is not held as text: the parsed layout is what stays.
        EXPECT_EQ(proxy_of(c.name)->get_loaded(), nullptr) << c.name;
    }
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].body, "no element found at line 1 of config.xml\n\n");
}

// A text that is not kept is freed as its last user lets go and read again on the next
// request; a kept one stays loaded. A holder keeps its text past a clear.
TEST_F(Resources, TextsAreSharedAndDroppedWithTheirLastUser)
{
    write_file(game_data / "kept.xml", "<old/>");
    write_file(game_data / "lazy" / "config.xml", "<record dpre=\"1\"/>");
    write_file(game_data / "lazy" / "text.xml", "<old/>");
    scan_base_folders();

    TEXT_RESOURCE_IMP *first = get_text(RAW_STRING("lazy/text"));
    ASSERT_NE(first, nullptr);
    TEXT_RESOURCE_IMP *second = get_text(RAW_STRING("lazy/text"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->get_reference_count(), 3);
    second->release();
    first->release();
    EXPECT_EQ(proxy_of("lazy/text")->get_loaded(), nullptr);

    EXPECT_EQ(text("kept"), "<old/>");
    EXPECT_NE(proxy_of("kept")->get_loaded(), nullptr);
    write_file(game_data / "kept.xml", "<new/>");
    write_file(game_data / "lazy" / "text.xml", "<new/>");
    EXPECT_EQ(text("kept"), "<old/>");
    EXPECT_EQ(text("lazy/text"), "<new/>");

    TEXT_RESOURCE_IMP *held = get_text(RAW_STRING("kept"));
    ASSERT_NE(held, nullptr);
    clear_resources();
    EXPECT_EQ(held->proxy, nullptr);
    EXPECT_EQ(held->get_reference_count(), 1);
    held->release();
}

TEST_F(Resources, CachedXmlPreference)
{
    // Not preloaded: a preloaded text is parsed as a layout, which reads the preference.
    write_file(game_data / "config.xml", "<record><true id=\"dpre\"/></record>");
    write_file(game_data / "screen.xml", "<one/>");
    scan_base_folders();
    RAW_STRING value;
    EXPECT_FALSE(read_preference(RAW_STRING("Resources"), RAW_STRING("cached xml"), value));
    EXPECT_TRUE(is_xml_caching_on());
    ASSERT_TRUE(read_preference(RAW_STRING("Resources"), RAW_STRING("cached xml"), value));
    EXPECT_EQ(text_of(value), "1");

    // Off: every request reads the file.
    ASSERT_TRUE(write_preference(RAW_STRING("Resources"), RAW_STRING("cached xml"), RAW_STRING("0")));
    EXPECT_TRUE(is_xml_caching_on()); // read once a run
    forget_xml_caching_state();
    EXPECT_FALSE(is_xml_caching_on());
    EXPECT_EQ(text("screen"), "<one/>");
    write_file(game_data / "screen.xml", "<two/>");
    EXPECT_EQ(text("screen"), "<two/>");
}

TEST_F(Resources, PropertyTextsAreReadOnceAndKept)
{
    write_file(game_data / "skin.xml", "<record colr=\"red\"><integer id=\"size\" value=\"12\"/></record>");
    write_file(game_data / "empty.xml", "");
    write_file(game_data / "broken.xml", "<record a=\"1\"><b>");
    scan_base_folders();

    PROPERTY_LIST list(code("old "), TYPED_VALUE::construct_long(1));
    read_properties(RAW_STRING("skin"), list);
    EXPECT_EQ(list.get_count(), 2);
    EXPECT_EQ(text_of(list.get_value(code("colr")).get_string()), "red");
    EXPECT_EQ(text_of(list.get_value(code("size")).get_string()), "12");
    write_file(game_data / "skin.xml", "<record/>");
    PROPERTY_LIST again;
    read_properties(RAW_STRING("skin"), again);
    EXPECT_TRUE(again.equals(list));

    // An empty text: size 0, an empty list, kept; the scan named it in a warning.
    const std::string empty_named = "The file " + (game_data / "empty.xml").string() + " is empty.";
    EXPECT_EQ(count_captured_reports(empty_named.c_str()), 1);
    TEXT_RESOURCE_IMP *empty = get_text(RAW_STRING("empty"));
    ASSERT_NE(empty, nullptr);
    const char *bytes = "x";
    int32_t size = -1;
    empty->get_data(bytes, size);
    EXPECT_EQ(size, 0);
    empty->release();
    read_properties(RAW_STRING("empty"), list);
    EXPECT_EQ(list.get_count(), 0);
    write_file(game_data / "empty.xml", "<record x=\"1\"/>");
    read_properties(RAW_STRING("empty"), list);
    EXPECT_EQ(list.get_count(), 0);

    // A document that does not parse gives what was read before the error, named after
    // the resource in the warning.
    read_properties(RAW_STRING("broken"), list);
    EXPECT_EQ(text_of(list.get_value(code("a   ")).get_string()), "1");
    // The scan parsed it as a layout first, with the same report; the empty text was
    // not named again.
    ASSERT_EQ(get_captured_reports().size(), 3u);
    EXPECT_EQ(get_captured_reports()[0].body, "no element found at line 1 of broken\n\n");
    EXPECT_EQ(get_captured_reports()[1].body, empty_named);
    EXPECT_EQ(get_captured_reports()[2].body, "no element found at line 1 of broken\n\n");

    // No text of the name: the list is left as it is.
    read_properties(RAW_STRING("absent"), list);
    EXPECT_EQ(text_of(list.get_value(code("a   ")).get_string()), "1");
}

TEST_F(Resources, TextsAboveTheLimitGiveNoResource)
{
    write_file(game_data / "large.xml", std::string(TEXT_PROXY::max_text_size + 1, ' '));
    write_file(game_data / "limit.xml", std::string(TEXT_PROXY::max_text_size, ' '));
    write_file(game_data / "config.xml", "<record dpre=\"1\"/>");
    scan_base_folders();
    EXPECT_EQ(text("large"), "(none)");
    EXPECT_EQ(text("limit").size(), static_cast<size_t>(TEXT_PROXY::max_text_size));
}

// A picture's size as the registry gives it, and the reads it took; "(none)" without one.
std::string picture(const char *name, int16_t width = -1, int16_t height = -1, int32_t mode = 0)
{
    PICTURE_RESOURCE_IMP *resource = get_picture(RAW_STRING(name), width, height, mode);
    if (!resource)
        return "(none)";
    const std::string size =
        std::to_string(resource->get_image()->get_width()) + "x" + std::to_string(resource->get_image()->get_height());
    resource->release();
    return size;
}

TEST_F(Resources, PicturesAreFoundByNameBelowGraphics)
{
    write_file(framework_data / "skins" / "retro" / "graphics" / "boxes" / "plain.png", "1 1");
    write_file(game_data / "graphics" / "boxes" / "plain.png", "2 2");
    write_file(game_data / "graphics" / "boxes" / "only.gif", "3 3");
    // Two files of one name register one picture; the reader picks the file.
    write_file(game_data / "graphics" / "twice" / "plain.gif", "4 4");
    write_file(game_data / "graphics" / "twice" / "plain.png", "5 5");
    write_file(game_data / "graphics" / "kinds" / "a.bmp", "6 6");
    write_file(game_data / "graphics" / "kinds" / "b.JPG", "7 7");
    write_file(game_data / "graphics" / "kinds" / "c.txt", "8 8");

    scan_skin_folders(RAW_STRING("retro"));
    scan_base_folders();
    // Preloaded at the scan, each in the mode of a registered picture and at its own size.
    ASSERT_FALSE(picture_reads.empty());
    for (const PICTURE_READ &read : picture_reads) {
        EXPECT_EQ(read.mode, 1u) << read.file;
        EXPECT_EQ(read.width, -1) << read.file;
    }

    EXPECT_EQ(picture("boxes/plain", -1, -1, 1), "1x1");
    EXPECT_EQ(picture("boxes/only", -1, -1, 1), "3x3");
    EXPECT_EQ(picture("twice/plain", -1, -1, 1), "5x5");
    EXPECT_TRUE(has_picture(RAW_STRING("graphics/kinds/a")));
    EXPECT_TRUE(has_picture(RAW_STRING("graphics/kinds/b")));
    EXPECT_FALSE(has_picture(RAW_STRING("graphics/kinds/c")));
    EXPECT_FALSE(has_picture(RAW_STRING("kinds/a")));
    EXPECT_TRUE(has_picture(RAW_STRING("graphics/kinds")));
    EXPECT_EQ(picture("boxes/absent"), "(none)");

    // A picture the reader cannot read gives none, and is tried again on the next request.
    write_file(game_data / "graphics" / "kinds" / "a.png", "bad");
    EXPECT_EQ(picture("kinds/a"), "(none)");
    write_file(game_data / "graphics" / "kinds" / "a.png", "9 9");
    EXPECT_EQ(picture("kinds/a"), "9x9");
}

// A name that is a folder of pictures gives one of them, drawn anew on every request.
TEST_F(Resources, AFolderOfPicturesGivesOneOfThem)
{
    for (const char *name : {"a", "b", "c"})
        write_file(game_data / "graphics" / "backgrounds" / (std::string(name) + ".png"),
                   std::string(name) == "a" ? "1 1" : std::string(name) == "b" ? "2 2" : "3 3");
    write_file(game_data / "graphics" / "single" / "one.png", "4 4");
    scan_base_folders();
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i)
        seen.insert(picture("backgrounds", -1, -1, 1));
    EXPECT_EQ(seen, (std::set<std::string>{"1x1", "2x2", "3x3"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(picture("single", -1, -1, 1), "4x4");
}

TEST_F(Resources, ARequestOfAnotherModeOrSizeReadsThePictureAgain)
{
    write_file(game_data / "graphics" / "face.png", "10 20");
    scan_base_folders();
    ASSERT_EQ(picture_reads.size(), 1u);

    // Registered with mode 1, asked with mode 0: read again, then kept.
    EXPECT_EQ(picture("face", -1, -1, 0), "10x20");
    EXPECT_EQ(picture("face", -1, -1, 0), "10x20");
    ASSERT_EQ(picture_reads.size(), 2u);
    EXPECT_EQ(picture_reads[1].mode, 0u);

    // Two sizes one after the other: the second reads again; the first's holder keeps it.
    PICTURE_RESOURCE_IMP *small = get_picture(RAW_STRING("face"), 5, 6, 2);
    ASSERT_NE(small, nullptr);
    PICTURE_RESOURCE_IMP *large = get_picture(RAW_STRING("face"), 50, 60, 2);
    ASSERT_NE(large, nullptr);
    EXPECT_NE(small, large);
    ASSERT_EQ(picture_reads.size(), 4u);
    EXPECT_EQ(picture_reads[2].width, 5);
    EXPECT_EQ(picture_reads[2].height, 6);
    EXPECT_EQ(picture_reads[3].width, 50);
    EXPECT_EQ(picture_reads[3].mode, 2u);
    EXPECT_EQ(small->get_image()->get_width(), 5);
    EXPECT_EQ(small->proxy, nullptr);
    EXPECT_EQ(small->get_reference_count(), 1);
    small->release();
    large->release();
}

// A picture of a folder that is not preloaded is read when asked for and freed with its
// last user; a preloaded one stays. A holder keeps its picture past a clear.
TEST_F(Resources, PicturesNotPreloadedGoWithTheirLastUser)
{
    write_file(game_data / "graphics" / "lazy" / "config.xml", "<record><true id=\"dpre\"/></record>");
    write_file(game_data / "graphics" / "lazy" / "later.png", "1 1");
    write_file(game_data / "graphics" / "eager.png", "2 2");
    scan_base_folders();
    ASSERT_EQ(picture_reads.size(), 1u);
    EXPECT_EQ(picture_reads[0].file, "eager.png 2 2");

    EXPECT_EQ(picture("lazy/later", -1, -1, 1), "1x1");
    EXPECT_EQ(picture("lazy/later", -1, -1, 1), "1x1");
    EXPECT_EQ(picture_reads.size(), 3u);
    EXPECT_EQ(picture("eager", -1, -1, 1), "2x2");
    EXPECT_EQ(picture_reads.size(), 3u);

    PICTURE_RESOURCE_IMP *held = get_picture(RAW_STRING("eager"), -1, -1, 1);
    ASSERT_NE(held, nullptr);
    clear_resources();
    EXPECT_EQ(held->proxy, nullptr);
    EXPECT_EQ(held->get_image()->get_width(), 2);
    held->release();
    EXPECT_EQ(picture("eager", -1, -1, 1), "(none)");
    EXPECT_FALSE(has_picture(RAW_STRING("graphics")));
}

// Through the program's own image loader: the mode and the size asked for reach the
// importers, so a JPEG comes at the size asked for and a PCX at its own.
TEST_F(Resources, PicturesAreReadThroughTheImageLoader)
{
    set_picture_reader(nullptr);
    FOLDER graphics(FOLDER::data_folder);
    ASSERT_TRUE(graphics.create_subfolder("graphics", true));
    IMAGE source;
    source.create(3, 2, COLOUR(0xFF102030u));
    const PROPERTY_LIST none;
    ASSERT_TRUE(IMAGE_IMPORTER_PCX().export_image(graphics, FILE_NAME("face"), source, none));
    ASSERT_TRUE(IMAGE_IMPORTER_JPEG().export_image(graphics, FILE_NAME("photo"), source, none));
    scan_base_folders();
    EXPECT_EQ(picture("face", -1, -1, 0), "3x2");
    EXPECT_EQ(picture("photo", 6, 4, 0), "6x4");
    EXPECT_EQ(picture("photo", 6, 4, 1), "3x2");
}
