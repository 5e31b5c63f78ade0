// The host layer's files and folders, over POSIX. Plain C++ with no game types.
//
// Names match without regard to letter case, as the game's own file names always have:
// a path is tried as given first and then, component by component, against the names
// the folder really holds. The separator is "/" and the one drive is "/". Listings are
// sorted byte by byte, so that everything built from them is the same on every run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace host {

// The path itself when it names an entry (a link counts, whatever it points to).
// Otherwise each component is replaced by the first name, in sorted order, that the
// folder so far holds and that matches it without regard to case (every letter pair of
// Windows-1252); from the first component with no match on, the
// rest is kept as given, so the result also names a file about to be created.
std::string resolve_path(const std::string &path);

// Without regard to case, as the resolver compares names.
bool names_match(const char *a, const char *b);

// While one lives, the resolver keeps the listing of each folder inside the one named
// (which must be a plain path, spelled as every path into it is) once it has read it,
// instead of reading it again for every missing name: for a folder that fills with
// hundreds of new files, each made here. What this program makes, removes or renames
// through these functions keeps the listings true; nothing else may change the folder
// while it is held. Holds nest; the listings go with the last hold of their folder.
class LISTING_HOLD
{
public:
    explicit LISTING_HOLD(const std::string &folder);
    ~LISTING_HOLD();
    LISTING_HOLD(const LISTING_HOLD &) = delete;
    LISTING_HOLD &operator=(const LISTING_HOLD &) = delete;

private:
    std::string root;
};

// While one lives, what is made inside the folder named (an existing folder, a plain path
// spelled as every path into it is) is kept in this program's memory instead of on the
// disk: for a folder whose hundreds of files are made only to be read back by this
// program at once. Every function here sees the memory's entries there as if the disk
// held them (made, opened, listed, renamed, copied, removed; a copy or rename may cross
// to the disk), and nothing the disk holds inside the folder; an emptying of the folder
// empties both. The entries go with the hold. Holds of one folder do not nest.
class MEMORY_FOLDER_HOLD
{
public:
    explicit MEMORY_FOLDER_HOLD(const std::string &folder);
    ~MEMORY_FOLDER_HOLD();
    MEMORY_FOLDER_HOLD(const MEMORY_FOLDER_HOLD &) = delete;
    MEMORY_FOLDER_HOLD &operator=(const MEMORY_FOLDER_HOLD &) = delete;

private:
    std::string root;
};
// Makes a file inside a folder held in memory whose contents are the length bytes of the
// block from the offset on, kept by sharing the block rather than copied (a write to the
// file copies them first). False, with nothing made, when the path is in no held folder,
// its folder is not there, a folder has its name or the bytes are not in the block.
bool place_memory_file(const std::string &path, const std::shared_ptr<const std::vector<uint8_t>> &block,
                       int64_t offset, int64_t length);

// What an entry was when looked at, to tell later whether it may have changed since: a
// replaced entry has another inode, an edited one other times or size. The times step
// by the system's clock tick, so a change within the tick after the look could leave
// them alike: settled is false while the last change is that recent, and such a stamp
// proves nothing.
struct FILE_STAMP
{
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modified_ns = 0;
    int64_t changed_ns = 0;
    uint32_t mode = 0;
    bool settled = false;

    bool same_as(const FILE_STAMP &other) const;
};
// The entry the path names exactly, a link followed; false when there is none.
bool get_stamp(const std::string &path, FILE_STAMP &stamp);
// How long after its last change a stamp counts as settled: two seconds, far beyond any
// file system's tick. A test that shows what a kept copy does sets 0.
void set_stamp_settling(int64_t nanoseconds);

// Whether anything, a dangling link included, has the resolved path.
bool exists(const std::string &path);
// Whether the resolved path is an existing folder (a link to one counts), an existing
// regular file (a link to one counts), or a link itself.
bool is_folder(const std::string &path);
bool is_file(const std::string &path);
bool is_link(const std::string &path);

struct FOLDER_ENTRY
{
    std::string name;
    bool folder = false; // what a link points to decides
    bool link = false;
    bool regular = false; // a regular file, or a link to one
    int64_t size = 0;
};
// The folder's entries without "." and "..", sorted by name; false when the folder
// cannot be read. Entries that are neither files nor folders come with both flags clear.
bool list_folder(const std::string &path, std::vector<FOLDER_ENTRY> &entries);

// fopen on the resolved path; the handle is not inherited by programs started later.
std::FILE *open_file(const std::string &path, const char *mode);
// False when the open file has no name left in any folder: deleted, or replaced by
// another file under its name, since it was opened (or when that cannot be told).
bool is_still_named(std::FILE *file);

// Lets only the owner read and write the file (a link is not followed); false when the
// mode cannot be set.
bool make_owner_only(const std::string &path);

// True when the path then is a folder (an existing one is fine).
bool make_folder(const std::string &path);
// A file, or a link itself (never what it points to); never a folder.
bool remove_file(const std::string &path);
// An empty folder that is not a link.
bool remove_folder(const std::string &path);
// Without replace, fails when the target exists (unless it is the source itself,
// named in another case).
bool rename_file(const std::string &from, const std::string &to, bool replace);
// Replaces an existing target; a file is never copied onto itself.
bool copy_file(const std::string &from, const std::string &to);
// Removes everything inside the folder, depth first. Links are removed as links and
// never followed, so nothing outside the folder is touched. True when the folder is
// then empty.
bool empty_folder(const std::string &path);

// A file that replaces another is written beside it: a scratch file in the target's folder
// (the target's name with ".new" added, locked while written, with the old file's
// permissions),
// flushed and synced to the disk once whole, then renamed over the target and the folder
// synced. At every moment the target is the old file or the new one, whole; a failure
// leaves the old file as it was, removes the scratch file and gives the reason in the words
// the user is shown ("the disk is full", "no permission"...).
struct REPLACEMENT
{
    std::FILE *file = nullptr;
    int32_t descriptor = -1;
    std::string target;
    std::string scratch;
};
// With owner_only a new file (one with no old file to take the permissions of) is the
// owner's alone.
bool begin_replacement(const std::string &target, REPLACEMENT &replacement, std::string &reason,
                       bool owner_only = false);
// Closes the file either way.
bool finish_replacement(REPLACEMENT &replacement, std::string &reason);
void abandon_replacement(REPLACEMENT &replacement);
// The whole contents in one go.
bool replace_file(const std::string &target, const void *bytes, int64_t length, std::string &reason,
                  bool owner_only = false);

// A failed call's errno in the user's words: "the disk is full", "no permission"...
std::string describe_failure(int32_t error);

// For tests of what a failing disk does. While one is set, every file opened here for
// writing from then on (open_file's writing modes, replacements) takes only `bytes` more
// bytes in all, after which each write fails with `error` (-1: no limit); a replacement's
// sync or rename fails with `error` when asked; with `leave_scratch` a failed replacement
// leaves its scratch file behind, as a killed program would.
struct WRITE_FAULT
{
    int64_t bytes = -1;
    int32_t error = 0;
    bool fail_sync = false;
    bool fail_rename = false;
    bool leave_scratch = false;
};
void set_write_fault(const WRITE_FAULT &fault);
void clear_write_fault();

// Lock files, held with flock for as long as the handle stays open. lock_file creates
// the file when missing and answers -1 when it cannot be made or another holder has it.
int32_t lock_file(const std::string &path);
void unlock_file(int32_t handle);
// True when no one holds the file's lock (it is taken and dropped again at once) or
// there is no such file; false when it is held or cannot be opened.
bool is_lock_free(const std::string &path);
// Waits for the exclusive lock of a folder itself; -1 when the folder cannot be opened.
// Used to keep creating a locked folder and sweeping stale ones from crossing.
int32_t lock_folder(const std::string &path);

} // namespace host
