#include "foundation/folder.h"

#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "platform/host/host.h"
#include "platform/host/host_files.h"
#include "platform/preferences.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// This run's temporary folder and the lock that marks it as in use.
char run_name[32] = {};
int32_t run_lock = -1;

const char *const temp_name = "temp";
const char *const lock_name = "lockfile.lck";

bool is_pseudo_type(const char *type)
{
    return !type || std::strcmp(type, "*") == 0 || host::names_match(type, "fold") || host::names_match(type, "file");
}

// One plain component: a name that cannot step out of its folder or into another.
bool is_plain_name(const char *name)
{
    if (!name || !*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return std::strpbrk(name, "/\\") == nullptr;
}

std::string join(const std::string &folder, const char *name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string get_program_path()
{
    std::string folder = host::get_program_folder();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The parent of a path, or "" when it has none (the root, or no "/").
std::string parent_of(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || path == "/")
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// What a search looked at, to tell later whether it would answer the same: each folder
// whose entries a name was looked for in, and the entry the name came to (absent when
// none). A change to a folder's entries moves the folder's stamp.
struct LOOKED_AT
{
    std::string path;
    bool present = false;
    host::FILE_STAMP stamp;
};

struct SEARCH_RECORD
{
    std::vector<LOOKED_AT> looked_at;
    // False once something looked at could not be stamped to prove it unchanged.
    bool keepable = true;
};

// The search being recorded, if any.
SEARCH_RECORD *recording = nullptr;

void note_looked_at(const std::string &path, bool must_be_there)
{
    LOOKED_AT seen;
    seen.path = path;
    seen.present = host::get_stamp(path, seen.stamp);
    if ((must_be_there && !seen.present) || (seen.present && !seen.stamp.settled))
        recording->keepable = false;
    recording->looked_at.push_back(seen);
}

// The folder as the disk spells it, or "" when it is not a folder.
std::string as_folder(const std::string &path)
{
    const std::string resolved = host::resolve_path(path);
    const bool found = host::is_folder(resolved);
    if (recording) {
        // A folder not there under its own spelling is looked for from the root on.
        const std::string parent = parent_of(path);
        if (parent.empty())
            recording->keepable = false;
        else
            note_looked_at(parent, true);
        note_looked_at(resolved, false);
    }
    return found ? resolved : std::string();
}

// From start upward, the first folder holding first/second (second may be null);
// answers that sub-folder or "".
std::string search_upward(std::string start, const char *first, const char *second)
{
    for (std::string folder = start; !folder.empty(); folder = parent_of(folder)) {
        std::string found = as_folder(join(folder, first));
        if (!found.empty() && second)
            found = as_folder(join(found, second));
        if (!found.empty())
            return found;
    }
    return std::string();
}

std::string find_data_folder(const std::string &program)
{
    const std::string found = search_upward(program, "data", nullptr);
    return found.empty() ? program : found;
}

std::string search_database_folder(const std::string &program)
{
    const std::string database = search_upward(parent_of(program), "database", nullptr);
    if (!database.empty()) {
        std::string inside = as_folder(join(database, "limited_data"));
        if (inside.empty())
            inside = as_folder(join(database, "data"));
        if (!inside.empty())
            return inside;
    }
    return find_data_folder(program);
}

// The database folder's last answer, with what its search looked at: a match day asks for
// the folder for every side it plays, and the search reads folders' entries each time.
struct KEPT_SEARCH
{
    bool kept = false;
    std::string program;
    std::string answer;
    SEARCH_RECORD record;
};
KEPT_SEARCH kept_database_search;

bool is_unchanged(const SEARCH_RECORD &record)
{
    for (const LOOKED_AT &seen : record.looked_at) {
        host::FILE_STAMP now;
        const bool present = host::get_stamp(seen.path, now);
        if (present != seen.present || (present && !now.same_as(seen.stamp)))
            return false;
    }
    return true;
}

std::string find_database_folder(const std::string &program)
{
    KEPT_SEARCH &kept = kept_database_search;
    if (kept.kept && kept.program == program && is_unchanged(kept.record))
        return kept.answer;
    kept.kept = false;
    SEARCH_RECORD record;
    recording = &record;
    const std::string answer = search_database_folder(program);
    recording = nullptr;
    // The stamps are taken as the search goes: a change between a look and its stamp
    // shows as a second search's other answer, and one after the stamps moves them.
    if (record.keepable && search_database_folder(program) == answer) {
        kept.kept = true;
        kept.program = program;
        kept.answer = answer;
        kept.record = std::move(record);
    }
    return answer;
}

// The folder of a standard kind, without checking that it exists. Only kind 2 makes
// anything: the run folder, on its first request.
std::string find_standard(int16_t kind)
{
    const std::string program = get_program_path();
    switch (kind) {
    case FOLDER::temporary_folder: {
        if (!run_name[0])
            FOLDER::make_run_name();
        if (!run_name[0])
            return program;
        return join(join(program, temp_name), run_name);
    }
    case FOLDER::platform_data_folder:
    case FOLDER::qvos_data_folder: {
        const std::string found = search_upward(
            parent_of(program), kind == FOLDER::platform_data_folder ? "platform" : "qvos", "data");
        return found.empty() ? find_data_folder(program) : found;
    }
    case FOLDER::database_folder:
        return find_database_folder(program);
    case FOLDER::data_folder:
        return find_data_folder(program);
    default:
        return program;
    }
}

// True when prefix names the folder path or one of the folders above it, by whole
// components ("/game" holds "/game/data", never "/gamedata").
bool holds_path(const char *prefix, const char *path)
{
    const size_t length = std::strlen(prefix);
    if (length == 0 || std::strncmp(prefix, path, length) != 0)
        return false;
    return prefix[length - 1] == '/' || path[length] == 0 || path[length] == '/';
}

void report_unlisted(const std::string &path, const char *reason)
{
    RAW_STRING text;
    text.format("FOLDER::list_files() - \"%s\" is left out: %s", path.c_str(), reason);
    report_error_string(true, text, 0);
}

} // namespace

FOLDER::FOLDER()
{
    init_empty();
}

FOLDER::FOLDER(int16_t kind)
{
    set_standard(kind);
}

FOLDER::FOLDER(const FOLDER &other) : DATA_STREAM_CLIENT()
{
    assign(other);
}

FOLDER &FOLDER::operator=(const FOLDER &other)
{
    assign(other);
    return *this;
}

void FOLDER::init_empty()
{
    std::memset(path, 0, sizeof path);
}

bool FOLDER::set_path(const char *text)
{
    const size_t length = std::strlen(text);
    if (length == 0 || length >= sizeof path)
        return false;
    std::memset(path, 0, sizeof path);
    std::memcpy(path, text, length);
    return true;
}

bool FOLDER::set_standard(int16_t kind)
{
    const std::string chosen = find_standard(kind);
    if (!host::is_folder(chosen))
        return false;
    return set_path(chosen.c_str());
}

void FOLDER::assign(const FOLDER &other)
{
    if (&other != this)
        std::memcpy(path, other.path, sizeof path);
}

bool FOLDER::equals(const FOLDER &other) const
{
    return path[0] && other.path[0] && std::strcmp(path, other.path) == 0;
}

bool FOLDER::exists() const
{
    return path[0] && host::is_folder(path);
}

bool FOLDER::go_to_parent()
{
    if (!path[0])
        return false;
    const std::string parent = parent_of(path);
    if (parent.empty() || !host::is_folder(parent))
        return false;
    return set_path(parent.c_str());
}

bool FOLDER::enter_subfolder(const char *name)
{
    if (!path[0] || !is_plain_name(name))
        return false;
    const std::string found = as_folder(join(path, name));
    return !found.empty() && set_path(found.c_str());
}

bool FOLDER::enter_subfolder(const FILE_NAME &name)
{
    return enter_subfolder(name.get_text());
}

bool FOLDER::create_subfolder(const char *name, bool enter)
{
    if (!exists() || !is_plain_name(name))
        return false;
    const std::string wanted = join(path, name);
    if (wanted.size() >= sizeof path || !host::make_folder(wanted))
        return false;
    if (!enter)
        return true;
    const std::string found = as_folder(wanted);
    return !found.empty() && set_path(found.c_str());
}

bool FOLDER::create_subfolder(const FILE_NAME &name, bool enter)
{
    return create_subfolder(name.get_text(), enter);
}

RAW_STRING FOLDER::build_path(const char *name, const char *type) const
{
    RAW_STRING result;
    if (!path[0])
        return result;
    // A name from a saved record or a peer must not reach outside this folder.
    if (!name)
        name = "";
    const bool pseudo = is_pseudo_type(type);
    if (std::strpbrk(name, "/\\") || (!pseudo && std::strpbrk(type, "/\\")) ||
        (pseudo && (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)))
        return result;
    result.assign_text(path);
    if (path[std::strlen(path) - 1] != '/')
        result.append_char('/');
    result.append_text(name);
    if (!pseudo)
        result.append_text(type);
    return result;
}

RAW_STRING FOLDER::build_path(const FILE_NAME &name, const FILE_TYPE &type) const
{
    return build_path(name.get_text(), type.get_text());
}

bool FOLDER::list_files(const FILE_TYPE &filter, FILE_DESC_LIST *list, bool keep_existing, int32_t *unlisted) const
{
    if (unlisted)
        *unlisted = 0;
    if (!list || !exists())
        return false;
    if (!keep_existing)
        list->clear(true, false);

    std::vector<host::FOLDER_ENTRY> entries;
    if (!host::list_folder(path, entries)) {
        report_unlisted(path, "the folder cannot be read.");
        if (unlisted)
            *unlisted = 1;
        return list->get_count() > 0;
    }

    const char *wanted = filter.get_text();
    const bool any = std::strcmp(wanted, "*") == 0;
    const bool folders_only = std::strcmp(wanted, "fold") == 0;
    const bool every_file = std::strcmp(wanted, "file") == 0;
    for (const host::FOLDER_ENTRY &entry : entries) {
        const std::string full = join(path, entry.name.c_str());
        std::string name = entry.name;
        std::string type;
        if (entry.folder) {
            if (!any && !folders_only)
                continue;
            type = "fold";
        } else if (entry.regular) {
            if (folders_only)
                continue;
            const size_t length = name.size();
            const size_t filter_length = std::strlen(wanted);
            if (!any && !every_file &&
                (length < filter_length || !host::names_match(name.c_str() + length - filter_length, wanted)))
                continue;
            const size_t dot = name.rfind('.');
            if (dot == std::string::npos) {
                type = "file";
            } else {
                type = name.substr(dot);
                name.erase(dot);
            }
        } else {
            continue;
        }

        if (entry.folder && entry.link) {
            report_unlisted(full, "it is a link to a folder.");
            if (unlisted)
                ++*unlisted;
            continue;
        }
        // The entry must open again from what the list keeps of it.
        const FILE_NAME kept_name(name.c_str());
        FILE_TYPE kept_type;
        kept_type.set_type(type.c_str());
        std::string rebuilt = kept_name.get_text();
        if (!is_pseudo_type(kept_type.get_text()))
            rebuilt += kept_type.get_text();
        if (!host::names_match(rebuilt.c_str(), entry.name.c_str())) {
            report_unlisted(full, "its name or type is too long or ends in a blank.");
            if (unlisted)
                ++*unlisted;
            continue;
        }

        FILE_DESC *desc = new (std::nothrow) FILE_DESC(*this, kept_name.get_text(), kept_type.get_text(), entry.size);
        if (!desc)
            return false;
        if (list->add(desc) < 0) {
            delete desc;
            return false;
        }
    }
    return list->get_count() > 0;
}

bool FOLDER::delete_file(const FILE_NAME &name, const FILE_TYPE &type) const
{
    if (!path[0])
        return false;
    return host::remove_file(build_path(name, type).get_text());
}

bool FOLDER::rename_file(const FILE_NAME &name, const FILE_TYPE &type, const FILE_NAME &other_name,
                         const FILE_TYPE &other_type, const FOLDER &other_folder) const
{
    if (!path[0] || !other_folder.path[0])
        return false;
    return host::rename_file(build_path(name, type).get_text(), other_folder.build_path(other_name, other_type).get_text(),
                             false);
}

bool FOLDER::copy_file(const FILE_NAME &name, const FILE_TYPE &type, const FILE_NAME &other_name,
                       const FILE_TYPE &other_type, const FOLDER &other_folder) const
{
    if (!path[0] || !other_folder.path[0])
        return false;
    return host::copy_file(build_path(name, type).get_text(), other_folder.build_path(other_name, other_type).get_text());
}

bool FOLDER::empty_tree() const
{
    // A folder read from a stream may name the root; emptying that is never meant.
    if (!path[0] || std::strcmp(path, "/") == 0)
        return false;
    return host::empty_folder(path);
}

bool FOLDER::drive_root(int32_t n, RAW_STRING &root)
{
    if (n != 0)
        return false;
    root.assign_text("/");
    return true;
}

RAW_STRING FOLDER::last_component() const
{
    const char *slash = std::strrchr(path, '/');
    if (!slash || std::strcmp(path, "/") == 0)
        return RAW_STRING(path);
    return RAW_STRING(slash + 1);
}

RAW_STRING FOLDER::path_text() const
{
    return RAW_STRING(path);
}

bool FOLDER::save_to_preferences(const RAW_STRING &section, const RAW_STRING &key) const
{
    return path[0] && write_preference(section, key, RAW_STRING(path));
}

bool FOLDER::load_from_preferences(const RAW_STRING &section, const RAW_STRING &key)
{
    RAW_STRING value;
    if (!read_preference(section, key, value))
        return false;
    std::string text = value.get_text();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return set_path(text.c_str());
}

bool FOLDER::pack(DATA_STREAM &stream) const
{
    if (!path[0])
        return false;
    // The temporary folder lies inside the program's folder, so kind 0 always comes
    // first for it; it is not looked up, since that would make the run folder. Kind 1
    // is the program's folder too and never comes before kind 0.
    const int16_t kinds[] = {0, 3, 4, 5, 6};
    int16_t chosen = -1;
    std::string base;
    for (int16_t kind : kinds) {
        base = find_standard(kind);
        if (holds_path(base.c_str(), path)) {
            chosen = kind;
            break;
        }
    }
    if (!stream.write_short(chosen))
        return false;
    const char *rest = path;
    if (chosen == -1) {
        if (!stream.write_short(0))
            return false;
    } else {
        rest += base.size();
    }
    while (*rest) {
        while (*rest == '/')
            ++rest;
        const char *end = std::strchr(rest, '/');
        const int32_t length = end ? static_cast<int32_t>(end - rest) : static_cast<int32_t>(std::strlen(rest));
        if (length == 0)
            break;
        if (!RAW_STRING(rest, length).pack(stream))
            return false;
        rest += length;
    }
    return RAW_STRING().pack(stream);
}

bool FOLDER::unpack(DATA_STREAM &stream)
{
    // A folder in a message could name any path on this machine, or, as the temporary
    // folder, make this run's folder and sweep others: only files may hold folders.
    if (!stream.is_local()) {
        report_error(true, "FOLDER::unpack() - A folder cannot be read from a message.", 0);
        return false;
    }
    int16_t kind = 0;
    if (!stream.read_short(kind))
        return false;
    bool failed = false;
    if (kind == -1) {
        int16_t drive = 0;
        if (!stream.read_short(drive))
            return false;
        RAW_STRING root;
        failed = !drive_root(drive, root) || !set_path(root.get_text());
    } else {
        failed = !set_standard(kind);
    }
    for (;;) {
        RAW_STRING component;
        if (!component.unpack(stream))
            return false;
        if (component.is_empty())
            break;
        if (failed)
            continue;
        const char *name = component.get_text();
        if (!is_plain_name(name) || static_cast<int32_t>(std::strlen(name)) != component.get_length()) {
            RAW_STRING text;
            text.format("FOLDER::unpack() - \"%s\" is not a folder name.", name);
            report_error_string(true, text, 0);
            failed = true;
        } else if (!(create_missing ? create_subfolder(name, true) : enter_subfolder(name))) {
            failed = true;
        }
    }
    if (failed)
        set_standard(program_folder);
    return true;
}

const char *FOLDER::make_run_name()
{
    const std::string temp = join(get_program_path(), temp_name);
    if (!host::make_folder(temp))
        return run_name;

    // Making a run folder and sweeping stale ones must not cross between two copies of
    // the program: a folder just made but not yet locked would look stale.
    const int32_t guard = host::lock_folder(temp);
    char name[32] = {};
    bool made = false;
    // An existing folder is never reused; a clock that has not moved gives the next
    // tick's name, so the search always ends.
    for (uint32_t attempt = 0; attempt < 10000 && !made; ++attempt) {
        std::snprintf(name, sizeof name, "%08X-%08X", host::get_time_seconds(), host::get_tick_count() + attempt);
        const std::string folder = join(temp, name);
        if (host::exists(folder))
            continue;
        made = host::make_folder(folder);
        if (!made)
            break;
    }
    if (made) {
        const std::string folder = join(temp, name);
        if (run_lock < 0)
            run_lock = host::lock_file(join(folder, lock_name));

        std::vector<host::FOLDER_ENTRY> entries;
        host::list_folder(temp, entries);
        for (const host::FOLDER_ENTRY &entry : entries) {
            if (!entry.folder || entry.link || entry.name == name)
                continue;
            if (host::is_lock_free(join(join(temp, entry.name.c_str()), lock_name)))
                remove_run_folder(entry.name.c_str());
        }
        std::memcpy(run_name, name, sizeof run_name);
    }
    host::unlock_file(guard);
    return run_name;
}

void FOLDER::remove_run_folder(const char *name)
{
    char chosen[sizeof run_name] = {};
    if (!name)
        name = run_name;
    if (!is_plain_name(name) || std::strlen(name) >= sizeof chosen)
        return;
    std::memcpy(chosen, name, std::strlen(name));
    if (run_name[0] && host::names_match(chosen, run_name)) {
        std::memset(run_name, 0, sizeof run_name);
        host::unlock_file(run_lock);
        run_lock = -1;
    }
    const std::string folder = join(join(get_program_path(), temp_name), chosen);
    if (host::is_folder(folder) && !host::is_link(folder) && host::empty_folder(folder))
        host::remove_folder(folder);
}

const char *FOLDER::get_run_name()
{
    return run_name;
}

FILE_DESC::FILE_DESC() : type("*"), folder(FOLDER::program_folder) {}

FILE_DESC::FILE_DESC(const FOLDER &folder, const char *name, const char *type, int64_t size)
    : type(type), name(name), folder(folder), size(size)
{
}

int FILE_DESC::compare_by_name(const void *a, const void *b)
{
    const FILE_DESC *first = *static_cast<FILE_DESC *const *>(a);
    const FILE_DESC *second = *static_cast<FILE_DESC *const *>(b);
    const char *x = first ? first->name.get_text() : "";
    const char *y = second ? second->name.get_text() : "";
    const int result = std::strcmp(x, y);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}
