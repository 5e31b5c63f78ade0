// The preferences reset program. The game keeps its preferences in one folder of the
// user's configuration home; removing that folder with everything in it makes the
// game start from its built-in defaults next time. The program asks first and
// shares nothing with the game but the folder's name.

#include "platform/host/host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const maker_folder = "Quillmoor Ltd";
const char *const application_folder = "Benchwright 4";

const char *const question_caption = "Remove Preferences";
const char *const question_text = "This will set your Benchwright preferences to default settings";
const char *const confirmation_caption = "Preferences Reset";
const char *const confirmation_text = "Your Benchwright preferences have been reset to default settings";

// A hostile tree cannot run the deletion out of stack or descriptors.
const int deepest_folder = 64;

bool boxes_used = false;

// The configuration home as the game finds it: $XDG_CONFIG_HOME when it is an
// absolute path, else ".config" in the home folder. Empty when there is none.
std::string get_config_home()
{
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return config;
    const char *home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd *user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
        return std::string();
    return std::string(home) + "/.config";
}

// Removes the entry name of the open folder parent with everything below it and
// answers the result of removing the entry itself (0 on success, else an errno
// value). A symbolic link, wherever it points, is removed as a link: the deletion
// never leaves the folder it was given. The first entry that cannot be removed ends
// the deletion at its level, as the remaining entries keep the folder from going.
int delete_key(int parent, const char *name, int depth)
{
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        if (errno == ENOTDIR || errno == ELOOP)
            return unlinkat(parent, name, 0) == 0 ? 0 : errno;
        return errno;
    }
    DIR *entries = fdopendir(folder);
    if (!entries) {
        const int error = errno;
        close(folder);
        return error;
    }
    bool emptied = true;
    while (const dirent *entry = readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (depth >= deepest_folder || delete_key(folder, entry->d_name, depth + 1) != 0) {
            emptied = false;
            break;
        }
    }
    closedir(entries);
    if (!emptied)
        return ENOTEMPTY;
    return unlinkat(parent, name, AT_REMOVEDIR) == 0 ? 0 : errno;
}

int delete_preferences()
{
    const std::string config_home = get_config_home();
    if (config_home.empty())
        return ENOENT;
    const std::string maker = config_home + "/" + maker_folder;
    const int parent = open(maker.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return errno;
    const int result = delete_key(parent, application_folder, 0);
    close(parent);
    return result;
}

// Answers true for "OK" in any case, blanks around it allowed; anything else,
// including no answer at all, is Cancel.
bool is_ok_answer(const char *line)
{
    while (*line == ' ' || *line == '\t')
        ++line;
    if ((line[0] != 'o' && line[0] != 'O') || (line[1] != 'k' && line[1] != 'K'))
        return false;
    line += 2;
    while (*line == ' ' || *line == '\t' || *line == '\r' || *line == '\n')
        ++line;
    return *line == 0;
}

bool ask_on_terminal()
{
    std::printf("%s\n%s\n[OK/Cancel] ", question_caption, question_text);
    std::fflush(stdout);
    char line[256];
    if (!std::fgets(line, sizeof(line), stdin))
        return false;
    return is_ok_answer(line);
}

// True when the user chose OK.
bool ask_to_remove()
{
    if (host::has_display()) {
        boxes_used = true;
        const int answer = host::ask_ok_or_cancel(question_caption, question_text);
        if (answer >= 0)
            return answer == 1;
    }
    return ask_on_terminal();
}

void confirm()
{
    if (host::has_display()) {
        boxes_used = true;
        if (host::show_notice(confirmation_caption, confirmation_text))
            return;
    }
    std::printf("%s\n%s\n", confirmation_caption, confirmation_text);
    std::fflush(stdout);
}

} // namespace

int main(int, char **)
{
    if (ask_to_remove()) {
        // A store that is already gone is no failure the user needs to hear about.
        delete_preferences();
        confirm();
    }
    if (boxes_used)
        host::close_boxes();
    return 0;
}
