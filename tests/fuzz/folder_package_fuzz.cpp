// A folder package from outside (a saved game handed over by a user or another program),
// unpacked into a fresh, empty destination folder.
//
// Beyond not crashing: nothing outside the destination is made, changed or removed, and
// the destination holds no link; a package that unpacked whole packs again and that
// package unpacks to the same tree.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The entries of a snapshot below a folder, with that folder's part of their path cut off.
std::map<std::string, std::string> below(const std::map<std::string, std::string> &entries, const std::string &folder)
{
    std::map<std::string, std::string> inside;
    const std::string prefix = folder + "/";
    for (const auto &[path, description] : entries)
        if (path.compare(0, prefix.size(), prefix) == 0)
            inside[path.substr(prefix.size())] = description;
    return inside;
}

std::map<std::string, std::string> outside(const std::map<std::string, std::string> &entries, const std::string &folder)
{
    std::map<std::string, std::string> rest;
    const std::string prefix = folder + "/";
    for (const auto &[path, description] : entries)
        if (path.compare(0, prefix.size(), prefix) != 0)
            rest[path] = description;
    return rest;
}

FOLDER folder_in_space(const char *name)
{
    // The program's folder is root/a/b/bin in the run's folder.
    FOLDER folder(FOLDER::program_folder);
    for (int i = 0; i < 4; ++i)
        folder.go_to_parent();
    fuzz::check(folder.enter_subfolder("space") && (!name || folder.enter_subfolder(name)), "the fuzz folders exist");
    return folder;
}

} // namespace

// Everything in the run's folder but the destination, the second destination and the
// packages themselves.
std::map<std::string, std::string> surroundings(const std::string &run)
{
    auto entries = outside(outside(fuzz::snapshot(run), "space/dest"), "space/again");
    entries.erase("space/package/fuzz.sav");
    entries.erase("space/package/again.sav");
    return entries;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const fs::path space = fs::path(run) / "space";
    static const auto before = [&] {
        fs::create_directories(space / "package");
        fs::create_directories(space / "dest_sibling");
        fs::create_directories(space / "dest");
        fs::create_directories(space / "again");
        fuzz::check(fuzz::write_file((space / "outside.dat").string(), reinterpret_cast<const uint8_t *>("keep"), 4),
                    "the fuzz folders are made");
        return surroundings(run);
    }();
    std::error_code ignored;
    fs::create_directory(space / "dest", ignored);
    fs::create_directory(space / "again", ignored);
    fuzz::check(fuzz::write_file((space / "package" / "fuzz.sav").string(), data, size), "the package is written");

    const bool unpacked = unpack_folder(folder_in_space("dest"), folder_in_space("package"), "fuzz", ".sav");
    const auto after = fuzz::snapshot(run);
    auto around = outside(outside(after, "space/dest"), "space/again");
    around.erase("space/package/fuzz.sav");
    fuzz::check_same_entries(before, around, "nothing outside the destination is touched");
    fuzz::check(fuzz::read_file((space / "package" / "fuzz.sav").string()) ==
                    std::string(reinterpret_cast<const char *>(data), size),
                "the package itself is not touched");
    const auto tree = below(after, "space/dest");
    for (const auto &[path, description] : tree)
        fuzz::check(description.compare(0, 5, "link ") != 0, "an unpacked tree holds no link");

    if (unpacked) {
        // Packed again with its check, which the unpack then verifies.
        fuzz::check(pack_folder(folder_in_space("dest"), folder_in_space("package"), "again", ".sav", 0, true),
                    "an unpacked tree packs again");
        fuzz::check(unpack_folder(folder_in_space("again"), folder_in_space("package"), "again", ".sav"),
                    "a package the program wrote unpacks");
        fuzz::check(below(fuzz::snapshot(run), "space/again") == tree, "a package round trip keeps the tree");
    }
    fs::remove_all(space / "dest", ignored);
    fs::remove_all(space / "again", ignored);
    fs::remove(space / "package" / "again.sav", ignored);
    return 0;
}
