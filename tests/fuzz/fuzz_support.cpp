/*
 * Gives the fuzz targets a private run folder, in-memory streams, folder comparison and a check
 * that aborts. The first call of prepare() makes the folder, points the environment at it,
 * installs the counting sinks and fixes the clocks; later calls only answer the path. The folder's
 * path and the report count are state of the whole process, carried from one input to the next. A
 * folder comparison runs through snapshot(), which reads files with read_file(), and then
 * check_same_entries(), which ends in check().
 */
#include "fuzz_support.h"

#include "platform/host/host.h"
#include "platform/host/host_preferences.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <system_error>

namespace fs = std::filesystem;

namespace fuzz {
namespace {

int32_t report_count = 0;

void count_report(const char *, const char *, void *)
{
    ++report_count;
}

// Log lines go into the same count as message boxes, so get_report_count() gives the sum of both.
void count_log_line(const char *, const char *, const char *, void *)
{
    ++report_count;
}

// Empty until prepare() has made the folder, which is how prepare() knows its first call. The
// string is built before the exit handler is registered, so it is still alive when the handler
// runs.
std::string &run_folder()
{
    static std::string path;
    return path;
}

void remove_run_folder()
{
    // The error_code form keeps a failed removal from throwing out of an exit handler, which would
    // terminate the process.
    std::error_code ignored;
    if (!run_folder().empty())
        fs::remove_all(run_folder(), ignored);
}

} // namespace

// A short read succeeds: with 10 bytes held and the position at 8, a request for 4 gives 2 and
// true, and the next one gives 0 and false. seek() takes any position, so one that is negative or
// past the end is refused here.
bool BYTES_STREAM::read(void *buffer, int32_t length, int32_t &count_read)
{
    count_read = 0;
    if (length <= 0 || position < 0 || position >= static_cast<int64_t>(bytes.size()))
        return false;
    const int64_t left = static_cast<int64_t>(bytes.size()) - position;
    count_read = static_cast<int32_t>(left < length ? left : length);
    std::memcpy(buffer, bytes.data() + position, static_cast<size_t>(count_read));
    position += count_read;
    return true;
}

bool BYTES_STREAM::write(const void *buffer, int32_t length, int32_t &count_written)
{
    count_written = 0;
    // Writing works only at the end. After seek(0) a stream that holds bytes refuses writes until
    // it is read or moved to its end again, so nothing is overwritten.
    if (length <= 0 || position != static_cast<int64_t>(bytes.size()))
        return false;
    const uint8_t *from = static_cast<const uint8_t *>(buffer);
    bytes.insert(bytes.end(), from, from + length);
    position += length;
    count_written = length;
    return true;
}

const std::string &prepare()
{
    if (!run_folder().empty())
        return run_folder();
    // make fuzz gives its own scratch folder, which it empties, since a run ended by a
    // crash never removes its folder.
    const char *scratch = std::getenv("BW4_FUZZ_SCRATCH");
    const fs::path parent = scratch && *scratch ? fs::path(scratch) : fs::temp_directory_path();
    std::string pattern = (parent / "bw4_fuzz_XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so pattern holds the real path from
    // here on.
    if (!mkdtemp(pattern.data())) {
        std::perror("bw4 fuzz: no temporary folder");
        std::abort();
    }
    run_folder() = pattern;
    std::atexit(remove_run_folder);
    const fs::path root(pattern);
    fs::create_directories(root / "root" / "a" / "b" / "bin");
    fs::create_directories(root / "root" / "a" / "b" / "data");
    fs::create_directories(root / "home");
    fs::create_directories(root / "config");
    setenv("BW4_PROGRAM_FOLDER", (root / "root" / "a" / "b" / "bin").c_str(), 1);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root / "home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    host::set_message_box_sink(count_report, nullptr);
    host::set_log_sink(count_log_line, nullptr);
    // Clocks that stand at fixed values let an input that failed once take the same path when
    // replayed.
    host::set_manual_ticks(1000);
    host::set_manual_time_seconds(0x5F000000);
    return run_folder();
}

int32_t get_report_count()
{
    return report_count;
}

void check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "bw4 fuzz: invariant broken: %s\n", what);
    // abort() skips the exit handlers, so the run folder stays behind after a failure.
    std::abort();
}

std::map<std::string, std::string> snapshot(const std::string &folder)
{
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::none, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path relative = it->path().lexically_relative(folder);
        const fs::file_status status = it->symlink_status(error);
        std::string description;
        if (fs::is_symlink(status))
            description = "link " + fs::read_symlink(it->path(), error).string();
        else if (fs::is_directory(status))
            description = "folder";
        else
            description = "file " + read_file(it->path().string());
        entries[relative.string()] = description;
    }
    // A walk that broke off leaves this entry, so its partial result differs from a complete
    // snapshot.
    if (error)
        entries["(unreadable)"] = error.message();
    return entries;
}

void check_same_entries(const std::map<std::string, std::string> &before,
                        const std::map<std::string, std::string> &after, const char *what)
{
    if (before == after)
        return;
    // Entries made or changed show up from the later side; removed ones need the second pass over
    // the earlier side.
    for (const auto &[path, description] : after) {
        const auto old = before.find(path);
        if (old == before.end())
            std::fprintf(stderr, "bw4 fuzz: made %s\n", path.c_str());
        else if (old->second != description)
            std::fprintf(stderr, "bw4 fuzz: changed %s\n", path.c_str());
    }
    for (const auto &[path, description] : before)
        if (after.find(path) == after.end())
            std::fprintf(stderr, "bw4 fuzz: removed %s\n", path.c_str());
    check(false, what);
}

// Digits pair up across whatever separates them, even a note: "4 a" gives the byte 0x4A. An odd
// last digit is dropped, so "4a 5" also gives one byte.
std::string decode_hex(const std::string &text)
{
    std::string bytes;
    int pending = -1;
    bool note = false;
    for (const char c : text) {
        if (note) {
            note = c != '\n';
            continue;
        }
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c == '#')
            note = true;
        if (digit < 0)
            continue;
        if (pending < 0) {
            pending = digit;
        } else {
            bytes += static_cast<char>(pending * 16 + digit);
            pending = -1;
        }
    }
    return bytes;
}

bool write_file(const std::string &path, const uint8_t *data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (size)
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

// A file that cannot be opened reads as an empty string, just as an empty file does.
std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace fuzz
