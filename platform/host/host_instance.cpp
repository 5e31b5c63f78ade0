/*
 * Lets one copy of a program run per name by holding an flock on a file named after it. The name
 * becomes a path, the path is opened and locked, and the descriptor stays open in shared state,
 * since closing it drops the lock. The process holds at most one such lock at a time.
 */
#include "platform/host/host_system.h"

#include "platform/host/host.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

int lock_descriptor = -1;
std::string lock_path;

// The application name may hold anything; the file name keeps letters, digits,
// blanks and a few marks, and nothing that could climb out of the folder.
std::string make_lock_file_name(const char *name)
{
    std::string file;
    for (const char *c = name; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                           u == ' ' || u == '-' || u == '_' || u == '.';
        file += plain ? *c : '_';
    }
    // A leading dot goes too: ".." becomes "_..lock".
    if (file[0] == '.')
        file[0] = '_';
    return file + ".lock";
}

} // namespace

std::string get_instance_lock_path(const char *name)
{
    if (!name || !*name)
        return std::string();
    std::string folder;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative value is passed over for the cache folder.
    if (runtime && runtime[0] == '/') {
        folder = runtime;
    } else {
        folder = get_user_folder("XDG_CACHE_HOME", ".cache");
        if (folder.empty())
            return std::string();
        mkdir(folder.c_str(), 0700);
    }
    if (folder.back() != '/')
        folder += '/';
    return folder + make_lock_file_name(name);
}

bool acquire_instance_lock(const char *name)
{
    if (!name || !*name)
        return false;
    const std::string path = get_instance_lock_path(name);
    // This process is already the running copy of that name.
    if (lock_descriptor >= 0 && path == lock_path)
        return true;
    // A lock on another name is given up first, even if taking the new one then fails.
    release_instance_lock();
    if (path.empty())
        return true;
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Without a usable lock file the answer is still true; only a lock held elsewhere gives false.
    if (descriptor < 0)
        return true;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, so it is saved first.
        const int error = errno;
        close(descriptor);
        return error != EWOULDBLOCK;
    }
    lock_descriptor = descriptor;
    lock_path = path;
    return true;
}

void release_instance_lock()
{
    if (lock_descriptor >= 0)
        close(lock_descriptor);
    lock_descriptor = -1;
    lock_path.clear();
}

} // namespace host
