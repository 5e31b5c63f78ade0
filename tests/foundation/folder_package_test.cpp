/*
 * Packs folder trees into a single package file and unpacks them again, comparing the result byte
 * for byte with packages built by hand. The builders below put together entries from a tag byte (0
 * folder, 1 end marker, 2 file) and their fields, which lets tests also make packages that
 * pack_folder would not write. Later tests add a check to the package and make writes fail at
 * chosen points, expecting the old package to survive. The last one repeats the round trip with a
 * folder held in memory. Failures are judged by the return value, the captured reports and what is
 * left on the disk.
 */
#include "byte_stream.h"
#include "file_fixture.h"
#include "report_capture.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"
#include "foundation/raw_string.h"
#include "platform/host/host_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>

namespace {

// The package header: order byte, ".sav" as 16-bit characters, version 1, revision 3.
const BYTES header = {0x00, 0x2E, 0x00, 0x73, 0x00, 0x61, 0x00, 0x76, 0x00, 0x01, 0x00, 0x03};

// Tag 0 and a name field for 27 characters. What follows in the stream belongs to this folder
// until an end marker closes it.
BYTES folder_entry(const std::string &name)
{
    BYTES bytes = {0};
    const BYTES n = characters_as_shorts(name, 27);
    bytes.insert(bytes.end(), n.begin(), n.end());
    return bytes;
}

// Tag 2, name, type, length and contents. The type is a field of its own, so "b.dat" is passed as
// "b" and ".dat". By default the length is that of the contents; giving another one makes a
// package that lies about it.
BYTES file_entry(const std::string &name, const std::string &type, const std::string &contents,
                 int32_t length = INT32_MIN)
{
    BYTES bytes = {2};
    const BYTES n = characters_as_shorts(name, 27);
    const BYTES t = characters_as_shorts(type, 5);
    bytes.insert(bytes.end(), n.begin(), n.end());
    bytes.insert(bytes.end(), t.begin(), t.end());
    const uint32_t l = static_cast<uint32_t>(length == INT32_MIN ? static_cast<int32_t>(contents.size()) : length);
    // Low byte first, on any host: a length of 3 becomes 03 00 00 00, and -5 becomes FB FF FF FF.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(l >> shift));
    bytes.insert(bytes.end(), contents.begin(), contents.end());
    return bytes;
}

const BYTES end_marker = {1};

BYTES package_of(std::initializer_list<BYTES> parts)
{
    // The parts must bring their own end markers; none is added here, so a test can leave them
    // out.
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
            // Mapping folders to "/" keeps empty ones in the comparison, so a lost or an extra
            // folder makes two trees differ.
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

    // The entry "s" opens the folder, b.dat goes into it, and the first end marker leads back to
    // the top, where a.dat follows. The files of the top folder come after its sub-folders even
    // though "a" sorts before "s". The last marker closes the top folder itself, which has no
    // folder entry, so an empty folder packs to the header and one marker.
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
    // The values wrap at 256, and as 31 is odd each run of 256 bytes holds every byte value. The
    // contents therefore include 0, 1 and 2, the tag values, and would upset a reader that looked
    // for tags instead of going by the length.
    std::string big(5000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31);
    write_file(program / "src" / "big.bwt", big);
    write_file(program / "src" / "empty.dat", "");
    write_file(program / "src" / "noext", "n");
    write_file(program / "src" / "x" / "y" / "z" / "deep.txt", "deep");
    // Only its own entry can bring this folder back, as no file inside it would cause it to be
    // made.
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
    // The first name has 29 characters before its type, more than the 27 of the name field. The
    // second file is 3,221,225,472 bytes long, above the 2,147,483,647 that a signed 32-bit length
    // can hold.
    const struct { const char *file; uintmax_t size; } cases[] = {
        {"a_name_too_long_for_a_package.dat", 1},
        // Longer than a package's 32-bit length can state (a sparse file: nothing is written).
        {"huge.dat", uintmax_t{3} << 30},
    };
    const FOLDER here(FOLDER::program_folder);
    for (const auto &c : cases) {
        clear_captured_reports();
        fs::remove_all(program / "src");
        // A file that can be packed stands beside the bad one, so the missing package shows that
        // one bad file fails the whole packing and is not just left out.
        write_file(program / "src" / "ok.dat", "x");
        write_file(program / "src" / c.file, "x");
        // Sets the exact size: 1 leaves the single "x" as it is, and the large size extends the
        // file without storing data.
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
        // Both links lie one level down, so the refusal has to come out of the sub-folder and stop
        // the whole package.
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
        // One report in all, and the next check finds the link's name in it: packing stops at the
        // link without piling up further messages.
        EXPECT_EQ(get_captured_reports().size(), 1u) << c.what;
        EXPECT_EQ(count_captured_reports(c.link.filename().c_str()), 1) << c.what;
        EXPECT_FALSE(fs::exists(program / "save.sav")) << c.what;
    }
}

TEST_F(FolderPackage, RefusesHostilePackagesAndWritesNothingOutside)
{
    // Each package is well formed but for the one thing named. In the case of the end markers, the
    // first closes "in", the second the destination itself and the third would climb above it, so
    // that evil.dat would land in "inner". In the length cases 1000 bytes are claimed where 5 are
    // given, or 10 where 3 are.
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
        // Two levels above the destination belong to the test, so a file that climbs out by one or
        // two steps is still found.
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
    // The entry says "S" where the link is called "s", so a lookup that ignores case would find
    // the link and follow it.
    write_bytes(program / "p.sav", package_of({folder_entry("S"), file_entry("evil", ".dat", "x"), end_marker,
                                               end_marker}));
    EXPECT_FALSE(unpack_folder(folder_at(program / "dest"), FOLDER(FOLDER::program_folder), "p", ".sav"));
    EXPECT_TRUE(fs::is_empty(root / "outside"));

    // The target doesn't exist, so an existence check that follows links would find nothing in the
    // way, while opening the link for writing would create the file outside.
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
    // Were the skipped file's bytes read as entries, this would open a folder "fake" and next.dat
    // would end up in it.
    const BYTES lookalike = folder_entry("fake");
    write_bytes(program / "p.sav",
                package_of({file_entry("blocked", ".dat", std::string(lookalike.begin(), lookalike.end())),
                            file_entry("next", ".dat", "fine"), end_marker}));
    // The result is false because one file is missing, yet the unpacking went on to next.dat: a
    // file that can't be made doesn't end the work the way a malformed entry does.
    EXPECT_FALSE(unpack_folder(folder_at(program / "dest"), FOLDER(FOLDER::program_folder), "p", ".sav"));
    EXPECT_EQ(read_file(program / "dest" / "next.dat"), "fine");
    EXPECT_FALSE(fs::exists(program / "dest" / "fake"));
    EXPECT_EQ(count_captured_reports("blocked.dat"), 1);
}

namespace {

// Adds a small tree of three files and shorthands that pack it with the check switched on. The
// file sizes matter to the tests, which place damage and write failures by byte position.
class CheckedPackage : public FolderPackage
{
protected:
    void SetUp() override
    {
        FolderPackage::SetUp();
        write_file(program / "src" / "top.dat", "the top file");
        write_file(program / "src" / "s" / "b.dat", std::string(300, 'b'));
        write_file(program / "src" / "s" / "c.dat", "cc");
    }
    void TearDown() override
    {
        // The fault is held by the host layer and not by the fixture, so a test that left early
        // would pass it on to the next one's writes.
        host::clear_write_fault();
        FolderPackage::TearDown();
    }
    bool pack(const char *name = "save") const
    {
        return pack_folder(folder_at(program / "src"), FOLDER(FOLDER::program_folder), name, ".sav", 0, true);
    }
    bool unpack_into(const fs::path &destination, RAW_STRING *failure = nullptr) const
    {
        // Emptied each time, so what is found there afterwards comes from this unpacking alone.
        fs::remove_all(destination);
        fs::create_directories(destination);
        return unpack_folder(folder_at(destination), FOLDER(FOLDER::program_folder), "save", ".sav", failure);
    }
    // The names in the program folder beside the package: no scratch file may stay.
    std::vector<std::string> beside() const
    {
        std::vector<std::string> names;
        // Looks at regular files directly in the program folder, which leaves out "src" and
        // "dest". After a good save only the package itself should be listed.
        for (const auto &entry : fs::directory_iterator(program))
            if (entry.is_regular_file())
                names.push_back(entry.path().filename().string());
        return names;
    }
};

} // namespace

TEST_F(CheckedPackage, AddsItsCheckAsOneMoreFileAndOtherwiseWritesTheSameBytes)
{
    ASSERT_TRUE(pack_folder(folder_at(program / "src"), FOLDER(FOLDER::program_folder), "plain", ".sav", 0));
    ASSERT_TRUE(pack());
    const BYTES plain = read_bytes(program / "plain.sav");
    const BYTES checked = read_bytes(program / "save.sav");
    // Needed before the comparison below, which walks the plain package's length and would run
    // past the end of a shorter one.
    ASSERT_GT(checked.size(), plain.size());
    // The plain package up to its final end marker, then the check's entry, then the marker.
    EXPECT_TRUE(std::equal(plain.begin(), plain.end() - 1, checked.begin()));
    // The contents are passed empty and the length as 28, so this is just the head of the check's
    // entry: tag, name, type and length. The check's own bytes are not compared here.
    const BYTES check_head = file_entry("package_check", ".sum", "", 3 * 4 + 16);
    // The plain package's last byte is its end marker, so the check's entry starts exactly where
    // that marker stood.
    EXPECT_TRUE(std::equal(check_head.begin(), check_head.end(), checked.begin() + (plain.size() - 1)));
    EXPECT_EQ(checked.back(), 1);

    // A reader that knows no checks unpacks it as a plain file; this one checks and leaves it out.
    EXPECT_TRUE(unpack_into(program / "dest"));
    EXPECT_EQ(tree(program / "dest"), tree(program / "src"));
}

TEST_F(CheckedPackage, RefusesAPackageWithAnyOneByteChangedAndNamesWhatIsDamaged)
{
    ASSERT_TRUE(pack());
    const BYTES good = read_bytes(program / "save.sav");
    // The header, the names, the lengths, the contents, the check and the markers are all covered
    // in turn. In a letter 0x20 changes the case, so "s" turned into "S" has to be noticed as
    // well.
    for (size_t at = 0; at < good.size(); ++at) {
        BYTES bad = good;
        bad[at] ^= 0x20;
        write_bytes(program / "save.sav", bad);
        clear_captured_reports();
        EXPECT_FALSE(unpack_into(program / "dest")) << "byte " << at;
        // Even damage in the last byte leaves nothing unpacked, unlike a package without a check,
        // which may fail with some files already written.
        EXPECT_TRUE(fs::is_empty(program / "dest")) << "byte " << at;
        // A header of another type is no package of the kind asked for: its caller says so.
        EXPECT_LE(get_captured_reports().size(), 1u) << "byte " << at;
    }

    // A byte inside one file's contents: the report names that file.
    const BYTES inside = file_entry("b", ".dat", std::string(300, 'b'));
    const auto found = std::search(good.begin(), good.end(), inside.begin(), inside.end());
    ASSERT_NE(found, good.end());
    BYTES bad = good;
    // The entry ends with the 300 contents bytes, so 50 before its end is byte 250 of them. The
    // change turns a 'b' into a 'c' and leaves the length and the structure intact, so only the
    // check can reveal it.
    bad[static_cast<size_t>(found - good.begin()) + inside.size() - 50] ^= 1;
    write_bytes(program / "save.sav", bad);
    clear_captured_reports();
    RAW_STRING failure;
    EXPECT_FALSE(unpack_into(program / "dest", &failure));
    EXPECT_EQ(count_captured_reports("the file \"s/b.dat\" is damaged"), 1);
    EXPECT_STREQ(failure.get_text(), "it is damaged: the file \"s/b.dat\" does not match its check");
}

TEST_F(CheckedPackage, AFailedWriteLeavesTheOldPackageAsItWasAndSaysWhy)
{
    ASSERT_TRUE(pack());
    const BYTES old = read_bytes(program / "save.sav");
    // The new package would differ from the old, so comparing with the old bytes shows whether it
    // was replaced. c.dat grows from 2 to 7 bytes, which keeps limits taken from the old size
    // within the new package.
    write_file(program / "src" / "s" / "c.dat", "changed");
    const int64_t size = static_cast<int64_t>(old.size());
    const struct
    {
        const char *what;
        // The first value is how many bytes may be written before the error, so 12 is just past
        // the header; -1 leaves the writing alone and the flags after the error pick the sync or
        // the rename instead.
        host::WRITE_FAULT fault;
        const char *reason;
    } cases[] = {
        {"a full disk before the first byte", {0, ENOSPC}, "the disk is full"},
        {"a full disk after the header", {12, ENOSPC}, "the disk is full"},
        {"a full disk half way", {size / 2, ENOSPC}, "the disk is full"},
        {"a full disk at the last byte", {size - 1, ENOSPC}, "the disk is full"},
        {"a quota used up", {100, EDQUOT}, "the disk quota is used up"},
        {"a sync that fails", {-1, EIO, true}, "the disk could not be written"},
        {"a rename refused", {-1, EACCES, false, true}, "no permission"},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        host::set_write_fault(c.fault);
        RAW_STRING failure;
        EXPECT_FALSE(pack_folder(folder_at(program / "src"), FOLDER(FOLDER::program_folder), "save", ".sav", 0, true,
                                 &failure))
            << c.what;
        // Lifted before anything else is done, so that it touches no writing but that of the save
        // under test.
        host::clear_write_fault();
        EXPECT_EQ(read_bytes(program / "save.sav"), old) << c.what;
        EXPECT_STREQ(failure.get_text(), c.reason) << c.what;
        EXPECT_EQ(count_captured_reports(c.reason), 1) << c.what;
        // An ordinary failure removes its scratch file, unlike the killed saves in the next test.
        EXPECT_EQ(beside(), std::vector<std::string>{"save.sav"}) << c.what;
    }
    // A folder the program may not write in: nothing is made, and that is said.
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
    RAW_STRING failure;
    const bool packed =
        pack_folder(folder_at(program / "src"), FOLDER(FOLDER::program_folder), "save", ".sav", 0, true, &failure);
    // Given back before the checks, since the later cleaning up of the test's folder needs it too.
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::add);
    // The superuser may write anywhere.
    if (!packed) {
        EXPECT_STREQ(failure.get_text(), "no permission");
        EXPECT_EQ(read_bytes(program / "save.sav"), old);
    }
}

TEST_F(CheckedPackage, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewPackageWhole)
{
    ASSERT_TRUE(pack());
    const BYTES old = read_bytes(program / "save.sav");
    write_file(program / "src" / "s" / "c.dat", std::string(500, 'n'));
    // What an undisturbed save of the changed tree writes. The package's own name is not part of
    // its bytes, so this can stand for the new save.sav at the end.
    ASSERT_TRUE(pack("fresh"));
    const BYTES fresh = read_bytes(program / "fresh.sav");
    // Removed so that the later count of files beside the package sees only save.sav and the
    // scratch file.
    fs::remove(program / "fresh.sav");

    // Stopped after every so many bytes, at the sync and at the rename, as a killed program
    // would stop: its scratch file stays behind.
    std::vector<host::WRITE_FAULT> stops;
    // Stops at 0, 97, 194 and so on. The steps don't follow the entries' borders, so the cuts fall
    // in names, lengths and contents alike.
    for (int64_t bytes = 0; bytes <= static_cast<int64_t>(fresh.size()); bytes += 97)
        stops.push_back({bytes, ENOSPC, false, false, true});
    stops.push_back({-1, EIO, true, false, true});
    stops.push_back({-1, EIO, false, true, true});
    // From the second round on a save meets the scratch file of the one before, so taking it over
    // is tried again and again and not only at the end.
    for (const host::WRITE_FAULT &stop : stops) {
        host::set_write_fault(stop);
        EXPECT_FALSE(pack()) << stop.bytes;
        host::clear_write_fault();
        EXPECT_EQ(read_bytes(program / "save.sav"), old) << stop.bytes;
        EXPECT_TRUE(unpack_into(program / "dest")) << stop.bytes;
    }
    // What a killed save left behind is no obstacle to the next one, which takes it over.
    EXPECT_EQ(beside().size(), 2u);
    ASSERT_TRUE(pack());
    EXPECT_EQ(read_bytes(program / "save.sav"), fresh);
    EXPECT_EQ(beside(), std::vector<std::string>{"save.sav"});
}

// Where the machine lets the test mount a small file system of its own, a disk that
// really fills: otherwise the failures above stand for it.
TEST_F(CheckedPackage, OnAFileSystemThatFillsTheOldPackageStaysWhole)
{
    const fs::path small = root / "small";
    fs::create_directories(small);
    const std::string mount = "mount -t tmpfs -o size=256k tmpfs '" + small.string() + "' 2>/dev/null";
    // A status other than 0 means that the mount was refused, for instance for lack of rights, and
    // the test is skipped instead of failed.
    if (std::system(mount.c_str()) != 0)
        GTEST_SKIP() << "no file system of its own can be mounted here";
    // Unmounts when the test body is left in whichever way, also by a failed ASSERT, and so before
    // the fixture's TearDown runs. It is made only after the mount has succeeded.
    struct UNMOUNT
    {
        std::string command;
        ~UNMOUNT() { (void)std::system(command.c_str()); }
    } unmount{"umount '" + small.string() + "'"};
    const FOLDER there = folder_at(small);
    ASSERT_TRUE(pack_folder(folder_at(program / "src"), there, "save", ".sav", 0, true));
    const BYTES old = read_bytes(small / "save.sav");
    // 400 KiB can't fit into the 256 KiB file system, so the write runs out of room part way while
    // the old package still takes up its share.
    write_file(program / "src" / "s" / "c.dat", std::string(400 * 1024, 'c'));
    clear_captured_reports();
    RAW_STRING failure;
    EXPECT_FALSE(pack_folder(folder_at(program / "src"), there, "save", ".sav", 0, true, &failure));
    EXPECT_STREQ(failure.get_text(), "the disk is full");
    EXPECT_EQ(count_captured_reports("the disk is full"), 1);
    EXPECT_EQ(read_bytes(small / "save.sav"), old);
    EXPECT_FALSE(fs::exists(small / "save.sav.new"));
}

// A folder held in memory packs to the very bytes the same tree on the disk packs to,
// takes a package's unpacking, and hands its files to the disk; nothing of it touches the
// disk, and it is gone with the hold.
TEST_F(FolderPackage, AFolderHeldInMemoryPacksAndUnpacksAsTheDiskDoes)
{
    // More than 65,536 bytes, so a length or buffer limited to 16 bits would show.
    std::string big(70000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31);
    const std::map<std::string, std::string> files = {
        {"big.bwt", big}, {"empty.dat", ""}, {"b.dat", "bee"}, {"A.dat", "ay"}, {"x/y/deep.txt", "deep"}};
    for (const auto &[path, contents] : files)
        write_file(program / "disk" / path, contents);
    const FOLDER here(FOLDER::program_folder);
    ASSERT_TRUE(pack_folder(folder_at(program / "disk"), here, "from_disk", ".bw4", 0, true));

    fs::create_directories(program / "held");
    // A real file in the folder about to be held. Asking the host for it below must fail, which
    // shows that the hold starts empty and hides the disk.
    write_file(program / "held" / "stale.dat", "on the disk");
    const std::string base = (program / "held").string() + "/";
    {
        const host::MEMORY_FOLDER_HOLD hold(base);
        EXPECT_FALSE(host::exists(base + "stale.dat"));
        // Written the way the game's files are: made, appended to, updated in place.
        ASSERT_TRUE(host::make_folder(base + "x"));
        // "X" has to find the "x" made just before; otherwise the folder "y" would have no parent.
        ASSERT_TRUE(host::make_folder(base + "X/y"));
        for (const auto &[path, contents] : files) {
            // The first half is written on making the file, the rest by appending: "bee" goes in
            // as "b" and "ee". For the empty file both writes have 0 bytes, and opening it with
            // "wb" alone must create it.
            const size_t half = contents.size() / 2;
            std::FILE *made = host::open_file(base + path, "wb");
            ASSERT_NE(made, nullptr) << path;
            EXPECT_EQ(std::fwrite(contents.data(), 1, half, made), half);
            std::fclose(made);
            made = host::open_file(base + path, "ab");
            ASSERT_NE(made, nullptr) << path;
            EXPECT_EQ(std::fwrite(contents.data() + half, 1, contents.size() - half, made), contents.size() - half);
            std::fclose(made);
        }
        std::FILE *updated = host::open_file(base + "B.DAT", "r+b");
        ASSERT_NE(updated, nullptr);
        // Overwrites the second character, so "bee" becomes "bEe" without a change of length.
        ASSERT_EQ(std::fseek(updated, 1, SEEK_SET), 0);
        std::fputc('E', updated);
        std::fclose(updated);
        ASSERT_TRUE(host::rename_file(base + "b.dat", base + "gone.dat", false));
        ASSERT_TRUE(host::copy_file(base + "gone.dat", base + "b.dat"));
        ASSERT_TRUE(host::remove_file(base + "gone.dat"));
        std::string reason;
        // Puts "bee" back after the renaming, copying and removing, so the tree again equals the
        // one on the disk and both must pack to the same bytes.
        ASSERT_TRUE(host::replace_file(base + "b.dat", "bee", 3, reason));

        // Asked of the disk itself, past the host layer: the file exists in memory only.
        EXPECT_FALSE(fs::exists(program / "held" / "b.dat"));
        // The answer has the spelling with which the folders and the file were made, not the one
        // asked for.
        EXPECT_EQ(host::resolve_path(base + "X/Y/DEEP.txt"), base + "x/y/deep.txt");
        EXPECT_TRUE(host::is_folder(base + "x") && host::is_file(base + "a.dat") && !host::is_link(base + "a.dat"));
        std::vector<host::FOLDER_ENTRY> entries;
        ASSERT_TRUE(host::list_folder(base, entries));
        std::vector<std::string> names;
        for (const host::FOLDER_ENTRY &entry : entries)
            names.push_back(entry.name + ":" + std::to_string(entry.size));
        // Only what lies directly in the folder is listed, so deep.txt is absent, and a folder has
        // size 0. b.dat comes before big.bwt although its last copy was made later, so the order
        // is by name and not by creation.
        EXPECT_EQ(names, (std::vector<std::string>{"A.dat:2", "b.dat:3", "big.bwt:70000", "empty.dat:0", "x:0"}));

        ASSERT_TRUE(pack_folder(folder_at(program / "held"), here, "from_memory", ".bw4", 0, true));
        EXPECT_EQ(read_bytes(program / "from_memory.bw4"), read_bytes(program / "from_disk.bw4"));

        // Unpacked into the memory and copied out, the files are the disk's own again.
        ASSERT_TRUE(host::empty_folder(base));
        EXPECT_FALSE(fs::exists(program / "held" / "stale.dat"));
        ASSERT_TRUE(unpack_folder(folder_at(program / "held"), here, "from_disk", ".bw4"));
        // "out" is on the disk, outside the hold, and the copying is not relied on to make its
        // folders.
        fs::create_directories(program / "out" / "x" / "y");
        for (const auto &[path, contents] : files)
            ASSERT_TRUE(host::copy_file(base + path, (program / "out" / path).string())) << path;
        // A file unpacked into memory is a part of the package until it is written to.
        std::FILE *appended = host::open_file(base + "a.dat", "ab");
        ASSERT_NE(appended, nullptr);
        std::fputc('!', appended);
        std::fclose(appended);
        ASSERT_TRUE(host::rename_file(base + "a.dat", (program / "out" / "moved.dat").string(), false));
        EXPECT_FALSE(host::exists(base + "a.dat"));
        // Memory behaves as a disk does here: opening a file doesn't make the folder it should lie
        // in.
        EXPECT_TRUE(host::open_file(base + "missing/file.dat", "wb") == nullptr);
    }
    EXPECT_EQ(read_file(program / "out" / "moved.dat"), "ay!");
    fs::remove(program / "out" / "moved.dat");
    for (const auto &[path, contents] : files)
        EXPECT_EQ(read_file(program / "out" / path), contents) << path;
    // The hold has ended, and the real folder shows no trace of the files that were made, changed
    // and unpacked under its path.
    EXPECT_TRUE(fs::is_empty(program / "held"));
    EXPECT_FALSE(host::exists(base + "b.dat"));
    EXPECT_TRUE(get_captured_reports().empty());
}
