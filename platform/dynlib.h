// Entry points found by name. A rule group opens the library named by its code and
// asks it for functions by name: the program's built-in tables answer, unless a
// replacement library file "<CODE>.DLL" beside the program is allowed and loads.
#pragma once

#include <cstdint>

class RAW_STRING;

class DYNLIB
{
public:
    // Every entry point is stored and handed out as this type; the caller casts it
    // back to the signature it knows the entry point has.
    using FUNCTION = void (*)();

    // One row of a built-in table: an entry point's name and its function.
    struct ENTRY_POINT
    {
        const char *name;
        FUNCTION address;
    };

    // One built-in library: its code and its constant table of entry points.
    struct TABLE
    {
        const char *library_name;
        const ENTRY_POINT *entry_points;
        int16_t count;
    };

    DYNLIB();
    ~DYNLIB();
    DYNLIB(const DYNLIB &) = delete;
    DYNLIB &operator=(const DYNLIB &) = delete;

    // Unloads what this object had loaded, then loads the replacement file of that code
    // when one is allowed and loads; otherwise true when the name is a built-in library.
    bool open(const char *library_name);
    // Unloads a loaded file: non-zero when one was unloaded, 0 when none was loaded.
    int32_t close();
    // From the loaded file when there is one (its built-in namesakes are not consulted),
    // otherwise the first registered entry point of that exact name; null when absent.
    FUNCTION find_function(const char *function_name) const;
    bool has_library_file() const { return module != nullptr; }

    // True for a built-in library name, or for a replacement file that would be loaded.
    // Looks at the file only; nothing is loaded.
    static bool exists(const char *library_name);

    static void register_library(const char *library_name);
    static void register_function(const char *function_name, FUNCTION address);
    // The library's name, then each of its entry points in table order.
    static void register_table(const TABLE &table);
    static void release_registrations();
    static int8_t get_library_count();
    static int16_t get_function_count();

    // Replacement files are loaded only when this is switched on (off at start).
    static void set_library_files_allowed(bool allowed);
    static bool are_library_files_allowed();
    // A code that may name a replacement file: 1 to 15 of A-Z, 0-9 and "_".
    static bool is_library_file_code(const char *library_name);
    // The absolute path of the replacement file of a code beside the program; false
    // (and no path) when the code may not name one.
    static bool get_library_file_path(const char *library_name, RAW_STRING &path);

    // A registered entry point: its name and its function.
    class DYN_FUNC_PTR;

private:
    static bool is_registered_library(const char *library_name);

    void *module;
};
