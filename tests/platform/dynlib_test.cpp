#include "foundation/raw_string.h"
#include "platform/dynlib.h"
#include "platform_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using platform_fixture::SCOPED_VARIABLE;
using platform_fixture::TEMP_FOLDER;
using platform_fixture::write_file;

namespace {

int built_in_get_settings()
{
    return 1;
}
int built_in_setup_comps()
{
    return 2;
}
int second_get_settings()
{
    return 3;
}

const DYNLIB::ENTRY_POINT eng_entry_points[] = {
    {"eng_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(built_in_get_settings)},
    {"eng_setup_comps", reinterpret_cast<DYNLIB::FUNCTION>(built_in_setup_comps)},
};

int call(DYNLIB::FUNCTION function)
{
    return reinterpret_cast<int (*)()>(function)();
}

// The program folder is a temporary folder; ENG is registered as a built-in library,
// and replacement files are allowed unless a test says otherwise.
class Dynlib : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.path.empty());
        program = temp.path / "program";
        fs::create_directories(program);
        folder_variable = std::make_unique<SCOPED_VARIABLE>("BW4_PROGRAM_FOLDER", program.c_str());
        DYNLIB::register_table({"ENG", eng_entry_points, 2});
        DYNLIB::set_library_files_allowed(true);
    }
    void TearDown() override
    {
        DYNLIB::release_registrations();
        DYNLIB::set_library_files_allowed(false);
    }

    // A copy of the test library (exporting only eng_get_settings, answering 42).
    void place_library(const fs::path &file, fs::perms permissions = fs::perms(0644))
    {
        fs::create_directories(file.parent_path());
        fs::copy_file(BW4_TEST_RULE_LIBRARY, file, fs::copy_options::overwrite_existing);
        fs::permissions(file, permissions);
    }

    TEMP_FOLDER temp;
    fs::path program;
    std::unique_ptr<SCOPED_VARIABLE> folder_variable;
};

} // namespace

TEST_F(Dynlib, BuiltInTableAnswersWithoutAFile)
{
    DYNLIB library;
    ASSERT_TRUE(library.open("ENG"));
    EXPECT_FALSE(library.has_library_file());
    EXPECT_EQ(call(library.find_function("eng_get_settings")), 1);
    EXPECT_EQ(call(library.find_function("eng_setup_comps")), 2);
    EXPECT_EQ(library.find_function("eng_setup_discipline_rules"), nullptr);
    EXPECT_EQ(library.close(), 0);
    EXPECT_TRUE(DYNLIB::exists("ENG"));
    EXPECT_FALSE(DYNLIB::exists("SCO"));
    EXPECT_FALSE(library.open("SCO"));
}

TEST_F(Dynlib, ALibraryFileReplacesTheBuiltInTableWholesale)
{
    place_library(program / "ENG.DLL");
    DYNLIB library;
    ASSERT_TRUE(library.open("ENG"));
    EXPECT_TRUE(library.has_library_file());
    EXPECT_EQ(call(library.find_function("eng_get_settings")), 42);
    // The file lacks it, so the built-in one is not used either.
    EXPECT_EQ(library.find_function("eng_setup_comps"), nullptr);
    EXPECT_NE(library.close(), 0);
    EXPECT_EQ(library.close(), 0);

    // A file needs no built-in namesake.
    place_library(program / "SCO.DLL");
    EXPECT_TRUE(DYNLIB::exists("SCO"));
    ASSERT_TRUE(library.open("SCO"));
    EXPECT_EQ(call(library.find_function("eng_get_settings")), 42);
    // Opening again unloads first; the built-in library answers once more.
    fs::remove(program / "ENG.DLL");
    ASSERT_TRUE(library.open("ENG"));
    EXPECT_FALSE(library.has_library_file());
    EXPECT_EQ(call(library.find_function("eng_setup_comps")), 2);
}

TEST_F(Dynlib, FilesAreIgnoredUnlessAllowed)
{
    place_library(program / "ENG.DLL");
    place_library(program / "SCO.DLL");
    DYNLIB::set_library_files_allowed(false);
    DYNLIB library;
    ASSERT_TRUE(library.open("ENG"));
    EXPECT_FALSE(library.has_library_file());
    EXPECT_EQ(call(library.find_function("eng_get_settings")), 1);
    EXPECT_FALSE(library.open("SCO"));
    EXPECT_FALSE(DYNLIB::exists("SCO"));
}

TEST_F(Dynlib, NamesAreExactAndTheFirstRegistrationWins)
{
    // A lower-case code is neither the built-in library nor a file name the loader is asked about.
    place_library(program / "eng.DLL");
    place_library(program / "ENG.dll");
    DYNLIB library;
    EXPECT_FALSE(library.open("eng"));
    EXPECT_FALSE(DYNLIB::exists("eng"));
    EXPECT_FALSE(library.has_library_file());

    DYNLIB::register_function("eng_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(second_get_settings));
    EXPECT_EQ(DYNLIB::get_function_count(), 3);
    ASSERT_TRUE(library.open("ENG"));
    EXPECT_FALSE(library.has_library_file());
    EXPECT_EQ(call(library.find_function("eng_get_settings")), 1);
    EXPECT_EQ(library.find_function("ENG_GET_SETTINGS"), nullptr);

    DYNLIB::release_registrations();
    EXPECT_EQ(DYNLIB::get_library_count(), 0);
    EXPECT_EQ(DYNLIB::get_function_count(), 0);
    EXPECT_FALSE(library.open("ENG"));
    EXPECT_EQ(library.find_function("eng_get_settings"), nullptr);
}

TEST_F(Dynlib, HostileCodesAndUntrustedFilesNeverReachTheLoader)
{
    // Each code points at a loadable library file that must still not be loaded.
    place_library(temp.path / "x.DLL");
    place_library(program / "a" / "b.DLL");
    place_library(program / "ABCDEFGHIJKLMNOP.DLL");
    place_library(program / "ENG .DLL");
    place_library(program / "OPEN.DLL", fs::perms(0666));
    fs::create_symlink(BW4_TEST_RULE_LIBRARY, program / "LINK.DLL");
    place_library(program / "ABCDEFGHIJKLMNO.DLL");
    const char *codes[] = {"../x", "a/b", "ABCDEFGHIJKLMNOP", "ENG ", "", "OPEN", "LINK"};
    DYNLIB library;
    for (const char *code : codes) {
        EXPECT_FALSE(library.open(code)) << code;
        EXPECT_FALSE(library.has_library_file()) << code;
        EXPECT_FALSE(DYNLIB::exists(code)) << code;
    }
    // Fifteen characters is the longest code that names a file.
    EXPECT_TRUE(library.open("ABCDEFGHIJKLMNO"));
    EXPECT_TRUE(library.has_library_file());

    // A program folder given as a relative path is no place to load from.
    SCOPED_VARIABLE relative("BW4_PROGRAM_FOLDER", "program");
    RAW_STRING path;
    EXPECT_FALSE(DYNLIB::get_library_file_path("ENG", path));
    EXPECT_TRUE(path.is_empty());
}

TEST_F(Dynlib, ExistsLooksAtTheFileAndADamagedFileIsReported)
{
    write_file(program / "BAD.DLL", "not a library");
    fs::permissions(program / "BAD.DLL", fs::perms(0644));
    EXPECT_TRUE(DYNLIB::exists("BAD"));
    DYNLIB library;
    EXPECT_FALSE(library.open("BAD"));
    EXPECT_FALSE(library.has_library_file());
    EXPECT_EQ(count_captured_reports("DYNLIB::open() - Could not load "), 1);
}
