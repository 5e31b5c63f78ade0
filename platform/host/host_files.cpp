/*
 * Finds and changes files by names whose letter case may differ from the disk's, and serves chosen
 * folders from memory instead. Many calls first ask is_in_memory: a path inside a held folder is
 * answered from memory_roots under memory_mutex, and other paths go through resolve_path to POSIX
 * calls. LISTING_HOLD keeps folder listings that speed up resolve_path, so code here that makes or
 * removes a disk entry must report it through note_entry or drop the listings. A replacement runs
 * from begin_replacement through writes to its stream to finish_replacement or
 * abandon_replacement. One shared write fault can make these writes fail on purpose.
 */
#include "platform/host/host_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

// The program's own case mapping of Windows-1252 names, the code page's whole table:
// the capitals A-Z, 0xC0-0xD6 and 0xD8-0xDE to the small letters 0x20 above them, and
// 0x8A, 0x8C, 0x8E and 0x9F to 0x9A, 0x9C, 0x9E and 0xFF.
uint8_t fold_case(uint8_t c)
{
    // 0xD7 is the multiplication sign, not a letter, and would otherwise turn into the division
    // sign 0xF7. A true letter such as 0xC4 becomes 0xE4.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<uint8_t>(c + 0x20);
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<uint8_t>(c + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

bool exists_exactly(const std::string &path)
{
    struct stat info;
    // lstat looks at the entry itself, so a link whose target is gone still counts as there.
    return lstat(path.c_str(), &info) == 0;
}

// The sorted names of a folder, by file descriptor or by path.
bool read_names(DIR *dir, std::vector<std::string> &names)
{
    if (!dir)
        return false;
    while (dirent *entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    // readdir gives names in no fixed order. Sorting by bytes makes the first case-blind match the
    // same on each run, and the same as the first name of a kept listing's set.
    std::sort(names.begin(), names.end());
    return true;
}

bool read_names(const std::string &path, std::vector<std::string> &names)
{
    // An empty path means the current folder, which lets resolve_path list the start of a relative
    // path.
    DIR *dir = opendir(path.empty() ? "." : path.c_str());
    const bool ok = read_names(dir, names);
    if (dir)
        closedir(dir);
    return ok;
}

// A path whose every name is a plain one: no empty, "." or ".." name, no slash at its end.
bool is_plain_path(const std::string &path)
{
    // The leading slash of an absolute path is stepped over, so "/a/b" is plain. "/" , "a/" and
    // "a//b" are not, since each has an empty name somewhere.
    size_t from = !path.empty() && path[0] == '/' ? 1 : 0;
    while (true) {
        const size_t end = path.find('/', from);
        const size_t length = (end == std::string::npos ? path.size() : end) - from;
        if (length == 0 || (length == 1 && path[from] == '.') ||
            (length == 2 && path[from] == '.' && path[from + 1] == '.'))
            return false;
        if (end == std::string::npos)
            return true;
        from = end + 1;
    }
}

// Empties the folder open on fd without following any link; closes fd.
bool empty_folder_at(int fd)
{
    // On success the descriptor belongs to the DIR and closedir closes it; only when fdopendir
    // fails is it closed by hand. It stays usable in the loop below, so closedir has to come last.
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    std::vector<std::string> names;
    // The names are all read before anything is removed, because removing entries while readdir is
    // walking the folder may upset the walk.
    read_names(dir, names);
    bool emptied = true;
    for (const std::string &name : names) {
        struct stat info;
        // A failure marks the result but does not stop the loop, so as much as possible is
        // removed.
        if (fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            emptied = false;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            // O_NOFOLLOW makes the open fail if the name has become a link since fstatat looked,
            // so the emptying cannot wander out of this folder.
            const int sub = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The order matters: the subfolder is emptied first, which also closes sub, and only
            // an empty folder can then be removed by its name.
            if (sub < 0 || !empty_folder_at(sub) || unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0)
                emptied = false;
        } else if (unlinkat(fd, name.c_str(), 0) != 0) {
            emptied = false;
        }
    }
    closedir(dir);
    return emptied;
}

// The folders held with LISTING_HOLD, each with a trailing slash, and the listings
// read inside them: for each folder, its names by their case-folded form. A hold may
// live while the match workers open files, so the two are read and changed under the
// mutex; with no hold there are no listings, and a path is resolved without it.
using LISTING = std::map<std::string, std::set<std::string>>;
// One folder may stand here more than once, once for each hold on it.
std::vector<std::string> held_roots;
std::map<std::string, LISTING> held_listings;
std::mutex listings_mutex;
// Read without the mutex as a quick way out: while it is zero, the functions below skip the
// listings altogether.
std::atomic<int32_t> hold_count{0};

std::string folded_name(const char *name)
{
    std::string folded;
    for (; *name; ++name)
        folded += static_cast<char>(fold_case(static_cast<uint8_t>(*name)));
    return folded;
}

// The kept listing of a folder (named with its trailing slash) inside a held one, read
// the first time it is asked for; null outside every held folder.
const LISTING *held_listing(const std::string &folder)
{
    // Call with listings_mutex held, and use the result only while it is held: the pointer leads
    // into held_listings, which another thread may clear as soon as the mutex is free.
    bool held = false;
    // The roots end in a slash, so a hold on "/data/" covers "/data/maps/" but not "/database/".
    for (const std::string &root : held_roots)
        held = held || folder.compare(0, root.size(), root) == 0;
    if (!held)
        return nullptr;
    const auto found = held_listings.find(folder);
    if (found != held_listings.end())
        return &found->second;
    std::vector<std::string> names;
    // A folder that cannot be read is not remembered, so the next request tries the disk again.
    if (!read_names(folder, names))
        return nullptr;
    LISTING &listing = held_listings[folder];
    // Names that differ only in case share one key: "Map.txt" and "map.txt" both go into the set
    // under "map.txt", and the set's first, "Map.txt", is the one resolve_path takes.
    for (const std::string &name : names)
        listing[folded_name(name.c_str())].insert(name);
    return &listing;
}

// Keeps the listings true to an entry this program made or removed at the resolved
// path. A path whose folder could be spelled another way drops them all.
void note_entry(const std::string &path, bool present)
{
    if (hold_count.load(std::memory_order_acquire) == 0)
        return;
    const std::lock_guard<std::mutex> locked(listings_mutex);
    if (held_listings.empty())
        return;
    const size_t last_slash = path.rfind('/');
    // The listings are keyed by the folder's exact text. For "a/../b/x" or a bare name the key
    // can't be told from the path, so dropping them all is the way to keep none that is out of
    // date.
    if (last_slash == std::string::npos || !is_plain_path(path)) {
        held_listings.clear();
        return;
    }
    const auto found = held_listings.find(path.substr(0, last_slash + 1));
    // This folder has not been listed yet; when it is, the disk will already show the change.
    if (found == held_listings.end())
        return;
    const std::string name = path.substr(last_slash + 1);
    const std::string folded = folded_name(name.c_str());
    if (present) {
        found->second[folded].insert(name);
        return;
    }
    const auto names = found->second.find(folded);
    if (names == found->second.end())
        return;
    names->second.erase(name);
    // An empty set must not stay behind: resolve_path takes the first name of any set it finds,
    // without checking that there is one.
    if (names->second.empty())
        found->second.erase(names);
}

// Drops the kept listings of a folder and of everything inside it; the mutex is held.
void forget_listings_under_locked(const std::string &path)
{
    // The slash keeps a sibling out of it: forgetting "/a/b" must not touch "/a/bc/".
    const std::string prefix = !path.empty() && path.back() == '/' ? path : path + "/";
    // erase answers the following entry, so the loop moves on without using the erased one.
    for (auto listing = held_listings.begin(); listing != held_listings.end();)
        listing = listing->first.compare(0, prefix.size(), prefix) == 0 ? held_listings.erase(listing)
                                                                           : std::next(listing);
}

void forget_listings_under(const std::string &path)
{
    if (hold_count.load(std::memory_order_acquire) == 0)
        return;
    const std::lock_guard<std::mutex> locked(listings_mutex);
    forget_listings_under_locked(path);
}

void forget_all_listings()
{
    if (hold_count.load(std::memory_order_acquire) == 0)
        return;
    const std::lock_guard<std::mutex> locked(listings_mutex);
    held_listings.clear();
}

// The folders held with MEMORY_FOLDER_HOLD, each with a trailing slash, and the entries
// made inside them. A node's children are kept by their names as made, so that they list
// in the disk listing's byte order. A file's bytes are shared with the streams open on
// it: one made again ("w") gets fresh bytes, leaving a stream still reading the old ones
// as the disk would.
struct MEMORY_NODE
{
    // True by default, so code that makes a file must clear it.
    bool folder = true;
    // Counted up from memory_ids and never given twice; get_stamp shows it as the inode.
    uint64_t id = 0;
    // A number taken from memory_changes, not a time: a later change has a larger number.
    int64_t changed = 0;
    // A file has its contents either here or in view. A folder has neither, so size() may be asked
    // of files only.
    std::shared_ptr<std::vector<uint8_t>> bytes;
    // Or a part of a block shared with others, never written.
    std::shared_ptr<const std::vector<uint8_t>> view;
    int64_t view_offset = 0;
    int64_t view_length = 0;
    std::map<std::string, MEMORY_NODE> children;

    int64_t size() const { return view ? view_length : static_cast<int64_t>(bytes->size()); }
    // The file's own bytes, to be written.
    void own()
    {
        // Copies a shared part into a block of the file's own the first time it is opened for
        // writing. Only the part is copied, from view_offset on for view_length bytes, and the
        // shared block stays as it was for its other users.
        if (!view)
            return;
        const uint8_t *from = view->data() + view_offset;
        bytes = std::make_shared<std::vector<uint8_t>>(from, from + view_length);
        view.reset();
    }
};
// Adding or ending a hold may move the nodes in this vector, so a node pointer must not be kept
// after memory_mutex is let go.
std::vector<std::pair<std::string, MEMORY_NODE>> memory_roots;
std::recursive_mutex memory_mutex;
std::atomic<int32_t> memory_count{0};
uint64_t memory_ids = 0;
int64_t memory_changes = 0;

bool same_folded(const char *a, const char *b)
{
    for (;; ++a, ++b) {
        const uint8_t ca = fold_case(static_cast<uint8_t>(*a));
        if (ca != fold_case(static_cast<uint8_t>(*b)))
            return false;
        if (ca == 0)
            return true;
    }
}

// The child named exactly, else the first in sorted order that matches without regard
// to case.
std::map<std::string, MEMORY_NODE>::iterator find_child(MEMORY_NODE &folder, const std::string &name)
{
    auto found = folder.children.find(name);
    if (found != folder.children.end())
        return found;
    for (auto child = folder.children.begin(); child != folder.children.end(); ++child)
        if (same_folded(child->first.c_str(), name.c_str()))
            return child;
    return folder.children.end();
}

// Where a path leads inside a held folder: the root's node (null when the path is in no
// held folder, or is the held folder itself), the path's names after the root, and the
// path respelled with the names the entries have, the rest as given.
struct MEMORY_PLACE
{
    MEMORY_NODE *root = nullptr;
    std::string root_path;
    std::vector<std::string> names;
    // The deepest existing node on the way, the count of names it took, and the path
    // spelled so far.
    MEMORY_NODE *reached = nullptr;
    // Equal to names.size() when the whole path exists. One less means that only the last name is
    // missing, and then parent() gives the folder it could be made in, provided that the node
    // reached is a folder.
    size_t found = 0;
    std::string spelled;

    bool whole() const { return reached && found == names.size(); }
    MEMORY_NODE *node() const { return whole() ? reached : nullptr; }
    // The folder the last name would go in, when it exists.
    MEMORY_NODE *parent() const
    {
        return reached && reached->folder && found + 1 == names.size() ? reached : nullptr;
    }
};

// Call with memory_mutex held, since the result points into the tree. With "/m/" held and a folder
// "Maps" in it, "/m/maps/new.txt" gives the names "maps" and "new.txt", found 1 and spelled
// "/m/Maps/new.txt"; node() is then null and parent() is the Maps folder.
MEMORY_PLACE memory_place(const std::string &path)
{
    MEMORY_PLACE place;
    if (memory_count.load(std::memory_order_acquire) == 0)
        return place;
    for (auto &[root, node] : memory_roots) {
        // The root itself is compared byte for byte; only the names below it match without regard
        // to case.
        if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0)
            continue;
        place.root = &node;
        place.root_path = root;
        size_t from = root.size();
        while (from <= path.size()) {
            size_t end = path.find('/', from);
            if (end == std::string::npos)
                end = path.size();
            // Empty names are passed over, so a doubled or trailing slash changes nothing:
            // "/m/a//b/" has the names "a" and "b".
            if (end > from)
                place.names.push_back(path.substr(from, end - from));
            from = end + 1;
        }
        place.reached = &node;
        place.spelled = root;
        for (const std::string &name : place.names) {
            if (!place.reached->folder)
                break;
            const auto child = find_child(*place.reached, name);
            if (child == place.reached->children.end())
                break;
            // The root already ends in a slash, so a separator is needed only from the second name
            // on.
            if (place.found > 0)
                place.spelled += '/';
            place.spelled += child->first;
            place.reached = &child->second;
            ++place.found;
        }
        // The names that were not found are added as the caller spelled them, which is how a new
        // entry gets its name.
        for (size_t i = place.found; i < place.names.size(); ++i) {
            if (i > 0)
                place.spelled += '/';
            place.spelled += place.names[i];
        }
        // Nothing but slashes followed the root, as in "/m//": this is the held folder itself and
        // counts as outside.
        if (place.names.empty()) {
            place.root = nullptr;
            place.reached = nullptr;
        }
        return place;
    }
    return place;
}

bool is_in_memory(const std::string &path)
{
    if (memory_count.load(std::memory_order_acquire) == 0)
        return false;
    const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
    return memory_place(path).root != nullptr;
}

// A stream on a file's own bytes, or (read only) on the part of a shared block it is.
struct MEMORY_FILE
{
    // Sharing the block keeps the stream usable after its file is removed, replaced or its hold
    // has ended.
    std::shared_ptr<std::vector<uint8_t>> bytes;
    int64_t position = 0;
    bool append = false;
    // Decided when the stream is opened; a fault set later does not reach it.
    bool faulted = false;
    std::shared_ptr<const std::vector<uint8_t>> view;
    int64_t view_offset = 0;
    int64_t view_length = 0;

    int64_t size() const { return view ? view_length : static_cast<int64_t>(bytes->size()); }
    const uint8_t *data() const { return view ? view->data() + view_offset : bytes->data(); }
};

ssize_t memory_read(void *cookie, char *buffer, size_t size)
{
    auto *file = static_cast<MEMORY_FILE *>(cookie);
    const int64_t length = file->size();
    // Zero tells the C library that the file has ended. The position may also lie beyond the end
    // after a seek, and the same test covers that.
    if (file->position >= length)
        return 0;
    // Cut to what is left: at position 8 of 10 bytes, a request for 4,096 gives 2.
    const size_t count = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(size), length - file->position));
    std::memcpy(buffer, file->data() + file->position, count);
    file->position += static_cast<int64_t>(count);
    return static_cast<ssize_t>(count);
}

ssize_t memory_write(void *cookie, const char *buffer, size_t size);
int memory_seek(void *cookie, off64_t *offset, int whence)
{
    auto *file = static_cast<MEMORY_FILE *>(cookie);
    int64_t at = *offset;
    if (whence == SEEK_CUR)
        at += file->position;
    else if (whence == SEEK_END)
        at += file->size();
    // Only a place before the start is refused. One beyond the end is allowed, and a write there
    // fills the gap with zeros.
    if (at < 0) {
        errno = EINVAL;
        return -1;
    }
    // The C library expects the new absolute position back through offset, whatever whence was.
    file->position = at;
    *offset = at;
    return 0;
}

int memory_close(void *cookie)
{
    // fclose ends here, so the cookie belongs to the stream once fopencookie has succeeded.
    delete static_cast<MEMORY_FILE *>(cookie);
    return 0;
}

// Opens a file inside a held folder; the memory mutex is held.
std::FILE *open_memory_file(MEMORY_PLACE &place, const char *mode, bool faulted)
{
    const bool reading = mode[0] == 'r';
    const bool update = std::strchr(mode, '+') != nullptr;
    MEMORY_NODE *node = place.node();
    if (node && node->folder) {
        errno = EISDIR;
        return nullptr;
    }
    if (!node && reading) {
        errno = ENOENT;
        return nullptr;
    }
    // Here the mode is "w" or "a". Only the last name may be missing; folders on the way are not
    // made.
    if (!node) {
        MEMORY_NODE *parent = place.parent();
        if (!parent) {
            errno = ENOENT;
            return nullptr;
        }
        MEMORY_NODE made;
        // Nodes start as folders, so this is what makes it a file.
        made.folder = false;
        made.id = ++memory_ids;
        made.bytes = std::make_shared<std::vector<uint8_t>>();
        node = &parent->children.emplace(place.names.back(), std::move(made)).first->second;
    }
    if (mode[0] == 'w') {
        node->bytes = std::make_shared<std::vector<uint8_t>>();
        node->view.reset();
    }
    // Must come before the cookie is built: the cookie copies the node's pointers, and
    // memory_write goes through bytes alone. After own() a stream that can write has no view.
    if (mode[0] != 'r' || update) {
        node->own();
        node->changed = ++memory_changes;
    }
    auto *cookie = new MEMORY_FILE{node->bytes, 0, mode[0] == 'a', faulted, node->view, node->view_offset,
                                   node->view_length};
    const cookie_io_functions_t functions = {memory_read, memory_write, memory_seek, memory_close};
    // Reduced to the letter and the plus sign: "rb" becomes "r", "rb+" becomes "r+" and "wb"
    // becomes "w".
    const char *const c_mode = mode[0] == 'r' ? (update ? "r+" : "r") : mode[0] == 'a' ? (update ? "a+" : "a")
                                                                                         : (update ? "w+" : "w");
    std::FILE *file = fopencookie(cookie, c_mode, functions);
    // Without a stream nothing will call memory_close, so the cookie is freed here.
    if (!file)
        delete cookie;
    return file;
}


// The folder holding the entry a path leads to inside a held folder, and the entry's
// name there; null when there is no such entry. The memory mutex is held.
MEMORY_NODE *memory_parent(const std::string &path, std::string &name)
{
    const MEMORY_PLACE place = memory_place(path);
    if (!place.whole())
        return nullptr;
    MEMORY_NODE *parent = place.root;
    // Walks all but the last name again. whole() has shown that each of them exists, so find_child
    // cannot miss.
    for (size_t i = 0; i + 1 < place.names.size(); ++i)
        parent = &find_child(*parent, place.names[i])->second;
    // The caller gets the entry's own spelling, not the path's, because it goes on to use the name
    // with at() and erase(), which match exactly.
    name = find_child(*parent, place.names.back())->first;
    return parent;
}

// Copies a file byte for byte between any two places, in memory or on the disk.
bool copy_through_streams(const std::string &from, const std::string &to);

} // namespace

MEMORY_FOLDER_HOLD::MEMORY_FOLDER_HOLD(const std::string &folder)
{
    const std::string bare = !folder.empty() && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    // With no usable path the root stays empty, and the destructor takes that as nothing to undo.
    if (bare.empty() || !is_plain_path(bare))
        return;
    const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
    // A second hold on the same folder gets no root either: the tree belongs to the first hold and
    // goes when that one ends.
    for (const auto &held : memory_roots)
        if (held.first == bare + "/")
            return;
    root = bare + "/";
    memory_roots.emplace_back(root, MEMORY_NODE());
    memory_count.fetch_add(1, std::memory_order_release);
}

MEMORY_FOLDER_HOLD::~MEMORY_FOLDER_HOLD()
{
    if (root.empty())
        return;
    const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
    for (auto held = memory_roots.begin(); held != memory_roots.end(); ++held) {
        if (held->first == root) {
            // The entries go with the node. Streams still open on them keep their bytes through
            // their own shared pointers.
            memory_roots.erase(held);
            memory_count.fetch_sub(1, std::memory_order_release);
            return;
        }
    }
}

bool place_memory_file(const std::string &path, const std::shared_ptr<const std::vector<uint8_t>> &block,
                       int64_t offset, int64_t length)
{
    // The length is compared with what remains after the offset, so no sum can overflow: in a
    // block of 100 bytes, offset 90 with length 20 is refused because 20 is more than 10.
    if (!block || offset < 0 || length < 0 || offset > static_cast<int64_t>(block->size()) ||
        length > static_cast<int64_t>(block->size()) - offset || !is_in_memory(path))
        return false;
    const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
    MEMORY_PLACE place = memory_place(path);
    MEMORY_NODE *node = place.node();
    if (!node) {
        MEMORY_NODE *parent = place.parent();
        // The folder that is to hold the file must already be there.
        if (!parent)
            return false;
        MEMORY_NODE made;
        made.folder = false;
        made.id = ++memory_ids;
        node = &parent->children.emplace(place.names.back(), std::move(made)).first->second;
    } else if (node->folder) {
        return false;
    }
    // A node holds one kind of contents at a time. A stream already open on the old bytes keeps
    // them alive and goes on reading them.
    node->bytes.reset();
    node->view = block;
    node->view_offset = offset;
    node->view_length = length;
    node->changed = ++memory_changes;
    return true;
}

LISTING_HOLD::LISTING_HOLD(const std::string &folder)
{
    const std::string bare = !folder.empty() && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    // A path with empty, "." or ".." names can't serve as a prefix for the listings' keys, so it
    // is not held.
    if (bare.empty() || !is_plain_path(bare))
        return;
    root = bare + "/";
    const std::lock_guard<std::mutex> locked(listings_mutex);
    held_roots.push_back(root);
    hold_count.fetch_add(1, std::memory_order_release);
}

LISTING_HOLD::~LISTING_HOLD()
{
    if (root.empty())
        return;
    const std::lock_guard<std::mutex> locked(listings_mutex);
    const auto found = std::find(held_roots.begin(), held_roots.end(), root);
    // One entry is taken out, so other holds on the same folder stay counted.
    if (found != held_roots.end())
        held_roots.erase(found);
    // The listings go with the last hold on this very folder. If a folder above it is still held,
    // they are simply read again when next needed.
    if (std::find(held_roots.begin(), held_roots.end(), root) == held_roots.end())
        forget_listings_under_locked(root);
    hold_count.fetch_sub(1, std::memory_order_release);
}

bool names_match(const char *a, const char *b)
{
    for (;; ++a, ++b) {
        const uint8_t ca = fold_case(static_cast<uint8_t>(*a));
        const uint8_t cb = fold_case(static_cast<uint8_t>(*b));
        if (ca != cb)
            return false;
        // Both texts end together here. Had only one ended, its zero would have differed from the
        // other's letter, so neither is read beyond its end.
        if (ca == 0)
            return true;
    }
}

// Gives the path with the names the disk or the held folder really uses, trying the cheapest way
// first: memory, the path as it stands, its last name alone, then a walk over all its names. What
// has no match keeps the caller's spelling, so the result also serves for making a new entry.
std::string resolve_path(const std::string &path)
{
    if (memory_count.load(std::memory_order_acquire) != 0) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        const MEMORY_PLACE place = memory_place(path);
        // The answer is final even when the entry does not exist, so a path in a held folder is
        // not looked for on the disk.
        if (place.root)
            return place.spelled;
    }
    // An exact name wins over others that differ only in case, and costs one call.
    if (path.empty() || exists_exactly(path))
        return path;

    // Mostly a file not there in a folder that is: then every folder above it is there as
    // named, and only the last name is looked for, as the walk below would end by doing.
    const size_t last_slash = path.rfind('/');
    if (last_slash != std::string::npos && last_slash > 0 && is_plain_path(path) &&
        exists_exactly(path.substr(0, last_slash))) {
        const std::string folder = path.substr(0, last_slash + 1);
        const char *last = path.c_str() + last_slash + 1;
        if (hold_count.load(std::memory_order_acquire) != 0) {
            const std::lock_guard<std::mutex> locked(listings_mutex);
            if (const LISTING *listing = held_listing(folder)) {
                const auto found = listing->find(folded_name(last));
                // The listing is trusted for a miss as well, which is why each entry made or
                // removed must be noted.
                return found == listing->end() ? path : folder + *found->second.begin();
            }
        }
        std::vector<std::string> names;
        if (read_names(folder, names))
            for (const std::string &name : names)
                if (names_match(name.c_str(), last))
                    return folder + name;
        // No such name in any case: a file made at this path gets the spelling asked for.
        return path;
    }

    // The walk over all names. For "Data//X.txt" with "data/x.txt" on the disk, "Data" is not
    // there, the current folder is listed and "data" chosen; the empty name is passed over;
    // "X.txt" is then matched in "data/", giving "data/x.txt".
    std::string result;
    size_t position = 0;
    if (path[0] == '/') {
        result = "/";
        position = 1;
    }
    // Turns false at the first name without a match. Nothing can exist below it, so the rest is
    // copied unread.
    bool resolving = true;
    while (position <= path.size()) {
        size_t end = path.find('/', position);
        if (end == std::string::npos)
            end = path.size();
        const std::string component = path.substr(position, end - position);
        if (!component.empty()) {
            std::string chosen = component;
            // "." and ".." are kept as they are, and a name that exists as spelled needs no
            // listing.
            if (resolving && component != "." && component != ".." && !exists_exactly(result + component)) {
                std::vector<std::string> names;
                resolving = false;
                if (read_names(result, names)) {
                    for (const std::string &name : names) {
                        if (names_match(name.c_str(), component.c_str())) {
                            chosen = name;
                            resolving = true;
                            break;
                        }
                    }
                }
            }
            result += chosen;
        }
        // Adds at most one slash, so doubled ones are reduced to one and a trailing one is kept.
        if (end < path.size() && !result.empty() && result.back() != '/')
            result += '/';
        position = end + 1;
    }
    return result;
}

bool exists(const std::string &path)
{
    if (is_in_memory(path)) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        return memory_place(path).node() != nullptr;
    }
    return !path.empty() && exists_exactly(resolve_path(path));
}

namespace {
// Two seconds in nanoseconds: the age a file's last change must have before get_stamp calls the
// stamp settled. A file changed only a moment ago could change again without its recorded times
// moving.
int64_t stamp_settling = 2000000000;
} // namespace

void set_stamp_settling(int64_t nanoseconds)
{
    stamp_settling = nanoseconds;
}

bool FILE_STAMP::same_as(const FILE_STAMP &other) const
{
    // settled is left out, because it depends on when the stamp was taken and not on the file.
    return device == other.device && inode == other.inode && size == other.size &&
           modified_ns == other.modified_ns && changed_ns == other.changed_ns && mode == other.mode;
}

bool get_stamp(const std::string &path, FILE_STAMP &stamp)
{
    stamp = FILE_STAMP();
    if (is_in_memory(path)) {
        // Never settled: nothing here outlives the program.
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        const MEMORY_NODE *node = memory_place(path).node();
        if (!node)
            return false;
        stamp.inode = node->id;
        stamp.size = node->folder ? 0 : node->size();
        // Change numbers stand in for both times, so a later stamp differs once the file has been
        // opened for writing or placed again.
        stamp.modified_ns = node->changed;
        stamp.changed_ns = node->changed;
        stamp.mode = node->folder ? S_IFDIR : S_IFREG;
        return true;
    }
    struct stat info;
    // The path is used as spelled, with no search for another letter case, and a link is followed
    // to its target.
    if (path.empty() || stat(path.c_str(), &info) != 0)
        return false;
    constexpr int64_t second = 1000000000;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.modified_ns = int64_t(info.st_mtim.tv_sec) * second + info.st_mtim.tv_nsec;
    stamp.changed_ns = int64_t(info.st_ctim.tv_sec) * second + info.st_ctim.tv_nsec;
    stamp.mode = static_cast<uint32_t>(info.st_mode);
    // The change time, which no one can set back, tells the last change of any kind.
    struct timespec now = {};
    if (clock_gettime(CLOCK_REALTIME, &now) == 0) {
        const int64_t now_ns = int64_t(now.tv_sec) * second + now.tv_nsec;
        // Counts from the later of the two times. With the setting of two seconds, a file changed
        // 1.5 seconds ago is not settled and one changed 3 seconds ago is. A time in the future
        // gives a negative age and is not settled either.
        stamp.settled = now_ns - std::max(stamp.modified_ns, stamp.changed_ns) >= stamp_settling;
    }
    return true;
}

bool is_folder(const std::string &path)
{
    // Only what lies inside a held folder is answered from memory; for the held folder itself the
    // disk is asked.
    if (is_in_memory(path)) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        const MEMORY_NODE *node = memory_place(path).node();
        return node && node->folder;
    }
    struct stat info;
    return stat(resolve_path(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_file(const std::string &path)
{
    if (is_in_memory(path)) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        const MEMORY_NODE *node = memory_place(path).node();
        return node && !node->folder;
    }
    struct stat info;
    return stat(resolve_path(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool is_link(const std::string &path)
{
    // Held folders have no links in them.
    if (is_in_memory(path))
        return false;
    struct stat info;
    return lstat(resolve_path(path).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Adds to entries without clearing it, so a caller can gather several folders in one list.
bool list_folder(const std::string &path, std::vector<FOLDER_ENTRY> &entries)
{
    if (memory_count.load(std::memory_order_acquire) != 0) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        // memory_place does not answer for the held folder itself, so it is compared with the
        // roots first, with or without its trailing slash.
        const std::string bare = !path.empty() && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
        const MEMORY_NODE *node = nullptr;
        for (const auto &[root, held] : memory_roots)
            if (bare + "/" == root)
                node = &held;
        if (!node)
            node = memory_place(path).node();
        if (node) {
            if (!node->folder)
                return false;
            for (const auto &[name, child] : node->children) {
                FOLDER_ENTRY entry;
                entry.name = name;
                entry.folder = child.folder;
                entry.regular = !child.folder;
                entry.size = child.folder ? 0 : child.size();
                entries.push_back(entry);
            }
            return true;
        }
    }
    const std::string folder = resolve_path(path);
    std::vector<std::string> names;
    if (!read_names(folder, names))
        return false;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const std::string &name : names) {
        FOLDER_ENTRY entry;
        entry.name = name;
        struct stat info;
        const std::string full = prefix + name;
        // The entry was removed between the listing and this look, so it is left out.
        if (lstat(full.c_str(), &info) != 0)
            continue;
        entry.link = S_ISLNK(info.st_mode);
        // The second stat follows the link, so folder, regular and size describe its target. A
        // link that leads nowhere is still listed, marked as a link with the other fields at their
        // defaults.
        if (entry.link && stat(full.c_str(), &info) != 0) {
            entries.push_back(entry);
            continue;
        }
        entry.folder = S_ISDIR(info.st_mode);
        entry.regular = S_ISREG(info.st_mode);
        entry.size = entry.regular ? static_cast<int64_t>(info.st_size) : 0;
        entries.push_back(entry);
    }
    return true;
}

namespace {

// One fault serves the whole program: the streams that count against it draw on the same
// allowance. A negative fault_bytes_left puts no limit on the bytes.
WRITE_FAULT write_fault;
bool write_fault_set = false;
// What the set fault still lets through.
int64_t fault_bytes_left = -1;

struct FAULTY_FILE
{
    int descriptor = -1;
};

ssize_t faulty_read(void *cookie, char *buffer, size_t size)
{
    return read(static_cast<FAULTY_FILE *>(cookie)->descriptor, buffer, size);
}

// A short count is a failed write to the C library, with errno telling why.
ssize_t faulty_write(void *cookie, const char *buffer, size_t size)
{
    // With 10 bytes left, a write of 4,096 is cut to 10, the allowance falls to 0, and the short
    // count with errno set makes the C library report a failure. Later writes are cut to nothing
    // and fail the same way.
    if (write_fault_set && fault_bytes_left >= 0 && static_cast<int64_t>(size) > fault_bytes_left)
        size = static_cast<size_t>(fault_bytes_left);
    const ssize_t written = size == 0 ? 0 : write(static_cast<FAULTY_FILE *>(cookie)->descriptor, buffer, size);
    if (written > 0 && write_fault_set && fault_bytes_left >= 0)
        fault_bytes_left -= written;
    if (written >= 0 && write_fault_set && fault_bytes_left == 0)
        errno = write_fault.error;
    // A cookie's write function must answer 0 for a failure, not -1; errno still holds the reason
    // from write.
    return written < 0 ? 0 : written;
}

int faulty_seek(void *cookie, off64_t *offset, int whence)
{
    const off_t at = lseek(static_cast<FAULTY_FILE *>(cookie)->descriptor, *offset, whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

int faulty_close(void *cookie)
{
    auto *file = static_cast<FAULTY_FILE *>(cookie);
    // The result is passed on, so fclose tells the caller of an error that shows only at closing.
    const int closed = close(file->descriptor);
    delete file;
    return closed;
}

ssize_t memory_write(void *cookie, const char *buffer, size_t size)
{
    auto *file = static_cast<MEMORY_FILE *>(cookie);
    if (file->faulted && write_fault_set && fault_bytes_left >= 0 && static_cast<int64_t>(size) > fault_bytes_left)
        size = static_cast<size_t>(fault_bytes_left);
    std::vector<uint8_t> &bytes = *file->bytes;
    // Append mode moves to the end before each write, wherever a seek has left the position.
    if (file->append)
        file->position = static_cast<int64_t>(bytes.size());
    // Worked out after the fault has cut the size, so the position advances by what is really
    // stored.
    const int64_t end = file->position + static_cast<int64_t>(size);
    // A write at the end, nearly every one, appends without first filling the room.
    if (file->position > static_cast<int64_t>(bytes.size()))
        bytes.resize(static_cast<size_t>(file->position));
    // The part that overwrites existing bytes. With 10 bytes, position 8 and a write of 5, 2 are
    // overwritten and 3 appended, and the position ends at 13.
    const size_t overlap = static_cast<size_t>(
        std::min<int64_t>(static_cast<int64_t>(size), static_cast<int64_t>(bytes.size()) - file->position));
    if (overlap > 0)
        std::memcpy(bytes.data() + file->position, buffer, overlap);
    bytes.insert(bytes.end(), buffer + overlap, buffer + size);
    file->position = end;
    if (file->faulted && write_fault_set && fault_bytes_left >= 0) {
        fault_bytes_left -= static_cast<int64_t>(size);
        if (fault_bytes_left == 0)
            errno = write_fault.error;
    }
    return static_cast<ssize_t>(size);
}

// A C stream over the descriptor whose writes count against the set fault.
std::FILE *open_faulty(int descriptor, const char *mode)
{
    // Takes the descriptor over in either case: fclose closes it later, and a failure here closes
    // it at once. The caller must not close it again.
    auto *cookie = new FAULTY_FILE{descriptor};
    const cookie_io_functions_t functions = {faulty_read, faulty_write, faulty_seek, faulty_close};
    std::FILE *file = fopencookie(cookie, mode, functions);
    if (!file) {
        close(descriptor);
        delete cookie;
    }
    return file;
}

// fopen's work for a writing mode ("w", "a", "r+"...), through the fault.
std::FILE *open_writing_with_fault(const std::string &path, const char *mode)
{
    const bool update = std::strchr(mode, '+') != nullptr;
    int flags = O_CLOEXEC | (update ? O_RDWR : O_WRONLY);
    // The same flags fopen would use: "w" makes and empties, "a" makes and appends, and "r+" needs
    // a file that is already there.
    if (mode[0] == 'w')
        flags |= O_CREAT | O_TRUNC;
    else if (mode[0] == 'a')
        flags |= O_CREAT | O_APPEND;
    const int descriptor = open(path.c_str(), flags, 0666);
    if (descriptor < 0)
        return nullptr;
    std::string plain;
    // The "e" is dropped because O_CLOEXEC has already been given to open.
    for (const char *c = mode; *c; ++c)
        if (*c != 'e')
            plain += *c;
    return open_faulty(descriptor, plain.c_str());
}

bool is_writing_mode(const char *mode)
{
    return std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+');
}

} // namespace

void set_write_fault(const WRITE_FAULT &fault)
{
    write_fault = fault;
    write_fault_set = true;
    // The allowance starts anew with each fault set, whatever an earlier one had used up.
    fault_bytes_left = fault.bytes;
}

void clear_write_fault()
{
    write_fault = WRITE_FAULT();
    write_fault_set = false;
    fault_bytes_left = -1;
}

std::string describe_failure(int32_t error)
{
    switch (error) {
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EACCES:
    case EPERM:
        return "no permission";
    case EROFS:
        return "the disk is read-only";
    case EIO:
        return "the disk could not be written";
    case ENOENT:
    case ENOTDIR:
        return "the folder does not exist";
    case EISDIR:
        return "a folder has that name";
    case EMFILE:
    case ENFILE:
        return "too many files are open";
    case EFBIG:
        return "the file is too large";
    default:
        // For example EBUSY, which begin_replacement passes when it never wins the scratch file,
        // reads "system error 16" on Linux.
        return "system error " + std::to_string(error);
    }
}

std::FILE *open_file(const std::string &path, const char *mode)
{
    if (path.empty() || !mode)
        return nullptr;
    if (is_in_memory(path)) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        MEMORY_PLACE place = memory_place(path);
        return open_memory_file(place, mode, write_fault_set && is_writing_mode(mode));
    }
    // "e" is the C library's close-on-exec flag: a program started from this one does not inherit
    // the file.
    const std::string with_close_on_exec = std::string(mode) + "e";
    const std::string resolved = resolve_path(path);
    std::FILE *file = write_fault_set && is_writing_mode(mode) ? open_writing_with_fault(resolved, mode)
                                                              : std::fopen(resolved.c_str(), with_close_on_exec.c_str());
    // Only "w" and "a" can make a file, so "r" and "r+" leave the listings as they are.
    if (file && (std::strchr(mode, 'w') || std::strchr(mode, 'a')))
        note_entry(resolved, true);
    return file;
}

bool is_still_named(std::FILE *file)
{
    struct stat info;
    // A file removed or replaced while open lives on without a name, and its link count is then
    // zero. A stream with no descriptor of its own, such as one on a file in memory, answers
    // false.
    return file && fstat(fileno(file), &info) == 0 && info.st_nlink > 0;
}

bool make_folder(const std::string &path)
{
    if (is_in_memory(path)) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        MEMORY_PLACE place = memory_place(path);
        // A folder already there counts as success, a file of that name as failure.
        if (MEMORY_NODE *node = place.node())
            return node->folder;
        MEMORY_NODE *parent = place.parent();
        if (!parent)
            return false;
        MEMORY_NODE made;
        made.id = ++memory_ids;
        made.changed = ++memory_changes;
        parent->children.emplace(place.names.back(), std::move(made));
        return true;
    }
    const std::string resolved = resolve_path(path);
    // An existing entry passes this test, and is_folder below then tells a folder from a file.
    // Only the last name is made; the folder above it must exist.
    if (mkdir(resolved.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    note_entry(resolved, true);
    return is_folder(resolved);
}

bool make_owner_only(const std::string &path)
{
    // Files in memory have no permission bits, so it is enough that the file is there.
    if (is_in_memory(path))
        return is_file(path);
    const std::string resolved = resolve_path(path);
    struct stat info;
    // chmod would follow a link and change its target, so anything but a plain file is refused
    // first.
    if (lstat(resolved.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return chmod(resolved.c_str(), S_IRUSR | S_IWUSR) == 0;
}

bool remove_file(const std::string &path)
{
    if (is_in_memory(path)) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        std::string name;
        MEMORY_NODE *parent = memory_parent(path, name);
        if (!parent || parent->children.at(name).folder)
            return false;
        parent->children.erase(name);
        return true;
    }
    const std::string resolved = resolve_path(path);
    struct stat info;
    // lstat does not follow links, so a link is removed itself and its target stays.
    if (lstat(resolved.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    const bool removed = unlink(resolved.c_str()) == 0;
    if (removed)
        note_entry(resolved, false);
    return removed;
}

bool remove_folder(const std::string &path)
{
    if (is_in_memory(path)) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        std::string name;
        MEMORY_NODE *parent = memory_parent(path, name);
        const MEMORY_NODE *node = parent ? &parent->children.at(name) : nullptr;
        // As with rmdir, only an empty folder goes; empty_folder has to come first.
        if (!node || !node->folder || !node->children.empty())
            return false;
        parent->children.erase(name);
        return true;
    }
    const std::string resolved = resolve_path(path);
    struct stat info;
    if (lstat(resolved.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    const bool removed = rmdir(resolved.c_str()) == 0;
    if (removed) {
        // Two things become out of date: the listings of the folder and what was under it, and its
        // own name in the listing of the folder above.
        forget_listings_under(resolved);
        note_entry(resolved, false);
    }
    return removed;
}

// Both ends in memory, one end in memory, and both on the disk are handled apart. Without replace
// an existing target is refused, unless it is the source itself under another letter case.
bool rename_file(const std::string &from, const std::string &to, bool replace)
{
    const bool from_memory = is_in_memory(from);
    const bool to_memory = is_in_memory(to);
    if (from_memory && to_memory) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        std::string name;
        MEMORY_NODE *parent = memory_parent(from, name);
        if (!parent)
            return false;
        MEMORY_PLACE target = memory_place(to);
        if (MEMORY_NODE *there = target.node()) {
            if (there == &parent->children.at(name)) {
                // The same entry in another letter case: renamed to the case asked for.
                MEMORY_NODE moved = std::move(parent->children.at(name));
                // A map's key can't be changed in place, so the node is taken out and put back
                // under the new spelling.
                parent->children.erase(name);
                parent->children.emplace(target.names.back(), std::move(moved));
                return true;
            }
            // A folder is not replaced, even with replace set.
            if (!replace || there->folder)
                return false;
        }
        // The source is taken out before the target is looked up again. Moving "/m/a" to "/m/a/b"
        // then finds no folder "a" to go into, and the entry is put back below.
        MEMORY_NODE moved = std::move(parent->children.at(name));
        parent->children.erase(name);
        target = memory_place(to);
        MEMORY_NODE *folder = target.node() ? nullptr : target.parent();
        std::string target_name;
        // The file replaced gives up its place and its spelling: renaming onto "New.txt" by the
        // name "new.txt" leaves "New.txt".
        if (!folder && target.node()) {
            folder = memory_parent(to, target_name);
            folder->children.erase(target_name);
        } else if (folder) {
            target_name = target.names.back();
        }
        if (!folder) {
            parent->children.emplace(name, std::move(moved));
            return false;
        }
        folder->children.emplace(target_name, std::move(moved));
        return true;
    }
    // Folders do not cross: is_file lets only files through.
    if (from_memory || to_memory) {
        // Between the memory and the disk a file is copied and the source removed.
        if (!is_file(from) || (!replace && exists(to)) || !copy_through_streams(from, to))
            return false;
        return remove_file(from);
    }
    const std::string source = resolve_path(from);
    const std::string target = resolve_path(to);
    struct stat source_info;
    if (lstat(source.c_str(), &source_info) != 0)
        return false;
    struct stat target_info;
    if (!replace && lstat(target.c_str(), &target_info) == 0) {
        // Device and inode together name one file, however its path is spelled. For "a.txt" to
        // "A.txt" the target resolves to "a.txt" again, so the rename below uses the path as
        // given.
        const bool same = source_info.st_dev == target_info.st_dev && source_info.st_ino == target_info.st_ino;
        if (!same)
            return false;
        // The same file in another letter case: rename to the case asked for.
        const bool renamed = std::rename(source.c_str(), to.c_str()) == 0;
        if (renamed)
            forget_all_listings();
        return renamed;
    }
    const bool renamed = std::rename(source.c_str(), target.c_str()) == 0;
    if (renamed) {
        // A renamed folder makes the listings kept under its old path wrong.
        if (S_ISDIR(source_info.st_mode))
            forget_all_listings();
        note_entry(source, false);
        note_entry(target, true);
    }
    return renamed;
}

namespace {

bool copy_through_streams(const std::string &from, const std::string &to)
{
    // Opening the target with "wb" empties it, so a file copied onto itself would be lost before
    // the first read.
    if (!is_file(from) || resolve_path(from) == resolve_path(to))
        return false;
    std::FILE *in = open_file(from, "rb");
    if (!in)
        return false;
    std::FILE *out = open_file(to, "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, in);
        if (got > 0 && std::fwrite(buffer, 1, got, out) != got) {
            ok = false;
            break;
        }
        // A short read means the end or an error, and ferror tells which.
        if (got < sizeof buffer) {
            ok = !std::ferror(in);
            break;
        }
    }
    std::fclose(in);
    // fclose writes out what is still buffered, so a full disk may show only here.
    if (std::fclose(out) != 0)
        ok = false;
    return ok;
}

} // namespace

bool copy_file(const std::string &from, const std::string &to)
{
    if (is_in_memory(from) || is_in_memory(to))
        return copy_through_streams(from, to);
    const std::string source = resolve_path(from);
    const std::string target = resolve_path(to);
    const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat source_info;
    struct stat target_info;
    // Compared by device and inode, which also finds the same file behind a link or a second name.
    // This must come before the open below, whose O_TRUNC would empty the source.
    if (fstat(in, &source_info) != 0 || !S_ISREG(source_info.st_mode) ||
        (stat(target.c_str(), &target_info) == 0 && source_info.st_dev == target_info.st_dev &&
         source_info.st_ino == target_info.st_ino)) {
        close(in);
        return false;
    }
    const int out = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        close(in);
        return false;
    }
    note_entry(target, true);
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(in, buffer, sizeof(buffer));
        // A signal interrupted the call before anything was read, so it is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        // write may take less than it was given: of 65,536 bytes it may store 40,000, and the loop
        // then sends the other 25,536.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok)
            break;
    }
    close(in);
    if (close(out) != 0)
        ok = false;
    return ok;
}

bool empty_folder(const std::string &path)
{
    if (memory_count.load(std::memory_order_acquire) != 0) {
        const std::lock_guard<std::recursive_mutex> locked(memory_mutex);
        const std::string bare = !path.empty() && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
        // A held folder given by its own path is cleared here, and since memory_place does not
        // answer for it, the code goes on to empty the folder on the disk as well.
        for (auto &[root, held] : memory_roots)
            if (bare + "/" == root)
                held.children.clear();
        if (MEMORY_NODE *node = memory_place(path).node()) {
            if (!node->folder)
                return false;
            node->children.clear();
            return true;
        }
    }
    const std::string resolved = resolve_path(path);
    // O_NOFOLLOW refuses a path whose last name is a link, so the folder behind a link is not
    // emptied.
    const int fd = open(resolved.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    forget_listings_under(resolved);
    // The descriptor is handed over: empty_folder_at closes it.
    return empty_folder_at(fd);
}

namespace {

void sync_folder_of(const std::string &path)
{
    const size_t slash = path.rfind('/');
    // "name" gives ".", "/name" gives "/" and "/a/b" gives "/a".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

void remove_scratch(REPLACEMENT &replacement)
{
    // With leave_scratch the scratch file stays on the disk, as it would after a killed program.
    if (write_fault_set && write_fault.leave_scratch)
        return;
    if (is_in_memory(replacement.scratch))
        remove_file(replacement.scratch);
    else if (unlink(replacement.scratch.c_str()) == 0)
        note_entry(replacement.scratch, false);
}

} // namespace

bool begin_replacement(const std::string &target, REPLACEMENT &replacement, std::string &reason, bool owner_only)
{
    replacement = REPLACEMENT();
    // The target is resolved first, so a file that exists under another letter case is replaced
    // under the name it has.
    replacement.target = resolve_path(target);
    if (replacement.target.empty()) {
        reason = describe_failure(ENOENT);
        return false;
    }
    // Beside the target, so that both are on one file system: rename cannot cross to another.
    replacement.scratch = replacement.target + ".new";
    // No lock is taken and no descriptor recorded in memory; finish_replacement tells this case by
    // that.
    if (is_in_memory(replacement.target)) {
        replacement.file = open_file(replacement.scratch, "wb");
        if (!replacement.file) {
            reason = describe_failure(errno ? errno : ENOENT);
            return false;
        }
        return true;
    }
    // The scratch file is locked while it is written, so that two programs replacing one
    // file take turns; one that a killed program left behind is written over. A lock won
    // on a file that another has since renamed into place is let go, and the name tried
    // again.
    int descriptor = -1;
    for (int32_t attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        // O_TRUNC is left out on purpose: another program may still be writing this file under its
        // lock. It is emptied only after the lock is won.
        descriptor = open(replacement.scratch.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                          owner_only ? 0600 : 0666);
        if (descriptor < 0) {
            reason = describe_failure(errno);
            return false;
        }
        // Waits as long as another holds the lock, starting again when a signal interrupts it.
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat held;
        struct stat named;
        // While this waited, the last holder may have renamed the file onto the target. The lock
        // is then on the finished file, and the scratch name is gone or belongs to a newer file.
        // Device and inode show the difference, and closing gives the lock back before the next
        // try.
        if (fstat(descriptor, &held) != 0 || lstat(replacement.scratch.c_str(), &named) != 0 ||
            held.st_dev != named.st_dev || held.st_ino != named.st_ino || !S_ISREG(held.st_mode)) {
            close(descriptor);
            descriptor = -1;
        }
    }
    if (descriptor < 0) {
        reason = describe_failure(EBUSY);
        return false;
    }
    if (ftruncate(descriptor, 0) != 0) {
        reason = describe_failure(errno);
        close(descriptor);
        return false;
    }
    note_entry(replacement.scratch, true);
    struct stat old;
    // The new file takes the permission bits of the one it replaces, and these come before
    // owner_only. Without an old file, owner_only is set again here because the mode given to open
    // counts only for a file it makes, not for a scratch file left behind.
    if (stat(replacement.target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        fchmod(descriptor, old.st_mode & 07777);
    else if (owner_only)
        fchmod(descriptor, S_IRUSR | S_IWUSR);
    replacement.descriptor = descriptor;
    replacement.file = write_fault_set ? open_faulty(descriptor, "wb") : fdopen(descriptor, "wb");
    if (!replacement.file) {
        reason = describe_failure(errno);
        remove_scratch(replacement);
        // open_faulty has already closed the descriptor when it fails; fdopen has not.
        if (!write_fault_set)
            close(descriptor);
        replacement.descriptor = -1;
        return false;
    }
    return true;
}

bool finish_replacement(REPLACEMENT &replacement, std::string &reason)
{
    if (!replacement.file)
        return false;
    int error = 0;
    // Cleared so that an old value is not taken for this failure's reason; a failed stream that
    // leaves no errno is reported as EIO.
    errno = 0;
    // ferror also catches a write that failed earlier, even when this flush has nothing left to
    // do.
    if (std::fflush(replacement.file) != 0 || std::ferror(replacement.file))
        error = errno ? errno : EIO;
    if (replacement.descriptor < 0 && is_in_memory(replacement.target)) {
        std::fclose(replacement.file);
        replacement.file = nullptr;
        // There is nothing to sync in memory, so a sync fault and a rename fault both come down to
        // the same failure.
        if (error == 0 && write_fault_set && (write_fault.fail_sync || write_fault.fail_rename))
            error = write_fault.error;
        if (error == 0 && !rename_file(replacement.scratch, replacement.target, true))
            error = EIO;
        if (error != 0) {
            remove_file(replacement.scratch);
            reason = describe_failure(error);
            return false;
        }
        return true;
    }
    if (error == 0 && write_fault_set && write_fault.fail_sync)
        error = write_fault.error;
    // The contents must be on the disk before the rename. Otherwise a power cut could leave the
    // target's name on a file whose bytes never arrived.
    if (error == 0 && fsync(replacement.descriptor) != 0)
        error = errno;
    // Renamed while still open and locked: no other writer can take the scratch file
    // between the last byte and the rename.
    if (error == 0 && write_fault_set && write_fault.fail_rename)
        error = write_fault.error;
    // Both paths are already resolved. The rename swaps the new file in at once, so a reader finds
    // the old contents or the new, never a part.
    if (error == 0 && rename(replacement.scratch.c_str(), replacement.target.c_str()) != 0)
        error = errno;
    // Removed while the lock is still held, before fclose gives it up, so that it can't be a
    // scratch file the next writer has begun.
    if (error != 0)
        remove_scratch(replacement);
    // Once renamed the new file is whole on the disk, whatever the close says.
    std::fclose(replacement.file);
    replacement.file = nullptr;
    replacement.descriptor = -1;
    if (error != 0) {
        reason = describe_failure(error);
        return false;
    }
    note_entry(replacement.scratch, false);
    note_entry(replacement.target, true);
    // The rename itself lasts only once the folder is on the disk.
    sync_folder_of(replacement.target);
    return true;
}

void abandon_replacement(REPLACEMENT &replacement)
{
    // Without an open stream there is nothing to undo, so a call after finish_replacement, or a
    // second call, has no effect.
    if (!replacement.file)
        return;
    // Again before fclose, for the lock goes with the descriptor.
    remove_scratch(replacement);
    std::fclose(replacement.file);
    replacement.file = nullptr;
    replacement.descriptor = -1;
}

bool replace_file(const std::string &target, const void *bytes, int64_t length, std::string &reason, bool owner_only)
{
    REPLACEMENT replacement;
    if (!begin_replacement(target, replacement, reason, owner_only))
        return false;
    errno = 0;
    // A length of zero writes nothing and leaves an empty file; bytes is not looked at then.
    if (length > 0 && std::fwrite(bytes, 1, static_cast<size_t>(length), replacement.file) !=
                          static_cast<size_t>(length)) {
        reason = describe_failure(errno ? errno : EIO);
        // The target has not been touched so far, so after a failed write it keeps its old
        // contents.
        abandon_replacement(replacement);
        return false;
    }
    return finish_replacement(replacement, reason);
}

int32_t lock_file(const std::string &path)
{
    const std::string resolved = resolve_path(path);
    const int fd = open(resolved.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    note_entry(resolved, true);
    // Does not wait: a lock held elsewhere gives -1 at once. flock belongs to the opened file and
    // not to the process, so a second lock_file on the same path fails within one program too.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    // The descriptor is the handle and the lock lasts as long as it is open. The file itself stays
    // after unlock_file.
    return fd;
}

void unlock_file(int32_t handle)
{
    if (handle >= 0)
        close(handle);
}

bool is_lock_free(const std::string &path)
{
    const int fd = open(resolve_path(path).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    // A file that does not exist can't be locked by anyone and counts as free; one that can't be
    // opened for another reason does not.
    if (fd < 0)
        return errno == ENOENT;
    // Takes the lock for a moment to find out, and the close drops it again. The answer holds only
    // for that moment: a program that needs the lock must call lock_file.
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
}

int32_t lock_folder(const std::string &path)
{
    // The folder itself carries the lock, so no file is made in it. It has to exist and must not
    // be a link.
    const int fd = open(resolve_path(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Unlike lock_file, this waits until the lock is free, and a signal does not end the wait.
    // unlock_file gives the handle back.
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(fd);
            return -1;
        }
    }
    return fd;
}

} // namespace host
