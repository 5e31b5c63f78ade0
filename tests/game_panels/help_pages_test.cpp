// The sectioned text files of the information dialogs and the help pages: reading a page,
// the tag lookups, the page names of screens, and the dialog whose picture follows the
// scrolling. The pages live in a data folder of the test's own beside the authored
// layouts and skins.
#include "game_panels/dialogs/help_dialog.h"
#include "game_panels/dialogs/information_page.h"

#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "platform/control.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/picture.h"
#include "widgets/scroll_bar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The page is read from a pointer and a byte count. The folder is what picture names are joined
// to: with the default, a tag naming diagram1 is listed as help/diagram1.
INFORMATION_PAGE parsed(const std::string &text, const char *folder = "help")
{
    INFORMATION_PAGE page;
    page.parse(reinterpret_cast<const uint8_t *>(text.data()), static_cast<int32_t>(text.size()), RAW_STRING(folder));
    return page;
}

TEST(InformationPage, ReadsTheTitleSectionsAndParagraphs)
{
    // The line break and indent inside the first paragraph must come out as one space, while the
    // blank line ends that paragraph. The title has a space after its colon and the section has
    // none; both values read the same way.
    const INFORMATION_PAGE page = parsed("{title: Offside}\n{section:Law 11}\nA player is\n   in an offside "
                                         "position\n\nif the ball ...");
    EXPECT_EQ(text_of(page.title), "Offside");
    ASSERT_EQ(page.sections.size(), 1u);
    EXPECT_EQ(text_of(page.sections[0].heading), "Law 11");
    ASSERT_EQ(page.sections[0].paragraphs.size(), 2u);
    EXPECT_EQ(text_of(page.sections[0].paragraphs[0].text), "A player is in an offside position");
    EXPECT_EQ(text_of(page.sections[0].paragraphs[1].text), "if the ball ...");
    // The picture is an index into the page's list of pictures, so -1 stands for none and 0 is
    // already the first picture.
    EXPECT_EQ(page.sections[0].paragraphs[0].picture, -1);
}

TEST(InformationPage, APictureHoldsForTheRestOfItsSectionAndNeverLeavesItsFolder)
{
    // A paragraph runs to a blank line, braces and all.
    const INFORMATION_PAGE page = parsed("before any section\n{section:One}\n{Pic: diagram1}\nfirst\n\nsecond\n\n"
                                         "{section:Two}\nthird\n\n{cat: rules}\n{pic: ../secret}\nfourth\n\n"
                                         "{pic:/etc/x}\nfifth {with a brace");
    // Text ahead of the first section tag opens no section of its own, so the leading line leaves
    // the count at two.
    ASSERT_EQ(page.sections.size(), 2u);
    // Three picture tags are read but one name is listed: the two refused names add no entry, so
    // the indexes of the others are not shifted. The capital in the first tag shows that tag names
    // match in either case.
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_EQ(text_of(page.pictures[0]), "help/diagram1");
    ASSERT_EQ(page.sections[0].paragraphs.size(), 2u);
    EXPECT_EQ(page.sections[0].paragraphs[0].picture, 0);
    // The second paragraph has no tag of its own; it takes index 0 from the tag above the first.
    EXPECT_EQ(page.sections[0].paragraphs[1].picture, 0);
    // A new section starts without a picture; a name leaving the folder shows none.
    ASSERT_EQ(page.sections[1].paragraphs.size(), 3u);
    EXPECT_EQ(page.sections[1].paragraphs[0].picture, -1);
    EXPECT_EQ(text_of(page.sections[1].paragraphs[0].text), "third") << "the category tag is skipped";
    EXPECT_EQ(page.sections[1].paragraphs[1].picture, -1);
    EXPECT_EQ(text_of(page.sections[1].paragraphs[2].text), "fifth {with a brace");
}

TEST(InformationPage, TruncatedAndOddTextsEndWithWhatWasRead)
{
    // The first four texts break off at successive points of a tag: after the brace, the name, the
    // colon and part of the value. The last two have stray braces and tags without a name.
    const char *const texts[] = {"{", "{title", "{title:", "{title: Unended", "{section:S}\n", "}}}::{{", "{:}{:}"};
    for (const char *text : texts) {
        const INFORMATION_PAGE page = parsed(text);
        // Only one of the texts holds a section tag, so one section is the most that can come
        // back.
        EXPECT_LE(page.sections.size(), 1u) << text;
    }
    // A value without its closing brace runs to the end of the text.
    EXPECT_EQ(text_of(parsed("{title: Unended").title), "Unended");
    // Starting from true shows that a failed lookup writes the flag itself; a flag left alone
    // would fail the check below.
    bool found = true;
    EXPECT_EQ(text_of(find_page_tag(nullptr, 0, "title", nullptr, found)), "");
    EXPECT_FALSE(found);
    const std::string page = "{Category: Help}{title:  First}{title: Second}";
    const auto *bytes = reinterpret_cast<const uint8_t *>(page.data());
    const int32_t length = static_cast<int32_t>(page.size());
    // The lookup stops at the first title, unlike the parsing of a whole page, which keeps the
    // last one.
    EXPECT_EQ(text_of(find_page_tag(bytes, length, "title", nullptr, found)), "First");
    // The fourth argument is a second spelling of the tag. The text has no "cat" tag, so the match
    // comes from "category", again without regard to case.
    EXPECT_EQ(text_of(find_page_tag(bytes, length, "cat", "category", found)), "Help");
    EXPECT_TRUE(found);
    // The flag is still true from the lookup before, so this one has to turn it back to false.
    find_page_tag(bytes, length, "button", nullptr, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(text_of(find_page_tag(bytes, length, "", nullptr, found)), "");
}

// The least that makes a concrete control: a step does no work and returns false.
class HELP_CONTROL : public CONTROL
{
public:
    HELP_CONTROL() : CONTROL("Benchwright 4") {}
    bool run_step() override { return false; }
};

// Members are built in the order they are declared, so the folder must stay ahead of the
// variables, whose values are paths inside it, and the variables ahead of the control. Each test
// gets a fixture, and so a data folder, of its own.
class HelpPages : public testing::Test
{
protected:
    HelpPages()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str()),
          program("BW4_PROGRAM_FOLDER", (temp.path / "game").string().c_str())
    {
        const fs::path data = temp.path / "game" / "data";
        fs::create_directories(data);
        // The file lists take no links to folders: the layouts and skins are copied.
        for (const char *shared : {"panels", "skins", "fonts", "settings.xml"})
            fs::copy(fs::path(BW4_DATA_FOLDER) / shared, data / shared, fs::copy_options::recursive);
        // The help folder is only named here. The first test needs it to be absent at the start,
        // and write_page makes it when a page is first written.
        help = data / "help";
    }
    void SetUp() override
    {
        // Each test has another data folder, so what was remembered of the last one is dropped
        // before the folders are scanned. The skin is loaded last, once its folder has been
        // scanned.
        forget_xml_caching_state();
        scan_base_folders();
        register_toolkit_classes();
        register_widget_classes();
        // The skin's fonts measure the text the dialog wraps.
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    }
    void TearDown() override
    {
        // The screens the tests make current are locals of the test bodies, already destroyed when
        // this runs.
        SCREEN::make_no_screen_current();
        clear_resources();
        forget_xml_caching_state();
    }
    void write_page(const char *name, const std::string &text)
    {
        fs::create_directories(help);
        // The stream is a temporary, closed at the end of the statement, so the page is complete
        // on disk before the test reads it. Binary mode keeps each line end a single byte.
        std::ofstream(help / (std::string(name) + ".bwh"), std::ios::binary) << text;
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    SCOPED_VARIABLE program;
    HELP_CONTROL control;
    fs::path help;
};

TEST_F(HelpPages, PagesAreNamedByTheScreenAndAnswerTheirTags)
{
    SCREEN squad(10);
    // This property is the second half of the page name, joined to the screen's number by a
    // hyphen: 10 and squad give 10-squad. Without it the number stands alone.
    squad.set_property(code("ehlp"), TYPED_VALUE::construct_text("squad"));
    SCREEN plain(14);
    SCREEN first(0);
    EXPECT_EQ(text_of(HELP_DIALOG::get_page_name(squad)), "10-squad");
    EXPECT_EQ(text_of(HELP_DIALOG::get_page_name(plain)), "14");
    // Number 0 is a page name like any other, not a sign for no page.
    EXPECT_EQ(text_of(HELP_DIALOG::get_page_name(first)), "0");

    // Without a help folder nothing is found, and nothing is made.
    RAW_STRING label("kept");
    EXPECT_FALSE(HELP_DIALOG::find_screen_page(&plain, label));
    EXPECT_EQ(HELP_DIALOG::open_for_screen(&plain), nullptr);
    EXPECT_TRUE(HELP_DIALOG::get_page_title(RAW_STRING("14")).is_empty());
    EXPECT_FALSE(fs::exists(help));

    write_page("14", "{category: Help}\n{title: About Help}\n{title: Later}\n{section:S}\ntext");
    write_page("10-squad", "{title: Squad}\n{cat: Screens}\n{button: Squad Help}");
    // The page's file decides the answer, not its button tag: page 14 has no such tag and is still
    // found.
    EXPECT_TRUE(HELP_DIALOG::find_screen_page(&plain, label));
    EXPECT_EQ(text_of(label), "") << "no button tag: an empty label";
    EXPECT_TRUE(HELP_DIALOG::find_screen_page(&squad, label));
    EXPECT_EQ(text_of(label), "Squad Help");
    EXPECT_FALSE(HELP_DIALOG::find_screen_page(&first, label));
    EXPECT_FALSE(HELP_DIALOG::find_screen_page(nullptr, label));

    EXPECT_EQ(text_of(HELP_DIALOG::get_page_title(RAW_STRING("14"))), "About Help") << "the first title";
    // The file says Help and the answer is help, so callers compare with lower-case names.
    EXPECT_EQ(text_of(HELP_DIALOG::get_page_category(RAW_STRING("14"))), "help");
    EXPECT_FALSE(HELP_DIALOG::is_topic(RAW_STRING("14"))) << "Help compares in lower case";
    EXPECT_TRUE(HELP_DIALOG::is_topic(RAW_STRING("10-squad")));
    // A page that does not exist has no category, which differs from help, so it counts as a
    // topic.
    EXPECT_TRUE(HELP_DIALOG::is_topic(RAW_STRING("missing")));
    EXPECT_EQ(text_of(HELP_DIALOG::get_page_tag("help", RAW_STRING("10-squad"), ".bwh", "button")), "Squad Help");
    EXPECT_TRUE(HELP_DIALOG::get_page_tag("help", RAW_STRING("10-squad"), ".bwh", "").is_empty());
    EXPECT_TRUE(HELP_DIALOG::get_page_tag("nowhere", RAW_STRING("10-squad"), ".bwh", "title").is_empty());
    // This path would lead back to page 14, which has a title, so the empty answer means the name
    // was refused and not that the file was absent.
    EXPECT_TRUE(HELP_DIALOG::get_page_tag("help", RAW_STRING("../help/14"), ".bwh", "title").is_empty());

    // The dialog reads the whole page and ends with the last title.
    SCREEN shown(14);
    shown.make_current();
    shown.set_rectangle(RECTANGLE(0, 0, 800, 600));
    HELP_DIALOG *dialog = HELP_DIALOG::open_for_screen(&shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_of(dialog->get_page().title), "Later");
    TYPED_VALUE title;
    // The title of the page also becomes the dialog's own title property.
    ASSERT_TRUE(dialog->get_property(code("titl"), title));
    EXPECT_EQ(text_of(title.get_string()), "Later");
    // Any report raised along the way fails the test, each one listed with its text.
    for (const CAPTURED_REPORT &report : get_captured_reports())
        ADD_FAILURE() << report.caption << ": " << report.body;
}

TEST_F(HelpPages, ScrollingToAParagraphWithAnotherPictureSwapsIt)
{
    std::string long_text;
    // Forty copies of a 66-character sentence make 2640 characters, a single paragraph for each of
    // the two sections.
    for (int i = 0; i < 40; ++i)
        long_text += "Many words fill the lines of this paragraph so that it runs long. ";
    // The blank line after the first long text ends its paragraph; without it the second section's
    // tags would be read as more of the same text.
    write_page("30", "{title: Pictures}\n{section:First}\n{pic: one}\n" + long_text + "\n\n{section:Second}\n{pic: two}\n" +
                         long_text + "\n");
    SCREEN shown(30);
    shown.make_current();
    shown.set_rectangle(RECTANGLE(0, 0, 800, 600));
    HELP_DIALOG *dialog = HELP_DIALOG::open_for_screen(&shown);
    ASSERT_NE(dialog, nullptr);
    // The wrapped lines depend on the width the text is given, so the layout runs before the bar
    // is asked for its range.
    shown.layout_pass();
    auto *picture = dynamic_cast<PICTURE *>(dialog->find_child(code("indp")));
    auto *scroll = dynamic_cast<SCROLL_BAR *>(dialog->find_child(code("idsb")));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(scroll, nullptr);
    // Before any scrolling the first section is in view, and its picture is the one shown.
    EXPECT_EQ(text_of(picture->get_name()), "help/one");
    TYPED_VALUE lines;
    scroll->get_property(SCROLL_BAR::maximum_key, lines);
    ASSERT_GT(lines.get_long(), 20) << "the bar follows the wrapped text";

    // The last page of lines in view.
    TYPED_VALUE page;
    scroll->get_property(SCROLL_BAR::page_key, page);
    // The value is the first line in view, so the furthest position is the line count less one
    // page: with 60 lines and 20 in view it would be 40.
    scroll->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(lines.get_long() - page.get_long()));
    EVENT changed(SCROLL_BAR::changed_type, 0);
    // The event is posted by hand in place of a user's drag. The next line checks the picture with
    // no step between, so the dialog has to swap it within this call.
    dialog->post_event(changed);
    EXPECT_EQ(text_of(picture->get_name()), "help/two");
}

} // namespace
