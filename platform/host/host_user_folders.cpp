/*
 * Finds a per-user folder from an environment variable, else below the home folder, accepting only
 * absolute paths.
 */
#include "platform/host/host.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace host {

std::string get_user_folder(const char *variable, const char *home_subfolder)
{
    const char *folder = std::getenv(variable);
    if (folder && folder[0] == '/')
        return folder;
    const char *home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // With HOME unset or relative, the user database's entry for the real user id decides.
        const passwd *user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
        return std::string();
    return std::string(home) + "/" + home_subfolder;
}

} // namespace host
