// A process's own file inside a saved game, as the fuzz targets of those files write and
// read it: the input becomes the file after its header, and a file that loaded must save,
// load again and save the same bytes.
#pragma once

#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

inline std::string read_saved_file(const FOLDER &folder, const char *name)
{
    return read_file(folder.build_path(FILE_NAME(name), FILE_TYPE(".dat")).get_text());
}

inline void write_saved_file(const FOLDER &folder, const char *name, int16_t version, const uint8_t *data,
                             size_t size)
{
    FILE_STREAM file;
    check(file.open(folder, FILE_NAME(name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, version, 0),
          "the file opens");
    check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
    check(file.close(), "the file closes");
}

// The store saves what it loaded; the saved file loads and saves again to the same bytes.
template <class STORE> void check_saves_alike(STORE &store, const FOLDER &folder, const char *name)
{
    check(store.save(folder), "a loaded file saves");
    const std::string first = read_saved_file(folder, name);
    check(store.load(folder), "a saved file loads");
    check(store.save(folder), "it saves again");
    check(read_saved_file(folder, name) == first, "the second saving is the first");
}

} // namespace fuzz
