// A folder path with what the game does to folders: finding its standard folders
// from the program's own folder, moving about, listing, building file paths, deleting,
// renaming and copying files, emptying trees, and a stream form that does not depend
// on where the program is installed. Also keeps this run's temporary folder.
//
// Paths use "/" and have no trailing "/" (the root "/" keeps its own). Names match
// without regard to letter case, so a path keeps the names as the disk spells them.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/file_name.h"

#include <cstdint>

class RAW_STRING;
class FILE_DESC;

using FILE_DESC_LIST = DEL_STEP_ARRAY<FILE_DESC *, int32_t, 40>;

class FOLDER : public DATA_STREAM_CLIENT
{
public:
    // A path of at most 499 characters; an operation that would make a longer one fails.
    static constexpr int32_t path_size = 500;

    // Standard folders: 0, 1 and any other kind the program's folder; 2 this run's
    // temporary folder; 3 "platform/data" and 4 "qvos/data" found from the program's
    // parent upward; 5 the database folder; 6 the data folder (both below).
    enum : int16_t {
        program_folder = 0,
        temporary_folder = 2,
        platform_data_folder = 3,
        qvos_data_folder = 4,
        database_folder = 5,
        data_folder = 6,
    };

    // An empty folder that chooses nothing (init_empty).
    FOLDER();
    explicit FOLDER(int16_t kind);
    FOLDER(const FOLDER &other);
    FOLDER &operator=(const FOLDER &other);
    ~FOLDER() override = default;

    void init_empty();
    // False, with the path unchanged, when the chosen folder does not exist.
    bool set_standard(int16_t kind);
    void assign(const FOLDER &other);
    // Exact comparison of two paths; false when either is empty.
    bool equals(const FOLDER &other) const;

    // Each changes the path only when the result exists as a folder. A name must be
    // one plain component: empty names, ".", ".." and names holding "/" or "\" fail.
    bool go_to_parent();
    bool enter_subfolder(const char *name);
    bool enter_subfolder(const FILE_NAME &name);
    // Fails when this folder does not exist; an existing sub-folder is fine.
    bool create_subfolder(const char *name, bool enter);
    bool create_subfolder(const FILE_NAME &name, bool enter);

    // The path, "/", the name and the type; the type is left out when it is "*",
    // "fold" or "file". Empty when there is no path, or when the name or type holds a
    // "/" or "\" or the whole is "." or "..", so no file outside the folder is named.
    RAW_STRING build_path(const char *name, const char *type) const;
    RAW_STRING build_path(const FILE_NAME &name, const FILE_TYPE &type) const;

    // Lists entries sorted by name: filter "*" everything, "fold" sub-folders, "file"
    // every file, any other type the files whose names end with it. Files split at
    // their last dot into name and type (a name without a dot has the type "file").
    // An entry whose name or type cannot be kept in a FILE_NAME and FILE_TYPE so that
    // it opens again, or a link to a folder, is reported and counted in unlisted, not
    // listed; so is a folder that cannot be read. True when the list then holds at least
    // one entry.
    bool list_files(const FILE_TYPE &filter, FILE_DESC_LIST *list, bool keep_existing,
                    int32_t *unlisted = nullptr) const;

    bool delete_file(const FILE_NAME &name, const FILE_TYPE &type) const;
    // Fails when the target exists.
    bool rename_file(const FILE_NAME &name, const FILE_TYPE &type, const FILE_NAME &other_name,
                     const FILE_TYPE &other_type, const FOLDER &other_folder) const;
    // Replaces an existing target.
    bool copy_file(const FILE_NAME &name, const FILE_TYPE &type, const FILE_NAME &other_name,
                   const FILE_TYPE &other_type, const FOLDER &other_folder) const;
    // Deletes everything inside the folder (the folder stays). Links are removed, never
    // followed. True when the folder is then empty. The root is never emptied.
    bool empty_tree() const;

    // The root of the n-th drive; there is one, "/".
    static bool drive_root(int32_t n, RAW_STRING &root);
    // The text after the last "/" ("/" for the root).
    RAW_STRING last_component() const;
    RAW_STRING path_text() const;
    const char *get_path() const { return path; }
    bool exists() const;

    // The path as a preference text in a section; reading sets the path without
    // checking that the folder exists, and is false when the value is absent.
    bool save_to_preferences(const RAW_STRING &section, const RAW_STRING &key) const;
    bool load_from_preferences(const RAW_STRING &section, const RAW_STRING &key);

    // The stream form: the first standard kind whose folder holds this one (whole
    // components), or -1 and the drive's position, then the rest of the path one
    // component at a time and an empty string.
    bool pack(DATA_STREAM &stream) const override;
    // A component that cannot be entered (or created, with create_missing set), or
    // that is not one plain name, sends the folder back to the program's folder;
    // false only when the stream fails, or, with a warning and nothing read, when the
    // stream is not local (a message).
    bool unpack(DATA_STREAM &stream) override;
    void set_create_missing(bool create) { create_missing = create; }

    // The run folder: "temp/%08X-%08X" in the program's folder, made on the first
    // request for the temporary folder and held by its locked "lockfile.lck". Making it
    // also removes the run folders whose lock no one holds. Answers the run name ("" when
    // it could not be made).
    static const char *make_run_name();
    // Empties and removes the run folder of that name in "temp"; with none, this run's,
    // whose lock is then released.
    static void remove_run_folder(const char *name = nullptr);
    static const char *get_run_name();

private:
    bool set_path(const char *text);

    bool create_missing = false;
    char path[path_size] = {};
};

// One entry of a folder listing.
class FILE_DESC
{
public:
    // The type "*", an empty name, the program's folder and size 0.
    FILE_DESC();
    FILE_DESC(const FOLDER &folder, const char *name, const char *type, int64_t size);

    // Orders two slots of a FILE_DESC_LIST by name, byte by byte (for ARRAY::sort).
    static int compare_by_name(const void *a, const void *b);

    FILE_TYPE type;
    FILE_NAME name;
    FOLDER folder;
    int64_t size = 0;
};
