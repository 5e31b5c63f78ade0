// The skin manager over fixture skins: the settings a chain of skins and the defaults give,
// the folders a skin scans, the list of skins and a change of skin while looks are held.
#include "screen_framework/skin_manager.h"

#include "foundation/property_list.h"
#include "platform/image.h"
#include "platform/preferences.h"
#include "report_capture.h"
#include "resource_fixture.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_text_settings.h"
#include "text_helpers.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// A fixture picture holds its width and height as text.
bool read_sized_picture(IMAGE &image, const FOLDER &folder, const FILE_NAME &name, uint32_t, const PROPERTY_LIST &)
{
    // The picture file is plain text, so a fixture that writes "6 4" gets an image 6 wide and 4
    // high. The tests tell one skin's picture from another's by its width alone.
    std::ifstream in(folder.build_path(name, FILE_TYPE(".png")).get_text(), std::ios::binary);
    int w = 0, h = 0;
    // A missing file also ends here, because reading from a stream that did not open fails. Both
    // numbers must be there: "6" alone is refused.
    if (!(in >> w >> h))
        return false;
    image.create(int16_t(w), int16_t(h), COLOUR(0xFF000000u));
    return true;
}

// The inside is put in as it stands, with no escaping, so callers must pass well-formed elements.
std::string description(const std::string &inside)
{
    return "<properties>" + inside + "</properties>";
}

// Each test writes its own skins under the framework data folder and the base settings under the
// game data folder, then works through the shared manager.
class Skins : public RESOURCE_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base comes first because the skins folder is worked out from its framework_data.
        RESOURCE_FIXTURE::SetUp();
        set_picture_reader(read_sized_picture);
        skins = framework_data / "skins";
    }
    void TearDown() override
    {
        // SetUp is undone in reverse: resources are cleared while the fixture still stands, and
        // the base, set up first, goes last.
        clear_resources();
        set_picture_reader(nullptr);
        RESOURCE_FIXTURE::TearDown();
    }

    // A skin's description carries the name of its folder: "child" is written to
    // skins/child/child.xml.
    void write_skin(const std::string &name, const std::string &inside)
    {
        write_file(skins / name / (name + ".xml"), description(inside));
    }
    static SKIN_MANAGER &skin() { return *SKIN_MANAGER::get_instance(); }
    static std::string preference()
    {
        // The starting text is one no test expects, so a preference that was not filled in cannot
        // pass for the empty one that loading a nameless skin should store.
        RAW_STRING value("(none)");
        read_preference(RAW_STRING("Screen"), RAW_STRING("Skin"), value);
        return text_of(value);
    }

    fs::path skins;
};

} // namespace

TEST_F(Skins, TheSkinsValuesWinOverTheParentsAndTheParentsOverTheDefaults)
{
    // Each id tests a different depth of the chain. The text colour 'txcl' is 1 here, 9 in the
    // parent and 2 in the child; 'dcht' is 30 here and 26 in the parent; 'hilc' is set only here.
    write_file(game_data / "settings.xml",
               description("<colour id=\"txcl\" red=\"1\" green=\"1\" blue=\"1\"/><integer id=\"dcht\" value=\"30\"/>"
                           "<colour id=\"hilc\" red=\"3\" green=\"3\" blue=\"3\"/><integer id=\"mnss\" value=\"7\"/>"
                           "<integer id=\"tlss\" value=\"20\"/><integer id=\"tlsl\" value=\"9\"/>"
                           "<integer id=\"dsst\" value=\"2\"/>"));
    // The child may name a parent that is not written yet, since the descriptions are read by
    // load_skin further down.
    write_skin("child", "<string id=\"prnt\" value=\"parent\"/><colour id=\"txcl\" red=\"2\" green=\"2\" blue=\"2\"/>"
                        "<colour id=\"dscl\" red=\"5\" green=\"5\" blue=\"5\"/>");
    write_skin("parent", "<colour id=\"txcl\" red=\"9\" green=\"9\" blue=\"9\"/><integer id=\"dcht\" value=\"26\"/>");
    skin().load_skin(RAW_STRING("child"), false);

    EXPECT_EQ(text_of(skin().get_skin_name()), "child");
    EXPECT_EQ(preference(), "child");
    // The child's 2, 2, 2 wins over the parent's 9 and the base's 1. The top byte is FF although
    // the description gives only red, green and blue.
    EXPECT_EQ(skin().get_text_style(SKIN_MANAGER::text_style).colour.get_value(), 0xFF020202u);
    // The child says nothing of 'dcht', so the parent's 26 stands before the base's 30.
    EXPECT_EQ(skin().get_default_control_height(), 26);
    EXPECT_EQ(skin().get_highlight_colour().get_value(), 0xFF030303u);
    // Titles are stored the other way round.
    EXPECT_EQ(skin().title_size(0x200), 9);
    EXPECT_EQ(skin().title_size(0x100), 20);
    // For the same argument 0x200 a menu answers 'mnss', while a title answers 'tlsl'. The two
    // lookups must not be merged.
    EXPECT_EQ(skin().menu_size(0x200), 7);
    // The named colours and the running text's settings follow.
    EXPECT_EQ(colour_from_name(RAW_STRING("text")).get_value(), 0xFF020202u);
    EXPECT_EQ(colour_from_name(RAW_STRING("disabled")).get_value(), 0xFF050505u);
    // The child's 'dscl' of 5 reaches the running text as its alternative colour, and the base's
    // 'dsst' of 2 as its text style.
    EXPECT_EQ(get_skin_text_settings().alternative_colour.get_value(), 0xFF050505u);
    EXPECT_EQ(get_skin_text_settings().text_style, 2);
    EXPECT_NE(skin().plain_look(), nullptr);
    EXPECT_EQ(text_of(skin().plain_look()->get_name()), "boxes/plain");
    EXPECT_EQ(text_of(skin().hint_look()->get_name()), "hints/hint");
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(Skins, BadValuesAreHeldOrLeftAsTheyWere)
{
    // This load plants values that differ from what the bad skin asks for, so that "left as it
    // was" can be told from "set".
    write_skin("plain", "<integer id=\"txfn\" value=\"3\"/><real id=\"mnop\" value=\"0.25\"/>"
                        "<real id=\"bgop\" value=\"0.5\"/><integer id=\"dcwd\" value=\"90\"/>");
    skin().load_skin(RAW_STRING("plain"), false);
    ASSERT_EQ(skin().get_text_style(SKIN_MANAGER::text_style).font, 3);
    // Three outcomes are mixed here: font 99 is refused with a report, "half" is no number and
    // changes nothing, and the other values are held to the nearest limit.
    write_skin("bad", "<integer id=\"txfn\" value=\"99\"/><real id=\"mnop\" value=\"2.0\"/>"
                      "<real id=\"bgop\" value=\"half\"/><integer id=\"dcwd\" value=\"70000\"/>"
                      "<integer id=\"dcht\" value=\"-70000\"/><integer id=\"txsn\" value=\"300\"/>");
    skin().load_skin(RAW_STRING("bad"), true);
    // The bad skin names no parent, so the 3 can only have stayed from the load before: a refused
    // value leaves the earlier one standing.
    EXPECT_EQ(skin().get_text_style(SKIN_MANAGER::text_style).font, 3);
    EXPECT_EQ(count_captured_reports("Font number out of range"), 1);
    EXPECT_EQ(skin().get_menu_opacity(), 1.0);
    EXPECT_EQ(skin().get_background_opacity(), 0.5);
    // Sizes are held to the 16-bit range instead of wrapping: 70000 becomes 32767 and, below,
    // -70000 becomes -32768.
    EXPECT_EQ(skin().get_default_control_width(), 32767);
    EXPECT_EQ(skin().get_default_control_height(), -32768);
    // Text sizes have a smaller range: 300 is held to 255.
    EXPECT_EQ(skin().text_size(0), 255);
}

TEST_F(Skins, AChainThatComesBackEndsAndAnEmptyNameReadsOnlyTheBase)
{
    // The parents form a ring, a to b to a. Loading must stop when it meets a again, or it would
    // never end.
    write_skin("a", "<string id=\"prnt\" value=\"b\"/><integer id=\"dcwd\" value=\"11\"/>");
    write_skin("b", "<string id=\"prnt\" value=\"a\"/><integer id=\"dcwd\" value=\"12\"/>"
                    "<integer id=\"dcht\" value=\"13\"/>");
    write_file(skins / "a" / "screens" / "club.xml", "<screen titl=\"a\"/>");
    write_file(skins / "b" / "screens" / "club.xml", "<screen titl=\"b\"/>");
    write_file(game_data / "screens" / "club.xml", "<screen titl=\"base\"/>");
    skin().load_skin(RAW_STRING("a"), true);
    // Both skins set the width and a's own 11 wins over b's 12; the height is only in b, so 13
    // comes through from the parent.
    EXPECT_EQ(skin().get_default_control_width(), 11);
    EXPECT_EQ(skin().get_default_control_height(), 13);
    // The skin's own file hides its parent's and the base's.
    TEXT_RESOURCE_IMP *club = get_text(RAW_STRING("screens/club"));
    ASSERT_NE(club, nullptr);
    // The data comes as a pointer and a length. It is copied into a string before release, and the
    // length is used so that nothing depends on a closing zero.
    const char *bytes = nullptr;
    int32_t size = 0;
    club->get_data(bytes, size);
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(size)), "<screen titl=\"a\"/>");
    club->release();

    // The base settings are written only now, so 77 cannot have come from the first load.
    write_file(game_data / "settings.xml", description("<integer id=\"dcwd\" value=\"77\"/>"));
    skin().load_skin(RAW_STRING(""), true);
    EXPECT_EQ(skin().get_default_control_width(), 77);
    // The empty name is stored as the preference too, replacing "a".
    EXPECT_EQ(preference(), "");
    club = get_text(RAW_STRING("screens/club"));
    ASSERT_NE(club, nullptr);
    club->get_data(bytes, size);
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(size)), "<screen titl=\"base\"/>");
    club->release();
}

// A skin whose folder is missing scans nothing, not the folder above it; a path that
// leaves the skins reaches no folder.
TEST_F(Skins, AMissingSkinFolderScansNothing)
{
    // A real skin with a screen file gives the wrong paths below something they could find by
    // mistake.
    write_skin("other", "<integer id=\"dcwd\" value=\"5\"/>");
    write_file(skins / "other" / "screens" / "news.xml", "<screen/>");
    // The first name has no folder, the second leaves the skins folder and comes back to a real
    // skin, and the third is the skins folder itself.
    for (const char *name : {"missing", "../skins/other", "other/.."}) {
        skin().load_skin(RAW_STRING(name), true);
        EXPECT_FALSE(SYMBOL(name_of("screens/news")).has_property(code(".xml"))) << name;
    }
}

TEST_F(Skins, TheListingDescribesEachSkinFolder)
{
    // The version has to stay text: read as a number, "2.10" would lose its last zero.
    write_skin("modern", "<string id=\"name\" value=\"Modern\"/><string id=\"auth\" value=\"Us\"/>"
                         "<string id=\"desc\" value=\"Cool\"/><string id=\"vers\" value=\"2.10\"/>");
    // A folder without a description counts as a skin; the loose file beside it does not, which
    // leaves two.
    fs::create_directories(skins / "bare");
    write_file(skins / "loose.xml", "<properties/>");
    ASSERT_EQ(skin().count_skins(), 2);
    // The author and the description start with marks, so the test can see that a bare skin clears
    // the author but leaves the description alone.
    RAW_STRING folder, display, author("x"), about("kept"), version;
    // For a folder with no description the folder name serves as the display name and the version
    // reads 1.00.
    skin().get_skin_info(0, folder, display, author, about, version);
    EXPECT_EQ(text_of(folder) + "|" + text_of(display) + "|" + text_of(author) + "|" + text_of(about) + "|" +
                  text_of(version),
              "bare|bare||kept|1.00");
    skin().get_skin_info(1, folder, display, author, about, version);
    EXPECT_EQ(text_of(folder) + "|" + text_of(display) + "|" + text_of(author) + "|" + text_of(about) + "|" +
                  text_of(version),
              "modern|Modern|Us|Cool|2.10");
    // Index 2 is past the end of two skins. The call leaves its outputs alone, so the folder is
    // still the one from index 1.
    skin().get_skin_info(2, folder, display, author, about, version);
    EXPECT_EQ(text_of(folder), "modern");

    // Without "skins" the framework data folder's own sub-folders are the skins.
    fs::remove_all(skins);
    fs::create_directories(framework_data / "retro");
    fs::create_directories(framework_data / "graphics");
    EXPECT_EQ(skin().count_skins(), 2);
    skin().get_skin_info(1, folder, display, author, about, version);
    EXPECT_EQ(text_of(folder), "retro");
}

TEST_F(Skins, AChangeOfSkinRedrawsHeldLooksWithTheNewPictures)
{
    write_skin("first", "");
    write_skin("second", "");
    // The pictures differ only in width, 6 against 9, so a width read later shows which skin it
    // came from.
    write_file(skins / "first" / "graphics" / "boxes" / "plain.png", "6 4");
    write_file(skins / "second" / "graphics" / "boxes" / "plain.png", "9 4");
    skin().load_skin(RAW_STRING("first"), true);
    STATE_IMAGE_SET held(RAW_STRING("boxes/plain"), false, false, false);
    EXPECT_EQ(held.get_width(WIDGET_FLAGS::enabled), 6);
    // The pointer is kept across the change of skin to compare the earlier look with the one the
    // manager hands out afterwards.
    STATE_IMAGE_SET *earlier = skin().plain_look();
    EXPECT_EQ(earlier->get_width(WIDGET_FLAGS::enabled), 6);

    // No look is told of the change by the test; the held one must pick up the new picture by
    // itself.
    skin().load_skin(RAW_STRING("second"), true);
    EXPECT_EQ(held.get_width(WIDGET_FLAGS::enabled), 9);
    EXPECT_EQ(skin().plain_look()->get_width(WIDGET_FLAGS::enabled), 9);
    // The look of the earlier load is still there for the widgets that hold it.
    EXPECT_NE(skin().plain_look(), earlier);
    // The earlier look must not be deleted by the second load, and it too now draws the new
    // picture: 9, no longer 6.
    EXPECT_EQ(earlier->get_width(WIDGET_FLAGS::enabled), 9);
}
