/*
 * Finds functions by name, either in a library file loaded through the host or in process-wide
 * lists of registered entries. Registration fills two flat lists, library names and functions,
 * with no link between them. open picks the source: when a file loads, module is set and
 * find_function asks that file alone. Otherwise the search covers every registered function,
 * whichever library was named. Built-in tables therefore have to be registered before open or
 * find_function can see them.
 */
#include "platform/dynlib.h"

#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "platform/host/host.h"
#include "platform/host/host_system.h"

#include <cstring>
#include <string>
#include <vector>

class DYNLIB::DYN_FUNC_PTR
{
public:
    DYN_FUNC_PTR(const char *function_name, FUNCTION function) : name(function_name), address(function) {}

    RAW_STRING name;
    FUNCTION address;
};

namespace {

// The counts are kept to the widths the tables have always had.
const size_t most_libraries = 127;
// These two limits are the largest int8_t and int16_t values, so the casts in get_library_count
// and get_function_count cannot change a count.
const size_t most_functions = 32767;
const int32_t longest_library_file_code = 15;

// A static inside the function is built at the first call, so registering works even from another
// file's static initialiser.
std::vector<RAW_STRING> &get_library_names()
{
    static std::vector<RAW_STRING> names;
    return names;
}

bool library_files_allowed = false;

} // namespace

namespace {

std::vector<DYNLIB::DYN_FUNC_PTR> &get_entry_points()
{
    static std::vector<DYNLIB::DYN_FUNC_PTR> entry_points;
    return entry_points;
}

} // namespace

DYNLIB::DYNLIB() : module(nullptr) {}

DYNLIB::~DYNLIB()
{
    close();
}

bool DYNLIB::open(const char *library_name)
{
    // Done before the name is checked, so even a null name unloads the earlier file.
    close();
    if (!library_name)
        return false;
    RAW_STRING path;
    if (library_files_allowed && get_library_file_path(library_name, path) &&
        host::is_loadable_library_file(path.get_text())) {
        std::string reason;
        module = host::open_library(path.get_text(), &reason);
        if (module)
            return true;
        // A file that is present but fails to load is reported, and the registered names then
        // decide the result. After such a fallback module stays null, which has_library_file
        // shows.
        RAW_STRING text;
        text.format("DYNLIB::open() - Could not load %s: %s", path.get_text(), reason.c_str());
        report_error_string(true, text, 0);
    }
    return is_registered_library(library_name);
}

int32_t DYNLIB::close()
{
    if (!module)
        return 0;
    const bool unloaded = host::close_library(module);
    // Cleared even when the host reports a failed unload, so the same handle is never closed
    // twice.
    module = nullptr;
    return unloaded ? 1 : 0;
}

DYNLIB::FUNCTION DYNLIB::find_function(const char *function_name) const
{
    if (!function_name)
        return nullptr;
    if (module)
        return reinterpret_cast<FUNCTION>(host::find_library_function(module, function_name));
    for (const DYN_FUNC_PTR &entry : get_entry_points())
        if (std::strcmp(entry.name.get_text(), function_name) == 0)
            return entry.address;
    return nullptr;
}

bool DYNLIB::exists(const char *library_name)
{
    if (!library_name)
        return false;
    // Registered names are tried first here, which spares the look at the file; open goes the
    // other way round, because a file takes precedence there.
    if (is_registered_library(library_name))
        return true;
    RAW_STRING path;
    return library_files_allowed && get_library_file_path(library_name, path) &&
           host::is_loadable_library_file(path.get_text());
}

void DYNLIB::register_library(const char *library_name)
{
    if (!library_name)
        return;
    std::vector<RAW_STRING> &names = get_library_names();
    if (names.size() >= most_libraries) {
        report_error(true, "DYNLIB::register_library() - Too many libraries.", 0);
        return;
    }
    names.emplace_back(library_name);
}

void DYNLIB::register_function(const char *function_name, FUNCTION address)
{
    if (!function_name)
        return;
    std::vector<DYN_FUNC_PTR> &entry_points = get_entry_points();
    if (entry_points.size() >= most_functions) {
        report_error(true, "DYNLIB::register_function() - Too many entry points.", 0);
        return;
    }
    // Names are not checked for duplicates: a second entry counts toward the limit, but
    // find_function goes on returning the first.
    entry_points.emplace_back(function_name, address);
}

void DYNLIB::register_table(const TABLE &table)
{
    // A refused library name does not stop the loop below, so the table's functions are still
    // offered for registration.
    register_library(table.library_name);
    for (int16_t i = 0; i < table.count; ++i)
        register_function(table.entry_points[i].name, table.entry_points[i].address);
}

void DYNLIB::release_registrations()
{
    // Swapping with an empty temporary gives the storage back, where clear would keep the
    // capacity. Addresses already handed out are plain copies and do not depend on the lists.
    std::vector<RAW_STRING>().swap(get_library_names());
    std::vector<DYN_FUNC_PTR>().swap(get_entry_points());
}

int8_t DYNLIB::get_library_count()
{
    return static_cast<int8_t>(get_library_names().size());
}

int16_t DYNLIB::get_function_count()
{
    return static_cast<int16_t>(get_entry_points().size());
}

void DYNLIB::set_library_files_allowed(bool allowed)
{
    library_files_allowed = allowed;
}

bool DYNLIB::are_library_files_allowed()
{
    return library_files_allowed;
}

bool DYNLIB::is_library_file_code(const char *library_name)
{
    if (!library_name)
        return false;
    int32_t length = 0;
    for (const char *c = library_name; *c; ++c, ++length) {
        const bool allowed = (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_';
        // length counts the characters before this one, so the 15th is tested with 14 and passes,
        // while a 16th is tested with 15 and fails. Lower case, dots and slashes are refused too,
        // which keeps the code a bare file name.
        if (!allowed || length >= longest_library_file_code)
            return false;
    }
    return length > 0;
}

bool DYNLIB::get_library_file_path(const char *library_name, RAW_STRING &path)
{
    path.clear();
    if (!is_library_file_code(library_name))
        return false;
    const std::string folder = host::get_program_folder();
    // Only an absolute folder is accepted, so the path does not depend on the working directory.
    if (folder.empty() || folder[0] != '/')
        return false;
    path.assign_text(folder.c_str());
    // No separator is added, so the folder must already end in one: /app/ and RULES give
    // /app/RULES.DLL.
    path.append_text(library_name);
    path.append_text(".DLL");
    return true;
}

// The name must not be null, which open and exists check first. Case matters in the comparison.
bool DYNLIB::is_registered_library(const char *library_name)
{
    for (const RAW_STRING &name : get_library_names())
        if (std::strcmp(name.get_text(), library_name) == 0)
            return true;
    return false;
}
