// A fresh folder of the test's own under the system's temporary folder, removed again
// with everything in it (links removed as links) when the object goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

class TEMP_FOLDER
{
public:
    TEMP_FOLDER()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw4_test_XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TEMP_FOLDER()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    TEMP_FOLDER(const TEMP_FOLDER &) = delete;
    TEMP_FOLDER &operator=(const TEMP_FOLDER &) = delete;

    std::filesystem::path path;
};

// Copies the folder's tree as it stands into to, over what is there. Other tests of the
// run may add and remove folders of their own in a shared folder meanwhile: an entry gone
// before it is copied is passed over. False when something still there could not be
// copied, or the tree is deeper than depth.
inline bool copy_folder_as_it_stands(const std::filesystem::path &from, const std::filesystem::path &to,
                                     int32_t depth = 16)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(to, error);
    if (error || depth <= 0)
        return false;
    fs::directory_iterator walk(from, error);
    if (error)
        return !fs::exists(from);
    bool copied = true;
    for (const fs::directory_iterator end; walk != end; walk.increment(error)) {
        if (error)
            return false;
        const fs::path source = walk->path();
        const fs::path target = to / source.filename();
        std::error_code step;
        if (walk->is_directory(step)) {
            copied = copy_folder_as_it_stands(source, target, depth - 1) && copied;
            continue;
        }
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, step);
        if (step && fs::exists(source))
            copied = false;
    }
    return copied;
}
