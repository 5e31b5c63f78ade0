// What every fuzz target shares: a folder of the run's own for the program's files, a
// quiet error reporter that counts what it is shown, and the check that stops a run when
// an input breaks something the sanitizers cannot see.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "foundation/data_stream.h"

#include <vector>

// libFuzzer's entry; the replay main calls it too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Called once before the first input, by libFuzzer and by the replay main: it makes the
// target's set-up for the process (the run's folder, its world, its files, its
// registrations, each made on the target's first call) by calling the target once with no
// input. libFuzzer times each input against its limit; the set-up is then no input's time,
// so a time-out names an input that is slow itself.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace fuzz {

// A stream over bytes held in memory, as local as a file: what a file's reader sees,
// without the file. Writes append.
class BYTES_STREAM : public DATA_STREAM
{
public:
    BYTES_STREAM(const uint8_t *data, size_t size) : DATA_STREAM(1, true), bytes(data, data + size) {}
    BYTES_STREAM() : DATA_STREAM(1, true) {}

    bool at_end() const override { return position >= static_cast<int64_t>(bytes.size()); }
    void seek(int32_t to) override { position = to; }
    int32_t tell() const override { return static_cast<int32_t>(position); }
    bool read(void *buffer, int32_t length, int32_t &count_read) override;
    bool write(const void *buffer, int32_t length, int32_t &count_written) override;

    std::vector<uint8_t> bytes;

private:
    int64_t position = 0;
};

// Made on the first call: a fresh folder under the system's temporary folder (or the
// folder BW4_FUZZ_SCRATCH names) holding the
// program's folder "root/a/b/bin" (BW4_PROGRAM_FOLDER), the data folder "root/a/b/data",
// the home and configuration folders, with the clocks set by hand and every message box
// counted instead of shown. The folder goes at exit. Answers the folder's path.
const std::string &prepare();

// Message boxes shown since the start of the run.
int32_t get_report_count();

// Ends the run with the failure on stderr when the condition does not hold, so libFuzzer
// keeps the input as a crash.
void check(bool condition, const char *what);

// Every entry below the folder (links not followed): its path relative to the folder,
// mapped to its kind, size and bytes, so two snapshots differ whenever anything below
// was made, removed or changed.
std::map<std::string, std::string> snapshot(const std::string &folder);

// check() that two snapshots are the same, naming on stderr the entries that differ.
void check_same_entries(const std::map<std::string, std::string> &before,
                        const std::map<std::string, std::string> &after, const char *what);

// The bytes a kept input's ".hex" text stands for: pairs of hexadecimal digits, anything
// else between them ignored, "#" to the line end a note.
std::string decode_hex(const std::string &text);

// Writes the file, replacing it; false when it cannot.
bool write_file(const std::string &path, const uint8_t *data, size_t size);
std::string read_file(const std::string &path);

} // namespace fuzz
