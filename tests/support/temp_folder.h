// A fresh folder of the test's own under the system's temporary folder, removed again
// with everything in it (links removed as links) when the object goes, or when the
// process ends through exit() with the object still alive (as a death test's child does,
// which builds its own fixture and never unwinds it).
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

class TEMP_FOLDER
{
public:
    TEMP_FOLDER()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw4_test_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        path = pattern;
        LIVE &live = get_live();
        const std::lock_guard<std::mutex> hold(live.lock);
        live.paths.push_back({pattern, getpid()});
    }
    ~TEMP_FOLDER()
    {
        if (path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        LIVE &live = get_live();
        const std::lock_guard<std::mutex> hold(live.lock);
        auto found = std::find_if(live.paths.begin(), live.paths.end(),
                                  [this](const MADE &made) { return made.path == path.string(); });
        if (found != live.paths.end())
            live.paths.erase(found);
    }
    TEMP_FOLDER(const TEMP_FOLDER &) = delete;
    TEMP_FOLDER &operator=(const TEMP_FOLDER &) = delete;

    std::filesystem::path path;

private:
    struct MADE
    {
        std::string path;
        pid_t maker;
    };
    struct LIVE
    {
        std::mutex lock;
        std::vector<MADE> paths;
    };
    // The folders not yet removed, with the process that made each: a child forked from
    // it leaves its parent's folders alone when it exits. The exit handler is registered
    // after the list is made, so it runs before the list goes.
    static LIVE &get_live()
    {
        static LIVE live;
        static const bool registered = atexit(remove_live) == 0;
        (void)registered;
        return live;
    }
    static void remove_live()
    {
        LIVE &live = get_live();
        const std::lock_guard<std::mutex> hold(live.lock);
        const pid_t self = getpid();
        for (const MADE &left : live.paths) {
            std::error_code ignored;
            if (left.maker == self)
                std::filesystem::remove_all(left.path, ignored);
        }
        live.paths.clear();
    }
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
