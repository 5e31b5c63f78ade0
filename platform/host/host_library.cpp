/*
 * Wraps the dynamic loader so that a library can be checked, opened by absolute path only (the
 * loader's search folders are never used), asked for functions and closed.
 */
#include "platform/host/host_system.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace host {

bool is_loadable_library_file(const char *path)
{
    struct stat status
    {
    };
    if (!path || path[0] != '/' || lstat(path, &status) != 0)
        return false;
    return S_ISREG(status.st_mode) && (status.st_mode & S_IWOTH) == 0;
}

void *open_library(const char *path, std::string *reason)
{
    if (!path || path[0] != '/')
        return nullptr;
    // RTLD_NOW makes an unresolved function fail here rather than at its first call.
    void *library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library && reason) {
        const char *text = dlerror();
        *reason = text ? text : "";
    }
    return library;
}

bool close_library(void *library)
{
    return library && dlclose(library) == 0;
}

void *find_library_function(void *library, const char *name)
{
    if (!library || !name)
        return nullptr;
    return dlsym(library, name);
}

} // namespace host
