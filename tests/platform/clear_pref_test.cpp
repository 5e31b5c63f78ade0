// The preferences reset program, run as its own process with the configuration home
// pointed into a temporary folder, no display, and the answer on standard input.
#include "platform_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using platform_fixture::CHILD_RESULT;
using platform_fixture::read_file;
using platform_fixture::run_child;
using platform_fixture::TEMP_FOLDER;
using platform_fixture::write_file;

namespace {

// Title and body form one text, each ending in a newline. Tests look for it inside the program's
// output, so other output around it does no harm.
const char *const confirmation =
    "Preferences Reset\nYour Benchwright preferences have been reset to default settings\n";

class ClearPref : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal check ends SetUp here. With an empty folder path the paths below would be
        // relative and the files would be written under the working directory.
        ASSERT_FALSE(temp.path.empty());
        // The path must agree with XDG_CONFIG_HOME as set in run_demo, which points at the
        // "config" folder above it.
        store = temp.path / "config" / "Quillmoor Ltd" / "Benchwright 4";
        write_file(store / "preferences", "Settings\n");
        write_file(store / "Window 1" / "placement", "x");
        // Two neighbours that must survive: one beside the store under the same parent, one
        // outside the configuration home, later used as a link target.
        write_file(temp.path / "config" / "Quillmoor Ltd" / "Other Game" / "preferences", "keep");
        write_file(temp.path / "outside" / "precious", "keep");
    }

    // A null answer gives run_child an empty input path, while "" gives it an existing file with
    // no bytes, so no input and empty input are separate cases.
    CHILD_RESULT run_demo(const char *answer)
    {
        fs::path input;
        if (answer) {
            input = temp.path / "answer.txt";
            write_file(input, answer);
        }
        return run_child(
            {BW4_DEMO_PROGRAM},
            {{"XDG_CONFIG_HOME", (temp.path / "config").string()}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
            input, temp.path);
    }

    TEMP_FOLDER temp;
    fs::path store;
};

} // namespace

TEST_F(ClearPref, AnythingButOkLeavesTheStoreAndShowsNoConfirmation)
{
    // "okay" begins with the accepted word, so a comparison of the first two letters alone would
    // fail here.
    const char *answers[] = {nullptr, "", "\n", "cancel\n", "okay\n", "no\n"};
    // One store serves the whole list, since no answer in it may remove anything.
    for (const char *answer : answers) {
        const CHILD_RESULT result = run_demo(answer);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_NE(result.output.find(
                      "Remove Preferences\nThis will set your Benchwright preferences to default settings"),
                  std::string::npos);
        EXPECT_EQ(result.output.find("Preferences Reset"), std::string::npos) << (answer ? answer : "(none)");
        EXPECT_TRUE(fs::exists(store / "preferences")) << (answer ? answer : "(none)");
    }
}

TEST_F(ClearPref, OkRemovesTheStoreAndOnlyIt)
{
    // A link inside the store is removed as a link; what it points to stays.
    fs::create_directory_symlink(temp.path / "outside", store / "linked folder");
    fs::create_symlink(temp.path / "outside" / "precious", store / "linked file");

    // Capitals and the spaces around the word do not matter.
    const CHILD_RESULT result = run_demo(" OK \n");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_NE(result.output.find(confirmation), std::string::npos);
    // symlink_status does not follow links, so a dangling link left at this path would still count
    // as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(store)));
    EXPECT_EQ(read_file(temp.path / "outside" / "precious"), "keep");
    EXPECT_EQ(read_file(temp.path / "config" / "Quillmoor Ltd" / "Other Game" / "preferences"), "keep");
    EXPECT_TRUE(fs::is_directory(temp.path / "config" / "Quillmoor Ltd"));

    // A second run finds nothing to remove and still ends normally with the confirmation.
    const CHILD_RESULT again = run_demo("ok\n");
    EXPECT_EQ(again.exit_code, 0);
    EXPECT_NE(again.output.find(confirmation), std::string::npos);
}

TEST_F(ClearPref, AStoreThatIsALinkIsRemovedAsALink)
{
    // The folder from SetUp has to go first, because a link cannot be created over an existing
    // path.
    fs::remove_all(store);
    fs::create_directory_symlink(temp.path / "outside", store);
    const CHILD_RESULT result = run_demo("ok\n");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(store)));
    EXPECT_EQ(read_file(temp.path / "outside" / "precious"), "keep");
}
