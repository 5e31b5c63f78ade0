#include "platform/host/host.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace host {

std::string get_program_folder()
{
    const char *override_folder = std::getenv("BW4_PROGRAM_FOLDER");
    std::string folder;
    if (override_folder && *override_folder) {
        folder = override_folder;
    } else {
        char path[PATH_MAX];
        const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
        if (length > 0) {
            folder.assign(path, static_cast<size_t>(length));
            const size_t slash = folder.rfind('/');
            folder.erase(slash == std::string::npos ? 0 : slash + 1);
        }
        if (folder.empty())
            folder = "./";
    }
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace host
