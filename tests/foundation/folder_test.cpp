#include "byte_stream.h"
#include "file_fixture.h"
#include "report_capture.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "platform/control.h"
#include "platform/host/host_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

class Folder : public FILE_FIXTURE
{
protected:
    std::vector<std::string> listing(const FOLDER &folder, const char *filter, int32_t *unlisted = nullptr)
    {
        FILE_DESC_LIST list;
        folder.list_files(FILE_TYPE(filter), &list, false, unlisted);
        std::vector<std::string> names;
        for (int32_t i = 0; i < list.get_count(); ++i)
            names.push_back(std::string(list.get(i)->name.get_text()) + "|" + list.get(i)->type.get_text());
        return names;
    }

    BYTES packed(const FOLDER &folder)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(folder.pack(stream));
        return stream.bytes;
    }
};

BYTES short_bytes(int16_t value)
{
    return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)};
}

// The string form: the length, then each character and a terminator as 16-bit values.
BYTES string_bytes(const std::string &text)
{
    BYTES bytes = {static_cast<uint8_t>(text.size()), 0, 0, 0};
    if (text.empty())
        return bytes;
    for (char c : text) {
        bytes.push_back(static_cast<uint8_t>(c));
        bytes.push_back(0);
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

BYTES concatenate(std::initializer_list<BYTES> parts)
{
    BYTES all;
    for (const BYTES &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

TEST_F(Folder, MovesAboutAndBuildsPaths)
{
    fs::create_directories(program / "Saves" / "old");
    FOLDER folder(FOLDER::program_folder);
    EXPECT_EQ(fs::path(folder.get_path()), program);

    const struct { const char *name; const char *type; std::string path; } cases[] = {
        {"save", ".dat", program.string() + "/save.dat"},
        {"save", "fold", program.string() + "/save"},
        {"save", "FILE", program.string() + "/save"},
        {"save", "*", program.string() + "/save"},
        {"", ".cfg", program.string() + "/.cfg"},
        {"../up", ".dat", ""},
        {"..", "fold", ""},
        {"a\\b", ".dat", ""},
        {"x", "/dat", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(folder.build_path(c.name, c.type).get_text(), c.path) << c.name << c.type;

    // Sub-folders are found whatever their case and keep the disk's spelling.
    EXPECT_TRUE(folder.enter_subfolder("SAVES"));
    EXPECT_EQ(fs::path(folder.get_path()), program / "Saves");
    EXPECT_STREQ(folder.last_component().get_text(), "Saves");
    for (const char *bad : {"..", ".", "", "old/..", "missing"})
        EXPECT_FALSE(folder.enter_subfolder(bad)) << bad;
    EXPECT_EQ(fs::path(folder.get_path()), program / "Saves");

    EXPECT_TRUE(folder.create_subfolder("new", false));
    EXPECT_TRUE(fs::is_directory(program / "Saves" / "new"));
    EXPECT_TRUE(folder.create_subfolder("OLD", true)); // an existing one is fine
    EXPECT_EQ(fs::path(folder.get_path()), program / "Saves" / "old");
    EXPECT_FALSE(folder.create_subfolder("../escape", false));
    EXPECT_FALSE(fs::exists(program / "Saves" / "escape"));

    // Up to the root, which has no parent.
    while (folder.go_to_parent()) {
    }
    EXPECT_STREQ(folder.get_path(), "/");
    EXPECT_STREQ(folder.last_component().get_text(), "/");
    EXPECT_EQ(std::string(folder.build_path("etc", "fold").get_text()), "/etc");
    EXPECT_FALSE(folder.go_to_parent());
    EXPECT_STREQ(folder.get_path(), "/");

    FOLDER copy;
    EXPECT_FALSE(copy.equals(folder));
    copy.assign(folder);
    EXPECT_TRUE(copy.equals(folder));
    RAW_STRING root;
    EXPECT_TRUE(FOLDER::drive_root(0, root));
    EXPECT_STREQ(root.get_text(), "/");
    EXPECT_FALSE(FOLDER::drive_root(1, root));
}

TEST_F(Folder, FindsTheStandardFoldersFromTheProgramsFolder)
{
    // The program is root/a/b/bin. Nearer folders win over ones further up.
    const fs::path a = root / "a";
    const fs::path b = a / "b";
    fs::create_directories(b / "platform");          // no "data" inside: passed over
    fs::create_directories(a / "Platform" / "Data"); // found, whatever its case
    fs::create_directories(root / "platform" / "data");
    fs::create_directories(b / "data");
    fs::create_directories(root / "data");
    fs::create_directories(a / "database" / "data");
    fs::create_directories(a / "database" / "limited_data");
    fs::create_directories(root / "database" / "data");

    const struct { int16_t kind; fs::path folder; } cases[] = {
        {0, program},
        {1, program},
        {3, a / "Platform" / "Data"},
        {4, b / "data"}, // no "qvos": the data folder
        {5, a / "database" / "limited_data"},
        {6, b / "data"},
        {7, program},
        {-3, program},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fs::path(FOLDER(c.kind).get_path()), c.folder) << c.kind;

    fs::create_directories(root / "qvos" / "data");
    EXPECT_EQ(fs::path(FOLDER(FOLDER::qvos_data_folder).get_path()), root / "qvos" / "data");

    // Without "limited_data" the database's "data"; a "database" with neither gives kind 6.
    fs::remove(a / "database" / "limited_data");
    EXPECT_EQ(fs::path(FOLDER(FOLDER::database_folder).get_path()), a / "database" / "data");
    fs::remove(a / "database" / "data");
    EXPECT_EQ(fs::path(FOLDER(FOLDER::database_folder).get_path()), b / "data");

    // The data folder search starts at the program's folder itself.
    fs::create_directories(program / "data");
    EXPECT_EQ(fs::path(FOLDER(FOLDER::data_folder).get_path()), program / "data");

    // With no "data" folder anywhere up to the root, the program's folder. The search
    // climbs out of the fixture, so a "data" folder (in any case) beside one of the
    // temporary folder's own parents decides it instead.
    for (fs::path above = root.parent_path();; above = above.parent_path()) {
        if (host::is_folder((above / "data").string()))
            GTEST_SKIP() << "the last check needs no \"data\" folder above the fixture, and "
                         << host::resolve_path((above / "data").string()) << " is one";
        if (above == above.root_path())
            break;
    }
    FOLDER folder(FOLDER::program_folder);
    fs::remove_all(b / "data");
    fs::remove_all(program / "data");
    fs::remove_all(root / "data");
    EXPECT_TRUE(folder.set_standard(FOLDER::data_folder)); // none left: the program's folder
    EXPECT_EQ(fs::path(folder.get_path()), program);
}

// The database folder's answer is kept while nothing its search looked at has changed:
// a folder made, removed or renamed on the way, or a link pointed elsewhere, is seen.
TEST_F(Folder, TheDatabaseFolderFollowsEveryChangeToWhatItsSearchLookedAt)
{
    // Every stamp settled at once, so each answer is kept and each change must be seen.
    host::set_stamp_settling(0);
    struct SETTLING_BACK
    {
        ~SETTLING_BACK() { host::set_stamp_settling(2000000000); }
    } settling_back;
    const fs::path a = root / "a";
    const fs::path b = a / "b";
    fs::create_directories(b / "data");
    fs::create_directories(root / "database" / "data");
    fs::create_directories(root / "elsewhere" / "deep" / "data");
    const auto database = [] { return fs::path(FOLDER(FOLDER::database_folder).get_path()); };

    const struct
    {
        const char *change;
        void (*make)(const fs::path &root);
        fs::path answer;
    } steps[] = {
        {"as made", [](const fs::path &) {}, root / "database" / "data"},
        {"a limited set beside it",
         [](const fs::path &r) { fs::create_directories(r / "database" / "Limited_Data"); },
         root / "database" / "Limited_Data"},
        {"a nearer database", [](const fs::path &r) { fs::create_directories(r / "a" / "database" / "data"); },
         a / "database" / "data"},
        {"its data renamed",
         [](const fs::path &r) { fs::rename(r / "a" / "database" / "data", r / "a" / "database" / "old"); },
         b / "data"},
        {"the nearer one gone", [](const fs::path &r) { fs::remove_all(r / "a" / "database"); },
         root / "database" / "Limited_Data"},
        {"the limited set a link elsewhere",
         [](const fs::path &r) {
             fs::remove(r / "database" / "Limited_Data");
             fs::create_directory_symlink(r / "elsewhere" / "deep" / "data", r / "database" / "limited_data");
         },
         root / "database" / "limited_data"},
        // Only the folder linked to goes: nothing the search read the entries of changes.
        {"the linked folder gone", [](const fs::path &r) { fs::remove(r / "elsewhere" / "deep" / "data"); },
         root / "database" / "data"},
    };
    for (const auto &step : steps) {
        step.make(root);
        EXPECT_EQ(database(), step.answer) << step.change;
        EXPECT_EQ(database(), step.answer) << step.change << ", asked again";
    }
}

TEST_F(Folder, ListsEntriesSortedAndByType)
{
    for (const char *name : {"b.dat", "A.DAT", "c.txt", "noext", "x.tar.dat", "x.data"})
        write_file(program / name, "1234");
    fs::create_directories(program / "sub");
    fs::create_directories(program / "Folder.v2");
    FOLDER folder(FOLDER::program_folder);

    EXPECT_EQ(listing(folder, ".dat"), (std::vector<std::string>{"A|.dat", "b|.dat", "x.tar|.dat"}));
    EXPECT_EQ(listing(folder, "fold"), (std::vector<std::string>{"Folder.v2|fold", "sub|fold"}));
    int32_t unlisted = 0;
    // "x.data" has a type longer than a FILE_TYPE holds: it would not open again.
    EXPECT_EQ(listing(folder, "file", &unlisted),
              (std::vector<std::string>{"A|.dat", "b|.dat", "c|.txt", "noext|file", "x.tar|.dat"}));
    EXPECT_EQ(unlisted, 1);
    EXPECT_EQ(count_captured_reports("x.data"), 1);
    EXPECT_EQ(listing(folder, "*").size(), 7u);

    FILE_DESC_LIST list;
    EXPECT_TRUE(folder.list_files(FILE_TYPE(".txt"), &list, false));
    EXPECT_EQ(list.get(0)->size, 4);
    EXPECT_TRUE(list.get(0)->folder.equals(folder));
    EXPECT_TRUE(folder.list_files(FILE_TYPE("fold"), &list, true));
    EXPECT_EQ(list.get_count(), 3);
    EXPECT_FALSE(folder.list_files(FILE_TYPE(".none"), &list, false));
    EXPECT_EQ(list.get_count(), 0);
    EXPECT_FALSE(folder.list_files(FILE_TYPE("*"), nullptr, false));

    // Names a FILE_NAME cannot keep are reported, never cut short.
    clear_captured_reports();
    write_file(program / "long" / "abcdefghijklmnopqrstuvwxyz123.dat", "x");
    write_file(program / "long" / "trailing .dat", "x");
    write_file(program / "long" / "ok.dat", "x");
    FOLDER long_folder = folder_at(program / "long");
    EXPECT_EQ(listing(long_folder, ".dat", &unlisted), (std::vector<std::string>{"ok|.dat"}));
    EXPECT_EQ(unlisted, 2);
    EXPECT_EQ(get_captured_reports().size(), 2u);

    FILE_DESC fresh;
    EXPECT_STREQ(fresh.type.get_text(), "*");
    EXPECT_STREQ(fresh.name.get_text(), "");
    EXPECT_EQ(fs::path(fresh.folder.get_path()), program);
    FILE_DESC x(folder, "beta", ".dat", 0);
    FILE_DESC y(folder, "Alpha", ".dat", 0);
    FILE_DESC *slots[] = {&x, &y};
    EXPECT_GT(FILE_DESC::compare_by_name(&slots[0], &slots[1]), 0);
    EXPECT_EQ(FILE_DESC::compare_by_name(&slots[0], &slots[0]), 0);
}

TEST_F(Folder, DeletesRenamesAndCopiesFiles)
{
    write_file(program / "a.dat", "first");
    write_file(program / "b.dat", "second");
    fs::create_directories(program / "other");
    FOLDER folder(FOLDER::program_folder);
    FOLDER other = folder_at(program / "other");

    EXPECT_FALSE(folder.rename_file("a", ".dat", "b", ".dat", folder)); // the target exists
    EXPECT_TRUE(folder.rename_file("A", ".DAT", "c", ".dat", other));
    EXPECT_EQ(read_file(program / "other" / "c.dat"), "first");
    EXPECT_TRUE(folder.copy_file("b", ".dat", "c", ".dat", other)); // replaces
    EXPECT_EQ(read_file(program / "other" / "c.dat"), "second");
    EXPECT_FALSE(folder.copy_file("b", ".dat", "B", ".dat", folder)); // never onto itself
    EXPECT_EQ(read_file(program / "b.dat"), "second");
    EXPECT_TRUE(folder.delete_file("B", ".dat"));
    EXPECT_FALSE(folder.delete_file("b", ".dat"));
    EXPECT_FALSE(fs::exists(program / "b.dat"));
    EXPECT_FALSE(folder.delete_file("other", "fold")); // never a folder
}

TEST_F(Folder, EmptiesATreeWithoutFollowingLinks)
{
    write_file(root / "outside" / "keep.txt", "keep");
    write_file(program / "work" / "f.dat", "x");
    write_file(program / "work" / "s" / "t" / "deep.dat", "x");
    fs::create_directory_symlink(root / "outside", program / "work" / "s" / "link");
    fs::create_symlink(root / "outside" / "keep.txt", program / "work" / "file_link");

    FOLDER work = folder_at(program / "work");
    EXPECT_TRUE(work.empty_tree());
    EXPECT_TRUE(fs::is_directory(program / "work"));
    EXPECT_TRUE(fs::is_empty(program / "work"));
    EXPECT_EQ(read_file(root / "outside" / "keep.txt"), "keep");
}

TEST_F(Folder, KeepsALockedRunFolderAndSweepsStaleOnes)
{
    const fs::path temp = program / "temp";
    // A live copy's run folder carries the name this run would take first.
    write_file(temp / "5F000000-00001234" / "lockfile.lck", "");
    const int32_t live_lock = host::lock_file((temp / "5F000000-00001234" / "lockfile.lck").string());
    ASSERT_GE(live_lock, 0);
    // Stale: an unlocked lock file, or none at all.
    write_file(temp / "5E000000-00000001" / "lockfile.lck", "");
    write_file(temp / "5E000000-00000001" / "work" / "f.dat", "x");
    write_file(temp / "5E000000-00000002" / "f.dat", "x");
    // A link is never followed, and what it points to is never swept.
    write_file(root / "outside" / "keep.txt", "keep");
    fs::create_directory_symlink(root / "outside", temp / "linked");

    FOLDER folder(FOLDER::temporary_folder);
    EXPECT_STREQ(FOLDER::get_run_name(), "5F000000-00001235");
    EXPECT_EQ(fs::path(folder.get_path()), temp / "5F000000-00001235");
    EXPECT_TRUE(fs::exists(temp / "5F000000-00001235" / "lockfile.lck"));
    EXPECT_FALSE(host::is_lock_free((temp / "5F000000-00001235" / "lockfile.lck").string()));

    EXPECT_TRUE(fs::exists(temp / "5F000000-00001234" / "lockfile.lck"));
    EXPECT_FALSE(fs::exists(temp / "5E000000-00000001"));
    EXPECT_FALSE(fs::exists(temp / "5E000000-00000002"));
    EXPECT_TRUE(fs::is_symlink(temp / "linked"));
    EXPECT_EQ(read_file(root / "outside" / "keep.txt"), "keep");

    // Later requests get the same folder.
    EXPECT_TRUE(FOLDER(FOLDER::temporary_folder).equals(folder));

    host::unlock_file(live_lock);
    FOLDER::remove_run_folder();
    EXPECT_STREQ(FOLDER::get_run_name(), "");
    EXPECT_FALSE(fs::exists(temp / "5F000000-00001235"));
    EXPECT_TRUE(fs::exists(temp / "5F000000-00001234"));

    // Another copy's run folder by name, and never a name that leaves "temp".
    FOLDER::remove_run_folder("../a");
    FOLDER::remove_run_folder("5F000000-00001234");
    EXPECT_FALSE(fs::exists(temp / "5F000000-00001234"));
    EXPECT_TRUE(fs::exists(temp / "linked"));
}

TEST_F(Folder, StreamFormIsRelativeToTheStandardFolders)
{
    fs::create_directories(program / "saves" / "slot");
    fs::create_directories(root / "a" / "b" / "data");
    fs::create_directories(root / "a" / "b" / "bin2" / "x");

    const FOLDER inside = folder_at(program / "saves" / "slot");
    EXPECT_EQ(packed(inside), concatenate({short_bytes(0), string_bytes("saves"), string_bytes("slot"), string_bytes("")}));
    const FOLDER data = folder_at(root / "a" / "b" / "data");
    EXPECT_EQ(packed(data), concatenate({short_bytes(3), string_bytes("")}));

    // "bin" is not a folder above "bin2": a path elsewhere is written whole.
    const FOLDER elsewhere = folder_at(root / "a" / "b" / "bin2" / "x");
    BYTES expected = concatenate({short_bytes(-1), short_bytes(0)});
    for (const fs::path &component : (root / "a" / "b" / "bin2" / "x").relative_path())
        expected = concatenate({expected, string_bytes(component.string())});
    expected = concatenate({expected, string_bytes("")});
    EXPECT_EQ(packed(elsewhere), expected);

    for (const FOLDER *original : {&inside, &data, &elsewhere}) {
        BYTE_STREAM stream(1, packed(*original));
        FOLDER back;
        EXPECT_TRUE(back.unpack(stream));
        EXPECT_TRUE(back.equals(*original)) << original->get_path();
    }
}

TEST_F(Folder, ReadingAFolderThatIsNotThereGivesTheProgramsFolder)
{
    const BYTES missing = concatenate({short_bytes(0), string_bytes("saves"), string_bytes("new"), string_bytes("")});
    FOLDER folder;
    BYTE_STREAM stream(1, missing);
    EXPECT_TRUE(folder.unpack(stream));
    EXPECT_EQ(fs::path(folder.get_path()), program);
    EXPECT_TRUE(stream.at_end()); // every component was read

    folder.set_create_missing(true);
    BYTE_STREAM again(1, missing);
    EXPECT_TRUE(folder.unpack(again));
    EXPECT_EQ(fs::path(folder.get_path()), program / "saves" / "new");

    // A component that would step out of its folder is refused, created or not.
    for (const char *bad : {"..", ".", "a/b", "a\\b"}) {
        clear_captured_reports();
        FOLDER hostile;
        hostile.set_create_missing(true);
        BYTE_STREAM s(1, concatenate({short_bytes(0), string_bytes("saves"), string_bytes(bad), string_bytes("z"),
                                      string_bytes("")}));
        EXPECT_TRUE(hostile.unpack(s));
        EXPECT_EQ(fs::path(hostile.get_path()), program) << bad;
        EXPECT_EQ(get_captured_reports().size(), 1u) << bad;
    }
    EXPECT_FALSE(fs::exists(program / "z"));
    EXPECT_FALSE(fs::exists(program / "saves" / "z"));

    // A stream that ends early is a failure.
    BYTE_STREAM cut(1, concatenate({short_bytes(0), string_bytes("saves")}));
    EXPECT_FALSE(folder.unpack(cut));
}

namespace {

class TEST_CONTROL : public CONTROL
{
public:
    TEST_CONTROL() : CONTROL("Benchwright 4") {}
    bool run_step() override { return false; }
};

} // namespace

TEST_F(Folder, KeepsItsPathAsAPreference)
{
    const SCOPED_VARIABLE config("XDG_CONFIG_HOME", (root / "config").string());
    const SCOPED_VARIABLE runtime("XDG_RUNTIME_DIR", root.string());
    {
        TEST_CONTROL control;
        fs::create_directories(program / "saves");
        const FOLDER saves = folder_at(program / "saves");
        EXPECT_TRUE(saves.save_to_preferences("Settings", "Save Folder"));

        FOLDER back(FOLDER::program_folder);
        EXPECT_FALSE(back.load_from_preferences("Settings", "Missing"));
        EXPECT_EQ(fs::path(back.get_path()), program);
        EXPECT_TRUE(back.load_from_preferences("Settings", "Save Folder"));
        EXPECT_TRUE(back.equals(saves));

        // The folder need not exist any more.
        fs::remove(program / "saves");
        EXPECT_TRUE(back.load_from_preferences("Settings", "Save Folder"));
        EXPECT_TRUE(back.equals(saves));
    }
    close_single_instance_mutex();
}

// A path is resolved name by name whatever its case; a missing file in a folder that is
// there keeps its own name and gets the folder's spelling, the rest of a path past a
// missing folder stays as given; an empty name is dropped, "." and ".." are kept.
TEST_F(Folder, ResolvesPathsWhateverTheirCase)
{
    fs::create_directories(root / "Saves" / "Old");
    std::ofstream(root / "Saves" / "Game.BW4") << "x";
    const std::string base = root.string();
    const struct { std::string asked; std::string found; } cases[] = {
        {base + "/Saves/Game.BW4", base + "/Saves/Game.BW4"},
        {base + "/saves/game.bw4", base + "/Saves/Game.BW4"},
        {base + "/Saves/GAME.bw4", base + "/Saves/Game.BW4"},
        {base + "/saves/new.bw4", base + "/Saves/new.bw4"},
        {base + "/Saves/new.bw4", base + "/Saves/new.bw4"},
        {base + "/SAVES/old/new.bw4", base + "/Saves/Old/new.bw4"},
        {base + "/missing/game.bw4", base + "/missing/game.bw4"},
        {base + "/Saves/Game.BW4/inside", base + "/Saves/Game.BW4/inside"},
        {base + "//saves/game.bw4", base + "/Saves/Game.BW4"},
        {base + "/Saves/./game.bw4", base + "/Saves/./Game.BW4"},
        {base + "/Saves/Old/../game.bw4", base + "/Saves/Old/../Game.BW4"},
        {base + "/saves/old/../game.bw4", base + "/Saves/Old/../Game.BW4"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(host::resolve_path(c.asked), c.found) << c.asked;
}

// A held folder answers from the listing it read once, kept true to every entry made,
// removed or renamed through the host's own calls; a file made behind its back stays
// unseen until the hold ends, which shows the listing is what answers.
TEST_F(Folder, AHeldFolderResolvesFromItsKeptListing)
{
    const fs::path held = root / "Held";
    fs::create_directories(held / "Sub");
    std::ofstream(held / "Kept.dat") << "x";
    const std::string base = held.string() + "/";
    // What a fresh read of the folder gives: the first name in sorted order that
    // matches, else the name as asked.
    const auto fresh = [&](const fs::path &folder, const std::string &name) {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string &found : names)
            if (host::names_match(found.c_str(), name.c_str()))
                return (folder / found).string();
        return (folder / name).string();
    };
    const char *const probes[] = {"kept.dat", "KEPT.DAT", "new.dat", "NEW.DAT", "other.dat", "copy.dat", "sub",
                                  "gone.dat"};
    const auto agrees = [&](const char *step) {
        for (const char *probe : probes) {
            EXPECT_EQ(host::resolve_path(base + probe), fresh(held, probe)) << step << ": " << probe;
            EXPECT_EQ(host::resolve_path(base + "Sub/" + probe), fresh(held / "Sub", probe)) << step << ": " << probe;
        }
    };
    {
        const host::LISTING_HOLD hold(held.string() + "/");
        agrees("read");
        std::FILE *made = host::open_file(base + "New.dat", "wb");
        ASSERT_NE(made, nullptr);
        std::fclose(made);
        made = host::open_file(base + "Sub/new.DAT", "ab");
        ASSERT_NE(made, nullptr);
        std::fclose(made);
        agrees("made");
        ASSERT_TRUE(host::copy_file(base + "kept.dat", base + "Copy.dat"));
        ASSERT_TRUE(host::rename_file(base + "new.dat", base + "Sub/Other.dat", false));
        agrees("copied and renamed");
        ASSERT_TRUE(host::remove_file(base + "KEPT.dat"));
        agrees("removed");
        ASSERT_TRUE(host::empty_folder(base + "sub"));
        ASSERT_TRUE(host::remove_folder(base + "SUB"));
        ASSERT_TRUE(host::make_folder(base + "Sub"));
        agrees("emptied and made again");

        std::ofstream(held / "Gone.dat") << "x";
        EXPECT_EQ(host::resolve_path(base + "gone.dat"), base + "gone.dat");
    }
    EXPECT_EQ(host::resolve_path(base + "gone.dat"), base + "Gone.dat");
}

// A match day holds its folders while the match workers may open files of their own: other
// threads resolve names in the held folder while this one makes and removes files in it,
// and each finds the file made before it started, in the case it was made in.
TEST_F(Folder, AHeldFolderResolvesOnOtherThreadsWhileFilesAreMade)
{
    const fs::path held = root / "Busy";
    fs::create_directories(held);
    std::ofstream(held / "Ready.dat") << "x";
    const std::string base = held.string() + "/";
    const host::LISTING_HOLD hold(base);
    std::vector<std::thread> readers;
    std::vector<int32_t> wrong(3, 0);
    for (size_t t = 0; t < wrong.size(); ++t)
        readers.emplace_back([&, t]() {
            for (int32_t i = 0; i < 400; ++i) {
                if (host::resolve_path(base + "ready.DAT") != base + "Ready.dat")
                    ++wrong[t];
                host::resolve_path(base + "made " + std::to_string(i) + ".dat");
            }
        });
    for (int32_t i = 0; i < 200; ++i) {
        std::FILE *made = host::open_file(base + "Made " + std::to_string(i) + ".dat", "wb");
        ASSERT_NE(made, nullptr);
        std::fclose(made);
        if (i % 3 == 0)
            host::remove_file(base + "made " + std::to_string(i) + ".dat");
    }
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(wrong, std::vector<int32_t>(3, 0));
    EXPECT_EQ(host::resolve_path(base + "made 2.dat"), base + "Made 2.dat");
    EXPECT_EQ(host::resolve_path(base + "made 3.dat"), base + "made 3.dat");
}
