// world_builder --preset tiny|world --seed N --size 0|1|2 --out FOLDER
#include "foundation/folder.h"
#include "platform/host/host.h"
#include "platform/host/host_preferences.h"
#include "tools/world_builder/world_builder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Hands back the exit status so that main can end with one return: 2 marks a bad command line, 1 a
// folder or world that failed.
int usage()
{
    std::fprintf(stderr, "usage: world_builder --preset tiny|world --seed N --size 0|1|2 --out FOLDER\n");
    return 2;
}

// A whole number within the limits, or false.
bool read_number(const char *text, uint32_t limit, uint32_t &value)
{
    char *end = nullptr;
    const unsigned long long read = std::strtoull(text, &end, 10);
    // strtoull takes a minus sign and wraps the result, so the sign is refused by hand. Empty text
    // would otherwise read as 0, and *end catches trailing characters such as "12x". A number too
    // big for the type comes back as the largest value, which is above either limit used here.
    if (!text[0] || text[0] == '-' || *end || read > limit)
        return false;
    value = static_cast<uint32_t>(read);
    return true;
}

// A FOLDER on an existing absolute path, entered one component at a time from the root.
bool folder_at(const std::filesystem::path &path, FOLDER &folder)
{
    // Climbs from the program's folder until there is no parent left, then walks down: /tmp/w
    // enters "tmp", then "w". On failure the folder stays at the last component reached.
    folder = FOLDER(FOLDER::program_folder);
    while (folder.go_to_parent()) {
    }
    for (const std::filesystem::path &component : path.relative_path())
        if (!folder.enter_subfolder(component.c_str()))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // No one sits at the builder to close a box: its reports go to standard error.
    host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
    host::set_log_sink(host::write_log_line_to_stderr, nullptr);
    WORLD_BUILDER::OPTIONS options;
    std::string out;
    bool preset_given = false;
    // Arguments are read in pairs, the value taken by the second ++i, so an option left without
    // one ends in the usage text. A repeated option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const char *option = argv[i];
        if (i + 1 >= argc)
            return usage();
        const char *value = argv[++i];
        uint32_t number = 0;
        if (std::strcmp(option, "--preset") == 0) {
            if (std::strcmp(value, "tiny") == 0)
                options.preset = WORLD_BUILDER::PRESET::tiny;
            else if (std::strcmp(value, "world") == 0)
                options.preset = WORLD_BUILDER::PRESET::world;
            else
                return usage();
            preset_given = true;
        } else if (std::strcmp(option, "--seed") == 0) {
            if (!read_number(value, UINT32_MAX, number))
                return usage();
            options.seed = number;
        } else if (std::strcmp(option, "--size") == 0) {
            if (!read_number(value, 2, number))
                return usage();
            options.size = static_cast<int32_t>(number);
        } else if (std::strcmp(option, "--out") == 0) {
            out = value;
        } else {
            return usage();
        }
    }
    // Seed and size fall back to the defaults in OPTIONS; the preset and the folder must be given.
    if (!preset_given || out.empty())
        return usage();
    std::error_code error;
    std::filesystem::create_directories(out, error);
    const std::filesystem::path path = std::filesystem::absolute(out, error);
    FOLDER folder;
    // Normalising folds "." and ".." first, so a/../b is entered as b.
    if (error || !folder_at(path.lexically_normal(), folder)) {
        std::fprintf(stderr, "world_builder: cannot use the folder %s\n", out.c_str());
        return 1;
    }
    if (!WORLD_BUILDER(options).build_and_write(folder)) {
        std::fprintf(stderr, "world_builder: the world could not be written\n");
        return 1;
    }
    return 0;
}
