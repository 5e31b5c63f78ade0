#include "platform/host/host_preferences.h"

#include "platform/host/host.h"
#include "platform/host/host_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace host {
namespace {

const char maker_folder[] = "Quillmoor Ltd";
const char store_file_name[] = "preferences";
const char log_file_name[] = "log.txt";
// A store this large was not written by the program; it is left alone.
constexpr off_t largest_store = 16 * 1024 * 1024;

// Upper case of a Windows-1252 character, as the registry folds names.
unsigned char fold_case(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

bool same_name(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold_case(static_cast<unsigned char>(a[i])) != fold_case(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool needs_escape(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == '\\' || c == '=' || c == '[' || c == ']';
}

std::string escape(const std::string &text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (needs_escape(c)) {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// False for a text this store never writes: a bare '\\' or a bad escape.
bool unescape(const std::string &text, size_t first, size_t end, std::string &out)
{
    out.clear();
    for (size_t i = first; i < end; ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (end - i < 4 || text[i + 1] != 'x')
            return false;
        const int high = hex_digit(text[i + 2]);
        const int low = hex_digit(text[i + 3]);
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return true;
}

// The store's lines grouped by section. Lines before the first header form the
// section with the empty name. A header that cannot be read opens a section that
// nothing matches, so its lines are never taken for another section's.
struct SECTION
{
    bool readable;
    std::string name;
    size_t first_line; // the first line after the header
    size_t end_line;
};

struct STORE
{
    std::vector<std::string> lines;
    std::vector<SECTION> sections;
};

bool is_header(const std::string &line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

void split_store(const std::string &contents, STORE &store)
{
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string line = contents.substr(start, end - start);
        // A line end written by a text editor.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        store.lines.push_back(line);
        start = end + 1;
    }
    store.sections.push_back(SECTION{true, std::string(), 0, store.lines.size()});
    for (size_t i = 0; i < store.lines.size(); ++i) {
        const std::string &line = store.lines[i];
        if (!is_header(line))
            continue;
        store.sections.back().end_line = i;
        SECTION section{false, std::string(), i + 1, store.lines.size()};
        section.readable = unescape(line, 1, line.size() - 1, section.name);
        store.sections.push_back(section);
    }
}

// The line of the entry, or -1; the value is decoded into value when given.
int64_t find_entry(const STORE &store, const std::string &section, const std::string &name, std::string *value)
{
    std::string entry_name;
    for (const SECTION &s : store.sections) {
        if (!s.readable || !same_name(s.name, section))
            continue;
        for (size_t i = s.first_line; i < s.end_line; ++i) {
            const std::string &line = store.lines[i];
            const size_t separator = line.find('=');
            if (separator == std::string::npos || !unescape(line, 0, separator, entry_name) ||
                !same_name(entry_name, name))
                continue;
            if (value && !unescape(line, separator + 1, line.size(), *value))
                continue;
            return static_cast<int64_t>(i);
        }
    }
    return -1;
}

enum class LOAD_RESULT { loaded, missing, failed };

LOAD_RESULT load_store(const std::string &path, STORE &store)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT)
            return LOAD_RESULT::failed;
        split_store(std::string(), store);
        return LOAD_RESULT::missing;
    }
    struct stat facts{};
    if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_size > largest_store) {
        close(descriptor);
        return LOAD_RESULT::failed;
    }
    std::string contents;
    char buffer[8192];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || contents.size() + static_cast<size_t>(got) > static_cast<size_t>(largest_store)) {
            close(descriptor);
            return LOAD_RESULT::failed;
        }
        if (got == 0)
            break;
        contents.append(buffer, static_cast<size_t>(got));
    }
    close(descriptor);
    split_store(contents, store);
    return LOAD_RESULT::loaded;
}

bool make_folder(const std::string &path)
{
    if (mkdir(path.c_str(), 0700) == 0)
        return true;
    struct stat facts{};
    return errno == EEXIST && stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

// Makes every missing folder of the path; the folders it makes are the user's alone.
bool make_folders(const std::string &path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (!make_folder(path.substr(0, slash)))
            return false;
    return make_folder(path);
}

// Written beside the old store and renamed over it, the owner's alone.
bool save_store(const std::string &path, const STORE &store)
{
    std::string contents;
    for (const std::string &line : store.lines) {
        contents += line;
        // A line whose text ends with a CR of its own (one a hand wrote) keeps a CR line
        // end, so that reading it back takes off that one and leaves the text as it was.
        if (!line.empty() && line.back() == '\r')
            contents += '\r';
        contents += '\n';
    }
    std::string reason;
    return replace_file(path, contents.data(), static_cast<int64_t>(contents.size()), reason, true);
}

std::string get_application_folder(const char *application)
{
    const std::string file = get_preference_file_path(application);
    return file.empty() ? file : file.substr(0, file.size() - sizeof(store_file_name));
}

} // namespace

bool make_user_folders(const std::string &path)
{
    return make_folders(path);
}

std::string get_log_file_path(const char *application)
{
    const std::string folder = get_application_folder(application);
    return folder.empty() ? folder : folder + "/" + log_file_name;
}

std::string get_config_home()
{
    return get_user_folder("XDG_CONFIG_HOME", ".config");
}

std::string get_preference_file_path(const char *application)
{
    if (!application || !*application || std::strchr(application, '/') || std::strcmp(application, ".") == 0 ||
        std::strcmp(application, "..") == 0)
        return std::string();
    std::string home = get_config_home();
    if (home.empty())
        return home;
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return home + "/" + maker_folder + "/" + application + "/" + store_file_name;
}

bool read_preference_value(const char *application, const char *section, const char *name, std::string &value)
{
    const std::string path = get_preference_file_path(application);
    STORE store;
    if (path.empty() || load_store(path, store) != LOAD_RESULT::loaded)
        return false;
    std::string found;
    if (find_entry(store, section ? section : "", name ? name : "", &found) < 0)
        return false;
    value = found;
    return true;
}

bool write_preference_value(const char *application, const char *section, const char *name, const char *value)
{
    const std::string path = get_preference_file_path(application);
    if (path.empty())
        return false;
    const std::string folder = get_application_folder(application);
    if (!make_folders(folder))
        return false;
    STORE store;
    if (load_store(path, store) == LOAD_RESULT::failed)
        return false;

    const std::string section_name = section ? section : "";
    const std::string entry_name = name ? name : "";
    const std::string escaped_value = escape(value ? value : "");
    const std::string line = escape(entry_name) + "=" + escaped_value;
    const int64_t existing = find_entry(store, section_name, entry_name, nullptr);
    if (existing >= 0) {
        // The entry keeps the name as it was first written, as a registry value does.
        std::string &old_line = store.lines[static_cast<size_t>(existing)];
        old_line = old_line.substr(0, old_line.find('=') + 1) + escaped_value;
        return save_store(path, store);
    }
    for (const SECTION &s : store.sections) {
        if (s.readable && same_name(s.name, section_name)) {
            store.lines.insert(store.lines.begin() + static_cast<std::ptrdiff_t>(s.end_line), line);
            return save_store(path, store);
        }
    }
    store.lines.push_back("[" + escape(section_name) + "]");
    store.lines.push_back(line);
    return save_store(path, store);
}

} // namespace host
