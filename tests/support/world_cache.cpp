#include "world_cache.h"

#include "foundation/folder.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool build_here(const WORLD_BUILDER::OPTIONS &options)
{
    return WORLD_BUILDER(options).build_and_write(FOLDER(FOLDER::database_folder));
}

bool copy_files(const fs::path &from, const fs::path &to)
{
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

// The cache folder of the running program, made on the first call; the folders of the
// program's earlier builds go when it is made.
fs::path program_cache(const fs::path &root)
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const auto stamp = static_cast<uint64_t>(fs::last_write_time(program, error).time_since_epoch().count());
    if (error)
        return {};
    const std::string name = program.filename().string();
    const fs::path folder = root / (name + "-" + std::to_string(stamp));
    if (fs::is_directory(folder, error))
        return folder;
    fs::create_directories(root, error);
    if (fs::create_directory(folder, error)) {
        for (const fs::directory_entry &entry : fs::directory_iterator(root, error)) {
            const std::string other = entry.path().filename().string();
            if (entry.path() != folder && other.rfind(name + "-", 0) == 0 &&
                other.find_first_not_of("0123456789", name.size() + 1) == std::string::npos)
                fs::remove_all(entry.path(), error);
        }
    }
    return fs::is_directory(folder, error) ? folder : fs::path();
}

// A lock is a folder holding a file named by its owner's process id; a lock whose owner has
// gone (a test ended by its time limit while building) is taken over.
bool take_lock(const fs::path &lock)
{
    std::error_code error;
    if (fs::create_directory(lock, error)) {
        std::ofstream(lock / std::to_string(getpid())).put('\n');
        return true;
    }
    for (const fs::directory_entry &entry : fs::directory_iterator(lock, error))
        if (!fs::exists(fs::path("/proc") / entry.path().filename(), error)) {
            fs::remove_all(lock, error);
            break;
        }
    return false;
}

} // namespace

bool place_generated_world(const WORLD_BUILDER::OPTIONS &options, const fs::path &root_folder)
{
    const char *root = std::getenv("BW4_TEST_WORLD_CACHE");
    const fs::path cache = root && *root ? program_cache(root) : fs::path();
    if (cache.empty())
        return build_here(options);

    const std::string key = std::to_string(static_cast<int>(options.preset)) + "-" + std::to_string(options.seed) +
                            "-" + std::to_string(options.size);
    const fs::path entry = cache / key;
    const fs::path lock = cache / (key + ".lock");
    std::error_code error;
    // A world takes seconds to build; whoever builds it is given half an hour.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(30);
    while (!fs::is_directory(entry, error)) {
        if (std::chrono::steady_clock::now() > give_up)
            return build_here(options);
        if (!take_lock(lock)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        // Built where it was asked for, then handed on whole: a reader never sees a world
        // half written.
        const bool built = build_here(options);
        const fs::path part = cache / (key + ".part");
        fs::remove_all(part, error);
        if (built && fs::create_directory(part, error) && copy_files(root_folder, part))
            fs::rename(part, entry, error);
        fs::remove_all(part, error);
        fs::remove_all(lock, error);
        return built;
    }
    return copy_files(entry, root_folder);
}
