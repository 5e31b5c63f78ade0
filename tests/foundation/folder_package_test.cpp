#include "byte_stream.h"
#include "file_fixture.h"
#include "report_capture.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The package header: order byte, ".sav" as 16-bit characters, version 1, revision 3.
const BYTES header = {0x00, 0x2E, 0x00, 0x73, 0x00, 0x61, 0x00, 0x76, 0x00, 0x01, 0x00, 0x03};

BYTES folder_entry(const std::string &name)
{
    BYTES bytes = {0};
    const BYTES n = characters_as_shorts(name, 27);
    bytes.insert(bytes.end(), n.begin(), n.end());
    return bytes;
}

BYTES file_entry(const std::string &name, const std::string &type, const std::string &contents,
                 int32_t length = INT32_MIN)
{
    BYTES bytes = {2};
    const BYTES n = characters_as_shorts(name, 27);
    const BYTES t = characters_as_shorts(type, 5);
    bytes.insert(bytes.end(), n.begin(), n.end());
    bytes.insert(bytes.end(), t.begin(), t.end());
    const uint32_t l = static_cast<uint32_t>(length == INT32_MIN ? static_cast<int32_t>(contents.size()) : length);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(l >> shift));
    bytes.insert(bytes.end(), contents.begin(), contents.end());
    return bytes;
}

const BYTES end_marker = {1};

BYTES package_of(std::initializer_list<BYTES> parts)
{
    BYTES all = header;
    for (const BYTES &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class FolderPackage : public FILE_FIXTURE
{
protected:
    // Every file and folder under a path, by relative path; folders map to "/".
    static std::map<std::string, std::string> tree(const fs::path &top)
    {
        std::map<std::string, std::string> entries;
        for (const auto &entry : fs::recursive_directory_iterator(top)) {
            const std::string relative = fs::relative(entry.path(), top).string();
            entries[relative] = entry.is_directory() ? "/" : read_file(entry.path());
        }
        return entries;
    }
};

} // namespace

TEST_F(FolderPackage, WritesSubFoldersFirstThenFilesThenTheEndMarker)
{
    write_file(program / "src" / "a.dat", "AB");
    write_file(program / "src" / "s" / "b.dat", "xyz");
    const FOLDER here(FOLDER::program_folder);
    ASSERT_TRUE(pack_folder(folder_at(program / "src"), here, "game", ".sav", 13));

    const BYTES expected = package_of({folder_entry("s"), file_entry("b", ".dat", "xyz"), end_marker,
                                       file_entry("a", ".dat", "AB"), end_marker});
    EXPECT_EQ(read_bytes(program / "game.sav"), expected);

    fs::create_directories(program / "dest");
    EXPECT_TRUE(unpack_folder(folder_at(program / "dest"), here, "game", ".sav"));
    EXPECT_EQ(tree(program / "dest"), tree(program / "src"));

    fs::create_directories(program / "empty");
    ASSERT_TRUE(pack_folder(folder_at(program / "empty"), here, "empty", ".sav", 3));
    EXPECT_EQ(read_bytes(program / "empty.sav"), package_of({end_marker}));
}

TEST_F(FolderPackage, RoundTripsATree)
{
    std::string big(5000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31);
    write_file(program / "src" / "big.bwt", big);
    write_file(program / "src" / "empty.dat", "");
    write_file(program / "src" / "noext", "n");
    write_file(program / "src" / "x" / "y" / "z" / "deep.txt", "deep");
    fs::create_directories(program / "src" / "x" / "empty_folder");
    const FOLDER here(FOLDER::program_folder);
    ASSERT_TRUE(pack_folder(folder_at(program / "src"), here, "save", ".bw4", 0));

    fs::create_directories(program / "dest");
    EXPECT_TRUE(unpack_folder(folder_at(program / "dest"), here, "save", ".bw4"));
    EXPECT_EQ(tree(program / "dest"), tree(program / "src"));
    EXPECT_TRUE(get_captured_reports().empty());

    // The header's type and the destination must be right.
    write_bytes(program / "other.bw4", package_of({end_marker}));
    EXPECT_FALSE(unpack_folder(folder_at(program / "dest"), here, "other", ".bw4"));
    FOLDER nowhere(FOLDER::program_folder);
    nowhere.init_empty();
    EXPECT_FALSE(unpack_folder(nowhere, here, "save", ".bw4"));
}

TEST_F(FolderPackage, AStreamEndingBetweenEntriesClosesItsOpenFolders)
{
    // A sub-folder with a file, and neither folder's end marker.
    write_bytes(program / "p.sav", package_of({folder_entry("in"), file_entry("f", ".dat", "x")}));
    fs::create_directories(program / "dest");
    EXPECT_TRUE(unpack_folder(folder_at(program / "dest"), FOLDER(FOLDER::program_folder), "p", ".sav"));
    EXPECT_EQ(read_file(program / "dest" / "in" / "f.dat"), "x");
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(FolderPackage, PackingReportsWhatItCannotCarry)
{
    const struct { const char *file; uintmax_t size; } cases[] = {
        {"a_name_too_long_for_a_package.dat", 1},
        // Longer than a package's 32-bit length can state (a sparse file: nothing is written).
        {"huge.dat", uintmax_t{3} << 30},
    };
    const FOLDER here(FOLDER::program_folder);
    for (const auto &c : cases) {
        clear_captured_reports();
        fs::remove_all(program / "src");
        write_file(program / "src" / "ok.dat", "x");
        write_file(program / "src" / c.file, "x");
        fs::resize_file(program / "src" / c.file, c.size);
        EXPECT_FALSE(pack_folder(folder_at(program / "src"), here, "save", ".sav", 0)) << c.file;
        EXPECT_EQ(count_captured_reports(c.file), 1) << c.file;
        EXPECT_FALSE(fs::exists(program / "save.sav")) << c.file; // no half-written package is left
    }
}

TEST_F(FolderPackage, NeverPacksWhatALinkPointsTo)
{
    write_file(root / "outside" / "secret.dat", "secret");
    const FOLDER here(FOLDER::program_folder);
    const struct
    {
        const char *what;
        fs::path link;
        bool folder;
    } cases[] = {
        {"a link to a file", program / "src" / "s" / "copy.dat", false},
        {"a link to a folder", program / "src" / "s" / "linked", true},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        fs::remove_all(program / "src");
        write_file(program / "src" / "s" / "a.dat", "a");
        if (c.folder)
            fs::create_directory_symlink(root / "outside", c.link);
        else
            fs::create_symlink(root / "outside" / "secret.dat", c.link);
        EXPECT_FALSE(pack_folder(folder_at(program / "src"), here, "save", ".sav", 0)) << c.what;
        EXPECT_EQ(get_captured_reports().size(), 1u) << c.what;
        EXPECT_EQ(count_captured_reports(c.link.filename().c_str()), 1) << c.what;
        EXPECT_FALSE(fs::exists(program / "save.sav")) << c.what;
    }
}

TEST_F(FolderPackage, RefusesHostilePackagesAndWritesNothingOutside)
{
    const struct { const char *what; BYTES package; } cases[] = {
        {"folder ..", package_of({folder_entry(".."), file_entry("evil", ".dat", "x"), end_marker, end_marker})},
        {"folder .", package_of({folder_entry("."), end_marker, end_marker})},
        {"folder with /", package_of({folder_entry("a/b"), end_marker, end_marker})},
        {"empty folder name", package_of({folder_entry(""), end_marker, end_marker})},
        {"folder name of blanks",
         package_of({folder_entry("   "), file_entry("f", ".dat", "x"), end_marker, end_marker})},
        {"file with /", package_of({file_entry("../evil", ".dat", "x"), end_marker})},
        {"file .. without type", package_of({file_entry("..", "file", "x"), end_marker})},
        {"type with \\", package_of({file_entry("evil", "\\x", "x"), end_marker})},
        {"end markers above the destination",
         package_of({folder_entry("in"), end_marker, end_marker, end_marker, file_entry("evil", ".dat", "x"),
                     end_marker})},
        {"length beyond the package", package_of({file_entry("f", ".dat", "short", 1000), end_marker})},
        {"negative length", package_of({file_entry("f", ".dat", "", -5), end_marker})},
        {"cut inside a file", package_of({folder_entry("in"), file_entry("f", ".dat", "xyz", 10)})},
        {"cut inside a name", package_of({folder_entry("in")})},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        const fs::path sandbox = root / "sandbox";
        fs::remove_all(sandbox);
        fs::create_directories(sandbox / "inner" / "dest");
        BYTES bytes = c.package;
        if (std::string(c.what) == "cut inside a name")
            bytes.resize(bytes.size() - 4);
        write_bytes(program / "hostile.sav", bytes);

        const FOLDER destination = folder_at(sandbox / "inner" / "dest");
        EXPECT_FALSE(unpack_folder(destination, FOLDER(FOLDER::program_folder), "hostile", ".sav")) << c.what;
        EXPECT_EQ(get_captured_reports().size(), 1u) << c.what;
        // Nothing beside the destination, at any level above it.
        EXPECT_EQ(tree(sandbox).size(), tree(sandbox / "inner" / "dest").size() + 2) << c.what;
        EXPECT_FALSE(fs::exists(sandbox / "inner" / "evil.dat")) << c.what;
        EXPECT_FALSE(fs::exists(sandbox / "evil.dat")) << c.what;
    }
}

TEST_F(FolderPackage, NeverWritesThroughALinkInTheDestination)
{
    fs::create_directories(root / "outside");
    fs::create_directories(program / "dest");
    fs::create_directory_symlink(root / "outside", program / "dest" / "s");
    write_bytes(program / "p.sav", package_of({folder_entry("S"), file_entry("evil", ".dat", "x"), end_marker,
                                               end_marker}));
    EXPECT_FALSE(unpack_folder(folder_at(program / "dest"), FOLDER(FOLDER::program_folder), "p", ".sav"));
    EXPECT_TRUE(fs::is_empty(root / "outside"));

    fs::create_symlink(root / "outside" / "target.dat", program / "dest" / "f.dat");
    write_bytes(program / "p.sav", package_of({file_entry("f", ".dat", "x"), end_marker}));
    EXPECT_FALSE(unpack_folder(folder_at(program / "dest"), FOLDER(FOLDER::program_folder), "p", ".sav"));
    EXPECT_TRUE(fs::is_empty(root / "outside"));
}

TEST_F(FolderPackage, AFileThatCannotBeMadeIsSkippedNotReadAsEntries)
{
    // The destination holds a folder where the package has a file; the file's bytes,
    // which look like entries, must be passed over.
    fs::create_directories(program / "dest" / "blocked.dat");
    const BYTES lookalike = folder_entry("fake");
    write_bytes(program / "p.sav",
                package_of({file_entry("blocked", ".dat", std::string(lookalike.begin(), lookalike.end())),
                            file_entry("next", ".dat", "fine"), end_marker}));
    EXPECT_FALSE(unpack_folder(folder_at(program / "dest"), FOLDER(FOLDER::program_folder), "p", ".sav"));
    EXPECT_EQ(read_file(program / "dest" / "next.dat"), "fine");
    EXPECT_FALSE(fs::exists(program / "dest" / "fake"));
    EXPECT_EQ(count_captured_reports("blocked.dat"), 1);
}
